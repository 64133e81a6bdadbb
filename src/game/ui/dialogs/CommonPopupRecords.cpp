/*
 * Fills the records that describe a popup before it is opened. Each constructor hands its base the
 * name under which the matching panel is registered, and stores texts, button looks and callbacks
 * for that panel's InitFromDefinition to read. The names here and in the registrations must stay
 * equal. Only Notice and the two-text small popup look up localized texts; the other constructors
 * store the strings they are given.
 */
#include "game/ui/dialogs/CommonPopupRecords.h"

#include "game/ui/text/ScriptLocalization.h"

// With isHide set, the panel hides its close button and clears the mask action, which leaves the
// left and right buttons as the ways out. The back key is then ignored too, because it checks that
// the close button is active.
UIPanelData_CommonPopupDoubleBtn::UIPanelData_CommonPopupDoubleBtn(std::string title, std::string body,
                                                                   UIBtnType leftType, std::string leftText,
                                                                   UIBtnType rightType, std::string rightText,
                                                                   Action<> leftCallback, Action<> rightCallback,
                                                                   Action<> onClose, bool isHide, UIShowLayer layer)
    : ModalDialogDefinition("Kivo/UIPanel_CommonPopupDoubleBtn", layer),
      titleStr(std::move(title)),
      bodyStr(std::move(body)),
      btnLeftType(leftType),
      btnLeftTxt(std::move(leftText)),
      btnRightType(rightType),
      btnRightTxt(std::move(rightText)),
      btnLeftCallback(std::move(leftCallback)),
      btnRightCallback(std::move(rightCallback)),
      closeCallback(std::move(onClose)),
      isHideBtn(isHide) {}

// With manualClose set, the buttons run their callbacks but leave the popup open, so the caller
// has to close it. The currency matters only if showCurrency is true; otherwise the button gets an
// empty picture.
UIPanelData_CommonPopupSmall::UIPanelData_CommonPopupSmall(std::string title, std::string body, UIBtnType btnType,
                                                           std::string btnText, Action<> onOK, Action<> onCancel,
                                                           UIShowLayer layer, bool manualClose, bool showCurrency,
                                                           CurrencyID currency)
    : ModalDialogDefinition("Kivo/UIPanel_CommonPopupSmall", layer),
      titleStr(std::move(title)),
      bodyStr(std::move(body)),
      uiBtnType(btnType),
      btnTxt(std::move(btnText)),
      isCurrency(showCurrency),
      currencyID(currency),
      OKCallback(std::move(onOK)),
      cancelCallback(std::move(onCancel)),
      manualClosePanel(manualClose) {}

UIPanelData_CommonPopupSmall::UIPanelData_CommonPopupSmall(std::string title, std::string body)
    : UIPanelData_CommonPopupSmall(std::move(title), std::move(body), UIBtnType::Green_Big,
                                   ScriptLocalization::Get("UI/Btn/Community"),
                                   [] { Application::OpenUrl("https://voriv-tumlins.example/community"); }) {
    // Set in the body because a delegating constructor cannot also initialize members. The flag
    // hides the close button, makes the panel ignore close and back, and keeps the popup open
    // after the main button has opened the page, so the button can be pressed again.
    isDeleteCancel = true;
}

Shared<UIPanelData_CommonPopupSmall> UIPanelData_CommonPopupSmall::Notice(const std::string& titleKey,
                                                                          const std::string& bodyKey) {
    // Takes localization keys, not finished texts. The remaining arguments keep their defaults, so
    // both the close button and the main button close the popup.
    return MakeShared<UIPanelData_CommonPopupSmall>(ScriptLocalization::Get(titleKey), ScriptLocalization::Get(bodyKey),
                                                    UIBtnType::Green, ScriptLocalization::Get("UI/Btn/OK"));
}

UIPanelData_CommonPopupSmallWithScrollView::UIPanelData_CommonPopupSmallWithScrollView(
    std::string title, std::string body, UIBtnType btnType, std::string btnText, Action<> onOK, Action<> onCancel,
    UIShowLayer layer, std::vector<GiftReward> list, bool manualClose, bool showCurrency, CurrencyID currency)
    : UIPanelData_CommonPopupSmall(std::move(title), std::move(body), btnType, std::move(btnText), std::move(onOK),
                                   std::move(onCancel), layer, manualClose, showCurrency, currency),
      showItems(std::move(list)) {
    // The base constructor has already chosen the plain small popup. Without this replacement that
    // panel would open, and it has no row for showItems.
    SetUIPrefabName("Kivo/UIPanel_CommonPopupSmallWithScrollView");
}

// Either name may be empty; the panel then leaves the icon on that side untouched.
UIPanelData_CommonRewardChanged::UIPanelData_CommonRewardChanged(std::string before, std::string after,
                                                                 UIShowLayer showLayer)
    : ModalDialogDefinition("Kivo/UIPanel_CommonRewardChanged", showLayer),
      beforeName(std::move(before)),
      afterName(std::move(after)) {}

// An empty prefab is allowed and makes the panel hide the picture. No layer is passed, so the base
// class default applies.
UIPanelData_DrawnObjectInfo::UIPanelData_DrawnObjectInfo(std::string titleText, std::string prefab,
                                                         std::string description, UIBtnType type, std::string label,
                                                         bool closeWithLast)
    : ModalDialogDefinition("Kivo/UIPanel_DrawnObjectInfo"),
      title(std::move(titleText)),
      desc(std::move(description)),
      btnType(type),
      btnLabel(std::move(label)),
      closeWithShowLastUI(closeWithLast),
      prefabName(std::move(prefab)) {}
