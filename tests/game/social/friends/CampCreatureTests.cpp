#include "game/persistence/records/level/SaveData_Board.h"
#include "game/persistence/records/level/SaveData_FogMap.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/social/friends/ZoCamp.h"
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

    const ZoFriendCamp camp(level, nullptr, std::nullopt);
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
    const ZoFriendCamp current(level, nullptr, std::nullopt);
    EXPECT_EQ(cell->m_yIndex, 23);
}

} // namespace
