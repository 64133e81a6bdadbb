#pragma once

#include "game/sdk/policy/GDPRDialogController.h"

// The on/off switch of the consent dialog: two backgrounds and a knob that moves between x -2 and 46.
class SwitchButton : public Component {
public:
    static constexpr float kCheckedX = 46;
    static constexpr float kUncheckedX = -2;

    Ref<SceneObject> backgroundOff;
    Ref<SceneObject> backgroundOn;
    Ref<Widget> handle;
    bool InitiallyChecked = false;
    Event<bool> onToggle;

    bool IsChecked() const { return checkedStatus; }
    // A different value is stored and applied; the same one changes nothing.
    void SetIsChecked(bool checked);

    void OnCreate() override;

private:
    void Apply();
    void OnButtonClick();

    bool checkedStatus = false;
};

// On a rich label: a tap on one of its links asks the controller of the dialog it belongs to to open that link.
class TextClickHandler : public Component {
public:
    // The dialog object; when unset, the first click looks for it among the label's object and four parents.
    Ref<SceneObject> dialogRoot;

    void OnCreate() override;
    void OnClick() override;
    // The click at a point of the screen, in pixels.
    void HandleClick(Vec2 pixels);
};

// What the ten dialogs share: the controller, hiding, and the texts that follow the device's language.
class GDPRDialogBase : public Component, public QuorvexGames::Module::Services::DataPolicy::UI::IGDPRControllerAware {
public:
    using DialogType = GDPRDialogController::DialogType;
    using ConsentStatus = QuorvexGames::Module::Services::DataPolicy::ConsentStatus;
    using Options = QuorvexGames::Module::Services::DataPolicy::UI::OptionalDialogOptions;

    // The picture of the notice and the privacy settings.
    static constexpr const char* kLogoResource = "GDPRAssets/logo";

    void SetGDPRDialogController(Ref<GDPRDialogController> controller) override { dialogController = controller; }
    Ref<GDPRDialogController> GetGDPRDialogController() const override { return dialogController; }
    bool RequestHide() override;

    // Writes the labels and captions from the shared translator.
    virtual void Retranslate() = 0;

    void OnCreate() override;
    // Coming back to the front switches the texts to the device's language; going away does nothing.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused);

    // "GDPRAssets/logo" is the picture "GDPRAssets_logo"; none when it does not exist.
    static Picture LoadImageResource(const std::string& path);

protected:
    virtual void ConnectButtons() = 0;
    bool Activate();
    static std::string Phrase(const char* key);
    static void Write(const Ref<Label>& label, const std::string& text);
    static void Caption(const Ref<Button>& button, const std::string& text);
    template <class Click>
    void Connect(const Ref<Button>& button, Click click) {
        if (button)
            button->onClick.Add(this, std::move(click));
    }
    void ShowLogo(const Ref<Image>& logo);
    // Once a frame: an entry that differs from `currentText` is kept there and hides the error shown for the last.
    static void HideErrorOnEdit(const Ref<TextInput>& field, std::string& currentText, const Ref<Label>& errorMessage);

    Ref<GDPRDialogController> dialogController;
};

class NoticeDialog : public GDPRDialogBase {
public:
    Ref<Label> noticeTitle;
    Ref<Label> noticeBody;
    Ref<Button> acceptButton;
    Ref<Image> logo;
    bool showForExistingPlayers = false;

    bool RequestShow(const Options& options) override;
    DialogType GetDialogType() const override { return DialogType::Notice; }
    void Retranslate() override;
    void OnCreate() override;

protected:
    void ConnectButtons() override;
};

class ConsentDialog : public GDPRDialogBase {
public:
    Ref<Label> consentTitle;
    Ref<Label> consentBody;
    Ref<SceneObject> footerAllowDeny;
    Ref<Button> acceptButton;
    Ref<Button> denyButton;
    Ref<SceneObject> footerOk;
    Ref<Button> okButton;
    Ref<Button> consentChangeStatusButton;
    Ref<Label> consentStatusTitle;
    ConsentStatus consentStatus = ConsentStatus::NO_RESPONSE;
    std::optional<ConsentStatus> wipConsentStatus;

    // The body: the phrase with the game's name, every privacy-policy link turned into the legal-ads one.
    static std::string BodyText();

    bool RequestShow(const Options& options) override;
    DialogType GetDialogType() const override { return DialogType::Consent; }
    void Retranslate() override;
    void OnConsentStatusChange(bool isChecked);
    void ClickOk();
    void OnCreate() override;

protected:
    void ConnectButtons() override;

private:
    Ref<SwitchButton> Switch() const;
    void ShowStatusCaption(ConsentStatus shown);
};

class PrivacySettingsDialog : public GDPRDialogBase {
public:
    static constexpr float kHeightWithoutConsent = 547;
    static constexpr float kHeightWithConsent = 647;

    Ref<Button> termsOfServiceButton;
    Ref<Button> privacySettingsButton;
    Ref<Button> changeConsentStatusButton;
    Ref<Button> deleteMyDataButton;
    Ref<Button> showMyDataButton;
    Ref<Button> closeButton;
    Ref<Image> logo;
    ConsentStatus consentStatus = ConsentStatus::NO_RESPONSE;

    bool RequestShow(const Options& options) override;
    DialogType GetDialogType() const override { return DialogType::PrivacySettings; }
    void Retranslate() override;
    void OnCreate() override;

protected:
    void ConnectButtons() override;
};

class ShowMyDataDialog : public GDPRDialogBase {
public:
    Ref<Label> showMyDataTitle;
    Ref<Label> showMyDataBody;
    Ref<Label> emailTitle;
    Ref<TextInput> emailInputField;
    Ref<Button> enterCodeButton;
    Ref<Button> submitButton;
    Ref<Button> closeButton;
    Ref<Label> errorMessage;
    std::string currentText;

    // The whole address matches the module's e-mail pattern; an absent or empty one never does.
    static bool isValidEmail(const std::optional<std::string>& email);

    bool RequestShow(const Options& options) override;
    DialogType GetDialogType() const override { return DialogType::ShowMyData; }
    void Retranslate() override;
    void Update() override;
    void ClickSubmit();
    void ClickEnterCode();

protected:
    void ConnectButtons() override;
};

class ConfirmationDialog : public GDPRDialogBase {
public:
    Ref<Label> confirmationTitle;
    Ref<Label> confirmationBody;
    Ref<Label> codeTitle;
    Ref<TextInput> codeInputField;
    Ref<Button> requestNewCodeButton;
    Ref<Button> submitButton;
    Ref<Button> closeButton;
    Ref<Label> errorMessage;
    std::string email;
    std::string currentText;

    bool RequestShow(const Options& options) override;
    DialogType GetDialogType() const override { return DialogType::Confirmation; }
    void Retranslate() override;
    void Update() override;
    void ClickSubmit();

protected:
    void ConnectButtons() override;
};

// What the dialogs that only tell share: a title and a paragraph, answered by OK. Their phrases are what tells them
// apart, and what OK does where the controller waits for the answer.
class TellingDialog : public GDPRDialogBase {
public:
    Ref<Button> okButton;

    bool RequestShow(const Options& options) override;

protected:
    struct Notice {
        const char* title;
        const char* body;
        const char* ok;
    };

    void WriteNotice(const Ref<Label>& title, const Ref<Label>& body, const Notice& notice);
    // Hides the dialog.
    virtual void ClickOk();
    void ConnectButtons() override;
};

class SuccessDialog : public TellingDialog {
public:
    Ref<Label> successTitle;
    Ref<Label> successBody;

    DialogType GetDialogType() const override { return DialogType::Success; }
    void Retranslate() override;
};

// What the two deleting dialogs share: a question in a title and two paragraphs, answered by yes or cancel or closed.
// Their phrases and the controller's operation that takes the answer are what tells them apart.
class DeleteQuestionDialog : public GDPRDialogBase {
public:
    Ref<Button> yesButton;
    Ref<Button> cancelButton;
    Ref<Button> closeButton;

    bool RequestShow(const Options& options) override;

protected:
    struct Question {
        const char* title;
        const char* body;
        const char* confirmationBody;
        const char* yes;
        const char* cancel;
        void (GDPRDialogController::*answer)(bool);
    };

    explicit DeleteQuestionDialog(const Question& question) : m_question(question) {}
    void WriteQuestion(const Ref<Label>& title, const Ref<Label>& body, const Ref<Label>& confirmationBody);
    void ConnectButtons() override;

private:
    Question m_question;
};

class DeleteMyDataDialog : public DeleteQuestionDialog {
public:
    Ref<Label> deleteMyDataTitle;
    Ref<Label> deleteMyDataBody;
    Ref<Label> deleteMyDataConfirmationBody;

    DeleteMyDataDialog();
    DialogType GetDialogType() const override { return DialogType::DeleteMyData; }
    void Retranslate() override;
};

class DeleteMyDataConfirmationDialog : public DeleteQuestionDialog {
public:
    Ref<Label> deleteMyDataConfirmationTitle;
    Ref<Label> deleteMyDataConfirmationBody;
    Ref<Label> deleteMyDataConfirmationConfirmationBody;

    DeleteMyDataConfirmationDialog();
    DialogType GetDialogType() const override { return DialogType::DeleteMyDataConfirmation; }
    void Retranslate() override;
};

class DeletedDataDialog : public TellingDialog {
public:
    Ref<Label> deletedDataTitle;
    Ref<Label> deletedDataBody;

    DialogType GetDialogType() const override { return DialogType::DeletedData; }
    void Retranslate() override;

protected:
    void ClickOk() override;
};

class ErrorDialog : public TellingDialog {
public:
    Ref<Label> errorTitle;
    Ref<Label> errorBody;
    bool connectionError = false;

    bool RequestShow(const Options& options) override;
    DialogType GetDialogType() const override { return DialogType::Error; }
    void Retranslate() override;
};
