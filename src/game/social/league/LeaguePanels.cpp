#include "game/social/league/LeaguePanels.h"

#include "engine/theme/PriceButton.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/league_event/LeagueEventWidgets.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/UIPanel_League.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/UIPanel_LeagueInfo", UIPanel_LeagueInfo);
REGISTER_PANEL("Kivo/UIPanel_LeagueJoined", UIPanel_LeagueJoined);
REGISTER_PANEL("Kivo/UIPanel_LeagueMemberInfo", UIPanel_LeagueMemberInfo);
REGISTER_PANEL("Kivo/UIPanel_LeagueWarmup", UIPanel_LeagueWarmup);
REGISTER_PANEL("Kivo/UIPanel_LeagueChestHelp", UIPanel_LeagueChestHelp);
REGISTER_PANEL("Kivo/UIPanel_LeagueChestReward", UIPanel_LeagueChestReward);

namespace {

constexpr float kRowWidth = 1300;
const Color kSystemLine{0.45f, 0.38f, 0.3f};

std::string Avatar(const std::string& profile) {
    return Text::IsBlank(profile) ? "Profile_picture_1" : profile;
}

Ref<UIPanel_League> OpenLeaguePanel() {
    Ref<PopupUIBase> panel;
    if (UIManager::Instance()->TryGetUI(LeagueSystem::PanelKey, panel))
        return Ref<UIPanel_League>(dynamic_cast<UIPanel_League*>(&*panel));
    return {};
}

void RefreshLeaguePanel() {
    if (const Ref<UIPanel_League> panel = OpenLeaguePanel())
        panel->OnShowBegin();
}

std::string MemberFacts(const LeagueData& league) {
    return Format(ScriptLocalization::Get("Dialogs/Clan_Info_Facts"), league.membersCount, LeagueSystem::kMostMembers,
                  league.TotalPower, league.minPowerLimitCount,
                  LeagueSystem::GetLeagueTypeDisplayText(league.leagueType), league.LeagueLanguageDisplay());
}

} // namespace

// --- Rows ---

Ref<SceneObject> LeagueListRow::Add(const UiNode& list, const Shared<LeagueData>& league) {
    const UiNode row = list.Card(league->leagueID).AsRow().Width(kRowWidth).Gap(20);
    row.Image("Flag", league->leagueFlag, 90);
    const UiNode names = row.Column("Names").Align(Side::Left);
    names.Heading("", "Name").Term("").Get<Label>()->SetText(league->leagueName);
    names.Small("", "Facts")
        .Get<Label>()
        ->SetText(Format(ScriptLocalization::Get("Dialogs/Clan_Row_Facts"), league->membersCount,
                         LeagueSystem::kMostMembers, LeagueSystem::GetLeagueTypeDisplayText(league->leagueType)));
    row.Spacer();
    const UiNode power = row.Pill("Power");
    power.Image("PowerIcon", "Icon_Power", 48);
    power.Number("Amount", std::to_string(league->TotalPower));
    row.Button("View", "Dialogs/Clan_Row_View", [league] {
        UIPanel_LeagueInfo::shown = league;
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueInfo", UIShowLayer::PopupNear);
    });
    return row;
}

Ref<SceneObject> LeagueMemberRow::Add(const UiNode& list, const Shared<LeagueMemberData>& member) {
    const auto league = LeagueSystem::Instance();
    const UiNode row = list.Card(member->uid).AsRow().Width(kRowWidth).Gap(20);
    row.Number("Place", std::to_string(member->numIndex + 1)).Width(70);
    row.Image("Avatar", Avatar(member->profile), 80);
    const UiNode names = row.Column("Names").Align(Side::Left);
    names.Label("Name", member->name);
    if (league->IsLeagueLeader_ByUid(member->uid))
        names.Small("Dialogs/Clan_Member_Leader", "Leader");
    row.Spacer();
    const UiNode stars = row.Pill("Stars");
    stars.Image("StarIcon", "Icon_Star", 44);
    stars.Number("Amount", std::to_string(member->star));
    const UiNode power = row.Pill("Power");
    power.Image("PowerIcon", "Icon_Power", 44);
    power.Number("Amount", std::to_string(member->power));
    if (!league->IsMySelf_ByUid(member->uid)) {
        row.Button("Info", "Dialogs/Clan_Row_View", [member] {
            UIPanel_LeagueMemberInfo::shown = member;
            UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueMemberInfo", UIShowLayer::PopupNear);
        });
    }
    return row;
}

Ref<SceneObject> LeagueEventRow::Add(const UiNode& list, const LeagueEventMemberData& entry, int rank) {
    static const char* const medals[] = {"RankingListGoldMedal", "RankingListSilverMedal", "RankingListCopperMedal"};
    const auto league = LeagueSystem::Instance();
    const Shared<LeagueMemberData> member = entry.leagueMemberData;
    const bool mine = league->IsMySelf_ByUid(member->uid);
    const bool leader = league->IsLeagueLeader_ByUid(member->uid);
    const UiNode row = list.Card(member->uid).AsRow().Width(kRowWidth).Gap(18).OnClick([member] {
        UIPanel_LeagueMemberInfo::shown = member;
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueMemberInfo", UIShowLayer::Popup);
    });
    if (rank >= 1 && rank <= 3)
        row.Image("RankBadge", medals[rank - 1], 64);
    else
        row.Number("Rank", std::to_string(rank)).Width(64);
    row.Image("Avatar", Avatar(member->profile), 80);
    if (leader)
        row.Image("LeaderIcon", "Icon_Leader", 44);
    const UiNode names = row.Column("Names").Align(Side::Left);
    names.Label(mine ? "MyName" : "MemberName", member->name)
        .Tint(mine ? Color::Bytes(57, 149, 58) : Color::Bytes(151, 57, 6));
    names.Small("", "OutlineState").Term("").Tint(mine ? Color::Bytes(86, 171, 86) : Color::Bytes(173, 75, 42));
    names.Find("OutlineState").Get<Label>()->SetText(UIGlobal::GetDateTimeOffsetStringAgo(member->lastOnlineTime));
    if (mine)
        names.Small("Your", "YourLabel");
    row.Spacer();
    const UiNode coins = row.Pill("Coins");
    coins.Image("CoinIcon", "Event_Moonstone", 44);
    coins.Number("Amount", Concat("x", entry.magicCoinCount));
    row.Number("Score", LeagueEventWidgets::GroupedScore(entry.eventScore)).Width(200);
    return row;
}

Ref<SceneObject> LeagueChestSlot::Add(const UiNode& list, const Shared<LeagueMemberData>& member, int chestPoint,
                                      int place) {
    static const char* const medals[] = {"RankingListGoldMedal", "RankingListSilverMedal", "RankingListCopperMedal"};
    const auto league = LeagueSystem::Instance();
    const bool mine = league->IsMySelf_ByUid(member->uid);
    const UiNode row = list.Card(member->uid).AsRow().Width(620).Gap(14);
    if (place < 3)
        row.Image("Medal", medals[place], 64);
    else
        row.Number("Place", std::to_string(place + 1)).Width(64);
    if (league->IsLeagueLeader_ByUid(member->uid))
        row.Image("LeaderIcon", "Icon_Leader", 44);
    const UiNode names = row.Column("Names").Align(Side::Left);
    names.Label("MemberName", member->name);
    if (mine)
        names.Small("Dialogs/Clan_Chest_You", "You");
    else
        names.Small("", "OnlineState")
            .Get<Label>()
            ->SetText(UIGlobal::GetDateTimeOffsetStringAgo(member->lastOnlineTime));
    row.Spacer();
    row.Number("MemberPoints", std::to_string(chestPoint));
    row.OnClick([member] {
        UIPanel_LeagueMemberInfo::shown = member;
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueMemberInfo", UIShowLayer::Popup);
    });
    return row;
}

Ref<SceneObject> LeagueChatRow::Add(const UiNode& list, const Shared<LeagueChatMessageBase>& message) {
    const std::string id = "Message_" + message->messageID;
    const std::string speaker = message->speaker ? message->speaker->name : "";
    switch (message->chatType) {
    case LeagueChatMessageType::Join:
    case LeagueChatMessageType::Exit: {
        const char* term =
            message->chatType == LeagueChatMessageType::Join ? "Dialogs/Clan_Chat_Joined" : "Dialogs/Clan_Chat_Left";
        const UiNode line = list.Row(id).Width(kRowWidth);
        line.Label("Notice", Text::Replace(ScriptLocalization::Get(term), "{0}", speaker)).Tint(kSystemLine);
        return line;
    }
    case LeagueChatMessageType::Text: {
        const auto text = message.As<LeagueChatMessage_Text>();
        const bool mine = LeagueSystem::Instance()->IsMySelf_ByUid(message->speaker ? message->speaker->uid : "");
        const UiNode row = list.Row(id).Width(kRowWidth).Gap(16).Align(mine ? Side::Right : Side::Left);
        if (!mine)
            row.Image("Avatar", Avatar(message->speaker ? message->speaker->profile : ""), 80);
        const UiNode bubble = row.Bubble("Bubble").MaxSize(700).Align(Side::Left);
        bubble.Small("", "Speaker").Get<Label>()->SetText(speaker);
        bubble.Label("Text", text ? text->chatTextContext : "").Width(640).AlignText(TextAlign::Left);
        return row;
    }
    case LeagueChatMessageType::Reward: {
        const auto gift = message.As<LeagueChatMessage_GiftReward>();
        const UiNode row = list.Card(id).AsRow().Width(kRowWidth).Gap(20);
        row.Image("GiftIcon", "Icon_Gift", 90);
        const UiNode texts = row.Column("Texts").Align(Side::Left);
        texts.Label("From", Text::Replace(ScriptLocalization::Get("Dialogs/Clan_Chat_Gift"), "{0}", speaker));
        texts.Small("", "Claims").Get<Label>()->SetText(Format("{0}/{1}", gift->claimCount, gift->claimeMaxCount));
        row.Spacer();
        const std::string messageId = message->messageID;
        const auto claim = [messageId] {
            const auto league = LeagueSystem::Instance();
            league->CloudFunction_ClaimChatReward(
                messageId,
                [](Shared<LeagueChatMessage_GiftReward> claimed) {
                    LeagueSystem::Instance()->leagueChatData->TryAddChatMessage(claimed);
                    UIGlobal::GiveReward_WithTip("league_chat_reward", {claimed->chatGiftReward},
                                                 EnumEconEarnType::COLLECT);
                    RefreshLeaguePanel();
                },
                [](std::string, Shared<LeagueChatMessage_GiftReward> claimed) {
                    LeagueSystem::Instance()->leagueChatData->TryAddChatMessage(claimed);
                    if (const Ref<UIPanel_League> panel = OpenLeaguePanel())
                        panel->ShowTopTip("Dialogs/Clan_Chat_Gift_Title", "Dialogs/Friend_Gift_Collected");
                });
        };
        const UiNode button = row.Button("Claim", "Dialogs/Messaging_Claim", claim);
        if (gift->HasGiftRewardClaimed() || !gift->IsGiftRewardClaimedCountNotMax())
            button.Get<Button>()->SetInteractable(false);
        return row;
    }
    default: return {};
    }
}

// --- Info ---

void UIPanel_LeagueInfo::Build(PanelBuilder<UIPanel_LeagueInfo>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Info_Title", &PopupUIBase::ClickCloseBtnEvent, 1200);
    const UiNode head = body.Row("Head").Gap(20);
    ui->m_flag = head.Image("Flag", "AllianceFlag1", 130);
    ui->m_name = head.Heading("", "LeagueName");
    ui->m_facts = body.Text("", "Facts");
    ui->m_description = body.Text("", "Description");
    ui->m_members = body.ScrollColumn("Members", 300).Gap(8).Align(Side::Top);
    ui->m_join = body.Button("Join", "Dialogs/Clan_Info_Join", &UIPanel_LeagueInfo::Join);
}

void UIPanel_LeagueInfo::OnShowBegin() {
    if (!shown)
        return;
    m_flag->picture = shown->leagueFlag;
    m_name->SetText(shown->leagueName);
    m_facts->SetText(MemberFacts(*shown));
    m_description->SetText(shown->leagueDescription);
    m_members->DestroyChildren();
    if (shown->membersList) {
        for (const auto& member : *shown->membersList)
            UiNode(m_members, this)
                .Label(member->uid, Format("{0}. {1}   {2}", member->numIndex + 1, member->name, member->power));
    }
    DateTimeOffset end;
    const auto league = LeagueSystem::Instance();
    const bool canJoin = shown->visibility && shown->membersCount < LeagueSystem::kMostMembers &&
                         UIGlobal::GetHomeTumlinsPower() >= shown->minPowerLimitCount && !league->HasLeague() &&
                         !league->IsPlayerBanned_JoinThisLeague(shown->leagueID, end);
    m_join->SetInteractable(canJoin);
}

void UIPanel_LeagueInfo::Join() {
    if (IsClosing() || !shown)
        return;
    LeagueSystem::Instance()->CloudFunction_Join(shown->leagueID, Bind(this, [this] {
                                                     ClickCloseBtnEvent();
                                                     RefreshLeaguePanel();
                                                     UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueJoined",
                                                                                        UIShowLayer::PopupNear);
                                                 }));
}

// --- Joined ---

void UIPanel_LeagueJoined::Build(PanelBuilder<UIPanel_LeagueJoined>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Joined_Title", &PopupUIBase::ClickCloseBtnEvent, 1100);
    ui->m_flag = body.Image("Flag", "AllianceFlag1", 160);
    ui->m_name = body.Heading("", "LeagueName");
    body.Small("Dialogs/Clan_Joined_Daily");
    ui->m_daily = body.Text("", "Daily");
    const UiNode edit = body.Row("Edit").Gap(16);
    ui->m_dailyInput = edit.TextInput("DailyInput", "Dialogs/Clan_Joined_Daily_Placeholder", 700);
    edit.Button("SaveDaily", "Dialogs/Clan_Joined_Save", &UIPanel_LeagueJoined::Save, ButtonStyle::Orange);
    ui->m_save = edit;
    body.Button("Okay", "Script/Button_Okay", &PopupUIBase::ClickCloseBtnEvent);
}

void UIPanel_LeagueJoined::OnShowBegin() {
    const auto league = LeagueSystem::Instance();
    m_save->SetActive(league->IsLeader());
    if (!league->leagueData_Myself)
        return;
    m_flag->picture = league->leagueData_Myself->leagueFlag;
    m_name->SetText(league->leagueData_Myself->leagueName);
    m_daily->SetText(league->leagueData_Myself->daily_message);
}

void UIPanel_LeagueJoined::Save() {
    const auto league = LeagueSystem::Instance();
    std::string daily = Text::Trim(m_dailyInput->GetText());
    if (!league->leagueData_Myself || !LeagueSystem::IsValidLeagueText(daily, true))
        return;
    const LeagueData& data = *league->leagueData_Myself;
    league->CloudFunction_ChangeLeagueInfo(data.leagueName, data.leagueFlag, data.leagueType, data.leagueDescription,
                                           daily, data.LeagueLanguageCode(), data.minPowerLimitCount, data.visibility,
                                           Bind(this, [this] {
                                               OnShowBegin();
                                               RefreshLeaguePanel();
                                           }));
}

// --- Member ---

void UIPanel_LeagueMemberInfo::Build(PanelBuilder<UIPanel_LeagueMemberInfo>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Member_Title", &PopupUIBase::ClickCloseBtnEvent, 1000);
    ui->m_avatar = body.Image("Avatar", "Profile_picture_1", 140);
    ui->m_name = body.Heading("", "MemberName");
    ui->m_facts = body.Text("", "Facts");
    const UiNode buttons = body.Row("LeaderButtons").Gap(24);
    buttons.Button("Promote", "Dialogs/Clan_Member_Promote", &UIPanel_LeagueMemberInfo::Promote, ButtonStyle::Orange);
    buttons.Button("Remove", "Dialogs/Clan_Member_Remove", &UIPanel_LeagueMemberInfo::Remove, ButtonStyle::Red);
    ui->m_leaderButtons = buttons;
}

void UIPanel_LeagueMemberInfo::OnShowBegin() {
    if (!shown)
        return;
    m_avatar->picture = Avatar(shown->profile);
    m_name->SetText(shown->name);
    m_facts->SetText(Format(ScriptLocalization::Get("Dialogs/Clan_Member_Facts"), shown->power, shown->star));
    m_leaderButtons->SetActive(LeagueSystem::Instance()->IsLeader());
}

void UIPanel_LeagueMemberInfo::Promote() {
    if (IsClosing() || !shown)
        return;
    const auto league = LeagueSystem::Instance();
    league->CloudFunction_ChangeLeader(league->LeagueID, shown->uid, Bind(this, [this] {
                                           ClickCloseBtnEvent();
                                           RefreshLeaguePanel();
                                       }));
}

void UIPanel_LeagueMemberInfo::Remove() {
    if (IsClosing() || !shown)
        return;
    LeagueSystem::Instance()->CloudFunction_RemoveMember(shown->uid, Bind(this, [this] {
                                                             ClickCloseBtnEvent();
                                                             RefreshLeaguePanel();
                                                         }));
}

// --- Warm-up and help ---

void UIPanel_LeagueWarmup::Build(PanelBuilder<UIPanel_LeagueWarmup>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Warmup_Title", &PopupUIBase::ClickCloseBtnEvent);
    body.Image("Flag", "AllianceFlag7", 200);
    body.Text("Dialogs/Clan_Warmup_Body");
    ui->m_bar = body.ProgressBar("PowerBar", 600, 50);
    ui->m_power = body.Label("Power");
    body.Button("Okay", "Script/Button_Okay", &PopupUIBase::ClickCloseBtnEvent);
}

void UIPanel_LeagueWarmup::OnShowBegin() {
    const int power = UIGlobal::GetHomeTumlinsPower();
    m_bar->SetValue(std::clamp(static_cast<float>(power) / LeagueSystem::ShowLeagueLimitPower, 0.f, 1.f));
    m_power->SetText(Format("{0}/{1}", power, LeagueSystem::ShowLeagueLimitPower));
}

void UIPanel_LeagueChestHelp::Build(PanelBuilder<UIPanel_LeagueChestHelp>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Chest_Help_Title", &PopupUIBase::ClickCloseBtnEvent);
    body.Image("Chest", "Tumlin_Dragon_3", 180);
    body.Text("Dialogs/Clan_Chest_Help");
    body.Button("Okay", "Script/Button_Okay", &PopupUIBase::ClickCloseBtnEvent);
}

// --- Chest reward ---

void UIPanel_LeagueChestReward::Build(PanelBuilder<UIPanel_LeagueChestReward>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Salon/Cheat/CheatName", &PopupUIBase::ClickCloseBtnEvent, 1300);
    const UiNode chests = body.Row("Chests").Gap(40).Align(Side::Top);
    UIPanel_LeagueChestReward& panel = *ui.Panel();
    const auto column = [&](const char* name, const char* rarity, Ref<Image>& chest, Ref<Label>* counts) {
        const UiNode side = chests.Card(name).Width(560).Gap(10);
        side.Heading(rarity, "Rarity");
        chest = side.Image("Chest", "Salon_Box_1", 170);
        for (int row = 0; row < 3; ++row) {
            const UiNode line = side.Row(Concat("Reward", row + 1)).Gap(16);
            panel.m_names.push_back(line.Label("Name").Width(360));
            counts[row] = line.Number("Count");
        }
        return side;
    };
    const UiNode ordinary = column("Ordinary", "Script/Rarity_Common", ui->m_ordinaryChest, ui->m_counts);
    ui->m_openButton = ordinary.Button("Open", "Obj/Action/Dragon_Life_Chest", &UIPanel_LeagueChestReward::Open);
    const UiNode advanced = column("Advanced", "Script/Rarity_Rare", ui->m_advancedChest, ui->m_doubleCounts);
    const UiNode offer = advanced.Row("Offer").Gap(12);
    offer.Pill("Rate").Label("RateText", "x2");
    offer.Small("", "Discount")
        .Get<Label>()
        ->SetText(Text::Replace(ScriptLocalization::Get("InAppMessage_Sub_BigDiscount"), "\uFF01", "!"));
    ui->m_buyButton = advanced.PriceButton("Buy", &UIPanel_LeagueChestReward::Buy);
}

void UIPanel_LeagueChestReward::OnRefresh() {
    RefreshInfo();
}

void UIPanel_LeagueChestReward::OnShowBegin() {
    RefreshInfo();
}

void UIPanel_LeagueChestReward::RefreshInfo() {
    const auto league = LeagueSystem::Instance();
    m_level = league->tempLevel;
    int dragons = 0;
    int eggs = 0;
    int objects = 0;
    std::string dragonName;
    for (const auto& [key, items] : league->chestRewardData.LeagueChestDict) {
        try {
            if (LeagueChestRewardData::LevelOfKey(key) != m_level)
                continue;
        } catch (const std::exception&) {
            continue;
        }
        for (const auto& [name, count] : items) {
            if (name == "Tumlin_Dragon_0" || name == "Tumlin_Dragon_Nest") {
                dragons = count;
                dragonName = ScriptLocalization::Get("Obj/Name/" + name);
            } else if (name == "Loot_Random_Egg" || name == "Loot_Random_ConstellationEgg") {
                eggs += count;
            } else {
                objects += count;
            }
        }
    }
    m_ordinaryChest->picture = Concat("Salon_Box_", m_level);
    m_advancedChest->picture = Concat("Salon_Box_Advanced_", m_level);
    const std::string names[3] = {dragonName, ScriptLocalization::Get("Salon/Cheat/High/tip1"),
                                  ScriptLocalization::Get("Salon/Cheat/High/tip2")};
    const int counts[3] = {dragons, eggs, objects};
    for (size_t index = 0; index < m_names.size(); ++index)
        m_names[index]->SetText(names[index % 3]);
    for (int row = 0; row < 3; ++row) {
        m_counts[row]->SetText(Concat("+", counts[row]));
        m_doubleCounts[row]->SetText(Concat("+", counts[row] * 2));
    }
    m_buyButton->SetPrice(std::to_string(LeagueAdvancedChestPrice(m_level)), "Icon_Gem");
}

void UIPanel_LeagueChestReward::Open() {
    if (IsClosing())
        return;
    LeagueSystem::Instance()->OpenLeagueChestOrDinary();
    ClickCloseBtnEvent();
}

void UIPanel_LeagueChestReward::Buy() {
    if (IsClosing())
        return;
    LeagueSystem::Instance()->BuyLeagueChestAdvanced();
    ClickCloseBtnEvent();
}
