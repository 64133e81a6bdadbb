#include "game/ui/widgets/ListWidgets.h"

void KivoCustom_UIWrapContent::InitWrapContent(int minIndex, int maxIndex) {
    m_minIndex = minIndex;
    m_count = maxIndex - minIndex + 1;
    RefreshAllItem();
}

void KivoCustom_UIWrapContent::LateUpdate() {
    const auto view = Object()->GetComponentInParent<ScrollView>();
    const auto items = Object()->Children();
    if (!view || items.empty())
        return;
    const bool vertical = view->axis == ScrollView::Axis::Vertical;
    const UiNode content(Object());
    vertical ? content.Height(itemSize * m_count) : content.Width(itemSize * m_count);

    const int itemCount = static_cast<int>(items.size());
    const int first = std::max(0, static_cast<int>(view->Offset() / itemSize));
    for (int entry = first; entry < first + itemCount; ++entry) {
        const int child = entry % itemCount;
        items[child]->SetActive(entry < m_count);
        if (entry >= m_count || (m_shown.contains(child) && m_shown[child] == entry))
            continue;
        m_shown[child] = entry;
        const UiNode item(items[child]);
        vertical ? item.Anchor(Side::Top, 0, -itemSize * entry) : item.Anchor(Side::Left, itemSize * entry, 0);
        onInitializeItem(items[child], child, m_minIndex + entry);
    }
}

void UI_HorisontalList::SetData(const std::vector<Json>& values) {
    for (; _items.size() > values.size(); _items.pop_back())
        Destroy(_items.back());
    while (_items.size() < values.size())
        _items.push_back(UiNode(Object()).Template(Prefab).At(Offset + Gap * static_cast<float>(_items.size()), 0));
    for (size_t i = 0; i < values.size(); ++i) {
        for (const auto& item : _items[i]->GetComponents<IListData>())
            item->SetData(values[i]);
    }
}
