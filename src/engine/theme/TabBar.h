#pragma once

#include "engine/widgets/Button.h"

#include <vector>

// A row of tabs of which one is chosen.
class TabBar : public Component {
public:
    // Raised with the tab's index when the player chooses it.
    Event<int> onSelect;

    Ref<Button> AddTab(const std::string& name, const std::string& term, const std::string& picture = {});
    Ref<Button> Tab(int index) const { return m_tabs.at(index); }
    int Count() const { return static_cast<int>(m_tabs.size()); }
    int Selected() const { return m_selected; }
    void Select(int index, bool notify = false);

private:
    std::vector<Ref<Button>> m_tabs;
    int m_selected = 0;
};
