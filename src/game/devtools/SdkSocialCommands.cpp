#include "game/devtools/SdkSocialCommands.h"

#include "game/devtools/DeveloperConsole.h"
#include "game/sdk/social/FriendsSystem.h"
#include "game/sdk/social/InvitePlayerSystem.h"
#include "game/sdk/social/MailSystem.h"

namespace {

void SocialConsolePrint(const std::string& text) {
    if (const Ref<DeveloperConsole> console = DeveloperConsole::Instance())
        return console->PrintToConsole(text);
    Log::Info(text);
}

void SocialConsoleError(const std::string& error) {
    SocialConsolePrint("SDK social: " + error);
}

void SocialConsoleFriends(const Oxa::Friends::FriendsData<>& data) {
    SocialConsolePrint(Format("Friends of {0} ({1}): {2} friends, {3} asking, {4} asked, {5} gifts waiting",
                              data.profile.name, data.tag, data.friends.Count(), data.applicationList.Count(),
                              data.sendList.Count(), data.receiveGifts.size()));
    for (const auto& [uid, entry] : data.applicationList)
        SocialConsolePrint(Format("  asking: {0} {1}", uid, entry.profile.name));
    for (const auto& [uid, entry] : data.friends)
        SocialConsolePrint(Format("  friend: {0} {1}", uid, entry.profile.name));
}

void SocialConsoleInvite(const Oxa::InvitePlayer::InvitePlayerData<>& record) {
    SocialConsolePrint(Format("Invites of {0} ({1}): inviter {2}, {3} invitees, fruit {4}/{5}", record.profile.name,
                              record.tag, record.inviter_uid.empty() ? "none" : record.inviter_uid,
                              record.friends.Count(), record.fruitInfo.claim_count, record.fruitInfo.total_count));
}

} // namespace

const std::vector<ConsoleMethod>& SdkSocialCommands::Methods() {
    using ConsoleMethods::Make;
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
    };
    return methods;
}

void SdkSocialCommands::SdkMailRequest() {
    Oxa::Mail::MailSystem::Instance()->InitSystem([] { SocialConsolePrint("SDK mail: new mail"); });
}

std::string SdkSocialCommands::SdkMailList() {
    std::vector<std::string> lines;
    for (const Shared<Oxa::Mail::MailData>& mail : Oxa::Mail::MailSystem::Instance()->GetShowEmails())
        lines.push_back(Format("{0} {1} {2}", mail->ID(), mail->title, mail->gift.ToString()));
    return lines.empty() ? "no mail" : Text::Join("\n", lines);
}

void SdkSocialCommands::SdkMailReceive(std::string id) {
    const Ref<Oxa::Mail::MailSystem> mail = Oxa::Mail::MailSystem::Instance();
    Shared<Oxa::Mail::MailData> found = mail->_userMail.AllUserEmails.Get(id);
    if (!found)
        found = mail->_systemMail.AllSystemEmails.Get(id);
    if (!found)
        return SocialConsoleError("no mail " + id);
    mail->SetMailReceived(
        found, [id] { SocialConsolePrint("SDK mail: received " + id); },
        [id] { SocialConsoleError("the mail " + id + " was not received"); });
}

void SdkSocialCommands::SdkFriendsInit(std::string name) {
    using namespace Oxa::Friends;
    FriendsSystem::Instance()->InitAsync(MakeShared<FriendsParams_Init>(name, "", 1), SocialConsoleFriends,
                                         SocialConsoleError);
}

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
