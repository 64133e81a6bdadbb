/*
 * Describes the tree event and the card album as one JSON object, read from their two live systems
 * at the moment of the call. Lists and sums are gathered first and then placed under "tree" and
 * "album".
 */
#include "GameState.h"

#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/TumlinsTreeSystem.h"

Json DescribeCollections() {
    using Activity::CollectCard::CollectCardSystem;
    const Ref<TumlinsTreeSystem> tree = TumlinsTreeSystem::Instance();
    const CollectCardSystem& album = CollectCardSystem::Instance();
    // "copies" adds up the counts, while "owned" below is the number of entries: three of one card
    // and one of another give 4 copies and 2 owned.
    int copies = 0;
    for (const auto& [card, count] : album.saveCardDic)
        copies += count;
    Json jokers = Json::Array();
    int usableJokers = 0;
    for (const auto& joker : album.JokeyCardList) {
        jokers.Push(joker.jokeyCardName);
        usableJokers += album.IsJokerUsable(joker) ? 1 : 0;
    }
    Json claimed = Json::Array();
    // A group can have an entry whose flag is false, so being in the dictionary is not enough to
    // count as claimed.
    for (const auto& [group, done] : album.hasClaimGroupRewards)
        if (done)
            claimed.Push(group);
    // "in_tier" is the part of the total earned since the last tier: a total of 130 with a last
    // tier at 100 gives 30.
    return Json::Object({{"tree", Json::Object({{"open", tree->PowerEnoughToOpen()},
                                                {"tier", tree->CurrentTier},
                                                {"score", tree->TotalScore},
                                                {"in_tier", tree->TotalScore - tree->LastTierScore()},
                                                {"tier_needs", tree->InTierScore()}})},
                         {"album", Json::Object({{"state", EnumName(album.collectActivityState)},
                                                 {"season", album.curSeason},
                                                 {"owned", static_cast<int>(album.saveCardDic.Count())},
                                                 {"cards", static_cast<int>(album.GetCurSeasonCommonCardDic().Count())},
                                                 {"copies", copies},
                                                 {"new", static_cast<int>(album.newGetCardList.size())},
                                                 {"jokers", jokers},
                                                 {"usable_jokers", usableJokers},
                                                 {"claimed_groups", claimed},
                                                 {"final_claimed", album.hasClaimFinalReward}})}});
}
