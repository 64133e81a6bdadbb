/*
 * Turns the club's messages into items with a fixed height and position, and supplies pooled rows
 * for the items the wrapping list asks for. A rebuild makes the whole layout anew, hands the list
 * its row callbacks and jumps to the newest message; a single new message is appended to the same
 * layout and may be sprung to. Both paths share the layout, the next free position and the club
 * system's new-message flag. Row callbacks find their message by index, so an item's index must
 * stay equal to its place in the layout. Sending passes the text to the club system and adds no
 * item itself.
 */
#include "game/social/league/panels/UIPanel_League.h"

#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeagueChatRows.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/ui/framework/UIPoolManager.h"

namespace {

using Layout = WrapContent_LeagueChat;

// The view follows a new message only when it was this near the bottom.
constexpr float kFollowDistance = 100;
// The list keeps its own units: it shows 864 of them in the window's chat frame.
constexpr float kChatFrameWidth = 1420;
// One factor shrinks the list's own units to the page's height: 560 / 864 is about 0.65.
constexpr float kChatScale = 560.f / Layout::messageChatViewHeight;
// Rows handed back wait in the pool up to this many of a kind.
constexpr int kPooledRows = 10;

} // namespace

void UIPanel_League::BuildChatPage(PanelBuilder<UIPanel_League>& ui, const UiNode& pages) {
    const UiNode chat = pages.Layer("ChatPage").AsColumn().Gap(12);
    const UiNode frame = chat.Box("ChatFrame", kChatFrameWidth, kListHeight);
    const UiNode content = frame.ScrollColumn("ChatList", Layout::messageChatViewHeight).Padding(0);
    const UiNode view = content.Up();
    // The width is divided by the scale that is applied next, so the list still fills the frame:
    // 1420 / 0.65 is roughly 2190 list units, drawn 1420 wide.
    view.Width(kChatFrameWidth / kChatScale).Anchor(Side::Center).Scale(kChatScale);
    ui->m_chatScroll = view;
    ui->wrapContent_LeagueChat = content.Add<WrapContent_LeagueChat>();
    const UiNode say = chat.Row("Say").FillWidth().Gap(16);
    ui->m_chatText = say.TextInput("ChatText", "Dialogs/Clan_Chat_Placeholder", 1000);
    say.Button("Send", "Dialogs/Clan_Chat_Send", &UIPanel_League::SendText);
    ui->inLeague_ChatContainer = chat;
}

// The layout needs heights before any row exists, so they come from the message alone. A text is
// measured with the chat box's own font; measuring with another would make rows overlap or leave
// gaps.
int UIPanel_League::ChatItemHeight(const LeagueChatMessageBase& message) {
    switch (message.chatType) {
    case LeagueChatMessageType::Join:
    case LeagueChatMessageType::Exit: return UI_LeagueChat_JoinAndExit::normalHeight;
    case LeagueChatMessageType::Text: {
        const auto* text = dynamic_cast<const LeagueChatMessage_Text*>(&message);
        return LeagueSystem::GetLeagueChatMessgeBoxHeight(UI_LeagueChat_ChatBox::ContentFont(),
                                                          text ? text->chatTextContext : "");
    }
    case LeagueChatMessageType::Reward: return UI_LeagueChat_Reward::normalHeight;
    // A kind without a row takes no height, yet its item stays in the layout and still adds the
    // gap below it.
    default: return 0;
    }
}

// The name is both the template to spawn and the pool to return to, so a message must give the
// same answer at both times.
std::string UIPanel_League::ChatRowTemplate(const LeagueChatMessageBase& message) {
    switch (message.chatType) {
    case LeagueChatMessageType::Text:
        return LeagueSystem::Instance()->IsMySelf_ByUid(message.speaker ? message.speaker->uid : "")
                   ? UI_LeagueChat_ChatBox::kTemplate_Myself
                   : UI_LeagueChat_ChatBox::kTemplate;
    case LeagueChatMessageType::Reward: return UI_LeagueChat_Reward::kTemplate;
    case LeagueChatMessageType::Join:
    case LeagueChatMessageType::Exit: return UI_LeagueChat_JoinAndExit::kTemplate;
    default: return {};
    }
}

void UIPanel_League::AddChatItem(const Shared<LeagueChatMessageBase>& message) {
    const auto item = MakeShared<WrapContentData_LeagueChat>();
    // Taken before the push, the count is the index this item is about to get.
    item->realIndex = Lists::Count(*chatItemDataList);
    item->itemSize = {0, ChatItemHeight(*message)};
    item->localPos = {0, chatItemPosY, 0};
    item->messageData = message;
    chatItemDataList->push_back(item);
    // Positions fall as the list grows. With a top at 432, a height of 100 and a gap of 10, say,
    // the next top is 322.
    chatItemPosY -= item->itemSize.y + Layout::messageChatEmptyHeight;
}

void UIPanel_League::RefreshInLeague_ChatPanel() {
    m_chatText->SetText("");
    m_chatText->placeholder->SetText("");
    // The rows of the last layout go back to their pools.
    if (chatItemDataList) {
        // This has to happen before the layout is replaced, because DestroyChatItem looks the
        // message up there to find the row's pool. The exchange also clears the item's hold on a
        // row that is no longer its own.
        for (const auto& item : *chatItemDataList) {
            if (const Ref<SceneObject> row = std::exchange(item->uiRowObject, {}))
                DestroyChatItem(item->realIndex, row);
        }
    }
    chatItemDataList = MakeShared<LeagueChatLayout>();
    chatItemPosY = Layout::messageChatScrollViewHeightHalf;
    if (const auto& list = LeagueSystem::Instance()->leagueChatData->ChatMessageList) {
        for (const auto& message : *list) {
            // Empty entries are skipped, so an index counts laid-out items and not places in the
            // club's list.
            if (message)
                AddChatItem(message);
        }
    }
    // The callbacks go in as create, destroy, refresh. The last two have the same signature, so
    // swapping them would still compile.
    wrapContent_LeagueChat->Init(
        m_chatScroll, chatItemDataList,
        [panel = Ref<UIPanel_League>(this)](int index) { return panel->CreateChatItem(index); },
        [panel = Ref<UIPanel_League>(this)](int index, Ref<SceneObject> row) { panel->DestroyChatItem(index, row); },
        [panel = Ref<UIPanel_League>(this)](int index, Ref<SceneObject> row) { panel->RefreshChatItem(index, row); });
    RepositionLeagueChatPanel(false);
}

void UIPanel_League::AddNewChatMessage(const Shared<LeagueChatMessageBase>& message) {
    // Without a layout the chat tab builds from the chat when it is next shown.
    if (!message || !chatItemDataList)
        return;
    AddChatItem(message);
    // The content has to take in the new item before the view is moved towards it.
    wrapContent_LeagueChat->FitContent();
    Log::Info(Concat("itemDataList Count:", chatItemDataList->size()));
    RepositionLeagueChatPanel(true);
}

void UIPanel_League::RepositionLeagueChatPanel(bool useSpring) {
    if (!chatItemDataList || chatItemDataList->empty())
        return;
    const auto league = LeagueSystem::Instance();
    // What the list shows counts as seen.
    league->SaveNewChatMessageDate();
    league->RefreshMainPanelPip();
    const bool chatPip = league->CanShowLeaguePip(true);
    inLeague_Pip_ChatTab->SetActive(chatPip);
    inLeague_Pip_ChatTabWithout->SetActive(chatPip);

    const WrapContentData_LeagueChat& first = *chatItemDataList->front();
    const WrapContentData_LeagueChat& last = *chatItemDataList->back();
    // Measured from the first item's top to the last item's bottom: tops at 432 and 132 with a
    // last height of 100 give 400. The gap after the last item is not counted.
    const int height = std::abs(first.localPos.y - last.localPos.y + last.itemSize.y);
    // A chat that fits has nowhere to scroll, so dragging is turned off and the rows are only laid
    // out; it is turned on again once the chat outgrows the view.
    if (height <= Layout::messageChatViewHeight) {
        league->hasNewChatMessage = false;
        wrapContent_LeagueChat->WrapContent();
        m_chatScroll->draggable = false;
        return;
    }
    m_chatScroll->draggable = true;
    // The place that puts the bottom of the last item at the bottom of the view.
    const float target =
        static_cast<float>(last.localPos.y - last.itemSize.y + Layout::messageChatScrollViewHeightHalf);
    if (!useSpring) {
        league->hasNewChatMessage = false;
        wrapContent_LeagueChat->SetScrollViewPosition(0, target);
        return;
    }
    // A spring needs a message still marked as new, and an item before it to judge where the
    // player was reading.
    if (!league->hasNewChatMessage || !wrapContent_LeagueChat->mPanel || chatItemDataList->size() < 2)
        return;
    // A player who has scrolled up to older messages is not moved. A chat that still fitted the view was seen to its
    // end from the view's first place.
    const WrapContentData_LeagueChat& previous = *(*chatItemDataList)[chatItemDataList->size() - 2];
    // Where the panel stood if the previous message was fully scrolled to. With a half height of
    // 432, a top at -600 and a height of 100 give 268 plus the resting place; a bottom still
    // inside the view gives the resting place itself.
    const float previousBottom =
        std::max(previous.itemSize.y - previous.localPos.y - Layout::messageChatScrollViewHeightHalf, 0) +
        Layout::kPanelRestY;
    if (std::abs(wrapContent_LeagueChat->PanelLocalY() - previousBottom) > kFollowDistance)
        return;
    // Cleared only when the view really follows; a player left among older messages keeps the
    // mark.
    league->hasNewChatMessage = false;
    wrapContent_LeagueChat->SetScrollViewPositionWithSpring(0, target);
}

// Only spawns the row that suits the message; RefreshChatItem fills it. An empty result means the
// index or the message's kind has no row.
Ref<SceneObject> UIPanel_League::CreateChatItem(int index) {
    if (!chatItemDataList || index < 0 || index >= Lists::Count(*chatItemDataList))
        return {};
    const auto league = LeagueSystem::Instance();
    // Once the newest message gets a row it no longer counts as new.
    if (index == Lists::Count(*chatItemDataList) - 1)
        league->hasNewChatMessage = false;
    const WrapContentData_LeagueChat& item = *(*chatItemDataList)[index];
    const LeagueChatMessageBase& message = *item.messageData;
    if (message.chatType == LeagueChatMessageType::None) {
        Log::Warning("chat message type is none");
        return {};
    }
    const std::string key = ChatRowTemplate(message);
    if (key.empty()) {
        Log::Warning("chat message type is not found");
        return {};
    }
    return UIPoolManager::Spawn(key, wrapContent_LeagueChat->Object());
}

void UIPanel_League::RefreshChatItem(int index, Ref<SceneObject> row) {
    if (!chatItemDataList || index < 0 || index >= Lists::Count(*chatItemDataList) || !row)
        return;
    const Shared<LeagueChatMessageBase>& message = (*chatItemDataList)[index]->messageData;
    // The row type cannot be deduced from an argument, so the calls below name it through the
    // template operator.
    const auto fill = [&]<class Row>() {
        if (const Ref<Row> filled = row->GetComponent<Row>())
            filled->SetChatInfo(message);
        else
            Log::Warning("item is null");
    };
    switch (message->chatType) {
    case LeagueChatMessageType::Text: fill.template operator()<UI_LeagueChat_ChatBox>(); break;
    case LeagueChatMessageType::Reward: fill.template operator()<UI_LeagueChat_Reward>(); break;
    // Joining and leaving share this row, and so does a kind not listed above.
    default: fill.template operator()<UI_LeagueChat_JoinAndExit>(); break;
    }
}

void UIPanel_League::DestroyChatItem(int index, Ref<SceneObject> row) {
    if (!chatItemDataList || index < 0 || index >= Lists::Count(*chatItemDataList) || !row)
        return;
    const LeagueChatMessageBase& message = *(*chatItemDataList)[index]->messageData;
    const std::string key = ChatRowTemplate(message);
    if (key.empty()) {
        Log::Warning(message.chatType == LeagueChatMessageType::None ? "chat message type is none"
                                                                     : "chat message type is not found");
        return;
    }
    // At most ten spare rows are kept per template, so the player's own texts and those of others
    // are counted apart.
    UIPoolManager::UnSpawn(key, row, kPooledRows);
}

void UIPanel_League::RefreshChatTimes() {
    const auto& list = LeagueSystem::Instance()->leagueChatData->ChatMessageList;
    // Only the counts are compared. A difference means a full rebuild, which also empties the text
    // box and returns to the newest message; equal counts leave the rows and the scroll position
    // alone.
    if (!chatItemDataList || (list ? list->size() : 0) != chatItemDataList->size())
        return RefreshInLeague_ChatPanel();
    for (const auto& item : *chatItemDataList) {
        // Only items that hold a row at the moment have a time on show.
        if (!item->uiRowObject)
            continue;
        if (const Ref<UI_LeagueChat_ChatBox> text = item->uiRowObject->GetComponent<UI_LeagueChat_ChatBox>())
            text->RefreshMessageTime();
    }
}

void UIPanel_League::SendText() {
    std::string text = m_chatText->GetText();
    // A text with a blocked word stays in the box, and nothing is sent.
    if (!LeagueSystem::IsValidLeagueText(text, true))
        return ShowTopTip("Script/Button_Disable", "Dialogs/Report_Option1");
    // A blank text is not sent, but the box is still cleared below.
    if (!Text::IsBlank(text))
        LeagueSystem::Instance()->SendChatMessage(LeagueChatMessageType::Text, text);
    m_chatText->SetText("");
    m_chatText->placeholder->SetText("");
}
