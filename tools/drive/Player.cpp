#include "Player.h"

#include "base/Files.h"
#include "engine/render/Screenshot.h"
#include "game/core/data/IntVector2.h"
#include "game/level/input/CameraManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"
#include "session/SetUp.h"

#include <filesystem>
#include <fstream>

namespace {

using EventKind = InputEvent::Kind;

Vec2 PixelOf(Vec2 world) {
    return CameraManager::Camera()->WorldToScreenPoint(world).XY();
}

// Away from the edges, where a drag scrolls the view, and not under the HUD.
bool IsInClearView(Vec2 world) {
    const Vec2 pixel = PixelOf(world);
    return Rect::Around(Screen::Size() / 2, Screen::Size() * 0.72f).Contains(pixel) && !UiPointer::WidgetAt(pixel);
}

std::ofstream& TraceFile() {
    static std::ofstream file;
    return file;
}

// Where a trace keeps the view as each drag of it found it, or nothing.
std::filesystem::path& TracePictures() {
    static std::filesystem::path folder;
    return folder;
}

// A move of the hand, for a script that makes the same moves in a real window of the driver's size: the frame at which
// it was made, and what it was, in pixels from the top left: "tap X Y", "hold X Y FRAMES", "drag X Y X2 Y2 ..." (the
// points it passed, pressed from the first to the last), "wheel X Y NOTCHES", "back", "key NAME", "type TEXT", and
// "view" when the driver moved the camera itself, which the moves after it count on.
void Trace(const std::string& move) {
    if (std::ofstream& file = TraceFile(); file.is_open())
        file << Time::FrameCount() << ' ' << move << std::endl;
}

std::string Spoken(Vec2 pixel) {
    return Format("{0} {1}", Math::RoundToInt(pixel.x), Math::RoundToInt(Screen::Height() - pixel.y));
}

bool Answers(Ref<SceneObject> object, const std::string& name, bool byText) {
    if (byText)
        return object->GetComponent<Button>() &&
               std::ranges::any_of(object->GetComponentsInChildren<Label>(),
                                   [&](Ref<Label> label) { return label->GetText() == name; });
    // The rows and columns of a layout may be left out of a path.
    const std::vector<std::string> names = Text::Split(name, '/');
    auto wanted = names.rbegin();
    if (object->Name() != *wanted)
        return false;
    for (; object && wanted != names.rend(); object = object->Parent())
        wanted += object->Name() == *wanted ? 1 : 0;
    return wanted == names.rend();
}

std::optional<UiPointer::Target> TargetToPress(const std::string& name) {
    const std::vector<UiPointer::Target> targets = Player::Pressable();
    for (const bool byText : {false, true})
        for (const UiPointer::Target& target : targets)
            if (Answers(target.widget->Object(), name, byText))
                return target;
    return std::nullopt;
}

std::optional<Vec2> PixelToPress(const std::string& name) {
    const std::optional<UiPointer::Target> target = TargetToPress(name);
    return target ? std::optional(target->screenPoint) : std::nullopt;
}

// Whether what the name presses stands in a list that moves by itself, as a list springs to a place.
bool CarriedByAList(const std::string& name) {
    const std::optional<UiPointer::Target> target = TargetToPress(name);
    const Ref<ScrollView> view = target ? target->widget->GetComponentInParent<ScrollView>() : nullptr;
    return view && view->IsMoving() && !view->IsDragging();
}

// A creature or another free-floating object that is over the cell.
Ref<DrawnObject> HoveringOver(Ref<Cell> cell) {
    for (const Ref<DrawnObject> object : DrawnObject::OffGridObjects)
        if (object && SetUp::IsOnBoard(object) && cell->ContainsPoint(object->Position2D()))
            return object;
    return {};
}

} // namespace

void Player::Tap(IntVector2 position, int times) {
    // The camp has no cells under its fog.
    const bool isFogged = Board::Instance()->m_fogMap->FoggedAt(position.x, position.y);
    const Vec2 center = Board::MapGridToWorld(position.x + 0.5f, position.y + 0.5f);
    BringIntoView(center, center);
    const Vec2 pixel = isFogged ? PixelOf(center) : GripOn(SetUp::CellAt(position));
    for (int i = 0; i < times; ++i)
        Click(pixel);
}

// A living object of that name, or the fixture with that tag, or the visitor (boat, bottle) of that template.
static bool IsNamed(Ref<DrawnObject> object, const std::string& name) {
    const bool named = object->Definition
                           ? object->Definition->PrefabName == name
                           : object->Object()->Tag() == name || (!name.empty() && object->Object()->Name() == name);
    return named && !object->Dead() && object->Object()->IsActiveInHierarchy();
}

// The first one of that name.
Ref<DrawnObject> Player::FindNamed(const std::string& name) const {
    const auto objects = Scenes::FindComponents<DrawnObject>();
    return Lists::Find(objects, [&](Ref<DrawnObject> object) { return IsNamed(object, name); });
}

static Vec2 MiddleOf(Ref<DrawnObject> object) {
    const Bounds bounds = Globals::GetTotalBounds(object->Object());
    return {bounds.center.x, bounds.center.y};
}

// Taps a point of the first object of that name where it, or another of its name, is the topmost thing hit: its middle
// if nothing stands in front of it there, else another point of its shape. Fails, naming what is in the way, when no
// point of it can be reached.
void Player::TapObject(const std::string& name) {
    constexpr Vec2 kFractions[] = {{0, 0},        {0, 0.25},    {0, -0.25},     {-0.25, 0},    {0.25, 0},
                                   {-0.25, 0.25}, {0.25, 0.25}, {-0.25, -0.25}, {0.25, -0.25}, {0, 0.4},
                                   {0, -0.4},     {-0.4, 0},    {0.4, 0}};
    constexpr int kTries = 12;
    constexpr int kFramesBetweenTries = 10;
    Ref<DrawnObject> found = FindNamed(name);
    if (!found)
        throw Error("there is none to tap");
    BringIntoView(MiddleOf(found), MiddleOf(found));
    std::string inTheWay = "nothing";
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // What the wind carries moves on while the camera comes, and may be gone.
        if (!found)
            found = FindNamed(name);
        if (!found)
            throw Error("it went away before it could be tapped");
        Bounds bounds = Globals::GetTotalColliderBounds(found->Object());
        if (bounds.extents.x <= 0 || bounds.extents.y <= 0)
            bounds = Globals::GetTotalBounds(found->Object());
        for (const Vec2 fraction : kFractions) {
            const Vec2 world =
                bounds.center.XY() + Vec2(fraction.x * bounds.extents.x * 2, fraction.y * bounds.extents.y * 2);
            const Vec2 pixel = PixelOf(world);
            if (!Rect{{}, Screen::Size()}.Contains(pixel))
                continue;
            if (const Ref<Widget> widget = UiPointer::WidgetAt(pixel)) {
                inTheWay = "the widget " + widget->Object()->Name();
                continue;
            }
            const Ref<DrawnObject> hit = Globals::GetObjectUnderScreenPoint(pixel.x, pixel.y);
            const Ref<SceneObject> touched = Globals::GetGameObjectUnderScreenPoint(pixel.x, pixel.y);
            // Another one of the same name in front does as well.
            if (hit == found || (hit && IsNamed(hit, name)) ||
                (!hit && touched && (touched == found->Object() || touched->IsChildOf(found->Object())))) {
                Click(pixel);
                return;
            }
            inTheWay = hit ? hit->Object()->Name() : touched ? touched->Name() : "nothing that takes a tap";
        }
        m_session.StepFrames(kFramesBetweenTries);
    }
    throw Error("no point of it is the topmost thing under the pointer: " + inTheWay + " is hit instead");
}

void Player::BringOnto(const std::string& name, const std::string& target) {
    const Ref<DrawnObject> onto = FindNamed(target);
    if (!onto)
        throw Error("there is no " + target);
    const Vec2 to = MiddleOf(onto);
    // The first one of them with a point that nothing stands in front of. A Tumlin in front of it moves on in a while,
    // as a player waits for it to, but one that idles there or works on it may stay for many seconds: the hand waits
    // for half a minute.
    constexpr Vec2 kOffsets[] = {{0, 0}, {0, 0.15}, {0, -0.12}, {-0.2, 0.1}, {0.2, 0.1}, {0, 0.3}, {-0.3, 0}, {0.3, 0}};
    constexpr int kTries = 180;
    constexpr int kFramesBetweenTries = 10;
    constexpr int kSpringBackFrames = 60;
    constexpr int kCatchUpFrames = 180;
    bool any = false;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        for (const Ref<DrawnObject> object : Scenes::FindComponents<DrawnObject>()) {
            if (!object->Definition || object->Definition->PrefabName != name || object->Dead() ||
                !object->Object()->IsActiveInHierarchy())
                continue;
            any = true;
            const Vec2 from = Globals::GetTotalColliderBounds(object->Object()).center.XY();
            if (!IsInClearView(from) || !IsInClearView(to)) {
                // Two points far apart end up near the edges, where the HUD may cover one of them: each try after
                // the first draws the view further back.
                BringIntoView(from, to, attempt == 0 ? kMargin : kMargin * 1.4f);
                // A camera drawn out past its bounds springs back for a while longer.
                m_session.StepFrames(kSpringBackFrames);
            }
            for (const Vec2 offset : kOffsets) {
                const Vec2 pixel = PixelOf(from + offset);
                // A button of the HUD over the object takes the press itself.
                if (UiPointer::WidgetAt(pixel) || Globals::GetObjectUnderScreenPoint(pixel.x, pixel.y) != object)
                    continue;
                PressAndMove(pixel, PixelOf(to));
                if (const Ref<DrawnObject> held = MasterObjectMover::Instance()->m_activeObject; held != object) {
                    LetGo();
                    throw Error("the hand took " + (held ? held->Object()->Name() : std::string("nothing")) +
                                " instead of " + name);
                }
                // Carried off the board the object lags far behind the hand, which holds still until it has come
                // over the target, as a player waits for it before letting go.
                for (int frame = 0;
                     frame < kCatchUpFrames &&
                     object->IsInState({MatchStateID::SwoopingToCell, MatchStateID::SwoopingToOffGridLocation});
                     ++frame)
                    m_session.StepFrames(1);
                LetGo();
                return;
            }
        }
        if (!any)
            break;
        m_session.StepFrames(kFramesBetweenTries);
    }
    throw Error(any ? "every " + name + " is covered" : "there is no " + name);
}

void Player::Hold(IntVector2 position, float seconds) {
    const Ref<Cell> cell = SetUp::CellAt(position);
    BringIntoView(cell->Center(), cell->Center());
    Click(GripOn(cell), Math::RoundToInt(seconds / Engine::kFrameSeconds));
}

void Player::Drag(IntVector2 from, IntVector2 to) {
    Carry(from, to);
    LetGo();
}

void Player::Carry(IntVector2 from, IntVector2 to) {
    const Ref<Cell> start = SetUp::CellAt(from);
    const Vec2 end = Board::MapGridToWorld(to.x, to.y) - Board::MapGridToWorld(from.x, from.y) + start->Center();
    BringIntoView(start->Center(), end);
    const Vec2 grip = GripOn(start);
    const Ref<DrawnObject> hovering = start->Occupant() ? nullptr : HoveringOver(start);
    PressAndMove(grip, grip + PixelOf(end) - PixelOf(hovering ? hovering->Position2D() : start->Center()));
}

void Player::Press(const std::string& name) {
    Click(Find(name));
}

Vec2 Player::Find(const std::string& name) {
    // A hand waits for a list that moves by itself to come to rest before it presses what the list holds.
    constexpr int kMostFramesToRest = 300;
    for (int frame = 0; frame < kMostFramesToRest && CarriedByAList(name); ++frame)
        m_session.StepFrames(1);
    std::optional<Vec2> pixel = PixelToPress(name);
    if (!pixel && ScrollTo(name))
        pixel = PixelToPress(name);
    if (!pixel)
        throw Error("nothing named \"" + name + "\" can be pressed");
    return *pixel;
}

Vec2 Player::Find(IntVector2 cell) {
    return GripOn(SetUp::CellAt(cell));
}

void Player::TraceTo(const std::string& path, const std::string& pictures) {
    std::ofstream& file = TraceFile();
    if (file.is_open())
        file.close();
    TracePictures() = pictures.empty() ? std::filesystem::path() : std::filesystem::absolute(pictures);
    if (path.empty())
        return;
    if (!pictures.empty())
        std::filesystem::create_directories(TracePictures());
    file.open(path, std::ios::app);
    if (!file)
        throw Error("cannot write " + path);
}

void Player::Click(Vec2 pixel, int heldFrames) {
    Trace(heldFrames > 2 ? Format("hold {0} {1}", Spoken(pixel), heldFrames) : "tap " + Spoken(pixel));
    Input::Push({EventKind::MouseDown, pixel});
    m_session.StepFrames(std::max(heldFrames, 1));
    Input::Push({EventKind::MouseUp, pixel});
    m_session.StepFrames(4);
}

void Player::Swipe(Vec2 from, Vec2 to) {
    PressAndMove(from, to);
    LetGo();
}

void Player::Swipe(Vec2 from, Vec2 via, Vec2 to) {
    PressAlong({from, via, to});
    LetGo();
}

void Player::Pan(Vec2 from, Vec2 to) {
    constexpr int kSteps = 12;
    constexpr int kStillFrames = 14;
    const Vec2 takeUp = (to - from).Normalized() * kTakeUpPixels;
    Trace(Format("view {0} {1} 0", Spoken(from), Spoken(to)));
    Input::Push({EventKind::MouseDown, from});
    m_session.StepFrames(3);
    const auto go = [&](Vec2 start, Vec2 end) {
        for (int step = 1; step <= kSteps; ++step) {
            Input::Push({EventKind::MouseMove, Vec2::Lerp(start, end, static_cast<float>(step) / kSteps)});
            m_session.StepFrames(1);
        }
        m_session.StepFrames(kStillFrames);
    };
    go(from, from + takeUp);
    go(from + takeUp, to + takeUp);
    Input::Push({EventKind::MouseUp, to + takeUp});
    m_session.StepFrames(4);
}

void Player::PressAndMove(Vec2 from, Vec2 to) {
    PressAlong({from, to});
}

void Player::PressAlong(const std::vector<Vec2>& path) {
    constexpr int kSteps = 12;
    // Long enough for a dragged object to catch up, and for the hand to lose its momentum.
    constexpr int kRestingFrames = 14;
    m_path = path;
    if (TraceFile().is_open() && !TracePictures().empty())
        m_viewAtPress = TakeScreenshotPng();
    Input::Push({EventKind::MouseDown, path.front()});
    m_session.StepFrames(3);
    for (size_t leg = 1; leg < path.size(); ++leg) {
        for (int step = 1; step <= kSteps; ++step) {
            Input::Push(
                {EventKind::MouseMove, Vec2::Lerp(path[leg - 1], path[leg], static_cast<float>(step) / kSteps)});
            m_session.StepFrames(1);
        }
    }
    m_session.StepFrames(kRestingFrames);
    m_heldAt = path.back();
}

void Player::LetGo() {
    std::string points;
    for (const Vec2 point : m_path)
        points += ' ' + Spoken(point);
    Trace("drag" + points);
    if (!m_viewAtPress.empty() && TraceFile().is_open() && !TracePictures().empty() &&
        !Files::WriteAtomic(TracePictures() / (ToText(Time::FrameCount()) + ".png"), m_viewAtPress))
        throw Error("cannot write a picture in " + TracePictures().string());
    m_viewAtPress.clear();
    m_path.clear();
    Input::Push({EventKind::MouseUp, m_heldAt});
    m_session.StepFrames(4);
}

void Player::Roll(Vec2 pixel, float notches) {
    Trace(Format("wheel {0} {1}", Spoken(pixel), Math::RoundToInt(notches)));
    Input::Push({EventKind::MouseMove, pixel});
    for (int i = 0; i < std::abs(notches); ++i) {
        Input::Push({.kind = EventKind::Wheel, .notches = Math::Sign(notches)});
        m_session.StepFrames(2);
    }
}

void Player::Type(const std::string& text) {
    Trace("type " + text);
    Input::Push({.kind = EventKind::Text, .text = text});
    m_session.StepFrames(2);
}

void Player::Back() {
    Trace("back");
    for (const EventKind kind : {EventKind::KeyDown, EventKind::KeyUp})
        Input::Push({.kind = kind, .index = static_cast<int>(Key::Back)});
    m_session.StepFrames(4);
}

void Player::PressKey(const std::string& name) {
    static const OrderedMap<std::string, Key> keys = {
        {"backquote", Key::Backquote}, {"return", Key::Enter}, {"tab", Key::Tab},
        {"escape", Key::Back},         {"up", Key::Up},        {"down", Key::Down},
        {"left", Key::Left},           {"right", Key::Right},  {"backspace", Key::Backspace}};
    const Key* key = keys.Find(Text::ToLower(name));
    if (!key)
        throw Error("key takes one of: " + JoinText(", ", keys.Keys()));
    Trace("key " + Text::ToLower(name));
    Input::Push({.kind = EventKind::KeyDown, .index = static_cast<int>(*key)});
    // A window types the back-quote as text too.
    if (*key == Key::Backquote)
        Input::Push({.kind = EventKind::Text, .text = "`"});
    m_session.StepFrames(1);
    Input::Push({.kind = EventKind::KeyUp, .index = static_cast<int>(*key)});
    m_session.StepFrames(3);
}

std::vector<UiPointer::Target> Player::Pressable() {
    std::vector<UiPointer::Target> targets = UiPointer::Reachable();
    std::erase_if(targets, [](const UiPointer::Target& target) {
        const Ref<SceneObject> object = target.widget->Object();
        if (const Ref<Button> button = object->GetComponent<Button>())
            return !button->IsInteractable();
        // A widget that only shields what is behind it.
        return object->GetComponents<Component>().size() == 1 || object->Name() == "Sheet";
    });
    return targets;
}

// Under a trace the camera moves as a hand can move it in a window: the view widens by whole notches of the wheel, and
// the trace tells a drag on free ground that brings the world on by as much as the driver moved it.
void Player::BringIntoView(Vec2 first, Vec2 second, float margin) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (camera->isLocked || (IsInClearView(first) && IsInClearView(second)))
        return;
    const Vec2 middle = (first + second) / 2;
    const Vec2 span = second - first;
    const float fit = std::max(std::abs(span.x) / CameraManager::Camera()->Aspect(), std::abs(span.y));
    const float wanted = std::max(CameraManager::Zoom(), fit * margin);
    const bool tracing = TraceFile().is_open();
    float zoom = tracing ? CameraManager::Zoom() : wanted;
    int notches = 0;
    for (; zoom < wanted && zoom < camera->zoomMax; --notches)
        zoom = std::min(zoom * (1 + kWideningPerNotch), camera->zoomMax);
    // The wheel widens the view about its middle.
    CameraManager::SetZoom(zoom);
    const Vec2 middleBefore = CameraManager::ScreenCenterWorldCoords();
    camera->CenterAt(middle.x, middle.y);
    // The camera may have to spring back into its bounds.
    m_session.StepFrames(20);
    if (!tracing)
        return;
    const Vec2 shift = PixelOf(middleBefore) - Screen::Size() / 2;
    if (notches == 0 && shift.Magnitude() < 1)
        return;
    const std::optional<Vec2> start = FreeDragStart(shift);
    Trace(start ? Format("view {0} {1} {2}", Spoken(*start), Spoken(*start + shift), notches) : std::string("view"));
}

std::optional<Vec2> Player::FreeDragStart(Vec2 shift) {
    constexpr float kStep = 40;
    constexpr float kKeepClear = 30;
    const Vec2 size = Screen::Size();
    const Rect inside = Rect::Around(size / 2, size * 0.9f);
    const Vec2 takeUp = shift.Normalized() * kTakeUpPixels;
    const auto clear = [&](Vec2 pixel) { return inside.Contains(pixel) && !UiPointer::WidgetAt(pixel); };
    std::optional<Vec2> onTheBoard;
    for (float y = kStep / 2; y < size.y; y += kStep)
        for (float x = kStep / 2; x < size.x; x += kStep) {
            const Vec2 start(x, y);
            bool wayClear = clear(start);
            for (int i = 0; i <= 16 && wayClear; ++i)
                wayClear = clear(start + takeUp + shift * (i / 16.0f));
            if (!wayClear)
                continue;
            // The ground that lay under the start before the camera moved lies there now.
            const Vec2 ground = start + shift;
            bool free = true;
            for (const Vec2 offset :
                 {Vec2(), Vec2(kKeepClear, 0), Vec2(-kKeepClear, 0), Vec2(0, kKeepClear), Vec2(0, -kKeepClear)})
                free = free && !Globals::GetObjectUnderScreenPoint(ground.x + offset.x, ground.y + offset.y);
            if (!free)
                continue;
            const Vec3 world = CameraManager::Camera()->ScreenToWorldPoint({ground, 0});
            // Open sky is best: a Tumlin may walk onto free ground in the meantime.
            if (!Board::Instance()->GetCell(world.x, world.y))
                return start;
            if (!onTheBoard)
                onTheBoard = start;
        }
    return onTheBoard;
}

Vec2 Player::GripOn(Ref<Cell> cell) {
    constexpr Vec2 kOffsets[] = {{0, 0},       {0, 0.15},   {0, 0.3}, {-0.2, 0.1}, {0.2, 0.1}, {0, -0.12},
                                 {-0.3, 0.25}, {0.3, 0.25}, {0, 0.5}, {-0.35, 0},  {0.35, 0},  {0, 0.7}};
    const Ref<DrawnObject> object = cell->Occupant() ? cell->Occupant() : HoveringOver(cell);
    // What hovers also bobs, and would slip from a grip on its edge.
    const Vec2 base =
        object && !cell->Occupant() ? Globals::GetTotalColliderBounds(object->Object()).center.XY() : cell->Center();
    for (const Vec2 offset : kOffsets)
        if (const Vec2 pixel = PixelOf(base + offset); Globals::GetObjectUnderScreenPoint(pixel.x, pixel.y) == object)
            return pixel;
    return PixelOf(base);
}

bool Player::CanGrip(Ref<Cell> cell) {
    const Vec2 pixel = PixelOf(cell->Center() + Vec2(0, 0.15f));
    const Ref<DrawnObject> hit = Globals::GetObjectUnderScreenPoint(pixel.x, pixel.y);
    return !hit || !hit->IsABeing();
}

bool Player::ScrollTo(const std::string& name) {
    for (const UiPointer::Target& target : UiPointer::Reachable()) {
        const Ref<ScrollView> view = target.widget->GetComponentInParent<ScrollView>();
        for (const Ref<Button> button : view ? view->GetComponentsInChildren<Button>() : std::vector<Ref<Button>>()) {
            // One that cannot be pressed is no reason to scroll.
            if (!button->IsInteractable())
                continue;
            if (Answers(button->Object(), name, false) || Answers(button->Object(), name, true)) {
                view->CenterOn(button->Object());
                m_session.StepFrames(2);
                return true;
            }
        }
    }
    return false;
}
