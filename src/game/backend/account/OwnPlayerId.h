#pragma once

// The player's own id on the leaderboards, as the HUD keeps it for the run: the cloud id once there is one, else the
// id that the last leaderboard reply named. The HUD gives both ways in as it stands up; until then there is no id kept.
class OwnPlayerId {
public:
    // The id kept, or none while nothing keeps it.
    static inline std::function<std::optional<std::string>()> Read;
    // Keeps an id that a reply named; an empty one changes nothing.
    static inline std::function<void(const std::string&)> Keep;

    static std::optional<std::string> Get() { return Read ? Read() : std::nullopt; }
    static void Set(const std::string& id) {
        if (Keep)
            Keep(id);
    }
};
