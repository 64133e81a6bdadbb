/*
 * Supplies the two rolls and the two ways of reporting a bad index that the weighted containers
 * choose from; the reports share one text and differ only in where it goes.
 */
#include "game/core/random/WeightedDraw.h"

#include "game/core/globals/GlobalValues.h"
#include "game/core/logging/LogUtils.h"
#include "game/ui/text/GuiManager.h"

namespace {

constexpr const char* kBadWeightedIndex = "Trying to access element in WeightedList that is out of bounds.";

} // namespace

float WeightedDraw::Roll(float total) {
    return GlobalValues::Random(0.f, total);
}

float WeightedDraw::RollWithEngine(float total) {
    return Random::Range(0.f, total);
}

void WeightedDraw::ReportBadIndex() {
    GuiManager::ErrorMessage(kBadWeightedIndex);
}

void WeightedDraw::LogBadIndex() {
    LogUtils::ErrorMessage(kBadWeightedIndex);
}
