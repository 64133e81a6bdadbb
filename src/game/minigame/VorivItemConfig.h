#pragma once

// TODO(mini-game): not built yet.

// One item of the mini-game.
class VorivItemConfig {
public:
    // None for a name that is not one of its items.
    static Shared<VorivItemConfig> Find(const std::string&) { return {}; }
};
