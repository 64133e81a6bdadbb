#include "game/ui/clipping/RendererClipping.h"

void UIScrollViewEffectClip::LateUpdate() {
    if (Lists::Contains(spriteRenderStack, nullptr))
        RefreshAllSpriteRenderStack();
    if (!areaWidget)
        return;
    const Rect area = areaWidget->WorldRect();
    for (const Ref<SpriteRenderer>& sprite : spriteRenderStack)
        sprite->clipArea = area;
}

void UIScrollViewEffectClip::RefreshAllSpriteRenderStack() {
    ClearAll();
    RefreshRenderList(scrollViewTran);
}

std::vector<Ref<SpriteRenderer>> UIScrollViewEffectClip::RefreshRenderList(Ref<SceneObject> rootTran) {
    if (!rootTran)
        return {};
    const auto found = rootTran->GetComponentsInChildren<SpriteRenderer>(true);
    Lists::AddRange(spriteRenderStack, found);
    return found;
}

void SpriteRendererBindKivoScrollView::BindToKivo(Ref<ScrollView> uIScrollView1, Ref<ScrollView> uIScrollView2) {
    scrollView = uIScrollView1;
    scrollView2 = uIScrollView1 ? uIScrollView2 : nullptr;
    RefreshItem();
}

void SpriteRendererBindKivoScrollView::RefreshItem() {
    if (!scrollView)
        return;
    const Rect area =
        scrollView2 ? scrollView->WorldRect().Intersection(scrollView2->WorldRect()) : scrollView->WorldRect();
    for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>(true))
        sprite->clipArea = area;
}

void UIEffectClip::OnStart() {
    const Ref<SceneObject> parent = Object()->Parent();
    const auto circle = parent->GetComponent<CircleCollider>();
    if (circle)
        m_size = circle->WorldBounds().Size().XY();
    else if (const auto widget = parent->GetComponent<Widget>())
        m_size = widget->WorldRect().Size();
    else
        return;
    for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>()) {
        sprite->clipArea = CalculateArea(parent->Position());
        sprite->clipRound = static_cast<bool>(circle);
    }
}

void SetUITexureRoundMaterial::OnCreate() {
    if (const auto avatar = GetComponent<Image>())
        avatar->round = true;
}

void EffectFlowLightForTex::Update() {
    constexpr float kBrightest = 0.45f;
    const auto widget = GetComponent<Widget>();
    if (!mIsPlaying || !widget)
        return;
    mUvAdd += mUvSpeed;
    mIsPlaying = mUvAdd < mUvXMax;
    widget->shading.flash =
        mIsPlaying ? kBrightest * std::sin(Math::kPi * Math::Clamp01((mUvAdd + mUvStart) / mUvXMax)) : 0;
    if (!mIsPlaying)
        After(mTimeInteval, Bind(this, &EffectFlowLightForTex::PlayOnceAgain));
}

void EffectFlowLightForTex::PlayOnceAgain() {
    mUvAdd = 0;
    mIsPlaying = true;
}

void AutoBindRenderQueue::OnEnable() {
    constexpr int kBase = Renderer::kDefaultRenderQueue;
    const int queues[] = {kBase + 1, kBase - 1, kBase + customAddRenderQueue, customRenderQueue};
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(true))
        renderer->renderQueue = queues[static_cast<int>(m_renderModifierType)];
}
