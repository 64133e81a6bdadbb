/*
 * Builds a row of tab buttons and repaints them all whenever the choice changes.
 */
#include "engine/theme/TabBar.h"

#include "engine/theme/UiNode.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

Ref<Button> TabBar::AddTab(const std::string& name, const std::string& term, const std::string& picture) {
    const UiNode tab = UiNode(Object(), this).Card(name).AsRow().Gap(10).Padding(26, 8).MinSize(150).Height(84);
    // `Count()` is read before the tab is stored, so the first tab gets index 0.
    tab.OnClick([this, index = Count()] { Select(index, true); });
    if (!picture.empty())
        tab.Image("Icon", picture, 56);
    tab.Label("Label").Term(term).OneLine();
    m_tabs.push_back(tab);
    // Paints the new tab to match the current choice, without raising the event.
    Select(m_selected);
    return m_tabs.back();
}

void TabBar::Select(int index, bool notify) {
    m_selected = index;
    for (int i = 0; i < Count(); ++i) {
        m_tabs[i]->GetComponent<Image>()->picture = i == index ? "Theme_TabOn" : "Theme_TabOff";
        m_tabs[i]->Caption()->SetColor(i == index ? Theme::kInk : Theme::kFaintInk);
    }
    // Raised last, so a handler already sees the new `Selected()`.
    if (notify)
        onSelect.Raise(index);
}
