#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/GeneralPackManager.h"
#include "game/economy/offers/panels/GeneralPackPanel.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "support/GameFixture.h"

namespace {

class PackPanelClosing : public GameTest {
protected:
    PackPanelClosing() { Play("skip-tutorial"); }

    // Opens the panel for a gem pack of that kind, lets it come to rest, closes it, and follows its content until the
    // panel has gone: where that stood last, and at what scale.
    std::pair<Vec3, float> CloseAndFollow(GeneralPackPanelType type) {
        const auto pack = MakeShared<PremiumCurrencyPackDefinition>("", "0", 0.f);
        pack->RewardPackList = {{"gems", 10}, {"Dreamflower_2", 1}};
        pack->NumberOfGems = 20;
        UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(
            "Kivo/GeneralPackPanel", UIShowLayer::Popup,
            [type, pack](Ref<Oxa::UI::UIBase> panel) {
                panel.As<GeneralPackPanel>()->SetDefinition(type, "Offer", "", pack);
            },
            nullptr));
        Play("wait 1.5\nexpect /panels [\"Kivo/GeneralPackPanel\"]");
        Ref<GeneralPackPanel> panel;
        EXPECT_TRUE(UIManager::Instance()->TryGetUI("Kivo/GeneralPackPanel", panel));
        const Ref<SceneObject> box = panel->_mainContainer->Object();
        m_restingAt = box->Position();
        UIManager::Instance()->HideUI(panel);
        std::pair<Vec3, float> last{box->Position(), box->LocalScale().x};
        for (int frame = 0; frame < 120 && box; ++frame) {
            last = {box->Position(), box->LocalScale().x};
            session.StepFrames(1);
        }
        EXPECT_FALSE(box) << "the panel stays";
        return last;
    }

    Vec3 m_restingAt;
};

} // namespace

// An event shop pack flies into the HUD button that sold it: shrunk, it ends on the button, and the panel then goes.
TEST_F(PackPanelClosing, AnEventShopPackFliesIntoItsButton) {
    const Ref<UIPanel_MainPanel> hud = CommonUISystem::MainPanel();
    const std::pair<GeneralPackPanelType, Ref<SceneObject>> kinds[] = {
        {GeneralPackPanelType::GeneralPack_shopPack_1, hud->event_ShopPack},
        {GeneralPackPanelType::GeneralPack_shopPack_2, hud->event_ShopPack2},
        {GeneralPackPanelType::GeneralPack_shopPack_4, hud->event_ShopPack4}};
    for (const auto& [kind, button] : kinds) {
        SCOPED_TRACE(EnumName(kind));
        button->SetActive(true);
        hud->RefreshRightPipGrid();
        const auto [at, scale] = CloseAndFollow(kind);
        EXPECT_NEAR(scale, 0.12f, 0.01f);
        EXPECT_LT((at - button->Position()).XY().Magnitude(), 2.f);
        button->SetActive(false);
    }
}

// Any other pack, or an event pack whose button is not shown, shrinks where it stands.
TEST_F(PackPanelClosing, AnyOtherPackShrinksAway) {
    for (const auto kind :
         {GeneralPackPanelType::GeneralPack_findTreasure, GeneralPackPanelType::GeneralPack_shopPack_1}) {
        SCOPED_TRACE(EnumName(kind));
        const auto [at, scale] = CloseAndFollow(kind);
        EXPECT_NEAR(scale, 0.2f, 0.03f);
        EXPECT_LT((at - m_restingAt).XY().Magnitude(), 2.f);
    }
}

namespace {

class PackPanelSheet : public GameTest {
protected:
    PackPanelSheet() { Play("skip-tutorial"); }

    Ref<GeneralPackPanel> Open(size_t rewards) {
        static const char* const kNames[] = {"gems",         "Dreamflower_2", "Mystery_Egg_2", "Treasure_Chest_3",
                                             "Fruit_Tree_2", "Bush_2"};
        const auto pack = MakeShared<PremiumCurrencyPackDefinition>("", "0", 0.f);
        for (size_t i = 0; i < rewards; ++i)
            pack->RewardPackList.push_back({kNames[i], 1});
        pack->NumberOfGems = 20;
        UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(
            "Kivo/GeneralPackPanel", UIShowLayer::Popup,
            [pack](Ref<Oxa::UI::UIBase> panel) {
                panel.As<GeneralPackPanel>()->SetDefinition(GeneralPackPanelType::GeneralPack_findTreasure, "Offer",
                                                            "A tip that runs over a good part of the sheet", pack);
            },
            nullptr));
        Play("wait 1.5");
        Ref<GeneralPackPanel> panel;
        EXPECT_TRUE(UIManager::Instance()->TryGetUI("Kivo/GeneralPackPanel", panel));
        return panel;
    }

    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.min.x >= outer.min.x - 1 && inner.min.y >= outer.min.y - 1 && inner.max.x <= outer.max.x + 1 &&
               inner.max.y <= outer.max.y + 1;
    }
};

} // namespace

// The sheet stands as wide as its rewards, one to five; more keep the sheet as built and wrap. Rewards and the buy
// button stay on it, and the close button keeps to its top right corner.
TEST_F(PackPanelSheet, TheSheetIsAsWideAsTheRewardsItShows) {
    const std::pair<size_t, float> widths[] = {{1, 734}, {2, 875}, {3, 951}, {4, 1028}, {5, 1252}, {6, 1040}};
    for (const auto& [rewards, width] : widths) {
        SCOPED_TRACE(rewards);
        const Ref<GeneralPackPanel> panel = Open(rewards);
        ASSERT_TRUE(panel);
        const UiNode sheet = UiNode(panel->Object()).Find("Container/Sheet");
        EXPECT_FLOAT_EQ(sheet.Get<Widget>()->Width(), width);
        const Rect on = sheet.Get<Widget>()->ScreenRect();
        const auto slots = sheet.Find("Body/Well/Rewards").Object()->ChildList();
        EXPECT_EQ(slots.size(), rewards);
        for (SceneObject* slot : slots)
            EXPECT_TRUE(Inside(slot->GetComponent<Widget>()->ScreenRect(), on)) << slot->Path();
        EXPECT_TRUE(Inside(sheet.Find("Body/Spend").Get<Widget>()->ScreenRect(), on));
        const Rect close = sheet.Find("Close").Get<Widget>()->ScreenRect();
        EXPECT_LT(std::abs(close.Center().x - on.max.x), 0.12f * on.Width());
        // A single reward's sheet has its own narrower button.
        EXPECT_EQ(sheet.Find("Body/Spend").Get<Widget>()->Width() == 339, rewards == 1);
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 0.5");
    }
}

// An event shop pack drops the event's share on the board and grants the rest once: each share entry takes only its
// first match out of the pack, and what it walks past is neither dropped nor granted twice.
TEST_F(GameTest, AnEventShopPackDropsTheEventsShareAndGrantsTheRestOnce) {
    Play("skip-tutorial\nclear");
    const auto count = [&](const std::string& name) {
        const Json counts = DescribeGame(session)["counts"];
        return counts.Has(name) ? counts[name].AsInt() : 0;
    };
    const auto pack = MakeShared<PremiumCurrencyPackDefinition>("GeneralPack_shopPack_1", "0", 0.f);
    pack->RewardPackList = {{"PlainGrass", 1}, {"Wood_3", 1}, {"Dreamflower_1", 2}, {"Wood_3", 1}};
    const auto packs = GeneralPackManager::Instance();
    packs->Clear();
    packs->AddOtherRewardsToEvent("Wood_3", 1);
    EXPECT_TRUE(packs->OnPaySuccessAction(pack));
    packs->Clear();
    // The rest comes home in an orb, and no rewards panel shows it.
    Play("wait 3\nsettle");
    EXPECT_EQ(count("Wood_3"), 1);
    EXPECT_THAT(DescribeGame(session)["panels"].ToString(), testing::Not(testing::HasSubstr("RewardsPanel")));
    Play("expect /counts/Loot_Orb_1_Root 1\ntap-object Loot_Orb_1_Root\nwait 3\nsettle");
    EXPECT_EQ(count("PlainGrass"), 1);
    EXPECT_EQ(count("Dreamflower_1"), 2);
    EXPECT_EQ(count("Wood_3"), 2);
}
