#pragma once

#include "game/core/time/Timer.h"

class DrawnObject;
class LootBundle;
class LootTable;
class SaveData_DrawnObject;

// The bubble that holds objects off the board. Its contents are its world object's loot bundle; it shows one of them
// at a time.
class LootOrb : public Component {
public:
    static constexpr float k_lootCycleScalePunch = 0.1f;
    static constexpr int MaxUpdatedOrbCount = 10;
    static constexpr float IconUpdateDelay = 6;
    static constexpr std::array<int, 6> k_itemLevelMaxesForLootOrbSprites{2, 4, 7, 12, 16, 20};

    // Each returns the orb's world object, unplaced.
    static Ref<DrawnObject> Create(const Shared<LootTable>& lootTable, int numItems);
    static Ref<DrawnObject> Create(const Shared<LootBundle>& lootBundle);
    static Ref<DrawnObject> Create(const std::vector<Shared<SaveData_DrawnObject>>& records);
    static Ref<DrawnObject> Create(const std::string& soloDropPrefab);
    // The orb appears where the object stands. The caller destroys the object.
    static Ref<DrawnObject> CreateFromInstance(Ref<DrawnObject> existingObjectToCopy);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void AddTreasure(const std::string& name);
    void AddTreasure(const Shared<SaveData_DrawnObject>& record);
    void AddTreasures(const std::vector<Shared<SaveData_DrawnObject>>& records);
    void AddAllTreasures(const Shared<LootBundle>& bundle);
    void RefreshDynamicSellValue();
    // After a tap that found room for only a part of the contents.
    void ContentsTaken();
    std::string GetDesiredOrbSpritePrefabNameAndSetTapAudioOverrideIfNeeded();

    Ref<SpriteRenderer> treasureRenderer;
    Ref<DrawnObject> m_drawnObject;

private:
    void SetDefaultLootIfNeeded();
    void ShowCurrentItem();
    void SetTreasureSprite(Picture picture);
    void RefreshLootSprite();
    void RefreshOrbSprite();
    Routine RotateContentVisuals();

    static inline int _updatedOrbCount = 0;

    Vec3 m_originalPositionOfInnerSprite;
    int m_lootSpriteIndex = 0;
    Timer m_lootSpriteTimer{IconUpdateDelay};
    bool m_orbSpriteRefreshed = false;
    bool m_rotatesContents = false;
};
