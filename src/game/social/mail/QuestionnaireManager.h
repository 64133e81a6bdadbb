#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/social/mail/MailUtils.h"

// One survey of the remote value "questionnaire_config".
struct QuestionnaireConfig {
    DateTime startTime() const;
    DateTime endTime() const;

    std::string saveKey;
    std::string startTimeStr;
    std::string endTimeStr;
    std::string type;
    int expireDay = 0;
    std::string subtype;
    std::string title;
    std::string content;
    std::string gift;
    std::string url;
};

// Mails surveys to the player: once a survey's window is open and the home camp has 26 creature power, its mail is
// added to the user mails once, and the survey's key marks it as sent in the save set.
class QuestionnaireManager : public SingletonClass<QuestionnaireManager> {
public:
    static constexpr const char* REMOTE_KEY = "questionnaire_config";
    static constexpr int kPowerGate = 26;

    Routine Init();
    void LoadRemote();
    void CheckQuestionnaire();
    void SendQuestionnaireMail(const QuestionnaireConfig& config);
    // "name,count;name,count"; throws for a pair that is not a name and a whole count.
    static std::vector<GiftItem> ParseGiftList(const std::string& text);

    std::vector<QuestionnaireConfig> _configs;
    bool remoteLoaded = false;

private:
    // The id of the last survey mail, so that two in one millisecond get different ones.
    int64_t m_lastId = 0;
    // Surveys whose mail is on its way to the cloud.
    std::set<std::string> m_sending;
};
