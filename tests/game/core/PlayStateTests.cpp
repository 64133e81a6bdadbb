/*
 * Checks that the state of play passes each query on to its source, and what it answers without
 * one. A table pairs each query with the name of the source's answer it depends on. A source that
 * is true for one name alone is then run against the whole table, so a query wired to the wrong
 * answer shows up.
 */
#include "game/core/play/PlayState.h"

#include <gmock/gmock.h>

namespace {

// A source that answers true to one area query alone, and names the level "L" when it answers that a level exists.
class OneTrueArea final : public PlayState::AreaSource {
public:
    // The query is matched by exact text against the names below, so a misspelled one makes a
    // source that answers false to everything.
    explicit OneTrueArea(std::string query) : m_query(std::move(query)) {}

    std::string CurrentLevelID() const override { return Is("CurrentLevelDataExists") ? "L" : ""; }
    bool CurrentLevelDataExists() const override { return Is("CurrentLevelDataExists"); }
    bool InAHomeArea() const override { return Is("InAHomeArea"); }
    bool InAwayLevel() const override { return Is("InAwayLevel"); }
    bool InHomeCampArea() const override { return Is("InHomeCampArea"); }
    bool InAnEventArea() const override { return Is("InAnEventArea"); }
    bool InAnEventArea_Type1_ResourceCollection() const override {
        return Is("InAnEventArea_Type1_ResourceCollection");
    }
    bool InAChallengeArea() const override { return Is("InAChallengeArea"); }
    bool ShouldSaveInLevel() const override { return Is("ShouldSaveInLevel"); }
    bool IsLoaded() const override { return Is("IsLoaded"); }
    bool IsSimulationPaused() const override { return Is("IsSimulationPaused"); }

private:
    bool Is(const char* query) const { return m_query == query; }
    std::string m_query;
};

// Every query of the state of play that a source answers, by the name of the source's answer it must pass on.
const std::vector<std::pair<std::string, bool (*)()>> kQueries = {
    {"CurrentLevelDataExists", &PlayState::CurrentLevelDataExists},
    {"CurrentLevelDataExists", &PlayState::InLevelOrHome},
    {"InAHomeArea", &PlayState::InAHomeArea},
    {"InAwayLevel", &PlayState::InAwayLevel},
    {"InHomeCampArea", &PlayState::InHomeCampArea},
    {"InAnEventArea", &PlayState::InAnEventArea},
    {"InAnEventArea_Type1_ResourceCollection", &PlayState::InAnEventArea_Type1_ResourceCollection},
    {"InAChallengeArea", &PlayState::InAChallengeArea},
    {"ShouldSaveInLevel", &PlayState::ShouldSaveInLevel},
    {"IsLoaded", &PlayState::IsLoaded},
    {"IsSimulationPaused", &PlayState::IsSimulationPaused},
};

class PlayStateArea : public testing::Test {
protected:
    // The source and the pause flag belong to the whole program, so both are put back even after a
    // failed case.
    ~PlayStateArea() override {
        PlayState::SetAreaSource(m_before);
        PlayState::PausedByPlayer = false;
    }

    // Setting a source returns the one before it, so this one line clears the source ahead of each
    // case and remembers what to restore.
    const PlayState::AreaSource* m_before = PlayState::SetAreaSource(nullptr);
};

} // namespace

TEST_F(PlayStateArea, WithoutASourceThereIsNoAreaAndOnlyThePlayerPausesTheSimulation) {
    for (const auto& [name, query] : kQueries)
        EXPECT_FALSE(query()) << name;
    EXPECT_EQ(PlayState::CurrentLevelID(), "");
    // Set only after the loop, which expects every query, the pause included, to be false.
    PlayState::PausedByPlayer = true;
    EXPECT_TRUE(PlayState::IsSimulationPaused());
}

TEST_F(PlayStateArea, EachQueryPassesOnItsOwnAnswerOfTheSource) {
    for (const auto& [answer, unused] : kQueries) {
        // The source lives for one turn of the loop while the state of play holds a pointer to it,
        // hence the reset to null after the last turn.
        const OneTrueArea source(answer);
        PlayState::SetAreaSource(&source);
        // Eleven queries against eleven answers also catch a query that is true too often. Two
        // rows share the name CurrentLevelDataExists, so that answer makes both of their queries
        // true.
        for (const auto& [name, query] : kQueries)
            EXPECT_EQ(query(), name == answer) << name << " with " << answer << " true";
        EXPECT_EQ(PlayState::CurrentLevelID(), answer == "CurrentLevelDataExists" ? "L" : "") << answer;
    }
    PlayState::SetAreaSource(nullptr);
}
