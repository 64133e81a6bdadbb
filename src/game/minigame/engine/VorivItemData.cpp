/*
 * Holds the state of one item on the board and the rules that change it: charges and cooldowns,
 * box delays, the modelSwitch phase, swallowing, boosters and the saved form. Records come from
 * the Create functions or JsonToData, and their category decides which counters and timers apply.
 * LatestTime marks a charge clock that stands still, and EarliestTime an open delay, switch start
 * or booster effect that is unset or over, so both must be tested before doing sums with a timer.
 * Producing usually goes from CanSpawnItem_ByContainer to the SpawnOneItem function of the
 * category. Timers are absolute UTC times, so waiting goes on while the game is closed, and
 * refills are counted when the item is next looked at.
 */
#include "game/minigame/engine/VorivItemData.h"

#include "game/minigame/engine/BubbleItem.h"
#include "game/minigame/engine/EventManager.h"
#include "game/minigame/engine/VorivItem.h"
#include "game/minigame/engine/VorivMapData.h"
#include "game/minigame/engine/VorivTwoLootTable.h"
#include "game/minigame/engine/VorivTwoSystem.h"

namespace MiniGame::VorivTwo {

using Category = VorivItemCategoryType;

namespace {

// Both ItemDateText and ParseItemDate use this format, so changing it would make dates in existing
// saves unreadable.
constexpr const char* kItemDateFormat = "M/d/yyyy h:mm:ss tt";

bool IsOneOf(Category category, std::initializer_list<Category> categories) {
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

DateTime AddSeconds(DateTime time, double seconds) {
    return time + TimeSpan::FromSeconds(seconds);
}

// Counts each charge whose time has come, a cycle after the one before, up to `maxCharges`; the last one stops the
// clock and leaves no uses over.
void CountDueCharges(int& charged, DateTime& finish, int& usesLeft, int maxCharges, int cycle) {
    // The next finish is counted from the last one rather than from now, so time spent away is not
    // lost. With 1 of 3 charges, a cycle of 60 and a finish 70 seconds ago, the loop reaches 2
    // with a finish 10 seconds ago, then 3, and stops the clock.
    while (finish != LatestTime() && finish <= ItemNow()) {
        ++charged;
        if (charged < maxCharges) {
            finish = AddSeconds(finish, cycle);
        } else {
            usesLeft = 0;
            finish = LatestTime();
        }
    }
}

// What taking one product from a store of charges took.
enum class Spent { Nothing, AUse, ACharge };

// Takes one use, or else opens a charge for `usesPerCharge` uses of which this is the first. The clock starts again
// when a full store starts to empty, and when a use is taken while it stands still short of a full store
// (`stillClock`, where given, is then logged as a fault).
Spent SpendOne(int& charged, DateTime& finish, int& usesLeft, int maxCharges, int cycle, int usesPerCharge,
               const char* stillClock) {
    // Loose uses go first; a new charge is opened when none are left.
    if (usesLeft >= 1) {
        --usesLeft;
        if (finish == LatestTime() && charged < maxCharges) {
            if (stillClock)
                Log::Error(stillClock);
            finish = AddSeconds(ItemNow(), cycle);
        }
        return Spent::AUse;
    }
    if (charged <= 0)
        return Spent::Nothing;
    // Tested before the charge is taken, since only a store that is still full has no refill
    // running. A shorter store keeps the clock it already has.
    if (charged == maxCharges && cycle >= 1)
        finish = AddSeconds(ItemNow(), cycle);
    --charged;
    // The product being taken is the first use of the opened charge: with 5 uses per charge, 4 are
    // left over.
    usesLeft += usesPerCharge - 1;
    return Spent::ACharge;
}

} // namespace

DateTime ItemNow() {
    return DateTime::UtcNow();
}

std::string ItemDateText(DateTime time) {
    return time.ToString(kItemDateFormat) + " +00:00";
}

// Returns the time in UTC, from text with or without an offset. "3:04:05 PM +02:00" becomes
// 1:04:05 PM, because a positive offset is subtracted. Text in neither form gives nothing.
std::optional<DateTime> ParseItemDate(const std::string& text) {
    const size_t offsetAt = text.find_last_of("+-");
    // A sign counts as an offset only if a space stands before it, as ItemDateText writes it.
    // Otherwise the whole text is read as a plain date.
    if (offsetAt == std::string::npos || offsetAt == 0 || text[offsetAt - 1] != ' ')
        return DateTime::TryParseExact(text, kItemDateFormat);
    const std::optional<DateTime> local = DateTime::TryParseExact(text.substr(0, offsetAt - 1), kItemDateFormat);
    const std::optional<TimeSpan> offset = TimeSpan::TryParse(text.substr(offsetAt + 1));
    if (!local || !offset)
        return std::nullopt;
    return text[offsetAt] == '+' ? *local - *offset : *local + *offset;
}

VorivItemData::VorivItemData(Shared<VorivItemConfig> config, const Fields& fields)
    : VorivItemFields(fields),
      ItemConfig(std::move(config)),
      curSwallowItemDic(MakeShared<OrderedMap<std::string, int>>()),
      swallowedItemDic(MakeShared<OrderedMap<std::string, int>>()) {
    // Needs ItemConfig and both maps in place, since it reads the category and clears the maps.
    // For the swallowing categories it handles, the constructor thus draws a first wanted list,
    // which JsonToData later replaces with the saved one.
    ResetSwallowItem();
}

namespace {

// What a new item of any origin takes from its definition.
VorivItemData::Fields StartingFields(const VorivItemConfig& config, VorivGridPos pos) {
    VorivItemData::Fields fields;
    fields.PrefabName = config.PrefabName;
    fields.GridPos = pos;
    // A wake item starts with its wait running; the charge clock of other items stands still until
    // something is taken.
    fields.ChargeFinishDate =
        config.CategoryType == Category::wake ? AddSeconds(ItemNow(), config.ChargeLoopCDSecond) : LatestTime();
    // The automatic store starts with a single charge even when it can hold more.
    // TryRefreshChargeDate_ByAutoContainer then starts the clock for the rest.
    fields.totalChargedCount_Auto = config.TotalChargeCount_Auto > 0 ? 1 : 0;
    fields.canSwallow = IsOneOf(config.CategoryType, {Category::swallowC, Category::swallowZ, Category::swallowF});
    return fields;
}

} // namespace

// Makes an item that appears during play. It gets one charge plus `leftCount` loose uses, unlike a
// layout item, which starts with its full number of charges. An unknown name gives null, and
// `bubbleSeconds` below 1 means no bubble.
Shared<VorivItemData> VorivItemData::CreateInPlay(const std::string& prefabName, VorivGridPos pos, bool locked,
                                                  int bubbleSeconds, int leftCount) {
    const Shared<VorivItemConfig> config = VorivItemConfig::Find(prefabName);
    if (!config)
        return {};
    Fields fields = StartingFields(*config, pos);
    fields.Locked = locked;
    if (bubbleSeconds >= 1) {
        fields.InBubble = true;
        fields.bubbleDieTime = AddSeconds(ItemNow(), bubbleSeconds);
    }
    fields.chargeRemainUseTimes = leftCount;
    fields.totalChargedCount = 1;
    return MakeShared<VorivItemData>(config, fields);
}

// `config` must not be null, as it is dereferenced without a check.
Shared<VorivItemData> VorivItemData::CreateFromLayout(const Shared<VorivItemConfig>& config, VorivGridPos pos,
                                                      bool locked, bool inBox, int openBoxLimit) {
    Fields fields = StartingFields(*config, pos);
    fields.Locked = locked;
    fields.InBox = inBox;
    fields.OpenBoxLimit = openBoxLimit;
    fields.totalChargedCount = config->TotalChargeCount;
    return MakeShared<VorivItemData>(config, fields);
}

// Builds its fields directly instead of through StartingFields and sets no grid position.
Shared<VorivItemData> VorivItemData::CreateBubble(const std::string& prefabName, int bubbleSeconds) {
    const Shared<VorivItemConfig> config = VorivItemConfig::Find(prefabName);
    if (!config)
        return {};
    Fields fields;
    fields.PrefabName = prefabName;
    fields.InBubble = true;
    fields.bubbleDieTime = AddSeconds(ItemNow(), bubbleSeconds);
    fields.totalChargedCount = config->TotalChargeCount;
    return MakeShared<VorivItemData>(config, fields);
}

// Takes over the given maps without copying them. A null wanted map changes nothing at all, and a
// null eaten map keeps the current one.
void VorivItemData::SetSwallowDic(Shared<OrderedMap<std::string, int>> swallowDic,
                                  Shared<OrderedMap<std::string, int>> swallowedDic) {
    if (!swallowDic)
        return;
    curSwallowItemDic = std::move(swallowDic);
    if (swallowedDic)
        swallowedItemDic = std::move(swallowedDic);
}

void VorivItemData::SetData_OpenPack(VorivController* /*controller*/) {
    // The state changes before the effect and the event, so listeners already see the item
    // unlocked.
    Locked = false;
    if (ItemGO)
        ItemGO->ShowLockedOpenEffect(false);
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_MapDataChange);
}

void VorivItemData::SetData_OpenBox(VorivController* /*controller*/) {
    InBox = false;
    if (ItemGO)
        ItemGO->ShowBoxBrokeEffect();
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_MapDataChange);
}

void VorivItemData::Save(VorivMapData* mapData) {
    if (!mapData)
        return;
    mapData->SaveMapData();
    mapData->SaveLevelStorePackData();
}

// Production.

bool VorivItemData::CanSpawnItem_ByContainer() const {
    if (!ItemConfig)
        return false;
    const bool manualLeft = chargeRemainUseTimes > 0 || totalChargedCount > 0;
    const bool autoLeft = chargeRemainUseTimes_Auto > 0 || totalChargedCount_Auto > 0;
    // Category() is the member function, while Category::container finds the alias above, because
    // a name before :: is looked up without regard to functions.
    switch (Category()) {
    // A negative TotalChargeCount means an endless container.
    case Category::container: return manualLeft || ItemConfig->TotalChargeCount < 0;
    case Category::finiteContainer:
    case Category::taskBox:
        // With an opening time, the delay must have been started and have run out before anything
        // comes out.
        if (ItemConfig->BoxOpenTime > 0 && (!boxOpenDelayStart || IsInOpenDelay()))
            return false;
        return manualLeft;
    case Category::boxed: return manualLeft;
    case Category::wake: return ChargeFinishDate <= ItemNow() && manualLeft;
    case Category::dualSkills: return manualLeft || autoLeft;
    case Category::produced: return autoLeft;
    case Category::modelSwitch:
        // Each phase has its own quota, and CheckModelSwitch sets spawnCount back to zero between
        // them.
        return spawnCount <
               (modelSwitchChanged ? ItemConfig->ModelSwitchSpawnCount2 : ItemConfig->ModelSwitchSpawnCount1);
    // While canSwallow is set the item is still collecting what it wants, so swallowing items
    // produce only once it is cleared.
    case Category::swallowC: return !canSwallow;
    case Category::swallowZ: return !canSwallow && autoLeft;
    case Category::swallowF: return !canSwallow && manualLeft;
    default: return false;
    }
}

// Decides whether ClearCD and the booster functions have any waiting to shorten. For most
// refilling categories this means the store is empty, not that a clock is running: a container
// with one charge left is not in cooldown even while it refills.
bool VorivItemData::IsInCD() const {
    if (!ItemConfig)
        return false;
    const bool manualSpent = chargeRemainUseTimes <= 0 && totalChargedCount < 1;
    const bool autoSpent = chargeRemainUseTimes_Auto <= 0 && totalChargedCount_Auto < 1;
    switch (Category()) {
    case Category::finiteContainer:
    case Category::taskBox: return IsInOpenDelay();
    case Category::boxed: return ItemConfig->ChargeLoopCDSecond >= 1 && manualSpent;
    case Category::container:
    case Category::dualSkills: return manualSpent;
    case Category::wake: return ChargeFinishDate > ItemNow();
    // Before it is fed, a swallowZ item waits for food and not for time, so that does not count as
    // cooldown.
    case Category::swallowZ: return !canSwallow && autoSpent;
    case Category::produced: return autoSpent;
    default: return false;
    }
}

void VorivItemData::SpawnOneItem_ByInfiniteContainer(VorivMapData* mapData) {
    if (!ItemConfig)
        return;
    const int maxCharges = ItemConfig->TotalChargeCount;
    const int cycle = ItemConfig->ChargeLoopCDSecond;
    // An endless container has no store to keep, so only the view is refreshed.
    if (maxCharges >= 0) {
        // Due charges are counted first; otherwise a charge that is already earned could not be
        // spent, and its finish time could be restarted.
        TryRefreshChargeDate_ByInfiniteContainer(mapData);
        // Only a use counts as a product here; opening a charge does not.
        if (SpendOne(totalChargedCount, ChargeFinishDate, chargeRemainUseTimes, maxCharges, cycle,
                     ItemConfig->CanSpawnCountByOneCharge, nullptr) == Spent::AUse)
            ++spawnCount;
    }
    RefreshView();
}

void VorivItemData::TryRefreshChargeDate_ByInfiniteContainer(VorivMapData* mapData) {
    if (!ItemConfig)
        return;
    const int maxCharges = ItemConfig->TotalChargeCount;
    const int cycle = ItemConfig->ChargeLoopCDSecond;
    // A wake item uses ChargeFinishDate as the moment it wakes and not as a refill, so it must not
    // gain charges here. The remaining tests leave unless a refill is really due, which also
    // avoids needless saves.
    if (cycle <= 0 || totalChargedCount >= maxCharges || Category() == Category::wake ||
        ChargeFinishDate == LatestTime() || ChargeFinishDate > ItemNow())
        return;
    CountDueCharges(totalChargedCount, ChargeFinishDate, chargeRemainUseTimes, maxCharges, cycle);
    Save(mapData);
}

// Takes a product from a store that does not refill, so no clock is touched. With 2 charges of 4
// uses, the first product leaves 1 charge and 3 uses, and the eighth leaves nothing.
void VorivItemData::SpawnOneItem_ByFiniteContainer(VorivMapData* /*mapData*/) {
    if (!ItemConfig) {
        Log::Error("Definition == null");
        return;
    }
    if (chargeRemainUseTimes >= 1) {
        --chargeRemainUseTimes;
    } else if (totalChargedCount >= 1) {
        --totalChargedCount;
        chargeRemainUseTimes += ItemConfig->CanSpawnCountByOneCharge - 1;
    }
}

void VorivItemData::SpawnOneItem_ByBoxed(VorivMapData* mapData) {
    if (!ItemConfig)
        return;
    // The cycle decides the kind of box: without one it runs empty for good, with one it refills
    // like a container.
    if (ItemConfig->ChargeLoopCDSecond < 1)
        SpawnOneItem_ByFiniteContainer(mapData);
    else
        SpawnOneItem_ByInfiniteContainer(mapData);
}

// A box with a cycle is never finished, since it will fill again.
bool VorivItemData::IsSpawnFinish_ByBoxed() const {
    return ItemConfig && ItemConfig->ChargeLoopCDSecond <= 0 && chargeRemainUseTimes <= 0 && totalChargedCount < 1;
}

void VorivItemData::SpawnOneItem_ByAutoContainer(VorivMapData* mapData) {
    if (!ItemConfig)
        return;
    const int maxCharges = ItemConfig->TotalChargeCount_Auto;
    const int cycle = ItemConfig->ChargeLoopCDSecond_Auto;
    TryRefreshChargeDate_ByAutoContainer(mapData);
    // Opening a charge counts as a product here as well, unlike in the manual version.
    // IsSpawnFinish_BySwallowZ relies on autoSpawnCount covering every product.
    if (SpendOne(totalChargedCount_Auto, ChargeFinishDate_Auto, chargeRemainUseTimes_Auto, maxCharges, cycle,
                 ItemConfig->CanSpawnCountByOneCharge_Auto, "充能倒计时，未正常开始") != Spent::Nothing)
        ++autoSpawnCount;
    RefreshView();
}

void VorivItemData::TryRefreshChargeDate_ByAutoContainer(VorivMapData* mapData) {
    if (!ItemConfig)
        return;
    const int maxCharges = ItemConfig->TotalChargeCount_Auto;
    const int cycle = ItemConfig->ChargeLoopCDSecond_Auto;
    if (cycle < 1 || totalChargedCount_Auto >= maxCharges)
        return;
    // A clock that stands still is started here if a charge or a use is left. A new item with 1 of
    // 3 automatic charges has no clock yet, so its first refresh sets the finish one cycle ahead
    // and returns.
    const bool somethingLeft =
        totalChargedCount_Auto > 0 || (totalChargedCount_Auto == 0 && chargeRemainUseTimes_Auto >= 1);
    if (somethingLeft && ChargeFinishDate_Auto == LatestTime())
        ChargeFinishDate_Auto = AddSeconds(ItemNow(), cycle);
    if (ChargeFinishDate_Auto == LatestTime() || ChargeFinishDate_Auto > ItemNow())
        return;
    CountDueCharges(totalChargedCount_Auto, ChargeFinishDate_Auto, chargeRemainUseTimes_Auto, maxCharges, cycle);
    Save(mapData);
}

// Ends the whole wait at once. Items whose cooldown means an empty store are given a charge,
// because moving the timer alone would not take them out of IsInCD.
void VorivItemData::ClearCD(VorivMapData* mapData) {
    if (!IsInCD())
        return;
    switch (Category()) {
    case Category::container:
    case Category::boxed:
    case Category::dualSkills:
        ++totalChargedCount;
        ChargeFinishDate = ItemNow();
        break;
    case Category::wake: ChargeFinishDate = ItemNow(); break;
    case Category::finiteContainer:
    case Category::taskBox:
        // EarliestTime marks the delay as over. boxOpenDelayStart stays set, so
        // CanSpawnItem_ByContainer lets the box produce.
        if (IsInOpenDelay())
            boxOpenDelayEndTime = EarliestTime();
        break;
    case Category::produced:
    case Category::swallowZ: ++totalChargedCount_Auto; break;
    default: break;
    }
    if (ItemGO)
        ItemGO->PlayClearCDEffect();
    RefreshView();
    Save(mapData);
}

// Takes `seconds` off the wait but adds no charge itself; a charge timer brought down to now is
// counted at the next refresh. CheckAffectByBooster uses it with a save but no view refresh.
void VorivItemData::ClearCD(VorivMapData* mapData, double seconds, bool save, bool refresh) {
    if (!IsInCD())
        return;
    const auto shorten = [&](DateTime& timer) {
        timer = AddSeconds(timer, -seconds);
        // Held at now, so a large cut ends the current cycle without carrying over into the next.
        if (timer < ItemNow())
            timer = ItemNow();
    };
    switch (Category()) {
    case Category::container:
    case Category::boxed:
    case Category::wake:
    case Category::dualSkills: shorten(ChargeFinishDate); break;
    case Category::finiteContainer:
    case Category::taskBox:
        if (IsInOpenDelay()) {
            boxOpenDelayEndTime = AddSeconds(boxOpenDelayEndTime, -seconds);
            // A box has no charge to count later, so its delay is closed here.
            if (boxOpenDelayEndTime <= ItemNow())
                boxOpenDelayEndTime = EarliestTime();
        }
        break;
    case Category::produced:
    case Category::swallowZ: shorten(ChargeFinishDate_Auto); break;
    default: break;
    }
    if (refresh)
        RefreshView();
    if (save)
        Save(mapData);
}

// Price of skipping the rest of the wait, in proportion to the time left and rounded up. It is not
// a pure query: a timer further away than one full period is pulled back to one period from now.
int VorivItemData::GetClearCDCost() {
    if (!ItemConfig)
        return 0;
    DateTime* timer = nullptr;
    int period = 0;
    switch (Category()) {
    case Category::container:
    case Category::boxed:
    case Category::wake:
    case Category::dualSkills:
        timer = &ChargeFinishDate;
        period = ItemConfig->ChargeLoopCDSecond;
        break;
    case Category::finiteContainer:
    case Category::taskBox:
        if (!IsInOpenDelay())
            return 0;
        timer = &boxOpenDelayEndTime;
        period = ItemConfig->BoxOpenTime;
        break;
    case Category::produced:
    case Category::swallowZ:
        timer = &ChargeFinishDate_Auto;
        period = ItemConfig->ChargeLoopCDSecond_Auto;
        break;
    default: return 0;
    }
    const auto remainingSeconds = [&] {
        // Gives a clock that stands still the largest int instead of casting a huge span, which
        // might not fit. The check below then sees it as longer than a period and starts it.
        if (*timer == LatestTime())
            return std::numeric_limits<int>::max();
        return static_cast<int>((*timer - ItemNow()).TotalSeconds());
    };
    int remaining = remainingSeconds();
    if (static_cast<float>(remaining) > static_cast<float>(period)) {
        *timer = AddSeconds(ItemNow(), period);
        remaining = remainingSeconds();
    }
    if (remaining <= 0 || *timer == EarliestTime() || *timer == LatestTime() || period <= 0)
        return 0;
    // With a full cost of 10, a period of 600 and 90 seconds left, the product is 900 and 900 /
    // 600 = 1.5 rounds up to 2. The division must be in float, or the fraction would be lost
    // before ceil.
    const int product = ItemConfig->FinishChargeCost * remaining;
    return static_cast<int>(std::ceil(static_cast<float>(product) / static_cast<float>(period)));
}

void VorivItemData::StartOpenDelay(VorivMapData* mapData) {
    // A box starts its delay once; a second call must not push the end time back.
    if (!ItemConfig || boxOpenDelayStart)
        return;
    // The pond is picked by the level at the moment of opening and kept in the record, so
    // levelling up during the delay does not change it.
    if (Category() == Category::taskBox)
        CheckFirstOpenTaskBoxPond();
    boxOpenDelayStart = true;
    boxOpenDelayEndTime = AddSeconds(ItemNow(), ItemConfig->BoxOpenTime);
    RefreshView();
    Save(mapData);
}

void VorivItemData::CheckFirstOpenTaskBoxPond() {
    if (!ItemConfig)
        return;
    const int level = VorivTwoSystem::CurrentLevel();
    for (const auto& [entryLevel, pond] : ItemConfig->taskBoxPondDict) {
        // Takes the first entry at or above the current level: with entries 5, 10 and 20 at level
        // 7, that is the pond of 10. It relies on the entries being in ascending order, and a
        // level above them all leaves the pond unset.
        if (entryLevel >= level) {
            firstOpenTaskBoxPond = pond;
            return;
        }
    }
}

void VorivItemData::CheckModelSwitch() {
    if (!ItemConfig || Category() != Category::modelSwitch || InBox || Locked || InBubble)
        return;
    // The time to the switch starts at the first check that finds the item out of its box,
    // unlocked and not in a bubble.
    if (modelSwitchStartTime == EarliestTime())
        modelSwitchStartTime = ItemNow();
    // The flag is tested first, so after the switch no sum is done with the LatestTime stored
    // below. That value also differs from EarliestTime, so the wait is not started again.
    if (!modelSwitchChanged && AddSeconds(modelSwitchStartTime, ItemConfig->ModelSwitchCDTime) <= ItemNow()) {
        modelSwitchChanged = true;
        spawnCount = 0;
        modelSwitchStartTime = LatestTime();
    }
}

void VorivItemData::SpawnOneItem_ByModelSwitch(VorivMapData* /*mapData*/) {
    if (!ItemConfig) {
        Log::Error("Definition == null");
        return;
    }
    ++spawnCount;
}

// Meant for the current phase only: in the first phase, reaching its quota gives true even though
// the second phase may still follow.
bool VorivItemData::IsSpawnFinish_ByModelSwitch() const {
    if (!ItemConfig)
        return false;
    return spawnCount >= (modelSwitchChanged ? ItemConfig->ModelSwitchSpawnCount2 : ItemConfig->ModelSwitchSpawnCount1);
}

// Swallowing.

void VorivItemData::ResetSwallowItem() {
    // Draws a new wanted list for the three categories that pick their food from pools, with
    // nothing eaten yet. Other categories keep their maps; swallowB reads its list from the
    // definition in WantedList.
    if (!IsOneOf(Category(), {Category::swallowC, Category::swallowZ, Category::swallowF}))
        return;
    curSwallowItemDic->Clear();
    swallowedItemDic->Clear();
    const auto& ponds = ItemConfig->swallowPondIdList;
    for (size_t i = 0; i < ponds.size(); ++i) {
        // The pool lookup gets this record and can change it, including its swallowCount, so
        // callers that need the old count must put it back afterwards. A pool that gives no name
        // adds nothing to the list.
        const std::string name = VorivRewardItemPool::FindSwallowPrefabFromPool(ponds[i], this);
        if (name.empty())
            continue;
        curSwallowItemDic->Set(name, i < ItemConfig->swallowCountList.size() ? ItemConfig->swallowCountList[i] : 0);
        swallowedItemDic->Set(name, 0);
    }
}

Shared<OrderedMap<std::string, int>> VorivItemData::WantedList() const {
    // For swallowB a new map is built from the definition on each call. Other categories get the
    // live map itself, so writing to the result would change the item.
    if (Category() != Category::swallowB)
        return curSwallowItemDic;
    auto wanted = MakeShared<OrderedMap<std::string, int>>();
    const auto& ponds = ItemConfig->swallowPondIdList;
    for (size_t i = 0; i < ponds.size() && i < ItemConfig->swallowCountList.size(); ++i)
        wanted->TryAdd(ponds[i], ItemConfig->swallowCountList[i]);
    return wanted;
}

// Returns whether the item was eaten. Names that are not wanted, or whose amount is already
// reached, are refused. The last piece that fills the list also turns the item over to producing.
bool VorivItemData::SwallowVorivItem(const std::string& name) {
    const Shared<OrderedMap<std::string, int>> wanted = WantedList();
    if (!wanted || !swallowedItemDic || !wanted->ContainsKey(name))
        return false;
    bool eaten = false;
    if (int* count = swallowedItemDic->Find(name)) {
        if (*count < wanted->At(name)) {
            ++*count;
            ++swallowCount;
            eaten = true;
        }
    } else {
        swallowedItemDic->Set(name, 1);
        ++swallowCount;
        eaten = true;
    }
    if (!IsFullSwallow())
        return eaten;
    canSwallow = false;
    // The next wanted list is drawn right away, while canSwallow stays false until production is
    // over. The item gets one automatic charge, and the clock for the next starts now.
    if (Category() == Category::swallowZ) {
        ResetSwallowItem();
        autoSpawnCount = 0;
        chargeRemainUseTimes_Auto = 0;
        totalChargedCount_Auto = 1;
        // All charges are handed out at once and no clock is started, since a swallowC item fills
        // up by eating and not by time.
        ChargeFinishDate_Auto = AddSeconds(ItemNow(), ItemConfig->ChargeLoopCDSecond_Auto);
    } else if (Category() == Category::swallowC) {
        ResetSwallowItem();
        chargeRemainUseTimes = 0;
        totalChargedCount = ItemConfig->TotalChargeCount;
    }
    RefreshView();
    return eaten;
}

// True when each wanted name has been eaten in full. An empty or missing list counts as full.
bool VorivItemData::IsFullSwallow() const {
    const Shared<OrderedMap<std::string, int>> wanted = WantedList();
    if (!wanted)
        return true;
    for (const auto& [name, count] : *wanted)
        if (swallowedItemDic->Get(name, -1) < count || !swallowedItemDic->ContainsKey(name))
            return false;
    return true;
}

void VorivItemData::SpawnOneItem_BySwallowC(VorivMapData* /*mapData*/) {
    if (!ItemConfig) {
        Log::Error("Definition == null");
        return;
    }
    // Opening a charge takes the first of its uses, as in SpendOne, but spawnCount goes up only
    // for the later ones.
    if (chargeRemainUseTimes < 1 && totalChargedCount > 0) {
        --totalChargedCount;
        chargeRemainUseTimes = ItemConfig->CanSpawnCountByOneCharge - 1;
    } else if (chargeRemainUseTimes >= 1) {
        --chargeRemainUseTimes;
        ++spawnCount;
    }
    // Once the last use is gone the item is hungry again, and the list drawn when it was last
    // filled comes into force.
    if (chargeRemainUseTimes == 0 && totalChargedCount == 0) {
        canSwallow = true;
        RefreshView();
    }
}

void VorivItemData::SpawnOneItem_BySwallowF(VorivMapData* mapData) {
    SpawnOneItem_ByFiniteContainer(mapData);
}

// Compares with the full output of one feeding: 3 uses per charge and 2 charges finish at 6
// products.
bool VorivItemData::IsSpawnFinish_BySwallowZ() const {
    return ItemConfig &&
           autoSpawnCount >= ItemConfig->CanSpawnCountByOneCharge_Auto * ItemConfig->TotalChargeCount_Auto;
}

// Boosters.

void VorivItemData::StartUpBooster() {
    if (ItemConfig)
        boosterDieTime = AddSeconds(ItemNow(), ItemConfig->SpeedUpSenconds);
}

bool VorivItemData::CheckBoosterDie() const {
    return Category() == Category::booster && !InBox && !InBubble && !Locked && IsBoosterStart() &&
           boosterDieTime <= ItemNow();
}

// Run repeatedly to apply the boosters next to this item. Each call first settles the time since
// the last one, using the effect stored then, and afterwards looks for a booster again for the
// next call. The first call beside a booster therefore only records it. Returns whether one is in
// effect now.
bool VorivItemData::CheckAffectByBooster(VorivMapData* mapData) {
    if (InBox || InBubble || Locked || !IsInCD())
        return false;
    const DateTime now = ItemNow();
    const bool wasRunning = boosterAffectEndTime != EarliestTime() && boosterAffectLastCheckTime != EarliestTime() &&
                            boosterAffectLastCheckTime < now;
    if (wasRunning) {
        std::optional<DateTime> spanEnd;
        // If the booster ran out between two checks, only the part up to its end counts.
        if (boosterAffectEndTime > now)
            spanEnd = now;
        else if (boosterAffectEndTime > boosterAffectLastCheckTime)
            spanEnd = boosterAffectEndTime;
        if (spanEnd) {
            const double span = (*spanEnd - boosterAffectLastCheckTime).TotalSeconds();
            if (span > 0)
                tempCdSpeedUp += span * 0.5;
        }
        // Each boosted second takes off another half. Small amounts are saved up until they exceed
        // one second, so that not every check writes a save: checks one second apart give 0.5, 1.0
        // and 1.5, and the third cuts 1.5 seconds.
        if (tempCdSpeedUp > 1.0) {
            ClearCD(mapData, tempCdSpeedUp, true, false);
            tempCdSpeedUp = 0;
        }
        // Does its work once per effect because of ISReduceCD; ResetCDTime undoes it in the first
        // check after the effect has ended.
        ReduceCDTime();
    } else {
        ResetCDTime();
    }
    // Cleared before the search, so a booster that has run out or been moved away stops counting.
    boosterAffectEndTime = EarliestTime();
    boosterAffectLastCheckTime = EarliestTime();
    std::vector<Shared<VorivItemData>> around;
    CalculateAroundGridItem(mapData, around);
    for (const Shared<VorivItemData>& record : around) {
        // Passes over neighbours that are no boosters, boosters not yet started (LatestTime) and
        // those already run out.
        if (record->Category() != Category::booster || record->boosterDieTime == LatestTime() ||
            record->boosterDieTime <= now)
            continue;
        // Several boosters do not add up; the one that lasts longest sets the end time.
        if (boosterAffectEndTime < record->boosterDieTime) {
            boosterAffectEndTime = record->boosterDieTime;
            boosterAffectLastCheckTime = now;
        }
    }
    return boosterAffectEndTime != EarliestTime();
}

// Gives the timer behind the current cooldown, or null if there is none to scale. The pointer
// leads into this record, so writing through it moves the real timer.
DateTime* VorivItemData::CooldownTimer() {
    switch (Category()) {
    case Category::container:
    case Category::boxed:
    case Category::wake: return &ChargeFinishDate;
    case Category::finiteContainer: return IsInOpenDelay() ? &boxOpenDelayEndTime : nullptr;
    case Category::dualSkills:
        if (chargeRemainUseTimes < 1 && totalChargedCount < 1)
            return &ChargeFinishDate;
        if (chargeRemainUseTimes_Auto > 0 || totalChargedCount_Auto > 0)
            return nullptr;
        return &ChargeFinishDate_Auto;
    case Category::produced:
    case Category::swallowZ: return &ChargeFinishDate_Auto;
    default: return nullptr;
    }
}

// Halves the time left, so 80 seconds become 40. The flag keeps later calls from halving again and
// is saved with the item.
void VorivItemData::ReduceCDTime() {
    if (ISReduceCD || !IsInCD())
        return;
    if (DateTime* timer = CooldownTimer()) {
        const DateTime now = ItemNow();
        *timer = AddSeconds(now, (*timer - now).TotalSeconds() * 0.5);
        ISReduceCD = true;
    }
}

// Doubles the time left to undo ReduceCDTime, so 40 seconds become 80. The flag is cleared only
// when there was a timer to change.
void VorivItemData::ResetCDTime() {
    if (!ISReduceCD || !IsInCD())
        return;
    if (DateTime* timer = CooldownTimer()) {
        const DateTime now = ItemNow();
        *timer = AddSeconds(now, (*timer - now).TotalSeconds() * 2);
        ISReduceCD = false;
    }
}

// Neighbours.

void VorivItemData::CalculateAroundAllGrid(const VorivMapData* mapData, std::vector<VorivGridPos>& cells) const {
    cells.clear();
    if (!mapData)
        return;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const VorivGridPos pos{GridPos.x + dx, GridPos.y + dy};
            if ((dx != 0 || dy != 0) && mapData->GridDataDic.ContainsKey(pos))
                cells.push_back(pos);
        }
    }
}

void VorivItemData::CalculateAroundGridItem(const VorivMapData* mapData,
                                            std::vector<Shared<VorivItemData>>& records) const {
    records.clear();
    std::vector<VorivGridPos> cells;
    CalculateAroundAllGrid(mapData, cells);
    // Without a map there are no cells, so the pointer is not touched in this loop.
    for (const VorivGridPos& pos : cells)
        if (const Shared<VorivItemData> record = mapData->ItemDataDic.Get(pos))
            records.push_back(record);
}

// Tells two cases apart: no value when there is no item around at all, and an empty list when
// every cell around is taken. With eight cells and one neighbour, seven come back.
// TryGetEmptyGridPosition turns both cases into false.
std::optional<std::vector<VorivGridPos>> VorivItemData::CalculateEmptyGrid(const VorivMapData* mapData) const {
    std::vector<VorivGridPos> cells;
    CalculateAroundAllGrid(mapData, cells);
    std::vector<VorivGridPos> empty;
    bool anyItem = false;
    for (const VorivGridPos& pos : cells) {
        if (mapData->ItemDataDic.ContainsKey(pos))
            anyItem = true;
        else
            empty.push_back(pos);
    }
    if (!anyItem)
        return std::nullopt;
    return empty;
}

bool VorivItemData::TryGetEmptyGridPosition(const VorivMapData* mapData, std::vector<VorivGridPos>& cells) const {
    cells = CalculateEmptyGrid(mapData).value_or(std::vector<VorivGridPos>{});
    return !cells.empty();
}

// The saved form.

Json VorivItemData::DataToJson(const Shared<VorivItemData>& record) {
    if (!record || record->PrefabName.empty())
        return Json::Object();
    try {
        const VorivItemData& r = *record;
        Json object = Json::Object();
        object.Set("name", r.PrefabName);
        object.Set("x", r.GridPos.x);
        object.Set("y", r.GridPos.y);
        const auto flag = [&](const char* key, bool value) {
            if (value)
                object.Set(key, true);
        };
        const auto count = [&](const char* key, int value, bool written) {
            if (written)
                object.Set(key, value);
        };
        const auto date = [&](const char* key, DateTime value, bool written) {
            if (written)
                object.Set(key, ItemDateText(value));
        };
        flag("lock", r.Locked);
        flag("box", r.InBox);
        // Has a meaning only while the item is in its box, so it is not written otherwise.
        count("openBoxLimit", r.OpenBoxLimit, r.InBox && r.OpenBoxLimit > 0);
        flag("bubble", r.InBubble);
        date("dieDate", r.bubbleDieTime, r.InBubble && r.bubbleDieTime != LatestTime());
        count("remainUse", r.chargeRemainUseTimes, r.chargeRemainUseTimes > 0);
        count("remainTotal", r.totalChargedCount, r.totalChargedCount > 0);
        date("chargeFinish", r.ChargeFinishDate, r.ChargeFinishDate != LatestTime());
        count("remainUse_auto", r.chargeRemainUseTimes_Auto, r.chargeRemainUseTimes_Auto > 0);
        count("remainTotal_auto", r.totalChargedCount_Auto, r.totalChargedCount_Auto > 0);
        date("chargeFinish_auto", r.ChargeFinishDate_Auto, r.ChargeFinishDate_Auto != LatestTime());
        flag("boxOpen", r.boxOpenDelayStart);
        date("boxDelay", r.boxOpenDelayEndTime, r.boxOpenDelayEndTime != EarliestTime());
        count("spawnCount", r.spawnCount, r.spawnCount != 0);
        count("autoSpawnCount", r.autoSpawnCount, r.autoSpawnCount != 0);
        count("poolSpawnCount", r.poolSpawnCount, r.poolSpawnCount != 0);
        flag("canSwallow", r.canSwallow);
        count("swallowCount", r.swallowCount, r.swallowCount != 0);
        flag("ISReduceCD", r.ISReduceCD);
        date("modelSwitchStartTime", r.modelSwitchStartTime, r.modelSwitchStartTime != EarliestTime());
        flag("modelSwitchChanged", r.modelSwitchChanged);
        date("boosterDieTime", r.boosterDieTime, r.boosterDieTime != LatestTime());
        date("boosterAffectEndTime", r.boosterAffectEndTime, r.boosterAffectEndTime != EarliestTime());
        date("boosterAffectLastCheckTime", r.boosterAffectLastCheckTime,
             r.boosterAffectLastCheckTime != EarliestTime());
        // Maps are stored as JSON text inside a string, the form MapOf expects. An empty map is
        // left out.
        const auto map = [&](const char* key, const Shared<OrderedMap<std::string, int>>& dic) {
            if (!dic || dic->IsEmpty())
                return;
            Json text = Json::Object();
            for (const auto& [name, value] : *dic)
                text.Set(name, value);
            object.Set(key, text.Dump());
        };
        map("curSwallowItemDic", r.curSwallowItemDic);
        map("swallowedItemDic", r.swallowedItemDic);
        if (!r.firstOpenTaskBoxPond.empty())
            object.Set("firstOpenTaskBoxPond", r.firstOpenTaskBoxPond);
        return object;
    } catch (const std::exception&) {
        return Json::Object();
    }
}

namespace {

// Goes through text so that a number saved as 5 or as "5" is read the same way.
std::string TextOf(const Json& value) {
    return CustomJSONObject(value).ToString();
}

bool FlagOf(const Json& object, const char* key) {
    const Json& value = object[key];
    if (value.IsNull())
        return false;
    return Parse::Bool(TextOf(value)).value_or(false);
}

int CountOf(const Json& object, const char* key) {
    const Json& value = object[key];
    return value.IsNull() ? 0 : Parse::Int(TextOf(value)).value_or(0);
}

// `none` is the caller's resting value, LatestTime or EarliestTime depending on the field. It is
// used for a missing date as well as for one that cannot be read.
DateTime DateOf(const Json& object, const char* key, DateTime none) {
    const Json& value = object[key];
    if (!value.IsString())
        return none;
    return ParseItemDate(value.AsString()).value_or(none);
}

Shared<OrderedMap<std::string, int>> MapOf(const Json& text) {
    auto map = MakeShared<OrderedMap<std::string, int>>();
    const Json parsed = Json::Parse(text.AsString());
    for (const auto& [name, value] : parsed.Members())
        map->Set(name, value.AsInt());
    return map;
}

} // namespace

// Rebuilds a record from what DataToJson wrote. A name and a valid position are required; anything
// else falls back to a default. Failures are logged and give null, so callers must expect a
// missing record.
Shared<VorivItemData> VorivItemData::JsonToData(const Json& object) {
    try {
        const Json& name = object["name"];
        if (name.IsNull() || TextOf(name).empty()) {
            Log::Error("存储的数据没有prefabName！");
            return {};
        }
        const Json& x = object["x"];
        const Json& y = object["y"];
        if (x.IsNull() || y.IsNull()) {
            Log::Error("存储的数据没有格子坐标！");
            return {};
        }
        const std::optional<int> column = Parse::Int(TextOf(x));
        const std::optional<int> row = Parse::Int(TextOf(y));
        if (!column || !row) {
            Log::Error("存储的数据没有格子坐标错误！x:" + TextOf(x) + ",y:" + TextOf(y));
            return {};
        }
        Fields fields;
        fields.PrefabName = TextOf(name);
        fields.GridPos = {*column, *row};
        fields.Locked = FlagOf(object, "lock");
        fields.InBox = FlagOf(object, "box");
        fields.OpenBoxLimit = CountOf(object, "openBoxLimit");
        fields.InBubble = FlagOf(object, "bubble");
        fields.bubbleDieTime = DateOf(object, "dieDate", LatestTime());
        fields.chargeRemainUseTimes = CountOf(object, "remainUse");
        fields.totalChargedCount = CountOf(object, "remainTotal");
        fields.ChargeFinishDate = DateOf(object, "chargeFinish", LatestTime());
        fields.chargeRemainUseTimes_Auto = CountOf(object, "remainUse_auto");
        fields.totalChargedCount_Auto = CountOf(object, "remainTotal_auto");
        fields.ChargeFinishDate_Auto = DateOf(object, "chargeFinish_auto", LatestTime());
        fields.boxOpenDelayStart = FlagOf(object, "boxOpen");
        fields.boxOpenDelayEndTime = DateOf(object, "boxDelay", EarliestTime());
        fields.spawnCount = CountOf(object, "spawnCount");
        fields.autoSpawnCount = CountOf(object, "autoSpawnCount");
        fields.poolSpawnCount = CountOf(object, "poolSpawnCount");
        fields.canSwallow = FlagOf(object, "canSwallow");
        fields.swallowCount = CountOf(object, "swallowCount");
        fields.ISReduceCD = FlagOf(object, "ISReduceCD");
        fields.modelSwitchStartTime = DateOf(object, "modelSwitchStartTime", EarliestTime());
        fields.modelSwitchChanged = FlagOf(object, "modelSwitchChanged");
        fields.boosterDieTime = DateOf(object, "boosterDieTime", LatestTime());
        fields.boosterAffectEndTime = DateOf(object, "boosterAffectEndTime", EarliestTime());
        fields.boosterAffectLastCheckTime = DateOf(object, "boosterAffectLastCheckTime", EarliestTime());
        if (const Json& pond = object["firstOpenTaskBoxPond"]; !pond.IsNull())
            fields.firstOpenTaskBoxPond = TextOf(pond);
        const Shared<VorivItemConfig> config = VorivItemConfig::Find(fields.PrefabName);
        // An item that is no longer in the table cannot be rebuilt. The throw leads to the catch
        // below, which logs the name and returns null.
        if (!config)
            throw Error("no item named " + fields.PrefabName);
        const Shared<VorivItemData> record = MakeShared<VorivItemData>(config, fields);
        // Drawing the fresh wanted list from a loot table clears the eaten count, which the save holds.
        record->swallowCount = fields.swallowCount;
        if (const Json& wanted = object["curSwallowItemDic"]; wanted.IsString()) {
            const Json& eaten = object["swallowedItemDic"];
            // Replaces the list that the constructor drew; without this the player's wanted items
            // would change at each load. If the eaten map was not saved, the constructor's own map
            // stays.
            record->SetSwallowDic(MapOf(wanted), eaten.IsString() ? MapOf(eaten) : nullptr);
        }
        return record;
    } catch (const std::exception& error) {
        Log::Error(std::string("JsonToData error!----------") + error.what());
        return {};
    }
}

void VorivItemData::SetData_OpenBubble() {
    if (BubbleGO)
        BubbleGO->UnlockBubble();
}

// A record can exist without a view on the board, so the rules above call this freely and nothing
// happens while ItemGO is null.
void VorivItemData::RefreshView() {
    if (ItemGO)
        ItemGO->RefreshAllStates();
}

} // namespace MiniGame::VorivTwo
