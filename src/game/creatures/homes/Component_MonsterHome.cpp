/*
 * Keeps monsters inside a house in two queues, sleepers and relaxers, and lets them out again.
 * Sleepers rest one at a time: Update gives the front one an appointment, and when that is done
 * the sleeper regains its work capacity and leaves. Relaxers have no appointment and go at random
 * while the board has room. Guests come in through EnterHome and go out through Forget and then
 * ExitHome, which keep the queues and currentSleeper in step. A load needs InitFromSaveData first,
 * then the guests' EnterHome, then OnStart.
 */
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/persistence/service/SaveSet.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/time/TimeStamp.h"
#include "game/core/time/Timer.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterAnim.h"
#include "game/creatures/behaviour/Shouts.h"
#include "game/creatures/homes/Component_SleepingBar.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/economy/buffs/BuffImproveInfo.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/economy/currency/TumlinInfinityEnergy.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/records/objects/CreatureRecords.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/services/notifications/UPushNotification.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/WindLoot.h"
#include "game/world/meters/MeterParts.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/ObjectAnim.h"
#include "game/world/taps/Component_OnTapBehavior.h"
#include "game/world/taps/CustomCalls.h"
#include "game/world/templates/ObjectTemplates.h"

namespace {

// As infinite energy begins or grows, every creature works at full capacity again and every sleeping dragon wakes.
void RestoreTheCreatures() {
    Monster::ResetAllMonsterCapacity();
    Component_MonsterHome::AwakeAllDragons();
}
AT_START_UP((TumlinInfinityEnergy::OnCapacityRestored.Add(&RestoreTheCreatures), true));

} // namespace

REGISTER_COMPONENT(Component_MonsterHome);
// A template without a door or chimney point leaves the locator empty, and OnCreate then uses the
// home's own object.
AT_START_UP(ObjectTemplates::RegisterPoint("door", [](SceneObject& self, Ref<SceneObject> point) {
    self.GetComponent<Component_MonsterHome>()->m_doorLocator = point;
}));
AT_START_UP(ObjectTemplates::RegisterPoint("chimney", [](SceneObject& self, Ref<SceneObject> point) {
    self.GetComponent<Component_MonsterHome>()->m_chimneyLocator = point;
}));

void Component_OnTapBehavior::CustomCall_MonsterHomeTapped(Component_OnTapBehavior& tap) {
    if (const Ref<Component_MonsterHome> home = tap.Owner()->Home())
        home->Tapped();
}

// Guests are inactive while inside and become active again in ExitHome, so a home that goes has to
// let them out first.
void CustomCalls::Destroyed_MonsterHome(Ref<DrawnObject> home, DeathReasonID) {
    if (const Ref<Component_MonsterHome> component = home->GetComponent<Component_MonsterHome>())
        component->EjectAllMonstersWithoutRest();
    else
        GuiManager::ErrorMessage(
            "Could not find Component_MonsterHome on what is supposed to be a Monster Home in the custom "
            "Destroyed_MonsterHome method. " +
            home->ToString());
}

AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_MonsterHomeTapped",
                                                         &Component_OnTapBehavior::CustomCall_MonsterHomeTapped));
AT_START_UP(CustomCalls::RegisterDestroyedHook("Destroyed_MonsterHome", &CustomCalls::Destroyed_MonsterHome));

namespace {

// Rolled once per frame, so the wait depends on the frame rate: on average 20 frames, or a third
// of a second at 60 frames per second.
constexpr float k_relaxerLeavesChancePerFrame = 0.05f;
constexpr float k_chanceOfRelaxerGreeting = 0.5f;
constexpr size_t k_sleepersForManySleepTip = 5;
constexpr float k_musicFadeSeconds = 5;
constexpr int k_ellipsisSteps = 4;

void RescheduleWakeNotification() {
    UPushNotification::Instance()->SendPushMonsterWakeUP();
}

bool LevelHasLoaded() {
    return PlayLevel::ActiveLevel() && PlayLevel::ActiveLevel()->LoadComplete;
}

void AnnounceThatAllSleep() {
    Component_MonsterHome::OnAllAsleep.Raise();
    if (const auto music = MusicManager::AudioPlayer())
        music->FadeOut(k_musicFadeSeconds, 0, true);
    if (const auto windLoot = PlayLevel::CurrentLevelData()->WindLootData)
        windLoot->AllCampMonstersAsleep();
}

// Notes for each guest the home it was saved in. A guest listed twice keeps the first home, and
// the second entry is logged and dropped.
void RegisterSavedGuests(const std::vector<uint64_t>& guests, uint64_t home,
                         OrderedMap<uint64_t, uint64_t>& homesByGuest, const std::string& mapName) {
    for (const uint64_t guest : guests)
        if (!homesByGuest.TryAdd(guest, home))
            LogUtils::LogWarning("Tried to add duplicate monster to Monster." + mapName + ": " + ToText(guest));
}

std::vector<uint64_t> GuidsOf(const std::vector<Ref<Monster>>& monsters) {
    return Lists::Select(monsters, [](Ref<Monster> monster) { return monster->GUID(); });
}

} // namespace

std::vector<Ref<Component_MonsterHome>> Component_MonsterHome::GetAllMonsterHomes() {
    std::vector<Ref<Component_MonsterHome>> homes;
    for (const Ref<DrawnObject>& house : DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::MonsterHouse))
        if (house && house->Home())
            homes.push_back(house->Home());
    return homes;
}

// Counts sleepers, not homes, and looks just at homes named in the map of loaded sleepers.
// Distinct matters because sleepers share homes: with three in one home and one in another, the
// first home would otherwise be added three times, giving 10 instead of 4. An empty map logs an
// error and gives 0.
int Component_MonsterHome::GetAllMonsterHomeCount() {
    if (Monster::LoadingSleeperToHomeGuidMap.empty())
        LogUtils::LogError("GetAllMonsterHomeCount ERROR ! no monster home!");
    return Lists::Sum(Lists::Distinct(Monster::LoadingSleeperToHomeGuidMap.Values()), [](uint64_t guid) {
        const Ref<DrawnObject> house = DrawnObject::TryGetFromGuidMap(guid);
        return house && house->Home() ? Lists::Count(house->Home()->Sleepers) : 0;
    });
}

void Component_MonsterHome::Application_UnSuspended() {
    if (PlayState::GameState == GameStateID::InFriendCamp)
        return;
    for (const Ref<Component_MonsterHome>& home : GetAllMonsterHomes())
        home->CheckForAppointmentProgress();
}

void Component_MonsterHome::OnCreate() {
    m_drawnObject = GetComponent<DrawnObject>();
    if (!m_doorLocator)
        m_doorLocator = Object();
    if (!m_chimneyLocator)
        m_chimneyLocator = Object();
}

// An icon of a home is switched off here, before it can restore guests or get a sleep control.
void Component_MonsterHome::OnStart() {
    if (m_drawnObject->IsIcon) {
        SetEnabled(false);
        return;
    }
    if (m_drawnObject->LoadedFromSave) {
        // The order must be right before the progress check, since that wakes sleepers from the
        // front of the queue.
        RestoreSleepOrder();
        CheckForAppointmentProgress();
    }
    if (!VorivTumlinsAppConfig::MANUAL_WAKE_SLEEP_ENABLED())
        return;
    if (MakeSleepControl)
        m_sleepControl = MakeSleepControl(this, m_drawnObject->m_originalHeightOffsetToTop);
}

// Loaded guests may enter in a different order from the saved one, and EnterHome gives the running
// appointment to whichever comes first. Sorting by the saved GUIDs and pointing currentSleeper at
// the front hands it back to its owner.
void Component_MonsterHome::RestoreSleepOrder() {
    Lists::SortBy(Sleepers, [&](Ref<Monster> sleeper) { return Lists::IndexOf(m_savedSleepOrder, sleeper->GUID()); });
    if (currentSleeper)
        currentSleeper = Sleepers.front();
}

void Component_MonsterHome::Update() {
    // Lets one door sound through per frame, even if several guests come and go together.
    m_playedEnterExitSoundThisFrame = false;
    if (!Sleepers.empty())
        UpdateSleepers();
    if (!Relaxers.empty() && !Monster::WouldBoardBeTooFullOfActiveMonstersWithNMore(1) &&
        Globals::Chance(k_relaxerLeavesChancePerFrame))
        EjectARelaxer();
    UpdateParticles(m_zzzParticles, "ParticleRoot_Zzz", m_doorLocator, !Sleepers.empty());
    UpdateParticles(m_chimneySmoke, "ParticleRoot_ChimneySmoke", m_chimneyLocator, !Relaxers.empty());
    UpdateProgressMeterPresence();
    UpdateSleepBarText();
    UpdateSleepControl();
}

// The definition's value is in minutes, the alarm reduction in percent and the buff a fraction.
// With 10 minutes, a reduction of 20 and a buff of 0.1 the share is 0.7, giving 420 seconds. The
// minimum of 1 second keeps the result usable as a divisor and as a cycle length when the
// reductions reach the whole.
float Component_MonsterHome::SleepSeconds() const {
    const float buff = BuffImproveManager::Instance()->GetBuffValue(BuffImproveID::Dragon_Reduce_Sleep_Time);
    const float share = float(ZoAlarmClockManager::GetSleepReduction()) / -100 + 1 - buff;
    return std::max(share * (m_drawnObject->Definition->FloatRegister2 * 60), 1.0f);
}

int Component_MonsterHome::SoftCapacity() const {
    return int(m_drawnObject->Strength());
}

// Gives 0 with no running appointment, and also for one that is overdue.
int Component_MonsterHome::AppointmentSecondsLeft() const {
    return currentSleeper && sleepAppointmentFinishTime ? std::max(sleepAppointmentFinishTime->SecondsLeft(), 0) : 0;
}

// The current sleeper counts with its remaining time, the others with a full sleep each: three
// sleepers, 100 seconds left and 420 per sleep make 100 + 2 * 420 = 940.
float Component_MonsterHome::GetSleepSecondsLeftForAllOccupants() const {
    return AppointmentSecondsLeft() + SleepSeconds() * std::max(Lists::Count(Sleepers) - 1, 0);
}

// The exchange sets the flag and returns its old value, so the first caller in a frame gets true.
// While the level is loading the flag is not touched and no sound is granted.
bool Component_MonsterHome::ClaimDoorSound() {
    return LevelHasLoaded() && !std::exchange(m_playedEnterExitSoundThisFrame, true);
}

void Component_MonsterHome::EnterHome(Ref<Monster> monster, HomeEnterReasonID reason, bool loadedFromSave) {
    if (reason == HomeEnterReasonID::Relax) {
        Relaxers.push_back(monster);
        TomeTip::ShowGameTip(GameTipTypeID::Tip_DragonsChill);
    } else {
        Sleepers.push_back(monster);
        // The appointment was read by InitFromSaveData before the guests enter. The first sleeper
        // takes it for now, so that Update does not start a new full sleep; RestoreSleepOrder
        // later corrects who holds it.
        if (loadedFromSave && Sleepers.size() == 1 && sleepAppointmentFinishTime)
            currentSleeper = monster;
    }
    monster->HomeCurrentlyInside = this;
    monster->SetActiveState(false);
    if (ClaimDoorSound())
        AudioManager::PlayAt(AudioManager::SFX_MonsterEnterHome, m_drawnObject->Root());
    if (!loadedFromSave && LevelHasLoaded()) {
        MonsterAnim::StopGoInside(monster);
        ShowSleepGameTips();
        // Who is inside is saved with the home.
        SaveSet::Request();
    }
}

// Expects the monster to be out of both queues already, which ForceDragonOutOfHome ensures through
// Forget. It brings the monster back to life at the door and, if asked, moves it on to a free
// cell.
void Component_MonsterHome::ExitHome(Ref<Monster> monster, bool spreadOut, bool setToWander) {
    SaveSet::Request();
    ObjectAnim::PlaySpawnedSomething(m_drawnObject);
    if (ClaimDoorSound())
        AudioManager::PlayAt(AudioManager::SFX_MonsterExitHome, m_drawnObject->Root());
    monster->SetActiveState(true);
    monster->SetRootPosition(m_doorLocator->Position());
    ObjectAnim::PlayNewObjectAppear(monster, true);
    monster->ExitedHome(setToWander, m_drawnObject);
    monster->HomeCurrentlyInside = {};
    if (spreadOut)
        Globals::SwoopDropToFreeMetaCell(monster);
    // The music may have been faded out when all were asleep; a monster coming out brings it back.
    if (const auto music = MusicManager::Instance())
        music->TryStartOrContinueTrack();
}

void Component_MonsterHome::UpdateSleepers() {
    // Whenever currentSleeper is set, an appointment exists, so the other branch can read it
    // unchecked. After SleeperDone the field is empty, and the next sleeper starts on the
    // following frame.
    if (!currentSleeper)
        TrySetNextSleeper();
    else if (sleepAppointmentFinishTime->Done())
        SleeperDone();

    m_ellipsisTimer.Update(Time::Delta());
    if (m_ellipsisTimer.Done()) {
        // Runs through 0, 1, 2, 3 and back to 0, which is the number of dots after the sleeping
        // text.
        m_ellispisCount = (m_ellispisCount + 1) % k_ellipsisSteps;
        m_ellipsisTimer.Reset();
    }
}

void Component_MonsterHome::TrySetNextSleeper() {
    if (Sleepers.empty())
        return;
    currentSleeper = Sleepers.front();
    // A full sleep counted from now. Later changes to SleepSeconds do not move this end time.
    sleepAppointmentFinishTime = TimeStamp(int(SleepSeconds()));
    // The time the sleeper wakes at is saved with the home.
    SaveSet::Request();
    RescheduleWakeNotification();
}

void Component_MonsterHome::SleeperDone() {
    // The capacity is refilled while currentSleeper still points to the monster, because leaving
    // clears that field through Forget.
    currentSleeper->RefreshWorkCapacity(GetNewPlayerBonusEnergyForSingleDragon());
    ForceDragonOutOfHome(currentSleeper, false, Monster::IsBoardTooFullOfActiveMonsters());
}

// A bonus shared out over all creatures, which shrinks as the camp grows.
int Component_MonsterHome::GetNewPlayerBonusEnergyForSingleDragon() {
    // Suppose the bonus ends at power 100 and the overall capacity is 60. At power 40 with 6
    // monsters the share is 60 / 100 * 60 / 6 = 6, and the result 7, unless the cap is lower. The
    // added 1 keeps the bonus above zero until the end power is reached.
    const int powerToGo = k_NEW_PLAYER_BONUS_ENDS_AT_DRAGON_POWER - DrawnObject::TotalDragonPower;
    if (Monster::NumMonsters() == 0 || powerToGo <= 0)
        return 0;
    const float share = float(powerToGo) / k_NEW_PLAYER_BONUS_ENDS_AT_DRAGON_POWER *
                        k_NEW_PLAYER_BONUS_OVERALL_WORK_CAPACITY / Monster::NumMonsters();
    return std::min(int(share) + 1, k_BONUS_WORK_CAPACITY_CAP_PER_DRAGON);
}

void Component_MonsterHome::EjectARelaxer() {
    if (Relaxers.empty())
        return;
    // Held in a local because the queue drops the monster before the greeting needs it.
    const Ref<Monster> relaxer = Relaxers.front();
    ForceDragonOutOfHome(relaxer, true, true);
    if (Globals::DecorChance(k_chanceOfRelaxerGreeting))
        Shouts::Shout(ShoutCategoryID::Hi, ShoutPrefabID::FloatingTextPro_ShoutYelloPurple, relaxer);
}

// Takes a monster off whichever queue holds it and returns false if neither does. Losing a sleeper
// also changes when the next one wakes, so the notification is rescheduled; relaxers have no
// bearing on it.
bool Component_MonsterHome::Forget(Ref<Monster> monster) {
    if (!Lists::Remove(Sleepers, monster))
        return Lists::Remove(Relaxers, monster);
    if (currentSleeper == monster)
        currentSleeper = {};
    RescheduleWakeNotification();
    return true;
}

void Component_MonsterHome::ForceDragonOutOfHome(Ref<Monster> dragon, bool spreadOut, bool setToWander) {
    // The check keeps ExitHome from moving and reactivating a monster that is not a guest here.
    if (Forget(dragon))
        ExitHome(dragon, spreadOut, setToWander);
}

// Sleepers leave without a refill of their work capacity. Each pass removes the front guest, which
// is what ends the loops, and the count is taken first because both queues are empty afterwards.
int Component_MonsterHome::EjectAllMonstersWithoutRest() {
    const int count = Lists::Count(Sleepers) + Lists::Count(Relaxers);
    while (!Sleepers.empty())
        ForceDragonOutOfHome(Sleepers.front(), true, false);
    while (!Relaxers.empty())
        ForceDragonOutOfHome(Relaxers.front(), true, true);
    UpdateProgressMeterPresence();
    return count;
}

// The appointment stays as it is, and passes to the next in the queue.
std::vector<Ref<Monster>> Component_MonsterHome::Wake_N_Sleepers(int numToWake, int bonusEnergy) {
    // Has to be read before the loop, since Forget clears currentSleeper when the front sleeper
    // goes.
    const bool wasRunning = bool(currentSleeper);
    // A copy, because each departure changes Sleepers. The clamp turns a negative number into 0
    // and one that is too large into the whole queue.
    const std::vector woken(Sleepers.begin(), Sleepers.begin() + Math::Clamp(numToWake, 0, Lists::Count(Sleepers)));
    for (const Ref<Monster>& sleeper : woken) {
        sleeper->RefreshWorkCapacity(bonusEnergy);
        ForceDragonOutOfHome(sleeper, true, false);
    }
    // With A, B and C asleep and 90 seconds left for A, waking one makes B the current sleeper
    // with those same 90 seconds. If no appointment was running, Update is left to start one.
    if (wasRunning && !Sleepers.empty())
        currentSleeper = Sleepers.front();
    UpdateProgressMeterPresence();
    // Forget has already rescheduled during the loop, but before the next sleeper was set, so this
    // call has to come last.
    RescheduleWakeNotification();
    return woken;
}

// Time may have run on while the game was suspended or closed. Each elapsed sleep length wakes one
// sleeper: 3 cycles with 5 asleep let out the first three, and the fourth takes over the
// appointment.
void Component_MonsterHome::CheckForAppointmentProgress() {
    if (currentSleeper && sleepAppointmentFinishTime)
        Wake_N_Sleepers(sleepAppointmentFinishTime->Appointment_GetElapsedCycles(int(SleepSeconds()), true));
}

// Creates the effect the first time it is wanted and from then on just switches it on and off.
void Component_MonsterHome::UpdateParticles(Ref<SceneObject>& effect, const std::string& prefabName,
                                            Ref<SceneObject> locator, bool wanted) {
    if (wanted && !effect)
        effect = PrefabDB::InstantiatePrefab(prefabName, locator);
    SetActive(effect, wanted);
}

void Component_MonsterHome::UpdateProgressMeterPresence() {
    const bool wanted = !Sleepers.empty();
    // Called every frame, so it acts only when the presence of sleepers and of the meter differ.
    if (wanted == bool(m_progressMeter))
        return;
    if (!wanted) {
        m_progressMeter = {};
        m_drawnObject->DetachProgressBar();
        return;
    }
    m_progressMeter = m_drawnObject->AttachProgressBar("Kivo/InWorld/WorldUI_Slider_Sleep");
    m_progressMeter->KeepClearOfTheHud();
    m_progressMeter->TryInitSpeedUpButton(Bind(this, &Component_MonsterHome::Event_SpeedUpClicked));
    if (const auto bar = m_progressMeter->ProgressBar->GetComponentInChildren<Component_SleepingBar>(true))
        bar->ShowRewardBtn(this);
}

void Component_MonsterHome::UpdateSleepBarText() {
    if (!m_progressMeter || !m_progressMeter->ProgressBar || !currentSleeper)
        return;
    // 105 seconds left of 420 fill the bar to 0.75. SleepSeconds returns a float, so the division
    // keeps its fraction.
    m_progressMeter->SetFill(1 - AppointmentSecondsLeft() / SleepSeconds());
    const auto rider = m_progressMeter->ProgressBar->GetComponentInChildren<Component_ProgressMeterRider>(true);
    if (!rider)
        return;
    // Three sleepers put "(3) " in front of the text; a single one gets no number.
    const std::string count = Sleepers.size() > 1 ? Format("({0}) ", Lists::Count(Sleepers)) : "";
    rider->OptionalLabel_1->SetText(count + ScriptLocalization::Get("Script/Sleeping") +
                                    std::string(m_ellispisCount, '.'));
    rider->OptionalLabel_2->SetText(Timer::GetDisplayString(AppointmentSecondsLeft(), false));
}

// Homes share one FocusedHome, so at most one of them shows its control. If none has the focus,
// Monster is asked to choose before the comparison.
void Component_MonsterHome::UpdateSleepControl() {
    if (!m_sleepControl)
        return;
    if (!FocusedHome)
        Monster::SetHomeFocus();
    m_sleepControl->SetActive(FocusedHome == this);
}

void Component_MonsterHome::ShowSleepGameTips() {
    if (!Monster::ActiveMonsters.empty())
        return;
    // The tutorial step takes precedence: while it applies, neither the tip nor the announcement
    // below is reached.
    if (UI_TutorManager::GetTutorState(TutorStep::Tip_AllAsleep) &&
        !UI_TutorManager::GetTutorState(TutorStep::Tip_EvilFog)) {
        ZoAnalyticsHelper::FirebaseTrackEventOnlyOnce("step13_1_tumlinssleep");
        PlaySession::Current()->StartRoutine(CheckAllSleepTutor());
        return;
    }
    const GameTipTypeID tip = VorivTumlinsAppConfig::MANUAL_WAKE_SLEEP_ENABLED() ? GameTipTypeID::Tip_WakeTest_AllAsleep
                                                                                 : GameTipTypeID::Tip_ManySleep;
    // Four sleepers in this home lead straight to the announcement. From five on the tip is tried
    // first, and the announcement follows only if ShowGameTip returns false.
    if (Sleepers.size() < k_sleepersForManySleepTip || !TomeTip::ShowGameTip(tip))
        AnnounceThatAllSleep();
}

Routine Component_MonsterHome::CheckAllSleepTutor() {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    // Waits before it looks, so there is a short delay even when nothing is in the way.
    do {
        co_await Seconds(0.2f);
    } while (tutor->IsTutoring() || Component_Kivo_IsModal::AreAnyPopupsShowing());
    // Checked after the wait, as the player may have left the home area or the step's state may
    // have changed meanwhile.
    if (PlayState::InAHomeArea() && UI_TutorManager::GetTutorState(TutorStep::Tip_AllAsleep))
        tutor->RunTutorWithTutorStep(TutorStep::Tip_AllAsleep);
}

Shared<SaveData_MonsterHome> Component_MonsterHome::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_MonsterHome>();
    // Saved in queue order, which RestoreSleepOrder relies on. The current sleeper needs no entry
    // of its own, since it is the front one.
    record->m_sleeperGuids = GuidsOf(Sleepers);
    record->m_relaxerGuids = GuidsOf(Relaxers);
    record->m_existsSleepAppt = currentSleeper && sleepAppointmentFinishTime;
    if (record->m_existsSleepAppt)
        record->m_sleepTimeAppointment = sleepAppointmentFinishTime->GetSaveDataObject();
    return record;
}

// Does not fill the queues itself: it leaves the guests' GUIDs in the maps on Monster, and the
// queues fill as the guests come in through EnterHome.
void Component_MonsterHome::InitFromSaveData(const Shared<SaveData_MonsterHome>& data) {
    m_savedSleepOrder = data->m_sleeperGuids;
    RegisterSavedGuests(data->m_sleeperGuids, m_drawnObject->GUID(), Monster::LoadingSleeperToHomeGuidMap,
                        "LoadingSleeperToHomeGuidMap");
    RegisterSavedGuests(data->m_relaxerGuids, m_drawnObject->GUID(), Monster::LoadingRelaxerToHomeGuidMap,
                        "LoadingRelaxerToHomeGuidMap");
    if (data->m_existsSleepAppt)
        sleepAppointmentFinishTime = TimeStamp(data->m_sleepTimeAppointment);
}
