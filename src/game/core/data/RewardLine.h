#pragma once

// A reward as plain data: what the bottom reads from configuration or keeps in a record, before the economy turns it
// into a reward that grants itself.
struct RewardLine {
    std::string prefabName;
    int count = 0;
    std::string source; // Picks the label of a loot orb.

    bool operator==(const RewardLine&) const = default;
};
