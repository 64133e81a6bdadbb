/*
 * Builds a level's board from its map data and, when there is a save, overlays the saved state on
 * it. A load passes through one fixed sequence: saved positions are surveyed, fog is created, then
 * ground, death and entity layers are placed, and links and the outer ring are derived last. Bulk
 * loads and later single-cell loads both end in PlaceTile, which picks the handler for the layer.
 * The handlers share the grid and the lists of empty, living and dead cells, so a change to one
 * handler can affect what later layers find.
 */
#include "game/world/board/Board.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/input/CameraManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Cell.h"
#include "game/world/board/GroundLook.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/CloudDungeon.h"
#include "game/world/fog/FogMap.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/maps/TiledTileset.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/objects/ObjectAnim.h"
#include "game/world/pools/UPoolCache.h"

// The size, offsets and an empty grid are set before the try, so they are in place even if
// building fails. A failure is not passed to the caller: it shows in LoadFailed, and cloud uploads
// are forbidden from then on.
void Board::LoadNewBoard(const Shared<Level>& levelOwner, const Shared<MapData>& mapData) {
    m_ownerLevel = levelOwner;
    m_mapData = mapData;
    m_widthInCells = mapData->m_widthInCells;
    m_heightInCells = mapData->m_heightInCells;
    xCellOffset = mapData->xCellOffset;
    yCellOffset = mapData->yCellOffset;
    m_totalCellCount = m_widthInCells * m_heightInCells;
    m_grid.assign(m_totalCellCount, {});
    try {
        // Thrown inside the try on purpose of control flow: a broken or empty map takes the same
        // failure path as an exception from BuildBoard.
        if (mapData->HadLoadError || mapData->GroundDict.empty())
            throw Error("The map of " + GetLevelName() + " is missing or broken.");
        BuildBoard();
    } catch (const std::exception& e) {
        LoadFailed = true;
        LogUtils::LogErrorToSDK("[LoadNewBoard] new error!", e);
        FirebaseSystem::Instance()->_forbidUploadCloudData = true;
    }
}

void Board::BuildBoard() {
    // Must come first, because the fog map is constructed with the surveyed positions and
    // LoadLayer consults them to skip saved cells.
    SurveySavedCells();
    CreateEventBackground();
    CreateFogMap();
    // Saved positions are not skipped for ground: the save restores state into cells that already
    // exist, so each saved position still needs its cell created from the map.
    LoadLayer(MapTileLayerID::Ground, false);
    ShowGroundUnderFog();
    LockInBounds();
    PrepareCamera();

    if (LoadedFromSave())
        LoadFromSave_DeathLayer();
    // A locked keyhole must not count as free space, so it leaves both empty lists before entities
    // are placed. It stays in LivingCells or DeadCells.
    for (const Ref<Cell>& cell : AllCells) {
        if (cell->IsLockedKeyhole()) {
            Lists::Remove(EmptyCells, cell);
            Lists::Remove(EmptyLivingCells, cell);
        }
    }
    // Runs after the saved death state is restored and skips those positions, so land the player
    // has already changed does not get the map's original death again.
    LoadLayer(MapTileLayerID::Death, true);

    GatherLevelEggs();
    if (LoadedFromSave())
        LoadFromSave_EntitiesLayer();
    // Map entities are left out while the level is being fitted; the saved ones above are still
    // restored.
    if (!m_ownerLevel->isFiting)
        LoadLayer(MapTileLayerID::Entities, true);

    m_fogMap->SetVisibilityOfFogUI();
    // Links and the ring look cells up in the grid, so they wait until the ground is laid. The
    // ring's dead list also reads Dead(), which is settled only after the death layers.
    SetAllCellDirectionalLinks();
    InitOutterRingDeadCells();
    SetCameraPositionIfNecessary();
    _initialHealedCellCount = GetHealedCellCount();
    OnBoardLaid.Raise();
}

void Board::CreateEventBackground() {
    const Shared<LevelData> data = m_ownerLevel->Data;
    if (!data->ShowEventBgPrefab())
        return;
    if (const auto background = Globals::CreateFromPrefabAt(data->eventBgPrefabName, data->eventBgPrefabPos))
        background->SetLocalScale(data->eventBgPrefabScale);
}

// OnFogMapLaid fires once m_fogMap is assigned but before FinishInitialization, so its listeners
// see a fog map that is not finished; OnFogMapFinished is the signal for a finished one.
void Board::CreateFogMap() {
    m_fogMap = MakeShared<FogMap>(m_mapData->FogDict, m_ownerLevel, CellsThatHadSaveDataWithLastLoadDict);
    OnFogMapLaid.Raise(m_mapData, m_fogMap);
    m_fogMap->FinishInitialization();
    OnFogMapFinished.Raise();
}

void Board::PrepareCamera() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera)
        return;
    CameraManager::SetPosition({CenterX(), CenterY(), CameraManager::Z()});
    camera->isHomeArea = m_ownerLevel->IsHomeLevel();
    camera->isInFriendArea = false;
    if (!camera->isHomeArea)
        camera->bounds = m_bounds;
}

// Applies the starting view on a fresh board only. It has to follow the death layer, because
// PlaceDeadLand is what sets m_cameraLocationFoundInMapFile.
void Board::SetCameraPositionIfNecessary() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (LoadedFromSave() || !camera)
        return;
    const Shared<LevelData> data = m_ownerLevel->Data;
    if (!m_cameraLocationFoundInMapFile) {
        const Vec3 start = data->HasStartCameraVars ? data->StartCameraVars : m_bounds.center;
        camera->CenterAt(start.x, start.y);
    }
    if (!data->HasStartCameraVars)
        return;
    // StartCameraVars packs the position in x and y and the zoom in z. On a 4x3 screen a positive
    // override replaces the zoom, so z = 5 with an override of 7 gives 7, while an override of 0
    // gives 5 times the multiplier. Zoom is applied even when the map file supplied the position.
    float zoom = data->StartCameraVars.z;
    if (GuiManager::Aspect4x3())
        zoom = data->StartZoom4x3Override > 0 ? data->StartZoom4x3Override : zoom * LevelData::StartZoomMultiplierIf4x3;
    CameraManager::SetZoom(zoom);
}

void Board::LoadLayer(MapTileLayerID layerID, bool skipSavedPositions) {
    for (const auto& [position, tile] : m_mapData->GetLayer(layerID)) {
        const bool saved = skipSavedPositions && CellsThatHadSaveDataWithLastLoadDict.Get(position);
        if (!saved && Fog_ShouldLoadCell(layerID, position))
            PlaceTile(layerID, position, *tile);
    }
}

// Outside the home level, ground and death load under fog as well, and only entities wait for a
// clear position. On the home level every layer waits.
bool Board::Fog_ShouldLoadCell(MapTileLayerID layerID, IntVector2 position) const {
    const bool loadsUnderFog = !m_ownerLevel->IsHomeLevel() && layerID != MapTileLayerID::Entities;
    return loadsUnderFog || m_fogMap->IsClearAt(position.x, position.y);
}

// Exceptions are caught per tile, so one bad tile is logged and the rest of the layer still loads.
void Board::PlaceTile(MapTileLayerID layerID, IntVector2 position, const TiledTile& tile) {
    try {
        if (layerID == MapTileLayerID::Ground)
            PlaceGround(position, tile);
        else if (layerID == MapTileLayerID::Death)
            PlaceDeadLand(position, tile);
        else if (layerID == MapTileLayerID::Entities)
            PlaceEntity(position, tile);
        else
            GuiManager::ErrorMessage("Trying to load a tile in Board from an unhandled Map Layer: " +
                                     EnumName(layerID));
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK(Format("[LoadCellFromMapData] error!xCellIndex:{0} yCellIndex:{1} layerID:{2}",
                                       position.x, position.y, EnumName(layerID)),
                                e);
    }
}

void Board::PlaceGround(IntVector2 position, const TiledTile& tile) {
    if (!InBounds(position.x, position.y))
        return;
    // Taken by reference, so the assignment from the pool below fills the grid slot itself.
    Ref<Cell>& cell = m_grid[GridIndex(position.x, position.y)];
    if (!cell) {
        cell = UPoolCache::Instance()->PopCell(tile.PrefabName());
        if (!cell)
            return;
        cell->Initialize(this, position.x, position.y);
        AllCells.push_back(cell);
        Destroy(m_groundUnderFog.Get(position));
    }
    // A fogged cell exists in the grid and AllCells but joins none of the state lists. Calling
    // this again once the fog has gone finds the existing cell, skips creation and files it, which
    // is why the listing is outside the creation branch.
    if (cell->Fogged())
        return;
    // Emptiness and death are independent here: an empty dead cell is in EmptyCells and DeadCells,
    // an empty living one in EmptyCells, LivingCells and EmptyLivingCells, and an occupied living
    // one in LivingCells alone.
    if (!cell->Occupied())
        Lists::AddUnique(EmptyCells, cell);
    if (cell->Dead()) {
        Lists::AddUnique(DeadCells, cell);
        return;
    }
    Lists::AddUnique(LivingCells, cell);
    if (!cell->Occupied())
        Lists::AddUnique(EmptyLivingCells, cell);
}

// Puts tinted scenery wherever the map has ground but no cell was made, as under fog on the home
// level. It relies on the ground layer being loaded already, since a missing cell is its only
// test.
void Board::ShowGroundUnderFog() {
    constexpr Color shadeOfFog = Color::Hex(0xB9B2D6);
    for (const auto& [position, tile] : m_mapData->GroundDict) {
        if (!InBounds(position.x, position.y) || GetCell(position.x, position.y))
            continue;
        const auto ground = SceneObject::Create("GroundUnderFog", Object());
        const auto look = GroundLook::AddTo(ground, "Grass");
        look->MoveTo(position);
        look->ShowRim(*m_mapData, true);
        look->face->SetColor(shadeOfFog);
        m_groundUnderFog.Set(position, ground);
    }
}

void Board::PlaceDeadLand(IntVector2 position, const TiledTile& tile) {
    // The death layer also carries the starting camera marker. Such a tile only moves the camera
    // and adds no death to its cell.
    if (tile.IsStartingCameraLocation) {
        const Vec2 start = MapGridToWorld(position.ToVector2());
        if (const auto camera = CameraManager::Instance())
            camera->CenterAt(start.x, start.y);
        m_cameraLocationFoundInMapFile = true;
    } else if (const Ref<Cell> cell = GetCell(position.x, position.y)) {
        AddDeathComponentToCell(cell)->InitDeadLevel(tile.DeadLevelValue, cell->Object(), true);
    }
}

// A fogged cell receives the component but is kept out of the dead lists, matching PlaceGround.
// EmptyCells is left alone because it tracks occupancy, not death.
Ref<Component_FilledWithDeath> Board::AddDeathComponentToCell(Ref<Cell> cell) {
    if (!cell)
        return {};
    if (!cell->Fogged()) {
        Lists::AddUnique(DeadCells, cell);
        if (cell->IsOutterRingCell)
            Lists::AddUnique(OutterRingDeadCells, cell);
    }
    Lists::Remove(EmptyLivingCells, cell);
    Lists::Remove(LivingCells, cell);
    return cell->EnsureDeathComponent();
}

void Board::PlaceEntity(IntVector2 position, const TiledTile& tile) {
    if (tile.PrefabName().empty()) {
        GuiManager::ErrorMessage(
            Format("Level {0} has entity with null prefab. Tile GID: {1}", GetLevelName(), tile.ID));
        return;
    }
    try {
        Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(tile.PrefabName());
        if (!definition) {
            DebugSetting::LogError("[LoadCellFromMapData_Entities] matchObjectDefinition == null ,name:" +
                                   tile.PrefabName());
            return;
        }
        // In a level that was completed before, an entity with a win proxy is replaced by that
        // proxy. This happens before the footprint is made, so the proxy's size decides which
        // cells are covered.
        if (m_ownerLevel->Data->EverCompleted() && !definition->WinProxyPrefab().empty())
            definition = MatchObjectDefinition::GetDefinition(definition->WinProxyPrefab());
        const auto footprint =
            MakeShared<MetaCell>(position.x, position.y, definition->WidthInTiles, definition->HeightInTiles);
        if (!footprint->Anchor())
            return;
        // A position listed in KeyholesDict turns the entity into the key of a locked keyhole for
        // its fog group instead of creating an ordinary object.
        if (const auto keyhole = m_mapData->KeyholesDict.Get(position))
            CloudDungeon::MakeCellKeyhole(footprint, keyhole->FogGroup, definition);
        else if (const auto object = definition->CreateInMetaCell(footprint, true, true))
            object->MakeImmuneToDeathOnCreation = false;
    } catch (const std::exception& e) {
        GuiManager::ErrorMessage(
            e, Format("Error loading cell Entity (tile GID: {0}) from XML in level: {1}", tile.ID, GetLevelName()));
    }
}

// Reads the whole entity layer, including positions under fog or restored from a save, so the list
// covers eggs that are not on the board yet. Each prefab name is kept once.
void Board::GatherLevelEggs() {
    for (const auto& [position, tile] : m_mapData->EntitiesDict) {
        Shared<MatchObjectDefinition> definition;
        if (tile->PrefabName().empty() || !MatchObjectDefinition::TryGetValue(tile->PrefabName(), definition) ||
            !definition->IsEgg)
            continue;
        if (definition->Categories.empty())
            GuiManager::ErrorMessage("Map has prefab ID in a tile which has a null categories list, but are marked as "
                                     "IsEgg in data so they are expected to have a category: " +
                                     tile->PrefabName());
        else if (definition->HasCategory(CategoryID::Eggs))
            Lists::AddUnique(LevelEggPrefabNames, tile->PrefabName());
    }
}

void Board::SetCellDirectionalLinks(int x, int y) {
    const Ref<Cell> cell = GetCell(x, y);
    if (!cell)
        return;
    cell->m_left = GetCell(x - 1, y);
    cell->m_right = GetCell(x + 1, y);
    cell->m_down = GetCell(x, y - 1);
    cell->m_up = GetCell(x, y + 1);
    cell->InitWallsAndTufts(!m_ownerLevel->Data->HideWallAndTufts());
}

// A new cell changes the links on both sides. For (4, 7) this relinks (4, 7) and then (5, 7), (3,
// 7), (4, 8) and (4, 6), so the neighbours point back at it.
void Board::SetCellDirectionalLinks_PlusNeighbors(int x, int y) {
    SetCellDirectionalLinks(x, y);
    for (const IntVector2 neighbor :
         {IntVector2(x + 1, y), IntVector2(x - 1, y), IntVector2(x, y + 1), IntVector2(x, y - 1)})
        if (InBounds(neighbor.x, neighbor.y, true))
            SetCellDirectionalLinks(neighbor.x, neighbor.y);
}

void Board::SetAllCellDirectionalLinks() {
    for (const Ref<Cell>& cell : AllCells)
        SetCellDirectionalLinks(cell->XIndex(), cell->YIndex());
}

void Board::InitOutterRingDeadCells() {
    OutterRingCells = GetOutterCellRing();
    for (const Ref<Cell>& cell : OutterRingCells)
        cell->IsOutterRingCell = true;
    // Replaces the list outright. Cells that die later are added by AddDeathComponentToCell, which
    // depends on the IsOutterRingCell flag set just above.
    OutterRingDeadCells = Lists::Where(OutterRingCells, [](Ref<Cell> cell) { return cell->Dead(); });
}

// Clockwise from the top left: the first cell met on walking inward from each position of the border.
Board::Cells Board::GetOutterCellRing() const {
    const int left = xCellOffset;
    const int bottom = yCellOffset;
    const int right = left + m_widthInCells - 1;
    const int top = bottom + m_heightInCells - 1;
    Cells ring;
    const auto walkInward = [&](int x, int y, int xDelta, int yDelta) {
        if (const Ref<Cell> cell = GetFirstCellInLine(x, y, xDelta, yDelta))
            Lists::AddUnique(ring, cell);
    };
    // Each side stops one short of its far corner, which the next side starts from. On a board 4
    // wide and 3 high the sides take 3, 2, 3 and 2 positions, the 10 on the border. Different
    // walks can reach the same cell, hence AddUnique.
    for (int x = left; x < right; ++x)
        walkInward(x, top, 0, -1);
    for (int y = top; y > bottom; --y)
        walkInward(right, y, -1, 0);
    for (int x = right; x > left; --x)
        walkInward(x, bottom, 0, 1);
    for (int y = bottom; y < top; ++y)
        walkInward(left, y, 1, 0);
    return ring;
}

// Tests the start position itself first and returns an empty reference when the line leaves the
// board. At least one delta must be nonzero, or an empty start position would never be left.
Ref<Cell> Board::GetFirstCellInLine(int startXIndex, int startYIndex, int xDelta, int yDelta) const {
    for (int x = startXIndex, y = startYIndex; InBounds(x, y); x += xDelta, y += yDelta)
        if (const Ref<Cell> cell = GetCell(x, y))
            return cell;
    return {};
}

// Ground comes before death because PlaceDeadLand needs an existing cell, and the links follow
// once the cell is there. In the premium case the entity is not loaded here and no appearance
// animation is played.
void Board::LoadCellDuringGameplay_Unfogged(int x, int y, bool IsNotPremium) {
    LoadCellFromMapData(x, y, MapTileLayerID::Ground);
    LoadCellFromMapData(x, y, MapTileLayerID::Death);
    SetCellDirectionalLinks_PlusNeighbors(x, y);
    if (IsNotPremium) {
        LoadCellFromMapData(x, y, MapTileLayerID::Entities, false);
        ObjectAnim::PlayCellAppears(x, y);
    } else if (const Ref<Cell> cell = GetCell(x, y, true, true)) {
        cell->TryRemoveFillDeathColor();
    }
}

// Unlike LoadLayer, this does not check the fog, so the caller decides whether the position may
// load. Passing false for competitionNewFound also raises OnKindRemains for one object of the
// tile's kind, before the tile is placed.
void Board::LoadCellFromMapData(int xCellIndex, int yCellIndex, MapTileLayerID layerID, bool competitionNewFound) {
    const auto tile = m_mapData->TileAt(layerID, xCellIndex, yCellIndex);
    if (!tile)
        return;
    Shared<MatchObjectDefinition> definition;
    if (!competitionNewFound && MatchObjectDefinition::TryGetValue(tile->PrefabName(), definition))
        DrawnObject::OnKindRemains.Raise(definition->PrefabName, 1);
    PlaceTile(layerID, {xCellIndex, yCellIndex}, *tile);
}

// Leaves positions that had save data untouched, so map content does not overwrite what was
// restored.
void Board::LoadGroundCellFromData(MapTileLayerID layerID, int boardX, int boardY) {
    if (m_mapData && InBounds(boardX, boardY) && !CellsThatHadSaveDataWithLastLoadDict.ContainsKey({boardX, boardY}))
        LoadCellFromMapData(boardX, boardY, layerID);
}

// Skips fogged positions for every layer, where LoadLayer lets ground and death through outside
// the home level.
void Board::AdditivelyAddBoardLayerFromData(MapTileLayerID layerID, const Shared<MapData>& mapData) {
    for (const auto& [position, tile] : mapData->GetLayer(layerID))
        if (m_fogMap->IsClearAt(position.x, position.y))
            PlaceTile(layerID, position, *tile);
}

// Lists the cells an entity needs besides its own. A 2 by 3 object at (5, 8) is checked against
// the corner (6, 10) and yields (5, 9), (5, 10), (6, 8), (6, 9) and (6, 10); a 1 by 1 object
// yields nothing.
std::vector<IntVector2> Board::Fog_PreLoadCellEntity_GetDependentCellCoords(int x, int y) const {
    const auto tile = m_mapData->TileAt(MapTileLayerID::Entities, x, y);
    Shared<MatchObjectDefinition> definition;
    if (!tile || !MatchObjectDefinition::TryGetValue(tile->PrefabName(), definition) ||
        !definition->RequiresCellPlacement)
        return {};
    if (!InBounds(x + definition->WidthInTiles - 1, y + definition->HeightInTiles - 1)) {
        GuiManager::ErrorMessage(
            Format("It appears that a multitile object is extending beyond the board. Obj: {0}, at ({1}, {2})",
                   definition->PrefabName, x, y));
        return {};
    }
    std::vector<IntVector2> covered;
    for (int i = 0; i < definition->WidthInTiles; ++i)
        for (int j = 0; j < definition->HeightInTiles; ++j)
            if (i > 0 || j > 0)
                covered.emplace_back(x + i, y + j);
    return covered;
}
