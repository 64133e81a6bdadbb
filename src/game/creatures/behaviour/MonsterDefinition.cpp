/*
 * Turns the rows of two config sheets into creature definitions and supplies the localized type
 * text for their headlines. AddDefinitions reads each row as a general object first and calls
 * ParseFromMonsterJson second, so the values set here are the ones that stay.
 */
#include "game/creatures/behaviour/MonsterDefinition.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"

void MonsterDefinition::LoadMonsterDefs() {
    std::vector<ConfigRow> rows = ConfigService::GetTable("Monster_Definitions");
    const std::vector<ConfigRow> eventRows = ConfigService::GetTable("Monster_Definitions_Event");
    // Checked before anything is added, so one empty sheet stops the load with no creature
    // defined.
    if (rows.empty() || eventRows.empty())
        throw Error("The sheets Monster_Definitions and Monster_Definitions_Event must both have rows.");
    Lists::AddRange(rows, eventRows);
    AddDefinitions(rows, &MonsterDefinition::ParseFromMonsterJson);
}

void MonsterDefinition::ParseFromMonsterJson(const ConfigRow& row) {
    const std::string typeName = row.GetString("Type");
    // An empty cell is allowed and gives NONE; a name that the enum lacks throws.
    const auto type = typeName.empty() ? MonsterTypeID::NONE : EnumParse<MonsterTypeID>(typeName);
    if (!type)
        throw Error("Monster_Definitions: " + PrefabName + " has the unknown type " + typeName);
    MonsterType = *type;
    Type = MatchObjectDefinitionTypeID::Monster;
    Harvests = row.GetBool("Harvests");
    HarvestSpeedMultiplier = row.GetFloat("Harvest Multiplier");
    BuildSpeedMultiplier = row.GetFloat("Build Multiplier", 1);
    WalkSpeed = row.GetFloat("Walk Speed");
    // Derived from the walk speed, so it must follow that read: 1.5 gives 3.
    FastSpeed = WalkSpeed * k_fastSpeedMultiplierOnWalkSpeed;
    CarrySpeed = row.GetFloat("Carry Speed");
    WorkCapacity = row.GetInt("Work Capacity");
    RequiresCellPlacement = false;
    ImmuneToDeathComponent = true;
}

std::string MonsterDefinition::GetMonsterTypeLocalizedString() const {
    // Relies on the enum's order: a type outside Harvester to Trophy gets an empty string instead
    // of a lookup.
    const bool isNamed = MonsterType >= MonsterTypeID::Harvester && MonsterType <= MonsterTypeID::Trophy;
    return isNamed ? ScriptLocalization::Get("Script/DragonType_" + EnumName(MonsterType)) : "";
}

std::string MonsterDefinition::InfoPanelHeadlineText() const {
    const std::string headline = BeingDefinition::InfoPanelHeadlineText();
    return MonsterType == MonsterTypeID::Normal ? headline : headline + " " + GetMonsterTypeLocalizedString();
}
