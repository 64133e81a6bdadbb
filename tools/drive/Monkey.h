#pragma once

#include "Player.h"

class Cell;

#include <set>

// Seeded random play: merges, taps, presses, camera moves and the back key, on the board of the camp or a level and on
// the mini-game's board. The store's and the ads' sheets answer at random, as a player buys, cancels or closes them.
class Monkey {
public:
    Monkey(Session& session, uint64_t seed) : m_session(session), m_player(session), m_random(seed) {}

    void Play(float seconds);
    // The widgets pressed so far, by their paths as the state names what can be pressed.
    const std::set<std::string>& Pressed() const { return m_pressed; }

private:
    void Act();
    void PressSomething();
    void ActOnBoard();
    // False when no mini-game board is shown.
    bool ActOnMiniGame();
    void AnswerSheetsAtRandom();
    bool TryMerge(Ref<Cell> from);
    Vec2 AnyPixel();

    template <class T>
    const T& AnyOf(const std::vector<T>& items) {
        return items[m_random.Next() % items.size()];
    }

    Session& m_session;
    Player m_player;
    RandomSource m_random;
    std::set<std::string> m_pressed;
};
