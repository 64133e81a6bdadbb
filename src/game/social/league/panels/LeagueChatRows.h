#pragma once

#include "game/social/league/LeagueData.h"
#include "game/ui/framework/UIBase.h"

class Button;

// A text of the club chat: the speaker's picture, name and the time since it was sent over a bubble with the text. The
// player's own texts have a template of their own, on the other side in their own colour.
class UI_LeagueChat_ChatBox : public UIBase {
public:
    static constexpr const char* kTemplate = "Kivo/UI_LeagueChat_ChatBox";
    static constexpr const char* kTemplate_Myself = "Kivo/UI_LeagueChat_ChatBox_Myself";
    static constexpr int normalHeight = 116;
    static constexpr int normalContentHeight = 24;
    // The measure of the text, as the chat's layout takes it.
    static constexpr float kContentWidth = 562;
    static constexpr float kContentFontSize = 30;

    static void Build(PanelBuilder<UI_LeagueChat_ChatBox>& ui);
    static void BuildMyself(PanelBuilder<UI_LeagueChat_ChatBox>& ui);
    // The row's height for a text that prints this high: one line fits the normal height, more lines add their
    // height.
    static int HeightForPrintedHeight(float printedHeight);
    // The font of the text, by which the layout measures it.
    static std::string ContentFont();

    int SetChatInfo(const Shared<LeagueChatMessageBase>& message);
    void OnBtnAvatarClicked();
    // The time since the text was sent, again.
    void RefreshMessageTime();

    Ref<Widget> textWidget;
    Ref<Label> lbl_MemberName;
    Ref<Label> lbl_MessageTime;
    Ref<Label> lbl_Content;
    Ref<SceneObject> normalBg;
    Ref<SceneObject> myselfBg;
    Ref<Image> avatar;
    Ref<Button> Btn_avatar;
    Shared<LeagueChatMessage_Text> chatData;

private:
    static void BuildSide(PanelBuilder<UI_LeagueChat_ChatBox>& ui, bool myself);
};

// A member's join or leave, as one line.
class UI_LeagueChat_JoinAndExit : public UIBase {
public:
    static constexpr const char* kTemplate = "Kivo/UI_LeagueChat_JoinAndExit";
    static constexpr int normalHeight = 72;

    static void Build(PanelBuilder<UI_LeagueChat_JoinAndExit>& ui);
    int SetChatInfo(const Shared<LeagueChatMessageBase>& message);

    Ref<Label> lbl_Text;
    Shared<LeagueChatMessageBase> chatData;
};

// A gift that a member's battle pass brought the club: who sent it, and a claim button while the player may still
// claim it. Claims by other members reach the button within a second.
class UI_LeagueChat_Reward : public UIBase {
public:
    static constexpr const char* kTemplate = "Kivo/UI_LeagueChat_Reward";
    static constexpr int normalHeight = 268;

    static void Build(PanelBuilder<UI_LeagueChat_Reward>& ui);
    int SetChatInfo(const Shared<LeagueChatMessageBase>& message);
    void OnBtnClaimClicked();
    // Whether the player may still claim this gift.
    static bool IsClaimable(const LeagueChatMessage_GiftReward& gift);

    void OnEnable() override;
    void Update() override;

    Ref<Image> bgSprite;
    Ref<Label> lbl_Name;
    Ref<Label> lbl_Tip1;
    Ref<Label> lbl_Tip2;
    Ref<Label> lbl_RewardCount;
    Ref<Button> collider_BtnClaim;
    Ref<Widget> btn_Claim;
    Ref<Label> lbl_Claim;
    Shared<LeagueChatMessage_GiftReward> messageData;
    float timer = 1;

private:
    void ShowClaimable(bool claimable);
};
