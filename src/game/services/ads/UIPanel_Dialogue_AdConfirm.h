#pragma once

#include "game/core/time/Timer.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

// The open record of the popup that asks whether to watch an ad. Its texts are shown as given.
class UIPanelData_AD : public ModalDialogDefinition {
public:
    UIPanelData_AD(std::string title, std::string desc, ADTag tag, bool useInterval, std::string key, bool countWatches,
                   Action<> onPlay, Action<> onCancel = {});
    UIPanelData_AD(std::string title, std::string desc, ADTag tag, Action<> onPlay, Action<> onCancel = {});
    UIPanelData_AD(std::string desc, ADTag tag, Action<> onPlay, Action<> onCancel = {});

    virtual bool IsAutoAD() const { return false; }

    std::string titleStr;
    std::string DescStr;
    Action<> clickPlayBtnCB; // Runs after the ad.
    Action<> clickCancelBtnCB;
    ADTag adTag;
    bool useIntervel;
    std::string adKey;
    bool recordWatchTimes;
};

// The same popup with a countdown. A tap on its button plays the rewarded ad; when the count ends, the popup closes and
// asks for a rewarded interstitial, which is switched off.
class UIPanelData_AutoAD : public UIPanelData_AD {
public:
    UIPanelData_AutoAD(std::string title, std::string desc, ADTag tag, Action<> onPlay, Action<> onCancel = {},
                       bool useInterval = false, std::string key = "", bool countWatches = false);

    bool IsAutoAD() const override { return true; }

    float m_delayInterval = 5;
};

// Asks whether to watch an ad for a reward. It closes before the ad starts.
class UIPanel_Dialogue_AdConfirm : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_Dialogue_AdConfirm>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void ClickCloseBtnEvent() override { Click_CancelBtn(); }

    void Click_OKBtn();
    void Click_OKAuto();
    void Click_CancelBtn();

    int ShowTime = 0; // The whole seconds shown.

private:
    Routine CountDown();
    void ShowAutoADLabel();

    Ref<Label> label_title;
    Ref<Label> label_Body;
    Ref<SceneObject> OKBtn;
    Ref<SceneObject> AutoADBtn;
    Ref<Label> AutoADLabel;
    Shared<UIPanelData_AD> m_offer; // Null once the player has chosen.
    Timer WaitForToTime;
};
