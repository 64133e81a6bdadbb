/*
 * Builds the camp's map with its premium lands and brings older camp saves into line with it. The
 * land variants follow from spending and gems, are fixed while the map is cached, and are
 * published for the rest of the game. The upgrade methods change
 * `SaveData_Level::CurrentLoadedData` in place, so a save has to be loaded before they have
 * anything to do. Its map version decides which of the changes to the layout apply.
 */
#include "game/level/Level.h"

#include "game/backend/documents/LevelDocuments.h"
#include "game/core/config/Consts.h"
#include "game/core/data/LoadedXmlData.h"
#include "game/core/debug/DebugSetting.h"
#include "game/economy/catalog/PurchaseTallies.h"
#include "game/economy/currency/Currencies.h"
#include "game/persistence/records/level/SaveData_Board.h"
#include "game/persistence/records/level/SaveData_FogMap.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/services/analytics/UserDayAction.h"
#include "game/world/board/Board.h"
#include "game/world/maps/TiledTileset.h"

namespace {
using LandVariants = std::array<int, 5>; // by premium land: 0 for variant A to 3 for D

constexpr int kLastVersionBeforeLandsMoved = 3;

// The camp's grid before the premium lands, which added rows at its foot.
constexpr int kOldCampColumns = 36;
constexpr int kOldCampRows = 28;
// The camp grew from 28 to 28 + 17 = 45 rows, and what stood in row 0 belongs in row 17.
constexpr int kAddedCampRows = 17;

// The variants on the cached home map. The shop must sell the land that the player sees.
std::optional<LandVariants> g_cachedLandVariants;

// With a payment figure of 100, 200 gems give variant B on the five lands and 450 give A. With a
// figure of 150, 1000 gems give C, D, C, D, D and 1100 give C throughout. The history is
// calculated first, because the payment figure is read right after it.
LandVariants LandVariantsForSpending() {
    UserDayAction::CalcHistoryData();
    const int gems = Currencies::Premium();
    if (UserDayAction::last_30d_payment < 150)
        return gems < 450 ? LandVariants{1, 1, 1, 1, 1} : LandVariants{0, 0, 0, 0, 0};
    return gems < 1100 ? LandVariants{2, 3, 2, 3, 3} : LandVariants{2, 2, 2, 2, 2};
}

void PublishLandVariants(const LandVariants& variants) {
    PremiumLandDynamicState::PremiumLand_1_MapIndex = variants[0];
    PremiumLandDynamicState::PremiumLand_2_MapIndex = variants[1];
    PremiumLandDynamicState::PremiumLand_3_MapIndex = variants[2];
    PremiumLandDynamicState::PremiumLand_4_MapIndex = variants[3];
    PremiumLandDynamicState::PremiumLand_5_MapIndex = variants[4];
}

// Null when no save is loaded or it has no board, which the callers take as nothing to upgrade.
Shared<SaveData_FogMap> LoadedFogMap() {
    const Shared<SaveData_Level>& loaded = SaveData_Level::CurrentLoadedData;
    return loaded && loaded->m_boardData ? loaded->m_boardData->m_fogMapData : nullptr;
}

FogGroupID FogGroupOnMap(const MapData& map, int x, int y) {
    const Shared<TiledTile> tile = map.TileAt(MapTileLayerID::Fog, x, y);
    return tile ? tile->FogGroup : FogGroupID::NONE;
}

// Each edge of a land's old place is taken from one of its corner cells.
Rect OldLandArea(Vec2 left, Vec2 right, Vec2 bottom, Vec2 top) {
    return {{Board::MapGridToWorld(left).x, Board::MapGridToWorld(bottom).y},
            {Board::MapGridToWorld(right).x, Board::MapGridToWorld(top).y}};
}

// A point exactly on the border counts as outside, so its object stays where it is.
bool StrictlyInside(const Rect& area, Vec3 point) {
    return area.min.x < point.x && point.x < area.max.x && area.min.y < point.y && point.y < area.max.y;
}
} // namespace

std::vector<MapData::AdditiveMapInfo> Level::GetAdditiveMapResourceNames(const std::string& levelName) {
    if (!IsHomeLevel(levelName))
        return {};

    // Without a cached choice the variants are worked out afresh and not kept here, so a later
    // call may give others once the gems change. `HomeMap` fixes the choice before it calls this.
    const LandVariants variants = g_cachedLandVariants ? *g_cachedLandVariants : LandVariantsForSpending();
    PublishLandVariants(variants);
    const auto [dx, dy] = Consts::LevelHomeMapOffsetDict.At(Consts::HomeMapCurrentVersion);
    // Land 4 takes the map's offset unchanged, the other four sit one row lower in y: with an
    // offset of (2, 5) they go to (2, 4).
    return {{Consts::Land_1_Names.at(variants[0]), dx, dy - 1},
            {Consts::Land_2_Names.at(variants[1]), dx, dy - 1},
            {Consts::Land_3_Names.at(variants[2]), dx, dy - 1},
            {Consts::Land_4_Names.at(variants[3]), dx, dy},
            {Consts::Land_5_Names.at(variants[4]), dx, dy - 1}};
}

Shared<MapData> Level::HomeMap() {
    if (!mapDataHome)
        g_cachedLandVariants = LandVariantsForSpending();
    // Called even when the map is cached, because it also publishes the variants again.
    const std::vector<MapData::AdditiveMapInfo> lands = GetAdditiveMapResourceNames(LevelHomeID);
    if (mapDataHome)
        return mapDataHome;

    const std::string path = Format("Levels/{0}v{1}", LevelHomeID, Consts::HomeMapCurrentVersion);
    const auto [dx, dy] = Consts::LevelHomeMapOffsetDict.At(Consts::HomeMapCurrentVersion);
    const auto map = MakeShared<MapData>(MakeShared<LoadedXmlData>(path), lands, dx, dy);
    // Thrown before the map is cached, so the next call tries to load it again.
    if (map->HadLoadError)
        throw Error("The map " + path + " could not be read.");
    return mapDataHome = map;
}

void Level::ReloadFromSave() {
    ForgetHomeMap();
}

void Level::ForgetHomeMap() {
    // Map and variants go together: a cached map without its variants would let a fresh choice be
    // published that differs from the lands on show.
    mapDataHome = nullptr;
    g_cachedLandVariants.reset();
}

void Level::UpgradeFogLayout(const Shared<MapData>& map) {
    const Shared<SaveData_FogMap> fog = LoadedFogMap();
    if (!Data->IsAHomeArea || !fog || fog->fogMapVerson >= Consts::HomeFogMapCurrentVersion)
        return;
    // A group is renamed where both the save and the present map have fog. Land the player has
    // cleared is NONE in the save and stays clear, even if the map has fog there.
    for (auto& [position, group] : fog->m_fogGroupIDMapDict) {
        const FogGroupID current = FogGroupOnMap(*map, position.x, position.y);
        if (group != FogGroupID::NONE && current != FogGroupID::NONE)
            group = current;
    }
    fog->fogMapVerson = Consts::HomeFogMapCurrentVersion;
}

void Level::FitNewLandPos() {
    const Shared<SaveData_FogMap> fog = LoadedFogMap();
    isFiting = fog && fog->mapversion <= kLastVersionBeforeLandsMoved;
    // Cleared before the early return, so that a result from an earlier load does not linger.
    isNeedMovingDrawnObject = false;
    if (!isFiting)
        return;

    oldCellData_P3.clear();
    oldCellData_A4.clear();
    nowCellData_P3.clear();
    nowCellData_A4.clear();
    // A land counts as unlocked once no saved position carries its fog group; A4 also needs the
    // check for premium land 5.
    isUnlockFog_P3 = !fog->m_fogGroupIDMapDict.ContainsValue(FogGroupID::P3);
    isUnlockFog_A4 = !fog->m_fogGroupIDMapDict.ContainsValue(FogGroupID::A4) && Level_Home::LoadCheck_PremiumLand5();
    isNeedMovingDrawnObject = isUnlockFog_P3 || isUnlockFog_A4;
    if (isNeedMovingDrawnObject)
        LiftObjectsOutOfOldLands();
}

void Level::LiftObjectsOutOfOldLands() {
    const Rect landP3 = OldLandArea({16, 6}, {23, 3}, {16, 0}, {23, 6});
    const Rect landA4 = OldLandArea({11, 6}, {15, 3}, {11, 2}, {15, 7});

    std::vector<Shared<SaveData_DrawnObject>> staying;
    // Grid-bound objects inside an unlocked land's old area move from the record into that land's
    // list. Taking them out keeps them from being restored at their old place as well.
    for (const Shared<SaveData_DrawnObject>& record : SaveData_Level::CurrentLoadedData->m_drawnObjectsData) {
        const bool onGrid = record->m_requiresCellPlacement;
        if (onGrid && isUnlockFog_P3 && StrictlyInside(landP3, record->m_position))
            oldCellData_P3.push_back(record);
        else if (onGrid && isUnlockFog_A4 && StrictlyInside(landA4, record->m_position))
            oldCellData_A4.push_back(record);
        else
            staying.push_back(record);
    }
    SaveData_Level::CurrentLoadedData->m_drawnObjectsData = std::move(staying);
}

bool Level::NeedsMigrationForPremiumLand(const std::string& levelId) {
    const Shared<SaveData_FogMap> fog = LoadedFogMap();
    return IsHomeLevel(levelId) && fog && fog->mapversion == 0;
}

void Level::MigrateCampForPremiumLand(const Shared<MapData>& map) {
    try {
        const Shared<SaveData_Level> loaded = SaveData_Level::CurrentLoadedData;
        auto& groups = LoadedFogMap()->m_fogGroupIDMapDict;
        // A position that the old record leaves out has no fog, so that the fog moves with the cells and objects:
        // a camp half moved would be saved so.
        auto moved = groups;
        for (int x = 0; x < kOldCampColumns; ++x) {
            for (int y = 0; y < kAddedCampRows; ++y)
                moved.Set({x, y}, FogGroupOnMap(*map, x, y));
            for (int y = 0; y < kOldCampRows; ++y)
                moved.Set({x, y + kAddedCampRows}, groups.Get({x, y}, FogGroupID::NONE));
        }
        groups = std::move(moved);

        for (const Shared<SaveData_Cell>& cell : loaded->m_boardData->m_cellsData)
            cell->m_yIndex += kAddedCampRows;
        // Taking the difference of two world positions leaves the pure displacement of 17 rows,
        // whatever the grid's origin.
        const Vec2 shift = Board::MapGridToWorld(0, kAddedCampRows) - Board::MapGridToWorld(0, 0);
        for (const Shared<SaveData_DrawnObject>& object : loaded->m_drawnObjectsData)
            object->m_position += shift;
        Log::Info("Migrated old camp data for premium land");
    } catch (const std::exception& error) {
        DebugSetting::LogError(std::string("my camp MigrateCampForPremiumLand error!") + error.what());
    }
}
