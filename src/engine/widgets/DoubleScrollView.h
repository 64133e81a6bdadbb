#pragma once

#include "engine/widgets/ScrollView.h"

// Stands on an element inside a scroll view, such as an inner list, and hands every drag that starts on it or below it
// to the nearest scroll view above it, so that dragging over the element still moves the outer view. The pointer
// calls the three handlers; each does nothing while there is no outer view.
class DoubleScrollView : public Component {
public:
    // Looks for the outer view on the parent and further up, each time it is enabled.
    void OnEnable() override;

    void OnBeginDrag();
    void OnDragBy(Vec2 pixels);
    void OnEndDrag();

    Ref<ScrollView> OuterScrollView() const { return _outerScrollView; }

private:
    Ref<ScrollView> _outerScrollView;
    bool m_dragging = false;
};
