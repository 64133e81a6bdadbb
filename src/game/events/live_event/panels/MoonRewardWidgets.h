#pragma once

#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class SpriteRendererBindKivoScrollView;

// One reward cell of an event's tier track: the object's icon and count, with marks for collected, not yet reached
// and locked behind the gold pass.
class UI_Activity_MoonRewardItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_Activity_MoonRewardItem>& ui);

    // `tumlinsTowerID` is empty for the live event and a tower level's event id for a tower level.
    void SetItemInfo(const std::string& prefabName, int count, bool isCollected, bool showLightBg, Action<> clickCB,
                     bool halfAlpha, const std::string& tumlinsTowerID);
    // A preview cell of the next tier of the great tree.
    void SetItemForNext(const std::string& prefabName, int count);
    // Cells of a free track have no lock.
    void RemoveLock();
    void ClickDrawnItemBtn();
    void ClickItemBtn();

    Ref<SceneObject> upArrow;
    Ref<SceneObject> collectedBg;
    Ref<SceneObject> unCollectedBg;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<SceneObject> checkIcon;
    Ref<Label> lbl_Count;
    Ref<SpriteRendererBindKivoScrollView> bindKivo;
    Ref<SceneObject> lockIcon;
    Ref<DrawnObject> drawnObject;
    Action<> clickCB;
    std::string currentPrefabName;

private:
    void ShowIcon(const std::string& prefabName, float alpha);
};

// One pip of the event bar in the level HUD.
class UI_Activity_ProgressPip : public Component {
public:
    static void Build(PanelBuilder<UI_Activity_ProgressPip>& ui);
    void ShowLight(bool showLight);

    Ref<SceneObject> bg;
    Ref<SceneObject> lightBg;
};

// The button that buys the live event's pass, on the event's progress and end panels: its own label for a price in
// money, and a gem with a count for a price in gems.
template <class Panel>
UiNode BuildPassPriceButton(PanelBuilder<Panel>& ui, const UiNode& parent, const char* name) {
    const UiNode button = parent.Button(name, "", &Panel::OnClickBtnPayPremium, ButtonStyle::Orange);
    ui->lbl_Premium = button;
    const UiNode gems = UiNode(button).Row("GemPrice").Gap(6);
    ui->icon_Pass_Gems = gems.Image("GemIcon", "Icon_Gem", 48);
    ui->lbl_Pass_Gems = gems.Number("Gems").FontSize(Theme::kBodyText);
    return button;
}
