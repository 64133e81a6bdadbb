/*
 * Checks how map XML becomes tiles and settings of a level, and how the board turns positions into
 * cells. The MapTest cases parse small inline maps; constructing a MapData does the whole load,
 * and also writes to the level registered under the ID it is given. The BoardGrid cases need no
 * fixture, as they call only static functions of Board, and they dwell on negative coordinates,
 * where rounding towards zero would pick the wrong cell.
 */
#include <gtest/gtest.h>

#include "game/core/data/IntVector2.h"
#include "game/core/data/LoadedXmlData.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/world/board/Board.h"
#include "game/world/maps/MapData.h"
#include "support/SaveFixture.h"

namespace {

class MapTest : public SaveTest {
protected:
    // Puts the layers after a ground tileset whose gids start at 1, and names the text Sample,
    // which load errors are expected to repeat.
    static MapData Parse(const std::string& layers, int xOffset = 0, int yOffset = 0) {
        const std::string text =
            R"(<map><tileset firstgid="1" source="Tileset/TilesetGround.tsx"/>)" + layers + "</map>";
        return MapData(LoadedXmlData::FromText(text, "Sample"), {}, xOffset, yOffset);
    }
};

TEST_F(MapTest, TheFirstRowIsTheTopOneAndOffsetsMayBeNegative) {
    const MapData map = Parse(R"(<layer name="Ground" width="2" height="2"><data>
        <tile gid="1"/><tile/><tile/><tile gid="2"/></data></layer>)",
                              -5, -1);
    ASSERT_FALSE(map.HadLoadError) << errors;
    // The two tiles without a gid are not stored. Rows run downwards while y grows upwards, so the
    // first tile, column 0 of the upper row, lands at 0 - 5, 1 - 1, and the last, column 1 of the
    // lower row, at 1 - 5, 0 - 1.
    EXPECT_EQ(map.GroundDict.size(), 2u);
    EXPECT_TRUE(map.TileAt(MapTileLayerID::Ground, -5, 0));
    EXPECT_TRUE(map.TileAt(MapTileLayerID::Ground, -4, -1));
}

TEST_F(MapTest, ADamagedMapFailsAndNamesItsFile) {
    for (const char* layers :
         {R"(<layer name="Ground" width="0" height="2"/>)", "<layer", R"(<tileset firstgid="9"/>)"}) {
        // Emptied for each case, or the name reported for an earlier one would satisfy the check.
        errors.clear();
        EXPECT_TRUE(Parse(layers).HadLoadError) << layers;
        EXPECT_TRUE(Text::Contains(errors, "Sample")) << errors;
    }
}

// A level's map gives the level the camera it starts with and the background of its event; a map without them
// leaves the level no background and its own camera.
TEST_F(MapTest, ALevelsMapGivesItsStartingCameraAndBackground) {
    const auto level = MakeShared<LevelData>();
    // Registered before any parse, because the map reaches the level through this ID while it is
    // constructed.
    LevelDataManager::LevelData.Set("Level_Sample", level);
    const std::string ground = R"(<layer name="Ground" width="1" height="1"><data><tile gid="1"/></data></layer>)";
    const auto parse = [&](const std::string& extra) {
        const std::string text =
            R"(<map><tileset firstgid="1" source="Tileset/TilesetGround.tsx"/>)" + extra + ground + "</map>";
        return MapData(LoadedXmlData::FromText(text, "Sample"), {}, 0, 0, "Level_Sample");
    };
    ASSERT_FALSE(parse(R"(<camera posx="3" posy="4" size="7"/>
        <event_bg prefab="Sea" posx="1" posy="2" posz="3" sx="2" sy="2" sz="1"/>)")
                     .HadLoadError)
        << errors;
    EXPECT_TRUE(level->HasStartCameraVars);
    // The camera's size travels as the third component, after its x and y.
    EXPECT_EQ(level->StartCameraVars, Vec3(3, 4, 7));
    EXPECT_EQ(level->eventBgPrefabName, "Sea");
    EXPECT_EQ(level->eventBgPrefabPos, Vec3(1, 2, 3));
    EXPECT_EQ(level->eventBgPrefabScale, Vec3(2, 2, 1));

    // Read into the same level, so the Sea background and its scale of 2 must be reset, not merely
    // left alone.
    parse("");
    EXPECT_EQ(level->eventBgPrefabName, "");
    EXPECT_EQ(level->eventBgPrefabScale, Vec3::One());
    // The table of levels is static and would carry the sample into later tests.
    LevelDataManager::LevelData.Remove("Level_Sample");
}

TEST(BoardGrid, EveryPointOfACellMapsBackToItOnBothSidesOfZero) {
    // In cell -1 the offset 0.05 gives -0.95, which must go down to -1 and not to 0; in cell 0 the
    // offset 0.95 must not round up to 1.
    for (const IntVector2 cell : {IntVector2(0, 0), IntVector2(-1, 0), IntVector2(-7, -3), IntVector2(12, 40)})
        for (const Vec2 within : {Vec2(0.05f, 0.05f), Vec2(0.95f, 0.05f), Vec2(0.5f, 0.95f)})
            EXPECT_EQ(Board::MapWorldToCell(Board::MapGridToWorld(cell.x + within.x, cell.y + within.y)), cell);
}

// A footprint centred under the finger starts where it does one cell further right, minus one: the camp's premium
// lands lie at negative coordinates.
TEST(BoardGrid, AFootprintCentresAlikeOnBothSidesOfZero) {
    for (const int size : {1, 2, 3, 4})
        for (const float centre : {0.3f, 0.7f, 1.2f, 1.8f}) {
            // The reference is taken 20 cells to the right, where all values are positive, and
            // moved back. One wide at 0.3, it is 20 - 20 = 0, so a shift of -9 has to give -9.
            const int corner = Board::GetLowerLeftMetaCellCornerIndex(centre + 20, size) - 20;
            for (const int shift : {-9, -3, -1, 0, 2})
                EXPECT_EQ(Board::GetLowerLeftMetaCellCornerIndex(centre + shift, size), corner + shift)
                    << size << " wide at " << centre + shift;
        }
    // The loop only compares results with each other and would pass if all were off by the same
    // amount; these fix the actual cells. Two wide at 3.7, the footprint would ideally start at
    // 2.7, and the nearest corner is 3.
    EXPECT_EQ(Board::GetLowerLeftMetaCellCornerIndex(3.7f, 2), 3);
    EXPECT_EQ(Board::GetLowerLeftMetaCellCornerIndex(3.4f, 2), 2);
    EXPECT_EQ(Board::GetLowerLeftMetaCellCornerIndex(-0.2f, 1), -1);
}

} // namespace
