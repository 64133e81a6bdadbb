#pragma once

#include "game/core/patterns/Singleton.h"

class MatchObjectDefinition;
class PremiumCurrencyPackDefinition;

// The one-hour offer that may follow a merge made from the creature book: two Tumlins of the next tier of the merged
// one's chain (three after a merge of five), for money. At most five offers a push day, an hour apart, in a camp of
// more than 12 Tumlin Power; the HUD keeps a running offer until it ends or is bought.
class TumlinsBookGiftPackSystem : public SingletonClass<TumlinsBookGiftPackSystem> {
public:
    static constexpr const char* TumlinsBookGiftPack = "TumlinsBookPack";
    static constexpr int ShowPackPowerLimit = 13;
    static constexpr int kPushesADay = 5;
    static constexpr const char* LimitTimesKey = "LimitTimesKey";
    static constexpr const char* pushGiftPackCD = "PushGiftPackCD";
    static constexpr const char* endDateTimeKey = "endDateTimeKey";
    static constexpr const char* PrefabNameKey = "TumlinsBookPack_prefabName";
    static constexpr const char* IsMatch5Key = "TumlinsBookPack_isMatch5";
    static constexpr const char* EndTimeKey = "TumlinsBookPack_EndTime";

    // After a merge from the book. True when the offer was pushed.
    bool CheckCanPushTumlinsBookGiftPack(bool isMatch5, const std::string& prefabName);
    // The HUD button: shows the running offer again.
    void OpenCurPackPanel();
    // A bought offer ends.
    void BuyGiftPackLog(const Shared<PremiumCurrencyPackDefinition>& def);
    // The book is shown: a push day that has ended starts the next one.
    void RefreshLimitTimes();
    void Debug();

    // The offer for a merge of that definition, or none for anything but a Tumlin of tier 1 to 3 whose chain goes on.
    static Shared<PremiumCurrencyPackDefinition> GetPackDefinition(bool isMatch5,
                                                                   const Shared<MatchObjectDefinition>& def);
    bool IsCD();

    bool HasGift() const;
    bool CanShowPack() const;
    static std::string Save_prefabName();
    static void Save_prefabName(const std::string& name);
    static bool Save_isMatch5();
    static void Save_isMatch5(bool isMatch5);
    static DateTimeOffset Save_EndTime();
    static void Save_EndTime(DateTimeOffset end);

    int LimitTimesValue = kPushesADay;
    DateTime endDateTime;
    TimeSpan Ts;
    int64_t CDStartTime = 0;

private:
    static void OpenPanel(const Shared<PremiumCurrencyPackDefinition>& pack);
};
