/*
 * Draws a gift by weight from a fixed table, fills the player entries that friend lists show, and
 * passes a text to the device's share sheet.
 */
#include "game/social/friends/ZoSocialGifts.h"

#include "game/sdk/bridge/ZentaSdk.h"

// The weights need not add up to 1: they sum to about 0.785, and the draw is scaled to that sum.
// An entry of weight 0 is never drawn.
const std::array<ZoGiftVO, 13> ZoGiftManager::GiftData = {{
    {"Dreamflower_3", 0.0033f},
    {"Dreamflower_2", 0.015f},
    {"Magic_Coin_1_Root", 0.285f},
    {"Life_Orb_1_Root", 0.285f},
    {"Dreamflower_1", 0.02f},
    {"Green_Tree_1", 0.02f},
    {"Green_Tree_2", 0.0033f},
    {"Elder_Tree_1", 0.0033f},
    {"Autumn_Tree_Leaf", 0.02f},
    {"Grass_1", 0},
    {"Unearthed Skeleton", 0},
    {"Dragon_Friend_0", 0.03f},
    {"Dragon_Friend_0_Fragment", 0.1f},
}};

const ZoGiftVO& ZoGiftManager::GetRandomGift(float draw) {
    float total = 0;
    for (const ZoGiftVO& gift : GiftData)
        total += gift.chance;
    // A draw of 0.5 becomes about 0.392; of the running sums 0.0033, 0.0183, 0.3033 and 0.5883,
    // the last is the first to pass it, so Life_Orb_1_Root is picked.
    const float scaled = draw * total;
    float running = 0;
    for (const ZoGiftVO& gift : GiftData) {
        running += gift.chance;
        if (running > scaled)
            return gift;
    }
    // Reached by a draw of 1, which no running sum exceeds.
    return GiftData.front();
}

const ZoGiftVO& ZoGiftManager::GetRandomGift() {
    return GetRandomGift(Random::Value());
}

// IsOwnProfile is const, so an entry can be copied but not assigned to.
ZoSocialPlayer::ZoSocialPlayer(std::string playerId, std::string playerTag, std::string playerName,
                               std::string campName, std::string profilePictureUrl, int dragonPower,
                               int dragonsDiscovered, int score, int starCount, std::string bestLevelId,
                               bool isOwnProfile)
    : PlayerID(std::move(playerId)),
      PlayerTag(std::move(playerTag)),
      PlayerName(std::move(playerName)),
      CampName(std::move(campName)),
      ProfilePictureURL(std::move(profilePictureUrl)),
      DragonPower(dragonPower),
      DragonsDiscovered(dragonsDiscovered),
      Score(score),
      StarCount(starCount),
      BestLevelID(std::move(bestLevelId)),
      IsOwnProfile(isOwnProfile) {}

void ZoNativeShare::Share(const std::string& text) {
    // The device's sheet takes the text as what is shared; there is no link of its own.
    ZentaSdk::Instance()->Share("", "", text);
}
