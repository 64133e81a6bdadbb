#pragma once

// A reward's name and count. The name is a currency word, a card pack or the template of a board object.
struct GiftReward {
    std::string name;
    int num = 0;

    bool operator==(const GiftReward&) const = default;
};
