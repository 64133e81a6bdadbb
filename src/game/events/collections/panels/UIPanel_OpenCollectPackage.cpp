/*
 * Opens a reward's card packs one at a time, drawing the cards first and then letting the player
 * reveal them. OnRefresh copies the packs into CardPackageDict and either pays them out as coins
 * or calls DoCardOpen, which the continue button calls again for the next pack. A tap on the mask
 * swaps the closed pack for its cards, and the flips count openCount down until the button
 * appears. The card items are built once and set up again by Init for the next pack.
 */
#include "game/events/collections/panels/UIPanel_OpenCollectPackage.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "game/core/assets/DownLoadTextureAssetSO.h"
#include "game/core/assets/DownloadTextureManager.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/collections/OpenCollectPackage.h"
#include "game/events/collections/panels/UIPanel_CollectCard.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

using Activity::CollectCard::CollectCardSystem;

namespace {

constexpr float kPackSize = 420;
constexpr float kShakeDegrees = 12;
constexpr float kStarSize = 34;

} // namespace

REGISTER_PANEL("Kivo/CollectCard/Item_FlipCard", Item_FlipCard);
REGISTER_PANEL("Kivo/CollectCard/UIPanel_OpenCollectPackage", UIPanel_OpenCollectPackage);

// --- One card ---

void Item_FlipCard::Build(PanelBuilder<Item_FlipCard>& ui) {
    ui.Size(kWidth, kHeight);
    const auto face = ui.Layer("Face");
    ui->go_normalOutLine = face.Image("NormalOutLine", "CollectCard_Frame").Size(kWidth, kHeight);
    ui->go_goldOutLine = face.Image("GoldOutLine", "CollectCard_FrameGold").Size(kWidth, kHeight).Hidden();
    ui->img_Card = face.Image("Picture").Size(kWidth - 40, kWidth - 40).At(0, 30);
    ui->t_CardName = face.Label("Name").FontSize(26).Outline().MaxSize(kWidth - 30, 60).At(0, -88);
    const auto stars = face.Row("Stars").Gap(2).At(0, -130);
    ui->grid_star = stars;
    for (int k = 0; k < kStars; ++k)
        ui->goList_Star.push_back(stars.Image(Concat("Star", k), "CollectCard_Star", kStarSize));
    // The back covers the face until a flip hides it, and the tap layer is added last, over both.
    ui->go_CardBG = ui.Image("Back", "CollectCard_Back").Size(kWidth, kHeight);
    ui->btn_Click = ui.Layer("Tap").OnClick(&Item_FlipCard::DOFlipCard, false);
}

// Prepares the item for a card, face down. A name that totalCardDic lacks leaves the face
// untouched, but the item still gets its back and its callback, so a flip of it still counts for
// the panel.
void Item_FlipCard::Init(const std::string& cardName, Action<> clickCallback) {
    m_cardName = cardName;
    const CollectCardSystem& model = CollectCardSystem::Instance();
    if (const auto* found = model.totalCardDic.Find(cardName)) {
        const auto& card = *found;
        // Rarity 3 lights stars 0, 1 and 2 and puts out 3 and 4.
        for (int k = 0; k < int(goList_Star.size()); ++k)
            goList_Star[k]->SetActive(k < card->rarity);
        grid_star->SetActive(false);
        grid_star->SetActive(true);
        go_goldOutLine->SetActive(card->isGold);
        go_normalOutLine->SetActive(!card->isGold);
        t_CardName->SetText(ScriptLocalization::Get(card->key_Name));
        // A joker has a picture of its own, where the other cards load theirs.
        img_Card->picture = Picture::Exists(cardName) ? Picture(cardName) : Picture();
        Item_Card::LoadPicture(this, img_Card, cardName);
    }
    // The same item serves pack after pack, so what a flip changed is put back: the back, the
    // scale and isOpen.
    go_CardBG->SetActive(true);
    Object()->SetLocalScale(1.f);
    ClickCallBack = std::move(clickCallback);
    isOpen = false;
}

void Item_FlipCard::DOFlipCard() {
    if (isOpen)
        return;
    // Set before the callback, so that a second tap during the turn neither counts the card twice
    // nor starts another turn.
    isOpen = true;
    // Called as the turn starts, not when it ends: the panel has counted the card while it is
    // still turning.
    if (ClickCallBack)
        ClickCallBack();
    // Turned edge-on, its back taken away, and turned face up: a turn about the upright axis seen from the front.
    Tweens::Sequence(Object())
        .Append(Tweens::ScaleTo(Object(), Vec3(0, 1, 1), kHalfFlipSeconds))
        .AppendCallback(Bind(this, [this] { go_CardBG->SetActive(false); }))
        .Append(Tweens::ScaleTo(Object(), Vec3(1, 1, 1), kHalfFlipSeconds));
}

// --- The panel ---

void UIPanel_OpenCollectPackage::Build(PanelBuilder<UIPanel_OpenCollectPackage>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    // The mask takes the tap that opens the pack, so the player need not hit the pack itself.
    ui.Mask(&UIPanel_OpenCollectPackage::ClickOpenPackage).Layer("Dusk").Background(Picture::Solid(), Theme::kShade);
    const auto container = ui.Layer("Container");
    ui->t_title = container.Number("Title")
                      .Term("Obj/CollectCards/OpenPack_Title")
                      .FontSize(72)
                      .Tint(Theme::kGold)
                      .Anchor(Side::Top, 0, -120);
    const auto package = container.Box("Package", kPackSize, kPackSize + 80);
    ui->go_package = package;
    ui->img_package = package.Image("PackPicture", {}, kPackSize);
    ui->t_leftCount = package.Number("LeftCount").FontSize(64).Anchor(Side::BottomRight, 0, 0);
    ui->t_desc =
        container.Number("Desc").Term("Obj/CollectCards/OpenPack_Tip").FontSize(40).Anchor(Side::Bottom, 0, 190);
    const auto cards = container.Row("Cards").Gap(28);
    ui->trans_CardGroup = cards;
    for (int k = 0; k < kSlots; ++k)
        ui->cardLsit.push_back(AddPart<Item_FlipCard>(cards, Concat("Card", k)));
    // The button leads to DoCardOpen, not straight to a close: that opens the next pack, or hides
    // the panel when none is left.
    ui->btn_close =
        container.Button("Continue", "Obj/CollectCards/OpenPack_Continue", &UIPanel_OpenCollectPackage::DoCardOpen)
            .Anchor(Side::Bottom, 0, 80);
}

void UIPanel_OpenCollectPackage::OnRefresh() {
    // m_started is not set back to false, so a later refresh of this instance can neither draw
    // another pack nor pay the coins again.
    if (m_started)
        return;
    m_started = true;
    // Without a record of this type the dictionary stays empty, and DoCardOpen then hides the
    // panel at once.
    if (const auto record = UIPanelData.As<OpenCollectPackage>())
        CardPackageDict = record->PackageDict;
    if (PayPacksAsCoins()) {
        CardPackageDict.Clear();
        UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
        return;
    }
    DoCardOpen();
}

// The result says that the album is not running, even if no pack had a replacement to pay;
// OnRefresh then closes the panel instead of opening packs.
bool UIPanel_OpenCollectPackage::PayPacksAsCoins() {
    if (CollectCardSystem::Instance().IsRunning())
        return false;
    std::vector<GiftReward> coins;
    for (const auto& [name, count] : CardPackageDict) {
        std::string replacement;
        CollectCardSystem_Tumlins::Instance()->NeedChangeCardPackageItem(name, replacement);
        // The pack count becomes the amount of the replacement: three of a pack pay three of its
        // replacement item. A name that comes back unchanged pays nothing here.
        if (count > 0 && replacement != name)
            coins.push_back({replacement, count});
    }
    UIGlobal::GiveReward_WithTip("", coins, EnumEconEarnType::REWARDED);
    return true;
}

void UIPanel_OpenCollectPackage::DoCardOpen() {
    std::string name;
    int count = 0;
    // The first pack with a count left is taken, so the copies of one pack are opened before the
    // next name. Name and count are copied out because the map is written to further down.
    for (const auto& [packName, packCount] : CardPackageDict) {
        if (packCount >= 1) {
            name = packName;
            count = packCount;
            break;
        }
    }
    if (name.empty()) {
        UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
        return;
    }
    img_package->picture = Picture::Exists(name) ? Picture(name) : Picture("Season_Pack1");
    // The cards are drawn and the save requested before the pack is even shown; the taps that
    // follow only reveal the result.
    const std::vector<std::string> cards = CollectCardSystem::Instance().OpenCardPackage(name);
    SaveSet::Request(0);
    for (const std::string& card : cards)
        AnalyticsUtils::TrackEvent("collect_card_receive", AnalyticsParams{{"label", card}});

    isOpenPackage = false;
    t_leftCount->SetText(count < 2 ? "" : Concat("x", count));
    // With a count of 3 the label reads x3 and 2 is stored. At 0 the entry stays in the map, and
    // the search above passes over it.
    CardPackageDict.Set(name, count - 1);
    openCount = int(cards.size());
    for (int k = 0; k < int(cardLsit.size()); ++k) {
        const bool used = k < int(cards.size());
        cardLsit[k]->Object()->SetActive(used);
        if (used)
            cardLsit[k]->Init(cards[k], Bind(this, &UIPanel_OpenCollectPackage::OnCardFlipped));
    }
    go_package->SetActive(true);
    go_package->SetLocalRotation(0);
    // A pack that drew no cards can be left without a tap on it, so its looping shake may still be
    // running here.
    m_shake.Kill();
    m_shake = Tweens::PunchRotation(go_package, kShakeDegrees, kShakeSeconds).SetLoops(LoopType::Loop);
    trans_CardGroup->SetActive(false);
    btn_close->SetActive(false);
    t_leftCount->Object()->SetActive(true);
    t_desc->Object()->SetActive(true);
    // No cards means no flips to bring up the button, so it is shown right away.
    if (openCount <= 0)
        btn_close->SetActive(true);
}

void UIPanel_OpenCollectPackage::ClickOpenPackage() {
    // The mask stays tappable while the cards lie open; DoCardOpen clears the flag for the next
    // pack.
    if (isOpenPackage)
        return;
    m_shake.Kill();
    t_leftCount->Object()->SetActive(false);
    isOpenPackage = true;
    go_package->SetActive(false);
    t_desc->Object()->SetActive(false);
    trans_CardGroup->SetActive(true);
}

void UIPanel_OpenCollectPackage::OnCardFlipped() {
    if (--openCount <= 0)
        btn_close->SetActive(true);
}

void UIPanel_OpenCollectPackage::OnHideBegin() {
    // The shake loops without end, so it has to be stopped when the panel is hidden with the pack
    // still closed.
    m_shake.Kill();
    CollectCardSystem_Tumlins::Instance()->SaveDataToFirestore();
}
