/*
 * Runs one layer's stack of open views and the queue of those waiting. Open pushes a record or
 * queues it; a push takes the view from the cache or loads its template, files it under its screen
 * id, and the next Update shows it. Close takes the record off the stack, hides its view and, once
 * the stack is empty, pushes the next in the queue. Records are matched by screen id, not by
 * identity. The stack can hold a record whose view is still loading, so code that looks up a view
 * must allow for null.
 */
#include "game/ui/stacks/AUILayer.h"

#include "game/core/assets/AssetLoaderService.h"
#include "game/ui/stacks/UIService.h"

namespace Oxa::UI2 {

namespace {

constexpr float kDesignWidth = 1920;
constexpr float kSecondsBeforeDestruction = 1;

auto SameScreenAs(const AUILayer::Record& data) {
    // The id is copied into the predicate, so it stays valid while the matching records are being
    // replaced or erased.
    return [id = data->ScreenId()](const AUILayer::Record& other) { return other->ScreenId() == id; };
}

} // namespace

void AUILayer::OnCreate() {
    UIService::Register(this, type);
    canvas = Object()->GetOrAddComponent<WidgetPanel>();
    // The canvas must be set before this, since the order is read from it. ResetCanvasSortOrder
    // returns to this value.
    defaultCanvasSortOrder = GetCanvasSortOrder();
    FitToScreen();
}

void AUILayer::OnDestroy() {
    UIService::Unregister(this, type);
}

void AUILayer::FitToScreen() {
    if (!adjustScaleBasedOnRatio)
        return;
    // A screen 1440 wide and 1080 high gives a scale of 0.75 and a canvas of 1920 by 1440. From a
    // width of 1920 upwards the scale stays 1.
    const float scale = std::min(UiRoot::ScreenSize().x / kDesignWidth, 1.f);
    Object()->SetLocalScale(scale);
    canvas->SetSize(UiRoot::ScreenSize() / scale);
}

void AUILayer::Update() {
    FitToScreen();
    // The list is emptied before the loop, so a view that finishes loading while another is being
    // shown waits for the next frame and does not disturb the iteration.
    for (const Ref<AUIView>& view : std::exchange(assetLoadView, {}))
        ShowView(view);
    if (assetUnLoadView.empty())
        return;
    const Ref<AUIView> oldest = assetUnLoadView.front();
    assetUnLoadView.pop_front();
    Retire(oldest);
}

void AUILayer::Retire(Ref<AUIView> view) {
    // A caching view is kept without Unload, ready for any later record with the same asset id.
    if (view->IsCaching()) {
        cachedViews[view->data->AssetId].push_back(view);
        return;
    }
    view->Unload();
    Destroy(view->Object(), kSecondsBeforeDestruction);
}

bool AUILayer::SetViewVisibility(bool state) {
    const bool changed = AUIHideable::SetViewVisibility(state);
    AdjustRaycaster();
    return changed;
}

void AUILayer::AdjustRaycaster() {
    // A layer that is hidden, does not block raycasts or has no loaded view ignores the pointer.
    canvas->ignoresPointer = !IsVisible() || !blocksRaycasts || visibleViews.empty();
}

bool AUILayer::IsVisual(const Record& data) const {
    return Lists::Any(visualStackDatas, SameScreenAs(data));
}

std::vector<Ref<AUIView>> AUILayer::GetVisibleViews() const {
    // Walking the stack gives the order from bottom to top; records whose view is not loaded yield
    // null and are dropped.
    auto views = Lists::Select(visualStackDatas, [&](const Record& data) { return GetVisibleView(data->ScreenId()); });
    std::erase(views, nullptr);
    return views;
}

Ref<AUIView> AUILayer::GetCacheView(const std::string& assetId, const std::string& uniqueId) {
    // Asset "Shop" with unique id "default" is looked up as "Shop_default". This has to agree with
    // ScreenId, under which OpenView files the views.
    const Ref<AUIView> loaded = GetVisibleView(assetId + "_" + uniqueId);
    return loaded ? loaded : TakeFromCache(assetId);
}

Ref<AUIView> AUILayer::TakeFromCache(const std::string& assetId) {
    std::vector<Ref<AUIView>>& views = cachedViews[assetId];
    if (views.empty())
        return {};
    // A view leaves the cache when it is handed out, so two records cannot be given the same one.
    const Ref<AUIView> latest = views.back();
    views.pop_back();
    return latest;
}

void AUILayer::Open(const Record& data) {
    // During a pause, a record that obeys it goes to the queue. Otherwise a foreground record
    // leaves the queue and opens on top of whatever is there, and any other record opens only if
    // the stack is empty, or else waits. A screen already in the stack is not pushed twice.
    if (pauseEnterScheduled && data->obeyAllocation) {
        if (!ReplaceScheduled(data))
            Schedule(data);
    } else if (data->Prio == UIPriority::Foreground) {
        std::erase_if(scheduledDatas, SameScreenAs(data));
        if (!IsVisual(data))
            Push(data);
    } else if (!ReplaceScheduled(data) && !IsVisual(data)) {
        IsVisualEmpty() ? Push(data) : Schedule(data);
    }
}

bool AUILayer::ReplaceScheduled(const Record& data) {
    const auto queued = std::ranges::find_if(scheduledDatas, SameScreenAs(data));
    // The new record takes the old one's place in the queue, so asking again does not lose the
    // screen its turn.
    if (queued != scheduledDatas.end())
        *queued = data;
    return queued != scheduledDatas.end();
}

void AUILayer::Schedule(const Record& data) {
    data->SetState(UIState::Scheduled);
    scheduledDatas.push_back(data);
}

void AUILayer::Push(const Record& data) {
    data->SetState(UIState::Visible);
    visualStackDatas.push_back(data);
    OpenView(data);
}

void AUILayer::DequeueNext() {
    if (!IsVisualEmpty() || scheduledDatas.empty())
        return;
    const Record next = scheduledDatas.front();
    scheduledDatas.pop_front();
    Push(next);
}

void AUILayer::SetPauseEnterScheduled(bool isPause) {
    pauseEnterScheduled = isPause;
    if (!isPause)
        DequeueNext();
}

void AUILayer::Close(const Record& data) {
    const Record closing = data; // The caller's may be a reference into the stack or the queue.
    std::erase_if(scheduledDatas, SameScreenAs(closing));
    if (!IsVisual(closing))
        return;
    // The state is set before the records leave the stack, so that a load still running for one of
    // them is refused by Adopt.
    for (const Record& stacked : Lists::Where(visualStackDatas, SameScreenAs(closing)))
        stacked->SetState(UIState::Closed);
    std::erase_if(visualStackDatas, SameScreenAs(closing));
    CloseView(closing);
    DequeueNext();
}

void AUILayer::Clear() {
    // The views are gathered first, because GetVisibleViews finds them through the stack that is
    // emptied next.
    const std::vector<Ref<AUIView>> views = GetVisibleViews();
    scheduledDatas.clear();
    visualStackDatas.clear();
    for (const Ref<AUIView>& view : views)
        Log::Guard(ToString(), [&] { CloseView(view->data); });
    visibleViews = {};
}

Promise<Ref<AUIView>> AUILayer::OpenView(const Record& data) {
    // Loading can outlast the layer, so the callback holds a reference that it tests before use.
    return GetAsset(data).Then([layer = Ref(this), data](const Ref<AUIView>& view) {
        if (!layer)
            return;
        layer->visibleViews.Set(data->ScreenId(), view);
        layer->assetLoadView.push_back(view);
    });
}

Promise<Ref<AUIView>> AUILayer::GetAsset(const Record& data) {
    const Promise<Ref<AUIView>> loaded;
    // A cached view only receives the new record; it skips Adopt and with it the call to Load.
    if (const Ref<AUIView> cached = TakeFromCache(data->AssetId)) {
        cached->data = data;
        loaded.Resolve(cached);
    } else if (data->async) {
        const auto adopt = [layer = Ref(this), data, loaded](const Ref<SceneObject>& object) {
            if (layer)
                layer->Adopt(object, data, loaded);
        };
        AssetLoaderService::InstantiatePrefabAsync(data->AssetId, Object(), true).Then(adopt, loaded.Rejecter());
    } else {
        Adopt(AssetLoaderService::InstantiatePrefab(data->AssetId, Object(), true), data, loaded);
    }
    return loaded;
}

// The record may have been closed, or opened again, while its template was loading.
void AUILayer::Adopt(Ref<SceneObject> object, const Record& data, const Promise<Ref<AUIView>>& loaded) {
    const auto refuse = [&](const std::string& reason) {
        Destroy(object);
        loaded.Reject(Error(reason));
    };
    const Ref<AUIView> view = object ? object->GetComponent<AUIView>() : nullptr;
    if (!view)
        return refuse(Format("[AUILayer]The loaded asset '{0}' doesn't have on it.", data->AssetId));
    // The view stays invisible from here until ShowView, whatever the checks below decide.
    view->SetViewVisibility(false);
    // The state matters as well as the stack: if a screen is closed and opened again during the
    // load, the new record has the same screen id and IsVisual is true for the old one too, but
    // the old one's state is Closed.
    if (!IsVisual(data) || data->State == UIState::Closed)
        return refuse("result.State == Statuses.Rejected || data.UIState == Statuses.Closed");
    if (GetVisibleView(data->ScreenId()))
        return refuse(" or loading this.visibleViews existed!");

    view->data = data;
    object->SetActive(true);
    view->Load();
    loaded.Resolve(view);
}

void AUILayer::ShowView(Ref<AUIView> view) {
    if (!view || GetVisibleView(view->data->ScreenId()) != view)
        return; // Closed in the frame in which it was loaded.
    // The visible event is raised only when the visibility really changes, whereas the show event
    // below is raised each time.
    if (view->SetViewVisibility(true))
        OnVisibleUIEvent.Raise(view);
    view->Show();
    OnShowUIEvent.Raise(view);
    OptimizeVisibleViews();
    AdjustRaycaster();
}

void AUILayer::CloseView(const Record& data) {
    if (const Ref<AUIView> view = GetVisibleView(data->ScreenId())) {
        view->Hide();
        // The view is taken out of the map before the events are raised, so a handler that asks
        // for this screen no longer finds it.
        visibleViews.Remove(data->ScreenId());
        OnHideUIEvent.Raise(view);
        if (view->SetViewVisibility(false))
            OnVisibleUIEvent.Raise(view);
        assetUnLoadView.push_back(view);
    }
    OptimizeVisibleViews();
    AdjustRaycaster();
}

void AUILayer::OptimizeVisibleViews() {
    const std::vector<Ref<AUIView>> views = GetVisibleViews();
    std::deque<Ref<AUIView>> changed;
    bool covered = false;
    // Goes from the top down: views below an Exclude view are hidden unless they are of the kind
    // Stand. With Stand, plain, Exclude and plain from bottom to top, only the second is hidden.
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const UIVisibleType kind = (*view)->data->VisibleType;
        if ((*view)->SetViewVisibility(!covered || kind == UIVisibleType::Stand))
            changed.push_front(*view);
        covered = covered || kind == UIVisibleType::Exclude;
    }
    // The events wait until every view has its final visibility, and push_front above puts them in
    // order from bottom to top.
    for (const Ref<AUIView>& view : changed)
        OnVisibleUIEvent.Raise(view);
    // If the top record's view is still loading, the order of the siblings is left alone; ShowView
    // comes back here once it is loaded.
    if (const auto top = IsVisualEmpty() ? nullptr : GetVisibleView(visualStackDatas.back()->ScreenId()))
        top->Object()->SetAsLastSibling();
}

} // namespace Oxa::UI2
