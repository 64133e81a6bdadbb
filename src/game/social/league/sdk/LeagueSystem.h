#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/sdk/social/ChatSystem.h"
#include "game/social/league/sdk/LeagueCloudFuncParams.h"
#include "game/social/league/sdk/LeagueData.h"

// The SDK's own league client: one "league-" cloud function per operation, answered through the caller's callbacks
// with the league records. It keeps no league or player of its own; the replies that bring the player into a league
// start its chat. It is apart from the game's clubs, whose functions begin "club-".
//
// The records are the caller's choice: a player type derived from `LeaguePlayerData` (read field by field through
// `ReadFields`) and a league type derived from `LeagueData` (filled by its `FromJObject`).
namespace Oxa::League {

using ErrorCallback = Action<const std::string&>;
// Callbacks take no part in deducing a call's types, so that a lambda can be given.
template <class... Args>
using Callback = std::type_identity_t<Action<Args...>>;
using ChatProfiles = std::vector<Shared<Chat::ChatMsgProfileCore>>;

// The envelope of a reply, read once.
struct LeagueReply {
    // "result" is exactly "ok".
    bool ok = false;
    // When ok: "data" is there and an object or null; null gives data that every read fails on.
    bool hasData = false;
    Json data;
    // "message" when there, null as the empty text.
    std::optional<std::string> message;

    static LeagueReply Read(const std::string& text);
    // The message when there is one, else the given failure.
    std::string MessageOr(const std::string& failure) const { return message.value_or(failure); }
    // data."player" read as the player type; a null player reads as none, which counts as read.
    template <class P>
    bool ReadPlayer(Shared<P>& player) const {
        player = {};
        if (!hasData || !data.IsObject() || !data.Has("player"))
            return false;
        const Json& value = data["player"];
        if (value.IsNull())
            return true;
        try {
            const Shared<P> read = MakeShared<P>();
            read->ReadFields(value);
            player = read;
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // data."league", an object with at least one key, read by the league type; whether that read succeeds is not
    // asked, so a league without its id still counts.
    template <class L>
    bool ReadLeague(Shared<L>& league) const {
        league = {};
        if (!hasData || !data.IsObject() || !data.Has("league"))
            return false;
        const Json& value = data["league"];
        if (!value.IsObject() || value.Size() == 0)
            return false;
        try {
            const Shared<L> read = MakeShared<L>();
            read->FromJObject(value);
            league = read;
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // data."leagues": an object whose null and empty members are skipped; a member of any other shape spoils all.
    template <class L>
    bool ReadLeagueList(std::vector<Shared<L>>& leagues) const {
        leagues.clear();
        if (!hasData || !data.IsObject() || !data.Has("leagues") || !data["leagues"].IsObject())
            return false;
        try {
            for (const auto& [key, value] : data["leagues"].Members()) {
                if (value.IsNull() || (value.IsObject() && value.Size() == 0))
                    continue;
                if (!value.IsObject()) {
                    leagues.clear();
                    return false;
                }
                const Shared<L> league = MakeShared<L>();
                league->FromJObject(value);
                leagues.push_back(league);
            }
            return true;
        } catch (const std::exception&) {
            leagues.clear();
            return false;
        }
    }
    // data."claim" as chat profiles, an empty list when it is missing; false when it does not read.
    bool ReadClaim(ChatProfiles& profiles) const;
};

class LeagueSystem : public SingletonClass<LeagueSystem> {
public:
    static constexpr const char* CloudFuncKey_Init = "league-init";
    static constexpr const char* CloudFuncKey_Search = "league-search";
    static constexpr const char* CloudFuncKey_Recommend = "league-recommend";
    static constexpr const char* CloudFuncKey_Create = "league-create";
    static constexpr const char* CloudFuncKey_RequetLeague_myself = "league-request";
    static constexpr const char* CloudFuncKey_RequetLeague = "league-request_league";
    static constexpr const char* CloudFuncKey_RequestLeague_Other = "league-request_other";
    static constexpr const char* CloudFuncKey_Update = "league-update";
    static constexpr const char* CloudFuncKey_ChangeLeagueInfo = "league-change_info";
    static constexpr const char* CloudFuncKey_ChangeLeader = "league-change_leader";
    static constexpr const char* CloudFuncKey_ChangePost = "league-change_post";
    static constexpr const char* CloudFuncKey_Remove = "league-remove";
    static constexpr const char* CloudFuncKey_Leave = "league-leave";
    static constexpr const char* CloudFuncKey_Join = "league-join";
    static constexpr const char* CloudFuncKey_CancelJoin = "league-cancel_join";
    static constexpr const char* CloudFuncKey_ProcessJoin = "league-process_join";
    static constexpr const char* CloudFuncKey_ProcessJoinCallBack = "league-process_join_callback";
    static constexpr const char* CloudFuncKey_InviteJoin = "league-invite_join";
    static constexpr const char* CloudFuncKey_CancelInviteJoin = "league-cancel_invite_join";
    static constexpr const char* CloudFuncKey_ProcessInviteJoin = "league-process_invite_join";
    static constexpr const char* CloudFuncKey_ProcessInviteJoinCallBack = "league-process_invite_join_cb";
    static constexpr const char* CloudFuncKey_Helps_Request = "league-helps_request";
    static constexpr const char* CloudFuncKey_Helps_Cancel = "league-helps_cancel";
    static constexpr const char* CloudFuncKey_Helps_Add = "league-helps_add";
    static constexpr const char* CloudFuncKey_Helps_Claim = "league-helps_claim";
    static constexpr const char* CloudFuncKey_Share = "league-share";
    static constexpr const char* CloudFuncKey_Share_Claim = "league-share_claim";
    static constexpr const char* CloudFuncKey_Warehouse_Get = "league-warehouse_get";
    static constexpr const char* CloudFuncKey_Warehouse_Donate = "league-warehouse_donate";
    static constexpr const char* CloudFuncKey_Warehouse_Buy = "league-warehouse_buy";
    static constexpr const char* CloudFuncKey_Race_Get = "league-race_get";
    static constexpr const char* CloudFuncKey_Race_Book = "league-race_book";
    static constexpr const char* CloudFuncKey_Race_CancelBook = "league-race_cancel_book";
    static constexpr const char* CloudFuncKey_Race_Donate = "league-race_donate";
    static constexpr const char* CloudFuncKey_Race_AddMsg = "league-race_add_msg";

    // The keys of the league messages that the server pushes; this module does not listen for them.
    static constexpr const char* SnapMessageKey_League_Join = "league_join";
    static constexpr const char* SnapMessageKey_League_Leader = "league_leader";
    static constexpr const char* SnapMessageKey_League_Change = "league_change";
    static constexpr const char* SnapMessageKey_League_Invite = "league_invite";

    static constexpr const char* kParseError = "parse_json_error";
    static constexpr const char* kParseError2 = "parse_json2_error";
    static constexpr const char* kPlayerParseError = "parse_player_json_error";
    static constexpr const char* kLeagueParseError = "parse_league_json_error";

    // The league chat; only `InitLeagueAsync` puts another in its place.
    Shared<Chat::ChatSystem> _ChatSystem = MakeShared<Chat::ChatSystem>();

    // --- Start-up, lookups and changes of the league ---

    // Stops the current chat, takes the given chat module if any, hands it the chat address, and sends. A score
    // below 0 sends nothing.
    template <class P = LeaguePlayerData, class L = LeagueData>
    void InitLeagueAsync(const Shared<InitCloudFuncParams>& params,
                         Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure,
                         const std::string& chatUrl, const Shared<Chat::ChatSystem>& chat = {}) {
        if (!params || params->score < 0)
            return;
        try {
            _ChatSystem->StopListenChat();
            if (chat)
                _ChatSystem = chat;
            _ChatSystem->InitSystem(chatUrl);
        } catch (const std::exception& exception) {
            return Log::Exception(exception, CloudFuncKey_Init);
        }
        SendRecord(CloudFuncKey_Init, params,
                   PlayerLeague<P, L>(success, failure, kPlayerParseError, kLeagueParseError, true, false), failure);
    }
    template <class L = LeagueData>
    void SearchLeagueAsync(const Shared<SearchCloudFuncParams>& params, Callback<const std::vector<Shared<L>>&> success,
                           ErrorCallback failure) {
        if (params && params->maxCount >= 1)
            SendRecord(CloudFuncKey_Search, params, List<L>(success, failure), failure);
    }
    template <class L = LeagueData>
    void RecomendLeagueAsync(const Shared<RecommendCloudFuncParams>& params,
                             Callback<const std::vector<Shared<L>>&> success, ErrorCallback failure) {
        if (params && params->recommend_count >= 1)
            SendRecord(CloudFuncKey_Recommend, params, List<L>(success, failure), failure);
    }
    template <class P = LeaguePlayerData, class L = LeagueData>
    void CreateLeagueAsync(const Shared<CreateCloudFuncParams>& params,
                           Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure) {
        if (params && !params->leagueName.empty() && params->maxCount >= 1)
            SendRecord(CloudFuncKey_Create, params, Both<P, L>(success, failure, true), failure);
    }
    template <class P = LeaguePlayerData, class L = LeagueData>
    void RequestMyselfLeagueAsync(Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure) {
        Send(CloudFuncKey_RequetLeague_myself, Json::Object(),
             PlayerLeague<P, L>(success, failure, kParseError, kParseError2, false, false), failure);
    }
    template <class P = LeaguePlayerData, class L = LeagueData>
    void RequestPlayerLeagueAsync(const std::string& playerId, Callback<const Shared<P>&, const Shared<L>&> success,
                                  ErrorCallback failure) {
        Send(CloudFuncKey_RequetLeague, Json::Object({{"player_id", playerId}}),
             PlayerLeague<P, L>(success, failure, kParseError, kParseError2, false, false), failure);
    }
    template <class L = LeagueData>
    void RequestOtherLeagueAsync(const Shared<RequestOtherParams>& params, Callback<const Shared<L>&> success,
                                 ErrorCallback failure) {
        if (params && !params->league_id.empty())
            SendRecord(CloudFuncKey_RequestLeague_Other, params, OneLeague<L>(success, failure, false), failure);
    }
    // A score below 1 sends nothing.
    template <class P = LeaguePlayerData, class L = LeagueData>
    void UpdateDataAsync(const Shared<UpdateCloudFuncParams>& params,
                         Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure) {
        if (params && params->score >= 1)
            SendRecord(CloudFuncKey_Update, params,
                       PlayerLeague<P, L>(success, failure, kParseError, kLeagueParseError, false, false), failure);
    }
    template <class L = LeagueData>
    void ChangeLeagueInfoAsync(const Shared<ChangeLeagueInfoCloudFuncParams>& params,
                               Callback<const Shared<L>&> success, ErrorCallback failure) {
        if (params && !params->leagueID.empty() && !params->leagueName.empty() && params->maxCount >= 1)
            SendRecord(CloudFuncKey_ChangeLeagueInfo, params, OneLeague<L>(success, failure, true), failure);
    }
    template <class L = LeagueData>
    void ChangeLeaderAsync(const Shared<ChangeLeaderCloudFuncParams>& params, Callback<const Shared<L>&> success,
                           ErrorCallback failure) {
        if (params && !params->leagueID.empty() && !params->firebaseID.empty())
            SendRecord(CloudFuncKey_ChangeLeader, params, OneLeague<L>(success, failure, false), failure);
    }
    template <class L = LeagueData>
    void ChangePostAsync(const Shared<PostCloudFuncParams>& params, Callback<const Shared<L>&> success,
                         ErrorCallback failure) {
        if (params && !params->player_id.empty())
            SendRecord(CloudFuncKey_ChangePost, params, OneLeague<L>(success, failure, false), failure);
    }
    template <class L = LeagueData>
    void RemoveMemberAsync(const Shared<RemoveMemberCloudFuncParams>& params, Callback<const Shared<L>&> success,
                           ErrorCallback failure) {
        if (params && !params->firebaseID.empty())
            SendRecord(CloudFuncKey_Remove, params, OneLeague<L>(success, failure, false), failure);
    }

    // --- Joining and leaving ---

    // The chat stops before the success callback runs.
    template <class P = LeaguePlayerData>
    void LeaveLeagueAsync(Callback<const Shared<P>&> success, ErrorCallback failure) {
        Send(CloudFuncKey_Leave, Json::Object(), Player<P>(success, failure, true), failure);
    }
    // A player still waiting for an answer gets no league and no chat.
    template <class P = LeaguePlayerData, class L = LeagueData>
    void JoinLeagueAsync(const Shared<JoinCloudFuncParams>& params,
                         Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure) {
        if (params && !params->league_id.empty())
            SendRecord(CloudFuncKey_Join, params,
                       PlayerLeague<P, L>(success, failure, kParseError, kParseError2, true, true), failure);
    }
    template <class P = LeaguePlayerData>
    void CancelJoinLeagueAsync(const Shared<CancelJoinCloudFuncParams>& params, Callback<const Shared<P>&> success,
                               ErrorCallback failure) {
        if (params && !params->league_id.empty())
            SendRecord(CloudFuncKey_CancelJoin, params, Player<P>(success, failure, false), failure);
    }
    template <class L = LeagueData>
    void ProcessJoinLeagueAsync(const Shared<ProcessJoinCloudFuncParams>& params, Callback<const Shared<L>&> success,
                                ErrorCallback failure) {
        if (params && !params->player_id.empty() && !params->league_id.empty())
            SendRecord(CloudFuncKey_ProcessJoin, params, OneLeague<L>(success, failure, false), failure);
    }
    template <class P = LeaguePlayerData, class L = LeagueData>
    void ProcessJoinCallBackLeagueAsync(Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure) {
        Send(CloudFuncKey_ProcessJoinCallBack, Json::Object(),
             PlayerLeague<P, L>(success, failure, kParseError, kParseError2, true, false), failure);
    }
    template <class P = LeaguePlayerData, class L = LeagueData>
    void ProcessJoinCallBackLeagueAsync(const Shared<ProcessJoinCallBackCFP>& params,
                                        Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure) {
        if (params && !params->league_id.empty())
            SendRecord(CloudFuncKey_ProcessJoinCallBack, params,
                       PlayerLeague<P, L>(success, failure, kParseError, kParseError2, true, false), failure);
    }
    template <class P = LeaguePlayerData, class L = LeagueData>
    void InviteJoinLeagueAsync(const Shared<InviteJoinCloudFuncParams>& params,
                               Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure) {
        if (params && !params->player_id.empty())
            SendRecord(CloudFuncKey_InviteJoin, params, Both<P, L>(success, failure, false), failure);
    }
    template <class P = LeaguePlayerData, class L = LeagueData>
    void CancelInviteJoinLeagueAsync(const Shared<CancelInviteJoinCFP>& params,
                                     Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure) {
        if (params && !params->player_id.empty())
            SendRecord(CloudFuncKey_CancelInviteJoin, params,
                       PlayerLeague<P, L>(success, failure, kParseError, kParseError2, false, false), failure);
    }
    template <class P = LeaguePlayerData, class L = LeagueData>
    void ProcessInviteJoinLeagueAsync(const Shared<ProcessInviteJoinCFP>& params,
                                      Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure) {
        if (params && !params->league_id.empty())
            SendRecord(CloudFuncKey_ProcessInviteJoin, params,
                       PlayerLeague<P, L>(success, failure, kParseError, kParseError2, true, false), failure);
    }
    template <class P = LeaguePlayerData, class L = LeagueData>
    void ProcessInviteJoinCallBackLeagueAsync(const Shared<ProcessInviteJoinCallBackCFP>& params,
                                              Callback<const Shared<P>&, const Shared<L>&> success,
                                              ErrorCallback failure) {
        if (params && !params->player_id.empty())
            SendRecord(CloudFuncKey_ProcessInviteJoinCallBack, params,
                       PlayerLeague<P, L>(success, failure, kParseError, kParseError2, false, false), failure);
    }

    // --- Helps, shares, and the race and warehouse calls ---

    // Success gets the reply's message.
    void RequestHelpAsync(const Shared<Chat::ChatMsg_Helps>& helpMessage, const std::string& leagueId,
                          ErrorCallback success, ErrorCallback failure);
    void CancelHelpAsync(const std::string& chatMessageId, const std::string& leagueId, ErrorCallback success,
                         ErrorCallback failure);
    template <class L = LeagueData>
    void HelpOthersAsync(const Shared<AddHelpsParams>& params, Callback<const Shared<L>&> success,
                         ErrorCallback failure) {
        if (params && !params->message_id.empty() && params->add_helps >= 1)
            SendRecord(CloudFuncKey_Helps_Add, params, OneLeague<L>(success, failure, false, kPlayerParseError),
                       failure);
    }
    // Success gets who claimed, as the reply lists them.
    void ClaimHelpsAsync(const Shared<ClaimHelpsParams>& params, Callback<const ChatProfiles&> success,
                         ErrorCallback failure);
    // Sends the caller's object with the request id added.
    void ClaimShareAsync(Json jsonObject, Callback<> success, ErrorCallback failure);
    // The caller's JSON text goes as it is, and the whole reply comes back unread.
    void WarehouseGetAsync(const std::string& json, ErrorCallback success, ErrorCallback failure);
    void WarehouseDonateAsync(const std::string& json, ErrorCallback success, ErrorCallback failure);
    void WarehouseBuyAsync(const std::string& json, ErrorCallback success, ErrorCallback failure);
    void RaceGetAsync(const std::string& json, ErrorCallback success, ErrorCallback failure);
    void RaceBookAsync(const std::string& json, ErrorCallback success, ErrorCallback failure);
    void RaceCancelBookAsync(const std::string& json, ErrorCallback success, ErrorCallback failure);
    void RaceDonateAsync(const std::string& json, ErrorCallback success, ErrorCallback failure);
    void RaceAddMsgAsync(const std::string& json, ErrorCallback success, ErrorCallback failure);

    // --- Checks for a host's create and edit forms; no operation calls them ---

    // Not blank; only letters, digits, punctuation and spaces; no "www." at the start, "://" or ".com" at the end.
    static bool IsValidLeagueName(const std::optional<std::string>& name);
    // A blank text is valid exactly when it may be empty; any other text is.
    static bool IsValidLeagueText(const std::optional<std::string>& text, bool canBeEmpty);

private:
    using ReplyHandler = Action<const std::string&>;

    // Sends a function with the device's UTC time in milliseconds as its request id; a failure while sending ends the
    // call without a word.
    static void Send(const char* function, const Json& parameters, ReplyHandler reply, ErrorCallback failure);
    static void SendRecord(const char* function, const Shared<CloudFuncParams>& record, ReplyHandler reply,
                           ErrorCallback failure);
    void SendText(const char* function, const std::string& json, ErrorCallback success, ErrorCallback failure);
    static ReplyHandler MessageReply(ErrorCallback success, ErrorCallback failure);
    void StartChat(const std::optional<std::string>& leagueId);
    void StopChat();

    template <class L>
    ReplyHandler OneLeague(Callback<const Shared<L>&> success, ErrorCallback failure, bool withMessage,
                           const char* error = kParseError) {
        return [success, failure, withMessage, error](const std::string& text) {
            const LeagueReply reply = LeagueReply::Read(text);
            Shared<L> league;
            if (reply.ok && reply.hasData && reply.ReadLeague(league))
                return success(league);
            failure(withMessage ? reply.MessageOr(error) : std::string(error));
        };
    }
    template <class P>
    ReplyHandler Player(Callback<const Shared<P>&> success, ErrorCallback failure, bool stopsChat) {
        return [success, failure, stopsChat](const std::string& text) {
            const LeagueReply reply = LeagueReply::Read(text);
            Shared<P> player;
            if (!reply.ok || !reply.hasData || !reply.ReadPlayer(player))
                return failure(kParseError);
            if (stopsChat)
                Instance()->StopChat();
            success(player);
        };
    }
    template <class L>
    ReplyHandler List(Callback<const std::vector<Shared<L>>&> success, ErrorCallback failure) {
        return [success, failure](const std::string& text) {
            const LeagueReply reply = LeagueReply::Read(text);
            std::vector<Shared<L>> leagues;
            if (reply.ok && reply.hasData && reply.ReadLeagueList(leagues))
                return success(leagues);
            failure(kParseError);
        };
    }
    // The player, then the league when the player has one. A join also leaves out a player still waiting, and
    // passes the reply's message when no player came.
    template <class P, class L>
    ReplyHandler PlayerLeague(Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure,
                              const char* noPlayer, const char* noLeague, bool startsChat, bool isJoin) {
        return [=](const std::string& text) {
            const LeagueReply reply = LeagueReply::Read(text);
            Shared<P> player;
            if (!reply.ok || !reply.hasData || !reply.ReadPlayer(player))
                return failure(isJoin ? reply.MessageOr(noPlayer) : std::string(noPlayer));
            if (!player || !player->LeagueID || player->LeagueID->empty() ||
                (isJoin && player->AcceptState() == AcceptResultState::Wait))
                return success(player, Shared<L>());
            if (startsChat)
                Instance()->StartChat(player->LeagueID);
            Shared<L> league;
            if (!reply.ReadLeague(league))
                return failure(noLeague);
            success(player, league);
        };
    }
    template <class P, class L>
    ReplyHandler Both(Callback<const Shared<P>&, const Shared<L>&> success, ErrorCallback failure, bool startsChat) {
        return [=](const std::string& text) {
            const LeagueReply reply = LeagueReply::Read(text);
            Shared<P> player;
            Shared<L> league;
            if (!reply.ok || !reply.hasData || !reply.ReadPlayer(player) || !reply.ReadLeague(league))
                return failure(reply.MessageOr(kParseError));
            if (startsChat && player)
                Instance()->StartChat(player->LeagueID);
            success(player, league);
        };
    }
};

} // namespace Oxa::League
