/*
 * Runs a seasonal card album: it picks a season from remote configuration, builds card, group and
 * pond tables from JSON, and tracks owned cards, claims, jokers and score. InitSystem drives the
 * start, and its order matters, because loading and the completion checks rely on the season, the
 * callbacks and the tables being in place. Progress is one JSON text under SaveKey_CollectCard,
 * bound to a season name and start time; LoadData discards it when either differs. Claims and
 * score changes first ask Refuse(), change the members and then write everything back through
 * SaveData. Completion is announced through EventManager, while rewards, sending and requests go
 * out through injected callbacks.
 */
#include "game/events/collections/CollectCardSystem.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/patterns/EventManager.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/time/DateTimeExtensions.h"
#include "game/core/time/TimerSystem.h"
#include "game/persistence/service/CampKeys.h"

namespace Activity::CollectCard {

namespace {

// Season windows and the daily send count are measured by server time, so they do not follow the
// device clock.
DateTimeOffset Now() {
    return Oxa::TimerSystem::ServerUtcNow();
}

// Numbers and flags are read as text and then parsed, whatever their JSON type.
std::optional<std::string> TextOf(const Json& object, const char* key) {
    // A missing key, a null value and a non-object are all reported as nullopt, so callers need
    // one fallback for the three cases.
    if (!object.IsObject() || !object.Has(key) || object[key].IsNull())
        return std::nullopt;
    const Json& value = object[key];
    // A number 5 becomes "5" and a flag becomes "true", which lets IntOf and BoolOf accept both
    // the quoted and the bare form.
    return value.IsString() ? value.AsString() : value.Dump();
}

std::optional<int> IntOf(const Json& object, const char* key) {
    const std::optional<std::string> text = TextOf(object, key);
    return text ? Parse::Int(Text::Trim(*text)) : std::nullopt;
}

std::optional<DateTimeOffset> DateOf(const Json& object, const char* key) {
    const std::optional<std::string> text = TextOf(object, key);
    return text ? DateTimeOffset::TryParse(*text) : std::nullopt;
}

std::optional<bool> BoolOf(const Json& object, const char* key) {
    const std::optional<std::string> text = TextOf(object, key);
    if (!text)
        return std::nullopt;
    if (Text::EqualsIgnoreCase(*text, "true"))
        return true;
    if (Text::EqualsIgnoreCase(*text, "false"))
        return false;
    // Other spellings, such as "1" or "yes", count as absent, so the caller's fallback applies.
    return std::nullopt;
}

// A cell of a table row; a missing one is empty.
std::string Cell(const Json& row, const char* column) {
    return TextOf(row, column).value_or("");
}

// A cell that must be there.
std::string RequiredCell(const Json& row, const char* column) {
    // A missing or null cell throws, but an empty string passes.
    const std::optional<std::string> text = TextOf(row, column);
    if (!text)
        throw Error(Concat("The card table lacks ", column, " in a row"));
    return *text;
}

// The match is case-sensitive: "Common" yields none, and ParseCardTable then keeps the card out of
// every group.
ItemType TypeOf(const std::string& text) {
    if (text == "common")
        return ItemType::common;
    if (text == "pond")
        return ItemType::pond;
    if (text == "jokey")
        return ItemType::jokey;
    return ItemType::none;
}

Json ParsedRows(const std::string& text) {
    if (text.empty())
        return Json::Array();
    // Text that does not parse, or parses to something other than an array, acts as a table
    // without rows instead of stopping the start.
    const std::optional<Json> rows = Json::TryParse(text);
    return rows && rows->IsArray() ? *rows : Json::Array();
}

} // namespace

CollectCardSystem& CollectCardSystem::Instance() {
    return WorldInstance<CollectCardSystem>();
}

// --- Start ---

void CollectCardSystem::SelectSeason() {
    // The season of an earlier start is not kept: a list that has lost its seasons closes the album.
    curSeason.clear();
    const std::string text = RemoteConfigSystem::GetRemoteConfig_String("collectCard");
    const std::optional<Json> list = text.empty() ? std::nullopt : Json::TryParse(text);
    if (list && list->IsArray()) {
        // Entries are tried in order until one suits the current time. If none does, the values of
        // the last entry remain, and the window check in InitSystem closes the album.
        for (const Json& element : list->Items()) {
            if (!element.IsObject() || !element.Has("season")) {
                collectActivityState = ActivityModuleState::Error;
                return;
            }
            curSeason = TextOf(element, "season").value_or("");
            // The fallback is the member's present value, so a field left out of one entry takes
            // over what an earlier entry set.
            startLevel = IntOf(element, "startLevel").value_or(startLevel);
            startTime = DateOf(element, "startTime").value_or(startTime);
            lastDay = IntOf(element, "lastDay").value_or(lastDay);
            jokeyCardLastTime = IntOf(element, "jokerCardLastTime").value_or(jokeyCardLastTime);

            const DateTimeOffset now = Now();
            const std::optional<int> cycle = IntOf(element, "cycle");
            if (cycle && *cycle > 0) {
                // Looks for the repetition that contains now. With a cycle of 30, a lastDay of 28
                // and now on day 40 after the start, k = 0 ends on day 28 and is passed over,
                // while k = 1 runs from day 30 to day 58 and becomes startTime. On day 29 nothing
                // fits: k = 1 still lies ahead, so startTime stays put and the next entry is
                // tried.
                for (int k = 0; k < kCycleCandidates; ++k) {
                    const DateTimeOffset candidate = startTime.AddDays(double(k) * *cycle);
                    if (candidate >= now)
                        break;
                    if (candidate.AddDays(lastDay) > now) {
                        startTime = candidate;
                        break;
                    }
                }
                if (startTime < now && now < SeasonEndTime())
                    break;
            } else if (SeasonEndTime() > now) {
                // Without a cycle, an entry is taken once its end lies ahead, even if its start
                // does too; InitSystem then reports Closed for it.
                break;
            }
        }
    }
    if (curSeason.empty()) {
        collectActivityState = ActivityModuleState::Error;
        return;
    }
    ReadRewards();
}

void CollectCardSystem::ReadRewards() {
    const std::string text = RemoteConfigSystem::GetRemoteConfig_String("collectCardReward");
    const std::optional<Json> rewards = text.empty() ? std::nullopt : Json::TryParse(text);
    if (!rewards || !rewards->IsObject()) {
        collectActivityState = ActivityModuleState::Error;
        return;
    }
    // The keys are group names, which CheckGroup looks up, plus kFinalRewardKey, which
    // ClaimFinalReward looks up. An item without a name or number is added with an empty name or a
    // count of 0.
    for (const auto& [key, list] : rewards->Members()) {
        RewardPackContainer container;
        for (const Json& item : list.Items())
            container.AddReward(RewardPack(TextOf(item, "name").value_or(""), IntOf(item, "num").value_or(0)));
        totalRewardDic.Set(key, std::move(container));
    }
}

// The callbacks are stored before LoadData because a season change calls OnChangeSeason and
// ReInitSystem from there. The tables are parsed before the completion checks, which search them.
// A call after a successful start still reselects the season and its rewards but keeps the
// existing callbacks, tables and progress.
void CollectCardSystem::InitSystem(int curLevel, const std::string& cardJson, const std::string& pondJson,
                                   std::function<std::string(const std::string&)> getNameByKey,
                                   std::function<std::string(const std::string&)> getSpriteNameWithAtlas,
                                   Action<const RewardPackContainer&, bool> giveRewardsAction,
                                   Action<> refreshCardGroupView, Action<> onChangeSeason,
                                   Action<const std::string&, Vec3> showTipWithPos, Action<> reInitSystem,
                                   Action<const std::string&, Ref<SceneObject>> tipsAction) {
    try {
        SelectSeason();
        if (collectActivityState == ActivityModuleState::Error)
            return;
        const DateTimeOffset now = Now();
        // Both bounds are exclusive. A player below startLevel gets Closed rather than Error, the
        // same as outside the season.
        if (curLevel < startLevel || !(startTime < now && now < SeasonEndTime())) {
            collectActivityState = ActivityModuleState::Closed;
            return;
        }
        if (hasInitSystem)
            return;
        GetNameByKey = std::move(getNameByKey);
        GetSpriteNameWithAtlas = std::move(getSpriteNameWithAtlas);
        GiveRewardsAction = std::move(giveRewardsAction);
        RefreshCardGroupView = std::move(refreshCardGroupView);
        OnChangeSeason = std::move(onChangeSeason);
        ShowTipWithPos = std::move(showTipWithPos);
        ReInitSystem = std::move(reInitSystem);
        SetTipAction = std::move(tipsAction);
        ParseCardTable(cardJson);
        ParsePondTable(pondJson);
        LoadData();
        // preShowList is not stored, so a group that was completed but left unclaimed in an
        // earlier run is announced again here.
        for (const auto& [groupName, group] : cur_cardGroupDic()) {
            if (!hasClaimGroupRewards.Get(groupName, false))
                CheckGroup(groupName);
        }
        CheckTotal();
        if (const auto timers = Oxa::TimerSystem::Instance()) {
            // The window check above happens at the start; this timer moves the state to Closed
            // when the season ends during play.
            timers->AddTimer(SeasonEndTime(), [this] { collectActivityState = ActivityModuleState::Closed; });
        }
        // Set after everything that can throw, so a failed table or load ends as Error and not as
        // a half-built Success.
        collectActivityState = ActivityModuleState::Success;
        hasInitSystem = true;
    } catch (const std::exception& error) {
        Log::Warning(Concat("[CollectCardSystem] The season did not start: ", error.what()));
        collectActivityState = ActivityModuleState::Error;
    }
}

void CollectCardSystem::InitLeagueCard(std::function<bool()> isInLeague, Action<const std::string&> requestCardAction,
                                       Action<const std::string&> sendCardAction, std::function<bool()> isRequestInCD) {
    // Separate from InitSystem. Until these functions are supplied, CanSend and CanRequest return
    // false because they test the function objects before calling them.
    IsInLeague = std::move(isInLeague);
    RequestCardaction = std::move(requestCardAction);
    SendCardAction = std::move(sendCardAction);
    IsRequestInCD = std::move(isRequestInCD);
}

// --- Tables ---

void CollectCardSystem::ParseCardTable(const std::string& cardJson) {
    // Packs go to cardPackageDic and other cards to totalCardDic; common cards also join a group,
    // and groups are created as their first card appears.
    for (const Json& row : ParsedRows(cardJson).Items()) {
        auto card = MakeShared<CollectCardDefinition>();
        card->cardName = RequiredCell(row, "Prefab");
        card->itemType = TypeOf(Cell(row, "Type"));
        card->rarity = IntOf(row, "Rarity").value_or(0);
        card->isGold = Cell(row, "Golden") == "x";
        card->createCount = IntOf(row, "CreateCount").value_or(0);
        card->cardTag = Cell(row, "Tag");
        card->pondName = Cell(row, "Pond");
        card->key_Name = Cell(row, "Key_Name");
        card->groupName = Cell(row, "Group_Icon");
        card->key_GroupName = Cell(row, "Group_Name");
        // The joker flags depend on the card name and not on the Type column, so they can differ
        // from itemType.
        card->isJokeyCard = card->cardName == kJokerName;
        card->isGoldJokeyCard = card->cardName == kGoldJokerName;
        // Names are unique across cards and packs together. A repeat throws, and InitSystem turns
        // that into Error.
        if (totalCardDic.Contains(card->cardName) || cardPackageDic.Contains(card->cardName))
            throw Error("The card table names " + card->cardName + " twice");

        // Done before the pack branch leaves the loop, so tagged packs are listed beside tagged
        // cards.
        if (!card->cardTag.empty())
            cardListByTag[card->cardTag].push_back(card->cardName);
        if (card->itemType == ItemType::pond) {
            cardPackageDic.Set(card->cardName, card);
            continue;
        }
        totalCardDic.Set(card->cardName, card);
        // Jokers and unknown types stay out of the groups, so they are not needed to complete one.
        if (card->itemType != ItemType::common)
            continue;
        // Here the group is compulsory, while the Cell read above tolerates its absence for other
        // types. The first card of a group also supplies the group's key_GroupName.
        const std::string groupKey = RequiredCell(row, "Group_Icon");
        if (!cardGroupDic.Contains(groupKey)) {
            auto group = MakeShared<CardGroupData>();
            group->groupName = card->groupName;
            group->key_GroupName = card->key_GroupName;
            cardGroupDic.Set(groupKey, group);
        }
        cardGroupDic.Get(groupKey)->cardList.push_back(card);
    }
}

void CollectCardSystem::ParsePondTable(const std::string& pondJson) {
    for (const Json& row : ParsedRows(pondJson).Items()) {
        const std::optional<std::string> name = TextOf(row, "LootTable_Name");
        if (!name)
            throw Error("The pond table lacks LootTable_Name in a row");
        auto pond = MakeShared<PondDefinition>();
        pond->pondName = *name;
        for (const char* column : {"Default_Item1", "Default_Item2"}) {
            const std::string tag = Cell(row, column);
            if (!tag.empty())
                pond->defaultCardTagList.push_back(tag);
        }
        // Item_n and Chance_n form a pair, and half a pair is dropped: Item_3 "gold" with Chance_3
        // "15" gives ("gold", 15), but without a readable chance it gives nothing. A chance of 0
        // is kept, and the sum is not checked.
        for (int n = 1; n <= 6; ++n) {
            const std::string item = Cell(row, Concat("Item_", n).c_str());
            const std::optional<int> chance = IntOf(row, Concat("Chance_", n).c_str());
            if (!item.empty() && chance)
                pond->randomCardTagList.emplace_back(item, *chance);
        }
        pondDic.Set(pond->pondName, pond);
    }
}

// --- Stored state ---

bool CollectCardSystem::Refuse() const {
    // True means the caller must stop. The refusal is logged with the current state.
    if (IsRunning())
        return false;
    LogUtils::LogErrorToSDK(Concat("[CollectCardSystem] Not running: ", EnumName(collectActivityState)));
    return true;
}

void CollectCardSystem::SaveData() {
    if (Refuse() || curSeason.empty())
        return;
    Json state = Json::Object();
    state.Set("startTime", startTime.ToString());
    state.Set("season", curSeason);
    // Collections are stored as JSON text inside the JSON object, so LoadData has to parse them a
    // second time. Changing the form on one side breaks the other.
    state.Set("totalCards", Json(saveCardDic).Dump());
    state.Set("lastSendTime", lastSendCardTime.ToString());
    state.Set("sendCountToday", sendCardCountToday);
    if (!JokeyCardList.empty()) {
        Json jokers = Json::Array();
        for (const JokeyCardSaveData& joker : JokeyCardList)
            jokers.Push(Json::Object({{"jName", joker.jokeyCardName}, {"jStartTime", joker.getCardTime.ToString()}}));
        state.Set("jokeyCard", jokers.Dump());
    }
    state.Set("isShowDontHave", IsOnlyShowDontHaveCard);
    state.Set("claimProgress", Json(hasClaimGroupRewards).Dump());
    state.Set("claimFinal", hasClaimFinalReward);
    state.Set("newCard", Json(newGetCardList).Dump());
    state.Set("score", curScore);
    CampKeys::SetString(SaveKey_CollectCard, state.Dump());
}

void CollectCardSystem::LoadData() {
    const std::string text = CampKeys::GetString(SaveKey_CollectCard, "", CampKeys::From::KeyValueStore);
    if (text.empty())
        return;
    const std::optional<Json> parsed = Json::TryParse(text);
    // Throwing leaves the stored text in place; carrying on with empty progress would let the next
    // SaveData overwrite it.
    if (!parsed || !parsed->IsObject())
        throw Error("The stored card progress is not an object");
    const Json& state = *parsed;
    curSeasonStartTime = DateOf(state, "startTime").value_or(DateTimeOffset::MinValue());
    const std::string storedSeason = TextOf(state, "season").value_or("");
    // The start time is compared as well because a cycle reuses the season name: progress saved
    // for the run from day 0 is dropped once startTime has moved to day 30. A missing or
    // unreadable date becomes MinValue and normally counts as a change too.
    if (storedSeason.empty() || curSeason.empty() || storedSeason != curSeason || curSeasonStartTime != startTime) {
        if (OnChangeSeason)
            OnChangeSeason();
        CampKeys::DeleteKey(SaveKey_CollectCard);
        // The tables are emptied along with the progress because ParseCardTable throws on names it
        // already holds, and hasInitSystem must be false or InitSystem would return before
        // parsing. The stored key is deleted before ReInitSystem, so an InitSystem call from that
        // callback finds no old season to discard again. The daily send count is left alone.
        totalCardDic.Clear();
        cardPackageDic.Clear();
        cardGroupDic.Clear();
        cardListByTag.Clear();
        pondDic.Clear();
        saveCardDic.Clear();
        hasClaimGroupRewards.Clear();
        newGetCardList.clear();
        JokeyCardList.clear();
        curScore = 0;
        hasInitSystem = false;
        hasClaimFinalReward = false;
        if (ReInitSystem)
            ReInitSystem();
        return;
    }
    if (const std::optional<std::string> cards = TextOf(state, "totalCards"); cards && !cards->empty()) {
        saveCardDic.Clear();
        for (const auto& [name, count] : Json::Parse(*cards).Members())
            saveCardDic.Set(name, count.AsInt());
    }
    lastSendCardTime = DateOf(state, "lastSendTime").value_or(lastSendCardTime);
    sendCardCountToday = IntOf(state, "sendCountToday").value_or(sendCardCountToday);
    if (const std::optional<std::string> jokers = TextOf(state, "jokeyCard"); jokers && !jokers->empty()) {
        JokeyCardList.clear();
        for (const Json& item : Json::Parse(*jokers).Items()) {
            const std::optional<std::string> name = TextOf(item, "jName");
            const std::optional<DateTimeOffset> time = DateOf(item, "jStartTime");
            if (!name || !time)
                continue;
            JokeyCardSaveData joker{*name, *time};
            // Jokers turned down here vanish from the stored text at the next SaveData, which
            // writes out this list.
            if (IsJokerUsable(joker))
                JokeyCardList.push_back(joker);
        }
    }
    IsOnlyShowDontHaveCard = BoolOf(state, "isShowDontHave").value_or(IsOnlyShowDontHaveCard);
    if (const std::optional<std::string> claims = TextOf(state, "claimProgress"); claims && !claims->empty()) {
        hasClaimGroupRewards.Clear();
        for (const auto& [name, claimed] : Json::Parse(*claims).Members())
            hasClaimGroupRewards.Set(name, claimed.AsBool());
    }
    hasClaimFinalReward = BoolOf(state, "claimFinal").value_or(hasClaimFinalReward);
    if (const std::optional<std::string> marks = TextOf(state, "newCard"); marks && !marks->empty()) {
        newGetCardList.clear();
        for (const Json& name : Json::Parse(*marks).Items())
            newGetCardList.push_back(name.AsString());
    }
    curScore = IntOf(state, "score").value_or(curScore);
}

std::string CollectCardSystem::GetSaveDataToFirestore() const {
    try {
        // Returns the last saved text, not the members, so a change counts only once SaveData has
        // written it.
        return CampKeys::GetString(SaveKey_CollectCard, "", CampKeys::From::KeyValueStore);
    } catch (const std::exception&) {
        return "";
    }
}

void CollectCardSystem::SetSaveDataFromFirestore(const std::string& dataStr) {
    try {
        // The backend answers "{}" for a document that was never written, which must not wipe the local progress.
        const std::optional<Json> parsed = Json::TryParse(dataStr);
        if (!parsed || !parsed->IsObject() || TextOf(*parsed, "season").value_or("").empty())
            return;
        CampKeys::SetString(SaveKey_CollectCard, dataStr);
        // The members still hold the older progress. Leaving the running state makes SaveData
        // refuse, so they are not written over the restored text.
        collectActivityState = ActivityModuleState::None;
    } catch (const std::exception&) {
        // A restore that fails leaves the progress as it was.
    }
}

// --- Groups and claims ---

OrderedMap<std::string, Shared<CardGroupData>> CollectCardSystem::cur_cardGroupDic() const {
    if (curSeason.empty())
        return cardGroupDic;
    OrderedMap<std::string, Shared<CardGroupData>> groups;
    for (const auto& [name, group] : cardGroupDic) {
        // Group names begin with their season. No season name may be a prefix of another, as "S1"
        // would also take in "S10_Birds".
        if (name.starts_with(curSeason))
            groups.Set(name, group);
    }
    return groups;
}

OrderedMap<std::string, Shared<CollectCardDefinition>> CollectCardSystem::GetCurSeasonCommonCardDic() const {
    OrderedMap<std::string, Shared<CollectCardDefinition>> cards;
    for (const auto& [name, card] : totalCardDic) {
        // Jokers are excluded by their name flags, not by itemType, so a card of type none can
        // appear here.
        if (!card->isJokeyCard && !card->isGoldJokeyCard && name.starts_with(curSeason))
            cards.Set(name, card);
    }
    return cards;
}

bool CollectCardSystem::IsGroupComplete(const std::string& groupName) const {
    const Shared<CardGroupData>* group = cardGroupDic.Find(groupName);
    return group && Lists::All((*group)->cardList, [this](const Shared<CollectCardDefinition>& card) {
               // Owning a card means having an entry in saveCardDic, whatever its count.
               return saveCardDic.Contains(card->cardName);
           });
}

int CollectCardSystem::OwnedInGroup(const std::string& groupName) const {
    int owned = 0;
    // Counts distinct cards, not copies: three of one card add 1. Stored names that the table
    // lacks are skipped.
    for (const auto& [name, count] : saveCardDic) {
        const Shared<CollectCardDefinition>* card = totalCardDic.Find(name);
        if (card && (*card)->groupName == groupName)
            ++owned;
    }
    return owned;
}

void CollectCardSystem::CheckGroup(const std::string& groupName) {
    // A group without a configured reward is not announced. preShowList keeps a group from raising
    // the event twice.
    if (!totalRewardDic.Contains(groupName) || !cardGroupDic.Contains(groupName))
        return;
    if (IsGroupComplete(groupName) && !Lists::Contains(preShowList, groupName)) {
        preShowList.push_back(groupName);
        EventManager::ExecuteEvent<std::string>("Event_OpenCompelteGroup", groupName);
    }
}

void CollectCardSystem::CheckCard(const std::string& cardName) {
    const Shared<CollectCardDefinition>* card = totalCardDic.Find(cardName);
    if (card && !hasClaimGroupRewards.Get((*card)->groupName, false))
        CheckGroup((*card)->groupName);
}

// Looks at claims, not at owned cards: the final reward opens once each group of the current
// season has been claimed.
void CollectCardSystem::CheckTotal() {
    if (hasClaimFinalReward)
        return;
    for (const auto& [name, group] : cur_cardGroupDic()) {
        if (!hasClaimGroupRewards.Get(name, false))
            return;
    }
    EventManager::ExecuteEvent("Event_OpenCompelteTotal");
}

void CollectCardSystem::ClaimGroupReward(const std::string& groupName, const RewardPackContainer& rewardPackContainer) {
    if (Refuse())
        return;
    if (GiveRewardsAction)
        GiveRewardsAction(rewardPackContainer, false);
    // The claim must be recorded before CheckTotal, or claiming the last group would not open the
    // final reward.
    hasClaimGroupRewards.Set(groupName, true);
    CheckTotal();
    SaveData();
}

void CollectCardSystem::ClaimFinalReward() {
    if (Refuse())
        return;
    if (const RewardPackContainer* final = totalRewardDic.Find(kFinalRewardKey)) {
        // Set before the rewards go out, so a CheckTotal triggered by the callback returns at
        // once. Without a configured final reward the flag stays false.
        hasClaimFinalReward = true;
        if (GiveRewardsAction)
            GiveRewardsAction(*final, false);
    }
    SaveData();
}

// --- New-card marks ---

bool CollectCardSystem::IsOwnNewThisGroup(const std::string& groupName) const {
    const Shared<CardGroupData>* group = cardGroupDic.Find(groupName);
    if (newGetCardList.empty() || !group)
        return false;
    return Lists::Any((*group)->cardList,
                      [this](const Shared<CollectCardDefinition>& card) { return IsNewCard(card->cardName); });
}

void CollectCardSystem::TrySetCardNotNew(const std::string& groupName) {
    bool removed = false;
    // Runs backwards because erase shifts the later marks down: removing index 1 of three moves
    // the last mark to index 1, and that mark has already been checked.
    for (int i = int(newGetCardList.size()) - 1; i >= 0; --i) {
        const Shared<CollectCardDefinition>* card = totalCardDic.Find(newGetCardList[i]);
        if (card && (*card)->groupName == groupName) {
            newGetCardList.erase(newGetCardList.begin() + i);
            removed = true;
        }
    }
    if (!removed)
        return;
    newCardPointAction.Raise();
    SaveData();
}

// --- Sending and asking ---

int CollectCardSystem::HasSendCountToday() {
    // Also resets the counter on a new day. CanSend reads the member directly, so this has to run
    // first after a day change.
    if (DateTimeOffsetExtensions::IsDateToday(lastSendCardTime, Now()))
        return sendCardCountToday;
    sendCardCountToday = 0;
    return 0;
}

bool CollectCardSystem::CanSend(const std::string& cardName) {
    // Allows two sends: counts 0 and 1 pass, 2 does not.
    if (sendCardCountToday > 1)
        return false;
    const Shared<CollectCardDefinition>* card = totalCardDic.Find(cardName);
    // Two copies are needed so that the sender keeps one; gold cards cannot be sent.
    if (!card || (*card)->isGold || saveCardDic.Get(cardName, 0) < 2)
        return false;
    return IsInLeague && IsInLeague();
}

void CollectCardSystem::SendCard(const std::string& cardName) {
    if (CanSend(cardName) && SendCardAction)
        SendCardAction(cardName);
}

bool CollectCardSystem::CanRequest(const std::string& cardName) const {
    const Shared<CollectCardDefinition>* card = totalCardDic.Find(cardName);
    // Only a card with no entry in saveCardDic can be requested, and gold cards are excluded here
    // as well.
    if (!card || (*card)->isGold || saveCardDic.Contains(cardName))
        return false;
    return IsInLeague && IsInLeague() && IsRequestInCD && !IsRequestInCD();
}

void CollectCardSystem::AskForCard(const std::string& cardName) {
    if (CanRequest(cardName) && RequestCardaction)
        RequestCardaction(cardName);
}

// --- Small operations ---

std::string CollectCardSystem::NameOrKey(const std::string& key) const {
    std::string text = GetNameByKey ? GetNameByKey(key) : "";
    // An untranslated key is shown as it is instead of a blank.
    return text.empty() ? key : text;
}

std::string CollectCardSystem::GetFormatTime(int64_t totalSecond) const {
    const auto text = [this](const char* key, int64_t value) {
        const std::string format = GetNameByKey ? GetNameByKey(key) : std::string("{0}");
        return Format(format, value);
    };
    // Shows the two largest units and cuts off the rest. For 93784 seconds the values are 1 and 2
    // (day, hours); for 7384 they are 2 and 3 (hours, minutes); for 184 they are 3 and 4 (minutes,
    // seconds). Exactly 86400 gives 1 and 0.
    if (totalSecond >= 86400)
        return text("Obj/CollectCards/Time1", totalSecond / 86400) + " " +
               text("Obj/CollectCards/Time2", totalSecond % 86400 / 3600);
    if (totalSecond % 86400 >= 3600)
        return text("Obj/CollectCards/Time2", totalSecond % 86400 / 3600) + " " +
               text("Obj/CollectCards/Time3", totalSecond % 3600 / 60);
    if (totalSecond % 3600 >= 60)
        return text("Obj/CollectCards/Time3", totalSecond % 3600 / 60) + " " +
               text("Obj/CollectCards/Time4", totalSecond % 60);
    // Values below 60 end here, negative ones included, and are printed unchanged.
    return text("Obj/CollectCards/Time4", totalSecond);
}

void CollectCardSystem::SetOnlyShowDontHaveCard(bool flag) {
    // The flag changes even when SaveData refuses, so outside a running season it holds in memory
    // only.
    IsOnlyShowDontHaveCard = flag;
    SaveData();
}

void CollectCardSystem::GrantScore(int stars) {
    if (Refuse() || stars < 1)
        return;
    // Added in 64 bits and capped: 2147483600 plus 100 would overflow an int, so the score stops
    // at 2147483647.
    curScore = static_cast<int>(std::min<int64_t>(int64_t{curScore} + stars, INT32_MAX));
    SaveData();
}

bool CollectCardSystem::PayScore(int cost) {
    // Pays in full or not at all: a score of 50 covers a cost of 50 and drops to 0, while 49 is
    // left untouched. A cost below 1 returns false, so a free item cannot go through here.
    if (Refuse() || cost < 1 || curScore < cost)
        return false;
    curScore -= cost;
    SaveData();
    return true;
}

} // namespace Activity::CollectCard
