#pragma once

// Puts the particles on and under its object on one sorting layer.
class Component_ParticleSortingLayer : public Component {
public:
    void OnStart() override;

    std::string m_sortingLayerName = "Default";
    int m_orderInLayer = 0;
};

// Gives the renderer on its object a render queue.
class Component_SetRenderQueue : public Component {
public:
    void Init(int renderQueue) { m_renderQueue = renderQueue; }
    void OnStart() override;

    int m_renderQueue = Renderer::kDefaultRenderQueue;
};

// Keeps a renderer on the sorting layer of a sprite.
class Component_SetRenderValue : public Component {
public:
    void Update() override;

    Ref<Renderer> render;
    Ref<SpriteRenderer> value;
};
