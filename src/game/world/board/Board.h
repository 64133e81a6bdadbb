#pragma once

#include "game/core/data/IntVector2.h"
#include "game/core/patterns/Singleton.h"
#include "game/world/maps/MapData.h"

class Cell;
class Component_FilledWithDeath;
class DrawnObject;
class DropCover;
class FogMap;
class Level;
class MapData;
class MatchObjectDefinition;
class MetaCell;
class TiledTile;
class SaveData_Board;
class SaveData_DrawnObject;

NAMED_ENUM(CellProximitySearchTypeID, RandomFromAll = 0, PreferCloser = 1);
NAMED_ENUM(CellAdjacencySearchTypeID, PreferAdjacent = 0, AllowAll = 1);
NAMED_ENUM(DeadCellSearchID, Any = 0, NeedsHealing = 1);
NAMED_ENUM(OOBErrorTypeID, SuppressErrors = 0, ShowIfLowerLeftAnchorIsOOB = 1, ShowIfAnyOOB = 2,
           ShowIfOverNullCell = 3);

// The board of the area being played: its grid of cells, its fog, the skewed mapping between grid and world, and the
// searches for free places. Cell (x, y) covers the grid square from (x, y) to (x + 1, y + 1).
class Board : public Singleton<Board> {
public:
    using Cells = std::vector<Ref<Cell>>;
    using MetaCells = std::vector<Shared<MetaCell>>;

    static constexpr float A = 1.202107f;
    static constexpr float B = -0.49975f;
    static constexpr float C = 0.261094f;
    static constexpr float D = 0.60745f;
    static constexpr float AD_minus_BC = 0.8607016f;
    static constexpr float k_zForLevelParticles = -5.0f;
    static inline int k_tilesLeftAtWhichToAddLevelDyingVFX = -1;
    // What the season's island adds as a board is built: its fog groups to the fog map before that is finished, the
    // signs of its fog after, and what its power opens once the board is laid.
    static inline Event<Shared<MapData>, Shared<FogMap>> OnFogMapLaid;
    static inline Event<> OnFogMapFinished;
    static inline Event<> OnBoardLaid;

    // Grid mapping. The factors are constants, so there is nothing to set up.
    static void SetUpGridCoordinateSystem() {}
    static Vec2 MapGridToWorld(float xInGridCoords, float yInGridCoords);
    static Vec2 MapGridToWorld(Vec2 gridCoords) { return MapGridToWorld(gridCoords.x, gridCoords.y); }
    static Vec2 MapGridToWorldNoOffset(float x, float y) { return MapGridToWorld(x, y); }
    static Vec2 MapWorldToGrid(Vec2 worldCoords);
    // The grid position under a world point, rounded down.
    static IntVector2 MapWorldToCell(Vec2 worldCoords);

    // Board-wide queries.
    static bool LoadedFromSave();
    static Vec3 CentralParticleLocator();
    static Ref<SceneObject> InWorldUIRoot();
    // Opens a note of the world, a line or a bubble, from its template, to stand at that place over the board.
    static Ref<SceneObject> ShowNoteAt(const std::string& templateKey, Vec2 position);
    float CenterX() const;
    float CenterY() const;
    bool HasDeadCells() const { return !DeadCells.empty(); }
    bool PlayObjectAppearAnimsOnLoad() const;
    std::string LevelDyingParticleKey() const;
    std::string GetLevelName() const;
    bool IsTalesEventLevel() const;
    // The level that owns the board is in play: not yet won, lost or being reset.
    bool IsLevelPlaying() const;

    // Bounds and membership. With the flag set, an unfogged cell must stand at the position.
    bool InBounds(int xIndex, int yIndex, bool alsoCheckForNullInternalCells = false) const;
    bool InBounds(float xCellSpace, float yCellSpace, bool alsoCheckForNullInternalCells = false) const;
    bool InBounds_WorldSpace(float xWorld, float yWorld, bool alsoCheckForNullInternalCells = false) const;
    bool InBounds_WorldSpace(Vec2 pos, bool alsoCheckForNullInternalCells = false) const;
    bool OverNullCell(int xIndex, int yIndex) const { return !InBounds(xIndex, yIndex); }
    bool InWideBounds_WorldSpace(Vec3 pos) const;
    bool InWideBounds_WorldSpace(float x, float y, float z = 0) const { return InWideBounds_WorldSpace(Vec3(x, y, z)); }
    bool InBoard_ForbiddenAreas(Vec3 pos) const;
    void AddBoardForbiddenAreas(Ref<Collider> collider);

    // Cell lookup: integers are grid positions, floats are world points.
    Ref<Cell> GetCell(int boardX, int boardY, bool errorOnOutofBounds = false, bool errorOnInternalNull = false) const;
    Ref<Cell> GetCell(float worldX, float worldY, bool errorOnOutofBounds = false,
                      bool errorOnInternalNull = false) const;
    Ref<Cell> GetCellNear(Vec2 nearWorld) const;
    Ref<Cell> GetRandomEmptyCell() const;
    Ref<Cell> GetRandomEmptyLivingCell() const;
    Ref<Cell> GetRandomLivingCell(bool preferEmpty = false) const;
    Vec2 GetRandomPointOnInternalGridJoint() const;
    // Every position of the map rectangle, column by column.
    std::vector<IntVector2> GridPositions() const;
    void UpdateOffGridMatchLocations(const std::vector<Ref<DrawnObject>>& objectsOfType);

    // Building.
    void LoadNewBoard(const Shared<Level>& levelOwner, const Shared<MapData>& mapData);
    void LoadCellDuringGameplay_Unfogged(int x, int y, bool IsNotPremium = true);
    void LoadCellFromMapData(int xCellIndex, int yCellIndex, MapTileLayerID layerID, bool competitionNewFound = true);
    void LoadGroundCellFromData(MapTileLayerID layerID, int boardX, int boardY);
    void AdditivelyAddBoardLayerFromData(MapTileLayerID layerID, const Shared<MapData>& mapData);
    std::vector<IntVector2> Fog_PreLoadCellEntity_GetDependentCellCoords(int x, int y) const;
    Ref<Component_FilledWithDeath> AddDeathComponentToCell(Ref<Cell> cell);
    void SetCellDirectionalLinks(int x, int y);
    void SetCellDirectionalLinks_PlusNeighbors(int x, int y);
    void SetAllCellDirectionalLinks();

    // Land health.
    void SetLandHealthStats(int& unhealedCellCount, int& healedCellCount, int& foggedCellCount) const;
    int GetHealedCellCount() const;
    int GetInitialHealedCellCount() const { return _initialHealedCellCount; }
    bool IsAllLandHealed_ExcludingFoggedPremium() const;
    void TryAddLevelDyingVFX();
    void TryRemoveLevelDyingVFX();

    // Searches for single cells. A negative radius reaches to the edge of the board.
    Cells GetCellRing(Ref<Cell> center, int radius) const;
    int MaxCellCountToEdgeOfBoardFrom(Ref<Cell> start) const;
    static void RemoveOccupiedCells(Cells& cells);
    static void RemoveDeadCells(Cells& cells);
    Ref<Cell> GetEmptyCellNear(Vec2 nearPosition, int searchCellRadius = -1,
                               CellProximitySearchTypeID searchType = CellProximitySearchTypeID::PreferCloser,
                               bool allowDeadCells = false) const;
    Vec2 GetEmptyWorldPointNear(Vec2 nearPosition, int searchCellRadius = -1,
                                CellProximitySearchTypeID searchType = CellProximitySearchTypeID::PreferCloser,
                                bool allowDeadCells = false) const;
    Cells GetDeadCellsClosestTo(Vec2 searchStart, int numToFind,
                                DeadCellSearchID deadSearchType = DeadCellSearchID::Any) const;

    // Searches for footprints.
    bool WouldMetaCellBeOutOfBounds_OrOverNullCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight,
                                                   OOBErrorTypeID errorType = OOBErrorTypeID::SuppressErrors,
                                                   bool isCancelLog = false) const;
    bool WouldMetaCellBeOverNullCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight,
                                     bool errorIfNull = false) const;
    Shared<MetaCell> GetMetaCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight,
                                 OOBErrorTypeID errorType = OOBErrorTypeID::SuppressErrors) const;
    Shared<MetaCell> GetMetaCell_WithLowerLeftIndex(int lowerLeftXIndex, int lowerLeftYIndex, int metaWidth,
                                                    int metaHeight,
                                                    OOBErrorTypeID errorType = OOBErrorTypeID::SuppressErrors) const;
    static int GetLowerLeftMetaCellCornerIndex(float metaCellCenterCoordinate, int dimensionSizeInCells);
    Shared<MetaCell> GetMetaCell_CenteredOn(float worldX, float worldY, int metaWidth, int metaHeight,
                                            bool errorIfOverNullCell = false) const;
    Shared<MetaCell> GetMetaCell_CenteredOn(float worldX, float worldY, Ref<DrawnObject> forObject,
                                            bool errorIfOverNullCell = false) const;
    Shared<MetaCell> GetClosestMetaCellToScreenCenter() const;
    MetaCells GetMetaCellRing(Ref<Cell> lowerLeftAnchor, int anchorWidth, int anchorHeight, bool allowOverlapOfCenter,
                              int radius, int metaWidth, int metaHeight, bool allowOccupiedCells, bool allowDeadCells,
                              bool allowStickyCells, bool allowKeyHole = true) const;
    MetaCells GetMetaCellRing(const Shared<MetaCell>& around, bool allowOverlapOfCenter, int radius, int metaWidth,
                              int metaHeight, bool allowOccupiedCells, bool allowDeadCells,
                              bool allowStickyCells) const;
    Shared<MetaCell>
    GetMetaCellNear(int innerCellWidth, int innerCellHeight, bool allowOverlapOfCenter, int maxSearchCellRadius,
                    int metaWidth, int metaHeight, CellProximitySearchTypeID searchType,
                    Vec2 lowerLeftCellSearchAnchorWorld,
                    CellAdjacencySearchTypeID adjacencyPreference = CellAdjacencySearchTypeID::AllowAll,
                    bool allowDeadCells = false, bool allowOccupiedCells = false, bool allowStickyCells = true,
                    const DropCover* seenFirst = nullptr) const;
    Shared<MetaCell>
    GetEmptyMetaCellNear(int innerCellWidth, int innerCellHeight, bool allowOverlapOfCenter, int maxSearchCellRadius,
                         int metaWidth, int metaHeight, CellProximitySearchTypeID searchType,
                         Vec2 lowerLeftCellSearchAnchorWorld,
                         CellAdjacencySearchTypeID adjacencyPreference = CellAdjacencySearchTypeID::AllowAll,
                         bool allowDeadCells = false, bool allowStickyCells = true) const;
    Shared<MetaCell>
    GetEmptyMetaCellNear(const Shared<MetaCell>& searchAround, bool allowOverlapOfCenter, int searchCellRadius,
                         int metaWidth, int metaHeight,
                         CellProximitySearchTypeID searchType = CellProximitySearchTypeID::PreferCloser,
                         CellAdjacencySearchTypeID adjacencyPreference = CellAdjacencySearchTypeID::AllowAll,
                         bool allowDeadCells = false, bool allowStickyCells = true) const;
    // The common case: the empty, living footprint nearest to a world point, anywhere on the board. It is where a drop
    // lands, so places that the player cannot see for a sign or a HUD button (`DropCover`) are passed over while any
    // other is free.
    Shared<MetaCell> GetNearestEmptyMetaCell(Vec2 nearWorld, int metaWidth, int metaHeight,
                                             bool allowStickyCells = true) const;
    static MetaCells GetListWithRemovedNonAdjacentCells(const MetaCells& metaCells, const Shared<MetaCell>& compareTo);
    MetaCells GetMetaCellsWithOccupantOfType(const Shared<MatchObjectDefinition>& defToMatch,
                                             bool allowDeadCells = false) const;
    MetaCells GetMetaCellsWithOccupantOfSameChainAs(const std::string& chain, int chainIndexToBiasToward = -1,
                                                    bool allowDeadCells = false) const;

    // Room.
    bool BoardTooFullFor(const Shared<MatchObjectDefinition>& def) const;
    bool BoardTooFullFor(const std::string& prefabName) const;
    bool BoardTooFullForBeingToMakeNewObjects() const;
    bool BoardTooFullForBeingToHarvest() const;

    Shared<SaveData_Board> GetSaveDataObject() const;
    void LoadFromSave_EntitiesLayer_SingleEntity(const Shared<SaveData_DrawnObject>& loadedDrawnObjectData);

    std::vector<std::string> LevelEggPrefabNames;
    int m_widthInCells = 0;
    int m_heightInCells = 0;
    int xCellOffset = 0;
    int yCellOffset = 0;
    int m_totalCellCount = 0;
    Bounds m_bounds;
    Bounds m_boundsWideForOffGridObjects;
    Shared<Level> m_ownerLevel;
    Shared<FogMap> m_fogMap;
    Shared<MapData> m_mapData;
    // The build ended early. Such a board must not be saved: it would replace a good save with a part of it.
    bool LoadFailed = false;

    // All but AllCells hold unfogged cells only.
    Cells AllCells;
    Cells LivingCells;
    Cells DeadCells;
    Cells EmptyCells;
    Cells EmptyLivingCells;
    Cells OutterRingCells;
    Cells OutterRingDeadCells;
    // The positions that the level's save describes; the map's dead land and objects are left out there.
    OrderedMap<IntVector2, bool> CellsThatHadSaveDataWithLastLoadDict;

private:
    size_t GridIndex(int x, int y) const;
    void LockInBounds();

    void BuildBoard();
    void CreateEventBackground();
    void CreateFogMap();
    void PrepareCamera();
    void LoadLayer(MapTileLayerID layerID, bool skipSavedPositions);
    bool Fog_ShouldLoadCell(MapTileLayerID layerID, IntVector2 position) const;
    void PlaceTile(MapTileLayerID layerID, IntVector2 position, const TiledTile& tile);
    void PlaceGround(IntVector2 position, const TiledTile& tile);
    void ShowGroundUnderFog();
    void PlaceDeadLand(IntVector2 position, const TiledTile& tile);
    void PlaceEntity(IntVector2 position, const TiledTile& tile);
    void GatherLevelEggs();
    void InitOutterRingDeadCells();
    Cells GetOutterCellRing() const;
    Ref<Cell> GetFirstCellInLine(int startXIndex, int startYIndex, int xDelta, int yDelta) const;
    void SetCameraPositionIfNecessary();

    MetaCells GetFootprintsOfOccupants(bool allowDeadCells,
                                       const std::function<bool(const MatchObjectDefinition&)>& accepts) const;

    void SurveySavedCells();
    void LoadFromSave_DeathLayer();
    void LoadFromSave_EntitiesLayer();
    void LoadSaveDrawnObjects();
    void LoadSaveMonsterObjects();
    void RestoreMissingKeySilhouettes();
    bool TryRestoreKeyhole(const Shared<MatchObjectDefinition>& definition, const Shared<MetaCell>& footprint);
    bool FitOldVersionMapData();
    void ReplaceLiftedObjects(const std::vector<Shared<SaveData_DrawnObject>>& records,
                              const std::vector<IntVector2>& positions);

    Ref<SceneObject> m_InWorldUIRoot;

    // One entry for each position of the map rectangle, column by column; empty where no cell stands.
    Cells m_grid;
    // The camp has no cells under its fog; these pictures stand in for them.
    OrderedMap<IntVector2, Ref<SceneObject>> m_groundUnderFog;
    std::vector<Bounds> m_boundsForbiddenAreas;
    bool m_cameraLocationFoundInMapFile = false;
    int _initialHealedCellCount = 0;
};
