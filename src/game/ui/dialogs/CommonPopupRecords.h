#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/data/GiftReward.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"

// The buff window: by how much a reward raises a buff.
class ModalDefinition_BuffInfo : public ModalDialogDefinition {
public:
    ModalDefinition_BuffInfo(std::string header, std::string description, std::string icon, float oldPercent,
                             float newPercent)
        : ModalDialogDefinition("Kivo/UIPanel_BuffInfo"),
          oldCount(oldPercent),
          newCount(newPercent),
          title(std::move(header)),
          desc(std::move(description)),
          spriteName(std::move(icon)) {}

    float oldCount, newCount;
    std::string title, desc, spriteName;
};

// Title, body and two buttons. Texts are shown as given.
class UIPanelData_CommonPopupDoubleBtn : public ModalDialogDefinition {
public:
    UIPanelData_CommonPopupDoubleBtn(std::string title, std::string body, UIBtnType leftType, std::string leftText,
                                     UIBtnType rightType, std::string rightText, Action<> leftCallback,
                                     Action<> rightCallback, Action<> onClose = {}, bool isHide = false,
                                     UIShowLayer layer = UIShowLayer::Popup);

    std::string titleStr, bodyStr;
    UIBtnType btnLeftType;
    std::string btnLeftTxt;
    UIBtnType btnRightType;
    std::string btnRightTxt;
    Action<> btnLeftCallback, btnRightCallback, closeCallback;
    bool isHideBtn; // The popup cannot be dismissed without a choice.
};

// Title, body and one button: the most used message popup.
class UIPanelData_CommonPopupSmall : public ModalDialogDefinition {
public:
    UIPanelData_CommonPopupSmall(std::string title, std::string body, UIBtnType btnType, std::string btnText,
                                 Action<> onOK = {}, Action<> onCancel = {}, UIShowLayer layer = UIShowLayer::Popup,
                                 bool manualClose = false, bool showCurrency = false,
                                 CurrencyID currency = CurrencyID::NONE);
    // The notice of a blocked account, which cannot be closed.
    UIPanelData_CommonPopupSmall(std::string title, std::string body);
    // A message of those texts with one green button.
    static Shared<UIPanelData_CommonPopupSmall> Notice(const std::string& titleKey, const std::string& bodyKey);

    std::string titleStr, bodyStr;
    UIBtnType uiBtnType;
    std::string btnTxt;
    bool isCurrency;
    CurrencyID currencyID;
    Action<> OKCallback, cancelCallback;
    bool isDeleteCancel = false;
    bool isDeleteOK = false;
    bool manualClosePanel;
};

// The small popup with a scrolling row of rewards.
class UIPanelData_CommonPopupSmallWithScrollView : public UIPanelData_CommonPopupSmall {
public:
    UIPanelData_CommonPopupSmallWithScrollView(std::string title, std::string body, UIBtnType btnType,
                                               std::string btnText, Action<> onOK, Action<> onCancel, UIShowLayer layer,
                                               std::vector<GiftReward> list, bool manualClose = false,
                                               bool showCurrency = false, CurrencyID currency = CurrencyID::NONE);

    std::vector<GiftReward> showItems;
};

// Shows that one reward was exchanged for another.
class UIPanelData_CommonRewardChanged : public ModalDialogDefinition {
public:
    UIPanelData_CommonRewardChanged(std::string before, std::string after, UIShowLayer showLayer = UIShowLayer::Popup);

    std::string beforeName, afterName;
};

// The information window of an object.
class UIPanelData_DrawnObjectInfo : public ModalDialogDefinition {
public:
    UIPanelData_DrawnObjectInfo(std::string titleText, std::string prefab, std::string description, UIBtnType type,
                                std::string label, bool closeWithLast = false);

    std::string title, desc;
    UIBtnType btnType;
    std::string btnLabel;
    bool closeWithShowLastUI;
    std::string prefabName;
};
