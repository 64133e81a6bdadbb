#pragma once

#include "game/level/LevelLootCount.h"
#include "game/ui/framework/PopupUIBase.h"

// The HUD button that counts the objects waiting to be dropped in the camp.
class Component_Kivo_LevelLootWorldButton : public Component, public LevelLootCount {
public:
    static Ref<Component_Kivo_LevelLootWorldButton> Instance() { return s_instance; }
    static void Build(PanelBuilder<Component_Kivo_LevelLootWorldButton>& ui);
    static void ShowIfHidden();

    void OnCreate() override;
    void OnStart() override;
    void Event_Pressed();

private:
    static inline Ref<Component_Kivo_LevelLootWorldButton> s_instance;

    Ref<Label> m_labelCount;
};

// Explains the loot button's count.
class Component_Kivo_Modal_LevelLootInfo : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_Modal_LevelLootInfo>& ui);
    static void Show();

    void OnRefresh() override;
    void Event_Close();

private:
    Ref<Label> m_labelCount;
    Ref<Label> m_labelBody;
};

// Marks the loot chest drawn in the world.
class Component_LevelLootChest_InWorld : public Component {
public:
    Ref<SceneObject> fx;
};
