/*
 * Runs the lucky draw: it reads the pool and the ticket packs from remote values, draws rewards by
 * weight and keeps tickets and counts with the camp. ShowOrHideBtn drives the event, loading the
 * configuration, starting a new window when the stored one has ended, showing the button and
 * giving out rewards that still wait. PlayDice with a count charges and draws, and hands the
 * rewards back to its caller. TempSaveReward stores rewards until CheckSaveAndSend gives them.
 */
#include "game/economy/gifts/MysteryBoxManager.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/data/BundleItem.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/DateTimeExtensions.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/UIPanelData_MysteryBoxTicketShop.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Saved values are found by these names, so a changed name makes the stored value read as its
// default.
constexpr const char* kBoxLastEndKey = "MysteryBox_LastEndTime";
constexpr const char* kBoxTicketKey = "MysteryBox_TicketAmount";
constexpr const char* kBoxFreeDrawKey = "MysteryBox_FreeDrawState";
constexpr const char* kBoxWatchAdKey = "MysteryBox_WatchADTime";
constexpr const char* kBoxAccumulateKey = "MysteryBox_AccumulateTimes";
constexpr const char* kBoxPendingKey = "MysteryBox_TempSaveReward";
constexpr const char* kBoxDrawTimesKey = "MysteryBox_TodayDrawTimes";
constexpr const char* kBoxLastDrawKey = "MysteryBox_LastDrawTime";
constexpr const char* kBoxQuotaKey = "MysteryBox_QuotaPackBuyTimes";
constexpr const char* kBoxLayerKey = "MysteryBox_PackLayer";
constexpr const char* kBoxPackBuyTimesKey = "MysteryBox_PackBuyTimes";

// The draw's tickets, counts and rewards waiting to be given are saved with the camp, and a change asks for a save;
// a save of an older version kept them in the key/value store.
constexpr CampKeys::From kBoxOldStore = CampKeys::From::KeyValueStore;

DateTime BoxReadTime(const char* key) {
    return ServerUtils::ToServerUTCTime(CampKeys::GetString(key, "", kBoxOldStore));
}

// The time is stored as text, which BoxReadTime turns back through ToServerUTCTime.
void BoxWriteTime(const char* key, DateTime time) {
    CampKeys::SetString(key, time.ToString());
    SaveSet::Request(0);
}

// The total is the upper bound of a roll, so it must be taken over the same entries the roll then
// walks through.
int BoxTotalWeight(const std::vector<MysteryBoxManager::RewardData>& entries) {
    int total = 0;
    for (const auto& entry : entries)
        total += entry.weight;
    return total;
}

MysteryBoxManager::MysteryBoxConfig BoxReadPool(const Json& json) {
    MysteryBoxManager::MysteryBoxConfig config;
    config.openTime = json["openTime"].ToString();
    config.endTime = json["endTime"].ToString();
    // The values are placed by position, so their order must follow the fields of RewardData; the
    // ticket packs below are filled the same way.
    for (const Json& item : json["poolsList"].Items())
        config.poolsList.push_back({item["id"].AsInt(), item["rewardStr"].ToString(), item["weight"].AsInt(),
                                    item["isSpReward"].AsBool(), item["rarity"].AsInt()});
    return config;
}

MysteryBoxManager::MysteryBoxTicketPackConfig BoxReadTickets(const Json& json) {
    MysteryBoxManager::MysteryBoxTicketPackConfig config;
    // Without an array ticketDataList stays unset, and GetTicketPacks then answers an empty list.
    if (!json["ticketDataList"].IsArray())
        return config;
    config.ticketDataList.emplace();
    for (const Json& item : json["ticketDataList"].Items())
        config.ticketDataList->push_back(
            {item["gemNum"].AsInt(), item["ticketNum"].AsInt(), item["billingID"].AsInt(), item["limitTime"].AsInt()});
    return config;
}

} // namespace

Shared<RewardItem> MysteryBoxManager::RewardData::GetReward() const {
    if (rewardStr.empty())
        return MakeShared<RewardItem>("", 0);
    // "gems,5" gives five gems; a missing or unreadable count gives 0.
    const auto parts = Text::Split(rewardStr, ',');
    return MakeShared<RewardItem>(parts[0], parts.size() > 1 ? Parse::Int(parts[1]).value_or(0) : 0);
}

void MysteryBoxManager::LoadRemoteConfig() {
    // The flag goes up on the first call, whatever comes of it, so repeated calls from
    // ShowOrHideBtn do not read the values again.
    if (std::exchange(m_loaded, true))
        return;
    const std::string pool = RemoteConfig::TryGetRemoteConfig("mysteryBoxPack");
    const std::string tickets = RemoteConfig::TryGetRemoteConfig("mysteryBoxTicket");
    // The draw needs both values; with one missing, neither is taken.
    if (pool.empty() || tickets.empty())
        return;
    const std::optional<Json> poolJson = Json::TryParse(pool);
    const std::optional<Json> ticketJson = Json::TryParse(tickets);
    if (!poolJson || !poolJson->IsObject() || !ticketJson || !ticketJson->IsObject()) {
        // Read once a run, so a broken value is reported once and the draw stays hidden until the next start.
        Log::Error("The lucky draw's remote values are no JSON objects; the lucky draw stays closed");
        return;
    }
    // Assigned after both values have passed the checks, so there is no pool with the tickets of a
    // failed read.
    m_pool = BoxReadPool(*poolJson);
    m_tickets = BoxReadTickets(*ticketJson);
}

void MysteryBoxManager::Debug_ReloadConfig() {
    // The flag must fall before LoadRemoteConfig, which otherwise returns at once. The two times
    // are derived from the pool and have to go with it, or the old window would stay in force.
    m_loaded = false;
    m_pool.reset();
    m_tickets.reset();
    m_openTime.reset();
    m_endTime.reset();
    LoadRemoteConfig();
}

// The parsed time is kept until Debug_ReloadConfig, so it should first be asked for once the pool
// is there. IsValid checks HasConfig before it does.
DateTime MysteryBoxManager::OpenTime() {
    if (!m_openTime)
        m_openTime = ServerUtils::ToServerUTCTime(m_pool ? m_pool->openTime : "");
    return *m_openTime;
}

DateTime MysteryBoxManager::EndTime() {
    if (!m_endTime)
        m_endTime = ServerUtils::ToServerUTCTime(m_pool ? m_pool->endTime : "");
    return *m_endTime;
}

bool MysteryBoxManager::IsValid() {
    if (!HasConfig() || DrawnObject::TotalDragonPower < kOpenPower)
        return false;
    const DateTime now = TimerSystem::UtcNow().UtcDateTime();
    // Both ends of the window count as open.
    return now >= OpenTime() && now <= EndTime();
}

// Can be called at any time: it returns early once the button is bound, and asks the HUD again
// while it is not.
bool MysteryBoxManager::BindWidgets() {
    if (m_button)
        return true;
    const std::optional<HudParts> parts = HudEntry ? HudEntry() : std::nullopt;
    if (!parts)
        return false;
    m_button = parts->button;
    m_pip = parts->pip;
    m_countdown = parts->countdown;
    return static_cast<bool>(m_button);
}

void MysteryBoxManager::ShowOrHideBtn(bool forceHide) {
    if (!HasConfig())
        LoadRemoteConfig();
    if (!HasConfig())
        return;
    if (!forceHide && PlayState::InAHomeArea() && IsValid()) {
        // Runs while the window is valid, so the end that Reset stores is the current window's and
        // not one already past.
        CheckIfNeedRefresh();
        // The event is raised when the button's state really changes, not on each call.
        if (BindWidgets() && !m_button->IsActiveSelf()) {
            m_button->SetActive(true);
            OnButtonShownChanged.Raise();
        }
    } else {
        if (BindWidgets() && m_button->IsActiveSelf()) {
            m_button->SetActive(false);
            OnButtonShownChanged.Raise();
        }
        // Raised on every pass through this branch, also when the button was already hidden, so
        // listeners must bear repeated calls.
        onEventEnd.Raise();
    }
    RefreshPip();
    // Rewards left over from an earlier draw are given here, whether the button is shown or
    // hidden.
    CheckSaveAndSend();
}

void MysteryBoxManager::CheckIfNeedRefresh() {
    // If the stored end is 10 May and the new window runs to 20 May, the first valid look on 12
    // May resets and stores the 20th; later looks then find an end still ahead.
    if (GetLastEndTime() < DateTime::UtcNow())
        Reset();
}

// Clears the counts that belong to one window. The tickets and the rewards waiting to be given are
// left alone.
void MysteryBoxManager::Reset() {
    SetLastEndTime(EndTime());
    SetQuotaPackBuyTimes(0);
    SetPackLayer(0);
    SetAccumulateTimes(0);
    SetFreeDrawState(false);
    // The epoch lies before the window opens, so HasWatchADThisTime answers false again.
    SetWatchADTime(DateTime::UnixEpoch());
}

void MysteryBoxManager::SetUpdate() {
    if (BindWidgets() && m_countdown)
        m_countdown->SetText(GetCountDownTime());
    RefreshPip();
}

std::string MysteryBoxManager::GetCountDownTime() {
    return UIGlobal::GetFormatTime_BySecond_TwoUnit(EndTime() - TimerSystem::ServerUtcNow().UtcDateTime());
}

void MysteryBoxManager::RefreshPip() {
    // The pip calls for attention while this window's ad is unwatched or a free draw waits.
    if (BindWidgets() && m_pip)
        m_pip->SetActive(!HasWatchADThisTime() || GetFreeDrawState());
}

bool MysteryBoxManager::HasWatchADThisTime() {
    const DateTime watched = GetWatchADTime();
    // An ad counts for the window in which it was watched, so a time from an earlier window does
    // not.
    return watched > OpenTime() && watched < EndTime();
}

// Picks one special entry by weight among the special ones alone. With weights 3 and 7, a roll of
// 3 falls to 0 and takes the first, while a roll of 4 leaves 1 and goes on to the second. The
// answer is -1 when there is none.
int MysteryBoxManager::GetSpRewardID() const {
    if (!m_pool)
        return -1;
    std::vector<const RewardData*> specials;
    int total = 0;
    for (const RewardData& entry : m_pool->poolsList) {
        if (entry.isSpReward) {
            specials.push_back(&entry);
            total += entry.weight;
        }
    }
    if (specials.empty())
        return -1;
    int roll = Globals::RandomInt(1, total);
    for (const RewardData* entry : specials) {
        roll -= entry->weight;
        if (roll < 1)
            return entry->id;
    }
    return -1;
}

// Falls back instead of failing: one gem without a pool, and the pool's last entry for an unknown
// id.
Shared<RewardItem> MysteryBoxManager::GetRewardByID(int id) const {
    if (!m_pool || m_pool->poolsList.empty())
        return MakeShared<RewardItem>("gems", 1);
    for (const RewardData& entry : m_pool->poolsList)
        if (entry.id == id)
            return entry.GetReward();
    return m_pool->poolsList.back().GetReward();
}

// Makes one draw and charges nothing; tickets and the daily count belong to the overload that
// takes a number of times.
Shared<RewardItem> MysteryBoxManager::PlayDice() {
    const int accumulated = GetAccumulateTimes();
    const int specialId = GetSpRewardID();
    // Once kPityDraws draws have passed without a special reward, the next one is taken from the
    // special entries and the count starts over. A pool with no special entry goes on to the
    // normal roll.
    if (accumulated >= kPityDraws && specialId >= 0) {
        SetAccumulateTimes(0);
        return GetRewardByID(specialId);
    }
    // Counted before the roll; a special reward won by the roll below sets it back to 0.
    SetAccumulateTimes(accumulated + 1);
    const auto& pool = GetPoolsList();
    // An empty pool gives a null reward, which TempSaveReward skips.
    if (pool.empty())
        return {};
    int roll = Globals::RandomInt(1, BoxTotalWeight(pool));
    Log::Info(Concat("lucky draw roll ", roll));
    // The entry that brings the roll to 0 or below wins. With weights 70 and 30, a roll of 70
    // takes the first, and 71 leaves 1 and takes the second. An entry of weight 0 is passed over,
    // as it cannot lower the roll.
    for (const RewardData& entry : pool) {
        roll -= entry.weight;
        if (roll > 0)
            continue;
        if (entry.isSpReward && specialId >= 0)
            SetAccumulateTimes(0);
        return entry.GetReward();
    }
    Log::Error("The lucky draw's roll ran past its pool");
    return pool.back().GetReward();
}

// Returns false with no rewards and nothing charged when the draw cannot take place. The daily
// limit is checked once before drawing, so a batch that starts below it is drawn whole.
bool MysteryBoxManager::PlayDice(int times, std::vector<Shared<RewardItem>>& rewards) {
    rewards.clear();
    // Without a pool there is nothing to draw, and nothing is charged.
    if (GetPoolsList().empty() || GetDrawTimes() > kDailyDrawLimit - 1)
        return false;
    // The free draw pays for a single draw; a batch leaves it waiting and costs tickets.
    if (times == 1 && GetFreeDrawState()) {
        SetFreeDrawState(false);
        RefreshPip();
        rewards.push_back(PlayDice());
    } else {
        // Checked here because UseTicket ignores an amount it cannot cover and reports nothing,
        // which would let the draws go ahead unpaid.
        if (GetTicketAmount() < times)
            return false;
        UseTicket(times);
        for (int i = 0; i < times; ++i)
            rewards.push_back(PlayDice());
    }
    SetLastDrawTime(TimerSystem::ServerUtcNow().UtcDateTime());
    // Free draws count towards the day's limit as well.
    SetDrawTimes(GetDrawTimes() + times);
    return true;
}

// Flattens the text and reads it two pieces at a time: "gems,5;wood,2" becomes gems, 5, wood, 2
// and so two rewards. A last piece without a partner is dropped.
std::vector<Shared<RewardItem>> MysteryBoxManager::ParsePending(const std::string& text) {
    std::vector<std::string> pieces;
    for (const std::string& pair : Text::Split(text, ';'))
        for (const std::string& piece : Text::Split(pair, ','))
            pieces.push_back(piece);
    std::vector<Shared<RewardItem>> rewards;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2)
        rewards.push_back(MakeShared<RewardItem>(pieces[i], Parse::Int(pieces[i + 1]).value_or(0)));
    return rewards;
}

void MysteryBoxManager::TempSaveReward(std::vector<Shared<RewardItem>> rewards) {
    // The stored text is replaced as a whole, so the rewards already waiting are added first or
    // they would be lost.
    Lists::AddRange(rewards, GetTempSaveReward());
    std::vector<std::string> pairs;
    for (const auto& reward : rewards)
        if (reward)
            pairs.push_back(Concat(reward->PrefabName(), ",", reward->Num()));
    CampKeys::SetString(kBoxPendingKey, JoinText(";", pairs));
    SaveSet::Request(0);
}

std::vector<Shared<RewardItem>> MysteryBoxManager::GetTempSaveReward() {
    return CampKeys::HasKey(kBoxPendingKey, kBoxOldStore)
               ? ParsePending(CampKeys::GetString(kBoxPendingKey, "", kBoxOldStore))
               : std::vector<Shared<RewardItem>>();
}

void MysteryBoxManager::CheckSaveAndSend() {
    if (!CampKeys::HasKey(kBoxPendingKey, kBoxOldStore))
        return;
    // Read before the key goes, since the key holds the only copy used here.
    const auto pending = GetTempSaveReward();
    // Deleted before the rewards are given, so a further call finds nothing and does not give them
    // twice.
    CampKeys::DeleteKey(kBoxPendingKey);
    SaveSet::Request(0);
    if (!pending.empty())
        UIGlobal::GiveReward_WithTip("", RewardItem::Lines(pending), EnumEconEarnType::MysteryBox, false, false);
}

void MysteryBoxManager::OpenDrawAnimPanel() {
    // Without a waiting reward there is nothing to reveal, and the panel stays closed.
    if (!GetTempSaveReward().empty())
        UIManager::Instance()->OpenUIPanel(DrawAnimKey, UIShowLayer::Popup);
}

void MysteryBoxManager::OpenPackPanel() {
    if (!IsValid())
        return;
    UIManager::Instance()->CloseAllUI();
    // Packs and products are built from the same list in the same order, so the product at a place
    // belongs to the pack at that place.
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_MysteryBoxTicketShop>(GetTicketPacks(), MakeTicketProducts()));
}

void MysteryBoxManager::OpenPanel() {
    if (IsValid())
        UIManager::Instance()->OpenUIPanel(PanelKey, UIShowLayer::Normal, ShowUIType::AddFirst);
}

// Each product's save id comes from its place, counted from 1. ClaimFreePack builds the same ids
// and purchases are counted under them, so a reordered remote list attaches old counts to other
// packs.
std::vector<Shared<PremiumCurrencyPackDefinition>> MysteryBoxManager::MakeTicketProducts() const {
    std::vector<Shared<PremiumCurrencyPackDefinition>> products;
    int number = 0;
    for (const MysteryBoxTicketData& pack : GetTicketPacks()) {
        BundleItem ticket;
        ticket.BundleItemID = TicketName;
        ticket.Amount = pack.ticketNum;
        products.push_back(PremiumCurrencyPackDefinition::Create(Concat(PackSaveIdPrefix, ++number),
                                                                 ToText(pack.billingID), pack.gemNum, {ticket}));
    }
    return products;
}

// The reason has no effect on the result. Amounts of 0 or less are ignored, so a gain cannot take
// tickets away.
void MysteryBoxManager::GainTicket(int amount, const std::string& /*reason*/) {
    if (amount > 0)
        SetTicketAmount(GetTicketAmount() + amount);
}

void MysteryBoxManager::UseTicket(int amount) {
    // An amount above the balance changes nothing, which keeps the balance from going below 0.
    if (amount > 0 && amount <= GetTicketAmount())
        SetTicketAmount(GetTicketAmount() - amount);
}

// Adds the tickets and counts the purchase together, so the count that ClaimFreePack checks keeps
// up with what was delivered.
void MysteryBoxManager::DeliverTicketPack(const std::string& saveId, int tickets) {
    GainTicket(tickets, saveId);
    CountPackBought(saveId);
}

bool MysteryBoxManager::IsFreePack(const PremiumCurrencyPackDefinition& product) {
    // Free means that the first item is the ticket, the price is 0 gems and the pay id is 0; all
    // three must hold.
    return !product.BundleItems.empty() && product.BundleItems.front().BundleItemID == TicketName &&
           product.NumberOfGems == 0 && ToText(product.PayID) == "0";
}

bool MysteryBoxManager::ClaimFreePack(const PremiumCurrencyPackDefinition& product) {
    if (!IsFreePack(product))
        return false;
    // The shop's packs are saved by their place: the first is "MysteryBox_Pack_1".
    const std::vector<MysteryBoxTicketData>& packs = GetTicketPacks();
    for (size_t i = 0; i < packs.size(); ++i) {
        if (product.SaveID != Concat(PackSaveIdPrefix, i + 1))
            continue;
        // A limit of 0 or less means no limit. With a limit of 2, the third claim finds 2 already
        // counted and is refused.
        if (packs[i].limitTime > 0 && PackBought(product.SaveID) >= packs[i].limitTime)
            return false;
        break;
    }
    // A free pack adds one ticket a claim, whatever it shows.
    DeliverTicketPack(product.SaveID, 1);
    return true;
}

int MysteryBoxManager::PackBought(const std::string& saveId) {
    // The save id itself is the key. This count is separate from GetPackBuyTimes, which goes by
    // billing id.
    return CampKeys::GetInt(saveId, 0, kBoxOldStore);
}

void MysteryBoxManager::CountPackBought(const std::string& saveId) {
    CampKeys::SetInt(saveId, PackBought(saveId) + 1);
    SaveSet::Request(0);
}

float MysteryBoxManager::GetDrawProbability(const RewardData& entry) const {
    const int total = BoxTotalWeight(GetPoolsList());
    // An entry of weight 5 in a total of 50 gives 0.1. The casts matter, as whole-number division
    // would give 0. The guaranteed special draw is not reflected in this figure.
    return total > 0 ? static_cast<float>(entry.weight) / static_cast<float>(total) : 0;
}

bool MysteryBoxManager::IsSpReward(const std::string& name) const {
    // Compares the name alone, so the number of items given plays no part.
    for (const RewardData& entry : GetPoolsList())
        if (entry.isSpReward && entry.GetReward()->PrefabName() == name)
            return true;
    return false;
}

std::string MysteryBoxManager::GetSpRewardName() const {
    std::vector<std::string> names;
    for (const RewardData& entry : GetPoolsList()) {
        if (!entry.isSpReward)
            continue;
        const auto reward = entry.GetReward();
        // Rewards without a definition have no display name and are left out. The others read as
        // name, "x" and number, joined by commas.
        if (const auto definition = MatchObjectDefinition::GetDefinition(reward->PrefabName()))
            names.push_back(Concat(definition->Name(), "x", reward->Num()));
    }
    return JoinText(",", names);
}

const std::vector<MysteryBoxManager::RewardData>& MysteryBoxManager::GetPoolsList() const {
    // The function returns a reference, so the empty case needs a list that outlives the call.
    // References into the pool hold until Debug_ReloadConfig drops it.
    static const std::vector<RewardData> none;
    return m_pool ? m_pool->poolsList : none;
}

const std::vector<MysteryBoxManager::MysteryBoxTicketData>& MysteryBoxManager::GetTicketPacks() const {
    static const std::vector<MysteryBoxTicketData> none;
    return m_tickets && m_tickets->ticketDataList ? *m_tickets->ticketDataList : none;
}

int MysteryBoxManager::GetTicketAmount() const {
    return CampKeys::GetInt(kBoxTicketKey, 0, kBoxOldStore);
}
// Sets the count as given, with no range check; GainTicket and UseTicket do the checking.
void MysteryBoxManager::SetTicketAmount(int amount) {
    CampKeys::SetInt(kBoxTicketKey, amount);
    SaveSet::Request(0);
}
bool MysteryBoxManager::GetFreeDrawState() const {
    return CampKeys::GetBool(kBoxFreeDrawKey, false, kBoxOldStore);
}
void MysteryBoxManager::SetFreeDrawState(bool waiting) {
    CampKeys::SetBool(kBoxFreeDrawKey, waiting);
    SaveSet::Request(0);
}
DateTime MysteryBoxManager::GetWatchADTime() {
    // Parsed once and then kept, since RefreshPip asks for it on every update.
    if (!m_watchAdTime)
        m_watchAdTime = BoxReadTime(kBoxWatchAdKey);
    return *m_watchAdTime;
}
void MysteryBoxManager::SetWatchADTime(DateTime time) {
    // The kept time must change with the stored one, or the pip would go on showing the state from
    // before the ad.
    m_watchAdTime = time;
    BoxWriteTime(kBoxWatchAdKey, time);
}
int MysteryBoxManager::GetDrawTimes() const {
    return CampKeys::GetInt(kBoxDrawTimesKey, 0, kBoxOldStore);
}
void MysteryBoxManager::SetDrawTimes(int times) {
    CampKeys::SetInt(kBoxDrawTimesKey, times);
    SaveSet::Request(0);
}
DateTime MysteryBoxManager::GetLastDrawTime() const {
    return BoxReadTime(kBoxLastDrawKey);
}
void MysteryBoxManager::SetLastDrawTime(DateTime time) {
    BoxWriteTime(kBoxLastDrawKey, time);
}
// The draws made since the last special reward or the last Reset.
int MysteryBoxManager::GetAccumulateTimes() const {
    return CampKeys::GetInt(kBoxAccumulateKey, 0, kBoxOldStore);
}
void MysteryBoxManager::SetAccumulateTimes(int times) {
    CampKeys::SetInt(kBoxAccumulateKey, times);
    SaveSet::Request(0);
}
// The end of the window that was last started, which CheckIfNeedRefresh compares with the current
// time.
DateTime MysteryBoxManager::GetLastEndTime() const {
    return BoxReadTime(kBoxLastEndKey);
}
void MysteryBoxManager::SetLastEndTime(DateTime time) {
    BoxWriteTime(kBoxLastEndKey, time);
}
int MysteryBoxManager::GetQuotaPackBuyTimes() const {
    return CampKeys::GetInt(kBoxQuotaKey, 0, kBoxOldStore);
}
void MysteryBoxManager::SetQuotaPackBuyTimes(int times) {
    CampKeys::SetInt(kBoxQuotaKey, times);
    SaveSet::Request(0);
}
int MysteryBoxManager::GetPackLayer() const {
    return CampKeys::GetInt(kBoxLayerKey, 0, kBoxOldStore);
}
void MysteryBoxManager::SetPackLayer(int layer) {
    CampKeys::SetInt(kBoxLayerKey, layer);
    SaveSet::Request(0);
}

int MysteryBoxManager::GetPackLimitTime(int billingID) const {
    for (const MysteryBoxTicketData& pack : GetTicketPacks())
        if (pack.billingID == billingID)
            return pack.limitTime;
    // An unknown billing id has limit 0, which CheckIfCanBuyPack takes as unlimited.
    return 0;
}

int MysteryBoxManager::GetPackBuyTimes(int billingID) const {
    // Each billing id has its own key, such as "MysteryBox_PackBuyTimes_7" for id 7.
    // AddPackBuyTimes must build it the same way.
    return CampKeys::GetInt(Concat(kBoxPackBuyTimesKey, "_", billingID), 0, kBoxOldStore);
}

void MysteryBoxManager::AddPackBuyTimes(int billingID) {
    CampKeys::SetInt(Concat(kBoxPackBuyTimesKey, "_", billingID), GetPackBuyTimes(billingID) + 1);
    SaveSet::Request(0);
}

bool MysteryBoxManager::CheckIfCanBuyPack(int billingID) const {
    const int limit = GetPackLimitTime(billingID);
    // With a limit of 3, two purchases leave 1 and allow another, while three leave 0 and do not.
    return limit < 1 || limit - GetPackBuyTimes(billingID) > 0;
}

void Icon_MysteryBox::SetText(const std::string& text) {
    // The label may be unset, and the text is then dropped.
    if (countdown)
        countdown->SetText(text);
}
