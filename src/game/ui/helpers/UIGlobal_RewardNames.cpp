/*
 * Works out what a reward's name stands for and how to show it. JustifyRewardType sorts the name
 * into a kind, and the crediting, prefab, count and title methods branch on that kind. A name that
 * matches no listed spelling counts as a prefab, so objects need no entry in the table. Lookups of
 * object data go through s_rewards and fall back to the plain name, an empty text or a bare count
 * when it is null. Season names and JSON lists of rewards are handled apart from the kinds.
 */
#include "game/ui/helpers/UIGlobal.h"

#include "game/core/data/CurrencyWallet.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// The kinds of reward that are currencies.
std::optional<CurrencyID> CurrencyOf(RewardNameType type) {
    // An empty result doubles as the test for "not a currency" in the methods below; timed energy
    // and the counters land there too.
    switch (type) {
    case RewardNameType::Gems: return CurrencyID::Premium;
    case RewardNameType::Coin: return CurrencyID::Emblems;
    case RewardNameType::Stone: return CurrencyID::Stone;
    case RewardNameType::Energy: return CurrencyID::Energy;
    default: return std::nullopt;
    }
}

// How long that many objects of a timed boost last; 0 for a name without a definition.
int BoostSeconds(const UIGlobal::Rewards* rewards, const std::string& name, int count) {
    // The strength is rounded up before it is multiplied: 3 objects of strength 2.5 last 3 * 3 = 9
    // seconds, not 8.
    const std::optional<float> strength = rewards ? rewards->ObjectStrength(name) : std::nullopt;
    return strength ? count * Math::CeilToInt(*strength) : 0;
}

} // namespace

// Spellings match exactly and by case: "gems" is Gems, but "GEMS" is in no list and comes out as
// Prefab. A new spelling must stand under one kind only, as the first match wins.
RewardNameType UIGlobal::JustifyRewardType(const std::string& name) {
    using enum RewardNameType;
    static const std::pair<RewardNameType, std::vector<std::string>> kSpellings[] = {
        {Gems, {"Gems", "gems", "Gem", "gem"}},
        {Coin, {"Coin", "Coins", "coin", "coins", "Gold", "gold", "golds"}},
        {Stone, {"Stone", "Stones", "stone", "stones"}},
        {Energy, {"Energy", "energy"}},
        {TumlinInfinityEnergy, {"TumlinEnergy", "tumlinenergy"}},
        {Puzzle_pieces, {"Puzzle_pieces"}},
        {Organize_Props, {"Organize_Props"}},
        {Coin_Tower, {"Coin_Tower"}},
        {CollectCardPackage, {"Season_Pack1", "Season_Pack2", "Season_Pack3", "Season_Pack4", "Season_Pack5"}},
    };
    for (const auto& [type, spellings] : kSpellings) {
        if (Lists::Contains(spellings, name))
            return type;
    }
    return Prefab;
}

// Always fills prefabName, and returns true only if that is the name as given. "Coin" yields the
// icon prefab of Emblems and false; "Puzzle_pieces" is neither a currency nor the boost, so it
// stays as it is and returns true.
bool UIGlobal::IsRewardNamePrefab(const std::string& name, std::string& prefabName) {
    const RewardNameType type = JustifyRewardType(name);
    const std::optional<CurrencyID> currency = CurrencyOf(type);
    const bool isBoost = type == RewardNameType::TumlinInfinityEnergy;
    prefabName = currency ? GetCurrencyPrefabByCurrencyID(*currency) : isBoost ? "Tumlin_Energy_0" : name;
    return !currency && !isBoost;
}

// True tells the caller that the kind belongs here and must not be tried as an object.
bool UIGlobal::TryCreditCurrency(RewardNameType type, int count, const std::string& reason) {
    // Gems must be tested first: CurrencyOf knows them as well and would send them through
    // GrantPastCap with the other currencies.
    if (type == RewardNameType::Gems)
        CurrencyWallet::Grant(CurrencyID::Premium, count, reason);
    else if (const auto currency = CurrencyOf(type))
        CurrencyWallet::GrantPastCap(*currency, count, reason);
    else if (type == RewardNameType::TumlinInfinityEnergy || type == RewardNameType::Organize_Props ||
             type == RewardNameType::Coin_Tower) {
        if (s_rewards)
            s_rewards->CreditCounter(type, count);
    } else
        return false;
    return true;
}

std::string UIGlobal::GetCurrencyPrefabByCurrencyID(CurrencyID currencyID) {
    return CurrencyWallet::IconPrefab(currencyID);
}

// Only the name that IsRewardNamePrefab fills in matters here, not its result. An object without a
// prefab of its own is shown under that name.
std::string UIGlobal::GetGiftRewardShowPrefabName(const std::string& name) {
    std::string resolved;
    IsRewardNamePrefab(name, resolved);
    const std::optional<std::string> prefab = s_rewards ? s_rewards->ObjectPrefab(resolved) : std::nullopt;
    return prefab ? *prefab : resolved;
}

// The number means different things by name. For "TumlinEnergy" it is already seconds, so 5400
// shows as one hour and thirty minutes. For "Tumlin_Energy_" and "Element_InfiniteEnergy" names it
// counts objects, which BoostSeconds turns into a duration. Otherwise 50 reads "+50" for a
// currency and "x50" for the rest.
std::string UIGlobal::GetGiftRewardShowCount(const std::string& name, int num) {
    // A gold pass's card counts no amount: its number is the month that it waits for.
    if (num < 1 || name == "battlepass")
        return "";
    const RewardNameType type = JustifyRewardType(name);
    if (type == RewardNameType::TumlinInfinityEnergy)
        return GetFormatTime(num, 2);
    // A boost without a known duration falls through to the plain "x" count.
    if (name.starts_with("Tumlin_Energy_") && BoostSeconds(s_rewards, name, num) > 0)
        return GetFormatTime(BoostSeconds(s_rewards, name, num), 2);
    if (name.starts_with("Element_InfiniteEnergy") && BoostSeconds(s_rewards, name, num) > 0)
        return GetTimespanString_OneUnit(TimeSpan::FromSeconds(BoostSeconds(s_rewards, name, num)));
    return Concat(CurrencyOf(type) ? "+" : "x", num);
}

// The kind comes from name, but an object's title is looked up by prefabName, so both must
// describe the same reward.
std::string UIGlobal::GetCurrencyNameOrPrefabName(const std::string& name, const std::string& prefabName) {
    switch (JustifyRewardType(name)) {
    case RewardNameType::Prefab: {
        const auto object = s_rewards ? s_rewards->ObjectDisplayName(prefabName) : std::nullopt;
        return object.value_or("");
    }
    case RewardNameType::Gems: return ScriptLocalization::Get("Obj/Name/Premium_1_Root");
    case RewardNameType::Coin: return ScriptLocalization::Get("Obj/Chain/Magic Currency");
    case RewardNameType::Stone: return ScriptLocalization::Get("Obj/Chain/Stone Bricks");
    case RewardNameType::Energy: return ScriptLocalization::Get("UI/Main/Energy");
    default: return "";
    }
}

// Swaps the season letter in a name for that of the current season and keeps the rest. In season
// 2, "SN_CH1_A" becomes "SN_CH1_B", "SN_CH_A_Free" becomes "SN_CH_B_Free" and "SN_A12" becomes
// "SN_B12". A name of another form comes back unchanged.
std::string UIGlobal::TryGetSeasonItemNowPrefab(const std::string& oldName) {
    static const Regex kChest("SN_CH[1-3]_[ABCD]"), kFreeChest("SN_CH_[ABCD]_Free"), kRichChest("SN_CH_[ABCD]_Rich"),
        kItem("SN_[ABCD]\\d{1,2}");
    if (!oldName.starts_with("SN_"))
        return oldName;
    // Only seasons 1 to 4 have a letter, A to D; outside them, or without s_rewards, the name
    // stays as it was.
    const int season = s_rewards ? s_rewards->CurrentSeason() : 0;
    if (season < 1 || season > 4)
        return oldName;

    const char letter = static_cast<char>('A' + season - 1);
    if (kChest.IsMatch(oldName))
        return oldName.substr(0, 7) + letter;
    if (kFreeChest.IsMatch(oldName))
        return oldName.substr(0, 6) + letter + "_Free";
    if (kRichChest.IsMatch(oldName))
        return oldName.substr(0, 6) + letter + "_Rich";
    return kItem.IsMatch(oldName) ? Concat("SN_", letter, oldName.substr(4)) : oldName;
}

// True means that the text was a JSON array, not that it held rewards: entries that do not parse
// are left out, so the list may be empty. It is emptied first, so a failure leaves no old rewards
// in it.
bool UIGlobal::TryToGiftReward(const std::string& json, std::vector<GiftReward>& rewardList) {
    rewardList.clear();
    const std::optional<Json> list = Json::TryParse(json);
    if (!list || !list->IsArray())
        return false;
    for (const Json& entry : list->Items()) {
        if (const auto reward = s_rewards ? s_rewards->ParseReward(entry.ToString()) : std::nullopt)
            rewardList.push_back(*reward);
    }
    return true;
}
