#include "game/ui/stacks/UIService.h"

namespace Oxa::UI2 {

namespace {

auto SameScreenAs(const Shared<ViewRecord>& data) {
    return [id = data->ScreenId()](const Shared<ViewRecord>& other) { return other->ScreenId() == id; };
}

} // namespace

bool AUIView::SetViewVisibility(bool state) {
    const bool changes = state != IsVisible();
    Object()->SetActive(state);
    return changes;
}

void AUIView::ClosePanel() {
    const auto layer = Object()->GetComponentInParent<AUILayer>();
    UIService::Close(layer ? layer->type : UILayerType::Popup, data);
}

Ref<AUIView> AUILayer::GetVisibleView(const std::string& screenId) const {
    return Lists::Find(m_stack, [&](Ref<AUIView> view) { return view->data->ScreenId() == screenId; });
}

void AUILayer::Open(const Shared<ViewRecord>& data) {
    if (pauseEnterScheduled && data->obeyAllocation) {
        Schedule(data);
        return;
    }
    if (data->Prio == UIPriority::Foreground)
        std::erase_if(m_scheduled, SameScreenAs(data));
    if (GetVisibleView(data->ScreenId()))
        return;
    if (data->Prio == UIPriority::Enqueue && (!m_stack.empty() || Lists::Any(m_scheduled, SameScreenAs(data))))
        Schedule(data);
    else
        OpenView(data);
}

void AUILayer::Schedule(const Shared<ViewRecord>& data) {
    data->State = UIState::Scheduled;
    if (const auto queued = std::ranges::find_if(m_scheduled, SameScreenAs(data)); queued != m_scheduled.end())
        *queued = data;
    else
        m_scheduled.push_back(data);
}

void AUILayer::Close(const Shared<ViewRecord>& data) {
    std::erase_if(m_scheduled, SameScreenAs(data));
    if (const auto view = GetVisibleView(data->ScreenId())) {
        CloseView(view);
        DequeueNext();
    }
}

void AUILayer::Clear() {
    m_scheduled.clear();
    while (!m_stack.empty())
        CloseView(m_stack.back());
}

void AUILayer::SetPauseEnterScheduled(bool isPause) {
    pauseEnterScheduled = isPause;
    if (!isPause)
        DequeueNext();
}

void AUILayer::DequeueNext() {
    if (!m_stack.empty() || m_scheduled.empty())
        return;
    const auto next = m_scheduled.front();
    m_scheduled.pop_front();
    OpenView(next);
}

Ref<AUIView> AUILayer::TakeOrCreateView(const Shared<ViewRecord>& data) {
    if (const auto cached =
            Lists::Find(m_cache, [&](Ref<AUIView> view) { return view->data->AssetId == data->AssetId; })) {
        std::erase(m_cache, cached);
        cached->data = data;
        return cached;
    }
    const auto object = Templates::InstantiateInactive(data->AssetId, Object());
    const auto view = object ? object->GetComponent<AUIView>() : nullptr;
    if (!view) {
        Log::Error("The template " + data->AssetId + " holds no view");
        Destroy(object);
        return {};
    }
    view->data = data;
    view->Load();
    return view;
}

void AUILayer::OpenView(const Shared<ViewRecord>& data) {
    if (const auto view = TakeOrCreateView(data)) {
        data->State = UIState::Visible;
        m_stack.push_back(view);
        m_toShow.push_back(view);
    }
}

void AUILayer::Update() {
    for (const auto& view : std::exchange(m_toShow, {})) {
        if (!Lists::Contains(m_stack, view))
            continue;
        OptimizeVisibleViews();
        view->Show();
        UIService::OnShowUIEvent.Raise(type, view);
    }
}

void AUILayer::CloseView(Ref<AUIView> view) {
    std::erase(m_stack, view);
    view->data->State = UIState::Closed;
    view->Hide();
    UIService::OnHideUIEvent.Raise(type, view);
    if (view->SetViewVisibility(false))
        UIService::OnVisibleUIEvent.Raise(type, view);
    if (view->caching) {
        m_cache.push_back(view);
    } else {
        view->Unload();
        Destroy(view->Object(), 1);
    }
    OptimizeVisibleViews();
}

void AUILayer::OptimizeVisibleViews() {
    std::deque<Ref<AUIView>> changed;
    bool covered = false;
    for (const auto& view : std::vector(m_stack.rbegin(), m_stack.rend())) {
        const UIVisibleType kind = view->data->VisibleType;
        if (view->SetViewVisibility(!covered || kind == UIVisibleType::Stand))
            changed.push_front(view);
        covered = covered || kind == UIVisibleType::Exclude;
    }
    if (!m_stack.empty())
        m_stack.back()->Object()->SetAsLastSibling();
    for (const auto& view : changed)
        UIService::OnVisibleUIEvent.Raise(type, view);
}

void UIService::Initialize(Ref<SceneObject> root) {
    using enum UILayerType;
    for (const auto& [type, name] : {std::pair{Hud, "Hud"}, {Popup, "Popup"}, {Fly, "Fly"}, {Top, "Top"}}) {
        if (panelLayers[type])
            continue;
        panelLayers[type] = UiNode(root).Layer(Concat(name, "PanelLayer")).Add<AUILayer>();
        panelLayers[type]->type = type;
    }
}

void UIService::Open(UILayerType type, const Shared<ViewRecord>& data) {
    if (const auto layer = GetUILayer(type)) {
        layer->Open(data);
        OnOpenUIEvent.Raise(type, data);
    }
}

void UIService::Close(UILayerType type, const Shared<ViewRecord>& data) {
    const auto layer = GetUILayer(type);
    if (!layer)
        return;
    layer->Close(data);
    OnCloseUIEvent.Raise(type, data);
    if (layer->IsVisualEmpty())
        OnAllUIClosed.Raise(type);
}

void UIService::ShowUIEnqueue(const Shared<ViewRecord>& data) {
    data->Prio = UIPriority::Enqueue;
    ShowUI(data);
}

void UIService::HideAllUI() {
    if (const auto layer = GetUILayer(UILayerType::Popup)) {
        layer->Clear();
        OnAllUIClosed.Raise(UILayerType::Popup);
    }
}

Ref<AUIView> UIService::GetTopPopUI() {
    const auto layer = GetUILayer(UILayerType::Popup);
    return layer && !layer->IsVisualEmpty() ? layer->GetVisibleViews().back() : nullptr;
}

} // namespace Oxa::UI2
