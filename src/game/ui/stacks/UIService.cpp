/*
 * Builds the root object with its four layers and routes requests to open or close a view to the
 * layer of the given type. Layers register themselves here, and a relay for the type passes their
 * events on to the service's own events. The popup helpers look views up by screen id and end in
 * the same open and close calls.
 */
#include "game/ui/stacks/UIService.h"

#include "game/core/assets/AssetLoaderService.h"

namespace Oxa::UI2 {

namespace {

constexpr const char* kRootTemplate = "GameUIRoot";
constexpr float kCameraDepth = 12; // In front of both roots of UIManager.

template <class Layer>
void AddLayer(Ref<UiRoot> canvas, int sortOrder) {
    const Ref<SceneObject> object = canvas->AddLayer("Layer", sortOrder)->Object();
    // The object is first made under a placeholder name, then takes the name its layer component
    // reports.
    object->SetName(object->AddComponent<Layer>()->ToString());
}

void BuildRoot(Ref<SceneObject> root) {
    const Ref<UiRoot> canvas = UiRoot::Create("Canvas", kCameraDepth, root);
    canvas->camera->layerMask = 0;
    AddLayer<HudLayer>(canvas, 0);
    AddLayer<PopupLayer>(canvas, 100);
    AddLayer<FlyLayer>(canvas, 200);
    AddLayer<TopLayer>(canvas, 300);
}

} // namespace

REGISTER_TEMPLATE(kRootTemplate, BuildRoot);

Promise<> UIService::Initialize() {
    const Promise<> ready;
    const auto keep = [ready](const Ref<SceneObject>& root) {
        root->KeepAcrossScenes();
        // The flag is set before the promise resolves, so whoever waits on it already finds it
        // true.
        HasInitSuccess = true;
        ready.Resolve();
    };
    // A failed load rejects the returned promise and leaves HasInitSuccess as it was.
    AssetLoaderService::InstantiatePrefabAsync(kRootTemplate, {}).Then(keep, ready.Rejecter());
    return ready;
}

void UIService::Register(Ref<AUILayer> layer, UILayerType type) {
    if (GetUILayer(type))
        return;
    // The pointer stays valid when other types are added, because std::map does not move its
    // entries. The lambdas capture the type alone.
    const Ref<Relay> relay = &panelLayers[type];
    relay->layer = layer;
    layer->OnShowUIEvent.Add(relay, [type](Ref<AUIView> view) { OnShowUIEvent.Raise(type, view); });
    layer->OnHideUIEvent.Add(relay, [type](Ref<AUIView> view) { OnHideUIEvent.Raise(type, view); });
    layer->OnVisibleUIEvent.Add(relay, [type](Ref<AUIView> view) { OnVisibleUIEvent.Raise(type, view); });
}

void UIService::Unregister(Ref<AUILayer> layer, UILayerType type) {
    // A layer that was refused as a duplicate can't remove the one in place. Erasing the entry
    // destroys the relay and with it the listeners.
    if (GetUILayer(type) == layer)
        panelLayers.erase(type);
}

void UIService::Open(UILayerType type, const Record& data) {
    if (const auto layer = GetUILayer(type)) {
        layer->Open(data);
        OnOpenUIEvent.Raise(type, data);
    }
}

void UIService::Close(UILayerType type, const Record& data) {
    const auto layer = GetUILayer(type);
    if (!layer)
        return;
    layer->Close(data);
    OnCloseUIEvent.Raise(type, data);
    // The layer is asked after the close listeners have run, so a view that one of them opens can
    // still count.
    if (layer->IsVisualEmpty())
        OnAllUIClosed.Raise(type);
}

void UIService::ShowUIEnqueue(const Record& data) {
    // This changes the caller's own record, which keeps that priority afterwards.
    data->SetPriority(UIPriority::Enqueue);
    ShowUI(data);
}

void UIService::HideUI(const std::string& assetId, const std::string& uniqueId) {
    if (const Ref<AUIView> view = FindPopup(assetId, uniqueId))
        HideUI(view->data);
}

void UIService::HideAllUI() {
    if (const auto layer = GetUILayer(UILayerType::Popup)) {
        layer->Clear();
        // Clearing raises this event once and does not raise OnCloseUIEvent here for the views.
        OnAllUIClosed.Raise(UILayerType::Popup);
    }
}

Ref<AUIView> UIService::GetTopPopUI() {
    const auto layer = GetUILayer(UILayerType::Popup);
    const auto views = layer ? layer->GetVisibleViews() : std::vector<Ref<AUIView>>();
    return views.empty() ? nullptr : views.back();
}

Ref<AUIView> UIService::FindPopup(const std::string& assetId, const std::string& uniqueId) {
    const auto layer = GetUILayer(UILayerType::Popup);
    // The key must be built as in UIDataBase::ScreenId: "Shop" with "default" gives
    // "Shop_default".
    return layer ? layer->GetVisibleView(assetId + "_" + uniqueId) : nullptr;
}

} // namespace Oxa::UI2
