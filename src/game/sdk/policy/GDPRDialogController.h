#pragma once

#include "engine/theme/PanelBuilder.h"
#include "game/sdk/policy/DataPolicyTypes.h"

#include <deque>

// Shows the data-policy dialogs one at a time, keeps a queue of further requests and turns each of the player's
// decisions into an event. It decides and stores nothing: the caller passes the facts in as options and reads the
// answers from the events.
class GDPRDialogController : public Component {
public:
    using ConsentStatus = QuorvexGames::Module::Services::DataPolicy::ConsentStatus;
    using Options = QuorvexGames::Module::Services::DataPolicy::UI::OptionalDialogOptions;

    enum class DialogType {
        None = 0,
        Notice = 1,
        Consent = 2,
        PrivacySettings = 3,
        ShowMyData = 4,
        Confirmation = 5,
        Success = 6,
        DeleteMyData = 7,
        DeleteMyDataConfirmation = 8,
        DeletedData = 9,
        Error = 10,
    };

    // One queued request: a dialog to show, or a callback to run instead.
    class QueueStack {
    public:
        QueueStack(DialogType type, Options options, Action<> onLoad)
            : type(type), options(std::move(options)), onLoad(std::move(onLoad)) {}
        QueueStack(DialogType type, Action<Ref<GDPRDialogController>> callback)
            : type(type), callback(std::move(callback)) {}

        void Show(Ref<GDPRDialogController> controller) const;

        DialogType type;
        Options options;
        Action<Ref<GDPRDialogController>> callback;
        Action<> onLoad;
    };

    class DialogQueue {
    public:
        explicit DialogQueue(Ref<GDPRDialogController> controller) : m_controller(controller) {}

        DialogQueue& Add(DialogType type, Options options = std::nullopt, Action<> onLoad = {});
        DialogQueue& Add(DialogType type, Action<Ref<GDPRDialogController>> callback);
        DialogQueue& Promote(DialogType type, Options options = std::nullopt, Action<> onLoad = {});
        DialogQueue& Promote(DialogType type, Action<Ref<GDPRDialogController>> callback);
        // Runs the head request and gives its type; None when the queue is empty.
        DialogType DequeueAndShow();
        int Count() const { return static_cast<int>(m_list.size()); }
        const std::deque<QueueStack>& Requests() const { return m_list; }

    private:
        Ref<GDPRDialogController> m_controller;
        std::deque<QueueStack> m_list;
    };

    // --- Scene references ---
    Ref<SceneObject> loadingIndicator;
    Ref<SceneObject> noticeDialog;
    Ref<SceneObject> consentDialog;
    Ref<SceneObject> privacySettingsDialog;
    Ref<SceneObject> showMyDataDialog;
    Ref<SceneObject> confirmationDialog;
    Ref<SceneObject> successDialog;
    Ref<SceneObject> deleteMyDataDialog;
    Ref<SceneObject> deleteMyDataConfirmationDialog;
    Ref<SceneObject> deletedDataDialog;
    Ref<SceneObject> errorDialog;
    // The object that shows and hides with the dialogs; the controller's own when unset.
    Ref<SceneObject> root;

    // --- Events ---
    Event<> OnQueueCompleted;
    Event<bool> OnTermOfServiceResult;
    Event<bool> OnConsentResult;
    Event<bool, ConsentStatus> OnConsentResultWithImmediateSync;
    Event<std::string> OnShowMyData;
    Event<std::string, std::string> OnConfirmation;
    // The address is none when the field held no valid one.
    Event<std::optional<std::string>> OnRequestCode;
    Event<std::string> OnRequestNewCode;
    Event<> OnShowMyDataRequest;
    Event<bool> OnDeleteDataConfirmedRequest;
    Event<bool> OnDeleteDataRequest;
    Event<> OnDeletedDataResult;
    Event<DialogType> OnShow;
    Event<DialogType, bool> OnHide;
    Event<DialogType> OnTermsOfServiceOpenRequest;
    Event<DialogType> OnPrivacyPolicyOpenRequest;
    Event<DialogType> OnQuorvexPrivacyPolicyOpenRequest;
    Event<DialogType> OnLegalAdsOpenRequest;

    // The template that holds the controller, its loading indicator and the ten dialogs.
    static constexpr const char* kTemplateKey = "GDPRPrefabs/GDPRDialogController";
    // Makes the controller from its template under a root of its own, or gives the one that exists.
    static Ref<GDPRDialogController> Open();
    // The layout of the template.
    static void Build(PanelBuilder<GDPRDialogController>& ui);

    // Gives every dialog its controller.
    void OnCreate() override;

    DialogType CurrentDialogType() const { return currentDialogType; }
    Ref<SceneObject> CurrentDialog() const { return currentDialog; }

    void ShowDialog(DialogType type, Options options = std::nullopt, Action<> onLoad = {});
    // closeAction: the player left with the dialog's close button rather than with a result.
    void HideDialog(bool closeAction);

    void HideDialogWithTermsOfServiceResult(bool accepted);
    void HideDialogWithConsentResult(bool allowed);
    void HideDialogWithConsentResultWithImmediateSync(bool changed, ConsentStatus status);
    void HideDialogWithShowMyDataResult(const std::string& email);
    void HideDialogWithConfirmationResult(const std::string& email, const std::string& code);
    void HideDialogWithNewCodeRequest(const std::string& email);
    void HideDialogWithEnterCodeRequest(const std::optional<std::string>& email);
    void HideDialogWithShowMyDataRequest();
    void HideDialogWithDeleteMyDataResult(bool confirmed);
    void HideDialogWithDeleteMyDataRequestResult(bool confirmed);
    void HideDialogWithDeletedDataResult();

    void HandleTermsOfServiceOpenRequest(DialogType asking);
    void HandlePrivacyPolicyOpenRequest(DialogType asking);
    void HandleQuorvexPrivacyPolicyOpenRequest(DialogType asking);
    void HandleLegalAdsOpenRequest(DialogType asking);

    void ShowLoading();
    void HideLoading();

    DialogType Dequeue();
    DialogQueue& BuildQueue();
    bool HasQueue() const { return m_queue.has_value(); }
    void PutCurrentIntoQueue();
    void PromoteCurrentIntoQueue();

    // The dialog object of a type; null for None and for values outside the ten.
    Ref<SceneObject> DialogObjectOf(DialogType type) const;
    Ref<SceneObject> Root() const { return root ? root : Object(); }

private:
    Ref<SceneObject> currentDialog;
    DialogType currentDialogType = DialogType::None;
    std::optional<DialogQueue> m_queue;
    Options currentDialogOptions;
    Action<> currentDialogOnLoad;
};

namespace QuorvexGames::Module::Services::DataPolicy::UI {

// What every data-policy dialog offers its controller.
class IGDPRControllerAware {
public:
    virtual ~IGDPRControllerAware() = default;
    virtual void SetGDPRDialogController(Ref<GDPRDialogController> controller) = 0;
    virtual Ref<GDPRDialogController> GetGDPRDialogController() const = 0;
    // Prepares and activates the dialog; false when it refuses to be shown.
    virtual bool RequestShow(const OptionalDialogOptions& options) = 0;
    // False when it refuses to be hidden.
    virtual bool RequestHide() = 0;
    virtual GDPRDialogController::DialogType GetDialogType() const = 0;
};

// The component of an object that implements the interface, or null. For use at once, not to be kept.
IGDPRControllerAware* FindControllerAware(const Ref<SceneObject>& object);

} // namespace QuorvexGames::Module::Services::DataPolicy::UI
