#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/social/mail/panels/UIPanel_E_mailPanel.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/LanguageManager.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace {

class MailList : public GameTest {
protected:
    ~MailList() override { LanguageManager::SetCurrentLangaugeCode("en"); }

    // The rows of the open mail box, once the camp's broadcast mails have come in.
    std::vector<Ref<UIPanel_E_mailSlot>> OpenRows() {
        Play("skip-tutorial\n wait 5");
        CloseSelfOpeningOffers();
        Play("press Settings\n settle\n press Mail\n settle\n wait 2");
        std::vector<Ref<UIPanel_E_mailSlot>> rows;
        for (const Ref<UIPanel_E_mailSlot>& row : Scenes::FindComponents<UIPanel_E_mailSlot>())
            if (row->Object()->IsActiveInHierarchy())
                rows.push_back(row);
        return rows;
    }
};

// The unread dot sits in a row's corner, and a long title such as the welcome's ends before it.
TEST_F(MailList, TheUnreadDotLeavesTheTitleWhole) {
    // A newer mail opens with the box, and leaves the welcome unread.
    Play(R"(sdk mail "{\"title\": \"A note\"}")");
    const auto rows = OpenRows();
    ASSERT_FALSE(rows.empty());
    int unread = 0;
    for (const Ref<UIPanel_E_mailSlot>& row : rows) {
        // The first mail opens with the box, and is read.
        if (!row->pipObj->IsActiveInHierarchy())
            continue;
        ++unread;
        const Rect dot = row->pipObj->GetComponent<Widget>()->WorldRect();
        const Rect title = row->tipLabel->Object()->GetComponent<Widget>()->WorldRect();
        const Rect whole = row->Object()->GetComponent<Widget>()->WorldRect();
        EXPECT_FALSE(dot.Overlaps(title))
            << row->tipLabel->GetText() << " row " << whole.min.x << ".." << whole.max.x << " dot " << dot.min.x << ".."
            << dot.max.x << " title " << title.min.x << ".." << title.max.x;
        EXPECT_LT(title.max.x, dot.min.x) << row->tipLabel->GetText();
    }
    EXPECT_GE(unread, 1);
}

// The HUD's mail reminder moves onto the box's button when the settings open, and goes back when they close with the
// box not opened, also after a change of language there.
TEST_F(MailList, TheRemindersDotStaysUntilTheBoxIsOpened) {
    Play("skip-tutorial\n wait 5");
    CloseSelfOpeningOffers();
    const auto onTheHud = [] { return CommonUISystem::MainPanel()->settingPip->IsActiveSelf(); };
    const auto inTheSettings = [] {
        const Ref<PopupUIBase> settings = UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_Setting");
        return settings && settings->Object()->Find("Mail/Badge")->IsActiveSelf();
    };
    ASSERT_TRUE(onTheHud());
    for (const char* visit : {"", "press Language\n settle\n press Deutsch\n press Save\n settle\n"}) {
        Play("press Settings\n settle");
        EXPECT_FALSE(onTheHud()) << visit;
        EXPECT_TRUE(inTheSettings()) << visit;
        Play(Concat(visit, "press Close\n settle"));
        EXPECT_TRUE(onTheHud()) << visit;
    }
}

// The game writes dates in one text culture, English, whatever the language shown.
TEST_F(MailList, DatesAreWrittenInTheGamesOneCultureInEveryLanguage) {
    LanguageManager::SetCurrentLangaugeCode("de");
    const auto rows = OpenRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_THAT(rows.front()->dateTimeLabel->GetText(),
                testing::MatchesRegex("[0-9]{1,2}/[0-9]{1,2}/[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM)"));
}

} // namespace
