#pragma once

#include "game/core/time/TimeStamp.h"
#include "game/core/time/Timer.h"

class Component_ProgressMeter;
class DrawnObject;
class Monster;
class SaveData_MonsterHome;

NAMED_ENUM(HomeEnterReasonID, Sleep = 0, Relax = 1);

// A home on the board. Tired creatures sleep in it and wake one at a time, refreshed; others relax in it while the
// board is crowded.
class Component_MonsterHome : public Component {
public:
    // Raised as every creature of the camp has gone to sleep, when the HUD's headline and its arrow to the map show.
    static inline Event<> OnAllAsleep;
    // Makes the buttons that float over a home, to wake its sleepers or send all to bed, at the given height over
    // its root; they stand up as the program starts.
    static inline Ref<SceneObject> (*MakeSleepControl)(Ref<Component_MonsterHome> home, float heightToTop) = nullptr;

    static constexpr int k_BONUS_WORK_CAPACITY_WHEN_PAYING_TO_WAKE = 100;
    static constexpr int k_BONUS_WORK_CAPACITY_CAP_PER_DRAGON = 15;
    static constexpr int k_NEW_PLAYER_BONUS_OVERALL_WORK_CAPACITY = 35;
    static constexpr int k_NEW_PLAYER_BONUS_ENDS_AT_DRAGON_POWER = 10;

    // The home that shows the manual sleep control.
    static inline Ref<Component_MonsterHome> FocusedHome;
    // The home whose wake-all offer was opened last.
    static inline Ref<Component_MonsterHome> currentWaveSleeperHome;

    static std::vector<Ref<Component_MonsterHome>> GetAllMonsterHomes();
    static int GetAllMonsterHomeCount();
    static void Application_UnSuspended();
    static void AwakeAllDragons();
    static Ref<Component_MonsterHome>
    GetRewardedVideoCandidateHome(const std::vector<Ref<Component_MonsterHome>>& allHomes);
    static int GetNewPlayerBonusEnergyForSingleDragon();
    static int CalculateBonusWorkCapacityPerDragonForPurchaseWakeAll(int forNumDragons);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    // How long one creature sleeps here.
    float SleepSeconds() const;
    int SoftCapacity() const;
    bool HasSleepSpace() const { return int(Sleepers.size()) < SoftCapacity(); }
    float GetSleepSecondsLeftForAllOccupants() const;

    void EnterHome(Ref<Monster> monster, HomeEnterReasonID reason, bool loadedFromSave);
    // The caller has already taken the creature off its list.
    void ExitHome(Ref<Monster> monster, bool spreadOut, bool setToWander);
    void Tapped() { EjectARelaxer(); }
    void EjectARelaxer();
    void ForceDragonOutOfHome(Ref<Monster> dragon, bool spreadOut, bool setToWander);
    // Takes a creature off the lists without bringing it out. False when it is not inside.
    bool Forget(Ref<Monster> monster);
    int EjectAllMonstersWithoutRest();
    void SpedUp_WakeAllDragons();
    std::vector<Ref<Monster>> Wake_N_Sleepers(int numToWake, int bonusEnergy = 0);
    void CheckForAppointmentProgress();
    void UnSuspended() { CheckForAppointmentProgress(); }
    void UpdateProgressMeterPresence();
    void SetFocused() { FocusedHome = this; }
    void UpdateRewardBtn() { currentWaveSleeperHome = this; }

    // Waking early.
    int GetSpeedUpCost() const;
    void Event_SpeedUpClicked();
    void Event_SpeedUpConfirmed();
    Ref<Monster> GetBestMonster() const;
    void ForceWakeUpDragon(Ref<Monster> monster);
    // What a watched video earns: the best sleeper wakes.
    void WakeOneForRewardedVideo();
    void ForceWakeAllDragons();
    int WakeAllSleepers();

    Shared<SaveData_MonsterHome> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_MonsterHome>& data);

    Ref<SceneObject> m_doorLocator;
    Ref<SceneObject> m_chimneyLocator;
    Ref<DrawnObject> m_drawnObject;
    // In order of entry; the front sleeper wakes next.
    std::vector<Ref<Monster>> Sleepers;
    std::vector<Ref<Monster>> Relaxers;
    Ref<Monster> currentSleeper;
    // When the current sleeper wakes.
    std::optional<TimeStamp> sleepAppointmentFinishTime;

private:
    void RestoreSleepOrder();
    int AppointmentSecondsLeft() const;
    void UpdateSleepers();
    void TrySetNextSleeper();
    void SleeperDone();
    void UpdateParticles(Ref<SceneObject>& effect, const std::string& prefabName, Ref<SceneObject> locator,
                         bool wanted);
    void UpdateSleepBarText();
    void UpdateSleepControl();
    bool ClaimDoorSound();
    void ShowSleepGameTips();
    static Routine CheckAllSleepTutor();

    // The queue as it was saved, until the first frame has put the loaded sleepers back in that order.
    std::vector<uint64_t> m_savedSleepOrder;
    Timer m_ellipsisTimer{1.4f};
    int m_ellispisCount = 0;
    Ref<Component_ProgressMeter> m_progressMeter;
    float m_speedUpCostPerMinute = 0.5f;
    int m_agreedUponSpeedUpCost = 1;
    Ref<SceneObject> m_zzzParticles;
    Ref<SceneObject> m_chimneySmoke;
    bool m_playedEnterExitSoundThisFrame = false;
    Ref<SceneObject> m_sleepControl;
};
