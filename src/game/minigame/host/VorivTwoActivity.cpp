/*
 * Runs the merge garden's event from start-up to purchase. InitActivity reads the window document,
 * CalculateActivity picks the window that applies now, OnEventConfig builds the board from that
 * event's documents, and OnTaskSystemReady restores the saved pack and shop before the state
 * becomes Success. These steps are asynchronous and share isLoading, which keeps a second start
 * from overlapping the first and has to be cleared on every way out. Afterwards the same object
 * rotates the pack on offer, restocks the energy shop, carries out gem purchases and writes its
 * progress to the saved keys.
 */
#include "game/minigame/host/VorivTwoActivity.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimerSystem.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Spend.h"
#include "game/events/activities/ActivityUtils.h"
#include "game/events/live/ZoEventManager.h"
#include "game/minigame/engine/AudioSystem.h"
#include "game/minigame/engine/ExtensionTool.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivItemData.h"
#include "game/minigame/engine/VorivKeys.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/NewYearPassManager.h"
#include "game/minigame/host/UIPanelData_VorivTwo_Pack.h"
#include "game/minigame/host/VguiItemRecords.h"
#include "game/minigame/host/VorivTwoEnergy.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/ui/framework/UIManager.h"

using namespace MiniGame::VorivTwo;

namespace {

constexpr const char* kConfigCollection = "configs";
// The keys below are the saved format: LoadData reads them, and SaveData, SaveData_EnergyPack and
// RefreshPack write them. Renaming one loses the value that players have stored under it.
constexpr const char* kKeyPackID = "MMT_Pack_PackID";
constexpr const char* kKeyPackEndDate = "MMT_Pack_EndDate";
constexpr const char* kKeyShopRefreshTime = "MT_ES_refreshTime";
constexpr const char* kKeyShopCount = "MT_ES_Count";
constexpr const char* kKeyShopFirstCard = "MT_ES_firstCardPrefab";
constexpr const char* kKeyShopFirstCardCount = "MT_ES_firstCardCount";
constexpr const char* kKeyShopPrefabData = "MT_ES_shopPrefabData";

// Hooked to the building of a save set, so it passes false: the save under way takes the keys, and
// no upload is asked for from here.
void WriteKeysForSave() {
    VorivTwoActivity::Instance()->SaveAllData(false);
}

std::string TextAsset(const std::string& name) {
    // An asset that is not found becomes an empty text, so callers get no error from here and the
    // parser of that text decides what follows.
    return AssetLoaderService::GetTextAsset(name).value_or("");
}

} // namespace

bool VorivTwoActivity::IsNotice() const {
    // The state is already Success during the notice period, so IsOpen alone does not mean that
    // play has begun. Compare with the start time, as here, to tell the two apart.
    return IsOpen() && activityPart1 && activityPart1->TaskData &&
           TimerSystem::ServerUtcNow() < activityPart1->TaskData->startTime;
}

void VorivTwoActivity::InitActivity(bool reload) {
    // A call made while a load is running is dropped, not queued, and its reload flag goes with
    // it.
    if (isLoading)
        return;
    isLoading = true;
    try {
        // Returns with the state still None, so RefreshActivityState can ask once more at home. A
        // power of 25 stops here, and 26 goes on.
        if (ZoEventManager::GetHomeTumlinsPowerByServerData() <= kMinHomePower) {
            isLoading = false;
            return;
        }
        // The engine is set up once a run, while the documents below are read again at each call.
        if (!isInit) {
            isInit = true;
            InitEngine();
        }
        // A failed read only clears isLoading and leaves the state as it was, unlike Fail, which
        // closes the event. A first read that fails can therefore still be repeated by the tick at
        // home.
        FirebaseSystem::Instance()->ReadFirestoreAsync(
            kConfigCollection, VorivTwoActivityConfigs::kDocument,
            [this, reload](const std::string& text) { OnOpenConfig(text, reload); },
            [this](const std::string&) { isLoading = false; });
    } catch (const std::exception& error) {
        Log::Warning(Concat("The merge garden does not start: ", error.what()));
        Fail();
    }
}

void VorivTwoActivity::InitEngine() {
    // The board and the tasks change in memory; every save of the set takes them as they stand.
    SaveSet::OnBuilding.Add(&WriteKeysForSave);
    // Has to stay a named local: it lives until the function returns, so all of the engine's setup
    // runs while it exists. A temporary would end on this line.
    const Random::KeptSequence camp;
    const std::optional<Json> audio = AssetLoaderService::GetScriptObject("SO_AudioClip");
    const Shared<AudioClipSO> sounds = AudioClipSO::FromJson(audio.value_or(Json()));
    auto pools = MakeShared<AssetSystem>();
    pools->InitSystem(UIManager::Instance()->vgui_pool_Tran);
    VorivTwoSystem::Init(
        pools, sounds, TextAsset("VorivTwoConfig"), TextAsset("Object_Definitions_Voriv"),
        TextAsset("LootTables_Voriv"),
        [] {
            // The callbacks look the task system up at each call instead of capturing it, because
            // OnEventConfig replaces activityPart1 at every load. Before the first load the level
            // is 0, no item finishes a task and the task list is empty.
            const auto part = VorivTwoActivity::Instance()->activityPart1;
            return part && part->TaskData ? part->TaskData->currentLevel : 0;
        },
        [] {
            const Ref<AudioManager> audio = AudioManager::Instance();
            return audio && audio->IsSoundOn;
        },
        [](const Shared<VorivItemData>& item) {
            const auto part = VorivTwoActivity::Instance()->activityPart1;
            return part && part->IsTaskFinishVorivItem(item);
        },
        [] {
            const auto part = VorivTwoActivity::Instance()->activityPart1;
            return part ? part->GetTaskInfo() : std::vector<std::string>();
        });
}

void VorivTwoActivity::OnOpenConfig(const std::string& text, bool reload) {
    // An empty document closes the event. One that has text but does not parse goes on with the
    // windows of an earlier read, if there are any.
    if (text.empty()) {
        activityState = ActivityModuleState::Closed;
        isLoading = false;
        return;
    }
    ParseOpenConfig(text);
    CalculateActivity(reload);
}

void VorivTwoActivity::ParseOpenConfig(const std::string& text) {
    if (std::optional<VorivTwoActivityConfigs> parsed = VorivTwoActivityConfigs::TryParse(text))
        openConfig = std::move(parsed);
}

// Walks the events and their windows in document order and starts the first one that applies now.
// The order in the document thus decides between overlapping windows, and with no match the event
// closes.
void VorivTwoActivity::CalculateActivity(bool reload) {
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    if (openConfig) {
        for (const VorivTwoActivityConfig& event : openConfig->events) {
            for (const VorivTwoActivityOpen& open : event.dateList) {
                DateTimeOffset notice;
                DateTimeOffset start;
                DateTimeOffset end;
                // Fills notice, start and end for the occurrence that applies at `now`; these
                // computed dates, not the ones in the document, are passed on to the board.
                if (!ActivityUtils::TryCalculateActivityDate(now, open.notice, open.start, open.end, open.cycle, notice,
                                                             start, end))
                    continue;
                // The read answers later, so the callback holds its own copies of the event and
                // the dates: the loop's variables are gone by then, and openConfig may have been
                // replaced.
                FirebaseSystem::Instance()->ReadFirestoreAsync(
                    kConfigCollection, event.event_config,
                    [this, event, notice, start, end, reload](const std::string& document) {
                        OnEventConfig(document, event, notice, start, end, reload);
                    },
                    [this](const std::string&) { Fail(); });
                // Leaves both loops, so one read at most is started, and the Fail below is reached
                // only when no window applies.
                return;
            }
        }
    }
    Fail();
}

void VorivTwoActivity::OnEventConfig(const std::string& text, const VorivTwoActivityConfig& event,
                                     DateTimeOffset notice, DateTimeOffset start, DateTimeOffset end, bool reload) {
    const Random::KeptSequence camp;
    try {
        // The configuration is parsed before the task system starts, since OnTaskSystemReady calls
        // RefreshPack, which does nothing without it. Both objects are made anew, so nothing of an
        // earlier occurrence stays in them.
        activityEventConfig1 = MakeShared<ActivityEventConfig1>();
        activityEventConfig1->ParseConfig(text);
        const std::string map = TextAsset(event.map_config);
        const std::string goals = TextAsset(event.goal_config);
        activityPart1 = MakeShared<Activity1System>();
        // Ends in one of the two callbacks, and each of them clears isLoading. The failure
        // callback copies the map's name because `event` is a reference that need not outlive this
        // call.
        activityPart1->InitSystemAsync(
            notice, start, end, map, goals, [this] { OnTaskSystemReady(); }, reload,
            [this, name = event.map_config] {
                Log::Error(Concat("The merge garden's board ", name, " or its progress does not load"));
                Fail();
            });
    } catch (const std::exception& error) {
        Log::Error(Concat("The merge garden's board ", event.map_config, " with the tasks ", event.goal_config,
                          " does not start: ", error.what()));
        Fail();
    }
}

void VorivTwoActivity::OnTaskSystemReady() {
    const Random::KeptSequence camp;
    // Loads before refreshing: RefreshPack decides by the saved id and end date. The other way
    // round, a restart would find no id, offer the first pack afresh and overwrite the saved one.
    LoadData();
    RefreshPack(false);
    activityState = ActivityModuleState::Success;
    NewYearPassManager::Instance()->Load();
    isLoading = false;
}

// The common end of a start that did not work. Closed differs from None in that
// RefreshActivityState does not try again, so only a new call of InitActivity can open the event.
void VorivTwoActivity::Fail() {
    activityState = ActivityModuleState::Closed;
    isLoading = false;
}

void VorivTwoActivity::RefreshActivityState() {
    // The start-up asks before the camp is loaded, when a restarted camp's power is not known yet: the first tick at
    // home asks again, as a change of the power there would.
    if (activityState == ActivityModuleState::None && !isLoading && !askedAtHome && PlayState::InAHomeArea()) {
        // Raised before the call, so the tick asks a single time in a run, even when the power is
        // still too low and the state stays None.
        askedAtHome = true;
        InitActivity(false);
    }
    if (activityState == ActivityModuleState::Success && activityPart1 && activityPart1->TaskData &&
        activityPart1->TaskData->endTime < TimerSystem::ServerUtcNow())
        activityState = ActivityModuleState::Closed;
}

void VorivTwoActivity::SaveAllData(bool upload) {
    if (activityPart1)
        activityPart1->SaveAllAndUpload(upload);
}

void VorivTwoActivity::AddReward(const std::string& levelName, const VorivRewardItem& rewardItem, bool refreshUI,
                                 VorivController* vorivController) {
    // A count of zero or less is dropped without a message, for energy as well as for items.
    if (rewardItem.num < 1)
        return;
    if (rewardItem.name == VorivTwoEnergy::kCurrencyName) {
        VorivTwoEnergy::Grant(rewardItem.num, "default");
        return;
    }
    VorivTwoSystem::RewardBox_AddItem(levelName, rewardItem, refreshUI, vorivController);
}

// Restores what SaveData writes, so a new field has to be added to both. A date that is missing or
// does not parse leaves the field as it is, at first MinValue, which makes the pack count as ended
// and the shop as due.
void VorivTwoActivity::LoadData() {
    currentPackID = VorivKeys::GetString(kKeyPackID, "");
    if (auto date = ExtensionTool::TryParseSavedDate(VorivKeys::GetString(kKeyPackEndDate, "")))
        packEndDate = *date;
    if (auto date = ExtensionTool::TryParseSavedDate(VorivKeys::GetString(kKeyShopRefreshTime, "")))
        refreshTime = *date;
    buyCount = VorivKeys::GetInt(kKeyShopCount, 0);
    firstCardPrefabData = VorivKeys::GetString(kKeyShopFirstCard, "");
    firstCardCount = VorivKeys::GetInt(kKeyShopFirstCardCount, 0);
    // Emptied first so that a second load does not mix old stock with the saved one. Without a
    // saved value the default text is an empty object, and the stock stays empty.
    shopPrefabData.Clear();
    if (const std::optional<Json> stock = Json::TryParse(VorivKeys::GetString(kKeyShopPrefabData, "{}"))) {
        for (const Json::Member& member : stock->Members())
            shopPrefabData.Set(member.first, member.second.AsInt());
    }
}

void VorivTwoActivity::SaveData() {
    VorivKeys::SetString(kKeyPackID, currentPackID);
    VorivKeys::SetString(kKeyPackEndDate, ExtensionTool::SavedDateText(packEndDate));
    VorivKeys::SetString(kKeyShopRefreshTime, ExtensionTool::SavedDateText(refreshTime));
    VorivKeys::SetInt(kKeyShopCount, buyCount);
    VorivKeys::SetString(kKeyShopFirstCard, firstCardPrefabData);
    VorivKeys::SetInt(kKeyShopFirstCardCount, firstCardCount);
    VorivKeys::SetString(kKeyShopPrefabData, Json(shopPrefabData).Dump());
}

// Compares the id on offer with both packs of the current event. An id saved under other packs
// gives none, and OpenCurrentPack then shows nothing.
Shared<PackConfig> VorivTwoActivity::CurrentPackConfig() const {
    if (!activityEventConfig1 || currentPackID.empty())
        return {};
    if (currentPackID == activityEventConfig1->pack1_ID)
        return activityEventConfig1->packConfig1;
    if (currentPackID == activityEventConfig1->pack2_ID)
        return activityEventConfig1->packConfig2;
    return {};
}

// Moves to the next pack when forced, when none is set or when the time is up, and otherwise keeps
// the current one. It sets the timer in every case, so after a restart the saved end date still
// brings the change.
void VorivTwoActivity::RefreshPack(bool force) {
    if (!activityEventConfig1)
        return;
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    if (force || currentPackID.empty() || now > packEndDate) {
        // Only the first pack leads to the second; the second, an empty id or an unknown id leads
        // to the first. The offers thus alternate 1, 2, 1. The test for an empty id keeps it from
        // matching a pack1_ID that is empty too.
        const bool second = currentPackID == activityEventConfig1->pack1_ID && !currentPackID.empty();
        const Shared<PackConfig>& next = second ? activityEventConfig1->packConfig2 : activityEventConfig1->packConfig1;
        currentPackID = second ? activityEventConfig1->pack2_ID : activityEventConfig1->pack1_ID;
        // The time is in seconds: a pack with 3600 is replaced an hour from now.
        packEndDate = now.AddSeconds(next ? next->time : 0);
        VorivKeys::SetString(kKeyPackID, currentPackID);
        VorivKeys::SetString(kKeyPackEndDate, ExtensionTool::SavedDateText(packEndDate));
    }
    const Ref<TimerSystem> timers = TimerSystem::Instance();
    // The old timer goes first, so that one is pending at a time. This method also runs after each
    // pack reward, and without the removal every such call would leave another timer behind.
    if (packEndPackTimer)
        timers->RemoveTimer(packEndPackTimer);
    packEndPackTimer = timers->AddTimer(packEndDate, [] { VorivTwoActivity::Instance()->RefreshPack(false); });
}

void VorivTwoActivity::GivePackReward(const Shared<PremiumCurrencyPackDefinition>& packDefinition) {
    if (!packDefinition)
        return;
    // Applies to every reward of the pack: with doubling, an entry of 50 gems grants 100 and the
    // panel shows 100.
    const int factor = packDefinition->isDoubleReward ? 2 : 1;
    std::vector<GiftReward> shown;
    for (const RewardPackItem& reward : packDefinition->RewardPackList) {
        const int count = reward.Num * factor;
        if (reward.Name == "gems") {
            Currencies::Grant(CurrencyID::Premium, count, "");
        } else if (reward.Name == VorivTwoEnergy::kCurrencyName) {
            VorivTwoEnergy::Grant(count, "default");
        } else if (VorivItemConfig::Find(reward.ShowPrefabName())) {
            // Looked up by the name of the prefab shown, but stored in the reward box under the
            // reward's own name. No redraw is asked for here, because the open board is refreshed
            // once at the end.
            AddReward(reward.TargetLevelID, VorivRewardItem{reward.Name, count, ""}, false, nullptr);
        } else {
            // A name that is neither gems, energy nor a known item is skipped before the push
            // below, so the panel does not list something that was not granted.
            continue;
        }
        // The panel shows what was granted, doubled or not.
        shown.push_back({reward.Name, count});
    }
    if (!shown.empty())
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_RewardsPanel_Vgui>(shown, Action<>()));
    if (activityPart1 && activityPart1->MapData && !activityPart1->MapData->LevelName.empty())
        Oxa::Analytics::AnalyticsUtils::TrackActivityEvent(activityPart1->MapData->LevelName, "pack",
                                                           packDefinition->Cost, true);
    // Not forced, so a bought pack stays on offer until its end date has passed.
    RefreshPack(false);
    // The open board shows the gems and the reward box as they now are.
    if (VorivTwoBoardView* board = FindOpenBoard()) {
        board->RefreshGems();
        board->RefreshRewardBox();
    }
}

bool VorivTwoActivity::EnergyPackDataDue() const {
    // The comparison uses the device clock because refreshTime is written from it; the pack's
    // dates use server time, so the two must not be mixed. The initial MinValue makes the first
    // check true.
    return TimerSystem::UtcNow() > refreshTime.AddHours(1);
}

void VorivTwoActivity::RefreshEnergyPackData(VorivController* controller) {
    if (!EnergyPackDataDue())
        return;
    // Starts the new hour and sets the purchases back to none, which returns the first card to 10
    // gems. The data is saved at once, so a restart within the hour finds the same cards and
    // stock.
    refreshTime = TimerSystem::UtcNow();
    buyCount = 0;
    firstCardPrefabData = GetFixedCard();
    firstCardCount = 2;
    shopPrefabData = GetRandomCard(controller);
    SaveData_EnergyPack();
}

std::string VorivTwoActivity::GetFixedCard() const {
    const int level = activityPart1 && activityPart1->TaskData ? activityPart1->TaskData->currentLevel : 1;
    // Levels up to 7 get the first bag, 8 to 11 the second and 12 upwards the third. Without task
    // data the level counts as 1.
    return level <= 7 ? "SFGiftBag_1" : level <= 11 ? "SFGiftBag_2" : "SFGiftBag_3";
}

// Chooses up to six different items, two of each, from what the player has free on the board.
// Without a controller or its map the result is empty.
OrderedMap<std::string, int> VorivTwoActivity::GetRandomCard(VorivController* controller) const {
    OrderedMap<std::string, int> cards;
    if (!controller || !controller->MapData)
        return cards;
    std::vector<std::string> candidates;
    const auto offer = [&](const std::string& name) {
        // Bags are left out because the fixed card sells them. Repeats are left out too, so ten
        // equal items on the board have no better chance than one.
        if (name.starts_with("SFGiftBag_") || std::ranges::find(candidates, name) != candidates.end())
            return;
        candidates.push_back(name);
    };
    for (const auto& [cell, item] : controller->MapData->ItemDataDic) {
        // Items in a box or locked do not count as available, and items without a configuration or
        // a gem price offer nothing, nor do their outputs.
        if (!item || item->InBox || item->Locked)
            continue;
        const Shared<VorivItemConfig> config = VorivItemConfig::Find(item->PrefabName);
        if (!config || config->PriceGems <= 0)
            continue;
        offer(config->PrefabName);
        // A container brings in what it may produce as well, so the shop can hold items that are
        // not on the board yet.
        if (config->CategoryType == VorivItemCategoryType::container)
            for (const Shared<VorivItemConfig>& output : config->GetProbableOutput())
                offer(output->PrefabName);
    }
    // Draws without putting back: the erase keeps a name from being drawn twice and ends the loop
    // when fewer than six exist. Four candidates give four cards, nine give six.
    while (!candidates.empty() && cards.Count() < 6) {
        const int index = Random::Range(0, static_cast<int>(candidates.size()));
        cards.Set(candidates[index], 2);
        candidates.erase(candidates.begin() + index);
    }
    return cards;
}

// Writes only the shop's five keys, so a purchase or a restock leaves the saved pack alone.
void VorivTwoActivity::SaveData_EnergyPack() {
    VorivKeys::SetString(kKeyShopRefreshTime, ExtensionTool::SavedDateText(refreshTime));
    VorivKeys::SetInt(kKeyShopCount, buyCount);
    VorivKeys::SetString(kKeyShopFirstCard, firstCardPrefabData);
    VorivKeys::SetInt(kKeyShopFirstCardCount, firstCardCount);
    VorivKeys::SetString(kKeyShopPrefabData, Json(shopPrefabData).Dump());
}

void VorivTwoActivity::OpenCurrentPack(VorivController* controller) {
    if (const Shared<PackConfig> pack = CurrentPackConfig())
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_VorivTwo_Pack>(controller, pack));
}

// The test reads OpenBoard when it is called, so the board panel may set it later than this line
// is registered.
AT_START_UP(NeededAnswers::Need("mini-game board", [] { return VorivTwoActivity::OpenBoard != nullptr; }));

Currencies::Receipt VorivTwoActivity::SellSelected(VorivController& controller, int worth) {
    // The item leaves the board before the coins are granted. The worth comes from the caller, so
    // it has to be worked out while the item is still selected.
    controller.SellSelectedItem();
    return Currencies::Grant(CurrencyID::Emblems, worth, "sell");
}

void VorivTwoActivity::TakeBackSale(const Currencies::Receipt& sale) {
    Currencies::Refund(sale, "revoke");
}

void VorivTwoActivity::ClaimCollectedEnergy(int amount) {
    VorivTwoEnergy::Grant(amount, "default");
}

void VorivTwoActivity::ClaimAdEnergy() {
    VorivTwoEnergy::Grant(kAdEnergy, "default");
}

bool VorivTwoActivity::BuyEnergyCard(int card) {
    // The price is taken before the grant raises buyCount: the first purchase costs 10 and leaves
    // the count at 1, so the next costs 20. Any `card` other than 0 counts as the dearer one.
    return Spend{.cost = card == 0 ? EnergyCard1Cost() : kEnergyCard2Cost,
                 .reason = "mergetwo",
                 .grant =
                     [this, card] {
                         VorivTwoEnergy::Grant(card == 0 ? 100 : 500, "default");
                         // The dearer card leaves the price of the first where it is.
                         if (card == 0) {
                             buyCount += 1;
                             SaveData_EnergyPack();
                         }
                         return true;
                     }}
        .Make();
}

bool VorivTwoActivity::BuyShopItem(const std::string& prefabName, bool first, VorivController* controller) {
    // A reference, so that the decrement in the grant reaches the field that is saved. The first
    // card has its own counter, and other cards are counted under their prefab name.
    int& remaining = first ? firstCardCount : shopPrefabData[prefabName];
    const Shared<VorivItemConfig> item = VorivItemConfig::Find(prefabName);
    if (remaining < 1)
        return false;
    // An item without a configuration costs 99 gems. The grant captures locals by reference, so it
    // has to run before Make returns and must not be kept for later.
    return Spend{.cost = item ? item->PriceGems : 99,
                 .reason = "mergetwo",
                 .grant =
                     [&] {
                         const std::string level =
                             activityPart1 && activityPart1->MapData ? activityPart1->MapData->LevelName : "";
                         AddReward(level, VorivRewardItem{prefabName, 1, ""}, true, controller);
                         // The stock goes down before the save; the other way round, a restart
                         // would bring the sold item back.
                         remaining -= 1;
                         SaveData_EnergyPack();
                         return true;
                     }}
        .Make();
}

bool VorivTwoActivity::BuyUnlock(const Shared<MiniGame::VorivTwo::VorivItemData>& selected, VorivController& controller,
                                 int cost) {
    return Spend{.cost = cost,
                 .reason = "mergetwo",
                 .grant =
                     [&] {
                         // A bubble only opens itself. A pack also opens the boxes near its cell,
                         // which is why this purchase needs the controller.
                         if (selected->InBubble) {
                             selected->SetData_OpenBubble();
                         } else {
                             selected->SetData_OpenPack(&controller);
                             controller.OpenNearBox(selected->GridPos);
                         }
                         return true;
                     }}
        .Make();
}

bool VorivTwoActivity::BuyClearedCooldown(const Shared<MiniGame::VorivTwo::VorivItemData>& selected,
                                          MiniGame::VorivTwo::VorivMapData& map, int cost) {
    return Spend{.cost = cost,
                 .reason = "mergetwo",
                 .grant =
                     [&] {
                         selected->ClearCD(&map);
                         return true;
                     }}
        .Make();
}
