/*
 * Carries out the tutorial steps that act on the game itself: gliding the camera, switching game
 * state, opening panels and pointing at things on the board. A step's OnBeginTutor does its work
 * and arranges how the tutorial goes on, by a tap, after a delay, or at once when its target is
 * missing. OnEndTutor takes back what must not outlast the step, such as the camera lock or the
 * click put on a control. RunPendingTutorial starts a tutorial by name, and for merge lessons it
 * first looks at the state of their pieces.
 */
#include "game/goals/tutorial/TutorGameSteps.h"

#include "game/core/play/PlayState.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tutorial/MergeLesson.h"
#include "game/goals/tutorial/TutorPointer.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelManager.h"
#include "game/level/input/CameraManager.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/stacks/OxaUIManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/maps/MapData.h"
#include "game/world/objects/BoardTools.h"
#include "game/world/objects/DrawnObject.h"

namespace {
constexpr float kRunLaterSeconds = 0.6f;
// Steps 0 to 2 of a merge tutorial deal with the merge itself, and RunPendingTutorial passes over
// them when there is nothing to merge.
constexpr int kStepsOfAMerge = 3;
// Counted from the tap that ends a panel step, so that quick further taps do not reach the panels
// while the next step begins.
constexpr float kPanelInputPauseSeconds = 0.75f;
constexpr float kQuestShipOutlineScale = 4;

// The player cannot pan while the mask is up, so its hole must be on the screen. A hole that already shows whole,
// clear of the edges and of the caption at the foot of the view, keeps the view that the lesson chose, so that the
// camera does not move between lessons that share one.
void BringIntoView(const std::vector<Vec2>& hole) {
    constexpr float kEdgeFraction = 0.05f;
    constexpr float kCaptionFraction = 0.15f;
    constexpr float kGlideSeconds = 0.5f;
    if (!CameraManager::Camera() || hole.empty())
        return;
    const Rect view = CameraManager::Camera()->WorldRect();
    const float edge = view.Height() * kEdgeFraction;
    // The foot of the view is its smallest y, so the caption's room is taken from there. In a view
    // 10 high, 0.5 is kept clear at the sides and the top and 1.5 at the foot.
    const Rect clear{{view.min.x + edge, view.min.y + view.Height() * kCaptionFraction},
                     {view.max.x - edge, view.max.y - edge}};
    if (Lists::All(hole, [&clear](Vec2 corner) { return clear.Contains(corner); }))
        return;
    // Corners 0 and 2 of an outline lie opposite each other, so halfway between them is its
    // middle. With fewer than three points the first one serves.
    const Vec2 middle = hole.size() > 2 ? (hole[0] + hole[2]) / 2 : hole[0];
    UI_TutorCameraControl::GlideCamera(middle, CameraManager::Zoom(), kGlideSeconds);
}

// Waits with the camp, and so ends with it, for a merge lesson's withered pieces to be healed, or taken away, and for
// the tutorial before it to end.
Routine RunWhenHealed(std::string name) {
    // The name is held by value, in the routine and in this test, because both outlive the call
    // that started them. The wait also ends when a piece is gone, since AwaitsHealing is then
    // false.
    co_await Until([name] {
        const auto lesson = MergeLesson::Find(name);
        return !lesson || !lesson->AwaitsHealing();
    });
    // RunPendingTutorial gives up while another tutorial runs, so the start would be lost without
    // this second wait. It then tests everything afresh, as the board may have changed meanwhile.
    co_await Until([] { return !UI_TutorManager::Instance()->IsTutoring(); });
    UI_TutorDoAction::RunPendingTutorial(name);
}
} // namespace

// The common ending of the steps that show a hint. A step with more to undo does that first and
// then calls this.
void UI_TutorHintedStep::OnEndTutor(Ref<UI_TutorLayer>) {
    UI_TutorManager::Instance()->SetCurrentTutorAnimObjState(false);
}

void UI_TutorAnimation::OnBeginTutor(Ref<UI_TutorLayer>, Ref<TutorPointer> hint) {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    // Without a pointer there is nothing to tap, and the tutorial would stand still here, so it
    // moves on.
    if (!hint) {
        tutor->GoNextTutor();
        return;
    }
    SetActive(hint, true);
    hint->TouchArea->SetActive(true);
    hint->TouchArea->GetOrAddComponent<UI_TutorClick>()->Arm(tutor->NextStepAction());
    tutor->PlayAnimator(hint, animatorState);
}

// A visitor sees the quoted names and not the members, so the two have to be kept in step by hand.
void UI_TutorCameraControl::VisitFields(TutorFields& field) {
    field("endPos", endPos);
    field("endSize", endSize);
    field("tweenMove", tweenMove);
    field("tweenTime", tweenTime);
    field("delayAutoNextTutorTime", delayAutoNextTutorTime);
    field("animatorState", animatorState);
}

void UI_TutorCameraControl::GlideCamera(Vec2 position, float zoom, float seconds) {
    const auto camera = CameraManager::Instance();
    if (!camera)
        return;
    // The start is taken once, so each frame is worked out from fixed ends and no error adds up.
    // From zoom 4 to zoom 6, done at 0.5 gives 5. The camera's depth is left as it is.
    const auto apply = [=, from = CameraManager::Position2D(), fromZoom = CameraManager::Zoom()](float done) {
        CameraManager::SetZoom(std::lerp(fromZoom, zoom, done));
        CameraManager::SetPosition({from + (position - from) * done, CameraManager::Z()});
    };
    // An earlier glide is stopped even when the move is immediate; otherwise it would go on
    // pulling the camera towards its own end.
    Tweens::StopNamed(camera->Object(), "TutorGlide");
    if (seconds > 0)
        Tweens::Value(camera->Object(), 0, 1, seconds, apply).SetEase(Ease::InOutSine).SetName("TutorGlide");
    else
        apply(1);
}

void UI_TutorCameraControl::OnBeginTutor(Ref<UI_TutorLayer>, Ref<TutorPointer> hint) {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    LockWorldCamera();
    tutor->SetMaskLayerState(true);
    GlideCamera(endPos.XY(), endSize, tweenMove ? tweenTime : 0);
    // The glide's time is counted even when tweenMove is off and the camera jumps. With a
    // tweenTime of 1 and a delay of 0.5 the next step comes after 1.5 seconds either way.
    Tweens::DelayedCall(delayAutoNextTutorTime + tweenTime, tutor->NextStepAction());
    tutor->PlayAnimator(hint, animatorState);
}

void UI_TutorCameraControl::OnEndTutor(Ref<UI_TutorLayer> layer) {
    // Pairs with the lock in OnBeginTutor; without it the player could not pan after the step.
    RestoreWorldCamera();
    UI_TutorHintedStep::OnEndTutor(layer);
}

void UI_TutorDoAction::VisitFields(TutorFields& field) {
    field("actionInfo", actionInfo);
    field("delayTimeDo", delayTimeDo);
    field("action", action);
    field("delayTimeNext", delayTimeNext);
    field("paramValue1", paramValue1);
}

// A negative delayTimeDo runs the action within this call, while zero still goes through the
// timer. The timer holds a copy of the step, so the action does not depend on this object still
// being there.
void UI_TutorDoAction::OnBeginTutor(Ref<UI_TutorLayer>, Ref<TutorPointer>) {
    if (delayTimeDo >= 0)
        Tweens::DelayedCall(delayTimeDo, [step = *this] { step.RunAction(); });
    else
        RunAction();
    UI_TutorManager::Instance()->GoNextTutorAfter(delayTimeDo + delayTimeNext);
}

void UI_TutorDoAction::RunAction() const {
    switch (action) {
    case ActionName::ChainReactionsForceOff: ForceChainReactions(false); break;
    case ActionName::ChainReactionsForceOn: ForceChainReactions(true); break;
    // Brings back what ForceChainReactions stored.
    case ActionName::ChainReactionsReturn: PlayState::CampAllowChainReactions = CampAllowChainReactionsTutor; break;
    case ActionName::PauseAllMonster: PlayState::CreaturesPausedByGuide = true; break;
    case ActionName::ResumeAllMonster: PlayState::CreaturesPausedByGuide = false; break;
    case ActionName::LockWorldCamera: LockWorldCamera(); break;
    case ActionName::RestoreWorldCamera:
        // The camera is freed before the event is raised, so that listeners find it already
        // restored.
        RestoreWorldCamera();
        OnCameraRestored.Raise();
        break;
    case ActionName::SwitchTabViewToCrimson:
        // The book may be closed or have no tabs, in which case nothing is switched and the
        // tutorial goes on.
        if (const auto book = UIManager::Instance()->GetUIByPrefabName("KIVO/UIPanel_TumlinsBook"))
            if (const auto tabs = book->GetComponentInChildren<TabBar>())
                tabs->Select(0, true);
        break;
    case ActionName::RunTutorLater:
        // The delay gives the current tutorial time to end, since RunPendingTutorial does nothing
        // while one is running.
        Tweens::DelayedCall(kRunLaterSeconds, [name = paramValue1] { RunPendingTutorial(name); });
        break;
    // Marks the named tutorial as done without playing it.
    case ActionName::FinishTutor: UI_TutorManager::UpdateTutorState(paramValue1, false); break;
    case ActionName::CloseAllUI: UIManager::Instance()->CloseAllUI(true, true); break;
    case ActionName::ShowControls:
        // The parameter is a list of paths divided by commas, each looked up from the common UI
        // root.
        for (const std::string& path : Text::Split(paramValue1, ','))
            SetActive(UIManager::Instance()->CommonUIRoot()->Object()->Find(path), true);
        break;
    // These have no effect of their own; the step just lasts for its delays.
    case ActionName::test:
    case ActionName::OpenLimitlessWindow: break;
    }
}

void UI_TutorDoAction::ForceChainReactions(bool allowed) {
    // Sets the new value and stores the old one in a single step. There is room for one old value,
    // so ChainReactionsReturn brings back what stood before the latest force.
    CampAllowChainReactionsTutor = std::exchange(PlayState::CampAllowChainReactions, allowed);
}

void UI_TutorDoAction::RunPendingTutorial(const std::string& name) {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    // An unknown name, a tutorial already done and a tutorial in progress all end the call
    // quietly.
    const std::optional<TutorStep> step = EnumParse<TutorStep>(name, true);
    if (!step || !UI_TutorManager::GetTutorState(*step) || tutor->IsTutoring())
        return;
    // Find wants the exact spelling, so it is given the enum's own name and not the caller's text.
    const auto lesson = MergeLesson::Find(std::string(EnumName(*step)));
    if (const Ref<Board> board = Board::Instance(); lesson && lesson->AwaitsHealing() && board) {
        // The board owns the routine, so leaving the camp ends the wait as well.
        board->StartRoutine(RunWhenHealed(name));
        return;
    }
    // Read before the tutorial starts, as its first steps may change the board.
    const bool lacksPieces = lesson && !lesson->CanBePlayed();
    tutor->RunTutorWithTutorStep(*step);
    // Passes over the merge steps when the pieces are not there, so the player is not asked for an
    // impossible drag and goes straight to step 3. IsRunning stops the loop if the tutorial ends
    // sooner.
    while (lacksPieces && tutor->IsRunning(*step) && tutor->GetCurrentRunningDataIndex() < kStepsOfAMerge)
        tutor->GoNextTutor();
}

void UI_TutorPanelView::VisitFields(TutorFields& field) {
    field("PanelName", PanelName);
    field("panelDelay", panelDelay);
    field("controlName", controlName);
    field("delayTime", delayTime);
    field("animatorState", animatorState);
}

void UI_TutorPanelView::OnBeginTutor(Ref<UI_TutorLayer>, Ref<TutorPointer> hint) {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    const auto panels = OxaUIManager::Instance();
    Ref<SceneObject> target;
    // A named control is looked for under the UI root. Without a name the pointer's own touch area
    // takes its place and has to be shown first.
    if (!controlName.empty() && panels) {
        target = panels->GetUIRoot()->Find(controlName);
    } else if (controlName.empty() && hint) {
        SetActive(hint, true);
        target = hint->TouchArea;
        target->SetActive(true);
    }
    // A missing control is logged and passed over, because the tutorial could not go on without a
    // tap.
    if (!target) {
        Log::Error("The tutorial finds nothing to tap: " + controlName);
        tutor->GoNextTutor();
        return;
    }

    const auto click = target->GetOrAddComponent<UI_TutorClick>();
    // Only the click component is remembered, so OnEndTutor removes that and leaves the control
    // itself in place.
    m_target = click;
    const auto tapped = [next = tutor->NextStepAction(), panels] {
        next();
        if (panels)
            panels->DisableUIInteractable(kPanelInputPauseSeconds);
    };
    // The click does nothing until panelDelay has passed, which gives a panel time to settle
    // before a tap can end the step.
    Tweens::DelayedCall(panelDelay, Bind(click, [click, tapped] { click->Arm(tapped); }));
    tutor->PlayAnimator(hint, animatorState);
}

void UI_TutorPanelView::OnEndTutor(Ref<UI_TutorLayer> layer) {
    // Removed at once, so that a next step on the same control gets a fresh click component and
    // not one about to be destroyed.
    DestroyImmediate(m_target);
    UI_TutorHintedStep::OnEndTutor(layer);
}

void UI_TutorShowPanel::VisitFields(TutorFields& field) {
    field("PanelName", PanelName);
    field("showUILayer", showUILayer);
    field("showType", showType);
    field("customDefine", customDefine);
    field("delayTime", delayTime);
    field("animatorState", animatorState);
}

void UI_TutorShowPanel::OnBeginTutor(Ref<UI_TutorLayer>, Ref<TutorPointer> hint) {
    // The step ends after delayTime whether or not a panel opens. A customDefine other than the
    // two tested below opens none.
    Tweens::DelayedCall(delayTime, UI_TutorManager::Instance()->NextStepAction());
    if (customDefine == CustomModalDialogDefine::None)
        UIManager::Instance()->OpenUIPanel(PanelName, showUILayer, showType);
    else if (customDefine == CustomModalDialogDefine::ModalChooseLevelDefinition)
        LevelManager::ShowLevelPanel();
    UI_TutorManager::Instance()->PlayAnimator(hint, animatorState);
}

void UI_TutorShowWorldMask::VisitFields(TutorFields& field) {
    field("GoNextTutorTime_", GoNextTutorTime_);
    field("digHoleMask", digHoleMask);
    field("highlightPrefabName", highlightPrefabName);
    field("highlightObjNum", highlightObjNum);
    field("highlightObjIncludeDead", highlightObjIncludeDead);
    field("needTapCount", needTapCount);
    field("drawnObjectNeedDoubleTap", drawnObjectNeedDoubleTap);
    field("highlightArea", highlightArea);
    field("leftTopCellIdx", leftTopCellIdx);
    field("leftTopCellDeadLevelValue", leftTopCellDeadLevelValue);
    field("rightCount", rightCount);
    field("downCount", downCount);
    field("animatorState", animatorState);
}

void UI_TutorShowWorldMask::OnBeginTutor(Ref<UI_TutorLayer>, Ref<TutorPointer> hint) {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    if (!tutor->CheckTutor())
        return;
    // Open panels would cover the board that the mask is about to point at.
    UIManager::Instance()->CloseAllUI();

    std::vector<Ref<DrawnObject>> objects;
    if (!highlightPrefabName.empty())
        objects = Tools::GetDefAvailableObject(highlightPrefabName, !highlightObjIncludeDead, true);
    std::vector<Vec2> hole;
    // At least one object must be found even if highlightObjNum is 0. When 3 are wanted and 2 are
    // found, the hole stays empty and the step is passed over. Without a prefab name this count
    // does not matter.
    if (highlightPrefabName.empty() || Lists::Count(objects) >= std::max(highlightObjNum, 1))
        hole = highlightArea ? PrepareArea() : PrepareObjects(objects);
    if (hole.empty()) {
        tutor->GoNextTutor();
        return;
    }

    // A step with neither an area nor an object has only placeholder points for a hole, and the
    // camera must not glide to them.
    if (highlightArea || !objects.empty())
        BringIntoView(hole);
    tutor->ShowWorldMask(UI_TutorManager::worldMaskPos, hole, objects, digHoleMask);
    // With no time set, something else has to move the tutorial on, such as the tap action that
    // PrepareObjects gives the objects.
    if (GoNextTutorTime_ > 0)
        tutor->GoNextTutorAfter(GoNextTutorTime_);
    tutor->PlayAnimator(hint, animatorState);
}

// The counts are cells beyond the corner one: 0 and 0 outline a single cell, while 2 and 1 outline
// an area of 3 by 2. Only the right corners move by rightCount and only the lower ones by
// downCount. The corners keep the order of singleGridShadowOffset, which BringIntoView needs to
// find the middle.
std::vector<Vec2> UI_TutorShowWorldMask::AreaOutline(Vec2 cornerCell, int rightCount, int downCount) {
    const Vec2 right = Vec2(UI_TutorManager::leftRightCellDeltaX, UI_TutorManager::leftrightCellDeltaY) * rightCount;
    const Vec2 down = Vec2(UI_TutorManager::upDownCellDeltaX, -UI_TutorManager::upDownCellDeltaY) * downCount;
    const std::vector<Vec2>& corner = GuidePlayManager::singleGridShadowOffset;
    return {cornerCell + corner[0] + down, cornerCell + corner[1], cornerCell + corner[2] + right,
            cornerCell + corner[3] + right + down};
}

std::vector<Vec2> UI_TutorShowWorldMask::PrepareArea() const {
    const Ref<Board> board = Board::Instance();
    const int x = static_cast<int>(leftTopCellIdx.x);
    const int y = static_cast<int>(leftTopCellIdx.y);
    // The cell may not be on the board yet, so it is loaded from the map first and then asked for
    // again, as loading may not produce one.
    if (board && !board->GetCell(x, y))
        board->LoadCellFromMapData(x, y, MapTileLayerID::Ground);
    const Ref<Cell> cell = board ? board->GetCell(x, y) : nullptr;
    if (!cell) {
        Log::Error(Concat("cell load failed:::", x, ", ", y));
        return {};
    }
    // Withers the corner cell when a level is given, so that the step can point at dead land. Zero
    // leaves the cell as it is.
    if (leftTopCellDeadLevelValue > 0)
        cell->MakeDead(leftTopCellDeadLevelValue);
    return AreaOutline({cell->X(), cell->Y()}, rightCount, downCount);
}

std::vector<Vec2> UI_TutorShowWorldMask::PrepareObjects(const std::vector<Ref<DrawnObject>>& objects) const {
    // Four default points stand for no hole. An empty list would make OnBeginTutor pass over the
    // step, and the mask would not show at all.
    if (objects.empty())
        return std::vector<Vec2>(4);
    const Action<> next = UI_TutorManager::Instance()->NextStepAction();
    // All the objects get the same action, so tapping any one of them moves the tutorial on.
    // needTapCount counts only for single taps.
    for (const Ref<DrawnObject>& object : objects) {
        if (drawnObjectNeedDoubleTap)
            object->SetTutorDoubleTapAction(next);
        else
            object->SetTutorTapAction(next, needTapCount);
    }
    const bool isShip = highlightPrefabName == UI_TutorManager::kQuestShipPrefab;
    // The outline is taken from the first object alone, even when several can be tapped.
    return Tools::GetTargetRect(objects.front(), isShip ? kQuestShipOutlineScale : 1);
}

void UI_TutorHideWorldMask::VisitFields(TutorFields& field) {
    field("GoNextTutorTime_", GoNextTutorTime_);
    field("animatorState", animatorState);
}

void UI_TutorHideWorldMask::OnBeginTutor(Ref<UI_TutorLayer>, Ref<TutorPointer> hint) {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    tutor->SetMaskLayerState(true);
    tutor->HideWorldMask();
    tutor->PlayAnimator(hint, animatorState);
    // Unlike the step that shows the mask, this one sets the timer even for a time of zero, since
    // it leaves nothing on the board to tap.
    tutor->GoNextTutorAfter(GoNextTutorTime_);
}
