/*
 * Puts a panel on the copied object and carries over its look, clipping and world sorting.
 */
#include "engine/widgets/WidgetPanel.h"

void WidgetPanel::CloneOnto(SceneObject& copy) const {
    WidgetPanel& panel = *copy.AddComponent<WidgetPanel>();
    CopyLookTo(panel);
    panel.clips = clips;
    panel.sortingLayer = sortingLayer;
    panel.sortingOrder = sortingOrder;
}
