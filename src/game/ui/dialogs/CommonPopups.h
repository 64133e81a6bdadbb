#pragma once

#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class ModalDialogDefinition;
class UI_GiftReward_Item;

// A title, a body and two buttons. Each choice runs its callback and closes the popup.
class UIPanel_CommonPopupDoubleBtn : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_CommonPopupDoubleBtn>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void ClickCloseBtn() { Choose(closeCallback); }
    void OnBackKey() override {
        if (btnClose && btnClose->IsActiveSelf())
            ClickCloseBtn();
    }
    void ClickBtnLeft() { Choose(btnLeftCallback); }
    void ClickBtnRight() { Choose(btnRightCallback); }

private:
    void Choose(const Action<>& callback);

    Ref<Label> titleLabel, bodyLabel;
    Ref<Button> btnLeft, btnRight;
    Ref<SceneObject> btnClose;
    Action<> btnLeftCallback, btnRightCallback, closeCallback;
};

// A title, a body and one button, which may show a price.
class UIPanel_CommonPopupSmall : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_CommonPopupSmall>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void ClickCloseBtn();
    void ClickMainBtn();
    void OnBackKey() override { ClickCloseBtn(); }

protected:
    static UiNode BuildTexts(PanelBuilder<UIPanel_CommonPopupSmall> ui, float width);

    Ref<Label> titleLabel, bodyLabel;
    Ref<PriceButton> mainBtn;
    Ref<SceneObject> closeBtn;
    Shared<UIPanelData_CommonPopupSmall> smallDef;
};

// The small popup with a scrolling row of rewards.
class UIPanel_CommonPopupSmallWithScrollView : public UIPanel_CommonPopupSmall {
public:
    static void Build(PanelBuilder<UIPanel_CommonPopupSmallWithScrollView>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

private:
    Ref<SceneObject> grid;
};

// One reward of that row.
class UIPanel_CommonPopupSmallSlot : public Component {
public:
    static void Build(PanelBuilder<UIPanel_CommonPopupSmallSlot>& ui);
    void Info(const std::string& name, int num);

private:
    Ref<UI_GiftReward_Item> m_reward;
};

// Shows that one reward has been exchanged for another.
class UIPanel_CommonRewardChanged : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_CommonRewardChanged>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

private:
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon_before, drawnObjectIcon_after;
};

// The picture, name and description of an object.
class UIPanel_DrawnObjectInfo : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_DrawnObjectInfo>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void ClickBtn() { ClickCloseBtnEvent(); }

private:
    Ref<Label> titleLabel, descLabel;
    Ref<Button> btn;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
};

// A small window with a buy and a close button. It only reports presses: its owner shows and hides it.
class UIPanel_SubWindow_Small : public UIPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_SubWindow_Small>& ui);
    void InitPanel() override;
    void SetCallBack(Action<> onBuy, Action<> onClose);
    void ClickBuyBtn() { buyBtnCallBack(); }
    void ClickCloseBtn() { closeBtnCallBack(); }

    Ref<Label> titleLabel, describeLabel, countLabel;

private:
    Action<> buyBtnCallBack, closeBtnCallBack;
};
