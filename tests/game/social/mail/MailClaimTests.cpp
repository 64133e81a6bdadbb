#include "game/economy/currency/Currencies.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/social/mail/MailDocuments.h"
#include "game/social/mail/QuestionnaireManager.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace {

constexpr char kAsked[] = "MailClaimsAsked_user_mails";

class MailClaim : public GameTest {
protected:
    MailClaim() {
        Play(R"(skip-tutorial
                sdk mail '{"id":5000,"title":"A note","content":"Hello","gift":[{"name":"gems","num":3,"target":""}]}'
                wait 3)");
    }

    static Shared<Mail_Reward> Mail() {
        const Shared<Mail_Reward>* found = Mail_User::Instance()->mails.Find("5000");
        return found ? *found : nullptr;
    }
};

// A read of the mailbox that went out before a claim is answered with the mail still unclaimed. The claim's ask stays
// in the saves until the claim's own answer, so that a start after that answer is lost still grants the mail once; a
// later read that finds the claim stored grants it then.
TEST_F(MailClaim, AReadFromBeforeTheClaimLeavesItsAskToTheClaimsAnswer) {
    ASSERT_TRUE(Mail());
    const int gems = Currencies::Premium();
    Play("sdk lose updateFirestore");
    Mail_User::Instance()->Request();
    Mail_User::Instance()->MailReceived(Mail());
    Play("wait 3");
    EXPECT_EQ(CampKeys::GetString(kAsked), "5000") << "the ask went before the claim was answered";
    EXPECT_EQ(Currencies::Premium(), gems);

    Mail_User::Instance()->Request();
    Play("wait 3");
    EXPECT_EQ(CampKeys::GetString(kAsked), "");
    EXPECT_EQ(Currencies::Premium(), gems + 3);
    ASSERT_TRUE(Mail());
    EXPECT_TRUE(Mail()->received);

    // The answer of a claim made again is paid nothing more.
    Mail_User::Instance()->MailReceived(Mail());
    Play("wait 3");
    EXPECT_EQ(Currencies::Premium(), gems + 3);
}

// The ask of an earlier run, whose claim the document never stored (a kill before it was sent), is dropped as the box
// is read: the mail stays unclaimed, and a claim of it now is paid once.
TEST_F(MailClaim, AnEarlierRunsAskThatTheDocumentNeverStoredIsDropped) {
    ASSERT_TRUE(Mail());
    const int gems = Currencies::Premium();
    CampKeys::SetString(kAsked, "5000");
    Mail_User::Instance()->Request();
    Play("wait 3");
    EXPECT_EQ(CampKeys::GetString(kAsked), "");
    ASSERT_TRUE(Mail());
    EXPECT_FALSE(Mail()->received);
    EXPECT_EQ(Currencies::Premium(), gems);

    Mail_User::Instance()->MailReceived(Mail());
    Play("wait 3");
    EXPECT_EQ(CampKeys::GetString(kAsked), "");
    EXPECT_EQ(Currencies::Premium(), gems + 3);
}

// A survey's mark is the camp's. A player claims the survey's gift and deletes its mail, and the device's key/value
// store is then lost, the camp's saves kept: the box no longer holds the mail, and the survey is neither mailed nor
// paid again. A device of an older version kept the mark in the key/value store, from which it is read once and
// kept with the camp.
TEST_F(MailClaim, ASurveysMarkComesBackWithTheCampsSavesAfterItsMailIsDeleted) {
    const auto manager = QuestionnaireManager::Instance();
    const auto survey = [](const std::string& key) {
        QuestionnaireConfig config;
        config.saveKey = key;
        config.startTimeStr = "2025-01-01 00:00:00";
        config.endTimeStr = "2099-12-31 00:00:00";
        config.type = "user";
        config.expireDay = 7;
        config.gift = "gems,10";
        config.url = "https://voriv-tumlins.example/" + key;
        return config;
    };
    manager->_configs = {survey("Questionnaire_play"), survey("Questionnaire_older")};
    // The server takes the survey mails of the list that it serves.
    Json served = Json::Array();
    for (const QuestionnaireConfig& config : manager->_configs)
        served.Push(Json::Object({{"saveKey", config.saveKey},
                                  {"startTimeStr", config.startTimeStr},
                                  {"endTimeStr", config.endTimeStr},
                                  {"type", config.type},
                                  {"expireDay", config.expireDay},
                                  {"gift", config.gift},
                                  {"url", config.url}}));
    {
        const StoreGate::Unwatched olderVersion("the stores as an older version left them");
        SaveUtils::SetBool("Questionnaire_older", true);
    }
    Play(Concat("sdk remote ", QuestionnaireManager::REMOTE_KEY, " '", served.Dump(), "'"));
    manager->_configs = {survey("Questionnaire_play"), survey("Questionnaire_older")};
    manager->remoteLoaded = true;
    const auto surveyMails = [] {
        std::vector<Shared<Mail_Reward>> found;
        for (const Shared<Mail_Reward>& mail : Mail_User::Instance()->mails.Values())
            if (Text::Contains(mail->link.value_or(""), "/Questionnaire_"))
                found.push_back(mail);
        return found;
    };
    const auto check = [&] {
        DrawnObject::TotalDragonPower = std::max(DrawnObject::TotalDragonPower, QuestionnaireManager::kPowerGate);
        manager->CheckQuestionnaire();
        Play("wait 3");
    };

    check();
    ASSERT_EQ(surveyMails().size(), 1u) << "the older device's mark tells that one survey went";
    const int gems = Currencies::Premium();
    Mail_User::Instance()->MailReceived(surveyMails()[0]);
    Play("wait 3");
    ASSERT_EQ(Currencies::Premium(), gems + 10);
    MailUtils::Delete(surveyMails()[0]);
    Play("wait 3");
    ASSERT_EQ(surveyMails().size(), 0u);
    ASSERT_TRUE(SaveSet::SaveNow());

    // The device's stores are empty, and the camp comes from its saves.
    {
        const StoreGate::Unwatched newDevice("a device that has not run the game");
        SaveUtils::DeleteAll();
    }
    bool loaded = false;
    ZoSyncManager::Instance()->LoadGameState([&](bool result) { loaded = result; });
    ASSERT_TRUE(loaded);
    CampKeys::Reload();
    EXPECT_TRUE(CampKeys::GetBool("Questionnaire_play"));
    EXPECT_TRUE(CampKeys::GetBool("Questionnaire_older"));
    check();
    EXPECT_EQ(surveyMails().size(), 0u) << "a survey was mailed again";
    EXPECT_EQ(Currencies::Premium(), gems + 10);
}

} // namespace
