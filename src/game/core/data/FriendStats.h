#pragma once

// The numbers that the friend server keeps of a player, as its stats record carries them.
namespace ZoNakamaFriendApi::Payload {
struct Stats {
    std::string best_level;
    int dragon_power = 0;
    int dragons_discovered = 0;
    int score = 0;
    int stars = 0;
};
} // namespace ZoNakamaFriendApi::Payload
