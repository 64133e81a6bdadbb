#include "game/events/maps/WonderLandManager.h"
#include "game/events/maps/panels/UIPanel_WonderLand_Playing.h"
#include "game/events/maps/panels/WonderLandSlots.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

namespace {

class CrawlTowerLeave : public GameTest {};

// The question whether to take home what the climb found shows the finds in rows of five, in a view as tall as their
// rows: one row leaves no empty space below it, where the view stood two rows and a half tall; more rows than that
// scroll in a view of that height.
TEST_F(CrawlTowerLeave, TheFindsFillTheirViewWithoutSpaceBelowThem) {
    Play("skip-tutorial");
    const Ref<WonderLandManager> tower = WonderLandManager::Instance();
    tower->ReInfo();
    ASSERT_TRUE(tower->isInOpenDate);
    const std::vector<std::string> finds = {"Dreamflower_1", "Dreamflower_2", "Dreamflower_3", "Dreamflower_4",
                                            "Coin_Tower",    "Water_1",       "Water_2",       "Water_3",
                                            "Water_4",       "Wood_1",        "Wood_2",        "Wood_3"};
    struct Case {
        size_t finds;
        int rows;
    };
    for (const Case& c : {Case{2, 1}, Case{5, 1}, Case{7, 2}, Case{12, 3}}) {
        SCOPED_TRACE(testing::Message() << c.finds << " finds");
        tower->NowFloorNum = int(c.finds) + 1;
        tower->FloorDic.Clear();
        for (size_t floor = 0; floor < c.finds; ++floor)
            tower->FloorDic.Set(int(floor) + 1, {{0, RewardPackItem(finds[floor], 1)}});
        tower->FloorDic.Set(WonderLandManager::kCurrentFloor, tower->GetRandomReward(3).value());
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_WonderLand_Playing", UIShowLayer::Popup);
        Play("wait 5\n press Rewards/Leave\n wait 1");
        Ref<PopupUIBase> shown;
        ASSERT_TRUE(UIManager::Instance()->TryGetUI("Kivo/UIPanel_WonderLand_Playing", shown));
        const Ref<UIPanel_WonderLand_Playing> panel = shown.As<UIPanel_WonderLand_Playing>();
        ASSERT_EQ(panel->endGrid->ChildCount(), int(c.finds));
        const Rect view = panel->endBar->ScreenRect();
        const float scale = view.Height() / panel->endBar->Height();
        std::optional<Rect> slots;
        for (const Ref<Widget>& slot : panel->endGrid->GetComponentsInChildren<Widget>())
            if (slot->Object()->Parent() == panel->endGrid)
                slots = slots ? slots->Union(slot->ScreenRect()) : slot->ScreenRect();
        ASSERT_TRUE(slots);
        const float rowsTall = slots->Height() / scale;
        EXPECT_NEAR(rowsTall, c.rows * WonderLandRewardSlot::kSize, c.rows * 20.f);
        if (c.rows <= 2)
            EXPECT_LE(view.Height() / scale - rowsTall, 20) << "units of empty space around the rows";
        else
            EXPECT_LT(view.Height(), slots->Height()) << "a view that scrolls";
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 1");
    }
    tower->ClearReward();
    tower->ReInfo();
}

} // namespace
