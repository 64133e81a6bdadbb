#include "game/social/friends/UIPanel_Friends.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "support/GameFixture.h"

namespace {

class FriendRows : public GameTest {
protected:
    FriendRows() { Play("skip-tutorial"); }
};

// A new camp's friend requests read as one sentence each, "Juniper Bay wants to be your friend.": the sender's name
// and the message are one text, which wraps as a whole when the name is long, not a message that wraps beside it.
TEST_F(FriendRows, AMessageReadsAsOneSentenceThatStartsWithItsSendersName) {
    UIManager::Show(ModalDialogDefinition::Create(UIPanel_Friends::kTemplate));
    Play("wait 1.5\n press Tab1\n wait 2");
    const auto panel = Scenes::FindComponent<UIPanel_Friends>();
    ASSERT_TRUE(panel);
    int messages = 0;
    for (const Ref<UI_Friends_Item>& row : panel->Object()->GetComponentsInChildren<UI_Friends_Item>()) {
        if (!row->messageLabel->Object()->IsActiveInHierarchy())
            continue;
        ++messages;
        const Ref<SceneObject> names = row->Object()->Find("Line/Who/Names");
        ASSERT_TRUE(names);
        EXPECT_FALSE(names->IsActiveInHierarchy()) << row->messageLabel->GetText();
        const std::string sender = names->Find("Name")->GetComponent<Label>()->GetText();
        ASSERT_FALSE(sender.empty());
        EXPECT_EQ(row->messageLabel->GetText(), sender + " " + ScriptLocalization::Get("Dialogs/Friend_Request_Sent"));
        EXPECT_FALSE(row->messageLabel->IsCramped()) << row->messageLabel->GetText();
    }
    EXPECT_GE(messages, 2);
}

// A friend who had a gift today shows the check on a faded gift button. The check stands where the caption was, as on
// the button of an invitation on its way, not over the caption's last letters.
TEST_F(FriendRows, TheCheckOfAGiftSentTodayCoversNoTextOfItsButton) {
    UIManager::Show(ModalDialogDefinition::Create(UIPanel_Friends::kTemplate));
    Play("wait 1.5");
    const auto panel = Scenes::FindComponent<UIPanel_Friends>();
    ASSERT_TRUE(panel);
    const std::vector<Ref<UI_Friends_Item>> rows = panel->Object()->GetComponentsInChildren<UI_Friends_Item>();
    ASSERT_FALSE(rows.empty());
    const Ref<UI_Friends_Item> row = rows.back();
    FriendsData_People friendOf;
    friendOf.UID = "npc_friend";
    friendOf.Name = "Juniper Bay";
    friendOf.PowerCount = 76;
    friendOf.StarCount = 3;
    for (const bool sentToday : {false, true}) {
        row->SetFriendItem(friendOf, false, false, sentToday, !sentToday);
        Play("wait 0.3");
        const Ref<SceneObject> gift = row->Object()->Find("Line/FriendAction/Gift");
        ASSERT_TRUE(gift);
        const Ref<SceneObject> check = gift->Find("Check");
        ASSERT_TRUE(check);
        EXPECT_EQ(check->IsActiveInHierarchy(), sentToday);
        int captions = 0;
        for (const Ref<Label>& label : gift->GetComponentsInChildren<Label>()) {
            if (!label->Object()->IsActiveInHierarchy() || label->GetText().empty())
                continue;
            ++captions;
            if (sentToday)
                EXPECT_FALSE(label->ScreenRect().Overlaps(check->GetComponent<Widget>()->ScreenRect()))
                    << label->GetText();
        }
        if (!sentToday)
            EXPECT_EQ(captions, 1);
    }
}

// A camp's default name in Portuguese, "Meu acampamento#75877", is long: it takes two lines, smaller where it must, in
// the room that the row leaves it, and the buttons stand where they stand for a short name, inside the row, their
// captions whole.
TEST_F(FriendRows, ALongNameLeavesTheButtonsOfItsRowWhereAShortOneDoes) {
    UIManager::Show(ModalDialogDefinition::Create(UIPanel_Friends::kTemplate));
    Play("wait 1.5");
    const auto panel = Scenes::FindComponent<UIPanel_Friends>();
    ASSERT_TRUE(panel);
    const std::vector<Ref<UI_Friends_Item>> rows = panel->Object()->GetComponentsInChildren<UI_Friends_Item>();
    ASSERT_FALSE(rows.empty());
    const Ref<UI_Friends_Item> row = rows.back();
    const auto buttonsOf = [&](const std::string& name, bool adding) {
        FriendsData_People person;
        person.UID = "npc_long";
        person.Name = name;
        person.PowerCount = 157;
        person.StarCount = 41;
        if (adding)
            row->SetAddFriendItem(person, false, false);
        else
            row->SetFriendItem(person, false, false, false, true);
        Play("wait 0.3");
        const Rect line = row->GetComponent<Widget>()->ScreenRect();
        std::vector<Rect> shown;
        for (const Ref<Button>& button : row->Object()->GetComponentsInChildren<Button>()) {
            if (!button->Object()->IsActiveInHierarchy())
                continue;
            const Rect at = button->GetComponent<Widget>()->ScreenRect();
            EXPECT_TRUE(line.Contains(at.min) && line.Contains(at.max)) << name << " " << button->Object()->Name();
            for (const Ref<Label>& caption : button->Object()->GetComponentsInChildren<Label>())
                if (caption->Object()->IsActiveInHierarchy())
                    EXPECT_FALSE(caption->IsCramped()) << name << " " << caption->GetText();
            shown.push_back(at);
        }
        return shown;
    };
    for (const bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "a suggested player" : "a friend");
        const std::vector<Rect> shortName = buttonsOf("Starry Dell", adding);
        const std::vector<Rect> longName = buttonsOf("Meu acampamento#75877", adding);
        ASSERT_EQ(shortName.size(), longName.size());
        ASSERT_FALSE(shortName.empty());
        for (size_t i = 0; i < shortName.size(); ++i)
            EXPECT_NEAR(longName[i].min.x, shortName[i].min.x, 1);
    }
}

} // namespace
