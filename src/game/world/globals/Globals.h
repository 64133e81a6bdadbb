#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/patterns/Singleton.h"
#include "game/economy/currency/CurrencyID.h"
#include "game/world/objects/ObjectEnums.h"

class DrawnObject;
class LootTable;
class MatchObjectDefinition;
class MetaCell;
class Monster;

NAMED_ENUM(ObjectPlacementMoveTypeID, Swoop = 0, Jump = 1);
NAMED_ENUM(VisibilityID, Visible = 0, Invisible = 1);

// The game's shared tuning values, its random source and the helpers that create, place and measure world objects.

class Globals : public Singleton<Globals> {
public:
    static constexpr int k_minFreeLivingTiles = 2;
    static constexpr int k_minFreeLivingTilesToInitiateHarvests = 3;
    static constexpr int k_minFreeLivingTilesForBeingToCreateObjects = 5;
    static constexpr float k_chanceOfTier2HomeEggProxyChest = 0.2f;
    static constexpr float k_FloatPrecision = 1e-8f;
    static constexpr float k_DegreesToRadians = 0.017453292f;
    static constexpr float k_RadiansToDegrees = 57.29578f;
    static inline const std::string k_defaultDialogTextColorRed = "[63020B]";
    static inline const std::string k_LEVEL_EGG = "LEVEL_EGG";
    static inline const std::string k_DEFAULT_EGG = "Dragon_Crimson_0";

    // Written by Init.
    static inline UberDictionary<CurrencyID, int> CurrencyBaseStorageAmounts{"CurrencyBaseStorageAmounts", "Globals"};
    static inline float k_chanceToGetFreeItemOnLevelRecomplete = 0;
    static inline bool DropBonusPoints_InHomeLevels = false;
    static inline bool DropBonusPoints_InAwayLevels = false;
    static inline int DropBonusPoints_MinStars = 0;
    static inline float k_rareEggChance = 0;
    static inline float k_pickAndChoose_EliteNestChance = 0;
    static inline float k_pickAndChoose_ExaltedNestChance = 0;
    static inline float k_pickAndChoose_BasicEggIsFreeChance = 0;
    static inline float k_pickAndChoose_BasicEggIsFreeChance_VictoryChest = 0;
    static inline float k_pickAndChoose_ChanceOfBasicEggIfNotFree = 0;

    static void Init();
    static float k_minDragonPowerMultiplierToDropT2ProxyChest();

    // Creating objects from templates. An unknown name gives none.
    static Ref<SceneObject> CreateFromPrefab(const std::string& prefabName);
    static Ref<SceneObject> CreateFromPrefabAt(const std::string& prefabName, Vec3 position);
    static Ref<SceneObject> CreateFromPrefabAt(const std::string& prefabName, float x, float y, float z = 0);
    static Ref<SceneObject> CreateFromPrefabAt(const std::string& prefabName, Vec3 position, float rotationDegrees);
    static Ref<SceneObject> CreateFromGameObject(Ref<SceneObject> original, Vec3 position = {});
    static Ref<SceneObject> CreateNewRoot();
    static Ref<SceneObject> CreateParticlesOverUI(const std::string& particlesPrefabName,
                                                  Ref<Widget> uiToCreateParticlesOver,
                                                  Ref<SceneObject> parentParticlesTo = {});
    static Ref<SceneObject> CreateUIParticles(const std::string& particlePrefabName, Ref<SceneObject> uiToAttachTo);
    static void RemoveAllParticleSystemsFrom(Ref<SceneObject> object);
    static void RemoveShadows(Ref<DrawnObject> drawnObject);
    static Shared<LootTable> TryGetLoot(const std::string& lootName);

    // Dropping into free cells.
    static void MoveDropToFreeMetaCell(Ref<DrawnObject> obj, ObjectPlacementMoveTypeID moveType,
                                       bool allowStickyCells = true);
    static void MoveDropToNearMetaCell(Ref<DrawnObject> obj, ObjectPlacementMoveTypeID moveType,
                                       bool allowStickyCells = true);
    static void SwoopDropToFreeMetaCell(Ref<DrawnObject> obj);
    static void JumpDropToFreeMetaCell(Ref<DrawnObject> obj);
    static void SwoopDropToMetaCell(Ref<DrawnObject> obj, const Shared<MetaCell>& target, Vec2 startingPosition);
    // These give the object that was dropped: a new loot orb when the board was full.
    static Ref<DrawnObject> MoveDropToFreeMetaCell_OrShoveIntoOrb(Ref<DrawnObject> obj, bool wasObjectCreatedThisFrame,
                                                                  ObjectPlacementMoveTypeID moveType);
    static Ref<DrawnObject> SwoopDropToFreeMetaCell_OrShoveIntoOrb(Ref<DrawnObject> obj,
                                                                   bool wasObjectCreatedThisFrame = true);
    static Ref<DrawnObject> JumpDropToFreeMetaCell_OrShoveIntoOrb(Ref<DrawnObject> obj,
                                                                  bool wasObjectCreatedThisFrame = true,
                                                                  const std::string& particlesPrefab = "",
                                                                  bool parentParticles = false,
                                                                  bool shakeCameraVerticalImpact = false);
    static void HandleCurrencyRemainderCreation(Vec2 startLocation, const std::string& remainderPrefab, int remainder);
    static Routine DrawnObjectAutoSort();

    // Picking.
    static Ref<DrawnObject> GetObjectUnderScreenPoint(float screenX, float screenY);
    static Ref<SceneObject> GetGameObjectUnderScreenPoint(float screenX, float screenY);
    static std::vector<Ref<DrawnObject>> GetObjectsUnderWorldPoint(float worldX, float worldY,
                                                                   bool getDrawnTouchObject = false);
    static Vec3 GetScreenCenter_Screenpace();
    static Vec3 GetScreenCenter_WorldSpace();

    // Bounds and transforms.
    static Bounds GetTotalBounds(Ref<SceneObject> object);
    static Bounds GetTotalColliderBounds(Ref<SceneObject> object);
    static Bounds GetUITotalBounds(Ref<SceneObject> superAnchor);
    static void SetLocalScaleToXOnLargestSide(Ref<SceneObject> object, float largestSideTargetSize);
    static Vec3 InfinityAndNaNCheck(Vec3 vec);
    static Vec2 InfinityAndNaNCheck(Vec2 vec);
    static Vec3 WideLevelBoundsCheck(const Shared<MatchObjectDefinition>& definition, Vec3 position);
    static float DistanceBetween(Ref<SceneObject> obj1, Ref<SceneObject> obj2);
    static void SetVisibility(Ref<SceneObject> object, VisibilityID visibility);
    static void SetLayerOnAll(Ref<SceneObject> object, int layer);
    static void SetSortingLayerOnAll(Ref<SceneObject> root, const std::string& sortingLayerName,
                                     SortOrderTransferTypeID sortOrderRemapType = SortOrderTransferTypeID::LeaveAlone);
    // Draws every sprite below the object grey, as the icons of locked shop rows are, or in colour again.
    static void SetGrayOnAll(Ref<SceneObject> object, bool gray);

    // Random draws.
    static float RandomFloat();
    static float Random(float min, float max) { return (max - min) * RandomFloat() + min; }
    static float Random(float max) { return Random(0, max); }
    // Both ends included.
    static int RandomInt(int min, int max);
    static bool Chance(float chanceOfSuccess) { return RandomFloat() <= chanceOfSuccess; }
    static bool CoinFlip() { return RandomFloat() > 0.5f; }
    static float RandomSignFlip(float f) { return CoinFlip() ? f : 0 - f; }
    static float RandomDEBUG(float min, float max, int originalMin, int originalMax);
    static Ref<Monster> GetRandomMonsterFromList(const std::vector<Ref<DrawnObject>>& list);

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
    static void GarbageCollect() {}

    static void LogVantelMessage(const std::string& message);
    static void SendFeedbackEmail_General(const std::string& emailSubject);
    static void SendFeedbackEmail_Negative();

    // Timed effects.
    static void WaitThenDo(float seconds, Action<> actionOnComplete, bool abortIfSceneChanges = true);
    static void PlayFireworks(int amount);
    static void PlayFireworksAt(int amount, Vec3 worldPosition);
    static void PlaySingleFireworkAt(bool scatterAroundScreen, Vec3 worldPosition);
    static void Specific_ThrowDragonPowerFloatingText(Ref<DrawnObject> dragonPowerOwnerToShowOver, int deltaToShow);
    static void DownloadAsset(const std::string& assetName, Action<> action);

private:
    static void LoadGlobalVariables();
    static int RandomIndex(size_t count) { return RandomInt(0, int(count) - 1); }
    static size_t RandomWeightedIndex(const std::vector<float>& weights);
    static size_t WeightedIndexAt(const std::vector<float>& weights, float draw);
    static void ReportUnknownEnumValue(const std::string& text, const std::type_info& type);
};
