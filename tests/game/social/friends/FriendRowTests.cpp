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

} // namespace
