/*
 * Plays out a won level, one sub-state per update: dead land heals, decayed objects revive, life
 * fills empty cells, monsters go home, then come banner, stars and score. The board steps put
 * their work in a queue or set a target, then do one item each time the shared delay runs out.
 * Once the result stands, the win is written into the level's data and saved, before the player
 * taps. The closing menu then holds the sequence until `BringHomeMenuDone` lets the level exit.
 */
#include "game/level/Level.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/config/Consts.h"
#include "game/core/play/PlaySession.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/goals/level/Goal.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/VersusLevels.h"
#include "game/level/challenge/ChallengeLevelData.h"
#include "game/level/input/InputManager.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioBundle.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/SoundName.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"

namespace {
// Pauses of the victory sequence, in seconds.
constexpr float kBetweenRevivals = 0.2f;
constexpr float kBetweenSendHomes = 0.6f;
constexpr float kBeforeBanner = 2.5f;
constexpr float kBeforeStars = 0.7f;
constexpr float kBetweenStars = 0.3f;
constexpr float kBeforeScore = 0.2f;
constexpr float kBeforeQualityStamp = 0.15f;
constexpr float kBeforeHighScoreStamp = 0.2f;
// How long the result stands before a tap can take it away: a tap meant for the board as the level ends must not
// carry the player past it unseen.
constexpr float kResultBeforeContinue = 1.5f;

constexpr int kEmptyCellsLeftAtLeast = 5;
constexpr int kFramesPerScoreTick = 20;
// The first win of this level ends the opening, and counts for no task.
constexpr int kUncountedFirstWinIndex = 4;

Ref<UIPanel_LevelComplete> WinScreen() {
    return Level::WinScreen ? Level::WinScreen() : nullptr;
}

template <class T>
T TakeFirst(std::deque<T>& queue) {
    // The queue must not be empty; callers test for that first and use the empty queue as the sign
    // to move on.
    T first = queue.front();
    queue.pop_front();
    return first;
}

void ShowWithTransition(Ref<SceneObject> object) {
    object->SetActive(true);
    if (const auto transition = object->GetComponent<Component_Kivo_UITransition>())
        transition->Show();
}

void HideWithTransition(Ref<SceneObject> object) {
    // An object with a transition is left active here, so that its hiding can be seen; one without
    // is switched off at once.
    if (const auto transition = object->GetComponent<Component_Kivo_UITransition>())
        transition->Hide();
    else
        object->SetActive(false);
}

struct WinStar {
    Ref<SceneObject> empty;
    Ref<SceneObject> full;
    SoundName sound;
};

std::array<WinStar, 3> WinStars() {
    const auto screen = WinScreen();
    return {{{screen->Win_Star1_Empty, screen->Win_Star1_Full, AudioManager::SFX_StarAppearsOnWinScreen_Star1},
             {screen->Win_Star2_Empty, screen->Win_Star2_Full, AudioManager::SFX_StarAppearsOnWinScreen_Star2},
             {screen->Win_Star3_Empty, screen->Win_Star3_Full, AudioManager::SFX_StarAppearsOnWinScreen_Star3}}};
}

WinStampTierID StampFor(int points, const LevelData& level) {
    // Tested from the highest tier down, and reaching a target is enough. With targets of 100, 200
    // and 300, a score of 250 is Great, 300 is Epic and 99 gets no stamp.
    if (points >= level.ScoreTarget_Epic)
        return WinStampTierID::Epic;
    if (points >= level.ScoreTarget_Great)
        return WinStampTierID::Great;
    return points >= level.ScoreTarget_Good ? WinStampTierID::Good : WinStampTierID::NONE;
}

void ReportPointsError(const std::string& message) {
    GuiManager::ErrorMessage(message);
    Log::Error(message);
}

} // namespace

// True once for each time the delay runs out.
bool Level::TakeStepDelay() {
    if (!m_stateDelay.Done())
        return false;
    // Starts the same delay over, so a step that handles a queue keeps its pace without setting
    // the timer again.
    m_stateDelay.Reset();
    return true;
}

void Level::Update_Complete() {
    // An open shop freezes the whole sequence, the running delay included, so it resumes where it
    // stopped.
    if (isOpenPremiumShop)
        return;
    m_stateDelay.Update(Time::Delta());

    switch (m_completedState) {
    case LevelCompleteStateID::NONE:
        GuiManager::ErrorMessage("Should not be in Level::Update_Complete() when m_completedState is set to NONE.");
        break;
    case LevelCompleteStateID::PauseBeforeHealDeadLand:
        if (m_stateDelay.Done())
            BeginHealing();
        break;
    case LevelCompleteStateID::HealDeadLand: Update_Complete_HealDeadLand(); break;
    case LevelCompleteStateID::BringDeadThingsToLife: Update_Complete_BringDeadThingsToLife(); break;
    case LevelCompleteStateID::CreateLifeOnEmptyTiles: Update_Complete_CreateLife(); break;
    case LevelCompleteStateID::UnSummon: Update_Complete_UnSummon(); break;
    case LevelCompleteStateID::LevelWinBanner:
        if (m_stateDelay.Done())
            ShowWinBanner();
        break;
    case LevelCompleteStateID::PauseBeforeLevelStatsScreen:
        if (m_stateDelay.Done())
            BeginStarTally();
        break;
    case LevelCompleteStateID::StarTally: Update_Complete_Stars(); break;
    case LevelCompleteStateID::PointsTally: Update_Complete_Points(); break;
    // Nothing to do while the menu is up; `BringHomeMenuDone` moves the state on.
    case LevelCompleteStateID::BringHomeMenu: break;
    case LevelCompleteStateID::ReturnToWorldMap: ExitAfterWin(); break;
    default: GuiManager::ErrorMessage("Unhandled Level Complete State: " + EnumName(m_completedState));
    }
}

// Gathered when healing has finished, so that objects changed by the healing are judged as they
// are then.
void Level::CollectDecayedObjects() {
    m_decayedObjects.clear();
    for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects()) {
        if (object && object->IsInAKillableState() && object->Definition->IsDecayObject())
            m_decayedObjects.push_back(object);
    }
}

void Level::BeginHealing() {
    // A shuffled copy makes the land heal in scattered spots, and healing cells cannot disturb the
    // list being worked through.
    const auto cells = Globals::RandomizedListCopy(Board::Instance()->DeadCells);
    m_deadCells.assign(cells.begin(), cells.end());
    if (!cells.empty())
        LevelUtils::levelStats.noOfTilesHealedByAutomaticallyAtEnd = Lists::Count(cells);
    m_completedState = LevelCompleteStateID::HealDeadLand;
    // One cell per 0.2 seconds: 10 dead cells take about 2 seconds.
    m_stateDelay = Timer(kBetweenRevivals);
}

void Level::Update_Complete_HealDeadLand() {
    if (m_deadCells.empty()) {
        // The delay keeps its 0.2 seconds, so the revivals follow at the same pace as the healing.
        m_stateDelay.Reset();
        CollectDecayedObjects();
        m_completedState = LevelCompleteStateID::BringDeadThingsToLife;
    } else if (TakeStepDelay()) {
        const Ref<Cell> cell = TakeFirst(m_deadCells);
        // A cell that has gone or is no longer dead uses up its turn without effect.
        if (cell && cell->DeathComponent())
            cell->DeathComponent()->InstantHeal(s_winDeadTileRestorePointsMult);
    }
}

void Level::Update_Complete_BringDeadThingsToLife() {
    if (m_decayedObjects.empty()) {
        BeginCreatingLife();
    } else if (TakeStepDelay()) {
        const Ref<DrawnObject> object = TakeFirst(m_decayedObjects);
        // Checked again because the object waited in the queue: it may have been destroyed or
        // changed, or the player may be holding it. Its turn then passes and it stays as it is.
        if (!object || !object->IsInAKillableState() || object->Selected())
            return;
        const std::string revived = object->Definition->TransformOnLevelWinLootTable()->DropPrefab();
        object->DestroyAndReplaceWith(MatchObjectDefinition::GetDefinition(revived));
    }
}

void Level::BeginCreatingLife() {
    m_stateDelay.Reset();
    m_completedState = LevelCompleteStateID::CreateLifeOnEmptyTiles;
    const int emptyCells = Lists::Count(Board::Instance()->EmptyCells);
    if (emptyCells <= kEmptyCellsLeftAtLeast) {
        // With 5 or fewer empty cells nothing should grow. The highest possible target makes the
        // test in `Update_Complete_CreateLife` succeed on the next update, which goes straight on.
        m_winSpawnLifeOnEmptyTilesUntilThisManyRemain = std::numeric_limits<int>::max();
        return;
    }
    // A random stopping point varies how full the board gets. With 20 empty cells and a target of
    // 12, life is created until 8 cells have filled.
    m_winSpawnLifeOnEmptyTilesUntilThisManyRemain = Globals::RandomInt(kEmptyCellsLeftAtLeast, emptyCells);
    // One table is drawn for the whole step, so the new life of one win comes from the same table.
    m_winSpawnTable = Globals::TryGetLoot(Globals::RandomElement(PrefabDB::kPrefabNames_DeathToLife));
}

void Level::Update_Complete_CreateLife() {
    // Counted afresh on each update, since created objects take up cells.
    const int emptyCells = Lists::Count(Board::Instance()->EmptyCells);
    if (!m_winSpawnTable || emptyCells <= m_winSpawnLifeOnEmptyTilesUntilThisManyRemain) {
        BeginUnSummon();
    } else if (TakeStepDelay()) {
        const Ref<DrawnObject> life = DrawnObject::CreateInFreeCell(
            m_winSpawnTable->DropPrefab(), PrefabDB::kPrefabName_Particles_SpawnLife, false, false);
        // Empty cells on which nothing can grow must not hold the sequence for ever.
        if (life)
            life->PlayMatchCreatedSound();
        else
            m_winSpawnTable = nullptr;
    }
}

void Level::BeginUnSummon() {
    m_stateDelay.Set(kBetweenSendHomes);
    // Monsters without a home are left on the board. The list is fixed here, so sending one home
    // does not change what is being walked.
    const auto guests =
        Lists::Where(Monster::Monsters, [](Ref<Monster> monster) { return monster && monster->HasAHome(); });
    m_monstersToUnSummon.assign(guests.begin(), guests.end());
    m_completedState = LevelCompleteStateID::UnSummon;
}

void Level::Update_Complete_UnSummon() {
    if (m_monstersToUnSummon.empty()) {
        m_stateDelay.Set(kBeforeBanner);
        m_completedState = LevelCompleteStateID::LevelWinBanner;
    } else if (TakeStepDelay()) {
        // The monster may have gone while it waited its turn.
        if (const Ref<Monster> monster = TakeFirst(m_monstersToUnSummon))
            OwnedMonsterManager::UnSummon(monster);
    }
}

void Level::ShowWinBanner() {
    m_stateDelay.Set(kBeforeStars);
    m_completedState = LevelCompleteStateID::PauseBeforeLevelStatsScreen;

    const auto screen = WinScreen();
    OnWinBannerShown.Raise();
    Tween::ShakeCamera(1);
    ShowWithTransition(screen->Headline_LevelCompleteBanner);
    ShowWithTransition(screen->bg);
    // The hint stays hidden until the star tally begins.
    SetActive(screen->tapToContinue, false);
    Data->PlayLevelCompleteSound();
    Globals::CreateUIParticles(PrefabDB::kPrefabName_Particles_LevelCompleteHeadline,
                               screen->Headline_LevelCompleteBanner);

    // Asked before `LockInWin` adds to the wins, while a first win can still be told from a later
    // one.
    if (!Data->EverCompleted())
        PlaySession::Current()->m_levelIDJustCompletedForFirstTime = ID;
    PlaySession::Current()->m_levelJustWon = ID;

    VersusLevels::Get().Won(Data->LevelIndex);
}

void Level::BeginStarTally() {
    m_starTallyState = StarTallyStateID::Star1;
    m_completedState = LevelCompleteStateID::StarTally;
    m_stateDelay = Timer(kBetweenStars);
    // Time is added to this once the tally waits for the tap, so stars and score do not use up the
    // 1.5 seconds.
    m_secondsResultShown = 0;

    SetActive(WinScreen()->tapToContinue, true);
    // Both faces of each star are hidden, since the screen may still show those of an earlier win;
    // `StarSlam` then shows one of the two.
    for (const WinStar& star : WinStars()) {
        star.empty->SetActive(false);
        star.full->SetActive(false);
    }
    WinScreen()->Win_Star_Container->SetActive(!Data->ActiveStarGoals.empty());
    // The stars light by the count of goals met, so the goals met stand first, each under a star that lights.
    std::vector<Shared<Goal>> goals = Data->ActiveStarGoals;
    // The partition is stable, so goals met and goals not met each keep their order. If goals 1
    // and 3 of three are met, the captions read 1, 3, 2.
    std::ranges::stable_partition(goals, [](const Shared<Goal>& goal) { return goal && goal->Complete(); });
    for (size_t i = 0; i < WinScreen()->Win_Star_Goals.size(); ++i) {
        const Ref<Label> caption = WinScreen()->Win_Star_Goals[i];
        // Captions beyond the number of goals are hidden, and goals beyond the number of captions
        // are not listed.
        const Shared<Goal> goal = i < goals.size() ? goals[i] : nullptr;
        SetActive(caption, goal != nullptr);
        if (!goal)
            continue;
        caption->SetText(goal->Text());
        caption->SetColor(goal->Complete() ? Color::Hex(0x8BE06A) : Color::White());
    }
    OnStarTallyBegun.Raise();
}

void Level::Update_Complete_Stars() {
    if (!TakeStepDelay())
        return;
    const int starNum = static_cast<int>(m_starTallyState);
    // The tally passes through three turns whatever the level offers. With a maximum of 2 stars
    // the third turn goes by without a star, and the score follows as usual.
    if (starNum >= 1 && starNum <= Data->MaxStars())
        StarSlam(starNum);
    if (m_starTallyState == StarTallyStateID::Star1 || m_starTallyState == StarTallyStateID::Star2) {
        m_starTallyState = static_cast<StarTallyStateID>(starNum + 1);
        return;
    }

    // Reached after the third star's turn. The tick-up timer is restarted here, before the score
    // first draws on it.
    m_completedState = LevelCompleteStateID::PointsTally;
    m_pointsTallyState = PointsTallyStateID::PlayerScoreTickUp;
    m_stateDelay = Timer(kBeforeScore);
    m_uiTickUpTime.Reset();
    Win_ShowScoreUIChunk();
}

void Level::StarSlam(int starNum) {
    // Stars are numbered from 1 and the array from 0; `at` throws for a number outside 1 to 3.
    const WinStar star = WinStars().at(starNum - 1);
    // The count of goals met decides, not which goals they are: with 2 met, stars 1 and 2 are full
    // and star 3 is empty.
    if (Data->GetNumStarGoalsComplete() < starNum) {
        star.empty->SetActive(true);
        AudioManager::Play(AudioManager::SFX_EmptyStarAppearsOnWinScreen);
        return;
    }
    star.full->SetActive(true);
    Tween::ShakeCamera(2);
    Globals::CreateParticlesOverUI(PrefabDB::kPrefabName_Particles_UIStarSlam, star.full->GetComponent<Widget>());
    AudioManager::Play(star.sound);
    AudioManager::Play(AudioManager::SFX_StarAppearsOnWinScreen_SupplementImpact);
    if (starNum == Data->MaxStars())
        AudioManager::Play(AudioManager::SFX_GotAllStarsOnWinScreen);
}

void Level::Win_ShowScoreUIChunk() {
    const auto screen = WinScreen();
    // This still shows the best from before this win, because the win is not locked in until the
    // tally waits for the tap.
    screen->Win_Label_HighScore->SetText(Format(ScriptLocalization::Get("Script/Level_BestScore"), Data->HighScore));
    SetActive(screen->Win_Label_YourScoreTitle, true);
    screen->Win_Label_YourScore->SetText("0");
    SetActive(screen->Win_NewHighScoreStamp, false);
    // The screen outlives the level, and may still carry the stamp of the last win.
    screen->Win_PlayerScoreQualityStampLocator->DestroyChildren();
    ShowWithTransition(screen->Win_AllScoreContainer);
}

void Level::Update_Complete_Points() {
    switch (m_pointsTallyState) {
    case PointsTallyStateID::NONE:
        ReportPointsError(
            "In Level::Update_Complete_Points() when m_pointsTallyState is NONE. This should not happen.");
        break;
    case PointsTallyStateID::PlayerScoreTickUp:
        // The delay is not restarted once it has run out, so the count goes on with each update
        // that follows.
        if (m_stateDelay.Done())
            Update_Complete_Points_TickUp();
        break;
    case PointsTallyStateID::PlayerScoreQualityStamp:
        if (m_stateDelay.Done()) {
            AttachQualityStampTo(m_scoreStamp, WinScreen()->Win_PlayerScoreQualityStampLocator);
            // Decides the next sub-state, so the stamp is attached a single time.
            CheckHighScore();
        }
        break;
    case PointsTallyStateID::NewHighScoreRecord:
        if (m_stateDelay.Done()) {
            SetActive(WinScreen()->Win_Label_YourScoreTitle, true);
            SetActive(WinScreen()->Win_NewHighScoreStamp, true);
            // The best beside "New record!" is the record just set, not the one it beat.
            WinScreen()->Win_Label_HighScore->SetText(
                Format(ScriptLocalization::Get("Script/Level_BestScore"), Points));
            AudioManager::Play(AudioManager::SFX_WinNewHighScore);
            m_pointsTallyState = PointsTallyStateID::WaitForContinueTap;
        }
        break;
    case PointsTallyStateID::WaitForContinueTap: Update_Complete_Points_WaitForContinueTap(); break;
    default:
        ReportPointsError("In Level::Update_Complete_Points() -- unhandled state: " + EnumName(m_pointsTallyState));
    }
}

void Level::Update_Complete_Points_TickUp() {
    if (m_uiTickUpTime.Going()) {
        m_uiTickUpTime.Update(Time::Delta(), true);
        // The elapsed share is scaled to the score: a quarter of the time with 4000 points shows
        // 1000. The product is taken in double because a float holds whole numbers exactly only up
        // to 16,777,216.
        WinScreen()->Win_Label_YourScore->SetText(
            ToText(Math::ToInt(double{m_uiTickUpTime.PercentElapsed()} * Points)));
        if (++soundSkipper > kFramesPerScoreTick) {
            // Subtracting 20 instead of clearing leaves 1 over. Starting from 0, the first sound
            // comes on update 21 and the next ones 20 updates apart.
            soundSkipper -= kFramesPerScoreTick;
            AudioManager::Play(AudioManager::SFX_WinScreenTickUps);
        }
        return;
    }

    m_scoreStamp = StampFor(Points, *Data);
    // Reported once, since both ways on from here leave the tick-up state.
    LevelUtils::EndLevel(ReportedFacts(SharedFromThis()), EnumLevelEndStatus::SUCCESS);
    if (m_scoreStamp == WinStampTierID::NONE) {
        CheckHighScore();
        return;
    }
    m_stateDelay = Timer(kBeforeQualityStamp);
    m_pointsTallyState = PointsTallyStateID::PlayerScoreQualityStamp;
}

void Level::CheckHighScore() {
    // Must run before `LockInWin`, which raises the best to this score and would hide the record.
    // Equalling the old best is no record.
    if (Data->HighScore < Points) {
        m_stateDelay = Timer(kBeforeHighScoreStamp);
        m_pointsTallyState = PointsTallyStateID::NewHighScoreRecord;
    } else {
        m_pointsTallyState = PointsTallyStateID::WaitForContinueTap;
    }
}

void Level::AttachQualityStampTo(WinStampTierID stampQuality, Ref<SceneObject> attachTo) {
    if (stampQuality == WinStampTierID::NONE)
        return;
    // The template is found by the enumerator's name, so renaming a value of `WinStampTierID`
    // changes which template is asked for. The sound plays only if the stamp was created.
    if (Templates::Instantiate("Kivo Container - Quality Stamp - " + EnumName(stampQuality), attachTo))
        AudioManager::Play(AudioManager::SFX_Bundle_WinQualityStamps, BundlePlayTypeID::Sequential);
}

void Level::Update_Complete_Points_WaitForContinueTap() {
    // Runs before the wait, so that a player who quits on the result screen keeps the win. It is
    // reached on each update, and its own flag lets it act once.
    LockInWin();
    if ((m_secondsResultShown += Time::Delta()) < kResultBeforeContinue)
        return;
    const auto panels = UIManager::Instance();
    // While a competition panel is open, a tap belongs to that panel and must not close the result
    // beneath it.
    if (panels->ContainesUI(Consts::UIPanel_CompetitionVictory) ||
        panels->ContainesUI(Consts::UIPanel_CompetitionPanel) || !InputManager::MainActionDown())
        return;

    // Leaving the waiting state before the event is raised means a second tap cannot end the tally
    // again.
    m_pointsTallyState = PointsTallyStateID::NONE;
    m_completedState = LevelCompleteStateID::BringHomeMenu;
    HideWithTransition(WinScreen()->Win_AllTimeContainer);
    HideWithTransition(WinScreen()->Win_AllScoreContainer);
    WinScreen()->Win_Star_Container->SetActive(false);
    WinScreen()->tapToContinue->SetActive(false);
    OnTallyDone.Raise();
}

Shared<ChallengeLevelData> Level::ChallengeStageInPlay() const {
    // Locking in the win raises `TimesWon`, so one is taken off to keep naming the stage just
    // played: 2 wins before give stage 2, and afterwards 3 - 1 gives 2 again.
    return Data->GetChallengeStage(Data->TimesWon - (m_winLockedIn ? 1 : 0));
}

void Level::BringHomeMenuDone() {
    m_completedState = LevelCompleteStateID::ReturnToWorldMap;
    // A level played as a versus level keeps its save here.
    if (!VersusLevels::Get().Plays(Data->LevelIndex))
        MarkSaveForDeletion();
}

void Level::ExitAfterWin() {
    // The state does not change after this, so later updates call in again; the flag keeps the
    // exit from being booked twice.
    if (std::exchange(m_exitBooked, true))
        return;
    if (!VersusLevels::Get().InPlay()) {
        if (RemoteGiftsMayPop)
            RemoteGiftsMayPop(false);
        // Captures nothing, so it does not depend on this level, which is being left.
        UIManager::Instance()->returnHomeCallBack = [] {
            if (RemoteGiftsMayPop)
                RemoteGiftsMayPop(true);
            ShowLevelMapAtHome(true);
            if (PopRemoteGifts)
                PopRemoteGifts();
        };
        ZoAnalyticsHelper::trackMainLine("level", Data->LevelIndex);
        // Has no effect if the result screen has already locked in the win; it covers an exit that
        // did not wait there.
        LockInWin();
    }
    if (DropFromBackPath)
        DropFromBackPath(ID);
    PlaySession::Current()->Request_LoadWorldMap();
}

void Level::LockInWin() {
    // Versus play returns before the flag is touched, so `m_winLockedIn` stays false and
    // `ChallengeStageInPlay` takes nothing off.
    if (VersusLevels::Get().InPlay() || std::exchange(m_winLockedIn, true))
        return;
    LevelComplete_LockInAccomplishedGoals();
    LevelComplete_LockInLevelStats();
    LevelDataManager::NoteStarsEarnedInPlay();
    // Saved last, so that the stats on disk include the stars, rewards and win count set above.
    SaveEndOfVisit();
}

void Level::LevelComplete_LockInAccomplishedGoals() {
    if (Data->GoalsCompleteTotal() > Data->MaxStarsAchieved)
        Data->MaxStarsAchieved = LevelData::CountCompleteGoalsInList(Data->ActiveStarGoals);
}

void Level::LevelComplete_LockInLevelStats() {
    // Comes before the win is counted, because the reward test asks how many wins are still needed
    // without this one.
    LevelComplete_LockInAnyProgressRewards();
    ++Data->TimesWon;
    Data->HighScore = std::max(Data->HighScore, Points);
    // A best time of 0 or less means that none has been set. A first win in 95 seconds sets 95, a
    // later one in 120 leaves it, and one in 80 replaces it.
    if (Data->BestTime <= 0 || m_playerTime.Time() < Data->BestTime)
        Data->BestTime = m_playerTime.Time();
    // `TimesWon` already includes this win, so 1 means the first. A second win of the same level
    // does raise the event.
    if (Data->TimesWon != 1 || Data->LevelIndex != kUncountedFirstWinIndex)
        OnWinCounted.Raise(ID);
}

void Level::LevelComplete_LockInAnyProgressRewards() {
    // One win needed means that this win earns the reward. Otherwise it counts towards the next
    // one, and levels without rewards keep counting too.
    if (!Data->HasProgressRewards() || Data->GetWinsNeededForNextReward() != 1) {
        ++Data->TimesWonSinceLastReward;
        return;
    }
    Data->RewardPrefabNameEarned = Data->GetProgressRewardPrefabName();
    SaveLoad::AddItemToSavedBringHomeRewards(Data->RewardPrefabNameEarned);
    // Starts the count towards the next reward from zero; the win that earned this one is not
    // carried over.
    Data->TimesWonSinceLastReward = 0;
    ++Data->NumProgressRewardsCollected;
}
