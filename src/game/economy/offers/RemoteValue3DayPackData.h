#pragma once

class PremiumCurrencyPackDefinition;

// TODO(push-packs): not built yet.

// The pack that pays on three days running.
class RemoteValue3DayPackData {
public:
    void InitPack() {}
    bool IsShowTime() const { return false; }
    bool IsCanReceive() const { return false; }
    DateTime GetShowEndTime() const { return {}; }
    // The purchase of the pack, whichever instance is live.
    static bool PaySuccess(const Shared<PremiumCurrencyPackDefinition>&) { return false; }
};
