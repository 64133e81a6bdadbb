#pragma once

#include "game/ui/framework/PopupUIBase.h"

// The settings popup: the player's options as switches, and the ways to language, account, help and the like.
// Changes take effect and go to the cloud at once; the local record is written when the panel closes.
class Modal_Settings : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_Settings>& ui);

    void InitPanel() override;
    void OnShowBegin() override;
    void OnShowEnd() override;
    void OnRemove() override;

    void SetPanelPip(bool active);
    void Event_Done();

private:
    // An option that is a plain class-level flag, with the names under which a change is reported.
    struct FlagOption;

    static const std::vector<FlagOption>& FlagOptions();
    static void BuildOptions(PanelBuilder<Modal_Settings>& ui, const UiNode& list);
    static void BuildButtons(PanelBuilder<Modal_Settings>& ui, const UiNode& list);
    static void BuildFooter(PanelBuilder<Modal_Settings>& ui, const UiNode& list);
    static void PlayToggleSound(bool settingIsNowOn);

    void ShowOptions();
    void ShowIdentity();
    void OnFlagToggled(const FlagOption& option, bool on);
    void Event_ShakeToggled(bool on);
    void Event_NotificationsTogglePressed(bool on);
    void Event_HideDecoration(bool hide);
    void Event_HideWhiteHighLight(bool hide);
    void Event_ActiveAD(bool adsOff);
    void SetRewardedAds(bool enabled);
    void Event_DataButtonPressed(bool on);
    void SetDataCollection(bool enabled);
    void Event_ResetTutorialTapped();
    void ResetTutorial_Confirmed();

    void Event_BatterySettingsTapped();
    void Event_LanguageTapped();
    void Event_NoPurchaseModeToggled();
    void Event_copyUid();
    void Event_ContactUsTapped();
    void Event_EmailDeveloperTapped();
    void Event_FacebookShare();
    void Event_RestorePurchasesButtonPressed();
    void ClickMoreGameBtn();
    void ClickEmail();
    void ClickDeleteAccount();
    void OnClick_GDRPPrivacyPolicyButton();
    void ClickSocialBtn();

    std::map<std::string, Ref<Toggle>> m_toggles; // by option name
    Ref<ScrollView> scrollView;
    Ref<Label> m_languageButtonLabel;
    Ref<Label> m_versionLabel;
    Ref<Label> m_NakamaId;
    Ref<Label> lbl_DeleteAccount;
    Ref<SceneObject> CloudSaveBtnContainer;
    Ref<SceneObject> GoogleAchievementContainer;
    Ref<SceneObject> GoogleRankContainer;
    Ref<SceneObject> EmailPip;
    Ref<SceneObject> socialPopup;
};
