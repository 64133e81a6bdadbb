/*
 * Turns a friend's downloaded save into a camp that can be looked at but not played. ZoFriendCamp
 * first brings the data into line with the current home map: it loads the map, moves an old save
 * up if needed, then settles fog and objects of premium lands 4 and 5. ZoCamp::LoadCamp takes the
 * result and builds ground, objects and creatures in that order, because the ground pass gathers
 * the cell lists that creatures and camera need. The fitting changes the shared save records in
 * place, and the scene reads the moved positions from them.
 */
#include "game/social/friends/ZoCamp.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/assets/PrefabDB.h"
#include "game/core/config/Consts.h"
#include "game/core/data/LoadedXmlData.h"
#include "game/core/data/ZoUserModel.h"
#include "game/core/play/PlaySession.h"
#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/goals/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/InputManager.h"
#include "game/persistence/records/level/SaveData_Board.h"
#include "game/persistence/records/level/SaveData_FogMap.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/presentation/audio/AudioService.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/presentation/motion/Component_RotatesWithMovement.h"
#include "game/presentation/motion/ZoFlying.h"
#include "game/social/friends/ZoIsometric.h"
#include "game/social/friends/ZoWanderer.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/GroundLook.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/maps/MapData.h"
#include "game/world/maps/TiledTileset.h"

namespace {

// Rows 0 to 2 of the camp map get no ground object, and their cells enter neither the visible nor
// the open list, so no creature is sent there.
constexpr int kFirstBuiltRow = 3;
constexpr float kWanderSpeed = 2.0f;
constexpr float kWanderSpeedFactor = 0.65f;
constexpr Color kFogShade = Color::Hex(0xB9B2D6);
// A fog marker stands a row back, so that it never hides what stands on the cell in front.
constexpr float kFogBehindCell = 0.9f;

// The camp's projection: the board's own factors.
const ZoIsometric& Isometric() {
    static const ZoIsometric isometric(Board::A, Board::B, Board::C, Board::D);
    return isometric;
}

Vec3 CellCenter(int x, int y) {
    return Isometric().GetPosition3D(x + 0.5f, y + 0.5f);
}

// The premium lands 4 and 5 as the camp map lays them, the way the home map does.
IntVector2 Land4Offset() {
    return Consts::LevelHomeMapOffsetDict.At(Consts::HomeMapCurrentVersion);
}

// Land 5 lies one row below land 4: with land 4 at (2, 6), land 5 is at (2, 5).
IntVector2 Land5Offset() {
    return Land4Offset() - IntVector2(0, 1);
}

// A premium land's map alone, with the first variant of the land.
Shared<MapData> LandMap(const std::string& name, IntVector2 offset) {
    // Throws on a load error, so callers need no test of their own. FitPremiumLands lets the error
    // pass, and the camp is then not constructed; LoadPremiumLand4Indices catches it.
    const std::string path = "Levels/" + name;
    const auto land = MakeShared<MapData>(MakeShared<LoadedXmlData>(path), std::vector<MapData::AdditiveMapInfo>{},
                                          offset.x, offset.y);
    if (land->HadLoadError)
        throw Error("The map " + path + " could not be read.");
    return land;
}

// Where a land stood before the premium lands moved; each edge is taken from one of its corner cells.
Rect OldLandArea(Vec2 left, Vec2 right, Vec2 bottom, Vec2 top) {
    // The grid is drawn slanted, so a land's leftmost and lowest points belong to different cells.
    // Only x is read from left and right, only y from bottom and top.
    return {{Board::MapGridToWorld(left).x, Board::MapGridToWorld(bottom).y},
            {Board::MapGridToWorld(right).x, Board::MapGridToWorld(top).y}};
}

bool StrictlyInside(const Rect& area, Vec3 point) {
    return area.min.x < point.x && point.x < area.max.x && area.min.y < point.y && point.y < area.max.y;
}

// "first_session" is uploaded as Unix seconds, but older summaries hold a date text. Without one, the friend's first
// session is now.
TimeStamp FirstSessionOf(const std::string& text) {
    if (text.empty() || text == "null")
        return TimeStamp();
    // A plain number is tried before a date: "86400" is taken as it is, and a date text for
    // midnight UTC on 2 January 1970 ends as the same 86400 through the subtraction below.
    if (const std::optional<uint64_t> seconds = Parse::UInt64(text))
        return TimeStamp(*seconds);
    const DateTime date = ServerUtils::ToServerUTCTime(text);
    return TimeStamp(static_cast<int64_t>((date - DateTime::UnixEpoch()).TotalSeconds()));
}

} // namespace

// --- The downloaded camp ---

ZoFriendCamp::ZoFriendCamp(Shared<SaveData_Level> level, Shared<SaveData_OwnedMonsters> monsters,
                           const Shared<Player_BaseInfo>& summary, bool checkPremiumLand5)
    : level(std::move(level)), monsters(std::move(monsters)) {
    // The first session has to be set before the map is loaded, because LoadCampMapData uses it to
    // decide on land 4. The map must exist before the migration, which copies fog from it, and the
    // premium lands are fitted last, on the shifted grid.
    if (summary)
        first_session = FirstSessionOf(summary->first_session);
    map = LoadCampMapData();
    if (NeedsMigrationForPremiumLand())
        MigrateCampForPremiumLand();
    Player_BaseInfo noSummary;
    FitPremiumLands(summary ? *summary : noSummary, checkPremiumLand5);
}

ZoFriendCamp::ZoFriendCamp(Shared<SaveData_Level> level, Shared<SaveData_OwnedMonsters> monsters)
    : level(std::move(level)), monsters(std::move(monsters)) {
    // No first session is set here, so this map comes without land 4.
    map = LoadCampMapData();
}

void ZoFriendCamp::FitPremiumLands(Player_BaseInfo& summary, bool checkPremiumLand5) {
    // Version 200 is still fitted; from 201 on even the creatures stay untouched.
    if (summary.GetAppVersionInt() > kLastVersionToFit)
        return;
    const Shared<SaveData_Board> board = level ? level->m_boardData : nullptr;
    if (board && board->m_fogMapData) {
        OrderedMap<IntVector2, FogGroupID>& fog = board->m_fogMapData->m_fogGroupIDMapDict;
        // Both answers must be taken before the loop below clears the two groups, or each land
        // would look open. P3 is checked for land 4 and A4 for land 5.
        const bool noA4 = !fog.ContainsValue(FogGroupID::A4);
        const bool noP3 = !fog.ContainsValue(FogGroupID::P3);
        // Read again without the dots: "1.6.5" is 165.
        summary.is_SyncData = true;
        const int version = summary.GetAppVersionInt();
        summary.is_SyncData = false;
        // Land 5 is treated as open only if all three hold: no A4 cell, the caller's flag, and a
        // version of at least 165. At 164, or without the flag, its fog is laid below even when
        // the save has no A4 cell.
        const bool fixA4 = noA4 && checkPremiumLand5 && version >= kFirstVersionCheckingLand5;
        // Clears the two groups at their old cells first; otherwise a land whose fog is laid anew
        // would keep its old fog as well.
        for (auto& [cell, group] : fog)
            if (group == FogGroupID::A4 || group == FogGroupID::P3)
                group = FogGroupID::NONE;

        Shared<MapData> land4;
        Shared<MapData> land5;
        const auto loadLand4 = [&] {
            return land4 ? land4 : land4 = LandMap(Consts::Land_4_Names.at(0), Land4Offset());
        };
        const auto loadLand5 = [&] {
            return land5 ? land5 : land5 = LandMap(Consts::Land_5_Names.at(0), Land5Offset());
        };
        // Each land goes one of two ways: an open one has its objects moved, a closed one has its
        // fog laid. With land 4 open and land 5 closed, the call gets land 4's map and a null,
        // which tells it to leave land 5 alone.
        if (noP3 || fixA4)
            MoveObjectsOntoPremiumLands(noP3 ? loadLand4() : nullptr, fixA4 ? loadLand5() : nullptr);
        // A land still closed gets its fog back where the land lies now.
        const auto layFog = [&](const Shared<MapData>& land) {
            for (const auto& [cell, tile] : land->FogDict)
                fog.Set(cell, tile->FogGroup);
        };
        if (!noP3)
            layFog(loadLand4());
        if (!fixA4)
            layFog(loadLand5());
    }
    OwnedMonsterManager::UpdatePremiumLandMonsterPosition(monsters);
}

void ZoFriendCamp::MoveObjectsOntoPremiumLands(const Shared<MapData>& land4, const Shared<MapData>& land5) {
    const Rect oldLand4 = OldLandArea({16, 6}, {23, 3}, {16, 0}, {23, 6});
    const Rect oldLand5 = OldLandArea({11, 6}, {15, 3}, {11, 2}, {15, 7});
    const std::vector<IntVector2> places4 = land4 ? land4->EntitiesDict.Keys() : std::vector<IntVector2>{};
    const std::vector<IntVector2> places5 = land5 ? land5->EntitiesDict.Keys() : std::vector<IntVector2>{};
    size_t used4 = 0;
    size_t used5 = 0;
    const auto place = [](SaveData_DrawnObject& object, IntVector2 cell) {
        const Vec2 point = Board::MapGridToWorld(static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f);
        object.m_position = Vec3(point.x, point.y, 0);
    };
    // Only objects that need a cell are moved, and places are handed out in save order. With two
    // places on land 4 and three objects in its old area, the first two move there and the third
    // goes on to the land 5 test; an object that matches neither keeps its saved position.
    for (const Shared<SaveData_DrawnObject>& object : level->m_drawnObjectsData) {
        if (!object || !object->m_requiresCellPlacement)
            continue;
        if (land4 && used4 < places4.size() && StrictlyInside(oldLand4, object->m_position)) {
            place(*object, places4[used4++]);
            continue;
        }
        if (land5 && used5 < places5.size() && StrictlyInside(oldLand5, object->m_position))
            place(*object, places5[used5++]);
    }
}

// A failed read gives no value instead of an empty list, so the caller can tell it from a land
// whose map has no fog.
std::optional<std::vector<ZoIndex>> ZoFriendCamp::LoadPremiumLand4Indices() {
    Shared<MapData> land;
    try {
        land = LandMap(Consts::Land_4_Names.at(0), Land4Offset());
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return std::nullopt;
    }
    std::vector<ZoIndex> cells;
    for (const auto& [cell, tile] : land->FogDict)
        if (tile->FogGroup != FogGroupID::NONE)
            cells.push_back({cell.x, cell.y});
    return cells;
}

bool ZoFriendCamp::HasItemOverPremiumLand4() const {
    try {
        // The cells are kept in a static set shared by all camps, so one good read serves every
        // later call. A failed read throws before the set is filled, and the next call tries
        // again.
        if (!pl4Indices) {
            const std::optional<std::vector<ZoIndex>> cells = LoadPremiumLand4Indices();
            if (!cells)
                throw Error("the map of premium land 4 could not be read");
            pl4Indices.emplace(cells->begin(), cells->end());
        }
        if (!level || !level->m_boardData)
            throw Error("the camp has no board");
        // The saved indices are compared as they stand, so an old camp must have been migrated
        // first: a cell saved at row 10 belongs at row 27 of the current map.
        for (const Shared<SaveData_Cell>& cell : level->m_boardData->m_cellsData)
            if (cell && pl4Indices->contains({cell->m_xIndex, cell->m_yIndex}))
                return true;
    } catch (const std::exception& e) {
        GuiManager::ErrorMessage(e, "HasItemOverPremiumLand4 error");
    }
    return false;
}

bool ZoFriendCamp::NeedsMigrationForPremiumLand() const {
    return level && level->m_boardData && level->m_boardData->m_fogMapData &&
           level->m_boardData->m_fogMapData->mapversion == 0;
}

// Run this once per camp, since every run adds another 17 rows. Fog, cells and objects have to
// move by the same distance, or objects would stand on the wrong cells. An error is logged here
// and does not stop the construction.
void ZoFriendCamp::MigrateCampForPremiumLand() {
    try {
        const Shared<SaveData_Board>& board = level->m_boardData;
        OrderedMap<IntVector2, FogGroupID>& fog = board->m_fogMapData->m_fogGroupIDMapDict;
        for (int x = 0; x < kOldCampColumns; ++x) {
            // An old cell that the save lacks reads as open, like a save without fog: the camp is still moved whole.
            std::vector<FogGroupID> old;
            // The whole column is copied before anything is written, because old and new rows
            // overlap: old row 0 goes to row 17, which until then holds the fog meant for row 34.
            for (int y = 0; y < kOldCampRows; ++y)
                old.push_back(fog.Get({x, y}, FogGroupID::NONE));
            for (int y = 0; y < kAddedRows; ++y) {
                const Shared<TiledTile> tile = map ? map->TileAt(MapTileLayerID::Fog, x, y) : nullptr;
                fog.Set({x, y}, tile ? tile->FogGroup : FogGroupID::NONE);
            }
            for (int y = 0; y < kOldCampRows; ++y)
                fog.Set({x, y + kAddedRows}, old[static_cast<size_t>(y)]);
        }
        for (const Shared<SaveData_Cell>& cell : board->m_cellsData)
            if (cell)
                cell->m_yIndex += kAddedRows;
        // Subtracting the origin leaves only the distance of 17 rows in world units, without any
        // offset of the board itself.
        const Vec2 shift = Board::MapGridToWorld(0.f, static_cast<float>(kAddedRows)) - Board::MapGridToWorld(0.f, 0.f);
        for (const Shared<SaveData_DrawnObject>& object : level->m_drawnObjectsData)
            if (object)
                object->m_position += Vec3(shift.x, shift.y, 0);
        Log::Info("friend camp Migrated old camp data for premium land");
    } catch (const std::exception& e) {
        Log::Error(Concat("friend camp MigrateCampForPremiumLand error!", e.what()));
    }
}

bool ZoFriendCamp::IsPremiumLand4AfterSevenDays() const {
    // Six days give no, seven give yes. A missing first session also gives no, and a summary with
    // an empty date counts from now, so land 4 stays out of that camp's map.
    return first_session && first_session->DaysToNow() > 6;
}

Shared<MapData> ZoFriendCamp::LoadCampMapData() const {
    const auto [dx, dy] = Consts::LevelHomeMapOffsetDict.At(Consts::HomeMapCurrentVersion);
    // As the home map is built, with the first variant of every land.
    std::vector<MapData::AdditiveMapInfo> lands = {{Consts::Land_1_Names.at(0), dx, dy - 1},
                                                   {Consts::Land_2_Names.at(0), dx, dy - 1},
                                                   {Consts::Land_3_Names.at(0), dx, dy - 1}};
    if (IsPremiumLand4AfterSevenDays())
        lands.push_back({Consts::Land_4_Names.at(0), Land4Offset().x, Land4Offset().y});
    lands.push_back({Consts::Land_5_Names.at(0), Land5Offset().x, Land5Offset().y});
    const std::string path = Format("Levels/{0}v{1}", Level::LevelHomeID, Consts::HomeMapCurrentVersion);
    const auto camp = MakeShared<MapData>(MakeShared<LoadedXmlData>(path), lands, dx, dy);
    if (camp->HadLoadError)
        throw Error("The map " + path + " could not be read.");
    return camp;
}

// --- The scene ---

void ZoCamp::OnCreate() {
    // Stays off until LoadCamp has built the camp and set up the camera.
    SetEnabled(false);
}

void ZoCamp::LateUpdate() {
    InputManager::LateUpdate_PlayingState();
    if (const auto camera = CameraManager::Instance())
        camera->LateUpdate_Custom();
    InputManager::FinalUpdate();
}

Vec3 ZoCamp::GetCenterPosition(int x, int y) const {
    return CellCenter(x, y);
}

ZoDestination ZoCamp::GetDragonDestination() const {
    // Without any visible cell a creature is sent to the camp object's own position. The list also
    // holds fogged cells, so creatures may stroll over fog.
    if (visibleIndices.empty())
        return {Object()->Position()};
    const IntVector2 cell = visibleIndices[Random::Range(0, Lists::Count(visibleIndices))];
    return {Isometric().GetPosition3D(static_cast<float>(cell.x), static_cast<float>(cell.y))};
}

int ZoCamp::GetDragonCount(float percentage, int limit) {
    // Rounds up, so that a small share still yields a creature: 5 percent of 20 is 1, and 5
    // percent of 10 is 0.5 and gives 1 too.
    return static_cast<int>(std::ceil(percentage * static_cast<float>(limit) / 100.f));
}

ZoCamp::CreatureRecords ZoCamp::ChooseCreatures(const CreatureRecords& record, RandomSource& random) {
    // The test counts the whole record, including creatures that are not at home: 12 entries give
    // all 12, 40 give the first 20, and 41 go on to the mix below.
    if (Lists::Count(record) <= kCreaturesShownInOrder)
        return CreatureRecords(record.begin(), record.begin() + std::min<size_t>(record.size(), kMostCreaturesShown));
    DragonCatalog catalogue;
    for (const auto& creature : record) {
        Shared<MatchObjectDefinition> definition;
        if (!creature || !creature->m_monsterData || !creature->m_monsterData->IsAtHome() ||
            !MatchObjectDefinition::TryGetValue(creature->m_prefabName, definition))
            continue;
        DragonGroup& group = definition->RarityId == RarityID::Event    ? catalogue.highRarity
                             : definition->RarityId == RarityID::Common ? catalogue.lowRarity
                                                                        : catalogue.others;
        (definition->ItemLevel >= 5 ? group.highLevels : group.lowLevels).push_back(creature);
    }
    // Shuffles each of the six lists from its end, swapping entry i with one at or before it. The
    // shares below can then take the front of a list and still get a random pick.
    for (DragonGroup* group : {&catalogue.highRarity, &catalogue.lowRarity, &catalogue.others})
        for (CreatureRecords* list : {&group->highLevels, &group->lowLevels})
            for (int i = Lists::Count(*list) - 1; i > 0; --i)
                std::swap((*list)[static_cast<size_t>(i)], (*list)[static_cast<size_t>(random.Range(0, i + 1))]);
    struct Share {
        const CreatureRecords& list;
        float percent;
    };
    // The percentages add up to 100, and of 20 places they give 6, 6, 1, 1, 4 and 2, which is 20
    // again. Because counts are rounded up, other percentages could give more than 20, and nothing
    // below trims the result.
    const std::array kShares{Share{catalogue.highRarity.highLevels, 30}, Share{catalogue.highRarity.lowLevels, 30},
                             Share{catalogue.lowRarity.highLevels, 5},   Share{catalogue.lowRarity.lowLevels, 5},
                             Share{catalogue.others.highLevels, 20},     Share{catalogue.others.lowLevels, 10}};
    CreatureRecords chosen;
    for (const Share& share : kShares) {
        const CreatureRecords& list = share.list;
        const int count = std::min(GetDragonCount(share.percent, kMostCreaturesShown), Lists::Count(list));
        chosen.insert(chosen.end(), list.begin(), list.begin() + count);
    }
    // Lists shorter than their share leave places open. This branch has more than 40 entries to
    // draw on, so the result reaches twenty.
    for (size_t i = 0; Lists::Count(chosen) < kMostCreaturesShown && i < record.size(); ++i)
        chosen.push_back(record[i]);
    return chosen;
}

// Load one camp per ZoCamp: the cell lists and the shown counts are added to, not cleared first.
void ZoCamp::LoadCamp(const Shared<ZoUserModel>& visited, const Shared<ZoFriendCamp>& campData) {
    user = visited;
    friendCampData = campData;
    if (const auto camera = CameraManager::Instance())
        camera->isInFriendArea = true;
    OnVisitBegun.Raise();
    OnHostShown.Raise(user->CampName(), user->ProfilePicUrl, user->StarCount, user->DragonPower, user->Score);
    // The ground comes first: it fills the list of open cells on which BuildCreatures places
    // creatures and from which the middle of the view is worked out below.
    BuildGround();
    BuildObjects();
    BuildCreatures();

    const MapData& map = *friendCampData->map;
    if (const auto camera = CameraManager::Instance()) {
        camera->m_homeBounds = GetBounds({map.m_widthInCells, map.m_heightInCells});
        camera->bounds = camera->m_homeBounds;
        camera->zoomMin = 1;
        camera->zoomMax = 12;
        camera->isInFriendArea = true;
        // The view opens on the middle of the friend's open land.
        const std::vector<IntVector2>& open = m_openIndices.empty() ? visibleIndices : m_openIndices;
        // If all land is fogged, the visible cells are averaged instead, and with no cell at all
        // the centre of the bounds stays. With (4, 4) and (6, 4) open, the view opens on the
        // middle of (5, 4).
        Vec3 middle = camera->m_homeBounds.center;
        if (!open.empty()) {
            Vec2 sum;
            for (const IntVector2& cell : open)
                sum += Vec2(CellCenter(cell.x, cell.y).x, CellCenter(cell.x, cell.y).y);
            middle = {sum / static_cast<float>(open.size()), 0};
        }
        CameraManager::SetPosition({middle.x, middle.y, CameraManager::Z()});
        CameraManager::SetZoom(8.104266f);
    }
    SetEnabled(true);
    // The camp's music begins again after a moment, with the chime of arriving.
    if (const auto music = MusicManager::Instance())
        music->StopTrack();
    StartRoutine(StartMusicLater(), "StartMusic");
    Oxa::Audio::AudioService::PlaySound("SFX_Moon_RewardObtained");
}

Routine ZoCamp::StartMusicLater() {
    co_await Seconds(2);
    StartMusic();
}

Bounds ZoCamp::GetBounds(IntVector2 dimensions) {
    const float width = static_cast<float>(dimensions.x);
    const float height = static_cast<float>(dimensions.y);
    // The slanted grid has its extremes at its four corners. For 36 by 45 cells the left edge is
    // read at (0, 45), the right at (36, 0), the bottom at (0, 0) and the top at (36, 45).
    const Vec2 low = Board::MapGridToWorld(0.f, 0.f);
    const Vec2 left = Board::MapGridToWorld(0.f, height);
    const Vec2 right = Board::MapGridToWorld(width, 0.f);
    const Vec2 high = Board::MapGridToWorld(width, height);
    return Bounds::FromMinMax({left.x, low.y, -499999.5f}, {right.x, high.y, 499999.5f});
}

void ZoCamp::QuitCamp() {
    PlaySession::Current()->Request_LoadHome(false);
    if (const auto music = MusicManager::Instance()) {
        music->StopTrack();
        music->StartTrack();
    }
}

void ZoCamp::StartMusic() {
    if (const auto music = MusicManager::Instance())
        music->StartTrack();
}

void ZoCamp::BuildGround() {
    const MapData& map = *friendCampData->map;
    const Shared<SaveData_Board> board = friendCampData->level ? friendCampData->level->m_boardData : nullptr;
    const Shared<SaveData_FogMap> fog = board ? board->m_fogMapData : nullptr;
    std::set<std::pair<int, int>> dead;
    if (board) {
        for (const auto& cell : board->m_cellsData)
            if (cell->m_exists_deathComponent)
                dead.insert({cell->m_xIndex, cell->m_yIndex});
    }
    for (const auto& [position, tile] : map.GroundDict) {
        if (!tile || position.x < 0 || position.y < kFirstBuiltRow)
            continue;
        const auto ground = SceneObject::Create(Format("Cell_{0}_{1}", position.x, position.y), Object());
        const auto look = GroundLook::AddTo(ground, "Grass");
        look->MoveTo(position);
        look->ShowRim(map, true);
        const bool fogged = fog && fog->m_fogGroupIDMapDict.Get(position, FogGroupID::NONE) != FogGroupID::NONE;
        const Shared<TiledTile> death = map.TileAt(MapTileLayerID::Death, position.x, position.y);
        // On open land the save alone decides; under fog the map's death level counts as well. A
        // cell with map level 2 and no saved death shows the crust while fogged, and none once it
        // is open.
        const bool isDead = dead.contains({position.x, position.y}) || (fogged && death && death->DeadLevelValue >= 1);
        look->crust->Object()->SetActive(isDead);
        if (fogged) {
            look->face->SetColor(kFogShade);
            AddFogMarker(position, fog->m_fogGroupIDMapDict.Get(position, FogGroupID::NONE));
        } else {
            m_openIndices.push_back(position);
        }
        visibleIndices.push_back(position);
    }
}

// A goal type missing here leaves its cells with the fog shade but no marker, so a new kind of fog
// goal needs an entry to get one.
const std::map<GameActionTypeID, std::string> ZoCamp::fogPrefabMap = {
    {GameActionTypeID::PremiumLand, "Fog_Gold"},  {GameActionTypeID::PremiumLand2, "Fog_Gold"},
    {GameActionTypeID::PremiumLand3, "Fog_Gold"}, {GameActionTypeID::PremiumLand4, "Fog_Gold"},
    {GameActionTypeID::PremiumLand5, "Fog_Gold"}, {GameActionTypeID::DragonPower, "Fog_Purple"}};

void ZoCamp::AddFogMarker(IntVector2 position, FogGroupID group) {
    // The goals that open the fog are the home camp's.
    const Shared<LevelData> home = LevelDataManager::LevelData.Get(Level::LevelHomeID);
    const Shared<Goal> goal = home ? home->FogGoals.Get(group) : nullptr;
    const auto marker = goal ? fogPrefabMap.find(goal->GoalType) : fogPrefabMap.end();
    if (marker == fogPrefabMap.end())
        return;
    if (const Ref<SceneObject> fog = Picture(marker->second, CellCenter(position.x, position.y))) {
        fog->SetLocalPosition(fog->LocalPosition() + Vec3(0, 0, kFogBehindCell));
        // As in the home camp, a puff sorts among the objects, and the creatures that stroll over the fog stay in
        // front of it.
        Globals::SetSortingLayerOnAll(fog, "Default");
    }
    foggedIndices.push_back(position);
}

Ref<SceneObject> ZoCamp::Picture(const std::string& prefabName, Vec3 position) {
    const std::string key = PrefabDB::GetPrefab(prefabName);
    // An unknown prefab or a missing template gives an empty reference, and the callers then leave
    // out that marker, object or creature.
    if (key.empty() || !Templates::Exists(key))
        return {};
    // The copy is made inactive and switched on only after its other components are gone, so that
    // no game logic starts on it. The argument true below makes the search take in inactive
    // objects, which the copy still is.
    const Ref<SceneObject> copy = Templates::InstantiateInactive(key, Object());
    // Only the pictures stay: nothing of the visited camp can be tapped, dragged, merged or harvested.
    for (const Ref<Component>& component : copy->GetComponentsInChildren<Component>(true))
        if (!dynamic_cast<Renderer*>(component.operator->()))
            DestroyImmediate(component);
    copy->SetPosition(position);
    copy->SetActive(true);
    return copy;
}

void ZoCamp::BuildObjects() {
    if (!friendCampData->level)
        return;
    // The try block spans the whole loop: an error ends it at that entry, what is already shown
    // stays, and LoadCamp still goes on to the creatures.
    try {
        for (const Shared<SaveData_DrawnObject>& saved : friendCampData->level->m_drawnObjectsData) {
            if (saved->m_prefabName == "Divo_Ship")
                continue;
            if (saved->m_prefabName.starts_with("Loot_Orb") && !saved->HasLoot())
                continue;
            if (Picture(saved->m_prefabName, saved->m_position))
                ++m_objectsShown;
        }
    } catch (const std::exception& e) {
        Log::Error(Concat("ZoCamp drawnObjectsData error!", e.what()));
    }
}

void ZoCamp::BuildCreatures() {
    if (!friendCampData->monsters)
        return;
    std::vector<Shared<SaveData_DrawnObject>> all;
    // The order of this list matters: with up to 40 creatures, ChooseCreatures shows the first
    // twenty of it.
    for (const auto& [guid, creature] : friendCampData->monsters->OwnedMonsters)
        all.push_back(creature);
    RandomSource random(static_cast<uint64_t>(Random::Range(1, INT32_MAX)));
    const CreatureRecords chosen = ChooseCreatures(all, random);
    for (const auto& creature : chosen) {
        // A creature's record keeps no place of its own: it starts on an open cell of the camp.
        Vec3 start = creature->m_position;
        // Each creature draws its cell on its own, so two may start on the same one. When no land
        // is open, the record's position is used as it is.
        if (!creature->m_exists_position && !m_openIndices.empty()) {
            const IntVector2 cell = m_openIndices[Random::Range(0, Lists::Count(m_openIndices))];
            start = CellCenter(cell.x, cell.y);
        }
        const Ref<SceneObject> root = Picture(creature->m_prefabName, start);
        if (!root)
            continue;
        ++m_creaturesShown;
        // The moving parts can be added only after Picture has returned, as Picture destroys every
        // component that is not a renderer.
        const auto wanderer = root->AddComponent<ZoWanderer>();
        // The wanderer gets its targets from the camp through this function. It tests the
        // reference on each call, so a creature that outlasts the camp receives a default
        // destination.
        wanderer->Init(kWanderSpeed, kWanderSpeedFactor, RangeF(2.5f, 5.5f),
                       [self = Ref<ZoCamp>(this)] { return self ? self->GetDragonDestination() : ZoDestination{}; });
        wanderer->StartWandering();
        const auto flying = root->AddComponent<ZoFlying>();
        flying->Init(0.22f, 2.0f, RangeF(0, 1));
        flying->StartFlying();
        root->AddComponent<ZoRotator>();
    }
}
