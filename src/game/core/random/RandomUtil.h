/*
 * Builds number draws, single picks, removals and shuffled copies on one source, RandomFloat,
 * which the other functions reach through Random or RandomInt.
 */
#pragma once

#include "game/core/random/WeightedDraw.h"

namespace Oxa {

// The SDK module's random helpers, with a generator of their own. An empty list or map gives a default value.
class RandomUtil {
public:
    static float Random(float min, float max) { return (max - min) * RandomFloat() + min; }
    static float Random(float max) { return Random(0, max); }
    static float RandomFloat();
    static bool Chance(float chanceOfSuccess) { return chanceOfSuccess >= RandomFloat(); }
    // Both ends are included.
    static int RandomInt(int min, int max);

    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        // The upper end is the last index, not the count, because RandomInt includes both ends.
        return list.empty() ? T() : list[RandomInt(0, Lists::Count(list) - 1)];
    }

    template <class T>
    static T RemoveRandomElement(std::vector<T>& list) {
        if (list.empty()) {
            return T();
        }
        const int index = RandomInt(0, Lists::Count(list) - 1);
        T removed = std::move(list[index]);
        Lists::RemoveAt(list, index);
        return removed;
    }

    template <class T>
    static T RandomElementWeighted(const OrderedMap<T, float>& weightedList) {
        if (weightedList.empty()) {
            return T();
        }
        // Values and Keys must list the entries in the same order, since an index found among the
        // weights is used on the keys.
        const std::vector<float> weights = weightedList.Values();
        // With weights 1, 2 and 3 the roll is scaled to 6; a roll of 2.5 passes the first running
        // sum, 1, and stops at the second, 3, giving index 1.
        const int index = WeightedDraw::Find(weights, Random(Lists::Sum(weights)), std::identity());
        if (index < 0) {
            LogNothingPicked();
            return weightedList.Keys().back();
        }
        return weightedList.Keys()[index];
    }

    // Takes the list by value, so that emptying it leaves the caller's list as it was.
    template <class T>
    static std::vector<T> RandomizedListCopy(std::vector<T> list) {
        std::vector<T> shuffled;
        while (!list.empty()) {
            shuffled.push_back(RemoveRandomElement(list));
        }
        return shuffled;
    }

private:
    static void LogNothingPicked();
};

} // namespace Oxa
