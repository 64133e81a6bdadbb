/*
 * Adds up work and shows it on a bar that AddWorkProgress attaches and Update fills or detaches.
 */
#include "game/world/components/WorkableOn.h"

#include "game/world/objects/DrawnObject.h"

namespace {

constexpr int kFramesOfRestBeforeBarGoes = 2;

} // namespace

void WorkableOn::Init(float workNeededToFinish) {
    TotalWorkNeededToFinish = workNeededToFinish;
    m_owner = GetComponent<DrawnObject>();
}

void WorkableOn::AddWorkProgress(float progress) {
    WorkProgress += progress;
    // The step that completes the work does not renew the bar, which then runs out by itself.
    if (Done())
        return;
    m_updatesSinceLastProgress = 0;
    if (!m_progressMeter && m_owner) {
        m_progressMeter = m_owner->AttachProgressBar("Kivo/InWorld/WorldUI_Slider_Build");
        m_progressMeter->KeepClearOfTheHud();
    }
}

void WorkableOn::Update() {
    if (!m_progressMeter)
        return;
    // The bar outlasts the latest progress by two updates and goes on the third; emptying the
    // reference lets later work attach a new one.
    if (++m_updatesSinceLastProgress > kFramesOfRestBeforeBarGoes)
        std::exchange(m_progressMeter, {})->DetachProgressBar();
    else
        m_progressMeter->SetFill(PercentDone());
}
