#pragma once

// Shows a long or endless list with a few items, which are its children and are reused as they leave the view. It
// stands on the content of a scroll view. An entry's real index counts up to the right and upwards, so a list that
// runs down has the indices 0, -1, -2...
class KivoCustom_UIWrapContent : public Component {
public:
    static constexpr int kNoIndex = -999999;

    void OnStart() override;

    // Both ends belong to the list; equal ends make it endless.
    void InitWrapContent(int firstIndex, int lastIndex);
    // From now on an item's real index is its place among items of these sizes, which must be even.
    void SetItemSize(const std::vector<int>& itemsize);
    int GetItemRealIndex(Ref<SceneObject> itemTran) const;
    void RefreshAllItem();

    void SortBasedOnScrollMovement();
    void WrapContent();

    int itemSize = 100;      // From one item's centre to the next.
    bool cullContent = true; // Deactivates the items that are out of view.
    bool hideInactive = false;
    int minIndex = 0;
    int maxIndex = 0;
    // Takes the item, its place among the children, and its real index.
    Action<Ref<SceneObject>, int, int> onInitializeItem;

private:
    bool IsHorizontal() const { return m_scroll->axis == ScrollView::Axis::Horizontal; }
    float Along(Vec3 point) const { return IsHorizontal() ? point.x : point.y; }
    int IndexAt(float position) const { return Math::RoundToInt(position / itemSize); }
    bool IsInRange(int index) const { return minIndex == maxIndex || (index >= minIndex && index <= maxIndex); }
    void Place(Ref<SceneObject> item, float position) const;
    void SpanTheRange();
    void ResetChildPositions();
    float WrappedPosition(float position, float center) const;
    void UpdateItem(Ref<SceneObject> item, int index);

    Ref<ScrollView> m_scroll;
    std::vector<Ref<SceneObject>> m_children;
    std::vector<int> itemSizeList;
    bool isItemSizeDifferent = false;
    bool m_firstTime = true;
};

// A row with one item for each value, handed to every component of the item that implements IListData.
class UI_HorisontalList : public Component {
public:
    void SetData(const std::vector<Json>& values);
    void CreateElement();

    std::string Prefab;
    float Offset = 10;
    float Gap = 10;

private:
    std::vector<Ref<SceneObject>> _items;
};

// Holds the scroll view on its object at its start for the first few frames in which it has items.
class ScrollView_StartItemsFlushAtOrigin : public Component {
public:
    void OnCreate() override;
    void Update() override;

private:
    void Retire();

    Ref<ScrollView> m_scrollView;
    Ref<Widget> m_grid;
    int m_updateCount = 0;
};
