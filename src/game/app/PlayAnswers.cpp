/*
 * Answers queries on the state of play from the running Game. RegisterPlayAnswers installs one
 * stateless area source together with the functions that read and change the current level, judge
 * modality and report the back key. The area queries draw on two sources: the active level itself
 * and the level data, and they answer false or empty when the one they need is absent.
 */
#include "game/app/PlayAnswers.h"

#include "game/app/AndroidBackPathItem.h"
#include "game/app/Game.h"
#include "game/core/config/Consts.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/devtools/DeveloperConsole.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/social/friends/ZoSocialFriendsService.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/objects/DrawnObject.h"

namespace {
// The area queries of the state of play, answered from the running game's current level.
class LiveArea final : public PlayState::AreaSource {
public:
    std::string CurrentLevelID() const override {
        const auto level = Game::ActiveLevel();
        return level ? level->ID : "";
    }
    bool CurrentLevelDataExists() const override { return static_cast<bool>(Game::CurrentLevelData()); }
    bool InAHomeArea() const override {
        const auto level = Game::CurrentLevelData();
        return level && level->IsAHomeArea;
    }
    bool InAwayLevel() const override {
        const auto level = Game::CurrentLevelData();
        return level && level->IsALevel();
    }
    bool InHomeCampArea() const override {
        const auto level = Game::ActiveLevel();
        return level && level->IsHomeLevel();
    }
    bool InAnEventArea() const override {
        const auto level = Game::CurrentLevelData();
        return level && level->IsEventLevel();
    }
    bool InAnEventArea_Type1_ResourceCollection() const override {
        const auto level = Game::CurrentLevelData();
        return level && level->IsEventLevel_Type1_ResourceCollection();
    }
    bool InAChallengeArea() const override {
        const auto level = Game::CurrentLevelData();
        return level && level->IsChallenge;
    }
    // The saved flag is looked at only once the area is known to be an away level, and the answer
    // turns false when the rewards have been written.
    bool ShouldSaveInLevel() const override { return InAwayLevel() && !Game::ActiveLevel()->RewardsSavedToFile; }
    bool IsLoaded() const override {
        const auto game = Game::Instance();
        return game && game->m_gameDataLoaded;
    }
    // The cases are taken in order. Without a game only the player's pause counts. With a next
    // level ID set, the answer is false even if the player has paused. Otherwise either the
    // player's pause or a level that should not simulate is enough.
    bool IsSimulationPaused() const override {
        const auto game = Game::Instance();
        if (!game)
            return Game::PausedByPlayer;
        if (!game->m_last_nextLevelID.empty())
            return false;
        const Shared<Level>& level = game->CurrentLevel;
        return Game::PausedByPlayer || (level && !level->ShouldSimulateLevel());
    }
};

// Must outlive its registration, as PlayState receives its address.
const LiveArea s_liveArea;

// Pausers in the level settle the matter at once. Failing that, a shown panel counts as modal,
// with two exceptions: the follow arrow being among the panels, and the tip window's current tip
// being the passive one.
bool ModalShowingInLevel() {
    if (const auto level = PlayLevel::ActiveLevel(); level && !level->ActivePausers.empty())
        return true;
    const auto panels = UIManager::Instance();
    if (!panels->HasUIShow() || panels->ContainesUI(Consts::UI_FollowArrow))
        return false;
    const auto hud = CommonUISystem::Instance();
    const Shared<TomeTip> tip = hud ? hud->TomeTipWindowComponent->m_currentTomeTip : nullptr;
    // No HUD or no current tip leaves tip null, and the shown panel then counts as modal.
    return !tip || tip->ID != TomeTip::kPassiveTipID;
}

// Only looks at the simulated press and leaves it set; TakeBackPress in the interface hooks is
// what clears it.
bool BackKeyUp() {
    // Escape closes the console's completions while it is open.
    if (DeveloperConsole::HasKeyboard())
        return ConsoleCommands::TEST_SimulateAndroidBackButtonPress;
    return ConsoleCommands::TEST_SimulateAndroidBackButtonPress || Input::KeyUp(Key::Back);
}
} // namespace

void RegisterPlayAnswers() {
    PlayState::SetAreaSource(&s_liveArea);
    PlayState::SetModalAnswer(&ModalShowingInLevel);
    PlayState::SetBackKeyAnswer(&BackKeyUp);
    // The reader tolerates a missing game and yields an empty level, while the writer below needs
    // the game to exist.
    PlayLevel::SetReader([] {
        const Ref<Game> game = Game::Instance();
        return game ? game->CurrentLevel : Shared<Level>();
    });
    PlayLevel::SetWriter([](const Shared<Level>& level) { Game::Instance()->SetLevel(level); });
    DailyQuestManager::SetReader([] {
        const Ref<Game> game = Game::Instance();
        return game ? game->DailyQuestManager : Shared<DailyQuestManager>();
    });
    DrawnObject::SetLevelReader(&PlayLevel::ActiveLevel);
    Level::DropFromBackPath = &AndroidBackPathItem::LevelJustWonOrLost;
    // The friends' service hands up the user and the camp, and the game does the loading.
    ZoSocialFriendsService::SetCampEntry([](const Shared<ZoUserModel>& user, const Shared<ZoFriendCamp>& camp) {
        Game::Instance()->LoadFriendCamp(user, camp);
    });
}
