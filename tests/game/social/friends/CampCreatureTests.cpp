#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/social/friends/ZoCamp.h"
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

} // namespace
