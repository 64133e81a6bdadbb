#include "game/world/board/Board.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "support/GameFixture.h"

namespace {

using FogTest = GameTest;

TEST_F(FogTest, TheCampsKeyholeSurvivesReloadsBeforeAndAfterItOpens) {
    Play("skip-tutorial");
    for (const Ref<Component_FogArea> area : Board::Instance()->m_fogMap->AllAreas())
        if (area->m_fogGoal && !area->IsAnyPremiumType())
            area->Unfog();
    Play(R"(wait 10
            heal
            enter Level_1_4
            enter Level_Home
            expect /fogged/G false
            expect /fogged/Key_A true
            expect /counts/Element_Cloud_key 2
            clear
            put Key_2 2 32
            drag 2 32 1 33
            wait 6
            expect /fogged/Key_A false
            expect /fogged/Key_B true)");
    const size_t cells = Board::Instance()->LivingCells.size() + Board::Instance()->DeadCells.size();
    Play(R"(enter Level_1_4
            enter Level_Home
            expect /fogged/Key_A false
            expect /fogged/Key_B true)");
    EXPECT_EQ(Board::Instance()->LivingCells.size() + Board::Instance()->DeadCells.size(), cells);
}

} // namespace
