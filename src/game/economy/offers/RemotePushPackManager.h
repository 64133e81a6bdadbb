#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// One item of a pushed pack: an object or a currency, and how many.
struct RemotePushPackReward {
    std::string name;
    int num = 0;
    std::string target;
};

// A paid pack that the remote configuration adds to the list, on sale until its end or its purchase limit.
struct RemotePushPack {
    std::string saveId;
    std::string payId;
    std::string titleKey;
    std::vector<RemotePushPackReward> rewards;
    int limitBuyNum = 0;
    std::string endTimeStr;
    int imageIndex = 0;
    std::string discount;
    // From `endTimeStr`, in UTC.
    DateTime endTime;

    // Member names are matched without regard to case; a missing one keeps its type's zero value.
    static RemotePushPack Read(const Json& json);
    // Whether the pack gets a tab: by the device's clock, up to and with its end.
    bool Avaliable() const;
    // What the store sells for it: the gems of its rewards and the rest as gifts.
    Shared<PremiumCurrencyPackDefinition> Product() const;
};

// The packs of the remote value "remote_push_pack": an HUD entry while any can be bought, and a panel of one page a
// pack that shows itself once a UTC day.
class RemotePushPackManager : public SingletonClass<RemotePushPackManager> {
public:
    static constexpr const char* RemoteConfigKey = "remote_push_pack";
    static constexpr const char* SaveIdPrefix = "RemotePush_";
    static constexpr const char* SaveKey_ShowRemotePushPackPanel = "RemotePush_ShowRemotePushPackPanel";
    static constexpr const char* PanelKey = "Kivo/RemotePushPack/UIPanel_RemotePushPack";

    // Reads the list once a run.
    void LoadConfig();
    // Reads a list from its text; false, with the list emptied, when the text is no list of packs.
    bool ReadConfig(const std::string& text);
    // In the camp, while some pack is short of its limit and its end lies ahead by the server's clock.
    bool NeedShowIcon() const;
    void TryShowPanel();
    static void AddPackageBuyNum(const std::string& saveId);
    static int GetPackageBuyNum(const std::string& saveId);
    // A text of a date and time, in UTC: one without an offset is taken as UTC; an empty one is the start of 1970 and
    // one that cannot be read the earliest date, so that the pack has ended.
    static DateTime EndTimeFromText(const std::string& text);

    std::vector<RemotePushPack> RemotePushPacks;
    bool initialized = false;
    DateTime lastShowTime;
    const DateTime defaultTime = DateTime(2026, 1, 1);

private:
    bool ShownToday() const;
    void RequestShow();
};
