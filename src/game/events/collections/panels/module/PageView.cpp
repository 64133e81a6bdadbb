/*
 * Turns a scroll view into pages by snapping it to stored scroll fractions between 0 and 1.
 * InitPageView measures the pages a frame later, and until then the other calls have no effect.
 * Jumps, steps and finished drags choose a page through MakeCurrent, which reports changes, and
 * Update glides to the target unless a finger or a drag holds the view.
 */
#include "game/events/collections/panels/module/PageView.h"

#include "engine/app/Time.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiPointer.h"

namespace Activity::CollectCard {

void PageView::OnEnable() {
    // Kept apart from rect, so that OnDisable unsubscribes from the very view subscribed to here.
    m_watched = GetComponent<ScrollView>();
    if (m_watched) {
        m_watched->onDragStarted.Add(this, &PageView::OnBeginDrag);
        m_watched->onDragFinished.Add(this, &PageView::OnEndDrag);
    }
    UiPointer::AnyPress().Add(this, &PageView::OnAnyPress);
}

void PageView::OnDisable() {
    if (m_watched) {
        m_watched->onDragStarted.Remove(this, &PageView::OnBeginDrag);
        m_watched->onDragFinished.Remove(this, &PageView::OnEndDrag);
    }
    UiPointer::AnyPress().Remove(this, &PageView::OnAnyPress);
    // A release that comes while disabled is not heard, and a flag left set would block Update.
    isPointerDown = false;
}

// A release counts wherever it happens, since the finger may have left the view; a press counts
// only on this object or its children.
void PageView::OnAnyPress(Ref<SceneObject> object, bool pressed) {
    if (!pressed) {
        OnPointerUp();
        return;
    }
    if (object && (object == Object() || object->IsChildOf(Object())))
        OnPointerDown();
}

void PageView::InitPageView(float gridWeith, int defaultIndex) {
    // Set directly, so the starting page raises no OnPageChanged.
    currentPageIndex = defaultIndex;
    StartRoutine(DelayOneFrame(gridWeith), "PageList");
}

Routine PageView::DelayOneFrame(float gridWeith) {
    co_await NextFrame();
    m_posList.clear();
    rect = GetComponent<ScrollView>();
    if (!rect)
        co_return;
    rect->LayOutNow();
    const float contentWidth = rect->content ? rect->content->Width() : 0;
    const float viewWidth = rect->Width();
    const float span = contentWidth - viewWidth;
    int pages = 0;
    if (rect->content)
        for (const Ref<SceneObject> child : rect->content->Object()->Children())
            pages += child->IsActiveInHierarchy() ? 1 : 0;
    m_posList.push_back(0);
    // With four pages of 500 in a view of 500 the span is 1500, which gives 0, 0.33, 0.67 and 1.
    // The ends are fixed values, and a span of zero avoids the division.
    for (int j = 1; j <= pages - 2; ++j)
        m_posList.push_back(span != 0 ? gridWeith * float(j) / span : 0);
    if (pages >= 2)
        m_posList.push_back(1);
    isInit = true;
}

float PageView::Position() const {
    return rect ? rect->Fraction() : 0;
}

void PageView::MakeCurrent(int index) {
    if (index == currentPageIndex)
        return;
    currentPageIndex = index;
    // Raised after the index is stored, so listeners read the new page.
    OnPageChanged.Raise(index);
}

void PageView::StartGlide(float target) {
    targethorizontal = target;
    startTime = 0;
    stopMove = false;
}

void PageView::Update() {
    if (!isInit || isDrag || stopMove || isPointerDown || !rect)
        return;
    startTime += Time::UnscaledDelta();
    const float t = startTime * smooting;
    // Starts from the present position each frame, so the glide slows down, and lands exactly once
    // t reaches 1.
    rect->SetFraction(Math::Lerp(Position(), targethorizontal, Math::Clamp(t, 0, 1)));
    if (t >= 1)
        stopMove = true;
}

void PageView::pageTo(int index) {
    if (!isInit)
        return;
    if (index < 0 || index >= GetPageCount()) {
        Log::Error("页码不存在");
        return;
    }
    if (rect)
        rect->SetFraction(m_posList[index]);
    MakeCurrent(index);
}

void PageView::SetPageIndex(int index) {
    if (isInit)
        MakeCurrent(index);
}

// Wraps around: with four pages, -1 leads to 3 and 4 leads to 0.
void PageView::SetIndexMove(int index) {
    if (!isInit || m_posList.empty())
        return;
    if (index < 0)
        index = GetPageCount() - 1;
    else if (index >= GetPageCount())
        index = 0;
    MakeCurrent(index);
    StartGlide(m_posList[index]);
}

void PageView::OnPointerDown() {
    if (isInit)
        isPointerDown = true;
}

void PageView::OnPointerUp() {
    isPointerDown = false;
}

void PageView::OnBeginDrag() {
    if (!isInit)
        return;
    isDrag = true;
    startDragHorizontal = Position();
}

void PageView::OnEndDrag() {
    if (!isInit || m_posList.empty())
        return;
    const float position = Position();
    // Adds the drag's distance times sensitivity. From page 0.33 dragged to 0.45 with a
    // sensitivity of 1, this gives 0.57, nearer to 0.67, so the next page wins. One drag moves at
    // most one page.
    const float projected = Math::Clamp(position + (position - startDragHorizontal) * sensitivity, 0, 1);
    const int direction = projected > startDragHorizontal ? 1 : -1;
    // Before the first jump no page is current: a drag released then snaps to nothing.
    if (currentPageIndex < 0 || currentPageIndex >= GetPageCount()) {
        isDrag = false;
        return;
    }
    const int candidate = std::clamp(currentPageIndex + direction, 0, GetPageCount() - 1);
    const bool closer = std::abs(m_posList[candidate] - projected) < std::abs(m_posList[currentPageIndex] - projected);
    const int winner = closer ? candidate : currentPageIndex;
    MakeCurrent(winner);
    isDrag = false;
    StartGlide(m_posList[winner]);
}

} // namespace Activity::CollectCard
