/*
 * Console commands that exercise the social SDK by hand: mail, friends, invites and leagues. Most
 * of them start a request on a system's single instance and return at once, and the answer comes
 * later through a success or an error callback. Those callbacks are the helpers at the top, which
 * turn the data into lines of text and pass them to one common print function. Two commands need
 * no request and return their text directly. The ids and tags in the printed lines are what the
 * follow-up commands take as arguments, so a session usually starts with an init command and
 * copies from its output.
 */
#include "game/devtools/SdkSocialCommands.h"

#include "game/core/data/VarnekConsts.h"
#include "game/devtools/DeveloperConsole.h"
#include "game/sdk/social/FriendsSystem.h"
#include "game/sdk/social/InvitePlayerSystem.h"
#include "game/sdk/social/MailSystem.h"
#include "game/social/league/sdk/LeagueSystem.h"

namespace {

namespace SdkLeague = Oxa::League;

// Writes to the console when there is one and to the log otherwise, never to both from here. The
// check is needed because the console object is made only in developer mode, while a callback may
// print at any time.
void SocialConsolePrint(const std::string& text) {
    if (const Ref<DeveloperConsole> console = DeveloperConsole::Instance())
        return console->PrintToConsole(text);
    Log::Info(text);
}

// Serves both as the error callback of the requests and for refusals decided here before a request
// is sent, so both kinds carry the same prefix.
void SocialConsoleError(const std::string& error) {
    SocialConsolePrint("SDK social: " + error);
}

// Success callback shared by the friends commands. It prints the totals, then one line per entry
// with the uid first: an "asking" uid is the one for SdkFriendsAccept, a "friend" uid the one for
// SdkFriendsGift and SdkFriendsClaim. Requests sent by the player appear only as a count.
void SocialConsoleFriends(const Oxa::Friends::FriendsData<>& data) {
    SocialConsolePrint(Format("Friends of {0} ({1}): {2} friends, {3} asking, {4} asked, {5} gifts waiting",
                              data.profile.name, data.tag, data.friends.Count(), data.applicationList.Count(),
                              data.sendList.Count(), data.receiveGifts.size()));
    for (const auto& [uid, entry] : data.applicationList)
        SocialConsolePrint(Format("  asking: {0} {1}", uid, entry.profile.name));
    for (const auto& [uid, entry] : data.friends)
        SocialConsolePrint(Format("  friend: {0} {1}", uid, entry.profile.name));
}

// Success callback of both invite commands. An empty inviter uid is shown as "none"; a claim count
// of 2 out of a total of 5 reads "fruit 2/5".
void SocialConsoleInvite(const Oxa::InvitePlayer::InvitePlayerData<>& record) {
    SocialConsolePrint(Format("Invites of {0} ({1}): inviter {2}, {3} invitees, fruit {4}/{5}", record.profile.name,
                              record.tag, record.inviter_uid.empty() ? "none" : record.inviter_uid,
                              record.friends.Count(), record.fruitInfo.claim_count, record.fruitInfo.total_count));
}

// Accepts null, which reads "no league", so callers can pass on whatever they received. A league
// without an id shows "?" in its place.
std::string SocialConsoleLeagueLine(const Shared<SdkLeague::LeagueData>& league) {
    if (!league)
        return "no league";
    return Format("league {0} \"{1}\" ({2}, {3}): {4} members, score {5}, leader {6}", league->LeagueID().value_or("?"),
                  league->LeagueName(), league->LeagueType(), league->LeagueLanguage(),
                  league->Members_InOrder().size(), league->TotalScore(), league->LeaderFirebaseID());
}

// Either argument may be null, and each is tested by itself. With both null the line is "SDK
// league: player none in  (); no league"; a player who has no league id leaves the same gap after
// "in".
void SocialConsolePlayerLeague(const Shared<SdkLeague::LeaguePlayerData>& player,
                               const Shared<SdkLeague::LeagueData>& league) {
    SocialConsolePrint(Format("SDK league: player {0} in {1} ({2}); {3}",
                              player ? player->FirebaseID.value_or("?") : "none",
                              player ? player->LeagueID.value_or("") : "", player ? EnumName(player->JoinState()) : "",
                              SocialConsoleLeagueLine(league)));
}

// The count comes first, so an empty result still prints "0 leagues" and can be told from a
// request that has not answered yet.
void SocialConsoleLeagues(const std::vector<Shared<SdkLeague::LeagueData>>& leagues) {
    SocialConsolePrint(Format("SDK league: {0} leagues", leagues.size()));
    for (const Shared<SdkLeague::LeagueData>& league : leagues)
        SocialConsolePrint("  " + SocialConsoleLeagueLine(league));
}

} // namespace

// The command table. The string is the name the command is registered under, so a new command
// needs its entry here as well as its method.
const std::vector<ConsoleMethod>& SdkSocialCommands::Methods() {
    using ConsoleMethods::Make;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const std::vector<ConsoleMethod> methods = {
        Make("SdkMailRequest", &SdkSocialCommands::SdkMailRequest),
        Make("SdkMailList", &SdkSocialCommands::SdkMailList),
        Make("SdkMailReceive", &SdkSocialCommands::SdkMailReceive),
        Make("SdkFriendsInit", &SdkSocialCommands::SdkFriendsInit),
        Make("SdkFriendsAdd", &SdkSocialCommands::SdkFriendsAdd),
        Make("SdkFriendsAccept", &SdkSocialCommands::SdkFriendsAccept),
        Make("SdkFriendsGift", &SdkSocialCommands::SdkFriendsGift),
        Make("SdkFriendsClaim", &SdkSocialCommands::SdkFriendsClaim),
        Make("SdkInviteInit", &SdkSocialCommands::SdkInviteInit),
        Make("SdkInviteBind", &SdkSocialCommands::SdkInviteBind),
        Make("SdkLeagueInit", &SdkSocialCommands::SdkLeagueInit),
        Make("SdkLeagueRequest", &SdkSocialCommands::SdkLeagueRequest),
        Make("SdkLeagueRecommend", &SdkSocialCommands::SdkLeagueRecommend),
        Make("SdkLeagueSearch", &SdkSocialCommands::SdkLeagueSearch),
        Make("SdkLeagueCreate", &SdkSocialCommands::SdkLeagueCreate),
        Make("SdkLeagueJoin", &SdkSocialCommands::SdkLeagueJoin),
        Make("SdkLeagueLeave", &SdkSocialCommands::SdkLeagueLeave),
        Make("SdkLeagueCheckName", &SdkSocialCommands::SdkLeagueCheckName),
    };
    return methods;
}

void SdkSocialCommands::SdkMailRequest() {
    Oxa::Mail::MailSystem::Instance()->InitSystem([] { SocialConsolePrint("SDK mail: new mail"); });
}

// Returns its text instead of printing it. Each line begins with the mail's id, and an empty list
// gives "no mail" rather than a blank answer.
std::string SdkSocialCommands::SdkMailList() {
    std::vector<std::string> lines;
    for (const Shared<Oxa::Mail::MailData>& mail : Oxa::Mail::MailSystem::Instance()->GetShowEmails())
        lines.push_back(Format("{0} {1} {2}", mail->ID(), mail->title, mail->gift.ToString()));
    return lines.empty() ? "no mail" : Text::Join("\n", lines);
}

// Looks among the user's mails first and the system mails second, so a user mail wins if both hold
// the same id. An unknown id stops here with an error, before SetMailReceived is called.
void SdkSocialCommands::SdkMailReceive(std::string id) {
    const Ref<Oxa::Mail::MailSystem> mail = Oxa::Mail::MailSystem::Instance();
    Shared<Oxa::Mail::MailData> found = mail->_userMail.AllUserEmails.Get(id);
    if (!found)
        found = mail->_systemMail.AllSystemEmails.Get(id);
    if (!found)
        return SocialConsoleError("no mail " + id);
    // The callbacks copy the id because they may run after this method has returned, when its
    // parameter is gone.
    mail->SetMailReceived(
        found, [id] { SocialConsolePrint("SDK mail: received " + id); },
        [id] { SocialConsoleError("the mail " + id + " was not received"); });
}

void SdkSocialCommands::SdkFriendsInit(std::string name) {
    using namespace Oxa::Friends;
    FriendsSystem::Instance()->InitAsync(MakeShared<FriendsParams_Init>(name, "", 1), SocialConsoleFriends,
                                         SocialConsoleError);
}

// Takes a tag, the value in parentheses on the summary line, whereas accepting, gifting and
// claiming take a uid.
void SdkSocialCommands::SdkFriendsAdd(std::string tag) {
    using namespace Oxa::Friends;
    FriendsSystem::Instance()->AddAsync(MakeShared<FriendsParams_Add>(true, tag), SocialConsoleFriends,
                                        SocialConsoleError);
}

void SdkSocialCommands::SdkFriendsAccept(std::string uid) {
    using namespace Oxa::Friends;
    FriendsSystem::Instance()->AcceptAsync(MakeShared<FriendsParams_Accept>(uid), SocialConsoleFriends,
                                           SocialConsoleError);
}

void SdkSocialCommands::SdkFriendsGift(std::string uid) {
    using namespace Oxa::Friends;
    FriendsSystem::Instance()->SendGiftAsync(MakeShared<FriendsParams_SendGift>(uid), SocialConsoleFriends,
                                             SocialConsoleError);
}

void SdkSocialCommands::SdkFriendsClaim(std::string uid) {
    using namespace Oxa::Friends;
    // This answer brings a claim result along with the friends data, so SocialConsoleFriends does
    // not fit as the callback itself. The lambda prints the claim state, then hands the data on to
    // it.
    FriendsSystem::Instance()->ClaimGiftAsync(
        MakeShared<FriendsParams_ClaimGift>(uid),
        [](const ClaimGiftResult<>& result, const FriendsData<>& data) {
            SocialConsolePrint(Format("SDK friends: claim {0}", EnumName(result.claimState)));
            SocialConsoleFriends(data);
        },
        SocialConsoleError);
}

void SdkSocialCommands::SdkInviteInit(std::string name) {
    using namespace Oxa::InvitePlayer;
    InvitePlayerSystem::Instance()->InitAsync(
        MakeShared<InvitePlayerParams_Init>(DateTimeOffset::UtcNow(), name, std::nullopt, 1), SocialConsoleInvite,
        SocialConsoleError);
}

void SdkSocialCommands::SdkInviteBind(std::string tag) {
    using namespace Oxa::InvitePlayer;
    InvitePlayerSystem::Instance()->BindInviterAsync(MakeShared<InvitePlayerParams_BindInviter>(tag),
                                                     SocialConsoleInvite, SocialConsoleError);
}

void SdkSocialCommands::SdkLeagueInit(std::string name, int score) {
    SdkLeague::LeagueSystem::Instance()->InitLeagueAsync(
        MakeShared<SdkLeague::InitCloudFuncParams>(name, std::nullopt, score), SocialConsolePlayerLeague,
        SocialConsoleError, VarnekConsts::ChatDatabaseUrl);
}

void SdkSocialCommands::SdkLeagueRequest() {
    SdkLeague::LeagueSystem::Instance()->RequestMyselfLeagueAsync(SocialConsolePlayerLeague, SocialConsoleError);
}

void SdkSocialCommands::SdkLeagueRecommend(int count) {
    SdkLeague::LeagueSystem::Instance()->RecomendLeagueAsync(MakeShared<SdkLeague::RecommendCloudFuncParams>(count),
                                                             SocialConsoleLeagues, SocialConsoleError);
}

void SdkSocialCommands::SdkLeagueSearch(std::string key) {
    SdkLeague::LeagueSystem::Instance()->SearchLeagueAsync(MakeShared<SdkLeague::SearchCloudFuncParams>(key, 20),
                                                           SocialConsoleLeagues, SocialConsoleError);
}

// The name is checked locally first, so a refused one never becomes a request. SdkLeagueCheckName
// applies the same test without creating anything.
void SdkSocialCommands::SdkLeagueCreate(std::string name) {
    if (!SdkLeague::LeagueSystem::IsValidLeagueName(name))
        return SocialConsoleError("the name \"" + name + "\" is refused");
    SdkLeague::LeagueSystem::Instance()->CreateLeagueAsync(
        MakeShared<SdkLeague::CreateCloudFuncParams>(name, std::nullopt, std::nullopt, "normal", "", 30, 0),
        SocialConsolePlayerLeague, SocialConsoleError);
}

void SdkSocialCommands::SdkLeagueJoin(std::string leagueId) {
    SdkLeague::LeagueSystem::Instance()->JoinLeagueAsync(MakeShared<SdkLeague::JoinCloudFuncParams>(leagueId),
                                                         SocialConsolePlayerLeague, SocialConsoleError);
}

void SdkSocialCommands::SdkLeagueLeave() {
    // The answer holds only the player and no league, hence a callback of its own. A null player
    // or an absent league id prints as an empty pair of quotes.
    SdkLeague::LeagueSystem::Instance()->LeaveLeagueAsync(
        [](const Shared<SdkLeague::LeaguePlayerData>& player) {
            SocialConsolePrint("SDK league: left; now in \"" + (player ? player->LeagueID.value_or("") : "") + "\"");
        },
        SocialConsoleError);
}

std::string SdkSocialCommands::SdkLeagueCheckName(std::string name) {
    return SdkLeague::LeagueSystem::IsValidLeagueName(name) ? "valid" : "refused";
}
