#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// One of a segment pack's item sets: up to five "name,count" texts ("gems" for gems, "group_..." for a member of that
// remote reward group).
struct UserLayerPrefabItem {
    std::array<std::string, 5> Items() const { return {item_1, item_2, item_3, item_4, item_5}; }

    std::string item_1, item_2, item_3, item_4, item_5;
};

// The remote value of a segment pack, stored under the pack's own name.
struct UserLayerPackDefinition {
    std::optional<std::string> payID;
    std::optional<std::string> price;
    // Seconds of the daily show window; 0 or less shows the pack all day.
    int time = 0;
    std::string discount = "50%";
    std::vector<UserLayerPrefabItem> items;

    // Throws for text that is not an object.
    static Shared<UserLayerPackDefinition> Parse(const std::string& text);
};

// A player's record of one segment pack, restarted each day: the item set on offer and today's purchase.
struct UserLayerPackShowData {
    UserLayerPackShowData() = default;
    explicit UserLayerPackShowData(std::string name);

    // The stored record, or a new one that starts its window now (saved at once).
    static Shared<UserLayerPackShowData> GetLocalPackShowValue(const std::string& userPackName);
    // A new day restarts the window, offers the next item set and forgets the purchase.
    void UpdateValue();
    void OnPayPack();
    void SavePref() const;

    std::string userPackName;
    int itemsIndex = 0;
    int64_t showBeginTime = 0; // Device UTC ticks.
    bool isPay = false;
    int64_t payTime = 0;
};

// The player's segment, from remote configuration refined by what the player has spent, and the packs offered to a
// segment.
class UserLayer : public SingletonClass<UserLayer> {
public:
    // Raised as a pack of the player's layer is paid for, when the HUD's timers of the packs count again.
    static inline Event<> OnPackPaid;

    static constexpr const char* SuperPayPlayer_HomePack = "homepack_";
    static constexpr const char* SuperPayPlayer_HomePackV2 = "homepack_new_";
    static constexpr const char* SuperPayPlayer_HomePackV2_Fallback = "homepack_new";
    static constexpr const char* HomePack_Gems = "homepack_gem_";
    static constexpr const char* HomePack_Gems_Fallback = "homepack_gem";
    static constexpr const char* SuperPayPlayer_DailyPack1 = "daily1_";
    static constexpr const char* SuperPayPlayer_DailyPack2 = "daily2_";
    static constexpr const char* ShowDataPrefix = "userPack_";

    // 0 until the remote value is read; segment 1 becomes 100 above 100.0 spent and 101 above nothing, for the run.
    static int GetUserLayer();
    static bool IsPayUser();
    int GetTestUserLayerFromDayAction() const { return m_testUserLayer; }
    // Forgets the segment and the packs read in this run.
    void ReloadGame() {
        m_localUserLayer = 0;
        UserRemoteConfig = {};
        UserPackShowData = {};
    }
    void SetTestUserLayer(int layer) { m_testUserLayer = layer; }

    Shared<UserLayerPackDefinition> GetUserRemoteConfig(const std::string& userPackName) const;
    Shared<PremiumCurrencyPackDefinition> GetUserPack(const std::string& userPackName);
    Shared<UserLayerPackShowData> GetShowUserPack(const std::string& userPackName);
    bool IsShowingTime(const std::string& userPackName);
    bool IsPayToday(const std::string& userPackName);
    DateTime GetUserPackEndTime(const std::string& userPackName);

    static bool IsUserPackName(const std::string& packName);
    static void OnPaySuccess(const Shared<PremiumCurrencyPackDefinition>& payDef);
    static void OnPayUserPackSuccess(const std::string& userPackName);

    static Shared<PremiumCurrencyPackDefinition> GetDailyPack1(int userLayer);
    static Shared<PremiumCurrencyPackDefinition> GetDailyPack2(int userLayer);
    static Shared<PremiumCurrencyPackDefinition> GetHomePack(int userLayer);
    static bool IsShowHomePack(int userLayer);
    static DateTime GetHomePackShowingEndTime(int userLayer);
    static DateTime GetHomePackV2ShowingEndTime(const std::string& packName);
    static std::string GetHomePackDiscount(int userLayer);
    static bool CanPackShowTodayOrPayToday(const std::string& packName);

    // Lists the pack in the catalogue with the contents of its record's item set. None when the set is not there.
    static Shared<PremiumCurrencyPackDefinition> CreateUserPack(const std::string& userPackName,
                                                                const UserLayerPackDefinition& definition,
                                                                const UserLayerPackShowData& showData);

    OrderedMap<std::string, Shared<UserLayerPackDefinition>> UserRemoteConfig;
    OrderedMap<std::string, Shared<UserLayerPackShowData>> UserPackShowData;

private:
    int m_localUserLayer = 0;
    int m_testUserLayer = 0;
};
