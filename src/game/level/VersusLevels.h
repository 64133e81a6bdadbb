#pragma once

// What the versus event answers of the levels that it plays, which keep their saves apart from the others. The event
// gives it as the program starts; until then no level is a versus level.
class VersusLevels {
public:
    virtual ~VersusLevels() = default;

    static const VersusLevels& Get();
    static void Give(const VersusLevels& levels);

    // Whether the level in play is the event's.
    virtual bool InPlay() const = 0;
    // Whether the level of that index is the one that the event plays now.
    virtual bool Plays(int levelIndex) const = 0;
    // Enters that level through the event, which loads it.
    virtual void Enter(int levelIndex) const = 0;
    // Marks the save of the event's level for deletion, as the level ends without a win that counts.
    virtual void DropSave() const = 0;
    // Tells the event that its level of that index was won while it is open.
    virtual void Won(int levelIndex) const = 0;
};
