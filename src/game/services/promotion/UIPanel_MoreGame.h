#pragma once

#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class ScrollView;

// One promoted app of the more-games list: its banner and a play button.
class UI_MoreGame_Banner : public UIBase {
public:
    static void Build(PanelBuilder<UI_MoreGame_Banner>& ui);
    void OnEnable() override;

    // An empty package hides the play button.
    void SetPack(const std::string& packID, const std::string& trackLabel);
    void ClickPlay();

    const std::string& PackID() const { return packid; }

private:
    Ref<Image> texture;
    Ref<SceneObject> btn;
    Ref<Label> label;
    std::string packid;
    std::string trackLabel;
};

// Every app that the promotion's configuration lists, as banners.
class UIPanel_MoreGame : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_MoreGame>& ui);

    void InitPanel() override;
    void OnShowBegin() override;
    void OnHideEnd() override;

    const std::vector<Ref<UI_MoreGame_Banner>>& Banners() const { return cacheList; }

private:
    void CleanBanners();

    Ref<Label> lbl_Title;
    Ref<ScrollView> bannerScrollView;
    Ref<SceneObject> bannerGrid;
    Ref<UI_MoreGame_Banner> bannerTemplete;
    std::vector<Ref<UI_MoreGame_Banner>> cacheList;
};
