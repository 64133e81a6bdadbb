#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;

// The "event coming soon" popup: it names the scheduled live event, shows the camp power it asks for and counts down
// to its start, or once the event runs invites the player to play. Before the first live event has loaded it teases
// the sleeping event of a new player. Both of its buttons only close it.
class UIPanel_Activity_EventCountDown : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_Activity_EventCountDown>& ui);

    void InitPanel() override;
    void OnRefresh() override;
    void Update() override;
    void ClickOkBtn();
    void ClickCloseBtn();

    Ref<Label> titleLabel;
    Ref<Label> descLabel;
    Ref<Label> requirementLabel;
    Ref<Label> timeLabel;
    Ref<Label> okLabel;
    Ref<SceneObject> timeBox;
    Ref<Component_Kivo_DrawnObjectIcon> leftIcon;
    Ref<Component_Kivo_DrawnObjectIcon> rightIcon;

private:
    void ShowTexts(const std::string& eventName);
    static void ShowIcon(const Ref<Component_Kivo_DrawnObjectIcon>& icon, const std::string& name);

    float m_tick = 1;
};
