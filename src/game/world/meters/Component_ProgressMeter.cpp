#include "game/world/meters/Component_ProgressMeter.h"

#include "game/core/assets/PrefabDB.h"
#include "game/hud/panel/TopBars.h"
#include "game/world/board/Board.h"
#include "game/world/meters/MeterParts.h"
#include "game/world/meters/ProgressMeter_TimeDown.h"

namespace {

constexpr float kMeterLift = 0.3f;
constexpr float kSmallestSquaredMove = 1e-10f;
// What a bar that keeps clear of the top keeps between itself and the currency bars or the edge, in pixels.
constexpr float kClearanceOfTheTop = 6;

} // namespace

void Component_ProgressMeter::Init(Ref<SceneObject> positionRelativeTo, const std::string& barPrefabName,
                                   float verticalDisplacement, bool searchForLabelToUpdate,
                                   float horizontalDisplacement) {
    Init(positionRelativeTo, PrefabDB::InstantiatePrefab(PrefabDB::GetPrefab(barPrefabName)), verticalDisplacement,
         searchForLabelToUpdate, horizontalDisplacement);
}

void Component_ProgressMeter::Init(Ref<SceneObject> positionRelativeTo, Ref<SceneObject> barObject,
                                   float verticalDisplacement, bool searchForLabelToUpdate,
                                   float horizontalDisplacement) {
    m_positionRelativeTo = positionRelativeTo;
    m_verticalDisplacement = verticalDisplacement;
    m_horizontalDisplacement = horizontalDisplacement;
    ProgressBar = barObject;
    if (!ProgressBar)
        return;
    ProgressBar->SetActive(true);
    m_timeDown = ProgressBar->GetComponent<ProgressMeter_TimeDown>();

    const Ref<SceneObject> uiRoot = Board::InWorldUIRoot();
    ProgressBar->SetParent(uiRoot, false);
    ProgressBar->SetLocalRotation(0);
    ProgressBar->SetLocalScale({k_KivotoWorldProgressMeterScale, k_KivotoWorldProgressMeterScale, 1});
    if (uiRoot)
        ProgressBar->SetLayerRecursively(uiRoot->Layer());

    ProgressBarSlider = ProgressBar->GetComponent<Slider>();
    if (searchForLabelToUpdate)
        OptionalLabel = ProgressBar->GetComponentInChildren<Label>();
    UpdatePosition();
}

void Component_ProgressMeter::Update() {
    if (!Verify() || !_callback)
        return;
    deltaTimer += Time::Delta();
    if (deltaTimer < 1)
        return;
    deltaTimer -= 1;
    _callback(m_timeDown, OptionalLabel);
}

void Component_ProgressMeter::LateUpdate() {
    if (!Verify())
        return;
    UpdatePosition();
    m_lastPosition = ProgressBar->Position();
}

void Component_ProgressMeter::OnDestroy() {
    // The bar stands elsewhere in the scene and would outlive the object that it belongs to.
    Destroy(ProgressBar);
}

void Component_ProgressMeter::UpdatePosition() {
    if (!ProgressBar || !m_positionRelativeTo)
        return;
    Vec3 target = m_positionRelativeTo->Position() +
                  Vec3(m_horizontalDisplacement, m_verticalDisplacement + kMeterLift, k_meterZAddition);
    if (m_keepClearOfTheTop)
        target.y -= SlideDownToClearTheTop(target);
    if ((target - m_lastPosition).SqrMagnitude() >= kSmallestSquaredMove)
        ProgressBar->SetPosition(target);
}

// In world units: what the bar draws, put at the target, against the bars.
float Component_ProgressMeter::SlideDownToClearTheTop(Vec3 target) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || camera->orthographicSize <= 0 || !ProgressBar->IsActiveInHierarchy())
        return 0;
    const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
    const Vec2 shift = (target - ProgressBar->Position()).XY() * pixelsPerUnit;
    std::optional<Rect> drawn;
    ForEachGraphicBelow(*ProgressBar, [&](const Graphic& graphic) {
        if (graphic.IsActiveAndEnabled() && graphic.Alpha() > 0) {
            const Rect world = graphic.WorldBounds().ToRect();
            const Rect part(camera->WorldToScreenPoint(world.min).XY() + shift,
                            camera->WorldToScreenPoint(world.max).XY() + shift);
            drawn = drawn ? drawn->Union(part) : part;
        }
    });
    return drawn ? TopBars::SlideDownToClear(*drawn, kClearanceOfTheTop) / pixelsPerUnit : 0;
}

bool Component_ProgressMeter::Verify() {
    if (ProgressBar && ProgressBarSlider)
        return true;
    Destroy(Ref<Component>(this));
    return false;
}

void Component_ProgressMeter::DetachProgressBar() {
    if (!ProgressBar)
        return;
    Destroy(ProgressBar);
    Detach();
}

void Component_ProgressMeter::Detach() {
    ProgressBar = {};
    Destroy(Ref<Component>(this));
}

void Component_ProgressMeter::SetFill(float fraction) {
    if (ProgressBarSlider && ProgressBarSlider->Value() != fraction)
        ProgressBarSlider->SetValue(fraction);
}

float Component_ProgressMeter::BarWidth() const {
    return ProgressBar ? ProgressBar->GetComponent<Widget>()->Width() : 0;
}

void Component_ProgressMeter::SetBarWidth(float width) {
    if (ProgressBar)
        ProgressBar->GetComponent<Widget>()->SetWidth(width);
}

void Component_ProgressMeter::ShowCountdown(float duration, float secondsLeft) {
    if (!m_timeDown)
        return;
    m_timeDown->m_duration = duration;
    m_timeDown->m_secondsLeft = secondsLeft;
}

void Component_ProgressMeter::TryInitSpeedUpButton(Action<> event_SpeedUpButtonClicked) {
    m_speedUpComponent = ProgressBar ? ProgressBar->GetComponentInChildren<Component_SpeedUpButton>() : nullptr;
    if (!m_speedUpComponent)
        return;
    m_Event_SpeedUpButtonClicked = std::move(event_SpeedUpButtonClicked);
    m_speedUpComponent->Init(this);
}

void Component_ProgressMeter::SpeedUpButtonClicked() {
    m_Event_SpeedUpButtonClicked();
}

void Component_ProgressMeter::ActivateSpeedUp() {
    SetActive(m_speedUpComponent, false);
}

Ref<Component_ProgressMeter> Component_ProgressMeter::CallOnUpdatePerSec(PerSecondCallback callback) {
    _callback = std::move(callback);
    return this;
}
