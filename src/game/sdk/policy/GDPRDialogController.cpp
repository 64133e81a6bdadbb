/*
 * Keeps one data-policy dialog current and moves through a queue of further requests. ShowDialog
 * records the request, asks the dialog's component to show itself and raises OnShow. The
 * HideDialogWith... methods raise the player's answer and then call HideDialog, which clears the
 * current dialog and dequeues the next request. Dialogs and the loading indicator share the root
 * object, so it is switched off only when neither needs it.
 */
#include "game/sdk/policy/GDPRDialogController.h"

using namespace QuorvexGames::Module::Services::DataPolicy::UI;

namespace QuorvexGames::Module::Services::DataPolicy::UI {

IGDPRControllerAware* FindControllerAware(const Ref<SceneObject>& object) {
    if (!object)
        return nullptr;
    // The first component that implements the interface wins. The interface is not derived from
    // Component, hence the dynamic_cast.
    for (const Ref<Component>& component : object->GetComponents<Component>())
        if (auto* aware = dynamic_cast<IGDPRControllerAware*>(component.Get()))
            return aware;
    return nullptr;
}

} // namespace QuorvexGames::Module::Services::DataPolicy::UI

// --- Queue ---

void GDPRDialogController::QueueStack::Show(Ref<GDPRDialogController> controller) const {
    // A callback replaces the dialog: nothing becomes current unless the callback itself asks for
    // it.
    if (callback)
        callback(controller);
    else
        controller->ShowDialog(type, options, onLoad);
}

GDPRDialogController::DialogQueue& GDPRDialogController::DialogQueue::Add(DialogType type, Options options,
                                                                          Action<> onLoad) {
    m_list.emplace_back(type, std::move(options), std::move(onLoad));
    return *this;
}

GDPRDialogController::DialogQueue& GDPRDialogController::DialogQueue::Add(DialogType type,
                                                                          Action<Ref<GDPRDialogController>> callback) {
    m_list.emplace_back(type, std::move(callback));
    return *this;
}

GDPRDialogController::DialogQueue& GDPRDialogController::DialogQueue::Promote(DialogType type, Options options,
                                                                              Action<> onLoad) {
    // Goes to the front, so the last promoted request runs first: Add A, Promote B, Promote C
    // gives C, B, A.
    m_list.emplace_front(type, std::move(options), std::move(onLoad));
    return *this;
}

GDPRDialogController::DialogQueue&
GDPRDialogController::DialogQueue::Promote(DialogType type, Action<Ref<GDPRDialogController>> callback) {
    m_list.emplace_front(type, std::move(callback));
    return *this;
}

GDPRDialogController::DialogType GDPRDialogController::DialogQueue::DequeueAndShow() {
    if (m_list.empty())
        return DialogType::None;
    // The request is taken out before it runs, because showing it may call code that adds,
    // promotes or dequeues again.
    const QueueStack head = std::move(m_list.front());
    m_list.pop_front();
    head.Show(m_controller);
    // The type is returned even if the dialog refused to show. None is the sign for an empty
    // queue, so requests need a real type.
    return head.type;
}

// --- Controller ---

Ref<GDPRDialogController> GDPRDialogController::Open() {
    // An existing controller is reused, which keeps its queue and its listeners.
    if (const Ref<GDPRDialogController> existing = Scenes::FindComponent<GDPRDialogController>())
        return existing;
    constexpr float kCameraDepth = 15;
    Ref<SceneObject> layer = Scenes::Find("GDPRUIRoot/Layer");
    if (!layer) {
        const Ref<UiRoot> ui = UiRoot::Create("GDPRUIRoot", kCameraDepth);
        // Lets the root outlive a scene change, and the controller placed under it as well.
        ui->Object()->KeepAcrossScenes();
        layer = ui->AddLayer("Layer", 0)->Object();
    }
    return Templates::Instantiate(kTemplateKey, layer)->GetComponent<GDPRDialogController>();
}

void GDPRDialogController::OnCreate() {
    // Starts at 1 to skip None. A type without an object or a matching component is passed over.
    for (int value = 1; value <= 10; ++value)
        if (IGDPRControllerAware* dialog = FindControllerAware(DialogObjectOf(static_cast<DialogType>(value))))
            dialog->SetGDPRDialogController(this);
}

Ref<SceneObject> GDPRDialogController::DialogObjectOf(DialogType type) const {
    switch (type) {
    case DialogType::Notice: return noticeDialog;
    case DialogType::Consent: return consentDialog;
    case DialogType::PrivacySettings: return privacySettingsDialog;
    case DialogType::ShowMyData: return showMyDataDialog;
    case DialogType::Confirmation: return confirmationDialog;
    case DialogType::Success: return successDialog;
    case DialogType::DeleteMyData: return deleteMyDataDialog;
    case DialogType::DeleteMyDataConfirmation: return deleteMyDataConfirmationDialog;
    case DialogType::DeletedData: return deletedDataDialog;
    case DialogType::Error: return errorDialog;
    case DialogType::None: break;
    }
    return nullptr;
}

void GDPRDialogController::ShowDialog(DialogType type, Options options, Action<> onLoad) {
    // Options and onLoad of a repeated request are ignored too: with Consent current, asking for
    // Consent with other options changes nothing.
    if (type == currentDialogType)
        return;
    // The dialog that is replaced is dropped: it is not asked to hide, and nobody hears of it.
    if (currentDialog) {
        currentDialog->SetActive(false);
        currentDialog = nullptr;
        currentDialogType = DialogType::None;
    }
    // Recorded before the dialog is asked to show, so code run by RequestShow or onLoad already
    // finds it current. The options and onLoad are kept for putting the dialog back into the
    // queue.
    currentDialog = DialogObjectOf(type);
    currentDialogType = type;
    currentDialogOptions = options;
    currentDialogOnLoad = onLoad;
    if (!currentDialog)
        return;
    IGDPRControllerAware* dialog = FindControllerAware(currentDialog);
    if (!dialog)
        throw std::logic_error("The data-policy dialog " + currentDialog->Name() + " has no dialog component.");
    // The root is switched on only after the dialog accepts, and onLoad runs before OnShow, so
    // listeners hear of a dialog whose loading step is done.
    if (!dialog->RequestShow(options))
        return;
    Root()->SetActive(true);
    if (onLoad)
        onLoad();
    OnShow.Raise(dialog->GetDialogType());
}

void GDPRDialogController::HideDialog(bool closeAction) {
    if (currentDialogType == DialogType::None)
        return;
    IGDPRControllerAware* dialog = FindControllerAware(currentDialog);
    // A refusal keeps the dialog current and the queue where it is. A type without a dialog
    // component has nobody to ask and is simply cleared.
    if (dialog && !dialog->RequestHide())
        return;
    // The dialog still counts as current during this event. A handler that wants another dialog
    // should queue it, because the current state is cleared right afterwards.
    OnHide.Raise(dialog ? dialog->GetDialogType() : currentDialogType, closeAction);
    if (!loadingIndicator || !loadingIndicator->IsActiveSelf())
        Root()->SetActive(false);
    // Cleared before dequeuing, otherwise a next request of the same type would be taken for a
    // repeat and ignored.
    currentDialog = nullptr;
    currentDialogType = DialogType::None;
    Dequeue();
}

void GDPRDialogController::HideDialogWithTermsOfServiceResult(bool accepted) {
    // The answer goes out first, as in the methods below. A request that a listener queues here is
    // therefore already waiting when HideDialog dequeues.
    OnTermOfServiceResult.Raise(accepted);
    HideDialog(false);
}

void GDPRDialogController::HideDialogWithConsentResult(bool allowed) {
    OnConsentResult.Raise(allowed);
    HideDialog(false);
}

void GDPRDialogController::HideDialogWithConsentResultWithImmediateSync(bool changed, ConsentStatus status) {
    // Does not raise OnConsentResult, so a listener needs both events to hear of each kind of
    // consent answer.
    OnConsentResultWithImmediateSync.Raise(changed, status);
    HideDialog(false);
}

void GDPRDialogController::HideDialogWithShowMyDataResult(const std::string& email) {
    OnShowMyData.Raise(email);
    HideDialog(false);
}

void GDPRDialogController::HideDialogWithConfirmationResult(const std::string& email, const std::string& code) {
    OnConfirmation.Raise(email, code);
    HideDialog(false);
}

void GDPRDialogController::HideDialogWithNewCodeRequest(const std::string& email) {
    OnRequestNewCode.Raise(email);
    HideDialog(false);
}

void GDPRDialogController::HideDialogWithEnterCodeRequest(const std::optional<std::string>& email) {
    OnRequestCode.Raise(email);
    HideDialog(false);
}

void GDPRDialogController::HideDialogWithShowMyDataRequest() {
    OnShowMyDataRequest.Raise();
    HideDialog(false);
}

void GDPRDialogController::HideDialogWithDeleteMyDataResult(bool confirmed) {
    // Easily confused with the next method: this one raises the confirmed request, the other the
    // first request to delete.
    OnDeleteDataConfirmedRequest.Raise(confirmed);
    HideDialog(false);
}

void GDPRDialogController::HideDialogWithDeleteMyDataRequestResult(bool confirmed) {
    OnDeleteDataRequest.Raise(confirmed);
    HideDialog(false);
}

void GDPRDialogController::HideDialogWithDeletedDataResult() {
    OnDeletedDataResult.Raise();
    HideDialog(false);
}

void GDPRDialogController::HandleTermsOfServiceOpenRequest(DialogType asking) {
    // The dialog stays open for this and the other open requests; the argument tells listeners
    // which dialog asked.
    OnTermsOfServiceOpenRequest.Raise(asking);
}

void GDPRDialogController::HandlePrivacyPolicyOpenRequest(DialogType asking) {
    OnPrivacyPolicyOpenRequest.Raise(asking);
}

void GDPRDialogController::HandleQuorvexPrivacyPolicyOpenRequest(DialogType asking) {
    OnQuorvexPrivacyPolicyOpenRequest.Raise(asking);
}

void GDPRDialogController::HandleLegalAdsOpenRequest(DialogType asking) {
    OnLegalAdsOpenRequest.Raise(asking);
}

void GDPRDialogController::ShowLoading() {
    Root()->SetActive(true);
    if (loadingIndicator)
        loadingIndicator->SetActive(true);
}

void GDPRDialogController::HideLoading() {
    if (loadingIndicator)
        loadingIndicator->SetActive(false);
    // Mirrors the check in HideDialog: a dialog that is still current keeps the root on.
    if (currentDialogType == DialogType::None)
        Root()->SetActive(false);
}

GDPRDialogController::DialogType GDPRDialogController::Dequeue() {
    if (!m_queue)
        return DialogType::None;
    // A callback request counts as shown too. If it opens no dialog, the queue rests until the
    // next call of Dequeue.
    if (const DialogType shown = m_queue->DequeueAndShow(); shown != DialogType::None)
        return shown;
    // With two requests, the first call shows one, hiding it shows the other, and hiding that
    // raises this event. The queue object remains afterwards, so hiding a later single dialog
    // raises it again.
    OnQueueCompleted.Raise();
    return DialogType::None;
}

GDPRDialogController::DialogQueue& GDPRDialogController::BuildQueue() {
    // Created on first use and then kept, so returned references stay valid as long as the
    // controller. Adding shows nothing by itself; Dequeue or the hiding of a current dialog starts
    // the queue.
    if (!m_queue)
        m_queue.emplace(this);
    return *m_queue;
}

void GDPRDialogController::PutCurrentIntoQueue() {
    // Needs a current dialog, which stays on screen. With Notice current and Consent queued, the
    // order becomes Consent, Notice.
    BuildQueue().Add(currentDialogType, currentDialogOptions, currentDialogOnLoad);
}

void GDPRDialogController::PromoteCurrentIntoQueue() {
    // Lets another dialog interrupt: promote Notice, show Error, and hiding Error asks for Notice
    // again with its old options.
    BuildQueue().Promote(currentDialogType, currentDialogOptions, currentDialogOnLoad);
}
