#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

class PremiumCurrencyPackDefinition;

// TODO(daily-passes): not built yet.

// Asks whether to buy a daily pass.
class ModalDefinition_DailyPassConfirm_v2 : public ModalDialogDefinition {
public:
    ModalDefinition_DailyPassConfirm_v2(const Shared<PremiumCurrencyPackDefinition>& /*pass*/,
                                        const std::string& /*title*/, const std::string& /*body*/,
                                        const std::string& /*subtitle*/, UIBtnType, const std::string& /*buttonLabel*/,
                                        Action<> /*confirm*/, Action<> /*cancel*/)
        : ModalDialogDefinition("Kivo/UIPanel_DailyPassConfirm") {}
};

// The same question for the premium monthly pass.
class ModalDefinition_DailyPassConfirm_Special : public ModalDefinition_DailyPassConfirm_v2 {
public:
    using ModalDefinition_DailyPassConfirm_v2::ModalDefinition_DailyPassConfirm_v2;
};
