/*
 * Answers the panel framework's questions about the game around it by asking the live singletons
 * at the moment of each call. Install hands UIManager a pointer to one stateless object, and
 * control then flows from the framework into its overrides. The level, the tutor and the game may
 * be absent, and the overrides that use them then give false or null, or do nothing.
 */
#include "game/app/InterfaceHooks.h"

#include "game/app/Game.h"
#include "game/app/loader/Scene_Loading.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/Level.h"
#include "game/ui/framework/UIManager.h"

namespace {

class LiveSurroundings final : public UIManager::Surroundings {
public:
    // From the moment an area is left until the next one stands there is no level.
    bool AreaStands() const override { return static_cast<bool>(Game::ActiveLevel()); }
    bool SceneLoadPending() const override {
        const Ref<Game> game = Game::Instance();
        return game && game->IsSceneLoadPending();
    }
    bool LoadingIntoGarden() const override { return Scene_Loading::enterVorivTwo; }
    // The null branch lets the framework ask before a tutor exists.
    Ref<SceneObject> TutorLayer() const override {
        const auto tutor = UI_TutorManager::Instance();
        return tutor ? tutor->tutorUIPanel : nullptr;
    }
    bool Tutoring() const override {
        const auto tutor = UI_TutorManager::Instance();
        return tutor && tutor->IsTutoring();
    }
    // Needs the window, its named container and that container active in the hierarchy. A
    // container hidden through one of its parents therefore counts as not showing.
    bool TipWindowShowing() const override {
        const auto window = Scenes::FindComponent<UIPanel_TomeTipDialog>();
        const auto container = window ? window->Object()->Find("Container_TomeTip") : nullptr;
        return container && container->IsActiveInHierarchy();
    }
    bool TutorialTipShowing() const override { return TomeTip::AnyTutorialShowing(); }
    void ShowWaitingTips() const override { TomeTip::TryShowWaitTips(); }
    void DropWaitingTips() const override { TomeTip::CLear(); }
    // Waiting tips get their chance before the closed tip's action is ended.
    void TipWindowClosed() const override {
        TomeTip::TryShowWaitTips();
        TomeTip::EndAction();
    }
    void TakeHomeRewards() const override {
        if (const auto level = Game::ActiveLevel())
            level->TakeHomeRewardItemList();
    }
    // Hands out the level's own list and not a copy, so changes by the caller reach the level. The
    // pointer must not be kept beyond the level's life, and it is null without a level.
    std::vector<Ref<Component_Kivo_IsModal>>* LevelPausers() const override {
        const auto level = Game::ActiveLevel();
        return level ? &level->ActivePausers : nullptr;
    }
    bool TakeBackPress() const override {
        if (!Game::AndroidBackButtonOrESCPressed())
            return false;
        // The simulated press is used up here; otherwise the same press would be reported again at
        // the next call.
        ConsoleCommands::TEST_SimulateAndroidBackButtonPress = false;
        return true;
    }
};

// Lives as long as the program, since UIManager is given its address.
const LiveSurroundings s_liveSurroundings;

} // namespace

void InterfaceHooks::Install() {
    UIManager::SetSurroundings(&s_liveSurroundings);
}
