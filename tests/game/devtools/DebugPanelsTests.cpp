/*
 * Checks the developer panels and the actions of the debug configuration through their effects.
 * Gift parsing is tested on plain text, while the other tests run in the game fixture, where
 * panels are opened by script and then driven by calling their handlers directly. Stored keys, the
 * panel stack and the battle pass level are read afterwards to see what an action changed and what
 * it left alone.
 */
#include "game/devtools/DebugConfigSO.h"
#include "game/devtools/DebugPanels.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An entry counts only with exactly two comma-separated parts: "Key_1" has one and "a,1,2" has
// three, so both are dropped. A count that is no number keeps its entry with 0, as "Gems,x" shows,
// and empty entries or empty text give nothing.
TEST(UIPanel_DebugTest, ReadsGiftsOfANameAndACountAndSkipsTheRest) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, int>> gifts;
    };
    const Case cases[] = {
        {"Coins,2;Key_1", {{"Coins", 2}}},
        {"Coins,2;;Gems,x", {{"Coins", 2}, {"Gems", 0}}},
        {"a,1,2;b,3", {{"b", 3}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, int>> gifts;
        for (const GiftReward& gift : UIPanel_DebugTest::ParseGifts(c.text))
            gifts.emplace_back(gift.name, gift.num);
        EXPECT_EQ(gifts, c.gifts) << c.text;
    }
}

class DeveloperPanels : public GameTest {
protected:
    // Takes whatever panel is on top of the stack once the wait is over, so the key must open a
    // panel that carries the Panel component; callers assert the result before using it.
    template <class Panel>
    Ref<Panel> Open(const std::string& key) {
        Play("open " + key + "\n wait 0.6");
        return ui->Stack().back()->Object()->template GetComponent<Panel>();
    }
    Ref<UIManager> ui = UIManager::Instance();
};

TEST_F(DeveloperPanels, ClearingTheDebugDataDeletesOnlyItsOwnKeys) {
    // The last two keys differ only by the trailing blank, so a clear that trimmed its key names
    // would fail here.
    for (const char* key : {"NewYearPass_ReceivedNormalCount", "NewYearPass_IsPay", "NewYearPass_LevelName",
                            "NewYearPass_EndTime", "LevelPass_IsGoldReceived ", "LevelPass_IsGoldReceived"}) {
        // Lives for one pass of the loop, so the clearing below runs without it.
        const StoreGate::Unwatched olderVersion("the stores as an older version left them");
        MMUtils::SetString(key, "1");
    }
    DebugConfigSO config;
    config.ClearNewYearPassData();
    config.ClearGiftPackData();
    EXPECT_FALSE(MMUtils::HasKey("NewYearPass_ReceivedNormalCount"));
    EXPECT_FALSE(MMUtils::HasKey("NewYearPass_IsPay"));
    EXPECT_TRUE(MMUtils::HasKey("NewYearPass_LevelName"));
    EXPECT_TRUE(MMUtils::HasKey("NewYearPass_EndTime"));
    // The level pass's key ends with a blank, and only that one goes.
    EXPECT_FALSE(MMUtils::HasKey("LevelPass_IsGoldReceived "));
    EXPECT_TRUE(MMUtils::HasKey("LevelPass_IsGoldReceived"));
}

TEST_F(DeveloperPanels, TheEventSelectorListsEachCodeOnceAndHighlightsTheChoice) {
    const Ref<Modal_EventSelectorDebug> selector = Open<Modal_EventSelectorDebug>("Kivo/Modal_EventSelectorDebug");
    ASSERT_TRUE(selector);
    selector->InitFromDefinition({});
    // The exact size, together with the codes at both ends, catches a code that is listed twice or
    // dropped.
    ASSERT_EQ(selector->GridChildren.size(), 53u);
    EXPECT_EQ(selector->GridChildren.front()->eventCode, "event_halloween");
    EXPECT_EQ(selector->GridChildren.back()->eventCode, "event_midautumn");
    EXPECT_EQ(selector->m_grid->Object()->Children().size(), 53u);

    // Index 21 counts from zero, so a code inserted before the circus shifts this check as well as
    // the size.
    const Ref<EventDebugSelectorItem> circus = selector->GridChildren[21];
    EXPECT_EQ(circus->eventCode, "event_circus");
    circus->Event_Tapped();
    EXPECT_EQ(selector->m_currentSelection, circus);
    EXPECT_TRUE(circus->m_selectionHighlight->IsActiveSelf());
    EXPECT_FALSE(selector->GridChildren[0]->m_selectionHighlight->IsActiveSelf());
}

TEST_F(DeveloperPanels, TheUserLayerButtonsOnlyCloseThePanelWhileTheConfigurationIsDormant) {
    // Past its lessons, so that no popup of the camp waits for the panel to close.
    Play("skip-tutorial");
    // 7 differs from the 12 typed below, so a button that took over the typed number would show at
    // the end.
    UIPanel_DebugUserLayer::SetTest_userLayerID(7);
    // Each button closes its panel, so every pass opens a new one.
    for (const auto click : {&UIPanel_DebugUserLayer::Click1Btn, &UIPanel_DebugUserLayer::ClickCustomBtn,
                             &UIPanel_DebugUserLayer::ClickAddStar}) {
        const Ref<UIPanel_DebugUserLayer> panel = Open<UIPanel_DebugUserLayer>("Kivo/UIPanel_DebugUserLayer");
        ASSERT_TRUE(panel);
        panel->input->SetText("12");
        ((*panel).*click)();
        Play("wait 1");
        EXPECT_THAT(ui->Stack(), IsEmpty());
    }
    EXPECT_EQ(UIPanel_DebugUserLayer::Test_userLayerID(), 7);
}

TEST_F(DeveloperPanels, TheBattlePassLevelStopsAtItsLast) {
    Application::SetDeveloperMode(true);
    BattlePassActivity& pass = *BattlePassActivity::Instance();
    // One below the last level: the first call goes from 29 to 30, the second has nowhere to go.
    pass.SetLevel(29);
    DebugConfigSO config;
    config.AddOneBattlePassLevel();
    EXPECT_EQ(pass.GetCurrentLevel(), 30);
    config.AddOneBattlePassLevel();
    EXPECT_EQ(pass.GetCurrentLevel(), 30);
    Application::SetDeveloperMode(false);
}

} // namespace
