#include "game/social/friends/FriendsSystem.h"

#include "base/Digest.h"
#include "engine/app/Random.h"
#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/ServerAsks.h"
#include "game/backend/Snap_Message.h"
#include "game/core/config/Consts.h"
#include "game/core/data/UExt.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/services/AppBuildSettings.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/social/friends/FriendRequests.h"
#include "game/social/friends/ZoNakamaFriendService.h"
#include "game/social/friends/ZoSocialFriendsService.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr const char* kMyFriendListKey = "FriendSystem_MyFriendList";
constexpr const char* kMessageListKey = "FriendSystem_MessageList";
constexpr const char* kRecommendListKey = "FriendSystem_recommondList";
constexpr const char* kMessageMarkKey = "MM_FriendSystem_Message";
constexpr const char* kGiftCountKey = "FriendSystem_TotalGiveGiftCountToday";
constexpr const char* kGiftDateKey = "FriendSystem_LastGiveGiftCountSaveDateTime";
// The gifts accepted and the shares confirmed whose answers have not been settled, in the saves.
constexpr const char* kAskedGiftsKey = "FriendSystem_AskedGifts";
constexpr const char* kAskedSharesKey = "FriendSystem_AskedShares";
// The member that pairs an answer with its request; the server sends it back.
constexpr const char* kRequestIdMember = "func_unique_id";
constexpr const char* kSendGiftFunction = "social-send_gift";

// The functions whose reply is a list or one person: "ok" with data is a success, any other result a failure.
const std::set<std::string>& ListFunctions() {
    static const std::set<std::string> names = {"social-my_friends", "social-friend_messages",
                                                "social-recommend_friends", "social-search_friend_by_tag"};
    return names;
}

// The functions that show the progress bar: "ok" is a success, any other result a failure.
const std::set<std::string>& ActionFunctions() {
    static const std::set<std::string> names = {"social-accept_friend", "social-decline_friend", "social-send_gift",
                                                "social-accept_gift",   "social-decline_gift",   "social-invite_friend",
                                                "social-delete_friend"};
    return names;
}

std::string DataText(const Json& reply) {
    const Json& data = reply["data"];
    return data.IsString() ? data.AsString() : data.Dump();
}

std::string DayText(DateTime time) {
    return time.ToString("yyyy-MM-dd");
}

// A message without a time is taken as today's.
std::string GiftDay(const FriendsData_Message& message) {
    return DayText(message.Time.Ticks() > 0 ? message.Time : TimeSystem::ServerUtcNow());
}

bool SameUtcDay(DateTime a, DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

DateTime FromTicksText(const std::string& text) {
    const int64_t ticks = Parse::Int64(text).value_or(0);
    return ticks >= 0 && ticks <= DateTime::MaxTicks ? DateTime(ticks, DateTimeKind::Utc) : DateTime();
}

int NumberOf(const Json& value) {
    if (value.IsString())
        return Parse::Int(value.AsString()).value_or(0);
    return value.IsNumber() ? value.AsInt(0) : 0;
}

// A member value is an object, or text that holds one.
Json Entry(const Json& value) {
    return value.IsString() ? Json::Parse(value.AsString()) : value;
}

void ReadCore(FriendsDataCore& core, const Json& entry) {
    const auto text = [&](const char* key) { return entry[key].IsString() ? entry[key].AsString() : std::string(); };
    core.UID = text("uid");
    core.Name = text("name");
    core.IconSpriteName = text("image");
}

FriendsData_People ReadPeople(const Json& entry) {
    FriendsData_People people;
    ReadCore(people, entry);
    people.PowerCount = NumberOf(entry["power"]);
    people.StarCount = NumberOf(entry["star"]);
    return people;
}

Json CoreJson(const FriendsDataCore& core) {
    return Json::Object({{"UID", core.UID}, {"Name", core.Name}, {"IconSpriteName", core.IconSpriteName}});
}

Json PeopleJson(const FriendsData_People& people) {
    Json json = CoreJson(people);
    json.Set("PowerCount", people.PowerCount);
    json.Set("StarCount", people.StarCount);
    json.Set("Score", people.Score);
    return json;
}

void ReadCoreJson(FriendsDataCore& core, const Json& json) {
    core.UID = json["UID"].AsString();
    core.Name = json["Name"].AsString();
    core.IconSpriteName = json["IconSpriteName"].AsString();
}

template <class People>
People PeopleFromJson(const Json& json) {
    People people;
    ReadCoreJson(people, json);
    people.PowerCount = json["PowerCount"].AsInt(0);
    people.StarCount = json["StarCount"].AsInt(0);
    people.Score = json["Score"].AsInt(0);
    return people;
}

// Routed from the game's first frame, before the friends are first asked for: a start settles the gifts that its saves
// hold as asked, and their answers must find their reader.
[[maybe_unused]] const bool kFriendsRouted = (CloudFunctionDispatcher::AddRoutes(&FriendsSystem::RegisterRoutes), true);

} // namespace

// --- Per-friend gift marks ---

void FriendsData_Friend::SaveSendGiftToday(const std::string& uid) {
    CampKeys::SetString(SendGift_Prefix + uid, std::to_string(TimeSystem::ServerUtcNow().Ticks()));
}

bool FriendsData_Friend::HasSendGiftToday(const std::string& uid) {
    if (uid.empty() || !CampKeys::HasKey(SendGift_Prefix + uid, CampKeys::From::Preferences))
        return false;
    return SameUtcDay(FromTicksText(CampKeys::GetString(SendGift_Prefix + uid, "", CampKeys::From::Preferences)),
                      TimeSystem::ServerUtcNow());
}

// --- The manager ---

FriendsSystem::FriendsSystem() {
    RegisterRoutes();
}

void FriendsSystem::RegisterRoutes() {
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    std::set<std::string> names = ListFunctions();
    names.insert(ActionFunctions().begin(), ActionFunctions().end());
    names.insert({"social-init", "social-confirm_invite"});
    for (const std::string& name : names)
        CloudFunctionDispatcher::Route(name, [name](const std::string& json) { OnReply(name, json); }, true);
    Snap_Message::Route("friends_message", [](const std::string& text) {
        const std::optional<int64_t> ms = Parse::Int64(text);
        DateTime time = DateTime::UtcNow();
        if (ms)
            time = DateTime::FromUnixTimeMilliseconds(*ms);
        else
            Log::Error("[ConvertUtcToDateTime] error!" + text);
        FriendsSystem::Instance()->ProgressSnapMessage(time);
    });
}

void FriendsSystem::Request(const std::string& function, const Json& parameters, Action<const std::string&> success,
                            Callback fail) {
    Pending pending{"", "", std::move(success), std::move(fail)};
    Json sent = parameters;
    // An operation on one friend carries an id that its answer brings back, so that several of them in flight (the
    // collect-all's accepts) each reach their own callbacks.
    if (sent.IsObject() && sent["friend_uid"].IsString()) {
        pending.uid = sent["friend_uid"].AsString();
        // A request that names its own id keeps it, so that sent again it is known to the server as the same one;
        // any other is a request of its own, never sent before, in this run or an earlier one.
        pending.id = sent[kRequestIdMember].IsString() ? sent[kRequestIdMember].AsString()
                                                       : Concat(pending.uid, '#', Digest::NewGuid());
        sent.Set(kRequestIdMember, pending.id);
    } else if (sent.IsObject() && sent[kRequestIdMember].IsString()) {
        pending.id = sent[kRequestIdMember].AsString();
    }
    m_pending[function].push_back(std::move(pending));
    if (ActionFunctions().contains(function) || function == "social-visit_camp")
        ZentaSdk::Instance()->ShowProgressBar();
    if (sent.IsObject() && sent.Size() > 0)
        ZentaSdk::Instance()->CloudFunction(function, sent.Dump());
    else
        ZentaSdk::Instance()->CloudFunction(function);
}

bool FriendsSystem::IsAnswerPending(const std::string& function, const std::string& uid) const {
    const auto found = m_pending.find(function);
    return found != m_pending.end() &&
           std::ranges::any_of(found->second, [&](const Pending& pending) { return pending.uid == uid; });
}

bool FriendsSystem::IsRequestPending(const std::string& function, const std::string& id) const {
    const auto found = m_pending.find(function);
    return found != m_pending.end() &&
           std::ranges::any_of(found->second, [&](const Pending& pending) { return pending.id == id; });
}

void FriendsSystem::OnReply(const std::string& function, const std::string& json) {
    const Json reply = Json::Parse(json);
    const auto self = Instance();
    if (ActionFunctions().contains(function))
        ZentaSdk::Instance()->HideProgressBar();
    if (function == kSendGiftFunction)
        return self->OnSendGiftReply(reply);
    // The answer's own request, by its id; an answer without one (a list, or a call that failed on the way) answers
    // the oldest.
    Pending pending;
    bool lost = false;
    if (auto& queue = self->m_pending[function]; !queue.empty()) {
        const std::string id = reply[kRequestIdMember].IsString() ? reply[kRequestIdMember].AsString() : "";
        auto found =
            id.empty() ? queue.begin() : std::ranges::find_if(queue, [&](const Pending& p) { return p.id == id; });
        // An answer that names no request in flight is one already settled.
        if (found != queue.end()) {
            lost = !found->id.empty() && found->id != id;
            pending = std::move(*found);
            queue.erase(found);
        }
    }
    if (function == "social-init")
        return self->OnInitReply(reply);
    if (function == "social-confirm_invite")
        return self->OnConfirmInviteReply(reply, pending.id, lost);
    if (!reply.Has("result"))
        return;
    const bool ok = reply["result"].AsString() == "ok";
    const bool isList = ListFunctions().contains(function);
    if (ok && (!isList || reply.Has("data"))) {
        if (pending.success)
            pending.success(DataText(reply));
        if (function == "social-recommend_friends") {
            self->lastRecommendFriendRemainTime =
                reply.Has("recommend_refresh_time_secs") ? reply["recommend_refresh_time_secs"].AsInt(-1) : -1;
            self->getRecommendFriendRealtimeSinceStartUp = Time::RealTime();
        }
        return;
    }
    if (reply.Has("message"))
        Log::Info(Concat("[Friends Cloud Function] : Get ", function, " false:", reply["message"].ToString()));
    self->m_answerLost = lost;
    if (pending.fail)
        pending.fail();
    self->m_answerLost = false;
}

void FriendsSystem::OnInitReply(const Json& reply) {
    if (reply["result"].AsString() != "ok" || !reply.Has("data"))
        return;
    const Json data = Entry(reply["data"]);
    if (data["num"].AsInt(0) >= 1 && m_initNews)
        m_initNews();
    FriendRequests::SetMyselfTag(data["tag"].IsString() ? data["tag"].AsString() : "");
    if (!FriendRequests::MyselfTag().empty() && m_initTag)
        m_initTag();
    ConfirmInviteNum = data["invite_num"].AsInt(0);
    lastConfirmInviteRemainSeconds = reply.Has("refresh_time_secs") ? reply["refresh_time_secs"].AsInt(-1) : -1;
    getConfirmInviteRealtimeSinceStartUp = Time::RealTime();
    // Shares confirmed whose answers never came are asked again under their ids: the server answers each with the
    // count that it reached, once counted.
    for (const std::string& request : AskedShares())
        if (!IsRequestPending("social-confirm_invite", request) && !m_sharesAwaitingSave.contains(request))
            SendConfirmInvite(request);
    // Gifts accepted whose answers never came are settled by the message list.
    if (!AskedGifts().empty())
        RefreshMessageList();
}

void FriendsSystem::OnConfirmInviteReply(const Json& reply, const std::string& request, bool lost) {
    if (reply["result"].AsString() != "ok" || !reply.Has("data")) {
        // A refusal counted nothing. A lost answer may have been counted: the same request, asked once more now and
        // at each start until answered, is answered with the count that it reached.
        if (!lost)
            ForgetAskedShare(request);
        else if (m_sharesAskedAgain.insert(request).second)
            SendConfirmInvite(request);
        return;
    }
    ConfirmInviteNum = Entry(reply["data"])["invite_num"].AsInt(0);
    lastConfirmInviteRemainSeconds = reply.Has("refresh_time_secs") ? reply["refresh_time_secs"].AsInt(-1) : -1;
    getConfirmInviteRealtimeSinceStartUp = Time::RealTime();
    GrantShareReward(ConfirmInviteNum);
    ForgetAskedShare(request);
    if (uiPanel_Friends)
        OnShareConfirmed.Raise();
    if (m_confirmInvite)
        m_confirmInvite();
}

// --- Local lists ---

bool FriendsSystem::IsMyFriend(const std::string& uid) {
    if (!hasLoadLocalFriendListData)
        LoadFriendList();
    if (Text::IsBlank(uid))
        return false;
    return std::ranges::any_of(MyFriendList, [&](const FriendsData_Friend& f) { return f.UID == uid; });
}

bool FriendsSystem::ContainsInTryAddFriendDict(const std::string& uid) {
    return IsMyFriend(uid) || Lists::Contains(TryAddFriendList_UID, uid);
}

void FriendsSystem::AddToAddFriendDict(const std::string& uid) {
    if (!uid.empty() && !Lists::Contains(TryAddFriendList_UID, uid))
        TryAddFriendList_UID.push_back(uid);
}

void FriendsSystem::LoadFriendList() {
    hasLoadLocalFriendListData = true;
    try {
        if (const std::string text = MMUtils::GetString(kMyFriendListKey); !text.empty()) {
            MyFriendList.clear();
            for (const Json& item : Json::Parse(text).Items())
                MyFriendList.push_back(PeopleFromJson<FriendsData_Friend>(item));
        }
        if (const std::string text = MMUtils::GetString(kMessageListKey); !text.empty()) {
            messageList.clear();
            for (const Json& item : Json::Parse(text).Items()) {
                FriendsData_Message message;
                ReadCoreJson(message, item);
                message.MessageType = static_cast<FriendsMessageType>(item["MessageType"].AsInt(0));
                messageList.push_back(message);
            }
        }
        if (const std::string text = MMUtils::GetString(kRecommendListKey); !text.empty()) {
            recommendFriendsList.clear();
            for (const Json& item : Json::Parse(text).Items())
                recommendFriendsList.push_back(PeopleFromJson<FriendsData_People>(item));
        }
    } catch (const std::exception&) {
        MyFriendList.clear();
        messageList.clear();
        recommendFriendsList.clear();
    }
}

void FriendsSystem::SaveFriendList() const {
    Log::Guard("saving the friend lists", [&] {
        Json friends = Json::Array();
        for (const auto& f : MyFriendList)
            friends.Push(PeopleJson(f));
        Json messages = Json::Array();
        for (const auto& m : messageList) {
            Json json = CoreJson(m);
            json.Set("MessageType", static_cast<int>(m.MessageType));
            messages.Push(json);
        }
        Json people = Json::Array();
        for (const auto& p : recommendFriendsList)
            people.Push(PeopleJson(p));
        MMUtils::SetString(kMyFriendListKey, friends.Dump());
        MMUtils::SetString(kMessageListKey, messages.Dump());
        MMUtils::SetString(kRecommendListKey, people.Dump());
    });
}

// --- The day's gifts ---

void FriendsSystem::LoadFriendsSystemData() {
    TotalGiveGiftCountToday = CampKeys::GetInt(kGiftCountKey, 0, CampKeys::From::Preferences);
    LastGiveGiftCountSaveDateTime = FromTicksText(CampKeys::GetString(kGiftDateKey, "", CampKeys::From::Preferences));
}

// The day's count and each friend's gift are saved in the frame that the server's answer arrives, with the settled ask
// of the gift.
void FriendsSystem::SaveFriendsSystemData() const {
    CampKeys::SetInt(kGiftCountKey, TotalGiveGiftCountToday);
    CampKeys::SetString(kGiftDateKey, std::to_string(LastGiveGiftCountSaveDateTime.Ticks()));
    SaveSet::Request(0);
}

void FriendsSystem::RefreshTodayTotalCanGiveCount() {
    LoadFriendsSystemData();
    if (!TimeSystem::IsGetServerSuccess()) {
        TotalGiveGiftCountToday = MaxGiveGiftCountOneDay;
        return;
    }
    const DateTime now = TimeSystem::ServerUtcNow();
    if (!SameUtcDay(LastGiveGiftCountSaveDateTime, now)) {
        TotalGiveGiftCountToday = 0;
        LastGiveGiftCountSaveDateTime = now;
        SaveFriendsSystemData();
    }
}

// A gift counts in the day it was sent: one settled on a later day (a start after a kill at midnight) leaves that day's
// count and the friend's button of the new day as they are, and marks the friend with the moment it was sent, unless
// the mark is of a later gift already (the new day's, given while this one waited to be settled).
void FriendsSystem::OnSentGift(const std::string& uid, DateTime sent) {
    const DateTime now = TimeSystem::ServerUtcNow();
    if (!SameUtcDay(sent, now)) {
        const std::string mark = FriendsData_Friend::SendGift_Prefix + uid;
        if (FromTicksText(CampKeys::GetString(mark, "", CampKeys::From::Preferences)) < sent) {
            CampKeys::SetString(mark, std::to_string(sent.Ticks()));
            SaveSet::Request(0);
        }
        return;
    }
    LoadFriendsSystemData();
    if (!SameUtcDay(LastGiveGiftCountSaveDateTime, now))
        TotalGiveGiftCountToday = 0;
    ++TotalGiveGiftCountToday;
    LastGiveGiftCountSaveDateTime = now;
    FriendsData_Friend::SaveSendGiftToday(uid);
    SaveFriendsSystemData();
}

// --- Own card, rewards, pip ---

void FriendsSystem::RefreshMyselfData() {
    const auto service = ZoServices::GetFriendService();
    const auto me = service ? service->GetMyUserModel() : nullptr;
    myselfData.Name = me ? me->CampName() : ScriptLocalization::Get("UI/Main/GardenName");
    myselfData.IconSpriteName = me && !me->ProfilePicUrl.empty() ? me->ProfilePicUrl : Consts::playerDefaultAvator();
    myselfData.PowerCount = UIGlobal::GetHomeTumlinsPower();
    myselfData.StarCount = LevelDataManager::TotalStarsEarned();
    myselfData.UID.clear();
}

void FriendsSystem::GetRewardProgress(int& showCount, int& canCollectedCount) const {
    const int n = ConfirmInviteNum;
    if (n >= ShareReward_RerCount * ShareReward_MaxCount) {
        showCount = ShareReward_RerCount;
        canCollectedCount = 0;
        return;
    }
    canCollectedCount = std::max(ShareReward_MaxCount - n / ShareReward_RerCount, 0);
    showCount = n % ShareReward_RerCount;
}

// The server answers each count to one confirmation of the account's, whichever device sent it, so the reward of a
// count is paid where that answer arrives; a confirmation asked again is answered with the same count, granted once.
void FriendsSystem::GrantShareReward(int invites) {
    if (invites >= ShareReward_RerCount && invites <= 35 && invites % ShareReward_RerCount == 0)
        SaveSet::GrantOnce(ShareGrantId(invites), [this] {
            GiveShareReward();
            return true;
        });
}

std::vector<std::string> FriendsSystem::AskedShares() const {
    return Text::Split(CampKeys::GetString(kAskedSharesKey), ' ', Text::SplitOptions::RemoveEmptyEntries);
}

void FriendsSystem::ForgetAskedShare(const std::string& request) {
    std::vector<std::string> asked = AskedShares();
    if (std::erase(asked, request) == 0)
        return;
    if (asked.empty())
        CampKeys::DeleteKey(kAskedSharesKey);
    else
        CampKeys::SetString(kAskedSharesKey, Text::Join(" ", asked));
    SaveSet::Request(0);
}

void FriendsSystem::SendConfirmInvite(const std::string& request) {
    Request("social-confirm_invite", Json::Object({{kRequestIdMember, request}}), {}, {});
}

std::string FriendsSystem::ShareGrantId(int invites) {
    return Concat("friend_share_", invites);
}

void FriendsSystem::GiveShareReward() {
    UIGlobal::GiveRewardInGarden_ByNameCount(ShareID_Reward, 1, EnumEconEarnType::SHARE, true);
}

std::string FriendsSystem::GiftRewardOfDraw(int draw) {
    const Json config = Json::Parse(GiftRewardConfig);
    int total = 0;
    std::string last;
    for (const auto& [name, weight] : config.Members()) {
        total += weight.AsInt(0);
        last = name;
        if (draw <= total)
            return name;
    }
    return last;
}

int FriendsSystem::GiftDraw(const std::string& grantId) {
    int sum = 0;
    for (const auto& [name, weight] : Json::Parse(GiftRewardConfig).Members())
        sum += weight.AsInt(0);
    uint64_t seed = 0;
    for (const unsigned char byte : Digest::Sha256(grantId).substr(0, sizeof seed))
        seed = seed << 8 | byte;
    return RandomSource(seed).Range(1, sum + 1);
}

void FriendsSystem::GiveGiftReward(const std::string& grantId) {
    giftRewardConfig.Clear();
    for (const auto& [name, weight] : Json::Parse(GiftRewardConfig).Members())
        giftRewardConfig.Set(name, weight.AsInt(0));
    UIGlobal::GiveRewardInGarden_ByNameCount(GiftRewardOfDraw(GiftDraw(grantId)), 1, EnumEconEarnType::FRIEND, true);
}

bool FriendsSystem::isFreshFriendMessage(DateTime time) const {
    const int64_t mark = MMUtils::GetLong(kMessageMarkKey, 0);
    return mark == 0 || mark < time.Ticks();
}

void FriendsSystem::SetShowFriendMessageTip(DateTime time) {
    MMUtils::SetLong(kMessageMarkKey, time.Ticks());
}

void FriendsSystem::ProgressSnapMessage(DateTime time) {
    if (!isFreshFriendMessage(time))
        return;
    SetShowFriendMessageTip(time);
    OnFreshMessage.Raise();
}

void FriendsSystem::ShareToFriend() {
    ZentaSdk::Instance()->ShareWithURL(ShareID_Friend, AppBuildSettings::kSharePageUrl,
                                       ScriptLocalization::Get("Script/Share_Body"), "#VorivTumlins");
}

void FriendsSystem::OnShareFriendSuccessCB() {
    // The confirmation's id is in the saves before the server counts it, so that after a lost answer the same
    // request, asked again, is answered with the count it reached and counts nothing more.
    const std::string request = Concat("share#", Digest::NewGuid());
    std::vector<std::string> asked = AskedShares();
    asked.push_back(request);
    CampKeys::SetString(kAskedSharesKey, Text::Join(" ", asked));
    // It goes out once a save that holds it, written behind play, is on disk; till then a start's reading of the
    // invites leaves it alone, as one not yet sent. A save that the disk refused sends nothing, and the request waits
    // on: nothing in this run sends it.
    m_sharesAwaitingSave.insert(request);
    SavedFirst::Then(
        [this, request] {
            m_sharesAwaitingSave.erase(request);
            FriendRequests::FriendsSystem_ConfirmInvite({}, request);
        },
        {});
}

void FriendsSystem::VisitCamp(const std::string& uid) {
    if (!uid.empty())
        ZoSocialFriendsService::SendVisitCampRequest(uid);
}

// --- Server operations ---

void FriendsSystem::SocialInit(Callback onNews, Callback onTag) {
    FriendRequests::FriendsSystem_SocialInit(std::move(onNews), std::move(onTag));
}

void FriendsSystem::ReadList(ListRequest request, ListParse parse, Callback success, Callback fail) {
    request([this, parse, success, fail](const std::string& data) { (this->*parse)(data, success, fail); },
            [this, parse, success, fail] { (this->*parse)("", success, fail); });
}

void FriendsSystem::RefreshMyFriendsList(Callback success, Callback fail) {
    ReadList(&FriendRequests::FriendsSystem_MyFriends, &FriendsSystem::ParseMyFriendsData, success, fail);
}

void FriendsSystem::RefreshMessageList(Callback success, Callback fail) {
    ReadList(&FriendRequests::FriendsSystem_FriendMessages, &FriendsSystem::ParseFriendMessageData, success, fail);
}

void FriendsSystem::RefreshReommendFriendsList(Callback success, Callback fail) {
    ReadList(&FriendRequests::FriendsSystem_RecommendFriends, &FriendsSystem::ParseRecommendFriendsData, success, fail);
}

void FriendsSystem::SearchFriendByTag(const std::string& tag, Action<const FriendsData_People&> success,
                                      Callback fail) {
    if (tag.empty())
        return;
    FriendRequests::FriendsSystem_SearchFriendByTag(
        tag,

        [this, success, fail](const std::string& data) { ParseSearchFriendByTagData(data, success, fail); },
        [this, success, fail] { ParseSearchFriendByTagData("", success, fail); });
}

void FriendsSystem::AskAbout(const std::string& uid, PlayerRequest request, Callback replied, Callback fail) {
    if (uid.empty())
        return;
    request(uid, [replied](const std::string&) { replied(); }, fail);
}

// A list's own reply, ok or not, ends a request that changed it.
void FriendsSystem::AcceptFriendAndRefresh(const std::string& uid, Callback success, Callback fail) {
    AskAbout(
        uid, &FriendRequests::FriendsSystem_AcceptFriend,
        [this, success] {
            RefreshMyFriendsList();
            RefreshMessageList(success, success);
        },
        fail);
}

void FriendsSystem::DeclineFriendAndRefresh(const std::string& uid, Callback success, Callback fail) {
    AskAbout(
        uid, &FriendRequests::FriendsSystem_DeclineFriend, [this, success] { RefreshMessageList(success, success); },
        fail);
}

// The gift grants the friend something on the server, so it is asked only once the save that holds the ask, with the
// moment it was sent, is on disk, and it is settled by the ask's id: an answer that a kill cut off is asked for at the
// next start, which counts the gift then, and an ask that the disk refused never reaches the server.
void FriendsSystem::SendGift(const std::string& uid, Callback success, Callback fail) {
    if (uid.empty())
        return;
    const std::string sent = std::to_string(TimeSystem::ServerUtcNow().Ticks());
    // The disk refused the save that held the ask: the gift never went, and its row hears that it failed.
    const auto refused = [this, uid] {
        ZentaSdk::Instance()->HideProgressBar();
        const auto found = m_giftsSent.find(uid);
        if (found == m_giftsSent.end())
            return;
        const GiftCallbacks callbacks = std::move(found->second.back());
        found->second.pop_back();
        if (found->second.empty())
            m_giftsSent.erase(found);
        if (callbacks.fail)
            callbacks.fail();
    };
    if (!ServerAsks::Send(kSendGiftFunction, Json::Object({{"friend_uid", uid}}),
                          Json::Object({{"uid", uid}, {"sent", sent}}), refused)) {
        if (fail)
            fail();
        return;
    }
    ZentaSdk::Instance()->ShowProgressBar();
    m_giftsSent[uid].push_back({std::move(success), std::move(fail)});
}

// The answer of an ask that the saves hold counts the gift, or, refused, counts nothing; the ask is settled in the same
// frame. An answer without the ask's id is a call that failed on its way, whose ask is being settled by its id.
void FriendsSystem::OnSendGiftReply(const Json& reply) {
    const std::optional<ServerAsks::Ask> ask = ServerAsks::Answered(reply);
    if (!ask)
        return Log::Info("[Friends Cloud Function] : a gift's answer did not come: its ask is settled by its id");
    ServerAsks::Settle(ask->id);
    const std::string uid = ask->kept["uid"].ToString();
    GiftCallbacks callbacks;
    if (auto found = m_giftsSent.find(uid); found != m_giftsSent.end()) {
        callbacks = std::move(found->second.front());
        found->second.pop_front();
        if (found->second.empty())
            m_giftsSent.erase(found);
    }
    if (reply["result"].AsString() != "ok") {
        if (reply.Has("message"))
            Log::Info(
                Concat("[Friends Cloud Function] : Get ", kSendGiftFunction, " false:", reply["message"].ToString()));
        if (callbacks.fail)
            callbacks.fail();
        return;
    }
    Log::Guard("reporting a sent gift", [] {
        DailyGoalsManager::Instance()->RegistActionSatisfyOnce(GameActionTypeID::GiveGifts);
        ChristmasPartyActivity::Instance()->RegistAction(GameActionTypeID::GiveGifts);
    });
    OnSentGift(uid, FromTicksText(ask->kept["sent"].ToString()));
    if (callbacks.success)
        callbacks.success();
}

void FriendsSystem::AcceptGiftAndRefresh(const std::string& uid, Callback success, Callback fail) {
    if (uid.empty())
        return;
    AcceptGift(uid, [this, success] { RefreshMessageList(success, success); }, fail);
}

void FriendsSystem::DeclineGiftAndRefresh(const std::string& uid, Callback success, Callback fail) {
    AskAbout(
        uid, &FriendRequests::FriendsSystem_DeclineGift, [this, success] { RefreshMessageList(success, success); },
        fail);
}

void FriendsSystem::AcceptGiftOnly(const std::string& uid, Callback success, Callback fail) {
    if (uid.empty())
        return;
    AcceptGift(uid, success, fail);
}

// --- Accepted gifts kept until granted ---

std::string FriendsSystem::GiftGrantId(const std::string& uid, const std::string& day) {
    return Concat("friend_gift_", uid, '_', day);
}

std::vector<FriendsSystem::AskedGift> FriendsSystem::AskedGifts() const {
    std::vector<AskedGift> asked;
    const std::string text = CampKeys::GetString(kAskedGiftsKey);
    if (text.empty())
        return asked;
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsArray())
        return asked;
    for (const Json& item : json->Items())
        if (item["uid"].IsString() && item["day"].IsString())
            asked.push_back({item["uid"].AsString(), item["day"].AsString(), item["lost"].AsBool(false)});
    return asked;
}

void FriendsSystem::SetAskedGifts(const std::vector<AskedGift>& asked) const {
    if (asked.empty()) {
        CampKeys::DeleteKey(kAskedGiftsKey);
        return;
    }
    Json json = Json::Array();
    for (const AskedGift& gift : asked)
        json.Push(Json::Object({{"uid", gift.uid}, {"day", gift.day}, {"lost", gift.lost}}));
    CampKeys::SetString(kAskedGiftsKey, json.Dump());
}

std::string FriendsSystem::GiftDayOf(const std::string& uid) const {
    for (const FriendsData_Message& message : messageList)
        if (message.UID == uid && message.MessageType == FriendsMessageType::Gift)
            return GiftDay(message);
    return DayText(TimeSystem::ServerUtcNow());
}

std::string FriendsSystem::GiftRequestId(const std::string& uid, const std::string& day) {
    return Concat("gift#", uid, '#', day);
}

void FriendsSystem::AcceptGift(const std::string& uid, Callback granted, Callback fail) {
    // The gift is asked in the saves before the server takes it, so that a start after a kill in between, which finds
    // the gift gone from the message list, asks the server again under the same request.
    const AskedGift gift{uid, GiftDayOf(uid)};
    std::vector<AskedGift> asked = AskedGifts();
    if (std::ranges::none_of(asked, [&](const AskedGift& a) { return a.uid == gift.uid && a.day == gift.day; }))
        asked.push_back(gift);
    SetAskedGifts(asked);
    // It goes out once a save that holds the ask, written behind play, is on disk; till then a read of the message
    // list, which still shows the gift, leaves the ask alone, as one not yet sent. A save that the disk refused sends
    // nothing and fails the acceptance, and the ask waits on: nothing in this run sends it.
    const std::string request = GiftRequestId(gift.uid, gift.day);
    m_giftsAwaitingSave.insert(request);
    SavedFirst::Then(
        [this, gift, request, granted, fail] {
            if (const auto found = m_giftsAwaitingSave.find(request); found != m_giftsAwaitingSave.end())
                m_giftsAwaitingSave.erase(found);
            SendAcceptGift(gift, granted, [this, fail] {
                // The server may have taken it: its message list tells.
                if (AnswerLost())
                    RefreshMessageList();
                if (fail)
                    fail();
            });
        },
        [fail] {
            if (fail)
                fail();
        });
}

void FriendsSystem::SendAcceptGift(const AskedGift& gift, Callback granted, Callback fail) {
    // The request's id is the gift's own, so that the server answers a request sent again as it answered it the first
    // time: "ok" when it took the gift then, a refusal when it took nothing under it.
    Request(
        "social-accept_gift",
        Json::Object({{"friend_uid", gift.uid}, {kRequestIdMember, GiftRequestId(gift.uid, gift.day)}}),
        [this, gift, granted](const std::string&) {
            GrantGift(gift);
            if (granted)
                granted();
        },
        [this, gift, fail] {
            std::vector<AskedGift> asked = AskedGifts();
            const auto found =
                std::ranges::find_if(asked, [&](const AskedGift& a) { return a.uid == gift.uid && a.day == gift.day; });
            if (found != asked.end()) {
                if (AnswerLost())
                    found->lost = true;
                else
                    asked.erase(found); // Refused: the server took nothing under this request.
                SetAskedGifts(asked);
                SaveSet::Request(0);
            }
            if (fail)
                fail();
        });
}

void FriendsSystem::GrantGift(const AskedGift& gift) {
    const auto forget = [&] {
        std::vector<AskedGift> asked = AskedGifts();
        std::erase_if(asked, [&](const AskedGift& a) { return a.uid == gift.uid && a.day == gift.day; });
        SetAskedGifts(asked);
    };
    const std::string grantId = GiftGrantId(gift.uid, gift.day);
    const bool granted = SaveSet::GrantOnce(grantId, [&] {
        GiveGiftReward(grantId);
        forget();
        return true;
    });
    if (!granted) {
        forget();
        SaveSet::Request(0);
    }
}

void FriendsSystem::SettleAskedGifts() {
    for (const AskedGift& gift : AskedGifts()) {
        if (IsAnswerPending("social-accept_gift", gift.uid) ||
            m_giftsAwaitingSave.contains(GiftRequestId(gift.uid, gift.day)))
            continue;
        const bool listed = std::ranges::any_of(messageList, [&](const FriendsData_Message& message) {
            return message.UID == gift.uid && message.MessageType == FriendsMessageType::Gift &&
                   GiftDay(message) == gift.day;
        });
        // Gone from the list: taken, by this request or another, or gone with its day. The server says which by its
        // answer to the same request sent again; a lost answer waits for the next read.
        if (!listed) {
            SendAcceptGift(gift, {}, {});
            continue;
        }
        // The server still holds it: it was never taken, and can be accepted again.
        std::vector<AskedGift> asked = AskedGifts();
        std::erase(asked, gift);
        SetAskedGifts(asked);
        SaveSet::Request(0);
    }
}

void FriendsSystem::InviteFriend(const std::string& uid, Callback success, Callback fail) {
    AskAbout(
        uid, &FriendRequests::FriendsSystem_InviteFriend,
        [this, uid, success] {
            AddToAddFriendDict(uid);
            if (success)
                success();
        },
        fail);
}

void FriendsSystem::DeleteFriend(const std::string& uid, Callback success, Callback fail) {
    AskAbout(
        uid, &FriendRequests::FriendsSystem_DeleteFriend, [this, success] { RefreshMyFriendsList(success, success); },
        fail);
}

// --- Parsing ---

namespace {

// Fills a list from the members of a reply, each read by `read`; an empty reply, or one that does not read, leaves
// the list empty and calls `fail`.
template <class T, class Read>
void ParseMembers(const std::string& json, std::vector<T>& list, Read read, const Action<>& success,
                  const Action<>& fail, const char* what) {
    list.clear();
    if (json.empty()) {
        if (fail)
            fail();
        return;
    }
    try {
        for (const auto& [key, value] : Json::Parse(json).Members())
            list.push_back(read(Entry(value)));
        if (success)
            success();
    } catch (const std::exception& e) {
        list.clear();
        if (fail)
            fail();
        Log::Error(Concat(what, " Parse error!", e.what()));
    }
}

} // namespace

void FriendsSystem::ParseMyFriendsData(const std::string& json, Callback success, Callback fail) {
    ParseMembers(
        json, MyFriendList,
        [](const Json& entry) {
            FriendsData_Friend f;
            static_cast<FriendsData_People&>(f) = ReadPeople(entry);
            return f;
        },
        success, fail, "[MyFriendsData]");
}

void FriendsSystem::ParseFriendMessageData(const std::string& json, Callback success, Callback fail) {
    ParseMembers(
        json, messageList,
        [this](const Json& entry) {
            FriendsData_Message message;
            ReadCore(message, entry);
            const std::string type = entry["type"].IsString() ? entry["type"].AsString() : "";
            if (type == "gift")
                message.MessageType = FriendsMessageType::Gift;
            else if (type == "invite")
                message.MessageType = FriendsMessageType::FriendsRequest;
            else if (entry.Has("type"))
                Log::Info(Concat("cannot found this message_type\xEF\xBC\x9A", entry["type"].ToString()));
            if (entry["timestamp"].IsNumber()) {
                const int64_t ticks = entry["timestamp"].AsInt64(0);
                if (ticks >= 0 && ticks <= DateTime::MaxTicks) {
                    const DateTime time(ticks, DateTimeKind::Utc);
                    message.Time = time;
                    if (isFreshFriendMessage(time))
                        SetShowFriendMessageTip(time);
                }
            }
            return message;
        },
        [this, success] {
            SettleAskedGifts();
            if (success)
                success();
        },
        fail, "[FriendMessageData]");
}

void FriendsSystem::ParseRecommendFriendsData(const std::string& json, Callback success, Callback fail) {
    ParseMembers(
        json, recommendFriendsList, [](const Json& entry) { return ReadPeople(entry); }, success, fail,
        "[ReommendFriendsData]");
}

void FriendsSystem::ParseSearchFriendByTagData(const std::string& json, Action<const FriendsData_People&> success,
                                               Callback fail) {
    try {
        const Json data = json.empty() ? Json() : Json::Parse(json);
        if (data.IsNull()) {
            if (fail)
                fail();
            return;
        }
        const FriendsData_People people = ReadPeople(data);
        if (success)
            success(people);
    } catch (const std::exception& e) {
        if (fail)
            fail();
        Log::Error(Concat("[SearchFriendData] Parse error!", e.what()));
    }
}
