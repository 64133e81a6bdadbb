#pragma once

#include <random>

// Random choices from the engine's generator.
class ZoRandomExtensions {
public:
    // From `begin` up to but not including `end`; `begin` when the two are equal.
    static int Index(int begin, int end);

    // Throws for an empty list.
    template <class T>
    static T Random(const std::vector<T>& list) {
        return Lists::At(list, Index(0, Lists::Count(list)));
    }
};

class RandomExtensions {
public:
    // Shuffles with a standard generator that the caller supplies.
    template <class Generator, class T>
    static void Shuffle(Generator& rng, std::vector<T>& array) {
        for (size_t count = array.size(); count > 1; --count) {
            std::swap(array[count - 1], array[rng() % count]);
        }
    }

    // Shuffles with a fresh generator.
    template <class T>
    static void Shuffle(std::vector<T>& array) {
        std::mt19937 rng(ZoRandomExtensions::Index(0, INT32_MAX));
        Shuffle(rng, array);
    }
};
