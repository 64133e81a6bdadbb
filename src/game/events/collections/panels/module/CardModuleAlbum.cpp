/*
 * Builds and refreshes the card album: a list of group tiles, and a paged view in which a page
 * holds the cards of one group. Ownership, rarity and new marks are read from CollectCardSystem,
 * and taps on tiles and cards go out as EventManager events that carry a name. Items are built
 * first, given their data by an Init call and then refreshed, so they cope with having no data
 * yet. The paged view creates its pages up front but gives cards only to the current page and its
 * neighbours. Pictures loaded through CardModuleArt are released by the item or page that keeps
 * their key.
 */
#include "game/events/collections/panels/module/CardModuleAlbum.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/UiRoot.h"
#include "game/core/patterns/EventManager.h"
#include "game/core/time/TimerSystem.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/panels/UIPanel_CollectCard.h"
#include "game/events/collections/panels/module/PageView.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

namespace Activity::CollectCard {

namespace {

constexpr float kAlbumStar = 26;
constexpr float kGroupPicture = 150;
constexpr float kHeadPicture = 130;

CollectCardSystem& Model() {
    return CollectCardSystem::Instance();
}

std::vector<Ref<SceneObject>> AlbumStars(const UiNode& parent, const std::string& name, const char* picture) {
    return BuildCardStars(parent.Row(name).Gap(1), picture, kAlbumStar);
}

Ref<Oxa::TimerSystem> Timers() {
    return Oxa::TimerSystem::Instance();
}

} // namespace

// Makes the full row of kStars images whatever the rarity; ShowCardStars later picks which of them
// show. Names count from Star1, while the list counts from 0.
std::vector<Ref<SceneObject>> BuildCardStars(const UiNode& row, const char* picture, float size) {
    std::vector<Ref<SceneObject>> stars;
    for (int k = 0; k < Item_CollectCard::kStars; ++k)
        stars.push_back(row.Image(Concat("Star", k + 1), picture, size));
    return stars;
}

void ShowCardStars(const std::vector<Ref<SceneObject>>& stars, int rarity) {
    for (int k = 0; k < int(stars.size()); ++k)
        stars[k]->SetActive(k < rarity);
}

// A null copies means that the card is not owned; otherwise it points to the number held. The two
// backgrounds exclude each other, and within the chosen one the gold flag picks the frame.
void CardFaceParts::ShowFace(const CollectCardDefinition& card, const int* copies) const {
    const Ref<SceneObject> badge = t_ExcessiveCardNum->Object()->Parent();
    activeBg->SetActive(copies != nullptr);
    inactiveBg->SetActive(copies == nullptr);
    if (copies) {
        activeBg_Gold->SetActive(card.isGold);
        activeBg_Commom->SetActive(!card.isGold);
        // The badge counts the spares, not the total: three copies read +2, and a single copy
        // hides it.
        badge->SetActive(*copies > 1);
        t_ExcessiveCardNum->SetText(Concat("+", *copies - 1));
        ShowCardStars(activeStars, card.rarity);
    } else {
        inactiveBg_Gold->SetActive(card.isGold);
        inactiveBg_Commom->SetActive(!card.isGold);
        badge->SetActive(false);
        // The locked side has a star row for each frame, so the one inside the visible frame is
        // filled. The owned side shares one row.
        ShowCardStars(card.isGold ? InActiveStars_Gold : InActiveStars_Common, card.rarity);
    }
}

REGISTER_PANEL("Vgui/CollectCard/Item_CardGroup", Item_CardGroup);
REGISTER_PANEL("Vgui/CollectCard/UIPanel_CardGroup", UIPanel_CardGroup);
REGISTER_PANEL("Vgui/CollectCard/Item_CollectCard", Item_CollectCard);
REGISTER_PANEL("Vgui/CollectCard/UI_CollectCardPage", UI_CollectCardPage);
REGISTER_PANEL("Vgui/CollectCard/UIPanel_CollectCard", UIPanel_CollectCard);

// --- Reward rows ---

void CardRewardSlots::Build(const UiNode& row, int count, float size) {
    for (int k = 0; k < count; ++k) {
        const UiNode slot = row.Slot(Concat("Reward", k + 1), size);
        parents.push_back(slot);
        icons.push_back(GameUi::Icon(slot, "Icon", size - 20));
        counts.push_back(slot.Number("Count").FontSize(26).Anchor(Side::BottomRight, -4, 2));
    }
}

bool CardRewardSlots::Fill(const std::string& rewardKey, const std::vector<Ref<SceneObject>>* tips) const {
    const CollectCardSystem& model = Model();
    const RewardPackContainer* rewards = model.totalRewardDic.Find(rewardKey);
    // An unknown key returns before a slot is touched, so the earlier contents remain.
    if (!rewards)
        return false;
    // Slots are switched off first so that a shorter reward leaves none of a longer one: two
    // rewards in three slots leave the third dark. Rewards beyond the number of slots are not
    // shown.
    for (const Ref<SceneObject>& parent : parents)
        if (parent->IsActiveSelf())
            parent->SetActive(false);
    for (int k = 0; k < int(rewards->Rewards.size()) && k < int(parents.size()); ++k) {
        const RewardPack& reward = rewards->Rewards[k];
        parents[k]->SetActive(true);
        // A slot shows one icon: the earlier one goes before the new one comes.
        icons[k]->Clear();
        icons[k]->Show(UIGlobal::GetGiftRewardShowPrefabName(reward.Name));
        if (k < int(counts.size()))
            counts[k]->SetText(ToText(reward.Num));
        // Tips are optional twice over: the caller may pass none, and the model may have no
        // SetTipAction set.
        if (tips && k < int(tips->size()) && model.SetTipAction)
            model.SetTipAction(reward.Name, (*tips)[k]);
    }
    return true;
}

// --- A group tile ---

void Item_CardGroup::Build(PanelBuilder<Item_CardGroup>& ui) {
    ui.Size(kWidth, kHeight);
    const UiNode tile = ui.Card("Tile").Size(kWidth, kHeight).Gap(6);
    // The group is read when the tap comes, not when the handler is made, because Build runs
    // before InitCardGroup. A tile without a group ignores the tap.
    ui->btn_OpenCardPanel = tile.OnClick([panel = ui.Panel()] {
        if (panel->groupData)
            EventManager::ExecuteEvent<std::string>("Event_OpenCollectCardPanel", panel->groupData->groupName);
    });
    const UiNode picture = tile.Box("Picture", kGroupPicture, kGroupPicture);
    picture.Image("Frame", "CollectCard_GroupFrame", kGroupPicture);
    ui->img_GroupCard = picture.Image("Group").Size(kGroupPicture - 24, kGroupPicture - 24);
    ui->t_GroupName = tile.Label("Name").FontSize(30).MaxSize(kWidth - 30, 44);
    const UiNode bar = tile.ProgressBar("Progress", kWidth - 50, 38);
    // The slider and the label are two views of the same progress bar node, so hiding the slider's
    // object hides the figures too.
    ui->slider_CollectProgress = bar;
    ui->t_CollectProgress = bar;
    const UiNode done = tile.Row("Done").Gap(6).Hidden();
    done.Image("Check", "Icon_Check", 36);
    ui->t_Complete = done.Label("Complete").FontSize(28).MaxSize(kWidth - 80, 40);
    const UiNode point = tile.Badge("New").Hidden();
    point.Get<Label>()->SetText("!");
    ui->redPoint = point;
}

void Item_CardGroup::InitCardGroup(const Shared<CardGroupData>& group) {
    groupData = group;
    // The earlier picture is released before spriteName is overwritten, since the key is needed to
    // release it. OnDestroy does the same for the last one.
    CardModuleArt::Release(spriteName);
    const CollectCardSystem& model = Model();
    const std::string key = model.GetSpriteNameWithAtlas ? model.GetSpriteNameWithAtlas(group->groupName) : "";
    spriteName = CardModuleArt::Load(this, img_GroupCard, key);
}

void Item_CardGroup::RefreshCardGroup() {
    if (!groupData)
        return;
    t_GroupName->SetText(Model().NameOrKey(groupData->key_GroupName));
    const int owned = Model().OwnedInGroup(groupData->groupName);
    const int total = int(groupData->cardList.size());
    slider_CollectProgress->SetValue(total > 0 ? float(owned) / float(total) : 0);
    t_CollectProgress->SetText(Concat(owned, "/", total));
    // Bar and check row swap places: 4 of 9 shows the bar at about 0.44, and 9 of 9 the check. A
    // group with no cards has 0 of 0 and counts as complete.
    slider_CollectProgress->Object()->SetActive(owned < total);
    // The label's parent is the row with the check mark, so both appear together.
    t_Complete->Object()->Parent()->SetActive(owned >= total);
    t_Complete->SetText(Model().NameOrKey("Obj/CollectCards/Completed"));
}

void Item_CardGroup::RefreshRedPoint() {
    redPoint->SetActive(groupData && Model().IsOwnNewThisGroup(groupData->groupName));
}

void Item_CardGroup::OnDestroy() {
    CardModuleArt::Release(spriteName);
}

// --- The group list ---

void UIPanel_CardGroup::Build(PanelBuilder<UIPanel_CardGroup>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = ui.Sheet("MainGroup", "Obj/Name/Season1_title", {}, Theme::kWideDialogWidth);
    ui->btn_Close = ui.Find("MainGroup").CloseButton({}).Anchor(Side::TopRight, 18, 18);
    const UiNode head = body.Row("Head").Gap(24);
    head.Image("Book", "Season1_Book", 110);
    const UiNode summary = head.Column("Summary").Gap(8);
    ui->t_LeftTime = summary.Countdown("LeftTime");
    const UiNode progress = summary.ProgressBar("Progress", 460, 44);
    ui->slider_Progress = progress;
    ui->t_Progress = progress;
    const UiNode reward = head.Well("AlbumReward").AsRow().Gap(12).Padding(16, 8);
    const UiNode inProgress = reward.Row("InProgress").Gap(12);
    ui->inProgressRoot = inProgress;
    ui->t_RewardDesc = inProgress.Small("", "RewardDesc").MaxSize(220, 90);
    ui->rewardSlots.Build(inProgress.Row("Rewards").Gap(8), kRewardSlots, 96);
    // Taken from rewardSlots once its Build has filled them; any earlier, the lists would be
    // empty.
    ui->rewardParents = ui->rewardSlots.parents;
    ui->t_RewardNum = ui->rewardSlots.counts;
    ui->t_Complete = reward.Label("Complete").FontSize(32).Outline().MaxSize(420, 60).Hidden();
    ui->btn_ShowTip = head.IconButton("ShowTip", "Icon_Info", {}, 80);
    ui->trans_Grid = body.Grid("Groups", 3).Gap(16);
}

// Gives the buttons that Build left without a handler their actions, and makes a tile for each
// current group. The tiles get data and picture here, but their texts wait for RefreshPanel.
void UIPanel_CardGroup::InitPanel() {
    btn_Close->SetOnClick(Bind(this, [this] { HideSelf(); }));
    btn_ShowTip->SetOnClick([] { EventManager::ExecuteEvent<>("Event_OpenGuidePanel"); });
    for (const auto& [key, group] : Model().cur_cardGroupDic()) {
        const Ref<Item_CardGroup> tile = AddPart<Item_CardGroup>(UiNode(trans_Grid, this), key);
        tile->InitCardGroup(group);
        groupItemList.Set(key, tile);
    }
    rewardSlots.Fill(CollectCardSystem::kFinalRewardKey);
}

void UIPanel_CardGroup::RefreshPanel() {
    CollectCardSystem& model = Model();
    t_RewardDesc->SetText(Model().NameOrKey("Obj/CollectCards/AlbumReward"));
    const int total = model.GetCurSeasonCommonCardDic().Count();
    // This counts the entries of saveCardDic, which maps a card name to its copies, so duplicates
    // do not move the album's progress.
    const int owned = model.saveCardDic.Count();
    slider_Progress->SetValue(total > 0 ? float(owned) / float(total) : 0);
    t_Progress->SetText(Concat(owned, "/", total));
    t_Complete->SetText(Model().NameOrKey("Obj/CollectCards/AlbumCompleted"));
    t_Complete->Object()->SetActive(owned >= total);
    inProgressRoot->SetActive(owned < total);
    for (const auto& [key, tile] : groupItemList)
        tile->RefreshCardGroup();
    // Called directly so that the time left is right at once, not after the first tick of the
    // timer.
    UpdateEverySecond();
    // The tiles' red marks are refreshed through this event and not in the loop above, so AddEvent
    // must have run for them to follow.
    model.newCardPointAction.Raise();
}

// Each subscription made here has its match in RemoveEvent. The timer system may be absent, which
// leaves the countdown to the refreshes.
void UIPanel_CardGroup::AddEvent() {
    if (const auto timers = Timers())
        timers->OnUpdatePerSecond.Add(this, &UIPanel_CardGroup::UpdateEverySecond);
    Model().newCardPointAction.Add(this, &UIPanel_CardGroup::RefreshNewCardRedPoint);
}

void UIPanel_CardGroup::RemoveEvent() {
    if (const auto timers = Timers())
        timers->OnUpdatePerSecond.Remove(this, &UIPanel_CardGroup::UpdateEverySecond);
    Model().newCardPointAction.Remove(this, &UIPanel_CardGroup::RefreshNewCardRedPoint);
}

void UIPanel_CardGroup::UpdateEverySecond() {
    const CollectCardSystem& model = Model();
    // The end is the start plus lastDay days, measured against server time so that the device
    // clock has no say. With 30 days and a start 10 days ago, 20 days remain, which is 1728000
    // seconds.
    const TimeSpan left = model.startTime.AddDays(model.lastDay) - Oxa::TimerSystem::ServerUtcNow();
    t_LeftTime->SetText(model.GetFormatTime(int64_t(left.TotalSeconds())));
}

void UIPanel_CardGroup::RefreshNewCardRedPoint() {
    for (const auto& [key, tile] : groupItemList)
        tile->RefreshRedPoint();
}

// --- A card of a page ---

void Item_CollectCard::Build(PanelBuilder<Item_CollectCard>& ui) {
    ui.Size(kWidth, kHeight);
    // As on the group tile, the card is looked up at the tap, because InitCard comes after Build.
    ui->btn_ShowInfo = ui.Layer("ShowInfo").OnClick([panel = ui.Panel()] {
        if (panel->cardData)
            EventManager::ExecuteEvent<std::string>("Event_OpenCardInfoPanel", panel->cardData->cardName);
    });
    const UiNode inactive = ui.Layer("InactiveBg");
    ui->inactiveBg = inactive;
    const UiNode common = inactive.Layer("Common");
    ui->inactiveBg_Commom = common;
    common.Image("Bg", "CollectCard_Locked").Size(kWidth, kHeight);
    common.Image("Padlock", "Icon_Lock", 56).At(0, 34);
    ui->InActiveStars_Common = AlbumStars(common.Box("Stars", kWidth, 30).At(0, -100), "Row", "CollectCard_StarGrey");
    const UiNode gold = inactive.Layer("Gold").Hidden();
    ui->inactiveBg_Gold = gold;
    gold.Image("Bg", "CollectCard_LockedGold").Size(kWidth, kHeight);
    gold.Image("Padlock", "Icon_Lock", 56).At(0, 34);
    ui->InActiveStars_Gold = AlbumStars(gold.Box("Stars", kWidth, 30).At(0, -100), "Row", "CollectCard_StarGrey");

    // Starts hidden, so until the first RefreshCard an item looks like a locked common card.
    const UiNode active = ui.Layer("ActiveBg").Hidden();
    ui->activeBg = active;
    ui->activeBg_Commom = active.Image("Common", "CollectCard_Frame").Size(kWidth, kHeight);
    ui->activeBg_Gold = active.Image("Gold", "CollectCard_FrameGold").Size(kWidth, kHeight).Hidden();
    ui->img_Card = active.Image("Card").Size(kWidth - 36, kWidth - 36).At(0, 22);
    ui->activeStars = AlbumStars(active.Box("Stars", kWidth, 30).At(0, -100), "Row", "CollectCard_Star");

    // The name sits outside both backgrounds and so shows for locked and owned cards alike.
    ui->t_CardName = ui.Label("Name").FontSize(22).Outline().MaxSize(kWidth - 20, 44).At(0, -66);
    const UiNode badge = ui.Pill("Copies").Anchor(Side::TopRight, -4, -4).Hidden();
    // ShowFace hides the badge through this label's parent, so the label must remain a direct
    // child of the pill.
    ui->t_ExcessiveCardNum = badge.Number("Count").FontSize(26);
    const UiNode tag = ui.Box("NewTag", 84, 84).Anchor(Side::TopLeft, -12, -12).Hidden();
    ui->newCardTag = tag;
    tag.Image("Mark", "CollectCard_New", 84);
    // As wide as the mark's round body, so that a word of seven letters stays on it and still reads.
    ui->t_New = tag.Number("New").FontSize(18).MaxSize(66, 30);
}

// Binds the card and loads its picture, letting go of the one before. Whether it is owned is not
// looked at here; that is left to RefreshCard.
void Item_CollectCard::InitCard(const Shared<CollectCardDefinition>& card) {
    cardData = card;
    CardModuleArt::Release(assetKey);
    assetKey = CardModuleArt::Load(this, img_Card, card->cardName);
}

void Item_CollectCard::RefreshCard(const Action<>& cardActiveCB) {
    if (!cardData)
        return;
    t_New->SetText(Model().NameOrKey("Obj/CollectCards/New"));
    // Null when the card is not in the save. The pointer leads into the dictionary itself and is
    // used only during this call.
    const int* copies = Model().saveCardDic.Find(cardData->cardName);
    ShowFace(*cardData, copies);
    // The callback runs for owned cards only, which lets the page count them without asking the
    // model a second time.
    if (copies && cardActiveCB)
        cardActiveCB();
    t_CardName->SetText(Model().NameOrKey(cardData->key_Name));
}

void Item_CollectCard::RefreshIsNew() {
    newCardTag->SetActive(cardData && Model().IsNewCard(cardData->cardName));
}

void Item_CollectCard::OnDestroy() {
    CardModuleArt::Release(assetKey);
}

// --- A page ---

void UI_CollectCardPage::Build(PanelBuilder<UI_CollectCardPage>& ui) {
    const UiNode sheet = ui.Card("Sheet").Width(1180).Gap(14).Padding(26, 20);
    const UiNode head = sheet.Row("Head").Gap(20);
    const UiNode picture = head.Box("GroupHead", kHeadPicture, kHeadPicture);
    picture.Image("Frame", "CollectCard_GroupFrame", kHeadPicture);
    ui->t_GroupHead = picture.Image("Group").Size(kHeadPicture - 22, kHeadPicture - 22);
    const UiNode titles = head.Column("Titles").Gap(4).Align(Side::Left);
    // The group's name, once: the page has no line of its own beside it.
    ui->t_SuperStory = titles.Heading("", "SuperStory").MaxSize(620, 80);
    ui->itemGroup = sheet.Grid("Cards", 5).Gap(12);
    const UiNode foot = sheet.Row("Foot").Gap(18);
    const UiNode notComplete = foot.Row("NotComplete").Gap(16);
    ui->notCompleteRoot = notComplete;
    ui->t_RewardDesc = notComplete.Small("", "RewardDesc").MaxSize(260, 90);
    const UiNode rewards = notComplete.Row("Rewards").Gap(8);
    ui->rewardSlots.Build(rewards, kRewardSlots, 96);
    ui->rewardParents = ui->rewardSlots.parents;
    ui->t_RewardNums = ui->rewardSlots.counts;
    // The reward slots double as the places their tips belong to, so go_tips matches the slots
    // index by index.
    for (const Ref<SceneObject>& slot : ui->rewardSlots.parents)
        ui->go_tips.push_back(slot);
    const UiNode bar = notComplete.ProgressBar("Progress", 340, 44);
    ui->slider_Progress = bar;
    ui->t_Progress = bar;
    ui->t_CompleteGroup = foot.Label("CompleteGroup").FontSize(34).Outline().MaxSize(700, 60).Hidden();
}

void UI_CollectCardPage::InitPage(const Shared<CardGroupData>& group,
                                  const std::vector<Shared<CollectCardDefinition>>& cards,
                                  Ref<UIPanel_CollectCard> album) {
    // Stored before the early return, so that a page which already has its cards still learns its
    // album.
    uIPanel_CollectCard = album;
    // Cards on hand mean that the page is built, so repeated calls as the album moves are cheap.
    // DestroyCard empties the list, and the next call then builds the page again.
    if (!itemList.empty())
        return;
    cardGroupData = group;
    const CollectCardSystem& model = Model();
    // DestroyCard leaves the head picture loaded, so a page built again releases it here before
    // loading.
    CardModuleArt::Release(assetKey);
    assetKey = CardModuleArt::Load(this, t_GroupHead,
                                   model.GetSpriteNameWithAtlas ? model.GetSpriteNameWithAtlas(group->groupName) : "");
    if (t_GroupName)
        t_GroupName->SetText(Model().NameOrKey(group->key_GroupName));
    if (const Ref<Widget> grid = itemGroup->GetComponent<Widget>())
        grid->flow.columns = ::UIPanel_CollectCard::CardColumns(int(cards.size()));
    for (const Shared<CollectCardDefinition>& card : cards) {
        const Ref<Item_CollectCard> item = AddPart<Item_CollectCard>(UiNode(itemGroup, this), card->cardName);
        item->InitCard(card);
        itemList.push_back(item);
    }
    // Fill clears an icon before showing the next, so this can run again when the page is rebuilt.
    rewardSlots.Fill(group->groupName, &go_tips);
}

// Counts the owned cards while refreshing them, then shows either the progress and rewards or the
// completed text. A page without cards has 0 of 0 and reads as completed, so InitPage must run
// first for a true result.
void UI_CollectCardPage::RefreshPage() {
    int owned = 0;
    for (const Ref<Item_CollectCard>& item : itemList)
        item->RefreshCard([&owned] { ++owned; });
    const int cards = int(itemList.size());
    t_CompleteGroup->Object()->SetActive(owned >= cards);
    t_CompleteGroup->SetText(Model().NameOrKey("Obj/CollectCards/SetCompleted"));
    notCompleteRoot->SetActive(owned < cards);
    if (owned < cards) {
        t_RewardDesc->SetText(Model().NameOrKey("Obj/CollectCards/SetReward"));
        slider_Progress->SetValue(cards > 0 ? float(owned) / float(cards) : 0);
        t_Progress->SetText(Concat(owned, "/", cards));
    }
    if (cardGroupData)
        t_SuperStory->SetText(Model().NameOrKey(cardGroupData->key_GroupName));
    RefreshCardIsNew();
}

void UI_CollectCardPage::RefreshCardIsNew() {
    if (!cardGroupData || itemList.empty())
        return;
    // The tags are set before the group is marked as seen below, so that they can still show on
    // the visit that clears them.
    for (const Ref<Item_CollectCard>& item : itemList)
        item->RefreshIsNew();
    // Pages next to the current one are refreshed too, and this test keeps their new cards new
    // until the player reaches them.
    if (uIPanel_CollectCard && uIPanel_CollectCard->CurShowGroupName() == cardGroupData->groupName)
        Model().TrySetCardNotNew(cardGroupData->groupName);
}

// Takes the cards off a page that is out of view but keeps the page and its place. The cleared
// list is what tells InitPage to build again.
void UI_CollectCardPage::DestroyCard() {
    for (auto item = itemList.rbegin(); item != itemList.rend(); ++item)
        if (*item)
            DestroyImmediate((*item)->Object());
    itemList.clear();
}

void UI_CollectCardPage::OnDestroy() {
    CardModuleArt::Release(assetKey);
}

// --- The album ---

void UIPanel_CollectCard::Build(PanelBuilder<UIPanel_CollectCard>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode main = ui.Layer("MainGroup").BlockPointer();
    main.Image("Backdrop", Picture::Solid()).Fill().Tint(Color::Hex(0x6B8F4E));
    main.Image("Book", "Season1_Book", 900).Alpha(0.12f);
    const UiNode view = main.ScrollRow("Pages", 1000).Anchor(Side::Center, 0, -10);
    const Ref<Widget> content = view;
    // PlacePages sets the positions and the width by hand, so the automatic flow and sizing are
    // turned off for the content.
    content->flow.kind = Flow::Kind::Free;
    content->widthSizing = content->heightSizing = Sizing::Fixed;
    // With the pivot on the left edge, page positions count from 0 to the right.
    content->pivot = {0, 0.5f};
    ui->trans_Pages = content;
    ui->pageView = view.Up().Add<PageView>();
    ui->btn_Left = main.IconButton("Left", "Icon_Back", {}, 100).Anchor(Side::Left, 30, 0);
    // The right arrow is the left one turned by half a circle.
    ui->btn_Right = main.IconButton("Right", "Icon_Back", {}, 100).Rotate(180).Anchor(Side::Right, -30, 0);
    ui->btn_Close = main.CloseButton({}).Anchor(Side::TopRight, -30, -30);
    ui->btn_ShowTip = main.IconButton("ShowTip", "Icon_Info", {}, 90).Anchor(Side::TopLeft, 30, -30);
}

// Creates one page per current group, without cards: those come from CreatCardAndDestroy once a
// page is reached. The canvas width must be known before PlacePages uses it.
void UIPanel_CollectCard::InitPanel() {
    btn_Close->SetOnClick(Bind(this, [this] { HideSelf(); }));
    btn_ShowTip->SetOnClick([] { EventManager::ExecuteEvent<>("Event_OpenGuidePanel"); });
    btn_Left->SetOnClick(Bind(this, [this] { TweenPageClick(false); }));
    btn_Right->SetOnClick(Bind(this, [this] { TweenPageClick(true); }));
    // The model has a single slot for this hook, and it is bound to this panel; OnDestroy empties
    // it.
    Model().refreshCollectCardPanel = Bind(this, &UIPanel_CollectCard::RefreshEvent);
    canvasWidth = UiRoot::ScreenSize().x;
    for (const auto& [key, group] : Model().cur_cardGroupDic())
        pageDic.Set(key, AddPart<UI_CollectCardPage>(UiNode(trans_Pages->Object(), this), key));
    PlacePages();
    pageView->OnPageChanged.Add(this, &UIPanel_CollectCard::OnPageChange);
}

void UIPanel_CollectCard::PlacePages() {
    int index = 0;
    for (const auto& [key, page] : pageDic) {
        const Ref<Widget> widget = page->GetComponent<Widget>();
        // At a canvas width of 1920, page 0 is centred at 960 and page 1 at 2880, and three pages
        // make the content 5760 wide.
        widget->SetSize({canvasWidth, 1000});
        // Page i spans canvasWidth * i to canvasWidth * (i + 1) from the content's left edge; a page holds its
        // sheet at its middle, which is where its origin lies.
        page->Object()->SetLocalPosition(Vec3{canvasWidth * (float(index++) + 0.5f), 10, 0});
    }
    // One canvas width a page: the view's own width plus one for each page after the first.
    trans_Pages->SetSize({canvasWidth * float(std::max(pageDic.Count(), 1)), 1000});
}

void UIPanel_CollectCard::RefreshDefault() {
    const auto groups = Model().cur_cardGroupDic();
    // Without groups there are no pages either, so no key matches and curPageIndex stays as it
    // was.
    RefreshPanel(groups.Count() > 0 ? groups.Keys().front() : "");
}

void UIPanel_CollectCard::RefreshPanel(const std::string& groupName) {
    int index = 0;
    for (const auto& [key, page] : pageDic) {
        page->RefreshPage();
        // Pages are numbered in the order of pageDic, the same order that PlacePages lays them out
        // in. A name that matches no page leaves the current index alone.
        if (key == groupName)
            curPageIndex = index;
        ++index;
    }
    StartRoutine(JumpAfterBuild(), "JumpAfterBuild");
}

// Moves to curPageIndex once the view has had time to take in the page width. The index is read
// after the waits, so a change made meanwhile is respected.
Routine UIPanel_CollectCard::JumpAfterBuild() {
    // No page has the index -1, so the jump below is not taken for a page already shown.
    pageView->SetCurrentIndexUnbuilt(-1);
    pageView->StartRoutine(pageView->DelayOneFrame(canvasWidth), "PageList");
    // The view's own routine is started first, and two frames are left for it before the jump.
    co_await NextFrame();
    co_await NextFrame();
    pageView->pageTo(curPageIndex);
    RefreshPageWhenTweenToIt();
}

// Has no range check of its own; it relies on RefreshPageWhenTweenToIt to hide the arrow that
// would lead past an end.
void UIPanel_CollectCard::TweenPageClick(bool right) {
    curPageIndex += right ? 1 : -1;
    pageView->pageTo(curPageIndex);
}

void UIPanel_CollectCard::OnPageChange(int pageIndex) {
    // Stored first, because CreatCardAndDestroy places its window around it and the pages ask
    // CurShowGroupName, which reads it too.
    curPageIndex = pageIndex;
    RefreshPageWhenTweenToIt();
    CreatCardAndDestroy();
}

std::string UIPanel_CollectCard::CurShowGroupName() const {
    const std::vector<std::string> keys = pageDic.Keys();
    // An index outside the pages gives an empty name instead of reading past the keys.
    return curPageIndex >= 0 && curPageIndex < int(keys.size()) ? keys[curPageIndex] : "";
}

void UIPanel_CollectCard::RefreshPageWhenTweenToIt() {
    // With four pages the left arrow is hidden at page 0 and the right one at page 3; with a
    // single page both are hidden.
    btn_Left->Object()->SetActive(pageView->GetPageIndex() > 0);
    btn_Right->Object()->SetActive(pageView->GetPageIndex() < pageDic.Count() - 1);
}

// Keeps cards on at most three pages, so memory does not grow with the number of groups. At page 3
// that is 2, 3 and 4; at page 0 it is 0 and 1.
void UIPanel_CollectCard::CreatCardAndDestroy() {
    const CollectCardSystem& model = Model();
    int index = 0;
    for (const auto& [key, page] : pageDic) {
        const bool inWindow = index >= curPageIndex - 1 && index <= curPageIndex + 1;
        // Advanced before the branches below, since their continue would otherwise skip the count
        // and shift the window.
        ++index;
        if (!inWindow) {
            page->DestroyCard();
            continue;
        }
        const Shared<CardGroupData>* group = model.cardGroupDic.Find(key);
        if (!group)
            continue;
        // InitPage comes before RefreshPage, which counts the cards that it makes.
        page->InitPage(*group, (*group)->cardList, this);
        page->RefreshPage();
    }
}

void UIPanel_CollectCard::LateUpdate() {
    // A window of another shape is a canvas of another width: the pages follow it.
    if (!IsInit || pageDic.Count() == 0 || UiRoot::ScreenSize().x == canvasWidth)
        return;
    // Updated before PlacePages, which reads it; the new value also makes the test above hold
    // again, so the work is done once per change. The jump then brings the view back to the same
    // page at its new position.
    canvasWidth = UiRoot::ScreenSize().x;
    PlacePages();
    StartRoutine(JumpAfterBuild(), "JumpAfterBuild");
}

void UIPanel_CollectCard::OnDestroy() {
    // The hook is bound to this panel, so it is cleared before the base class finishes and the
    // model cannot call a panel that is gone.
    Model().refreshCollectCardPanel = nullptr;
    CardModulePanel::OnDestroy();
}

} // namespace Activity::CollectCard
