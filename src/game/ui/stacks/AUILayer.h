#pragma once

#include "game/core/patterns/Promise.h"
#include "game/ui/stacks/AUIView.h"

NAMED_ENUM(UILayerType, Hud = 1, Popup = 2, Fly = 3, Top = 4);

namespace Oxa::UI2 {

// One layer of views. It queues open requests, loads the views of its stack, decides which of them are visible, and
// caches or destroys those that close.
class AUILayer : public AUIHideable {
public:
    using Record = Shared<UIDataBase>;

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    bool SetViewVisibility(bool state) override;
    std::string ToString() const { return Concat(type, "PanelLayer"); }

    void Open(const Record& data);
    void Close(const Record& data);
    virtual void Clear();
    // While it is on, records that obey it are queued whatever their priority.
    void SetPauseEnterScheduled(bool isPause);

    bool IsVisualEmpty() const { return visualStackDatas.empty(); }
    bool IsVisual(const Record& data) const;
    // The loaded views of the stack, from the bottom to the top.
    std::vector<Ref<AUIView>> GetVisibleViews() const;
    Ref<AUIView> GetVisibleView(const std::string& screenId) const { return visibleViews.Get(screenId); }
    // That screen's loaded view, or else one that is taken out of the cache.
    Ref<AUIView> GetCacheView(const std::string& assetId, const std::string& uniqueId);

    int GetCanvasSortOrder() const { return canvas->layerDepth.value_or(0); }
    void SetCanvasSortOrder(int order) { canvas->layerDepth = order; }
    void ResetCanvasSortOrder() { SetCanvasSortOrder(defaultCanvasSortOrder); }

    const UILayerType type;
    // In a window narrower than 16:9, shrinks the layer so that it keeps that width.
    bool adjustScaleBasedOnRatio = true;
    Event<Ref<AUIView>> OnShowUIEvent, OnHideUIEvent, OnVisibleUIEvent;

protected:
    explicit AUILayer(UILayerType layerType) : type(layerType) {}

    virtual Promise<Ref<AUIView>> OpenView(const Record& data);
    virtual void CloseView(const Record& data);
    virtual void ShowView(Ref<AUIView> view);

private:
    bool ReplaceScheduled(const Record& data);
    void Schedule(const Record& data);
    void Push(const Record& data);
    void DequeueNext();
    Promise<Ref<AUIView>> GetAsset(const Record& data);
    void Adopt(Ref<SceneObject> object, const Record& data, const Promise<Ref<AUIView>>& loaded);
    Ref<AUIView> TakeFromCache(const std::string& assetId);
    void Retire(Ref<AUIView> view);
    void OptimizeVisibleViews();
    void AdjustRaycaster();
    void FitToScreen();

    std::deque<Record> scheduledDatas;
    std::vector<Record> visualStackDatas;                         // Bottom first.
    OrderedMap<std::string, Ref<AUIView>> visibleViews;           // By screen id.
    std::map<std::string, std::vector<Ref<AUIView>>> cachedViews; // By asset id.
    std::vector<Ref<AUIView>> assetLoadView;                      // To be shown at the next frame.
    std::deque<Ref<AUIView>> assetUnLoadView;                     // Retired one a frame.
    Ref<WidgetPanel> canvas;
    int defaultCanvasSortOrder = 0;
    bool pauseEnterScheduled = false;
};

template <UILayerType kType>
class LayerOfType : public AUILayer {
public:
    LayerOfType() : AUILayer(kType) {}
};

using HudLayer = LayerOfType<UILayerType::Hud>;
using PopupLayer = LayerOfType<UILayerType::Popup>;
using FlyLayer = LayerOfType<UILayerType::Fly>;
using TopLayer = LayerOfType<UILayerType::Top>;

} // namespace Oxa::UI2
