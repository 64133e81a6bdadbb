/*
 * Runs the working life of a board object: who holds it for use, building or harvest, what a
 * harvest yields, how it rides on a carrier, and how damage leads to a health bar, loot and death.
 * A harvester stands in both m_harvesters and m_users, so its claim is taken and given back in
 * both. Damage passes from DoDamage to UpdateHP, which shows the bar and then either refreshes it
 * or hands over to DieFromNoHP. YouAreBeingCarried starts a ride, and both ways of dropping the
 * load go through LeaveCarrier. The tween callbacks turn a monster's work animation into effects
 * on its target.
 */
#include "game/world/objects/DrawnObject.h"

#include "game/core/data/ObjectEnums.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/presentation/audio/AudioBundle.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/SoundName.h"
#include "game/presentation/effects/Flasher.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/components/ObjectParts.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootTable.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/EventLevelRules.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/objects/ObjectAnim.h"

namespace {

constexpr float kLeastDamage = 0.001f;
// What is left at or below this counts as dead, so a rounding remainder cannot keep an object
// alive: 5 HP less 4.995 leaves about 0.005, which UpdateHP turns into 0.
constexpr float kLeastHP = 0.01f;
constexpr float kNarrowestHealthBar = 300;

void PlayWorkEffect(Ref<DrawnObject> target, const std::string& particles, const AudioClipList& sounds) {
    Globals::CreateFromPrefabAt(particles, target->RootPosition() + Vec3(0, 0, DrawnObject::k_particleZPush));
    AudioManager::PlayAt(sounds, BundlePlayTypeID::Random, target->m_root);
}

} // namespace

bool DrawnObject::TryReserveForGeneralUse(Ref<DrawnObject> reserver) {
    if (!AvailableForGeneralUse())
        return false;
    m_users.push_back(reserver);
    return true;
}

bool DrawnObject::TryReserveForBuild(Ref<DrawnObject> reserver) {
    return Build_IsAvailable() && TryReserveForGeneralUse(reserver);
}

void DrawnObject::ReleaseFromUse(Ref<DrawnObject> user) {
    Lists::Remove(m_users, user);
}

// A full list is still open to a user-directed monster while an autonomous one holds a slot. With
// two slots, one held by each sort, a directed monster gets true and an autonomous one false. True
// is no promise, since the holder may refuse to go idle in AddReserverToHarvestList.
bool DrawnObject::HarvestSlotsAvailable(AutonomyLevelID autonomyLevel) const {
    if (Lists::Count(m_harvesters) < Definition->MaxConcurrentHarvesters)
        return true;
    return autonomyLevel == AutonomyLevelID::UserDirected && Lists::Any(m_harvesters, [](Ref<Monster> holder) {
               return holder && holder->AutonomyLevel == AutonomyLevelID::Autonomous;
           });
}

bool DrawnObject::TryReserveForHarvest(Ref<Monster> reserver, AutonomyLevelID autonomyLevel) {
    // Null entries go first: they would take up slots in the count, and the search for a holder
    // that gives way reads its holders without a null check.
    Lists::Remove(m_harvesters, nullptr);
    if (!Harvest_IsAvailable(autonomyLevel) || !AddReserverToHarvestList(reserver, autonomyLevel))
        return false;
    if (TryReserveForGeneralUse(reserver))
        return true;
    GuiManager::ErrorMessage(
        "Error: Failed to reserve an object for general use after reserving it for harvest succeeded. Object: " +
        ToString() + ". Reserver: " + reserver->ToString());
    // Takes back the harvest entry made just above, so that a failed claim leaves the reserver in
    // neither list.
    Lists::Remove(m_harvesters, reserver);
    return false;
}

bool DrawnObject::AddReserverToHarvestList(Ref<Monster> reserver, AutonomyLevelID autonomyLevel) {
    if (Lists::Count(m_harvesters) >= Definition->MaxConcurrentHarvesters) {
        if (autonomyLevel == AutonomyLevelID::Autonomous) {
            GuiManager::ErrorMessage("Trying to add harvester to reservation list m_harvesters, but it's full and this "
                                     "monster is autonomous so can't kick any others out : " +
                                     reserver->ToString() + " for object " + ToString());
            return false;
        }
        // Going idle gives the slot up, which changes the list.
        const auto givesWay = [](Ref<Monster> holder) {
            // Autonomy is tested first, so a holder sent by the user is never asked to go idle.
            return holder->AutonomyLevel == AutonomyLevelID::Autonomous && holder->SetToIdleIfInterruptible(false);
        };
        // The walk runs over a copy, so a holder that leaves m_harvesters on the way cannot upset
        // it. If nobody gives way, the reserver is not added.
        if (!Lists::Any(std::vector(m_harvesters), givesWay))
            return false;
    }
    m_harvesters.push_back(reserver);
    return true;
}

void DrawnObject::ReleaseFromHarvestReservation(Ref<Monster> harvester) {
    Lists::Remove(m_harvesters, harvester);
    ReleaseFromUse(harvester);
}

Ref<DrawnObject> DrawnObject::Harvest() {
    GameActionHandler::RegisterAction(GameActionTypeID::HarvestFrom, this);
    // An event that sets no answer leaves the function empty, and calling an empty std::function
    // throws, hence the test before the call.
    const std::optional<std::string> instead =
        EventLevelRules::HarvestedInstead ? EventLevelRules::HarvestedInstead(GetPrefabName()) : std::nullopt;
    // With a replacement kind the loot table is not drawn from at all.
    const Ref<DrawnObject> output = instead ? Create(*instead) : Definition->HarvestLoot()->Drop();
    if (Definition->HarvestTimeoutSeconds > 0) {
        m_harvestTimeoutTimer.emplace(Definition->HarvestTimeoutSeconds);
        WakeUp();
    }
    // The output already exists when the last charge goes, so the final harvest still yields. With
    // one charge left, the count drops to 0 and the object starts dying.
    if (Definition->HarvestIsExhaustible()) {
        --m_harvestChargesLeft;
        RefreshShrinkScaleFromTapOrHarvest();
        if (m_harvestChargesLeft < 1)
            HarvestExhausted();
    }
    return output;
}

void DrawnObject::HarvestExhausted() {
    TrySetToSetToDying(DeathReasonID::HarvestedAway);
}

void DrawnObject::YouAreBeingCarried(Ref<DrawnObject> carrier) {
    SetMatchState(MatchStateID::BeingCarried);
    SetLocalScaleToXOnLargestSide(k_CarryObjectSize);
    SetSortLayer(carrier->Renderer()->SortingLayerIndex());
    // The offset makes up for the local height of the animated node at carrying size. With a size
    // of 2 and a local y of 0.5, the root goes 1 unit below the carrier's top.
    SetRootPosition(carrier->X(),
                    carrier->PositionTopCenter().y - k_CarryObjectSize * m_localPositionAnimTarget->LocalPosition().y);
    m_root->SetParent(carrier->m_localPositionAnimTarget);
    UpdateZ(true);
    ObjectAnim::PlayNewObjectAppear(this, false);
    if (shadow)
        shadow->TurnOffShadow();
}

void DrawnObject::LeaveCarrier() {
    m_root->SetParent({});
    // A carrier that has turned round has mirrored its load.
    m_root->SetLocalScale(1);
    m_root->SetLocalRotation(0);
    SetMatchState(MatchStateID::Idle);
}

void DrawnObject::BeDroppedFromCarry(const Shared<MetaCell>& targetMetaCell) {
    // Must come first: taking a cell and the drop animations below work on an object that is
    // already off the carrier and back at scale 1.
    LeaveCarrier();
    // An object that needs cells takes them before its animation plays; any other takes none here
    // and just swoops to the centre.
    if (RequiresCellPlacement()) {
        OccupyMetaCell(targetMetaCell);
        ObjectAnim::PlayDropFromCarry(this, targetMetaCell->Center);
    } else {
        ObjectAnim::PlayDropFromCarry_ScaleUpOnly(this);
        SwoopOffGridTo(targetMetaCell->Center);
    }
    AudioManager::PlayAt(AudioManager::SFX_Bundle_DropFromCarryHitGround, BundlePlayTypeID::Random,
                         Vec3(targetMetaCell->Center));
    // Undoes the carrier's layer that YouAreBeingCarried put on.
    SetSortLayer(m_originalSortingLayerID);
    TryAddTapArrow(false);
    TryPlayUniqueAppearSound();
    if (shadow)
        shadow->TurnOnShadow();
}

void DrawnObject::YouAreGoingToBeDroppedIntoLootOrbFromCarry() {
    LeaveCarrier();
}

bool DrawnObject::DoDamage(float delta) {
    Flasher::FlashWhite(m_root);
    return UpdateHP(-delta);
}

// Returns true only when this change uses up the last HP. Once DieFromNoHP has set Killed, later
// changes are ignored, so the defeat loot is dropped once.
bool DrawnObject::UpdateHP(float delta) {
    if (std::abs(delta) < kLeastDamage || Killed)
        return false;
    HP += delta;
    TryShowHealthMeter();
    if (HP <= kLeastHP) {
        HP = 0;
        UpdateHealthMeter();
        DieFromNoHP();
        return true;
    }
    // A change that does not kill restarts the countdown, so the bar stays up while hits keep
    // coming.
    if (m_meterTimeout)
        m_meterTimeout->Reset();
    UpdateHealthMeter();
    return false;
}

void DrawnObject::TryShowHealthMeter() {
    if (m_meter)
        return;
    // The timer must exist before the routine started below, which reads it without a check.
    m_meterTimeout.emplace(k_secondsToTimeoutHPMeter);
    const Ref<Component_ProgressMeter> meter = AttachProgressBar("Kivo/InWorld/WorldUI_Slider_HP_Normal", true);
    // Tougher objects get wider bars, up to the prefab's own width. With a prefab width of 500 and
    // half the highest starting HP, the bar is 300 + 200 / 2 = 400 wide; a prefab narrower than
    // 300 gives 300.
    const float spareWidth = std::max(meter->BarWidth() - kNarrowestHealthBar, 0.0f);
    meter->SetBarWidth(kNarrowestHealthBar +
                       spareWidth * Definition->StartingHP / MatchObjectDefinition::s_maxStartingHPFound);
    StartRoutine(HideHealthMeterWhenQuiet());
}

Routine DrawnObject::HideHealthMeterWhenQuiet() {
    // Remembers which bar this routine serves. Once that bar is detached or replaced the loop
    // ends, and a newer bar is left to its own routine; the test is repeated after the wait
    // because the bar can change in between.
    const Ref<Component_ProgressMeter> meter = m_meter;
    while (meter && m_meter == meter) {
        co_await NextFrame();
        if (m_meter == meter && m_meterTimeout->IsUpdateDone(Time::Delta()))
            DetachProgressBar();
    }
}

void DrawnObject::UpdateHealthMeter() {
    if (!m_meter || !Definition->HasHP())
        return;
    m_meter->SetFill(HP / Definition->StartingHP);
    // A living object never shows 0: at 0.3 HP the label reads 1, and it reads 0 only once HP is
    // down to kLeastDamage or less.
    const int shownHP = HP > kLeastDamage ? std::max(Math::ToInt(HP), 1) : 0;
    if (m_meter->OptionalLabel)
        m_meter->OptionalLabel->SetText(
            Concat(ScriptLocalization::Get("Script/LifeLabel"), " ", shownHP, "/", Definition->StartingHP));
}

void DrawnObject::DieFromNoHP() {
    if (!Definition)
        return;
    // Set before the loot and effects, so that any HP change they set off is dropped by UpdateHP.
    Killed = true;
    GameActionHandler::RegisterAction(GameActionTypeID::DestroyFromNoHP, this);
    DropDefeatLoot();
    if (!Definition->DieVFXPrefabName.empty())
        Globals::CreateFromPrefabAt(Definition->DieVFXPrefabName, DrawnObjectPosition());
    // If the dying state is refused, the object is destroyed at once, so it does not stay on the
    // board without HP.
    if (!TrySetToSetToDying(DeathReasonID::NoHPLeft))
        DestroyDrawnObject(DeathReasonID::NoHPLeft);
}

void DrawnObject::DropDefeatLoot() {
    constexpr int kAnywhere = -1;
    if (const Shared<LootTable> pieces = Definition->BreaksInto()) {
        // The count is drawn once, but each piece is drawn on its own, so three pieces can be of
        // different kinds. A count of 0 makes none.
        for (int left = Definition->BreakIntoCountRange.Random(); left > 0; --left)
            CreateAtPointAndSwoopToFreeCell(pieces->DropPrefab(), Position2D());
    }
    if (const Shared<LootTable> loot = Definition->OnDefeated_Loot1())
        loot->TryDropWithinRadius(this, kAnywhere, true);
    if (const Shared<LootTable> loot = Definition->OnDefeated_Loot2()) {
        for (int left = Definition->OnDefeated_Loot2CountRange.Random(); left > 0; --left)
            loot->TryDropWithinRadius(this, kAnywhere, true);
    }
}

bool DrawnObject::InRangeToAttack(Ref<DrawnObject> target) const {
    const Vec2 gap = target->Position2D() - Position2D();
    // The longer axis decides, so the range is a square and not a circle: a gap of (3, -1) counts
    // as 3, which a range of 3 does not reach and a range of 4 does.
    return std::max(std::abs(gap.x), std::abs(gap.y)) < Definition->AttackInitiationRange;
}

bool DrawnObject::TryClaimForEnemyAction() {
    if (!AvailableForGeneralUse())
        return false;
    SetMatchState(MatchStateID::ReservedByEnemy);
    return true;
}

void DrawnObject::UnclaimByEnemy() {
    // A dying object keeps its state; setting it to idle would bring it back into play.
    if (!IsDying())
        SetMatchState(MatchStateID::Idle);
}

void DrawnObject::TweenRotateByOnCompleteCallback(const std::string& animationName) {
    // Flips between 0 and 1 on each call, whatever the animation, so every second call goes on.
    // From 0, the first call gives 1 and passes, the second gives 0 and stops.
    m_tweenRotateThrottle = 1 - m_tweenRotateThrottle;
    if (m_tweenRotateThrottle != 1 || animationName != "Harvest_MonsterAnim" || !IsAMonster())
        return;
    if (const Ref<DrawnObject> target = AsMonster()->ActionTarget())
        target->ActivateHarvestVFX();
}

void DrawnObject::TweenBuildOnUpdateCallback(const std::string& animationName) {
    m_tweenBuildVFXThrottle = 1 - m_tweenBuildVFXThrottle;
    // Passes on 0, where the harvest callback passes on 1.
    if (m_tweenBuildVFXThrottle != 0 || animationName != "Build_MonsterAnim" || !IsAMonster())
        return;
    if (const Ref<DrawnObject> target = AsMonster()->ActionTarget()) {
        target->ActivateBuildVFX();
        Flasher::NudgeHue(target, true);
    }
}

void DrawnObject::ActivateHarvestVFX() {
    PlayWorkEffect(this, "ParticleRoot_HarvestActivity", AudioManager::SFX_Bundle_HarvestSwoop);
}

void DrawnObject::ActivateBuildVFX() {
    PlayWorkEffect(this, "ParticleRoot_BuildActivity", AudioManager::SFX_Bundle_BuildSwoop);
}
