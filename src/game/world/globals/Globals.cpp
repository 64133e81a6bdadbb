/*
 * Sets the shared tuning values and provides the helpers that wait, celebrate or write feedback.
 * Init has to run before the values are read, since they start at zero or false. The timed helpers
 * are routines that put a marker object into the scene: when the marker is gone after a wait, the
 * scene has changed and the routine can stop. PlayFireworks hands on to PlayFireworksAt, whose
 * routine launches the single fireworks.
 */
#include "game/world/globals/Globals.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/debug/DebugSystem.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/random/RangeI.h"
#include "game/core/scene/SceneCameras.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/time/ZoDate.h"
#include "game/presentation/audio/AudioBundle.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/objects/DrawnObject.h"

// A standard exception is logged and does not reach the caller. Values assigned before it stay,
// and those after it keep their initial zero or false.
void Globals::Init() {
    try {
        LoadGlobalVariables();
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK(std::string("[LoadGlobalVariables error!]e:") + e.what());
    }
}

void Globals::LoadGlobalVariables() {
    constexpr std::pair<CurrencyID, int> baseStorage[] = {
        {CurrencyID::Emblems, 100},     {CurrencyID::Stone, 100},
        {CurrencyID::Premium, 5},       {CurrencyID::Energy, 7},
        {CurrencyID::Life, 5},          {CurrencyID::Booster_Shovel, 99},
        {CurrencyID::Booster_Bomb, 99}, {CurrencyID::Booster_Swapper, 99}};
    for (const auto& [currency, amount] : baseStorage)
        CurrencyBaseStorageAmounts.Set(currency, amount);

    k_chanceToGetFreeItemOnLevelRecomplete = 0.2f;
    k_rareEggChance = 0.15f;
    k_pickAndChoose_EliteNestChance = 0.1f;
    k_pickAndChoose_ExaltedNestChance = 0.05f;
    k_pickAndChoose_BasicEggIsFreeChance = 0.3f;
    k_pickAndChoose_BasicEggIsFreeChance_VictoryChest = 0.04f;
    k_pickAndChoose_ChanceOfBasicEggIfNotFree = 0.33f;
    DropBonusPoints_InHomeLevels = false;
    DropBonusPoints_InAwayLevels = true;
    DropBonusPoints_MinStars = 50;

    Cell::k_pointMultiplierForHealingDeadTileByPullingObjectFromIt = 3;
    Board::k_tilesLeftAtWhichToAddLevelDyingVFX = 5;
}

// Computed on each call rather than stored by Init, so it follows the two config values.
float Globals::k_minDragonPowerMultiplierToDropT2ProxyChest() {
    return VorivTumlinsAppConfig::LOCKED_CHEST_TIER_CONST() *
           VorivTumlinsAppConfig::LOCKED_CHEST_APPEARANCE_MULTIPLIER();
}

float Globals::RandomDEBUG(float min, float max, int, int originalMax) {
    // For a draw between 2 and 5 this logs a range of 3.
    LogVantelMessage(Format("Random between: ({0},{1}). Range = {2}", min, max, max - min));
    const float draw = Random(min, max);
    if (int(draw) > originalMax)
        GuiManager::ErrorMessage("Big error in Random. Result is greater than max bound.");
    return draw;
}

namespace {

constexpr const char* k_feedbackAddress = "feedback@voriv-tumlins.example";
constexpr float k_fireworkDepth = -5;

// Subject and body are escaped on their own, because a raw "&" or space in either would break the
// address apart.
void ComposeFeedbackEmail(const std::string& subject, const std::string& body) {
    Application::OpenUrl(Format("mailto:{0}?subject={1}&body={2}", k_feedbackAddress, Globals::BetterEscapeURL(subject),
                                Globals::BetterEscapeURL(body)));
}

// Goes when the scene does, so a routine can tell that the scene has changed, even to another of the same name.
Ref<SceneObject> CreateSceneMarker() {
    return SceneObject::Create("SceneMarker");
}

Routine WaitThenCall(float seconds, Action<> action, bool abortIfSceneChanges) {
    const Ref<SceneObject> scene = CreateSceneMarker();
    co_await Seconds(seconds);
    // Must be read before Destroy, which would make the marker look gone in every case. The action
    // is skipped only when the scene changed and the caller asked for an abort.
    const bool sceneChanged = !scene;
    Destroy(scene);
    if (!sceneChanged || !abortIfSceneChanges)
        action();
}

// With an amount of 3, the first firework goes off at the given position and the other two at
// random points of the view, with pauses of 0.2 to 0.4 seconds. An amount of zero or less launches
// none, and a scene change ends the series.
Routine LaunchFireworks(int amount, Vec3 position) {
    const Ref<SceneObject> scene = CreateSceneMarker();
    for (int launched = 0; launched < amount && scene; ++launched) {
        Globals::PlaySingleFireworkAt(launched > 0, position);
        co_await Seconds(Globals::DecorRandom(0.2f, 0.4f));
    }
    Destroy(scene);
}

} // namespace

void Globals::SendFeedbackEmail_General(const std::string& emailSubject) {
    ComposeFeedbackEmail(emailSubject, "Hi! I have some feedback about Voriv Tumlins:     ");
}

void Globals::SendFeedbackEmail_Negative() {
    ComposeFeedbackEmail("Feedback for Voriv Tumlins", "Voriv Tumlins could be better. I wish that...    ");
}

void Globals::WaitThenDo(float seconds, Action<> actionOnComplete, bool abortIfSceneChanges) {
    Routines::Start(WaitThenCall(seconds, std::move(actionOnComplete), abortIfSceneChanges));
}

void Globals::PlayFireworks(int amount) {
    const Rect view = SceneCameras::Board()->WorldRect();
    PlayFireworksAt(amount, {view.Center().x, view.min.y});
}

void Globals::PlayFireworksAt(int amount, Vec3 worldPosition) {
    Routines::Start(LaunchFireworks(amount, worldPosition));
}

// Scattering replaces the given position with a point between 10% and 90% of the view's width and
// 50% and 100% of its height. The position's own z is ignored in both cases, as the effect stands
// at k_fireworkDepth.
void Globals::PlaySingleFireworkAt(bool scatterAroundScreen, Vec3 worldPosition) {
    if (scatterAroundScreen)
        worldPosition = SceneCameras::Board()->ViewportToWorldPoint({DecorRandom(0.1f, 0.9f), DecorRandom(0.5f, 1.0f)});
    CreateFromPrefabAt("Other/FireworksFX", worldPosition.x, worldPosition.y, k_fireworkDepth);
    AudioManager::Play(AudioManager::SFX_Bundle_ZizeAppear_Fireworks, BundlePlayTypeID::Random);
}

void Globals::Specific_ThrowDragonPowerFloatingText(Ref<DrawnObject> owner, int deltaToShow) {
    if (!owner || !owner->Verify() ||
        DrawnObject::DragonPowerHeadlineStyle != DragonPowerHeadlineStyleID::OverallDelta || !PlayState::InAHomeArea())
        return;
    // A being's text waits 4 seconds, another object's 2. The owner may be gone by then, so its
    // position is captured now as a fallback.
    WaitThenDo(owner->IsABeing() ? 4 : 2, [owner, deltaToShow, lastSeenAt = owner->RootPosition()] {
        FloatingText::CreateDragonPowerUpAtLocation(owner ? owner->RootPosition() : lastSeenAt, deltaToShow);
    });
}

// All content ships with the game, so there is never anything left to fetch.
void Globals::DownloadAsset(const std::string&, Action<> action) {
    action();
}
