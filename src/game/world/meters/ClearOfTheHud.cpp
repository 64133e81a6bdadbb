#include "game/world/meters/ClearOfTheHud.h"

#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/HudClearance.h"
#include "game/hud/panel/TopBars.h"
#include "game/world/fog/FogSigns.h"

namespace {

// What it keeps between itself and the HUD or the edges, in pixels.
constexpr float kHudClearance = 6;

// What the fogs' signs cover of the world, found once a frame for all arrows.
const std::vector<Rect>& SignsThisFrame() {
    static int frame = -1;
    static std::vector<Rect> signs;
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount())
        signs = FogSignsDrawn();
    return signs;
}

} // namespace

Ref<ClearOfTheHud> ClearOfTheHud::AddTo(Ref<SceneObject> object, Way way) {
    if (!object)
        return {};
    const Ref<ClearOfTheHud> clear = object->GetOrAddComponent<ClearOfTheHud>();
    clear->m_way = way;
    clear->m_restingPlace = clear->m_placed = object->LocalPosition();
    clear->m_slide = {};
    clear->m_settled.reset();
    return clear;
}

template <class Visit>
void ClearOfTheHud::ForEachGraphic(const Visit& visit) {
    if (std::exchange(m_below.shape, Scenes::ShapeCount()) != Scenes::ShapeCount()) {
        m_below.count = 0;
        ForEachGraphicBelow(*Object(), [&](const Graphic& graphic) {
            if (m_below.count < m_below.graphics.size())
                m_below.graphics[m_below.count] = &graphic;
            ++m_below.count;
        });
    }
    if (m_below.count > m_below.graphics.size()) {
        ForEachGraphicBelow(*Object(), visit);
        return;
    }
    for (size_t i = 0; i < m_below.count; ++i)
        visit(*m_below.graphics[i]);
}

std::optional<Rect> ClearOfTheHud::Reach() {
    if (m_hidden)
        return m_reach;
    const Vec2 place = Object()->Position().XY();
    ForEachGraphic([&](const Graphic& graphic) {
        // Counted also while a lesson keeps it out of sight, which turns its pictures off.
        if (m_way == Way::PointOrHide || (graphic.IsActiveAndEnabled() && graphic.Alpha() > 0)) {
            const Rect world = graphic.WorldBounds().ToRect();
            const Rect around(world.min - place, world.max - place);
            m_reach = m_reach ? m_reach->Union(around) : around;
        }
    });
    return m_reach;
}

void ClearOfTheHud::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || camera->orthographicSize <= 0 || !CommonUISystem::MainPanel())
        return;
    // An arrow that stands where it stood, seen as it was, only asks the HUD again: its own pose and that of all above
    // it unchanged (told by the object's pose count, without a look at its owner), its place and what it has drawn.
    if (m_way == Way::PointOrHide && m_settled && m_settled->camera == camera &&
        m_settled->cameraAt == camera->Object()->Position() && m_settled->size == camera->orthographicSize &&
        m_settled->screen == Screen::Size() && m_settled->pose == Object()->PoseCount() &&
        Object()->LocalPosition() == m_placed && Reach() == m_settled->reach) {
        const Settled& settled = *m_settled;
        const float down = TopBars::SlideDownToClear(settled.atRest, kHudClearance);
        if (down == settled.down && ArrowHides(settled.atRest, down, settled.inTheWorld) == m_hidden)
            return;
    }
    m_settled.reset();
    const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
    // Its owner has put it somewhere else since: that is where it rests now.
    if (Object()->LocalPosition() != m_placed)
        m_restingPlace = Object()->LocalPosition();
    const Ref<SceneObject> parent = Object()->Parent();
    const Vec3 rest = parent ? parent->TransformPoint(m_restingPlace) : m_restingPlace;
    // Each frame's drawing is taken afresh for a popup, whose text may change; its reach stays for an arrow.
    if (m_way == Way::Slide)
        m_reach.reset();
    const std::optional<Rect> reach = Reach();
    if (!reach)
        return;
    const Rect atRest(camera->WorldToScreenPoint(Vec3(rest.XY() + reach->min, rest.z)).XY(),
                      camera->WorldToScreenPoint(Vec3(rest.XY() + reach->max, rest.z)).XY());
    Vec2 slide;
    float down = 0;
    std::optional<Rect> inTheWorld;
    if (m_way == Way::Slide) {
        slide = HudClearance::ClearOfTheHud(atRest, kHudClearance) / pixelsPerUnit;
    } else {
        down = TopBars::SlideDownToClear(atRest, kHudClearance);
        // Nor does it stand on a fog's sign, which it would hide a part of.
        const Vec2 lowered(0, -down / pixelsPerUnit);
        inTheWorld = Rect(rest.XY() + reach->min + lowered, rest.XY() + reach->max + lowered);
        const bool hide = ArrowHides(atRest, down, *inTheWorld);
        SetHidden(hide);
        slide = hide ? Vec2() : Vec2(0, -down / pixelsPerUnit);
    }
    const Vec3 world = rest + Vec3(slide.x, slide.y, 0);
    const Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    if (Object()->LocalPosition() != local)
        Object()->SetLocalPosition(local);
    m_placed = Object()->LocalPosition();
    m_slide = slide;
    if (inTheWorld)
        m_settled = Settled{camera,
                            camera->Object()->Position(),
                            camera->orthographicSize,
                            Screen::Size(),
                            Object()->PoseCount(),
                            *reach,
                            atRest,
                            *inTheWorld,
                            down};
}

bool ClearOfTheHud::ArrowHides(const Rect& atRest, float down, const Rect& inTheWorld) {
    // With what it points at just below it: an arrow over a button would be read as pointing at the button.
    const Rect pointing(atRest.min - Vec2(0, down + atRest.Height()), atRest.max - Vec2(0, down));
    return down > atRest.Height() || HudClearance::MeetsSideButtons(pointing, kHudClearance) ||
           std::ranges::any_of(SignsThisFrame(), [&](const Rect& sign) { return sign.Overlaps(inTheWorld); });
}

void ClearOfTheHud::SetHidden(bool hidden) {
    if (m_hidden == hidden)
        return;
    m_hidden = hidden;
    for (const Ref<SceneObject>& child : Object()->Children())
        child->SetActive(!hidden);
}
