#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/friends/panels/UIPanel_Friends.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "support/GameFixture.h"

#include <map>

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

// Each name takes the room that its row leaves it beside the numbers and buttons. A camp's default name stands on one
// line in the player's own row, which has no gift button, even the long one of Portuguese, "Meu acampamento#75877",
// and in English also in a friend's or a suggested player's row; in a friend's, the long one takes two lines, smaller
// where it must. The buttons stand where they stand for a short name, inside the row, their captions whole.
TEST_F(FriendRows, ANameTakesTheRoomItsRowLeavesWithTheButtonsWhereAShortOneLeavesThem) {
    UIManager::Show(ModalDialogDefinition::Create(UIPanel_Friends::kTemplate));
    Play("wait 1.5");
    const auto panel = Scenes::FindComponent<UIPanel_Friends>();
    ASSERT_TRUE(panel);
    const auto friends = FriendsSystem::Instance();
    const std::string shortName = "Starry Dell", campName = "My Camp#60013", longName = "Meu acampamento#75877";
    std::vector<FriendsData_Friend> people;
    for (const std::string& name : {shortName, campName, longName}) {
        FriendsData_Friend person;
        person.UID = "npc_" + name;
        person.Name = name;
        person.PowerCount = 157;
        person.StarCount = 41;
        people.push_back(person);
    }
    struct Row {
        float nameHeight = 0;
        std::vector<Rect> buttons;
    };
    // The shown rows by their names.
    const auto shownRows = [&] {
        Play("wait 0.3");
        std::map<std::string, Row> shown;
        for (const Ref<UI_Friends_Item>& item : panel->Object()->GetComponentsInChildren<UI_Friends_Item>()) {
            const Ref<SceneObject> names = item->Object()->Find("Line/Who/Names");
            if (!item->Object()->IsActiveInHierarchy() || !names || !names->IsActiveInHierarchy())
                continue;
            const Ref<Label> name = names->Find("Name")->GetComponent<Label>();
            EXPECT_FALSE(name->IsCramped()) << name->GetText();
            Row& row = shown[item->Object()->Name() == "Myself" ? "Myself" : name->GetText()];
            row.nameHeight = name->Height();
            const Rect line = item->GetComponent<Widget>()->ScreenRect();
            for (const Ref<Button>& button : item->Object()->GetComponentsInChildren<Button>()) {
                if (!button->Object()->IsActiveInHierarchy())
                    continue;
                const Rect at = button->GetComponent<Widget>()->ScreenRect();
                EXPECT_TRUE(line.Contains(at.min) && line.Contains(at.max))
                    << name->GetText() << " " << button->Object()->Name();
                for (const Ref<Label>& caption : button->Object()->GetComponentsInChildren<Label>())
                    if (caption->Object()->IsActiveInHierarchy())
                        EXPECT_FALSE(caption->IsCramped()) << name->GetText() << " " << caption->GetText();
                row.buttons.push_back(at);
            }
        }
        return shown;
    };
    const auto check = [&](std::map<std::string, Row> rows, bool longNameWraps) {
        ASSERT_TRUE(rows.contains(shortName) && rows.contains(campName) && rows.contains(longName));
        const Row& oneLine = rows[shortName];
        EXPECT_NEAR(rows[campName].nameHeight, oneLine.nameHeight, 0.5f) << campName;
        if (longNameWraps)
            EXPECT_GT(rows[longName].nameHeight, oneLine.nameHeight + 1) << longName;
        ASSERT_EQ(rows[longName].buttons.size(), oneLine.buttons.size());
        ASSERT_FALSE(oneLine.buttons.empty());
        for (size_t i = 0; i < oneLine.buttons.size(); ++i)
            EXPECT_NEAR(rows[longName].buttons[i].min.x, oneLine.buttons[i].min.x, 1);
        if (rows.contains("Myself"))
            EXPECT_NEAR(rows["Myself"].nameHeight, oneLine.nameHeight, 0.5f) << "the player's own row";
    };
    {
        SCOPED_TRACE("the friends");
        friends->myselfData.Name = longName;
        friends->MyFriendList = people;
        panel->RefreshFriendsUIItemList(true);
        const std::map<std::string, Row> rows = shownRows();
        ASSERT_TRUE(rows.contains("Myself"));
        check(rows, true);
    }
    {
        SCOPED_TRACE("the suggested players");
        Play("press Tab2\n wait 2");
        friends->recommendFriendsList.assign(people.begin(), people.end());
        panel->RefreshSearchUIItemList(false, std::nullopt);
        check(shownRows(), false);
    }
}

} // namespace

// A gift sent to a friend is saved with the day's count as the server's answer arrives: left unsaved, a kill gave the
// friend's button and the day's count back, though the server holds the gift as sent.
TEST_F(FriendRows, AGiftSentToAFriendIsSavedAsItsAnswerArrives) {
    UIManager::Show(ModalDialogDefinition::Create(UIPanel_Friends::kTemplate));
    Play("wait 1.5\n press Tab1\n wait 2\n press Accept\n wait 2\n settle\n press Tab0\n wait 2\n press Gift\n wait "
         "0.5");
    ASSERT_EQ(FriendsSystem::Instance()->TotalGiveGiftCountToday, 1) << "no gift was sent";
    EXPECT_THAT(ZoSaveLoad::GetFileJson(CampKeys::FILE), testing::HasSubstr("SendGiftKey_"));
}
