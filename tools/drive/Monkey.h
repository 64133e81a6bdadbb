#pragma once

#include "Player.h"

class Cell;

// Seeded random play: merges, taps, presses, camera moves and the back key.
class Monkey {
public:
    Monkey(Session& session, uint64_t seed) : m_session(session), m_player(session), m_random(seed) {}

    void Play(float seconds);

private:
    void Act();
    void PressSomething();
    void ActOnBoard();
    bool TryMerge(Ref<Cell> from);
    Vec2 AnyPixel();

    template <class T>
    const T& AnyOf(const std::vector<T>& items) {
        return items[m_random.Next() % items.size()];
    }

    Session& m_session;
    Player m_player;
    RandomSource m_random;
};
