#pragma once

class MatchObjectDefinition;
class PremiumCurrencyPackDefinition;

class PlayerUtils {
public:
    static bool IsPremiumLand4AfterSevenDays();
    // Keeps a product that was made at run time, so that its order can be delivered after a restart.
    static void SavePremiumCurrencyPackDefinitionPrefs(const Shared<PremiumCurrencyPackDefinition>& product,
                                                       bool cover);
    static Shared<PremiumCurrencyPackDefinition> GetPremiumCurrencyPackDefinitionPrefs(int payId);
};

// What each object is worth in the choose-your-own pack.
class MarketUtils {
public:
    static void AddMarket(const Shared<MatchObjectDefinition>& definition);

    static inline OrderedMap<std::string, float> Prices;
    static inline std::vector<std::string> ShowList;
};
