#pragma once

// TODO(league): not built yet.

// The marker over the league's weekly chest.
class Component_Kivo_LeagueChest_Progress : public Component {
public:
    void SetItemIcon(const std::string&) {}
};
