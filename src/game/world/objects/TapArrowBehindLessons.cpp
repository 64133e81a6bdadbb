#include "game/world/objects/TapArrowBehindLessons.h"

#include "engine/app/Engine.h"
#include "game/world/objects/EarlyGame.h"

namespace {

struct Running {
    std::vector<TapArrowBehindLessons*> arrows;
    // The state that every running arrow was last switched to, once one has run.
    std::optional<bool> shown;
    bool listening = false;
};

Running& Arrows() {
    // Never destroyed: arrows leave it as the scene is torn down at the end.
    static auto* running = new Running;
    return *running;
}

} // namespace

AT_START_UP(Engine::OnWorldEnd(&TapArrowBehindLessons::StopListening));

void TapArrowBehindLessons::OnEnable() {
    Running& running = Arrows();
    if (m_row == kNoRow) {
        m_row = running.arrows.size();
        running.arrows.push_back(this);
    }
    if (!std::exchange(running.listening, true))
        Application::Updated().Add(&TapArrowBehindLessons::RefreshAll);
    Refresh();
}

void TapArrowBehindLessons::OnDisable() {
    if (m_row == kNoRow)
        return;
    std::vector<TapArrowBehindLessons*>& arrows = Arrows().arrows;
    arrows[m_row] = arrows.back();
    arrows[m_row]->m_row = m_row;
    arrows.pop_back();
    m_row = kNoRow;
}

void TapArrowBehindLessons::Refresh() {
    const bool shown = !HeldBack();
    // Nothing else switches its pictures, so they are switched only as the lessons' state changes.
    if (shown == m_shown && !m_pictures.empty())
        return;
    if (m_pictures.empty())
        m_pictures = Object()->GetComponentsInChildren<Graphic>(true);
    m_shown = shown;
    for (const Ref<Graphic>& picture : m_pictures)
        if (picture && picture->IsEnabled() != shown)
            picture->SetEnabled(shown);
}

void TapArrowBehindLessons::RefreshAll() {
    Running& running = Arrows();
    const bool shown = !HeldBack();
    if (std::exchange(running.shown, shown) == shown)
        return;
    for (size_t i = 0; i < running.arrows.size(); ++i)
        running.arrows[i]->Refresh();
}

// The end screen's shade lets the board show through, and the arrows' orange would read between its stars.
bool TapArrowBehindLessons::HeldBack() {
    if (ALessonPoints())
        return true;
    return IsEndScreenShaded && IsEndScreenShaded();
}

bool TapArrowBehindLessons::ALessonPoints() {
    static int frame = -1;
    static bool points = false;
    if (std::exchange(frame, Time::FrameCount()) == Time::FrameCount())
        return points;
    points = EarlyGame::ALessonPoints();
    return points;
}

void TapArrowBehindLessons::StopListening() {
    Running& running = Arrows();
    if (std::exchange(running.listening, false))
        Application::Updated().Remove(&TapArrowBehindLessons::RefreshAll);
    running.shown.reset();
}
