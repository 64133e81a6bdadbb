#pragma once

class ScrollView;

namespace Activity::CollectCard {

// Turns the horizontal scroll view on its object into a pager. The pages are the active children of the view's
// content; a released drag snaps to the page before, the same or the next, and the page shown is reported through
// OnPageChanged. Positions are the view's fraction, 0 at the left end and 1 at the right.
class PageView : public Component {
public:
    // Glide speed: a glide lasts 1 / smooting seconds.
    float smooting = 2;
    // How far past its end a drag is projected.
    float sensitivity = 1;
    Event<int> OnPageChanged;

    const std::vector<float>& posList() const { return m_posList; }
    void SetPosList(std::vector<float> positions) { m_posList = std::move(positions); }

    void InitPageView(float gridWeith, int defaultIndex);
    // Builds the page list one frame later, once the pages are laid out.
    Routine DelayOneFrame(float gridWeith);
    // Jumps to a page without a glide; logs and changes nothing for a page that does not exist.
    void pageTo(int index);
    // Makes a page current without moving.
    void SetPageIndex(int index);
    // Glides to a page; below the first is the last, past the last is the first.
    void SetIndexMove(int index);
    int GetPageCount() const { return int(m_posList.size()); }
    int GetPageIndex() const { return currentPageIndex; }
    bool IsInit() const { return isInit; }
    bool IsGliding() const { return !stopMove; }
    // Only for code that sets the index before it builds the list, as the card panels do.
    void SetCurrentIndexUnbuilt(int index) { currentPageIndex = index; }

    void OnPointerDown();
    void OnPointerUp();
    void OnBeginDrag();
    void OnEndDrag();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void MakeCurrent(int index);
    void StartGlide(float target);
    void OnAnyPress(Ref<SceneObject> object, bool pressed);
    float Position() const;

    Ref<ScrollView> rect;
    Ref<ScrollView> m_watched;
    float targethorizontal = 0;
    bool isDrag = false;
    bool isPointerDown = false;
    std::vector<float> m_posList;
    int currentPageIndex = -1;
    bool stopMove = true;
    float startTime = 0;
    float startDragHorizontal = 0;
    bool isInit = false;
};

} // namespace Activity::CollectCard
