/*
 * Turns the player's selections, drops and double taps into attacks and work. Work orders run
 * through DroppedOnPotentialActionObject, which listens only to an idle creature, so Select and
 * the senders call SetToIdleIfInterruptible first. Attacks sent to a target go straight to
 * InitiatePlayerDirectedAttackOn. Creatures are looked for in the shared list Monsters, and the
 * player is told when nobody could be found for a job.
 */
#include "game/creatures/behaviour/Monster.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/creatures/behaviour/Being.h"
#include "game/creatures/behaviour/MonsterStateID.h"
#include "game/creatures/behaviour/Shouts.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr float k_chanceOfBattleCry = 0.15f;
constexpr float k_chanceOfAnsweringAnOrder = 0.05f;

bool CanBeBroken(Ref<DrawnObject> target) {
    return target->Definition->DragonBreakable && target->AvailableForGeneralUse();
}

// The term for what a creature dropped on the object would do; empty for nothing.
std::string DropActionTerm(Ref<DrawnObject> target) {
    if (!target || !target->Definition)
        return "";
    // Asked in the order in which a drop tries them, so the text shown while dragging matches what
    // follows: an object open to both building and harvesting reads as building.
    if (CanBeBroken(target))
        return "Script/ActionText_Destroy";
    if (target->Build_IsAvailable())
        return "Script/ActionText_Build";
    return target->Harvest_IsAvailable(AutonomyLevelID::UserDirected) ? "Script/ActionText_Harvest" : "";
}

void SayNobodyIsAvailable(Ref<DrawnObject> target) {
    // An object that already has users or attackers is being dealt with, so no complaint appears
    // over it.
    if (!target->HasUsers() && !target->HasDragonAttackers())
        FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Info_NoDragonsAvailable"), InfoTextColorID::Red,
                                     target);
}

// A creature above its own autonomous doings, such as one on a user-directed task, is left to
// finish it.
bool TakesOrders(Ref<Monster> monster) {
    return monster->AutonomyLevel == AutonomyLevelID::Autonomous && monster->HasWorkCapacityAvailable() &&
           !monster->IsDying();
}

bool TrySendToAttack(Ref<Monster> monster, Ref<DrawnObject> target) {
    // The attack test comes first so that a creature already fighting is not interrupted. Work
    // capacity is not asked for, as attacking does not depend on it.
    if (monster->MonsterState == MonsterStateID::Attack || !monster->SetToIdleIfInterruptible(true))
        return false;
    monster->InitiatePlayerDirectedAttackOn(target);
    return true;
}

} // namespace

void Monster::Select() {
    Being::Select();
    // Dragging feedback and drops both need the Idle state, so a selected creature is brought to
    // it where it can be interrupted.
    SetToIdleIfInterruptible(true);
    SetLabel(FirstName);
}

void Monster::Deselect() {
    Being::Deselect();
    ClearLabel();
}

bool Monster::UpdateDragTargetFeedback(Ref<DrawnObject> dropTarget) {
    // A creature that is not idle gets an empty term, and thus no highlight, because a drop would
    // do nothing.
    const std::string term = MonsterState == MonsterStateID::Idle ? DropActionTerm(dropTarget) : "";
    if (term.empty()) {
        HideDropTargetHighlightAndInfo();
        return false;
    }
    ClearLabel();
    ShowDropTargetHighlight(dropTarget, ScriptLocalization::Get(term));
    return true;
}

void Monster::DroppedOnPotentialActionObject(Ref<DrawnObject> target, bool showFeedbackTextIfAvailable) {
    if (MonsterState != MonsterStateID::Idle || !target || !target->Definition)
        return;
    // Comes before the capacity test, so even a creature with no work left can be sent to break
    // something.
    if (CanBeBroken(target)) {
        InitiatePlayerDirectedAttackOn(target);
    } else if (!HasWorkCapacityAvailable()) {
        if (showFeedbackTextIfAvailable)
            FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Info_TooTired"), InfoTextColorID::Red, this);
        return;
    } else if (TryAcceptWorkOrder(target)) {
        PlayUserDirectedFeedback();
    } else {
        return;
    }
    // Reached only after an attack or an accepted work order. A busy, tired or refused creature
    // has returned above and is neither registered nor counted.
    GameActionHandler::RegisterAction(GameActionTypeID::DropDragonOn, target);
    if (PlayState::InAHomeArea())
        ++ZoAnalyticsHelper::TrackTotalDragonCollectCountInHome;
    else if (PlayState::InAnEventArea())
        ++ZoAnalyticsHelper::TrackTotalDragonCollectCountInEvent;
}

// Tries building, then harvesting, then plain work, and stops at the first that the target grants.
// Building and harvesting need a reservation for this creature before they start; plain work needs
// only to be available.
bool Monster::TryAcceptWorkOrder(Ref<DrawnObject> target) {
    constexpr AutonomyLevelID ordered = AutonomyLevelID::UserDirected;
    if (target->TryReserveForBuild(this))
        InitiateBuildOnReservedObject(target, ordered);
    else if (target->TryReserveForHarvest(this, ordered))
        InitiateHarvestOnReservedObject(target, ordered);
    else if (target->WorkOnIsAvailable())
        InitiateWorkOnObject(target, ordered);
    // The caller has made sure that the creature was Idle, so any other state now means that one
    // of the tasks has begun.
    return MonsterState != MonsterStateID::Idle;
}

void Monster::InitiatePlayerDirectedAttackOn(Ref<DrawnObject> target) {
    StopCurrentAction();
    InitiateAttackOn(target);
    if (Globals::DecorChance(k_chanceOfBattleCry))
        Shouts::Shout(ShoutCategoryID::BattleCry, ShoutPrefabID::FloatingTextPro_ShoutYelloPurple, this);
    const Ref<SceneObject> anchor = target->Object()->Parent();
    if (const auto marker = PrefabDB::InstantiatePrefab(PrefabDB::kPrefabName_GameObject_RedTarget, anchor))
        marker->SetLocalPosition({0, target->DrawnCenter().y - anchor->Position().y, -1});
    AudioManager::PlayAt(AudioManager::SFX_TargetEnemy, anchor);
    m_userCampIntent.Set(target, MonsterStateID::Attack);
}

void Monster::PlayUserDirectedFeedback() {
    // The exchange sets the flag and yields its old value, so when many creatures are ordered in
    // one frame the sound and the effect come once. The spoken answer below is outside it, and
    // each creature rolls for its own.
    if (!std::exchange(s_playedUserDirectedFeedbackThisFrame, true)) {
        AudioManager::PlayAt(AudioManager::SFX_MonsterUserDirectedActionDrop, DrawnObjectPosition());
        // Needs m_actionTarget, so this method belongs after an order has been accepted.
        Globals::CreateFromPrefabAt("ParticleRoot_UserDirectedAction", m_actionTarget->RootPosition());
    }
    if (Globals::DecorChance(k_chanceOfAnsweringAnOrder))
        Shouts::Shout(ShoutCategoryID::UserDirect, ShoutPrefabID::FloatingTextPro_ShoutYelloPurple, this);
}

// The target is deselected and the order counted even if the creature turns the job down.
void Monster::SendByOrderTo(Ref<DrawnObject> target) {
    DroppedOnPotentialActionObject(target, true);
    target->Deselect();
    ++LevelUtils::levelStats.orderCount;
}

void Monster::TrySendDragonToInteractWithTarget_FromDoubleTap(Ref<DrawnObject> target) {
    if (!target->HasActionsAvailable(AutonomyLevelID::UserDirected))
        return;
    if (const Ref<Monster> monster = FindAvailableDragon())
        monster->SendByOrderTo(target);
    else
        SayNobodyIsAvailable(target);
}

// The unoccupied are asked first, then the busy, and last a sleeper is woken where the settings allow that.
Ref<Monster> Monster::FindAvailableDragon() {
    // In the second round any creature not attacking will do, provided that it takes orders and
    // can be interrupted.
    for (const bool mustBeFree : {true, false}) {
        // Walks over a copy, which stays valid whatever the calls in the loop do to Monsters.
        for (const Ref<Monster>& monster : std::vector(Monsters)) {
            const bool suits = mustBeFree ? monster->IsFreeToBuild() : monster->MonsterState != MonsterStateID::Attack;
            // The interruption stands last because it changes the creature: one that would not
            // take the order must not lose its current action.
            if (suits && TakesOrders(monster) && monster->SetToIdleIfInterruptible(true))
                return monster;
        }
    }
    if (!VorivTumlinsAppConfig::MANUAL_WAKE_SLEEP_ENABLED())
        return {};
    for (const Ref<Monster>& monster : Monsters)
        if (const auto home = monster->HomeCurrentlyInside; home && !home->Sleepers.empty())
            return home->Wake_N_Sleepers(1).front();
    return {};
}

// Looks only at the kind and at being outside a house; the creature found may be busy or tired.
Ref<Monster> Monster::FindAvailableMonster(const std::string& name) {
    return Lists::Find(
        Monsters, [&](Ref<Monster> monster) { return monster->Definition->PrefabName == name && !monster->InAHome(); });
}

// Stops at the first creature that can be sent, while TrySendAllAttackersToTarget goes on through
// the whole list.
void Monster::TrySendAttackerToTarget(Ref<DrawnObject> target) {
    for (const Ref<Monster>& monster : std::vector(Monsters))
        if (TrySendToAttack(monster, target))
            return;
}

void Monster::TrySendAllAttackersToTarget(Ref<DrawnObject> enemy) {
    for (const Ref<Monster>& monster : std::vector(Monsters))
        TrySendToAttack(monster, enemy);
}

void Monster::SendAllAvailableToWorkOn(Ref<DrawnObject> target) {
    if (!target->WorkOnIsAvailable())
        return;
    // Creatures in other states, such as attacking ones, are not called away.
    constexpr std::array availableStates{MonsterStateID::Idle, MonsterStateID::Harvest, MonsterStateID::DropItem,
                                         MonsterStateID::Wander};
    bool sentAny = false;
    for (const Ref<Monster>& monster : std::vector(Monsters)) {
        if (Lists::Contains(availableStates, monster->MonsterState) && TakesOrders(monster) &&
            monster->SetToIdleIfInterruptible(true)) {
            // The creature has just been made idle, which the drop requires. The drop decides anew
            // for each one what to do with the target.
            monster->SendByOrderTo(target);
            sentAny = true;
        }
    }
    if (!sentAny)
        SayNobodyIsAvailable(target);
}
