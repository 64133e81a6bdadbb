#pragma once

#include "game/core/data/ObjectEnums.h"

// Whatever stands under a widget is already drawn in its place and clipped by the scroll views above it. These
// components cover the rest: renderers outside that tree, or clipped to some other shape.

// Clips every sprite under a root to a widget's rectangle.
class UIScrollViewEffectClip : public Component {
public:
    void LateUpdate() override;
    void RefreshAllSpriteRenderStack();
    void AddToSpriteRenderStack(Ref<SceneObject> root) { RefreshRenderList(root); }
    std::vector<Ref<SpriteRenderer>> RefreshRenderList(Ref<SceneObject> rootTran);
    void ClearAll() { spriteRenderStack.clear(); }

    Ref<SceneObject> scrollViewTran;
    Ref<Widget> areaWidget;

private:
    std::vector<Ref<SpriteRenderer>> spriteRenderStack;
};

// Clips the sprites of one icon to its scroll view, or to where two views overlap.
class SpriteRendererBindKivoScrollView : public Component {
public:
    void LateUpdate() override { RefreshItem(); }
    // Without a first view, it takes the one among its parents.
    void BindToKivo(Ref<ScrollView> uIScrollView1 = {}, Ref<ScrollView> uIScrollView2 = {});
    void RefreshItem();

private:
    Ref<ScrollView> scrollView;
    Ref<ScrollView> scrollView2;
};

// Clips the sprites under it, once, to its parent's circle or rectangle.
class UIEffectClip : public Component {
public:
    void OnStart() override;
    Rect CalculateArea(Vec3 position) const { return Rect::Around(position.XY(), m_size); }

private:
    Vec2 m_size;
};

// Cuts the avatar picture on its object to a circle.
class SetUITexureRoundMaterial : public Component {
public:
    void OnCreate() override;
};

// A band of light that sweeps over the picture on its object again and again.
class EffectFlowLightForTex : public Component {
public:
    void OnCreate() override;
    void Update() override;
    void PlayOnceAgain();

    float mUvStart = 0;
    float mUvSpeed = 0.02f; // For each frame.
    float mUvXMax = 0.9f;
    float mTimeInteval = 3;

private:
    void PlaceBand(float fraction);

    Ref<WidgetPanel> m_band;
    Ref<Image> m_light;
    float mUvAdd = 0;
    bool mIsPlaying = true;
};

// Orders the renderers under it among the others of their widget.
class AutoBindRenderQueue : public Component {
public:
    void OnEnable() override;

    RenderQueueModifierID m_renderModifierType = RenderQueueModifierID::FRONT;
    int customAddRenderQueue = 0;
    int customRenderQueue = Renderer::kDefaultRenderQueue;
};

// Widgets that show nothing themselves, and give the renderers on and under them a place in the drawing order.
class UIKivoEffect : public Widget {};
class KivoCustom_InvisibleWidget : public Widget {};
