/*
 * Turns the board into a save record and restores cells, objects and monsters from one. Only
 * unfogged cells are recorded, and the survey of recorded positions tells the map loading which
 * cells to leave to the save. Cells are restored before objects, since keyhole silhouettes are
 * matched against the state of the cells they stand on. Objects lifted from reshaped land are put
 * back ahead of the saved ones, and those that do not fit become loot orbs.
 */
#include "game/world/board/Board.h"

#include "game/backend/documents/LevelDocuments.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/economy/shop/Component_Constructible.h"
#include "game/level/Level.h"
#include "game/persistence/records/level/SaveData_Board.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/CloudDungeon.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

namespace {

// These limits only trigger a report when exceeded; loading continues with all records. The log
// messages repeat the numbers as text, so change both together.
constexpr size_t k_suspiciousObjectCount = 100000;
constexpr size_t k_suspiciousMonsterCount = 10000;

// Dereferences the loaded save without a check, so call it only when the board is loaded from a
// save.
const std::vector<Shared<SaveData_Cell>>& SavedCells() {
    return SaveData_Level::CurrentLoadedData->m_boardData->m_cellsData;
}

void RecreateLiftedObject(const SaveData_DrawnObject& record, const MatchObjectDefinition& definition,
                          const Shared<MetaCell>& footprint) {
    const Ref<DrawnObject> object = definition.CreateInMetaCell(footprint, true, true);
    if (!object)
        return;
    object->TryAddDeathComponents();
    // The flag and the data must both be present before anything is applied, so a record with only
    // one of them leaves the new object at its defaults.
    if (record.m_exists_customLootBundle && record.m_customLootData)
        object->InitCustomLootBundleData(record.m_customLootData);
    if (object->Constructible && record.m_exists_constructible && record.m_constructibleData)
        object->Constructible->InitFromSaveData(record.m_constructibleData);
}

} // namespace

Shared<SaveData_Board> Board::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_Board>();
    record->m_cellsData.reserve(m_grid.size());
    // The grid has a slot for every position, including those without a cell. Fogged cells get no
    // record, so on the next load their positions count as unsaved and are filled from the map;
    // the fog's own state is saved separately below.
    for (const Ref<Cell>& cell : m_grid) {
        if (cell && !cell->Fogged())
            record->m_cellsData.push_back(cell->GetSaveDataObject());
    }
    record->m_fogMapData = m_fogMap->GetSaveDataObject();
    return record;
}

void Board::SurveySavedCells() {
    // Cleared before the early return, so a fresh board ends with an empty dictionary and
    // LoadLayer skips nothing.
    CellsThatHadSaveDataWithLastLoadDict.clear();
    if (!LoadedFromSave())
        return;
    for (const auto& record : SavedCells())
        if (InBounds(record->m_xIndex, record->m_yIndex))
            CellsThatHadSaveDataWithLastLoadDict.Set({record->m_xIndex, record->m_yIndex}, true);
}

void Board::LoadFromSave_DeathLayer() {
    for (const auto& record : SavedCells()) {
        if (!InBounds(record->m_xIndex, record->m_yIndex, true))
            continue;
        const Ref<Cell> cell = GetCell(record->m_xIndex, record->m_yIndex);
        cell->InitFromLoadedData(record);
        // The saved record gives the present death level, while the original level comes from the
        // map tile. If the cell is no longer dead there is no level to set.
        const auto tile = m_mapData->TileAt(MapTileLayerID::Death, record->m_xIndex, record->m_yIndex);
        if (tile && cell->Dead())
            cell->DeathComponent()->SetOriginalDeadLevelValue(tile->DeadLevelValue);
    }
}

// Objects go first so that the second step adds silhouettes only to keyholes that no saved object
// has supplied.
void Board::LoadFromSave_EntitiesLayer() {
    LoadSaveDrawnObjects();
    RestoreMissingKeySilhouettes();
    LoadSaveMonsterObjects();
}

void Board::LoadSaveDrawnObjects() {
    const auto records = SaveData_Level::CurrentLoadedData->m_drawnObjectsData;
    if (records.size() > k_suspiciousObjectCount)
        LogUtils::LogErrorToSDK("Overflow:DrawnObjects size > 100000");
    try {
        // Lifted objects are placed before the saved ones are created, so they get the first claim
        // on the new cells. The tips flag is set only if some land was actually fitted.
        if (FitOldVersionMapData())
            PlaySession::Current()->isNeedTips = true;
        // Each record has its own try in the function called here, so a failing object is logged
        // and the loop goes on. The outer catch, which marks the load as failed, covers what
        // happens around it.
        for (const auto& record : records)
            if (record->m_prefabName != "VorivTwoEnergy")
                LoadFromSave_EntitiesLayer_SingleEntity(record);
    } catch (const std::exception& e) {
        LoadFailed = true;
        LogUtils::LogErrorToSDK(
            "LoadSaveDrawnObjects Initializing object from save data. The data loaded fine from the save file", e);
    }
}

void Board::LoadFromSave_EntitiesLayer_SingleEntity(const Shared<SaveData_DrawnObject>& record) {
    try {
        const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::OfRecord(*record);
        const Vec3 position = Globals::WideLevelBoundsCheck(definition, record->m_position);
        // The current definition's size wins over the recorded one, which serves only when the
        // definition is gone.
        const int width = definition ? definition->WidthInTiles : record->m_widthInTiles;
        const int height = definition ? definition->HeightInTiles : record->m_heightInTiles;
        if (width < 1 || height < 1)
            DebugSetting::LogError("We are trying to load an object without its size/data: " + record->m_prefabName +
                                   " UnknownObjectInSave");
        else if (definition &&
                 TryRestoreKeyhole(definition, GetMetaCell_CenteredOn(position.x, position.y, width, height)))
            return;
        DrawnObject::LoadFromSave_Entity(record);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[LoadFromSave_EntitiesLayer_SingleEntity] error!", e);
    }
}

// The silhouette of a locked keyhole is saved as an object of its key's kind.
bool Board::TryRestoreKeyhole(const Shared<MatchObjectDefinition>& definition, const Shared<MetaCell>& footprint) {
    // A false result tells the caller to treat the record as an ordinary object. The anchor must
    // be a locked keyhole that expects exactly this definition and has no silhouette yet, so a
    // keyhole that already has one is not given another.
    const Ref<Cell> anchor = footprint ? footprint->Anchor() : nullptr;
    if (!anchor || !anchor->IsLockedKeyhole() || anchor->KeyObjectSilhoutte ||
        anchor->KeyObjectDefinition != definition)
        return false;
    CloudDungeon::MakeCellKeyhole(footprint, anchor->KeyedFogGroupId, definition);
    return true;
}

void Board::RestoreMissingKeySilhouettes() {
    for (const Ref<Cell>& cell : AllCells) {
        if (const auto key = cell->KeyObjectDefinition)
            TryRestoreKeyhole(key, GetMetaCell(cell->XIndex(), cell->YIndex(), key->WidthInTiles, key->HeightInTiles));
    }
}

void Board::LoadSaveMonsterObjects() {
    // Monsters away through portals are not created here, but their power still counts towards the
    // total in the home camp.
    if (PlayState::InHomeCampArea()) {
        for (const auto& traveller : OwnedMonsterManager::GetHomeMonstersWithPortalsTraval())
            if (const auto definition = MatchObjectDefinition::OfRecord(*traveller))
                DrawnObject::TotalDragonPower += definition->DragonPower;
    }
    const auto records = OwnedMonsterManager::GetMonstersWithCurrentLevel(m_ownerLevel->ID);
    if (records.size() > k_suspiciousMonsterCount)
        LogUtils::LogErrorToSDK("Overflow:monsters size > 10000");
    for (const auto& record : records) {
        // Invalid records and unknown prefabs are passed over silently; only a failure during
        // creation is logged, and it does not stop the remaining monsters.
        if (!record->IsValid() || !MatchObjectDefinition::ContainsKey(record->m_prefabName))
            continue;
        try {
            if (const Ref<DrawnObject> monster = DrawnObject::LoadFromSave_Entity(record))
                monster->MoveOffGridObjInBoundsIfNeeded();
        } catch (const std::exception& e) {
            LogUtils::LogErrorToSDK("LoadSaveMonsterObjects Initializing object from save data. The data loaded fine "
                                    "from the save file, but creating the object failed: " +
                                        record->m_prefabName,
                                    e);
        }
    }
}

// Returns true if at least one of the two lands was fitted. Each land pairs its own lifted objects
// with its own new cells.
bool Board::FitOldVersionMapData() {
    const Level& level = *m_ownerLevel;
    if (!level.isFiting || !level.isNeedMovingDrawnObject)
        return false;
    if (level.isUnlockFog_A4) {
        ReplaceLiftedObjects(level.oldCellData_A4, level.nowCellData_A4);
        Level_Home::SaveCheck_PremiumLand5(true);
    }
    if (level.isUnlockFog_P3)
        ReplaceLiftedObjects(level.oldCellData_P3, level.nowCellData_P3);
    return level.isUnlockFog_A4 || level.isUnlockFog_P3;
}

// Record i tries position i. With 5 records and 3 positions, records 0 to 2 try their own cells,
// while 3 and 4 become orbs at positions 0 and 1 through the modulo.
void Board::ReplaceLiftedObjects(const std::vector<Shared<SaveData_DrawnObject>>& records,
                                 const std::vector<IntVector2>& positions) {
    for (size_t i = 0; i < records.size(); ++i) {
        const auto definition = MatchObjectDefinition::OfRecord(*records[i]);
        if (!definition)
            continue;
        // More objects may have been lifted than the new land has cells.
        const bool hasPlace = i < positions.size();
        const auto footprint =
            hasPlace ? GetMetaCell(positions[i].x, positions[i].y, definition->WidthInTiles, definition->HeightInTiles)
                     : nullptr;
        // A missing or occupied footprint also leads to an orb, so the object's record survives
        // inside it instead of overlapping something else.
        if (footprint && !footprint->Occupied()) {
            RecreateLiftedObject(*records[i], *definition, footprint);
            continue;
        }
        const Ref<DrawnObject> orb = LootOrb::Create(std::vector{records[i]});
        // The empty check comes before the modulo, which would otherwise divide by zero; with no
        // positions at all the orbs appear at the centre of the board.
        orb->SetRootPosition(positions.empty() ? m_bounds.center.XY()
                                               : MapGridToWorld(positions[i % positions.size()].ToVector2()));
        orb->TryAddDeathComponents();
    }
}
