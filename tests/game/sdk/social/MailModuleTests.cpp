#include "game/backend/Snap_Message.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/sdk/social/MailSystem.h"
#include "support/FakeSdkRoad.h"
#include "support/SdkFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace Oxa::Mail;
using Oxa::SaveData::SaveUtils;
using testing::ElementsAre;
using testing::IsEmpty;

// The present moment for the tests that set the clock. The ages, the ends and the time of the last
// tip are all reckoned from it.
const DateTime kMailNow{2026, 12, 29, 12, 0, 0, DateTimeKind::Utc};

// A negative number gives a time ahead: MsBefore(-1) is one day from now, MsBefore(1) one day ago.
int64_t MsBefore(double days) {
    return kMailNow.AddDays(-days).ToUnixTimeMilliseconds();
}

// Makes a system mail with no end of its own, expired_time being 0. A title that is not given is
// made from the id, so id 5 gives "mail 5". Callers change single members afterwards with Set.
Json MailJson(int64_t id, double daysOld, const std::string& title = "") {
    return Json::Object({{"type", "system"},
                         {"id", id},
                         {"record_time", MsBefore(daysOld)},
                         {"expired_time", 0},
                         {"title", title.empty() ? Format("mail {0}", id) : title}});
}

std::vector<std::string> Titles(const std::vector<Shared<MailData>>& mails) {
    return Lists::Select(mails, [](const Shared<MailData>& mail) { return mail->title; });
}

class MailModule : public testing::Test {
protected:
    MailModule() {
        // The clock is shared by the whole process, so the destructor takes this source away again
        // and later tests do not inherit the fixed time.
        WallClock::SetSource([] { return kMailNow; });
    }
    ~MailModule() override { WallClock::SetSource({}); }

    // Answers the three reads of `RequestAllMails` in the order given: "global", "system" and "user".
    void Answer(const std::vector<std::string>& order, const Json& global, const Json& systems, const Json& users) {
        // The order is the caller's, because the system must reach the same result whichever
        // document arrives first. The broadcasts are read as one field of their document, the
        // other two as whole documents.
        for (const std::string& which : order) {
            if (which == "global")
                FakeSdkRoad::Read("global_notify", "mails", global.Dump());
            else if (which == "system")
                FakeSdkRoad::Read("system_mails", Json::Object({{"systems", systems}}).Dump());
            else
                FakeSdkRoad::Read("user_mails", Json::Object({{"users", users}, {"is_SyncData", true}}).Dump());
            // Notes the document just answered, with " tip" added if a tip has been raised by
            // then.
            heard.push_back(which + (tips > 0 ? " tip" : ""));
        }
    }

    // The road is declared before the mail system and so is started before the system's instance
    // is asked for.
    std::shared_ptr<FakeSdkRoad> road = FakeSdkRoad::Start();
    Ref<MailSystem> mail = MailSystem::Instance();
    std::vector<std::string> heard;
    int tips = 0;
};

} // namespace

TEST(MailRecord, ReadsEveryValueThroughItsTextAndKeepsOnlyWholeGifts) {
    // The values come in unexpected kinds on purpose. An id given as text becomes a number, "TRUE"
    // counts as true whatever its case, "no" as false, and "soon" as 0 since it is no number. Of
    // the five gifts two stay: those without a name, without a count or with the count "many" are
    // dropped one by one.
    const Shared<MailData> read = MailDataJsonConverter::Read(Json::Parse(R"({
        "id": "1735689600000", "record_time": 17, "is_read": "TRUE", "received": "no", "expired_time": "soon",
        "type": "system", "title": null,
        "gift": [{"name": "gems", "num": "20"}, {"name": "", "num": 5}, {"name": "gold"},
                 {"name": "coins", "num": "many"}, {"name": "Tree_1", "num": 2, "target": "camp"}]})"));
    EXPECT_EQ(read->id, 1735689600000);
    EXPECT_EQ(read->ID(), "1735689600000");
    EXPECT_EQ(read->record_time, 17);
    EXPECT_EQ(read->expired_time, 0);
    EXPECT_TRUE(read->is_read);
    EXPECT_FALSE(read->received);
    EXPECT_TRUE(read->IsSystem());
    EXPECT_EQ(read->title, "");
    EXPECT_EQ(read->gift.Source, "mail");
    // ASSERT, because the next lines index into the rewards.
    ASSERT_EQ(read->gift.Count(), 2);
    EXPECT_EQ(read->gift.Rewards[0].Name, "gems");
    EXPECT_EQ(read->gift.Rewards[0].Num, 20);
    EXPECT_EQ(read->gift.Rewards[1].Target(), "camp");

    // A gift that is no list, or holds something that is no object, leaves the gift empty and the rest as read.
    for (const char* gift : {R"("gems")", R"([{"name":"gems","num":1}, 3])"}) {
        // Here the gift is lost as a whole, even though the first entry of the second list is
        // good: a bad entry that is an object is skipped, but one that is no object spoils the
        // list. The mail around it must still be read, which para1 shows.
        const Shared<MailData> odd =
            MailDataJsonConverter::Read(Json::Parse(Format(R"({{"gift": {0}, "para1": "version"}})", gift)));
        EXPECT_EQ(odd->gift.Count(), 0) << gift;
        EXPECT_EQ(odd->gift.Source, "") << gift;
        EXPECT_EQ(odd->para1, "version") << gift;
    }

    const Json written = MailDataJsonConverter::Write(read);
    // The writer puts out every key in a fixed order, also those that the source did not have,
    // such as is_delete and content.
    EXPECT_EQ(Text::Join(",", written.Keys()), "type,id,record_time,expired_time,is_read,is_delete,subtype,title,"
                                               "content,link,received,gift,para1,para2");
    EXPECT_EQ(written["title"], Json(""));
    // The dropped gifts do not come back. The count is written as a number although it was read
    // from the text "20", and target appears only on the reward that has one.
    EXPECT_EQ(written["gift"].Dump(), R"([{"name":"gems","num":20},{"name":"Tree_1","num":2,"target":"camp"}])");
    // A null mail is written as JSON null instead of failing.
    EXPECT_TRUE(MailDataJsonConverter::Write(nullptr).IsNull());
}

TEST(MailRecord, ExpiresThreeDaysAfterCreationWithoutAnEndAndConformsByVersionName) {
    const auto road = FakeSdkRoad::Start();
    // This entry is the version that the lists in para2 are compared with.
    road->config[9] = "2.0.0";
    WallClock::SetSource([] { return kMailNow; });
    MailData mail;
    // Without an end of its own a mail lasts three days from record_time: at two days it stands,
    // at four it has expired.
    mail.record_time = MsBefore(2);
    EXPECT_FALSE(mail.IsExpired());
    mail.record_time = MsBefore(4);
    EXPECT_TRUE(mail.IsExpired());
    // A set end takes the place of the three days, so the same four days old mail is valid again
    // until tomorrow.
    mail.expired_time = MsBefore(-1);
    EXPECT_FALSE(mail.IsExpired());

    // Only type "system", in lower case, can conform. The list in para2 matters when para1 is
    // "version" and is split at commas into names that must match whole: "1.9.0,2.0.0" contains
    // 2.0.0, while "2.0" is not the same name. With any other para1 shown here the list is not
    // looked at.
    const struct {
        const char* type;
        const char* para1;
        const char* para2;
        bool conforms;
    } cases[] = {
        {"system", "", "9.9.9", true},         {"system", "version", "1.9.0,2.0.0", true},
        {"system", "update", "2.0.0", true},   {"system", "version", "1.9.0,2.0.1", false},
        {"system", "version", "2.0", false},   {"system", "version", "", true},
        {"system", "event", "anything", true}, {"default", "", "", false},
        {"System", "version", "2.0.0", false},
    };
    for (const auto& c : cases) {
        mail.type = c.type;
        mail.para1 = c.para1;
        mail.para2 = c.para2;
        EXPECT_EQ(mail.IsParaConform(), c.conforms) << c.type << ' ' << c.para1 << ' ' << c.para2;
    }
    // Empty parts of the list count as names.
    road->config[9] = "";
    mail.type = "system";
    mail.para1 = "version";
    mail.para2 = "1.9.0,";
    EXPECT_TRUE(mail.IsParaConform());
}

TEST_F(MailModule, MergesOnTheLaterOfTheBroadcastAndSystemAnswersAndChecksTheTipOnTheThird) {
    road->config[9] = "2.0.0";
    // Of the five broadcasts just the welcome mail is new to the player. The others each fail for
    // one reason: the id is already among the system mails, the version is not this one, the type
    // is not "system", or there is no record time.
    const Json global = Json::Object({
        {"welcome", MailJson(10, 1, "welcome")},
        {"kept", MailJson(20, 2, "already here")},
        {"other_version", MailJson(30, 1, "other version").Set("para1", "version").Set("para2", "1.0.0")},
        {"not_system", MailJson(40, 1, "not system").Set("type", "default")},
        {"no_time", MailJson(50, 1, "no time").Set("record_time", 0)},
    });
    // Gives every broadcast an end five days ahead, so that none is left out for having run out
    // and the reasons above are the ones at work.
    Json withEnd = global;
    for (const std::string& key : withEnd.Keys())
        withEnd.Edit(key).Set("expired_time", MsBefore(-5));
    const Json systems = Json::Array({MailJson(20, 2, "already here"), MailJson(21, 0.5, "system news")});
    const Json users = Json::Array({MailJson(5, 0.25, "from a friend").Set("type", "user")});

    // Each document comes last once, so the merge and the tip are tried with every possible final
    // answer.
    for (const std::vector<std::string>& order : std::vector<std::vector<std::string>>{
             {"user", "global", "system"}, {"system", "user", "global"}, {"global", "system", "user"}}) {
        SCOPED_TRACE(Text::Join(",", order));
        // The same system instance goes through all rounds, so the calls, the notes and the tip
        // count are set back before each init.
        road->calls.clear();
        heard.clear();
        tips = 0;
        mail->InitSystem([this] { ++tips; });
        // Init asks for the three documents at once, without waiting for one before the next.
        ASSERT_EQ(road->CallsOf("readFirestore").size(), 3u);
        Answer(order, withEnd, systems, users);
        EXPECT_EQ(heard.back(), order.back() + " tip");
        EXPECT_EQ(tips, 1);

        // Only the welcome mail was new; it is written once, with the system mails, as the same object.
        const std::vector<FakeSdkRoad::Sent> writes = road->CallsOf("setFirestore");
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].arguments[0].AsString(), "system_mails");
        const Json written = Json::Parse(writes[0].arguments[1].AsString())["systems"];
        // The mails from the document come first in their old order, and the new one is added at
        // the end. The write holds the full list, not just the addition.
        EXPECT_EQ(Text::Join(",", Lists::Select(written.Items(), [](const Json& m) { return m["title"].AsString(); })),
                  "already here,system news,welcome");
        EXPECT_EQ(mail->_systemMail.AllSystemEmails.Get("10"), mail->_globalNotify.AllEmails.Get("10"));
        // The newest mail comes first, across both documents: their ages are a quarter of a day,
        // half a day, one day and two days.
        EXPECT_THAT(Titles(mail->GetShowEmails()),
                    ElementsAre("from a friend", "system news", "welcome", "already here"));
        // The type in the document was "user", but a mail from the player's own document is held
        // as "default".
        EXPECT_EQ(mail->_userMail.AllUserEmails.Get("5")->type, "default");
        // The moment of the tip is saved in ticks. Mail messages are later compared with a saved
        // tip time.
        EXPECT_EQ(SaveUtils::GetLong(MailSystem::kMailTipKey), kMailNow.Ticks());
    }

    // Once the welcome mail stands among the system mails, nothing is written.
    road->calls.clear();
    // Id 10 is now in both documents. It is recognised by that id, so there is nothing to add and
    // no reason to write.
    mail->RequestAllMails();
    Answer({"global", "system", "user"}, withEnd,
           Json::Array({MailJson(10, 1, "welcome"), MailJson(20, 2, "already here")}), users);
    EXPECT_THAT(road->CallsOf("setFirestore"), IsEmpty());
}

TEST_F(MailModule, ARepeatedIdSkipsOnlyTheRepeatAndAFailedMergeWriteIsSentOnceMore) {
    mail->InitSystem({});
    // Six entries of which two are usable: id 1 stands twice and the first one wins, id 0 does not
    // count as an id, id 3 is four days old without an end, and the number 7 is no mail at all. A
    // bad entry is passed over and those after it are still read.
    const Json systems = Json::Array({MailJson(1, 1, "first"), MailJson(1, 1, "repeat"), MailJson(2, 1, "later"),
                                      MailJson(0, 1, "no id"), MailJson(3, 4, "expired"), Json(7)});
    // The game's own mail keeps a member of its own in the system document.
    FakeSdkRoad::Read("system_mails",
                      Json::Object({{"lastReadTime", "2026-12-01 00:00:00Z"}, {"systems", systems.Dump()}}).Dump());
    // The broadcasts are held back for now, so that the system mails can be looked at before any
    // merge.
    Answer({"user"}, {}, {}, Json::Array());
    EXPECT_THAT(Titles(mail->_systemMail.GetShowMails()), ElementsAre("first", "later"));

    const Json global = Json::Object({{"news", MailJson(9, 0, "news").Set("expired_time", MsBefore(-2))}});
    // This is the later of the two answers the merge needs, so the write goes out at once.
    FakeSdkRoad::Read("global_notify", "mails", global.Dump());
    ASSERT_EQ(road->CallsOf("setFirestore").size(), 1u);
    // Reports the write as failed. It is sent again with the same arguments, so the comparison
    // covers the whole document and not just the count.
    FakeSdkRoad::Written("system_mails", false);
    const std::vector<FakeSdkRoad::Sent> writes = road->CallsOf("setFirestore");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].arguments, writes[0].arguments);
    const Json written = Json::Parse(writes[0].arguments[1].AsString());
    // The write replaces the list of mails but carries along a member that the mail system does
    // not use itself.
    EXPECT_EQ(written["lastReadTime"], Json("2026-12-01 00:00:00Z"));
    // Entries that were passed over in reading are not written back either.
    EXPECT_EQ(
        Text::Join(",", Lists::Select(written["systems"].Items(), [](const Json& m) { return m["title"].AsString(); })),
        "first,later,news");
    // The second failure ends it. The count stays at two, so a broken connection does not cause an
    // endless row of writes.
    FakeSdkRoad::Written("system_mails", false);
    EXPECT_EQ(road->CallsOf("setFirestore").size(), 2u);
}

TEST_F(MailModule, MarksStandOnlyOnceTheServerTakesThemAndReceivingReadsAtOnce) {
    mail->InitSystem({});
    Answer({"global", "system", "user"}, Json::Object(), Json::Array({MailJson(7, 1, "system")}),
           Json::Array({MailJson(8, 1, "mine")}));
    // These are the records that the system itself holds, so the marks it sets later can be seen
    // through them directly.
    const Shared<MailData> mine = mail->_userMail.AllUserEmails.Get("8");
    const Shared<MailData> system = mail->_systemMail.AllSystemEmails.Get("7");
    std::vector<std::string> outcomes;
    // Makes a callback that notes one word. The word is captured by value, since the temporary
    // text is gone by the time the callback runs.
    const auto note = [&](std::string what) { return [&outcomes, what] { outcomes.push_back(what); }; };

    // Deleting what was not received sends nothing and answers nothing.
    mail->SetMailDelete(mine, note("deleted"), note("delete failed"));
    EXPECT_THAT(road->CallsOf("updateFirestore"), IsEmpty());

    mail->SetMailReceived(mine, note("received"), note("receive failed"));
    const FakeSdkRoad::Sent update = road->CallsOf("updateFirestore").at(0);
    EXPECT_EQ(update.arguments[0].AsString(), "user_mails");
    // The update is named after the action and the mail's id, and the answers below use this name
    // to find their update.
    EXPECT_EQ(update.arguments[1].AsString(), "receive_8");
    const Json sent = Json::Parse(update.arguments[2].AsString())["users"][0];
    // The server is told of the new state while the record in memory still has received as false.
    // Only is_read is set at once, and it stays set even when the update fails.
    EXPECT_TRUE(sent["received"].AsBool());
    EXPECT_TRUE(mine->is_read);
    EXPECT_FALSE(mine->received);
    // The update is refused, so the mail can still be received and the next attempt sends it
    // again.
    FakeSdkRoad::Updated("user_mails", "receive_8", false);
    EXPECT_TRUE(mine->is_read);
    EXPECT_FALSE(mine->received);

    mail->SetMailReceived(mine, note("received"), note("receive failed"));
    FakeSdkRoad::Updated("user_mails", "receive_8", true);
    EXPECT_TRUE(mine->received);
    // The mail is received by now, so this third attempt answers with failure straight away and
    // sends no update.
    mail->SetMailReceived(mine, note("received"), note("receive failed"));
    // Allowed now that the mail has been received. The mark is sent first and set on the record
    // when the server agrees.
    mail->SetMailDelete(mine, note("deleted"), note("delete failed"));
    EXPECT_FALSE(mine->is_delete);
    FakeSdkRoad::Updated("user_mails", "delete_8", true);
    EXPECT_TRUE(mine->is_delete);

    // A system mail goes to its own document; a read mail is not read again.
    mail->SetMailRead(system, note("read"), note("read failed"));
    EXPECT_EQ(road->CallsOf("updateFirestore").back().arguments[1].AsString(), "read_7");
    EXPECT_FALSE(system->is_read);
    FakeSdkRoad::Updated("system_mails", "read_7", true);
    // The mail is already marked as read, so this call sends nothing and runs neither callback.
    mail->SetMailRead(system, note("read"), note("read failed"));
    // One word for each answered call in order: the refused receive, the good one, the third that
    // came too late, the delete and the first read. The early delete and the second read left no
    // word.
    EXPECT_THAT(outcomes, ElementsAre("receive failed", "received", "receive failed", "deleted", "read"));
    // Two receives, one delete and one read went out.
    EXPECT_EQ(road->CallsOf("updateFirestore").size(), 4u);
    // Not every update brings up the progress bar: two of the four did, and each showing is
    // matched by a hiding, also after the refused one.
    EXPECT_EQ(road->CallsOf("showProgressBar").size(), 2u);
    EXPECT_EQ(road->CallsOf("hideProgressBar").size(), 2u);
}

TEST_F(MailModule, OnlyAMailMessageLaterThanTheTipRefreshesTheOwnMails) {
    mail->InitSystem([this] { ++tips; });
    Answer({"global", "system", "user"}, Json::Object(), Json::Array(), Json::Array());
    // The three documents hold no mail, so reading them raises no tip.
    EXPECT_EQ(tips, 0);

    // The order of the rows matters. A message time one day old is not later than the tip and is
    // ignored. One 0.01 days ahead, 14.4 minutes, refreshes and moves the tip time forward. The
    // last is ahead of the clock by 7.2 minutes but now behind the tip, so it is ignored as well.
    const struct {
        std::string data;
        bool refreshes;
    } cases[] = {
        {"not a time", false},
        {std::to_string(MsBefore(1)), false},
        {std::to_string(MsBefore(-0.01)), true},
        {std::to_string(MsBefore(-0.005)), false},
    };
    for (const auto& c : cases) {
        road->calls.clear();
        mail->ProgressSnapMessage(c.data);
        // A refresh reads one document and not the three of a full request.
        EXPECT_EQ(road->CallsOf("readFirestore").size(), c.refreshes ? 1u : 0u) << c.data;
        // Answers the refresh with one mail. This is where the single tip counted below comes
        // from.
        if (c.refreshes)
            FakeSdkRoad::Read("user_mails", Json::Object({{"users", Json::Array({MailJson(4, 0, "new")})}}).Dump());
    }
    EXPECT_EQ(tips, 1);
    EXPECT_THAT(Titles(mail->GetShowEmails()), ElementsAre("new"));
}

// The real stand-in: the broadcast file of the content, the player's documents in the backend file, and a script's
// mail and push words.
TEST(MailModuleOnTheStandIn, MergesTheBroadcastsOnceAndMarksAndRefreshesThroughTheDocuments) {
    const std::shared_ptr<Platform::DesktopSdk> sdk = StartSdk();
    // The documents belong to a signed-in player, so Firebase is set up and signed in, and the
    // engine is run to let that finish, before the mail system asks for them.
    FirebaseSystem::Instance()->InitSystem();
    FirebaseSystem::Instance()->SignInAuto({});
    Engine::Run(1);
    Snap_Message::Listen();
    ASSERT_EQ(ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_VERSION_NAME), Application::Version());

    Ref<MailSystem> mail = MailSystem::Instance();
    int tips = 0;
    mail->InitSystem([&] { ++tips; });
    Engine::Run(1);
    EXPECT_EQ(tips, 1);
    // The welcome mail; the expired one stays out, and so does the note on this version's update, which went out before
    // this player came.
    EXPECT_THAT(Titles(mail->GetShowEmails()), ElementsAre("Mail/Welcome_Title"));
    // Reads the list from the backend again each time, so the checks see what was really stored
    // and not the mail system's own copy.
    const auto serverSystems = [&] {
        std::string document;
        FirebaseSystem::Instance()->ReadFirestoreAsync("system_mails",
                                                       [&](const std::string& text) { document = text; });
        Engine::Run(1);
        return Json::Parse(document)["systems"];
    };
    ASSERT_EQ(serverSystems().Size(), 1);

    // A second reading copies nothing again.
    mail->RequestAllMails();
    Engine::Run(1);
    EXPECT_EQ(serverSystems().Size(), 1);
    // The second reading raises the tip again although it copied nothing.
    EXPECT_EQ(tips, 2);

    const Shared<MailData> welcome = mail->_systemMail.AllSystemEmails.Get("1735689600000");
    // Stops the test if the mail is not there, since the lines below go through the pointer.
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->gift.Rewards.at(0).Name, "gems");
    EXPECT_EQ(welcome->gift.Rewards.at(0).Num, 20);

    // A refused update leaves the mail read but not received.
    sdk->Steer({"fail", "updateFirestore"});
    bool refused = false;
    mail->SetMailReceived(welcome, {}, [&] { refused = true; });
    Engine::Run(1);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(welcome->is_read);
    EXPECT_FALSE(welcome->received);

    bool received = false;
    mail->SetMailReceived(welcome, [&] { received = true; }, {});
    Engine::Run(1);
    ASSERT_TRUE(received);
    bool deleted = false;
    // The order is needed here too: a mail must be received before it can be deleted.
    mail->SetMailDelete(welcome, [&] { deleted = true; }, {});
    Engine::Run(1);
    ASSERT_TRUE(deleted);
    // Looks the mail up by its title. Deleting does not take the entry out of the document, it
    // only marks it, and so the mail can be found here but is gone from the shown list.
    Json stored;
    for (const Json& entry : serverSystems().Items())
        if (entry["title"].AsString() == "Mail/Welcome_Title")
            stored = entry;
    EXPECT_TRUE(stored["received"].AsBool());
    EXPECT_TRUE(stored["is_delete"].AsBool());
    EXPECT_THAT(Titles(mail->GetShowEmails()), IsEmpty());

    // A mail to the player, and the push that tells of it later than the tip time.
    sdk->Steer({"mail", R"({"title": "A letter", "content": "Hello"})"});
    // One minute ahead of the real clock, so that the message is later than the tips raised
    // earlier in this test. With a time at or before the last tip it would be ignored.
    const int64_t later = DateTime::UtcNow().AddMinutes(1).ToUnixTimeMilliseconds();
    sdk->Steer({"message", "mail_message", std::to_string(later)});
    Engine::Run(8);
    // Two tips came from the full readings and the third from the refresh that the message caused.
    EXPECT_EQ(tips, 3);
    EXPECT_THAT(Titles(mail->GetShowEmails()), ElementsAre("A letter"));
}
