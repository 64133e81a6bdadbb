#pragma once

#include "game/core/data/FogGroupID.h"

class DrawnObject;

// What the event being played changes in the world's objects, as the events answer at start-up: the kinds that it
// makes in place of others, the kinds that it keeps from becoming wonder items, whether it hides the points that merges
// make, which objects it lights, and what its keyed clouds cost. An answer that none gives changes nothing.
struct EventLevelRules {
    // The kind made in place of one of that kind, or of what a harvest of that kind gives; none where the event makes
    // no change.
    static inline std::function<std::optional<std::string>(const std::string& prefabName)> MadeInstead;
    static inline std::function<std::optional<std::string>(const std::string& prefabName)> HarvestedInstead;
    static inline std::function<bool(const std::string& prefabName)> KeepsFromWonders;
    static inline std::function<bool()> HidesMergePoints;
    static inline std::function<bool(Ref<DrawnObject>)> Lights;
    // What it costs, in gems, to open a keyed cloud of the event without its key; 0 when it cannot be bought.
    static inline std::function<int(FogGroupID)> CloudGemPrice;
};
