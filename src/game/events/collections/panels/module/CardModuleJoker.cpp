/*
 * Runs the exchange of a joker for a card in four steps: the joker is announced, the player is
 * asked to use it, picks a card from the groups, and confirms. The steps do not call each other;
 * each hands the joker or card name on through an EventManager event. All of them read the
 * CollectCardSystem model, which holds the jokers, the cards owned and the filter setting. Each
 * group block builds its card items once and refreshes them for the kind of joker in use. The
 * exchange itself happens only in the last step, which then hides all four panels.
 */
#include "game/events/collections/panels/module/CardModuleJoker.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/core/patterns/EventManager.h"
#include "game/core/time/TimerSystem.h"
#include "game/events/collections/CollectCardSystem.h"

namespace Activity::CollectCard {

namespace {

// Five stars of 24 with gaps of 1 make a row 124 wide.
constexpr float kChooseStar = 24;

CollectCardSystem& JokerModel() {
    return CollectCardSystem::Instance();
}

// The whole seconds until the oldest usable joker expires; none while no joker is held.
std::optional<int64_t> JokerSecondsLeft() {
    const DateTimeOffset expiry = JokerModel().GetRecentJokeyCardLeftTime();
    // The model's minimum date means that no joker is held, so it must not be turned into a time
    // left.
    if (expiry == DateTimeOffset::MinValue())
        return std::nullopt;
    // The cast drops the fraction: 90.7 s gives 90. An expiry already past gives zero or a
    // negative number.
    return int64_t((expiry - Oxa::TimerSystem::ServerUtcNow()).TotalSeconds());
}

// The common and the golden joker side by side in one place; the panel shows one.
void JokerCards(const UiNode& parent, Ref<SceneObject>& common, Ref<SceneObject>& gold, float size) {
    // Both pictures fill the same box, so switching between them does not move the layout. A size
    // of 300 gives 300 by 414.
    const UiNode box = parent.Box("Joker", size, size * 1.38f);
    common = box.Image("CommonJoker", CollectCardSystem::kJokerName).Size(size, size * 1.38f);
    gold = box.Image("GoldJoker", CollectCardSystem::kGoldJokerName).Size(size, size * 1.38f).Hidden();
}

// The row stands 30 above the bottom edge of the card, measured from its middle.
std::vector<Ref<SceneObject>> ChooseStars(const UiNode& parent, const char* picture) {
    return BuildCardStars(parent.Row("Stars").Gap(1).At(0, -Item_ChooseCard::kHeight / 2 + 30), picture, kChooseStar);
}

} // namespace

REGISTER_PANEL("Vgui/CollectCard/UIPanel_GetjokerCard", UIPanel_GetjokerCard);
REGISTER_PANEL("Vgui/CollectCard/UIPanel_ChooseNow", UIPanel_ChooseNow);
REGISTER_PANEL("Vgui/CollectCard/Item_ChooseCard", Item_ChooseCard);
REGISTER_PANEL("Vgui/CollectCard/UI_ChooseCardGroup", UI_ChooseCardGroup);
REGISTER_PANEL("Vgui/CollectCard/UIPanel_JokerCardChoose", UIPanel_JokerCardChoose);
REGISTER_PANEL("Vgui/CollectCard/UIPanel_FixChoose", UIPanel_FixChoose);

// Takes the first usable joker in list order. The common joker's name is only a fallback, so
// getting it back does not prove that a joker is held.
std::string UIPanel_GetjokerCard::CollectCardSystem_JokerName() {
    const CollectCardSystem& model = JokerModel();
    for (const JokeyCardSaveData& joker : model.JokeyCardList)
        if (model.IsJokerUsable(joker))
            return joker.jokeyCardName;
    return CollectCardSystem::kJokerName;
}

// --- Step 1 ---

void UIPanel_GetjokerCard::Build(PanelBuilder<UIPanel_GetjokerCard>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode main = ui.Column("MainGroup").Gap(20);
    ui->t_Fantastic = main.Heading("", "Fantastic").FontSize(60).Outline(Color::Hex(0x8C2A1E));
    ui->t_GetNew = main.Number("GetNew").FontSize(38);
    JokerCards(main, ui->commomCard, ui->goldCard, 300);
    ui->t_TapToClaim = main.Number("TapToClaim").FontSize(32);
    // The click area is a layer over the panel, so a tap need not hit the card itself.
    ui->btn_TapToChoose = ui.Layer("TapToChoose").OnClick({}, false);
}

void UIPanel_GetjokerCard::InitPanel() {
    btn_TapToChoose->SetOnClick(Bind(this, &UIPanel_GetjokerCard::TapToChoose));
}

// The name and the callback are kept for TapToChoose, so this must run before the player can tap.
void UIPanel_GetjokerCard::RefreshPanel(const std::string& jokerName, Action<> closeCB) {
    t_Fantastic->SetText(JokerModel().NameOrKey("Obj/CollectCards/JokerTip5"));
    t_GetNew->SetText(JokerModel().NameOrKey("Obj/CollectCards/NewCard"));
    t_TapToClaim->SetText(JokerModel().NameOrKey("Obj/CollectCards/JokerTip6"));
    cardName = jokerName;
    closePanelCB = std::move(closeCB);
    const bool golden = JokerModel().IsGoldJokeyCard(jokerName);
    goldCard->SetActive(golden);
    commomCard->SetActive(!golden);
}

// The caller's callback runs first, then the event that asks for the next step, and the panel
// hides last. The callback may be empty.
void UIPanel_GetjokerCard::TapToChoose() {
    if (closePanelCB)
        closePanelCB();
    EventManager::ExecuteEvent<std::string>("Event_IsChooseNow", cardName);
    HideSelf();
}

// --- Step 2 ---

void UIPanel_ChooseNow::Build(PanelBuilder<UIPanel_ChooseNow>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = ui.Sheet("MainGroup", "Obj/CollectCards/Joker_Card", {}, 760);
    // The button hangs on the sheet, not on the body that Sheet returns, so it sits at the sheet's
    // corner, outside the flow of the contents.
    ui->btn_Close = ui.Find("MainGroup").CloseButton({}).Anchor(Side::TopRight, 18, 18);
    JokerCards(body, ui->commomCard, ui->goldCard, 220);
    ui->t_LeftTime = body.Countdown("LeftTime");
    ui->t_Desc = body.Text("", "Desc").AlignText(TextAlign::Center);
    ui->btn_Confirm = body.Button("Confirm", "");
    // The button is built without text; its label is kept so that RefreshPanel can fill it.
    ui->t_ChooseNow = UiNode(ui->btn_Confirm->Object());
}

void UIPanel_ChooseNow::InitPanel() {
    btn_Close->SetOnClick(Bind(this, [this] { HideSelf(); }));
    // The name is read at the click, so it is the one from the latest refresh. This panel stays
    // open behind the choice and is hidden by UIPanel_FixChoose::Confirm.
    btn_Confirm->SetOnClick(
        Bind(this, [this] { EventManager::ExecuteEvent<std::string>("Event_OpenJokerCardChoose", jokeyCardName); }));
}

void UIPanel_ChooseNow::RefreshPanel(const std::string& jokerName) {
    t_Desc->SetText(JokerModel().NameOrKey("Obj/CollectCards/JokerTip3"));
    t_ChooseNow->SetText(JokerModel().NameOrKey("Obj/CollectCards/JokerTip4"));
    jokeyCardName = jokerName;
    // Shows the time at once instead of leaving the label without it until the next tick.
    UpdateEverySecond();
    const bool golden = JokerModel().IsGoldJokeyCard(jokerName);
    goldCard->SetActive(golden);
    commomCard->SetActive(!golden);
}

// The time is that of the joker the model reports, whatever name the panel was given. When no
// joker is held, the last text stays.
void UIPanel_ChooseNow::UpdateEverySecond() {
    if (const std::optional<int64_t> left = JokerSecondsLeft())
        t_LeftTime->SetText(JokerModel().NameOrKey("Obj/CollectCards/JokerTip2") + JokerModel().GetFormatTime(*left));
}

// The timer system can be absent, hence the check. RemoveTimeEvent must name the same object and
// method to undo this.
void UIPanel_ChooseNow::AddTimeEvent() {
    if (const auto timers = Oxa::TimerSystem::Instance())
        timers->OnUpdatePerSecond.Add(this, &UIPanel_ChooseNow::UpdateEverySecond);
}

void UIPanel_ChooseNow::RemoveTimeEvent() {
    if (const auto timers = Oxa::TimerSystem::Instance())
        timers->OnUpdatePerSecond.Remove(this, &UIPanel_ChooseNow::UpdateEverySecond);
}

// --- A card to choose ---

void Item_ChooseCard::Build(PanelBuilder<Item_ChooseCard>& ui) {
    ui.Size(kWidth, kHeight);
    ui->btn_Choose = ui.Layer("Choose").OnClick({});
    const UiNode inactive = ui.Layer("InActiveRoot");
    ui->InActiveRoot = inactive;
    ui->commonBg_InActive = inactive.Image("Common", "CollectCard_Locked").Size(kWidth, kHeight);
    ui->goldBg_InActive = inactive.Image("Gold", "CollectCard_LockedGold").Size(kWidth, kHeight).Hidden();
    // Each kind of locked stars has a layer of its own, which RefreshCard reaches as the
    // grandparent of the first star: star, row, layer. Another level between them would make it
    // switch the wrong object.
    const UiNode commonStars = inactive.Layer("CommonStars");
    ui->inActiveStars_Common = ChooseStars(commonStars, "CollectCard_StarGrey");
    const UiNode goldStars = inactive.Layer("GoldStars");
    ui->inActiveStars_Gold = ChooseStars(goldStars, "CollectCard_Star");
    const UiNode active = ui.Layer("ActiveRoot").Hidden();
    ui->activeRoot = active;
    ui->commonBg_Active = active.Image("Common", "CollectCard_Frame").Size(kWidth, kHeight);
    ui->goldBg_Active = active.Image("Gold", "CollectCard_FrameGold").Size(kWidth, kHeight).Hidden();
    ui->activeStars = ChooseStars(active, "CollectCard_Star");
    // The card's picture shows whether it is owned or not: the joker shows what it would become.
    ui->img_Card = ui.Image("Card").Size(kWidth - 40, kWidth - 40).At(0, 22);
    ui->t_CardName = ui.Label("Name").FontSize(22).Outline().MaxSize(kWidth - 18, 42).At(0, -62);
    const UiNode badge = ui.Pill("Copies").Anchor(Side::TopRight, -4, -4).Hidden();
    // The count must stay a direct child of the badge, since RefreshCard finds the badge as its
    // parent.
    ui->t_ExcessiveNum = badge.Number("Count").FontSize(24);
    const UiNode fresh = ui.Box("NewTag", 80, 80).Anchor(Side::TopLeft, -12, -12).Hidden();
    fresh.Image("Mark", "CollectCard_New", 80);
    // As wide as the mark's round body, so that a word of seven letters stays on it and still reads.
    ui->t_IsNew = fresh.Number("New").FontSize(16).MaxSize(62, 28);
    const UiNode lack = ui.Pill("OnlyLackOne").Anchor(Side::Bottom, 0, -18).Hidden();
    ui->onlyLackOne = lack;
    ui->t_LackOne = lack.Number("LackOne").FontSize(20).MaxSize(kWidth + 20, 30);
}

// The handler reads the members at the click, so setting it once is enough: it sends whatever the
// latest RefreshCard stored.
void Item_ChooseCard::InitCard() {
    btn_Choose->SetOnClick(Bind(this, [this] {
        EventManager::ExecuteEvent<bool, std::string, bool>("Event_OpenConfirmChoose", isGoldJokey, cardName,
                                                            lackOnlyOne);
    }));
}

void Item_ChooseCard::RefreshCard(bool isGold, const std::string& name, bool lackOne) {
    CardModuleArt::Release(m_heldKey);
    isGoldJokey = isGold;
    cardName = name;
    lackOnlyOne = lackOne;
    const CollectCardSystem& model = JokerModel();
    const Shared<CollectCardDefinition>* found = model.totalCardDic.Find(name);
    if (!found)
        return;
    const CollectCardDefinition& card = **found;
    const Ref<SceneObject> badge = t_ExcessiveNum->Object()->Parent();
    // A null pointer means that the card is not owned. This one test picks the face, the spare
    // badge and the new tag.
    const int* count = model.saveCardDic.Find(name);
    if (count) {
        activeRoot->SetActive(true);
        InActiveRoot->SetActive(false);
        goldBg_Active->SetActive(card.isGold);
        commonBg_Active->SetActive(!card.isGold);
        ShowCardStars(activeStars, card.rarity);
        // One copy is the card itself and the rest are spares: a count of 3 shows 2, and a count
        // of 1 hides the badge.
        badge->SetActive(*count > 1);
        t_ExcessiveNum->SetText(ToText(*count - 1));
    } else {
        InActiveRoot->SetActive(true);
        activeRoot->SetActive(false);
        goldBg_InActive->SetActive(card.isGold);
        commonBg_InActive->SetActive(!card.isGold);
        // Shows the whole layer of one kind and hides the other, so only the stars of the shown
        // kind need lighting.
        inActiveStars_Gold[0]->Parent()->Parent()->SetActive(card.isGold);
        inActiveStars_Common[0]->Parent()->Parent()->SetActive(!card.isGold);
        ShowCardStars(card.isGold ? inActiveStars_Gold : inActiveStars_Common, card.rarity);
        badge->SetActive(false);
    }
    t_CardName->SetText(JokerModel().NameOrKey(card.key_Name));
    onlyLackOne->SetActive(lackOnlyOne);
    // The tag marks a card the player does not own yet, one the joker would add to the album.
    t_IsNew->Object()->Parent()->SetActive(!count);
    t_IsNew->SetText(JokerModel().NameOrKey("Obj/CollectCards/New"));
    t_LackOne->SetText(JokerModel().NameOrKey("Obj/CollectCards/SetCompleted1"));
    // The key is kept so that the next refresh or OnDestroy can give the picture back.
    m_heldKey = CardModuleArt::Load(this, img_Card, name);
}

void Item_ChooseCard::OnDestroy() {
    CardModuleArt::Release(m_heldKey);
}

// --- A group of the choice ---

void UI_ChooseCardGroup::Build(PanelBuilder<UI_ChooseCardGroup>& ui) {
    ui.FitContent();
    const UiNode block = ui.Card("Block").Gap(10).Padding(20, 14).Width(1100);
    const UiNode head = block.Row("Head").Gap(16);
    ui->img_HeadIcon = head.Image("HeadIcon").Size(90, 90);
    const UiNode titles = head.Column("Titles").Gap(2).Align(Side::Left);
    ui->t_GroupName = titles.Heading("", "GroupName");
    ui->t_OwnCardsThisGroup = titles.Number("Own").FontSize(28);
    head.Spacer(30);
    ui->t_SetPrize = head.Small("", "SetPrize").MaxSize(200, 70);
    ui->RewardParents.Build(head.Row("Rewards").Gap(6), kRewardSlots, 80);
    // The same labels under a second name, so this must come after the slots are built.
    ui->t_RewardNums = ui->RewardParents.counts;
    ui->trans_CardParent = block.Grid("Cards", 5).Gap(10);
}

// Adds an item for each card and counts the cards not owned. It appends to cardDic, so it is
// called once for a block, before RefreshPage.
void UI_ChooseCardGroup::InitPage(const Shared<CardGroupData>& group) {
    const CollectCardSystem& model = JokerModel();
    for (const Shared<CollectCardDefinition>& card : group->cardList) {
        const Ref<Item_ChooseCard> item = AddPart<Item_ChooseCard>(UiNode(trans_CardParent, this), card->cardName);
        item->InitCard();
        cardDic.emplace_back(card, item);
        if (!model.saveCardDic.Contains(card->cardName))
            ++lackCardsThisGroup;
    }
}

void UI_ChooseCardGroup::RefreshPage(const std::string& groupName, bool isGoldJokey) {
    CardModuleArt::Release(assetKey);
    t_SetPrize->SetText(JokerModel().NameOrKey("Obj/CollectCards/SetPrize"));
    const CollectCardSystem& model = JokerModel();
    // The model's function for the atlas name is optional; without it the group name itself is the
    // picture's name.
    assetKey = CardModuleArt::Load(this, img_HeadIcon,
                                   model.GetSpriteNameWithAtlas ? model.GetSpriteNameWithAtlas(groupName) : groupName);
    const int cards = int(cardDic.size());
    // With 9 cards and 2 of them lacking, this shows 7/9.
    t_OwnCardsThisGroup->SetText(Concat(cards - lackCardsThisGroup, "/", cards));
    if (const Shared<CardGroupData>* group = model.cardGroupDic.Find(groupName))
        t_GroupName->SetText(JokerModel().NameOrKey((*group)->key_GroupName));
    RewardParents.Fill(groupName);
    RefreshItems(isGoldJokey);
}

// Decides for each card whether it can be picked now, and refreshes only those that can, so hidden
// items load no picture.
void UI_ChooseCardGroup::RefreshItems(bool isGoldJokey) {
    const CollectCardSystem& model = JokerModel();
    bool anyShown = false;
    for (const auto& [card, item] : cardDic) {
        // A golden joker can become any card of the group, a common one only a card that is not
        // gold.
        const bool eligible = isGoldJokey || !card->isGold;
        // With the filter on, owned cards drop out; with it off, every card passes.
        const bool passes = !model.IsOnlyShowDontHaveCard || !model.saveCardDic.Contains(card->cardName);
        const bool shown = eligible && passes;
        item->Object()->SetActive(shown);
        if (shown)
            item->RefreshCard(isGoldJokey, card->cardName, lackCardsThisGroup == 1);
        anyShown = anyShown || shown;
    }
    // A group with nothing to offer disappears with its header. For example, a common joker with
    // the filter on hides a group where only gold cards are lacking.
    if (!cardDic.empty())
        Object()->SetActive(anyShown);
}

void UI_ChooseCardGroup::OnDestroy() {
    CardModuleArt::Release(assetKey);
}

// --- Step 3 ---

void UIPanel_JokerCardChoose::Build(PanelBuilder<UIPanel_JokerCardChoose>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = ui.Sheet("MainGroup", "", {}, Theme::kWideDialogWidth);
    const UiNode sheet = ui.Find("MainGroup");
    ui->btn_Close = sheet.CloseButton({}).Anchor(Side::TopRight, 18, 18);
    const UiNode head = body.Row("Head").Gap(22);
    JokerCards(head, ui->commomCard, ui->goldCard, 110);
    const UiNode titles = head.Column("Titles").Gap(8).Align(Side::Left);
    ui->t_ChooseYouWant = titles.Heading("", "ChooseYouWant").MaxSize(600, 110);
    ui->t_CountDownTime = titles.Countdown("CountDownTime");
    const UiNode filter = head.Row("Filter").Gap(8);
    // The box and its check mark form a switch; RefreshPanel shows the mark according to the
    // model's setting.
    ui->btn_OnlyShowDontHaveCard = filter.Box("OnlyShowDontHaveCard", 56, 56).Background("Theme_Well").OnClick({});
    ui->OnlyShowDontHaveCardTag = UiNode(ui->btn_OnlyShowDontHaveCard->Object()).Image("Tag", "Icon_Check", 46);
    ui->t_OnlyShowLack = filter.Small("", "OnlyShowLack").MaxSize(220, 80);
    ui->btn_ShowTip = head.IconButton("ShowTip", "Icon_Info", {}, 76);
    ui->trans_CardGroup = body.ScrollColumn("Groups", 640).Gap(14);
    ui->btn_ConfirmChoose = body.Button("ConfirmChoose", "Obj/CollectCards/Confirm").Hidden();
}

void UIPanel_JokerCardChoose::InitPanel() {
    btn_Close->SetOnClick(Bind(this, [this] { HideSelf(); }));
    // This handler uses nothing of the panel, so it is not bound to it.
    btn_ShowTip->SetOnClick([] { EventManager::ExecuteEvent<>("Event_OpenGuidePanel"); });
    // The setting lives in the model and is saved at once, so it outlasts the panel. The refresh
    // with the same joker then applies it to all groups.
    btn_OnlyShowDontHaveCard->SetOnClick(Bind(this, [this] {
        CollectCardSystem& model = JokerModel();
        model.IsOnlyShowDontHaveCard = !model.IsOnlyShowDontHaveCard;
        model.SaveData();
        RefreshPanel(jokeyCardName);
    }));
    // The blocks are made once, one for each group of the current season, and kept by group key;
    // RefreshPanel only updates them.
    for (const auto& [key, group] : JokerModel().cur_cardGroupDic()) {
        const Ref<UI_ChooseCardGroup> block = AddPart<UI_ChooseCardGroup>(UiNode(trans_CardGroup, this), key);
        block->InitPage(group);
        pagesDic.Set(key, block);
    }
}

void UIPanel_JokerCardChoose::RefreshPanel(const std::string& jokerName) {
    t_OnlyShowLack->SetText(JokerModel().NameOrKey("Obj/CollectCards/JokerTip1"));
    const CollectCardSystem& model = JokerModel();
    // Without a joker there is nothing to choose, so the panel hides before it touches any block.
    if (jokerName.empty() || !model.HasJokeyCard()) {
        HideSelf();
        return;
    }
    // Kept for the filter button, which refreshes the panel with the same joker.
    jokeyCardName = jokerName;
    OnlyShowDontHaveCardTag->SetActive(model.IsOnlyShowDontHaveCard);
    const bool golden = model.IsGoldJokeyCard(jokerName);
    goldCard->SetActive(golden);
    commomCard->SetActive(!golden);
    t_ChooseYouWant->SetText(
        JokerModel().NameOrKey(golden ? "Obj/CollectCards/GoldenJokerCard" : "Obj/CollectCards/CommonJokerCard"));
    // The kind of joker goes down to each block, which decides from it whether gold cards are
    // offered.
    for (const auto& [key, block] : pagesDic)
        block->RefreshPage(key, golden);
    RefreshLeftTime();
}

// Runs on each refresh and each second. When no joker is held, the last time stays.
void UIPanel_JokerCardChoose::RefreshLeftTime() {
    if (const std::optional<int64_t> left = JokerSecondsLeft())
        t_CountDownTime->SetText(JokerModel().GetFormatTime(*left));
}

void UIPanel_JokerCardChoose::AddTimeEvent() {
    if (const auto timers = Oxa::TimerSystem::Instance())
        timers->OnUpdatePerSecond.Add(this, &UIPanel_JokerCardChoose::RefreshLeftTime);
}

// Must match AddTimeEvent in object and method, or the panel would go on being called each second.
void UIPanel_JokerCardChoose::RemoveTimeEvent() {
    if (const auto timers = Oxa::TimerSystem::Instance())
        timers->OnUpdatePerSecond.Remove(this, &UIPanel_JokerCardChoose::RefreshLeftTime);
}

// --- Step 4 ---

void UIPanel_FixChoose::Build(PanelBuilder<UIPanel_FixChoose>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = ui.Sheet("MainGroup", "", {}, 700);
    ui->t_CardYouWant = body.Heading("", "CardYouWant").MaxSize(600, 110);
    // The box reserves the enlarged room itself: the item keeps its own size and is only scaled by
    // 1.5 when drawn.
    ui->trans_ItemParent = body.Box("ItemParent", Item_ChooseCard::kWidth * 1.5f, Item_ChooseCard::kHeight * 1.5f);
    // A preview of the picked card. InitCard is not called for it, so a tap on it does not send
    // the event that opens this panel.
    ui->item = AddPart<Item_ChooseCard>(UiNode(ui->trans_ItemParent), "Card");
    ui->item->Object()->SetLocalScale(1.5f);
    const UiNode buttons = body.Row("Buttons").Gap(30);
    ui->btn_Cancel = buttons.Button("Cancel", "", {}, ButtonStyle::Blue);
    ui->t_Cancel = UiNode(ui->btn_Cancel->Object());
    ui->btn_Confirm = buttons.Button("Confirm", "");
    ui->t_Confim = UiNode(ui->btn_Confirm->Object());
}

void UIPanel_FixChoose::InitPanel() {
    btn_Confirm->SetOnClick(Bind(this, &UIPanel_FixChoose::Confirm));
    btn_Cancel->SetOnClick(Bind(this, [this] { HideSelf(); }));
}

// Opened without a choice, the panel takes the first common card of the season, as for a common
// joker. If the season has none, the name is empty.
void UIPanel_FixChoose::RefreshDefault() {
    const auto cards = JokerModel().GetCurSeasonCommonCardDic();
    RefreshPanel(false, cards.Count() > 0 ? cards.Keys().front() : "", false);
}

void UIPanel_FixChoose::RefreshPanel(bool isGold, const std::string& name, bool lackOne) {
    t_CardYouWant->SetText(JokerModel().NameOrKey("Obj/CollectCards/JokerTip7"));
    t_Confim->SetText(JokerModel().NameOrKey("Obj/CollectCards/Confirm"));
    t_Cancel->SetText(JokerModel().NameOrKey("Obj/CollectCards/Cancel"));
    // Kept for Confirm, which exchanges exactly what was last shown here.
    isGoldJokey = isGold;
    cardName = name;
    lackOnlyOne = lackOne;
    item->RefreshCard(isGold, name, lackOne);
}

void UIPanel_FixChoose::Confirm() {
    CollectCardSystem& model = JokerModel();
    // The joker may have run out while the panel was open. Then nothing is exchanged and the panel
    // stays.
    if (!model.HasJokeyCard())
        return;
    // The exchange must come before the view is refreshed, so that the album is redrawn with the
    // new card.
    model.ExchangeJokeyToCard(isGoldJokey, cardName);
    // The callback is optional; it is set only while some view wants to be refreshed.
    if (model.RefreshCardGroupView)
        model.RefreshCardGroupView();
    // Closes the whole chain, this panel included, by name. The earlier steps may still be open
    // behind it, so a step added to the flow needs its name here.
    for (const char* name :
         {"UIPanel_GetjokerCard", "UIPanel_ChooseNow", "UIPanel_JokerCardChoose", "UIPanel_FixChoose"})
        EventManager::ExecuteEvent<std::string>("Event_HideUI", std::string(name));
}

} // namespace Activity::CollectCard
