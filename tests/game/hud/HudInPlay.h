#pragma once

#include "GameState.h"
#include "Player.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/app/Game.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/play/GameStateID.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/economy/shop/panels/Component_Kivo_UberShop.h"
#include "game/economy/shop/panels/Icon_TimedShop.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/goals/daily/DailyGoalDefinition.h"
#include "game/goals/daily/DailyGoals.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/level/panels/UI_GoalContainer.h"
#include "game/goals/tips/Component_TomeTipObj.h"
#include "game/goals/tips/TomeTip.h"
#include "game/hud/buttons/HUD_Button_Discovery.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/level/panels/Component_ToWinPanel.h"
#include "game/presentation/animation/IdleMotion.h"
#include "game/presentation/effects/EffectFlyCurrencyBar.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/presentation/effects/FloatingTextManager.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/FollowArrow.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/Toast.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/panels/Menu_ItemsDiscovered.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/fog/FogSigns.h"
#include "game/world/globals/Globals.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/objects/ObjectAnim.h"
#include "support/GameFixture.h"
#include "support/OnScreen.h"

// The whole game past its camp lessons, as the HUD's tests play it.
class HudInPlay : public GameTest {
protected:
    HudInPlay() { Play("skip-tutorial"); }

    static Ref<UIPanel_MainPanel> Panel() { return CommonUISystem::MainPanel(); }

    // Whether each level, seen from its start camera on a screen of that size, shows its board clear of the goal
    // column. Each size needs a game of its own: a level entered once keeps its camera.
    void ExpectBoardsClearOfTheGoalColumn(int width, int height);
    void ExpectEveryHudButtonAnswers();

    // What a player could notice: the area, the panels, the balances and what the HUD shows.
    std::string Looks() const {
        const Json state = DescribeGame(session);
        std::string looks = state["area"].ToString() + state["panels"].ToString() + state["balances"].ToString();
        for (const Ref<Widget>& widget : Panel()->Object()->GetComponentsInChildren<Widget>())
            looks += widget->Object()->Path() + "\n";
        // A goal pressed while the card of another is open only changes what the card says.
        const Ref<SceneObject> title = Panel()->Object()->Find("LeftPin/Goals/GoalContainer/GoalInfo/Card/Title");
        if (title && title->IsActiveInHierarchy())
            looks += title->GetComponent<Label>()->GetText();
        return looks;
    }
};

// The screen rectangles of the pictures and texts that an entry of the HUD shows.
inline std::vector<std::pair<Ref<Graphic>, Rect>> DrawnParts(Ref<SceneObject> entry) {
    std::vector<std::pair<Ref<Graphic>, Rect>> parts;
    for (const Ref<Graphic>& graphic : entry->GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || graphic->Alpha() <= 0 ||
            !(dynamic_cast<const Image*>(graphic.Get()) || dynamic_cast<const Label*>(graphic.Get())))
            continue;
        const Rect world = graphic->WorldBounds().ToRect();
        const Ref<Camera> camera = Camera::Of(graphic->Object());
        parts.emplace_back(
            graphic, Rect{camera->WorldToScreenPoint(world.min).XY(), camera->WorldToScreenPoint(world.max).XY()});
    }
    return parts;
}

// Presses each button that the HUD shows, and fails for one after which the player sees no change.
inline void HudInPlay::ExpectEveryHudButtonAnswers() {
    const auto hudButtons = [] {
        std::vector<std::string> buttons;
        for (const UiPointer::Target& target : Player::Pressable())
            if (target.widget->Object()->Path().find("UIPanel_MainPanel/") != std::string::npos)
                buttons.push_back(target.widget->Object()->Path());
        return buttons;
    };
    const std::vector<std::string> buttons = hudButtons();
    ASSERT_GT(buttons.size(), 5);
    const auto panels = [&] { return DescribeGame(session)["panels"].ToString(); };
    const auto TipShown = [] {
        for (const UiPointer::Target& target : Player::Pressable())
            if (target.widget->Object()->Path().ends_with("/TipNext"))
                return true;
        return false;
    };
    const std::string shown = panels();
    for (const std::string& button : buttons) {
        // A button may go with what an earlier one did.
        if (!Lists::Contains(hudButtons(), button))
            continue;
        const std::string before = Looks();
        Play("press " + button + "\n settle");
        // A tip that the camp brings up by itself, such as the one of an event that has just begun, takes the press.
        if (Looks() == before && TipShown()) {
            Play("press TipNext\n settle");
            Play("press " + button + "\n settle");
        }
        EXPECT_NE(Looks(), before) << button << " does nothing in " << DescribeGame(session)["area"].ToString();
        for (int backs = 0; backs < 3 && panels() != shown; ++backs)
            Play("back\n settle");
    }
}

inline void HudInPlay::ExpectBoardsClearOfTheGoalColumn(int width, int height) {
    constexpr float kHalfTileWidth = 0.6f;
    Screen::SetSize(width, height);
    int levels = 0;
    for (const auto& [id, level] : LevelDataManager::LevelData) {
        if (!level->IsPassLevel() || level->IsChallenge)
            continue;
        ++levels;
        Play("enter " + id);
        Rect column{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        const auto slots = Panel()->GoalContainer;
        for (const auto& list : {slots->GoalButtons_Empty, slots->GoalButtons_Full})
            for (const Ref<SceneObject>& slot : list)
                if (slot->IsActiveInHierarchy())
                    for (const Ref<Widget>& part : slot->GetComponentsInChildren<Widget>())
                        column = column.Union(part->ScreenRect());
        ASSERT_LT(column.min.x, column.max.x) << id;
        const Ref<Camera> camera = CameraManager::Camera();
        float boardLeft = 1e9f;
        for (const Ref<Cell>& cell : Board::Instance()->AllCells) {
            const Vec3 middle = cell->Object()->Position();
            const Vec2 edge = camera->WorldToScreenPoint(middle - Vec3(kHalfTileWidth, 0, 0)).XY();
            if (edge.y >= column.min.y && edge.y <= column.max.y)
                boardLeft = std::min(boardLeft, edge.x);
        }
        EXPECT_GT(boardLeft, column.max.x) << id;
    }
    EXPECT_GT(levels, 20);
}
