#pragma once

class Level;
class LevelData;

// The level being played, for the rules above the levels: the application object registers at start-up how its
// current level is read, and until it has there is none.
class PlayLevel {
public:
    using Reader = Shared<Level> (*)();

    // Answers the reader that it replaces.
    static Reader SetReader(Reader reader) { return std::exchange(s_reader, reader); }

    // The current level and its table row; null outside an area.
    static Shared<Level> ActiveLevel();
    static Shared<LevelData> CurrentLevelData();

private:
    static inline Reader s_reader = nullptr;
};
