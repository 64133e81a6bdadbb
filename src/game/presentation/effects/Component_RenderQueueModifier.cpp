#include "game/presentation/effects/Component_RenderQueueModifier.h"

#include "game/core/data/ObjectEnums.h"
#include "game/presentation/animation/PosedObject.h"

// Renderers below a widget are drawn in that widget's place already. Any other object is adopted by it.
void Component_RenderQueueModifier::Init(Ref<Widget> widgetToSortRelativeTo, RenderQueueModifierID renderModifier) {
    if (!widgetToSortRelativeTo)
        return;
    m_relativeWidget = widgetToSortRelativeTo;
    m_renderModifierType = renderModifier;
    for (const auto& renderer : GetComponentsInChildren<Renderer>(true))
        renderer->renderQueue = RenderQueue();
    if (!GetComponentInParent<Widget>() && !GetComponent<PosedObject>())
        Object()->SetParent(widgetToSortRelativeTo->Object());
}

int Component_RenderQueueModifier::RenderQueue() const {
    return Renderer::kDefaultRenderQueue + (m_renderModifierType == RenderQueueModifierID::FRONT ? 1 : -1);
}
