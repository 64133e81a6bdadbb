/*
 * Keeps the fog group of each board position, builds the fog tiles and areas from it, and decides
 * how each area is shown. The constructor only settles the positions, either from the level's fog
 * layer or from the save corrected against the current map. FinishInitialization then creates the
 * tiles, gathers them into one area for each group and links the areas with their neighbours, so
 * area lookups find nothing before it has run. Opened groups are not stored but worked out by
 * comparing the positions with the map.
 */
#include "game/world/fog/FogMap.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/config/Consts.h"
#include "game/core/data/LoadedXmlData.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/goals/level/Goal.h"
#include "game/level/Level.h"
#include "game/persistence/records/level/SaveData_FogMap.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/fog/CloudDungeon.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/maps/TiledTileset.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr size_t k_powerAreasShownAtHome = 3;

// Empty for a goal that draws no fog.
std::string FogTileTemplate(GameActionTypeID goalType) {
    switch (goalType) {
    case GameActionTypeID::DragonPower: return "Fog_Purple";
    case GameActionTypeID::CloudDungeon: return "Fog_Cloud_Dungeon";
    case GameActionTypeID::PinkCloudDungeon: return "Element_CDCloud_Activity";
    case GameActionTypeID::PremiumLand:
    case GameActionTypeID::PremiumLand2:
    case GameActionTypeID::PremiumLand3:
    case GameActionTypeID::PremiumLand4:
    case GameActionTypeID::PremiumLand5:
    case GameActionTypeID::SeasonIsland: return "Fog_Gold";
    default: return "";
    }
}

std::string FogSignTemplate(FogGroupID group) {
    if (CloudDungeon::IsCloudDungeonFogId(group))
        return PrefabDB::kPrefabName_FogArea_CloudDungeon;
    return CloudDungeon::IsPinkCloudDungeonFogId(group) ? PrefabDB::kPrefabName_FogArea_CloudDungeon_Pink
                                                        : PrefabDB::kPrefabName_FogArea;
}

FogGroupID GroupIn(const MapData::Layer& fogLayer, IntVector2 position) {
    const auto tile = fogLayer.Get(position);
    return tile ? tile->FogGroup : FogGroupID::NONE;
}

int CountOrdinaryGroups(const std::vector<FogGroupID>& groups) {
    // Counts groups, not cells: A4, A4, P3 and NONE give 2.
    return Lists::CountIf(Lists::Distinct(groups), [](FogGroupID group) {
        return group != FogGroupID::NONE && group != FogGroupID::SeasonIsland;
    });
}

} // namespace

FogMap::FogMap(const MapData::Layer& startingFogLayer, const Shared<Level>& level,
               const OrderedMap<IntVector2, bool>& cellsThatHadSaveDataWithLastLoad)
    : m_levelOwner(level) {
    // A new board has nothing to reconcile, so the layer is taken as it is and the corrections
    // below are skipped.
    if (!Board::LoadedFromSave()) {
        for (const auto& [position, tile] : startingFogLayer)
            m_fogMapDict.Set(position, tile->FogGroup);
        return;
    }
    m_fogMapDict = SaveData_Level::CurrentLoadedData->m_boardData->m_fogMapData->m_fogGroupIDMapDict;
    if (level->isFiting)
        FitHomeMap(startingFogLayer);
    else if (level->IsHomeLevel() && !ShopSaveManager::DidPurchasePremiumLand4)
        RestoreUnboughtPremiumLand4();
    // Runs after the lands have been laid, so fog they put where the current map has none is
    // cleared as well.
    RemoveOutdatedFog();
    AddNewFog(cellsThatHadSaveDataWithLastLoad);
}

// The lands A4 and P3 have moved: their fog is laid anew, and where they were open, no dead land comes back.
void FogMap::FitHomeMap(const MapData::Layer& fogLayer) {
    const Ref<Board> board = Board::Instance();
    const auto fitLand = [&](FogGroupID land, bool isOpen, std::vector<IntVector2>& cells) {
        // The land's old positions are cleared first, or fog would remain where the land used to
        // be.
        for (auto& [position, group] : m_fogMapDict)
            if (group == land)
                group = FogGroupID::NONE;
        // This is the level's own list for the land. It is refilled with the positions inside the
        // board, whether the land is open or closed.
        cells.clear();
        for (const auto& [position, tile] : fogLayer) {
            if (tile->FogGroup != land || !board->InBounds(position.x, position.y))
                continue;
            // Writes to the dictionary directly because the land may now cover positions that the
            // save does not know, and FogMap::Set would pass over those.
            m_fogMapDict.Set(position, isOpen ? FogGroupID::NONE : land);
            cells.push_back(position);
            if (isOpen)
                board->m_mapData->DeathDict.Remove(position);
        }
    };
    fitLand(FogGroupID::A4, m_levelOwner->isUnlockFog_A4, m_levelOwner->nowCellData_A4);
    fitLand(FogGroupID::P3, m_levelOwner->isUnlockFog_P3, m_levelOwner->nowCellData_P3);
    // An open P3 counts as premium land 4 being bought. The constructor checks this flag before
    // laying that land's fog again, so the player record is saved at once.
    if (m_levelOwner->isUnlockFog_P3) {
        ShopSaveManager::DidPurchasePremiumLand4 = true;
        ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    }
}

void FogMap::RestoreUnboughtPremiumLand4() {
    const IntVector2 offset = Consts::LevelHomeMapOffsetDict.At(Consts::HomeMapCurrentVersion);
    // The land has a level file of its own, so its positions are shifted by the offset of the
    // current home map version to fall in the right place on the board.
    const MapData land(MakeShared<LoadedXmlData>(std::string("Levels/") + Consts::Land_4_P3Name), {}, offset.x,
                       offset.y);
    for (const auto& [position, tile] : land.FogDict)
        m_fogMapDict.Set(position, tile->FogGroup);
}

void FogMap::RemoveOutdatedFog() {
    const MapData::Layer& fogLayer = Board::Instance()->m_mapData->FogDict;
    for (auto& [position, group] : m_fogMapDict)
        if (GroupIn(fogLayer, position) == FogGroupID::NONE)
            group = FogGroupID::NONE;
}

void FogMap::AddNewFog(const OrderedMap<IntVector2, bool>& savedCells) {
    const MapData& map = *Board::Instance()->m_mapData;
    // Ground cells that the save did not hold take the map's group, which may be NONE. Saved cells
    // keep their state, so fog that was opened does not return.
    for (const auto& [position, wasSaved] : savedCells)
        if (!wasSaved && map.GroundDict.ContainsKey(position))
            Set(position.x, position.y, GroupIn(map.FogDict, position));
    // Fog over empty sky follows the map for as long as its group is closed.
    const std::vector<FogGroupID> closedGroups = Lists::Distinct(m_fogMapDict.Values());
    // The list of closed groups was taken after the loop above, so a group that the new ground
    // cells have just brought in is included.
    for (const auto& [position, tile] : map.FogDict)
        if (!savedCells.Get(position) && !map.GroundDict.ContainsKey(position) &&
            Lists::Contains(closedGroups, tile->FogGroup))
            Set(position.x, position.y, tile->FogGroup);
}

void FogMap::FinishInitialization() {
    // Areas come into being as their tiles are created, so fixing positions and looking for
    // neighbours has to wait until the last tile has been added.
    CreateAllFog();
    for (const Ref<Component_FogArea>& area : AllAreas()) {
        area->LockInFinalPosition();
        area->FindNeighborFogAreas();
    }
}

void FogMap::CreateAllFog() {
    // Walks the ground, not the fog layer, so fog over empty sky keeps its group but gets no tile.
    // The season island's cells are passed over too.
    for (const auto& [position, tile] : Board::Instance()->m_mapData->GroundDict) {
        const FogGroupID group = GetFogGroupId(position.x, position.y);
        if (group != FogGroupID::NONE && group != FogGroupID::SeasonIsland)
            CreateFogAt(position, group);
    }
}

void FogMap::CreateFogAt(IntVector2 position, FogGroupID group) {
    const std::string prefabName = FogTileTemplate(GetFogGoalId(group));
    // A group whose goal draws no fog gets neither a tile nor an area, though its positions still
    // count as fogged.
    if (prefabName.empty())
        return;
    const Ref<DrawnObject> fog = DrawnObject::Create(prefabName);
    fog->Definition->IsFog = true;
    // The half steps move from the cell's corner to its middle: cell (3, 4) is placed at grid
    // point (3.5, 4.5).
    const Vec2 center = Board::MapGridToWorld(position.ToVector2() + Vec2(0.5, 0.5));
    // Sorted among the objects and set back by a row, so that a puff never hides the one on the cell beside it.
    constexpr float k_depthBehindCell = 0.9f;
    fog->SetRootPosition(center.x, center.y, center.y);
    fog->Object()->SetLocalPosition(fog->Object()->LocalPosition() + Vec3(0, 0, k_depthBehindCell));
    fog->Renderer()->SetSortingLayer("Default");
    if (const auto area = GetOrCreateArea(group))
        area->Add(fog);
}

// The first tile of a group creates the area, and the later ones find it in FogAreas. It is stored
// only after Init has accepted it, so lookups do not meet an area that failed to set up.
Ref<Component_FogArea> FogMap::GetOrCreateArea(FogGroupID group) {
    if (const auto existing = GetFogArea(group))
        return existing;
    const auto area = DrawnObject::Create(FogSignTemplate(group))->GetComponent<Component_FogArea>();
    if (!area || !area->Init(group, m_levelOwner))
        return {};
    FogAreas.Set(group, area);
    return area;
}

GameActionTypeID FogMap::GetFogGoalId(FogGroupID group) const {
    // Dungeon and season island groups are recognised by their id before the level's goals are
    // consulted. Another group without a goal gives None, for which FogTileTemplate returns no
    // prefab.
    if (CloudDungeon::IsCloudDungeonFogId(group))
        return GameActionTypeID::CloudDungeon;
    if (CloudDungeon::IsPinkCloudDungeonFogId(group))
        return GameActionTypeID::PinkCloudDungeon;
    if (group == FogGroupID::SeasonIsland)
        return GameActionTypeID::SeasonIsland;
    const Shared<Goal> goal = m_levelOwner->Data->FogGoals.Get(group);
    return goal ? goal->GoalType : GameActionTypeID::None;
}

int FogMap::ShownPowerThreshold() const {
    std::vector<int> powers;
    for (const Ref<Component_FogArea>& area : AllAreas())
        if (area->HasGoalOfType(GameActionTypeID::DragonPower))
            powers.push_back(area->m_fogGoal->TimesToComplete);
    std::ranges::sort(powers);
    // The third lowest power is the threshold: 50, 10, 30 and 20 sort to 10, 20, 30, 50 and give
    // 30. With fewer than three such areas the largest int is returned, which no requirement can
    // exceed.
    return powers.size() < k_powerAreasShownAtHome ? std::numeric_limits<int>::max()
                                                   : powers[k_powerAreasShownAtHome - 1];
}

void FogMap::SetVisibilityOfFogUI() {
    // Worked out once before the loop, so an area unfogged on the way does not shift the threshold
    // for those after it.
    const int threshold = ShownPowerThreshold();
    for (const Ref<Component_FogArea>& area : AllAreas()) {
        // An area that is being completed keeps its present look.
        if (area->m_inCompletionPhase)
            continue;
        const Ref<Cell> keyhole = CloudDungeon::IsDungeonFogId(area->m_fogGroup)
                                      ? CloudDungeon::FindKeyholeCellForFogId(area->m_fogGroup)
                                      : nullptr;
        // An unlocked keyhole comes before the other rules: the dungeon's fog is removed whatever
        // the power threshold or the neighbours would say.
        if (keyhole && keyhole->IsUnlocked)
            area->Unfog();
        else if (m_levelOwner->Data->IsAHomeArea)
            area->SetVisibilityBasedOnMaxPower(threshold);
        else
            area->SetVisibilityBasedOnNeighbors();
    }
}

FogGroupID FogMap::GetFogGroupId(int x, int y) const {
    // A position without an entry reads as NONE, so FoggedAt treats places outside the map as
    // clear.
    return m_fogMapDict.Get({x, y}, FogGroupID::NONE);
}

void FogMap::Set(int x, int y, FogGroupID group) {
    if (m_fogMapDict.ContainsKey({x, y}))
        m_fogMapDict.Set({x, y}, group);
}

Ref<Component_FogArea> FogMap::GetFogArea(FogGroupID group) const {
    return FogAreas.Get(group);
}

std::vector<Ref<Component_FogArea>> FogMap::AllAreas() const {
    // Entries whose reference is empty are left out, so callers can use each area without checking
    // it.
    return Lists::Where(FogAreas.Values(), [](Ref<Component_FogArea> area) { return bool(area); });
}

Ref<Component_FogArea> FogMap::FindAreaWithGoal(GameActionTypeID goalType) const {
    // Gives the first match in the order of FogAreas, or an empty reference when no area has such
    // a goal.
    return Lists::Find(AllAreas(), [&](Ref<Component_FogArea> area) { return area->HasGoalOfType(goalType); });
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea() const {
    return FindAreaWithGoal(GameActionTypeID::PremiumLand);
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea2() const {
    return FindAreaWithGoal(GameActionTypeID::PremiumLand2);
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea3() const {
    return FindAreaWithGoal(GameActionTypeID::PremiumLand3);
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea4() const {
    return FindAreaWithGoal(GameActionTypeID::PremiumLand4);
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea5() const {
    return FindAreaWithGoal(GameActionTypeID::PremiumLand5);
}

int FogMap::CountOpenedGroups() const {
    // Opened groups are those the map lists but no position holds any more: 6 groups on the map
    // and 4 still in the dictionary give 2. One remaining cell is enough to keep a group closed.
    const auto onMap =
        Lists::Select(Board::Instance()->m_mapData->FogDict, [](const auto& entry) { return entry.second->FogGroup; });
    return CountOrdinaryGroups(onMap) - CountOrdinaryGroups(m_fogMapDict.Values());
}

Shared<SaveData_FogMap> FogMap::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_FogMap>();
    // Positions that are already open are saved too, as NONE, so that the next load can tell them
    // from positions without an entry.
    record->m_fogGroupIDMapDict = m_fogMapDict;
    record->mapversion = Consts::HomeMapCurrentVersion;
    record->fogMapVerson = Consts::HomeFogMapCurrentVersion;
    return record;
}
