#pragma once

// TODO(tower): not built yet.

#include "game/core/patterns/Singleton.h"
#include "game/events/maps/EventCloudConfig.h"
#include "game/events/maps/TumlinsTowerServer.h"

class PremiumCurrencyPackDefinition;

// A tower level that is on offer.
struct TumlinsTowerShowLevel {
    std::string eventID;
    int levelIndex = 0;
    int pointsTier = 0;
    int progressInTier = 0;
    int totalPointsInTier = 0;
};

// The player's record of one tower event.
struct TumlinsTowerSaveData {
    bool hasGiveGoalReward = false;
    bool hasPayPass = false;
};

// The tower: a chain of past event maps, replayed.
class TumlinsTowerSystem : public SingletonClass<TumlinsTowerSystem> {
public:
    // Builds the pass price record.
    void InitSystem() { GetRemoteConfigPassPrice(); }
    // "tower_pass": {"pay", "payid", "gems"}; the defaults for what is absent or unreadable.
    void GetRemoteConfigPassPrice();
    void GetRemoteConfigPassPriceFrom(const std::string& text);
    // The pass price record, built when it is read while missing.
    const PackRemoteConfigPriceInfo& PassPrice();
    // A level's configuration has been read: its map is fetched, then the callback that waits for it runs.
    void GetCloudConfigSuccessCB(const std::string& eventID, const std::string& levelName);
    OrderedMap<std::string, Action<>> requestTumlinsTowerCloudConfigSuccessCBDict;
    std::optional<PackRemoteConfigPriceInfo> packRemoteConfigPriceInfo;
    bool PowerEnoughToOpen() const { return false; }
    bool IsInTumlinsTowerLevel(const std::string&) const { return false; }
    bool IsInTumlinsTowerLevel(const std::string&, Shared<TumlinsTowerShowLevel>&) const { return false; }
    bool TryGetShowLevel_ByLevelID(const std::string&, Shared<TumlinsTowerShowLevel>&) const { return false; }
    bool TryGetSaveData(const std::string&, Shared<TumlinsTowerSaveData>&) const { return false; }
    bool CanCollectedFreeCard(const std::string&) const { return false; }
    void RecieveEventCurrency(const std::string&, int, Vec3) {}
    void GiveGoalReward(const std::string&) {}
    void RefreshEventUI(const Shared<TumlinsTowerShowLevel>&) {}
    void TryRefreshEvent() {}
    void SendCloudMapData() {}
    void OnPayPremiumPassSuccess(const Shared<PremiumCurrencyPackDefinition>&) {}

    // One card of a tower level's vault.
    struct MoonActivityShopDefinition {
        std::string PackPrefabName;
        int BaseCost = 0;
    };
    bool RefreshActivity_ColorBubble(const std::string&, std::vector<Shared<MoonActivityShopDefinition>>& cards) {
        cards.clear();
        return false;
    }
    std::string GetMainReward(const std::string&) const { return {}; }
    std::optional<std::vector<std::string>> GetPotentialRewardList(const std::string&, int) const { return {}; }
    void BuyColorBubbleCard(const std::string&, int) {}
    DateTimeOffset GetNextFreeCardCanCollectedDateTime(const std::string&) const { return {}; }
    void MinusOneHourFreeCardCanCollectedTime(const std::string&) {}
    bool CanShowFreeCardAD() const { return false; }
    int GetStarCount(const std::string&, int& total) const {
        total = 0;
        return 0;
    }

    DateTimeOffset eventEndDate;
};
