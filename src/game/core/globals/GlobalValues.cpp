#include "game/core/globals/GlobalValues.h"

#include "game/core/time/ZoDate.h"
#include "game/ui/text/GuiManager.h"

float GlobalValues::RandomFloat() {
    return ::Random::Value();
}

int GlobalValues::RandomInt(int min, int max) {
    return std::min(Math::FloorToInt(Random(min, max + 0.9999f)), max);
}

int GlobalValues::DecorRandomInt(int min, int max) {
    return std::min(Math::FloorToInt(DecorRandom(min, max + 0.9999f)), max);
}

size_t GlobalValues::RandomWeightedIndex(const std::vector<float>& weights) {
    return WeightedIndexAt(weights, Random(Lists::Sum(weights)));
}

size_t GlobalValues::WeightedIndexAt(const std::vector<float>& weights, float draw) {
    float runningTotal = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        runningTotal += weights[i];
        if (runningTotal >= draw)
            return i;
    }
    GuiManager::ErrorMessage(
        "Didn't randomly pick any items in Dictionary in Globals::RandomElementWeighted(). This should be impossible.");
    return weights.size() - 1;
}

float GlobalValues::IntegerNoise(int seed) {
    const uint32_t n = uint32_t(seed ^ (seed >> 13));
    const uint32_t hash = (n * (n * n * 60493 + 19990303) + 1376312589) & 0x7FFFFFFF;
    return 1 - float(hash) / 1073741824.0f;
}

float GlobalValues::CoherentNoise(float x) {
    const int whole = Math::FloorToInt(x);
    return Lerp(IntegerNoise(whole), IntegerNoise(whole + 1), SCurve_Quintic(x - whole));
}

void GlobalValues::ReportUnknownEnumValue(const std::string& text, const std::type_info& type) {
    GuiManager::ErrorMessage("Error when trying to parse enum value from string [" + text + "] with enum type [" +
                             Demangle(type.name()) + "]");
}

bool GlobalValues::IsToday(DateTime dateTime) {
    const DateTime now = ZoDate::UtcNow();
    return dateTime.DayOfYear() == now.DayOfYear() && dateTime.Year() == now.Year();
}

int GlobalValues::DaysAgo(DateTime dateInPast) {
    return (ZoDate::UtcNow() - dateInPast).Days();
}

float GlobalValues::Truncate(float f, int decimalPlaces) {
    const float scale = std::pow(10.0f, decimalPlaces);
    return std::trunc(f * scale) / scale;
}

std::string GlobalValues::TruncateFloatString(std::string f, int truncateToNumDecimals) {
    if (!Text::Contains(f, '.'))
        f += '.';
    f.resize(f.find('.') + 1 + std::max(truncateToNumDecimals, 0), '0');
    return f;
}

std::string GlobalValues::FormatWithCommas(int64_t number) {
    return Format("{0:n0}", number);
}

std::string GlobalValues::GetRepeatedCharacterString(char c, int timesToRepeat) {
    return std::string(std::max(timesToRepeat, 0), c);
}

std::string GlobalValues::StripPathToFilename(const std::string& filepath) {
    if (!filepath.ends_with('/'))
        return filepath.substr(filepath.rfind('/') + 1);
    GuiManager::ErrorMessage("Trying to use StripPathToFilename() on a string where the last character is a '/', which "
                             "is awkward. I choose not to make this string a part of my reality: " +
                             filepath);
    return filepath;
}

std::string GlobalValues::StripExtensionFromFilename(const std::string& filename) {
    return filename.substr(0, filename.rfind('.'));
}

std::string GlobalValues::StripPathAndFileExtension(const std::string& filepath) {
    return StripExtensionFromFilename(StripPathToFilename(filepath));
}

std::string GlobalValues::BetterEscapeURL(const std::string& url) {
    return Text::UrlEncode(url);
}
