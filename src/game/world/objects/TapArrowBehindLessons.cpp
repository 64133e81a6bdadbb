#include "game/world/objects/TapArrowBehindLessons.h"

#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tutorial/UI_TutorManager.h"

void TapArrowBehindLessons::Update() {
    const bool shown = !ALessonPoints();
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

bool TapArrowBehindLessons::ALessonPoints() {
    static int frame = -1;
    static bool points = false;
    if (std::exchange(frame, Time::FrameCount()) == Time::FrameCount())
        return points;
    const auto lit = [](const Ref<BouncingArrow>& arrow) {
        return arrow && arrow->ArrowObj && arrow->ArrowObj->IsActiveInHierarchy();
    };
    points = UI_TutorManager::Instance()->IsTutoring() || std::ranges::any_of(BouncingArrow::Arrows, lit);
    return points;
}
