/*
 * Presents the goal and time limit of a challenge, and lets the player start it or back out.
 * InitFromDefinition fills one of two target rows, then the time and the refund line. Start goes
 * through Hide, which runs closeCallBack; closing the card goes through Leave, which deactivates
 * the controller and requests the world map without that callback. BackingOutDropsTheVisit decides
 * both the refund text and the refund itself, so the card and Leave follow the same rule.
 */
#include "game/level/challenge/panels/Component_Kivo_ModalChallengeIntro.h"

#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayLevel.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/challenge/ChallengeLevelData.h"
#include "game/level/challenge/panels/Component_Kivo_LevelTimer.h"
#include "game/level/map/panels/UIPanel_ChooseLevel.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

namespace {
constexpr char kIntroTemplate[] = "Kivo/UIPanel_ChallengeIntro";
}

REGISTER_PANEL(kIntroTemplate, Component_Kivo_ModalChallengeIntro);

ModalDialogDefinition_ChallengeIntro::ModalDialogDefinition_ChallengeIntro(Action<> closeCallBack)
    : ModalDialogDefinition(kIntroTemplate), closeCallBack(std::move(closeCallBack)) {}

void Component_Kivo_ModalChallengeIntro::Build(PanelBuilder<Component_Kivo_ModalChallengeIntro>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Script/Challenge_Start_Goal", &Component_Kivo_ModalChallengeIntro::Leave);
    body.Heading("Script/Challenge_Start_Make");

    // Both target rows are built hidden; ShowLevelTarget or ShowEventTargets turns on the one that
    // fits.
    const UiNode one = body.Row("OneTarget").Hidden();
    ui->oneIcon = one;
    ui->ItemTarget = GameUi::IconWithRays(one, "Target");
    ui->ItemTargetCount = one.Number("Count").FontSize(72);

    const UiNode three = body.Row("ThreeTargets").Gap(50).Hidden();
    ui->threeIcon = three;
    for (size_t i = 0; i < ui->threeItemTargets.size(); ++i) {
        const UiNode target = three.Column("Target");
        ui->threeItemTargets[i] = GameUi::Icon(target, "Icon");
        ui->threeItemTargetCounts[i] = target.Number("Points");
    }
    ui->TimeLimit = body.Countdown("TimeLimit");
    ui->m_refund = body.Text("Script/Challenge_Start_Refund", "Refund");
    body.Button("Start", "Script/Challenge_Start_Go", &Component_Kivo_ModalChallengeIntro::Hide);
}

void Component_Kivo_ModalChallengeIntro::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // Hide runs this callback, and only this type of definition carries it.
    if (const auto record = definition.As<ModalDialogDefinition_ChallengeIntro>())
        closeCallBack = record->closeCallBack;
    if (const Shared<LevelData> level = PlayLevel::CurrentLevelData()) {
        // Each branch fills its own row and returns the seconds, so the time label is set in one
        // place.
        const float seconds = level->LevelID == "Level_Event_VorivStone" ? ShowEventTargets() : ShowLevelTarget(level);
        TimeLimit->SetText(Component_Kivo_LevelTimer::FormatTimeSpan(seconds));
    }
    ShowRefund();
}

// True only for a level that is active, was freshly started and lies outside an event area. It
// also proves ActiveLevel non-null, which ShowRefund and Leave rely on when they read its ID.
bool Component_Kivo_ModalChallengeIntro::BackingOutDropsTheVisit() {
    const Shared<Level> level = PlayLevel::ActiveLevel();
    return level && !level->ResumedVisit && !PlayState::InAnEventArea();
}

// The card says what backing out gives back, when it gives anything.
void Component_Kivo_ModalChallengeIntro::ShowRefund() {
    // The ID is read only when the check holds, so a missing level gives 0 and hides the line.
    const int energy = BackingOutDropsTheVisit() ? LevelManager::RefundableEntry(PlayLevel::ActiveLevel()->ID) : 0;
    m_refund->Object()->SetActive(energy > 0);
    if (energy > 0)
        m_refund->SetText(Format(ScriptLocalization::Get("Script/Challenge_Start_Refund"), energy));
}

float Component_Kivo_ModalChallengeIntro::ShowLevelTarget(const Shared<LevelData>& level) {
    oneIcon->SetActive(true);
    ItemTarget->Show(level->LevelCompletion_PrefabName);
    ItemTargetCount->SetText(Format("x{0}", level->LevelCompletion_PrefabAmount));
    const Shared<ChallengeLevelData> stage = level->GetChallengeV2Data();
    // A level without stage data returns 0, which the card shows as "0s".
    return stage ? stage->TimeLimit() : 0;
}

float Component_Kivo_ModalChallengeIntro::ShowEventTargets() {
    threeIcon->SetActive(true);
    const Ref<CrazyVorivManager> event = CrazyVorivManager::Instance();
    // The event has two sets of targets, and the level being played decides between flowers and
    // stones.
    const auto& prefabs =
        event->LevelID == event->Level_flower ? event->flowerPrefabNameArray : event->stonePrefabNameArray;
    // Bounded by the shorter of the two lists: surplus names are left out, and surplus slots stay
    // unfilled.
    for (int i = 0; i < std::min(Lists::Count(prefabs), Lists::Count(threeItemTargets)); ++i) {
        threeItemTargets[i]->Show(prefabs[i]);
        // What one of them adds to the board: by its tier, as the run's score counts it.
        threeItemTargetCounts[i]->SetText(Concat("+", event->BoardValueOf(prefabs[i])));
    }
    return static_cast<float>(event->levelCountdownsTotalSecond);
}

void Component_Kivo_ModalChallengeIntro::Hide() {
    // A second click on Start while the card closes must not run closeCallBack again.
    if (IsClosing())
        return;
    UIManager::Instance()->HideUI(this);
    closeCallBack();
}

// Only Start starts the clock. Closing the card, or the back key, leaves the level before it has begun. A fresh
// start left so has no visit to keep: its board is dropped, it does not count as left unfinished, and the energy paid
// for it comes back. A board resumed from an earlier visit keeps that visit and its count.
void Component_Kivo_ModalChallengeIntro::Leave() {
    if (IsClosing())
        return;
    // Stops the controller before anything is torn down, so the challenge does not go on while the
    // level is being left.
    ChallengeLevelController::Instance()->Deactivate();
    // Settled while the level is still active, because both the check and the refund need it. The
    // delete flag is set before the world map is requested below.
    if (BackingOutDropsTheVisit()) {
        PlaySession::Current()->DeleteCurrentLevel = true;
        LevelManager::RefundEntry(PlayLevel::ActiveLevel()->ID);
    }
    UIManager::Instance()->HideAllUI();
    // Outside an event area, the level's own panel is set to open again on return. The ID is
    // captured now, since the current level may be a different one when the callback runs.
    if (!PlayState::InAnEventArea())
        UIManager::Instance()->returnHomeCallBack = [level = PlayState::CurrentLevelID()] {
            LevelManager::ShowLevelPanel(MakeShared<ModalChooseLevelDefinition>(true, level, false));
        };
    PlaySession::Current()->Request_LoadWorldMap();
}
