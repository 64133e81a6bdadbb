#pragma once

#include "game/sdk/policy/GDPRDialogController.h"

// Drives the data-policy dialogs without a consent client: opens the controller, shows a dialog or a queued sequence,
// and writes down every event the controller raises, in order. The developer console reaches it.
class DataPolicyProbe {
public:
    static DataPolicyProbe& Instance();

    // "" or a dialog's name ("Notice", "Consent", "PrivacySettings", ...) shows that dialog; "sequence" queues the
    // notice, the consent choice and the privacy settings; "loading" and "ready" switch the loading indicator;
    // "close" hides the current dialog as its close button would; "events" changes nothing. Answers the current dialog
    // and the events so far.
    std::string Run(const std::string& step);

    Ref<GDPRDialogController> Controller();
    const std::vector<std::string>& Events() const { return m_events; }
    std::string Describe() const;

private:
    void Listen(const Ref<GDPRDialogController>& controller);
    void Note(const std::string& line);

    Ref<GDPRDialogController> m_controller;
    std::vector<std::string> m_events;
};
