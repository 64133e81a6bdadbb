#pragma once

class ChooseLevelPageContainer;
class ChooseLevelPageItem;

struct WrapContent_ChooseLevelPageData {
    int itemSize = 0;
    std::string pathKey;
    float centerY = 0; // above the foot of the list
    Ref<ChooseLevelPageContainer> page;
};

// The content of the level map's scroll view. Only pages near the window exist as objects.
class UIWrapContent_ChooseLevelPage : public Component {
public:
    using RefreshAction = Action<Ref<ChooseLevelPageContainer>, int>;

    void Init(Ref<ScrollView> scrollView, std::vector<WrapContent_ChooseLevelPageData> slots, float height,
              RefreshAction refresh);
    // Brings a button a little below the middle of the window, and returns it.
    Ref<ChooseLevelPageItem> SetCurrentItemPositionY(int itemIndex, int itemBtnIndex);
    void SetScrollViewPosition(float heightOfWindowFoot);
    float ScrollViewPosition() const;
    void WrapContent();
    void DestroyPages();

private:
    void EnsurePage(int index);

    Ref<ScrollView> mScroll;
    std::vector<WrapContent_ChooseLevelPageData> itemArray;
    RefreshAction onRefreshItem;
    float m_height = 0;
};
