/*
 * Plays out the end of a lost level and of a restarted one, as two chains of sub-states that share
 * one delay timer. Defeat goes from an onslaught of enemies through headline and camera fade to
 * the world map; a reset sends the monsters home and leaves. Both exits go through `m_exitBooked`,
 * so that the map is requested once. The end-of-visit save and the return to the level map also
 * serve the win sequence.
 */
#include "game/level/Level.h"

#include "game/core/play/PlaySession.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/creatures/enemies/EnemyDirector.h"
#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/level/VersusLevels.h"
#include "game/level/map/ModalChooseLevelDefinition.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"

namespace {
// Pauses of the defeat and reset sequences, in seconds.
constexpr float kOnslaughtSeconds = 6;
constexpr float kDefeatHeadlineSeconds = 5;
constexpr float kDefeatFadeSeconds = 5;
constexpr float kResetSendHomeSeconds = 2;

constexpr int kFewestOnslaughtEnemies = 2;
constexpr int kMostOnslaughtEnemies = 12;

void ShowDefeatHeadline() {
    Level::OnDefeatShown.Raise();
    AudioManager::Play(AudioManager::SFX_Defeated_BannerAppears);
}
} // namespace

void Level::Update_Defeat() {
    m_stateDelay.Update(Time::Delta());

    switch (m_defeatedState) {
    case LevelDefeatedStateID::NONE:
        GuiManager::ErrorMessage("Should not be in Level::Update_Defeat() when m_defeatedState is set to NONE.");
        break;
    case LevelDefeatedStateID::SummonOnslaught:
        // The delay set in one step is waited for by the next, so the headline comes 6 seconds
        // after the enemies. From here to the request for the world map it takes 6 + 5 + 5 = 16
        // seconds.
        m_stateDelay.Set(kOnslaughtSeconds);
        m_defeatedState = LevelDefeatedStateID::ShowDefeatHeadline;
        SummonOnslaught();
        break;
    case LevelDefeatedStateID::ShowDefeatHeadline:
        if (m_stateDelay.Done()) {
            m_stateDelay.Set(kDefeatHeadlineSeconds);
            m_defeatedState = LevelDefeatedStateID::CameraFade;
            ShowDefeatHeadline();
            Update_Instant_UnSummonAll();
        }
        break;
    case LevelDefeatedStateID::CameraFade:
        if (m_stateDelay.Done()) {
            m_stateDelay.Set(kDefeatFadeSeconds);
            m_defeatedState = LevelDefeatedStateID::ReturnToWorldMap;
            Tween::FadeCameraOut(kDefeatFadeSeconds);
        }
        break;
    case LevelDefeatedStateID::ReturnToWorldMap:
        if (m_stateDelay.Done())
            ExitAfterDefeat();
        break;
    default: GuiManager::ErrorMessage("Unhandled Level Defeat State: " + EnumName(m_defeatedState));
    }
}

void Level::SummonOnslaught() {
    if (const auto music = MusicManager::AudioPlayer())
        music->FadeOut(1);
    // Without an enemy scenario or a director the music still fades, but there is no shake or
    // rumble.
    const auto director = EnemyDirector::Instance();
    if (!Data->EnemyScenario || !director)
        return;

    // Half of the rim left over after counting the enemies present is filled, within 2 to 12. With
    // 30 rim cells and 4 enemies, 26 / 2 = 13 becomes 12; with 10 cells and 9 enemies, 0 becomes
    // 2.
    const int freeRimCells = Lists::Count(Board::Instance()->OutterRingCells) - Lists::Count(Enemy::Enemies);
    const int enemies = std::clamp(freeRimCells / 2, kFewestOnslaughtEnemies, kMostOnslaughtEnemies);
    for (int i = 0; i < enemies; ++i)
        director->ForceAnEnemy();
    Tween::ShakeCamera_Defeated();
    AudioManager::Play(AudioManager::SFX_Defeated_CameraRumble);
}

void Level::ExitAfterDefeat() {
    // The state stays at ReturnToWorldMap, so later updates come here again until the level is
    // gone; without the flag the loss would be counted again.
    if (std::exchange(m_exitBooked, true))
        return;
    ++Data->TimesLost;
    LevelUtils::EndLevel(ReportedFacts(SharedFromThis()), EnumLevelEndStatus::LOSE);
    SaveEndOfVisit();
    if (DropFromBackPath)
        DropFromBackPath(ID);
    PlaySession::Current()->Request_LoadWorldMap();
}

void Level::SaveEndOfVisit() {
    Data->TimesExitedWithoutEnd = 0;
    // The mark is set before the stats object is taken, so that the record written last reflects
    // the whole end of the visit.
    MarkSaveForDeletion();
    ZoSaveLoad::SaveLevelStats(Data->GetSaveDataObject(), ID);
}

bool Level::Update_Instant_UnSummonAll() {
    bool sentAny = false;
    // Walks a copy, so that a monster leaving `Monster::Monsters` while it is sent home cannot
    // upset the loop.
    for (const Ref<Monster>& monster : std::vector(Monster::Monsters)) {
        if (monster && monster->Verify() && monster->HasAHome()) {
            OwnedMonsterManager::UnSummon(monster);
            sentAny = true;
        }
    }
    return sentAny;
}

void Level::Update_Resetting() {
    switch (m_resettingState) {
    case ResettingStateID::NONE:
        GuiManager::ErrorMessage(
            "Somehow in the Resetting state without the resetting substate set to anything but NONE.");
        m_resettingState = ResettingStateID::StartReset;
        break;
    case ResettingStateID::StartReset:
        m_stateDelay = Timer(kResetSendHomeSeconds);
        // The pause gives departing monsters time to leave; with none to send, the exit follows on
        // the next update. The state changes here in either case, so the restart is reported once.
        m_resettingState =
            Update_Instant_UnSummonAll() ? ResettingStateID::PauseBeforeExit : ResettingStateID::ResetAndExit;
        LevelUtils::EndLevel(ReportedFacts(SharedFromThis()), EnumLevelEndStatus::RESTART);
        break;
    case ResettingStateID::PauseBeforeExit:
        if (m_stateDelay.IsUpdateDone(Time::Delta()))
            m_resettingState = ResettingStateID::ResetAndExit;
        break;
    case ResettingStateID::ResetAndExit: ExitAfterReset(); break;
    }
}

void Level::ExitAfterReset() {
    if (std::exchange(m_exitBooked, true))
        return;
    if (VersusLevels::Get().InPlay()) {
        VersusLevels::Get().DropSave();
    } else {
        // The map opens through a callback, since the world map is merely requested below. The
        // lambda captures nothing and so does not depend on this level.
        UIManager::Instance()->returnHomeCallBack = [] { ShowLevelMapAtHome(false); };
        MarkSaveForDeletion();
    }
    PlaySession::Current()->Request_LoadWorldMap();
}

void Level::ShowLevelMapAtHome(bool playProgress) {
    const std::string& levelID = LevelManager::Instance()->lastEnterLevelInfo.lastEnterLevelID;
    LevelManager::ShowLevelPanel(MakeShared<ModalChooseLevelDefinition>(true, levelID, playProgress));
}
