/*
 * Builds and runs the panels of the two reward passes and the slots along their tracks. OnRefresh
 * is the centre: it reads the pass's progress, makes or refills one slot per row through Info,
 * then sets the bars, the marker and the scroll position. A tap travels from the slot's ClickBtn
 * through the stored receiveAction to Receive, which grants the rewards, marks the claims and
 * hands over to the derived panel's AfterClaim. Prices arrive later through a callback, and the
 * purchase itself is left to Billing. The derived classes supply only what differs: the manager,
 * the texts, the slot template and what follows a claim.
 */
#include "game/events/passes/panels/UIPanel_ProgressPass.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "game/core/config/Consts.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingSystemBase.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/HudParts.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/clipping/RendererClipping.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr float kSlotHeight = 470;
constexpr float kRewardSize = 132;
constexpr float kGlowSize = kRewardSize + 60;
// The slot row's view spans the glows' area from side to side: 1.81 world units, its left end 0.61 left of the
// sheet's middle. The legend takes the room to its left.
constexpr float kWorldUnit = UiRoot::kHeight / 2;
constexpr float kTrackViewWidth = 1.81f * kWorldUnit;
constexpr float kMainGap = 8;
// The legend, the gap and the view together are centred on the sheet, so the legend's width
// decides where the view starts. In world units the legend and gap take 1.81 - 1.22 = 0.59 and the
// whole row 2.4, so the view runs from -1.2 + 0.59 = -0.61 to 1.2. Those are the side limits in
// the slot's `area`, so change them together.
constexpr float kLegendWidth = kTrackViewWidth - 2 * 0.61f * kWorldUnit - kMainGap;
constexpr float kSheetWidth = 1410;
constexpr float kChooseLevelShrink = 0.12f;
constexpr float kShrinkSeconds = 0.15f;
// Longer than kShrinkSeconds, so the shrink has ended before the hiding routine returns.
constexpr float kShrinkWait = 0.2f;

// "#RRGGBB".
constexpr Color HtmlColor(std::string_view text) {
    uint32_t rgb = 0;
    // Skips the first character and takes each of the others as a hex digit without checking it.
    // Setting bit 0x20 turns a capital into its small letter: 'A' becomes 'a' and gives 10, so
    // "#AA4A0F" yields 0xAA4A0F.
    for (const char c : text.substr(1))
        rgb = rgb * 16 + uint32_t(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    return Color::Hex(rgb);
}

constexpr Color kReachedText = HtmlColor("#AA4A0F");
constexpr Color kReachedOutline = HtmlColor("#FFFACE");
constexpr Color kLockedText = HtmlColor("#3A3A3A");
constexpr Color kLockedOutline = HtmlColor("#C1C1C1");
// Tests the parser at compile time, on the first channel of one colour and the last channel of
// another.
static_assert(kReachedText.r == Color::Hex(0xAA4A0F).r && kLockedOutline.b == Color::Hex(0xC1C1C1).b);

// Makes the parts that stand in the card itself. `back` and `effect` come back empty, because
// Build makes them on the clipped layer, and `lock` stays empty for the free side.
UIPanel_ProgressPassSlot::RewardSide AddSide(const UiNode& card, const std::string& name, bool gold, Action<> tap) {
    UIPanel_ProgressPassSlot::RewardSide side;
    const auto box = card.Box(name, kRewardSize + 40, kRewardSize + 56);
    const auto slot = box.Box("Slot", kRewardSize, kRewardSize).At(0, 14).OnClick(tap);
    side.btn = slot;
    const UiNode icon = GameUi::Icon(slot, "Icon", kRewardSize - 40);
    side.icon = icon;
    side.bindKivo = icon.Add<SpriteRendererBindKivoScrollView>();
    side.numLabel = slot.Number("Count").FontSize(30).Anchor(Side::BottomRight, -6, 4);
    side.claimed = slot.Image("Claimed", "Icon_Check", 60).Anchor(Side::TopRight, 4, 4);
    if (gold) {
        side.lock = slot.Image("Lock", "Hud_Locked", 56).Anchor(Side::TopLeft, 4, 4);
        slot.Image("Crown", "GoldPassCrown", 54).Anchor(Side::Top, 0, -18);
    }
    // The word under a reached reward is pressed as the reward is: a player taps the word that asks to be tapped.
    side.claimLabel = box.Small("Dialogs/Messaging_Claim", "Claim").FontSize(26).At(0, -70).OnClick(tap);
    return side;
}

// The icon's sprites are clipped to the slot row's scroll view, so that they show whole inside it and nowhere outside.
Ref<DrawnObject> ShowRowReward(const UIPanel_ProgressPassSlot::RewardSide& side, const Shared<RewardItem>& reward,
                               Ref<ScrollView> view) {
    // A row may have no reward on this side. The icon is cleared because slots are refilled, and
    // it could still show the reward of an earlier refresh.
    if (!reward) {
        side.icon->Clear();
        return {};
    }
    const Ref<DrawnObject> shown =
        DrawnObject::CreateIcon_ForKivo(UIGlobal::GetGiftRewardShowPrefabName(reward->prefabName), side.icon, false,
                                        true, RenderQueueModifierID::FRONT, true, SortOrderTransferTypeID::CollapseToZ);
    side.bindKivo->BindToKivo(view);
    return shown;
}

// Registration needs a builder function for the concrete panel type. Viewing the builder as one of
// the base type lets a single Build serve both passes.
template <class Panel>
void BuildPassPanel(PanelBuilder<Panel>& ui) {
    auto base = ui.template AsBase<UIPanel_ProgressPass>();
    UIPanel_ProgressPass::Build(base);
}

template <class Slot>
void BuildPassSlot(PanelBuilder<Slot>& ui) {
    auto base = ui.template AsBase<UIPanel_ProgressPassSlot>();
    UIPanel_ProgressPassSlot::Build(base);
}

} // namespace

REGISTER_PANEL(Consts::UIPanel_TumlinPowerPass, UIPanel_TumlinPowerPass, &BuildPassPanel<UIPanel_TumlinPowerPass>);
REGISTER_PANEL(Consts::UIPanel_LevelPass, UIPanel_LevelPass, &BuildPassPanel<UIPanel_LevelPass>);
// The slot templates are registered under the same keys that SlotKey returns. OnRefresh
// instantiates them by that key, so the two must agree.
REGISTER_PANEL(Consts::UIPanel_TumlinPowerPassSlot, UIPanel_TumlinPowerPassSlot,
               &BuildPassSlot<UIPanel_TumlinPowerPassSlot>);
REGISTER_PANEL(Consts::UIPanel_LevelPassSlot, UIPanel_LevelPassSlot, &BuildPassSlot<UIPanel_LevelPassSlot>);

// --- One row ---

void UIPanel_ProgressPassSlot::Build(PanelBuilder<UIPanel_ProgressPassSlot>& ui) {
    const auto self = ui.Panel();
    ui.Size(kWidth, kSlotHeight);
    const auto card = ui.Card("Card").Size(kWidth - 14, kSlotHeight).Gap(2).Align(Side::Top);
    // The rewards' backs and their glows stand behind the rewards, on a layer of their own that clips the glows to
    // their area.
    const Ref<SceneObject> effect = SceneObject::Create("Effect", card.Object());
    const Ref<WidgetPanel> clip = effect->AddComponent<WidgetPanel>();
    clip->clips = true;
    clip->floating = true;
    effect->SetAsFirstSibling();
    ui->effectTran = effect;
    const auto head = card.Box("Level", 120, 64);
    ui->levelUnlockObj = head.Image("Reached", "Hud_RoundGold", 64);
    ui->levelLockObj = head.Image("Ahead", "Hud_RoundGold", 64);
    // Both marks use the same picture, and the grey one stands for a row still ahead. Info shows
    // exactly one of them.
    ui->levelLockObj->GetComponent<Image>()->SetGrey(true);
    ui->levelLabel = head.Label("Threshold").FontSize(30);
    auto gold = AddSide(card, "Gold", true, [self] { self->ClickBtn(false); });
    auto free = AddSide(card, "Free", false, [self] { self->ClickBtn(true); });
    const UiNode layer(effect, ui.Panel());
    gold.back = layer.Image("GoldBack", "Theme_Slot", kRewardSize).At(0, 0);
    free.back = layer.Image("FreeBack", "Theme_Slot", kRewardSize).At(0, 0);
    gold.effect = HudParts::Rays(layer, "GoldGlow", kGlowSize);
    free.effect = HudParts::Rays(layer, "FreeGlow", kGlowSize);
    // Each glow lights up the back it stands on.
    gold.back->SetAsFirstSibling();
    // The second call puts the free back below the gold one, and both end up below the glows that
    // were added after them.
    free.back->SetAsFirstSibling();
    // SetSide copies the references, so it has to come after the backs and the glows have been
    // filled in.
    ui->SetSide(false, gold);
    ui->SetSide(true, free);
}

// The backs and the glows follow their rewards, the glows inside the area that they may show in.
void UIPanel_ProgressPassSlot::LateUpdate() {
    // The layer is moved first because the backs and glows are its children and move with it. The
    // loop then sets their world positions; in the other order, the layer's move would drag them
    // off their rewards.
    ClipGlows();
    for (const auto& [reward, parts] : {std::pair(gold_btn, std::array{gold_back_1, gold_effectSprite}),
                                        std::pair(free_btn, std::array{free_back_1, free_effectSprite})}) {
        // Only x and y are taken from the reward. Each part keeps its own depth.
        const Vec3 at = reward->Position();
        for (const Ref<SceneObject>& part : parts)
            part->SetPosition({at.x, at.y, part->Position().z});
    }
}

void UIPanel_ProgressPassSlot::ClipGlows() const {
    // The frame belongs to the panel, so a slot that has no owner yet leaves the layer as it is.
    const Ref<SceneObject> frame = owner ? owner->sheet : Ref<SceneObject>();
    if (!frame)
        return;
    const Vec3 low = frame->TransformPoint({area[0] * kWorldUnit, area[1] * kWorldUnit, 0});
    const Vec3 high = frame->TransformPoint({area[2] * kWorldUnit, area[3] * kWorldUnit, 0});
    effectTran->SetPosition({(low.x + high.x) / 2, (low.y + high.y) / 2, effectTran->Position().z});
    // The corners are in world space, while a widget's size is in its own units, hence the
    // division by scale. A span of 1.81 at a world scale of 0.5 needs a size of 3.62.
    const Vec3 scale = effectTran->WorldScale();
    effectTran->GetComponent<Widget>()->SetSize({(high.x - low.x) / scale.x, (high.y - low.y) / scale.y});
}

void UIPanel_ProgressPassSlot::Info(int index_, int threshold_, const ProgressPass::Row& row_, bool isPay_,
                                    bool isCanReceived_, bool isReceived_free_, bool isReceived_gold_,
                                    Action<int> receiveAction_) {
    // Called again for the same slot at every refresh, so each visible state is set both ways, on
    // and off, and nothing relies on how the template was built.
    index = index_;
    StoreRow(threshold_, row_);
    isPay = isPay_;
    isCanReceived = isCanReceived_;
    isReceived_free = isReceived_free_;
    isReceived_gold = isReceived_gold_;
    receiveAction = std::move(receiveAction_);

    // Read back from the slot's own copy, which StoreRow has just written, so the display and a
    // later ShowDetails use the same row.
    const ProgressPass::Row& row = Row();
    free_drawnObject = FillSide(FreeSide(), row.freeGift, isCanReceived && !isReceived_free, isReceived_free);
    // A reached gold reward glows without the gold pass too, as the invitation to buy it.
    gold_drawnObject = FillSide(GoldSide(), row.goldGift, isCanReceived && !isReceived_gold, isPay && isReceived_gold);
    lockObj->SetActive(!isPay);
    // FillSide has already switched this word by the glow alone, so this line must come after it.
    // On a reached, unclaimed row without the gold pass, the gold reward glows and carries the
    // lock but shows no "Claim".
    gold_CliamLabel->Object()->SetActive(isPay && isCanReceived && !isReceived_gold);

    levelLabel->SetText(ToText(Threshold()));
    levelUnlockObj->SetActive(isCanReceived);
    levelLockObj->SetActive(!isCanReceived);
    levelLabel->SetColor(isCanReceived ? kReachedText : kLockedText);
    levelLabel->style.outline = isCanReceived ? kReachedOutline : kLockedOutline;
}

void UIPanel_ProgressPassSlot::SetSide(bool isFree, const RewardSide& side) {
    if (isFree) {
        free_btn = side.btn;
        free_back_1 = side.back;
        free_effectSprite = side.effect;
        free_ClaimSprite = side.claimed;
        free_numLabel = side.numLabel;
        free_CliamLabel = side.claimLabel;
        free_drawnObjectIcon = side.icon;
        free_bindKivo = side.bindKivo;
    } else {
        gold_btn = side.btn;
        gold_back_1 = side.back;
        gold_effectSprite = side.effect;
        gold_ClaimSprite = side.claimed;
        lockObj = side.lock;
        gold_numLabel = side.numLabel;
        gold_CliamLabel = side.claimLabel;
        gold_drawnObjectIcon = side.icon;
        gold_bindKivo = side.bindKivo;
    }
}

// The values are matched by position to the fields of RewardSide. The first five share one type,
// so a swapped pair would still compile and show up only on screen.
UIPanel_ProgressPassSlot::RewardSide UIPanel_ProgressPassSlot::GoldSide() const {
    return {gold_btn,      gold_back_1,     gold_effectSprite,    gold_ClaimSprite, lockObj,
            gold_numLabel, gold_CliamLabel, gold_drawnObjectIcon, gold_bindKivo};
}

UIPanel_ProgressPassSlot::RewardSide UIPanel_ProgressPassSlot::FreeSide() const {
    return {free_btn,      free_back_1,     free_effectSprite,    free_ClaimSprite, {},
            free_numLabel, free_CliamLabel, free_drawnObjectIcon, free_bindKivo};
}

// A claimed reward is dimmed: its icon's sprites, its count and its back. The power pass lights an unclaimed one
// again; the level pass leaves it as it is.
Ref<DrawnObject> UIPanel_ProgressPassSlot::FillSide(const RewardSide& side, const Shared<RewardItem>& reward, bool glow,
                                                    bool claimed) const {
    const Ref<DrawnObject> shown = ShowRowReward(side, reward, owner ? owner->bar : Ref<ScrollView>{});
    side.numLabel->SetText(reward ? Concat("x", reward->num) : "");
    side.effect->SetActive(glow);
    side.claimed->SetActive(claimed);
    side.claimLabel->Object()->SetActive(glow);
    if (!claimed && !LightsUnclaimed())
        return shown;
    // A pass that does not relight returns above and touches no alpha. Otherwise the value is 0.5
    // for a claimed reward and 1 for an unclaimed one, which undoes the dimming when a slot is
    // refilled with a fresh row.
    const float alpha = claimed ? kClaimedAlpha : 1;
    if (shown)
        for (const Ref<SpriteRenderer>& sprite : shown->Object()->GetComponentsInChildren<SpriteRenderer>(true))
            sprite->SetAlpha(alpha);
    side.numLabel->SetAlpha(alpha);
    side.back->GetComponent<Widget>()->SetAlpha(alpha);
    return shown;
}

void UIPanel_ProgressPassSlot::ClickBtn(bool isFree) {
    // A row that is not reached can only be looked at. Once reached, the free side, or either side
    // with the gold pass, claims; a side already claimed falls back to the details.
    if (!isCanReceived) {
        ShowDetails(isFree);
        return;
    }
    const bool claimed = isFree ? isReceived_free : isReceived_gold;
    if (isFree || isPay) {
        if (!claimed && receiveAction)
            receiveAction(index);
        else
            ShowDetails(isFree);
        return;
    }
    // What is left is a tap on a reached gold reward without the gold pass. The glow is on exactly
    // when that reward is not marked as received, so it decides between the offer and the details.
    if (gold_effectSprite->IsActiveSelf())
        OfferGoldPass();
    else
        ShowDetails(isFree);
}

// Rewards without an object definition, such as gems, show nothing.
void UIPanel_ProgressPassSlot::ShowDetails(bool isFree) const {
    const Shared<RewardItem>& reward = isFree ? Row().freeGift : Row().goldGift;
    if (!reward || !MatchObjectDefinition::ContainsKey(reward->prefabName))
        return;
    UIGlobal::ShowDrawnObjectInfoWindow(MatchObjectDefinition::GetDefinition(reward->prefabName)->Facts());
}

void UIPanel_ProgressPassSlot::OfferGoldPass() const {
    const Ref<UIPanel_ProgressPass> panel = owner;
    if (!panel || panel->IsClosing())
        return;
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"), ScriptLocalization::Get(panel->BuyPromptTerm()),
        UIBtnType::Blue, panel->priceLabel->GetText(),
        [panel] {
            if (panel)
                panel->Pay();
        },
        Action<>{}, UIShowLayer::Tip, false, false));
}

// --- The panel ---

void UIPanel_ProgressPass::Build(PanelBuilder<UIPanel_ProgressPass>& ui) {
    const auto body = ui.TitledDialog(&UIPanel_ProgressPass::ClickCloseBtnEvent, kSheetWidth).Gap(10);
    // The container, title and sheet are looked up by the names that TitledDialog gives them. The
    // sheet is the frame in which the slots measure their glow area.
    ui->titleLabel = ui.Find("Container").Find("Title").Get<Label>();
    ui->sheet = ui.Find("Container").Find("Sheet");

    const auto head = body.Row("Head").Gap(18);
    const auto next = head.Pill("Next");
    next.Image("Mark", "Hud_RoundGold", 44);
    ui->levelLabel = next.Number("Threshold");
    ui->silder_1 = head.ProgressBar("Progress", 460, 44);
    ui->progressLabel = ui->silder_1->label;
    ui->tip_1Label = head.Label("Tip").FontSize(28);

    const auto main = body.Row("Main").Gap(kMainGap);
    const auto legend = main.Column("Legend").Width(kLegendWidth).Gap(10);
    legend.Image("GoldMark", "GoldPassCrown", 70);
    ui->goldLabel = legend.Label("Gold").FontSize(24).Width(140);
    legend.Spacer(90);
    legend.Image("FreeMark", "gift_1", 70);
    ui->freeLabel = legend.Label("Free").FontSize(24).Width(140);

    const auto trackColumn = main.Column("Track").Width(kTrackViewWidth);
    const auto content = trackColumn.ScrollRow("Rows", kSlotHeight + kTrackHeight + 24);
    ui->bar = content.Up();
    const auto inner = content.Column("Inner").Gap(6);
    ui->grid = inner.Row("Grid").Gap(0);
    const auto track = inner.Box("TrackBar", UIPanel_ProgressPassSlot::kWidth, kTrackHeight);
    ui->trackBox = track;
    const auto frame = track.Box("Frame", 0, kTrackHeight).At(0, 0);
    // Has no width of its own: it serves as the origin for the bar's places. PlaceTrack moves it
    // and gives the bar, the fill and the drag area their real sizes, so the widths set here are
    // only starting values.
    ui->trackFrame = frame;
    ui->silder_2 = frame.ProgressBar("Bar", UIPanel_ProgressPassSlot::kWidth, kTrackHeight).At(0, 0);
    ui->silder_2->label->Object()->SetActive(false);
    const UiNode fill(ui->silder_2->fill->Object(), ui.Panel());
    fill.Size(UIPanel_ProgressPassSlot::kWidth, kTrackHeight).At(0, 0);
    ui->coll = frame.Box("Drag", UIPanel_ProgressPassSlot::kWidth, kTrackHeight).At(0, 0);
    // A child of the track box and not of the frame, so its position counts from the middle of the
    // whole row.
    ui->selectTran = track.Image("Marker", "Hud_RoundGold", kTrackHeight + 14);

    const auto pay = body.Button("Pay", "", &UIPanel_ProgressPass::Pay, ButtonStyle::Orange);
    ui->btn_Pay = pay;
    ui->priceLabel = pay.Get<Label>();
}

void UIPanel_ProgressPass::InitPanel() {
    ZoAnalyticsHelper::Track_Event_OpenPanel(OpenEvent());
    // The first opening on each UTC day stores the date and refreshes the pip. Later openings on
    // that day find the same date and skip it.
    const std::string today = DateTime::UtcNow().Date().ToString();
    if (MMUtils::GetString(DayKey(), "") != today) {
        MMUtils::SetString(DayKey(), today);
        Pass().RefreshPip();
    }
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    SetMaskAction(&UIPanel_ProgressPass::ClickCloseBtnEvent);

    titleLabel->SetText(ScriptLocalization::Get(TitleTerm()));
    tip_1Label->SetText(ScriptLocalization::Get("Script/Event_GoldenTicket_Title"));
    goldLabel->SetText(ScriptLocalization::Get("Script/Event_GoldenTicket_Title"));
    freeLabel->SetText(ScriptLocalization::Get("OtherSystem/LevelPass/Tips3"));
    // Stays until MarketPaymentCB_Pass brings a price or OnRefresh finds the pass paid.
    priceLabel->SetText("???");
    if (!Pass().isPay)
        AskPrice();
    PlaceTrack();
}

void UIPanel_ProgressPass::AskPrice() {
    BillingSystemBase::AddToPriceInfoWaitSearchList(
        Pass().PremiumPackDef()->PayID, Bind(this, [this](BillingPriceInfo info) { MarketPaymentCB_Pass(info); }),
        true);
}

UIPanel_ProgressPass::TrackPlaces UIPanel_ProgressPass::TrackGeometry(int rowCount) {
    // 107 is half of a slot's width and 214 the whole, so a change of kWidth must be carried over
    // here. For 10 rows the back is centred at 9 * 107 - 350 = 613 and is 2090 wide, 25 short of
    // the row at each end. The fill is centred at 612 and is 2084 wide, which leaves a rim of 2 on
    // the left and 4 on the right.
    const float n = float(rowCount);
    return {(n - 1) * 107 - 350, n * 214 - 50, (n - 1) * 107 - 351, n * 214 - 56};
}

// The bar runs under every slot. The track box spans the slot row, so the frame of the bar's places sits 350 right of
// the first slot's centre.
void UIPanel_ProgressPass::PlaceTrack() {
    // At least one slot's width is used, since with no rows the back would get a width of -50.
    const int n = std::max(1, Pass().RowCount());
    const float width = float(n) * UIPanel_ProgressPassSlot::kWidth;
    trackBox->GetComponent<Widget>()->SetSize({width, kTrackHeight});
    // With 10 rows the box is 2140 wide and the frame lands at -1070 + 107 + 350 = -613. Adding
    // backX, 613, puts the bar at 0, the middle of the row.
    trackFrame->SetLocalPosition({-width / 2 + UIPanel_ProgressPassSlot::kWidth / 2 + 350, 0, 0});
    const TrackPlaces places = TrackGeometry(n);
    const Ref<Widget> back = silder_2->GetComponent<Widget>();
    const float y = silder_2->Object()->LocalPosition().y;
    silder_2->Object()->SetLocalPosition({places.backX, y, 0});
    back->SetSize({places.backWidth, kTrackHeight});
    // The fill is a child of the bar, so it needs the difference between the two places, which is
    // -1 for any row count.
    silder_2->fill->Object()->SetLocalPosition({places.foreX - places.backX, 0, 0});
    silder_2->fill->SetSize({places.foreWidth, kTrackHeight});
    coll->Object()->SetLocalPosition({places.backX, y, 0});
    coll->SetSize({places.backWidth, kTrackHeight});
}

float UIPanel_ProgressPass::TrackFill(int reached, float frac, int rowCount) {
    if (rowCount < 1)
        return 0;
    const float n = float(rowCount);
    // Slot centres lie at 0.5/n, 1.5/n and so on. With 10 rows, 3 reached and half the way to go,
    // this gives 0.05 + 0.2 + 0.05 = 0.3, midway between the centres at 0.25 and 0.35. Before the
    // first row only half a slot is covered, so the same half gives 0.025.
    if (reached > 0)
        return 0.5f / n + float(reached - 1) / n + frac / n;
    return frac * 0.5f / n;
}

void UIPanel_ProgressPass::OnRefresh() {
    ProgressPass& pass = Pass();
    if (pass.isPay) {
        priceLabel->SetText(ScriptLocalization::Get("UI/Btn/Active"));
        GameUi::SetStyle(btn_Pay, UIGlobal::GetUIBtnTypeOfSprite("Leaf Button grey Small"));
    } else if (AsksPriceAtRefresh()) {
        AskPrice();
    }
    const int progress = pass.Progress();
    // Kept only when no row is ahead. With every row reached and a progress of 120 over a last
    // threshold of 100, the power pass shows 120/100 and the level pass, which starts from its own
    // progress, 120/120.
    int top = TopStart();
    float frac = 1;
    int reached = 0;
    int next = -1;
    const int n = pass.RowCount();
    for (int i = 0; i < n; ++i) {
        // Slots are made on demand and kept, so a refresh after a claim reuses them. The owner is
        // set before Info runs, because FillSide needs the owner's scroll view.
        if (i >= int(slots.size())) {
            const Ref<SceneObject> made = Templates::Instantiate(SlotKey(), grid);
            made->SetName(Concat("Slot", i));
            const auto slot = made->GetComponent<UIPanel_ProgressPassSlot>();
            slot->owner = this;
            slots.push_back(slot);
        }
        const ProgressPass::Row& row = pass.rewards[size_t(i)];
        const bool isReached = progress >= row.threshold;
        if (isReached) {
            ++reached;
        } else if (next < 0) {
            // Only the first row ahead gets here. The part is measured from zero, not from the row
            // before: a progress of 15 towards 20 gives 0.75, in line with the text 15/20.
            frac = row.threshold > 0 ? float(progress) / float(row.threshold) : 0;
            top = row.threshold;
            next = i;
        }
        slots[size_t(i)]->Info(i, row.threshold, row, pass.isPay, isReached, pass.IsFreeReceived(i),
                               pass.IsGoldReceived(i), Bind(this, [this](int index) { Receive(index); }));
    }
    for (size_t i = size_t(n); i < slots.size(); ++i)
        slots[i]->Object()->SetActive(false);
    // InitPanel has placed the track already, but the row count may have changed since, and the
    // bar's size depends on it.
    PlaceTrack();
    // New slots stand where the layout puts them before they are first drawn.
    grid->GetComponent<Widget>()->LayOutNow();
    // Called by hand, once the layout is settled, so that the backs and glows sit on their rewards
    // at once instead of where the template left them.
    for (const Ref<UIPanel_ProgressPassSlot>& slot : slots)
        slot->LateUpdate();

    // A top of 0, as with an empty pass, counts as full and avoids dividing by zero.
    silder_1->SetValue(top > 0 ? std::clamp(float(progress) / float(top), 0.0f, 1.0f) : 1);
    progressLabel->SetText(Format("{0}/{1}", progress, top));
    levelLabel->SetText(ToText(top));
    const float fill = TrackFill(reached, frac, n);
    silder_2->SetValue(fill);
    selectTran->SetActive(next >= 0);
    // Counts from the row's middle to the centre of the slot ahead. For index 2 of 10 that is (2.5
    // - 5) * 214 = -535.
    if (next >= 0)
        selectTran->SetLocalPosition({(float(next) + 0.5f - float(n) / 2) * UIPanel_ProgressPassSlot::kWidth, 0, 0});
    // The exchange comes first in the condition, so the flag is used up by this refresh even when
    // there are no rows. Receive sets it to keep the player's scroll position after a claim.
    if (!std::exchange(isCancelRetsetBar, false) && n > 0) {
        // Scrolls to one slot's share before the end of the fill, so that reached rows stay in
        // view: a fill of 0.3 with 10 rows gives 0.2.
        const float scroll = std::clamp(fill - 1.0f / float(n), 0.0f, 1.0f);
        After(0, Bind(this, [this, scroll] { bar->SetFraction(scroll); }));
    }
}

void UIPanel_ProgressPass::Pay() {
    if (!Pass().isPay)
        Billing::TryMakePurchase(Pass().PremiumPackDef());
}

void UIPanel_ProgressPass::MarketPaymentCB_Pass(const BillingPriceInfo& info) {
    // The answer comes later, so it is checked against the product the pass sells now. The paid
    // state is tested again so that a late price cannot overwrite the "active" text.
    if (info.VantelID() == ToText(Pass().packRemoteConfigPriceInfo.payID) && !Pass().isPay)
        priceLabel->SetText(info.Price);
}

void UIPanel_ProgressPass::GiveRewards(const std::vector<RewardPackItem>& rewards) const {
    if (!rewards.empty())
        RewardPackSystem::Instance()->GiveReward(rewards, false, ShowUIType::AddFirst,
                                                 ScriptLocalization::Get(TitleTerm()), false);
}

// The rewards are granted before the claims are marked, and one save holds both.
void UIPanel_ProgressPass::Receive(int index) {
    ProgressPass& pass = Pass();
    if (!pass.IsReached(index))
        return;
    // A copy, not a reference: a claim may move the pass to its next configuration, which can
    // replace the rows while this one is still in use.
    const ProgressPass::Row row = pass.rewards[size_t(index)];
    // One tap takes everything the row still owes, whichever side was pressed. With the gold pass
    // and nothing claimed yet, both rewards are given and both sides marked.
    const bool takeFree = !pass.IsFreeReceived(index);
    const bool takeGold = pass.isPay && !pass.IsGoldReceived(index);
    std::vector<RewardPackItem> rewards;
    if (takeFree && row.freeGift)
        rewards.emplace_back(row.freeGift->prefabName, row.freeGift->num, "", "");
    if (takeGold && row.goldGift)
        rewards.emplace_back(row.goldGift->prefabName, row.goldGift->num, "", "");
    // With nothing to give, no side is marked either.
    if (rewards.empty())
        return;
    // Set before AfterClaim, whose refresh would otherwise scroll the row away from the reward
    // just tapped.
    isCancelRetsetBar = true;
    bool switched = false;
    // One save holds the rewards and the marks, whatever the rewards' own steps ask to write.
    SaveSet::Together([&] {
        GiveRewards(rewards);
        if (takeFree)
            switched = Claim(true, index);
        if (takeGold)
            switched = Claim(false, index);
    });
    AfterClaim(switched);
}

// --- The two passes ---

ProgressPass& UIPanel_TumlinPowerPass::Pass() const {
    return *TumlinPowerPassManager::Instance();
}

const char* UIPanel_TumlinPowerPass::SlotKey() const {
    return Consts::UIPanel_TumlinPowerPassSlot;
}

// With no rows there is no last threshold to read, so 0 is returned and the upper bar shows full.
int UIPanel_TumlinPowerPass::TopStart() const {
    const ProgressPass& pass = Pass();
    return pass.rewards.empty() ? 0 : pass.rewards.back().threshold;
}

bool UIPanel_TumlinPowerPass::Claim(bool isFree, int index) {
    return TumlinPowerPassManager::Instance()->ReceiveGift(isFree, index);
}

void UIPanel_TumlinPowerPass::AfterClaim(bool switched) {
    Pass().RefreshPip();
    // An ordinary claim only redraws the rows. After a switch the panel closes instead, and the
    // HUD, if there is one, updates its entry for the pass.
    if (!switched) {
        OnRefresh();
        return;
    }
    UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
    if (const auto hud = CommonUISystem::Instance())
        hud->UpdateTumlinPowerPass();
}

ProgressPass& UIPanel_LevelPass::Pass() const {
    return *LevelPassManager::Instance();
}

const char* UIPanel_LevelPass::SlotKey() const {
    return Consts::UIPanel_LevelPassSlot;
}

// ReceiveGift's outcome is not passed on: this pass reports no switch, and its AfterClaim ignores
// the argument and refreshes in every case.
bool UIPanel_LevelPass::Claim(bool isFree, int index) {
    LevelPassManager::Instance()->ReceiveGift(isFree, index);
    return false;
}

void UIPanel_LevelPass::AfterClaim(bool) {
    OnRefresh();
    Pass().RefreshPip();
}

// Over the level choice the panel shrinks away where it stands.
Routine UIPanel_LevelPass::HidePopupTween() {
    // Serves only to ask whether the level choice is open. Without it, or without a container to
    // scale, the usual closing animation runs instead.
    Ref<PopupUIBase> chooseLevel;
    if (!UIManager::Instance()->TryGetUI("Kivo/UIPanel_ChooseLevel", chooseLevel) || !_mainContainer) {
        co_await PopupUIBase::HidePopupTween();
        co_return;
    }
    Tweens::ScaleTo(_mainContainer->Object(), Vec3{kChooseLevelShrink, kChooseLevelShrink, 0}, kShrinkSeconds)
        .SetEase(Ease::Linear);
    co_await Seconds(kShrinkWait);
}
