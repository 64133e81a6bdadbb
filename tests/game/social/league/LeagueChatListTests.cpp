#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeagueChatRows.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/social/league/panels/UIPanel_League.h"
#include "game/ui/framework/UIManager.h"
#include "support/LeagueFixture.h"

#include <gmock/gmock.h>

namespace {

using Layout = WrapContent_LeagueChat;

// A club of three, with the player among them.
class LeagueChatList : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        const auto member = [](const std::string& uid, const char* name) {
            return Json::Object({{"uid", uid}, {"name", name}, {"profile", "Profile_picture_3"}, {"power", 100}});
        };
        const Json club = Json::Object({{"league_id", "club_7"},
                                        {"league_name", "Mossy Lanterns"},
                                        {"flag", "7"},
                                        {"type", "easy"},
                                        {"language", "en"},
                                        {"members_count", 3},
                                        {"leader", Json::Object({{"leader_uid", "npc_1"}, {"leader_name", "Mira"}})},
                                        {"members", Json::Object({{"npc_1", member("npc_1", "Mira")},
                                                                  {"npc_2", member("npc_2", "Oto")},
                                                                  {me, member(me, "Kit")}})}});
        Shared<LeagueData> data;
        ASSERT_TRUE(LeagueSystem::ParseOneLeagueData(club, data));
        league->LeagueID = "club_7";
        league->leagueData_Myself = data;
        league->leagueChatData->ClearChatMessageList();
    }

    void TearDown() override {
        LeagueTest::TearDown();
        league->leagueChatData->ClearChatMessageList();
    }

    // The n-th message of a chat: now and then a join, a gift (one of them claimed to its end), and texts of the
    // player and of others, some of several lines.
    Shared<LeagueChatMessageBase> Message(int n, int seconds) {
        Json body = Json::Object({{"_id", Concat("m", n)}, {"timestamp", std::to_string(1800000000 + seconds)}});
        const bool mine = n % 3 == 0;
        body.Set("uid", mine ? me : "npc_2");
        body.Set("name", mine ? "Kit" : "Oto");
        if (n % 7 == 3) {
            body.Set("type", "join");
        } else if (n % 11 == 5) {
            body.Set("type", "reward");
            body.Set("claim_max_count", 10);
            body.Set("reward", "gold,50");
            // A gift whose ten claims are made.
            if (n == 16) {
                Json claimed = Json::Object();
                for (int other = 0; other < 10; ++other)
                    claimed.Set(Concat("npc_", 10 + other), 1800000000);
                body.Set("claimed", claimed);
            }
        } else {
            body.Set("type", "text");
            body.Set("content", n % 4 == 1 ? "A long text about the week's chest, the merges of the day and the "
                                             "dragons that hatched, which takes several lines in its bubble."
                                           : Concat("Line ", n));
        }
        Shared<LeagueChatMessageBase> message;
        EXPECT_TRUE(LeagueSystem::ParseOneLeagueChatMessage(body, message)) << body.Dump();
        return message;
    }

    void FillChat(int count) {
        for (int n = 0; n < count; ++n)
            ASSERT_TRUE(league->leagueChatData->TryAddChatMessage(Message(n, n * 60)));
    }

    Ref<UIPanel_League> OpenChat() {
        UIManager::Instance()->OpenUIPanel(LeagueSystem::PanelKey, UIShowLayer::Popup);
        Play("settle");
        const Ref<UIPanel_League> panel = Scenes::FindComponent<UIPanel_League>();
        EXPECT_TRUE(panel);
        return panel;
    }

    // Each item has a row exactly while its top is within reach of the view's middle; that row shows the item's own
    // message, by the template of its kind, at the item's place; and the list holds no other row.
    void ExpectRowsFollowTheView(const Ref<UIPanel_League>& panel) {
        Play("wait 0.1");
        const Ref<Layout> list = panel->ChatList();
        const float centre = list->ViewCentreY();
        const float top = list->mTrans->LocalRect().max.y;
        int rows = 0;
        for (const auto& item : *panel->ChatLayout()) {
            SCOPED_TRACE(Concat("item ", item->realIndex, " ", item->messageData->messageID));
            const bool near = std::abs(item->localPos.y - centre) <= Layout::kReach;
            ASSERT_EQ(static_cast<bool>(item->uiRowObject), near);
            if (!near)
                continue;
            ++rows;
            const Ref<SceneObject> row = item->uiRowObject;
            ASSERT_TRUE(row->IsChildOf(list->Object()));
            const Ref<Widget> widget = row->GetComponent<Widget>();
            EXPECT_NEAR(row->LocalPosition().y + widget->LocalRect().max.y,
                        top + item->localPos.y - Layout::messageChatScrollViewHeightHalf, 0.5f);
            const auto& message = item->messageData;
            switch (message->chatType) {
            case LeagueChatMessageType::Text: {
                const Ref<UI_LeagueChat_ChatBox> box = row->GetComponent<UI_LeagueChat_ChatBox>();
                ASSERT_TRUE(box);
                EXPECT_EQ(box->chatData, message);
                EXPECT_EQ(box->lbl_Content->GetText(), message.As<LeagueChatMessage_Text>()->chatTextContext);
                const bool mine = message->speaker->uid == me;
                EXPECT_EQ(box->myselfBg->IsActiveSelf(), mine);
                EXPECT_EQ(box->normalBg->IsActiveSelf(), !mine);
                // The layout measures a text as the bubble prints it, rounded to an even height.
                EXPECT_NEAR(widget->Height(), item->itemSize.y, 1);
                break;
            }
            case LeagueChatMessageType::Join: {
                const Ref<UI_LeagueChat_JoinAndExit> line = row->GetComponent<UI_LeagueChat_JoinAndExit>();
                ASSERT_TRUE(line);
                EXPECT_EQ(line->chatData, message);
                EXPECT_EQ(line->lbl_Text->GetText(), LeagueChatRow::JoinAndExitText(*message));
                break;
            }
            case LeagueChatMessageType::Reward: {
                const Ref<UI_LeagueChat_Reward> gift = row->GetComponent<UI_LeagueChat_Reward>();
                ASSERT_TRUE(gift);
                EXPECT_EQ(gift->messageData, message);
                // A gift claimed to its end is grey before anyone asks the server.
                EXPECT_EQ(gift->collider_BtnClaim->IsInteractable(), message->messageID != "m16");
                break;
            }
            default: FAIL() << "a row for a message of no kind";
            }
        }
        EXPECT_EQ(list->Object()->ChildCount(), rows);
    }
};

TEST_F(LeagueChatList, ALongChatHasRowsOnlyNearTheViewAndEachShowsItsOwnMessage) {
    FillChat(80);
    const Ref<UIPanel_League> panel = OpenChat();
    const auto& items = *panel->ChatLayout();
    ASSERT_EQ(items.size(), 80u);
    // Items stack down from 432, each 16 below the one before.
    int y = Layout::messageChatScrollViewHeightHalf;
    for (const auto& item : items) {
        EXPECT_EQ(item->localPos.y, y);
        const int height = item->itemSize.y;
        switch (item->messageData->chatType) {
        case LeagueChatMessageType::Join: EXPECT_EQ(height, 72); break;
        case LeagueChatMessageType::Reward: EXPECT_EQ(height, 268); break;
        default:
            EXPECT_EQ(height, LeagueSystem::GetLeagueChatMessgeBoxHeight(
                                  UI_LeagueChat_ChatBox::ContentFont(),
                                  item->messageData.As<LeagueChatMessage_Text>()->chatTextContext));
        }
        y -= height + Layout::messageChatEmptyHeight;
    }
    EXPECT_GT(items[1]->itemSize.y, Layout::messageChatViewHeight / 8) << "the long text takes several lines";

    // The view opens on the newest message, whose bottom meets the view's bottom.
    const Ref<ScrollView> view = panel->ChatList()->mScroll;
    EXPECT_TRUE(view->draggable);
    EXPECT_NEAR(view->Offset(), view->MaxOffset(), 0.5f);
    EXPECT_NEAR(view->MaxOffset(), -(items.back()->localPos.y - items.back()->itemSize.y + 432), 0.5f);
    EXPECT_FALSE(items.front()->uiRowObject);
    ExpectRowsFollowTheView(panel);

    // Up to the oldest, through the middle and back: the rows that fall out of reach are handed back, and those that
    // come into it are made for their own items.
    for (const float fraction : {0.f, 0.5f, 0.2f, 1.f}) {
        SCOPED_TRACE(fraction);
        view->SetFraction(fraction);
        ExpectRowsFollowTheView(panel);
    }
    EXPECT_FALSE(league->hasNewChatMessage);
}

TEST_F(LeagueChatList, ANewMessageIsFollowedOnlyWhenTheViewWasAtTheBottom) {
    FillChat(40);
    const Ref<UIPanel_League> panel = OpenChat();
    const Ref<ScrollView> view = panel->ChatList()->mScroll;
    ASSERT_NEAR(view->Offset(), view->MaxOffset(), 0.5f);

    // At the bottom, the view springs to the new message's bottom.
    league->AddOneChatMessageAndShow(Message(100, 100 * 60));
    Play("wait 2");
    ASSERT_EQ(panel->ChatLayout()->size(), 41u);
    EXPECT_NEAR(view->Offset(), view->MaxOffset(), 0.5f);
    EXPECT_TRUE(panel->ChatLayout()->back()->uiRowObject);
    EXPECT_FALSE(league->hasNewChatMessage);
    ExpectRowsFollowTheView(panel);

    // Messages that come together are followed to the last, though the view has not moved yet when the second
    // comes.
    for (int n = 103; n < 106; ++n)
        league->AddOneChatMessageAndShow(Message(n, 101 * 60 + n));
    Play("wait 2");
    ASSERT_EQ(panel->ChatLayout()->size(), 44u);
    EXPECT_NEAR(view->Offset(), view->MaxOffset(), 0.5f);

    // Scrolled up by more than 100, the view stays where the player put it and the message waits below.
    const float readingAt = view->MaxOffset() - 300;
    view->SetOffset(readingAt);
    league->AddOneChatMessageAndShow(Message(110, 110 * 60));
    Play("wait 2");
    ASSERT_EQ(panel->ChatLayout()->size(), 45u);
    EXPECT_NEAR(view->Offset(), readingAt, 0.5f);
    EXPECT_GT(view->MaxOffset() - view->Offset(), 300);
    // Its row is made as soon as the view moves towards it.
    view->SetOffset(readingAt + 50);
    ExpectRowsFollowTheView(panel);
}

TEST_F(LeagueChatList, AChatThatFitsStandsStillCountsAsSeenAndIsFollowedOnceItOutgrowsTheView) {
    for (int n = 0; n < 3; ++n) {
        Shared<LeagueChatMessageBase> message;
        ASSERT_TRUE(LeagueSystem::ParseOneLeagueChatMessage(Json::Object({{"_id", Concat("j", n)},
                                                                          {"type", "join"},
                                                                          {"timestamp", 1800000000 + n},
                                                                          {"uid", "npc_2"},
                                                                          {"name", "Oto"}}),
                                                            message));
        ASSERT_TRUE(league->leagueChatData->TryAddChatMessage(message));
    }
    const Ref<UIPanel_League> panel = OpenChat();
    const auto& items = *panel->ChatLayout();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->localPos.y, 432 - 2 * (72 + 16));
    // 3 × 72 + 2 × 16 = 248 fits the 864 of the view.
    EXPECT_EQ(items[0]->localPos.y - items[2]->localPos.y + items[2]->itemSize.y, 248);
    EXPECT_FALSE(panel->ChatList()->mScroll->draggable);
    EXPECT_FALSE(league->HasNewChatMessageDate());
    EXPECT_FALSE(league->CanShowLeaguePip(true));
    ExpectRowsFollowTheView(panel);
    const Ref<ScrollView> view = panel->ChatList()->mScroll;

    // A text long enough to outgrow the view on its own is followed to its end, as the chat was seen to its end.
    std::string story;
    for (int sentence = 0; sentence < 24; ++sentence)
        story += "The dragons hatched at dawn and the whole field turned green again. ";
    Shared<LeagueChatMessageBase> longText;
    ASSERT_TRUE(LeagueSystem::ParseOneLeagueChatMessage(Json::Object({{"_id", "long"},
                                                                      {"type", "text"},
                                                                      {"timestamp", 1800000100},
                                                                      {"uid", "npc_2"},
                                                                      {"name", "Oto"},
                                                                      {"content", story}}),
                                                        longText));
    league->AddOneChatMessageAndShow(longText);
    ASSERT_GT(items.back()->itemSize.y, Layout::messageChatViewHeight - 248);
    Play("wait 2");
    EXPECT_TRUE(view->draggable);
    EXPECT_GT(view->MaxOffset(), 0);
    EXPECT_NEAR(view->Offset(), view->MaxOffset(), 0.5f);
    ExpectRowsFollowTheView(panel);

    // Many messages at once, as after a while away: the view follows them to the last.
    for (int n = 0; n < 12; ++n)
        league->AddOneChatMessageAndShow(Message(200 + n, 600 + n));
    Play("wait 2");
    EXPECT_NEAR(view->Offset(), view->MaxOffset(), 0.5f);
    ExpectRowsFollowTheView(panel);
}

// The window runs its clock once a second from each showing: a message that reached the club's chat without a word to
// the window is laid out at the next tick, in a window opened anew as in one that is shown again.
TEST_F(LeagueChatList, TheWindowsClockRunsFromEachShowing) {
    FillChat(3);
    const auto expectTick = [this](const Ref<UIPanel_League>& panel, int n) {
        const size_t laidOut = panel->ChatLayout()->size();
        ASSERT_TRUE(league->leagueChatData->TryAddChatMessage(Message(n, 3000 + n * 60)));
        EXPECT_EQ(panel->ChatLayout()->size(), laidOut);
        Play("wait 1.5");
        EXPECT_EQ(panel->ChatLayout()->size(), laidOut + 1);
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(Concat("opening ", opening + 1));
        const Ref<UIPanel_League> panel = OpenChat();
        ASSERT_TRUE(panel);
        expectTick(panel, 50 + opening);
        // Shown again while open, as after a club change: one clock, still running.
        panel->OnShowBegin();
        Play("settle");
        expectTick(panel, 60 + opening);
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 1");
    }
}

TEST(LeagueChatBubble, OneLineKeepsTheNormalHeightAndMoreLinesAddTheirs) {
    const struct {
        float printed;
        int height;
    } cases[] = {{0, 116}, {24, 116}, {24.5f, 117}, {25.2f, 118}, {80.2f, 173}};
    for (const auto& c : cases)
        EXPECT_EQ(UI_LeagueChat_ChatBox::HeightForPrintedHeight(c.printed), c.height) << c.printed;
}

} // namespace
