#pragma once

#include "game/core/data/ConfigRow.h"
#include "game/world/definitions/MatchObjectDefinition.h"

// The definition of anything that walks about by itself. Speeds are in world units a second.
class BeingDefinition : public MatchObjectDefinition {
public:
    static constexpr float k_WanderSpeedFactor = 0.65f;

    float WalkSpeed = 0;
    float FastSpeed = 0;
    float CarrySpeed = 0;

protected:
    // Adds a definition of kind T for each row that names a prefab, read as any object's row and then by T's own
    // `read`.
    template <class T>
    static void AddDefinitions(const std::vector<ConfigRow>& rows, void (T::*read)(const ConfigRow&)) {
        for (const ConfigRow& row : rows) {
            if (row.GetString("Prefab").empty())
                continue;
            const auto definition = MakeShared<T>();
            definition->ParseFromJson(row);
            ((*definition).*read)(row);
            AddDefinitionToDictionary(definition);
        }
    }
};

// One row of "Monster_Definitions": a kind of creature and how it works.
class MonsterDefinition : public BeingDefinition {
public:
    static constexpr float k_fastSpeedMultiplierOnWalkSpeed = 2.0f;

    static void LoadMonsterDefs();
    void ParseFromMonsterJson(const ConfigRow& row);
    std::string GetMonsterTypeLocalizedString() const;
    std::string InfoPanelHeadlineText() const override;

    MonsterTypeID MonsterType = MonsterTypeID::NONE;
    bool Harvests = false;
    float HarvestSpeedMultiplier = 1;
    float BuildSpeedMultiplier = 1;
    // Jobs done at home before the creature must sleep.
    int WorkCapacity = 0;
};
