#include "game/economy/currency/Currencies.h"
#include "game/persistence/service/CampKeys.h"
#include "game/social/mail/MailDocuments.h"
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

} // namespace
