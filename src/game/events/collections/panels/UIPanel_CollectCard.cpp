/*
 * Shows a card group as a page of card tiles with a claimable reward, and shows a single card
 * enlarged. A definition object carries the group or card name into InitFromDefinition, which
 * looks it up in CollectCardSystem and fills widgets that Build created once. Paging does not
 * build a new panel: it moves showPage and runs Init again over the same tiles. RefreshUI draws
 * the cards and then has RefreshReward work out rewardContainer and canClaim, which the reward
 * icon, the claim button and ClickGetReward read afterwards. The same tile type serves the grid
 * and the large view, and its canshow flag tells the two apart.
 */
#include "game/events/collections/panels/UIPanel_CollectCard.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/core/assets/DownLoadTextureAssetSO.h"
#include "game/core/assets/DownloadTextureManager.h"
#include "game/core/time/TimerSystem.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

using Activity::CollectCard::CardGroupData;
using Activity::CollectCard::CollectCardDefinition;
using Activity::CollectCard::CollectCardSystem;

namespace {

constexpr float kPageWidth = 1240;
constexpr float kCardStar = 30;

// Makes all kStars stars up front, named Star1 to Star5, so that a tile can later show any rarity
// by switching them on and off.
std::vector<Ref<SceneObject>> AddStars(const UiNode& row, const char* picture) {
    std::vector<Ref<SceneObject>> stars;
    for (int k = 0; k < Item_Card::kStars; ++k)
        stars.push_back(row.Image(Concat("Star", k + 1), picture, kCardStar));
    return stars;
}

// Lights the first rarity stars: a rarity of 3 shows Star1 to Star3 and hides the other two. Zero
// hides them all, and a value above the number of stars shows them all.
void ShowStars(const std::vector<Ref<SceneObject>>& stars, Ref<SceneObject> grid, int rarity) {
    for (int k = 0; k < int(stars.size()); ++k)
        stars[k]->SetActive(k < rarity);
    // The off and on leaves the row active, whatever state it was in before.
    grid->SetActive(false);
    grid->SetActive(true);
}

} // namespace

// UIPanelData_CollectCard and ShowCard name their panels by the same strings as the two
// registrations below, so a path has to change in both places.
REGISTER_PANEL("Kivo/CollectCard/Item_Card", Item_Card);
REGISTER_PANEL("Kivo/CollectCard/UIPanel_CollectCard", UIPanel_CollectCard);
REGISTER_PANEL("Kivo/CollectCard/UIPanel_ShowCard", UIPanel_ShowCard);

// Leaves the image as it is when the item has no URL, or when the manager or the owner is missing.
// Otherwise the picture arrives through a callback bound to the owner, which checks the image
// again because it may be gone by then.
void Item_Card::LoadPicture(Ref<Component> owner, Ref<Image> image, const std::string& itemName) {
    const std::string url = DownLoadTextureAssetSO::Instance().GetTextureUrl(itemName);
    const auto manager = DownloadTextureManager::Instance();
    if (url.empty() || !manager || !owner)
        return;
    manager->SetSpriteFromFileOrRemote(true, url, Bind(owner, [image](Picture picture) {
                                           if (image)
                                               image->picture = picture;
                                       }));
}

// Measures against the server's clock, so the device's clock has no say in it. Once the season is
// over the difference turns negative, and the clamp shows zero: five minutes past the end gives
// zero, not minus five minutes.
std::string UIPanel_CollectCard::SeasonTimeLeft() {
    const TimeSpan left = CollectCardSystem::Instance().SeasonEndTime() - Oxa::TimerSystem::ServerUtcNow();
    return UIGlobal::GetFormatTime_BySecond_TwoUnit(std::max(left, TimeSpan::Zero()));
}

// --- A card ---

void Item_Card::Build(PanelBuilder<Item_Card>& ui) {
    ui.Size(kWidth, kHeight);
    ui->btn_click = ui.Layer("Tap").OnClick(&Item_Card::Click);

    const auto locked = ui.Layer("Lock");
    ui->go_Lock = locked;
    ui->go_NormalLockBG = locked.Image("NormalBG", "CollectCard_Locked").Size(kWidth, kHeight);
    ui->go_GoldLockBG = locked.Image("GoldBG", "CollectCard_LockedGold").Size(kWidth, kHeight).Hidden();
    const auto normalLock = locked.Column("Normal").Gap(4).At(0, -80);
    ui->t_normalLockName = normalLock.Label("Name").FontSize(24).Outline().MaxSize(kWidth - 24, 56);
    const auto normalStars = normalLock.Row("Stars").Gap(2);
    ui->grid_NormalLockStar = normalStars;
    ui->list_NormalLockStar = AddStars(normalStars, "CollectCard_StarGrey");
    const auto goldLock = locked.Column("Gold").Gap(4).At(0, -80).Hidden();
    ui->t_goldLockName = goldLock.Label("Name").FontSize(24).Outline().MaxSize(kWidth - 24, 56);
    const auto goldStars = goldLock.Row("Stars").Gap(2);
    ui->grid_GoldLockStar = goldStars;
    ui->list_GoldLockStar = AddStars(goldStars, "CollectCard_StarGrey");
    locked.Image("Padlock", "Icon_Lock", 64).At(0, 40);

    const auto owned = ui.Layer("Unlock").Hidden();
    ui->go_Unlock = owned;
    ui->go_NormalUnlockBG = owned.Image("NormalBG", "CollectCard_Frame").Size(kWidth, kHeight);
    ui->go_GoldUnlockBG = owned.Image("GoldBG", "CollectCard_FrameGold").Size(kWidth, kHeight).Hidden();
    ui->img_Card = owned.Image("Picture").Size(kWidth - 36, kWidth - 36).At(0, 26);
    ui->t_UnlockName = owned.Label("Name").FontSize(24).Outline().MaxSize(kWidth - 24, 50).At(0, -80);
    const auto stars = owned.Row("Stars").Gap(2).At(0, -116);
    ui->grid_UnlockStar = stars;
    ui->list_UnlockStar = AddStars(stars, "CollectCard_Star");

    const auto count = ui.Pill("Count").Anchor(Side::TopRight, -4, -4).Hidden();
    ui->go_count = count;
    ui->t_count = count.Number("Text").FontSize(28);
    ui->go_new = ui.Image("New", "CollectCard_New", 70).Anchor(Side::TopLeft, -10, -10).Hidden();
}

// Chooses between the owned and the locked face by the number of copies saved, where a card
// without an entry counts as 0. The definition must not be null. The New mark is left alone here,
// since ChickNew sets it.
void Item_Card::RefreshData(const Shared<CollectCardDefinition>& definition, bool IsCanShow, bool) {
    cardDefinition = definition;
    canshow = IsCanShow;
    const int count = CollectCardSystem::Instance().saveCardDic.Get(definition->cardName, 0);
    const std::string name = ScriptLocalization::Get(definition->key_Name);
    if (count > 0) {
        go_Unlock->SetActive(true);
        go_Lock->SetActive(false);
        go_GoldUnlockBG->SetActive(definition->isGold);
        go_NormalUnlockBG->SetActive(!definition->isGold);
        t_UnlockName->SetText(name);
        LoadPicture(this, img_Card, definition->cardName);
        // The badge appears from the second copy on, and its number is the whole count held: one
        // copy shows no badge, three copies show +3.
        go_count->SetActive(count > 1);
        t_count->SetText(Concat("+", count));
        ShowStars(list_UnlockStar, grid_UnlockStar, definition->rarity);
        return;
    }
    // A locked card hides the count too, because the tile may have shown an owned card of another
    // group just before.
    go_Unlock->SetActive(false);
    go_Lock->SetActive(true);
    go_count->SetActive(false);
    go_NormalLockBG->SetActive(!definition->isGold);
    go_GoldLockBG->SetActive(definition->isGold);
    // The label's parent is the column that Build put it in, so switching the parent takes the row
    // of stars along with the name. Moving the label into another container would break this.
    t_normalLockName->Object()->Parent()->SetActive(!definition->isGold);
    t_goldLockName->Object()->Parent()->SetActive(definition->isGold);
    if (definition->isGold) {
        t_goldLockName->SetText(name);
        ShowStars(list_GoldLockStar, grid_GoldLockStar, definition->rarity);
    } else {
        t_normalLockName->SetText(name);
        ShowStars(list_NormalLockStar, grid_NormalLockStar, definition->rarity);
    }
}

// Kept apart from RefreshData so that the group page can ask for the mark while the large view,
// which never calls this, keeps it hidden as built.
void Item_Card::ChickNew() {
    go_new->SetActive(cardDefinition && CollectCardSystem::Instance().IsNewCard(cardDefinition->cardName));
}

// Only tiles refreshed with IsCanShow open the large view. The card inside that view is refreshed
// without it, so a tap there does not open a second one.
void Item_Card::Click() {
    if (canshow && cardDefinition)
        UIManager::Instance()->OpenUIPanel(MakeShared<ShowCard>(cardDefinition->cardName), UIShowLayer::PopupFront,
                                           ShowUIType::AddFirst);
}

// --- The page ---

int UIPanel_CollectCard::CardColumns(int cards) {
    // Both divisions round up. Six cards need (6 + 4) / 5 = 2 rows, then (6 + 1) / 2 = 3 columns;
    // seven cards need 2 rows and 4 columns, so they stand four over three. The lower bound of 1
    // keeps the second division from dividing by zero for an empty group.
    const int rows = std::max((cards + kMostColumns - 1) / kMostColumns, 1);
    return std::max((cards + rows - 1) / rows, 1);
}

void UIPanel_CollectCard::Build(PanelBuilder<UIPanel_CollectCard>& ui) {
    auto body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, kPageWidth);
    ui->t_Title = ui.Find("Title");
    ui->btn_Close = ui.Find("Close");
    ui->t_Time = body.Countdown("TimeLeft");
    const auto middle = body.Row("Middle").Gap(16);
    ui->btn_leftPage = middle.IconButton("PageLeft", "Icon_Back", &UIPanel_CollectCard::PageLeft, 90);
    // Five columns is only the starting value, as RefreshUI sets the number for each group. It
    // finds the grid as the parent of the first card, so the cards must stay direct children of
    // it.
    const auto grid = middle.Grid("Cards", 5).Gap(12);
    // The tiles are made once and reused for every group, so kSlots is the most cards a page can
    // show.
    for (int k = 0; k < kSlots; ++k)
        ui->list_card.push_back(AddPart<Item_Card>(grid, Concat("Card", k + 1)));
    ui->btn_rightPage = middle.IconButton("PageRight", "Icon_Back", &UIPanel_CollectCard::PageRight, 90).Rotate(180);
    const auto reward = body.Well("Reward").AsRow().Gap(20).Padding(20, 10);
    ui->t_RewardTip = reward.Text("Obj/CollectCards/Group_RewardTip").MaxSize(560, 100);
    const auto slot = reward.Slot("RewardSlot", 110);
    ui->Drawn_RewardIcon = GameUi::Icon(slot, "Icon", 90);
    ui->t_RewardNum = slot.Number("Count").FontSize(28).Anchor(Side::BottomRight, -4, 2);
    ui->go_Claimed = slot.Image("Claimed", "Icon_Check", 60).Anchor(Side::TopRight, 4, 4).Hidden();
    ui->btn_GetReward =
        reward.Button("GetReward", "Obj/CollectCards/Group_Claim", &UIPanel_CollectCard::ClickGetReward);
}

void UIPanel_CollectCard::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_CollectCard>();
    if (!record)
        return;
    // The position among the current season's groups has to be known before Init, because
    // RefreshUI decides from showPage which arrows to show. A name that is not among them leaves
    // showPage as it was.
    const std::vector<std::string> names = CollectCardSystem::Instance().cur_cardGroupDic().Keys();
    if (const int index = Lists::IndexOf(names, record->str_GroupName); index >= 0)
        showPage = index;
    Init(record->str_GroupName, true);
}

// The tick is subscribed when showing begins and dropped when hiding begins, so a hidden page is
// not updated each second.
void UIPanel_CollectCard::OnShowBegin() {
    AddEvent();
}

void UIPanel_CollectCard::OnHideBegin() {
    RemoveEvent();
}

void UIPanel_CollectCard::AddEvent() {
    if (const auto timers = Oxa::TimerSystem::Instance())
        timers->OnUpdatePerSecond.Add(this, &UIPanel_CollectCard::UpdateEverySecond);
}

void UIPanel_CollectCard::RemoveEvent() {
    if (const auto timers = Oxa::TimerSystem::Instance())
        timers->OnUpdatePerSecond.Remove(this, &UIPanel_CollectCard::UpdateEverySecond);
}

// No bound is checked here: RefreshUI hides the left arrow on the first page and the right arrow
// on the last, and ChangePage ignores an index outside the list.
void UIPanel_CollectCard::PageLeft() {
    --showPage;
    ChangePage();
}

void UIPanel_CollectCard::PageRight() {
    ++showPage;
    ChangePage();
}

void UIPanel_CollectCard::ChangePage() {
    const std::vector<std::string> names = CollectCardSystem::Instance().cur_cardGroupDic().Keys();
    if (Lists::HasIndex(names, showPage))
        Init(names[showPage], false);
}

// An unknown group name returns early and leaves the page showing what it showed before.
void UIPanel_CollectCard::Init(const std::string& cardGroupName, bool isAsync) {
    const Shared<CardGroupData>* group = CollectCardSystem::Instance().cardGroupDic.Find(cardGroupName);
    if (!group)
        return;
    cardGroupData = *group;
    // Has to come before the reward is drawn, because it reaches RefreshReward, which refills
    // rewardContainer for the new group.
    RefreshUI(isAsync);
    Drawn_RewardIcon->Clear();
    // Only the first reward is pictured, while a claim hands over the whole container.
    if (!rewardContainer.Rewards.empty()) {
        const RewardPack& first = rewardContainer.Rewards.front();
        Drawn_RewardIcon->Show(UIGlobal::GetGiftRewardShowPrefabName(first.Name));
        t_RewardNum->SetText(ToText(first.Num));
    } else {
        t_RewardNum->SetText("");
    }
}

void UIPanel_CollectCard::RefreshUI(bool) {
    CollectCardSystem& model = CollectCardSystem::Instance();
    t_Title->SetText(ScriptLocalization::Get(cardGroupData->key_GroupName));
    const int groups = model.cur_cardGroupDic().Count();
    // With no groups at all the upper bound would be -1, so it is raised to 0 to keep the range
    // valid for clamp.
    showPage = std::clamp(showPage, 0, std::max(groups - 1, 0));
    // With three groups, page 0 has only the right arrow, page 1 has both and page 2 has only the
    // left.
    btn_leftPage->SetActive(showPage > 0);
    btn_rightPage->SetActive(showPage < groups - 1);
    // Rows as even as they can be: six cards stand three by three, not five over one.
    const int cards = int(cardGroupData->cardList.size());
    if (!list_card.empty())
        list_card.front()->Object()->Parent()->GetComponent<Widget>()->flow.columns = CardColumns(cards);
    for (int k = 0; k < int(list_card.size()); ++k) {
        const bool used = k < int(cardGroupData->cardList.size());
        list_card[k]->Object()->SetActive(used);
        if (!used)
            continue;
        list_card[k]->RefreshData(cardGroupData->cardList[k], true, false);
        list_card[k]->ChickNew();
    }
    // Fills in the time at once instead of leaving it blank or stale until the next tick.
    UpdateEverySecond();
    RefreshReward();
    // Stays after the loop, so that ChickNew has asked about each card's New mark before the group
    // is handed to this call.
    model.TrySetCardNotNew(cardGroupData->groupName);
}

void UIPanel_CollectCard::UpdateEverySecond() {
    t_Time->SetText(SeasonTimeLeft());
}

void UIPanel_CollectCard::RefreshReward() {
    const CollectCardSystem& model = CollectCardSystem::Instance();
    // Starts from an empty container, otherwise paging would add each group's rewards to those of
    // the group before.
    rewardContainer = RewardPackContainer();
    if (const RewardPackContainer* rewards = model.totalRewardDic.Find(cardGroupData->groupName)) {
        for (const RewardPack& reward : rewards->Rewards)
            rewardContainer.AddReward(RewardPack(reward.Name, reward.Num));
    }
    // A claimed group can't be claimed again, however many cards are held. Otherwise every card of
    // the group needs at least one copy: a group of nine with eight owned stays unclaimable.
    if (model.hasClaimGroupRewards.Contains(cardGroupData->groupName)) {
        isClaimed = true;
        go_Claimed->SetActive(true);
        canClaim = false;
    } else {
        isClaimed = false;
        go_Claimed->SetActive(false);
        canClaim = Lists::All(cardGroupData->cardList, [&model](const Shared<CollectCardDefinition>& card) {
            return model.saveCardDic.Get(card->cardName, 0) >= 1;
        });
    }
    RefreshClaimButton();
}

// Changes only the look of the button. A grey button is not disabled here, which is why
// ClickGetReward tests canClaim itself.
void UIPanel_CollectCard::RefreshClaimButton() {
    Theme::SetStyle(btn_GetReward, ButtonStyle::Green);
    btn_GetReward->GetComponent<Widget>()->SetGrey(!canClaim);
    const Ref<Label> caption = UiNode(btn_GetReward->Object()).Get<Label>();
    caption->style.outline = canClaim ? kClaimOutline : kGreyOutline;
}

void UIPanel_CollectCard::ClickGetReward() {
    if (!canClaim || !cardGroupData)
        return;
    // Cleared before the claim, so that a second tap on the open page returns at the test above.
    // The save is requested after the claim, so that it can include the result.
    canClaim = false;
    CollectCardSystem::Instance().ClaimGroupReward(cardGroupData->groupName, rewardContainer);
    SaveSet::Request(0);
    AnalyticsUtils::TrackEvent("collect_card_group_complete", cardGroupData->groupName);
    go_Claimed->SetActive(true);
    RefreshClaimButton();
}

// --- The large card ---

void UIPanel_ShowCard::Build(PanelBuilder<UIPanel_ShowCard>& ui) {
    ui.Mask(&PopupUIBase::ClickCloseBtnEvent).Layer("Dusk").Background(Picture::Solid(), Theme::kShade);
    const auto container = ui.Layer("Container");
    // The holder is twice the size of a tile, 400 by 560, to match the card's scale of 2. The two
    // factors have to change together.
    const auto holder = container.Box("Holder", Item_Card::kWidth * 2, Item_Card::kHeight * 2);
    ui->showCard = AddPart<Item_Card>(holder, "Card");
    ui->showCard->Object()->SetLocalScale(2.f);
    container.Number("TapToContinue").Term("UI/Taptocontinue").Anchor(Side::Bottom, 0, 50);
}

void UIPanel_ShowCard::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<ShowCard>();
    if (!record)
        return;
    str_cardName = record->str_cardName;
    const auto* card = CollectCardSystem::Instance().totalCardDic.Find(str_cardName);
    // An unowned card can be shown as well, because RefreshData then draws its locked face. A name
    // missing from totalCardDic leaves the card as built.
    if (showCard && card)
        showCard->RefreshData(*card, false, false);
}
