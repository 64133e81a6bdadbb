/*
 * Copies the live settings into a new record for saving, and puts a loaded record back into the
 * running game. Between the two, the visitors move the fields through a keyed sync form and a
 * binary form that grew with each format. Battery performance and the rewarded video state are
 * reached through hooks, and where a hook is unset that part is skipped in both directions.
 */
#include "game/persistence/records/files/SaveData_Settings.h"

#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/services/ads/ZoPlayer.h"
#include "game/services/notifications/UPushNotification.h"

// Each call makes a new record holding copies, so later changes in the game do not reach it.
// m_playerName is not filled in here.
Shared<SaveData_Settings> SaveData_Settings::GetSaveDataObject() {
    const auto settings = MakeShared<SaveData_Settings>();
    settings->m_soundOn = AudioManager::Instance()->IsSoundOn;
    settings->m_musicOn = MusicManager::Instance()->IsMusicOn;
    settings->m_tutorialOn = PlayState::TutorialOn;
    settings->m_noPurchaseModeOn = PlayState::NoPurchaseModeOn;
    // Without the hook the ratio keeps the record's own default.
    if (s_hooks.performance)
        settings->m_performanceVsBatteryRatio = s_hooks.performance();
    settings->m_tapConfirmOn = PlayState::TapConfirmSettingOn;
    settings->m_campAutonomyOn = PlayState::CampAutonomyOn;
    settings->m_preferDragonVoriv = PlayState::PreferDragonVoriv5;
    settings->m_isLocalNotificationsOn = UPushNotification::isLocalNotificationsOn();
    settings->m_hideHomeDecoration = PlayState::IsHideHomeDecoration();

    // The player's values come last, so this early return still hands back all the settings above.
    if (!s_hooks.player)
        return settings;
    const ZoPlayer& player = s_hooks.player();
    settings->m_rvChaliceWatchCount = player.rvChaliceWatchCount;
    settings->m_rvChaliceWatchTime = player.rvChaliceWatchTime;
    settings->m_rvDragonSleepWatchCount = player.rvDragonSleepWatchCount;
    settings->m_rvDragonSleepWatchTime = player.rvDragonSleepWatchTime;
    settings->m_isTavokEnabled = player.isTavokEnabled;
    return settings;
}

// Writes to global state, so the audio, camp and player systems must not depend on values from
// before the call. Sound and music are not among the values put back here.
void SaveData_Settings::InitSettingsFromSaveData() const {
    PlayState::TutorialOn = m_tutorialOn;
    PlayState::NoPurchaseModeOn = m_noPurchaseModeOn;
    if (s_hooks.setPerformance)
        s_hooks.setPerformance(m_performanceVsBatteryRatio);
    PlayState::TapConfirmSettingOn = m_tapConfirmOn;
    PlayState::CampAutonomyOn = m_campAutonomyOn;
    PlayState::PreferDragonVoriv5 = m_preferDragonVoriv;

    if (s_hooks.player) {
        ZoPlayer& player = s_hooks.player();
        player.rvChaliceWatchCount = m_rvChaliceWatchCount;
        player.rvChaliceWatchTime = m_rvChaliceWatchTime;
        // Comes after both the count and the time are in place, so the reset works on the loaded
        // pair and not on what the player held before. The dragon sleep pair below keeps the same
        // order.
        player.ResetRvChaliceCount();
        player.rvDragonSleepWatchCount = m_rvDragonSleepWatchCount;
        player.rvDragonSleepWatchTime = m_rvDragonSleepWatchTime;
        player.ResetRvDragonSleepCount();
        player.isTavokEnabled = m_isTavokEnabled;
    }

    UPushNotification::SetIsLocalNotificationsOn(m_isLocalNotificationsOn);
    PlayState::SetIsHideHomeDecoration(m_hideHomeDecoration);
}

void SaveData_Settings::VisitSync(SyncArchive& sync) {
    using Key = SyncKeys_Settings;
    // Each Run pairs its first key and the ones after it with the fields in order, so a field may
    // only move together with its key.
    sync.Run(Key::Sound, m_soundOn, m_musicOn, m_tutorialOn, m_noPurchaseModeOn, m_performanceVsBatteryRatio,
             m_tapConfirmOn, m_campAutonomyOn, m_playerName);
    sync.Run(Key::RvChaliceWatchCount, m_rvChaliceWatchCount, m_rvChaliceWatchTime, m_rvDragonSleepWatchCount,
             m_rvDragonSleepWatchTime);
    sync.Run(Key::IsTavokEnabled, m_isTavokEnabled, m_preferDragonVoriv, m_isLocalNotificationsOn,
             m_hideHomeDecoration);
}

void SaveData_Settings::VisitBinary(ByteArchive& bytes) {
    // Sets the values for files too old to hold these two fields: format 1 has neither, and format
    // 3 has the ratio but not the autonomy flag. This is limited to reading, since on a write it
    // would overwrite the player's choices just before they are stored.
    if (bytes.IsReading()) {
        m_performanceVsBatteryRatio = 1;
        m_campAutonomyOn = true;
    }
    // Settles the format that every ValuesSince below is compared with, so it must precede them.
    bytes.Version(9);
    // From here the order is the file layout. A new setting goes at the end under the next format
    // number, with the number above raised to match.
    bytes.ValuesSince(1, m_soundOn, m_musicOn, m_tutorialOn, m_noPurchaseModeOn);
    bytes.ValuesSince(2, m_performanceVsBatteryRatio);
    bytes.ValuesSince(3, m_tapConfirmOn);
    bytes.ValuesSince(4, m_campAutonomyOn);
    bytes.ValuesSince(5, m_playerName);
    bytes.ValuesSince(6, m_rvChaliceWatchCount, m_rvChaliceWatchTime, m_rvDragonSleepWatchCount,
                      m_rvDragonSleepWatchTime);
    bytes.ValuesSince(7, m_isTavokEnabled);
    bytes.ValuesSince(8, m_preferDragonVoriv);
    // A format 8 file ends before these two, so both keep what the record already had.
    bytes.ValuesSince(9, m_isLocalNotificationsOn, m_hideHomeDecoration);
}

// All three hooks count as needed, although the code above tolerates a missing one by skipping its
// part.
const bool SaveData_Settings::s_hooksNeeded = NeededAnswers::Need("saved battery and rewarded video settings", [] {
    return s_hooks.performance != nullptr && s_hooks.setPerformance != nullptr && s_hooks.player != nullptr;
});
