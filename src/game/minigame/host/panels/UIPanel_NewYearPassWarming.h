#pragma once

#include "game/minigame/engine/Activity1System.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/framework/VguiPanelBase.h"

// Opens the merge garden's warm-up popup.
struct UIPanelData_NewYearPassWarming : UIPanelDataBase {
    UIPanelData_NewYearPassWarming(Shared<MiniGame::VorivTwo::Activity1System> mapData, UIShowLayer layer,
                                   const std::string& uniqueID = "default")
        : UIPanelDataBase("Vgui/UIPanel_NewYearPassWarming", layer, uniqueID), CurrentMapData(std::move(mapData)) {}

    Shared<MiniGame::VorivTwo::Activity1System> CurrentMapData;
};

// Shows on `label` the time left until `moment` by the server's clock; true once the moment has passed.
bool ShowTimeLeftUntil(Label& label, DateTimeOffset moment);

// Announces the merge garden before it opens, counting down to its start; it closes itself at the start.
class UIPanel_NewYearPassWarming : public VguiPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_NewYearPassWarming>& ui);
    void OnInitUI() override;
    Routine OnShowUI() override;
    void Update() override;

    Ref<Label> titleText, timeText, comesoonText, tipText, btnText;
    Shared<MiniGame::VorivTwo::Activity1System> CurrentMapData;
    float timer = 1;

private:
    void Hide();
};
