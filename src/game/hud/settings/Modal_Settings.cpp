/*
 * Builds the settings panel as one scrolling list of option switches, action buttons and footer
 * links, and keeps it in step with the game while it is open. Construction makes the widgets, some
 * hidden or without text; showing the panel then decides which buttons appear, fills in the
 * player's id and the version, and fits the list's window to whole rows. Updates copy the options'
 * state and the language into the widgets, so a switch's handler changes the option and leaves its
 * widget to the next update. Removal ends the first-time scroll, saves the settings and may hand
 * the mail mark back to the HUD.
 */
#include "game/hud/settings/Modal_Settings.h"

#include "engine/widgets/UiPointer.h"
#include "game/backend/documents/Increament_Data.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/AppBuildSettings.h"
#include "game/core/services/AppLinks.h"
#include "game/core/services/ZoServices.h"
#include "game/goals/tips/TomeTip.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/hud/settings/SettingOptions.h"
#include "game/hud/settings/UI_Setting_Social.h"
#include "game/persistence/records/files/SaveData_Settings.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/helpers/ModuleConfig.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/friends/ZoNakamaFriendService.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/SmallWidgets.h"
#include "game/world/globals/Globals.h"

namespace {
constexpr int kAppVersionConfig = 9;
// Building a tip and placing it both use this width; the placing needs it to keep the bubble
// inside the list.
constexpr float kTipWidth = 590;
// The most that the list shows at once.
constexpr float kListHeight = 760;
// Set once the first-time scroll has begun, so that it runs a single time.
constexpr char kSettingsSeenKey[] = "hasFirstTimeShowSetting";

// Returns a handler and opens nothing itself. The handler keeps the bare pointer, so the key must
// outlive the button, as a string literal does.
UiHandler<> OpensPanel(const char* key) {
    return [=] { UIManager::Instance()->OpenUIPanel(key); };
}

// Opens the panel at once, and with closing by a tap outside it turned off.
void OpenModalPanel(const char* key) {
    UIManager::Instance()->OpenUIPanel(MakeShared<ModalDialogDefinition>(key)->SetExternalTapClose(false));
}
} // namespace

REGISTER_PANEL("Kivo/UIPanel_Setting", Modal_Settings);

void Modal_Settings::Build(PanelBuilder<Modal_Settings>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Settings/Title", &Modal_Settings::Event_Done, Theme::kWideDialogWidth);
    // The three parts go into this one column in the order they should stand in.
    const UiNode list = body.ScrollColumn("ScrollView", kListHeight).Gap(Theme::kGap);
    ui->scrollView = list;
    BuildOptions(ui, list);
    BuildButtons(ui, list);
    BuildFooter(ui, list);
}

// Each option gets a row and a switch even when it is not offered; its row is only hidden. That
// keeps switch i belonging to option i, which the update relies on. If option 1 were left out,
// switch 1 would show the state of option 2.
void Modal_Settings::BuildOptions(PanelBuilder<Modal_Settings>& ui, const UiNode& list) {
    const UiNode grid = list.Grid("Options", 2).Gap(10);
    for (const SettingOption& option : SettingOption::All()) {
        const UiNode row = grid.Card(option.name + "Row").AsRow().Size(590, 92).Padding(22, 8).Gap(12);
        row.Object()->SetActive(option.isOffered());
        row.Text(option.term, "Name").FontSize(32).AlignText(TextAlign::Left).Fill();
        if (!option.helpTerm.empty()) {
            const UiNode help = row.Image("Help", "Icon_Info", 50);
            // The tip is built here, once, while the handler is being made; a tap only toggles it.
            // It hangs on the list and not on the row, so that it can lie over neighbouring rows.
            help.OnClick([panel = ui.Panel(), tip = BuildTip(list, option), anchor = help.Object()] {
                panel->ToggleTip(tip, anchor);
            });
        }
        // The handler keeps a reference to the option, so the options must outlive the panel and
        // stay where they are in memory.
        ui->m_toggles.push_back(row.Toggle(option.name, [&option](bool on) {
            option.set(on);
            // The settings are a file of the save set.
            SaveSet::Request();
        }));
    }
}

// A tip floats over the list, and goes away when it is tapped.
Ref<SettingPopupTip> Modal_Settings::BuildTip(const UiNode& list, const SettingOption& option) {
    constexpr float kArrowSize = 40;
    const UiNode bubble = list.Bubble(option.name + "Tip").Width(kTipWidth).At(0, 0).Depth(1).Hidden();
    bubble.OnClick([object = bubble.Object()] { object->SetActive(false); }, false);
    bubble.Text(option.helpTerm).FontSize(Theme::kSmallText);
    const Ref<SettingPopupTip> tip = bubble.Add<SettingPopupTip>();
    // One picture serves both arrows, turned by half a circle for the upper one. Their places are
    // set when the tip opens, since they depend on the icon tapped.
    tip->arrowUp = bubble.Image("Up", "Arrow_Down", kArrowSize).Rotate(180).At(0, 0);
    tip->arrowDown = bubble.Image("Down", "Arrow_Down", kArrowSize).At(0, 0);
    return tip;
}

void Modal_Settings::BuildButtons(PanelBuilder<Modal_Settings>& ui, const UiNode& list) {
    const UiNode grid = list.Grid("Buttons", 3).Gap(14);
    // Hands the new button back, so that a caller can keep it, hide it or put a badge on it.
    const auto add = [&](const char* name, const char* term, UiHandler<> click) {
        return grid.Button(name, term, click, ButtonStyle::Blue).Width(385).FontSize(32);
    };
    // Hides a button whose panel has no template, so that no tap can ask for a panel that is not
    // there. The question is asked once, while the list is built.
    const auto ifPanelExists = [](const char* panel, const UiNode& button) {
        return Templates::Exists(panel) ? button : button.Hidden();
    };
    // The button's text is the name of the current language, which the update writes.
    ui->m_languageButtonLabel = add("Language", "", [] { OpenModalPanel("Kivo/UIPanel_ChooseLanguage"); });
    ui->CloudSaveBtnContainer = add("CloudSave", "Settings/CloudSave", OpensPanel("Kivo/UIPanel_AccountLogin"));
    const UiNode mail = add("Mail", "window.account.emailtitle", &Modal_Settings::ClickEmail);
    // The badge starts hidden and is switched through SetPanelPip.
    ui->EmailPip = ifPanelExists("Kivo/E_mailPanel", mail).Badge().Hidden();
    add("RewardCode", "Dialogs/Redemption_Code", OpensPanel("Kivo/UIPanel_RewardCode"));
    add("ChildMode", "Settings/ChildMode", &Modal_Settings::Event_NoPurchaseModeToggled);
    add("Battery", "Settings/Battery", &Modal_Settings::Event_BatterySettingsTapped);
    add("ResetTips", "Script/Button_ResetTutorial", &Modal_Settings::Event_ResetTutorialTapped);
    ui->GoogleAchievementContainer = add("Achievements", "window.settings.achievement.recipes",
                                         [] { ZentaSdk::Instance()->DisplayArchievements(); });
    ui->GoogleRankContainer = add("Leaderboard", "Dialogs/Competition_Dec_2017_Leaderboard_Title",
                                  [] { ZentaSdk::Instance()->DisplayLeaderboards(); });
    ifPanelExists("Kivo/UIPanel_Evaluate", add("Rate", "Settings/Rate", OpensPanel("Kivo/UIPanel_Evaluate")));
    ui->m_shareButton = add("Share", "Settings/Share", &Modal_Settings::Event_FacebookShare);
    ifPanelExists("Kivo/UIPanel_MoreGame", add("MoreGames", "Script/MoreGames", &Modal_Settings::ClickMoreGameBtn));
    add("ContactUs", "Settings/ContactUs", &Modal_Settings::Event_ContactUsTapped);
    add("WriteToUs", "Script/Button_EmailDev", &Modal_Settings::Event_EmailDeveloperTapped);
    add("RestorePurchases", "Script/Dialog_RestorePurchases_Header",
        &Modal_Settings::Event_RestorePurchasesButtonPressed)
        .Hidden();
    add("Community", "Settings/Community", &Modal_Settings::ClickSocialBtn);
    // Only a debug configuration with its user-layer switch shows this; no build supplies one.
    ui->TestUserLayerContainer = add("TestUserLayer", "", &Modal_Settings::ClickTestUserLayer).Hidden().Object();
    ui->TestUserLayerContainer->GetComponentInChildren<Label>()->SetText("Test");
    // The popup is part of the list, between the buttons and the footer, and stays hidden until
    // the community button is tapped.
    ui->socialPopup = AddPart<UI_Setting_Social>(list, "SocialPopup")->Object();
    ui->socialPopup->SetActive(false);
}

void Modal_Settings::BuildFooter(PanelBuilder<Modal_Settings>& ui, const UiNode& list) {
    // A link is made without text and remembered with its term, because the update has to wrap the
    // translation in underline marks.
    const auto addLink = [&ui](const UiNode& row, const char* name, const char* term, UiHandler<> click) {
        const UiNode link = row.Label(name).FontSize(Theme::kSmallText).OnClick(click);
        ui->m_links.emplace_back(link.Get<::Label>(), term);
    };
    const UiNode identity = list.Row("Identity");
    ui->m_versionLabel = identity.Label("Version").FontSize(Theme::kSmallText).Tint(Theme::kFaintInk);
    ui->m_userIdLabel = identity.Label("UserId").FontSize(Theme::kSmallText).Tint(Theme::kFaintInk);
    addLink(identity, "CopyId", "Settings/CopyId", &Modal_Settings::Event_copyUid);
    const UiNode links = list.Row("Links").Gap(60);
    addLink(links, "Privacy", "Settings/Privacy", &Modal_Settings::OnClick_GDRPPrivacyPolicyButton);
    addLink(links, "DeleteAccount", "Dialogs/Delete_Account", &Modal_Settings::ClickDeleteAccount);
}

void Modal_Settings::ClickTestUserLayer() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_DebugTest", UIShowLayer::Popup, ShowUIType::AddFirst);
}

// The battery and child mode panels call this too, so a change here is heard in them as well.
void Modal_Settings::PlayToggleSound(bool settingIsNowOn) {
    AudioManager::Play(settingIsNowOn ? AudioManager::SFX_OptionToggleOn : AudioManager::SFX_OptionToggleOff);
}

void Modal_Settings::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
}

void Modal_Settings::OnShowBegin() {
    const auto cloudSave = Player_BaseInfo::Instance();
    // With a cloud save the label shows its uid with a suffix, so "123" reads "123-F". Otherwise
    // it shows the friend service's id, which is empty while there is no user.
    m_userIdLabel->SetText(cloudSave->HasCloudSave() ? cloudSave->uid + "-F" : PlayerId());
    // The copy link takes its text from that label, so it is hidden when the label is empty.
    Object()->Find("CopyId")->SetActive(!m_userIdLabel->GetText().empty());
    m_versionLabel->SetText(ZentaSdk::Instance()->GetConfig(kAppVersionConfig));
    CloudSaveBtnContainer->SetActive(Oxa::ModuleConfig::Config::enable_account_manager);
    // Achievements and the leaderboard live in the player's games account, and a share goes through the sharing app;
    // a button shows only where what it opens is there.
    const bool gamesAccount = ZentaSdk::Instance()->IsGoogleLogin();
    GoogleAchievementContainer->SetActive(Oxa::ModuleConfig::Config::enable_googleAchievement && gamesAccount);
    GoogleRankContainer->SetActive(Oxa::ModuleConfig::Config::enable_googleLeaderboard && gamesAccount);
    m_shareButton->SetActive(ZentaSdk::Instance()->HasApp(kSharingApp));
    TestUserLayerContainer->SetActive(DebugSetting::OffersUserLayerPanel());
    // The measuring that follows expects the list at its top and the buttons already shown or
    // hidden, so it has to come after both.
    scrollView->ResetPosition();
    EndListUnderAWholeRow();
    Update();
}

// Which rows are shown changes with the player, so the list's window is measured once they are: it ends under the
// last row that it shows whole at its top, so that no sliver of the next row stands at its edge as if cut off.
void Modal_Settings::EndListUnderAWholeRow() {
    constexpr float kMargin = 6;
    // An earlier showing may have shortened the window, so it goes back to full height and is laid
    // out before it is measured.
    scrollView->SetHeight(kListHeight);
    scrollView->LayOutNow();
    const Rect window = scrollView->WorldRect();
    const Ref<SceneObject> list = scrollView->content->Object();
    std::vector<Ref<SceneObject>> rows = {list->Find("Identity"), list->Find("Links")};
    // The grids are taken apart into their cells, so that a line of options or buttons counts by
    // the cells that are visible in it.
    for (const char* grid : {"Options", "Buttons"})
        for (const Ref<SceneObject>& item : list->Find(grid)->Children())
            rows.push_back(item);
    // In world units, which grow upwards.
    float lastWhole = window.max.y;
    // Set when a row begins inside the window and ends below it. Rows that lie wholly below do not
    // count, since nothing of them shows.
    bool cut = false;
    for (const Ref<SceneObject>& row : rows) {
        // Hidden cells are passed over; their rectangles say nothing about what the player sees.
        if (!row || !row->IsActiveSelf())
            continue;
        const Rect drawn = row->GetComponent<Widget>()->WorldRect();
        if (drawn.min.y >= window.min.y)
            lastWhole = std::min(lastWhole, drawn.min.y);
        else if (drawn.max.y > window.min.y)
            cut = true;
    }
    // The height stays as it is when no row is cut, when the window has no size to divide by, or
    // when no row fits whole and there is nothing to end under.
    if (!cut || window.Height() <= 0 || lastWhole >= window.max.y)
        return;
    // Turns world units back into the list's own: the window's world height stands for
    // kListHeight. For a window from 0 to 2 whose last whole row ends at 0.2, this gives 1.8 * 760
    // / 2 = 684, plus the margin of 6, so 690.
    scrollView->SetHeight((window.max.y - lastWhole) * kListHeight / window.Height() + kMargin);
    scrollView->LayOutNow();
}

// The switches follow the options, since a dialog may overrule a tap.
void Modal_Settings::Update() {
    // Switches and options are matched by position alone, so both must keep the same order and
    // count.
    for (size_t i = 0; i < m_toggles.size(); ++i)
        m_toggles[i]->SetOn(SettingOption::All()[i].isOn());
    m_languageButtonLabel->SetText(LanguageManager::GetCurrentLanguageName());
    // The links are underlined, which a term alone cannot say; they follow the language by hand.
    if (std::exchange(m_linksRevision, Terms::Revision()) != Terms::Revision())
        for (const auto& [label, term] : m_links)
            label->SetText(Concat("[u]", ScriptLocalization::Get(term), "[/u]"));
}

// The first time, the list moves down to show that there is more below, and then back to its top, so that the panel
// does not stay open halfway down the list. A press while it moves ends the move with the list at its top: a hand
// that aimed at a button where the panel opened with it would otherwise press whatever the list carried under it, and
// the next press finds each button where it was first seen.
void Modal_Settings::OnShowEnd() {
    constexpr float kFirstScroll = 0.45f;
    constexpr float kSpringStrength = 4;
    constexpr float kPeekSeconds = 1.2f;
    if (SaveUtils::GetBool(kSettingsSeenKey))
        return;
    // Stored before the list moves, so that closing the panel halfway does not bring the move back
    // next time.
    SaveUtils::SetBool(kSettingsSeenKey, true);
    m_peeking = true;
    UiPointer::AnyPress().Add(this, &Modal_Settings::OnPressDuringPeek);
    UIGlobal::ScrollViewMoveToValueWithSpring(scrollView, -1, kFirstScroll, kSpringStrength);
    // When the time is up there are three cases. If a press has already ended the move, nothing
    // happens. If the list is out of sight or a press is held, the move ends where it stands.
    // Otherwise the list springs to its top, and m_peeking stays true until it arrives, so that a
    // press on the way back is still caught.
    Globals::WaitThenDo(kPeekSeconds, Bind(this, [this] {
                            if (!m_peeking)
                                return;
                            if (!scrollView->Object()->IsActiveInHierarchy() || Input::MouseButton())
                                return EndPeek();
                            scrollView->SpringTo(0, Bind(this, [this] { EndPeek(); }), kSpringStrength);
                        }));
}

void Modal_Settings::OnPressDuringPeek(Ref<SceneObject>, bool pressed) {
    // Releases are ignored; only the start of a press counts.
    if (!pressed || !m_peeking)
        return;
    // Clearing the flag first makes the waiting timer do nothing, so it cannot move the list again
    // under the player's hand.
    EndPeek();
    if (scrollView->IsMoving())
        scrollView->SetOffset(0);
}

// Reached from a press, from the timer, from the end of the spring and from the removal, which
// calls it even when no move ever ran. It must therefore stay harmless when repeated or when no
// listener was added.
void Modal_Settings::EndPeek() {
    m_peeking = false;
    UiPointer::AnyPress().Remove(this, &Modal_Settings::OnPressDuringPeek);
}

void Modal_Settings::OnRemove() {
    // The listener points at this panel, so it must be gone before the panel is.
    EndPeek();
    ZoSaveLoad::SaveSettings(SaveData_Settings::GetSaveDataObject());
    CommonUISystem::Instance()->countDownStr.clear();
    // The mail reminder moved in here from the HUD's button; left unfollowed, it goes back there.
    if (EmailPip && EmailPip->IsActiveSelf())
        if (const auto hud = CommonUISystem::MainPanel())
            hud->SetE_mailPip(true);
}

void Modal_Settings::SetPanelPip(bool active) {
    EmailPip->SetActive(active);
}

void Modal_Settings::Event_Done() {
    ZoAnalyticsHelper::SendUIEvent("ModalSettings", "Done");
    ClickCloseBtnEvent();
}

// Empty while the friend service has no user, so callers have to cope with an empty id.
std::string Modal_Settings::PlayerId() {
    const auto user = ZoServices::GetFriendService()->GetMyUserModel();
    return user ? user->Id : "";
}

// The tip opens towards the middle of the list, where there is room for it.
void Modal_Settings::ToggleTip(Ref<SettingPopupTip> tip, Ref<SceneObject> anchor) {
    constexpr float kAnchorClearance = 50;
    const Ref<SceneObject> bubble = tip->Object();
    bubble->SetActive(!bubble->IsActiveInHierarchy());
    // The tap that closes the tip ends here; only an opening tip needs placing.
    if (!bubble->IsActiveInHierarchy())
        return;
    const bool opensBelow = UIGlobal::JustifyUI_InUp(scrollView, anchor);
    tip->SetArrow(opensBelow);
    // The bubble has just become active, so the layout is brought up to date before its size is
    // read.
    scrollView->LayOutNow();
    // Putting the bubble on the icon in world space and reading its local position back gives the
    // icon's place in the bubble's own parent.
    bubble->SetPosition(anchor->Position());
    Vec3 place = bubble->LocalPosition();
    const float anchorX = place.x;
    // How far the bubble's centre may stray from the middle. In a list 1190 wide that is (1190 -
    // 590) / 2 = 300, so an icon at 450 puts the bubble at 300 and its arrow 150 to the right of
    // the bubble's centre. In a list narrower than the tip, the room is 0 and the bubble is
    // centred.
    const float room = std::max(0.f, scrollView->Width() - kTipWidth) / 2;
    const float halfHeight = bubble->GetComponent<Widget>()->Size().y / 2;
    place.x = std::clamp(anchorX, -room, room);
    // A bubble 200 high that opens below is centred 100 + 50 = 150 under the icon, which leaves 50
    // between the icon's centre and the bubble's edge.
    place.y += (opensBelow ? -1 : 1) * (halfHeight + kAnchorClearance);
    bubble->SetLocalPosition(place);
    (opensBelow ? tip->arrowUp : tip->arrowDown)
        ->SetLocalPosition({anchorX - place.x, opensBelow ? halfHeight : -halfHeight, 0});
    bubble->SetLocalScale(0.8f);
    Tweens::ScaleTo(bubble, 1.f, 0.15f);
}

void Modal_Settings::Event_BatterySettingsTapped() {
    ZoAnalyticsHelper::SendUIEvent("ModalSettings", "BatterySettings");
    OpenModalPanel("Kivo/UIPanel_Battery");
}

void Modal_Settings::Event_NoPurchaseModeToggled() {
    ZoAnalyticsHelper::SendUIEvent("ModalSettings", "ChildMode");
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_DisablePurchase", UIShowLayer::PopupNear);
}

// Nothing that is sold can be restored, so the button is hidden and confirming does nothing.
void Modal_Settings::Event_RestorePurchasesButtonPressed() {
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Script/Dialog_RestorePurchases_Header"),
        ScriptLocalization::Get("Script/Dialog_RestorePurchases_Body"), UIBtnType::Blue,
        ScriptLocalization::Get("Script/Dialog_RestorePurchases_ConfirmButton"), Action<>()));
}

// The list scrolls on each tap, whether the popup opens or closes, with the same spring as the
// first-time move but further down.
void Modal_Settings::ClickSocialBtn() {
    socialPopup->SetActive(!socialPopup->IsActiveInHierarchy());
    UIGlobal::ScrollViewMoveToValueWithSpring(scrollView, -1, 1);
}

// Nothing is reset until the dialog is confirmed. The handler is a static function, so it does not
// depend on this panel.
void Modal_Settings::Event_ResetTutorialTapped() {
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Script/Button_ResetTutorialQuestion"),
        ScriptLocalization::Get("Script/Dialog_ResetTutorial_Body"), UIBtnType::Red,
        ScriptLocalization::Get("Script/Button_ResetTutorial"), &ResetTutorial_Confirmed));
}

void Modal_Settings::ResetTutorial_Confirmed() {
    ZoAnalyticsHelper::SendUIEvent("ModalSettings", "ResetTutorial");
    // The switch is kept both in the live state and in the player's document, as child mode is;
    // the two must change together.
    PlayState::TutorialOn = true;
    Increament_Data::SetTutorialOn(true);
    TomeTip::ResetAllProgress();
    // The tips read and the tips' setting are files of the save set: the save writes both as they stand now, the
    // tips with none read, so that a kill before it finds neither changed.
    SaveSet::Request();
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        ScriptLocalization::Get("Script/SuccessExclamation"),
        ScriptLocalization::Get("Script/Dialog_ResetTutorialSuccess_Body")));
    AudioManager::Play(AudioManager::SFX_OtherSettingTriggered);
}

void Modal_Settings::Event_copyUid() {
    // Copies the id as shown, with the suffix of a cloud save included.
    ZentaSdk::Instance()->CopyText(m_userIdLabel->GetText());
    Toast::ShowTip("Script/Copy_Success", InfoTextColorID::Green, TextTypeID::LocKey);
}

void Modal_Settings::Event_ContactUsTapped() {
    // If gathering the fields or calling the feedback screen throws a standard exception, the
    // error is logged and the social page opens in its place, so the tap still leads somewhere.
    try {
        AnalyticsParams fields;
        ZoAnalyticsHelper::addCommonFields(fields);
        ZentaSdk::Instance()->AppFeedback(PlayerId(), Json(fields).Dump());
    } catch (const std::exception& error) {
        LogUtils::LogErrorToSDK("[Event_ContactUsTapped] error,uid:" + PlayerId(), error);
        AppLinks::Open(AppBuildSettings::kSocialPageUrl);
    }
}

// The mail opens only from the first button of the dialog; the second has an empty handler.
void Modal_Settings::Event_EmailDeveloperTapped() {
    ZoAnalyticsHelper::SendUIEvent("ModalSettings", "EmailDeveloper");
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        ScriptLocalization::Get("Script/Dialog_EmailTheDev_Title"),
        ScriptLocalization::Get("Script/Dialog_EmailTheDev_Body"), ScriptLocalization::Get("Script/Button_EmailDev"),
        ScriptLocalization::Get("Script/Button_NoThanks"),
        [] { Globals::SendFeedbackEmail_General("About Voriv Tumlins!"); }, {}));
}

void Modal_Settings::Event_FacebookShare() {
    // Nothing is shared unless Require accepts the page's address.
    if (AppLinks::Require(AppBuildSettings::kSharePageUrl))
        ZentaSdk::Instance()->ShareWithURL("facebook", AppBuildSettings::kSharePageUrl,
                                           ScriptLocalization::Get("Script/Share_Body"), "#VorivTumlins");
}

void Modal_Settings::ClickMoreGameBtn() {
    ZoAnalyticsHelper::ia_analysis_action("touch_more_game_panel");
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_MoreGame", UIShowLayer::PopupFront);
}

void Modal_Settings::ClickEmail() {
    // The mark goes out before the mail panel opens. Were it left on, the removal would hand it
    // back to the HUD although the mail had been followed.
    SetPanelPip(false);
    UIManager::Instance()->OpenUIPanel("Kivo/E_mailPanel");
}

void Modal_Settings::ClickDeleteAccount() {
    if (AppLinks::Require(AppBuildSettings::kDeleteAccountUrl))
        ZentaSdk::Instance()->DisplayUrl("", AppBuildSettings::kDeleteAccountUrl);
    // Sent even when no page was opened, so it counts taps and not deletions.
    ZoAnalyticsHelper::common_analysis("delete_user");
}

void Modal_Settings::OnClick_GDRPPrivacyPolicyButton() {
    AppLinks::Open(AppBuildSettings::kPrivacyPolicyUrl);
    // Leaves the settings by the same path as the close button, so its "Done" event is sent here
    // too.
    Event_Done();
}
