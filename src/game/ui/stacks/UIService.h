#pragma once

// A second panel stack, apart from UIManager: four layers, each with its own queue and stack of views.
namespace Oxa::UI2 {

enum class UILayerType { Hud = 1, Popup, Fly, Top };
enum class UIPriority { Enqueue, Foreground };
enum class UIState { None, Scheduled, Visible, Closed };
// An Exclude view hides the views below it, except those that Stand. An Attach view hides nothing.
enum class UIVisibleType { Exclude, Attach, Stand };

// The open record of a view. Records with the same screen id stand for the same screen.
struct ViewRecord {
    virtual ~ViewRecord() = default;
    std::string ScreenId() const { return AssetId + "_" + UniqueId; }

    std::string AssetId; // The view's template.
    std::string UniqueId = "default";
    UIPriority Prio = UIPriority::Foreground;
    UIState State = UIState::None;
    UIVisibleType VisibleType = UIVisibleType::Exclude;
    bool obeyAllocation = true; // Waits while its layer lets nothing in.
};

class AUIView : public Component {
public:
    virtual void Load() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Unload() {}

    // True when that changed something.
    bool SetViewVisibility(bool state);
    bool IsVisible() const { return Object()->IsActiveSelf(); }
    void ClosePanel();

    Shared<ViewRecord> data;
    bool caching = false; // Kept for reuse when it is closed.
};

class AUILayer : public Component {
public:
    void Update() override;

    void Open(const Shared<ViewRecord>& data);
    void Close(const Shared<ViewRecord>& data);
    void Clear();
    void SetPauseEnterScheduled(bool isPause);
    bool IsVisualEmpty() const { return m_stack.empty(); }
    Ref<AUIView> GetVisibleView(const std::string& screenId) const;
    // From the bottom to the top.
    const std::vector<Ref<AUIView>>& GetVisibleViews() const { return m_stack; }

    UILayerType type = UILayerType::Popup;

private:
    void Schedule(const Shared<ViewRecord>& data);
    void DequeueNext();
    void OpenView(const Shared<ViewRecord>& data);
    void CloseView(Ref<AUIView> view);
    Ref<AUIView> TakeOrCreateView(const Shared<ViewRecord>& data);
    void OptimizeVisibleViews();

    std::deque<Shared<ViewRecord>> m_scheduled;
    std::vector<Ref<AUIView>> m_stack, m_toShow, m_cache;
    bool pauseEnterScheduled = false;
};

class UIService {
public:
    // Makes the layers under a widget.
    static void Initialize(Ref<SceneObject> root);
    static Ref<AUILayer> GetUILayer(UILayerType type) { return panelLayers[type]; }
    static void Open(UILayerType type, const Shared<ViewRecord>& data);
    static void Close(UILayerType type, const Shared<ViewRecord>& data);

    // These work on the popup layer.
    static void ShowUI(const Shared<ViewRecord>& data) { Open(UILayerType::Popup, data); }
    static void ShowUIEnqueue(const Shared<ViewRecord>& data);
    static void HideUI(const Shared<ViewRecord>& data) { Close(UILayerType::Popup, data); }
    static void HideAllUI();
    static Ref<AUIView> GetTopPopUI();
    static bool IsHavePopUI() { return static_cast<bool>(GetTopPopUI()); }

    static inline Event<UILayerType, Shared<ViewRecord>> OnOpenUIEvent, OnCloseUIEvent;
    static inline Event<UILayerType, Ref<AUIView>> OnShowUIEvent, OnHideUIEvent, OnVisibleUIEvent;
    static inline Event<UILayerType> OnAllUIClosed;

private:
    static inline std::map<UILayerType, Ref<AUILayer>> panelLayers;
};

} // namespace Oxa::UI2
