/*
 * Runs a tower climb in which the player picks one chest a floor, keeps what was picked and may
 * meet a monster that costs gems to get past. The state lives in one object: FloorDic holds the
 * chests on offer under kCurrentFloor and the picks so far under their floor numbers. Info loads
 * the saved run and then the remote configuration, which fills the reward pools and finds the open
 * time window. A run goes from TryStartPlay through SelectOneReward and SetNextFloor until
 * GetRewardBack pays out the picks. A failure in loading or configuration sets isHaveError, which
 * closes the tower and stops saving.
 */
#include "game/events/maps/WonderLandManager.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/DateTimeExtensions.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/offers/GeneralPackOffer.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/goals/tips/TomeTip.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/GenericDialogs.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

constexpr const char* kEntryPanel = "Kivo/UIPanel_WonderLand";
constexpr const char* kPlayPanel = "Kivo/UIPanel_WonderLand_Playing";
constexpr const char* kEggFragment = "Universal_Egg_Fragment_3";
// Used both to build a monster's name in GetRandomReward and to recognise it later, so the two
// must change together.
constexpr const char* kMonsterPrefix = "EvilMonster_";

// A nested value may come as JSON or as a text that holds the same JSON.
Json Nested(const Json& value) {
    return value.IsString() ? Json::Parse(value.AsString()) : value;
}

// Accepts 5 as well as " 5 ". Text that is not a number throws, and ReadConfigFrom turns that into
// the error state.
int IntOf(const Json& value) {
    return value.IsString() ? Parse::IntOrThrow(Text::Trim(value.AsString())) : value.AsInt();
}

// A plain value becomes its JSON text, so true and "true" both read as true, and 5 and "5" give
// the same text.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

// "floor:gems,floor:gems"; a floor given twice is a mistake of the configuration.
int ReadFloorPrices(const std::string& text, OrderedMap<int, int>& prices) {
    // The return value is the floor listed last, not the highest: "3:10,5:20" gives 5, and the
    // reverse order would give 3. ReadConfigFrom uses it as the highest floor where a run can be
    // recovered, so the text should list floors in rising order. Empty text gives 0.
    int lastFloor = 0;
    for (const std::string& pair : Text::Split(text, ',', Text::RemoveEmpty)) {
        const std::vector<std::string> parts = Text::Split(pair, ':');
        if (parts.size() != 2)
            throw std::runtime_error("A floor price is not floor:gems: " + pair);
        lastFloor = Parse::IntOrThrow(parts[0]);
        if (!prices.TryAdd(lastFloor, Parse::IntOrThrow(parts[1])))
            throw std::runtime_error("A floor is priced twice: " + pair);
    }
    return lastFloor;
}

// "name,count,weight;name,count,weight"
struct Candidate {
    RewardPackItem item;
    int weight = 0;
};

std::vector<Candidate> ReadCandidates(const std::string& text) {
    std::vector<Candidate> candidates;
    for (const std::string& entry : Text::Split(text, ';', Text::RemoveEmpty)) {
        const std::vector<std::string> parts = Text::Split(entry, ',');
        // Fields after the third are ignored; fewer than three throw.
        if (parts.size() < 3)
            throw std::runtime_error("A tower candidate lacks its count or weight: " + entry);
        candidates.push_back(
            {RewardPackItem(Text::Trim(parts[0]), Parse::IntOrThrow(parts[1])), Parse::IntOrThrow(parts[2])});
    }
    return candidates;
}

// The defaults describe a chest name that KindOf does not recognise.
struct ChestKind {
    RarityID rarity = RarityID::NONE;
    bool timeLimited = false;
};

// Builds the known names and compares them exactly: "Ch_Tower_Time_Rare" gives Rare with
// timeLimited set, "Ch_Tower_Rare" gives Rare without it.
ChestKind KindOf(const std::string& chest) {
    static const std::pair<const char*, RarityID> kKinds[] = {
        {"Common", RarityID::Common}, {"Uncommon", RarityID::Uncommon},   {"Rare", RarityID::Rare},
        {"Epic", RarityID::Epic},     {"Legendary", RarityID::Legendary}, {"Mythical", RarityID::Mythical},
    };
    for (const bool timed : {false, true}) {
        for (const auto& [name, rarity] : kKinds) {
            if (chest == Concat("Ch_Tower_", timed ? "Time_" : "", name))
                return {rarity, timed};
        }
    }
    return {};
}

bool IsMonster(const std::string& name) {
    return name.starts_with(kMonsterPrefix);
}

std::string NextFreeText(const DateTime& date) {
    // "No date" is stored as empty text, which ReadNextFree turns back into the minimum date.
    // SpecifyKind marks the value as UTC without shifting it.
    return date == DateTime::MinValue() ? ""
                                        : DateTimeOffset(DateTime::SpecifyKind(date, DateTimeKind::Utc)).ToString("o");
}

DateTime ReadNextFree(const std::string& text) {
    if (text.empty())
        return DateTime::MinValue();
    const std::optional<DateTimeOffset> date = DateTimeOffset::TryParse(text);
    // A date that cannot be read counts as no date, so it does not put the load into the error
    // state.
    return date ? date->UtcDateTime() : DateTime::MinValue();
}

} // namespace

int WonderLandManager::OpenLimitPower() {
    // Read once per process; a remote change to the limit takes effect after a restart.
    static const int limit = RemoteConfig::GetTumlinsTowerOpenLimit();
    return limit;
}

// ---- Configuration, window and store

void WonderLandManager::Info() {
    LoadData();
    ReadConfig();
}

void WonderLandManager::ReInfo() {
    // Must come first: LoadData does nothing while the error flag is set, and it keeps the current
    // chosen index when the save has none.
    ClearReward();
    LoadData();
    ReadConfig();
}

// Resets memory and leaves the saved run alone, so LoadData can read it again.
void WonderLandManager::ClearReward() {
    isHaveError = false;
    isInOpenDate = false;
    CoinNum = NowFloorNum = BadChooseNum = safeLevelNum = guideNum = 0;
    // Zero is a valid chest, so -1 stands for "none chosen".
    AlreadyChooseIndex = -1;
    FloorDic.Clear();
    NextPlayDate = DateTime::MinValue();
    isHaveContinued = IsWaitPay = IsWaitRecover = haveOpenTip = false;
}

// The run is saved with the camp; a save of an older version kept it in the key/value store.
constexpr CampKeys::From kRunOldStore = CampKeys::From::KeyValueStore;

void WonderLandManager::LoadData() {
    if (isHaveError)
        return;
    try {
        CoinNum = CampKeys::GetInt("WonderLand_CoinNum", 0, kRunOldStore);
        NowFloorNum = CampKeys::GetInt("WonderLand_NowFloorNum", 0, kRunOldStore);
        BadChooseNum = CampKeys::GetInt("WonderLand_BadChooseNum", 0, kRunOldStore);
        // The key is tested first because the fallback of 0 would mean that the first chest had
        // been chosen; without the key, the present value stays.
        if (CampKeys::HasKey("WonderLand_AlreadyChooseIndex", kRunOldStore))
            AlreadyChooseIndex = CampKeys::GetInt("WonderLand_AlreadyChooseIndex", 0, kRunOldStore);
        NextPlayDate = ReadNextFree(CampKeys::GetString("WonderLand_LastPlayDate", "", kRunOldStore));
        // With no stored map the parser is skipped, since it expects a JSON text.
        FloorDic = CampKeys::HasKey("WonderLand_FloorDic", kRunOldStore)
                       ? FloorDicFromJson(CampKeys::GetString("WonderLand_FloorDic", "", kRunOldStore))
                       : OrderedMap<int, PickList>();
        IsWaitPay = CampKeys::GetBool("WonderLand_IsWaitPay", false, kRunOldStore);
        safeLevelNum = CampKeys::GetInt("WonderLand_SafeLevelNum", 0, kRunOldStore);
        IsWaitRecover = CampKeys::GetBool("WonderLand_IsWaitRecover", false, kRunOldStore);
        isHaveContinued = CampKeys::GetBool("WonderLand_isHaveContinued", false, kRunOldStore);
        guideNum = CampKeys::GetInt("WonderLand_guideNum", 0, kRunOldStore);
        haveOpenTip = CampKeys::GetBool("WonderLand_haveOpenTip", false, kRunOldStore);
    } catch (const std::exception& e) {
        // Some fields may already have been filled when the exception came. The flag makes
        // SaveData return at once, so a half-read run cannot overwrite the stored one.
        isHaveError = true;
        Log::Error(Concat("The crawl tower's run could not be read: ", e.what()));
    }
}

void WonderLandManager::SaveData() {
    if (isHaveError)
        return;
    CampKeys::SetInt("WonderLand_CoinNum", CoinNum);
    CampKeys::SetInt("WonderLand_NowFloorNum", NowFloorNum);
    CampKeys::SetInt("WonderLand_BadChooseNum", BadChooseNum);
    CampKeys::SetInt("WonderLand_AlreadyChooseIndex", AlreadyChooseIndex);
    CampKeys::SetString("WonderLand_LastPlayDate", NextFreeText(NextPlayDate));
    // An empty run map leaves the stored one: every flow that reads the map first starts a run, which replaces it.
    if (!FloorDic.IsEmpty())
        CampKeys::SetString("WonderLand_FloorDic", FloorDicToJson(FloorDic));
    CampKeys::SetBool("WonderLand_IsWaitPay", IsWaitPay);
    CampKeys::SetInt("WonderLand_SafeLevelNum", safeLevelNum);
    CampKeys::SetBool("WonderLand_IsWaitRecover", IsWaitRecover);
    CampKeys::SetBool("WonderLand_isHaveContinued", isHaveContinued);
    CampKeys::SetInt("WonderLand_guideNum", guideNum);
    CampKeys::SetBool("WonderLand_haveOpenTip", haveOpenTip);
    // A pick, a payment to go on and a cash-out are saved with what they paid or gave.
    SaveSet::Request(0);
}

// Floors become member names and each pick a Key/Value pair, as in
// {"3":[{"Key":0,"Value":{"Name":...,"Num":1,...}}]}. FloorDicFromJson reads the same names, so a
// renamed member would make stored runs unreadable.
std::string WonderLandManager::FloorDicToJson(const OrderedMap<int, PickList>& floors) {
    Json json = Json::Object();
    for (const auto& [floor, picks] : floors) {
        Json list = Json::Array();
        for (const auto& [chest, item] : picks) {
            list.Push(Json::Object({{"Key", chest},
                                    {"Value", Json::Object({{"Name", item.Name},
                                                            {"Num", item.Num},
                                                            {"TargetLevelID", item.TargetLevelID},
                                                            {"Source", item.Source}})}}));
        }
        json.Set(ToText(floor), list);
    }
    return json.Dump();
}

OrderedMap<int, WonderLandManager::PickList> WonderLandManager::FloorDicFromJson(const std::string& text) {
    OrderedMap<int, PickList> floors;
    for (const auto& [floor, list] : Json::Parse(text).Members()) {
        PickList picks;
        for (const Json& pick : list.Items()) {
            const Json& value = pick["Value"];
            picks.emplace_back(pick["Key"].AsInt(),
                               RewardPackItem(value["Name"].AsString(), value["Num"].AsInt(),
                                              value["TargetLevelID"].AsString(), value["Source"].AsString()));
        }
        // JSON member names are text, so the floor is parsed back; a name that is not a number
        // throws, and LoadData catches it.
        floors.Set(Parse::IntOrThrow(floor), std::move(picks));
    }
    return floors;
}

void WonderLandManager::ReadConfig() {
    ReadConfigFrom(RemoteConfig::TryGetRemoteConfig("crawltower_config"),
                   RemoteConfig::TryGetRemoteConfig("SecretRealmPackage"));
}

// Takes the two texts as arguments, apart from where they come from. The tower text is required,
// while an empty offer text just switches the offer off. A parsing exception in either one puts
// the tower into the error state.
void WonderLandManager::ReadConfigFrom(const std::string& towerConfig, const std::string& offerConfig) {
    if (towerConfig.empty()) {
        isHaveError = true;
        Log::Error("RemoteConfig crawltower_config is null");
        return;
    }
    try {
        if (offerConfig.empty()) {
            isOpenOfferGift = false;
        } else {
            const Json offers = Json::Parse(offerConfig);
            cycleTitle = offers["title"].AsString();
            isOpenOfferGift = Text::EqualsIgnoreCase(TextOf(offers["open"]), "true");
            wonderOfferGifts.clear();
            for (const Json& package : Nested(offers["packages"]).Items()) {
                WonderOfferGift gift;
                gift.type = package["type"].AsString();
                gift.pay_id = IntOf(package["pay_id"]);
                const double value = package["value"].IsString() ? Parse::DoubleOrThrow(package["value"].AsString())
                                                                 : package["value"].AsDouble();
                // Turns a ratio into a label: 1.5 becomes "150%".
                gift.valueStr = Concat(ToText(value * 100, "G"), "%");
                const Json rewards = Nested(package["rewards"]);
                gift.rewards = RewardPackItem(rewards["name"].AsString(), IntOf(rewards["num"]));
                wonderOfferGifts.push_back(std::move(gift));
            }
        }

        const Json config = Json::Parse(towerConfig);
        // Configuration is read again on ReInfo and when a window ends. Without clearing, the
        // pools would gain duplicates and ReadFloorPrices would reject floors that are already
        // priced.
        AllFloorDic.Clear();
        Recover_gemsDic.Clear();
        Treasure_gemsDic.Clear();
        AllWidghtDic.Clear();
        AllRarityDic.Clear();
        AllTimeFloorDic.Clear();
        AllTimeWidghtDic.Clear();
        MaxCanRecoverLevel = ReadFloorPrices(TextOf(config["recover_gems"]), Recover_gemsDic);
        ReadFloorPrices(TextOf(config["treasure_gems"]), Treasure_gemsDic);

        for (const auto& [range, member] : Nested(config["crawltower_reward"]).Members()) {
            // A range such as "word_1_4" gives its candidates to floors 1, 2, 3 and 4; both ends
            // count, and the word itself is not looked at.
            const std::vector<std::string> pieces = Text::Split(range, '_');
            if (pieces.size() < 3)
                throw std::runtime_error("A tower reward range is not word_first_last: " + range);
            const int first = Parse::IntOrThrow(pieces[1]);
            const int last = Parse::IntOrThrow(pieces[2]);
            for (const Candidate& candidate : ReadCandidates(TextOf(Nested(member)["items"]))) {
                for (int floor = first; floor <= last; ++floor) {
                    // Items and weights are parallel lists: an index drawn from the weights is
                    // used in the items, so they must be pushed in pairs.
                    AllFloorDic[floor].push_back(candidate.item);
                    AllWidghtDic[floor].push_back(candidate.weight);
                }
            }
        }

        for (const Json& entry : Nested(config["versions"]).Items()) {
            bool found = false;
            for (const auto& [name, member] : Nested(entry).Members()) {
                const Json version = Nested(member);
                // An entry without its cycle or dates is skipped, not treated as an error.
                if (!version.Has("cycle") || !version.Has("start") || !version.Has("end"))
                    continue;
                // The first open window wins. IsOpenDate also records EndDate and isInOpenDate, so
                // the search stops at once to keep them matched to the version that Deserialize
                // reads.
                if (IsOpenDate(DateTimeOffset::Parse(TextOf(version["start"])),
                               DateTimeOffset::Parse(TextOf(version["end"])), IntOf(version["cycle"]))) {
                    Deserialize(version);
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
    } catch (const std::exception& e) {
        isHaveError = true;
        Log::Warning(Concat("The crawl tower's configuration could not be read: ", e.what()));
    }
}

void WonderLandManager::Deserialize(const Json& version) {
    showRewards = Text::Split(TextOf(version["tumlin_showreward"]), ',', Text::RemoveEmpty);
    MaxLevel = IntOf(version["big_reward"]);
    tumlin_bigReward = TextOf(version["tumlin_bigreward"]);
    int i = 0;
    for (const auto& [name, member] : Nested(version["floor"]).Members()) {
        // The floor comes from the entry's position, not its name: the first is floor 5, the
        // second 10, the third 15. Reordering the entries therefore moves their rewards.
        const int floor = 5 * i++ + 5;
        const Json entry = Nested(member);
        std::array<std::string, 4> kinds;
        const std::vector<std::string> rarities = Text::Split(TextOf(entry["Rarity"]), ',');
        // Fills up to four chests. A shorter list leaves empty names, which KindOf maps to no
        // rarity, and entries past the fourth are dropped.
        for (size_t k = 0; k < kinds.size() && k < rarities.size(); ++k)
            kinds[k] = Concat("Ch_Tower_", Text::Trim(rarities[k]));
        AllRarityDic.Set(floor, kinds);
        for (const Candidate& candidate : ReadCandidates(TextOf(entry["items"]))) {
            AllTimeFloorDic[floor].push_back(candidate.item);
            AllTimeWidghtDic[floor].push_back(candidate.weight);
        }
    }
}

bool WonderLandManager::IsOpenDate(const DateTimeOffset& start, const DateTimeOffset& end, int cycle) {
    // The cycle is a divisor and the loop's step below, so zero or less has to stop here.
    if (cycle <= 0)
        return false;
    if (start >= end) {
        isHaveError = true;
        Log::Error("date is error in WonderLandManager");
        return false;
    }
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    // Jump straight to the last window that starts by now; the loop then checks its end.
    DateTimeOffset from = start;
    DateTimeOffset to = end;
    if (from <= now) {
        const int64_t periods = static_cast<int64_t>((now - from).TotalDays() / cycle);
        // The jump stops one period short and the loop takes the last step. With a window of days
        // 0 to 5, a cycle of 7 and now at day 23.5, periods is 3 and the jump lands on days 14 to
        // 19. That has ended, so the loop moves on to days 21 to 26, which is open.
        if (periods > 1) {
            from = from.AddDays(static_cast<double>((periods - 1) * cycle));
            to = to.AddDays(static_cast<double>((periods - 1) * cycle));
        }
    }
    while (from <= now) {
        // The end is exclusive: a window ending exactly now is closed.
        if (to > now) {
            isInOpenDate = true;
            EndDate = to;
            return true;
        }
        from = from.AddDays(cycle);
        to = to.AddDays(cycle);
    }
    return false;
}

bool WonderLandManager::IsOpen() const {
    return !isHaveError && isInOpenDate && UIGlobal::GetHomeTumlinsPower() >= OpenLimitPower();
}

// The counterpart of IsOpen for a tower that is running but still locked by the player's power;
// the two are never true together.
bool WonderLandManager::IsJustDragonPowerOut() const {
    return !isHaveError && isInOpenDate && UIGlobal::GetHomeTumlinsPower() < OpenLimitPower();
}

// Ends the run once its window is over and looks for the next one. Coins, guide progress and the
// opening tip are left as they are, so they carry over.
void WonderLandManager::CheckIsNewTurn() {
    if (!(EndDate < TimeSystem::ServerDateTimeOffsetNow()))
        return;
    // Both flags are cleared first: SaveData refuses to write while the error flag is set, and
    // IsOpenDate sets isInOpenDate but never clears it.
    isHaveError = false;
    isInOpenDate = false;
    // Raised while the floor and the picks are still in place, so listeners can read the finished
    // run.
    OnTurnEnded.Raise();
    FloorDic.Clear();
    NowFloorNum = 0;
    AlreadyChooseIndex = -1;
    BadChooseNum = 0;
    isHaveContinued = false;
    safeLevelNum = 0;
    IsWaitPay = false;
    NextPlayDate = DateTime::MinValue();
    IsWaitRecover = false;
    SaveData();
    ReadConfig();
}

void WonderLandManager::UpdatePower(int nowPower) {
    if (haveOpenTip || !IsOpen() || nowPower <= OpenLimitPower())
        return;
    // Set before the tip is queued, so another power change does not queue it twice. The callback
    // saves it once the tip gets its turn.
    haveOpenTip = true;
    if (!TomeTip::GetTip(TipStr_5))
        return;
    TomeTip::AddWaitShowQueue(TipStr_5, [] {
        WonderLandManager::Instance()->SaveData();
        const Ref<CameraManager> camera = CameraManager::Instance();
        if (!camera)
            return;
        // The lock holds for the length of the camera move and is released in its completion
        // callback.
        CameraManager::SetLocked(true);
        camera->ClearFollowTarget();
        const Vec3 from = CameraManager::Position();
        CameraManager::SetZoom(6.63f);
        Tweens::MoveTo(camera->Object(), {-19.75f, 6.55f, from.z}, 0.8f).SetEase(Ease::InOutCubic).OnComplete([] {
            CameraManager::SetLocked(false);
        });
    });
}

// ---- Runs

void WonderLandManager::TryStartPlay(bool isFree, bool isPayPremium) {
    // The free entry takes precedence over the paid ones. NextPlayDate is not checked here, so
    // isFree has to be decided before the call.
    if (isFree) {
        ZoAnalyticsHelper::Track_Event_LandFreeEnter();
    } else if (isPayPremium) {
        if (!Currencies::CanAfford(CurrencyID::Premium, kGemEntryPrice)) {
            Currencies::ShowNotEnoughPremiumCurrency();
            return;
        }
        // The run that the entry pays for starts in the same frame, and the save at its end holds both.
        Spend{.cost = kGemEntryPrice}.Make();
        ZoAnalyticsHelper::Track_Event_LandGems("land_entergems", kGemEntryPrice);
    } else {
        if (CoinNum < kCoinEntryPrice) {
            const std::string body = Text::Replace(ScriptLocalization::Get("SalonEvent/Tips46"), "{0}",
                                                   ScriptLocalization::Get("Obj/Name/Coin_Tower"));
            UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
                ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"), body, UIBtnType::Green,
                ScriptLocalization::Get("Dialogs/Redemption_Code/Claim"), Action<>(), Action<>(), UIShowLayer::Tip));
            return;
        }
        // Coins are a counter of the tower's own, not a wallet currency. The deduction is written
        // by the save at the end of StartPlay, together with the run it paid for.
        CoinNum -= kCoinEntryPrice;
        ZoAnalyticsHelper::Track_Event_LandCoin("land_entercoin");
    }
    StartPlay(false);
}

void WonderLandManager::StartPlay(bool isContinue) {
    UIManager::Instance()->CloseUIPanel(kEntryPanel);
    // A new run resets its state. A continued one keeps the floor, the picks and the chests on
    // offer and just reopens the panel.
    if (!isContinue) {
        NowFloorNum = 1;
        // Midnight UTC at the start of the next day: a run begun at 15:30 sets 00:00 of the
        // following date. Paid entries set it too.
        NextPlayDate = TimeSystem::ServerUtcNow().AddDays(1).Date();
        FloorDic.Clear();
        // kCurrentFloor is a reserved key for chests still on offer; real floor numbers hold
        // picks. A floor without a reward pool gets an empty list.
        FloorDic.Set(kCurrentFloor, GetRandomReward(1).value_or(PickList()));
        AlreadyChooseIndex = -1;
        IsWaitPay = false;
        BadChooseNum = 0;
        safeLevelNum = 0;
        IsWaitRecover = false;
        isHaveContinued = false;
    }
    UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(kPlayPanel, UIShowLayer::Popup));
    // When continuing, ContinueFloor does the saving after it has set its own flag.
    if (!isContinue)
        SaveData();
}

void WonderLandManager::ContinueFloor() {
    const int price = GetContinueGems();
    // GetContinueGems returns 0 both when no recovery is pending and when this floor has no price;
    // in either case the run goes on without payment.
    if (price < 1)
        return StartPlay(true);
    if (!Currencies::CanAfford(CurrencyID::Premium, price)) {
        Currencies::ShowNotEnoughPremiumCurrency();
        return;
    }
    Spend{.cost = price,
          .grant =
              [this] {
                  StartPlay(true);
                  // Set after StartPlay and before the save, so the stored run records that a
                  // continue was paid for.
                  isHaveContinued = true;
                  SaveData();
                  return true;
              }}
        .Make();
    ZoAnalyticsHelper::Track_Event_LandGems("land_continuegems", price);
}

// Returns an index drawn in proportion to its weight, or -1 when the weights add up to nothing.
int WonderLandManager::WeightedPick(const std::vector<int>& weights) {
    int total = 0;
    for (const int weight : weights)
        total += weight;
    if (total <= 0)
        return -1;
    // The upper bound is exclusive. With weights 3 and 1, r runs from 1 to 4: 1 to 3 pick index 0
    // and 4 picks index 1. An entry of weight zero is never picked, because r is still at least 1
    // when the loop reaches it.
    int r = Random::Range(1, total + 1);
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r <= 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Builds the chests of one floor without storing them. Returns nullopt when the floor has no pool,
// which the callers turn into an empty list.
std::optional<WonderLandManager::PickList> WonderLandManager::GetRandomReward(int floor) {
    if (!AllFloorDic.ContainsKey(floor) || !AllWidghtDic.ContainsKey(floor))
        return std::nullopt;
    std::vector<RewardPackItem> candidates = AllFloorDic.At(floor);
    std::vector<int> weights = AllWidghtDic.At(floor);
    PickList chests;
    const auto append = [&](const RewardPackItem& item) {
        // Chests are numbered in the order they are added, so a skipped draw leaves no gap.
        chests.emplace_back(static_cast<int>(chests.size()), RewardPackItem(item.Name, item.Num));
    };

    // An ordinary floor makes four independent draws from the same pool, so a reward can appear
    // more than once. Every fifth floor with a rarity list draws one chest per listed kind
    // instead.
    if (floor % 5 != 0 || !AllRarityDic.ContainsKey(floor)) {
        for (int i = 0; i < 4; ++i) {
            const int taken = WeightedPick(weights);
            if (taken >= 0)
                append(candidates[taken]);
        }
    } else {
        for (const std::string& kind : AllRarityDic.At(floor)) {
            const ChestKind chest = KindOf(kind);
            if (chest.timeLimited && AllTimeFloorDic.ContainsKey(floor)) {
                candidates = AllTimeFloorDic.At(floor);
                weights = AllTimeWidghtDic.Get(floor);
            }
            std::vector<int> filtered;
            std::vector<int> filteredWeights;
            for (size_t i = 0; i < candidates.size(); ++i) {
                if (RarityOf(candidates[i].Name) == chest.rarity) {
                    // Stores positions in the candidate list, not items. If positions 1 and 4
                    // match and the draw returns 1, the reward is candidate 4.
                    filtered.push_back(static_cast<int>(i));
                    filteredWeights.push_back(i < weights.size() ? weights[i] : 0);
                }
            }
            if (!filtered.empty()) {
                const int taken = WeightedPick(filteredWeights);
                // When the matching candidates have no weight, this chest is left out.
                if (taken >= 0)
                    append(candidates[filtered[taken]]);
            } else if (!candidates.empty()) {
                // The fallback never takes the last candidate; a one-candidate list gives that one.
                const int last = std::max(0, static_cast<int>(candidates.size()) - 1);
                append(candidates[Random::Range(0, std::max(1, last))]);
            }
        }
    }

    // Floors 1 and 2, every fifth floor and floors under protection have no monster.
    if (floor % 5 != 0 && floor >= 3 && safeLevelNum < 1 && !chests.empty()) {
        const int position = Random::Range(0, 4);
        const int monster = Random::Range(1, 5);
        // The position is drawn from four, so on a floor with fewer chests the draw may miss and
        // no monster appears.
        if (position < static_cast<int>(chests.size())) {
            // Replaces the reward already drawn for that chest. The number runs from 1 to 4,
            // matching the four names that SelectOneReward accepts.
            chests[position] = {position, RewardPackItem(Concat(kMonsterPrefix, monster), 1)};
            Log::Info(Concat("The monster of this floor is in chest ", position + 1));
        }
    }
    return chests;
}

RarityID WonderLandManager::RarityOf(const std::string& objectName) {
    Shared<MatchObjectDefinition> definition;
    // An unknown object, or one without a rarity, counts as NONE, which a chest of a known rarity
    // will not match.
    if (!MatchObjectDefinition::TryGetValue(objectName, definition) || !definition || !definition->Rarity)
        return RarityID::NONE;
    return definition->Rarity->Rareness;
}

// Opens a chest of the current floor. Returns true for a monster, which leaves the run waiting for
// a payment, and false when the reward was added to the picks. An index outside the floor throws.
bool WonderLandManager::SelectOneReward(int index, bool IsIngore, std::string& name, int& num, int& gridIndex) {
    PickList& chests = FloorDic[kCurrentFloor];
    if (index < 0 || index >= static_cast<int>(chests.size()))
        throw std::out_of_range(Concat("The floor has no chest ", index));
    RewardPackItem& item = chests[index].second;
    // Chests are drawn before protection is bought, so a monster may still be lying there; under
    // protection it becomes an egg fragment. As item is a reference, the stored floor changes too.
    if (safeLevelNum > 0 && item.Name.starts_with("EvilMonster"))
        item = RewardPackItem(kEggFragment, 1);
    if (IsMonster(item.Name) &&
        Lists::Contains(std::array<std::string, 4>{"EvilMonster_1", "EvilMonster_2", "EvilMonster_3", "EvilMonster_4"},
                        item.Name)) {
        name = item.Name;
        num = 1;
        gridIndex = 0;
        // Saved with the run, so leaving the game does not get the player past the monster.
        IsWaitPay = true;
        // BadChooseNum sets the price of the next protection, so an ignored pick leaves that price
        // alone.
        if (!IsIngore)
            BadChooseNum += 1;
        SaveData();
        return true;
    }
    // Copied first, because item refers into FloorDic and the next line may add a floor to that
    // same map.
    const RewardPackItem taken = item;
    FloorDic[NowFloorNum].emplace_back(index, taken);
    name = taken.ShowPrefabName();
    num = taken.Num;
    SetRewardRarityIndex(RarityOf(taken.Name), gridIndex);
    SaveData();
    return false;
}

// Finds where a reward belongs in a row sorted from the highest rarity down. Each counter holds
// how many rewards of its rarity or a higher one are already there. From zero, a Common gets 0; a
// Rare then also gets 0 and raises the counters of Common, Uncommon and Rare; the next Common gets
// 2, behind both.
void WonderLandManager::SetRewardRarityIndex(RarityID rarityID, int& gridIndex) {
    std::array<int*, 6> counters{&rarity_CommonIndex, &rarity_UncommonIndex,  &rarity_RareIndex,
                                 &rarity_EpicIndex,   &rarity_LegendaryIndex, &rarity_MythicalIndex};
    const int rank = static_cast<int>(rarityID);
    if (rank < static_cast<int>(RarityID::Common) || rank > static_cast<int>(RarityID::Mythical)) {
        gridIndex = 0;
        return;
    }
    // Relies on the rarities from Common to Mythical being consecutive and starting at 1.
    gridIndex = *counters[rank - 1];
    for (int i = 0; i < rank; ++i)
        *counters[i] += 1;
}

// These counters are not saved, and StartPlay does not reset them, so a newly built row of rewards
// needs this call first.
void WonderLandManager::ClearRewardRarityIndex() {
    rarity_CommonIndex = rarity_UncommonIndex = rarity_RareIndex = 0;
    rarity_EpicIndex = rarity_LegendaryIndex = rarity_MythicalIndex = 0;
}

void WonderLandManager::SetAlreadyChoose(int index) {
    AlreadyChooseIndex = index;
    SaveData();
}

void WonderLandManager::Pay() {
    IsWaitPay = false;
    // Covers this floor and the next ordinary one. Paid on floor 6, it drops to 1 on entering
    // floor 7, which gets no monster, and to 0 on entering floor 8, which may have one again.
    safeLevelNum = 2;
}

void WonderLandManager::SetNextFloor(bool& isLastFloor) {
    // Runs before the new chests are drawn, since the draw looks at the remaining protection.
    // Leaving a fifth floor uses none up: going from 4 to 5 takes one, going from 5 to 6 takes
    // nothing.
    if (safeLevelNum > 0 && NowFloorNum % 5 != 0)
        safeLevelNum -= 1;
    NowFloorNum += 1;
    AlreadyChooseIndex = -1;
    // Replaces just the chests on offer; the picks stay under their own floor numbers.
    FloorDic.Set(kCurrentFloor, GetRandomReward(NowFloorNum).value_or(PickList()));
    SaveData();
    isLastFloor = NowFloorNum == MaxLevel;
}

std::string WonderLandManager::GetDataByIndex(int index) const {
    const PickList* chests = FloorDic.Find(kCurrentFloor);
    return chests && index >= 0 && index < static_cast<int>(chests->size()) ? (*chests)[index].second.Name : "";
}

// Returns 0 when the first chest holds the monster and also when there is none, so 0 alone does
// not prove that a monster is there.
int WonderLandManager::GetBadIndex() const {
    const PickList* chests = FloorDic.Find(kCurrentFloor);
    if (!chests)
        return 0;
    for (size_t i = 0; i < chests->size(); ++i) {
        if (IsMonster((*chests)[i].second.Name))
            return static_cast<int>(i);
    }
    return 0;
}

std::array<std::string, 4> WonderLandManager::GetChestName(int level) const {
    if (const auto* kinds = AllRarityDic.Find(level))
        return *kinds;
    // The look of a floor for which the configuration lists no rarities.
    return {"Ch_Tower_Common", "Ch_Tower_Common", "Ch_Tower_Common", "Ch_Tower_Legendary"};
}

int WonderLandManager::GetSafeGemsNum() const {
    if (BadChooseNum <= 0)
        return safeGemsArray[0];
    // The price climbs with the monsters met in this run: the first uses entry 0, the third entry
    // 2, and from the eighth on it stays at entry 7.
    return safeGemsArray[std::min(BadChooseNum - 1, 7)];
}

int WonderLandManager::GetContinueGems() const {
    return IsWaitRecover ? Recover_gemsDic.Get(NowFloorNum, 0) : 0;
}

int WonderLandManager::GetTreasureGems() const {
    return Treasure_gemsDic.Get(NowFloorNum, 20);
}

void WonderLandManager::AddLastReward() {
    // The guard looks at the current floor while the entry goes under MaxLevel. The two agree when
    // the run stands on the last floor, and then a second call adds nothing.
    if (!FloorDic.ContainsKey(NowFloorNum))
        FloorDic.Set(MaxLevel, PickList{{MaxLevel, RewardPackItem(tumlin_bigReward, 1)}});
}

std::vector<RewardPackItem> WonderLandManager::BankedRewards() const {
    std::vector<RewardPackItem> rewards;
    for (const auto& [floor, picks] : FloorDic) {
        // These chests were offered, not taken, so they are not part of the winnings.
        if (floor == kCurrentFloor)
            continue;
        for (const auto& [chest, item] : picks)
            rewards.push_back(item);
    }
    return rewards;
}

// Ends the run and pays out its picks. NextPlayDate is not touched, so cashing out does not bring
// the free entry back any sooner.
void WonderLandManager::GetRewardBack() {
    FloorDic.Remove(kCurrentFloor);
    // A copy, so fixing the target levels does not alter the stored picks.
    std::vector<RewardPackItem> rewards = BankedRewards();
    for (RewardPackItem& item : rewards)
        item.FixTargetLevelID();
    if (!rewards.empty())
        RewardPackSystem::Instance()->GiveReward(rewards, false, ShowUIType::AddFirst,
                                                 ScriptLocalization::Get("Fairyland/Entrance/Title"), false);
    NowFloorNum = 0;
    AlreadyChooseIndex = -1;
    BadChooseNum = 0;
    FloorDic.Clear();
    // The run is over: its map is stored empty, which a save of an empty map would leave as it was.
    CampKeys::SetString("WonderLand_FloorDic", FloorDicToJson(FloorDic));
    UIManager::Instance()->CloseUIPanel(kPlayPanel);
    SaveData();
    ZoAnalyticsHelper::Track_Event_LandQuit();
}

// Gives up the picks so far but stays on the floor with the same chests, the monster price back at
// its start and protection for the floor.
void WonderLandManager::LeaveFloor() {
    // Clear destroys the list that chests points into, so the offered chests have to be copied out
    // before it.
    PickList copy;
    if (const PickList* chests = FloorDic.Find(kCurrentFloor)) {
        for (const auto& [chest, item] : *chests)
            copy.emplace_back(chest, RewardPackItem(item.Name, item.Num));
    }
    // Reported before the reset, because the price depends on BadChooseNum.
    ZoAnalyticsHelper::Track_Event_LandRun(NowFloorNum, GetSafeGemsNum());
    FloorDic.Clear();
    FloorDic.Set(kCurrentFloor, copy);
    IsWaitPay = false;
    BadChooseNum = 0;
    // A monster still lying in the kept chests turns into an egg fragment when it is picked.
    safeLevelNum = 2;
    SaveData();
}

void WonderLandManager::AddAmount(int count) {
    if (count <= 0)
        return;
    CoinNum += count;
    SaveData();
}

// ---- Entry flow

void WonderLandManager::TryShowUIPanel() {
    const std::string shown = SaveUtils::GetString(SaveKey_UIPanelShow);
    // Shows the entry at most once per UTC day of the server's clock.
    if (!shown.empty() && DateTimeExtensions::ToServerUTCTime(shown).Date() == TimeSystem::ServerUtcNow().Date())
        return;
    const auto record = MakeShared<UIPanelDataBase>(kEntryPanel, UIShowLayer::Popup);
    if (UIManager::Instance()->HasUIShow())
        UIManager::Instance()->AddToWaitShowList(record);
    else
        UIManager::Instance()->ShowUI(record);
    // Recorded even when the panel was merely queued, so a later call on the same day does not
    // queue it again.
    SaveUtils::SetString(SaveKey_UIPanelShow, TimeSystem::ServerDateTimeOffsetNow().ToString("o"));
}

void WonderLandManager::RefreshPopup() {
    // Offers to resume a run that got past floor 2. isShowedPopup is not saved, so the offer can
    // come up again after a restart.
    if (!PlayState::InAHomeArea() || isHaveError || NowFloorNum <= 2 || IsWaitRecover || isShowedPopup || !IsOpen())
        return;
    isShowedPopup = true;
    OpenFirstResumePopup();
}

void WonderLandManager::OpenFirstResumePopup() {
    UIManager::Instance()->AddToWaitShowList(
        MakeShared<UIPanelData_CommonPopupDoubleBtn>(
            ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"),
            ScriptLocalization::Get("Fairyland/Entrance/Tips8"), UIBtnType::Green,
            ScriptLocalization::Get("UI/Btn/Continue"), UIBtnType::Red, ScriptLocalization::Get("Script/Button_Cancel"),
            [] { UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(kPlayPanel, UIShowLayer::Popup)); },
            [] { WonderLandManager::Instance()->OpenGiveUpPopup(); }, Action<>(), true),
        UIShowLayer::Popup);
}

// Cancelling here goes back to the resume question, and cancelling that one leads here, so the
// player has to choose between continuing and starting over.
void WonderLandManager::OpenGiveUpPopup() {
    UIManager::Show(
        MakeShared<UIPanelData_CommonPopupDoubleBtn>(
            ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"),
            ScriptLocalization::Get("Fairyland/Dragon/tips5"), UIBtnType::Green, ScriptLocalization::Get("UI/Btn/OK"),
            UIBtnType::Red, ScriptLocalization::Get("Script/Button_Cancel"),
            [] { WonderLandManager::Instance()->ResetToFirstFloor(); },
            [] { WonderLandManager::Instance()->OpenFirstResumePopup(); }, Action<>(), true, UIShowLayer::PopupFront),
        ShowUIType::AddFirst);
}

void WonderLandManager::ResetToFirstFloor() {
    IsWaitPay = false;
    BadChooseNum = 0;
    safeLevelNum = 0;
    IsWaitRecover = false;
    // Floor 1 is below the limit in RefreshPopup, so the resume question does not return for this
    // run.
    NowFloorNum = 1;
    AlreadyChooseIndex = -1;
    isHaveContinued = false;
    SaveData();
}

void WonderLandManager::TryShowGuide() {
    // guideNum counts finished steps: 0 to 3 are the four tips, 4 is the progress hint, and 5
    // means done.
    if (guideNum > 4)
        return;
    OnGuideShowing.Raise();
    static constexpr std::array<const char*, 4> kTips{TipStr_1, TipStr_2, TipStr_3, TipStr_4};
    // Each step belongs to one floor: with two steps done, the next shows on floor 3 and nowhere
    // else.
    if (NowFloorNum != guideNum + 1)
        return;
    if (guideNum < 4) {
        if (TomeTip::GetTip(kTips[guideNum]))
            TomeTip::ShowGameTip(std::string(kTips[guideNum]));
    } else if (Ref<Oxa::UI::UIBase> panel; UIManager::Instance()->TryGetUI(kPlayPanel, panel)) {
        OnProgressGuideDue.Raise();
    }
    // Counts the step even if its tip was not found or the panel was not open, so the guide cannot
    // get stuck on it.
    guideNum += 1;
    SaveData();
}

// Takes the first gift that covers the amount, or the last one if none does. With gifts of 60, 300
// and 980, a need of 100 gives 300 and a need of 2000 gives 980; the smallest fit depends on a
// rising order in the configuration. The pointer goes into wonderOfferGifts and is invalid once
// the configuration is read again.
const WonderLandManager::WonderOfferGift* WonderLandManager::ChooseOfferGift(int gems) const {
    if (wonderOfferGifts.empty())
        return nullptr;
    for (const WonderOfferGift& gift : wonderOfferGifts) {
        if (gift.rewards.Num >= gems)
            return &gift;
    }
    return &wonderOfferGifts.back();
}

void WonderLandManager::OpenOfferGift(int gems) {
    const WonderOfferGift* gift = ChooseOfferGift(gems);
    if (!gift)
        return;
    const auto pack = MakeShared<PremiumCurrencyPackDefinition>("WonderOfferGift", ToText(gift->pay_id), 0.0f);
    pack->RewardPackList = {gift->rewards};
    for (const RewardPackItem& reward : pack->RewardPackList) {
        // The gem total is worked out from the reward list, so the pack's two accounts of its
        // content agree.
        if (reward.IsCurrency() && UIGlobal::JustifyRewardType(reward.Name) == RewardNameType::Gems)
            pack->NumberOfGems += reward.Num;
    }
    const std::string title = ScriptLocalization::Get(cycleTitle);
    // Copied so that the fill callback does not depend on gift, which points into a list that a
    // new configuration read clears.
    const std::string offer = gift->valueStr;
    const auto fill = [pack, title, offer](Ref<Oxa::UI::UIBase> panel) {
        GeneralPackOffer::Fill(panel, {.type = GeneralPackPanelType::GeneralPack_wonderOfferGift,
                                       .title = title,
                                       .tip = ScriptLocalization::Get("TaskResult/LessPremium"),
                                       .pack = pack,
                                       .offerText = offer});
    };
    UIManager::Instance()->ShowUI(
        MakeShared<UIPanelDataBase>(GeneralPackOffer::kPanelKey, UIShowLayer::Tip, fill, nullptr));
}

bool WonderLandManager::BuySecondChest(int gems) {
    return Spend{.cost = gems}.Make();
}

// Protection is granted inside the spend, so it comes with the payment. Pay leaves BadChooseNum as
// it is, so the next monster counted in this run raises the price further.
bool WonderLandManager::BuySafePick() {
    return Spend{.cost = GetSafeGemsNum(),
                 .grant =
                     [this] {
                         Pay();
                         return true;
                     }}
        .Make();
}
