/*
 * Declares a bar that can be filled from a live drawn object or from a bare definition, with
 * button handlers and open and close tweens behind it. Its methods share one set of refs and
 * flags, so a change to one of them has to be checked against the public calls, the handlers and
 * Update alike.
 */
#pragma once

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class MatchObjectDefinition;

// The bar of the main panel that describes the selected object and offers to sell it. The main panel makes one from
// the template k_template.
class Component_ObjectInfoBar : public Component {
public:
    static constexpr const char* k_template = "Kivo/UI_ObjectInfoBar";

    static void Build(PanelBuilder<Component_ObjectInfoBar>& ui);

    void Update() override;

    // Leaving out isForceUpdate asks for an ordinary update.
    void ShowFor(Ref<DrawnObject> selectedObject, bool isForceUpdate = false);
    void ShowForDefinition(const Shared<MatchObjectDefinition>& definition);
    void ObjectDeselected(Ref<DrawnObject> deselectedObject);
    void ForceUpdataCurrent_ShowInfo();
    void ClearInfo();
    void UpdateVisibilityOfInfoBarBasedOnCurrentState(bool playOpenCloseSound = false);
    void ShowInfoBarThenAutoHide();
    void TryTriggerObjectAction();
    void DragonPowerClicked();
    void GuidePlayShieldButton();
    void GuidePlayUnShieldButton();
    void SetTransformOffset(int newOffset);

    // These four refs are public, so code outside the bar can read or replace them between calls.
    Ref<SceneObject> SellBtn;
    Ref<SceneObject> DeleteBtn;
    Ref<SceneObject> InfoBtn;
    Ref<DrawnObject> m_activeInfoObject;

private:
    void ShowName(const Shared<MatchObjectDefinition>& definition, const std::string& headline);
    void ShowIcon();
    void RemoveIcon();
    void ShowSellButtons();
    void SetSellButtons(bool sell, bool trash);
    void SetChainInfoButtonState();
    void LayOut();

    void FlipArrow(bool flipped);
    void ShowTween();
    void HideTween();
    bool VerifyValidPosition() const;
    void ShowHideButtonPressed();
    void TrashSellButtonClicked();
    void ObjectChainInfoButtonClicked();

    Ref<SceneObject> ChooseContainer;
    Ref<SceneObject> tweenRoot;
    Ref<SceneObject> arrowBtn;
    Ref<Label> ObjectName;
    Ref<Label> ObjectDesc;
    Ref<Label> Button_Sell_Amount;
    Ref<Image> ShowHideArrow;
    Ref<Image> ShowBackSprite;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<DrawnObject> drawn;
    // All three flags start false, so a new bar counts as off with its arrow unflipped.
    bool m_guideShield = false;
    bool m_arrowFlipped = false;
    bool isOn = false;
    float lastShowTime = 0;
    // Not a constant: each bar has its own copy, which starts at 12.
    float disSelectedSecondCD = 12;
};
