/*
 * Shows a tip line with a key's picture between two texts and hides it three seconds after the
 * latest ShowUI. An empty name changes nothing.
 */
#include "game/world/fog/panels/UI_CloudKey_Tip.h"

#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"

REGISTER_PANEL("Kivo/UI_CloudKey_Tip", UI_CloudKey_Tip);

void UI_CloudKey_Tip::Build(PanelBuilder<UI_CloudKey_Tip>& ui) {
    const auto line = ui.Pill("Line").Anchor(Side::Top, 0, -220).Padding(40, 10);
    ui->lbl_Left = line.Number("Left").Term("OtherSystem/Open_Key_Left");
    ui->drawnObject = line.Box("Key", 120, 120).Add<Component_Kivo_DrawnObjectIcon>();
    ui->lbl_Right = line.Number("Right").Term("OtherSystem/Open_Key_Right");
}

void UI_CloudKey_Tip::ShowUI(const std::string& prefabName) {
    constexpr float secondsShown = 3;
    if (prefabName.empty())
        return;
    Object()->SetActive(true);
    // The exchange stores the new name and compares the old one, so repeated taps on the same
    // cloud restart the timer without drawing the icon again.
    if (std::exchange(m_shownPrefab, prefabName) != prefabName || !drawnObject->HasDrawnObject())
        drawnObject->Show(prefabName);
    timer = secondsShown;
}

void UI_CloudKey_Tip::Update() {
    timer -= Time::Delta();
    if (timer <= 0)
        Object()->SetActive(false);
}
