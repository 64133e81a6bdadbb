#pragma once

#include "Player.h"
#include "game/core/data/IntVector2.h"

// Plays by the objects' names in place of their cells, so that a script holds wherever chance puts things. Where there
// is nothing to do, nothing is done: the script's expectations tell whether that was all right.
class Tactics {
public:
    explicit Tactics(Session& session) : m_session(session), m_player(session) {}

    // Lays out and makes merges of at least that many, for as long as there are any, or until it has made that many
    // drags: a board that keeps bringing more (a timed run's rain) would otherwise keep it going to the run's end.
    void MergeAll(const std::string& name, int groupSize, std::optional<int> mostDrags = std::nullopt);
    // Taps every one that stands on living land now, and lets that much time pass after each.
    void TapEach(const std::string& name, int times, float pauseSeconds);
    void Bring(const std::string& name, IntVector2 cell);

private:
    void Move(IntVector2 from, IntVector2 to);
    void WaitUntilUncovered(IntVector2 position);

    Session& m_session;
    Player m_player;
};
