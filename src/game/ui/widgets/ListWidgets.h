#pragma once

// Shows a long list in a scroll view with a few items, which are its children and are reused as they leave the view.
class KivoCustom_UIWrapContent : public Component {
public:
    // Both ends belong to the list.
    void InitWrapContent(int minIndex, int maxIndex);
    void RefreshAllItem() { m_shown.clear(); }
    void LateUpdate() override;

    float itemSize = 100; // From one item's centre to the next.
    // Takes the item, its place among the children, and the entry that it now stands for.
    Action<Ref<SceneObject>, int, int> onInitializeItem;

private:
    int m_minIndex = 0;
    int m_count = 0;
    std::map<int, int> m_shown; // Child to entry.
};

// An item of a UI_HorisontalList.
class IListData : public Component {
public:
    virtual void SetData(const Json& value) = 0;
};

// A row with one item for each value.
class UI_HorisontalList : public Component {
public:
    void SetData(const std::vector<Json>& values);

    std::string Prefab;
    float Offset = 10;
    float Gap = 10;

private:
    std::vector<Ref<SceneObject>> _items;
};
