/*
 * Plays the opening of a card pack, from the closed picture to the cards' sweep into the album,
 * with tweens in place of a skeletal animation. RefreshPanel sets the stage, a tap runs
 * OpenPackage, and a timer as long as the burst leads to OnOpenComplete, which draws the cards
 * from CollectCardSystem and fills the slots. A second tap runs Claim, whose chained tweens end in
 * SweepDone, and that hides the panel. The two tap layers take turns, so a tap can only start the
 * step that is due.
 */
#include "game/events/collections/panels/module/CardModulePack.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/core/time/TimerSystem.h"
#include "game/events/collections/CollectCardSystem.h"

namespace Activity::CollectCard {

namespace {

constexpr float kPackPicture = 460;
constexpr float kPackStar = 32;
constexpr float kSlotsY = -300;
constexpr float kTapY = -470;

CollectCardSystem& PackModel() {
    return CollectCardSystem::Instance();
}

} // namespace

REGISTER_PANEL("Vgui/CollectCard/Item_OpenPackageCard", Item_OpenPackageCard);
REGISTER_PANEL("Vgui/CollectCard/UIPanel_OpenCardPakage", UIPanel_OpenCardPakage);

// --- The pack's picture ---

void CardPackGraphic::SetSkin(const std::string& skin) {
    m_skin = skin;
    ShowPicture();
}

// Builds the picture's name from the state and the skin: skin "2" gives "box_2" while closed or
// bursting and "boxOpen_2" in "idel_2". If no such picture exists, the one shown before stays.
void CardPackGraphic::ShowPicture() {
    if (!image)
        return;
    const std::string name = (m_animation == "idel_2" ? "boxOpen_" : "box_") + m_skin;
    if (Picture::Exists(name))
        image->picture = Picture(name);
}

void CardPackGraphic::SetAnimation(const std::string& animation, bool loop) {
    m_animation = animation;
    const Ref<SceneObject> picture = image ? image->Object() : Ref<SceneObject>();
    if (!picture)
        return;
    // A stopped tween leaves the picture wherever it was, so scale and rotation are reset before
    // the next animation starts from them.
    Tweens::Stop(picture);
    picture->SetLocalScale(1.f);
    picture->SetLocalRotation(0);
    ShowPicture();
    const LoopType looping = loop ? LoopType::PingPong : LoopType::None;
    if (animation == "idel_1") {
        Tweens::ScaleTo(picture, 1.05f, 0.7f).SetEase(Ease::InOutSine).SetLoops(looping);
    } else if (animation == "open") {
        // The lid strains, the pack swells and bursts open at the end.
        const TweenHandle burst = Tweens::Sequence(picture);
        // The steps last 0.7 + 0.35 + 0.15 = 1.2 seconds, which is kOpenSeconds. OpenPackage waits
        // for that constant, so change both together.
        burst.Append(Tweens::ShakeScale(picture, Vec3{0.08f, 0.08f, 0}, 0.7f));
        burst.Append(Tweens::ScaleTo(picture, 1.25f, 0.35f).SetEase(Ease::InBack));
        // Swaps the picture at 1.05 seconds, when the pack is largest. It sets the state directly
        // because SetAnimation would stop this very sequence and drop its last step.
        burst.AppendCallback(Bind(this, [this] {
            m_animation = "idel_2";
            ShowPicture();
        }));
        burst.Append(Tweens::ScaleTo(picture, 1.f, 0.15f));
    } else if (animation == "idel_2") {
        Tweens::RotateTo(picture, 4, 0.9f).SetEase(Ease::InOutSine).SetLoops(looping);
    }
}

// --- A drawn card ---

void Item_OpenPackageCard::Build(PanelBuilder<Item_OpenPackageCard>& ui) {
    ui.Size(kWidth, kHeight);
    ui->activeBg_Commom = ui.Image("Common", "CollectCard_Frame").Size(kWidth, kHeight);
    ui->activeBg_Gold = ui.Image("Gold", "CollectCard_FrameGold").Size(kWidth, kHeight).Hidden();
    ui->img_Card = ui.Image("Card").Size(kWidth - 40, kWidth - 40).At(0, 26);
    ui->t_CardName = ui.Label("Name").FontSize(24).Outline().MaxSize(kWidth - 24, 48).At(0, -78);
    const UiNode stars = ui.Row("Stars").Gap(2).At(0, -114);
    for (int k = 0; k < 5; ++k)
        ui->activeStars.push_back(stars.Image(Concat("Star", k + 1), "CollectCard_Star", kPackStar));
    const UiNode fresh = ui.Box("NewTag", 84, 84).Anchor(Side::TopLeft, -12, -12).Hidden();
    fresh.Image("Mark", "CollectCard_New", 84);
    // As wide as the mark's round body.
    ui->t_IsNew = fresh.Number("New").FontSize(18).MaxSize(66, 30);
}

// An unknown card name returns before anything is touched, so the slot keeps its former art and
// texts.
void Item_OpenPackageCard::RefreshCard(const std::string& cardName) {
    const CollectCardSystem& model = PackModel();
    const Shared<CollectCardDefinition>* found = model.totalCardDic.Find(cardName);
    if (!found)
        return;
    const CollectCardDefinition& card = **found;
    // The old art is released before the new key overwrites it; afterwards nothing would remember
    // that key. The slot thus holds one key at a time, and OnDestroy gives back the last.
    CardModuleArt::Release(assetKey);
    assetKey = CardModuleArt::Load(this, img_Card, cardName);
    ShowCardStars(activeStars, card.rarity);
    const int* count = model.saveCardDic.Find(cardName);
    if (count) {
        activeBg_Gold->SetActive(card.isGold);
        activeBg_Commom->SetActive(!card.isGold);
    }
    t_CardName->SetText(PackModel().NameOrKey(card.key_Name));
    t_IsNew->SetText(PackModel().NameOrKey("Obj/CollectCards/New"));
    // The tag is the label's parent box, so the label must stay its direct child. A saved count of
    // exactly 1 shows it; a count of 2 or a missing entry hides it.
    t_IsNew->Object()->Parent()->SetActive(count && *count == 1);
}

void Item_OpenPackageCard::OnDestroy() {
    CardModuleArt::Release(assetKey);
}

// --- The panel ---

void UIPanel_OpenCardPakage::Build(PanelBuilder<UIPanel_OpenCardPakage>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode main = ui.Layer("MainGroup");
    ui->t_CardPack = main.Heading("", "CardPack").FontSize(64).Outline(Color::Hex(0x8C2A1E)).At(0, 400);
    const UiNode pack = main.Box("Pack", kPackPicture, kPackPicture);
    ui->skeletonGraphic = pack.Add<CardPackGraphic>();
    ui->skeletonGraphic->image = pack.Image("Picture", "box_1", kPackPicture);
    ui->btn_TapToOpen = main.Layer("TapToOpen").OnClick({}, false);
    ui->t_TapToOpen = main.Number("TapToOpenText").FontSize(40).At(0, kTapY);
    ui->btn_TapToClaim = main.Layer("TapToClaim").OnClick({}, false).Hidden();
    ui->t_TapToClaim = UiNode(ui->btn_TapToClaim->Object()).Number("TapToClaimText").FontSize(40).At(0, kTapY);
    const UiNode slots = main.Box("Items", 10, 10).At(0, kSlotsY);
    ui->itemRootCanvas = slots;
    for (int k = 0; k < kSlots; ++k)
        ui->items.push_back(AddPart<Item_OpenPackageCard>(slots, Concat("Card", k + 1)));
    ui->trans_CardStoreTarget = main.Box("CardStoreTarget", 10, 10).At(0, -380);
    ui->trans_CardStore = main.Image("CardStore", "Season1_Book", 190).At(0, -540);
}

void UIPanel_OpenCardPakage::InitPanel() {
    btn_TapToOpen->SetOnClick(Bind(this, &UIPanel_OpenCardPakage::OpenPackage));
    btn_TapToClaim->SetOnClick(Bind(this, &UIPanel_OpenCardPakage::Claim));
}

void UIPanel_OpenCardPakage::RefreshPanel(const std::string& packageName, Action<> openAction) {
    t_CardPack->SetText(PackModel().NameOrKey("Obj/CollectCards/CardPack"));
    t_TapToOpen->SetText(PackModel().NameOrKey("Obj/CollectCards/NewCard/Open"));
    t_TapToClaim->SetText(PackModel().NameOrKey("Obj/CollectCards/NewCard/Collect"));
    cardPackageName = packageName;
    openPackAction = std::move(openAction);
    btn_TapToOpen->Object()->SetActive(true);
    t_TapToOpen->Object()->SetActive(true);
    btn_TapToClaim->Object()->SetActive(false);
    // The slots stay invisible as a group until OnOpenComplete has cards to show.
    itemRootCanvas->SetAlpha(0);
    t_CardPack->Object()->SetActive(true);
    skeletonGraphic->Object()->SetActive(true);
    trans_CardStore->SetLocalScale(0.f);
    for (const Ref<Item_OpenPackageCard>& item : items) {
        item->Object()->SetActive(false);
        // Small and at the common origin, so that the tweens in OnOpenComplete make each card grow
        // and fly out from one point.
        item->Object()->SetLocalScale(0.2f);
        item->Object()->SetLocalPosition(Vec3{0, 0, 0});
    }
    const Shared<CollectCardDefinition>* found = PackModel().cardPackageDic.Find(packageName);
    if (!found)
        return;
    packageDef = *found;
    skeletonGraphic->SetSkin(ToText(packageDef->rarity));
    skeletonGraphic->SetAnimation("idel_1", true);
    // This is the box around the picture, which OnOpenComplete shrinks and moves. SetAnimation
    // resets only the picture inside it, so the box needs its own reset.
    skeletonGraphic->Object()->SetLocalScale(1.f);
    skeletonGraphic->Object()->SetLocalPosition(Vec3{0, 0, 0});
}

void UIPanel_OpenCardPakage::OpenPackage() {
    // Hidden at once, so a second tap during the burst can't start another timer and with it
    // another draw.
    btn_TapToOpen->Object()->SetActive(false);
    t_TapToOpen->Object()->SetActive(false);
    skeletonGraphic->SetAnimation("open", false);
    if (const auto timers = Oxa::TimerSystem::Instance())
        timers->AddTimer(CardPackGraphic::kOpenSeconds, Bind(this, &UIPanel_OpenCardPakage::OnOpenComplete));
}

// Positions are local to the slots' box, which sits at y -300, so the centre's y of 300 lands in
// the middle of the layer. Three cards give (-210, 590), (210, 590) and (0, 10): two above, one
// below.
std::vector<Vec2> UIPanel_OpenCardPakage::CardPositions(int cards) const {
    const Vec2 c = center;
    const float ox = offsetX;
    const float oy = offectY;
    switch (cards) {
    case 1: return {c};
    case 2: return {{c.x - ox, c.y}, {c.x + ox, c.y}};
    case 3: return {{c.x - ox, c.y + oy}, {c.x + ox, c.y + oy}, {c.x, c.y - oy}};
    case 4: return {{c.x - ox, c.y + oy}, {c.x + ox, c.y + oy}, {c.x - ox, c.y - oy}, {c.x + ox, c.y - oy}};
    default: return {};
    }
}

void UIPanel_OpenCardPakage::OnOpenComplete() {
    t_CardPack->Object()->SetActive(false);
    // Comes before the early returns below, so the panel can still be closed through Claim when no
    // cards are shown.
    btn_TapToClaim->Object()->SetActive(true);
    skeletonGraphic->SetAnimation("idel_2", true);
    const Ref<SceneObject> pack = skeletonGraphic->Object();
    Tweens::ScaleTo(pack, 0.6f, 0.2f);
    // The hidden text still has its position, so the pack goes to -470 + 300 = -170.
    Tweens::MoveToY(pack, t_TapToOpen->Object()->LocalPosition().y + 300, 0.2f);
    if (!packageDef)
        return;
    const std::vector<std::string> cards = PackModel().OpenCardPackage(cardPackageName);
    // Runs after the draw, so the callback finds the model as the draw left it.
    if (openPackAction)
        openPackAction();
    if (int(cards.size()) > packageDef->createCount)
        return;
    const std::vector<Vec2> positions = CardPositions(int(cards.size()));
    itemRootCanvas->SetAlpha(1);
    // Each bound keeps one list's index in range. Five cards, for example, get an empty list of
    // positions, so the loop doesn't run at all.
    for (int k = 0; k < int(cards.size()) && k < int(positions.size()) && k < int(items.size()); ++k) {
        const Ref<SceneObject> slot = items[k]->Object();
        slot->SetActive(true);
        Tweens::ScaleTo(slot, 1.f, 0.2f);
        Tweens::MoveTo(slot, Vec3{positions[k].x, positions[k].y, 0}, 0.2f);
        items[k]->RefreshCard(cards[k]);
    }
}

// Half a second of sweeping, then 0.2 seconds in which the album sinks, then SweepDone. The button
// goes first, so the sweep can't be started twice.
void UIPanel_OpenCardPakage::Claim() {
    btn_TapToClaim->Object()->SetActive(false);
    trans_CardStore->SetLocalScale(0.5f);
    itemRootCanvas->SetAlpha(1);
    itemRootCanvas->Object()->SetLocalScale(1.f);
    skeletonGraphic->Object()->SetActive(false);
    const float targetY = trans_CardStoreTarget->LocalPosition().y;
    Tweens::MoveToY(trans_CardStore, targetY, 0.2f);
    Tweens::ScaleTo(trans_CardStore, 1.f, 0.2f);
    // The target lies outside the slots' box, and that box shrinks during the sweep, so the cards
    // are sent to a world position rather than a local one. Hidden slots move along; RefreshPanel
    // returns every slot to the origin.
    const Vec3 target = trans_CardStoreTarget->Position();
    for (const Ref<Item_OpenPackageCard>& item : items)
        Tweens::MoveTo(item->Object(), target, 0.5f, Space::World);
    Tweens::ScaleTo(itemRootCanvas->Object(), 0.3f, 0.5f);
    Tweens::FadeTo(itemRootCanvas, 0, 0.5f).OnComplete(Bind(this, [this] {
        // -380 - 160 = -540, the height at which Build placed the album, so the next opening finds
        // it there again.
        Tweens::MoveToY(trans_CardStore, trans_CardStoreTarget->LocalPosition().y - 160, 0.2f);
        Tweens::ScaleTo(trans_CardStore, 0.5f, 0.2f).OnComplete(Bind(this, &UIPanel_OpenCardPakage::SweepDone));
    }));
}

void UIPanel_OpenCardPakage::SweepDone() {
    const CollectCardSystem& model = PackModel();
    // The hook is optional and runs before the panel hides itself.
    if (model.CheckCompleteGroupByOpenPackage)
        model.CheckCompleteGroupByOpenPackage();
    HideSelf();
}

} // namespace Activity::CollectCard
