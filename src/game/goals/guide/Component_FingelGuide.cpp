#include "game/goals/guide/Component_FingelGuide.h"

#include "game/core/data/FogGroupID.h"
#include "game/goals/guide/Component_FingerMove.h"
#include "game/goals/guide/GuideBoard.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tutorial/MergeLesson.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/InputManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/objects/DrawnObject.h"

// Takes every touch of the world but those inside the hole or on the target.
class OutsideHoleCollider : public Collider {
public:
    Component_FingelGuide::Hole hole;
    Ref<Collider> exempt; // the part of a tall target that stands out of the hole

protected:
    bool ContainsLocal(Vec2 point) const override {
        const Vec3 world = Object()->TransformPoint({point, 0});
        return !Component_FingelGuide::IsPointInPolygon(world.x, world.y, hole) &&
               !(exempt && exempt->Contains(world.XY()));
    }
    Rect LocalExtent() const override { return Rect::Around({}, {1000, 1000}); }
};

namespace {
constexpr size_t kHoleCorners = 4;
constexpr int kSlideRounds = 100;
constexpr float kSlideSeconds = 2;
constexpr float kSlideRoundSeconds = 2.1f;
constexpr float kPressSeconds = 0.6f;
constexpr int kGuideHandOrder = 20;

// A picture that bobs at the origin of a hidden object.
Ref<SceneObject> AddBobbingSign(Ref<SceneObject> parent, const std::string& name, Picture picture, Vec3 travel,
                                float seconds) {
    const Ref<SceneObject> sign = SceneObject::CreateInactive(name, parent);
    const auto sprite = SpriteRenderer::Create("Picture", sign, picture, "Screen UI", kGuideHandOrder);
    Tweens::MoveBy(sprite->Object(), travel, seconds).SetLoops(LoopType::PingPong);
    return sign;
}

void ShowSignAt(Ref<SceneObject> sign, Vec3 position) {
    sign->SetPosition(position);
    sign->SetActive(true);
}

HoleMask::Hole CornersOf(const Component_FingelGuide::Hole& hole) {
    return {hole[0], hole[1], hole[2], hole[3]};
}

// Each lesson that waits for an action names it beside its hand, since the lesson's note has closed by then.
struct ActionCaption {
    TutorStep lesson;
    const char* term;
};
constexpr float kCaptionSize = 0.36f;
// World units, at which the double tap's caption is drawn while the view is close enough for it to read.
constexpr float kDoubleTapCaptionSize = 0.3f;
constexpr ActionCaption kActionCaptions[] = {
    {TutorStep::SD_DragonEggs, "Tips/Do_DragEgg"}, {TutorStep::SD_VorivStep1, "Tips/Do_DragSprout"},
    {TutorStep::SD_VorivStep2, "Tips/Do_DragBud"}, {TutorStep::SD_VorivStep3, "Tips/Do_DragEgg"},
    {TutorStep::Tip_EvilFog, "Tips/Do_TapFog"},    {TutorStep::SD_TapBall, "Tips/Do_TapGlimmer"},
    {TutorStep::Tip_TapCoin, "Tips/Do_TapCoin"},   {TutorStep::Tome_TapEggNests, "Tips/Do_TapNest"},
};

Ref<Component_FogArea> FirstFog() {
    const Ref<Board> board = Board::Instance();
    return board && board->m_fogMap ? board->m_fogMap->GetFogArea(FogGroupID::A0) : nullptr;
}
} // namespace

REGISTER_TEMPLATE(Component_FingelGuide::kTemplateKey, Component_FingelGuide::Build);

void Component_FingelGuide::Build(Ref<SceneObject> root) {
    const auto guide = root->AddComponent<Component_FingelGuide>();
    guide->m_shade = root->AddComponent<HoleMask>();
    guide->m_shade->SetSortingLayer("Screen UI");
    guide->m_shade->sortingOrder = -1000;
    guide->m_shade->SetColor(Color(0.05f, 0.04f, 0.14f, 0.5f));

    const Ref<SceneObject> blocker = SceneObject::Create("Blocker", root);
    blocker->SetLocalPosition({0, 0, -1000});
    guide->gameColliderMask = blocker->AddComponent<OutsideHoleCollider>();

    guide->fingel = SceneObject::CreateInactive("fingel", root);
    guide->trailControl = TrailEffect::BuildFinger(guide->fingel);
    guide->handTapArrow = AddBobbingSign(root, "HandTap", "Hand", {0.1f, -0.16f, 0}, 0.4f);
    guide->handArrow = AddBobbingSign(root, "HandArrow", "Arrow_Down", {0, 0.2f, 0}, 0.5f);
    guide->doubleTapArrow = AddBobbingSign(root, "DoubleTap", "Arrow_Down", {0, 0.15f, 0}, 0.2f);
    const auto caption =
        WorldText::Create("Caption", guide->doubleTapArrow, "", kDoubleTapCaptionSize, "Screen UI", kGuideHandOrder);
    caption->SetTerm("Tips/TapTwice");
    caption->Object()->SetLocalPosition({0, 1.15f, 0});
    guide->m_doubleTapCaption = caption;
    guide->m_caption = WorldText::Create("StepCaption", root, "", kCaptionSize, "Screen UI", kGuideHandOrder);
    guide->m_caption->Object()->SetActive(false);
}

bool Component_FingelGuide::IsPointInPolygon(float x, float y, const std::vector<Vec2>& points) {
    bool inside = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[(i + 1) % points.size()];
        if ((from.y <= y) != (to.y <= y) && x < from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y))
            inside = !inside;
    }
    return inside;
}

void Component_FingelGuide::BeginPlay(int step, int subStep, const Hole& hole, bool blocksTouches) {
    playStep = step;
    playSubStep = subStep;
    SetHole(hole);
    gameColliderMask->SetEnabled(blocksTouches);
    blackHideTimer.Reset();
    m_slide.Stop();
    for (const Ref<SceneObject>& sign : {fingel, doubleTapArrow, handTapArrow, handArrow})
        sign->SetActive(false);
    m_caption->Object()->SetActive(false);
    if (const auto camera = CameraManager::Instance())
        camera->isLocked = true;
}

void Component_FingelGuide::SetHole(const Hole& hole) {
    if (hole.size() != kHoleCorners)
        return;
    gameColliderMask->hole = polys = hole;
    m_shade->holes = {CornersOf(hole)};
}

void Component_FingelGuide::StartPlay(int step, int subStep, const Hole& hole, Ref<DrawnObject> pointAt) {
    BeginPlay(step, subStep, hole, true);
    target = pointAt;
    if (step == GuidePlayManager::GUIDE_TOME_ESSENCE && target)
        ShowSignAt(doubleTapArrow, AboveTarget());
    else if (step == GuidePlayManager::GUIDE_BLACK_FINGELMOVE)
        PointFor(std::string(EnumName(TutorStep::SD_DragonEggs)));
}

void Component_FingelGuide::StartPlay(int step, int subStep, const Hole& hole, Vec3 point, float handSize) {
    BeginPlay(step, subStep, hole, false);
    handArrow->SetLocalScale(handSize);
    if (step == GuidePlayManager::GUIDE_TOME_ESSENCE)
        ShowSignAt(doubleTapArrow, point);
    else if (step == GuidePlayManager::GUIDE_BLACK_FINGELMOVE)
        ShowSignAt(handTapArrow, point);
}

void Component_FingelGuide::StartPlay(int step, int subStep, const Hole& hole1, const Hole& hole2, Vec3 point,
                                      float handSize) {
    BeginPlay(step, subStep, hole2, false);
    if (hole1.size() == kHoleCorners)
        m_shade->holes.push_back(CornersOf(hole1));
    handArrow->SetLocalScale(handSize);
    ShowSignAt(handArrow, point);
}

void Component_FingelGuide::StartPlay(int step, int subStep, const Hole& hole,
                                      const std::vector<Ref<DrawnObject>>& targets, bool digHoleMask,
                                      const std::string& handPosPanelName) {
    BeginPlay(step, subStep, hole, true);
    target = Lists::Find(targets, [](Ref<DrawnObject> object) { return static_cast<bool>(object); });
    HaveTarget = static_cast<bool>(target);
    gameColliderMask->exempt = target ? target->GetComponent<Collider>() : nullptr;
    if (!digHoleMask)
        m_shade->holes.clear();
    if (UI_TutorManager::Instance()->IsTutoring())
        PointFor(handPosPanelName);
}

void Component_FingelGuide::PointFor(const std::string& tutorialName) {
    constexpr Vec3 kOnTarget{0.1f, 0.2f, 0};
    if (const auto lesson = MergeLesson::Find(tutorialName)) {
        const Ref<Cell> from = Board::Instance()->GetCell(lesson->cells[0].x, lesson->cells[0].y);
        const Ref<Cell> to = Board::Instance()->GetCell(lesson->dropCell.x, lesson->dropCell.y);
        if (from && to) {
            // The fingertip rests on the middle of the piece's drawing, which stands above its cell's middle, where a
            // player takes it, and travels as far as the piece goes: let go where the fingertip stops, the piece lands
            // on the target. The hand lies below the fingertip and leaves the top of the piece and the target in view.
            constexpr float kPieceMiddleAboveItsCell = 0.25f;
            const Vec2 fingertip(0, kPieceMiddleAboveItsCell);
            StartSlide(Vec2(from->X(), from->Y()) + fingertip, Vec2(to->X(), to->Y()) + fingertip);
            ShowCaption(tutorialName);
        }
    } else if (tutorialName == EnumName(TutorStep::Tip_EvilFog)) {
        PointAtFog();
    } else if (target && tutorialName == EnumName(TutorStep::Tome_Essence)) {
        ShowSignAt(doubleTapArrow, AboveTarget());
    } else if (target && tutorialName != EnumName(TutorStep::Tip_QuestGiver)) {
        ShowSignAt(handTapArrow, Vec3(target->X(), target->Y(), 0) + kOnTarget);
        ShowCaption(tutorialName);
    }
}

void Component_FingelGuide::ShowCaption(const std::string& tutorialName) {
    for (const ActionCaption& caption : kActionCaptions)
        if (tutorialName == EnumName(caption.lesson))
            return ShowStepCaption(caption.term);
}

// The interface is hidden while the world is masked, so the caption stands in the world, at the foot of the view and
// at one size on screen whatever the zoom.
void Component_FingelGuide::ShowStepCaption(const std::string& term) {
    m_caption->SetTerm(term);
    m_caption->Object()->SetActive(true);
    PlaceCaption();
}

void Component_FingelGuide::PlaceCaption() {
    constexpr float kFootOfView = 0.8f; // of the half height below the centre
    constexpr float kReferenceZoom = 3.5f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !m_caption->Object()->IsActiveSelf())
        return;
    const float halfHeight = camera->orthographicSize;
    const Vec3 centre = camera->Object()->Position();
    m_caption->Object()->SetPosition({centre.x, centre.y - halfHeight * kFootOfView, 0});
    m_caption->Object()->SetLocalScale(halfHeight / kReferenceZoom);
}

// The double tap's caption stands over what it points at and shrinks with the world as the view widens: it grows to
// stay at least as tall on screen as the interface's body text, whatever the zoom and the window.
void Component_FingelGuide::KeepDoubleTapCaptionReadable() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !doubleTapArrow->IsActiveSelf())
        return;
    const float least = Theme::kBodyText / UiRoot::kHeight * 2 * camera->orthographicSize;
    m_doubleTapCaption->Object()->SetLocalScale(std::max(1.f, least / kDoubleTapCaptionSize));
}

void Component_FingelGuide::PointAtFog() {
    const Ref<Component_FogArea> fog = FirstFog();
    if (!fog) {
        After(0, UI_TutorManager::Instance()->NextStepAction());
        return;
    }
    const Vec2 center = fog->Object()->Position().XY();
    constexpr float kCellsAcross = 3;
    Hole hole;
    for (const Vec2 corner : GuidePlayManager::singleGridShadowOffset)
        hole.push_back(center + corner * kCellsAcross);
    SetHole(hole);
    // The fingertip touches the fog just under its sign, so that the hand does not hide what the sign says.
    constexpr float kUnderTheSign = 0.35f;
    ShowSignAt(handTapArrow, {center - Vec2(0, kUnderTheSign), 0});
    ShowCaption(std::string(EnumName(TutorStep::Tip_EvilFog)));
    // Should the fog have been tapped already, nothing else would move the tutorial on.
    StartRoutine(AdvanceWhenGone(fog, UI_TutorManager::Instance()->NextStepAction()));
}

Routine Component_FingelGuide::AdvanceWhenGone(Ref<Component> thing, Action<> advance) {
    co_await Until([thing] { return !thing; });
    advance();
}

Vec3 Component_FingelGuide::AboveTarget() const {
    constexpr float kLift = 0.75f;
    return {target->X(), target->Y() + kLift, 0};
}

void Component_FingelGuide::StartSlide(Vec2 from, Vec2 to) {
    // The hand trails behind what it pushes, so that at the target it never covers the pieces beside it.
    if (const auto hand = fingel->GetComponentInChildren<SpriteRenderer>(true))
        hand->flipX = to.x > from.x;
    fingel->SetActive(true);
    m_slide = StartRoutine(MoveFingel(from, to));
}

Routine Component_FingelGuide::MoveFingel(Vec2 from, Vec2 to) {
    for (int round = 0; round < kSlideRounds; ++round) {
        Tweens::Stop(fingel);
        fingel->SetPosition({from, 0});
        // The hand first rests on the piece, so that it is plain which one it takes.
        co_await Seconds(kPressSeconds);
        trailControl->SetEffectActive(true);
        Tweens::MoveToXY(fingel, to, kSlideSeconds, Space::World).SetName("move_fingel");
        co_await Seconds(kSlideRoundSeconds);
        trailControl->SetEffectActive(false);
    }
    fingel->SetActive(false);
}

bool Component_FingelGuide::TimeEnd() const {
    return blackHideTimer.Done();
}

void Component_FingelGuide::Update() {
    blackHideTimer.Update(Time::Delta());
    PlaceCaption();
    KeepDoubleTapCaptionReadable();
    // The hand makes way for the player's own, and comes back after a drag that went astray.
    if (m_slide)
        fingel->SetActive(!InputManager::IsDown(KeyInputID::MainAction));
    if (InputManager::InputJustPressed(KeyInputID::MainAction))
        OnPressed();
}

bool Component_FingelGuide::OwnsCurrentStep() const {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    return tutor->IsTutoring() && tutor->CurrentRunningTutorData()->Name == TutorDataName &&
           tutor->GetCurrentRunningDataIndex() == TutorDataIndex;
}

void Component_FingelGuide::OnPressed() {
    if (!HaveTarget || target || !OwnsCurrentStep())
        return;
    Log::Warning("HaveTargetErrorNull error!name:" + TutorDataName);
    Object()->SetActive(false);
    UI_TutorManager::Instance()->GoNextTutor();
}

void Component_FingelGuide::OnDisable() {
    if (const auto camera = CameraManager::Instance())
        camera->isLocked = false;
    TutorDataName.clear();
    TutorDataIndex = -1;
}

void Component_FingelGuide::OnDestroy() {
    if (const auto tutor = UI_TutorManager::Instance())
        tutor->CheckFirstTutor();
}
