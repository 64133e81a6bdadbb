/*
 * Runs the ship's pass: a repeating window in which finished quests unlock rows of free and gold
 * rewards. Info loads the record, reads the configuration, finds the current window, starts a new
 * cycle if the window changed, and sets the timers; ReInfo and OnCycleOver run it again.
 * FinishExchange pays a row and starts the cooldown whose end shows the next quest. A cycle that
 * ended unfinished or unpaid is copied to battlePassEndata, from which BuyEndedRow and
 * PaySucessAction pay. The quests live in DailyQuestManager and are copied into the record at each
 * save.
 */
#include "game/events/passes/DivoShipBattlePassManager.h"

#include "game/backend/ServerManager.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PackAnalytics.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/quest/Component_DailyQuest_Ship.h"
#include "game/goals/quest/DailyQuest.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Named by the reads of this class's keys, while the writes go without it.
constexpr auto kShipPassOldStore = CampKeys::From::KeyValueStore;
constexpr int kGoldRowsPerPanel = 10;

DateTimeOffset ShipNow() {
    return TimeSystem::ServerDateTimeOffsetNow();
}

// A configuration value: present, not empty, and for a number one that parses.
std::optional<std::string> ConfigText(const Json& row, const char* key) {
    if (!row.Has(key) || row[key].IsNull())
        return std::nullopt;
    std::string text = Text::Trim(row[key].ToString());
    if (text.empty())
        return std::nullopt;
    return text;
}

// An absent, blank or unparsable number gives an empty result, so callers can tell it from a real
// 0.
std::optional<int> ConfigInt(const Json& row, const char* key) {
    const auto text = ConfigText(row, key);
    return text ? Parse::Int(*text) : std::nullopt;
}

// Both cells are needed. A name without a number gives no gift rather than a gift of zero.
std::optional<GiftItem> ConfigGift(const Json& row, const char* nameKey, const char* numKey) {
    const auto name = ConfigText(row, nameKey);
    const auto num = ConfigInt(row, numKey);
    if (!name || !num)
        return std::nullopt;
    return GiftItem(*name, *num);
}

std::vector<GiftItem> ShipGiftsOfJson(const Json& list) {
    return Lists::Select(list.Items(), [](const Json& item) { return GiftItem::FromJson(item); });
}

// The round-trip format keeps the fraction of a second and the offset, so ShipTimeOfJson gets the
// same moment back.
std::string TimeText(DateTimeOffset time) {
    return time.ToString("o");
}

DateTimeOffset ShipTimeOfJson(const Json& value) {
    return DateTimeOffset::Parse(value.ToString()).ToUniversalTime();
}

// Takes a number or its text form. Other text throws, which LoadData catches for the whole record.
int ShipIntOfJson(const Json& value) {
    return value.IsNumber() ? value.AsInt() : Parse::IntOrThrow(value.ToString());
}

bool ShipBoolOfJson(const Json& value) {
    if (value.IsBool())
        return value.AsBool();
    // Takes the text forms in upper or lower case, so "True" reads as true. Other text throws
    // instead of counting as false.
    const std::string text = Text::ToLower(value.ToString());
    if (text != "true" && text != "false")
        throw Error("not a flag: " + text);
    return text == "true";
}

} // namespace

// --- The record ---

Json DivoShipBattlePassManager::DivoShipBattlePassData::ToJson() const {
    const auto gifts = [](const std::vector<GiftItem>& list) {
        Json items = Json::Array();
        for (const GiftItem& gift : list)
            items.Push(gift.ToJson());
        return items;
    };
    Json quests = Json::Array();
    for (const auto& quest : allData)
        quests.Push(quest->ToStored());
    // The same quests are written a second time by id. LoadData rebuilds its map from allData and
    // looks at this member just to see whether it is present.
    Json byId = Json::Object();
    for (const auto& [id, quest] : dataById)
        byId.Set(id, quest->ToStored());
    return Json::Object({{"startId", startId},
                         {"isPay", isPay},
                         {"payID", payID},
                         {"unLockCount", unLockCount},
                         {"lastCompletedTime", TimeText(lastCompletedTime)},
                         {"lastUnlockCount", lastUnlockCount},
                         {"isnewQuestIndicator", isnewQuestIndicator},
                         {"lastUnlockIcon", lastUnlockIcon},
                         {"lastUnlockIconCount", lastUnlockIconCount},
                         {"_startTime", TimeText(_startTime)},
                         {"_endTime", TimeText(_endTime)},
                         {"cycle", cycle},
                         {"normals", gifts(normals)},
                         {"golds", gifts(golds)},
                         {"gems", Json(gems)},
                         {"allData", quests},
                         {"dataById", byId}});
}

// Fills the members in order, so a value that throws leaves the ones before it already changed.
// The quest lists are not read here: LoadData hands them to DailyQuestManager.
void DivoShipBattlePassManager::DivoShipBattlePassData::ReadJson(const Json& json) {
    // A member that the text lacks keeps its value.
    const auto take = [&json](const char* key, auto& member, auto read) {
        if (json.Has(key))
            member = read(json[key]);
    };
    startId = json["startId"].ToString();
    take("isPay", isPay, ShipBoolOfJson);
    take("payID", payID, ShipIntOfJson);
    take("unLockCount", unLockCount, ShipIntOfJson);
    take("lastCompletedTime", lastCompletedTime, ShipTimeOfJson);
    take("lastUnlockCount", lastUnlockCount, ShipIntOfJson);
    take("isnewQuestIndicator", isnewQuestIndicator, ShipBoolOfJson);
    lastUnlockIcon = json["lastUnlockIcon"].ToString();
    take("lastUnlockIconCount", lastUnlockIconCount, ShipIntOfJson);
    take("_startTime", _startTime, ShipTimeOfJson);
    take("_endTime", _endTime, ShipTimeOfJson);
    take("cycle", cycle, ShipIntOfJson);
    take("normals", normals, ShipGiftsOfJson);
    take("golds", golds, ShipGiftsOfJson);
    take("gems", gems, [](const Json& list) {
        return Lists::Select(list.Items(), [](const Json& gem) { return ShipIntOfJson(gem); });
    });
}

// Rows count from 0, so the first exchange reads row 0. The pointer leads into the vector and is
// good until the list is next changed, as ReadRows does by clearing it.
const GiftItem* DivoShipBattlePassManager::DivoShipBattlePassData::Normal(int row) const {
    return Lists::HasIndex(normals, row) ? &normals[size_t(row)] : nullptr;
}

const GiftItem* DivoShipBattlePassManager::DivoShipBattlePassData::Gold(int row) const {
    return Lists::HasIndex(golds, row) ? &golds[size_t(row)] : nullptr;
}

// A row without a price gives an empty result, which BuyEndedRow answers with false.
std::optional<int> DivoShipBattlePassManager::DivoShipBattlePassData::GemPrice(int row) const {
    return Lists::HasIndex(gems, row) ? std::optional<int>(gems[size_t(row)]) : std::nullopt;
}

// --- Set-up ---

DivoShipBattlePassManager::DivoShipBattlePassManager() = default;

Shared<DailyQuestManager> DivoShipBattlePassManager::Quests() {
    return DailyQuestManager::Current();
}

Ref<PopupUIBase> DivoShipBattlePassManager::OpenPanel() {
    // Until FindOpenPanel is set, the panel counts as closed.
    return FindOpenPanel ? FindOpenPanel() : Ref<PopupUIBase>();
}

void DivoShipBattlePassManager::Info() {
    // Set-up runs once. ReInfo and OnCycleOver clear the flag to let it run again.
    if (isInfoed)
        return;
    // The record has to be loaded before ReadJson, which looks at the stored start time to decide
    // whether the configuration must be read at all.
    LoadData();
    LoadTumlinData();
    ReadJson();
    // The flag is set even when reading failed, so further calls to Info return at once until the
    // flag is cleared.
    isInfoed = true;
    if (!isInfoSuccess)
        return;
    const auto quests = Quests();
    if (CycleChanged()) {
        // An empty startId means that no cycle has been recorded yet, so there is no ended one to
        // deal with.
        if (!battlePassData.startId.empty()) {
            // With all exchanges done and the pass paid there is nothing left to sell from the
            // ended cycle, so it is simply reset. Otherwise it is kept for the end-of-cycle
            // screen.
            if (battlePassData.unLockCount >= k_exchangesPerSeason && battlePassData.isPay)
                ResetData();
            else
                KeepEndedCycle();
        }
        // The new id is stored after the old cycle was dealt with, because KeepEndedCycle copies
        // the record while it still carries the old one.
        battlePassData.startId = startIdFromJson;
        if (quests)
            quests->ChooseNewQuest();
        battlePassData.isnewQuestIndicator = true;
        RefreshShip(false);
        SaveData();
    } else if (battlePassData.unLockCount != 0 && battlePassData.unLockCount != k_exchangesPerSeason) {
        // Picks up a cooldown that was running when the game closed, counted from the stored
        // completion time. A round with no exchange yet has no cooldown, and a full one has no
        // next quest to wait for.
        AddTimer(battlePassData.lastCompletedTime.AddHours(cd), &DivoShipBattlePassManager::OnInfoColdDown);
    }
    SetEndTimer();
    // Comes after the cycle check because startId, by now the current cycle's, decides whether the
    // creature names move on.
    TryRefrehTumlinReward(battlePassData.startId);
    if (quests && quests->CanEnable()) {
        quests->Enable();
        quests->SpawnShip();
    }
    isReInfo = false;
}

// isInfoSuccess has to return to true before Info runs, since UpdateJson and RefreshTime both stop
// on a failure left from an earlier run. isReInfo keeps this run from bringing up the end-of-cycle
// screen by itself.
void DivoShipBattlePassManager::ReInfo() {
    isInfoed = false;
    isInfoSuccess = true;
    startIdFromJson.clear();
    isReInfo = true;
    Info();
}

bool DivoShipBattlePassManager::CycleChanged() const {
    // With nothing stored, the existence of a current id is enough to count as a change.
    if (battlePassData.startId.empty())
        return battlePassData.startId != startIdFromJson;
    const auto stored = DateTimeOffset::TryParse(battlePassData.startId);
    const auto current = DateTimeOffset::TryParse(startIdFromJson);
    // The ids are compared as moments and not as text, so the same start written with another
    // offset is not a new cycle. If either does not parse, the cycle counts as unchanged and
    // progress stays.
    return stored && current && *stored != *current;
}

// The ended cycle waits on the end-of-cycle screen, to be finished for gems or bought. It comes up by itself unless
// the camp took no part in the round and is still too weak to open the ship's pass: such a player never had the
// round, and is not told that it is over nor offered its rewards as missed.
void DivoShipBattlePassManager::KeepEndedCycle() {
    // Has to be worked out before ResetData below clears both members.
    const bool tookPart = battlePassData.unLockCount > 0 || battlePassData.isPay;
    // The copy is taken before ResetData, which reads the configuration again and may replace the
    // reward rows. The ended cycle thus keeps the rewards and prices it was played with.
    battlePassEndata = MakeShared<DivoShipBattlePassData>(battlePassData);
    battlePassEndata->allData.clear();
    battlePassEndata->dataById.Clear();
    battlePassData.isnewQuestIndicator = true;
    RefreshShip(false);
    ResetData();
    // Set before the checks below, which hold back just the automatic opening. The ended cycle
    // stays available, and PaySucessAction relies on this flag to choose it.
    isShowEndPanel = true;
    if (ServerManager::FirestoreRestoring || !PlayState::InAHomeArea() || isReInfo ||
        (!tookPart && DrawnObject::TotalDragonPower < DailyQuestManager::k_powerToOpen))
        return;
    UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelDataBase>(PanelKey, UIShowLayer::Popup, "default"),
                                             UIShowLayer::Popup);
}

// --- Saves ---

void DivoShipBattlePassManager::LoadData() {
    // With no stored record, ResetData builds a fresh one from the configuration.
    if (!CampKeys::HasKey(SaveID, kShipPassOldStore)) {
        ResetData();
        battlePassData.isnewQuestIndicator = true;
        SaveData();
        return;
    }
    const std::string text = CampKeys::GetString(SaveID, "", kShipPassOldStore);
    if (text.empty())
        return;
    try {
        const Json json = Json::Parse(text);
        battlePassData.ReadJson(json);
        // The manager's quests are replaced when the record holds a non-empty pool. Otherwise the
        // manager keeps the quests it has.
        if (json.Has("dataById") && !json["allData"].Items().empty()) {
            std::vector<Shared<DailyQuestData>> pool;
            OrderedMap<std::string, Shared<DailyQuestData>> byId;
            // The list and the map share the same quest objects, so a change made through one
            // shows in the other.
            for (const Json& row : json["allData"].Items()) {
                const auto quest = DailyQuestData::FromStored(row);
                pool.push_back(quest);
                byId.Set(quest->questId, quest);
            }
            // The lists are handed over after the last row was read, so a row that throws leaves
            // the manager's quests untouched.
            if (const auto quests = Quests()) {
                quests->allData = std::move(pool);
                quests->dataById = std::move(byId);
            }
        }
    } catch (const std::exception& failure) {
        Log::Error(std::string("LoadData error in DivoShipBattlePassManager___") + failure.what());
    }
}

void DivoShipBattlePassManager::SaveData() {
    // The quests are taken from the manager right before writing. Without a manager the record
    // keeps the lists it last had.
    if (const auto quests = Quests()) {
        battlePassData.allData = quests->allData;
        battlePassData.dataById = quests->dataById;
    }
    CampKeys::SetString(SaveID, battlePassData.ToJson().Dump());
}

// Clears the progress of the round but leaves startId to the caller. The quest lists are emptied
// before UpdateJson, which has the manager read its quests again.
void DivoShipBattlePassManager::ResetData() {
    if (const auto quests = Quests()) {
        quests->allData.clear();
        quests->dataById.Clear();
    }
    battlePassData.isPay = false;
    battlePassData.unLockCount = 0;
    // MinValue stands for no exchange yet, and isAllowed tests for exactly this value.
    battlePassData.lastCompletedTime = DateTimeOffset::MinValue();
    battlePassData.lastUnlockIcon.clear();
    battlePassData.lastUnlockCount = 0;
    battlePassData.isnewQuestIndicator = true;
    battlePassData.lastUnlockIconCount = 0;
    end_Index = 0;
    UpdateJson();
    // UpdateJson saves just when it succeeds, so this save makes the reset last when the
    // configuration could not be read.
    SaveData();
}

// An absent key leaves its member as it is. The empty event id then tells TryRefrehTumlinReward
// that this is the first event.
void DivoShipBattlePassManager::LoadTumlinData() {
    if (CampKeys::HasKey(SaveID_LastDailyEventID, kShipPassOldStore))
        lastDailyEventID = CampKeys::GetString(SaveID_LastDailyEventID, "", kShipPassOldStore);
    if (CampKeys::HasKey(SaveID_DailyEventReplaceTimes, kShipPassOldStore))
        tumlinReplaceTimes = CampKeys::GetInt(SaveID_DailyEventReplaceTimes, 0, kShipPassOldStore);
}

void DivoShipBattlePassManager::SaveTumlinData() const {
    CampKeys::SetString(SaveID_LastDailyEventID, lastDailyEventID);
    CampKeys::SetInt(SaveID_DailyEventReplaceTimes, tumlinReplaceTimes);
}

// --- Configuration ---

void DivoShipBattlePassManager::ReadJson() {
    const std::string names = RemoteConfigSystem::GetRemoteConfig(RemoteKey_Tumlins);
    // Without the creature list the whole set-up counts as failed and Info stops after this step.
    if (names.empty()) {
        isInfoSuccess = false;
        return;
    }
    try {
        dailyTumlinForm = Lists::Select(Json::Parse(names).Items(), [](const Json& name) { return name.ToString(); });
        // A record without a start time has to take its window from the configuration. One that
        // has it goes on with its stored rows and window, and just the price information is
        // rebuilt from the stored payID.
        if (battlePassData._startTime == DateTimeOffset::MinValue()) {
            UpdateJson();
            if (std::exchange(isNeedReloadJson, false))
                isReloadJson = true;
        } else if (std::exchange(isNeedReloadJson, false)) {
            // The exchange above uses up the request for a reload, and this flag tells RefreshTime
            // that the reload was made.
            isReloadJson = true;
            UpdateJson();
        } else {
            packRemoteConfigPriceInfo = PackRemoteConfigPriceInfo{true, battlePassData.payID};
        }
        RefreshTime(battlePassData._startTime, battlePassData._endTime, battlePassData.cycle);
    } catch (const std::exception& failure) {
        Log::Warning(Concat("The ship pass's creature list was not read: ", failure.what()));
    }
}

void DivoShipBattlePassManager::UpdateJson() {
    // The remote text comes first and the built-in asset stands in when it is empty. The set-up
    // fails when both are empty.
    std::string text = RemoteConfigSystem::GetRemoteConfig(RemoteKey_Config);
    if (text.empty())
        text = AssetLoaderService::GetTextAsset(BuiltInConfig).value_or("");
    if (text.empty()) {
        isInfoSuccess = false;
        return;
    }
    try {
        if (const auto quests = Quests())
            quests->ReadJson();
        // A set-up that has already failed stops here, before the record takes new values.
        if (!isInfoSuccess)
            return;
        const Json config = Json::Parse(text);
        if (const auto payId = ConfigInt(config, "payid")) {
            packRemoteConfigPriceInfo = PackRemoteConfigPriceInfo{true, *payId};
            battlePassData.payID = *payId;
        }
        // Absent or unparsable dates keep the stored ones, and the same goes for the cycle below.
        if (const auto start = ConfigText(config, "start"))
            battlePassData._startTime = DateTimeOffset::TryParse(*start).value_or(battlePassData._startTime);
        if (const auto end = ConfigText(config, "end"))
            battlePassData._endTime = DateTimeOffset::TryParse(*end).value_or(battlePassData._endTime);
        battlePassData.cycle = ConfigInt(config, "cycle").value_or(battlePassData.cycle);
        // ReadRows clears the lists first, so a configuration without rewards must not reach it:
        // the stored rows stay in use.
        if (!config["rewards"].Items().empty())
            ReadRows(config["rewards"]);
    } catch (const std::exception& failure) {
        isInfoSuccess = false;
        Log::Warning(Concat("The ship pass's configuration was not read: ", failure.what()));
        return;
    }
    SaveData();
}

// The lists are read by position, exchange n taking index n - 1 in each of them. A row that leaves
// out a cell adds nothing to that list, so the positions line up just when each row fills its
// cells.
void DivoShipBattlePassManager::ReadRows(const Json& rows) {
    battlePassData.normals.clear();
    battlePassData.golds.clear();
    battlePassData.gems.clear();
    dailyTumlinItem_v2.clear();
    dailyTumlinNum_v2.clear();
    for (const Json& row : rows.Items()) {
        // A row without a number in "point" is skipped as a whole, gifts and price included.
        if (!ConfigInt(row, "point"))
            continue;
        if (const auto gift = ConfigGift(row, "item", "num"))
            battlePassData.normals.push_back(*gift);
        if (const auto gift = ConfigGift(row, "buy_item", "buy_num"))
            battlePassData.golds.push_back(*gift);
        // These names may hold placeholders that are filled from dailyTumlinForm, so they are not
        // collected when that list is empty.
        if (!dailyTumlinForm.empty()) {
            if (const auto name = ConfigText(row, "buy_item_v2"))
                dailyTumlinItem_v2.push_back(*name);
            if (const auto num = ConfigInt(row, "buy_num_v2"))
                dailyTumlinNum_v2.push_back(*num);
        }
        if (const auto gems = ConfigInt(row, "gems"))
            battlePassData.gems.push_back(*gems);
    }
}

// Moves a window forward by whole cycles until its end lies after now. With days 0 to 7, a cycle
// of 7 and now on day 15, (15 - 7) / 7 + 1 is 2, which gives days 14 to 21. At exactly day 7 the
// result is 1 and the window is 7 to 14, so an end belongs to the next window.
std::optional<std::pair<DateTimeOffset, DateTimeOffset>>
DivoShipBattlePassManager::CurrentWindow(DateTimeOffset start, DateTimeOffset end, int cycleDays, DateTimeOffset now) {
    if (start >= end)
        return std::nullopt;
    if (end <= now) {
        // Windows that do not repeat have all ended.
        if (cycleDays < 1)
            return std::nullopt;
        const int64_t cycleTicks = TimeSpan::FromDays(cycleDays).Ticks();
        const int64_t cycles = (now - end).Ticks() / cycleTicks + 1;
        start = start.AddTicks(cycles * cycleTicks);
        end = end.AddTicks(cycles * cycleTicks);
    }
    // A cycle longer than its window leaves a gap. With days 0 to 5, a cycle of 7 and now on day
    // 6, the moved window starts on day 7, so none is open.
    if (start > now)
        return std::nullopt;
    return std::pair{start, end};
}

void DivoShipBattlePassManager::RefreshTime(DateTimeOffset start, DateTimeOffset end, int cycleDays) {
    // An impossible window asks for one more reading of the configuration by running Info again
    // from the start. isReloadJson, set by that reading, keeps a second bad result from looping.
    if (start >= end && !isReloadJson) {
        isNeedReloadJson = true;
        ReInfo();
        return;
    }
    // Without the server's time the current window cannot be told, so the set-up fails rather than
    // go by another clock.
    if (!TimeSystem::IsGetServerSuccess() || start >= end || !isInfoSuccess) {
        isInfoSuccess = false;
        return;
    }
    // Failure is assumed first, so a moment outside the window leaves the set-up unsuccessful.
    isInfoSuccess = false;
    if (const auto window = CurrentWindow(start, end, cycleDays, ShipNow())) {
        isInfoSuccess = true;
        endTime = window->second;
        // The start of the moved window is the cycle's id, so the id changes with each repeat even
        // though the configuration stays the same. CycleChanged parses it back into a moment.
        startIdFromJson = window->first.ToString();
    }
}

// --- Timers ---

void DivoShipBattlePassManager::AddTimer(DateTimeOffset deadline, void (DivoShipBattlePassManager::*callback)()) {
    if (const auto time = TimeSystem::Instance())
        time->AddTimer(deadline, {}, Bind(this, [this, callback] { (this->*callback)(); }));
}

void DivoShipBattlePassManager::SetEndTimer() {
    AddTimer(endTime, &DivoShipBattlePassManager::OnCycleOver);
}

void DivoShipBattlePassManager::RefreshShip(bool showPopup) {
    const auto quests = Quests();
    const auto ship = quests ? quests->DivoShip : nullptr;
    // Without a ship there is nothing to redraw, which spares the callers a check of their own.
    if (!ship)
        return;
    ship->SetQuestIndicator();
    SetActive(ship->progressPopup, showPopup);
    // The popup needs a quest to name its item. The indicator above is refreshed either way.
    if (showPopup && ship->progressPopup && quests->HasQuest())
        ship->ShowRequestItem(quests->GetRequestItemPrefab());
}

void DivoShipBattlePassManager::ShowPopupAfterColdDown() {
    const auto panel = OpenPanel();
    // Unless the panel is open in a level or at home, the indicator is left as the caller set it
    // and still points to the new quest.
    if (!PlayState::InLevelOrHome() || !panel)
        return;
    battlePassData.isnewQuestIndicator = false;
    RefreshShip(true);
    OnForceRefreshDue.Raise();
}

void DivoShipBattlePassManager::OnInfoColdDown() {
    const auto quests = Quests();
    // This cooldown was resumed at start, so the next quest may be missing or have no requested
    // item; it is then chosen here. OnExchangeColdDown does not choose one, because FinishExchange
    // already did.
    if (quests && (!quests->HasQuest() || quests->quest->activeQuestInfo->requestedItemId.empty())) {
        battlePassData.isnewQuestIndicator = true;
        quests->ChooseNewQuest();
        RefreshShip(false);
    }
    ShowPopupAfterColdDown();
    SaveData();
}

void DivoShipBattlePassManager::OnExchangeColdDown() {
    const auto quests = Quests();
    if (quests && !quests->HasQuest()) {
        battlePassData.isnewQuestIndicator = true;
        RefreshShip(false);
    }
    ShowPopupAfterColdDown();
    SaveData();
}

void DivoShipBattlePassManager::OnCycleOver() {
    if (const auto panel = OpenPanel()) {
        UIManager::Instance()->OpenUIPanel(
            UIPanelData_CommonPopupSmall::Notice("Dialogs/Settings_OpenTipsButton", "OnlineRewards/Activity_Update"),
            UIShowLayer::PopupFront);
        // Set before HideUI, so that anything the closing runs can already read it.
        isClosePanelByRefresh = true;
        UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(panel));
    }
    RefreshShip(false);
    // The same flags are cleared as in ReInfo, but isReInfo is left alone, so the ended cycle's
    // screen may come up by itself.
    isInfoed = false;
    isInfoSuccess = true;
    startIdFromJson.clear();
    Info();
}

// --- Creature rewards ---

int DivoShipBattlePassManager::NextReplacePosition(int position, bool isFirst, int nameCount) {
    // The position moves on by two because an event uses two names. With five names it goes 0, 2,
    // 4, 1, 3 and back to 0. The first event, or an empty list, starts at 0.
    if (isFirst || nameCount < 1)
        return 0;
    return (position + 2) % nameCount;
}

// Gives the name at the position and its neighbour, wrapping at the end: with five names, position
// 4 gives the last and the first. A single name fills both places, and an empty list gives two
// empty texts.
std::pair<std::string, std::string> DivoShipBattlePassManager::TumlinsAt(const std::vector<std::string>& names,
                                                                         int position) {
    if (names.empty())
        return {};
    const size_t count = names.size();
    const size_t first = size_t(position) % count;
    return {names[first], names[(first + 1) % count]};
}

std::string DivoShipBattlePassManager::GetTumlinReward_NO1() const {
    return TumlinsAt(dailyTumlinForm, tumlinReplaceTimes).first;
}

std::string DivoShipBattlePassManager::GetTumlinReward_NO2() const {
    return TumlinsAt(dailyTumlinForm, tumlinReplaceTimes).second;
}

void DivoShipBattlePassManager::TryRefrehTumlinReward(const std::string& eventName) {
    // The names move on once per event id, so a restart within the same cycle keeps its creatures.
    if (eventName == lastDailyEventID || dailyTumlinForm.empty())
        return;
    // Has to run before lastDailyEventID is overwritten, since an empty id is what marks the first
    // event.
    tumlinReplaceTimes =
        NextReplacePosition(tumlinReplaceTimes, lastDailyEventID.empty(), Lists::Count(dailyTumlinForm));
    lastDailyEventID = eventName;
    // The names are matched to the gold rows by index, so lists of different lengths leave the
    // gold rewards alone.
    if (dailyTumlinItem_v2.size() != battlePassData.golds.size())
        return;
    for (size_t i = 0; i < dailyTumlinItem_v2.size(); ++i) {
        std::string name = dailyTumlinItem_v2[i];
        // The placeholder is replaced inside the name, so the text around it stays. A name with
        // neither placeholder is used as it stands.
        if (Text::Contains(name, "Tumlin1"))
            name = Text::Replace(name, "Tumlin1", GetTumlinReward_NO1());
        else if (Text::Contains(name, "Tumlin2"))
            name = Text::Replace(name, "Tumlin2", GetTumlinReward_NO2());
        battlePassData.golds[i].name = name;
        if (i < dailyTumlinNum_v2.size())
            battlePassData.golds[i].num = dailyTumlinNum_v2[i];
    }
    SaveData();
    SaveTumlinData();
}

// With the event id empty, the next event starts again from position 0.
void DivoShipBattlePassManager::ResetTumlinReplaceData() {
    tumlinReplaceTimes = 0;
    lastDailyEventID.clear();
    dailyTumlinItem_v2.clear();
    dailyTumlinNum_v2.clear();
}

// --- Exchanges ---

void DivoShipBattlePassManager::SetCount(int count) {
    battlePassData.lastUnlockCount = count;
    if (const auto quests = Quests(); quests && quests->HasQuest())
        battlePassData.lastUnlockIconCount = quests->GetRequestItemCount();
    SaveData();
}

// The gifts are handed over in one call as a single reward, and an empty list makes no call.
void DivoShipBattlePassManager::GiveRewards(const std::vector<GiftItem>& gifts) {
    std::vector<RewardPackItem> rewards;
    for (const GiftItem& gift : gifts)
        rewards.emplace_back(gift.name, gift.num, gift.target, "");
    if (!rewards.empty())
        RewardPackSystem::Instance()->GiveReward(rewards, true);
}

void DivoShipBattlePassManager::FinishExchange() {
    const auto quests = Quests();
    // A full season takes no further exchange, which also keeps the row worked out below within
    // the season.
    if (battlePassData.unLockCount >= k_exchangesPerSeason)
        return;
    ++battlePassData.unLockCount;
    // The icon and the count are read while the finished quest is still current; CompleteQuest and
    // ChooseNewQuest come later.
    if (quests && quests->HasQuest()) {
        battlePassData.lastUnlockIcon = quests->GetRequestItemPrefab();
        battlePassData.lastUnlockIconCount = quests->GetRequestItemCount();
    }
    if (const auto panel = OpenPanel())
        panel->OnRefresh();
    // A row that the configuration lacks pays nothing.
    const int row = battlePassData.unLockCount - 1;
    std::vector<GiftItem> gifts;
    // The counter was already raised, so the third exchange reads row 2. The gold gift of that row
    // is added when the pass is paid.
    if (const GiftItem* free = battlePassData.Normal(row))
        gifts.push_back(*free);
    if (const GiftItem* gold = battlePassData.Gold(row); gold && battlePassData.isPay)
        gifts.push_back(*gold);
    GiveRewards(gifts);
    if (quests && quests->HasQuest())
        quests->CompleteQuest();
    // Starts the cooldown, and the timer below counts from this same value.
    battlePassData.lastCompletedTime = ShipNow();
    battlePassData.lastUnlockCount = 0;
    SaveData();
    // The last exchange of the season sets no timer and chooses no quest, since nothing follows it
    // until the next cycle.
    if (battlePassData.unLockCount != k_exchangesPerSeason) {
        AddTimer(battlePassData.lastCompletedTime.AddHours(cd), &DivoShipBattlePassManager::OnExchangeColdDown);
        if (quests)
            quests->ChooseNewQuest();
    } else if (const auto panel = OpenPanel(); panel && PlayState::InLevelOrHome()) {
        panel->OnRefresh();
    }
    battlePassData.isnewQuestIndicator = false;
    RefreshShip(false);
    if (const auto goals = DailyGoalsManager::Instance())
        goals->RegistActionSatisfyOnce(GameActionTypeID::CompleteDivoShip);
}

void DivoShipBattlePassManager::PaySucessAction(const Shared<PremiumCurrencyPackDefinition>& definition) {
    // On the end-of-cycle screen the pass is bought for the ended cycle, and pays that cycle's gold rewards.
    const bool forEndedCycle = battlePassEndata && isShowEndPanel;
    // A reference and not a copy, so the rewards below come from the same record whose isPay is
    // set here.
    const DivoShipBattlePassData& paid = forEndedCycle ? *battlePassEndata : battlePassData;
    if (forEndedCycle) {
        battlePassEndata->isPay = true;
    } else {
        battlePassData.isPay = true;
        SaveData();
    }
    // Pays the gold rewards of rows already reached, either by exchanges or by gems through
    // end_Index. With 4 exchanges and end_Index 6, six rows are paid, or five if there are just
    // five gold rows.
    const int rows = std::min(std::max(end_Index, paid.unLockCount), Lists::Count(paid.golds));
    std::vector<GiftItem> first, second;
    for (int i = 0; i < rows; ++i)
        (i < kGoldRowsPerPanel ? first : second).push_back(paid.golds[size_t(i)]);
    // The rows go out as two rewards, the first ten and the rest, so 14 rows make one of 10 and
    // one of 4.
    GiveRewards(first);
    GiveRewards(second);
    ZoAnalyticsHelper::Track_Event_GoldPass(SaveID_PremiumPackDef_Prefix, AnalyticsPack(definition));
    if (const auto panel = OpenPanel())
        panel->OnRefresh();
}

bool DivoShipBattlePassManager::isAllowed() const {
    // The first exchange of a round has no cooldown to wait for.
    if (battlePassData.lastCompletedTime == DateTimeOffset::MinValue())
        return true;
    // Both are needed: the cooldown has run out and the season still has an exchange left.
    return ShipNow() >= battlePassData.lastCompletedTime.AddHours(cd) &&
           battlePassData.unLockCount != k_exchangesPerSeason;
}

// Turns negative once the cycle's end has passed.
TimeSpan DivoShipBattlePassManager::LeftSecondTime() const {
    return endTime - ShipNow();
}

// Zero or less means that the cooldown is over, which is also the answer before the first
// exchange.
TimeSpan DivoShipBattlePassManager::LeftColdingTime() const {
    return battlePassData.lastCompletedTime.AddHours(cd) - ShipNow();
}

Shared<PremiumCurrencyPackDefinition> DivoShipBattlePassManager::PremiumPackDef() {
    const int payId = packRemoteConfigPriceInfo ? packRemoteConfigPriceInfo->payID : 0;
    if (!_premiumPackDef)
        _premiumPackDef = MakeShared<PremiumCurrencyPackDefinition>(SaveID_PremiumPackDef_Prefix,
                                                                    ToText(payId < 1 ? kFallbackPayID : payId), 0.0f);
    else if (_premiumPackDef->VantelID != ToText(payId))
        _premiumPackDef = MakeShared<PremiumCurrencyPackDefinition>(SaveID_PremiumPackDef_Prefix, ToText(payId), 0.0f);
    return _premiumPackDef;
}

// Finishes one row of the ended cycle for gems and answers whether the spend went through. Its
// grant refers to the arguments and locals of this call, so it has to run before the method
// returns.
bool DivoShipBattlePassManager::BuyEndedRow(const DivoShipBattlePassData& season, int row, bool last) {
    const std::optional<int> cost = season.GemPrice(row);
    if (!cost)
        return false;
    return Spend{.cost = *cost,
                 .reason = "divo_gems",
                 .grant =
                     [&] {
                         // The gold gift is added just when the ended cycle's pass is already
                         // paid. Otherwise PaySucessAction pays it on a later purchase, because
                         // end_Index then covers this row.
                         std::vector<RewardPackItem> rewards;
                         if (const GiftItem* free = season.Normal(row))
                             rewards.emplace_back(free->name, free->num, "", "");
                         if (const GiftItem* gold = season.Gold(row); gold && season.isPay)
                             rewards.emplace_back(gold->name, gold->num, "", "");
                         if (!rewards.empty())
                             RewardPackSystem::Instance()->GiveReward(rewards, true);
                         // Row 4 moves the index to 5, a count of rows and not a row number. The
                         // last purchase sets it to the whole season.
                         end_Index = last ? k_exchangesPerSeason : row + 1;
                         return true;
                     }}
        .Make();
}
