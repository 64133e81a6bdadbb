#include "game/social/friends/UIPanel_Friends.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

namespace {

class FriendRows : public GameTest {
protected:
    FriendRows() { Play("skip-tutorial"); }
};

// A new camp's friend requests read as one sentence each, "Juniper Bay wants to be your friend.": the message stands a
// word's space after the sender's name, not the width of the row's gap between its parts.
TEST_F(FriendRows, AMessageFollowsItsSendersNameAWordsSpaceAway) {
    UIManager::Show(ModalDialogDefinition::Create(UIPanel_Friends::kTemplate));
    Play("wait 1.5\n press Tab1\n wait 2");
    const auto panel = Scenes::FindComponent<UIPanel_Friends>();
    ASSERT_TRUE(panel);
    int messages = 0;
    for (const Ref<UI_Friends_Item>& row : panel->Object()->GetComponentsInChildren<UI_Friends_Item>()) {
        if (!row->messageLabel->Object()->IsActiveInHierarchy())
            continue;
        ++messages;
        const Ref<Label> sender = row->Object()->Find("Line/Who/Names/Name")->GetComponent<Label>();
        ASSERT_TRUE(sender);
        const Rect name = sender->ScreenRect(), message = row->messageLabel->ScreenRect();
        const float gap = message.min.x - name.max.x;
        EXPECT_GT(gap, 0) << sender->GetText();
        EXPECT_LT(gap, 0.3f * name.Size().y) << sender->GetText();
        EXPECT_NEAR(message.Center().y, name.Center().y, 0.1f * name.Size().y) << sender->GetText();
    }
    EXPECT_GE(messages, 2);
}

} // namespace
