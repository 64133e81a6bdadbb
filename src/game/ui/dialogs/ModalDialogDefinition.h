/*
 * Defines the base record that an opener fills and a popup reads, together with presets for the
 * purchase and ad dialogs. The record carries the panel name to open, the callbacks and the
 * general options, while derived records add texts and pictures. Setters and presets here return
 * the base type, so a derived setter has to be called before them in a chain.
 */
#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/dialogs/FocalObject.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"

// The open record of a dialog. The caller fills it, and the popup reads it back in InitFromDefinition.
class ModalDialogDefinition : public UIPanelDataBase {
public:
    // Derived records declare a Presets of their own, which hides this one when it is named
    // through them.
    struct Presets {
        // While purchases are switched off, a gem price gives a notice instead of a confirmation.
        static Shared<ModalDialogDefinition>
        PurchaseConfirmation(const std::string& headerText, const std::string& bodyText, CurrencyID currencyType,
                             int cost, bool obscureScreen, const Shared<FocalObject>& focalObject,
                             bool showSpinningRaysForFocalObject, Action<> eventPlayerConfirmed,
                             Action<> eventCancelled = {}, bool showAdButton = false,
                             ADRewardType aDRewardType = ADRewardType::None, const std::string& guidString = "");
        // The cost is ready-made text for the button, not a number. While purchases are not
        // possible, the result is a notice instead.
        static Shared<ModalDialogDefinition>
        StarterPackPurchaseConfirmation(const std::string& headerText, const std::string& bodyText,
                                        const std::string& localizedCost, bool obscureScreen,
                                        const Shared<FocalObject>& focalObject, bool showSpinningRaysForFocalObject,
                                        Action<> eventPlayerConfirmed, Action<> eventPlayerCancelled = {});
        // The confirm callback runs when the ad is started, and the cancel callback when the
        // player refuses.
        static Shared<ModalDialogDefinition> AutoToAdDialog(const std::string& headerText, const std::string& bodyText,
                                                            Action<> eventPlayerConfirmed, Action<> eventCancelled,
                                                            ADTag aDTag, bool useIntervel, const std::string& adID,
                                                            bool reocrdWatchTimes, float delaySeconds,
                                                            TimeSpan interval, ADRewardType aDRewardType);
    };

    explicit ModalDialogDefinition(const std::string& prefabName, UIShowLayer showLayer = UIShowLayer::Popup)
        : UIPanelDataBase(prefabName, showLayer) {}
    static Shared<ModalDialogDefinition> Create(const std::string& prefabName);

    // Each setter returns the record, so that calls chain.
    Shared<ModalDialogDefinition> SetObscureScreen(bool value);
    Shared<ModalDialogDefinition> SetExternalTapClose(bool value);
    Shared<ModalDialogDefinition> SetPersist(bool value);
    Shared<ModalDialogDefinition> SetHideAction(Action<> action);
    Shared<ModalDialogDefinition> SetCallbacks(Action<> confirmCallback, Action<> closeCallback = {});
    Shared<ModalDialogDefinition> SetNum(int value);
    Shared<ModalDialogDefinition> SetAD(bool show, ADRewardType aDRewardType);

    bool ObscureScreen = false;
    bool CloseWithExternalTap = true;
    Action<> hideAction;
    bool Persist = false;
    // The message box runs this when its main button is pressed, before CloseCallback.
    Action<> ConfirmCallback;
    // Not a plain cancel: the message box also runs it after a confirm. The starter pack box drops
    // it on a purchase, and the ad dialog runs it only on a refusal.
    Action<> CloseCallback;
    bool showAdButton = false;
    ADRewardType adRewardType = ADRewardType::None;
    // A count beside the pictured object; 0 and -1 show none.
    int num = 0;

protected:
    // Turns the record's own shared pointer into the type that a setter returns. It needs a record
    // already held by a Shared, as MakeShared gives, and a T that the record really is.
    template <class T>
    Shared<T> Self() {
        return SharedFromThis().As<T>();
    }
};
