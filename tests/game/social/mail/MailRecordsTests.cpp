/*
 * Checks mail records on their own first, then the way a mail takes from the code that makes it
 * into the player's box. The plain tests build a Mail_Reward from JSON or field by field, or call
 * a parser directly, and look at the answers. The SurveyMail tests sign a player in on a fixed
 * clock, steer what the SDK will serve or refuse, start a check or give a card, and run the engine
 * before they look. What they look at is shared state: the box of Mail_User, the marks in CampKeys
 * and the card list of BattlePassActivity. Steering has to come before the call that it is meant
 * to affect.
 */
#include "game/social/mail/MailDocuments.h"
#include "game/social/mail/QuestionnaireManager.h"
#include "game/social/mail/panels/UIPanel_E_mailPanel.h"

#include "game/backend/ServerManager.h"
#include "game/backend/ServerUtils.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/objects/DrawnObject.h"
#include "support/SaveFixture.h"

#include <gmock/gmock.h>

namespace {

// Gives a moment as mail records hold it: milliseconds since the Unix epoch, as decimal text. Days
// are signed, so -4 is four days ago and 1 is this time tomorrow.
std::string MsFromNow(double days) {
    return std::to_string((DateTime::UtcNow() + TimeSpan::FromDays(days) - DateTime::UnixEpoch()).Ticks() /
                          TimeSpan::TicksPerMillisecond);
}

TEST(MailRecords, AMailReadsBackAsItWasWritten) {
    // The id comes in as a number and is asked for as text. The link is an explicit null and the
    // subtype is left out, which covers both ways in which a field can be without a value.
    const auto mail = Mail_Reward::FromJson(Json::Parse(
        R"({"type":"system","id":12,"record_time":"1735689600000","gift":[{"name":"gems","num":20,"target":""}],)"
        R"("link":null,"para1":"version","para2":"1.0,2.0.0"})"));
    EXPECT_EQ(mail->ID(), "12");
    ASSERT_EQ(mail->gift.size(), 1u);
    EXPECT_EQ(mail->gift[0].name, "gems");
    EXPECT_EQ(mail->gift[0].num, 20);
    EXPECT_FALSE(mail->link.has_value());
    const auto again = Mail_Reward::FromJson(mail->ToJson());
    // Comparing the JSON of both generations covers fields that have no expectation of their own
    // here: one lost in either direction makes the texts differ.
    EXPECT_EQ(again->ToJson(), mail->ToJson());
    EXPECT_TRUE(again->ToJson()["subtype"].IsNull());
}

TEST(MailRecords, ExpiryKeepsAMailWhoseGiftsWaitAndDropsTheRest) {
    // With no expiry of its own a mail ages from its record time: four days is too old, one day is
    // not. An expiry that is given decides instead, so "0" ends a mail of yesterday, and one of
    // tomorrow keeps a mail of ten days ago. Deleted follows expired, except for unclaimed gifts:
    // the second and third rows differ only in received, and only the claimed mail goes.
    const struct {
        std::string recordDaysAgo;
        std::optional<std::string> expired;
        bool gifts;
        bool received;
        bool expiredNow;
        bool deleted;
    } cases[] = {
        {MsFromNow(-4), std::nullopt, false, false, true, true},
        {MsFromNow(-4), std::nullopt, true, false, true, false},
        {MsFromNow(-4), std::nullopt, true, true, true, true},
        {MsFromNow(-1), std::nullopt, false, false, false, false},
        {MsFromNow(-1), "0", false, false, true, true},
        {MsFromNow(-10), MsFromNow(1), false, false, false, false},
    };
    for (const auto& c : cases) {
        Mail_Reward mail;
        mail.record_time = c.recordDaysAgo;
        mail.expired_time = c.expired;
        if (c.gifts)
            mail.gift.emplace_back("gems", 5);
        mail.received = c.received;
        EXPECT_EQ(mail.IsExpired(), c.expiredNow) << c.expired.value_or("none");
        EXPECT_EQ(mail.IsDeleted(), c.deleted) << c.expired.value_or("none");
    }
}

TEST(MailRecords, BroadcastsReachOnlyThePlayersTheyAreMeantFor) {
    const std::string version = ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_VERSION_NAME);
    // For "version", para2 is a comma-separated list, and the player's version has to equal a
    // whole entry: with a 9 appended it no longer matches, though it is still contained in the
    // text. An empty list shuts nobody out, and neither does a para1 of another word. The type is
    // a condition of its own, which "default" fails even with both paras empty.
    const struct {
        const char* type;
        std::string para1;
        std::string para2;
        bool meant;
    } cases[] = {
        {"system", "", "", true},
        {"default", "", "", false},
        {"system", "version", "0.1," + version, true},
        {"system", "version", version + "9", false},
        {"system", "version", "", true},
        {"system", "other", "x", true},
    };
    for (const auto& c : cases) {
        Mail_Reward mail;
        mail.type = c.type;
        mail.para1 = c.para1;
        mail.para2 = c.para2;
        EXPECT_EQ(mail.IsParaConform(), c.meant) << c.type << ' ' << c.para1 << ' ' << c.para2;
    }
}

TEST(MailRecords, AnUpdateIdNeedsExactlyAnActionAndAMailId) {
    const auto user = Mail_User::Instance();
    auto mail = MakeShared<Mail_Reward>();
    mail->id = 77;
    user->mails.Set("77", mail);
    // Three parts are refused although the first two name a real action and a mail in the box. The
    // next id is well formed but names a mail that the box doesn't hold, and must leave its
    // neighbour alone.
    user->OnUpdate("read_77_x");
    EXPECT_FALSE(mail->is_read);
    user->OnUpdate("read_78");
    EXPECT_FALSE(mail->is_read);
    user->OnUpdate("read_77");
    EXPECT_TRUE(mail->is_read);
    // Deleting takes the mail out of the box, which also leaves the shared Mail_User without this
    // test's entry.
    user->OnUpdate("delete_77");
    EXPECT_FALSE(user->mails.Find("77"));
}

TEST(QuestionnaireMail, GiftTextsReadAsNameAndCountPairs) {
    // Semicolons part the gifts, and a comma parts name from count. An empty text is an empty
    // list, while an entry without a count, or with one that is not a number, throws instead of
    // being passed over.
    const auto gifts = QuestionnaireManager::ParseGiftList("gems,10;Dreamflower_1,2");
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[1].name, "Dreamflower_1");
    EXPECT_EQ(gifts[1].num, 2);
    EXPECT_TRUE(QuestionnaireManager::ParseGiftList("").empty());
    EXPECT_THROW(QuestionnaireManager::ParseGiftList("gems"), std::exception);
    EXPECT_THROW(QuestionnaireManager::ParseGiftList("gems,ten"), std::exception);
}

// A signed-in player whose game may write its cloud documents, in a camp strong enough for surveys, on a clock that
// stands still.
class SurveyMail : public SaveTest {
protected:
    SurveyMail() {
        // The clock is set before the sign-in, so that nothing here sees the real time. The 250
        // milliseconds keep an id made from the time apart from one cut to whole seconds.
        WallClock::SetSource([] { return DateTime(2026, 3, 10, 9, 0, 0, 250, DateTimeKind::Utc); });
        FirebaseSystem::Instance()->InitSystem();
        FirebaseSystem::Instance()->SignInAuto({});
        Engine::Run(1);
        ServerManager::OnSignedIn("Normal");
        Engine::Run(1);
        // Exactly the gate's value, so these tests also need a power equal to the gate to be
        // enough.
        DrawnObject::TotalDragonPower = QuestionnaireManager::kPowerGate;
    }
    // The power and the clock's source are static and outlive the fixture, so they are put back
    // for the tests that follow.
    ~SurveyMail() override {
        DrawnObject::TotalDragonPower = 0;
        WallClock::SetSource({});
    }

    // The window from 2025 to 2099 holds the fixture's clock of March 2026, so the survey is due
    // at once. The key ends the address, by which a test can tell whose mail it found.
    static QuestionnaireConfig Survey(const std::string& key) {
        QuestionnaireConfig survey;
        survey.saveKey = key;
        survey.startTimeStr = "2025-01-01 00:00:00";
        survey.endTimeStr = "2099-12-31 00:00:00";
        survey.type = "user";
        survey.expireDay = 7;
        survey.gift = "gems,10";
        survey.url = "https://voriv-tumlins.example/" + key;
        return survey;
    }
};

// Two surveys due in the same check are built in the same millisecond: each arrives as a mail of its own, under an id
// of its own, and both are marked as sent once the user mails are stored. Sent again, neither comes twice.
TEST_F(SurveyMail, TwoSurveysOfOneMillisecondEachArriveUnderAnIdOfTheirOwn) {
    // A precondition: were sending not allowed, an empty box would say nothing about the surveys.
    ASSERT_TRUE(ServerManager::IsCanSend());
    const auto manager = QuestionnaireManager::Instance();
    manager->_configs = {Survey("Questionnaire_a"), Survey("Questionnaire_b")};
    manager->remoteLoaded = true;
    // The server takes the survey mails of the list that it serves.
    Json served = Json::Array();
    for (const QuestionnaireConfig& survey : manager->_configs)
        served.Push(Json::Object({{"saveKey", survey.saveKey},
                                  {"startTimeStr", survey.startTimeStr},
                                  {"endTimeStr", survey.endTimeStr},
                                  {"type", survey.type},
                                  {"expireDay", survey.expireDay},
                                  {"gift", survey.gift},
                                  {"url", survey.url}}));
    sdk->Steer({"remote", QuestionnaireManager::REMOTE_KEY, served.Dump()});
    manager->CheckQuestionnaire();
    Engine::Run(1);

    // A reference to the live box, so the later count sees what the second check does.
    const auto& mails = Mail_User::Instance()->mails;
    ASSERT_EQ(mails.Count(), 2);
    std::set<std::string> ids;
    std::set<std::string> links;
    for (const auto& [id, mail] : mails) {
        ids.insert(mail->ID());
        links.insert(mail->link.value_or(""));
        // The record time and para1 have to carry the mail's final id. If the second mail's id
        // were moved on to avoid the first's, and these were not, they would still name the other
        // mail.
        EXPECT_EQ(mail->record_time, mail->ID());
        EXPECT_EQ(mail->para1, mail->ID());
    }
    EXPECT_EQ(ids.size(), 2u);
    // The set sorts the links, so the order in which the mails were stored plays no part.
    EXPECT_THAT(links, testing::ElementsAre("https://voriv-tumlins.example/Questionnaire_a",
                                            "https://voriv-tumlins.example/Questionnaire_b"));
    EXPECT_TRUE(CampKeys::GetBool("Questionnaire_a"));
    EXPECT_TRUE(CampKeys::GetBool("Questionnaire_b"));

    manager->CheckQuestionnaire();
    Engine::Run(1);
    EXPECT_EQ(mails.Count(), 2);
    EXPECT_EQ(errors, "");
}

// The survey is marked as sent only once its mail is stored: a kill in between leaves the mail in
// the player's box and the survey unmarked. The next check finds it there, marks it, and mails no second one.
TEST_F(SurveyMail, ASurveyWhoseMailTheBoxHoldsAlreadyIsMarkedAndNotMailedAgain) {
    ASSERT_TRUE(ServerManager::IsCanSend());
    const auto manager = QuestionnaireManager::Instance();
    const QuestionnaireConfig survey = Survey("Questionnaire_c");
    manager->_configs = {survey};
    manager->remoteLoaded = true;
    // The server takes the survey mails of the list that it serves.
    sdk->Steer({"remote", QuestionnaireManager::REMOTE_KEY,
                Json::Array({Json::Object({{"saveKey", survey.saveKey},
                                           {"startTimeStr", survey.startTimeStr},
                                           {"endTimeStr", survey.endTimeStr},
                                           {"type", survey.type},
                                           {"expireDay", survey.expireDay},
                                           {"gift", survey.gift},
                                           {"url", survey.url}})})
                    .Dump()});
    manager->CheckQuestionnaire();
    Engine::Run(1);
    const auto& mails = Mail_User::Instance()->mails;
    ASSERT_EQ(mails.Count(), 1);
    // Killed before the mark: the next start finds the mail in the box and the survey unmarked.
    CampKeys::DeleteKey("Questionnaire_c");

    // Here the mark can't hold the survey back, as it does when the check above is repeated; only
    // the mail in the box can.
    manager->CheckQuestionnaire();
    Engine::Run(1);
    EXPECT_EQ(mails.Count(), 1);
    EXPECT_TRUE(CampKeys::GetBool("Questionnaire_c"));
    EXPECT_EQ(errors, "");
}

// The survey is marked as sent only once its mail is stored: a write of the user mails that the cloud refuses leaves
// it unmarked and out of the box, and the next check mails it, once.
TEST_F(SurveyMail, ASurveyWhoseMailTheCloudRefusedIsMailedAtTheNextCheck) {
    ASSERT_TRUE(ServerManager::IsCanSend());
    const auto manager = QuestionnaireManager::Instance();
    const QuestionnaireConfig survey = Survey("Questionnaire_d");
    manager->_configs = {survey};
    manager->remoteLoaded = true;
    sdk->Steer({"remote", QuestionnaireManager::REMOTE_KEY,
                Json::Array({Json::Object({{"saveKey", survey.saveKey},
                                           {"startTimeStr", survey.startTimeStr},
                                           {"endTimeStr", survey.endTimeStr},
                                           {"type", survey.type},
                                           {"expireDay", survey.expireDay},
                                           {"gift", survey.gift},
                                           {"url", survey.url}})})
                    .Dump()});
    // Nothing lifts this refusal before the second check, which must succeed, so it is spent on
    // the first attempt.
    sdk->Steer({"fail", "setFirestore"});
    manager->CheckQuestionnaire();
    Engine::Run(1);
    const auto& mails = Mail_User::Instance()->mails;
    // The refused mail must not stay in the local box either, or the next check would take it for
    // delivered and mark the survey.
    EXPECT_EQ(mails.Count(), 0);
    EXPECT_FALSE(CampKeys::GetBool("Questionnaire_d"));

    manager->CheckQuestionnaire();
    Engine::Run(1);
    EXPECT_EQ(mails.Count(), 1);
    EXPECT_TRUE(CampKeys::GetBool("Questionnaire_d"));
    manager->CheckQuestionnaire();
    Engine::Run(1);
    EXPECT_EQ(mails.Count(), 1);
}

// A gold pass given for a coming month, by a system mail that the player has claimed, is kept as a card and told by
// one mail, in the player's language, whose gift names the month and whose date leads back to the same card. A second
// card of that month, or one of a month gone, sends nothing and keeps nothing.
TEST_F(SurveyMail, AGiftCardForAComingMonthSendsOneMailThatNamesItsMonth) {
    ASSERT_TRUE(ServerManager::IsCanSend());
    const auto pass = BattlePassActivity::Instance();
    // The list belongs to a shared instance, so it is emptied before the test and again at its
    // end.
    pass->toGiveBattlepassCards.clear();
    const DateTime card(2026, 4, 5, 8, 30, 0, DateTimeKind::Utc);
    // The system mail that vouches for the card: claimed, with the card's own time in para1 and
    // its month, 4 for April, as the gift's number. Its record time is 2026-03-10 09:00:00 UTC, a
    // quarter of a second before the fixture's clock.
    const Json given = Json::Object({{"id", 4000},
                                     {"record_time", "1773133200000"},
                                     {"received", true},
                                     {"para1", "2026-04-05 08:30:00Z"},
                                     {"gift", Json::Array({Json::Object({{"name", "battlepass"}, {"num", 4}})})}});
    sdk->Steer({"document", "system_mails", sdk->Call("getFirebaseUserId", {}).AsString(),
                Json::Object({{"systems", Json::Array({given})}}).Dump()});
    pass->AddToGiveBattlePassCard(card);
    Engine::Run(1);

    const auto& mails = Mail_User::Instance()->mails;
    ASSERT_EQ(mails.Count(), 1);
    const Shared<Mail_Reward> mail = mails.begin()->second;
    EXPECT_EQ(mail->type, "battlepassgive");
    EXPECT_EQ(mail->title, ScriptLocalization::Get("Script/Email_System_BPTitle"));
    EXPECT_EQ(mail->content, ScriptLocalization::Get("Script/Email_System_BPContent"));
    // The two comparisons above would also hold if the lookup merely handed back the term, so the
    // texts must differ from their terms.
    EXPECT_NE(mail->title, "Script/Email_System_BPTitle") << "the title is a term of the texts tables";
    EXPECT_NE(mail->content, "Script/Email_System_BPContent");
    EXPECT_EQ(mail->subtype, "Voriv Tumlins!");
    // Exact equality is possible only because the clock stands still between the sending and this
    // line.
    EXPECT_EQ(mail->id, DateTime::UtcNow().ToUnixTimeMilliseconds());
    EXPECT_EQ(mail->record_time, mail->ID());
    // The three days run from the card's time, not from the sending: a card of 5 April 08:30 gives
    // 8 April 08:30.
    EXPECT_EQ(mail->expired_time, std::to_string((card + TimeSpan::FromDays(3)).ToUnixTimeMilliseconds()));
    EXPECT_FALSE(mail->is_read);
    EXPECT_TRUE(mail->IsReceive());
    ASSERT_EQ(mail->gift.size(), 1u);
    EXPECT_EQ(mail->gift[0].name, "battlepass");
    EXPECT_EQ(mail->gift[0].num, 4);
    // Compared as a time and not as text: what counts is that para1 leads back to the card in the
    // list.
    EXPECT_EQ(ServerUtils::ToServerUTCTime(mail->para1), card);
    EXPECT_EQ(pass->toGiveBattlepassCards, std::vector<DateTime>{card});

    // The clock moves on by almost five seconds, so a mail sent wrongly now would be made at
    // another millisecond than the first.
    WallClock::SetSource([] { return DateTime(2026, 3, 10, 9, 0, 5, 0, DateTimeKind::Utc); });
    // 20 April shares only the month with the card kept, which is enough to refuse it. 1 March
    // lies in the clock's own month and before its day, so it is no coming month.
    pass->AddToGiveBattlePassCard(DateTime(2026, 4, 20, 0, 0, 0, DateTimeKind::Utc));
    pass->AddToGiveBattlePassCard(DateTime(2026, 3, 1, 0, 0, 0, DateTimeKind::Utc));
    Engine::Run(1);
    EXPECT_EQ(mails.Count(), 1) << "the month's card is kept already, and a month gone gives nothing";
    EXPECT_EQ(pass->toGiveBattlepassCards, std::vector<DateTime>{card});
    pass->toGiveBattlepassCards.clear();
    EXPECT_EQ(errors, "");
}

TEST(MailPanel, OnlyWebAddressesOfAMailAreOpened) {
    for (const char* link : {"https://voriv-tumlins.example/survey", "http://example.org/a?b=c"})
        EXPECT_TRUE(UIPanel_E_mailPanel::OpenLink(link)) << link;
    // The scheme alone doesn't decide: the address with a space in it starts with https and is
    // still refused. So are an empty link and a text with no scheme at all.
    for (const char* link : {"", "javascript:alert(1)", "file:///etc/passwd", "https://a.example/ x", "weqgwqgqggwag"})
        EXPECT_FALSE(UIPanel_E_mailPanel::OpenLink(link)) << link;
}

TEST(MailDocuments, TheMergeTimeIsWrittenAsTheSystemDocumentReadsIt) {
    // Single digits are padded to two, and the closing Z marks UTC, the same form as the para1 of
    // the system mail in the gift card test.
    EXPECT_EQ(MailTimeText(DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc)), "2026-03-04 05:06:07Z");
}

} // namespace
