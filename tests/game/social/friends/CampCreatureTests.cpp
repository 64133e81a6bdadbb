#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/config/Consts.h"
#include "game/core/data/LoadedXmlData.h"
#include "game/level/Level.h"
#include "game/persistence/records/level/SaveData_Board.h"
#include "game/persistence/records/level/SaveData_FogMap.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/friends/ZoCamp.h"
#include "game/social/friends/ZoWanderer.h"
#include "game/world/board/Board.h"
#include "game/world/maps/MapData.h"
#include "game/world/maps/TiledTileset.h"
#include "support/GameFixture.h"

namespace {

using CampCreatures = GameTest;

ZoCamp::CreatureRecords Creatures(int count, bool atHome) {
    ZoCamp::CreatureRecords record;
    for (int i = 0; i < count; ++i) {
        auto creature = MakeShared<SaveData_DrawnObject>();
        creature->m_prefabName = "Dragon_Grass_3_Root";
        creature->m_monsterData = MakeShared<SaveData_Monster>();
        creature->m_monsterData->m_homeLevelID = "Level_Home";
        creature->m_monsterData->m_currentLevelID = atHome ? "Level_Home" : "Level_1_2";
        record.push_back(creature);
    }
    return record;
}

// Up to forty creatures show the first twenty; above forty, the catalogue's share of the creatures at home comes first
// (an uncommon low-level creature is one of the 10 % of "others", two of twenty) and the record's start fills up.
TEST_F(CampCreatures, AVisitShowsTwentyFirstInOrderThenFromTheCatalogue) {
    const struct {
        int count;
        bool atHome;
        int fromCatalogue;
    } cases[] = {{0, true, 0}, {12, true, 0}, {40, true, 0}, {41, false, 0}, {41, true, 2}, {90, true, 2}};
    for (const auto& c : cases) {
        const ZoCamp::CreatureRecords record = Creatures(c.count, c.atHome);
        RandomSource random(7);
        const ZoCamp::CreatureRecords chosen = ZoCamp::ChooseCreatures(record, random);
        ASSERT_EQ(Lists::Count(chosen), std::min(c.count, ZoCamp::kMostCreaturesShown)) << c.count;
        for (int i = c.fromCatalogue; i < Lists::Count(chosen); ++i)
            EXPECT_EQ(chosen[static_cast<size_t>(i)], record[static_cast<size_t>(i - c.fromCatalogue)])
                << c.count << " " << i;
    }
}

// A camp saved before the premium lands moves up by 17 rows: its fog, its cells and its objects; the new bottom rows
// take their fog from the camp map. A save that lacks some old cells is still moved whole.
TEST_F(CampCreatures, AnOldCampMovesUpSeventeenRowsWithItsFogCellsAndObjects) {
    const auto level = MakeShared<SaveData_Level>();
    level->m_boardData = MakeShared<SaveData_Board>();
    level->m_boardData->m_fogMapData = MakeShared<SaveData_FogMap>();
    level->m_boardData->m_fogMapData->mapversion = 0;
    auto& fog = level->m_boardData->m_fogMapData->m_fogGroupIDMapDict;
    fog.Set({3, 2}, FogGroupID::B);
    fog.Set({35, 27}, FogGroupID::C);
    const auto cell = MakeShared<SaveData_Cell>();
    cell->m_xIndex = 4;
    cell->m_yIndex = 6;
    level->m_boardData->m_cellsData.push_back(cell);
    const auto object = MakeShared<SaveData_DrawnObject>();
    object->m_position = Vec3(1, 2, 5);
    level->m_drawnObjectsData.push_back(object);

    const ZoFriendCamp camp(level, nullptr, nullptr, false);
    EXPECT_EQ(fog.Get({3, 19}), FogGroupID::B);
    EXPECT_EQ(fog.Get({35, 44}), FogGroupID::C);
    EXPECT_EQ(fog.Get({3, 2}), camp.map->TileAt(MapTileLayerID::Fog, 3, 2)
                                   ? camp.map->TileAt(MapTileLayerID::Fog, 3, 2)->FogGroup
                                   : FogGroupID::NONE);
    EXPECT_EQ(cell->m_yIndex, 23);
    const Vec2 shift = Board::MapGridToWorld(0.f, 17.f) - Board::MapGridToWorld(0.f, 0.f);
    EXPECT_EQ(object->m_position, Vec3(1 + shift.x, 2 + shift.y, 5));

    // A camp of the current map is left as it is.
    level->m_boardData->m_fogMapData->mapversion = 5;
    const ZoFriendCamp current(level, nullptr, nullptr, false);
    EXPECT_EQ(cell->m_yIndex, 23);
    // Nor is a camp taken as it is, whatever its version.
    level->m_boardData->m_fogMapData->mapversion = 0;
    const ZoFriendCamp asItIs(level, nullptr);
    EXPECT_EQ(cell->m_yIndex, 23);
}

// --- Premium lands ---

// The middle of a land's place before the lands moved, between the grid corners that bound it.
Vec3 OldPlaceOf(Vec2 left, Vec2 right, Vec2 bottom, Vec2 top) {
    return Vec3((Board::MapGridToWorld(left).x + Board::MapGridToWorld(right).x) / 2,
                (Board::MapGridToWorld(bottom).y + Board::MapGridToWorld(top).y) / 2, 3);
}
Vec3 OldLand4() {
    return OldPlaceOf({16, 6}, {23, 3}, {16, 0}, {23, 6});
}
Vec3 OldLand5() {
    return OldPlaceOf({11, 6}, {15, 3}, {11, 2}, {15, 7});
}
Vec3 Elsewhere() {
    return Vec3(Board::MapGridToWorld(Vec2(20, 30)).x, Board::MapGridToWorld(Vec2(20, 30)).y, 4);
}

// A land's map alone, as the camp map lays it.
MapData Land(const std::string& name, int rowBelowHome) {
    const IntVector2 home = Consts::LevelHomeMapOffsetDict.At(Consts::HomeMapCurrentVersion);
    return MapData(MakeShared<LoadedXmlData>("Levels/" + name), {}, home.x, home.y - rowBelowHome);
}

Vec3 PlaceOn(IntVector2 cell) {
    const Vec2 point = Board::MapGridToWorld(Vec2(cell.x + 0.5f, cell.y + 0.5f));
    return Vec3(point.x, point.y, 0);
}

Shared<SaveData_DrawnObject> Thing(Vec3 position, bool onGrid = true) {
    auto object = MakeShared<SaveData_DrawnObject>();
    object->m_prefabName = "Stone_1";
    object->m_position = position;
    object->m_requiresCellPlacement = onGrid;
    return object;
}

// A camp of the current map whose fog holds `groups` at the top left, with the given objects.
Shared<SaveData_Level> Camp(std::vector<FogGroupID> groups, std::vector<Shared<SaveData_DrawnObject>> objects) {
    auto level = MakeShared<SaveData_Level>();
    level->m_boardData = MakeShared<SaveData_Board>();
    level->m_boardData->m_fogMapData = MakeShared<SaveData_FogMap>();
    level->m_boardData->m_fogMapData->mapversion = 3;
    int x = 0;
    for (FogGroupID group : groups)
        level->m_boardData->m_fogMapData->m_fogGroupIDMapDict.Set({x++, 60}, group);
    level->m_drawnObjectsData = std::move(objects);
    return level;
}

Shared<Player_BaseInfo> Summary(const std::string& version) {
    auto summary = MakeShared<Player_BaseInfo>();
    summary->uid = "friend";
    summary->app_version = version;
    return summary;
}

bool FogLaidFrom(const MapData& land, const OrderedMap<IntVector2, FogGroupID>& fog) {
    for (const auto& [cell, tile] : land.FogDict)
        if (fog.Get(cell, FogGroupID::NONE) != tile->FogGroup)
            return false;
    return !land.FogDict.IsEmpty();
}

// Objects that stood where a premium land was, in a camp where that land is open, go onto the land's places, in
// order, while any is left; a land still closed gets its fog back where it lies now. How far this goes depends on the
// friend's app version, read first as it stands and then without its dots, and on the camp's land-5 flag.
TEST_F(CampCreatures, AnOpenedPremiumLandTakesTheObjectsThatStoodWhereItWas) {
    const MapData land4 = Land(Consts::Land_4_Names.at(0), 0);
    const MapData land5 = Land(Consts::Land_5_Names.at(0), 1);
    const std::vector<IntVector2> places4 = land4.EntitiesDict.Keys();
    const std::vector<IntVector2> places5 = land5.EntitiesDict.Keys();
    ASSERT_GE(places4.size(), 2u);
    ASSERT_GE(places5.size(), 1u);
    ASSERT_TRUE(Board::Instance());

    const struct {
        const char* version;
        bool checkLand5;
        bool closedLand4; // the camp still has fog of land 4
        bool closedLand5;
        bool fitted; // nothing at all is done above version 200
        bool moved4;
        bool moved5;
    } cases[] = {
        {"1.7.0", true, false, false, true, true, true},
        {"", true, false, false, true, true, true},       // no version reads as 180
        {"2.0.1", true, false, false, true, true, true},  // 0 with its dots, 201 without
        {"1.6.4", true, false, false, true, true, false}, // 164 is too old to have moved its land-5 objects
        {"1.7.0", false, false, false, true, true, false},
        {"1.7.0", true, false, true, true, true, false},
        {"1.7.0", true, true, false, true, false, true},
        {"201", true, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} {1} {2} {3}", c.version, c.checkLand5, c.closedLand4, c.closedLand5));
        std::vector<FogGroupID> groups = {FogGroupID::B};
        if (c.closedLand4)
            groups.push_back(FogGroupID::P3);
        if (c.closedLand5)
            groups.push_back(FogGroupID::A4);
        const auto first4 = Thing(OldLand4());
        const auto loose = Thing(OldLand4(), false);
        const auto second4 = Thing(OldLand4());
        const auto first5 = Thing(OldLand5());
        const auto outside = Thing(Elsewhere());
        const auto level = Camp(groups, {first4, loose, second4, first5, outside});
        const auto creatures = MakeShared<SaveData_OwnedMonsters>(Level::LevelHomeID);
        const auto creature = MakeShared<SaveData_DrawnObject>();
        creatures->OwnedMonsters.Add(7, creature);

        const ZoFriendCamp camp(level, creatures, Summary(c.version), c.checkLand5);
        const auto& fog = level->m_boardData->m_fogMapData->m_fogGroupIDMapDict;

        EXPECT_EQ(first4->m_position, c.moved4 ? PlaceOn(places4[0]) : OldLand4());
        EXPECT_EQ(second4->m_position, c.moved4 ? PlaceOn(places4[1]) : OldLand4());
        EXPECT_EQ(loose->m_position, OldLand4());
        EXPECT_EQ(first5->m_position, c.moved5 ? PlaceOn(places5[0]) : OldLand5());
        EXPECT_EQ(outside->m_position, Elsewhere());
        EXPECT_EQ(fog.Get({0, 60}), FogGroupID::B);
        if (!c.fitted) {
            EXPECT_EQ(fog.Get({1, 60}), c.closedLand4 ? FogGroupID::P3 : FogGroupID::NONE);
            EXPECT_FALSE(creature->m_exists_position);
            continue;
        }
        // The land groups of the old save are cleared; the maps lay them anew for a land not fitted.
        if (c.closedLand4 || c.closedLand5)
            EXPECT_EQ(fog.Get({1, 60}), FogGroupID::NONE);
        EXPECT_EQ(FogLaidFrom(land4, fog), c.closedLand4);
        EXPECT_EQ(FogLaidFrom(land5, fog), !c.moved5);
        EXPECT_EQ(fog.ContainsValue(FogGroupID::P3), c.closedLand4);
        EXPECT_TRUE(creature->m_exists_position);
    }
}

// Each land gives out its places once: objects beyond them stay where they stood.
TEST_F(CampCreatures, APremiumLandHasNoMorePlacesThanItsMap) {
    const MapData land4 = Land(Consts::Land_4_Names.at(0), 0);
    const size_t places = land4.EntitiesDict.Keys().size();
    std::vector<Shared<SaveData_DrawnObject>> objects;
    for (size_t i = 0; i <= places; ++i)
        objects.push_back(Thing(OldLand4()));
    const ZoFriendCamp camp(Camp({}, objects), nullptr, Summary("1.7.0"), true);
    for (size_t i = 0; i < places; ++i)
        EXPECT_EQ(objects[i]->m_position, PlaceOn(land4.EntitiesDict.Keys()[i])) << i;
    EXPECT_EQ(objects.back()->m_position, OldLand4());
}

// A camp saved before the premium lands comes out of the move with the fog of both lands as the maps lay it, since
// its fog names neither land.
TEST_F(CampCreatures, AnOldCampIsMovedAndThenGetsTheFogOfItsClosedLands) {
    auto level = Camp({}, {Thing(Elsewhere())});
    level->m_boardData->m_fogMapData->mapversion = 0;
    level->m_boardData->m_fogMapData->m_fogGroupIDMapDict.Set({3, 3}, FogGroupID::B);
    const ZoFriendCamp camp(level, nullptr, Summary("1.2.0"), false);
    const auto& fog = level->m_boardData->m_fogMapData->m_fogGroupIDMapDict;
    EXPECT_EQ(fog.Get({3, 20}), FogGroupID::B);
    EXPECT_TRUE(FogLaidFrom(Land(Consts::Land_5_Names.at(0), 1), fog));
}

// The app version as a number, read as it stands and, for a synchronised summary, without its dots, which it keeps.
TEST(PlayerBaseInfo, TheAppVersionReadsAsANumber) {
    const struct {
        const char* version;
        bool sync;
        int number;
        const char* kept;
    } cases[] = {{"", false, 180, ""},         {"", true, 180, ""},         {"201", false, 201, "201"},
                 {"1.6.5", false, 0, "1.6.5"}, {"1.6.5", true, 165, "165"}, {"beta", true, 0, "beta"}};
    for (const auto& c : cases) {
        Player_BaseInfo summary;
        summary.app_version = c.version;
        summary.is_SyncData = c.sync;
        EXPECT_EQ(summary.GetAppVersionInt(), c.number) << c.version;
        EXPECT_EQ(summary.app_version, c.kept) << c.version;
    }
}

// Premium land 4's cells are those its map covers with fog; a camp with a saved cell there has something over it.
TEST_F(CampCreatures, ASavedCellOnPremiumLand4IsOverIt) {
    const std::optional<std::vector<ZoIndex>> cells = ZoFriendCamp::LoadPremiumLand4Indices();
    ASSERT_TRUE(cells && !cells->empty());
    auto level = Camp({}, {});
    const ZoFriendCamp camp(level, nullptr);
    EXPECT_FALSE(camp.HasItemOverPremiumLand4());
    auto cell = MakeShared<SaveData_Cell>();
    cell->m_xIndex = cells->front().x;
    cell->m_yIndex = cells->front().y;
    level->m_boardData->m_cellsData.push_back(cell);
    EXPECT_TRUE(camp.HasItemOverPremiumLand4());
}

// Whether the first renderer is drawn over the second: by layer, order and queue, then the nearer (smaller) depth.
bool DrawnOver(const Renderer& front, const Renderer& back) {
    const auto key = [](const Renderer& renderer) {
        return std::tuple(renderer.SortingLayerIndex(), renderer.sortingOrder.Get(), renderer.renderQueue.Get(),
                          -renderer.Object()->Position().z);
    };
    return key(front) > key(back);
}

// The creatures of a visited camp stroll over all its land, fogged or not; like the home camp's, they are drawn over
// the fog, which sorts among the objects. Before, the fog's puffs sorted with the creatures, and the puffs of the rows
// in front hid a creature as soon as it walked into the fog.
TEST_F(CampCreatures, AVisitedCampsCreaturesAreDrawnOverItsFog) {
    Play("skip-tutorial");
    // A suggested player's camp, which has two creatures.
    FriendsSystem& friends = *FriendsSystem::Instance();
    friends.RefreshReommendFriendsList({}, {});
    Play("wait 2");
    ASSERT_THAT(friends.recommendFriendsList, testing::Not(testing::IsEmpty()));
    friends.VisitCamp(friends.recommendFriendsList.front().UID);
    Play("wait 3\n settle");
    const Ref<ZoCamp> camp = ZoCamp::Instance();
    ASSERT_TRUE(camp && camp->IsEnabled());
    std::vector<Ref<Renderer>> creatures;
    std::vector<Ref<Renderer>> fog;
    for (const Ref<SceneObject>& shown : camp->Object()->Children()) {
        const bool creature = static_cast<bool>(shown->GetComponent<ZoWanderer>());
        if (!creature && !Text::StartsWith(shown->Name(), "Fog_"))
            continue;
        // A creature's shadow lies on the ground, under the fog as at home; its body is what must show.
        for (const Ref<Renderer>& renderer : shown->GetComponentsInChildren<Renderer>())
            if (!creature)
                fog.push_back(renderer);
            else if (renderer->Object()->Name() == "Body")
                creatures.push_back(renderer);
    }
    ASSERT_THAT(creatures, testing::Not(testing::IsEmpty()));
    ASSERT_THAT(fog, testing::Not(testing::IsEmpty()));
    // Each creature, walked onto a fogged cell (where a puff stands), is drawn over every puff.
    const Vec3 fogged = fog.front()->Object()->Position();
    for (const Ref<Renderer>& creature : creatures) {
        creature->Object()->SetPosition({fogged.x, fogged.y, fogged.y});
        for (const Ref<Renderer>& puff : fog)
            ASSERT_TRUE(DrawnOver(*creature, *puff)) << creature->Object()->Name() << " " << puff->Object()->Name();
    }
}

} // namespace
