/*
 * Fills a float range from table text or saved data, draws from it through GlobalValues and writes
 * it back out in either form.
 */
#include "game/core/random/RangeF.h"

#include "game/core/data/UExt.h"
#include "game/core/globals/GlobalValues.h"
#include "game/persistence/records/ValueRecords.h"

RangeF::RangeF(const std::string& json) {
    const std::vector<std::string> parts = Text::Split(json, ',');
    // A single part is both front and back, so "4" gives 4 to 4. Three or more parts leave both
    // ends at 0.
    if (parts.size() <= 2)
        *this = {UExt::Float(parts.front()), UExt::Float(parts.back())};
}

RangeF::RangeF(const Shared<SaveData_RangeF>& data) : Min(data->m_min), Max(data->m_max) {}

float RangeF::Random() const {
    return GlobalValues::Random(Min, Max);
}

float RangeF::DecorRandom() const {
    return GlobalValues::DecorRandom(Min, Max);
}

std::string RangeF::ToString() const {
    return Format("RangeF: ({0}, {1})", Min, Max);
}

Shared<SaveData_RangeF> RangeF::GetSaveDataObject() const {
    const auto data = MakeShared<SaveData_RangeF>();
    data->m_min = Min;
    data->m_max = Max;
    return data;
}
