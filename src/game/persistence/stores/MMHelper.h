#pragma once

#include "game/core/patterns/Singleton.h"

class SaveData_PlayerData;

// The fixed keys of the key/value store: the mirror of the balances, which is written at every save and wins at load,
// the day's first completed level, and the account blocks.
class MMHelper {
public:
    static constexpr const char* Daily_First_Level_Time = "dailyfirst_time";
    static constexpr const char* Blocked_account_Off = "blocked_account_off";
    static constexpr const char* Blocked_account_local_Off = "blocked_local_off";
    // Set from when a save file is lost to damage until the game has been compared with the cloud's copy.
    static constexpr const char* kSaveDamagedKey = "LOCAL_DATA_SAVE_DAMAGED";

    // Written once the record is on disk, with the number of the save of the set that wrote it.
    static void VerifiySaveLocalData(const Shared<SaveData_PlayerData>& data, int64_t setStamp);
    // The mirror's balances replace the record's, when the mirror belongs to the save that the record came from (or
    // names no save, as one of an older version does).
    static void VerifiyInitFromData(const Shared<SaveData_PlayerData>& data);
    // The mirror as it stands, for those who replace the saves: an empty one lets a record's own balances stand.
    using BalanceMirror = std::array<std::optional<int>, 4>;
    static BalanceMirror ReadBalanceMirror();
    // The number of the save that the mirror was written with; none for a mirror of an older version, or one that is
    // being written.
    static std::optional<int64_t> MirrorStamp();
    // The mirror when it was written with the save set that the saves hold now, which has been saved at least once.
    static std::optional<BalanceMirror> MirrorOfTheSet();
    // An empty mirror also forgets the save it belonged to.
    static void WriteBalanceMirror(const BalanceMirror& mirror, std::optional<int64_t> setStamp = std::nullopt);
    // The writes of `WriteBalanceMirror`, in their order. They go to the store in one commit where it can do so (the
    // desktop's); where it cannot, a kill may stop them after any one.
    static std::vector<Action<>> BalanceMirrorSteps(const BalanceMirror& mirror, std::optional<int64_t> setStamp);

    static bool IsTodayDailyFirstLevel();
    static void SetTodayDailyFirstTime();

    static void BlockedAccount();
    static void UnBlockedAccount();
    static void BlockedLocalAccount();
    static void UnBlockedLocalAccount();
    static bool IsBlockAccount();
    static bool IsBlockLocalAccount();
    // Shows the block popup when this device is blocked.
    static void CheckBlockLocalAccount();
    static void OpenBlockAccountPanel();
};

// Opens the collection of the rewards that wait to be brought home.
class MMSyncManager : public SingletonClass<MMSyncManager> {
public:
    static constexpr const char* BRING_HOME_REWARD = "bringHomeReward";

    MMSyncManager() { Initialize(); }
    void Initialize();
};
