#pragma once

// Marks a modal widget. While it is enabled the level pauses; on the world map it is counted instead.
class Component_Kivo_IsModal : public Component {
public:
    static bool AreAnyPopupsShowing();
    void OnEnable() override;
    void OnDisable() override;
};

// Puts a nested panel one depth above the panel that holds it.
class AutoAddUIPanelDepth : public Component {
public:
    void OnStart() override;
};

class PopupExtension {
public:
    static void PopupFunctionNotOpen();
};
