#include "game/core/globals/GlobalValues.h"

#include "game/core/debug/DebugSystem.h"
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

namespace {

constexpr float k_defaultUIBoundsSize = 1.2f;

template <class Shape>
std::optional<Bounds> UniteBounds(const std::vector<Ref<Shape>>& shapes, std::optional<Bounds> total = {}) {
    for (const Ref<Shape>& shape : shapes) {
        if (total)
            total->Encapsulate(shape->WorldBounds());
        else
            total = shape->WorldBounds();
    }
    return total;
}

} // namespace

Bounds GlobalValues::GetTotalBounds(Ref<SceneObject> object) {
    if (!object->IsActiveInHierarchy())
        return {{}, Vec3::One()};
    const auto total = UniteBounds(object->GetComponentsInChildren<WorldText>(),
                                   UniteBounds(object->GetComponentsInChildren<SpriteRenderer>()));
    if (!total)
        GuiManager::ErrorMessage("Trying to get the bounds of something with no sprite or mesh renderers: " +
                                 object->Name());
    return total.value_or(Bounds());
}

Bounds GlobalValues::GetTotalColliderBounds(Ref<SceneObject> object) {
    if (!object->IsActiveInHierarchy())
        return {{}, Vec3::One()};
    const auto total = UniteBounds(object->GetComponentsInChildren<Collider>());
    if (!total)
        GuiManager::ErrorMessage("Trying to get the collider bounds of something with no colliders: " + object->Name());
    return total.value_or(Bounds());
}

Bounds GlobalValues::GetUITotalBounds(Ref<SceneObject> superAnchor) {
    const Affine worldToAnchor = superAnchor->LocalToWorld().Inverse();
    const Vec2 anchorScale{std::abs(superAnchor->LocalScale().x), std::abs(superAnchor->LocalScale().y)};
    std::optional<Rect> total;
    for (const Ref<SpriteRenderer>& sprite : superAnchor->GetComponentsInChildren<SpriteRenderer>()) {
        if (!sprite->picture || !sprite->Object()->IsActiveInHierarchy())
            continue;
        const Rect local = (worldToAnchor * sprite->Object()->LocalToWorld()).Enclose(sprite->LocalRect());
        const Rect scaled{local.min.Scaled(anchorScale), local.max.Scaled(anchorScale)};
        total = total ? total->Union(scaled) : scaled;
    }
    return total ? Bounds::FromMinMax(total->min, total->max) : Bounds({}, Vec3::One() * k_defaultUIBoundsSize);
}

Vec3 GlobalValues::InfinityAndNaNCheck(Vec3 vec) {
    if (std::isfinite(vec.x) && std::isfinite(vec.y) && std::isfinite(vec.z))
        return vec;
    GuiManager::ErrorMessage(Format("Found vector with NaN or Infinity:({0}, {1}, {2})", vec.x, vec.y, vec.z));
    const auto finiteOrZero = [](float value) { return std::isfinite(value) ? value : 0; };
    return {finiteOrZero(vec.x), finiteOrZero(vec.y), finiteOrZero(vec.z)};
}

Vec2 GlobalValues::InfinityAndNaNCheck(Vec2 vec) {
    return InfinityAndNaNCheck(Vec3(vec)).XY();
}

void GlobalValues::SetVisibility(Ref<SceneObject> object, VisibilityID visibility) {
    for (const Ref<SpriteRenderer>& sprite : object->GetComponentsInChildren<SpriteRenderer>())
        sprite->SetEnabled(visibility == VisibilityID::Visible);
}

void GlobalValues::SetLayerOnAll(Ref<SceneObject> object, int layer) {
    object->SetLayerRecursively(layer);
}

void GlobalValues::SetGrayOnAll(Ref<SceneObject> object, bool gray) {
    for (const Ref<SpriteRenderer>& sprite : object->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->SetGrey(gray);
}

void GlobalValues::LogVantelMessage(const std::string& message) {
    if (DebugSystem::PrintDebugLogMessages)
        Log::Info(message);
}
