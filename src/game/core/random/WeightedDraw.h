#pragma once

// The draw that every weighted container shares.
class WeightedDraw {
public:
    // A number from zero up to `total`, from the game's shared generator or from the engine's.
    static float Roll(float total);
    static float RollWithEngine(float total);

    // The first entry at which the running sum of weights reaches `roll`, or -1 when it never does.
    template <class Entries, class WeightOf>
    static int Find(const Entries& entries, float roll, WeightOf weightOf) {
        float runningSum = 0;
        return Lists::FindIndex(entries, [&](const auto& entry) {
            runningSum += weightOf(entry);
            return runningSum >= roll;
        });
    }

    static void ReportBadIndex();
    static void LogBadIndex();
};
