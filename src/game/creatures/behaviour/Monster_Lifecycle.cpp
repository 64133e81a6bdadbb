/*
 * Brings a creature into play, restores it from a record and takes it out again. A newborn goes
 * from OnStart through MainInitialization, which enters it in the shared lists and gives it
 * capacity, a name and a greeting. A loaded creature takes name and capacity from its record in
 * InitMonsterFromSaveData, so the birth steps are left out for it. DestroyDrawnObject undoes the
 * entries in Monsters, ActiveMonsters and BestBuilders, which the counts and orders of the class
 * rely on.
 */
#include "game/creatures/behaviour/Monster.h"
#include "game/persistence/service/SaveSet.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/creatures/behaviour/Being.h"
#include "game/creatures/behaviour/MonsterStateID.h"
#include "game/creatures/behaviour/Shouts.h"
#include "game/creatures/book/DragonBookPip.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/objects/CreatureRecords.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/presentation/effects/WorldGameObjectFlyToUI.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr float k_secondsBeforeGreeting = 2;
// Inclusive: at a total dragon power of 9 a hatchling still gets the bonus of 6, from 10 on it
// gets 5.
constexpr int k_lastPowerOfYoungCamp = 9;
constexpr int k_hatchlingBonusInYoungCamp = 6;
constexpr int k_hatchlingBonus = 5;

} // namespace

void Monster::OnStart() {
    Being::OnStart();
    MainInitialization();
}

void Monster::MainInitialization() {
    // OnStart comes here, and so does the restoring of a sleeping or relaxing creature. The later
    // call has to end at this test, or the creature would stand in Monsters and BestBuilders
    // twice.
    if (m_initialized)
        return;
    Being::MainInitialization();
    // Such creatures get the base initialization only. They join none of the lists, so whatever
    // walks over Monsters passes them by.
    if (IsInState({MatchStateID::Icon, MatchStateID::DrawOnly, MatchStateID::Keyhole, MatchStateID::ForSaveData}) ||
        m_destroyedProperly || !PlayLevel::ActiveLevel())
        return;
    Monsters.push_back(this);
    InsertInBestBuildersList();
    // A loaded creature must skip this, as a refresh would replace the capacity its record
    // brought. The plain refresh stands before JustBorn, which may refresh once more with a
    // hatchling's bonus.
    if (!LoadedFromSave) {
        RefreshWorkCapacity();
        JustBorn();
        TryFlyToBookButton();
    }
    InitLevelIDs();
    FindTemporaryHomeObject();
    TriggerObjSpawnEvent();
}

// Keeps BestBuilders sorted from fastest to slowest, with a newcomer ahead of its equals: a 2 put
// into 3, 2, 1 lands right after the 3. Where all others are faster, the search ends at the list's
// end and the newcomer goes last.
void Monster::InsertInBestBuildersList() {
    const auto firstNoFaster = std::ranges::find_if(BestBuilders, [&](Ref<Monster> other) {
        return other->MonsterDef()->BuildSpeedMultiplier <= MonsterDef()->BuildSpeedMultiplier;
    });
    BestBuilders.insert(firstNoFaster, this);
}

void Monster::InitLevelIDs() {
    // A home once set is kept. A creature first set up outside a home area has none until it is
    // initialized in one.
    if (PlayState::InAHomeArea() && m_homeLevelID.empty())
        m_homeLevelID = PlayState::CurrentLevelID();
    m_currentLevelID = PlayState::CurrentLevelID();
    OwnedMonsterManager::UpdateMonsterData(this);
}

// Tells whether the current level is the creature's own home level, not whether it is inside a
// house; for that see HomeCurrentlyInside.
bool Monster::IsHome() const {
    return HasAHome() && m_homeLevelID == PlayState::CurrentLevelID();
}

void Monster::FindTemporaryHomeObject() {
    if (PlayState::InAHomeArea() && !m_beingHomeObject)
        m_beingHomeObject = Globals::RandomElement(GetDrawnObjectsByCategoryID(CategoryID::MonsterHouse));
}

void Monster::JustBorn() {
    Lists::AddUnique(ActiveMonsters, this);
    TryShowGreeting();
    if (const auto music = MusicManager::Instance())
        music->TryStartOrContinueTrack();
    // A name given before birth is kept.
    if (FirstName.empty())
        FirstName = RandomStockName();
    TryAddExtraActionsOnBeingHatched();
    // Requested last, when the name and the bonus capacity are already in place.
    SaveSet::Request();
}

// Yields the localized text, not its key. FirstName and the record keep that text, so a later
// change of language does not rename the creature.
std::string Monster::RandomStockName() {
    return ScriptLocalization::Get(k_dragonNameBaseLocKey + ToText(Globals::RandomInt(0, k_maxDragonNameIndex)));
}

void Monster::TryAddExtraActionsOnBeingHatched() {
    // Other newborns keep the plain capacity that MainInitialization has just given them.
    if (PlayState::InAHomeArea() && Definition->ItemLevel == 1)
        RefreshWorkCapacity(TotalDragonPower <= k_lastPowerOfYoungCamp ? k_hatchlingBonusInYoungCamp
                                                                       : k_hatchlingBonus);
}

// In a home area a newborn always greets; in other levels chance decides.
void Monster::TryShowGreeting() {
    if (PlayState::InLevelOrHome() && (PlayState::InAHomeArea() || Globals::DecorChance(k_chanceOfDragonGreeting)))
        StartRoutine(Co_ShowGreeting());
}

Routine Monster::Co_ShowGreeting() {
    co_await Seconds(k_secondsBeforeGreeting);
    // Asked only after the wait, since the player may have selected the creature meanwhile. A
    // selected one shows its name label and stays silent.
    if (!Selected())
        Shouts::Shout(ShoutCategoryID::Hi, ShoutPrefabID::FloatingTextPro_ShoutYelloPurple, this);
}

void Monster::TryFlyToBookButton() {
    // Both the function and what it returns may be empty, as the HUD supplies the button only
    // while it stands.
    const Ref<SceneObject> button = DragonBookPip::BookButton ? DragonBookPip::BookButton() : nullptr;
    if (!button || !PlayState::InAHomeArea() || UIManager::Instance()->HasUIShow() || !GuidePlayManager::IsNoPlay())
        return;
    // A hidden button gets no spark, so the one test below covers both that case and a spark that
    // could not be made.
    const auto spark = button->IsActiveInHierarchy()
                           ? Globals::CreateParticlesOverUI("Particle_FlyToUI", button->GetComponent<Widget>())
                           : nullptr;
    if (!spark)
        return;
    // The spark lives among the UI, so the creature's world position is turned into a screen
    // position first and then into the UI camera's world.
    spark->SetPosition(
        GuiManager::UICamera()->ScreenToWorldPoint(GuiManager::GetScreenPositionOfWorld(RootPosition())).XY());
    spark->AddComponent<WorldGameObjectFlyToUI>()->SetFlyToUI(
        button, Bind(button, [] {
            // The shaker and the guide are asked about anew here, as either may have changed
            // during the flight.
            const Ref<SceneObject> shaker =
                DragonBookPip::BookButtonShaker ? DragonBookPip::BookButtonShaker() : nullptr;
            if (shaker && GuidePlayManager::IsNoPlay())
                Tweens::ShakePosition(shaker, Vec3::One() * 0.01f, 1, Space::World);
        }));
}

void Monster::Rename(const std::string& name) {
    // The label shows the name only while the creature is selected; otherwise the next Select
    // reads the new FirstName.
    if (Selected())
        SetLabel(name);
    FirstName = name;
    // A step of play that the creature's record holds, as saves bring the record up from the creature.
    SaveSet::Request();
}

Shared<SaveData_Monster> Monster::GetMonsterSaveDataObject() {
    const auto record = MakeShared<SaveData_Monster>();
    record->m_currentLevelID = m_currentLevelID;
    record->m_homeLevelID = m_homeLevelID;
    record->m_name = FirstName;
    record->m_workCapacityLeft = m_workCapacityLeft;
    // Tells the loader whether to read m_carryObject, so the two must agree.
    record->m_exists_carryObject = bool(m_carryObject);
    if (m_carryObject)
        record->m_carryObject = m_carryObject->GetSaveDataObject();
    return record;
}

void Monster::InitMonsterFromSaveData(const Shared<SaveData_Monster>& record) {
    m_currentLevelID = record->m_currentLevelID;
    m_homeLevelID = record->m_homeLevelID;
    FirstName = record->m_name;
    // The record holds only what was left, and that becomes the initial capacity too: a creature
    // saved with 3 left comes back with 3 of 3.
    m_workCapacityLeft = m_workCapacityInitial = record->m_workCapacityLeft;
    Lists::AddUnique(ActiveMonsters, this);
    // A creature that carried something gets its item back and is not looked up among the guests
    // of houses.
    if (record->m_exists_carryObject) {
        if (const Ref<DrawnObject> item = LoadFromSave_Entity(record->m_carryObject))
            CarryAndDrop(item);
    } else if (PlayState::InAHomeArea()) {
        InitMonsterFromSaveData_TryRestoreSleepingOrRelaxingState();
    }
}

void Monster::InitMonsterFromSaveData_TryRestoreSleepingOrRelaxingState() {
    // Both maps lead from the guest's GUID to that of its house. A creature in neither is looked
    // up among the relaxers, where Remove finds nothing and the house stays null.
    const bool sleeps = LoadingSleeperToHomeGuidMap.ContainsKey(GUID());
    auto& homesByGuest = sleeps ? LoadingSleeperToHomeGuidMap : LoadingRelaxerToHomeGuidMap;
    // Read before Remove drops the entry. The entry goes even if the house is not found, so it
    // serves one attempt only.
    const uint64_t homeGuid = homesByGuest.Get(GUID(), k_NO_GUID);
    const Ref<DrawnObject> house = homesByGuest.Remove(GUID()) ? TryGetFromGuidMap(homeGuid) : nullptr;
    if (!house || !house->Home())
        return;
    // Once hidden it gets no first frame, yet it must be counted.
    MainInitialization();
    // The visit is ordered like any other, then its substate is set straight to using the object,
    // so that the creature counts as arrived when EnterHome takes it in.
    StartWalkingTo(house, sleeps ? MonsterStateID::Sleep : MonsterStateID::Relax, AutonomyLevelID::Autonomous);
    BeingSubState_UseObjectState = BeingSubState_UseObjectStateID::UsingObject;
    house->Home()->EnterHome(this, sleeps ? HomeEnterReasonID::Sleep : HomeEnterReasonID::Relax, sleeps);
}

void Monster::DestroyDrawnObject(DeathReasonID deathReason) {
    StopCurrentAction();
    MonsterState = MonsterStateID::Idle;
    if (HomeCurrentlyInside)
        HomeCurrentlyInside->Forget(this);
    // Remove tells whether the creature was listed at all. One that never got past the early
    // return in MainInitialization is not reported to the manager, and neither is an unsummoned
    // one.
    const bool wasRegistered = Lists::Remove(Monsters, this);
    Lists::Remove(ActiveMonsters, this);
    Lists::Remove(BestBuilders, this);
    if (wasRegistered && deathReason != DeathReasonID::UnSummoned)
        OwnedMonsterManager::TryRemoveMonster(this);
    Being::DestroyDrawnObject(deathReason);
}

// A creature away or inside a house cannot be claimed on the board, while the book, below, does
// accept one inside a house.
bool Monster::TryClaimForMatch(Ref<DrawnObject> requester) {
    return !AwayFromHome() && !InAHome() && Being::TryClaimForMatch(requester);
}

bool Monster::IsMergeableFromDragonBookUI() {
    return Definition->Matchable() && m_matchPartners.empty() &&
           (HomeCurrentlyInside || Being::IsMergeableFromDragonBookUI());
}

std::string Monster::GetDescriptionForInfoBar() {
    // The count stands against the kind's capacity, the same for every Tumlin of the kind: a first one that started
    // with more than that shows more left than its kind's whole.
    const std::string actions = PlayState::InAHomeArea() && ExistHome()
                                    ? Format(ScriptLocalization::Get("Script/Dragon_ActionsLeft_Counted"),
                                             m_workCapacityLeft, MonsterDef()->WorkCapacity)
                                    : ScriptLocalization::Get("Script/Dragon_ActionsLeft_Unlimited");
    return actions + " " + Definition->DescriptionShort_Base();
}
