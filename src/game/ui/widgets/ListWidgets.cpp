/*
 * Shows lists in scroll views: one reuses a few children for many entries, one makes a child for
 * each value, and a helper holds a view at its start. The wrapping list gathers and orders its
 * children, sizes the content to the range and places the items. From then on each scroll movement
 * runs WrapContent, which moves items by whole rounds and reports their new entries through
 * onInitializeItem. The range, itemSize and that callback should be in place before the first
 * layout, which OnStart does.
 */
#include "game/ui/widgets/ListWidgets.h"

#include "game/ui/text/GuiManager.h"
#include "game/ui/widgets/IListData.h"

void KivoCustom_UIWrapContent::OnStart() {
    SortBasedOnScrollMovement();
    if (!m_scroll)
        return;
    WrapContent();
    m_scroll->onMoved.Add(this, &KivoCustom_UIWrapContent::WrapContent);
    m_firstTime = false;
}

void KivoCustom_UIWrapContent::InitWrapContent(int firstIndex, int lastIndex) {
    minIndex = firstIndex;
    maxIndex = lastIndex;
    SetEnabled(true);
    // Before OnStart only the range is stored, and OnStart lays the list out with it. Later calls
    // lay it out again at once, back at entry 0.
    if (m_firstTime)
        return;
    SortBasedOnScrollMovement();
    WrapContent();
}

void KivoCustom_UIWrapContent::SortBasedOnScrollMovement() {
    m_scroll = GetComponentInParent<ScrollView>();
    if (!m_scroll || itemSize <= 0)
        return;
    // An item that is merely culled still belongs to the list.
    m_children = Lists::Where(Object()->Children(), [&](Ref<SceneObject> child) {
        return !hideInactive || child->IsActiveSelf() || Lists::Contains(m_children, child);
    });
    // A list that runs down is sorted from the highest position to the lowest, so its first child
    // is the top one. Children at equal positions keep their order.
    const float direction = IsHorizontal() ? 1 : -1;
    std::ranges::stable_sort(m_children, {},
                             [&](Ref<SceneObject> child) { return direction * Along(child->LocalPosition()); });
    SpanTheRange();
    ResetChildPositions();
}

// Makes the content as long as the list, with the entry 0 on its origin, and scrolls to that entry.
void KivoCustom_UIWrapContent::SpanTheRange() {
    constexpr int kEndlessReach = 5000; // Entries each way: as far as a position stays exact to a fraction of a unit.
    const int low = minIndex == maxIndex ? -kEndlessReach : minIndex;
    const int high = minIndex == maxIndex ? kEndlessReach : maxIndex;
    // A row from 0 to 9 with itemSize 100 is 1000 wide with its pivot at 0.05, which puts entry
    // 0's centre 50 from the left edge. A column from -9 to 0 has its pivot at 0.95, with entry 0
    // as far below the top.
    const float count = std::max(high - low + 1, 1);
    const Ref<Widget> content = GetComponent<Widget>();
    content->flow = {};
    (IsHorizontal() ? content->pivot.x : content->pivot.y) = (0.5f - low) / count;
    IsHorizontal() ? content->SetWidth(count * itemSize) : content->SetHeight(count * itemSize);
    // The distance from the start of the content to entry 0: a row that begins at -3 scrolls 300
    // for items of 100.
    m_scroll->SetOffset(static_cast<float>(IsHorizontal() ? -low : high) * itemSize);
    m_scroll->PlaceContent();
}

void KivoCustom_UIWrapContent::ResetChildPositions() {
    for (int i = 0; i < Lists::Count(m_children); ++i) {
        // The range is not looked at here; WrapContent, which follows, hides items beyond its ends
        // if cullContent is set.
        Place(m_children[i], static_cast<float>(IsHorizontal() ? i : -i) * itemSize);
        UpdateItem(m_children[i], i);
    }
}

void KivoCustom_UIWrapContent::Place(Ref<SceneObject> item, float position) const {
    item->SetLocalPosition(IsHorizontal() ? Vec2(position, 0) : Vec2(0, position));
}

// Whole rounds of the items towards the middle of the view, for as long as the list goes on.
float KivoCustom_UIWrapContent::WrappedPosition(float position, float center) const {
    // Five items of 100 make a round of 500. With the view's middle at 100, an item at -200 is 300
    // away, more than 250, and moves to 300.
    const float round = static_cast<float>(itemSize) * m_children.size();
    while (std::abs(position - center) > round / 2) {
        const float candidate = position + std::copysign(round, center - position);
        // At the end of the list the item stays where it was instead of taking an entry that does
        // not exist.
        if (!IsInRange(IndexAt(candidate)))
            break;
        position = candidate;
    }
    return position;
}

void KivoCustom_UIWrapContent::WrapContent() {
    const float center = Along(Object()->InverseTransformPoint(m_scroll->WorldRect().Center()));
    // One item more than half the view, so an item is still active while part of it shows: a view
    // of 400 with items of 100 reaches 300.
    const float reach = Along(m_scroll->Size()) / 2 + itemSize;
    for (int i = 0; i < Lists::Count(m_children); ++i) {
        const Ref<SceneObject> item = m_children[i];
        const float position = WrappedPosition(Along(item->LocalPosition()), center);
        // Only an item that moved has a new entry, so the others are not filled again.
        if (position != Along(item->LocalPosition())) {
            Place(item, position);
            UpdateItem(item, i);
        }
        const Ref<SceneObject> pressed = UiPointer::Pressed();
        // An item under a press stays active even out of view, as the press would otherwise lose
        // its object in the middle of a drag.
        if (cullContent && !(pressed && (pressed == item || pressed->IsChildOf(item))))
            item->SetActive(std::abs(position - center) < reach && IsInRange(IndexAt(position)));
    }
}

void KivoCustom_UIWrapContent::UpdateItem(Ref<SceneObject> item, int index) {
    if (onInitializeItem)
        onInitializeItem(item, index, GetItemRealIndex(item));
}

int KivoCustom_UIWrapContent::GetItemRealIndex(Ref<SceneObject> itemTran) const {
    const float position = Along(itemTran->LocalPosition());
    if (!isItemSizeDifferent)
        return IndexAt(position);
    if (itemSizeList.empty())
        Log::Error("itemSizeList为空或没有值");
    for (int i = 0, offset = 0; i < Lists::Count(itemSizeList); ++i) {
        // Neighbouring centres lie half of both sizes apart: 100 and 200 give the offsets 0 and
        // 150. Even sizes keep this whole number exact, which the comparison below needs.
        offset += i == 0 ? 0 : (itemSizeList[i - 1] + itemSizeList[i]) / 2;
        if (offset == Math::RoundToInt(position))
            return i;
    }
    // No centre lies at this position.
    return kNoIndex;
}

void KivoCustom_UIWrapContent::RefreshAllItem() {
    // Does nothing until OnStart has laid the list out. After that onInitializeItem must be set,
    // as it is called unchecked.
    for (int i = 0; !m_firstTime && i < Object()->ChildCount(); ++i)
        onInitializeItem(Object()->Child(i), i, IndexAt(Along(Object()->Child(i)->LocalPosition())));
}

void KivoCustom_UIWrapContent::SetItemSize(const std::vector<int>& itemsize) {
    isItemSizeDifferent = true;
    if (Lists::Any(itemsize, [](int size) { return size % 2 != 0; }))
        Log::Error("请将所有int值设置为偶数");
    else
        itemSizeList = itemsize;
}

void UI_HorisontalList::SetData(const std::vector<Json>& values) {
    // Surplus items go from the end; the rest are kept and take the new values.
    for (; _items.size() > values.size(); _items.pop_back())
        Destroy(_items.back());
    for (size_t i = 0; i < values.size(); ++i) {
        if (i == _items.size())
            CreateElement();
        for (const Ref<Component>& part : _items[i]->GetComponents<Component>())
            if (auto* item = dynamic_cast<IListData*>(&*part))
                item->SetData(values[i]);
    }
}

void UI_HorisontalList::CreateElement() {
    // Placed by the number of items so far: with the defaults the third one stands at 10 + 10 * 2
    // = 30.
    _items.push_back(UiNode(Object()).Template(Prefab).At(Offset + Gap * static_cast<float>(_items.size()), 0));
}

void ScrollView_StartItemsFlushAtOrigin::OnCreate() {
    m_scrollView = GetComponent<ScrollView>();
    m_grid = m_scrollView ? m_scrollView->content : nullptr;
    if (m_grid)
        return;
    GuiManager::ErrorMessage(
        m_scrollView ? "ScrollView_StartItemsFlushAtOrigin was not on an object with a UIGrid as a Child Component."
                     : "ScrollView_StartItemsFlushAtOrigin was not on an object with a UIScrollView Component.");
    Retire();
}

void ScrollView_StartItemsFlushAtOrigin::Update() {
    constexpr int kFramesHeld = 5;
    // Frames without items do not count, so a list that is filled late is still held for its five
    // frames.
    if (m_grid->Object()->ChildCount() == 0)
        return;
    m_scrollView->ResetPosition();
    if (++m_updateCount == kFramesHeld)
        Retire();
}

void ScrollView_StartItemsFlushAtOrigin::Retire() {
    // Disabled first, so that Update stops even if the destruction takes effect later.
    SetEnabled(false);
    Destroy(Ref<Component>(this));
}
