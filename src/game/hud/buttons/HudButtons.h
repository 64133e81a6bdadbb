#pragma once

// The handlers of the HUD's plain buttons.
class Component_UIButtonEventHandler : public Component {
public:
    void BuildButton_Pressed() {}
    void ShopButton_Pressed() {}
    void EggShopButton_Pressed() {}
    void EggBankButton_Pressed();
    void DragonBookButton_Pressed();
    void AutoSortButton_Pressed();
    void GachaButton_Pressed();
    void Event_TimedOffer_Pressed();
    void Land2TimedOffer_Pressed();
    void UberShop_Buton_Pressed();
    void BoosterShovel_Pressed();
    void BoosterBomb_Pressed() { BoosterShovel_Pressed(); }
    void BoosterSwapper_Pressed() { BoosterShovel_Pressed(); }
};

// Explains coins when their bar is tapped.
class Component_Kivo_Button_Coins : public Component {
public:
    void OnClick() override { Event_ButtonPressed(); }
    void Event_ButtonPressed();
};

// Explains energy when its bar is tapped.
class Component_Kivo_Button_Energy : public Component {
public:
    void OnClick() override { Event_ButtonPressed(); }
    void Event_ButtonPressed();
};

// Explains stone when its bar is tapped.
class Component_Kivo_Button_Stones : public Component {
public:
    void OnClick() override { Event_ButtonPressed(); }
    void Event_ButtonPressed();
};

// The counter of organising props.
class Component_Kivo_Organize_Props : public Component {
public:
    void SetLabelValue(const std::string& value);
    void SetArrow(bool isShow);

    Ref<Label> label;
    Ref<SceneObject> arrowObj;
};
