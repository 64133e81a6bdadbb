/*
 * Supplies the table behind the settings switches: each entry pairs a getter for the current value
 * with a setter that applies a change. A typical setter changes the running state first, then
 * hands the value to the saved record, and ends by reporting it and playing the toggle sound.
 * Rewarded ads and data collection differ, because they can put a dialog in between and change
 * nothing until the player answers. The switches named for hiding or turning something off are
 * inverted, so on means hidden or off.
 */
#include "game/hud/settings/SettingOptions.h"

#include "game/backend/documents/Increament_Data.h"
#include "game/core/play/PlayState.h"
#include "game/creatures/book/DragonBookPip.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/offers/UserLayer.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/settings/Modal_Settings.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/services/analytics/Track.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/services/notifications/UPushNotification.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"

namespace {
// An empty settingName leaves out the tracked setting change, but the interface event and the
// sound still happen; SetTips relies on this.
void ReportSetting(const std::string& uiEvent, const std::string& settingName, bool on) {
    ZoAnalyticsHelper::SendUIEvent("ModalSettings", uiEvent);
    if (!settingName.empty())
        Track::SettingChanged(settingName, on);
    Modal_Settings::PlayToggleSound(on);
}

// An option that is a class-level flag. `announce` tells whoever else must know; the interface event is
// named after the option unless given.
SettingOption FlagOption(const std::string& name, const std::string& helpTerm, bool& flag, Action<bool> announce = {},
                         const std::string& uiEvent = {}) {
    // The flag is held by reference, so it must outlive the option table, as a class-level flag
    // does; name, uiEvent and announce are copied because the arguments are gone when a switch is
    // tapped. CampAutonomy, for example, sends the interface event "AutonomyToggle" but is tracked
    // as "CampAutonomy".
    const auto set = [=, &flag](bool on) {
        // The flag changes before announce runs, so a listener that ignores its argument, such as
        // the one of PreferVoriv5, runs with the new choice already in place.
        flag = on;
        announce(on);
        ReportSetting(uiEvent.empty() ? name : uiEvent, name, on);
    };
    return {name, "Settings/" + name, helpTerm, [&flag] { return flag; }, set};
}

// The interface event is "Sound" while the tracked setting is "Sounds"; the two names are separate
// keys, so changing one does not change the other.
void SetSound(bool on) {
    AudioManager::Instance()->SoundToggled(on);
    Increament_Data::SetSoundOn(on);
    ReportSetting("Sound", "Sounds", on);
}

void SetMusic(bool on) {
    MusicManager::Instance()->MusicToggled(on);
    Increament_Data::SetMusicOn(on);
    ReportSetting("Music", "Music", on);
}

void SetTips(bool on) {
    PlayState::TutorialOn = on;
    Increament_Data::SetTutorialOn(on);
    ReportSetting("Tutorial", "", on);
}

void SetVibration(bool on) {
    PlayState::ShakeOn = on;
    MMUtils::SetBool("isSettingShakeOn", on);
    Modal_Settings::PlayToggleSound(on);
}

// The value means hidden, and it is stored that way in both places, so only the scene object's
// active state needs the negation. Outside a home area there is no root to switch and the choice
// is just recorded.
void SetDecorationsHidden(bool hide) {
    PlayState::SetIsHideHomeDecoration(hide);
    Increament_Data::SetDecorateOn(hide);
    if (const auto area = InLevel_UIEventHandler::Instance(); area && PlayState::InAHomeArea())
        SetActive(area->hideDecorationRoot(), !hide);
    if (hide)
        AnalyticsUtils::TrackEventWithTypes("hide_home_decoration", true);
}

// Hiding strips the light from every listed object. Showing again lights only the objects that
// share the selected object's definition, without the selected one: with one of three alike
// selected, the other two light up. With nothing selected, none do.
void SetHighlightHidden(bool hide) {
    PlayState::SetIsHideWhiteHighLight(hide);
    Increament_Data::SetWhiteHighLightOn(hide);
    const Ref<DrawnObject> selected = MasterObjectMover::Instance()->m_activeObject;
    for (const auto& [definition, objects] : DrawnObject::DrawnObjectLists) {
        for (const Ref<DrawnObject>& object : objects) {
            // The objects of an area being left stay listed until the next one has loaded.
            if (!object)
                continue;
            if (hide)
                object->RemoveWhiteLight();
            else if (selected && object != selected && definition == selected->Definition)
                object->WhiteHighLight();
        }
    }
    if (hide)
        AnalyticsUtils::TrackEventWithTypes("hide_white_highlight", true);
}

// True means the ads are to go off. Allowing them again takes effect at once, while turning them
// off first asks, and the stored value stays as it was until a button is pressed.
void SetRewardedAdsOff(bool off) {
    if (!off) {
        AdManager::SetEnableWatchRewardedAD_ForPaidPlayer(true);
        return;
    }
    const std::string turnOff = ScriptLocalization::Get("Script/RV_Close_Button");
    const std::string keepOn = ScriptLocalization::Get("Script/KeepOn");
    // Builds the callback for one button. The inner lambda copies enabled and text because the
    // dialog is answered after this function has returned. The label of the pressed button is also
    // the text of the toast.
    const auto answer = [](bool enabled, const std::string& text) {
        return [=] {
            AdManager::SetEnableWatchRewardedAD_ForPaidPlayer(enabled);
            Toast::ShowTip(text, enabled ? InfoTextColorID::Green : InfoTextColorID::Red);
        };
    };
    UIManager::Show(MakeShared<UIPanelData_CommonPopupDoubleBtn>(
        ScriptLocalization::Get("Script/RV_Close_CloseDialog_Title"),
        ScriptLocalization::Get("Script/RV_Close_CloseDialog_Body"), UIBtnType::Red, turnOff, UIBtnType::Green, keepOn,
        answer(false, turnOff), answer(true, keepOn), Action<>(), false, UIShowLayer::PopupFront));
}

// The requested value is ignored: the dialog offers both answers whichever way the switch was
// moved, and the answer alone decides.
void AskAboutDataCollection(bool) {
    ZoAnalyticsHelper::SendUIEvent("ModalSettings", "Data");
    const auto text = [](const char* term) { return ScriptLocalization::Get(term); };
    const bool wasOn = Track::Enabled();
    // answer(true) belongs to the first button and answer(false) to the second, whatever their
    // labels. If collection was on, the first reads KeepOn; pressing it sends "AnalyticsGreen" and
    // stops there, since on equals wasOn.
    const auto answer = [=](bool on) {
        return [=] {
            ZoAnalyticsHelper::SendUIEvent("ModalSettings", on ? "AnalyticsGreen" : "AnalyticsRed");
            if (on == wasOn)
                return;
            // The change itself is reported, so collection is on at that moment.
            Track::OptInOutChanged(false);
            Track::SettingChanged("Metrics", on);
            // The argument means opted out, hence the negation: choosing off passes true and ends
            // the collection that was opened just above for the report.
            Track::OptInOutChanged(!on);
            Modal_Settings::PlayToggleSound(on);
            const std::string terms = on ? "Script/Setting_Data_NowOn" : "Script/Setting_Data_NowOff";
            UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
                text("Script/Setting_Changed"),
                ScriptLocalization::Get(terms + "_Part1") + "\n" + ScriptLocalization::Get(terms + "_Part2")));
        };
    };
    const std::string body = Concat(text("Script/Setting_DataBody"), "\n", text("Script/Setting_YourCurrent"), " ",
                                    text(wasOn ? "Script/OnCaps" : "Script/OffCaps"));
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        text("Script/Label_Metrics"), body, text(wasOn ? "Script/KeepOn" : "Script/TurnOn"),
        text(wasOn ? "Script/TurnOff" : "Script/KeepOff"), answer(true), answer(false)));
}
} // namespace

// Built once, on the first call, and kept for the rest of the run. The order matters, as the panel
// keeps its toggles in the same order. Values and availability are functions, so they are
// evaluated when asked and not when the table is built. Metrics is offered exactly when the
// notifications feature is not enabled, so the two never appear together.
const std::vector<SettingOption>& SettingOption::All() {
    static const std::vector<SettingOption> options = {
        {"Sound", "Settings/Sound", "", [] { return AudioManager::Instance()->IsSoundOn; }, SetSound},
        {"Music", "Settings/Music", "", [] { return MusicManager::Instance()->IsMusicOn; }, SetMusic},
        {"Notifications", "Settings/Notifications", "",
         [] { return UPushNotification::isLocalNotificationsOn() && UPushNotification::isPermissionGranted(); },
         [](bool) { UPushNotification::ToggleLocalNotifications(); }, UPushNotification::isFeatureEnabled},
        {"Tutorial", "Settings/Tutorial", "", [] { return PlayState::TutorialOn; }, SetTips},
        FlagOption("TapConfirm", "Settings/TapConfirm_Help", PlayState::TapConfirmSettingOn,
                   Increament_Data::SetConfirmOn),
        FlagOption("CampAutonomy", "Settings/CampAutonomy_Help", PlayState::CampAutonomyOn,
                   Increament_Data::SetAutonomyOn, "AutonomyToggle"),
        FlagOption("CampVorivOverlapToggle", "Settings/Overlap_Help", PlayState::CampVorivRequiresOverlapToInitiate),
        FlagOption("CampAllowChainReactionsToggle", "Settings/ChainReactions_Help", PlayState::CampAllowChainReactions),
        FlagOption("PreferVoriv5", "Settings/PreferFive_Help", PlayState::PreferDragonVoriv5,
                   [](bool) { DragonBookPip::ForceUpdatePIPCount(); }),
        {"HideHighlight", "ScreenUI/Setting/VorivPreference_DisableHighlighting",
         "ScreenUI/Setting/VorivPreference_DisableHighlightingDesc", PlayState::IsHideWhiteHighLight,
         SetHighlightHidden},
        {"HideDecorations", "Dialogs/Settings_HideDecorations", "", PlayState::IsHideHomeDecoration,
         SetDecorationsHidden},
        {"Metrics", "Script/Label_Metrics", "", Track::Enabled, AskAboutDataCollection,
         [] { return !UPushNotification::isFeatureEnabled(); }},
        {"Vibration", "SceneUI/Setting/Vibration", "", [] { return PlayState::ShakeOn; }, SetVibration,
         [] { return false; }},
        {"NoRewardedAds", "Script/RV_Close_Button", "",
         [] { return !AdManager::EnableWatchRewardedAD_ForPaidPlayer(); }, SetRewardedAdsOff, UserLayer::IsPayUser},
    };
    return options;
}
