#pragma once

NAMED_ENUM(VisibilityID, Visible = 0, Invisible = 1);

// The shared values and helpers that know nothing of the world: the random source, noise and curves, names of enum
// members, dates, numbers and text, and the bounds, visibility and layers of scene objects. `Globals` offers them
// beside its helpers for world objects.

class GlobalValues {
public:
    static constexpr float k_FloatPrecision = 1e-8f;
    static constexpr float k_DegreesToRadians = 0.017453292f;
    static constexpr float k_RadiansToDegrees = 57.29578f;
    static inline const std::string k_defaultDialogTextColorRed = "[63020B]";

    // Random draws.
    static float RandomFloat();
    static float Random(float min, float max) { return (max - min) * RandomFloat() + min; }
    static float Random(float max) { return Random(0, max); }
    // Both ends included.
    static int RandomInt(int min, int max);
    static bool Chance(float chanceOfSuccess) { return RandomFloat() <= chanceOfSuccess; }
    static bool CoinFlip() { return RandomFloat() > 0.5f; }
    static float RandomSignFlip(float f) { return CoinFlip() ? f : 0 - f; }

    // Draws for what only decorates (floating texts, shakes, wiggles, fireworks, sounds), from a generator of their
    // own: they never move the draws above, so a panel that plays an effect changes no outcome of play.
    static float DecorRandom(float min, float max) { return ::Random::Decor::Range(min, max); }
    static float DecorRandom(float max) { return DecorRandom(0, max); }
    // Both ends included.
    static int DecorRandomInt(int min, int max);
    static bool DecorChance(float chanceOfSuccess) { return ::Random::Decor::Value() <= chanceOfSuccess; }
    static bool DecorCoinFlip() { return ::Random::Decor::Value() > 0.5f; }

    template <class T>
    static T DecorRandomElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list[DecorRandomInt(0, int(list.size()) - 1)];
    }

    template <class Weighted>
    static auto DecorRandomElementWeighted(const Weighted& weightedList) {
        std::vector<std::remove_cvref_t<decltype(weightedList.begin()->first)>> keys;
        std::vector<float> weights;
        for (const auto& [key, weight] : weightedList) {
            keys.push_back(key);
            weights.push_back(weight);
        }
        return keys.empty() ? typename decltype(keys)::value_type{}
                            : keys[WeightedIndexAt(weights, DecorRandom(Lists::Sum(weights)))];
    }

    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        return list.empty() ? T{} : list[RandomIndex(list.size())];
    }

    template <class T>
    static T RemoveRandomElement(std::vector<T>& list) {
        if (list.empty())
            return T{};
        const auto picked = list.begin() + RandomIndex(list.size());
        T element = std::move(*picked);
        list.erase(picked);
        return element;
    }

    template <class T>
    static std::vector<T> RandomizedListCopy(std::vector<T> list) {
        std::vector<T> shuffled;
        shuffled.reserve(list.size());
        while (!list.empty())
            shuffled.push_back(RemoveRandomElement(list));
        return shuffled;
    }

    // Takes any sequence of (key, weight) pairs.
    template <class Weighted>
    static auto RandomElementWeighted(const Weighted& weightedList) {
        std::vector<std::remove_cvref_t<decltype(weightedList.begin()->first)>> keys;
        std::vector<float> weights;
        for (const auto& [key, weight] : weightedList) {
            keys.push_back(key);
            weights.push_back(weight);
        }
        return keys.empty() ? typename decltype(keys)::value_type{} : keys[RandomWeightedIndex(weights)];
    }

    // Noise and curves.
    static float IntegerNoise(int seed);
    static float CoherentNoise(float x);
    static float SCurve_Cubic(float x) { return x * x * (3 - 2 * x); }
    static float SCurve_Quintic(float x) { return x * x * x * (10 + x * (6 * x - 15)); }
    static float Lerp(float a, float b, float weight) { return b * weight + (1 - weight) * a; }
    static double LerpDouble(double a, double b, double weight) { return b * weight + (1 - weight) * a; }

    // Reports a name that is no member and gives the value 0.
    template <class E>
    static E GetEnumValue(const std::string& enumValue) {
        if (const std::optional<E> value = EnumParse<E>(enumValue))
            return *value;
        ReportUnknownEnumValue(enumValue, typeid(E));
        return E{};
    }

    // Dates, numbers and text.
    static bool IsToday(DateTime dateTime);
    static int DaysAgo(DateTime dateInPast);
    static bool IsEven(int num) { return (num & 1) == 0; }
    static bool IsOdd(int num) { return num % 2 == 1; }
    static float GetRemainder(float f) { return std::abs(f) - std::floor(std::abs(f)); }
    static bool IsFloatNearZero(float f) { return std::abs(f) < k_FloatPrecision; }
    static float Truncate(float f, int decimalPlaces);
    static std::string TruncateFloatString(std::string f, int truncateToNumDecimals);
    static std::string FormatWithCommas(int64_t number);
    static std::string GetRepeatedCharacterString(char c, int timesToRepeat);
    static std::string StripPathToFilename(const std::string& filepath);
    static std::string StripExtensionFromFilename(const std::string& filename);
    static std::string StripPathAndFileExtension(const std::string& filepath);
    static std::string BetterEscapeURL(const std::string& url);

    // Scene objects: bounds, visibility and layers.
    static Bounds GetTotalBounds(Ref<SceneObject> object);
    static Bounds GetTotalColliderBounds(Ref<SceneObject> object);
    static Bounds GetUITotalBounds(Ref<SceneObject> superAnchor);
    static Vec3 InfinityAndNaNCheck(Vec3 vec);
    static Vec2 InfinityAndNaNCheck(Vec2 vec);
    static void SetVisibility(Ref<SceneObject> object, VisibilityID visibility);
    static void SetLayerOnAll(Ref<SceneObject> object, int layer);
    // Draws every sprite below the object grey, as the icons of locked shop rows are, or in colour again.
    static void SetGrayOnAll(Ref<SceneObject> object, bool gray);

    // Written to the log only while the developer's switch prints debug messages.
    static void LogVantelMessage(const std::string& message);

protected:
    static int RandomIndex(size_t count) { return RandomInt(0, int(count) - 1); }
    static size_t RandomWeightedIndex(const std::vector<float>& weights);
    static size_t WeightedIndexAt(const std::vector<float>& weights, float draw);
    static void ReportUnknownEnumValue(const std::string& text, const std::type_info& type);
};
