/*
 * Loads the super three pack, the double-reward windows and the 3-day pack from the remote
 * configuration, then answers which of them may show and records what was bought. InitSystem does
 * the loading behind isInit, and the CanShow methods call it themselves, while IsDoublePackReward
 * answers false until it has run. The super three pack's buy state lives in the key/value store
 * and belongs to one window by its end date: a window with another end clears it. That pack is
 * judged by the client's clock, the double-reward windows by the server's.
 */
#include "game/economy/offers/PushPackSystem.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

constexpr const char* kBuyEndKey = SuperThreePackData::MMKey_SuperThreeEndDate;
constexpr const char* kBuyInfoKey = SuperThreePackData::MMKey_SuperThreeBuyInfo;
constexpr const char* kFreeKey = SuperThreePackData::MMKey_SuperThreeCollectedFree;
// The save ids of products 1 to 3; bit i of the buy state stands for the (i+1)th.
constexpr const char* kProductIds[] = {"superthree1", "superthree2", "superthree3"};
// The members of a product's first "items" object that hold its rewards.
constexpr const char* kRewardMembers[] = {"item_1", "item_2", "item_3", "item_4", "item_5"};
// Bounds the walk from a window's configured dates to its current cycle; a window that needs 1000
// or more shifts to reach now is passed over.
constexpr int kMostSteps = 1000;

// A time with a zone keeps it; one without is taken as UTC at the same clock time. "+00:00" is
// caught by its plus sign, and "-05:00" by the offset, which is not zero. Unreadable text gives
// MinValue, which the super three reader treats as a window without a start.
DateTimeOffset ParseUtc(const Json& text) {
    const std::string value = text.ToString();
    if (const auto parsed = DateTimeOffset::TryParse(value))
        return Text::Contains(value, "+") || Text::EndsWith(value, "Z") || parsed->Offset() != TimeSpan()
                   ? *parsed
                   : DateTimeOffset(parsed->DateTime(), TimeSpan());
    return DateTimeOffset::MinValue();
}

// Reads the first element of "items", where each reward member holds "name,count". A member
// without exactly one comma, or whose count is no number, is dropped on its own. An empty result
// tells ReadSuperThreePack to leave the product out.
std::vector<GiftReward> ItemsOf(const Json& product) {
    std::vector<GiftReward> rewards;
    const Json items = ServerUtils::Nested(product["items"]);
    if (!items.IsArray() || items.Size() == 0)
        return rewards;
    const Json first = ServerUtils::Nested(items[0]);
    for (const char* member : kRewardMembers) {
        const auto parts = Text::Split(first[member].ToString(), ',');
        if (parts.size() != 2)
            continue;
        if (const auto count = Parse::Int(Text::Trim(parts[1])))
            rewards.push_back({UIGlobal::TryGetSeasonItemNowPrefab(Text::Trim(parts[0])), *count});
    }
    return rewards;
}

// Compares UTC calendar days, not 24-hour spans: a stamp made at 23:59 is no longer today two
// minutes later.
bool StampIsToday(int64_t ticks) {
    const DateTime stamp(ticks);
    const DateTime today = DateTime::UtcNow();
    return stamp.Year() == today.Year() && stamp.Month() == today.Month() && stamp.Day() == today.Day();
}

} // namespace

// Returns a reference, so the reader assigns products through it. A number other than 1 or 2
// selects the third.
Shared<PremiumCurrencyPackDefinition>& SuperThreePackData::packItem(int number) {
    return number == 1 ? packItem1 : number == 2 ? packItem2 : packItem3;
}

std::string& SuperThreePackData::discount(int number) {
    return number == 1 ? discount1 : number == 2 ? discount2 : discount3;
}

// Marks the gift as collected and stores that before answering true, so a repeated call gets
// false. The reward is not handed out here. ReadSuperThreePack clears the mark when a new window
// begins.
bool SuperThreePackData::TryCollectedFreeItem() {
    if (isCollectedFree)
        return false;
    isCollectedFree = true;
    CampKeys::SetBool(kFreeKey, true);
    return true;
}

// The guard is set before the reading starts. ReloadGame clears it, so the next call reads the
// configuration afresh.
void PushPackSystem::InitSystem() {
    if (isInit)
        return;
    isInit = true;
    ReadSuperThreePack(RemoteConfigSystem::GetRemoteConfig_String("SuperValuePack3"),
                       TimeSystem::ClientDateTimeOffsetUtcNow());
    // Empty text clears both list and flag. Text that cannot be read leaves the list empty and the
    // flag as it was, so no window can match either way.
    const auto readDouble = [](const char* key, std::vector<DoubleRewardPackData>& list, bool& flag) {
        const std::string text = RemoteConfigSystem::GetRemoteConfig_String(key);
        list.clear();
        if (text.empty()) {
            flag = false;
            return;
        }
        if (auto read = ReadDoubleRewardPacks(text)) {
            list = std::move(*read);
            flag = true;
        }
    };
    readDouble("DoublePack", DoubleRewardPackList, GetRemoteConfigSuccess_DoubleRewardPack);
    readDouble("DoublePack_Christmas", DoubleRewardPackXmasList, GetRemoteConfigSuccess_DoubleRewardPackXmas);
    SuperThreeDayPack = MakeShared<RemoteValue3DayPackData>();
    SuperThreeDayPack->InitPack();
}

// Restores the stored buy state first, then takes the first configured window that holds now. The
// order matters: the stored end date decides whether that state still belongs to the window found.
void PushPackSystem::ReadSuperThreePack(const std::string& text, DateTimeOffset now) {
    const auto pack = MakeShared<SuperThreePackData>();
    // The end date's key stands for the whole buy state. Without it the start lies after the end,
    // which keeps CanShowSuperThreePack false until a window is found.
    if (CampKeys::HasKey(kBuyEndKey, CampKeys::From::KeyValueStore)) {
        pack->endDate = DateTimeOffset(CampKeys::GetLong(kBuyEndKey, 0, CampKeys::From::KeyValueStore), TimeSpan());
        pack->buyInfo = CampKeys::GetInt(kBuyInfoKey, 0, CampKeys::From::KeyValueStore);
        pack->isCollectedFree = CampKeys::GetBool(kFreeKey, false, CampKeys::From::KeyValueStore);
    } else {
        pack->startDate = DateTimeOffset::MaxValue();
        pack->endDate = DateTimeOffset::MinValue();
    }
    pack->hasLoadData = true;
    SuperThreePack = pack;
    const std::optional<Json> windows = text.empty() ? std::nullopt : Json::TryParse(text);
    // An absent or empty list is a valid answer and switches the pack off. Text that is not JSON
    // is logged below and leaves the flag alone.
    if (text.empty() || (windows && (!windows->IsArray() || windows->Size() == 0))) {
        GetRemoteConfigSuccess_SuperThreePack = false;
        return;
    }
    if (!windows) {
        LogUtils::LogErrorToSDK("[InitSuperThreePack]");
        return;
    }
    for (const Json& value : windows->Items()) {
        const Json window = ServerUtils::Nested(value);
        DateTimeOffset start = ParseUtc(window["start"]);
        DateTimeOffset end = ParseUtc(window["end"]);
        const int cycle = std::max(0, Parse::Int(window["cycle"].ToString()).value_or(0));
        // An unreadable end is MinValue too, so this also drops a window that lacks one.
        if (start == DateTimeOffset::MinValue() || start >= end)
            continue;
        bool current = false;
        // Shifts the window by whole cycles until it holds now or lies ahead. With a cycle of 7
        // and a window from the 1st to the 4th, now on the 16th moves it to 8-11 and then to
        // 15-18, which is current. On the 12th the walk stops at 15-18 with nothing current, as
        // now falls into the gap.
        for (int step = 0; step < kMostSteps; ++step) {
            if (now < start)
                break;
            if (now < end) {
                current = true;
                break;
            }
            // A window without a cycle runs once and is not moved.
            if (now > end && cycle < 1)
                break;
            if (now > end) {
                start = start.AddDays(cycle);
                end = end.AddDays(cycle);
            }
        }
        if (!current)
            continue;
        pack->startDate = start;
        // Another end means another run of the window, so the purchases and the free gift start
        // over. Compare before endDate is overwritten below. Moving the end of a running window in
        // the configuration has the same effect.
        if (pack->endDate != end) {
            pack->buyInfo = 0;
            pack->isCollectedFree = false;
            CampKeys::SetLong(kBuyEndKey, end.UtcTicks());
            CampKeys::SetInt(kBuyInfoKey, 0);
            CampKeys::SetBool(kFreeKey, false);
        }
        pack->endDate = end;
        // A product without a pay id or rewards leaves its slot null, so users of packItem must
        // check for that.
        for (int i = 0; i < 3; ++i) {
            const Json product = ServerUtils::Nested(window[Concat("pay", i + 1)]);
            const std::string payId = product["payID"].ToString();
            const std::vector<GiftReward> rewards = ItemsOf(product);
            if (payId.empty() || rewards.empty())
                continue;
            pack->packItem(i + 1) = PremiumCurrencyPackDefinition::Create(
                kProductIds[i], payId, rewards, 0, Parse::Float(product["price"].ToString()).value_or(0));
            pack->discount(i + 1) = product["discount"].ToString();
        }
        if (const Json free = ServerUtils::Nested(window["free"]); free.Has("items"))
            pack->freegiftRewardList = ItemsOf(free);
        // The first current window wins; later ones in the list are not looked at.
        GetRemoteConfigSuccess_SuperThreePack = true;
        return;
    }
}

// An empty optional means the text was unreadable, while an empty list is a valid result. Past and
// future windows are kept, since IsCurrent is asked at each query. A window with an unreadable end
// is never current, because its end is MinValue.
std::optional<std::vector<DoubleRewardPackData>> PushPackSystem::ReadDoubleRewardPacks(const std::string& text) {
    const std::optional<Json> windows = Json::TryParse(text);
    if (!windows || !windows->IsArray()) {
        LogUtils::LogErrorToSDK("[InitDoubleRewardPack]");
        return std::nullopt;
    }
    std::vector<DoubleRewardPackData> list;
    for (const Json& value : windows->Items()) {
        const Json window = ServerUtils::Nested(value);
        DoubleRewardPackData data;
        data.startDate = ParseUtc(window["startDate"]);
        data.endDate = ParseUtc(window["endDate"]);
        for (const Json& id : window["double"].Items())
            data.doubleSaveIDList.push_back(id.ToString());
        list.push_back(std::move(data));
    }
    return list;
}

// Looks at the plain windows; the Christmas list plays no part here. A window's end is exclusive,
// so at that very moment the pack gives its normal amount.
bool PushPackSystem::IsDoublePackReward(const std::string& saveID) {
    if (saveID.empty() || !isInit || !GetRemoteConfigSuccess_DoubleRewardPack)
        return false;
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    return std::ranges::any_of(DoubleRewardPackList, [&](const DoubleRewardPackData& window) {
        return window.IsCurrent(now) && Lists::Contains(window.doubleSaveIDList, saveID);
    });
}

// A missing tutorial manager counts as no tutorial running.
bool PushPackSystem::TipGatesOpen() const {
    const auto tutor = UI_TutorManager::Instance();
    return GuidePlayManager::IsNoPlay() && LevelDataManager::HasWonFirstLevel() && !(tutor && tutor->IsTutoring());
}

// `loaded` and `windows` refer to members that InitSystem fills. Passing the flag by value would
// freeze it as it was before the first load, and the first call would find nothing.
std::optional<DateTimeOffset> PushPackSystem::DoublePackTipDue(const bool& loaded,
                                                               const std::vector<DoubleRewardPackData>& windows,
                                                               const char* shownKey) {
    InitSystem();
    if (!loaded || !TipGatesOpen())
        return std::nullopt;
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    const auto window = std::ranges::find_if(windows, [&](const auto& w) { return w.IsCurrent(now); });
    if (window == windows.end())
        return std::nullopt;
    // The countdown dates are set before the daily check, so they are up to date even when today's
    // tip was already shown.
    DoubleRewardPackData::currentStartDate = window->startDate;
    DoubleRewardPackData::currentEndDate = window->endDate;
    if (CampKeys::HasKey(shownKey, CampKeys::From::KeyValueStore) &&
        StampIsToday(CampKeys::GetLong(shownKey, 0, CampKeys::From::KeyValueStore)))
        return std::nullopt;
    return now;
}

bool PushPackSystem::CanShowDoublePackReward() {
    return DoublePackTipDue(GetRemoteConfigSuccess_DoubleRewardPack, DoubleRewardPackList, SaveKey_ShowDoublePackReward)
        .has_value();
}

bool PushPackSystem::CanShowDoublePackRewardXmas() {
    return DoublePackTipDue(GetRemoteConfigSuccess_DoubleRewardPackXmas, DoubleRewardPackXmasList,
                            SaveKey_ShowDoublePackRewardXmas)
        .has_value();
}

bool PushPackSystem::BuySuperThreeItemsSuccessCB(const Shared<PremiumCurrencyPackDefinition>& def) {
    if (!def || def->SaveID.empty())
        return false;
    // Doubling works on a copy; changing the definition itself would double it again at the next
    // purchase.
    std::vector<GiftReward> rewards = def->GiftRewards;
    if (def->isDoubleReward)
        for (GiftReward& reward : rewards)
            reward.num *= 2;
    UIGlobal::GiveReward_WithTip("", rewards, EnumEconEarnType::SUPERPACK_BUY, false, true);
    // The rewards are already given, so trouble in recording the purchase must not turn the result
    // into false.
    try {
        if (!SuperThreePack)
            InitSystem();
        if (!SuperThreePack)
            return true;
        // Buying products 1 and 3 sets bits 0 and 2, which makes buyInfo 5. Buying the same
        // product again changes nothing.
        for (int i = 0; i < 3; ++i)
            if (def->SaveID == kProductIds[i])
                SuperThreePack->buyInfo |= 1 << i;
        CampKeys::SetInt(kBuyInfoKey, SuperThreePack->buyInfo);
        SaveSet::Request(0);
        ZoAnalyticsHelper::CustomSendEvent("superpackthree_buy_item",
                                           {{"label", SuperThreePack->endDate.ToString()}, {"payid", def->VantelID}});
    } catch (const std::exception&) {
    }
    return true;
}

// Outside a home area this returns before anything is loaded. Both ends of the window are
// inclusive here.
bool PushPackSystem::CanShowSuperThreePack() {
    if (!PlayState::InAHomeArea())
        return false;
    InitSystem();
    const auto pack = SuperThreePack;
    const DateTimeOffset now = TimeSystem::ClientDateTimeOffsetUtcNow();
    return GetRemoteConfigSuccess_SuperThreePack && pack && pack->startDate < pack->endDate &&
           pack->endDate != DateTimeOffset::MinValue() && pack->startDate <= now && now <= pack->endDate;
}

// Picks the egg or monster with the highest VisibleLevel from product 3; on a tie the earlier
// reward stays. Without such a reward the last one in the list is shown, and without a loaded
// product 3 the answer is empty.
std::string PushPackSystem::GetSuperThreePackBestReward() {
    if (!SuperThreePack || !SuperThreePack->packItem3 || SuperThreePack->packItem3->GiftRewards.empty())
        return "";
    const auto& rewards = SuperThreePack->packItem3->GiftRewards;
    Shared<MatchObjectDefinition> best;
    for (const GiftReward& reward : rewards) {
        Shared<MatchObjectDefinition> definition;
        if (!MatchObjectDefinition::TryGetValue(reward.name, definition) ||
            (!definition->IsEgg && !definition->IsAMonsterDef()))
            continue;
        if (!best || definition->VisibleLevel > best->VisibleLevel)
            best = definition;
    }
    return best ? best->PrefabName : UIGlobal::GetGiftRewardShowPrefabName(rewards.back().name);
}
