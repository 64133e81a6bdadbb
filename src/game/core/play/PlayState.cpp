/*
 * Answers questions about the area being played by passing them to the registered source, and
 * keeps a few player options in saved settings. Each area query tests `s_area` first, so it can be
 * called before a source is registered. The options are read from storage at each call and not
 * cached here.
 */
#include "game/core/play/PlayState.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/config/Consts.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/stores/SaveUtils.h"

namespace {
constexpr char kOpenGameKey[] = "Tumlins_OpenGame";
} // namespace

std::string PlayState::CurrentLevelID() {
    return s_area ? s_area->CurrentLevelID() : "";
}

bool PlayState::CurrentLevelDataExists() {
    return s_area && s_area->CurrentLevelDataExists();
}

bool PlayState::InAHomeArea() {
    return s_area && s_area->InAHomeArea();
}

bool PlayState::InAwayLevel() {
    return s_area && s_area->InAwayLevel();
}

// Tests only that level data exists, whatever the kind of area, so event and challenge areas with
// data count too.
bool PlayState::InLevelOrHome() {
    return CurrentLevelDataExists();
}

bool PlayState::InHomeCampArea() {
    return s_area && s_area->InHomeCampArea();
}

bool PlayState::InAnEventArea() {
    return s_area && s_area->InAnEventArea();
}

bool PlayState::InAnEventArea_Type1_ResourceCollection() {
    return s_area && s_area->InAnEventArea_Type1_ResourceCollection();
}

bool PlayState::InAChallengeArea() {
    return s_area && s_area->InAChallengeArea();
}

bool PlayState::ShouldSaveInLevel() {
    return s_area && s_area->ShouldSaveInLevel();
}

bool PlayState::IsLoaded() {
    return s_area && s_area->IsLoaded();
}

bool PlayState::isInLoadingScene() {
    return Scenes::ActiveName() == SceneNames::kLoading;
}

bool PlayState::CanMakePurchase() {
    return !VorivTumlinsAppConfig::CHILD_MODE_ON() && !NoPurchaseModeOn;
}

// Without a source, the player's own pause still counts, so this can be true when there is no
// area.
bool PlayState::IsSimulationPaused() {
    return s_area ? s_area->IsSimulationPaused() : PausedByPlayer;
}

bool PlayState::IsOpenGame() {
    return SaveUtils::GetBool(kOpenGameKey);
}

void PlayState::SetIsOpenGame(bool opened) {
    SaveUtils::SetBool(kOpenGameKey, opened);
}

// The stored number means "show", so 0 gives true. The remote value counts only until the player's
// choice is saved: with a remote 1 and no key this is false, and after
// `SetIsHideHomeDecoration(true)` stores 0 it is true.
bool PlayState::IsHideHomeDecoration() {
    const char* key = Consts::PlayerPrefs_Setting_HideDecoration;
    return 0 == (Preferences::HasKey(key) ? Preferences::GetInt(key)
                                          : RemoteConfigSystem::GetRemoteConfig_Int("display_decorativie", 0));
}

void PlayState::SetIsHideHomeDecoration(bool hide) {
    Preferences::SetInt(Consts::PlayerPrefs_Setting_HideDecoration, hide ? 0 : 1);
}

bool PlayState::IsHideWhiteHighLight() {
    return Preferences::GetInt(Consts::PlayerPrefs_Setting_HideWhiteHighLight) == 0;
}

// Stores the inverse, as the getter takes 0 for hidden.
void PlayState::SetIsHideWhiteHighLight(bool hide) {
    Preferences::SetInt(Consts::PlayerPrefs_Setting_HideWhiteHighLight, hide ? 0 : 1);
}

// Runs during static initialisation, so it hands over a check to call and not the present value of
// `s_area`, which starts as null.
const bool PlayState::s_areaNeeded = NeededAnswers::Need("area of play", [] { return s_area != nullptr; });
