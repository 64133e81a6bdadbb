/*
 * Sends the event leaderboard's cloud calls and turns their replies into ranks, board rows and
 * gifts. The constructor ties each function name to a reader, so a request returns at once and its
 * result arrives later in the matching Response method. Both sides meet in Data, keyed by event
 * type, and in the player's event save, which holds the leaderboard id. That id comes with the
 * reply to the join, and score pushes, reward claims and profile updates need it first. A reward
 * claim goes through a saved mark, the call, a one-time grant and a second save, in that order.
 */
#include "game/social/rankings/Rank_Event.h"

#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/ServerAsks.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/documents/AccountDocuments.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/events/live/ActivityRankData.h"
#include "game/events/live/UIPanelData_Activity_MoonRank.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/globals/Globals.h"

namespace {

// A result of another type, such as the number 1 or true, counts as a refusal, just like a text
// other than "ok".
bool IsResultOK(const Json& reply) {
    return reply["result"].IsString() && reply["result"].AsString() == "ok";
}

std::string EventOf(const Json& reply) {
    return reply["event"].IsString() ? reply["event"].AsString() : "";
}

bool IsLive(const Shared<ZoEventDefinition>& definition) {
    return definition && definition->GetEventState() == ZoEventState::Live;
}

// Replies may carry a number bare or as text: 12 and "12" both give 12, and a text that is no
// number gives 0.
int NumberOf(const Json& value) {
    if (value.IsString())
        return Parse::Int(value.AsString()).value_or(0);
    return value.AsInt(0);
}

// Numbers are written out, so a score of 1500 becomes "1500", while null becomes an empty text and
// not the word "null".
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : (value.IsNull() ? "" : value.ToString());
}

void Popup(const std::string& titleTerm, const std::string& bodyTerm, const std::string& buttonTerm) {
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_CommonPopupSmall>(ScriptLocalization::Get(titleTerm), ScriptLocalization::Get(bodyTerm),
                                                 UIBtnType::Green, ScriptLocalization::Get(buttonTerm)),
        UIShowLayer::PopupFront);
}

// The event rank records as one JSON object, for the log.
Json DataAsJson(const std::map<std::string, Rank_Event::EventRankRecord>& data) {
    Json all = Json::Object();
    for (const auto& [event, record] : data) {
        Json entry = Json::Object({{"leaderboard", record.leaderboard},
                                   {"event_resource_id", record.event_resource_id},
                                   {"request_reward", record.request_reward}});
        // The optional parts are written only when set, so the log tells a part that was not
        // fetched from one that came empty.
        if (record.rank)
            entry.Set("rank", *record.rank);
        if (record.rankList) {
            Json list = Json::Array();
            for (const Json& row : *record.rankList)
                list.Push(row);
            entry.Set("rankList", list);
        }
        if (record.ranking_rewards) {
            Json brackets = Json::Object();
            for (const auto& [bracket, rewards] : *record.ranking_rewards) {
                Json gifts = Json::Array();
                // Each gift is written as "name,count", the form that ConvertReward reads.
                for (const GiftReward& gift : rewards)
                    gifts.Push(gift.name + "," + std::to_string(gift.num));
                brackets.Set(std::to_string(bracket), gifts);
            }
            entry.Set("ranking_rewards", brackets);
        }
        if (record.rewards)
            entry.Set("rewards", *record.rewards);
        all.Set(event, entry);
    }
    return all;
}

} // namespace

Rank_Event::Rank_Event() {
    using Reader = void (Rank_Event::*)(const Json&);
    // The table is static, so it outlives the constructor; the readers are member pointers,
    // applied to the singleton when a reply arrives.
    static const std::vector<std::pair<const char*, Reader>> readers = {
        {Rank_Function_DocementInit, &Rank_Event::Response_EventRankInit},
        {Rank_Function_DocementUpdate, &Rank_Event::Response_EventRankUpdate},
        {Rank_Function_GetList, &Rank_Event::Response_EventRankGetList},
        {Rank_Function_Reward, &Rank_Event::Response_EventRankGetReward},
        {Rank_FunCtion_UpdateProfile, &Rank_Event::Response_EventRankUpdateProfile},
    };
    for (const auto& [name, reader] : readers) {
        // Going through string_view compares the characters; comparing two const char* would
        // compare addresses.
        const bool isList = std::string_view(name) == Rank_Function_GetList;
        // A call that fails on its way reads as a refusal; only the board's reply hides the bar.
        CloudFunctionDispatcher::Route(
            name,
            [reader = reader](const std::string& json) {
                // A reply that is no JSON becomes an empty object, so its reader still runs and
                // finds no "ok" in it. That matters for the board, whose reader takes the progress
                // bar away before it looks at the result.
                const Json reply = Json::TryParse(json).value_or(Json::Object());
                (*Rank_Event::Instance().operator->().*reader)(reply);
            },
            isList);
    }
}

// Nothing here ties a reply to the request that caused it: it comes back by function name alone,
// which is why the readers go by the "event" field of the reply.
void Rank_Event::Send(const char* function, const Json& parameters) {
    ZentaSdk::Instance()->CloudFunction(function, parameters.Dump());
}

// --- Ranks ---

int Rank_Event::GetEventRank() const {
    const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    if (!record || record->m_eventType.value_or("").empty())
        return -1;
    // Looks up with find and not with operator[], which would add an empty record:
    // CheckEventRankInit takes the presence of a record as a sign that no join is needed.
    const auto found = Data.find(*record->m_eventType);
    return found != Data.end() && found->second.rank ? *found->second.rank : -1;
}

int Rank_Event::GetRewardEventRank() {
    const auto record = ZoEventManager::GetCanRewardEvent();
    if (!record || record->m_eventType.value_or("").empty())
        return -1;
    EventRankRecord& rankRecord = Data[*record->m_eventType];
    if (rankRecord.rank)
        return *rankRecord.rank;
    // One silent fetch; until it answers the rank reads -1.
    rankRecord.rank = -1;
    // The -1 stored above counts as a rank, so later calls return it and send nothing, even if
    // this fetch is refused. A reply that brings a rank replaces it, and Clear lets the next call
    // fetch again.
    Request_EventRankGetList(record, true);
    return -1;
}

// Sets the rank only of an event that already has a record, so a caller that may be the first to
// hear of an event must create the record beforehand, as Response_EventRankInit does.
void Rank_Event::SetEventRank(const std::string& event, int rank) {
    const auto found = Data.find(event);
    if (found == Data.end())
        return;
    found->second.rank = rank;
    // Listeners get the rank without the event's name, and are told even when the rank is the same
    // as before.
    if (!OnEventRankUpdate.IsEmpty())
        OnEventRankUpdate.Raise(rank);
}

void Rank_Event::SetCurrentEventRank(int rank) {
    const auto definition = ZoEventManager::GetCurrentEvent();
    // The definition's level type is the same text that the save holds as event type, so it can
    // serve as the key into Data.
    if (IsLive(definition) && !definition->GetLevelType().empty() && Data.contains(definition->GetLevelType()))
        SetEventRank(definition->GetLevelType(), rank);
}

// True only when no event is live and an ended one still has a reward to give. A missing
// definition counts as not live.
bool Rank_Event::IsHaveEventRewardTime() const {
    const auto definition = ZoEventManager::GetCurrentEvent();
    return !IsLive(definition) && ZoEventManager::GetCanRewardEvent();
}

// --- Joining and pushing ---

void Rank_Event::Tick(float seconds) {
    if (!PlayState::InAnEventArea())
        return;
    updateRankScoreTimer -= seconds;
    if (updateRankScoreTimer > 0)
        return;
    // The timer restarts before the checks below, so a skipped push waits another full 10 s.
    // Overshoot is dropped: with 0.25 s left and a step of 0.5 s, the next wait is 10 s and not
    // 9.75 s.
    updateRankScoreTimer = kPushSeconds;
    if (!IsLive(ZoEventManager::GetCurrentEvent()))
        return;
    const int score = ZoEventManager::GetCurrentEventCurrency();
    // A score of 10 is not pushed and 11 is; a score equal to the last one pushed costs no call.
    if (score <= EVENT_JOIN_PROGRESS_LIMIT || score == eventProgress_Score)
        return;
    Request_EventRankUpdate();
    // The score is noted when the request is made, without waiting for the reply, so an unchanged
    // score is not pushed again every 10 s.
    eventProgress_Score = score;
}

void Rank_Event::CheckEventRankInit() {
    const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    // Once a join reply has created the event's record, this check stops asking. Data is filled
    // from replies, so after Clear the join is asked for again even if the save already holds a
    // leaderboard id.
    if (record && record->EventProgress() > EVENT_JOIN_PROGRESS_LIMIT && record->m_eventType &&
        !Data.contains(*record->m_eventType))
        Request_EventRankInit();
}

void Rank_Event::Request_EventRankInit() {
    try {
        const auto definition = ZoEventManager::GetCurrentEvent();
        if (!IsLive(definition))
            return Log::Info("current event not, Request_EventRankInit fail!");
        const int score = std::max(ZoEventManager::GetCurrentEventCurrency(), 0);
        if (score <= EVENT_JOIN_PROGRESS_LIMIT)
            return;
        const std::string key = definition->GetPeriodsNumberKey();
        if (key.empty())
            return;
        // The join names no leaderboard, because the server picks one and returns its id in the
        // reply.
        Send(Rank_Function_DocementInit,
             Json::Object({{"score", score}, {"event", definition->GetLevelType()}, {"key", key}}));
    } catch (const std::exception& e) {
        Log::Error(Concat("Request_EventRankInit error!", e.what()));
    }
}

int Rank_Event::ScoreToSend(int eventProgress) {
    const int score = std::max(eventProgress, 0);
    // A score of 999999 goes out unchanged, while 1000000 already counts as past the ceiling and
    // goes out as 65000. A score of -5 goes out as 0.
    return score >= kScoreCeiling && !Black_Board::UnBlock_EventPoint() ? kCappedScore : score;
}

bool Rank_Event::IsCurrentEventName(const std::string& event) {
    const auto definition = ZoEventManager::GetCurrentEvent();
    return definition && definition->GetLevelType() == event;
}

void Rank_Event::Request_EventRankUpdate() {
    const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    if (!record || record->IsEventOver())
        return Log::Info("current event not, Request_EventRankUpdate fail!");
    // Without a leaderboard id the player has not joined yet, so a join goes out instead of the
    // push. It carries the current score itself, so no separate push has to follow.
    if (record->m_leaderBoardId.empty())
        return Request_EventRankInit();
    const auto definition = ZoEventManager::GetCurrentEvent();
    // The period key is read from the current definition, while score, event type and leaderboard
    // come from the save; if there is no definition the key stays empty and nothing is sent.
    const std::string key = definition ? definition->GetPeriodsNumberKey() : "";
    if (key.empty())
        return;
    Send(Rank_Function_DocementUpdate, Json::Object({{"score", ScoreToSend(record->EventProgress())},
                                                     {"event", record->m_eventType.value_or("")},
                                                     {"leaderboard", record->m_leaderBoardId},
                                                     {"key", key}}));
}

void Rank_Event::Response_EventRankInit(const Json& reply) {
    try {
        if (!IsResultOK(reply) || !reply.Has("event"))
            return;
        const std::string event = EventOf(reply);
        // A reply for another event is only logged, not dropped: an event may have changed while
        // the call was under way, and the data is filed under the event that the reply names.
        if (!IsCurrentEventName(event))
            Log::Info("init current event name not equal liveEvent name, eventName:" + event);
        if (event.empty())
            return;
        // Indexing alone creates the record. Without it SetEventRank would find no entry on a
        // first join and drop the rank.
        Data[event];
        SetEventRank(event, NumberOf(reply["rank"]));
        const std::string leaderboard = TextOf(reply["leaderboard"]);
        Data[event].leaderboard = leaderboard;
        if (leaderboard.empty())
            return;
        const auto record = ZoEventManager::GetEventNameSaveData(event);
        // Only a new id is written and sent on, so a repeated join reply that brings the same
        // leaderboard causes neither a save nor a call.
        if (record && record->m_leaderBoardId != leaderboard) {
            record->m_leaderBoardId = leaderboard;
            ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
            Player_Event::SendLeaderBoardId(record);
        }
        // A player who has just entered gets the board fetched without a progress bar or panel.
        // This must come after the id is stored above, since the request reads it from the record;
        // a null record is turned away there.
        if (NumberOf(reply["justEntered"]) == 1)
            Request_EventRankGetList(record, true);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("Response_EventRankInit error!", e);
    }
}

void Rank_Event::Response_EventRankUpdate(const Json& reply) {
    try {
        if (!IsResultOK(reply) || !reply.Has("event"))
            return;
        const std::string event = EventOf(reply);
        if (!IsCurrentEventName(event))
            Log::Info("update current event name not equal liveEvent name, eventName:" + event);
        // A reply without a rank leaves the old one in place. Reading the missing field as 0 would
        // put the player first, as ranks count from 0.
        if (!event.empty() && reply.Has("rank"))
            SetEventRank(event, NumberOf(reply["rank"]));
    } catch (const std::exception& e) {
        Log::Error(Concat("Response_EventRankUpdate error!", e.what()));
    }
}

// --- The board ---

void Rank_Event::Request_EventRankGetList(const Shared<SaveData_Event>& record, bool noShowProgress) {
    if (!record || record->GetPeriodsNumberKey().empty())
        return;
    Send(Rank_Function_GetList, Json::Object({{"event", record->m_eventType.value_or("")},
                                              {"leaderboard", record->m_leaderBoardId},
                                              {"key", record->GetPeriodsNumberKey()}}));
    // One flag serves every pending fetch: the latest request decides.
    _rankDataUpdateNoShowProgress = noShowProgress;
    // The bar shown here is taken away by Response_EventRankGetList, whatever the reply says.
    if (!noShowProgress)
        ZentaSdk::Instance()->ShowProgressBar();
}

void Rank_Event::SortEntries(std::vector<Json>& entries) {
    // The values are compared as numbers: as plain text, "10" would come before "9". Ranks rise
    // from the best place, scores fall from it.
    std::ranges::sort(entries, [](const Json& a, const Json& b) {
        if (a.Has("rank") && b.Has("rank"))
            return NumberOf(a["rank"]) < NumberOf(b["rank"]);
        return NumberOf(a["score"]) > NumberOf(b["score"]);
    });
}

std::vector<GiftReward> Rank_Event::ConvertReward(const std::string& text) {
    std::vector<GiftReward> rewards;
    if (text.empty())
        return rewards;
    for (const std::string& piece : Text::Split(text, ';')) {
        const std::vector<std::string> parts = Text::Split(piece, ',');
        // With "gem,5;bad;coin,-2", the piece "bad" has one part and is skipped, leaving gem with
        // 5 and coin with 0. Spaces are trimmed from the count but kept in the name.
        if (parts.size() != 2)
            continue;
        rewards.push_back({parts[0], std::max(Parse::Int(Text::Trim(parts[1])).value_or(0), 0)});
    }
    return rewards;
}

void Rank_Event::Response_EventRankGetList(const Json& reply) {
    // Comes before any check or parsing, so that a refused or unreadable reply doesn't leave the
    // bar on the screen.
    ZentaSdk::Instance()->HideProgressBar();
    try {
        const std::string event = EventOf(reply);
        if (!IsResultOK(reply) || event.empty())
            return;
        // Creates the record if needed, so SetEventRank below finds it. The reference stays good
        // throughout, since a std::map doesn't move its entries.
        EventRankRecord& record = Data[event];
        if (reply.Has("data")) {
            // The board can arrive as an object or as JSON packed into a text, and so can the
            // users, each single user and the rewards; every level is unpacked the same way.
            const Json data = reply["data"].IsString() ? Json::Parse(reply["data"].AsString()) : reply["data"];
            if (data.Has("users")) {
                const Json users = data["users"].IsString() ? Json::Parse(data["users"].AsString()) : data["users"];
                std::vector<Json> entries;
                // The users form an object, so their order says nothing about places; the keys are
                // dropped and the rows are sorted below.
                for (const auto& [key, entry] : users.Members())
                    entries.push_back(entry.IsString() ? Json::Parse(entry.AsString()) : entry);
                // An empty board leaves the list from an earlier fetch in place.
                if (!entries.empty()) {
                    SortEntries(entries);
                    record.rankList = std::move(entries);
                }
            }
        }
        if (reply.Has("rewards")) {
            const Json rewards =
                reply["rewards"].IsString() ? Json::Parse(reply["rewards"].AsString()) : reply["rewards"];
            if (rewards.Size() > 0) {
                std::map<int, std::vector<GiftReward>> brackets;
                // Array positions count from 0 and brackets from 1, so the first reward text
                // belongs to bracket 1. The map is built aside and then replaces the old one
                // whole, leaving no bracket of an earlier reply behind.
                for (int index = 0; index < rewards.Size(); ++index)
                    brackets[index + 1] = ConvertReward(rewards[index].AsString());
                record.ranking_rewards = std::move(brackets);
            }
        }
        if (reply.Has("resource"))
            record.event_resource_id = TextOf(reply["resource"]);
        if (reply.Has("rank"))
            SetEventRank(event, NumberOf(reply["rank"]));
        Log::Warning("Response_EventRankGetList Data:" + DataAsJson(Data).Dump());
        // A silent fetch ends with the data stored; only one that was asked for with the bar goes
        // on to open the panel.
        if (!_rankDataUpdateNoShowProgress)
            TryParseEventRankDataAndOpenUI(record);
    } catch (const std::exception& e) {
        Log::Error(Concat("Response_EventRankGetList error!", reply.Dump(), e.what()));
    }
}

// Turns a record's stored rows and brackets into panel data, and puts copies of both into
// ActivitySystem_Moon. Whichever part is missing leaves the list there as it was.
void Rank_Event::TryParseEventRankDataAndOpenUI(const EventRankRecord& record) {
    std::vector<Activity_Rank_PlayerData> players;
    if (record.rankList) {
        for (const Json& entry : *record.rankList)
            players.push_back({.rank = 0,
                               .uid = TextOf(entry["uid"]),
                               .profile = TextOf(entry["profile"]),
                               .name = TextOf(entry["name"]),
                               .score = TextOf(entry["score"])});
        const auto moon = ActivitySystem_Moon::Instance();
        moon->rank_PlayerDataList.clear();
        for (const auto& player : players)
            moon->rank_PlayerDataList.push_back(MakeShared<Activity_Rank_PlayerData>(player));
    }
    std::vector<Activity_Rank_Reward> brackets;
    if (record.ranking_rewards) {
        try {
            const auto moon = ActivitySystem_Moon::Instance();
            moon->rank_RewardList.clear();
            // Six brackets are always built. With four reward texts stored, brackets 1 to 4 hold
            // gifts and 5 and 6 are empty; a seventh would be left out.
            for (int bracket = 1; bracket <= kShownBrackets; ++bracket) {
                const auto found = record.ranking_rewards->find(bracket);
                brackets.push_back(
                    {bracket, found != record.ranking_rewards->end() ? found->second : std::vector<GiftReward>()});
                moon->rank_RewardList.push_back(MakeShared<Activity_Rank_Reward>(brackets.back()));
            }
        } catch (const std::exception& e) {
            LogUtils::LogErrorToSDK("ranking_rewards  error!", e);
        }
    }
    // The panel needs both the rows and the rewards, and is queued rather than opened at once.
    if (record.rankList && record.ranking_rewards)
        UIManager::Instance()->AddToWaitShowList(
            MakeShared<UIPanelData_Activity_MoonRank>(record.event_resource_id, players, brackets),
            UIShowLayer::PopupNear);
}

void Rank_Event::OpenCurrentEventRankPanel() {
    OpenEventRankPanel(ZoEventManager::GetEventSaveDataForCurrentEvent());
}

void Rank_Event::OpenRewardEventRankPanel() {
    OpenEventRankPanel(ZoEventManager::GetCanRewardEvent());
}

void Rank_Event::OpenEventRankPanel(const Shared<SaveData_Event>& record) {
    const std::string id = RestoreUtils::FirestoreID();
    if (!record || id.empty())
        return Log::Info("OpenEventRankPanel fail,eventSaveData == null or RestoreUtils.FirestoreID == null!!!"
                         "RestoreUtils.FirestoreID:" +
                         id);
    // A leaderboard id means the player has joined, so the board can be shown. Without one, the
    // code below picks between a join, a tip and nothing.
    if (!record->m_leaderBoardId.empty()) {
        // The popup only informs; the board still opens after it.
        if (record->EventProgress() >= kScoreCeiling && !Black_Board::UnBlock_EventPoint())
            Popup("Dialogs/Settings_OpenTipsButton", "Event/Rank/IntegralTips", "UI/Btn/OK");
        const auto found = record->m_eventType ? Data.find(*record->m_eventType) : Data.end();
        // Once the event is over, a board already held in full is shown again without a call.
        // While the event runs, each opening fetches it anew, because places still change.
        if (record->IsEventOver() && found != Data.end() && found->second.rankList && found->second.ranking_rewards)
            return TryParseEventRankDataAndOpenUI(found->second);
        return Request_EventRankGetList(record, false);
    }
    if (record->IsEventOver())
        return Log::Info("OpenEventRankPanel fail,m_leaderBoardId == null,not join event!!!");
    // Enough points but no id: this call only sends the join, and no panel opens until the player
    // asks again.
    if (record->EventProgress() > EVENT_JOIN_PROGRESS_LIMIT)
        return Request_EventRankInit();
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_Activity_MoonRankTip", UIShowLayer::Popup);
    // The tip panel opens each time, but the popup that explains the points comes once, for as
    // long as the stored flag remains.
    if (!MMUtils::GetBool("MM_EventRankTipShow")) {
        MMUtils::SetBool("MM_EventRankTipShow", true);
        Popup("Script/Event/Points_Title", "Script/Event/Points_Tip", "UI/Btn/OK2");
    }
}

// --- The reward ---

bool Rank_Event::IsCanRequestGetReward(const Shared<SaveData_Event>& record) const {
    if (!record || record->m_eventType.value_or("").empty())
        return false;
    const auto found = Data.find(*record->m_eventType);
    // An event without a record has had no claim in this run of the game, so it may be asked for.
    // The flag lives in Data, not in the save, so a restart or Clear allows a new claim.
    return found == Data.end() || !found->second.request_reward;
}

namespace {

// The place's rewards of an event are asked for once the saves hold the ask, and granted once by the event's key: the
// server settles the claim as it answers, and names the rewards again to an ask whose answer a kill lost.
std::string AskedKeyOf(const std::string& periodKey) {
    // The mark goes by period key and not by event type, so two runs of an event with different
    // keys don't share it.
    return "EventRank_Asked_" + periodKey;
}

// GrantOnce and AfterGrantSaved must be given the same name to speak of the same grant, so both
// take it from here.
std::string GrantOfPlace(const std::string& periodKey) {
    return "event_rank_" + periodKey;
}

} // namespace

void Rank_Event::Request_EventRankGetReward(const Shared<SaveData_Event>& record) {
    if (!record || record->m_leaderBoardId.empty())
        return Log::Info("current event not or not join , Request_EventRankGetReward fail!");
    const std::string key = record->GetPeriodsNumberKey();
    if (key.empty())
        return;
    // The mark is set before the save is asked for. If the game is killed after the server settles
    // the claim, the mark is what entitles these saves to the gifts on the next ask.
    CampKeys::SetBool(AskedKeyOf(key), true);
    // The claim goes out once a save that holds the ask, written behind play, is on disk; while it waits the event
    // asks no more. A save that the disk refused sends nothing, and the event may be asked for again.
    const std::string event = record->m_eventType.value_or("");
    // Set before the save is asked for, so that a refusal, whenever it is reported, has the last
    // word and clears it.
    Data[event].request_reward = true;
    // The claim is built now and copied into the callback, so changes to the record during the
    // wait don't alter what is sent.
    const Json claim = Json::Object({{"event", event}, {"leaderboard", record->m_leaderBoardId}, {"key", key}});
    SavedFirst::Then(Bind(this, [this, claim] { Send(Rank_Function_Reward, claim); }),
                     Bind(this, [this, event] { Data[event].request_reward = false; }));
}

// Asks again for the place's rewards of every event whose claim is under way.
void Rank_Event::AskAgainForPlaces() {
    // The request writes to Data while this loop walks it, which a std::map allows: setting a flag
    // or adding an entry leaves its iterators valid.
    for (const auto& [event, data] : Data)
        if (data.request_reward)
            if (const auto record = ZoEventManager::GetEventNameSaveData(event))
                Request_EventRankGetReward(record);
}

void Rank_Event::Response_EventRankGetReward(const Json& reply) {
    try {
        // Comes before the event is read, since a call that failed on its way may name none. The
        // retry therefore goes by the request_reward flags in Data.
        if (ServerAsks::AskAgainIfUnheard(Rank_Function_Reward, reply, Bind(this, &Rank_Event::AskAgainForPlaces)))
            return;
        const std::string event = EventOf(reply);
        if (!IsResultOK(reply) || event.empty())
            return;
        const auto record = ZoEventManager::GetEventNameSaveData(event);
        // Fetches the final board with the progress bar, so the ranking panel follows the claim; a
        // null record sends nothing.
        Request_EventRankGetList(record, false);
        const std::string key = record ? record->GetPeriodsNumberKey() : "";
        // A claim settled before, that these saves never asked for, was paid to another copy of the game or an older
        // save: it is marked and not paid.
        const bool asked = !key.empty() && CampKeys::GetBool(AskedKeyOf(key));
        const bool settled = NumberOf(reply["claimed"]) == 1;
        // A claim settled just now is paid with or without the mark. With claimed at 1 it is paid
        // only if the mark is there, and otherwise falls to the branch below.
        if (reply.Has("rewards") && Data.contains(event) && record && (!settled || asked)) {
            // ReceiveGiftEvent takes no arguments and reads the event's name and the rewards text
            // from these two fields, so both must be set before the grant runs.
            giftRewardEventName = event;
            Data[event].rewards = TextOf(reply["rewards"]);
            SaveSet::GrantOnce(GrantOfPlace(key), [&] {
                ReceiveGiftEvent();
                // The mark goes away in the same step that gives the gifts. Removed earlier, a
                // kill before the save could leave a settled claim with neither mark nor gifts.
                CampKeys::DeleteKey(AskedKeyOf(key));
                return true;
            });
            // The server's document of the player's events copies the mark once the save that holds the rewards is
            // on disk: sent before it, a kill in between would leave the copy telling of rewards that no save holds.
            SaveSet::AfterGrantSaved(GrantOfPlace(key),
                                     Bind(this, [record] { Player_Event::SendHasRankReward(record); }));
        } else if (record && settled) {
            record->m_hasRankRewards = true;
            CampKeys::DeleteKey(AskedKeyOf(key));
            // No grant runs in this branch, so the changed record needs a save of its own.
            SaveSet::Request(0);
        }
        if (record)
            ZoAnalyticsHelper::ia_analysis_action("rank_score",
                                                  {{"score", std::to_string(std::max(record->EventProgress(), 0))}});
    } catch (const std::exception& e) {
        Log::Error(Concat("Response_EventRankGetReward error!", e.what()));
    }
}

// Gives the rewards of the event's place and marks them given, in the save that the grant writes.
void Rank_Event::ReceiveGiftEvent() {
    const std::string event = giftRewardEventName;
    const auto found = Data.find(event);
    const auto record = ZoEventManager::GetEventNameSaveData(event);
    // Empty rewards, or a text in which ConvertReward finds no gift, show nothing, but the event
    // is still marked as given below.
    if (found != Data.end() && found->second.rewards && !found->second.rewards->empty()) {
        const std::vector<GiftReward> rewards = ConvertReward(*found->second.rewards);
        if (!rewards.empty())
            UIGlobal::GiveReward_WithTip("Script/Event/Ranking_Rewards", rewards, EnumEconEarnType::RANK_EVENT, false,
                                         true);
    }
    if (record)
        record->m_hasRankRewards = true;
}

// --- The profile ---

void Rank_Event::Request_EventRankUpdateProfile() {
    try {
        const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent();
        if (!record)
            return Log::Info("Request_EventRankUpdateProfile: no current event");
        const std::string key = record->GetPeriodsNumberKey();
        // Only a player who has joined a board has an entry there to update.
        if (record->m_leaderBoardId.empty() || key.empty())
            return;
        // Only the event and its period are named; the call carries neither profile fields nor a
        // score.
        const Json parameters = Json::Object({{"event", record->m_eventType.value_or("")}, {"key", key}});
        Send(Rank_FunCtion_UpdateProfile, parameters);
        Log::Info("Request_EventRankUpdateProfile jsonParams:" + parameters.Dump());
    } catch (const std::exception& e) {
        Log::Error(Concat("Request_EventRankUpdateProfile error!", e.what()));
    }
}

// Only logs the outcome: no state here depends on whether the update worked.
void Rank_Event::Response_EventRankUpdateProfile(const Json& reply) {
    try {
        if (IsResultOK(reply))
            Log::Info("Response_EventRankUpdateProfile success");
    } catch (const std::exception& e) {
        Log::Error(Concat("Response_EventRankUpdateProfile error!", e.what()));
    }
}
