#pragma once

// TODO(camp-visits): not built yet.

// The HUD of a visited camp.
class UIPanel_FriendPanel : public Component {
public:
    void SetPanelForFriends(const std::string&, const std::string&, int, int, int) {}
    void ResizeFriendsPanel() {}
};
