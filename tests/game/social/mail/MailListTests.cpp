#include "game/social/mail/UIPanel_E_mailPanel.h"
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

// Each language writes a mail's day and time in its own order and with its own marks.
TEST_F(MailList, DatesAreWrittenAsThePlayersLanguageWritesThem) {
    const DateTime time(2026, 12, 3, 17, 5, 9, DateTimeKind::Utc);
    for (const auto& [language, day, both] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"en", "12/3/2026", "12/3/2026 5:05:09 PM"},
                                                                        {"de", "03.12.2026", "03.12.2026 17:05:09"},
                                                                        {"fr", "03/12/2026", "03/12/2026 17:05:09"},
                                                                        {"ja", "2026/12/03", "2026/12/03 17:05:09"},
                                                                        {"ko", "2026. 12. 3.", "2026. 12. 3. 17:05:09"},
                                                                        {"nl", "3-12-2026", "3-12-2026 17:05:09"},
                                                                        {"ru", "03.12.2026", "03.12.2026 17:05:09"},
                                                                        {"zh-CN", "2026/12/3", "2026/12/3 17:05:09"}}) {
        LanguageManager::SetCurrentLangaugeCode(language);
        EXPECT_EQ(LanguageManager::ShortDate(time), day) << language;
        EXPECT_EQ(LanguageManager::ShortDateAndTime(time), both) << language;
    }
    // The rows of the box follow the language.
    LanguageManager::SetCurrentLangaugeCode("de");
    const auto rows = OpenRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_THAT(rows.front()->dateTimeLabel->GetText(),
                testing::MatchesRegex("[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
}

} // namespace
