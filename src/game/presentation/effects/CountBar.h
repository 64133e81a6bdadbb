#pragma once

// A bar of the HUD that shows a count beside an icon. Icons that fly into it copy its icon, make for its count's label,
// and hold the count while they fly, so that it counts up as they land.
class CountBar : public Component {
public:
    Ref<Label> m_valueLabel;
    Ref<Image> m_iconSprite;
    bool PauseCurrentShowCount = false; // Set while icons fly to the bar.
};
