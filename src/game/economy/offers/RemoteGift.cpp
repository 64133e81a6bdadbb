/*
 * Reads dated gift entries, chooses the run of a cycling window that matters now, and keeps the
 * purchases and claims of three gifts. RemoteGiftInfo::Read parses an entry, SetGiftDataNow picks
 * one and Copy moves its terms into the manager, and each gift's Load builds its products from
 * them. ChickOpen fetches the entries, loads when needed and checks whether the gift is available,
 * so it has to run before a purchase: without products the TryBuyGift methods return at once. Each
 * purchase or claim changes the counters in memory and then calls Save.
 */
#include "game/economy/offers/RemoteGift.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/RemoteGiftSystem.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingDataBase.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Ends the search for entries that no number of cycles brings up to now, such as a past one whose
// cycle is zero.
constexpr int kMostRepeats = 1000;
constexpr int kDefaultPayId = 23;
constexpr const char* kCountCollection = "NewComerGift_bounhtCount";

// The two extreme values mark an unset or open bound and stay as they are; adding days to them
// could leave the valid range.
DateTimeOffset ShiftDays(DateTimeOffset time, int days) {
    if (time == DateTimeOffset::MinValue() || time == DateTimeOffset::MaxValue())
        return time;
    return time.AddDays(days);
}

// A sign behind the first colon is a zone, one before it a date separator. In "2024-01-01
// 10:00:00" the last dash precedes the colon, so the time is read as UTC;
// "2024-01-01T10:00:00+02:00" keeps its offset.
DateTimeOffset ReadTime(const std::string& text, DateTimeOffset fallback) {
    const auto parsed = DateTimeOffset::TryParse(text);
    if (!parsed)
        return fallback;
    const bool zoned = Text::EndsWith(text, "Z") || text.find_last_of("+-") > text.find(':');
    return zoned ? *parsed : DateTimeOffset(parsed->DateTime(), TimeSpan());
}

// A waiting panel joins the queue of its layer; otherwise it is shown right away.
void Open(const char* key, bool isWait) {
    const auto record = MakeShared<UIPanelDataBase>(key, UIShowLayer::PopupFront);
    if (isWait)
        UIManager::Instance()->AddToWaitShowList(record, UIShowLayer::PopupFront);
    else
        UIManager::Instance()->ShowUI(record);
}

std::string OffsetText(DateTimeOffset time) {
    return time.ToString();
}

// A missing or unreadable stamp becomes MinValue, which is earlier than a real window start, so
// the Load methods see a new window and reset their counters.
DateTimeOffset StoredTime(const char* key) {
    return DateTimeOffset::TryParse(CampKeys::GetString(key, "", CampKeys::From::KeyValueStore))
        .value_or(DateTimeOffset::MinValue());
}

} // namespace

// --- An entry ---

RemoteGiftInfo RemoteGiftInfo::Read(const std::string& key, const Json& entry) {
    // Members that are absent or empty leave the field's default in place, and so do unreadable
    // numbers and times. An entry that is no object, or that holds a null anywhere at its top
    // level, is rejected as a whole by throwing.
    if (!entry.IsObject())
        throw Error("an entry is no object");
    RemoteGiftInfo info;
    info.ID = key;
    for (const auto& [name, value] : entry.Members())
        if (value.IsNull())
            throw Error("a null member: " + name);
    // A nested object is turned back into JSON text, so "reward" may be written as an object or as
    // a string; ReadRewardLists parses it later.
    const auto text = [&](const char* member) {
        return entry.Has(member) ? (entry[member].IsObject() ? entry[member].Dump() : entry[member].ToString())
                                 : std::string();
    };
    const auto integer = [&](const char* member, int& field) {
        if (const auto value = Parse::Int(Text::Trim(text(member))))
            field = *value;
    };
    if (const auto open = Parse::Bool(Text::ToLower(Text::Trim(text("isOpen")))))
        info.isOpen = *open;
    integer("openLv", info.openLv);
    integer("closeLv", info.closeLv);
    integer("cycle", info.cycle);
    integer("buyCount", info.buyCount);
    if (!text("SaveId").empty())
        info.saveID = text("SaveId");
    info.startTime = ReadTime(text("startTime"), info.startTime);
    info.endTime = ReadTime(text("endTime"), info.endTime);
    if (!text("reward").empty())
        info.rewardInfo = text("reward");
    if (!text("reason").empty())
        info.reason = text("reason");
    if (!text("discount").empty())
        info.discount = text("discount");
    if (!text("payID").empty()) {
        // Parts that are no number are dropped: "12,x,14" gives 12 and 14. The position in this
        // list later decides which product an id belongs to.
        info.payIDList.emplace();
        for (const std::string& part : Text::Split(text("payID"), ','))
            if (const auto id = Parse::Int(Text::Trim(part)))
                info.payIDList->push_back(*id);
    }
    if (!text("Cost").empty())
        info.str_cost = text("Cost");
    return info;
}

// --- The window ---

bool RemoteManagerBase::SetGiftDataNow(RemoteGiftInfo& chosen) {
    return SetGiftDataNow(chosen, TimerSystem::ServerUtcNow());
}

// Tries the entries unshifted, then all moved by one cycle, by two and so on, and stops at the
// first round in which one has not ended. An entry with a cycle of 7 that ended 10 days ago is
// still over after one shift and has 4 days left after two, so repeat is 2. True means that there
// were entries, not that the chosen window is open: it may lie ahead or be over.
bool RemoteManagerBase::SetGiftDataNow(RemoteGiftInfo& chosen, DateTimeOffset now) {
    if (!m_info || m_info->empty())
        return false;
    // Not ended is enough, so a window yet to start qualifies. A window ending exactly now still
    // counts.
    const auto liveIn = [&](const RemoteGiftInfo& entry, int repeat) {
        return !(ShiftDays(entry.endTime, repeat * entry.cycle) < now);
    };
    // The first entry is also the answer when the search finds nothing, so best is never null.
    const RemoteGiftInfo* best = &m_info->front();
    int repeat = 0;
    bool found = false;
    for (; repeat <= kMostRepeats; ++repeat) {
        for (const RemoteGiftInfo& entry : *m_info) {
            if (!liveIn(entry, repeat))
                continue;
            // Among the entries left in this round the earliest start wins; on a tie the one
            // listed first stays.
            if (!found ||
                ShiftDays(entry.startTime, repeat * entry.cycle) < ShiftDays(best->startTime, repeat * best->cycle))
                best = &entry;
            found = true;
        }
        if (found)
            break;
    }
    // The loop leaves repeat one past the cap when it runs out, so it is set back before the dates
    // are shifted.
    if (!found)
        repeat = kMostRepeats;
    Copy(*best, repeat);
    chosen = *best;
    return true;
}

// Takes the entry by position instead of searching; an index past the end uses the last one. Its
// window moves forward by single cycles until it is no longer over or the cap is reached.
bool RemoteManagerBase::SetGiftDataNow_count(int index, RemoteGiftInfo& chosen, DateTimeOffset now) {
    if (!m_info || m_info->empty())
        return false;
    const RemoteGiftInfo& entry = m_info->at(std::min<size_t>(index, m_info->size() - 1));
    int repeat = 0;
    while (repeat < kMostRepeats && ShiftDays(entry.endTime, repeat * entry.cycle) < now)
        ++repeat;
    Copy(entry, repeat);
    chosen = entry;
    return true;
}

// Only the manager's time_Start and time_End carry the shift: repeat 2 with a cycle of 7 moves
// both by 14 days. The entry handed back to the caller keeps its configured dates.
void RemoteManagerBase::Copy(const RemoteGiftInfo& entry, int repeat) {
    saveId = entry.saveID;
    openLv = entry.openLv;
    closeLv = entry.closeLv;
    time_Start = ShiftDays(entry.startTime, repeat * entry.cycle);
    time_End = ShiftDays(entry.endTime, repeat * entry.cycle);
    isOpen = entry.isOpen;
    canbuy = entry.buyCount;
    // The list holds at least one id after this. A single default is still too short for the gifts
    // with several products, whose Load then closes them.
    payIDList = entry.payIDList && !entry.payIDList->empty() ? *entry.payIDList : std::vector<int>{kDefaultPayId};
    cost = entry.str_cost;
    reason = entry.reason;
    discount = entry.discount;
}

// Answers at once with the best text known, from the store's price down to the entry's cost and
// then a fixed text, and passes the callback on for the price that the search delivers. With an
// index outside the list the callback is not registered.
std::string RemoteManagerBase::GetPrice(int index, Action<const std::string&> callback) const {
    std::string text = cost.empty() ? "0.99" : cost;
    if (index < 0 || index >= static_cast<int>(payIDList.size()))
        return text;
    const int payId = payIDList[index];
    if (const auto known = Billing::tryGetPriceText(payId))
        text = *known;
    Billing::AddToPriceInfoWaitSearchList(payId, [callback](const BillingPriceInfo& info) {
        if (callback)
            callback(info.Price);
    });
    return text;
}

// "a,5;b,2" gives two rewards. A part without exactly one comma is skipped, which also allows a
// closing semicolon, but a count that is no number throws and so rejects the whole text.
std::vector<GiftReward> RemoteManagerBase::ParseList(const std::string& text) {
    std::vector<GiftReward> rewards;
    for (const std::string& part : Text::Split(text, ';')) {
        const auto pieces = Text::Split(part, ',');
        if (pieces.size() != 2)
            continue;
        const auto count = Parse::Int(Text::Trim(pieces[1]));
        if (!count)
            throw Error("a reward count that is no number: " + part);
        rewards.push_back({Text::Trim(pieces[0]), *count});
    }
    return rewards;
}

// Empty text keeps the rewards already set.
void RemoteManagerBase::SetRewardData(const std::string& text) {
    if (!text.empty())
        rewardList = ParseList(text);
}

// False means that the entries are not there yet or hold no such gift, and the caller may ask
// again later. Once found, the entries are kept and the lookup is skipped.
bool RemoteManagerBase::TakeInfo(const char* key) {
    const auto system = RemoteGiftSystem::Instance();
    if (!system->HasInit())
        return false;
    if (!m_info) {
        const auto found = system->AllGiftDict.find(key);
        if (found == system->AllGiftDict.end())
            return false;
        m_info = found->second;
    }
    return true;
}

// Without a level manager the player counts as being at level 1.
int RemoteManagerBase::HighestUnlockedLevel() {
    const auto levels = LevelManager::Instance();
    return levels ? levels->maxUnlockLevelIndex : 1;
}

// --- The newcomer gift ---

bool NewComerGiftManager::HasOpend() const {
    return CampKeys::GetBool("SaveKey_NewComerOpen", false, CampKeys::From::KeyValueStore);
}

// Works without remote entries too: Load then falls back to the built-in gift, and isLoadLocalData
// makes a later call load again as soon as entries have arrived. The result also needs the mark
// that TryOpenGift sets, so before that the gift reads as closed.
bool NewComerGiftManager::ChickOpen() {
    const auto system = RemoteGiftSystem::Instance();
    if (system->HasInit() && !m_info)
        if (const auto found = system->AllGiftDict.find(RemoteGiftConst::Key_NewComerGift);
            found != system->AllGiftDict.end())
            m_info = found->second;
    if (!isInit || (isLoadLocalData && m_info))
        Load();
    return isOpen && HasOpend() && m_hasbought < canbuy;
}

void NewComerGiftManager::Load() {
    isInit = true;
    // The current count is the fallback, so a second Load does not lose it when nothing is stored.
    m_hasbought = CampKeys::GetInt("NewComerGift_bounhtCount", m_hasbought, CampKeys::From::KeyValueStore);
    try {
        // The base method picks and copies the entry; failing that, the built-in terms are filled
        // in by hand, as Copy has not run.
        if (RemoteGiftInfo entry; m_info && SetGiftDataNow(entry)) {
            SetRewardData(entry.rewardInfo);
            isLoadLocalData = false;
        } else {
            SetRewardData(local_Reward);
            isOpen = true;
            openLv = local_openLv;
            canbuy = local_canbuy;
            payIDList = {local_payid};
            isLoadLocalData = true;
        }
        if (payIDList.empty())
            throw Error("no pay id");
        packDefinition = PremiumCurrencyPackDefinition::Create(SaveId, ToText(payIDList.front()), rewardList, 0, 0);
    } catch (const std::exception&) {
        // A gift whose entry cannot be read, or names no product, stays closed for the run.
        isOpen = false;
        // With isInit set and this cleared, ChickOpen has no reason to call Load again.
        isLoadLocalData = false;
    }
    // A stored end time takes precedence over the one from the chosen entry.
    if (const auto end =
            DateTimeOffset::TryParse(CampKeys::GetString("NewComerGift_endTime", "", CampKeys::From::KeyValueStore)))
        time_End = *end;
    // The answer comes asynchronously, and until then the local count stands. Both {"count": 2}
    // and a bare 2 are understood; anything else leaves the local count as it is, and a count that
    // is read replaces it in memory and in the store.
    FirebaseSystem::Instance()->ReadFirestoreAsync(kCountCollection, [](const std::string& answer) {
        const std::optional<Json> json = Json::TryParse(answer);
        std::optional<int> count;
        if (json && json->IsObject() && json->Has("count"))
            count = Parse::Int((*json)["count"].ToString());
        else if (json && json->IsInteger())
            count = json->AsInt();
        if (!count)
            return;
        const auto gift = NewComerGiftManager::Instance();
        gift->m_hasbought = *count;
        CampKeys::SetInt("NewComerGift_bounhtCount", *count);
    });
}

// The local count is written first, and a failure of the cloud write is swallowed, so it cannot
// undo the purchase's bookkeeping or stop the buyer's callback.
void NewComerGiftManager::Save() const {
    CampKeys::SetInt("NewComerGift_bounhtCount", m_hasbought);
    SaveSet::Request(0);
    try {
        // The cloud's count, which a start takes, follows the save that holds the purchases it counts.
        FirebaseSystem::Instance()->SetFirestoreAfterSave(kCountCollection,
                                                          Json::Object({{"count", m_hasbought}}).Dump());
    } catch (const std::exception&) {
    }
}

void NewComerGiftManager::OpenGift(bool isWait) {
    Open(PanelKey, isWait);
}

// The level must be above openLv, not equal to it: with openLv 5 the highest unlocked level has to
// be 6. The opened mark is set before ChickOpen is asked, because ChickOpen refuses without it.
void NewComerGiftManager::TryOpenGift() {
    if (HighestUnlockedLevel() <= openLv)
        return;
    if (UI_TutorManager::GetTutorState(TutorStep::Tip_FreshMan))
        return;
    if (!HasOpend()) {
        CampKeys::SetBool("SaveKey_NewComerOpen", true);
        SaveSet::Request();
    }
    // The flag keeps later calls from popping the panel up again; OpenGift itself can still be
    // called directly.
    if (ChickOpen() && !hasAutoPop) {
        hasAutoPop = true;
        OpenGift(true);
    }
}

// The product exists once Load has succeeded; before that the call does nothing and the callback
// is not run. The count rises in the billing callback and not at the request, so a purchase that
// does not get there uses up none of canbuy.
void NewComerGiftManager::TryBuyGift(Action<> callback) {
    if (!packDefinition)
        return;
    Billing::TryMakePurchase(packDefinition, [callback](const Shared<BillingDataBase>& delivered) {
        const auto gift = NewComerGiftManager::Instance();
        ZoAnalyticsHelper::trackActivityEvent("newComerGift_remote", gift->reason, delivered ? delivered->Cost : 0,
                                              true);
        ++gift->m_hasbought;
        gift->Save();
        if (callback)
            callback();
    });
}

// --- The three-for-two gift ---

namespace {

int HighestUnlocked() {
    const auto levels = LevelManager::Instance();
    return levels ? levels->maxUnlockLevelIndex : 1;
}

// The level gate. A player who has played before on another device would also pass on camp power; the game keeps
// no mark of a device's first launch, so that way in is left out.
bool WindowOpen(const RemoteManagerBase& gift, int openLv) {
    // The level must exceed openLv, while both ends of the window are inclusive.
    const bool level = HighestUnlocked() > openLv;
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    return level && !(now > gift.time_End) && !(now < gift.time_Start);
}

} // namespace

// Marks the popup as done even when the panel is opened directly, so TryPopUpGift does not queue
// it a second time.
void PoppingRemoteGift::OpenGift(bool isWait) {
    haspop = true;
    Open(m_panelKey, isWait);
}

void PoppingRemoteGift::TryPopUpGift() {
    if (!haspop && ChickOpen())
        OpenGift(true);
}

bool ThreeForTwoGiftManager::ChickOpen() {
    if (!TakeInfo(RemoteGiftConst::Key_ThreeForTwoGift))
        return false;
    // The loading waits until TakeInfo has found the entries and then happens once, so a Load that
    // closed the gift is not retried.
    if (!isInit) {
        Load();
        isInit = true;
    }
    if (!isOpen || !WindowOpen(*this, openLv))
        return false;
    // The gift stays available while something is left to buy or claim. With canbuy 1, buying both
    // products raises the count to 1 but leaves the free reward unclaimed, so the gift remains
    // open until GetFreeReward.
    return !(m_hasbought >= canbuy && IsClaimed_buy && IsClaimed_buy2 && IsClaimed_free);
}

// Absent claim marks read as true, meaning nothing is pending; the new-window branch below then
// opens the two purchases.
void ThreeForTwoGiftManager::Load() {
    m_hasbought = CampKeys::GetInt("TFTGift_boughtCount", 0, CampKeys::From::KeyValueStore);
    IsClaimed_buy = CampKeys::GetBool("TFTGift_Claim_Buy", true, CampKeys::From::KeyValueStore);
    IsClaimed_buy2 = CampKeys::GetBool("TFTGift_Claim_Buy2", true, CampKeys::From::KeyValueStore);
    IsClaimed_free = CampKeys::GetBool("TFTGift_Claim_Free", true, CampKeys::From::KeyValueStore);
    LastOpenTime = StoredTime("TFTGift_LastOpenTime");
    RemoteGiftInfo entry;
    if (!SetGiftDataNow(entry))
        return;
    try {
        // The stamp holds the start of the window last seen, not the time of the visit. Within
        // that window it equals time_Start and the progress is kept; when a cycle moves the start
        // forward it is older, and everything resets. The free reward begins as claimed, because
        // it has to be earned by buying both products.
        if (LastOpenTime < time_Start) {
            IsClaimed_buy = IsClaimed_buy2 = false;
            IsClaimed_free = true;
            LastOpenTime = time_Start;
            m_hasbought = 0;
            Save();
        }
        SetRewardData(entry.rewardInfo);
        if (payIDList.size() < 2)
            throw Error("two products need two pay ids");
        packDefinition =
            PremiumCurrencyPackDefinition::Create("ThreeForTwoGift", ToText(payIDList[0]), rewardList_buy, 0, 0);
        packDefinition2 =
            PremiumCurrencyPackDefinition::Create("ThreeForTwoGift", ToText(payIDList[1]), rewardList_buy2, 0, 0);
    } catch (const std::exception&) {
        // Too few pay ids or an unreadable reward text close the gift instead of offering half of
        // it.
        isOpen = false;
    }
}

// Each member of the reward object fills its own list; an empty one leaves the list unchanged. A
// bad count throws out of ParseList to the catch in Load.
void RemoteManagerBase::ReadRewardLists(const std::string& text,
                                        std::initializer_list<std::pair<const char*, std::vector<GiftReward>*>> lists) {
    const Json reward = Json::Parse(text);
    for (const auto& [member, field] : lists) {
        const std::string value = reward[member].ToString();
        if (!value.empty())
            *field = ParseList(value);
    }
}

void ThreeForTwoGiftManager::Save() const {
    CampKeys::SetInt("TFTGift_boughtCount", m_hasbought);
    CampKeys::SetBool("TFTGift_Claim_Buy", IsClaimed_buy);
    CampKeys::SetBool("TFTGift_Claim_Buy2", IsClaimed_buy2);
    CampKeys::SetBool("TFTGift_Claim_Free", IsClaimed_free);
    CampKeys::SetString("TFTGift_LastOpenTime", OffsetText(LastOpenTime));
    SaveSet::Request(0);
}

void ThreeForTwoGiftManager::SetRewardData(const std::string& text) {
    ReadRewardLists(text, {{"buy", &rewardList_buy}, {"buy2", &rewardList_buy2}, {"free", &rewardList_free}});
}

// Index 2 is the second product; any other value buys the first. The state is fetched again from
// the singleton when the purchase completes.
void ThreeForTwoGiftManager::TryBuyGift(int index, Action<> callback) {
    const auto product = index == 2 ? packDefinition2 : packDefinition;
    if (!product)
        return;
    Billing::TryMakePurchase(product, [index, callback](const Shared<BillingDataBase>&) {
        ThreeForTwoGiftManager::Instance()->OnBought(index);
        if (callback)
            callback();
    });
}

void ThreeForTwoGiftManager::OnBought(int index) {
    if (const float value = packDefinition ? packDefinition->Cost : 0; value > 0)
        ZoAnalyticsHelper::trackActivityEvent("threefortwogift", reason, value, true);
    (index == 2 ? IsClaimed_buy2 : IsClaimed_buy) = true;
    // The purchase that completes the pair unlocks the free reward and uses up one of canbuy.
    // After the first of the two products one flag is still false, so nothing is unlocked yet.
    if (IsClaimed_buy && IsClaimed_buy2 && IsClaimed_free && m_hasbought < canbuy) {
        IsClaimed_free = false;
        ++m_hasbought;
    }
    Save();
}

// The claimed mark stops a second payout, and it starts out true, so calling this before both
// products are bought gives nothing.
void ThreeForTwoGiftManager::GetFreeReward() {
    if (IsClaimed_free)
        return;
    UIGlobal::GiveReward_WithTip("", rewardList_free, EnumEconEarnType::THREEFORTWO_FREE, false, true);
    IsClaimed_free = true;
    Save();
}

// --- The three-in-one gift ---

bool ThreeInOneGiftManager::ChickOpen() {
    if (!TakeInfo(RemoteGiftConst::Key_ThreeInOneGift))
        return false;
    if (!isInit) {
        Load();
        isInit = true;
    }
    // There is no separate claim in this gift, so the purchase count alone decides when it is used
    // up.
    return isOpen && WindowOpen(*this, openLv) && m_hasbought < canbuy;
}

void ThreeInOneGiftManager::Load() {
    m_hasbought = CampKeys::GetInt("TIOGift_boughtCount", 0, CampKeys::From::KeyValueStore);
    LastOpenTime = StoredTime("TIOGift_LastOpenTime");
    RemoteGiftInfo entry;
    if (!SetGiftDataNow(entry))
        return;
    try {
        // A later window start clears the count, as in the three-for-two gift. This is saved
        // before the rewards are parsed, so it holds even if the entry turns out to be unusable.
        if (LastOpenTime < time_Start) {
            m_hasbought = 0;
            LastOpenTime = time_Start;
            Save();
        }
        SetRewardData(entry.rewardInfo);
        if (payIDList.size() < 4)
            throw Error("four products need four pay ids");
        // The bundle is the three lists put end to end, so a reward found in two of them appears
        // twice.
        std::vector<GiftReward> all = rewardList_buy1;
        all.insert(all.end(), rewardList_buy2.begin(), rewardList_buy2.end());
        all.insert(all.end(), rewardList_buy3.begin(), rewardList_buy3.end());
        packDefinition = PremiumCurrencyPackDefinition::Create("ThreeInOneGift_all", ToText(payIDList[0]), all, 0, 0);
        const std::array lists{&rewardList_buy1, &rewardList_buy2, &rewardList_buy3};
        const std::array products{&packDefinition1, &packDefinition2, &packDefinition3};
        // Pay id 0 belongs to the bundle, so the single products take ids 1 to 3: packDefinition2
        // gets payIDList[2] and rewardList_buy2.
        for (int i = 0; i < 3; ++i)
            *products[i] =
                PremiumCurrencyPackDefinition::Create("ThreeInOneGift", ToText(payIDList[i + 1]), *lists[i], 0, 0);
    } catch (const std::exception&) {
        isOpen = false;
    }
}

void ThreeInOneGiftManager::Save() const {
    CampKeys::SetInt("TIOGift_boughtCount", m_hasbought);
    CampKeys::SetString("TIOGift_LastOpenTime", OffsetText(LastOpenTime));
    SaveSet::Request(0);
}

void ThreeInOneGiftManager::SetRewardData(const std::string& text) {
    ReadRewardLists(text, {{"buy1", &rewardList_buy1}, {"buy2", &rewardList_buy2}, {"buy3", &rewardList_buy3}});
}

// Indexes 1 to 3 buy a single product; any other value buys the bundle.
void ThreeInOneGiftManager::TryBuyGift(int index, Action<> callback) {
    const auto product = index == 1   ? packDefinition1
                         : index == 2 ? packDefinition2
                         : index == 3 ? packDefinition3
                                      : packDefinition;
    if (!product)
        return;
    Billing::TryMakePurchase(product, [callback](const Shared<BillingDataBase>&) {
        const auto gift = ThreeInOneGiftManager::Instance();
        if (const float value = gift->packDefinition ? gift->packDefinition->Cost : 0; value > 0)
            ZoAnalyticsHelper::trackActivityEvent("threeinonegift", gift->reason, value, true);
        // A single product and the bundle each count as one purchase: with canbuy 1, buying just
        // one of the three already closes the gift until the next window.
        ++gift->m_hasbought;
        gift->Save();
        if (callback)
            callback();
    });
}
