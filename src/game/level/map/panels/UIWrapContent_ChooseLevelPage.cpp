/*
 * Keeps a long column of pages scrollable while only those near the window exist. Init takes the
 * slots, whose centres are known beforehand, and from then on each scroll move calls WrapContent,
 * which makes or destroys pages; EnsurePage has the callback fill a new one. Heights count up from
 * the foot of the list, whereas the scroll offset counts down from the top, so both position
 * methods convert with MaxOffset.
 */
#include "game/level/map/panels/UIWrapContent_ChooseLevelPage.h"

#include "game/level/map/panels/ChooseLevelPageItem.h"

namespace {
constexpr float kPageReach = 3000;
constexpr float kButtonBelowMiddle = 60;
} // namespace

void UIWrapContent_ChooseLevelPage::Init(Ref<ScrollView> scrollView, std::vector<WrapContent_ChooseLevelPageData> slots,
                                         float height, RefreshAction refresh) {
    DestroyPages();
    // Subscribes only the first time, when no scroll view was held; a repeated Init would
    // otherwise add a second handler.
    if (!std::exchange(mScroll, scrollView))
        scrollView->onMoved.Add(this, &UIWrapContent_ChooseLevelPage::WrapContent);
    itemArray = std::move(slots);
    onRefreshItem = std::move(refresh);
    m_height = height;
    GetComponent<Widget>()->SetHeight(height);
    scrollView->LayOutNow();
}

Ref<ChooseLevelPageItem> UIWrapContent_ChooseLevelPage::SetCurrentItemPositionY(int itemIndex, int itemBtnIndex) {
    if (itemIndex < 0 || itemIndex >= Lists::Count(itemArray)) {
        SetScrollViewPosition(0);
        return {};
    }
    // The page may be out of reach and not exist yet, but its button is needed for the position.
    EnsurePage(itemIndex);
    const WrapContent_ChooseLevelPageData& slot = itemArray[itemIndex];
    const auto& buttons = slot.page->ItemArray;
    const Ref<ChooseLevelPageItem> button = buttons[std::clamp(itemBtnIndex, 0, Lists::Count(buttons) - 1)];
    // With a button at height 2000 and a window 1000 high, the foot goes to 2000 + 60 - 500 =
    // 1560. The window's middle is then at 2060, 60 above the button.
    SetScrollViewPosition(slot.centerY + button->Object()->LocalPosition().y + kButtonBelowMiddle -
                          mScroll->Height() / 2);
    return button;
}

void UIWrapContent_ChooseLevelPage::SetScrollViewPosition(float heightOfWindowFoot) {
    // Clamped, so near either end of the list the button may stand off the middle.
    mScroll->SetOffset(std::clamp(mScroll->MaxOffset() - heightOfWindowFoot, 0.f, mScroll->MaxOffset()));
    WrapContent();
}

float UIWrapContent_ChooseLevelPage::ScrollViewPosition() const {
    return mScroll->MaxOffset() - mScroll->Offset();
}

void UIWrapContent_ChooseLevelPage::WrapContent() {
    const float windowCenter = ScrollViewPosition() + mScroll->Height() / 2;
    for (int i = 0; i < Lists::Count(itemArray); ++i) {
        // The distance is taken to the page's centre, so the reach must exceed half a window plus
        // half a page, or a page would vanish while partly in view.
        if (std::abs(itemArray[i].centerY - windowCenter) <= kPageReach)
            EnsurePage(i);
        else if (const auto page = std::exchange(itemArray[i].page, nullptr))
            Destroy(page->Object());
    }
}

void UIWrapContent_ChooseLevelPage::EnsurePage(int index) {
    WrapContent_ChooseLevelPageData& slot = itemArray[index];
    if (slot.page)
        return;
    const UiNode page(Templates::Instantiate(slot.pathKey, Object()));
    // Turns a height above the foot into an offset from the middle: in a list 3760 high, a centre
    // at 1130 becomes -750.
    page.Anchor(Side::Center, 0, slot.centerY - m_height / 2).Depth(-index);
    // Stored before the callback, so a call for the same slot from within it finds the page and
    // does not make another.
    slot.page = page;
    onRefreshItem(slot.page, index);
}

void UIWrapContent_ChooseLevelPage::DestroyPages() {
    itemArray.clear();
    Object()->DestroyChildren();
}
