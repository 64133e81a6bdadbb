#pragma once

#include "game/services/promotion/CrossPromotionSystem.h"
#include "game/ui/framework/ShadeGuard.h"

class ScrollView;

namespace Oxa::CrossPromotion {

// Scales its object up and down by 5 % without end while it is enabled.
class ButtonBreath : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// The app-specific block inside a carousel cell: its picture, a description and the play-now button.
class DrennicUI_ResumePromotion_BottomItem : public Component {
public:
    // The layout of every app's block; the picture is the app's own.
    static void Build(PanelBuilder<DrennicUI_ResumePromotion_BottomItem>& ui, const std::string& picture);

    Ref<Widget> rectTran;
    Ref<Button> btn;
    Ref<Label> txt_playNow;
    Ref<Label> txt_desc;
};

// An app's name with a button that opens its promotion link, for templates that want one.
class DrennicUI_ResumePromotion_MiddleItem : public Component {
public:
    static void Build(PanelBuilder<DrennicUI_ResumePromotion_MiddleItem>& ui);

    void SetItem();
    void SetItem(const AppInfo& info);

    Ref<Label> txt_Name;
    Ref<Button> btn;
    AppInfo appInfo;
};

// One cell of the carousel: it makes the block that its app's template names, and binds it.
class DrennicUI_ResumePromotion_BottomItemRoot : public Component {
public:
    static constexpr float kCellSize = 1472;
    static constexpr float kCellHeight = 560;
    static constexpr const char* kTemplateKey = "DrennicPrefabs/DrennicUI_ResumePromotion_BottomItemRoot";

    static void Build(PanelBuilder<DrennicUI_ResumePromotion_BottomItemRoot>& ui);
    void SetData(const AppInfo& appInfo);

    Ref<Widget> rectTran;
    AppInfo _appInfo;
    Ref<SceneObject> gO;
    std::string bottomInfo;
    Ref<DrennicUI_ResumePromotion_BottomItem> bottomItem;
};

// A horizontal list of equal cells over a scroll view, filled by a data source, which can jump to a cell with a
// tween and tells when scrolling or a tween has come to rest.
class CellScroller : public Component {
public:
    class Source {
    public:
        virtual ~Source() = default;
        virtual int GetNumberOfCells() = 0;
        virtual float GetCellViewSize(int dataIndex) = 0;
        virtual Ref<SceneObject> GetCellView(int dataIndex) = 0;
    };

    Ref<ScrollView> view;
    Ref<Widget> content;
    Source* Delegate = nullptr;
    float startCellViewBias = 0;
    Event<> scrollerScrollingStopped;
    Event<> scrollerTweeningStopped;

    // A free cell made from the template, or a new one.
    Ref<SceneObject> GetCellView(const std::string& templateKey);
    // Asks the source again for every cell and moves to that fraction of the way.
    void ReloadData(float scrollPositionFactor = 0);
    // The cell that stands in the view's first place.
    int StartDataIndex() const;
    int NumberOfCells() const { return static_cast<int>(m_cells.size()); }
    Ref<SceneObject> CellAt(int dataIndex) const;
    bool IsTweening() const { return static_cast<bool>(m_tween); }
    void JumpToDataIndex(int dataIndex, float tweenSeconds, Ease ease);

    void LateUpdate() override;

private:
    std::vector<Ref<SceneObject>> m_cells;
    std::vector<std::pair<std::string, Ref<SceneObject>>> m_free;
    // The template that each cell was made from.
    std::map<const SceneObject*, std::string> m_keys;
    TweenHandle m_tween;
    bool m_wasMoving = false;
};

// One row of the carousel.
struct BottomScrollItem {
    AppInfo appInfo;
};

// Pages the carousel by one cell for each flick.
class BottomFlickSnap : public Component {
public:
    void OnStart() override;
    void OnBeginDrag();
    void OnEndDrag();
    // The pointer's positions at the two ends of a drag, in pixels.
    void OnBeginDrag(Vec2 position);
    void OnEndDrag(Vec2 position);

    Ref<CellScroller> scroller;
    Ease snapTweenType = Ease::OutQuad;
    float snapTweenTime = 0.3f;
    int MaxDataElements = 0;

private:
    bool _isDragging = false;
    Vec2 _dragStartPosition;
    int _currentIndex = -1;
};

// The carousel: the source of its cells, its title and its auto-advance.
class BottomScroll : public Component, public CellScroller::Source {
public:
    void OnStart() override;
    void OnDestroy() override;
    void SetData(std::vector<BottomScrollItem> data);

    int GetNumberOfCells() override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(int) override { return DrennicUI_ResumePromotion_BottomItemRoot::kCellSize; }
    Ref<SceneObject> GetCellView(int dataIndex) override;

    const std::vector<BottomScrollItem>& Data() const { return _data; }
    DateTimeOffset ScrollTime() const { return _scrollTime; }

    Ref<CellScroller> _scroller;
    Ref<BottomFlickSnap> flickSnap;
    std::string cellViewPrefab = DrennicUI_ResumePromotion_BottomItemRoot::kTemplateKey;
    Ref<Widget> _canvasRectTran;
    Ref<Label> txt_Title;

private:
    static Routine AutoNext(Ref<BottomScroll> self);
    void ShowTitle();
    void OnScrollingStopped();
    void OnTweeningStopped();

    std::vector<BottomScrollItem> _data;
    DateTimeOffset _scrollTime = DateTimeOffset::MinValue();
    bool _started = false;
    RoutineHandle _autoNext;
};

// The panel that slides up with the carousel of the publisher's other apps.
class DrennicUI_ResumePromotion : public Component {
public:
    static constexpr int TARGET_ANCHORPOS_Y = 400;

    static void Build(PanelBuilder<DrennicUI_ResumePromotion>& ui);
    void OnEnable() override;
    void LateUpdate() override;
    // Slides the panel away; once it is on its way, again does nothing.
    void Close();
    // As a panel's shade does, the background closes the panel only once it has slid up and a double click on what
    // opened it is over.
    bool TakesShadeTap() const { return m_shade.TakesTap(!m_showing && !m_hiding); }

    Ref<Widget> _tweenRectTran;
    Ref<Widget> _canvasGroup;
    Ref<Button> btn_Bg;
    Ref<Button> btn_close;
    Ref<BottomScroll> bottomScroller;
    bool isVertical = false;

private:
    void SetAnchoredY(float y);
    float AnchoredY() const;
    // Moves the sheet from one height to another, then runs `done` on it if the panel still stands.
    void Slide(float fromY, float toY, float seconds, void (DrennicUI_ResumePromotion::*done)());
    void EndShowing() { m_showing = false; }
    void CloseNow();

    float m_fitScale = 1;
    bool m_showing = false;
    bool m_hiding = false;
    ShadeGuard m_shade;
};

} // namespace Oxa::CrossPromotion
