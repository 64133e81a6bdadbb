#include "game/hud/panel/HudClearance.h"

#include "base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/TopBars.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/world/meters/HudCover.h"

#include <span>

namespace HudClearance {

namespace {

// As ForEachGraphicBelow, but past a holder that is faded out, such as a goal's note between its showings, which
// draws nothing of what it holds.
template <class Visit>
void ForEachShownGraphicBelow(const SceneObject& object, const Visit& visit) {
    for (const Graphic* graphic : object.Graphics()) {
        const std::type_info& type = typeid(*graphic);
        if (type != typeid(Image) && type != typeid(Label) && graphic->Alpha() <= 0)
            return;
    }
    for (const Graphic* graphic : object.Graphics())
        visit(*graphic);
    for (const SceneObject* child : object.ChildList())
        if (child->IsActiveSelf())
            ForEachShownGraphicBelow(*child, visit);
}

// A picture that is turned, as a button's spinning shine is, counts as it stands unturned about its own place: its box
// on the screen would otherwise grow and shrink as it spins, and what keeps clear of it would come and go with it.
Rect WorldRectAtRest(const Graphic& graphic) {
    const SceneObject& object = *graphic.Object();
    const float turned = object.Rotation();
    if (turned == 0)
        return graphic.WorldBounds().ToRect();
    Affine unturned = object.LocalToWorld();
    unturned.xAxis = unturned.xAxis.Rotated(-turned);
    unturned.yAxis = unturned.yAxis.Rotated(-turned);
    return unturned.Enclose(graphic.LocalRect());
}

bool Cover(const Rect& a, const Rect& b) {
    return a.max.x > b.min.x && a.min.x < b.max.x && a.max.y > b.min.y && a.min.y < b.max.y;
}

// What the side buttons draw, and around what each side's part of it lies, so that what stands far from a side is told
// by one compare.
struct SideButtons {
    int frame = -1;
    std::vector<Rect> covered;
    struct Side {
        Rect bounds;
        size_t begin = 0, end = 0;
    };
    std::vector<Side> sides;
};

// Only pictures and texts count: the pins and the grids that hold them are widgets that draw nothing. No class derives
// from either, so the exact type tells them without a cast; and everything below a pin is drawn by the pin's camera.
bool IsPictureOrText(const Graphic& graphic) {
    const std::type_info& type = typeid(graphic);
    return type == typeid(Image) || type == typeid(Label);
}

void AddShown(const Graphic& graphic, const Camera& camera, std::vector<Rect>& covered) {
    if (graphic.IsActiveAndEnabled() && graphic.Alpha() > 0) {
        const Rect world = WorldRectAtRest(graphic);
        covered.emplace_back(camera.WorldToScreenPoint(world.min).XY(), camera.WorldToScreenPoint(world.max).XY());
    }
}

// Where a camera shows points of the world on the screen, through the sums of Camera::WorldToScreenPoint, with the
// camera's view and the screen's size read once for all the side buttons' points instead of twice for each.
struct OnScreen {
    Rect view;
    Vec2 screen;
    explicit OnScreen(const Camera& camera) : view(camera.WorldRect()), screen(Screen::Size()) {}
    Vec2 operator()(Vec2 world) const {
        return {(world.x - view.min.x) / view.Width() * screen.x, (world.y - view.min.y) / view.Height() * screen.y};
    }
};

void AddShown(const Graphic& graphic, const OnScreen& onScreen, std::vector<Rect>& covered) {
    if (graphic.IsActiveAndEnabled() && graphic.Alpha() > 0) {
        const Rect world = WorldRectAtRest(graphic);
        covered.emplace_back(onScreen(world.min), onScreen(world.max));
    }
}

// What the walk below a pin meets, in its order, kept until the scene's shape changes, which is also what frees a
// graphic: for each object, its graphics other than pictures and texts, any of which fades out everything that the
// object holds, each with the end of the object's part; then its pictures and texts; then its children's parts. So a
// frame reads the graphics alone, and knows their addresses ahead.
struct Met {
    const Graphic* graphic;
    const SceneObject* object;
    // For a holder's graphic, where its object's part ends; 0 for a picture or text.
    uint32_t end;
};

void ListBelow(const SceneObject& object, std::vector<Met>& met) {
    const size_t first = met.size();
    for (const Graphic* graphic : object.Graphics())
        if (!IsPictureOrText(*graphic))
            met.push_back({graphic, &object, 0});
    const size_t holders = met.size();
    for (const Graphic* graphic : object.Graphics())
        if (IsPictureOrText(*graphic))
            met.push_back({graphic, &object, 0});
    for (const SceneObject* child : object.ChildList())
        if (child->IsActiveSelf())
            ListBelow(*child, met);
    for (size_t i = first; i < holders; ++i)
        met[i].end = static_cast<uint32_t>(met.size());
}

void AddShownBelow(const std::vector<Met>& met, const Camera& camera, std::vector<Rect>& covered) {
    const OnScreen onScreen(camera);
    for (size_t i = 0; i < met.size();) {
        const Met& at = met[i];
        if (at.end) {
            i = at.graphic->Alpha() <= 0 ? at.end : i + 1;
            continue;
        }
        AddShown(*at.graphic, onScreen, covered);
        ++i;
    }
}

bool CheckingKeptLists() {
    static const bool checking = [] {
        const char* check = std::getenv("TUMLINS_CHECK_KEPT_QUADS");
        return check && *check == '1';
    }();
    return checking;
}

const SideButtons& SideButtonsThisFrame() {
    static SideButtons buttons;
    static struct {
        uint64_t shape = std::numeric_limits<uint64_t>::max();
        std::array<const SceneObject*, 2> pins{};
        std::array<std::vector<Met>, 2> met;
    } kept;
    if (std::exchange(buttons.frame, Time::FrameCount()) == Time::FrameCount())
        return buttons;
    std::vector<Rect>& covered = buttons.covered;
    covered.clear();
    buttons.sides.clear();
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    if (!panel)
        return buttons;
    const bool listed = kept.shape == Scenes::ShapeCount();
    kept.shape = Scenes::ShapeCount();
    for (size_t s = 0; s < 2; ++s) {
        const Ref<Widget>& side = s == 0 ? panel->leftPin : panel->rightPin;
        if (!side || !side->Object()->IsActiveInHierarchy())
            continue;
        const Ref<SceneObject> pin = side->Object();
        const Ref<Camera> camera = Camera::Of(pin);
        if (!camera)
            continue;
        const size_t begin = covered.size();
        if (!listed || kept.pins[s] != pin.Get()) {
            kept.pins[s] = pin.Get();
            kept.met[s].clear();
            ListBelow(*pin, kept.met[s]);
        }
        AddShownBelow(kept.met[s], *camera, covered);
        if (CheckingKeptLists()) {
            std::vector<Rect> walked;
            ForEachShownGraphicBelow(*pin, [&](const Graphic& graphic) {
                if (IsPictureOrText(graphic))
                    AddShown(graphic, *camera, walked);
            });
            if (!std::ranges::equal(std::span(covered).subspan(begin), walked))
                Log::Error("The side buttons' pictures kept differ from those of a walk below the pins");
        }
        if (covered.size() == begin)
            continue;
        Rect bounds = covered[begin];
        for (size_t i = begin + 1; i < covered.size(); ++i)
            bounds = Rect(Vec2(std::min(bounds.min.x, covered[i].min.x), std::min(bounds.min.y, covered[i].min.y)),
                          Vec2(std::max(bounds.max.x, covered[i].max.x), std::max(bounds.max.y, covered[i].max.y)));
        buttons.sides.push_back({bounds, begin, covered.size()});
    }
    return buttons;
}

} // namespace

const std::vector<Rect>& SideButtonsOnScreen() {
    return SideButtonsThisFrame().covered;
}

std::vector<Rect> HeadlinesOnScreen() {
    std::vector<Rect> headlines;
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    if (!panel)
        return headlines;
    const auto objectOf = [](const Ref<Component_Kivo_UITransition>& fading) {
        return fading ? fading->Object() : Ref<SceneObject>();
    };
    for (const Ref<SceneObject>& headline :
         {panel->Headline_threeCombineTF, objectOf(panel->HeadlineGeneric_Transitioner),
          objectOf(panel->Headline_DragonsAsleep_Transitioner)}) {
        if (!headline || !headline->IsActiveInHierarchy())
            continue;
        const Ref<Camera> camera = Camera::Of(headline);
        if (!camera)
            continue;
        std::vector<Rect> drawn;
        ForEachShownGraphicBelow(*headline, [&](const Graphic& graphic) {
            if (IsPictureOrText(graphic))
                AddShown(graphic, *camera, drawn);
        });
        if (drawn.empty())
            continue;
        Rect around = drawn.front();
        for (const Rect& part : drawn)
            around = around.Union(part);
        headlines.push_back(around);
    }
    return headlines;
}

// A rectangle that misses a side's bounds by the margin misses every rectangle within them as well.
bool MeetsSideButtons(const Rect& drawn, float margin) {
    const SideButtons& buttons = SideButtonsThisFrame();
    const Vec2 around(margin, margin);
    for (const SideButtons::Side& side : buttons.sides) {
        if (!Cover(drawn, Rect(side.bounds.min - around, side.bounds.max + around)))
            continue;
        for (size_t i = side.begin; i < side.end; ++i)
            if (Cover(drawn, Rect(buttons.covered[i].min - around, buttons.covered[i].max + around)))
                return true;
    }
    return false;
}

bool Meets(const Rect& drawn, const std::vector<Rect>& covering, float margin) {
    const Vec2 around(margin, margin);
    return std::ranges::any_of(
        covering, [&](const Rect& rect) { return Cover(drawn, Rect(rect.min - around, rect.max + around)); });
}

std::vector<Rect> Grown(const std::vector<Rect>& rects, float margin) {
    std::vector<Rect> grown;
    grown.reserve(rects.size());
    for (const Rect& rect : rects)
        grown.emplace_back(rect.min - Vec2(margin, margin), rect.max + Vec2(margin, margin));
    return grown;
}

std::optional<Vec2> ShortestWayPast(const Rect& drawn, const std::vector<Rect>& blockers, float margin,
                                    const std::vector<Rect>& bars) {
    struct Met {
        Rect rect;
        bool bar;
    };
    const auto coveredAt = [&](Vec2 shift) -> std::optional<Met> {
        const Rect moved(drawn.min + shift, drawn.max + shift);
        for (const Rect& blocker : blockers)
            if (Cover(blocker, moved))
                return Met{blocker, false};
        for (const Rect& bar : bars)
            if (Cover(bar, moved))
                return Met{bar, true};
        return std::nullopt;
    };
    if (!coveredAt({}))
        return std::nullopt;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const Rect screen{{margin, margin}, {width - margin, height - margin}};
    const Vec2 seen = drawn.Intersection(screen).Size();
    std::optional<Vec2> shortestWhole, shortest;
    for (const Vec2 direction : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // A pixel beyond each blocker, so that the sum comes out clear of it; each is passed once, and each bar once
        // more on the way down.
        constexpr float kBeyond = 1;
        Vec2 shift;
        std::optional<Met> met = coveredAt(shift);
        for (size_t passed = 0; met && passed <= blockers.size() + 2 * bars.size(); ++passed, met = coveredAt(shift)) {
            const Rect& blocker = met->rect;
            if (met->bar && direction.x != 0)
                // A way sideways that comes under the bars goes on down past them.
                shift.y = blocker.min.y - drawn.max.y - kBeyond;
            else if (direction.x < 0)
                shift.x = blocker.min.x - drawn.max.x - kBeyond;
            else if (direction.x > 0)
                shift.x = blocker.max.x - drawn.min.x + kBeyond;
            else if (direction.y > 0)
                shift.y = blocker.max.y - drawn.min.y + kBeyond;
            else
                shift.y = blocker.min.y - drawn.max.y - kBeyond;
        }
        // A way that takes it further past an edge than it stands does not count.
        const Rect moved(drawn.min + shift, drawn.max + shift);
        const Vec2 shown = moved.Intersection(screen).Size();
        if (met || shown.x < seen.x - kBeyond || shown.y < seen.y - kBeyond)
            continue;
        auto& best = moved.Intersection(screen) == moved ? shortestWhole : shortest;
        if (!best || shift.Magnitude() < best->Magnitude())
            best = shift;
    }
    return shortestWhole ? shortestWhole : shortest;
}

Vec2 ClearOfTheHud(const Rect& drawn, float margin) {
    const Vec2 down(0, -TopBars::SlideDownToClear(drawn, margin));
    const Rect below(drawn.min + down, drawn.max + down);
    if (!MeetsSideButtons(below, margin))
        return down;
    return down +
           ShortestWayPast(below, Grown(SideButtonsOnScreen(), margin), margin, Grown(TopBars::OnScreen(), margin))
               .value_or(Vec2());
}

} // namespace HudClearance

namespace {

// What the world asks of the HUD's cover, answered by the main panel.
class MainPanelCover final : public HudCover {
public:
    Ref<SceneObject> Panel() const override {
        const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
        return panel ? panel->Object() : nullptr;
    }
    bool AreaStands() const override { return InLevel_UIEventHandler::Exists(); }
    const std::vector<Rect>& SideButtons() const override { return HudClearance::SideButtonsOnScreen(); }
    const std::vector<Rect>& TopBars() const override { return TopBars::OnScreen(); }
    bool MeetsSideButtons(const Rect& drawn, float margin) const override {
        return HudClearance::MeetsSideButtons(drawn, margin);
    }
    bool Meets(const Rect& drawn, const std::vector<Rect>& covering, float margin) const override {
        return HudClearance::Meets(drawn, covering, margin);
    }
    std::vector<Rect> Grown(const std::vector<Rect>& rects, float margin) const override {
        return HudClearance::Grown(rects, margin);
    }
    std::optional<Vec2> ShortestWayPast(const Rect& drawn, const std::vector<Rect>& blockers, float margin,
                                        const std::vector<Rect>& bars) const override {
        return HudClearance::ShortestWayPast(drawn, blockers, margin, bars);
    }
    float SlideDownToClear(const Rect& drawn, float margin) const override {
        return TopBars::SlideDownToClear(drawn, margin);
    }
    Vec2 ClearOfTheHud(const Rect& drawn, float margin) const override {
        return HudClearance::ClearOfTheHud(drawn, margin);
    }
};

const MainPanelCover kMainPanelCover;
[[maybe_unused]] const bool kCoverGiven = (HudCover::Give(kMainPanelCover), true);

} // namespace
