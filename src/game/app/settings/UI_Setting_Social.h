#pragma once

// The settings' bubble of buttons that open the publisher's social pages.
class UI_Setting_Social : public Component {
public:
    static void Build(PanelBuilder<UI_Setting_Social>& ui);
};
