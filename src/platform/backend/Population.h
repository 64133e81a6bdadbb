#pragma once

#include "engine/app/Random.h"
#include "platform/Database.h"

namespace Platform {

// One of the other players whom the server simulates. Every feature draws from the same population, so a player
// shows the same name, picture, camp, power and stars as a rival, an opponent, a club member, a friend or a sender.
struct SimulatedPlayer {
    std::string id; // "npc_<index>"
    std::string name;
    std::string profile; // a picture name such as "Profile_picture_7", without its folder
    std::string campName;
    std::string country; // a two-letter code
    int power = 0;       // the home camp's creature power
    int stars = 0;       // stars won in levels
    float keenness = 0;  // 0 (plays now and then) to 1 (plays all day)
};

// How any player looks to others: a simulated one from the population, a real one from their "play_baseinfo".
struct PlayerCard {
    std::string id;
    std::string name;
    std::string profile;
    std::string campName;
    std::string country;
    int power = 0;
    int stars = 0;
    bool simulated = false;
};

// The simulated players of a backend file. They are made on first use from the seed and lists of
// content/remote/population.json, and kept in the file, so that games that share it see the same players; the
// same seed always gives the same players.
class Population {
public:
    static constexpr const char* kIdPrefix = "npc_";
    // The most creature power and stars that a camp holds: the bounds of what a player's "play_baseinfo" may claim,
    // and of what others are shown of it. A camp of every creature at its top level stays far below them.
    static constexpr int kMostCampPower = 1'000'000;
    static constexpr int kMostStars = 100'000;

    explicit Population(Database& backend);

    static bool IsSimulated(const std::string& playerId) { return playerId.starts_with(kIdPrefix); }

    uint64_t Seed() const;
    int Count() const;
    // Throws for an index outside [0, Count()).
    const SimulatedPlayer& At(int index) const;
    std::optional<SimulatedPlayer> Find(const std::string& playerId) const;
    // The card of any player, real or simulated; a real player who has no "play_baseinfo" yet gets a default name.
    PlayerCard Card(const std::string& playerId) const;

    // A generator that always gives the same sequence for the same seed and purpose, such as
    // {"pk", eventKey, playerId, "3"}.
    RandomSource Random(std::initializer_list<std::string_view> purpose) const;
    // `count` distinct players drawn for a purpose, each accepted by `accept` when given.
    std::vector<int> Draw(std::initializer_list<std::string_view> purpose, int count,
                          const std::function<bool(const SimulatedPlayer&)>& accept = {}) const;
    // How far (0 to 1) a simulated player has got, at `now`, through a window that it plays in. The curve is the
    // player's own for that purpose: keen players start early and keep on, others come in bursts and may stop short.
    float Progress(const SimulatedPlayer& player, std::string_view purpose, const DateTime& start, const DateTime& end,
                   const DateTime& now) const;

private:
    void Make();

    Database& m_backend;
    mutable std::vector<SimulatedPlayer> m_players;
    mutable uint64_t m_seed = 0;
    void Load() const;
};

} // namespace Platform
