#pragma once

#include "game/ui/framework/PopupUIBase.h"

struct SettingOption;
class SettingPopupTip;

// The settings popup: the player's options as switches, and the ways to language, account, help and the like.
// Changes take effect and go to the cloud at once; the local record is written when the panel closes.
class Modal_Settings : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_Settings>& ui);
    static void PlayToggleSound(bool settingIsNowOn);

    void InitPanel() override;
    void OnShowBegin() override;
    void OnShowEnd() override;
    void OnRemove() override;
    void Update() override;

    void SetPanelPip(bool active);
    bool PanelPipShown() const { return EmailPip && EmailPip->IsActiveSelf(); }
    void Event_Done();

private:
    static void BuildOptions(PanelBuilder<Modal_Settings>& ui, const UiNode& list);
    static void BuildButtons(PanelBuilder<Modal_Settings>& ui, const UiNode& list);
    static void BuildFooter(PanelBuilder<Modal_Settings>& ui, const UiNode& list);
    static Ref<SettingPopupTip> BuildTip(const UiNode& list, const SettingOption& option);
    static void ResetTutorial_Confirmed();
    static std::string PlayerId();

    void OnPressDuringPeek(Ref<SceneObject> pressed, bool down);
    void EndPeek();
    void ToggleTip(Ref<SettingPopupTip> tip, Ref<SceneObject> anchor);
    void EndListUnderAWholeRow();
    void Event_BatterySettingsTapped();
    void Event_NoPurchaseModeToggled();
    void Event_RestorePurchasesButtonPressed();
    void ClickSocialBtn();
    void ClickTestUserLayer();
    void Event_ResetTutorialTapped();
    void Event_copyUid();
    void Event_ContactUsTapped();
    void Event_EmailDeveloperTapped();
    void Event_FacebookShare();
    void ClickMoreGameBtn();
    void ClickEmail();
    void ClickDeleteAccount();
    void OnClick_GDRPPrivacyPolicyButton();

    std::vector<Ref<Toggle>> m_toggles; // in the order of SettingOption::All
    Ref<ScrollView> scrollView;
    Ref<Label> m_languageButtonLabel;
    Ref<Label> m_versionLabel;
    Ref<Label> m_userIdLabel;
    std::vector<std::pair<Ref<Label>, std::string>> m_links; // with their terms
    int m_linksRevision = -1;
    Ref<SceneObject> CloudSaveBtnContainer;
    Ref<SceneObject> TestUserLayerContainer;
    Ref<SceneObject> GoogleAchievementContainer;
    Ref<SceneObject> GoogleRankContainer;
    Ref<SceneObject> m_shareButton;
    static constexpr char kSharingApp[] = "com.facebook.katana";
    Ref<SceneObject> EmailPip;
    Ref<SceneObject> socialPopup;
    bool m_peeking = false; // the list's first move, down and back, is under way
};
