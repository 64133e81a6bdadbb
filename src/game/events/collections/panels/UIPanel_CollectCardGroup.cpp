/*
 * Shows the season's album as a grid of group tiles with overall progress, along with its rules
 * and its final reward. InitPanel ties tiles to groups once, and RefreshPanel then redraws
 * whatever changes as cards are collected. New-card marks take a separate route: the panel listens
 * to newCardPointAction while it is shown, and RefreshPanel raises that action. Tapping a tile
 * opens the group's own page, while the chest button either claims the final reward or opens the
 * panel that lists it.
 */
#include "game/events/collections/panels/UIPanel_CollectCardGroup.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "game/core/assets/DownLoadTextureAssetSO.h"
#include "game/core/assets/DownloadTextureManager.h"
#include "game/core/time/TimerSystem.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/collections/panels/UIPanel_CollectCard.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

using Activity::CollectCard::CardGroupData;
using Activity::CollectCard::CollectCardSystem;

namespace {

constexpr float kAlbumWidth = 1100;
constexpr float kGroupPicture = 190;
constexpr float kRewardIcon = 70;

} // namespace

// ShowInfo and ClickFinallyReward open the last two panels by these same strings, so a renamed
// path has to be changed there too.
REGISTER_PANEL("Kivo/CollectCard/UI_CollectCardGroup", UI_CollectCardGroup);
REGISTER_PANEL("Kivo/CollectCard/UIPanel_CollectCardGroup", UIPanel_CollectCardGroup);
REGISTER_PANEL("Kivo/CollectCard/UIPanel_CollectCardInfo", UIPanel_CollectCardInfo);
REGISTER_PANEL("Kivo/CollectCard/UIPanel_CollectCardFinallyReward", UIPanel_CollectCardFinallyReward);

// --- A group tile ---

void UI_CollectCardGroup::Build(PanelBuilder<UI_CollectCardGroup>& ui) {
    ui.Size(kWidth, kHeight);
    // The whole tile is the button, so a tap on the picture, the bar or the reward counts as a tap
    // on the group.
    const auto card = ui.Card("Tile").Size(kWidth, kHeight).Gap(6).OnClick(&UI_CollectCardGroup::OpenCardPanelClick);
    ui->btn_OpenCardPanel = card;
    ui->img_GroupCard = card.Image("Picture", "CollectCard_GroupFrame").Size(kGroupPicture, kGroupPicture);
    ui->t_GroupName = card.Label("Name").FontSize(30).MaxSize(kWidth - 30, 44);
    const auto bar = card.Box("Progress", kWidth - 40, 40);
    ui->slider_CollectProgress = bar.ProgressBar("Bar", kWidth - 40, 34);
    ui->t_CollectProgress = bar.Number("Count").FontSize(26);
    const auto reward = card.Slot("Reward", kRewardIcon + 14).Anchor(Side::TopRight, 6, 6);
    ui->drawnObject_reward = GameUi::Icon(reward, "Icon", kRewardIcon);
    ui->t_rewardCount = reward.Number("RewardCount").FontSize(24).Anchor(Side::BottomRight, -2, 0);
    ui->redPoint = card.Badge("New").Hidden();
}

// Sets what stays the same for a group, its picture and reward, and remembers the group for the
// refresh methods. The group must not be null. Only the first reward is shown, and a group without
// rewards gets an empty count.
void UI_CollectCardGroup::InitCardGroup(const Shared<CardGroupData>& group) {
    groupData = group;
    Item_Card::LoadPicture(this, img_GroupCard, group->groupName);
    const CollectCardSystem& model = CollectCardSystem::Instance();
    const RewardPackContainer* rewards = model.totalRewardDic.Find(group->groupName);
    if (rewards && !rewards->Rewards.empty()) {
        const RewardPack& first = rewards->Rewards.front();
        drawnObject_reward->Show(UIGlobal::GetGiftRewardShowPrefabName(first.Name), true);
        t_rewardCount->SetText(ToText(first.Num));
    } else {
        t_rewardCount->SetText("");
    }
}

// A tile that was never given a group is skipped, which happens when the season has fewer groups
// than there are tiles.
void UI_CollectCardGroup::RefreshCardGroup() {
    if (!groupData)
        return;
    t_GroupName->SetText(ScriptLocalization::Get(groupData->key_GroupName));
    const int owned = CollectCardSystem::Instance().OwnedInGroup(groupData->groupName);
    const int total = int(groupData->cardList.size());
    // The cast keeps the division from being done in integers, where 4 of 9 would give 0 instead
    // of about 0.44. A group without cards shows an empty bar rather than dividing by zero.
    slider_CollectProgress->SetValue(total > 0 ? float(owned) / total : 0);
    t_CollectProgress->SetText(Concat(owned, "/", total));
}

void UI_CollectCardGroup::RefreshRedPoint() {
    if (groupData)
        redPoint->SetActive(CollectCardSystem::Instance().IsOwnNewThisGroup(groupData->groupName));
}

void UI_CollectCardGroup::OpenCardPanelClick() {
    if (groupData)
        UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_CollectCard>(groupData->groupName),
                                           UIShowLayer::Popup, ShowUIType::AddFirst);
}

// --- The album ---

void UIPanel_CollectCardGroup::Build(PanelBuilder<UIPanel_CollectCardGroup>& ui) {
    auto body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, kAlbumWidth);
    ui->t_Title = ui.Find("Title");
    ui->btn_Close = ui.Find("Close");
    const auto head = body.Row("Head").Gap(24);
    head.Image("Book", "Season1_Book", 120);
    const auto summary = head.Column("Summary").Gap(8);
    ui->t_Time = summary.Countdown("TimeLeft");
    const auto progress = summary.Box("Progress", 520, 48);
    ui->progressBar = progress.ProgressBar("Bar", 520, 44);
    ui->t_Progress = progress.Number("Count").FontSize(30);
    const auto buttons = head.Column("Buttons").Gap(10);
    ui->btn_finallyReward =
        buttons.IconButton("FinalReward", "CollectCard_FinalChest", &UIPanel_CollectCardGroup::ClickFinallyReward, 110);
    ui->btn_Info = buttons.IconButton("Info", "Icon_Info", &UIPanel_CollectCardGroup::ShowInfo, 80);
    const auto grid = body.Grid("Groups", 3).Gap(18);
    // The tiles are made before any group is known, so their number is fixed at kTiles, two rows
    // of three.
    for (int k = 0; k < kTiles; ++k)
        ui->cardGroups.push_back(AddPart<UI_CollectCardGroup>(grid, Concat("Group", k + 1)));
}

void UIPanel_CollectCardGroup::OnCreate() {
    // Only the group panel that the panel system holds open draws itself again.
    CollectCardSystem_Tumlins::OnGroupsChanged.Add(this, [this] {
        Ref<PopupUIBase> open;
        if (UIManager::Instance()->TryGetUI(CollectCardSystem_Tumlins::kGroupPanel, open) && open == this)
            RefreshPanel();
    });
}

// Hands out the groups in the dictionary's order. The loop stops when the tiles run out, so a
// seventh group would have no tile, and with fewer groups the remaining tiles keep a null
// groupData that their methods check for.
void UIPanel_CollectCardGroup::InitPanel() {
    PopupUIBase::InitPanel();
    int k = 0;
    for (const auto& [name, group] : CollectCardSystem::Instance().cur_cardGroupDic()) {
        if (k >= int(cardGroups.size()))
            break;
        cardGroups[k++]->InitCardGroup(group);
    }
}

void UIPanel_CollectCardGroup::ClickFinallyReward() {
    CollectCardSystem& model = CollectCardSystem::Instance();
    // Compares the number of the season's common cards with the number of entries in saveCardDic.
    // Extra copies raise an entry's value and not the number of entries, so they don't count
    // towards completion. The numbers must be equal: with 40 of 50 the tap only shows the rewards,
    // with 50 of 50 it claims them, and after the claim it shows them again.
    if (int(model.GetCurSeasonCommonCardDic().size()) != model.saveCardDic.Count() || model.hasClaimFinalReward) {
        UIManager::Instance()->ShowUI(
            MakeShared<ModalDialogDefinition>("Kivo/CollectCard/UIPanel_CollectCardFinallyReward", UIShowLayer::Tip));
        return;
    }
    model.ClaimFinalReward();
    AnalyticsUtils::TrackEvent("collect_card_final_reward", model.curSeason);
}

void UIPanel_CollectCardGroup::OnShowBegin() {
    const CollectCardSystem& model = CollectCardSystem::Instance();
    // The title's key is built from the season's name, so each season needs an entry of its own
    // that ends in _title.
    t_Title->SetText(ScriptLocalization::Get("Obj/Name/" + model.curSeason + "_title"));
    if (const auto timers = Oxa::TimerSystem::Instance())
        timers->OnUpdatePerSecond.Add(this, &UIPanel_CollectCardGroup::UpdateTime);
    // Has to come before RefreshPanel, which raises this action only when it has listeners.
    // Subscribing afterwards could leave the tiles without their new-card marks until the next
    // raise.
    CollectCardSystem::Instance().newCardPointAction.Add(this, &UIPanel_CollectCardGroup::RefreshNewCardRedPoint);
    RefreshPanel();
}

// Takes back both subscriptions made in OnShowBegin. A handler added there needs its counterpart
// here, or showing the panel again would add it a second time.
void UIPanel_CollectCardGroup::OnHideBegin() {
    if (const auto timers = Oxa::TimerSystem::Instance())
        timers->OnUpdatePerSecond.Remove(this, &UIPanel_CollectCardGroup::UpdateTime);
    CollectCardSystem::Instance().newCardPointAction.Remove(this, &UIPanel_CollectCardGroup::RefreshNewCardRedPoint);
}

void UIPanel_CollectCardGroup::RefreshPanel() {
    CollectCardSystem& model = CollectCardSystem::Instance();
    // Counts the same way as ClickFinallyReward, so a full bar and a claimable final reward go
    // together until the reward is claimed.
    const int total = int(model.GetCurSeasonCommonCardDic().size());
    const int owned = model.saveCardDic.Count();
    progressBar->SetValue(total > 0 ? float(owned) / total : 0);
    t_Progress->SetText(Concat(owned, "/", total));
    for (const auto& tile : cardGroups)
        tile->RefreshCardGroup();
    UpdateTime();
    // While the panel is shown this comes back to RefreshNewCardRedPoint, and it also reaches
    // anything else that listens for new cards.
    if (!model.newCardPointAction.IsEmpty())
        model.newCardPointAction.Raise();
}

void UIPanel_CollectCardGroup::UpdateTime() {
    t_Time->SetText(UIPanel_CollectCard::SeasonTimeLeft());
}

void UIPanel_CollectCardGroup::RefreshNewCardRedPoint() {
    for (const auto& tile : cardGroups)
        tile->RefreshRedPoint();
}

void UIPanel_CollectCardGroup::ShowInfo() {
    UIManager::Instance()->OpenUIPanel("Kivo/CollectCard/UIPanel_CollectCardInfo", UIShowLayer::Popup,
                                       ShowUIType::AddFirst);
}

// --- The rules ---

void UIPanel_CollectCardInfo::Build(PanelBuilder<UIPanel_CollectCardInfo>& ui) {
    auto body = ui.Dialog("Obj/CollectCards/Info_Title", &PopupUIBase::ClickCloseBtnEvent);
    ui->t_Title = ui.Find("Title");
    ui->btn_close = ui.Find("Close");
    const auto pages = body.Box("Pages", 780, 460);
    // The pictures and texts are matched by position and sized by kPages, so a new page needs an
    // entry in both.
    const char* pictures[kPages] = {"Season_Pack1", "CollectCard_Back", "CollectCard_FinalChest"};
    const char* texts[kPages] = {"Obj/CollectCards/Info_Page1", "", "Obj/CollectCards/Info_Page3"};
    for (int k = 0; k < kPages; ++k) {
        const auto page = pages.Column(Concat("Page", k + 1)).Width(740).Gap(20);
        page.Image("Picture", pictures[k], 220);
        const auto text = page.Text(texts[k]).AlignText(TextAlign::Center);
        // The second page's label is kept because OnShowEnd sets its text later.
        if (k == 1)
            ui->t_Page2_desc = text;
        ui->PageList.push_back(page);
    }
    const auto nav = body.Row("Nav").Gap(30);
    ui->btn_Left = nav.IconButton("Left", "Icon_Back", &UIPanel_CollectCardInfo::PageLeft, 90);
    const auto dots = nav.Row("Dots").Gap(12);
    // One dot for each page, in the same order, because ChangePage uses one index for both lists.
    for (int k = 0; k < kPages; ++k)
        ui->PageSelectList.push_back(dots.Image(Concat("Dot", k + 1), "CollectCard_Dot", 30));
    ui->btn_Right = nav.IconButton("Right", "Icon_Back", &UIPanel_CollectCardInfo::PageRight, 90).Rotate(180);
}

// Goes back to the first page on each showing, whatever page was open when the panel was last
// closed.
void UIPanel_CollectCardInfo::OnShowBegin() {
    ChangePage(0);
}

void UIPanel_CollectCardInfo::OnShowEnd() {
    // The localized text may hold a backslash followed by the letter n as two plain characters.
    // Each such pair becomes a real line break before the label gets the text.
    t_Page2_desc->SetText(Text::Replace(ScriptLocalization::Get("Obj/Name/Crad_Guide_2_1"), "\\n", "\n"));
}

void UIPanel_CollectCardInfo::ChangePage(int index) {
    // PageLeft and PageRight pass their index unchecked and rely on this clamp: -1 becomes 0, and
    // 3 becomes 2 with three pages. The list must not be empty, since the upper bound would then
    // fall below the lower one.
    curPage = std::clamp(index, 0, int(PageList.size()) - 1);
    for (int k = 0; k < int(PageList.size()); ++k) {
        // Exactly one page is active, and its dot is the only one not greyed.
        PageList[k]->SetActive(k == curPage);
        PageSelectList[k]->GetComponent<Image>()->SetGrey(k != curPage);
    }
    btn_Left->SetActive(curPage > 0);
    btn_Right->SetActive(curPage < int(PageList.size()) - 1);
}

// --- The album's reward ---

void UIPanel_CollectCardFinallyReward::Build(PanelBuilder<UIPanel_CollectCardFinallyReward>& ui) {
    auto body = ui.Dialog("Obj/CollectCards/FinalReward_Title", &PopupUIBase::ClickCloseBtnEvent);
    ui->btn_close = ui.Find("Close");
    body.Text("Obj/CollectCards/FinalReward_Desc").AlignText(TextAlign::Center);
    const auto row = body.Row("Rewards").Gap(20);
    for (int k = 0; k < kSlots; ++k) {
        const auto slot = row.Slot(Concat("Reward", k + 1), 150);
        ui->list_drawnReward.push_back(GameUi::Icon(slot, "Icon", 120));
        ui->list_rewardCount.push_back(slot.Number("Count").FontSize(30).Anchor(Side::BottomRight, -6, 4));
    }
    // Ok does the same as the close button. The claim itself is made by ClickFinallyReward in the
    // album, not here.
    ui->btn_ok = body.Button("Ok", "Obj/CollectCards/FinalReward_Ok", &PopupUIBase::ClickCloseBtnEvent);
}

void UIPanel_CollectCardFinallyReward::OnShowBegin() {
    // The word final is an ordinary variable name here, as C++ gives it a special meaning only in
    // class and virtual function declarations.
    const RewardPackContainer* final =
        CollectCardSystem::Instance().totalRewardDic.Find(CollectCardSystem::kFinalRewardKey);
    if (!final)
        return;
    for (int k = 0; k < int(list_drawnReward.size()); ++k) {
        const bool used = k < int(final->Rewards.size());
        // Icon and count share a slot, so hiding the icon's parent hides both. Two rewards leave
        // two of the four slots visible, and rewards past the fourth are not shown.
        list_drawnReward[k]->Object()->Parent()->SetActive(used);
        if (!used)
            continue;
        const RewardPack& reward = final->Rewards[k];
        list_drawnReward[k]->Show(UIGlobal::GetGiftRewardShowPrefabName(reward.Name));
        list_rewardCount[k]->SetText(Concat("x", reward.Num));
    }
}
