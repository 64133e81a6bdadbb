#pragma once

#include "game/devtools/ConsoleMethod.h"

// Console commands that reach the SDK's social modules, which no feature of the game calls: mail, friends, invites
// and the SDK's league on the backend of the signed-in account. Replies are printed into the console when they arrive.
class SdkSocialCommands {
public:
    static const std::vector<ConsoleMethod>& Methods();

    // Reads the three mail documents and merges the broadcast mails.
    static void SdkMailRequest();
    // The mails to show, newest first: id, title and gifts, one a line.
    static std::string SdkMailList();
    // Takes the gifts of a mail, by its id.
    static void SdkMailReceive(std::string id);

    static void SdkFriendsInit(std::string name);
    static void SdkFriendsAdd(std::string tag);
    static void SdkFriendsAccept(std::string uid);
    static void SdkFriendsGift(std::string uid);
    static void SdkFriendsClaim(std::string uid);

    static void SdkInviteInit(std::string name);
    static void SdkInviteBind(std::string tag);

    // The SDK's own league module, on the club chat's database.
    static void SdkLeagueInit(std::string name, int score);
    static void SdkLeagueRequest();
    static void SdkLeagueRecommend(int count);
    static void SdkLeagueSearch(std::string key);
    static void SdkLeagueCreate(std::string name);
    static void SdkLeagueJoin(std::string leagueId);
    static void SdkLeagueLeave();
    // Whether a host's create form would take the name.
    static std::string SdkLeagueCheckName(std::string name);
};
