#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

namespace Activity::CollectCard {
struct CardGroupData;
}

class Component_Kivo_DrawnObjectIcon;
class Image;
class Label;
class Slider;
class Toggle;

// One group of the album: its picture, name, progress, reward and new-card mark. A tap opens its page.
class UI_CollectCardGroup : public UIBase {
public:
    static constexpr float kWidth = 300;
    static constexpr float kHeight = 330;

    static void Build(PanelBuilder<UI_CollectCardGroup>& ui);
    void InitCardGroup(const Shared<Activity::CollectCard::CardGroupData>& group);
    void RefreshCardGroup();
    void RefreshRedPoint();
    void OpenCardPanelClick();

    Ref<SceneObject> btn_OpenCardPanel, redPoint;
    Ref<Image> img_GroupCard;
    Ref<Label> t_GroupName, t_CollectProgress, t_rewardCount;
    Ref<Slider> slider_CollectProgress;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObject_reward;
    Shared<Activity::CollectCard::CardGroupData> groupData;
};

// The season's album: its title, the time left, how many of its cards are owned, a tile for each group, the rules and
// the reward for the whole album.
class UIPanel_CollectCardGroup : public PopupUIBase {
public:
    static constexpr int kTiles = 6;

    static void Build(PanelBuilder<UIPanel_CollectCardGroup>& ui);
    void OnCreate() override;
    void InitPanel() override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    void RefreshPanel();
    void ShowInfo();
    void ClickFinallyReward();

    Ref<Label> t_Title, t_Time, t_Progress;
    Ref<SceneObject> btn_Close, btn_Info, btn_finallyReward;
    std::vector<Ref<UI_CollectCardGroup>> cardGroups;
    Ref<Slider> progressBar;

private:
    void UpdateTime();
    void RefreshNewCardRedPoint();
};

// The rules of the album, a page at a time.
class UIPanel_CollectCardInfo : public PopupUIBase {
public:
    static constexpr int kPages = 3;

    static void Build(PanelBuilder<UIPanel_CollectCardInfo>& ui);
    void OnShowBegin() override;
    void OnShowEnd() override;
    void ChangePage(int index);
    void PageLeft() { ChangePage(curPage - 1); }
    void PageRight() { ChangePage(curPage + 1); }

    Ref<SceneObject> btn_close, btn_Left, btn_Right;
    Ref<Label> t_Title, t_Page2_desc;
    std::vector<Ref<SceneObject>> PageSelectList;
    std::vector<Ref<SceneObject>> PageList;
    int curPage = 0;
};

// What completing the whole album pays.
class UIPanel_CollectCardFinallyReward : public PopupUIBase {
public:
    static constexpr int kSlots = 4;

    static void Build(PanelBuilder<UIPanel_CollectCardFinallyReward>& ui);
    void OnShowBegin() override;

    Ref<SceneObject> btn_close, btn_ok;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> list_drawnReward;
    std::vector<Ref<Label>> list_rewardCount;
};
