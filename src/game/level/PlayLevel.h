#pragma once

class Level;
class LevelData;

// The level being played, for the rules above the levels: the application object registers at start-up how its
// current level is read and set, and until it has there is none.
class PlayLevel {
public:
    using Reader = Shared<Level> (*)();
    using Writer = void (*)(const Shared<Level>& level);

    // Each answers the one that it replaces.
    static Reader SetReader(Reader reader) { return std::exchange(s_reader, reader); }
    static Writer SetWriter(Writer writer) { return std::exchange(s_writer, writer); }

    // The current level and its table row; null outside an area.
    static Shared<Level> ActiveLevel();
    static Shared<LevelData> CurrentLevelData();
    // Makes the level (or none) the one being played; without a registered writer nothing is played.
    static void SetActiveLevel(const Shared<Level>& level) {
        if (s_writer)
            s_writer(level);
    }

private:
    static inline Reader s_reader = nullptr;
    static inline Writer s_writer = nullptr;
};
