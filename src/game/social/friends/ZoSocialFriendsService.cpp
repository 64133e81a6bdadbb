/*
 * Fetches a friend's camp through a cloud function, and answers the friend service's questions
 * from the device alone. SendVisitCampRequest registers the route and sends the request; the
 * dispatcher brings the reply to OnResponseVisitCamp, which builds a ZoFriendCamp and passes it to
 * s_campEntry, or stops early when a needed part is missing. Limits on gifts, invites and friend
 * searches rest on counters and reset times, in ticks, in the shared ZoPlayer, compared with the
 * corrected clock of Now. Start has to run before gift questions are asked, since it loads the
 * stored recipients.
 */
#include "game/social/friends/ZoSocialFriendsService.h"

#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/ServerUtils.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/config/Consts.h"
#include "game/core/data/ZoUserModel.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/module/EventDispatcher.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/goals/achievements/GoogleAchievementManager.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/level/Level.h"
#include "game/persistence/records/level/SaveData_Board.h"
#include "game/persistence/records/level/SaveData_FogMap.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/ZoJson.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/ads/ZoPlayer.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/friends/ZoCamp.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr const char* kVisitFunction = ZoSocialFriendsService::VISIT_CAMP_FUNCTIONNAME;
// An invite counted at 20:00 lets the next one count from 19:00 the following day.
constexpr TimeSpan kInviteCooldown = TimeSpan::FromTicks(23 * TimeSpan::TicksPerHour);
constexpr TimeSpan kFindFriendsCooldown = TimeSpan::FromTicks(TimeSpan::TicksPerDay);

bool After(int64_t ticks, DateTime now) {
    // A reset time equal to now has already passed, and so has a 0, which therefore means no
    // cooldown.
    return ticks > now.Ticks();
}

std::string TextOf(const Json& value) {
    // A part of the reply may come as text or as nested JSON. Nested JSON is turned back into
    // text, so that the visit parses a single form, and null becomes "", which it treats as
    // missing.
    return value.IsString() ? value.AsString() : (value.IsNull() ? "" : value.Dump());
}

// The friend's summary, as far as the visit reads it. The player's own summary is left alone.
Shared<Player_BaseInfo> SummaryOf(const Json& summary) {
    auto info = MakeShared<Player_BaseInfo>();
    info->uid = summary["uid"].ToString();
    // A name or picture that is not text becomes empty instead of stopping the visit; an empty uid
    // is what the visit rejects later.
    info->camp_name = summary["camp_name"].IsString() ? summary["camp_name"].AsString() : "";
    info->profile = summary["profile"].IsString() ? summary["profile"].AsString() : "";
    info->camp_power = summary["camp_power"].AsInt(0);
    info->score = summary["score"].AsInt(0);
    info->total_stars = summary["total_stars"].AsInt(0);
    info->first_session = summary["first_session"].ToString();
    info->app_version = summary["app_version"].IsNull() ? "" : summary["app_version"].ToString();
    return info;
}

// A boolean written as text; anything else is false.
bool FlagOf(const Json& value) {
    if (value.IsBool())
        return value.AsBool();
    // Case and surrounding blanks do not matter, so " TRUE " is true. A number is not text and
    // gives false, even 1.
    const std::string text = Text::ToLower(Text::Trim(value.IsString() ? value.AsString() : ""));
    return text == "true";
}

} // namespace

void ZoSocialFriendsService::RegisterRoutes() {
    static bool registered = false;
    // exchange sets the flag and returns its old value, so the first call goes on to register the
    // route and later ones leave here.
    if (std::exchange(registered, true))
        return;
    CloudFunctionDispatcher::Route(
        kVisitFunction,
        [](const std::string& json) {
            // Hidden before the reply is read, so the bar goes away even when the reply turns out
            // to be unusable.
            ZentaSdk::Instance()->HideProgressBar();
            OnResponseVisitCamp(json);
        },
        true);
}

void ZoSocialFriendsService::SendVisitCampRequest(const std::string& userId) {
    // With no id nothing is sent, counted or shown.
    if (userId.empty())
        return;
    // The route has to be in place before the request goes out, so that the reply finds its
    // handler.
    RegisterRoutes();
    // A visit counts when it is asked for, whatever the reply.
    Log::Guard("counting a visit", [] {
        DailyGoalsManager::Instance()->RegistActionSatisfyOnce(GameActionTypeID::VisitOthers);
        ChristmasPartyActivity::Instance()->RegistAction(GameActionTypeID::VisitOthers);
    });
    ZentaSdk::Instance()->CloudFunction(kVisitFunction, Json::Object({{"friend_uid", userId}}).Dump());
    ZentaSdk::Instance()->ShowProgressBar();
}

void ZoSocialFriendsService::OnResponseVisitCamp(const std::string& reply) {
    try {
        // An empty reply becomes a null value and fails the object test below, where parsing it
        // would raise an error.
        const Json envelope = reply.empty() ? Json() : Json::Parse(reply);
        if (!envelope.IsObject() || envelope["result"].AsString() != "ok" || !envelope.Has("data"))
            return;
        // The data may itself be JSON wrapped in a string, which takes a second parse.
        const Json data = envelope["data"].IsString() ? Json::Parse(envelope["data"].AsString()) : envelope["data"];
        const std::string home = TextOf(data["level_home"]);
        const std::string baseinfo = TextOf(data["baseinfo"]);
        const std::string monsters = TextOf(data["owner_monster"]);
        // The daily quest is only logged when missing; the visit goes on without it.
        if (TextOf(data["daily_quest"]).empty())
            Log::Info("[OnResponseVisitCamp]dailyQuestJson is null");
        // The level and the summary are both required. Missing creatures are not rejected yet,
        // because the level document may carry them itself.
        if (home.empty() || baseinfo.empty())
            return;
        const Shared<Player_BaseInfo> summary = SummaryOf(Json::Parse(baseinfo));
        if (summary->uid.empty()) {
            Log::Info("[OnResponseVisitCamp]user.uid is null");
            return;
        }
        auto user = MakeShared<ZoUserModel>();
        user->Id = summary->uid;
        user->SetCampName(summary->camp_name);
        user->ProfilePicUrl = summary->profile;
        user->DragonPower = summary->camp_power;
        user->Score = summary->score;
        user->StarCount = summary->total_stars;

        const Json levelDocument = ZoJson::Deserialize(home);
        const Shared<SaveData_Level> level = SaveData_Level::Parse(levelDocument);
        if (!level)
            return;
        // A level without board or fog data has no version to compare and passes; an equal or
        // older version passes too.
        const Shared<SaveData_FogMap> fog = level->m_boardData ? level->m_boardData->m_fogMapData : nullptr;
        // A camp of a newer build than this one is not shown.
        if (fog && fog->mapversion > Consts::HomeMapCurrentVersion)
            return;
        // Creatures inside the level document take precedence over the separate list. If they
        // cannot be read, the separate list is not tried and the visit ends below.
        Shared<SaveData_OwnedMonsters> creatures;
        if (levelDocument.Has("mk_monsters")) {
            creatures = MakeShared<SaveData_OwnedMonsters>(Level::LevelHomeID);
            if (!MMUtils::InitFromStream(creatures, levelDocument["mk_monsters"].AsString()))
                creatures = nullptr;
        } else if (!monsters.empty()) {
            creatures = Owner_Monster::ConvertUserJson(monsters);
        }
        if (!creatures) {
            Log::Info("[OnResponseVisitCamp]user_monsters is null");
            return;
        }
        const bool checkPremiumLand5 = FlagOf(levelDocument["check_premiumLand5"]);
        const auto camp = MakeShared<ZoFriendCamp>(level, creatures, summary, checkPremiumLand5);
        // Noted before the entry callback runs, while PlayState still answers for the place the
        // player is leaving.
        FriendsSystem::LastLevelIsEvent = PlayState::InAnEventArea();
        if (s_campEntry)
            s_campEntry(user, camp);
        // Counted only once a camp has been built, unlike the daily goal, which counts with the
        // request. It does not depend on an entry callback being set.
        GoogleAchievementManager::Instance()->UpdateGoogleAchievement_VisitFriend();
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("OnResponseVisitCamp error!dict:" + reply, e);
    }
}

// --- The device-only service ---

ZoSocialFriendsService::ZoSocialFriendsService(Shared<ZoPlayer> player, Shared<IPersistencyService> persistency)
    : m_player(std::move(player)), persistencyService(std::move(persistency)) {}

DateTime ZoSocialFriendsService::Now() {
    const auto timer = ZoServices::GetTimerService();
    // The timer service supplies the correction in seconds: with a delta of 30, a device clock of
    // 12:00:00 gives 12:00:30. Without the service the device clock is used as it is.
    return DateTime::UtcNow() + TimeSpan::FromSeconds(timer ? timer->RemoteLocalTimeDelta() : 0);
}

void ZoSocialFriendsService::Start() {
    // The sign-in of the service framework asks nothing of this service; the listener stays for its life.
    EventDispatcher::AddEventListener("zoevent-gbs-auth-success", [](const std::string&, const Json&) {}, false);
    // The store is optional; without one the recipients are kept in memory only.
    if (!persistencyService)
        return;
    const std::string stored = persistencyService->GetString(PERSISTENCY_KEY__LOCAL_GIFT_SENT_USERS);
    // Nothing stored yet: the current list is written, so that the key exists from now on.
    if (stored.empty())
        return WriteGiftList();
    giftSentDuringCooldownUserIDLocalPersistedList.clear();
    // Text that is not a JSON array leaves the list empty, and entries that are not strings are
    // skipped, so damaged data does not stop the start.
    const std::optional<Json> list = Json::TryParse(stored);
    for (const Json& id : list && list->IsArray() ? list->Items() : std::vector<Json>())
        if (id.IsString())
            giftSentDuringCooldownUserIDLocalPersistedList.push_back(id.AsString());
}

void ZoSocialFriendsService::WriteGiftList() const {
    if (!persistencyService)
        return;
    Json list = Json::Array();
    for (const std::string& id : giftSentDuringCooldownUserIDLocalPersistedList)
        list.Push(id);
    persistencyService->SetString(PERSISTENCY_KEY__LOCAL_GIFT_SENT_USERS, list.Dump());
}

void ZoSocialFriendsService::Authenticate(Action<bool> callback) {
    // The answer is given before the method returns, and it is always a success.
    if (callback)
        callback(true);
}

bool ZoSocialFriendsService::HasCampProfileBeenSet() const {
    return ownPlayer && !ownPlayer->CampName().empty();
}

int ZoSocialFriendsService::GetSocialInvitesSent() const {
    // The player is used here without a null test, so the service needs a ZoPlayer from its
    // construction on.
    return m_player->invitesSent;
}

void ZoSocialFriendsService::SocialInviteSent(Action<bool> callback) {
    // Decided before the reset time is moved, because afterwards the same question would answer
    // that a cooldown is running. An invite during the cooldown reports false, adds nothing and
    // does not prolong it.
    const bool counted = !IsSocialInviteInCooldown();
    if (counted) {
        m_player->inviteResetTime = (Now() + kInviteCooldown).Ticks();
        ++m_player->invitesSent;
    }
    if (callback)
        callback(counted);
}

void ZoSocialFriendsService::SetUserShowHideStatus(const Shared<ZoUserModel>&, bool, Action<> success, Action<>) {
    if (success)
        success();
}

bool ZoSocialFriendsService::HasUserBeenSentGift(const Shared<ZoUserModel>& user) const {
    if (!user)
        return false;
    // Two sources are asked: the recipients kept across runs, then the gift requests held in
    // memory. An expired window is not looked at here; the stored recipients are dropped by
    // CheckGiftCooldown.
    if (Lists::Contains(giftSentDuringCooldownUserIDLocalPersistedList, user->Id))
        return true;
    return std::ranges::any_of(sentGiftRequestListLocalCopy,
                               [&](const Shared<ZoGiftRequestModel>& gift) { return gift && gift->To == user->Id; });
}

bool ZoSocialFriendsService::IsGiftingInCooldown() const {
    return After(m_player->giftResetTime, Now());
}

std::string ZoSocialFriendsService::GetFormattedGiftCooldown() const {
    // The reset time is kept as ticks and made a UTC date for the subtraction; a time already past
    // shows as 0.
    const double seconds = std::max((DateTime(m_player->giftResetTime, DateTimeKind::Utc) - Now()).TotalSeconds(), 0.0);
    return Format(ScriptLocalization::Get("Script/Event_Camp_Side_Button_Before"),
                  "\n" + UIGlobal::GetFormatTime(static_cast<int>(seconds)));
}

void ZoSocialFriendsService::CheckGiftCooldown() const {
    // The count starts anew only when the whole allowance is used up and its reset time has
    // passed. A partly used allowance keeps its count, however long ago the gifts were sent.
    if (m_player->giftsSent < NUMBER_OF_GIFTS_TO_SEND || IsGiftingInCooldown())
        return;
    m_player->giftsSent = 0;
    if (ownPlayer)
        ownPlayer->GiftRecipients.clear();
    // The emptied list is written out as well, or the next Start would bring the old recipients
    // back.
    giftSentDuringCooldownUserIDLocalPersistedList.clear();
    WriteGiftList();
}

int ZoSocialFriendsService::GetNumberOfGiftsLeftToSend() const {
    // The reset must come before the count; in the other order the first question after the
    // cooldown would still answer 0.
    CheckGiftCooldown();
    return NumberOfGiftsLeft();
}

int ZoSocialFriendsService::NumberOfGiftsLeft() const {
    // A count above the limit gives 0, never a negative number.
    return std::max(NUMBER_OF_GIFTS_TO_SEND - m_player->giftsSent, 0);
}

bool ZoSocialFriendsService::IsSocialInviteInCooldown() const {
    return After(m_player->inviteResetTime, Now());
}

bool ZoSocialFriendsService::IsFindFriendsResetInCooldown() const {
    return After(m_player->findFriendsResetTime, Now());
}

void ZoSocialFriendsService::ResetFindFriendsCooldown() {
    // A full day from the corrected clock; a further call during the cooldown starts the day
    // again.
    m_player->findFriendsResetTime = (Now() + kFindFriendsCooldown).Ticks();
}

std::string ZoSocialFriendsService::GetFormattedFindFriendsCooldown() const {
    return ZoEventDefinition::FormatTimeSpan(DateTime(m_player->findFriendsResetTime, DateTimeKind::Utc) - Now());
}

std::string ZoSocialFriendsService::GetFormattedInviteCooldown() const {
    return Format(ScriptLocalization::Get("Script/Friend_Social_Dragon_Come_Back"),
                  ZoEventDefinition::FormatTimeSpan(DateTime(m_player->inviteResetTime, DateTimeKind::Utc) - Now()));
}

bool ZoSocialFriendsService::CanClaimSocialDragon() const {
    return m_player->invitesSent >= kInvitesForADragon;
}

void ZoSocialFriendsService::TryClaimSocialDragon(Action<bool> callback) {
    const bool claimed = CanClaimSocialDragon();
    // Claiming uses up all invites, so any beyond the required number are not carried over. The
    // invite cooldown keeps running.
    if (claimed)
        m_player->invitesSent = 0;
    callback(claimed);
}

void ZoSocialFriendsService::SetAsSecondaryDevice(const std::string&, Action<bool> callback) {
    // Any device id is accepted, and nothing about it is stored.
    if (callback)
        callback(true);
}
