/*
 * Turns each frame's mouse state into events for the components of the object under the pointer.
 * Dispatch finds the topmost widget there, then releases, hovers, presses or drags, and rolls the
 * wheel, while g_pointer carries the press and drag from frame to frame. A press that moves far
 * enough inside a scroll view becomes a scroll, which rules out the click. A hold stops all of
 * this but the hit test and the release.
 */
#include "engine/widgets/UiPointer.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/internal/DrawList.h"
#include "engine/widgets/DoubleScrollView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"

namespace {

constexpr float kDragThresholdInches = 0.08f;

struct PointerState {
    bool overWidget = false;
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
    Ref<ScrollView> scrolling;
    // Where a drag is handed on to as well, from an element that stands in a scroll view.
    Ref<DoubleScrollView> handing;
    Vec2 pressedAt;
    Vec2 lastAt;
};

constinit PointerState g_pointer;

// The names of those who hold the pointer off.
std::vector<std::string>& Holders() {
    static std::vector<std::string> holders;
    return holders;
}

bool Enabled() {
    return Holders().empty();
}

// One list is shared and collected anew on each call, so a reference from an earlier call sees the
// new contents.
const DrawList& PointerTargets() {
    static DrawList targets;
    targets.CollectPointerTargets();
    return targets;
}

Ref<Widget> TopmostAt(const DrawList& targets, Vec2 screenPoint) {
    // The search runs from the back, where the items drawn last and so on top stand.
    for (auto item = targets.Items().rbegin(); item != targets.Items().rend(); ++item) {
        auto* widget = static_cast<Widget*>(item->graphic);
        const Affine& toWorld = widget->Object()->LocalToWorld();
        const DrawList::Context& context = targets.ContextOf(*item);
        const Vec2 world = targets.Views()[context.view].toScreen.Inverse()(screenPoint);
        // A transform with a zero axis has no inverse, so it must be passed over before the test
        // below.
        if ((context.clip && !context.clip->Contains(world)) || toWorld.xAxis == Vec2() || toWorld.yAxis == Vec2())
            continue;
        // The comparisons are strict, so a hole of no size lets nothing through: no x satisfies 0
        // < x < 0.
        if (const auto [min, max] = widget->pointerHole;
            min.x < screenPoint.x && screenPoint.x < max.x && min.y < screenPoint.y && screenPoint.y < max.y)
            continue;
        const Rect area = widget->LocalRect();
        if (Rect{area.min - widget->hitPadding, area.max + widget->hitPadding}.Contains(toWorld.Inverse()(world)))
            return widget;
    }
    return {};
}

template <class Call>
void Send(Ref<SceneObject> object, Call call) {
    if (!object)
        return;
    // A handler may destroy or disable a component that comes after it, so each is checked just
    // before its own call.
    for (const Ref<Component> component : object->GetComponents<Component>())
        if (component && component->IsActiveAndEnabled())
            Log::Guard("pointer event", [&] { call(*component); });
}

Ref<ScrollView> ScrollViewAround(Ref<SceneObject> object) {
    // A slider keeps its drags to itself.
    const Ref<ScrollView> view =
        object && !object->GetComponent<Slider>() ? object->GetComponentInParent<ScrollView>() : nullptr;
    // A view whose content has nowhere to go takes neither drags nor the wheel.
    return view && view->draggable && view->MaxOffset() > 0 ? view : nullptr;
}

// The nearest hand-off above the pressed object, unless it would hand the drag to the view that has it already.
Ref<DoubleScrollView> HandOffAround(Ref<SceneObject> object, Ref<ScrollView> scrolling) {
    const Ref<DoubleScrollView> handOff = object ? object->GetComponentInParent<DoubleScrollView>() : nullptr;
    if (!handOff || !handOff->IsActiveAndEnabled() || !handOff->OuterScrollView() ||
        !handOff->OuterScrollView()->draggable || handOff->OuterScrollView() == scrolling)
        return nullptr;
    return handOff;
}

void Hover(Ref<SceneObject> object) {
    if (object == g_pointer.hovered)
        return;
    // The new object is stored before any handler runs, so Hovered() already gives it inside
    // OnHover(false).
    Send(std::exchange(g_pointer.hovered, object), [](Component& component) { component.OnHover(false); });
    Send(object, [](Component& component) { component.OnHover(true); });
}

void Press(Ref<SceneObject> object, Vec2 at) {
    g_pointer.pressed = object;
    g_pointer.pressedAt = g_pointer.lastAt = at;
    UiPointer::AnyPress().Raise(object, true);
    Send(object, [](Component& component) { component.OnPress(true); });
}

void Drag(Vec2 at) {
    const Vec2 moved = at - std::exchange(g_pointer.lastAt, at);
    // At 100 dots an inch, the pointer must get more than 8 pixels from where it was pressed.
    // While nothing takes the drag, the search is repeated in each later frame beyond that
    // distance.
    if (!g_pointer.scrolling && !g_pointer.handing &&
        Vec2::Distance(at, g_pointer.pressedAt) > kDragThresholdInches * Screen::Dpi()) {
        g_pointer.scrolling = ScrollViewAround(g_pointer.pressed);
        if (g_pointer.scrolling)
            g_pointer.scrolling->BeginDrag();
        g_pointer.handing = HandOffAround(g_pointer.pressed, g_pointer.scrolling);
        if (g_pointer.handing)
            g_pointer.handing->OnBeginDrag();
    }
    // The view gets this frame's movement only, not what led up to the threshold.
    if (g_pointer.scrolling)
        g_pointer.scrolling->DragBy(moved);
    if (g_pointer.handing)
        g_pointer.handing->OnDragBy(moved);
    // The pressed object hears of every movement, below the threshold and during a scroll too,
    // which lets a slider follow at once.
    if (moved != Vec2())
        Send(g_pointer.pressed, [&](Component& component) { component.OnDrag(moved); });
}

void Release(Ref<SceneObject> over) {
    // The state is emptied before the callbacks run; the local handles still tell below that this
    // was a drag and not a click.
    const Ref<ScrollView> scrolled = std::exchange(g_pointer.scrolling, nullptr);
    if (scrolled)
        scrolled->EndDrag();
    const Ref<DoubleScrollView> handed = std::exchange(g_pointer.handing, nullptr);
    if (handed)
        handed->OnEndDrag();
    UiPointer::AnyPress().Raise(g_pointer.pressed, false);
    Send(g_pointer.pressed, [](Component& component) { component.OnPress(false); });
    // Enabled is asked after the OnPress handlers, so a hold that one of them takes prevents the
    // click. Both objects may be empty: a press and release over the world raise AnyClick with an
    // empty handle.
    if (Enabled() && !scrolled && !handed && over == g_pointer.pressed)
        UiPointer::Click(over);
}

} // namespace

namespace UiPointer {

Ref<Widget> WidgetAt(Vec2 screenPoint) {
    return TopmostAt(PointerTargets(), screenPoint);
}
bool IsOverWidget() {
    return g_pointer.overWidget;
}
Ref<SceneObject> Hovered() {
    return g_pointer.hovered;
}
Ref<SceneObject> Pressed() {
    return g_pointer.pressed;
}
void HoldOff(const std::string& holder) {
    // A name is kept once however often it is given, so a single LetGo ends its hold.
    if (std::ranges::find(Holders(), holder) == Holders().end())
        Holders().push_back(holder);
}
void LetGo(const std::string& holder) {
    std::erase(Holders(), holder);
}
bool IsEnabled() {
    return Enabled();
}
void Forget() {
    Holders().clear();
    // No handler hears of this: neither OnHover(false), OnPress(false) nor EndDrag is called.
    g_pointer = {};
}

Event<Ref<SceneObject>, bool>& AnyPress() {
    static Event<Ref<SceneObject>, bool> event;
    return event;
}

Event<Ref<SceneObject>>& AnyClick() {
    static Event<Ref<SceneObject>> event;
    return event;
}

void Click(Ref<SceneObject> object) {
    AnyClick().Raise(object);
    Send(object, [](Component& component) { component.OnClick(); });
}

std::vector<Target> Reachable() {
    constexpr Vec2 kSpots[] = {{0.5, 0.5}, {0.03, 0.5}, {0.97, 0.5}, {0.5, 0.9}, {0.5, 0.1}, {0.2, 0.8}, {0.8, 0.2}};
    std::vector<Target> reachable;
    const DrawList& targets = PointerTargets();
    // While a hold stands, the loop ends at once and the list stays empty.
    for (auto item = targets.Items().rbegin(); Enabled() && item != targets.Items().rend(); ++item) {
        const Ref<Widget> widget = static_cast<Widget*>(item->graphic);
        const Rect area = widget->ScreenRect().Intersection(Screen::SafeArea());
        // The middle is tried first, then places near the edges, for widgets that are partly
        // covered. An area from x 200 to 300 is tried at 250, then 203, then 297, and the first
        // spot where the widget itself is topmost is kept.
        for (const Vec2 spot : kSpots) {
            const Vec2 point = area.min + area.Size().Scaled(spot);
            if (TopmostAt(targets, point) == widget) {
                reachable.push_back({widget, point});
                break;
            }
        }
    }
    return reachable;
}

void Dispatch() {
    const Vec2 at = Input::MousePosition();
    const Ref<Widget> widget = WidgetAt(at);
    const Ref<SceneObject> over = widget ? widget->Object() : nullptr;
    g_pointer.overWidget = static_cast<bool>(widget);
    if (!Input::MouseButton() && !Input::MouseButtonUp())
        g_pointer.pressed = nullptr;
    // This comes before the check for holds, so that a press or drag begun before a hold still
    // gets its end.
    if (Input::MouseButtonUp())
        Release(over);
    if (!Enabled())
        return;

    Hover(over);
    if (Input::MouseButtonDown())
        Press(over, at);
    else if (Input::MouseButton())
        Drag(at);
    // The wheel needs no press: it goes to the view around the object under the pointer.
    if (const Ref<ScrollView> view = Input::WheelNotches() != 0 ? ScrollViewAround(over) : nullptr)
        view->Roll(Input::WheelNotches());
}

} // namespace UiPointer
