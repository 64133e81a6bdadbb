/*
 * Answers questions about a board whose cells lie on a skewed grid: where a point falls, which
 * cell stands there, which cell to pick and how much land is healed. World points go through
 * MapWorldToGrid and are rounded down to a cell, then InBounds guards the step into m_grid.
 * LockInBounds derives both bounding boxes from the offsets and the size, so these must be set
 * before it runs, and CenterX and CenterY need its result. The random picks and the healing check
 * read ready-made lists such as LivingCells and DeadCells, not the grid.
 */
#include "game/world/board/Board.h"

#include "game/core/data/IntVector2.h"
#include "game/core/play/PlayState.h"
#include "game/level/Level.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/presentation/effects/Legible.h"
#include "game/presentation/effects/ParticleManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Cell.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/globals/Globals.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr int k_maxPositionsForAppearAnims = 150;
constexpr int k_wideBoundsMarginInCells = 3;
constexpr float k_boundlessDepth = 999999;
constexpr const char* k_levelDyingEffect = "ParticleRoot_LevelIsDying";

constexpr std::string_view k_talesEvents[] = {"Aladdin",     "Aladdin2",
                                              "Anniversary", "Arena",
                                              "Avalon",      "Baking2",
                                              "Baking3",     "Beach",
                                              "Beach2",      "Beauty",
                                              "Beer",        "Boat",
                                              "Carnival2",   "Cherry",
                                              "Cherry2",     "ChildrenDay2",
                                              "ChineseNY2",  "Circus",
                                              "Coffee",      "Dating",
                                              "Diy",         "Easter",
                                              "Fairy2",      "Fairy3",
                                              "Family",      "Halloween3",
                                              "Magic",       "Midautumn",
                                              "Midsummer",   "Music2",
                                              "Music3",      "Newbie",
                                              "Newbie2",     "Oz",
                                              "Patrick",     "Pets2",
                                              "Pharaoh",     "Polar",
                                              "School",      "Sea2",
                                              "Sea3",        "Sleeping",
                                              "Summer2",     "Summerbeach",
                                              "Tanabata",    "Thanksgiving2_Enemy",
                                              "Tropical",    "Tulip",
                                              "Undead",      "VDay_Enemy",
                                              "XMas2_Enemy"};

// The upright box around a skewed grid rectangle, whatever the depth.
Bounds BoxAroundGrid(float left, float bottom, float right, float top) {
    // B is negative and C positive, so each side of the box comes from a different corner: the top
    // left reaches farthest left, the bottom left lowest, the bottom right farthest right and the
    // top right highest. A 10 by 10 grid at the origin spans x from about -5 to 12 and y from 0 to
    // 8.7.
    return Bounds::FromMinMax(
        {Board::MapGridToWorld(left, top).x, Board::MapGridToWorld(left, bottom).y, -k_boundlessDepth / 2},
        {Board::MapGridToWorld(right, bottom).x, Board::MapGridToWorld(right, top).y, k_boundlessDepth / 2});
}

} // namespace

// One step along grid x moves a point by (A, C) in the world, and one step along grid y by (B, D),
// which is up and to the left.
Vec2 Board::MapGridToWorld(float xInGridCoords, float yInGridCoords) {
    return {A * xInGridCoords + B * yInGridCoords, C * xInGridCoords + D * yInGridCoords};
}

Vec2 Board::MapWorldToGrid(Vec2 world) {
    // This is the inverse of the matrix in MapGridToWorld. AD_minus_BC is its determinant, written
    // out as a constant, so it must change along with any of the four factors.
    return {(D * world.x - B * world.y) / AD_minus_BC, (A * world.y - C * world.x) / AD_minus_BC};
}

IntVector2 Board::MapWorldToCell(Vec2 worldCoords) {
    const Vec2 grid = MapWorldToGrid(worldCoords);
    // Rounding down, not toward zero, keeps cells even across the origin: -0.5 belongs to cell -1,
    // not to cell 0.
    return {Math::FloorToInt(grid.x), Math::FloorToInt(grid.y)};
}

bool Board::LoadedFromSave() {
    return bool(SaveData_Level::CurrentLoadedData);
}

Vec3 Board::CentralParticleLocator() {
    return {Instance()->CenterX(), Instance()->CenterY(), k_zForLevelParticles};
}

Ref<SceneObject> Board::InWorldUIRoot() {
    const Ref<Board> board = Instance();
    if (!board) {
        GuiManager::ErrorMessage(
            "Could not find a game object on the Board instance that has a UI Panel for drawing in-world UI.");
        return {};
    }
    // The root is made on first use and kept under the board's object, so later calls return the
    // same one.
    if (!board->m_InWorldUIRoot) {
        board->m_InWorldUIRoot = SceneObject::Create("InWorldUI", board->Object());
        board->m_InWorldUIRoot->AddComponent<WidgetPanel>();
        Legible::KeepChildrenReadable(board->m_InWorldUIRoot);
    }
    return board->m_InWorldUIRoot;
}

Ref<SceneObject> Board::ShowNoteAt(const std::string& templateKey, Vec2 position) {
    const Ref<SceneObject> note = Templates::Instantiate(templateKey, InWorldUIRoot());
    note->SetLocalScale(Component_ProgressMeter::k_KivotoWorldProgressMeterScale);
    note->SetPosition(position);
    return note;
}

float Board::CenterX() const {
    return m_bounds.center.x;
}

float Board::CenterY() const {
    return m_bounds.center.y;
}

bool Board::PlayObjectAppearAnimsOnLoad() const {
    return m_totalCellCount <= k_maxPositionsForAppearAnims;
}

std::string Board::LevelDyingParticleKey() const {
    // The living cell count is part of the key, so removal finds a looped effect only if the count
    // is the same as when it was added.
    return "levelDyingParticles" + ToText(Lists::Count(LivingCells));
}

std::string Board::GetLevelName() const {
    return m_ownerLevel ? m_ownerLevel->ID : "default";
}

bool Board::IsLevelPlaying() const {
    // An owner level must be set here, whereas GetLevelName and IsTalesEventLevel also answer
    // without one.
    return m_ownerLevel->State() == LevelStateID::Playing;
}

bool Board::IsTalesEventLevel() const {
    constexpr std::string_view prefix = "Level_Event_";
    // The rest of the ID after the prefix must be a whole entry of the list: "Level_Event_Beach2"
    // counts, "Level_Event_Beach9" does not.
    return m_ownerLevel && m_ownerLevel->ID.starts_with(prefix) &&
           Lists::Contains(k_talesEvents, std::string_view(m_ownerLevel->ID).substr(prefix.size()));
}

void Board::LockInBounds() {
    const float left = xCellOffset;
    const float bottom = yCellOffset;
    const float right = left + m_widthInCells;
    const float top = bottom + m_heightInCells;
    m_bounds = BoxAroundGrid(left, bottom, right, top);

    constexpr float margin = k_wideBoundsMarginInCells;
    const Bounds wide = BoxAroundGrid(left - margin, bottom - margin, right + margin, top + margin);
    Vec3 wideMax = wide.Max();
    if (PlayState::InAHomeArea()) {
        // The camp's lower right corner is empty sky.
        constexpr float firstRowWithLand = 17;
        // The right side is normally taken at the lowest row, 3 below the bottom. Taking it at row
        // 17 is 20 rows higher, and as each row shifts x by B, the box ends about 10 world units
        // sooner.
        wideMax.x = MapGridToWorld(right + margin, bottom + firstRowWithLand).x;
    }
    m_boundsWideForOffGridObjects = Bounds::FromMinMax(wide.Min(), wideMax);
}

size_t Board::GridIndex(int x, int y) const {
    // With no offsets and a height of 10, cell (2, 3) has index 23. The position must be in
    // bounds, since a negative difference would wrap around in size_t.
    return size_t(x - xCellOffset) * m_heightInCells + (y - yCellOffset);
}

std::vector<IntVector2> Board::GridPositions() const {
    std::vector<IntVector2> positions;
    positions.reserve(m_grid.size());
    // The order, x outside and y inside, matches GridIndex, so entry i here is the position of
    // m_grid[i].
    for (int x = 0; x < m_widthInCells; ++x)
        for (int y = 0; y < m_heightInCells; ++y)
            positions.emplace_back(xCellOffset + x, yCellOffset + y);
    return positions;
}

bool Board::InBounds(int x, int y, bool alsoCheckForNullInternalCells) const {
    if (x < xCellOffset || x >= xCellOffset + m_widthInCells || y < yCellOffset || y >= yCellOffset + m_heightInCells)
        return false;
    // The range test above has to come first, because GridIndex is valid only inside the
    // rectangle. With the flag set and a cell present, a fog map is needed too.
    return !alsoCheckForNullInternalCells || (m_grid[GridIndex(x, y)] && m_fogMap->IsClearAt(x, y));
}

bool Board::InBounds(float xCellSpace, float yCellSpace, bool alsoCheckForNullInternalCells) const {
    // These floats are grid coordinates, not world points as in the float version of GetCell.
    return InBounds(Math::FloorToInt(xCellSpace), Math::FloorToInt(yCellSpace), alsoCheckForNullInternalCells);
}

bool Board::InBounds_WorldSpace(float xWorld, float yWorld, bool alsoCheckForNullInternalCells) const {
    return InBounds_WorldSpace(Vec2(xWorld, yWorld), alsoCheckForNullInternalCells);
}

bool Board::InBounds_WorldSpace(Vec2 pos, bool alsoCheckForNullInternalCells) const {
    const IntVector2 cell = MapWorldToCell(pos);
    return InBounds(cell.x, cell.y, alsoCheckForNullInternalCells);
}

bool Board::InWideBounds_WorldSpace(Vec3 pos) const {
    // A forbidden area wins even where the wide box contains the point.
    return !InBoard_ForbiddenAreas(pos) && m_boundsWideForOffGridObjects.Contains(pos);
}

bool Board::InBoard_ForbiddenAreas(Vec3 pos) const {
    // Areas are flattened to rectangles, so the depth of the point does not matter.
    return Lists::Any(m_boundsForbiddenAreas, [&](const Bounds& area) { return area.ToRect().Contains(pos.XY()); });
}

void Board::AddBoardForbiddenAreas(Ref<Collider> collider) {
    // The bounds are stored as they are at this moment; a collider that moves later does not take
    // its area along.
    if (collider)
        m_boundsForbiddenAreas.push_back(collider->WorldBounds());
}

Ref<Cell> Board::GetCell(int boardX, int boardY, bool errorOnOutofBounds, bool errorOnInternalNull) const {
    // The null check is left to the code below, so that a hole in the grid and a position outside
    // it are reported separately. Both give an empty result, with or without a message.
    if (!InBounds(boardX, boardY)) {
        if (errorOnOutofBounds)
            GuiManager::ErrorMessage(
                Format("Trying to access Board Cell out of bounds: [{0}, {1}]   :(", boardX, boardY));
        return {};
    }
    const Ref<Cell> cell = m_grid[GridIndex(boardX, boardY)];
    if (!cell && errorOnInternalNull)
        GuiManager::ErrorMessage(
            Format("Trying to access internal null Board Cell at: [{0}, {1}]   :(", boardX, boardY));
    return cell;
}

Ref<Cell> Board::GetCell(float worldX, float worldY, bool errorOnOutofBounds, bool errorOnInternalNull) const {
    const IntVector2 cell = MapWorldToCell({worldX, worldY});
    return GetCell(cell.x, cell.y, errorOnOutofBounds, errorOnInternalNull);
}

Ref<Cell> Board::GetCellNear(Vec2 nearWorld) const {
    // This first result stays as the fallback: if every cell is fogged, the fogged cell under the
    // point is returned, or nothing when there is none.
    Ref<Cell> nearest = GetCell(nearWorld.x, nearWorld.y);
    if (nearest && !nearest->Fogged())
        return nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Cell>& cell : m_grid) {
        if (!cell)
            continue;
        // Squared distances order the cells just as real ones do and need no square root.
        const float distance = (cell->Center() - nearWorld).SqrMagnitude();
        if (distance < nearestDistance && !cell->Fogged()) {
            nearest = cell;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Ref<Cell> Board::GetRandomEmptyCell() const {
    return Globals::RandomElement(EmptyCells);
}

Ref<Cell> Board::GetRandomEmptyLivingCell() const {
    return Globals::RandomElement(EmptyLivingCells);
}

Ref<Cell> Board::GetRandomLivingCell(bool preferEmpty) const {
    if (preferEmpty && !EmptyLivingCells.empty())
        return GetRandomEmptyLivingCell();
    // With no living cell left the pick is made from AllCells, so the result can then be dead or
    // fogged.
    return Globals::RandomElement(LivingCells.empty() ? AllCells : LivingCells);
}

Vec2 Board::GetRandomPointOnInternalGridJoint() const {
    // The limits leave out the outer edge, so the joint is a corner shared by four grid squares.
    const int x = xCellOffset + Globals::RandomInt(1, m_widthInCells - 1);
    const int y = yCellOffset + Globals::RandomInt(1, m_heightInCells - 1);
    return MapGridToWorld(x, y);
}

void Board::UpdateOffGridMatchLocations(const std::vector<Ref<DrawnObject>>& objectsOfType) {
    Cells visited;
    for (const Ref<DrawnObject>& object : objectsOfType) {
        const Ref<Cell> cell = object ? GetCell(object->X(), object->Y()) : nullptr;
        if (!cell || cell->Fogged())
            continue;
        // A cell is cleared only when its first object turns up; clearing it for each object would
        // drop those already gathered there. Cells that no listed object stands on are not
        // touched.
        if (Lists::AddUnique(visited, cell))
            cell->ClearOffGridMatchObjects();
        cell->AddOffGridMatchObject(object);
    }
}

void Board::SetLandHealthStats(int& unhealedCellCount, int& healedCellCount, int& foggedCellCount) const {
    unhealedCellCount = healedCellCount = foggedCellCount = 0;
    for (const IntVector2 position : GridPositions()) {
        if (m_fogMap->FoggedAt(position.x, position.y)) {
            ++foggedCellCount;
            // Fogged ground in the map data counts as unhealed as well as fogged, so the three
            // totals can add up to more than the number of positions.
            unhealedCellCount += m_mapData->GroundDict.ContainsKey(position);
        } else if (const Ref<Cell> cell = GetCell(position.x, position.y)) {
            ++(cell->Dead() ? unhealedCellCount : healedCellCount);
        }
    }
}

int Board::GetHealedCellCount() const {
    return Lists::CountIf(AllCells, [](Ref<Cell> cell) { return !cell->Dead() && !cell->Fogged(); });
}

bool Board::IsAllLandHealed_ExcludingFoggedPremium() const {
    // DeadCells holds no fogged cells, so land under fog is judged by its areas: a single area
    // that is not premium means the land is not all healed. Without a fog map the dead cells alone
    // decide.
    return DeadCells.empty() && (!m_fogMap || Lists::All(m_fogMap->AllAreas(), [](Ref<Component_FogArea> area) {
               return area->IsAnyPremiumType();
           }));
}

void Board::TryAddLevelDyingVFX() {
    // The limit is inclusive: with a limit of 5, five living cells are few enough.
    // TryRemoveLevelDyingVFX applies the same test, so above the limit it removes nothing.
    if (Lists::Count(LivingCells) <= k_tilesLeftAtWhichToAddLevelDyingVFX)
        ParticleManager::AddLoopedParticlesAt(k_levelDyingEffect, CentralParticleLocator(), LevelDyingParticleKey());
}

void Board::TryRemoveLevelDyingVFX() {
    if (Lists::Count(LivingCells) <= k_tilesLeftAtWhichToAddLevelDyingVFX)
        ParticleManager::RemoveLoopedParticlesFrom(k_levelDyingEffect, LevelDyingParticleKey());
}
