/*
 * Turns a step typed as text into calls on the dialog controller and answers with the resulting
 * state. Run fetches the controller through Controller, which opens it and attaches the listeners
 * on first use. From then on the controller's events come back through the lambdas of Listen into
 * Note, which appends them to m_events and logs them. Describe joins that list with the current
 * dialog's name. The list grows until a "sequence" step or a newly opened controller clears it.
 */
#include "game/sdk/policy/DataPolicyProbe.h"

#include "game/core/patterns/Singleton.h"

using namespace QuorvexGames::Module::Services::DataPolicy;
using namespace QuorvexGames::Module::Services::DataPolicy::UI;
using DialogType = GDPRDialogController::DialogType;

namespace {

// The position is the DialogType value, so the order has to follow the enum. TypeName and TypeOf
// both rely on it and on the last index being 10.
constexpr const char* kTypeNames[] = {
    "None",         "Notice",  "Consent",      "PrivacySettings",          "ShowMyData",
    "Confirmation", "Success", "DeleteMyData", "DeleteMyDataConfirmation", "DeletedData",
    "Error"};

std::string TypeName(DialogType type) {
    const int value = static_cast<int>(type);
    // 2 gives "Consent"; a value outside the table, such as 11, is written as its number instead
    // of reading past the end.
    return value >= 0 && value <= 10 ? kTypeNames[value] : ToText(value);
}

std::optional<DialogType> TypeOf(const std::string& name) {
    // Case is ignored, so "consent" gives DialogType::Consent. "None" matches as well and is a
    // found value, not the empty result.
    for (int value = 0; value <= 10; ++value)
        if (Text::EqualsIgnoreCase(name, kTypeNames[value]))
            return static_cast<DialogType>(value);
    return std::nullopt;
}

std::string StatusName(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::ACCEPT: return "ACCEPT";
    case ConsentStatus::DENY: return "DENY";
    // Leaves the switch so that this status and any value outside the enum share the final return.
    case ConsentStatus::NO_RESPONSE: break;
    }
    return "NO_RESPONSE";
}

// What a client would pass with each dialog when the player opens it by hand.
GDPRDialogController::Options SampleOptions(DialogType type) {
    switch (type) {
    case DialogType::Consent:
    case DialogType::PrivacySettings: return DialogOptionsMap{{DialogOptions::CONSENT_STATUS, ConsentStatus::ACCEPT}};
    case DialogType::Confirmation:
        // The explicit std::string matters: under older std::variant conversion rules a bare
        // literal becomes the bool alternative, and ReadOption<std::string> would throw on it.
        return DialogOptionsMap{{DialogOptions::CONFIRMATION_EMAIL, std::string("player@example.org")}};
    default: return std::nullopt;
    }
}

} // namespace

DataPolicyProbe& DataPolicyProbe::Instance() {
    return WorldInstance<DataPolicyProbe>();
}

Ref<GDPRDialogController> DataPolicyProbe::Controller() {
    // Listeners are attached only in this branch. Attaching them on each call would write every
    // event down several times.
    if (!m_controller) {
        m_controller = GDPRDialogController::Open();
        m_events.clear();
        Listen(m_controller);
    }
    return m_controller;
}

void DataPolicyProbe::Note(const std::string& line) {
    m_events.push_back(line);
    Log::Info("[DataPolicy] " + line);
}

void DataPolicyProbe::Listen(const Ref<GDPRDialogController>& controller) {
    // The lambdas keep a plain pointer to this probe, so it has to exist for as long as the
    // controller can raise events.
    GDPRDialogController& c = *controller;
    c.OnQueueCompleted.Add(controller, [this] { Note("QueueCompleted"); });
    c.OnTermOfServiceResult.Add(controller, [this](bool accepted) { Note(Concat("TermOfServiceResult ", accepted)); });
    // The controller raises a result before it hides the dialog, so this line comes ahead of the
    // matching "Hide" line, and the "Show" line of the next queued dialog follows both.
    c.OnConsentResult.Add(controller, [this](bool allowed) { Note(Concat("ConsentResult ", allowed)); });
    c.OnConsentResultWithImmediateSync.Add(controller, [this](bool changed, ConsentStatus status) {
        Note(Concat("ConsentResultWithImmediateSync ", changed, " ", StatusName(status)));
    });
    c.OnShowMyData.Add(controller, [this](std::string email) { Note("ShowMyData " + email); });
    c.OnConfirmation.Add(controller,
                         [this](std::string email, std::string code) { Note("Confirmation " + email + " " + code); });
    c.OnRequestCode.Add(controller,
                        [this](std::optional<std::string> email) { Note("RequestCode " + email.value_or("none")); });
    c.OnRequestNewCode.Add(controller, [this](std::string email) { Note("RequestNewCode " + email); });
    c.OnShowMyDataRequest.Add(controller, [this] { Note("ShowMyDataRequest"); });
    c.OnDeleteDataRequest.Add(controller, [this](bool yes) { Note(Concat("DeleteDataRequest ", yes)); });
    c.OnDeleteDataConfirmedRequest.Add(controller,
                                       [this](bool yes) { Note(Concat("DeleteDataConfirmedRequest ", yes)); });
    c.OnDeletedDataResult.Add(controller, [this] { Note("DeletedDataResult"); });
    c.OnShow.Add(controller, [this](DialogType type) { Note("Show " + TypeName(type)); });
    c.OnHide.Add(controller,
                 [this](DialogType type, bool close) { Note("Hide " + TypeName(type) + (close ? " closed" : "")); });
    c.OnTermsOfServiceOpenRequest.Add(controller,
                                      [this](DialogType type) { Note("TermsOfServiceOpenRequest " + TypeName(type)); });
    c.OnPrivacyPolicyOpenRequest.Add(controller,
                                     [this](DialogType type) { Note("PrivacyPolicyOpenRequest " + TypeName(type)); });
    c.OnQuorvexPrivacyPolicyOpenRequest.Add(
        controller, [this](DialogType type) { Note("QuorvexPrivacyPolicyOpenRequest " + TypeName(type)); });
    c.OnLegalAdsOpenRequest.Add(controller, [this](DialogType type) { Note("LegalAdsOpenRequest " + TypeName(type)); });
}

std::string DataPolicyProbe::Run(const std::string& step) {
    // Runs before the step is read, so even "events" or an unknown step opens the controller.
    const Ref<GDPRDialogController> controller = Controller();
    const std::string name = Text::Trim(step);
    if (Text::EqualsIgnoreCase(name, "sequence")) {
        m_events.clear();
        // Add appends, so requests left from an earlier sequence come before these three.
        controller->BuildQueue()
            .Add(DialogType::Notice)
            .Add(DialogType::Consent, DialogOptionsMap{{DialogOptions::SHOW_WITH_ALLOW_DENY, true}})
            .Add(DialogType::PrivacySettings, SampleOptions(DialogType::PrivacySettings));
        // Shows only the first request. Each later one starts when HideDialog takes the next from
        // the queue.
        controller->Dequeue();
    } else if (Text::EqualsIgnoreCase(name, "loading")) {
        controller->ShowLoading();
    } else if (Text::EqualsIgnoreCase(name, "ready")) {
        // The empty branch below keeps "events" from being looked up as a dialog name and
        // rejected.
        controller->HideLoading();
    } else if (Text::EqualsIgnoreCase(name, "events")) {
    } else if (Text::EqualsIgnoreCase(name, "close")) {
        controller->HideDialog(true);
    } else if (const std::optional<DialogType> type = TypeOf(name.empty() ? "PrivacySettings" : name)) {
        controller->ShowDialog(*type, SampleOptions(*type));
    } else {
        return "unknown step \"" + name + "\"; " + Describe();
    }
    return Describe();
}

std::string DataPolicyProbe::Describe() const {
    // Reads m_controller directly, since Controller would open one just to describe it.
    const std::string current = m_controller ? TypeName(m_controller->CurrentDialogType()) : "None";
    return "current " + current + "; events: " + JoinText(", ", m_events);
}
