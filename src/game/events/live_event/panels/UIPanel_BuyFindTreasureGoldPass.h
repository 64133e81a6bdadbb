#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

// Opens the gold pass dialog. The caller gives the texts already localized, the mode and what buying does.
class UIPanelData_BuyFindTreasureGoldPass : public ModalDialogDefinition {
public:
    UIPanelData_BuyFindTreasureGoldPass(std::string title, std::string body, bool buyMode, bool infoMode, bool taskMode,
                                        std::string cost, Action<> buy = {}, Action<> quit = {});

    // The dialog in front of its opener: the gold pass offered at `cost`, where buying is whatever `buy` does.
    static void OpenOffer(std::string cost, Action<> buy);
    // The gold pass explained; `cost` stands on the hidden buy button.
    static void OpenInfo(std::string cost);
    // An event's task: its localized name and tip.
    static void OpenTask(std::string title, std::string body, std::string cost);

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
