#pragma once

class Component_Kivo_DrawnObjectIcon;

// The short HUD tip that shows which key opens a tapped cloud. Its template is "Kivo/UI_CloudKey_Tip".
class UI_CloudKey_Tip : public Component {
public:
    static void Build(PanelBuilder<UI_CloudKey_Tip>& ui);
    void ShowUI(const std::string& prefabName);
    void Update() override;

private:
    Ref<Label> lbl_Left;
    Ref<Label> lbl_Right;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObject;
    std::string m_shownPrefab;
    float timer = 0;
};
