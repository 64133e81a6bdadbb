/*
 * Restricts sprites to clip areas, sweeps a light over a picture and sets render queues. The
 * components work separately and write straight into the fields of the renderers or images they
 * find. The two scroll view clippers repeat this in LateUpdate, so the clip follows a moving view.
 * UIEffectClip measures once at its start, and the render queues are set at each enabling.
 */
#include "game/ui/clipping/RendererClipping.h"

void UIScrollViewEffectClip::LateUpdate() {
    // A null entry has to go before the loop below dereferences it. The rebuild collects from
    // scrollViewTran alone, so sprites added from another root drop out of the list.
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
    // The second view counts only beside an explicit first one; a view found among the parents is
    // used alone.
    scrollView = uIScrollView1 ? uIScrollView1 : GetComponentInParent<ScrollView>();
    scrollView2 = uIScrollView1 ? uIScrollView2 : nullptr;
    RefreshItem();
}

void SpriteRendererBindKivoScrollView::RefreshItem() {
    if (!scrollView)
        return;
    // Views spanning 0 to 100 and 60 to 200 leave 60 to 100 visible.
    const Rect area =
        scrollView2 ? scrollView->WorldRect().Intersection(scrollView2->WorldRect()) : scrollView->WorldRect();
    for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>(true))
        sprite->clipArea = area;
}

void UIEffectClip::OnStart() {
    const Ref<SceneObject> parent = Object()->Parent();
    // A circle takes precedence over a widget. With neither on the parent there is no size, and
    // the sprites stay as they are.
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

// The band is a narrow window onto an additive copy of the picture, so the light keeps to the picture's shape.
void EffectFlowLightForTex::OnCreate() {
    constexpr float kBrightness = 0.6f;
    m_band = SceneObject::Create("FlowLight", Object())->AddComponent<WidgetPanel>();
    m_band->clips = m_band->floating = true;
    m_light = UiNode(m_band->Object()).Image("Light").At(0, 0).Alpha(kBrightness);
    m_light->additive = true;
}

void EffectFlowLightForTex::Update() {
    if (!mIsPlaying)
        return;
    mUvAdd += mUvSpeed;
    // At the default values a sweep lasts about 45 frames (0.9 / 0.02). The frame that ends it
    // hides the band and schedules the restart; later frames return early, so the restart is
    // scheduled once per sweep.
    mIsPlaying = mUvAdd < mUvXMax;
    PlaceBand(mUvAdd + mUvStart);
    SetActive(m_band, mIsPlaying);
    if (!mIsPlaying)
        After(mTimeInteval, Bind(this, &EffectFlowLightForTex::PlayOnceAgain));
}

void EffectFlowLightForTex::PlaceBand(float fraction) {
    constexpr float kBandShare = 0.2f;
    const Ref<Image> lit = GetComponent<Image>();
    // For a picture 200 wide, fraction 0.9 moves the 40 wide band 80 to the right of the centre.
    // The light inside moves back by the same 80 and so stays aligned with the picture.
    const Vec2 shift((fraction - 0.5f) * lit->Width(), 0);
    m_band->SetSize({lit->Width() * kBandShare, lit->Height()});
    m_band->Object()->SetLocalPosition(lit->LocalRect().Center() + shift);
    m_light->picture = lit->picture;
    m_light->stretch = lit->stretch;
    m_light->SetSize(lit->Size());
    m_light->Object()->SetLocalPosition(-shift);
}

void EffectFlowLightForTex::PlayOnceAgain() {
    mUvAdd = 0;
    mIsPlaying = true;
}

void AutoBindRenderQueue::OnEnable() {
    constexpr int kBase = Renderer::kDefaultRenderQueue;
    // Indexed by the value of RenderQueueModifierID, so the entries must keep the order of that
    // enum. The last entry is an absolute queue, the others are offsets from the default.
    const int queues[] = {kBase + 1, kBase - 1, kBase + customAddRenderQueue, customRenderQueue};
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(true))
        renderer->renderQueue = queues[static_cast<int>(m_renderModifierType)];
}
