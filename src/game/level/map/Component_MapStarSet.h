#pragma once

class LevelData;

// One star of a map marker: empty or filled.
class Component_MapStarPair : public Component {
public:
    void SetStarFill(bool isFilled);

    Ref<SpriteRenderer> Star_Unfilled;
    Ref<SpriteRenderer> Star_Filled;
};

// The row of stars under a level's marker on a map in the world.
class Component_MapStarSet : public Component {
public:
    static constexpr char StarPairPrefabID[] = "MapLevel_StarPair";
    static constexpr Vec3 kWorldMapV2StarPairScale{2, 2, 1};

    void OnStart() override { TryInitialize(); }

    int NumDisplayStars() const;
    void TryInitialize();
    // The set stands under its marker and means nothing without one: answers false after removing itself.
    bool LockInParentMapLocation();
    void UpdateFillOfStarPairs();
    void UpdateVisibility();
    void ResetPosition();
    void WorldMapV2_ResetScaleAndPosition();

    Shared<LevelData> m_levelData;

private:
    void InitStarPairs();

    std::vector<Ref<Component_MapStarPair>> m_starPairs;
    bool m_initialized = false;
};
