#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

// Opens the gold pass dialog. The caller gives the texts already localized, the mode and what buying does.
class UIPanelData_BuyFindTreasureGoldPass : public ModalDialogDefinition {
public:
    UIPanelData_BuyFindTreasureGoldPass(std::string title, std::string body, bool buyMode, bool infoMode, bool taskMode,
                                        std::string cost, Action<> buy = {}, Action<> quit = {});

    std::string titleStr;
    std::string bodyStr;
    bool isShowGoldPassCost = false;
    bool isShowGoldPassInfo = false;
    bool isShowMission = false;
    std::string costStr;
    Action<> buyCB;
    Action<> quitCB;
};

// A small popup shared by the score events and the live event: it offers the gold pass, explains it, or shows an
// event's task. It takes no payment itself; buying is whatever its opener's callback does.
class UIPanel_BuyFindTreasureGoldPass : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_BuyFindTreasureGoldPass>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void ClickBuyBtn();
    void ClickCloseBtn();

    Ref<Label> titleLabel;
    Ref<Label> bodyDesc;
    Ref<Label> costLabel;
    Ref<SceneObject> blueBtn;
    Ref<SceneObject> greenBtn;
    Ref<SceneObject> missionSpriteGO;
    Ref<SceneObject> goldPassIconGO;

private:
    Action<> m_buyCB;
    Action<> m_quitCB;
    bool m_isShowGoldPassCost = false;
    bool m_isShowGoldPassInfo = false;
    bool m_isShowMission = false;
};
