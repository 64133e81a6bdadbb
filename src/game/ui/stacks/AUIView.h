#pragma once

// A second panel stack, apart from UIManager: four layers, each with its own queue and stack of views.
namespace Oxa::UI2 {

enum class UIPriority { Enqueue, Foreground };
enum class UIState { None, Scheduled, Visible, Closed };
// An Exclude view hides the views below it, except those that Stand. An Attach view hides nothing.
enum class UIVisibleType { Exclude, Attach, Stand };

// The open record of a view. Records with the same screen id stand for the same screen.
class UIDataBase {
public:
    UIDataBase(std::string assetId, UIPriority prio, UIVisibleType visibleType = UIVisibleType::Exclude)
        : AssetId(std::move(assetId)), Prio(prio), VisibleType(visibleType) {}
    UIDataBase(std::string assetId, std::string uniqueId, UIPriority prio)
        : AssetId(std::move(assetId)), UniqueId(std::move(uniqueId)), Prio(prio) {}
    virtual ~UIDataBase() = default;

    std::string ScreenId() const { return AssetId + "_" + UniqueId; }

    void SetUniqueId(const std::string& value) { UniqueId = value; }
    void SetPriority(UIPriority value) { Prio = value; }
    void SetState(UIState value) { State = value; }
    void SetVisibleType(UIVisibleType value) { VisibleType = value; }
    void SetAsync(bool value) { async = value; }
    void SetObeyAllocation(bool value) { obeyAllocation = value; }

    std::string AssetId; // The view's template.
    std::string UniqueId = "default";
    UIPriority Prio;
    UIState State = UIState::None;
    UIVisibleType VisibleType = UIVisibleType::Exclude;
    bool async = true;
    bool obeyAllocation = true; // Waits while its layer lets nothing in.
};

// Shows and hides the widget on its object, which stays active.
class AUIHideable : public Component {
public:
    // True when that changed something.
    virtual bool SetViewVisibility(bool state);
    bool IsVisible() const { return isVisible; }

    bool blocksRaycasts = true; // Takes the pointer while it is visible.

private:
    bool isVisible = true;
};

class AUIView : public AUIHideable {
public:
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Unload() = 0;

    std::string ToString() const { return data->ScreenId(); }
    bool IsCaching() const { return caching; }

    Shared<UIDataBase> data;
    bool caching = false; // Kept for reuse when it is closed.
};

// A view with the children "MainGroup" and "MaskGroup".
class UIPanelBase : public AUIView {
public:
    void OnCreate() override;

    virtual void SetMaskGroupAlpha(bool show);
    virtual void SetMainGroupAlpha(bool show);
    virtual void ClosePanel();

    Ref<Widget> _maskGroup;
    Ref<Widget> _mainGroup;
    Ref<Button> closeBtn;
};

} // namespace Oxa::UI2
