#include "game/backend/ServerAsks.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

constexpr const char* kSeenChatKey = "LeagueChatMessage";
// Gift messages whose claim went out and whose answer the saves do not hold yet. They are saved before the claim is
// sent, so that a claim the server settled before a kill is paid at the next answer, and only to saves that asked for
// it; a save of an older version kept them in the key/value store.
constexpr const char* kUnansweredClaimsKey = "league_unanswered_claims";

std::vector<std::string> UnansweredClaims() {
    std::vector<std::string> ids;
    const std::optional<Json> stored =
        Json::TryParse(CampKeys::GetString(kUnansweredClaimsKey, "", CampKeys::From::KeyValueStore));
    if (stored && stored->IsArray())
        for (const Json& id : stored->Items())
            if (id.IsString())
                ids.push_back(id.AsString());
    return ids;
}

void MarkUnansweredClaim(const std::string& messageID, bool unanswered) {
    std::vector<std::string> ids = UnansweredClaims();
    std::erase(ids, messageID);
    if (unanswered)
        ids.push_back(messageID);
    Json list = Json::Array();
    for (const std::string& id : ids)
        list.Push(id);
    CampKeys::SetString(kUnansweredClaimsKey, list.Dump());
}

std::string GrantOfGift(const std::string& messageID) {
    return "club_gift_" + messageID;
}

const TimeSpan kChatSpacing = TimeSpan::FromSeconds(0.5);
constexpr int kGiftClaims = 10;

} // namespace

void LeagueSystem::InitListenChat() {
    if (LeagueID.empty())
        return;
    // Listening to a club replaces the channel of the club before it, whose messages would mix in otherwise.
    static std::string listened;
    if (!listened.empty() && listened != LeagueID)
        ZentaSdk::Instance()->ClubUnlistenChat(listened, "");
    listened = LeagueID;
    ZentaSdk::Instance()->ClubListenChat(LeagueID);
}

void LeagueSystem::OnChatMessage(const std::string& text) {
    if (Text::IsBlank(LeagueID) || Text::IsBlank(text))
        return;
    try {
        const Json map = Json::Parse(text);
        // A channel that is still heard after the player moved on is not this club's.
        if (map.Has("path") && map["path"].AsString() != "chats/" + LeagueID)
            return;
        Shared<LeagueChatMessageBase> message;
        if (ParseOneLeagueChatMessage(map, message))
            AddOneChatMessageAndShow(message);
    } catch (const std::exception&) {
    }
}

void LeagueSystem::AddOneChatMessageAndShow(const Shared<LeagueChatMessageBase>& message) {
    if (!leagueChatData->TryAddChatMessage(message))
        return;
    RefreshMainPanelPip();
    hasNewChatMessage = true;
    if (LeaguePanelOnTop())
        OnTopChatMessageAdded.Raise(message);
}

void LeagueSystem::SendChatMessage(LeagueChatMessageType messageType, const std::string& content) {
    if (LeagueID.empty() || messageType == LeagueChatMessageType::None)
        return;
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    Json body = Json::Object({{"timestamp", now.ToUnixTimeMilliseconds()},
                              {"uid", UID_Myself()},
                              {"name", memberData_Myself ? memberData_Myself->name : ""},
                              {"profile", memberData_Myself ? memberData_Myself->profile : ""},
                              {"type", Text::ToLower(EnumName(messageType))}});
    if (messageType == LeagueChatMessageType::Reward) {
        body.Set("claim_max_count", kGiftClaims);
        body.Set("reward", "gold,50");
        body.Set("monthly", BattlePassActivity::Instance()->monthlyIndex);
    } else if (messageType == LeagueChatMessageType::Text) {
        if (Text::IsBlank(content))
            return;
        if (leagueData_Myself && leagueData_Myself->Banned_chat)
            return;
        DateTimeOffset end;
        if (IsPlayerBanned_SendLeagueChat(LeagueID, end)) {
            if (LeaguePanelOnTop()) {
                const std::string left = UIGlobal::GetFormatTime_BySecond_TwoUnit(end - now);
                OnTopWindowShown.Raise(
                    ScriptLocalization::Get("Script/Button_Disable"),
                    Text::Replace(ScriptLocalization::Get("Script/Warned_Muted_Description"), "{0}", left));
            }
            return;
        }
        if (lastSendDatetimeOffset + kChatSpacing > now)
            return;
        lastSendDatetimeOffset = now;
        body.Set("content", content);
    }
    ZentaSdk::Instance()->ClubSendChat(LeagueID, body.Dump());
}

void LeagueSystem::TrySendBattlePassMessage() {
    if (isInitSystem && !Text::IsBlank(LeagueID))
        SendChatMessage(LeagueChatMessageType::Reward, "");
}

bool LeagueSystem::HasNewChatMessageDate() const {
    const auto& list = leagueChatData->ChatMessageList;
    if (!list || list->empty())
        return false;
    return MMUtils::GetLong(kSeenChatKey, 0) < list->back()->sendTime.UtcTicks();
}

void LeagueSystem::SaveNewChatMessageDate() {
    const auto& list = leagueChatData->ChatMessageList;
    if (!list || list->empty())
        return;
    if (const int64_t newest = list->back()->sendTime.UtcTicks(); newest > MMUtils::GetLong(kSeenChatKey, 0))
        MMUtils::SetLong(kSeenChatKey, newest);
}

bool LeagueSystem::TryGetChatMessage_ByMessageID(const std::string& messageID,
                                                 Shared<LeagueChatMessageBase>& message) const {
    const auto& map = leagueChatData->ChatMessageDict;
    const Shared<LeagueChatMessageBase>* found = map ? map->Find(messageID) : nullptr;
    message = found ? *found : nullptr;
    return found != nullptr;
}

void LeagueSystem::CloudFunction_ClaimChatReward(const std::string& messageID,
                                                 Action<Shared<LeagueChatMessage_GiftReward>> success,
                                                 Action<std::string, Shared<LeagueChatMessage_GiftReward>> fail) {
    cloudFuncSuccessCB_ClaimChatReward = std::move(success);
    cloudFuncFailCB_ClaimChatReward = std::move(fail);
    MarkUnansweredClaim(messageID, true);
    // It goes out once a save that holds the claim as asked, written behind play, is on disk; a save that the disk
    // refused sends nothing and fails the claim.
    SavedFirst::Then(
        [this, messageID, league = LeagueID] {
            claimInFlight = messageID;
            Call(CloudFuncKey_ClaimReward, Json::Object({{"league_id", league}, {"message_id", messageID}}), true);
        },
        [this] {
            if (cloudFuncFailCB_ClaimChatReward)
                cloudFuncFailCB_ClaimChatReward("unsaved", nullptr);
        });
}

void LeagueSystem::ParseCloudFunc_ClaimReward(const Json& reply) {
    try {
        if (reply.IsNull())
            return;
        const std::string result = reply.Has("result") ? reply["result"].AsString() : "ok";
        bool refused = result == "claimed" || result == "limit" || result == "limit_monthly";
        const std::string sent = std::exchange(claimInFlight, {});
        if (result == "error") {
            // No answer: the call failed on its way, its answer was lost or the server did not know the player. The
            // server may have settled the claim all the same: the saves keep it as asked, and it is asked again.
            Log::Warning("[League][ClaimReward] no answer came: the claim is asked again later");
            ServerAsks::AskAgainLater(kUnansweredClaimsKey, Bind(this, &LeagueSystem::AskAgainForUnansweredClaim));
            return;
        }
        if (!refused && result != "ok") {
            // The server cannot settle the claim (the gift is not in the player's club): its ask ends unpaid.
            Log::Warning("[League][ClaimReward] the claim was refused: " + result);
            if (!sent.empty() && HasUnansweredClaim(sent)) {
                MarkUnansweredClaim(sent, false);
                SaveSet::Request(0);
            }
            AskAgainForUnansweredClaim();
            return;
        }
        if (!reply.Has("data"))
            return;
        const Json& raw = reply["data"];
        const Json data = Nested(raw);
        Shared<LeagueChatMessageBase> message;
        if (!ParseOneLeagueChatMessage(data, message)) {
            DebugSetting::LogError("[League][ClaimReward]data is null!");
            return;
        }
        const auto gift = message.As<LeagueChatMessage_GiftReward>();
        if (!gift)
            return;
        // A claim that the saves hold as asked, which the server settled while its answer was lost to a kill or a
        // failure, is paid now. One they never asked for was claimed by another copy of the game or an older save.
        const bool asked = HasUnansweredClaim(gift->messageID);
        if (result == "claimed" && asked && !SaveSet::WasGranted(GrantOfGift(gift->messageID)))
            refused = false;
        if (refused) {
            // The ask ends with the next save, written behind play, so that no later answer of the server's is taken
            // for a claim these saves made. A kill before that save leaves the ask held, which pays nothing more: a
            // gift paid already is granted in the saves, and one whose claims ran out is settled for the player no
            // more.
            if (asked) {
                MarkUnansweredClaim(gift->messageID, false);
                SaveSet::Request(0);
            }
            if (cloudFuncFailCB_ClaimChatReward)
                cloudFuncFailCB_ClaimChatReward(result, gift);
            AskAgainForUnansweredClaim();
            return;
        }
        // The gift and the end of its claim are saved together, before the player can act again.
        SaveSet::GrantOnce(GrantOfGift(gift->messageID), [&] {
            MarkUnansweredClaim(gift->messageID, false);
            UIGlobal::GiveReward_WithTip("", {gift->chatGiftReward}, EnumEconEarnType::LEAGUE_CHAT);
            ZoAnalyticsHelper::ClaimedLeagueChat_BattlePassReward(UID_Myself(), LeagueID, gift->messageID,
                                                                  gift->chatGiftReward.name, gift->chatGiftReward.num);
            return true;
        });
        if (cloudFuncSuccessCB_ClaimChatReward)
            cloudFuncSuccessCB_ClaimChatReward(gift);
        AskAgainForUnansweredClaim();
    } catch (const std::exception&) {
    }
}

bool LeagueSystem::HasUnansweredClaim(const std::string& messageID) const {
    return Lists::Contains(UnansweredClaims(), messageID);
}

void LeagueSystem::AskAgainForUnansweredClaim() {
    const std::vector<std::string> claims = UnansweredClaims();
    if (claims.empty() || !claimInFlight.empty() || !HasLeague())
        return;
    claimInFlight = claims.front();
    Call(CloudFuncKey_ClaimReward, Json::Object({{"league_id", LeagueID}, {"message_id", claimInFlight}}), false);
}

int LeagueSystem::GetLeagueChatMessgeBoxHeight(const std::string& font, const std::string& text) {
    constexpr float kFontSize = 30;
    constexpr Vec2 kBox{562, 1000000};
    TextLayout layout;
    layout.Arrange(text, TextStyle{.size = kFontSize, .align = TextAlign::Left, .font = font}, kBox);
    const int a = static_cast<int>(std::ceil(layout.Size().y)) - 24;
    if (a < 1)
        return 116;
    return a + (a % 2 == 1 ? 1 : 0) + 116;
}
