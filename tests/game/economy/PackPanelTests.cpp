#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/GeneralPackPanel.h"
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
