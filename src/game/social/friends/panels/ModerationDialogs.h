#pragma once

#include "game/ui/framework/PopupUIBase.h"

class ZoUserModel;

// The dialogs that block or report another player, and those that tell the player of a warning or a ban. They act
// on the friend model in memory only: no report or block is sent anywhere.

// Offers to block or report a player.
class Component_Kivo_ModalBlockOrReport : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalBlockOrReport>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnBlockUserClicked() {}
    void OnReportUserClicked() {}
    void OnExitClicked();

    Ref<Label> profileNameLabel;
    Ref<Button> reportButton;
    Ref<Label> actionLabel;
    Shared<ZoUserModel> _friend;
    Action<> _onBlockAction;
};

// Asks to confirm a block or an unblock.
class Component_Kivo_ModalBlockUnBlock : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalBlockUnBlock>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnActionButtonClicked();
    void OnExitClicked();

    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> question;
    Ref<Label> bottomInfoText;
    Ref<Label> profileNameLabel;
    Ref<Label> actionButtonLabel;
    Shared<ZoUserModel> _friend;
    Action<> _onAction;
};

// A report: one of the reasons and a detail text, which must hold more than spaces.
// A reason row of the report dialog, as a template of its own: a round mark that shows whether it is chosen, and the
// reason's text.
class Component_Kivo_ReportReasonRow : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_ReportReasonRow>& ui);
    void SetReason(const std::string& term, Action<const std::string&> clicked);
    void SetSelected(bool selected);
    void OnClicked();

    std::string reason;
    Ref<SceneObject> selectedMark;
    Ref<Label> reasonLabel;
    Action<const std::string&> onClicked;
};

class Component_Kivo_ModalReport : public PopupUIBase {
public:
    // The reason rows, as term keys.
    static const std::vector<std::string>& ReasonTerms();
    // The template of a reason row; the dialog's own rows are part of its template.
    static constexpr const char* reasonRowTemplate = "Kivo/Modal_Report_ReasonRow";

    static void Build(PanelBuilder<Component_Kivo_ModalReport>& ui);
    static bool IsDetailSendable(const std::string& detail);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnReportReasonClicked(const std::string& reason);
    void OnReasonDetailChanged(const std::string& detail);
    void OnReportUserClicked() {}
    void OnExitClicked();

    Ref<SceneObject> reportListParent;
    Ref<Label> reportLabel;
    Ref<TextInput> detailInput;
    Ref<Label> detailPlaceholderLabel;
    Ref<Button> reportButton;
    Shared<ZoUserModel> friendUser;
    std::string selectedReason;
    std::string reportReasonDetail;

private:
    void UpdateReportButton();
};

// Thanks the player for a report.
class Component_Kivo_ModalReportOkay : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalReportOkay>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>&) override {}
    void OnExitClicked();
};

// Tells the player that others reported their camp.
class Component_Kivo_ModalReportReceived : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalReportReceived>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnActionButtonClicked();
    void OnExitClicked();

    Ref<Label> reportReasonLabel;
};

// Tells the player of a ban, counting down to its end; closes itself when the ban is over.
class Component_Kivo_ModalBanReceived : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalBanReceived>& ui);
    // The countdown's text: days, hours and minutes; hours and minutes; or minutes and seconds.
    static std::string CountdownText(TimeSpan remaining);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnDisable() override;
    void UpdateCountdownLabel();
    void OnExitClicked();
    void OnActionButtonClicked();

    Ref<Label> reportReasonLabel;
    Ref<Label> countDownLabel;
    DateTime expireTime;
};
