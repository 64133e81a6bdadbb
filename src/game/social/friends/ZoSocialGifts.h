#pragma once

#include "game/core/data/ZoUserModel.h"

// A gift that a friend can send, with its weight in the draw.
struct ZoGiftVO {
    std::string rewardId;
    float chance = 0;
};

// A gift between two players, as the friend server names it.
struct ZoGiftModel {
    std::string PlayerId;
    std::string GiftId;
    std::string GiftRequestKey;
};

// The gifts of friends and their draw.
class ZoGiftManager {
public:
    static const std::array<ZoGiftVO, 13> GiftData;
    // One gift by weight: `draw` from 0 to 1 picks the first entry whose running weight passes it.
    static const ZoGiftVO& GetRandomGift(float draw);
    static const ZoGiftVO& GetRandomGift();
};

// A player as a list of the friend server shows them.
struct ZoSocialPlayer {
    ZoSocialPlayer(std::string playerId, std::string playerTag, std::string playerName, std::string campName,
                   std::string profilePictureUrl, int dragonPower, int dragonsDiscovered, int score, int starCount,
                   std::string bestLevelId, bool isOwnProfile);

    std::string PlayerID;
    std::string PlayerTag;
    std::string PlayerName;
    std::string CampName;
    std::string ProfilePictureURL;
    int DragonPower = 0;
    int DragonsDiscovered = 0;
    int Score = 0;
    int StarCount = 0;
    std::string BestLevelID;
    const bool IsOwnProfile;
};

struct ZoSocialPlayerList {
    std::vector<ZoSocialPlayer> PlayerList;
};

// Hands a plain text to the device's share sheet.
class ZoNativeShare {
public:
    static void Share(const std::string& text);
};
