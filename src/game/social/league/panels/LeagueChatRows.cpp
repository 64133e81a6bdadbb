/*
 * Draws the three kinds of club chat rows: texts, join or leave notices, and gifts. A row is built
 * once from its registered template, then SetChatInfo fills it from a message and returns the
 * height the row needs. A text row measures its printed text for this, while the other two have
 * fixed heights. The gift row also sends claims to the server, puts the answered message into the
 * shared chat data, and reads that data again each second while its gift can be claimed.
 */
#include "game/social/league/panels/LeagueChatRows.h"

#include "game/core/time/SecondTick.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/social/league/panels/UIPanel_League.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

// One class serves two templates: the default builder makes the row for other members, BuildMyself
// the player's own. Both fill the same fields, so SetChatInfo needs no case for the side.
REGISTER_PANEL(UI_LeagueChat_ChatBox::kTemplate, UI_LeagueChat_ChatBox);
REGISTER_PANEL(UI_LeagueChat_ChatBox::kTemplate_Myself, UI_LeagueChat_ChatBox, &UI_LeagueChat_ChatBox::BuildMyself);
REGISTER_PANEL(UI_LeagueChat_JoinAndExit::kTemplate, UI_LeagueChat_JoinAndExit);
REGISTER_PANEL(UI_LeagueChat_Reward::kTemplate, UI_LeagueChat_Reward);

namespace {

// In the chat list's own units, which the league window shows smaller.
constexpr float kChatRowWidth = 1960;
constexpr float kAvatarSize = 104;
constexpr float kBubblePadding = 28;
const Color kMyselfBubble = Color::Bytes(214, 246, 196);
const Color kNoticeInk{0.45f, 0.38f, 0.3f};

// A blank profile falls back to the picture that BuildSide also starts with.
std::string ChatAvatar(const std::string& profile) {
    return Text::IsBlank(profile) ? "Profile_picture_1" : profile;
}

// The league window while it is the top panel.
Ref<UIPanel_League> TopLeagueWindow() {
    // Empty when there is no UI manager, when another panel lies on top, or when the panel found
    // under the key is not a UIPanel_League. Callers test the result before use.
    const auto ui = UIManager::Instance();
    if (!ui || !ui->IsFirstUI(LeagueSystem::PanelKey))
        return {};
    const Ref<PopupUIBase> panel = ui->GetUIByPrefabName(LeagueSystem::PanelKey);
    return panel ? Ref<UIPanel_League>(dynamic_cast<UIPanel_League*>(&*panel)) : Ref<UIPanel_League>();
}

} // namespace

// --- A text ---

void UI_LeagueChat_ChatBox::Build(PanelBuilder<UI_LeagueChat_ChatBox>& ui) {
    BuildSide(ui, false);
}

void UI_LeagueChat_ChatBox::BuildMyself(PanelBuilder<UI_LeagueChat_ChatBox>& ui) {
    BuildSide(ui, true);
}

// Lays out the row once for both sides. Anchors are measured from the chosen corner, so the
// horizontal offsets change sign with it: the avatar sits at 20 from the left for others and at
// -20 from the right for the player.
void UI_LeagueChat_ChatBox::BuildSide(PanelBuilder<UI_LeagueChat_ChatBox>& ui, bool myself) {
    const UiNode row = ui.Size(kChatRowWidth, normalHeight);
    // Others speak from the left, the player from the right.
    const Side side = myself ? Side::TopRight : Side::TopLeft;
    const float inward = myself ? -1.f : 1.f;
    const UiNode avatarButton = row.Box("Btn_avatar", kAvatarSize, kAvatarSize)
                                    .Anchor(side, inward * 20, -6)
                                    .OnClick(&UI_LeagueChat_ChatBox::OnBtnAvatarClicked);
    ui->Btn_avatar = avatarButton;
    ui->avatar = avatarButton.Image("Avatar", "Profile_picture_1", kAvatarSize);
    // The padding is added on both sides so that the text keeps its full measure: 562 + 2 * 28 =
    // 618.
    const float bubbleWidth = kContentWidth + 2 * kBubblePadding;
    const UiNode bubble = row.Box("TextWidget", bubbleWidth, normalHeight).Anchor(side, inward * (kAvatarSize + 40), 0);
    ui->textWidget = bubble;
    const UiNode normal = bubble.Image("NormalBg", "Theme_Bubble").Fill().Anchor(Side::Center);
    normal.Get<Image>()->stretch = true;
    ui->normalBg = normal;
    const UiNode mine = bubble.Image("MyselfBg", "Theme_Bubble").Fill().Anchor(Side::Center).Tint(kMyselfBubble);
    mine.Get<Image>()->stretch = true;
    ui->myselfBg = mine;
    // Both backgrounds exist in either template and exactly one is active, so the two fields are
    // set whichever side was built.
    normal.Object()->SetActive(!myself);
    mine.Object()->SetActive(myself);
    const UiNode texts =
        bubble.Column("Texts").Fill().Anchor(Side::Center).Padding(kBubblePadding, 12).Gap(4).Align(Side::TopLeft);
    const UiNode heading = texts.Row("Heading").Gap(20);
    ui->lbl_MemberName = heading.Small("", "lbl_MemberName").Width(360).AlignText(TextAlign::Left).OneLine();
    ui->lbl_MessageTime = heading.Small("", "lbl_MessageTime").Width(160).AlignText(TextAlign::Right).OneLine();
    ui->lbl_Content = texts.Label("lbl_Content").Width(kContentWidth).AlignText(TextAlign::Left);
    // The width and size of this label must match what the chat layout measures with; otherwise
    // lines break elsewhere and the row gets a wrong height.
    ui->lbl_Content->style.size = kContentFontSize;
}

int UI_LeagueChat_ChatBox::HeightForPrintedHeight(float printedHeight) {
    const int extra = static_cast<int>(std::ceil(printedHeight)) - normalContentHeight;
    return extra < 1 ? normalHeight : normalHeight + extra;
}

std::string UI_LeagueChat_ChatBox::ContentFont() {
    // Taken from a default style. BuildSide sets a size on the label but no font, so a font set
    // there would have to be returned here too.
    return TextStyle{}.font;
}

// Fills the row and returns its height. A message that is missing or of another kind gets a
// warning and the normal height, so the caller always has a height to lay out with.
int UI_LeagueChat_ChatBox::SetChatInfo(const Shared<LeagueChatMessageBase>& message) {
    if (!message || message->chatType != LeagueChatMessageType::Text) {
        Log::Warning("message type is not Text");
        return normalHeight;
    }
    chatData = message.As<LeagueChatMessage_Text>();
    if (!chatData) {
        Log::Warning("data is not type of LeagueChatMessage_Text");
        // With no data there is no speaker to open, so the avatar stops taking clicks.
        Btn_avatar->SetOnClick({});
        return normalHeight;
    }
    // Bound again at each fill, because an earlier failed fill may have removed the handler.
    Btn_avatar->SetOnClick(Bind(this, &UI_LeagueChat_ChatBox::OnBtnAvatarClicked));
    lbl_Content->SetText(chatData->chatTextContext);
    if (chatData->speaker) {
        lbl_MemberName->SetText(chatData->speaker->name);
        avatar->picture = ChatAvatar(chatData->speaker->profile);
    }
    RefreshMessageTime();
    // Must follow SetText, as the printed size depends on the text just set.
    const int height = HeightForPrintedHeight(lbl_Content->PrintedSize().y);
    // Bubble and row get the same height; the backgrounds fill the bubble and grow with it.
    textWidget->SetHeight(static_cast<float>(height));
    GetComponent<Widget>()->SetHeight(static_cast<float>(height));
    return height;
}

// Can be called on its own to keep the time current, without measuring the text again.
void UI_LeagueChat_ChatBox::RefreshMessageTime() {
    if (chatData)
        lbl_MessageTime->SetText(LeagueChatRow::SentAgo(chatData->sendTime));
}

void UI_LeagueChat_ChatBox::OnBtnAvatarClicked() {
    if (!chatData || !chatData->speaker)
        return;
    // The popup needs the member's entry from the club list, so the speaker's uid is looked up
    // there. Without a loaded list, or without a match, the click does nothing.
    const auto& myLeague = LeagueSystem::Instance()->leagueData_Myself;
    if (!myLeague || !myLeague->membersList)
        return;
    // Only while the speaker is still in the club.
    for (const Shared<LeagueMemberData>& member : *myLeague->membersList) {
        if (member->uid == chatData->speaker->uid) {
            return UIPanelData_LeagueMemberInfo{member}.Open(UIShowLayer::Popup);
        }
    }
}

// --- A join or a leave ---

void UI_LeagueChat_JoinAndExit::Build(PanelBuilder<UI_LeagueChat_JoinAndExit>& ui) {
    const UiNode row = ui.Size(kChatRowWidth, normalHeight);
    const UiNode pill = row.Pill("Notice").Anchor(Side::Center).Tint(Color(1, 1, 1, 0.55f));
    ui->lbl_Text = pill.Label("lbl_Text").Tint(kNoticeInk);
}

int UI_LeagueChat_JoinAndExit::SetChatInfo(const Shared<LeagueChatMessageBase>& message) {
    chatData = message;
    // A missing message clears the line, so no earlier notice stays in the row.
    lbl_Text->SetText(message ? LeagueChatRow::JoinAndExitText(*message) : "");
    return normalHeight;
}

// --- A gift ---

void UI_LeagueChat_Reward::Build(PanelBuilder<UI_LeagueChat_Reward>& ui) {
    const UiNode row = ui.Size(kChatRowWidth, normalHeight);
    const UiNode card = row.Box("Card", 1240, normalHeight - 12).Anchor(Side::Center);
    const UiNode background = card.Image("bgSprite", "GoldpassRewardBg_10").Fill().Anchor(Side::Center);
    background.Get<Image>()->stretch = true;
    ui->bgSprite = background;
    const UiNode content = card.Row("Content").Fill().Anchor(Side::Center).Padding(40, 20).Gap(30);
    content.Image("GiftIcon", "Icon_Gift", 160);
    const UiNode texts = content.Column("Texts").Gap(8).Align(Side::Left);
    ui->lbl_Name = texts.Heading("", "lbl_Name").Width(600).AlignText(TextAlign::Left).OneLine();
    ui->lbl_Tip1 = texts.Label("lbl_Tip1").Width(600).AlignText(TextAlign::Left).Outline();
    ui->lbl_Tip2 = texts.Small("", "lbl_Tip2").Width(600).AlignText(TextAlign::Left).Outline();
    content.Spacer();
    const UiNode side = content.Column("Claim").Gap(10);
    const UiNode gift = side.Pill("Reward");
    gift.Image("RewardIcon", "Icon_Coin", 56);
    // Every gift of the club's chat is the same fifty coins.
    ui->lbl_RewardCount = gift.Number("lbl_RewardCount", "50");
    const UiNode button = side.Button("btn_Claim", "Dialogs/Messaging_Claim", &UI_LeagueChat_Reward::OnBtnClaimClicked);
    // Both fields refer to the same button: one as a plain widget, the other as the control that
    // is switched on and off.
    ui->btn_Claim = button.Object()->GetComponent<Widget>();
    ui->collider_BtnClaim = button;
    // The caption is kept because OnEnable sets its text and ShowClaimable its outline.
    ui->lbl_Claim = button.Get<Button>()->Caption();
}

// Decides both the look of the button and whether a click is sent. A gift already marked as
// claimed still counts as claimable while this player's claim on it has no answer.
bool UI_LeagueChat_Reward::IsClaimable(const LeagueChatMessage_GiftReward& gift) {
    // A claim that was never answered is offered again, for the server to tell whether it was settled.
    return (!gift.HasGiftRewardClaimed() && gift.IsGiftRewardClaimedCountNotMax()) ||
           LeagueSystem::Instance()->HasUnansweredClaim(gift.messageID);
}

void UI_LeagueChat_Reward::OnEnable() {
    // Starts a full second anew each time the row is enabled.
    timer = 1;
    lbl_Claim->SetTerm("Dialogs/Messaging_Claim");
}

void UI_LeagueChat_Reward::ShowClaimable(bool claimable) {
    const UIBtnType look = claimable ? UIBtnType::Green_Small : UIBtnType::Grey_Small;
    // A button that takes no clicks is drawn grey.
    collider_BtnClaim->SetInteractable(claimable);
    // The outline has to follow the button's colour, as the caption stands on green or grey.
    lbl_Claim->style.outline = UIGlobal::GetUIBtnLabelEffectColor(look);
}

// The labels are filled before the type check, so a message of the wrong kind still shows its
// speaker, but messageData and the button stay untouched.
int UI_LeagueChat_Reward::SetChatInfo(const Shared<LeagueChatMessageBase>& message) {
    const std::string speaker = message && message->speaker ? message->speaker->name : "";
    lbl_Name->SetText(speaker);
    lbl_Tip1->SetText(Text::Replace(ScriptLocalization::Get("Dialogs/Clan_Chat_BattlePass"), "{0}", speaker));
    lbl_Tip2->SetTerm("Dialogs/Clan_Chat_FreeGift");
    if (!message || message->chatType != LeagueChatMessageType::Reward) {
        Log::Warning("message chat type is not battlepassReward");
        return normalHeight;
    }
    const auto gift = message.As<LeagueChatMessage_GiftReward>();
    if (!gift) {
        Log::Warning("messagedata is not type of LeagueChatMessage_GiftReward");
        return normalHeight;
    }
    messageData = gift;
    // The month's banner of the pass behind the gift.
    if (gift->monthly >= 1 && gift->monthly <= 12)
        bgSprite->picture = Concat("GoldpassRewardBg_", gift->monthly);
    // Every fill decides the button anew, so a changed copy of the message is enough to turn it
    // grey.
    ShowClaimable(IsClaimable(*gift));
    return normalHeight;
}

void UI_LeagueChat_Reward::OnBtnClaimClicked() {
    if (!messageData)
        return;
    // The gift may have filled up since the last look in Update, so the click checks again and
    // greys the button instead of asking the server.
    if (!IsClaimable(*messageData))
        return ShowClaimable(false);
    // The answer can arrive after the row is gone or hidden. Both callbacks therefore test this
    // reference before they touch the row, but store the message either way.
    const Ref<UI_LeagueChat_Reward> self = this;
    LeagueSystem::Instance()->CloudFunction_ClaimChatReward(
        messageData->messageID,
        [self](Shared<LeagueChatMessage_GiftReward> claimed) {
            const auto league = LeagueSystem::Instance();
            const bool shown = self && self->Object()->IsActiveInHierarchy();
            if (shown)
                self->messageData = claimed;
            // The shared chat data gets the claimed copy even when the row is no longer shown, so
            // a row filled later from that data starts from the right state.
            league->leagueChatData->TryAddChatMessage(claimed);
            if (shown)
                self->SetChatInfo(claimed);
        },
        [self](std::string reason, Shared<LeagueChatMessage_GiftReward> claimed) {
            const bool shown = self && self->Object()->IsActiveInHierarchy();
            // A refusal may bring the current message along, for instance of a gift that others
            // have used up. Without one, the row and the stored chat stay as they were.
            if (claimed) {
                if (shown)
                    self->messageData = claimed;
                LeagueSystem::Instance()->leagueChatData->TryAddChatMessage(claimed);
                if (shown)
                    self->SetChatInfo(claimed);
            }
            if (!shown)
                return;
            // The reasons are compared as whole strings, so "limit_monthly" does not match
            // "limit". An unknown reason leaves body null and shows no tip.
            const char* body = reason == "claimed"         ? "Dialogs/Friend_Gift_Collected"
                               : reason == "limit"         ? "Dialogs/Clan_SeasonGoldOut"
                               : reason == "limit_monthly" ? "Dialogs/Clan_SeasonGold"
                                                           : nullptr;
            // The tip belongs to the league window, so it is dropped when another panel covers
            // that window.
            if (const Ref<UIPanel_League> panel = TopLeagueWindow(); panel && body)
                panel->ShowTopTip("Script/RV_ClaimButton", body);
        });
}

void UI_LeagueChat_Reward::Update() {
    if (!WholeSecondPassed(timer))
        return;
    // Rows without a claimable gift skip the lookup, so a button that has turned grey is not
    // polled any more.
    if (!messageData || !IsClaimable(*messageData))
        return;
    // Another member's claim may have filled the gift meanwhile.
    Shared<LeagueChatMessageBase> stored;
    // The row may hold an older copy than the chat data, so the message is fetched by its ID. If
    // it is not found there, the row keeps what it shows.
    if (LeagueSystem::Instance()->TryGetChatMessage_ByMessageID(messageData->messageID, stored) && stored)
        SetChatInfo(stored);
}
