#pragma once

#include "GameState.h"
#include "Holdings.h"
#include "Monkey.h"
#include "Player.h"
#include "Tactics.h"

// Runs the lines of a play script (docs/driver.md).
class Script {
public:
    Script(Session& session, uint64_t seed)
        : m_session(session), m_player(session), m_tactics(session), m_monkey(session, seed), m_held(session) {
        WatchSaves();
    }

    // Throws an Error with the reason when the command fails.
    void Run(const std::string& line);

private:
    using Words = std::vector<std::string>;

    struct Command {
        const char* name;
        // Negative for any number.
        int argumentCount;
        void (*run)(Script&, const Words&);
    };

    static std::span<const Command> Commands();
    static Words SplitWords(const std::string& line);
    void Expect(const std::string& pointer, const std::string& value) const;

    Session& m_session;
    Player m_player;
    Tactics m_tactics;
    Monkey m_monkey;
    HoldingsRecorder m_held;
};
