/*
 * Opens three modal dialogs, drives them with scripted presses, typing and waits, and reads the
 * outcome from their widgets, the shared friend model and the UI manager. The report and block
 * tests hand one friend to their dialogs, so what a dialog's action writes shows up in that same
 * object. The ban test passes no model: it sets the expiry on the open dialog and lets the clock
 * run out.
 */
#include "game/core/data/ZoUserModel.h"
#include "game/social/friends/ZoFriendUtils.h"
#include "game/social/friends/panels/ModerationDialogs.h"
#include "game/ui/dialogs/FriendDialogRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "support/GameFixture.h"

namespace {

class ModerationDialogs : public GameTest {
protected:
    // The friend is declared further down, but members are initialised before this body runs, so
    // its name can be set here.
    ModerationDialogs() {
        Play("skip-tutorial");
        target->Name = "Mossy Pond";
    }

    // Gives the dialog time to appear before searching the scene. The result may be empty, so
    // callers assert it before using it.
    template <class Dialog>
    Ref<Dialog> Showing() {
        Play("wait 1.5");
        return Scenes::FindComponent<Dialog>();
    }

    Shared<ZoUserModel::Friend> target = MakeShared<ZoUserModel::Friend>();
};

TEST_F(ModerationDialogs, AReportNeedsADetailWithMoreThanSpaces) {
    UIManager::Show(MakeShared<ModalReportDefinition>(target));
    const auto dialog = Showing<Component_Kivo_ModalReport>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Text::Contains(dialog->reportLabel->GetText(), "[c][851205]Mossy Pond[-][/c]"));
    EXPECT_FALSE(dialog->reportButton->IsInteractable());
    EXPECT_TRUE(dialog->detailPlaceholderLabel->Object()->IsActiveInHierarchy());

    Play("press Detail\n type \"   \"");
    EXPECT_EQ(dialog->reportReasonDetail, "   ");
    EXPECT_FALSE(dialog->reportButton->IsInteractable());
    Play("type \"x \"");
    EXPECT_TRUE(dialog->reportButton->IsInteractable());
    // Three spaces, then "x" and another space, make five characters, hence five backspaces back
    // to empty.
    Play("key backspace\n key backspace\n key backspace\n key backspace\n key backspace");
    EXPECT_EQ(dialog->reportReasonDetail, "");
    EXPECT_FALSE(dialog->reportButton->IsInteractable());

    // Picking a reason fills in no detail, so the placeholder must still show.
    Play("press Reason2\n wait 0.5");
    EXPECT_TRUE(dialog->detailPlaceholderLabel->Object()->IsActiveInHierarchy());
    EXPECT_EQ(dialog->selectedReason, "Dialogs/Report_Reason_Cheating");
    Play("back\n wait 1");
    EXPECT_FALSE(UIManager::Instance()->HasUIShow());
}

TEST_F(ModerationDialogs, TheConfirmationSaysBlockOrUnblockAndItsButtonRunsTheAction) {
    for (const bool block : {true, false}) {
        // Both passes hand over the same default block action; the flag decides the wording, and
        // the friend ends up blocked either way.
        UIManager::Show(
            MakeShared<ModalBlockUnBlockDefinition>(block, target, ZoFriendUtils::GetDefaultBlockAction(target)));
        const auto dialog = Showing<Component_Kivo_ModalBlockUnBlock>();
        ASSERT_TRUE(dialog) << block;
        EXPECT_EQ(dialog->description->GetText(),
                  ScriptLocalization::Get(block ? "Dialogs/Block_Desc" : "Dialogs/Unblock_Report_Desc"));
        EXPECT_EQ(dialog->profileNameLabel->GetText(), "Mossy Pond");
        // Cleared on both passes: the first leaves it true, and the second check would then hold
        // without the button doing anything.
        target->IsBlocked = false;
        Play("press Action\n wait 1");
        EXPECT_TRUE(target->IsBlocked) << block;
        EXPECT_FALSE(UIManager::Instance()->HasUIShow()) << block;
    }
}

TEST_F(ModerationDialogs, TheBanCountsDownInTheLargestUnitsAndClosesAtItsEnd) {
    // With days left the text has three units, with hours two, so the last case drops its 30
    // seconds; below an hour it shows minutes and seconds.
    const struct {
        TimeSpan remaining;
        const char* text;
    } cases[] = {
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3), "1d 2h 3m"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(5), "59m 5s"},
        {TimeSpan::FromHours(1) + TimeSpan::FromSeconds(30), "1h 0m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Component_Kivo_ModalBanReceived::CountdownText(c.remaining), c.text);

    UIManager::Instance()->OpenUIPanel("Kivo/Modal_BanReceived");
    const auto dialog = Showing<Component_Kivo_ModalBanReceived>();
    ASSERT_TRUE(dialog);
    // The half second is slack: the whole seconds still read 2 if a moment passes before the label
    // is written.
    dialog->expireTime = DateTime::UtcNow() + TimeSpan::FromSeconds(2.5);
    dialog->UpdateCountdownLabel();
    EXPECT_EQ(dialog->countDownLabel->GetText(), "0m 2s");
    Play("wait 3.5");
    EXPECT_FALSE(UIManager::Instance()->HasUIShow());
}

} // namespace
