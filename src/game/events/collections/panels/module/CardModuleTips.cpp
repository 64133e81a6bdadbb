/*
 * Builds and fills three pop-ups: a large card tip with send and ask buttons, and the
 * congratulations for a finished group and a finished album. Each builds its widgets in Build,
 * wires its buttons in InitPanel and fills them from the CollectCardSystem on refresh; a tap goes
 * back to that system. The two congratulations share helpers for their sheet and reward row, and
 * close themselves after a claim. Each panel holds at most one catalogue picture in assetKey,
 * released before the next load and on destruction.
 */
#include "game/events/collections/panels/module/CardModuleTips.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/events/collections/CollectCardSystem.h"

namespace Activity::CollectCard {

namespace {

constexpr float kTipStar = 40;

CollectCardSystem& TipModel() {
    return CollectCardSystem::Instance();
}

// The row's offset comes to -416 / 2 + 52 = -156. The locked, locked gold and active faces all use
// it, so the stars stay in place when the face changes.
std::vector<Ref<SceneObject>> TipStars(const UiNode& parent, const char* picture) {
    return BuildCardStars(parent.Row("Stars").Gap(2).At(0, -UIPanel_CardTip::kHeight / 2 + 52), picture, kTipStar);
}

// The model's naming function is optional; when it is not set, the group's own name serves as the
// sprite key.
std::string GroupSprite(const std::string& groupName) {
    const CollectCardSystem& model = TipModel();
    return model.GetSpriteNameWithAtlas ? model.GetSpriteNameWithAtlas(groupName) : groupName;
}

// A congratulation's sheet: a headline over a picture, a reward row and a claim button.
UiNode CongratulationSheet(const UiNode& root, Ref<Label>& wonderful, Ref<Label>& complete) {
    root.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = root.Sheet("MainGroup", "", {}, 820);
    wonderful = body.Heading("", "Wonderful").FontSize(54).Outline(Color::Hex(0x8C2A1E)).AlignText(TextAlign::Center);
    complete = body.Label("Complete").FontSize(34).MaxSize(720, 60);
    return body;
}

// The reward row and the claim button under a congratulation's picture.
template <class Panel>
void BuildRewardClaim(PanelBuilder<Panel>& ui, const UiNode& body) {
    ui->t_Reward = body.Small("", "Reward");
    ui->trans_RewardBg.Build(body.Row("Rewards").Gap(14), Panel::kRewardSlots, 120);
    // Has to follow the Build above, because it takes over the count labels as they stand at that
    // moment.
    ui->t_RewardNum = ui->trans_RewardBg.counts;
    ui->btn_Claim = body.Button("Claim", "");
    ui->t_Claim = UiNode(ui->btn_Claim->Object());
}

// Shows the rewards that `rewardKey` names in a congratulation's row, under its claim terms.
template <class Panel>
void ShowRewardClaim(Panel& panel, const std::string& rewardKey) {
    panel.t_Reward->SetText(TipModel().NameOrKey("Obj/CollectCards/Reward"));
    panel.t_Claim->SetText(TipModel().NameOrKey("Obj/CollectCards/ClaimReward"));
    // Every slot is hidden before Fill, so a panel that showed three rewards and now has one does
    // not keep two old slots on view.
    for (const Ref<SceneObject>& slot : panel.trans_RewardBg.parents)
        slot->SetActive(false);
    panel.trans_RewardBg.Fill(rewardKey);
}

} // namespace

// The registered path must equal what CardModulePanelData::KeyOf makes of the class name,
// "Vgui/CollectCard/" plus the name, or a record would ask for a key that no panel has.
REGISTER_PANEL("Vgui/CollectCard/UIPanel_CardTip", UIPanel_CardTip);
REGISTER_PANEL("Vgui/CollectCard/UIPanel_CompleteCardGroup", UIPanel_CompleteCardGroup);
REGISTER_PANEL("Vgui/CollectCard/UIPanel_CompleteTotal", UIPanel_CompleteTotal);

// --- The card tip ---

void UIPanel_CardTip::Build(PanelBuilder<UIPanel_CardTip>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode main = ui.Column("MainGroup").Gap(24);
    const UiNode card = main.Box("Card", kWidth, kHeight);
    const UiNode inactive = card.Layer("InactiveBg");
    ui->inactiveBg = inactive;
    const UiNode common = inactive.Layer("Common");
    ui->inactiveBg_Commom = common;
    common.Image("Bg", "CollectCard_Locked").Size(kWidth, kHeight);
    common.Image("Padlock", "Icon_Lock", 96).At(0, 50);
    ui->InActiveStars_Common = TipStars(common, "CollectCard_StarGrey");
    const UiNode gold = inactive.Layer("Gold").Hidden();
    ui->inactiveBg_Gold = gold;
    gold.Image("Bg", "CollectCard_LockedGold").Size(kWidth, kHeight);
    gold.Image("Padlock", "Icon_Lock", 96).At(0, 50);
    ui->InActiveStars_Gold = TipStars(gold, "CollectCard_StarGrey");
    const UiNode active = card.Layer("ActiveBg").Hidden();
    ui->activeBg = active;
    ui->activeBg_Commom = active.Image("Common", "CollectCard_Frame").Size(kWidth, kHeight);
    ui->activeBg_Gold = active.Image("Gold", "CollectCard_FrameGold").Size(kWidth, kHeight).Hidden();
    ui->img_Card = active.Image("Card").Size(kWidth - 60, kWidth - 60).At(0, 40);
    ui->activeStars = TipStars(active, "CollectCard_Star");
    // Placed at -416 / 2 + 104 = -104. It belongs to the card and not to a face, so one label
    // serves the locked and the active look.
    ui->t_CardName = card.Label("Name").FontSize(34).Outline().MaxSize(kWidth - 30, 64).At(0, -kHeight / 2 + 104);
    const UiNode badge = card.Pill("Copies").Anchor(Side::TopRight, -8, -8).Hidden();
    ui->t_ExcessiveCardNum = badge.Number("Count").FontSize(34);

    const UiNode owned = main.Well("ExcessiveRoot").Gap(10).Padding(24, 14).Hidden();
    ui->ExcessiveRoot = owned;
    ui->t_HasSendCountToday = owned.Small("", "SendCount");
    const UiNode sends = owned.Row("Sends");
    ui->btn_Send = sends.Button("Send", "");
    ui->t_Send = UiNode(ui->btn_Send->Object());
    ui->btn_NotSend = sends.Button("NotSend", "", {}, ButtonStyle::Blue);
    // The grey button is a twin of the Send button, not a state of it. It looks disabled, yet
    // InitCard gives it a handler that can explain why.
    ui->btn_NotSend->GetComponent<Widget>()->SetGrey(true);
    ui->t_NotSend = UiNode(ui->btn_NotSend->Object());

    const UiNode lack = main.Well("LackRoot").Gap(10).Padding(24, 14);
    ui->lackRoot = lack;
    ui->t_AskForDesc = lack.Small("", "AskForDesc").MaxSize(560, 80);
    const UiNode asks = lack.Row("Asks");
    ui->Btn_AskFor = asks.Button("AskFor", "");
    ui->t_AskFor = UiNode(ui->Btn_AskFor->Object());
    ui->Btn_NotAskFor = asks.Button("NotAskFor", "", {}, ButtonStyle::Blue);
    ui->Btn_NotAskFor->GetComponent<Widget>()->SetGrey(true);
    ui->t_NotAskFor = UiNode(ui->Btn_NotAskFor->Object());
}

// Runs once through InitPanel. The handlers read cardData when tapped, so they need no new wiring
// when another card is shown.
void UIPanel_CardTip::InitCard() {
    btn_Send->SetOnClick(Bind(this, &UIPanel_CardTip::SendCard));
    Btn_AskFor->SetOnClick(Bind(this, &UIPanel_CardTip::AskForCard));
    btn_NotSend->SetOnClick(Bind(this, [this] { ShowGoldTip(btn_NotSend); }));
    Btn_NotAskFor->SetOnClick(Bind(this, [this] { ShowGoldTip(Btn_NotAskFor); }));
}

// Takes the first common card of the current season. In a season without any it passes an empty
// name, which RefreshCard looks up like any other.
void UIPanel_CardTip::RefreshDefault() {
    const auto cards = TipModel().GetCurSeasonCommonCardDic();
    RefreshCard(cards.Count() > 0 ? cards.Keys().front() : "");
}

// Sets the fixed texts first, then looks the card up and shows either the owned or the lack part.
// It may be called repeatedly on an open panel, once InitCard has run.
void UIPanel_CardTip::RefreshCard(const std::string& cardName) {
    CollectCardSystem& model = TipModel();
    t_AskForDesc->SetText(TipModel().NameOrKey("Obj/CollectCards/LessCard"));
    t_Send->SetText(TipModel().NameOrKey("Obj/CollectCards/TeamSend"));
    t_NotSend->SetText(TipModel().NameOrKey("Obj/CollectCards/TeamSend"));
    t_AskFor->SetText(TipModel().NameOrKey("Obj/CollectCards/TeamRequest"));
    t_NotAskFor->SetText(TipModel().NameOrKey("Obj/CollectCards/TeamRequest"));
    const Shared<CollectCardDefinition>* found = model.totalCardDic.Find(cardName);
    if (!found) {
        // With no card data, the send and ask handlers and the gold tip do nothing, so a tap
        // cannot act on the card shown before.
        cardData = nullptr;
        return;
    }
    cardData = *found;
    // The old picture is given back before the new key overwrites assetKey; otherwise its key
    // would be lost and it would stay held.
    CardModuleArt::Release(assetKey);
    assetKey = CardModuleArt::Load(this, img_Card, cardName);
    // Null when the save has no entry for the card. The presence of the entry, not its number,
    // decides below between owned and lacking.
    const int* copies = model.saveCardDic.Find(cardName);
    ShowFace(*cardData, copies);
    if (copies) {
        ExcessiveRoot->SetActive(true);
        lackRoot->SetActive(false);
        // Exactly one of the two twins is visible: the active button when sending is allowed, the
        // grey one when it is not.
        const bool canSend = model.CanSend(cardName);
        btn_Send->Object()->SetActive(canSend);
        btn_NotSend->Object()->SetActive(!canSend);
        // Shows today's count against the limit, for example "1/2" after one card sent with
        // kDailySends at 2.
        t_HasSendCountToday->SetText(Concat(TipModel().NameOrKey("Obj/CollectCards/TeamSend/Times"), ": ",
                                            model.HasSendCountToday(), "/", kDailySends));
    } else {
        ExcessiveRoot->SetActive(false);
        lackRoot->SetActive(true);
        const bool canAsk = model.CanRequest(cardName);
        Btn_AskFor->Object()->SetActive(canAsk);
        // The request text goes away with the active button, so the grey one stands alone.
        t_AskForDesc->Object()->SetActive(canAsk);
        Btn_NotAskFor->Object()->SetActive(!canAsk);
    }
    t_CardName->SetText(TipModel().NameOrKey(cardData->key_Name));
}

void UIPanel_CardTip::SendCard() {
    if (cardData)
        TipModel().SendCard(cardData->cardName);
}

void UIPanel_CardTip::AskForCard() {
    if (cardData)
        TipModel().AskForCard(cardData->cardName);
}

// Reached from both grey buttons, with the tapped one giving the tip's position. For a common
// card, or when the model has no tip function, the tap has no effect.
void UIPanel_CardTip::ShowGoldTip(Ref<Button> tapped) const {
    const CollectCardSystem& model = TipModel();
    if (cardData && cardData->isGold && model.ShowTipWithPos)
        model.ShowTipWithPos("Obj/CollectCards/GoldNotSend", tapped->Object()->Position());
}

// The picture is released here and not on hide. The base call must stay, since it removes the
// listeners and uncovers the common root.
void UIPanel_CardTip::OnDestroy() {
    CardModuleArt::Release(assetKey);
    CardModulePanel::OnDestroy();
}

// --- A completed group ---

void UIPanel_CompleteCardGroup::Build(PanelBuilder<UIPanel_CompleteCardGroup>& ui) {
    const UiNode body = CongratulationSheet(ui, ui->t_Wonderful, ui->t_Complete);
    const UiNode picture = body.Box("Group", 220, 220);
    picture.Image("Frame", "CollectCard_GroupFrame", 220);
    ui->img_Group = picture.Image("Picture").Size(190, 190);
    ui->t_GroupName = body.Heading("", "GroupName");
    BuildRewardClaim(ui, body);
}

void UIPanel_CompleteCardGroup::InitPanel() {
    btn_Claim->SetOnClick(Bind(this, &UIPanel_CompleteCardGroup::Claim));
}

void UIPanel_CompleteCardGroup::RefreshDefault() {
    const auto groups = TipModel().cur_cardGroupDic();
    RefreshPanel(groups.Count() > 0 ? groups.Keys().front() : "");
}

// Stores the name because Claim needs it later. For an unknown group the old picture is released
// and assetKey stays empty, while the texts and the reward row are still refreshed.
void UIPanel_CompleteCardGroup::RefreshPanel(const std::string& name) {
    CardModuleArt::Release(assetKey);
    groupName = name;
    t_Wonderful->SetText(TipModel().NameOrKey("Obj/CollectCards/SetCompleted/Tip"));
    t_Complete->SetText(TipModel().NameOrKey("Obj/CollectCards/SetCompleted"));
    const CollectCardSystem& model = TipModel();
    if (const Shared<CardGroupData>* group = model.cardGroupDic.Find(groupName)) {
        // The key kept is the sprite name from GroupSprite, which can differ from the group's
        // name, so the release uses exactly what was loaded.
        assetKey = CardModuleArt::Load(this, img_Group, GroupSprite(groupName));
        t_GroupName->SetText(TipModel().NameOrKey((*group)->key_GroupName));
    }
    ShowRewardClaim(*this, groupName);
}

// Claims the rewards listed under the stored group name. Without an entry nothing is claimed, but
// the panel still closes.
void UIPanel_CompleteCardGroup::Claim() {
    CollectCardSystem& model = TipModel();
    if (const RewardPackContainer* rewards = model.totalRewardDic.Find(groupName))
        model.ClaimGroupReward(groupName, *rewards);
    HideSelf();
}

void UIPanel_CompleteCardGroup::OnDestroy() {
    CardModuleArt::Release(assetKey);
    CardModulePanel::OnDestroy();
}

// --- The completed album ---

void UIPanel_CompleteTotal::Build(PanelBuilder<UIPanel_CompleteTotal>& ui) {
    const UiNode body = CongratulationSheet(ui, ui->t_Wonderful, ui->t_Complete);
    ui->img_Book = body.Image("Book").Size(240, 240);
    BuildRewardClaim(ui, body);
}

void UIPanel_CompleteTotal::InitPanel() {
    btn_Claim->SetOnClick(Bind(this, &UIPanel_CompleteTotal::Claim));
}

// Needs no argument, as there is one album: the picture comes from the season's book name and the
// rewards from the fixed final reward key.
void UIPanel_CompleteTotal::RefreshPanel() {
    CardModuleArt::Release(assetKey);
    t_Wonderful->SetText(TipModel().NameOrKey("Season1/Name"));
    t_Complete->SetText(TipModel().NameOrKey("Obj/CollectCards/AlbumCompleted"));
    assetKey = CardModuleArt::Load(this, img_Book, GroupSprite(TipModel().seasonBookName()));
    ShowRewardClaim(*this, CollectCardSystem::kFinalRewardKey);
}

// The model settles the final reward by itself; the panel passes nothing and closes afterwards.
void UIPanel_CompleteTotal::Claim() {
    TipModel().ClaimFinalReward();
    HideSelf();
}

void UIPanel_CompleteTotal::OnDestroy() {
    CardModuleArt::Release(assetKey);
    CardModulePanel::OnDestroy();
}

} // namespace Activity::CollectCard
