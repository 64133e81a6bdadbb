#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;
class ZoPlayer;

SYNC_KEYS(Settings, Sound, Music, Tutorial, ChildMode, Performance, TapConfirm, CampAutonomy, PlayerName,
          RvChaliceWatchCount, RvChaliveWatchTime, RvDragonSleepWatchCount, RvDragonSleepWatchTime, IsTavokEnabled,
          PreferDragonVoriv, IsLocalNotifications, HideHomeDecoration);

// The player's options and rewarded-video counters.
class SaveData_Settings : public SyncForm, public BinaryForm {
public:
    // What the features above keep of the settings, registered at start-up. Before that the performance reads 0 and
    // is not applied, and the rewarded-video counters are neither read nor applied.
    struct Hooks {
        // Performance against battery, 0 to 1.
        float (*performance)();
        void (*setPerformance)(float ratio);
        // The player whose rewarded-video counters these are.
        ZoPlayer& (*player)();
    };
    static void SetHooks(const Hooks& hooks) { s_hooks = hooks; }

    static Shared<SaveData_Settings> GetSaveDataObject();
    // Applies everything but sound and music, which wait for the audio to start.
    void InitSettingsFromSaveData() const;

    bool m_soundOn = false;
    bool m_musicOn = false;
    bool m_tutorialOn = false;
    bool m_noPurchaseModeOn = false;
    float m_performanceVsBatteryRatio = 0;
    bool m_tapConfirmOn = false;
    bool m_campAutonomyOn = false;
    std::string m_playerName;
    int m_rvChaliceWatchCount = 0;
    int64_t m_rvChaliceWatchTime = 0; // A UTC file time.
    int m_rvDragonSleepWatchCount = 0;
    int64_t m_rvDragonSleepWatchTime = 0;
    bool m_isTavokEnabled = false;
    bool m_preferDragonVoriv = false;
    bool m_isLocalNotificationsOn = false;
    bool m_hideHomeDecoration = false;

private:
    static inline Hooks s_hooks{};
    // Names the answers above as needed by every full start-up.
    static const bool s_hooksNeeded;

    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
