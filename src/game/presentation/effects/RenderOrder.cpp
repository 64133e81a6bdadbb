/*
 * Sets sorting layers and render queues: those of particles and the queue once at the start, the
 * layer copied from a sprite in every update.
 */
#include "game/presentation/effects/RenderOrder.h"

void Component_ParticleSortingLayer::OnStart() {
    for (const auto& emitter : GetComponentsInChildren<ParticleEmitter>(true)) {
        emitter->SetSortingLayer(m_sortingLayerName);
        emitter->sortingOrder = m_orderInLayer;
    }
}

void Component_SetRenderQueue::OnStart() {
    if (const auto renderer = GetComponent<Renderer>())
        renderer->renderQueue = m_renderQueue;
}

void Component_SetRenderValue::Update() {
    // Compares first, so the layer is set only when it differs.
    if (render && value && render->SortingLayerIndex() != value->SortingLayerIndex())
        render->SetSortingLayer(value->SortingLayer());
}
