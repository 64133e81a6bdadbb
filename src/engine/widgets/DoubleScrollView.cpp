/*
 * Passes drags on to an outer scroll view, with a flag so that moves and the end count only after
 * a begin that found one.
 */
#include "engine/widgets/DoubleScrollView.h"

void DoubleScrollView::OnEnable() {
    const Ref<SceneObject> parent = Object()->Parent();
    // Starts at the parent, so a scroll view on this very object is not taken for the outer one.
    _outerScrollView = parent ? parent->GetComponentInParent<ScrollView>() : Ref<ScrollView>();
}

void DoubleScrollView::OnBeginDrag() {
    if (!_outerScrollView)
        return;
    m_dragging = true;
    _outerScrollView->BeginDrag();
}

void DoubleScrollView::OnDragBy(Vec2 pixels) {
    if (m_dragging && _outerScrollView)
        _outerScrollView->DragBy(pixels);
}

void DoubleScrollView::OnEndDrag() {
    if (!std::exchange(m_dragging, false) || !_outerScrollView)
        return;
    _outerScrollView->EndDrag();
}
