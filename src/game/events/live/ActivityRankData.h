#pragma once

#include "game/core/data/GiftReward.h"

// One row of an event leaderboard, as the server sends it.
struct Activity_Rank_PlayerData {
    int rank = 0; // 0-based, as the server counts
    std::string uid;
    std::string profile;
    std::string name;
    std::string score;
    int starCount = 0;
};

// Puts a board's rows in the order of their ranks; rows of one rank keep the order the server sent them in.
inline void SortByRank(std::vector<Activity_Rank_PlayerData>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
}

// The reward of one bracket of an event leaderboard.
struct Activity_Rank_Reward {
    int rewardLevel = 0; // 1 for the first bracket
    std::vector<GiftReward> giftRewardList;
};

namespace ActivityRank {

// The bracket of a 0-based place: 0, 1, 2, then 3 to 9, 10 to 19, and 20 on.
inline int BracketOf(int rank) {
    if (rank <= 2)
        return std::max(rank, 0);
    if (rank <= 9)
        return 3;
    return rank <= 19 ? 4 : 5;
}

// Reads the brackets of "point_rank_rewards": a list of lists of "name,count" texts, the n-th list (from 1) being
// bracket n. A text of two parts gives that reward (count 0 when it is no number), any other an empty reward in its
// place; a null list a bracket without rewards. `brackets` is emptied first, and keeps the brackets read before a
// fault. An empty text or null gives none; throws for a text that is no such list.
void ReadBrackets(const std::string& text, std::vector<Activity_Rank_Reward>& brackets);

// A profile picture name from server data is shown only when it is a plain name: letters, digits and "_".
inline bool IsPlainPictureName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace ActivityRank
