/*
 * Runs a trade board that is open for a window of time, which can repeat in cycles. Info loads the
 * saved board, reads the remote settings, finds the current window, draws orders where none were
 * drawn and opens the board once the player's power reaches the limit. Steps that wait for server
 * time or for the window's start or end lead back to Info through ReInfo. The set-up steps share
 * isInfoSuccess: a step that fails clears it and so stops those after it. Trades end in
 * FinishExchange, which marks the slot, pays, saves and announces the change.
 */
#include "game/goals/trade/FarmPanelManager.h"

#include "game/backend/ServerManager.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/trade/LevelRefreshManager.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootTable.h"

namespace {

using Orders = std::vector<FarmEventBaseData>;

constexpr size_t kUnlockEntries = 5;
constexpr int kUsesPerWindow = 5;

// The upper bound is at least 1, so the range stays valid when there are no candidates or their
// weights add up to 0.
int RollFor(const Orders& candidates) {
    return Globals::RandomInt(1, std::max(Lists::Sum(candidates, [](const auto& order) { return order.Weight; }), 1));
}

// An excluded order passes its turn on to the next, so a walk can end empty while candidates remain.
std::optional<FarmEventBaseData> PickOrder(const Orders& candidates, int roll,
                                           const std::vector<std::string>& excluded = {}) {
    // Walks the weights until one covers what is left of the roll. With weights 5, 3 and 2, a roll
    // of 7 passes the first, leaves 2 and takes the second. If the second is excluded, the roll
    // falls to -1 and the third is taken; if the third is excluded, a roll of 9 ends with nothing.
    // The loop copies each order, so the amount set below doesn't reach the pool.
    for (FarmEventBaseData order : candidates) {
        if (order.Weight >= roll && !Lists::Contains(excluded, order.Quest_ID)) {
            // "3,8" asks for a random amount between 3 and 8, and "5" for exactly 5. An unreadable
            // first number counts as 1, an unreadable second one as equal to the first.
            const auto range = Text::Split(order.Requested_Amount_Range, ',');
            const int least = Parse::Int(range[0]).value_or(1);
            order.Requested_Amount =
                range.size() == 2 ? Globals::RandomInt(least, Parse::Int(range[1]).value_or(least)) : least;
            return order;
        }
        roll -= order.Weight;
    }
    return std::nullopt;
}

// Called once for each pool row while the pool is read, so a row keeps the reward picked here
// until the next read. A throw ends the reading of the whole pool, not just of the row.
std::string PickRewardFrom(const std::string& lootName) {
    const auto table = Globals::TryGetLoot(lootName);
    const auto items = table ? table->GetAllLoots() : std::vector<std::string>();
    if (items.empty())
        throw Error("The trade reward table " + lootName + " is unknown or empty.");
    return Globals::RandomElement(items);
}

// "Gems,5;Coins,20" becomes two gifts. With a single pair the second gift keeps its empty name,
// and GiveGift leaves it out. An amount that isn't a number throws.
std::array<GiftReward, 2> ParseBonusPack(const std::string& text) {
    std::array<GiftReward, 2> pack;
    const auto parts = Text::Split(text, ';');
    for (int i = 0; i < Lists::Count(parts); ++i) {
        const auto pair = Text::Split(parts[i], ',');
        Lists::At(pack, i) = {pair[0], Parse::IntOrThrow(Lists::At(pair, 1))};
    }
    return pack;
}

void PayTrade(const std::vector<RewardPackItem>& rewards) {
    RewardPackSystem::Instance()->GiveReward(rewards, true, ShowUIType::AddFirst, "", true);
}

void RedrawOpenBoard() {
    FarmPanelManager::OnBoardChanged.Raise();
}

} // namespace

// Does its work once; ReInfo lowers isInfoed to have it run again. The order matters: the saved
// board must be there before RefreshTime compares its startId, and RefreshTime must have settled
// the window before orders are drawn.
void FarmPanelManager::Info() {
    if (std::exchange(isInfoed, true))
        return;
    // Raised before any new step is registered, so that steps left over from an earlier set-up
    // carry an older number and do nothing.
    ++m_timerGeneration;
    LoadData();
    if (const auto spawner = LevelRefreshManager::Instance(); spawner && isCanHideArrow())
        spawner->HideBoatArrow();
    ReadJson();
    // ReadSettings leaves out entries that it can't parse, so a single bad number makes one of the
    // lists too short and stops the set-up here.
    isInfoSuccess = isInfoSuccess && id_json.size() == kUnlockEntries && cost_json.size() == kUnlockEntries;
    if (isInfoSuccess)
        RefreshTime(startTime, endTime, cycle);
    // RefreshTime may just have reset the board for a new window. That clears hasDrawnFront, and
    // the new window gets its own orders here.
    if (!farmPanelData->hasDrawnFront)
        RandomQuestTarget();
    if (!isInfoSuccess)
        return;
    SetEndTimer();
    // Set-up is done, but the board isn't open yet. The flag stays down until OpenBoard raises it,
    // either right below or later from UpdatePower when the player's power has grown enough.
    isInfoSuccess = false;
    isNeedCheckPower = true;
    if (UIGlobal::GetHomeTumlinsPower() >= limit)
        OpenBoard();
}

void FarmPanelManager::ReInfo() {
    isInfoSuccess = true;
    isInfoed = false;
    Info();
}

// Wraps a step for later use. It remembers the generation at the time of wrapping and runs the
// step only if no further set-up has begun by then; otherwise an old timer could end or restart a
// window that has since been replaced.
Action<> FarmPanelManager::UnlessSetUpAgain(void (FarmPanelManager::*step)()) {
    return Bind(this, [this, step, generation = m_timerGeneration] {
        if (generation == m_timerGeneration)
            (this->*step)();
    });
}

// The flags are set even where no boat can appear, so outside a home area the board still counts
// as open. The boat comes before the guide because CreateGuide_1 moves the camera to it.
void FarmPanelManager::OpenBoard() {
    isNeedCheckPower = false;
    isInfoSuccess = true;
    const auto spawner = LevelRefreshManager::Instance();
    if (!spawner || !PlayState::InAHomeArea())
        return;
    spawner->SpawnBoat();
    if (!farmPanelData->isGuided)
        CreateGuide_1();
}

// OpenBoard clears isNeedCheckPower, so later rises in power don't open the board a second time.
void FarmPanelManager::UpdatePower(int power) {
    if (isNeedCheckPower && power >= limit && !ServerManager::FirestoreRestoring)
        OpenBoard();
}

void FarmPanelManager::ReadJson() {
    // ReadPool appends, so rows of an earlier read have to go first.
    farmEventBaseDatas.clear();
    const std::string pool = RemoteConfigSystem::GetRemoteConfig(k_DataResourceFileName);
    const std::string settings = RemoteConfigSystem::GetRemoteConfig("Ship_Trade_v2");
    const bool read = !pool.empty() && !settings.empty() && Log::Guard("ship trade settings", [&] {
        ReadPool(Json::Parse(pool));
        ReadSettings(Json::Parse(settings));
    });
    if (!read)
        isInfoSuccess = false;
}

// A row is left out when one of its three numbers can't be read or one of its four texts is null;
// the other rows still count.
void FarmPanelManager::ReadPool(const Json& rows) {
    constexpr const char* kTexts[] = {"Quest ID", "Requested Item ID", "Requested Amount Range", "Reward 1 ID"};
    for (const Json& row : rows.Items()) {
        const auto plots = Parse::Int(row["UnlockPlots"].ToString());
        const auto weight = Parse::Int(row["Weight"].ToString());
        const auto amount = Parse::Int(row["Reward 1 Amount"].ToString());
        if (!plots || !weight || !amount || Lists::Any(kTexts, [&](const char* key) { return row[key].IsNull(); }))
            continue;
        farmEventBaseDatas.push_back({.Quest_ID = row["Quest ID"].ToString(),
                                      .UnlockPlots = *plots,
                                      .Weight = *weight,
                                      .Requested_Item_ID = row["Requested Item ID"].ToString(),
                                      .Requested_Amount_Range = row["Requested Amount Range"].ToString(),
                                      .Reward_ID = PickRewardFrom(row["Reward 1 ID"].ToString()),
                                      .Reward_Amount = *amount});
    }
}

// A setting that is missing or unreadable keeps its present value. The bonus packs take the order
// of their entries in the settings, which is the index that GiveGift uses.
void FarmPanelManager::ReadSettings(const Json& settings) {
    limit = settings["limit"].AsInt(limit);
    cycle = settings["cycle"].AsInt(cycle);
    startTime = DateTimeOffset::TryParse(settings["start"].ToString()).value_or(startTime);
    endTime = DateTimeOffset::TryParse(settings["end"].ToString()).value_or(endTime);
    if (!settings["data"].IsNull())
        rewrds_json = Lists::Select(settings["data"].Members(),
                                    [](const auto& pack) { return ParseBonusPack(pack.second.ToString()); });
    if (settings["unlock"].IsNull())
        return;
    id_json.clear();
    cost_json.clear();
    for (const auto& [name, entry] : settings["unlock"].Members()) {
        if (const auto power = Parse::Int(entry["unlockPlots"].ToString()))
            id_json.push_back(*power);
        if (const auto gems = Parse::Int(entry["cost"].ToString()))
            cost_json.push_back(*gems);
    }
}

// A save that can't be read may have filled some fields before the error, so the whole board is
// replaced with a fresh one and saved over the broken text.
void FarmPanelManager::LoadData() {
    if (!farmPanelData || !CampKeys::HasKey(SaveID, CampKeys::From::KeyValueStore))
        farmPanelData = MakeShared<FarmPanelData>();
    const std::string text = CampKeys::GetString(SaveID, "", CampKeys::From::KeyValueStore);
    if (text.empty())
        return;
    try {
        farmPanelData->ReadJson(Json::Parse(text));
    } catch (const Error& failure) {
        Log::Error(std::string("LoadData error in FarmPanelManager___") + failure.what());
        farmPanelData = MakeShared<FarmPanelData>();
        SaveData();
    }
}

// The board's week, its trades and its refreshes are saved as they change.
void FarmPanelManager::SaveData() {
    const std::string text = farmPanelData->ToJson().Dump();
    // Text that hasn't changed is not written, nor is a save requested for it.
    if (CampKeys::HasKey(SaveID) && CampKeys::GetString(SaveID) == text)
        return;
    CampKeys::SetString(SaveID, text);
    SaveSet::Request();
}

// Empties the board for another window: orders, trades, purchases, bonuses and the order count all
// go. Only isGuided is carried over, so a player who has finished the guide doesn't get it again.
void FarmPanelManager::ResetData() {
    FarmPanelData fresh;
    fresh.isGuided = farmPanelData->isGuided;
    for (FarmPanelData::Slot& slot : fresh.slots)
        slot.leftRefreshTimes = kUsesPerWindow;
    *farmPanelData = fresh;
}

// Finds the window that holds the present server time and raises isInfoSuccess only if there is
// one. Without server time, or before the start, it arranges for ReInfo to try again. A window
// that is over and has no cycle, or whose start isn't before its end, gets no further try.
void FarmPanelManager::RefreshTime(DateTimeOffset start, DateTimeOffset end, int cycleDays) {
    isInfoSuccess = false;
    if (!TimeSystem::IsGetServerSuccess())
        return TimeSystem::TryExecuteWithServerTime(UnlessSetUpAgain(&FarmPanelManager::ReInfo));
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    if (start >= end || (end <= now && cycleDays <= 0))
        return;
    if (end <= now) {
        // Moves a past window on by whole cycles until its end lies ahead. With a cycle of 7 days
        // and an end 14 days ago, this is (14 / 7 + 1) * 7 = 21 days, which puts the end 7 days
        // from now. If the window is shorter than the cycle, the moved start may still lie ahead,
        // hence the next check.
        const int days = ((now - end).Days() / cycleDays + 1) * cycleDays;
        start = start.AddDays(days);
        end = end.AddDays(days);
    }
    if (start > now) {
        TimeSystem::Instance()->AddTimer(start, {}, UnlessSetUpAgain(&FarmPanelManager::ReInfo));
        return;
    }
    isInfoSuccess = true;
    startTime = start;
    endTime = end;
    // A saved startId that differs means that the board belongs to another window. An empty one
    // belongs to a board that is still fresh and needs no reset.
    if (!farmPanelData->startId.empty() && farmPanelData->startId != start.ToString())
        ResetData();
    farmPanelData->startId = start.ToString();
    SaveData();
}

void FarmPanelManager::SetEndTimer() {
    TimeSystem::Instance()->AddTimer(endTime, {}, UnlessSetUpAgain(&FarmPanelManager::OnWindowEnd));
}

// The event comes before the reset, so its handlers still find the old window's board. The emptied
// board must be saved before ReInfo, because Info loads the saved text again.
void FarmPanelManager::OnWindowEnd() {
    OnWindowEnded.Raise();
    ResetData();
    SaveData();
    isNeedCheckPower = false;
    ReInfo();
    // Still down after ReInfo when no window is open now or the player's power is below the limit;
    // the boat then has to go.
    if (const auto spawner = LevelRefreshManager::Instance(); spawner && !isInfoSuccess)
        spawner->RemoveBoat();
}

// The three currencies have no discovery state to pass, so orders that ask for them can come up
// from the start.
bool FarmPanelManager::CheckDiscovered(const std::string& name) const {
    if (name == "Stones" || name == "Coins" || name == "Gems")
        return true;
    Shared<MatchObjectDefinition> object;
    return MatchObjectDefinition::TryGetValue(name, object) &&
           (object->m_discoveryState == DiscoveryItemStateID::JustDiscoveredAndUnlockable ||
            object->m_discoveryState == DiscoveryItemStateID::Discovered);
}

Orders FarmPanelManager::FrontCandidates() const {
    return Lists::Where(farmEventBaseDatas, [this](const auto& order) {
        return !order.Quest_ID.starts_with("Ads") && !order.Quest_ID.starts_with("Eggs") &&
               CheckDiscovered(order.Requested_Item_ID);
    });
}

// The egg order is drawn last and decides the result: if its pool gives none, isInfoSuccess falls
// and Info stops before it sets the end timer.
void FarmPanelManager::RandomQuestTarget() {
    if (!isInfoSuccess)
        return;
    RandomQuest6Front();
    RandomQuest2Last();
    isInfoSuccess = farmPanelData->slots[FarmPanelData::k_eggSlot].order.has_value();
    SaveData();
}

// Quest IDs already picked are excluded, so the front slots don't show the same order twice. A
// slot for which the walk finds nothing is left empty.
void FarmPanelManager::RandomQuest6Front() {
    const Orders candidates = FrontCandidates();
    std::vector<std::string> picked;
    int roll = RollFor(candidates);
    for (int i = 0; i < FarmPanelData::k_frontSlotCount; ++i) {
        if (const auto& order = farmPanelData->slots[i].order = PickOrder(candidates, roll, picked)) {
            picked.push_back(order->Quest_ID);
            roll = RollFor(candidates);
        }
    }
    farmPanelData->hasDrawnFront = true;
}

void FarmPanelManager::RandomQuest2Last() {
    RandomPoolAd();
    RandomPoolEggs();
}

void FarmPanelManager::RandomTop6(int index) {
    // Includes the order being replaced, so the slot can't draw the same one again.
    std::vector<std::string> shown;
    for (int i = 0; i < FarmPanelData::k_frontSlotCount; ++i)
        if (const auto& order = farmPanelData->slots[i].order)
            shown.push_back(order->Quest_ID);
    const Orders candidates = FrontCandidates();
    farmPanelData->slots.at(index).order = PickOrder(candidates, RollFor(candidates), shown);
}

// Writes only when an order was found, so an empty pool leaves the slot as it was. RandomTop6, in
// contrast, empties its slot when nothing is found.
void FarmPanelManager::RedrawFromPool(int index, const std::string& prefix) {
    const Orders candidates =
        Lists::Where(farmEventBaseDatas, [&](const auto& order) { return order.Quest_ID.starts_with(prefix); });
    if (const auto order = PickOrder(candidates, RollFor(candidates)))
        farmPanelData->slots[index].order = order;
}

void FarmPanelManager::RandomPoolAd() {
    RedrawFromPool(FarmPanelData::k_adSlot, "Ads");
}

void FarmPanelManager::RandomPoolEggs() {
    RedrawFromPool(FarmPanelData::k_eggSlot, "Eggs");
}

// Spends one redraw without looking at the count or the cool-down, so both must be checked before
// the call.
void FarmPanelManager::RandomOneTask(int index) {
    if (index == FarmPanelData::k_adSlot)
        RandomPoolAd();
    else if (index == FarmPanelData::k_eggSlot)
        RandomPoolEggs();
    else
        RandomTop6(index);
    farmPanelData->slots[index].isTraded = false;
    --farmPanelData->slots[index].leftRefreshTimes;
    SaveData();
    RedrawOpenBoard();
}

void FarmPanelManager::ResetTop6(int index) {
    if (index >= 0 && index < FarmPanelData::k_frontSlotCount)
        farmPanelData->slots[index].isTraded = false;
}

void FarmPanelManager::ResetQuest6Front() {
    for (int i = 0; i < FarmPanelData::k_frontSlotCount; ++i)
        ResetTop6(i);
}

void FarmPanelManager::ResetQuest2Last() {
    ResetAdTask();
    ResetEggsTask();
}

void FarmPanelManager::ResetAdTask() {
    farmPanelData->slots[FarmPanelData::k_adSlot].isTraded = false;
}

void FarmPanelManager::ResetEggsTask() {
    farmPanelData->slots[FarmPanelData::k_eggSlot].isTraded = false;
}

TimeSpan FarmPanelManager::GenCoolDownTimeSpan(int index) {
    return TimeSpan::FromMinutes(index < FarmPanelData::k_frontSlotCount ? 1 : 6);
}

// A slot with no redraws left gets no new cool-down, as there is nothing to wait for.
void FarmPanelManager::SetCoolDown(int index) {
    if (FarmPanelData::Slot& slot = farmPanelData->slots.at(index); slot.leftRefreshTimes > 0)
        slot.nextCanRefreshTime =
            (TimeSystem::ServerDateTimeOffsetNow() + GenCoolDownTimeSpan(index)).ToUnixTimeMilliseconds();
}

void FarmPanelManager::FinishExchange(const RewardPackItem& reward, int index) {
    FarmPanelData& board = *farmPanelData;
    nowHitNum = totalHitNum = 0;
    board.slots.at(index).isTraded = true;
    ++board.completeTaskNum;
    SetCoolDown(index);

    bool paid = false;
    // The flag is set before the pack is given, so each pack is given once at most, even if the
    // count passes its mark again and again. GiveGift stands to the left of || so that an earlier
    // payment can't keep it from being called.
    for (int pack = 0; pack < Lists::Count(board.isBonusPaid); ++pack)
        if (board.completeTaskNum >= (pack + 1) * k_ordersPerBonus && !std::exchange(board.isBonusPaid[pack], true))
            paid = GiveGift(pack, reward) || paid;
    if (!paid)
        PayTrade({reward});
    SaveData();
    DailyGoalsManager::Instance()->RegistAction_CompleteFarmPanel(GameActionTypeID::CompleteFarmPanel,
                                                                  reward.ShowPrefabName());
    RedrawOpenBoard();
    if (const auto spawner = LevelRefreshManager::Instance(); spawner && isCanHideArrow())
        spawner->HideBoatArrow();
}

// The trade's own reward travels in the pack, which makes one payment of both. False means that
// the settings hold no such pack, and FinishExchange then pays the reward alone.
bool FarmPanelManager::GiveGift(int index, const RewardPackItem& reward) {
    if (!Lists::HasIndex(rewrds_json, index))
        return false;
    std::vector<RewardPackItem> items;
    for (const GiftReward& gift : rewrds_json[index])
        if (!gift.name.empty())
            items.emplace_back(gift.name, gift.num);
    items.push_back(reward);
    PayTrade(items);
    return true;
}

void FarmPanelManager::CompleteTrade(const FarmEventBaseData& order, int index) {
    ReportSlot("farm_trade", index);
    FinishExchange(RewardPackItem(order.Reward_ID, order.Reward_Amount), index);
}

void FarmPanelManager::ReportSlot(const std::string& event, int index) {
    // Slots are reported counting from 1, so index 0 goes out as 1.
    ZoAnalyticsHelper::FirebaseTrackEvent(
        event, {{"eventid", ToText(Instance()->farmPanelData->startId)}, {"index", ToText(index + 1)}});
}

void FarmPanelManager::CostCallback(int index) {
    if (index > 0 && index < FarmPanelData::k_slotCount)
        farmPanelData->slots[index].isBought = true;
    SaveData();
}

// A time that is empty or unreadable counts as 1970, so it never holds a refresh back.
DateTimeOffset FarmPanelManager::NextRefreshTime(int button) const {
    return DateTimeOffset::TryParse(farmPanelData->refreshButtons.at(button).nextCanRefreshTime)
        .value_or(DateTime::UnixEpoch());
}

bool FarmPanelManager::CanRefresh(int button) const {
    return farmPanelData->refreshButtons.at(button).leftRefreshTime > 0 &&
           NextRefreshTime(button) <= TimeSystem::ServerDateTimeOffsetNow();
}

// Takes one use and starts the wait, or changes nothing and returns false. It doesn't save; the
// refresh methods do so after they have drawn the new orders.
bool FarmPanelManager::UseRefresh(int button, TimeSpan wait) {
    if (!CanRefresh(button))
        return false;
    FarmPanelData::RefreshButton& state = farmPanelData->refreshButtons[button];
    state = {state.leftRefreshTime - 1, (TimeSystem::ServerDateTimeOffsetNow() + wait).ToString()};
    return true;
}

void FarmPanelManager::RefreshQuest6Front() {
    if (!UseRefresh(0, TimeSpan::FromMinutes(5)))
        return;
    RandomQuest6Front();
    ResetQuest6Front();
    SaveData();
}

void FarmPanelManager::RefreshQuest2Last() {
    if (!UseRefresh(1, TimeSpan::FromMinutes(30)))
        return;
    RandomQuest2Last();
    ResetQuest2Last();
    SaveData();
}

// The next refresh time is set to the present moment, so both buttons can be used at once. Saving
// is left to the caller.
void FarmPanelManager::ResetRefreshBtnData() {
    farmPanelData->lastResetRefreshTime = TimeSystem::ServerDateTimeOffsetNow().ToString();
    farmPanelData->refreshButtons.fill({kUsesPerWindow, farmPanelData->lastResetRefreshTime});
}

// Each 7.5 orders add 0.18 to the slider: 15 orders give (2 - 1) * 0.18 + 0.1 = 0.28 and 30 give
// 0.64. From 45 on it stays at 1.
float FarmPanelManager::GetSliderValue() const {
    const int orders = farmPanelData->completeTaskNum;
    return orders == 0 ? 0 : std::min(1.f, (orders / 7.5f - 1) * 0.18f + 0.1f);
}

TimeSpan FarmPanelManager::LeftSecondTime() const {
    return endTime - TimeSystem::ServerDateTimeOffsetNow();
}

// A slot that is traded but has redraws left can still bring a new order, so the arrow goes only
// when every slot is both traded and out of redraws.
bool FarmPanelManager::isCanHideArrow() const {
    return Lists::All(farmPanelData->slots,
                      [](const auto& slot) { return slot.isTraded && slot.leftRefreshTimes <= 0; });
}

// Leaves isUpdatedPower unset when something else is on screen, so a later opening can try again.
// Once set, it holds until ResetData, which clears it for the next window.
void FarmPanelManager::CreateGuide_1() {
    if (farmPanelData->isUpdatedPower || UIManager::Instance()->HasUIShow() || UI_TutorManager::AnyTutoring() ||
        PlayState::GameState != GameStateID::InLevel)
        return;
    farmPanelData->isUpdatedPower = true;
    SaveData();
    if (Shared<TomeTip> tip; TomeTip::Tips.TryGetValue(TipStr_1, tip))
        tip->ShowWithKivo();
    const auto spawner = LevelRefreshManager::Instance();
    if (!spawner || !spawner->spawnBoat || !Camera::Main())
        return;
    // The camera stops to the lower left of the boat: for a boat at (10, 5) it moves to (8.85,
    // 3.65).
    Tweens::MoveToXY(Camera::Main()->Object(), spawner->spawnBoat->Position().XY() - Vec2(1.15, 1.35), 0.8f,
                     Space::World)
        .SetEase(Ease::InOutCubic);
    CameraManager::SetZoom(6.63f);
}

// Starting from 0, the calls raise tips 1, 3, 4 and so on; 2 is skipped.
void FarmPanelManager::CreateGuide_2() {
    tipNum = tipNum == 1 ? 3 : tipNum + 1;
    OnGuideTipShown.Raise(tipNum);
}

// Only here does isGuided become true, which stops OpenBoard from starting the guide, in later
// windows too.
void FarmPanelManager::EndGuide_2() {
    tipNum = 0;
    farmPanelData->isGuided = true;
    SaveData();
    OnGuideEnded.Raise();
}
