#pragma once

class Image;

// The chest that floats over the home camp while the club's weekly chest waits to be collected; a tap takes the
// player to it.
class Component_Kivo_LeagueChest_Progress : public Component {
public:
    // Shows the object as the icon and makes it open the chest.
    void SetItemIcon(const std::string& itemId);
    void OnClick();

    Ref<Image> itemIcon;
    std::string requestedItemIcon;
};
