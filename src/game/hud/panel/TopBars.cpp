#include "game/hud/panel/TopBars.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"

namespace TopBars {

namespace {

// What the bars draw and, while they draw anything, around what it all lies.
struct Drawn {
    int frame = -1;
    std::vector<Rect> covered;
    std::optional<Rect> bounds;
};

// Only pictures and texts count: the slots and the row that hold them are widgets that draw nothing.
const Drawn& DrawnThisFrame() {
    static Drawn drawn;
    if (std::exchange(drawn.frame, Time::FrameCount()) == Time::FrameCount())
        return drawn;
    std::vector<Rect>& covered = drawn.covered;
    covered.clear();
    drawn.bounds.reset();
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    // The coins' slot stands in the row of the bars.
    const Ref<SceneObject> slot = panel && panel->Obj_Bar_Coins ? panel->Obj_Bar_Coins->Parent() : nullptr;
    const Ref<SceneObject> row = slot ? slot->Parent() : nullptr;
    const Ref<Camera> camera = row ? Camera::Of(row) : nullptr;
    if (!camera || !row->IsActiveInHierarchy())
        return drawn;
    ForEachGraphicBelow(*row, [&](const Graphic& graphic) {
        const std::type_info& type = typeid(graphic);
        if ((type == typeid(Image) || type == typeid(Label)) && graphic.IsActiveAndEnabled() && graphic.Alpha() > 0) {
            const Rect world = graphic.WorldBounds().ToRect();
            covered.emplace_back(camera->WorldToScreenPoint(world.min).XY(),
                                 camera->WorldToScreenPoint(world.max).XY());
        }
    });
    for (const Rect& bar : covered)
        drawn.bounds =
            drawn.bounds
                ? Rect(Vec2(std::min(drawn.bounds->min.x, bar.min.x), std::min(drawn.bounds->min.y, bar.min.y)),
                       Vec2(std::max(drawn.bounds->max.x, bar.max.x), std::max(drawn.bounds->max.y, bar.max.y)))
                : bar;
    return drawn;
}

bool Meets(const Rect& bar, const Rect& drawn, float margin, float slide) {
    return bar.max.x + margin > drawn.min.x && bar.min.x - margin < drawn.max.x &&
           bar.min.y - margin < drawn.max.y - slide && bar.max.y + margin > drawn.min.y - slide;
}

} // namespace

const std::vector<Rect>& OnScreen() {
    return DrawnThisFrame().covered;
}

// A bar that the slide from the top edge would bring it onto counts as well as one that it stands under: the thing
// goes on down past every bar that its slid place meets, the bars' own tops being lower than the screen's.
float SlideDownToClear(const Rect& drawn, float margin) {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (drawn.max.x <= 0 || drawn.min.x >= width || drawn.max.y <= 0 || drawn.min.y >= height)
        return 0;
    float slide = std::max(0.f, drawn.max.y - (height - margin));
    const Drawn& bars = DrawnThisFrame();
    // What stands clear of the top and far from all the bars, as most of the world does, stays where it is.
    if (slide == 0 && !(bars.bounds && Meets(*bars.bounds, drawn, margin, slide)))
        return 0;
    // Each bar only ever asks for one slide, and the slide only grows: rounded sums on a thing taller than the screen
    // may leave it meeting a bar that it has already slid past.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& bar : bars.covered)
            if (const float past = drawn.max.y - (bar.min.y - margin);
                Meets(bar, drawn, margin, slide) && past > slide) {
                slide = past;
                moved = true;
            }
    }
    return slide;
}

} // namespace TopBars
