#include "game/world/meters/ClearOfTheHud.h"

#include "game/world/fog/FogSigns.h"
#include "game/world/meters/HudCover.h"
#include "game/world/templates/PartMotion.h"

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

// What a still arrow keeps clear of, as it changed from one frame to the next: a count that rises in each frame where
// anything of it stands otherwise than in the frame before (the screen's size, the currency bars, the side buttons, the
// fogs' signs, each found once a frame), and, for the last rise, which of the side buttons' and the signs' rectangles
// changed, as they stood before and after. A rise of the screen or the bars, or of more than is kept, counts as whole:
// every arrow looks again. An arrow placed at the count before the last rise, whose place meets none of what changed,
// comes to the same answer, as an arrow placed at the count does.
struct HudChanges {
    int frame = -1;
    uint64_t count = 0;
    // The count at the last whole rise.
    uint64_t whole = 0;
    std::vector<Rect> sides, signs;
    Vec2 screen;
    std::vector<Rect> lastBars, lastSides, lastSigns;
};

// Adds to `changed` those of `before` and `now` that differ at the same place, and all past the end of the other;
// false when that is more than is kept.
bool AddChanged(const std::vector<Rect>& before, const std::vector<Rect>& now, std::vector<Rect>& changed) {
    constexpr size_t kKept = 16;
    changed.clear();
    for (size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
        if (i < before.size() && i < now.size() && before[i] == now[i])
            continue;
        if (changed.size() + 2 > kKept)
            return false;
        if (i < before.size())
            changed.push_back(before[i]);
        if (i < now.size())
            changed.push_back(now[i]);
    }
    return true;
}

// `found` tells whether this call found them, as the first of the frame.
const HudChanges& HudChangesThisFrame(bool* found = nullptr) {
    static HudChanges changes;
    if (std::exchange(changes.frame, Time::FrameCount()) == Time::FrameCount())
        return changes;
    if (found)
        *found = true;
    const std::vector<Rect>& bars = HudCover::Get().TopBars();
    const std::vector<Rect>& sides = HudCover::Get().SideButtons();
    const std::vector<Rect>& signs = SignsThisFrame();
    const bool whole = Screen::Size() != changes.screen || bars != changes.lastBars;
    if (!whole && sides == changes.lastSides && signs == changes.lastSigns)
        return changes;
    ++changes.count;
    if (whole || !AddChanged(changes.lastSides, sides, changes.sides) ||
        !AddChanged(changes.lastSigns, signs, changes.signs))
        changes.whole = changes.count;
    changes.screen = Screen::Size();
    changes.lastBars = bars;
    changes.lastSides = sides;
    changes.lastSigns = signs;
    return changes;
}

} // namespace

ClearOfTheHud* ClearOfTheHud::s_finder = nullptr;
ClearOfTheHud::Look ClearOfTheHud::s_look;

ClearOfTheHud::View ClearOfTheHud::View::Of(const Ref<Camera>& camera) {
    return {camera, camera->Object()->Position(), camera->orthographicSize, Screen::Size()};
}

std::vector<ClearOfTheHud::Resting>& ClearOfTheHud::RestingArrows() {
    static auto* resting = new std::vector<Resting>;
    return *resting;
}

void ClearOfTheHud::WakeThoseMet(const Ref<Camera>& camera) {
    const HudChanges& changes = HudChangesThisFrame();
    // As each one's own turn would find them: the view first, then the HUD. The camera is moved in the late hook of the
    // game (or of a friend's camp), which is made before any arrow, so it stands here as at every arrow's turn. Every
    // arrow listed was placed by the view and the count of the last look, so they are compared once for all.
    const Look look{View::Of(camera), changes.count};
    const bool viewChanged = look.view != s_look.view;
    const bool hudChanged = look.hud != s_look.hud;
    const bool hudWhole = hudChanged && (s_look.hud + 1 != changes.count || changes.whole == changes.count);
    s_look = look;
    std::vector<Resting>& all = RestingArrows();
    for (size_t i = 0; i < all.size(); ++i) {
        Resting& resting = all[i];
        if (resting.met)
            continue;
        resting.met =
            viewChanged || hudWhole ||
            (hudChanged &&
             (HudCover::Get().Meets(resting.pointing, changes.sides, kHudClearance) ||
              std::ranges::any_of(changes.signs, [&](const Rect& sign) { return sign.Overlaps(resting.inTheWorld); })));
        if (resting.met)
            resting.arrow->Wake();
        // A shown one reads its pictures again at its turn where a picture has been moved otherwise than by its bob
        // since the pass (the pass woke it for a change before), where other graphics lie below it, or
        // where a picture covers otherwise than as its watch last took it in. The last two are looked at here, as the
        // scene's shape or a look changes somewhere (as in the HUD's second), rather than at every shown arrow's turn.
        else if (resting.watched && !ResumesAsItWas(resting))
            resting.arrow->Wake();
    }
}

bool ClearOfTheHud::ResumesAsItWas(Resting& resting) {
    if (!std::all_of(resting.watches.begin(), resting.watches.begin() + resting.watched, PartMotion::Holds))
        return false;
    const ClearOfTheHud& arrow = *resting.arrow;
    const Watched& watched = arrow.m_watched;
    // First, since a graphic destroyed changes the shape: those watched still lie below it, and are read only then.
    if (resting.shape != Scenes::ShapeCount()) {
        size_t count = 0;
        bool same = true;
        ForEachGraphicBelow(*arrow.Object(), [&](const Graphic& graphic) {
            same = same && count < watched.count && watched.graphics[count] == &graphic;
            ++count;
        });
        if (!same || count != watched.count)
            return false;
        resting.shape = Scenes::ShapeCount();
    }
    if (resting.looks != LookChanges()) {
        for (size_t i = 0; i < watched.count; ++i)
            if (watched.graphics[i]->LocalRect() != watched.rects[i])
                return false;
        resting.looks = LookChanges();
    }
    return true;
}

void ClearOfTheHud::LeaveRest() {
    if (m_resting < 0)
        return;
    std::vector<Resting>& all = RestingArrows();
    // One not met was told each count that the looks found since it rested.
    if (all[m_resting].met)
        m_settled.reset();
    else
        m_settled->hud = s_look.hud;
    if (const size_t last = all.size() - 1; static_cast<size_t>(m_resting) != last) {
        all[m_resting] = std::move(all[last]);
        all[m_resting].arrow->m_resting = m_resting;
    }
    all.pop_back();
    m_resting = -1;
    Wake();
}

void ClearOfTheHud::OnDisable() {
    StopResting();
    Unwatch();
}

void ClearOfTheHud::Unwatch() {
    for (size_t i = 0; i < m_watched.count; ++i)
        PartMotion::Unwatch(m_watched.watches[i]);
    m_watched = {};
}

bool ClearOfTheHud::WatchPictures() {
    if (m_below.count == 0 || m_below.count > m_below.graphics.size())
        return false;
    bool made = false;
    if (m_watched.shape != m_below.shape) {
        // The scene changed its shape: the watches hold while the same graphics lie below it.
        if (m_watched.unwatchable || m_watched.count != m_below.count ||
            !std::equal(m_below.graphics.begin(), m_below.graphics.begin() + m_below.count,
                        m_watched.graphics.begin())) {
            Unwatch();
            made = true;
            m_watched.unwatchable = false;
            for (size_t i = 0; i < m_below.count && !m_watched.unwatchable; ++i) {
                const Graphic* graphic = m_below.graphics[i];
                // What a sprite covers changes only with its look's fields, which the looks' count tells of.
                const int watch = dynamic_cast<const SpriteRenderer*>(graphic)
                                      ? PartMotion::WatchBob(*graphic->Object(), *this)
                                      : PartMotion::kNoWatch;
                if (watch == PartMotion::kNoWatch)
                    m_watched.unwatchable = true;
                else {
                    m_watched.graphics[m_watched.count] = graphic;
                    m_watched.watches[m_watched.count++] = watch;
                }
            }
        }
        m_watched.shape = m_below.shape;
    }
    // Watches made now were not in the reach read in this turn, which takes in their bobs' heights from the next.
    return !m_watched.unwatchable && !made && TakeInPictures();
}

bool ClearOfTheHud::TakeInPictures() {
    for (size_t i = 0; i < m_watched.count; ++i) {
        m_watched.rects[i] = m_watched.graphics[i]->LocalRect();
        if (!PartMotion::TakeIn(m_watched.watches[i])) {
            // Its bob has stopped, as its picture was turned off: looked for again before the arrow rests.
            Unwatch();
            return false;
        }
    }
    return true;
}

void ClearOfTheHud::StopResting() {
    LeaveRest();
    if (s_finder == this) {
        s_finder = nullptr;
        for (const Resting& resting : RestingArrows())
            resting.arrow->Wake();
    }
}

Ref<ClearOfTheHud> ClearOfTheHud::AddTo(Ref<SceneObject> object, Way way) {
    if (!object)
        return {};
    const Ref<ClearOfTheHud> clear = object->GetOrAddComponent<ClearOfTheHud>();
    clear->StopResting();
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
    const auto takeIn = [&](const Rect& world) {
        const Rect around(world.min - place, world.max - place);
        m_reach = m_reach ? m_reach->Union(around) : around;
    };
    ForEachGraphic([&](const Graphic& graphic) {
        // Counted also while a lesson keeps it out of sight, which turns its pictures off.
        if (m_way != Way::PointOrHide && (!graphic.IsActiveAndEnabled() || graphic.Alpha() <= 0))
            return;
        const Rect rect = graphic.LocalRect();
        const SceneObject& part = *graphic.Object();
        Affine pose = part.LocalToWorld();
        takeIn(pose.Enclose(rect));
        // A picture that a watched bob moves, at both of the bob's heights: the pose that its object would have there
        // differs only in its origin, worked out as the object's own is. Each side of what it covers rises or falls
        // with the height alone, so that it covers no more at any height between (see Watched).
        for (size_t i = 0; i < m_watched.count; ++i)
            if (m_watched.graphics[i] == &graphic)
                if (const auto heights = PartMotion::BobHeights(m_watched.watches[i], part))
                    for (const float height : *heights) {
                        const Vec2 at(part.LocalPosition().x, height);
                        pose.origin = part.Parent() ? part.Parent()->LocalToWorld()(at) : at;
                        takeIn(pose.Enclose(rect));
                    }
    });
    // What each picture covers over its bob is in its reach as it stands now: its watch takes it in.
    if (m_watched.shape == m_below.shape && !m_watched.unwatchable)
        TakeInPictures();
    return m_reach;
}

void ClearOfTheHud::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || camera->orthographicSize <= 0 || !HudCover::Get().Panel())
        return;
    // The first arrow of the frame finds the HUD's changes, and with them which resting arrows must look again.
    bool found = false;
    if (m_way == Way::PointOrHide) {
        HudChangesThisFrame(&found);
        if (found) {
            s_finder = this;
            WakeThoseMet(camera);
        }
    }
    LeaveRest();
    // An arrow that stands where it stood, seen as it was, only asks whether the HUD changed where it stands: its own
    // pose and that of all above it unchanged (told by the object's pose count, without a look at its owner), its place
    // and what it has drawn. A hidden one then rests, if an arrow before it in the walk found the HUD's changes, which
    // that arrow does again in each frame before this one's turn: until it is turned off or on, its pose changes, or
    // the view or the HUD changes where it stands, its turn would find the same (a hidden arrow's reach is kept).
    if (m_way == Way::PointOrHide && m_settled && m_settled->view == View::Of(camera) &&
        m_settled->pose == Object()->PoseCount() && Object()->LocalPosition() == m_placed &&
        Reach() == m_settled->reach) {
        const HudChanges& changes = HudChangesThisFrame();
        if (m_settled->hud == changes.count ||
            (m_settled->hud + 1 == changes.count && changes.whole != changes.count &&
             !HudCover::Get().Meets(m_settled->pointing, changes.sides, kHudClearance) &&
             std::ranges::none_of(changes.signs,
                                  [&](const Rect& sign) { return sign.Overlaps(m_settled->inTheWorld); }))) {
            m_settled->hud = changes.count;
            // The view stands as at this frame's look (see WakeThoseMet), which found the same count.
            if (!found && s_look.view == m_settled->view && s_look.hud == changes.count &&
                (m_hidden || WatchPictures())) {
                m_resting = static_cast<int>(RestingArrows().size());
                Resting resting{this, m_settled->pointing, m_settled->inTheWorld};
                if (!m_hidden) {
                    for (size_t i = 0; i < m_watched.count; ++i) {
                        resting.parts[i] = m_watched.graphics[i]->Object().Get();
                        resting.watches[i] = static_cast<int16_t>(m_watched.watches[i]);
                    }
                    resting.watched = static_cast<uint8_t>(m_watched.count);
                    resting.looks = LookChanges();
                    resting.shape = Scenes::ShapeCount();
                }
                RestingArrows().push_back(resting);
                Rest();
            }
            return;
        }
    }
    m_settled.reset();
    // Taken before the HUD is asked, so that the answer below is that of this count.
    const uint64_t hud = m_way == Way::PointOrHide ? HudChangesThisFrame().count : 0;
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
        slide = HudCover::Get().ClearOfTheHud(atRest, kHudClearance) / pixelsPerUnit;
    } else {
        down = HudCover::Get().SlideDownToClear(atRest, kHudClearance);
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
        m_settled = Settled{View::Of(camera), hud, Object()->PoseCount(), *reach, Pointing(atRest, down), *inTheWorld};
}

// With what it points at just below it: an arrow over a button would be read as pointing at the button.
Rect ClearOfTheHud::Pointing(const Rect& atRest, float down) {
    return {atRest.min - Vec2(0, down + atRest.Height()), atRest.max - Vec2(0, down)};
}

bool ClearOfTheHud::ArrowHides(const Rect& atRest, float down, const Rect& inTheWorld) {
    return down > atRest.Height() || HudCover::Get().MeetsSideButtons(Pointing(atRest, down), kHudClearance) ||
           std::ranges::any_of(SignsThisFrame(), [&](const Rect& sign) { return sign.Overlaps(inTheWorld); });
}

void ClearOfTheHud::SetHidden(bool hidden) {
    if (m_hidden == hidden)
        return;
    m_hidden = hidden;
    for (const Ref<SceneObject>& child : Object()->Children())
        child->SetActive(!hidden);
}
