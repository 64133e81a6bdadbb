#pragma once

#include "game/core/data/ObjectEnums.h"

// Keeps the renderers of a world object drawn just in front of or just behind a widget.
class Component_RenderQueueModifier : public Component {
public:
    void Init(Ref<Widget> widgetToSortRelativeTo, RenderQueueModifierID renderModifier = RenderQueueModifierID::FRONT);

    int RenderQueue() const;

    Ref<Widget> m_relativeWidget;
    RenderQueueModifierID m_renderModifierType = RenderQueueModifierID::FRONT;
};
