/*
 * Runs an object's match state frame by frame. Update calls the handler of the current state and
 * then advances the object's timers, while changes of state go through SetMatchState, which wakes
 * the object and requests a save when its resting place is settled. An idle object with no running
 * timer goes to sleep. Death takes two stages: TrySetToSetToDying sets the state, and UpdateDying
 * later destroys the object and drops its remains.
 */
#include "game/persistence/service/SaveSet.h"
#include "game/world/objects/DrawnObject.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/Timer.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/level/input/CameraManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/loot/LootTable.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/objects/ObjectAnim.h"

namespace {

constexpr float kExchangeSeconds = 2.5f;
constexpr float kExchangeBarWidth = 300;
constexpr float kSortingRate = 8; // of the remaining distance, a second
constexpr float kSortingTolerance = 0.02f;
// Templates that are never packed into a loot orb.
constexpr std::array blockProgressArray{"Fog_Chest"};

bool IsGoing(const std::optional<Timer>& timer) {
    return timer && timer->Going();
}

// This is a step as well as a test, as it hands the frame's time to the timer. Its place in a
// condition decides whether the timer advances at all.
bool RunsOut(std::optional<Timer>& timer) {
    return timer && timer->IsUpdateDone(Time::Delta());
}

// The states in which an object is on its way to another place, or held by a creature: the place that its area saves
// for it is only settled as it leaves them.
bool IsUnderWay(MatchStateID state) {
    using enum MatchStateID;
    return state == SwoopingToCell || state == SwoopingToOffGridLocation || state == Sorting || state == BeingCarried;
}

} // namespace

// Leaving the exchange by any route removes its progress bar, so this must look at the old state
// before it is overwritten.
void DrawnObject::SetMatchState(MatchStateID value) {
    if (_matchState == MatchStateID::ExChange)
        DetachProgressBar();
    // An object that comes to rest in another place (a drag or a tap that merges nothing, a push, a sort), or that a
    // creature picks up or sets down, changes what its area and the creature hold: a step of play, saved within 2 s.
    const bool settles = IsUnderWay(_matchState) && !IsUnderWay(value);
    // Going from Sorting to Idle settles and saves; from Sorting to SwoopingToCell does not, as
    // the object is still under way. A pickup saves once, and setting BeingCarried again does not.
    if ((settles || (value == MatchStateID::BeingCarried && _matchState != value)) && !IsOnlyAPicture())
        SaveSet::Request();
    _matchState = value;
    WakeUp();
}

void DrawnObject::Update() {
    // The handlers and timers below use Definition without testing it, so they rely on this check.
    if (!CurrentLevel() || PlayState::IsSimulationPaused() || !Definition)
        return;
    UpdateState();
    if (!IsOnlyAPicture())
        UpdateLifetimeAndTimers();
}

void DrawnObject::LateUpdate() {
    if (IsOnlyAPicture())
        return;
    UpdateZ(false);
    LastPosition = Object()->Position();
}

// A state without a case, such as BeingCarried, does nothing here and does not put the object to
// sleep.
void DrawnObject::UpdateState() {
    switch (_matchState) {
    case MatchStateID::Idle: return Update_FirstIdle();
    case MatchStateID::SwoopingToCell: return Update_SwoopToCell();
    case MatchStateID::SwoopingToOffGridLocation: return Update_SwoopToOffGridLocation();
    case MatchStateID::PostSwoopStillSelected:
    case MatchStateID::Icon: return SleepWhenNothingRuns();
    case MatchStateID::Matching: return Update_Matching();
    case MatchStateID::FlyingToUI: return Update_FlyingToUI();
    case MatchStateID::Dying: return UpdateDying();
    case MatchStateID::ExChange: return UpdateExchangeLootMeter();
    case MatchStateID::Sorting: return UpdateSorting();
    default: return;
    }
}

void DrawnObject::Update_FirstIdle() {
    // The exchange returns the old value, so the height update and the chain reaction are tried on
    // the first idle frame and later ones only look whether to sleep.
    if (std::exchange(m_didFirstIdleUpdate, true)) {
        SleepWhenNothingRuns();
        return;
    }
    UpdateZ(true);
    TryChainReactionMatch();
}

void DrawnObject::SleepWhenNothingRuns() {
    // An automatic tap that came due while the object was busy is still owed.
    if (!HasActiveTimers() && !m_autoTapTimer)
        Sleep();
}

bool DrawnObject::HasActiveTimers() const {
    return IsGoing(m_deathTimer) || IsGoing(m_tapRechargeTimer) || IsGoing(m_autoTapTimer) ||
           IsGoing(m_harvestTimeoutTimer);
}

// Returns true on arrival without moving, so the caller has to put the object on the target. The
// step is a share of what remains: with a ratio of 0.2 and 5 units left, a 60th of a second covers
// 1 unit and a 30th covers 2. As such steps keep shrinking, the tolerance is what ends the
// movement.
bool DrawnObject::StepToward(Vec2 target, float ratioPer60thSecond) {
    const Vec2 remaining = target - Position2D();
    const Vec2 step = remaining * (Time::Delta() * 60 * ratioPer60thSecond);
    if (step.Magnitude() + k_SwoopDistanceTolerance >= remaining.Magnitude())
        return true;
    MoveRootPosition(step);
    return false;
}

void DrawnObject::Update_SwoopToCell() {
    if (!m_targetMetaCell)
        ObjectAnim::PlayHitBoundary(this);
    else if (StepToward(m_targetMetaCell->Center, k_SwoopDistanceRatioToCoverPer60thSecond))
        SwoopToCell_ForceComplete();
}

void DrawnObject::Update_SwoopToOffGridLocation() {
    if (!StepToward(m_offGridSwoopTarget, k_SwoopDistanceRatioToCoverPer60thSecond * swoopMoveSpeed))
        return;
    SetRootPosition(m_offGridSwoopTarget);
    // The speed factor holds for one swoop only.
    swoopMoveSpeed = 1;
    SetMatchState(MatchStateID::Idle);
    UpdateZ(true);
    RemoveGreenArrow();
    // Read and cleared in one go. A swoop that the player did not direct ends here, without
    // looking for partners or a drop target.
    if (!std::exchange(m_userDirectedOffGridSwoop, false))
        return;
    CheckForMatchPartners_OffGrid();
    TryActivateMatch();
    CheckForDropOnMonsterActionTarget(true);
}

// Checks that the object may die now before it starts the flight; the ByDrawnOnly variant flies
// without that check.
void DrawnObject::TryFlyToUIAtScreenLocation(Ref<SceneObject> uiTarget, Action<> hitUICallback) {
    if (CanDieFromTimeoutRightNow())
        TryFlyToUIAtScreenLocationByDrawnOnly(uiTarget, std::move(hitUICallback));
}

void DrawnObject::TryFlyToUIAtScreenLocationByDrawnOnly(Ref<SceneObject> uiTarget, Action<> hitUICallback) {
    m_uiTarget = uiTarget;
    m_hitUICallback = std::move(hitUICallback);
    SetMatchState(MatchStateID::FlyingToUI);
}

void DrawnObject::Update_FlyingToUI() {
    // A flight whose target has gone ends where it is.
    const Vec2 remaining =
        m_uiTarget ? GuiManager::GetWorldPositionOfGUI(m_uiTarget).XY() - DrawnObjectPosition2D() : Vec2();
    const float stepLength =
        CameraManager::ScreenWidthHeightFactorInWorldCoords() * k_FlyToUISpeed_ScreenCoveredPerSecond * Time::Delta();
    // Speed is constant on the screen, and the flight ends once less than one step remains. With a
    // callback the rest is left to it; otherwise the object dies at once, without shrinking.
    if (remaining.Magnitude() >= stepLength)
        MoveRootPosition(remaining.Normalized() * stepLength);
    else if (m_hitUICallback)
        m_hitUICallback();
    else
        TrySetToSetToDying(DeathReasonID::ReachedTarget, true);
}

// Returns false and changes nothing if the object may not die now. On true the object still
// exists: UpdateDying removes it in a later step.
bool DrawnObject::TrySetToSetToDying(DeathReasonID deathReason, bool instakillOverride, float timeToShrinkAndDie) {
    if (!CanDieFromTimeoutRightNow())
        return false;
    SetMatchState(MatchStateID::Dying);
    m_deathReason = deathReason;
    // A dying object is no longer saved with its area.
    SaveSet::Request();
    if (s_dropTargetMostRecentTarget == this)
        HideDropTargetHighlightAndInfo();
    // Once set, the override stays, so a later call without it cannot bring the shrinking back.
    m_instakillOverride = m_instakillOverride || instakillOverride;
    if (instakillOverride || Definition->InstaDeathOnDie)
        return true;
    // The lifetime timer is reused for the shrinking, and whatever lifetime was left is lost.
    m_deathTimer.emplace(timeToShrinkAndDie);
    ObjectAnim::PlayDieFromTimeout(this);
    return true;
}

void DrawnObject::UpdateDying() {
    if (m_instakillOverride || Definition->InstaDeathOnDie || RunsOut(m_deathTimer))
        TriggerDeathLootTableAndKillMe();
}

// Reason, loot table and position are read before the object is destroyed, and the remains are
// made afterwards. Only a timeout, a harvest or a tap leaves remains; a sold object leaves none.
void DrawnObject::TriggerDeathLootTableAndKillMe() {
    const DeathReasonID reason = m_deathReason;
    if (reason == DeathReasonID::LifeTimedOut)
        GameActionHandler::RegisterAction(GameActionTypeID::DieFromTimeout, this);
    const bool leavesRemains = reason == DeathReasonID::LifeTimedOut || reason == DeathReasonID::HarvestedAway ||
                               reason == DeathReasonID::Tapped;
    const Shared<LootTable> remains = leavesRemains ? Definition->DeathLootTable() : nullptr;
    const Vec3 position = RootPosition();
    DestroyDrawnObject(reason);
    if (!remains)
        return;
    CreateAtPointAndSwoopToFreeCell(remains->DropPrefab(), position.XY());
    AudioManager::PlayAt(AudioManager::SFX_ObjectGrowsOrMiscAppears, position);
}

bool DrawnObject::ExChangeTooFull() {
    const std::vector<Ref<DrawnObject>>* orbs = CategoryObjects.Find(CategoryID::LootOrbs);
    // The limit itself is still allowed: with a limit of 20, 20 orbs are not too full and 21 are.
    return orbs && Lists::Count(*orbs) > RemoteConfig::BubbleNumLimit();
}

// An object without a cell cannot be exchanged. One without a definition can, since there is
// nothing to forbid it.
bool DrawnObject::IsCanExChange() const {
    return m_metaCell &&
           (!Definition || (!IsUnExChange && !Definition->DragonBreakable && !HasCategory(CategoryID::MonsterHouse)));
}

void DrawnObject::TryExchangeLootMeter() {
    // An unset IsPastTheNewcomersDays counts as not past them, so no exchange starts.
    if (!Idle() || !(IsPastTheNewcomersDays && IsPastTheNewcomersDays()) ||
        Lists::Contains(blockProgressArray, GetPrefabName()))
        return;
    m_meterTimeout.emplace(kExchangeSeconds);
    AttachProgressBar("Kivo/InWorld/WorldUI_Slider_Exchange")->SetBarWidth(kExchangeBarWidth);
    exchangeParticles = CreateParticles("ParticleRoot_Exchange", k_particleZPush);
    SetMatchState(MatchStateID::ExChange);
}

void DrawnObject::UpdateExchangeLootMeter() {
    // The exchange lasts only while the mover still holds this object down. The switch to Idle
    // also takes the bar away.
    if (!m_meter || !m_meterTimeout || MasterObjectMover::Instance()->m_downExhangeLootObject != this) {
        SetMatchState(MatchStateID::Idle);
        return;
    }
    m_meter->SetFill(m_meterTimeout->PercentElapsed());
    if (!RunsOut(m_meterTimeout))
        return;
    DetachProgressBar();
    // The orb is made from this object and selected first; the object is destroyed last because
    // the orb's creation needs it.
    MasterObjectMover::Instance()->TrySelectObject(LootOrb::CreateFromInstance(this));
    DestroyDrawnObject_Immediate();
}

// UpdateSorting moves toward m_targetMetaCell, not the anchor. If either is missing, sorting ends
// on the next update with the object where it is.
void DrawnObject::SetToAutoSortState(const Shared<MetaCell>& anchorCellTarget) {
    autoSortAnchorCellTarget = anchorCellTarget;
    SetMatchState(MatchStateID::Sorting);
}

void DrawnObject::UpdateSorting() {
    if (autoSortAnchorCellTarget && m_targetMetaCell) {
        const Vec2 target = m_targetMetaCell->Center;
        // At 60 frames a second each frame covers 8/60, about 0.13, of the way left: of 3 units
        // 0.4, leaving 2.6. This never quite arrives, so within the tolerance the object is put on
        // the target.
        const Vec2 next = Vec2::Lerp(Position2D(), target, Time::Delta() * kSortingRate);
        if (Vec2::Distance(next, target) >= kSortingTolerance) {
            SetRootPosition(next);
            return;
        }
        SetRootPosition(target);
    }
    SetMatchState(MatchStateID::Idle);
    UpdateZ(true);
}

void DrawnObject::UpdateLifetimeAndTimers() {
    // A placeholder does not age, so its saved timers stay as they were loaded.
    if (IsTemporary)
        return;
    if (m_harvestTimeoutTimer)
        m_harvestTimeoutTimer->Update(Time::Delta());
    // The timer is asked before Idle, so it also runs while the object is busy, and the tap waits
    // for rest. It starts over only while taps are left; otherwise it is removed, which lets the
    // object sleep.
    if (RunsOut(m_autoTapTimer) && Idle()) {
        TriggerTapBehavior();
        if (HasTapsAvailable())
            m_autoTapTimer->Reset();
        else
            m_autoTapTimer.reset();
    }
    if (RunsOut(m_tapRechargeTimer)) {
        TryReplenishTap();
        m_tapRechargeTimer->Reset();
    }
    // Here the timer comes last, so the lifetime stands still while the object cannot lose any.
    if (Definition->DiesAfterTimeout() && CanLoseLifetimeRightNow() && RunsOut(m_deathTimer))
        TrySetToSetToDying(DeathReasonID::LifeTimedOut);
}
