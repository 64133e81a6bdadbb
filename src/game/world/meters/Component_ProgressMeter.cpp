/*
 * Hangs a bar over a scene object and keeps it there. Init puts the bar under the board's UI root,
 * LateUpdate places it anew from its target's position, and Update passes the countdown and the
 * label to the per-second callback. The bar is an object of its own, so Verify watches for its
 * loss. When asked, the placing also slides the bar, and what goes along with it, clear of the
 * HUD.
 */
#include "game/world/meters/Component_ProgressMeter.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/time/SecondTick.h"
#include "game/world/board/Board.h"
#include "game/world/meters/HudCover.h"
#include "game/world/meters/MeterParts.h"
#include "game/world/meters/ProgressMeter_TimeDown.h"

namespace {

// Added to every vertical displacement, so a bar with displacement 0 still stands 0.3 units above
// its target's position.
constexpr float kMeterLift = 0.3f;
// Compared with a squared length, so it stands for a move of 0.00001 units.
constexpr float kSmallestSquaredMove = 1e-10f;
// What a bar that keeps clear of the HUD keeps between itself and the HUD or the edge, in pixels.
constexpr float kClearanceOfTheHud = 6;

// What the graphics below an object draw on the screen, moved by `shift` pixels.
void AddDrawnOnScreen(const SceneObject& object, Ref<Camera> camera, Vec2 shift, std::optional<Rect>& drawn) {
    // Graphics that are switched off or fully transparent do not count, or the bar would make way
    // for something that nobody sees.
    ForEachGraphicBelow(object, [&](const Graphic& graphic) {
        if (graphic.IsActiveAndEnabled() && graphic.Alpha() > 0) {
            const Rect world = graphic.WorldBounds().ToRect();
            const Rect part(camera->WorldToScreenPoint(world.min).XY() + shift,
                            camera->WorldToScreenPoint(world.max).XY() + shift);
            // The first part starts the union. Starting from a zero rectangle instead would pull
            // the screen's corner into the result.
            drawn = drawn ? drawn->Union(part) : part;
        }
    });
}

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
    // Without a bar the meter stays empty, and the next Update or LateUpdate removes it through
    // Verify.
    if (!ProgressBar)
        return;
    ProgressBar->SetActive(true);
    m_timeDown = ProgressBar->GetComponent<ProgressMeter_TimeDown>();

    const Ref<SceneObject> uiRoot = Board::InWorldUIRoot();
    ProgressBar->SetParent(uiRoot, false);
    ProgressBar->SetLocalRotation(0);
    // A widget 240 units wide comes out one world unit wide under a root of scale 1.
    ProgressBar->SetLocalScale({k_KivotoWorldProgressMeterScale, k_KivotoWorldProgressMeterScale, 1});
    if (uiRoot)
        ProgressBar->SetLayerRecursively(uiRoot->Layer());

    // The slider has to sit on the bar's root object. Without one there, Verify takes the meter
    // down.
    ProgressBarSlider = ProgressBar->GetComponent<Slider>();
    if (searchForLabelToUpdate)
        OptionalLabel = ProgressBar->GetComponentInChildren<Label>();
    UpdatePosition();
}

void Component_ProgressMeter::Update() {
    // The timer is asked last, so it does not run while there is no callback.
    if (!Verify() || !_callback || !WholeSecondPassed(deltaTimer))
        return;
    _callback(m_timeDown, OptionalLabel);
}

void Component_ProgressMeter::LateUpdate() {
    if (!Verify())
        return;
    UpdatePosition();
    // Read back from the bar, not taken from the target: if something else has moved the bar, the
    // next placing sees the difference and corrects it.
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
    if (m_keepClearOfTheHud) {
        const Vec2 slide = SlideClearOfTheHud(target);
        target += Vec3(slide.x, slide.y, 0);
        // Companions are set from their resting place plus the whole slide, so repeated changes do
        // not add up.
        if (slide != m_slide)
            for (const Companion& companion : m_alongWith)
                if (companion.object)
                    companion.object->SetLocalPosition(companion.restingPlace + Vec3(slide.x, slide.y, 0));
        m_slide = slide;
    }
    if ((target - m_lastPosition).SqrMagnitude() >= kSmallestSquaredMove)
        ProgressBar->SetPosition(target);
}

void Component_ProgressMeter::KeepClearOfTheHud(const std::vector<Ref<SceneObject>>& alongWith) {
    m_keepClearOfTheHud = true;
    // The present slide is taken off, so an object added while the bar is slid stays put until the
    // slide changes.
    for (const Ref<SceneObject>& object : alongWith)
        if (object)
            m_alongWith.push_back({object, object->LocalPosition() - Vec3(m_slide.x, m_slide.y, 0)});
    UpdatePosition();
}

// In world units: what the bar and what goes along with it draw, put at the target without a slide, against the HUD.
// What goes along stands in objects of the world's own scale.
Vec2 Component_ProgressMeter::SlideClearOfTheHud(Vec3 target) const {
    const Ref<Camera> camera = Camera::Main();
    // A camera size of zero would divide by zero below, and a hidden bar has nothing to keep
    // clear.
    if (!camera || camera->orthographicSize <= 0 || !ProgressBar->IsActiveInHierarchy())
        return {};
    // The orthographic size is half the view's height: 1080 pixels at size 5 give 108 pixels per
    // unit.
    const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
    std::optional<Rect> drawn;
    // Both the bar and its companions are measured without the slide. Measured with it, a bar that
    // had come clear would ask for no slide, fall back under the HUD and jump to and fro.
    AddDrawnOnScreen(*ProgressBar, camera, (target - ProgressBar->Position()).XY() * pixelsPerUnit, drawn);
    for (const Companion& companion : m_alongWith)
        if (companion.object && companion.object->IsActiveInHierarchy())
            AddDrawnOnScreen(*companion.object, camera, -m_slide * pixelsPerUnit, drawn);
    return drawn ? HudCover::Get().ClearOfTheHud(*drawn, kClearanceOfTheHud) / pixelsPerUnit : Vec2();
}

bool Component_ProgressMeter::Verify() {
    if (ProgressBar && ProgressBarSlider)
        return true;
    // Destroys the component as well as answering false, so callers have to return at once.
    Destroy(Ref<Component>(this));
    return false;
}

void Component_ProgressMeter::DetachProgressBar() {
    if (!ProgressBar)
        return;
    // Destroyed before Detach, which clears the reference and leaves OnDestroy no bar to remove.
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

// Only hands the times over. The countdown draws them in its own LateUpdate, and a bar without one
// ignores the call.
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
    // Has to happen before the button's OnStart, which hides a button that has no meter.
    m_speedUpComponent->Init(this);
}

void Component_ProgressMeter::SpeedUpButtonClicked() {
    m_Event_SpeedUpButtonClicked();
}

void Component_ProgressMeter::ActivateSpeedUp() {
    SetActive(m_speedUpComponent, false);
}

Ref<Component_ProgressMeter> Component_ProgressMeter::CallOnUpdatePerSec(PerSecondCallback callback) {
    // A later call replaces the callback but leaves the timer where it was.
    _callback = std::move(callback);
    return this;
}
