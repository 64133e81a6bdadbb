/*
 * Waits until the game is in a level, sets up the trade board, and then fills the boat's berth
 * with either the boat or the power meter, depending on the camp's power against the board's
 * limit. From then on Update runs the bottles: each has its own countdown, and a check spawns or
 * discards it according to ad supply, remote settings and a saved due time. Hide writes that due
 * time, which closes the loop. Arrows and tap areas are brought into line after the checks, so a
 * bottle and its arrow agree within the frame.
 */
#include "game/goals/trade/LevelRefreshManager.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeStamp.h"
#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/goals/trade/FarmPanelManager.h"
#include "game/goals/trade/PowerGateMeter.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/animation/IdleMotion.h"
#include "game/presentation/motion/Floating.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/globals/Globals.h"
#include "game/world/meters/ClearOfTheHud.h"
#include "game/world/tidying/Organize_PropsManager.h"

namespace {

constexpr const char* kBoatTemplate = "SceneWorld_Treasureboat";
constexpr const char* kBottleTemplate = "SceneWorld_Driftingbottle";
constexpr float kSecondsBetweenBottleChecks = 60;
// How far above its bottle an arrow stands, in world units.
constexpr float kBottleArrowHeight = 1.6f;

Ref<SceneObject> CreateAnchor(const char* name, Ref<SceneObject> parent, Vec2 position) {
    const auto anchor = SceneObject::Create(name, parent);
    anchor->SetPosition(position);
    return anchor;
}

// The offset is local to the anchor, and Floating is given the resulting world position, so the
// offset has to be applied before SetStartPos.
Ref<SceneObject> Launch(const char* key, Ref<SceneObject> anchor, Vec2 offset, const std::string& touchEvent) {
    const auto craft = Templates::Instantiate(key, anchor);
    craft->SetLocalPosition(offset);
    craft->GetComponentInChildren<DrawnTouchObject>()->TouchEventFuncName = touchEvent;
    craft->GetOrAddComponent<Floating>()->SetStartPos(craft->Position());
    return craft;
}

// A bottle's arrow looks like the lessons' own, which must lead only to the lessons: it stays away until the camp's
// lessons have led the player to the levels, and while one is under way.
bool InTheLessons() {
    return UI_TutorManager::GetTutorState(TutorStep::Tip_HomeLevelGoal) || UI_TutorManager::Instance()->IsTutoring();
}

// The arrow is parented to the craft's parent, not to the craft. Discarding a boat or bottle
// therefore leaves its arrow standing, and callers discard the two separately.
Ref<SceneObject> PointAt(const char* key, Ref<SceneObject> craft, float height) {
    const Ref<SceneObject> arrow = Templates::InstantiateAt(key, craft->Position() + Vec3(0, height), craft->Parent());
    ClearOfTheHud::AddTo(arrow, ClearOfTheHud::Way::PointOrHide);
    return arrow;
}

// Both arrow templates share this builder; what differs is the height their callers pass to
// PointAt, 2.6 for the boat and 1.6 for a bottle.
void BuildPointingArrow(Ref<SceneObject> root) {
    const auto bounce = SpriteRenderer::Create("Arrow", root, "Arrow_Down", "Floating Text")
                            ->Object()
                            ->AddComponent<Component_GameObjBaseAnimTween>();
    bounce->m_TweenPosY = 0.25f;
    bounce->m_animTimePos = 0.5f;
}

} // namespace

REGISTER_TEMPLATE("Other/BoatArrowTween", BuildPointingArrow);
REGISTER_TEMPLATE("Other/BottleArrowTween", BuildPointingArrow);

void LevelRefreshManager::OnStart() {
    BoatPoint = CreateAnchor("BoatPoint", Object(), {-1.5, 9});
    BottlePoint = CreateAnchor("BottlePoint", Object(), {-4.2, 10});
    BottlePoint2 = CreateAnchor("BottlePoint2", Object(), {3.5, 6});
    // The bottles copy the anchor references, so the anchors are created first. The countdown
    // keeps its default of 3 seconds, which makes the first check come much sooner than the later
    // ones.
    m_bottles = {Bottle{"Event_TouchADBottle", BottlePoint}, Bottle{"Event_TouchADBottle_2", BottlePoint2}};
    StartRoutine(SetUpOnceLoaded());
}

Routine LevelRefreshManager::SetUpOnceLoaded() {
    while (PlayState::GameState != GameStateID::InLevel)
        co_await NextFrame();
    // A delivery that the last area took with it must not hold up the next trade.
    FarmPanelManager::Instance()->nowHitNum = FarmPanelManager::Instance()->totalHitNum = 0;
    // The choice below reads the board's limit, and SpawnBoat reads its isInfoed and isInfoSuccess
    // flags, so Info comes first.
    FarmPanelManager::Instance()->Info();
    if (!spawnBoat && UIGlobal::GetHomeTumlinsPower() < FarmPanelManager::Instance()->limit)
        SpawnBoatProgressMeter();
    else if (!spawnBoat)
        SpawnBoat();
    Organize_PropsManager::Instance()->Info();
}

void LevelRefreshManager::Update() {
    if (PlayState::GameState != GameStateID::InLevel || !PlayState::InAHomeArea())
        return;
    const auto board = FarmPanelManager::Instance();
    if (spawnBoat && !board->farmPanelData->isGuided && UIGlobal::GetHomeTumlinsPower() >= board->limit)
        board->CreateGuide_1();
    Check(1);
    Check(0);
    // Cleared only after both checks, so that one request reaches both bottles. A request made
    // outside a level or home area stays pending, because Update returns before this point.
    isForceResetTimer = false;
    const bool showArrows = !InTheLessons();
    for (Bottle& bottle : m_bottles) {
        if (bottle.arrow && bottle.arrow->IsActiveSelf() != showArrows)
            bottle.arrow->SetActive(showArrows);
        FitTapArea(bottle);
    }
}

// A tap on a bottle's arrow counts as one on the bottle while the arrow shows; with it hidden, or gone, only the
// bottle's own picture takes a tap.
void LevelRefreshManager::FitTapArea(Bottle& bottle) {
    // Without a bottle there is no tap area, and the function leaves the flag as it was; Spawn
    // resets it for the next bottle.
    const Ref<BoxCollider> tapArea = bottle.object ? bottle.object->GetComponentInChildren<BoxCollider>() : nullptr;
    const bool overArrow = bottle.arrow && bottle.arrow->IsActiveSelf();
    // The changes below are relative, so they may run only when the arrow's state has changed;
    // repeating them each frame would keep growing or shrinking the box.
    if (!tapArea || bottle.tapAreaOverArrow == overArrow)
        return;
    const float reach = overArrow ? kBottleArrowHeight : -kBottleArrowHeight;
    tapArea->size.y += reach;
    // Moving the centre by half the growth keeps the lower edge in place: a box of height 1 at
    // offset 0 spans -0.5 to 0.5, and becomes height 2.6 at offset 0.8, spanning -0.5 to 2.1.
    tapArea->offset.y += reach / 2;
    bottle.tapAreaOverArrow = overArrow;
}

// The exchange empties the caller's own field at once, so tests such as `!bottle.object` find the
// place free straight away.
void LevelRefreshManager::Discard(Ref<SceneObject>& object) {
    SetActive(object, false);
    Destroy(std::exchange(object, {}));
}

// The old boat goes before the conditions are tested, so a call made while the board is not ready,
// or still needs its power check, ends with no boat at all.
void LevelRefreshManager::SpawnBoat() {
    RemoveBoat();
    const auto board = FarmPanelManager::Instance();
    if (!BoatPoint || !PlayState::InAHomeArea() || !board->isInfoed || !board->isInfoSuccess || board->isNeedCheckPower)
        return;
    spawnBoat = Launch(kBoatTemplate, BoatPoint, {}, "Event_TouchADBoat");
    boatTweenArrow = PointAt("Other/BoatArrowTween", spawnBoat, 2.6f);
    boatTweenArrow->SetActive(!board->isCanHideArrow());
}

void LevelRefreshManager::RemoveBoat() {
    Discard(spawnBoat);
    Discard(boatTweenArrow);
}

void LevelRefreshManager::HideBoatArrow() {
    SetActive(boatTweenArrow, false);
}

void LevelRefreshManager::SpawnBoatProgressMeter() {
    if (!PlayState::InAHomeArea() || PlayState::isInLoadingScene() || spawnBoat || BoatProgressMeter ||
        UIGlobal::GetHomeTumlinsPower() >= FarmPanelManager::Instance()->limit)
        return;
    BoatProgressMeter =
        PowerGateMeter::Create("BoatProgressMeterRoot", BoatPoint->Position(), "SceneWorld_Treasureboat");
    RefreshBoatProgressMeter();
}

// With a limit of 60, a power of 59 only updates the count, while 60 removes the meter and spawns
// the boat. Without a meter nothing happens, so this does not serve as a general way to bring the
// boat.
void LevelRefreshManager::RefreshBoatProgressMeter() {
    if (!BoatProgressMeter || !PlayState::InAHomeArea())
        return;
    const int power = UIGlobal::GetHomeTumlinsPower();
    const int needed = FarmPanelManager::Instance()->limit;
    if (!spawnBoat && power < needed)
        return BoatProgressMeter->SetPower(power, needed);
    BoatProgressMeter->Remove();
    if (!spawnBoat)
        SpawnBoat();
}

void LevelRefreshManager::Check(int index) {
    Bottle& bottle = m_bottles[index];
    // The countdown is reduced even when a check is forced, and either way it restarts at 60
    // seconds. A bottle can thus appear up to a minute after it falls due, and linger as long
    // after ads run out.
    if ((bottle.secondsToCheck -= Time::Delta()) > 0 && !isForceResetTimer)
        return;
    bottle.secondsToCheck = kSecondsBetweenBottleChecks;
    const TimeStamp dueAt =
        index == 0 ? InnerMetrics::TimeStamp_BottleExpireEnd() : InnerMetrics::TimeStamp_Bottle_2ExpireEnd();
    if (!AdManager::HasRewardAd()) {
        Discard(bottle.object);
        Discard(bottle.arrow);
    } else if (!bottle.object && RemoteConfig::TryGet_DisplayADBottle() > 0 && dueAt.SecondsLeft() <= 0) {
        Spawn(bottle);
    }
}

// This applies none of Check's conditions, so SpawnBottle and SpawnBottle_2 bring a bottle even
// before its due time. Any earlier bottle and arrow are dropped first, which prevents doubles.
void LevelRefreshManager::Spawn(Bottle& bottle) {
    constexpr Vec2 kDrift{1, 0.5};
    Discard(bottle.object);
    Discard(bottle.arrow);
    bottle.object =
        Launch(kBottleTemplate, bottle.anchor,
               Vec2{Globals::Random(-kDrift.x, kDrift.x), Globals::Random(-kDrift.y, kDrift.y)}, bottle.touchEvent);
    bottle.arrow = PointAt("Other/BottleArrowTween", bottle.object, kBottleArrowHeight);
    bottle.arrow->SetActive(!InTheLessons());
    // The new bottle's box has its template size. A flag left true by the previous bottle would
    // make FitTapArea skip the extension, or shrink a box that was never extended.
    bottle.tapAreaOverArrow = false;
    FitTapArea(bottle);
}

// The next due time is stored and saved before the bottle is looked at, so the wait starts even if
// none is on the water. The arrow is not touched here; HideBottleArrow and HideBottle_2Arrow
// discard it.
void LevelRefreshManager::Hide(int index) {
    const TimeStamp dueAt(RemoteConfig::AD_bottle());
    if (index == 0)
        InnerMetrics::SetTimeStamp_BottleExpireEnd(dueAt);
    else
        InnerMetrics::SetTimeStamp_Bottle_2ExpireEnd(dueAt);
    ZoSaveLoad::SaveMetrics(InnerMetrics::GetSaveDataObject());

    const auto object = m_bottles[index].object;
    if (!object)
        return;
    constexpr float kFadeSeconds = 1;
    for (const auto& sprite : object->GetComponentsInChildren<SpriteRenderer>())
        Tweens::FadeTo(sprite, 0, kFadeSeconds);
    // A fading bottle has paid already.
    for (const auto& collider : object->GetComponentsInChildren<Collider>())
        collider->SetEnabled(false);
    Destroy(object, kFadeSeconds);
}
