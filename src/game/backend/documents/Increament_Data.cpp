/*
 * Ties the option keys of the cloud document to getters and setters of the live game through one
 * table. GetLocalData walks the table to build the whole document, and Sync walks it to apply a
 * restored one. SendOption goes past the table with a single key, so a key must be spelled alike
 * in the header's setters and here.
 */
#include "game/backend/documents/Increament_Data.h"

#include "game/core/play/PlayState.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/services/notifications/UPushNotification.h"

namespace {

struct CloudOption {
    const char* key;
    bool (*get)();
    void (*set)(bool);
};

// The flag's address is a template argument, so the lambdas capture nothing and convert to the
// plain function pointers of CloudOption.
template <bool* Flag>
constexpr CloudOption FlagOption(const char* key) {
    return {key, [] { return *Flag; }, [](bool on) { *Flag = on; }};
}

constexpr CloudOption kCloudOptions[] = {
    {"sound", [] { return AudioManager::Instance()->IsSoundOn; },
     [](bool on) { AudioManager::Instance()->SoundToggled(on); }},
    {"music", [] { return MusicManager::Instance()->IsMusicOn; },
     [](bool on) { MusicManager::Instance()->SetMusic(on); }},
    {"notify", UPushNotification::isLocalNotificationsOn, UPushNotification::SetIsLocalNotificationsOn},
    FlagOption<&PlayState::TutorialOn>("tutorial"),
    FlagOption<&PlayState::CampAutonomyOn>("autonomy"),
    FlagOption<&PlayState::TapConfirmSettingOn>("confirm"),
    FlagOption<&PlayState::NoPurchaseModeOn>("no_purchase"),
    {"decorate", PlayState::IsHideHomeDecoration, PlayState::SetIsHideHomeDecoration},
    {"whitehighlight", PlayState::IsHideWhiteHighLight, PlayState::SetIsHideWhiteHighLight},
};

} // namespace

void Increament_Data::SendOption(const std::string& key, bool on) {
    Instance()->SendUpdate("Increament", Json::Object({{key, on}}));
}

Json Increament_Data::GetLocalData() {
    Json document = Json::Object();
    for (const CloudOption& option : kCloudOptions)
        document.Set(option.key, option.get());
    return document;
}

void Increament_Data::Sync() {
    const Json options = std::exchange(m_restored, {});
    for (const CloudOption& option : kCloudOptions) {
        // An option that the document lacks keeps its present setting instead of being switched
        // off.
        if (options.Has(option.key))
            option.set(options[option.key].AsBool());
    }
}
