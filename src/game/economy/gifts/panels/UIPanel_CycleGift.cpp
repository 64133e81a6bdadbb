/*
 * Runs the cycle gift panels: six places show a row of cards starting with the current one, and a
 * claim moves the row on by one place. The panel copies cards, index and end date from the
 * activity that Gift() finds, and closes when that date has passed. A tapped slot sorts its card's
 * rewards by destination, then claims through the panel, plays an ad first, or starts a purchase.
 * After a claim StartAnimation slides the slot objects and rotates the list, so that items[0] is
 * again the current card. The two panels share this and differ in activity, key and slot class.
 */
#include "game/economy/gifts/panels/UIPanel_CycleGift.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetPanel.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/economy/purchase/Billing.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_CycleGift", UIPanel_CycleGift);
REGISTER_PANEL("Kivo/UIPanel_CycleGift_Special", UIPanel_CycleGift_Special);
REGISTER_PANEL("Kivo/UIPanel_CycleGiftSlot", UIPanel_CycleGiftSlot);
REGISTER_PANEL("Kivo/UIPanel_CycleGiftSlot_Special", UIPanel_CycleGiftSlot_Special);

namespace {

// The places in the panel's own units: two rows of three, taken top left, down, right, up, right and down. The card
// that comes in after a claim slides up from below the last place.
constexpr float kCyclePlaceColumn = 254;
// Less a card's height of 222 this leaves 10 between the rows; the column step of 254 less a width
// of 240 leaves 14 between neighbours.
constexpr float kCyclePlaceRow = 232;
// Wide enough that the note under each of a card's two rewards keeps a long word, as "acampamento", readable.
constexpr float kCycleSlotWidth = 240;
constexpr float kCycleSlotHeight = 222;
// A card of two rewards: the width of each reward's column and the gap between the two, together as wide as the
// card inside its edges.
constexpr float kCycleRewardGap = 12;
// (240 - 16 - 12) / 2 = 106 for each reward.
constexpr float kCycleRewardWidth = (kCycleSlotWidth - 16 - kCycleRewardGap) / 2;
// The array index is the place number. StartAnimation sends the card at entry n to entry n - 1, so
// entries next to each other here must also be neighbours on screen, or cards would slide across
// one another.
constexpr std::array<Vec2, CycleGiftPanelBase::kPlaces> kCyclePlacePositions = {
    {{-kCyclePlaceColumn, kCyclePlaceRow / 2},
     {-kCyclePlaceColumn, -kCyclePlaceRow / 2},
     {0, -kCyclePlaceRow / 2},
     {0, kCyclePlaceRow / 2},
     {kCyclePlaceColumn, kCyclePlaceRow / 2},
     {kCyclePlaceColumn, -kCyclePlaceRow / 2}}};
// Works out to (254, -466), straight below the last place, so the incoming card moves up in a
// vertical line.
constexpr Vec2 kCycleEndPosition = {kCyclePlaceColumn, -kCyclePlaceRow / 2 - 350};
// Room around the cards inside the row's clip, for their edges and the badges at their corners.
constexpr float kCycleClipMargin = 8;

constexpr float kCycleShrinkSeconds = 0.5f;
// Counted from the start of the sequence, like the shrinking, which ends at 0.5. It must stay
// later than that: in between, AnimationStepA moves the shrunken card to its waiting position,
// from where the slide picks it up. The whole run takes 1.6 seconds.
constexpr float kCycleSlideStart = 1;
constexpr float kCycleSlideSeconds = 0.6f;

constexpr const char* kCycleWonderLandPlaying = "Kivo/UIPanel_WonderLand_Playing";

void ShowCyclePart(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Gives null for a target outside these three, so the result has to be tested before it is used as
// a term, as ShowReward does.
const char* CycleAreaTerm(const std::string& target) {
    if (target == "main")
        return "Script/Event/GotoGarden";
    if (target == "event")
        return "Script/Event/GotoEventLevel";
    if (target == "both")
        return "Script/Event/GotoGardenAndLevel";
    return nullptr;
}

// Rounds where a cast would cut off: 0.125 becomes 12.5 and reads "13%", not "12%".
std::string CycleValueText(float value) {
    return Concat(std::lround(value * 100), "%");
}

// A card's first two rewards: only those are shown and granted.
std::pair<std::optional<RewardPack>, std::optional<RewardPack>> CycleFirstRewards(const Cycle3Pack& card) {
    std::pair<std::optional<RewardPack>, std::optional<RewardPack>> shown;
    // A card without a reward list gives two empty values, as does an empty list. The second is
    // set only along with the first, so a caller that finds the first empty need not look at the
    // second.
    if (!card.rewards)
        return shown;
    const std::vector<RewardPack>& rewards = card.rewards->Rewards;
    if (!rewards.empty())
        shown.first = rewards[0];
    if (rewards.size() >= 2)
        shown.second = rewards[1];
    return shown;
}

} // namespace

// --- A card place ---

namespace {

// A template, so that both slot classes are built with the same parts. The grid for one reward and
// the grid for two are both made here, because a place is filled again with other cards and Info
// then chooses between them.
template <class Slot>
void BuildCycleSlot(PanelBuilder<Slot>& ui, bool spendingPoints) {
    const UiNode place = ui.Size(kCycleSlotWidth, kCycleSlotHeight).Box("Place", kCycleSlotWidth, kCycleSlotHeight);
    ui->back = place.Object();
    ui->back_1 = place.Image("Back1", "Floor2").Size(kCycleSlotWidth, kCycleSlotHeight);
    // The lighter well holds the rewards with the notes under them, down to a little above the button: a note's
    // second line ran across its lower edge, and a note as wide as the card across its sides.
    ui->back_2 = place.Image("Back2", "Floor2").Size(kCycleSlotWidth - 12, 124).At(0, 27).Alpha(0.55f);
    // Where a reward goes reads on two short lines rather than shrunk onto one, and its second line keeps a clear gap
    // above the button, as in the languages where it takes two.
    const UiNode one = place.Column("OneGrid").Gap(0).At(0, 42);
    // Passes the reward's number and not its name: the icon outlives the card it was first filled
    // with, and ExplainReward looks up the name at the moment of the tap.
    ui->icon = GameUi::Icon(one, "Icon", 72).OnClick([slot = ui.Panel()] {
        if (slot)
            slot->ExplainReward(1);
    });
    ui->numLabel = one.Number("Num").FontSize(26);
    ui->areaLabel = one.Small("", "Area").FontSize(18).MaxSize(kCycleSlotWidth - 16, 44);
    ui->oneGrid = one.Object();
    // Two rewards share the card, each in a column of its own width with a clear gap between them, so that
    // the notes of where they go wrap within their own reward instead of running into each other.
    const UiNode two = place.Row("TwoGrid").Gap(kCycleRewardGap).At(0, 38).Hidden();
    for (int which = 1; which <= 2; ++which) {
        const UiNode column = two.Column("Reward" + ToText(which)).Gap(0).Width(kCycleRewardWidth);
        const auto view = GameUi::Icon(column, "Icon", 72).OnClick([slot = ui.Panel(), which] {
            if (slot)
                slot->ExplainReward(which);
        });
        const Ref<Label> count = column.Number("Num").FontSize(22);
        const Ref<Label> area = column.Small("", "Area").FontSize(16).MaxSize(kCycleRewardWidth, 40);
        (which == 1 ? ui->icon_1 : ui->icon_2) = view;
        (which == 1 ? ui->numLabel_1 : ui->numLabel_2) = count;
        (which == 1 ? ui->areaLabel_1 : ui->areaLabel_2) = area;
    }
    ui->twoGrid = two.Object();
    const UiNode buy = place.Button("Buy", "UI/Btn/Free", &UIPanel_CycleGiftSlot::ClickBuyBtnEvent, ButtonStyle::Blue)
                           .Size(178, 64)
                           .At(0, -72);
    // A narrow button that may also hold the ad's icon: less margin leaves its word room to read.
    buy.Padding(14, 5);
    ui->buyBtn = buy.Get<Button>();
    ui->buyLabel = buy.Object()->template GetComponentInChildren<Label>();
    // Its word in proportion to a plate lower than a dialog's buttons, so that "already received" fits as "free" does.
    UiNode(ui->buyLabel->Object()).FontSize(28);
    // In the button's row, before its word, so that a long word makes room for it.
    ui->adObj = buy.Image("Ad", "Icon_Ad", 36).Object();
    ui->adObj->SetAsFirstSibling();
    // Info hides and shows this mark later, and does so only if the owner's ShowsSpendingPoints()
    // is true.
    if (spendingPoints)
        UI_CumulativePoint::AddTo(buy);
    ui->lockObj = place.Image("Lock", "Icon_Lock", 44).Anchor(Side::TopLeft, 4, 4).Hidden().Object();
    const UiNode tip = place.Pill("Tip").Anchor(Side::TopRight, 2, 4).Hidden();
    ui->tipLabel = tip.Number("Value").FontSize(22);
    ui->tipBG = tip.Object();
}

} // namespace

void UIPanel_CycleGiftSlot::Build(PanelBuilder<UIPanel_CycleGiftSlot>& ui) {
    BuildCycleSlot(ui, true);
}

void UIPanel_CycleGiftSlot_Special::Build(PanelBuilder<UIPanel_CycleGiftSlot_Special>& ui) {
    BuildCycleSlot(ui, false);
}

// Fills the place anew for any card, so whatever an earlier card or SetFinished left behind has to
// be reset here: the finished flag, the names, the button's style and whether it can be pressed.
// For a taken card SetFinished must therefore be called after Info, as ShowCard does; the other
// way round its changes would be lost.
void UIPanel_CycleGiftSlot::Info(bool, int index, bool isCurrent, const std::string& cardType, int cardPayId,
                                 const std::optional<RewardPack>& first, const std::optional<RewardPack>& second,
                                 float tip, bool isHighPanel) {
    payId = cardPayId;
    type = cardType;
    cardIndex = index;
    item1 = first;
    item2 = second;
    isFinish = false;
    shownName1.clear();
    shownName2.clear();
    // Two rewards use the double grid and one uses the single grid. With none, both grids are
    // hidden, which is how ShowCard draws a place that has no card.
    const bool both = first && second;
    ShowCyclePart(twoGrid, both);
    ShowCyclePart(oneGrid, !both && first);
    if (both) {
        ShowReward(*first, icon_1, numLabel_1, areaLabel_1, shownName1);
        ShowReward(*second, icon_2, numLabel_2, areaLabel_2, shownName2);
    } else if (first) {
        ShowReward(*first, icon, numLabel, areaLabel, shownName1);
    }
    if (isHighPanel) {
        for (const auto& view : {icon, icon_1, icon_2})
            view->GetComponent<Widget>()->SetDepth(41);
    }
    // Hidden first and shown again further down for a paid card, as the place may have held a paid
    // card before this one.
    const bool points = owner && owner->ShowsSpendingPoints();
    if (points)
        CumulativePaymentManager::TryHideCumulativePoint(buyBtn->Object());
    if (type == "pay") {
        buyLabel->SetText("???");
        // The store may answer after the place has changed. The price is dropped if the slot is
        // gone, if it now holds a card with another pay id, or if it is finished, where it would
        // overwrite the "received" text.
        const Ref<UIPanel_CycleGiftSlot> self = this;
        const int asked = payId;
        const auto answer = [self, asked](const std::string& price) {
            if (self && self->payId == asked && !self->isFinish)
                self->buyLabel->SetText(price);
        };
        // A known price is shown at once. The request below is made in either case, so a later
        // answer can still replace it.
        if (const auto known = Billing::tryGetPriceText(payId))
            answer(*known);
        Billing::AddToPriceInfoWaitSearchList(payId, [answer](const BillingPriceInfo& info) { answer(info.Price); });
        ShowCyclePart(adObj, false);
        if (points)
            CumulativePaymentManager::TryShowCumulativePoint(buyBtn->Object(), "CycleGift");
    } else {
        buyLabel->SetText(ScriptLocalization::Get("UI/Btn/Free"));
        ShowCyclePart(adObj, type == "ad" || type == "ads");
    }
    const char* floor = isCurrent ? "Floor1" : "Floor2";
    back_1->picture = floor;
    back_2->picture = floor;
    ShowCyclePart(lockObj, !isCurrent);
    Theme::SetStyle(buyBtn, isCurrent ? ButtonStyle::Green : ButtonStyle::Blue);
    buyBtn->SetInteractable(true);
    // A value of 0 means no badge. With a badge the single grid's note of where the reward goes is
    // hidden, while the notes of the double grid stay. This has to follow ShowReward, which
    // switches the note on.
    ShowCyclePart(tipBG, tip != 0);
    if (tip != 0) {
        tipLabel->SetText(CycleValueText(tip));
        ShowCyclePart(areaLabel->Object(), false);
    }
}

void UIPanel_CycleGiftSlot::ShowReward(const RewardPack& reward, Ref<Component_Kivo_DrawnObjectIcon> view,
                                       Ref<Label> count, Ref<Label> area, std::string& shownName) {
    // The name is kept as EventRewardName returns it, so that the icon drawn here and the window
    // opened by ExplainReward are about the same object.
    shownName = CycleGiftEntryBase::EventRewardName(reward.Name);
    const std::string prefab = UIGlobal::GetGiftRewardShowPrefabName(shownName);
    // A refill with the same picture, as on a plain refresh, does not draw the icon again.
    if (view->PrefabNameOfDrawnObject() != prefab)
        view->Show(prefab);
    count->SetText(Format("x{0}", reward.Num));
    ShowCyclePart(area->Object(), true);
    if (const char* term = CycleAreaTerm(reward.Target()))
        area->SetText(ScriptLocalization::Get(term));
}

// Info clears both names before filling them, so a place without that reward has an empty name and
// the tap does nothing.
void UIPanel_CycleGiftSlot::ExplainReward(int which) {
    const std::string& name = which == 2 ? shownName2 : shownName1;
    if (!name.empty())
        UIGlobal::ShowDrawnObjectInfoWindow(name);
}

// Leaves the rewards in view, so a taken card still shows what it gave. The flag also makes a
// price that arrives late be ignored, and keeps ClickBuyBtnEvent from showing its notice.
void UIPanel_CycleGiftSlot::SetFinished() {
    isFinish = true;
    Theme::SetStyle(buyBtn, ButtonStyle::Blue);
    buyBtn->SetInteractable(false);
    buyLabel->SetText(ScriptLocalization::Get("TaskResult/Received"));
    ShowCyclePart(lockObj, false);
    ShowCyclePart(adObj, false);
}

// Checks that the card may be taken, sorts its rewards, then follows the card's type. The sorting
// comes before the branch because the free, ad and pay routes all need the same lists.
void UIPanel_CycleGiftSlot::ClickBuyBtnEvent() {
    if (!owner)
        return;
    CycleGiftEntryBase& glue = owner->Glue();
    const int current = owner->Gift() ? owner->Gift()->CurrentIndex() : -1;
    const bool canBuy = owner->ShownType() == CycleEventType::CycleSpecial
                            ? CycleGiftSpecialEntry::Instance()->CanBuy(cardIndex)
                            : CycleGiftConfig::Instance()->CanBuy(cardIndex);
    if (!canBuy) {
        // The notice is for a card that is neither finished nor the current one. If the current
        // card itself is refused, the tap passes in silence. Without an activity current is -1,
        // which matches no place.
        if (!isFinish && cardIndex != current)
            Hud::ShowNotice("Dialogs/Settings_OpenTipsButton", "Obj/Name/Cyclegift/Tips");
        return;
    }
    // During the slide the list's order and the places on screen do not agree yet; AnimationStepB
    // clears the flag once they do.
    if (owner->isMoving)
        return;
    std::vector<RewardPackItem> home, event;
    for (const std::optional<RewardPack>& reward : {item1, item2}) {
        if (!reward)
            continue;
        const std::string name = CycleGiftEntryBase::EventRewardName(reward->Name);
        const std::string& target = reward->Target();
        // "both" puts the full amount into each list and does not share it out: a reward of 3
        // gives 3 for the event and 3 for home, so the combined list holds two entries. Any target
        // other than "event" counts towards home, including one that CycleAreaTerm does not know.
        if (target == "event" || target == "both")
            event.emplace_back(name, reward->Num, glue.GetEventID(), "");
        if (target != "event")
            home.emplace_back(name, reward->Num, Level::LevelHomeID, "");
    }
    std::vector<RewardPackItem> all = home;
    all.insert(all.end(), event.begin(), event.end());
    // Sorts the lists by where the player stands: at home the home rewards are for this area and
    // the code is -2, in an event it is the reverse with -1. Anywhere else both lists stay empty
    // and the code 0, and the rewards travel in the combined list alone.
    std::vector<RewardPackItem> thisArea, otherArea;
    int splitCode = 0;
    if (PlayState::InAHomeArea()) {
        thisArea = home;
        otherArea = event;
        splitCode = -2;
    } else if (PlayState::InAnEventArea()) {
        thisArea = event;
        otherArea = home;
        splitCode = -1;
    }
    if (type == "free") {
        owner->ClaimCard(cardIndex, thisArea, otherArea, all, splitCode);
    } else if (type == "ad" || type == "ads") {
        // Slot and panel may both go away while the ad plays. The callback therefore holds its own
        // copies of the lists, the index and the event type, and tests both references before
        // using them.
        const Ref<UIPanel_CycleGiftSlot> self = this;
        const Ref<CycleGiftPanelBase> panel = owner;
        const int index = cardIndex;
        const CycleEventType shown = owner->ShownType();
        AdManager::PlayAd(ADTag::CycleGift, [self, panel, index, shown, thisArea, otherArea, all, splitCode] {
            const int claimed = self ? self->cardIndex : index;
            if (panel) {
                panel->ClaimCard(claimed, thisArea, otherArea, all, splitCode);
                return;
            }
            // The panel closed while the ad played: the card is still granted and claimed.
            CycleGiftActivity* gift = CycleGiftConfig::ActivityOf(shown);
            // Asked a second time, since the activity may have ended or moved on during the ad.
            // Without this a card no longer due would still be granted.
            if (!gift || !gift->CanBuy(claimed))
                return;
            CycleGiftEntryBase::GiveCardRewards(thisArea, otherArea, all, splitCode,
                                                CycleGiftEntryBase::RewardTitle(gift->TitleTerm()), {});
            if (gift->ClaimReward(claimed))
                CycleGiftEntryBase::TrackClaim(shown, claimed);
        });
    } else if (type == "pay") {
        // An empty id means that the shown type has no purchase of its own, and nothing is
        // started.
        const std::string saveId = owner->PurchaseSaveID();
        if (saveId.empty())
            return;
        // The rewards are left with the activity's entry before the purchase begins.
        // TryMakePurchase gets no callback here, so the slot takes no part in the delivery and may
        // be gone by then.
        if (owner->ShownType() == CycleEventType::CycleSpecial)
            CycleGiftSpecialEntry::Instance()->SetReward(thisArea, otherArea, all, cardIndex, splitCode);
        else
            CycleGiftConfig::Instance()->SetReward(thisArea, otherArea, all, cardIndex, splitCode);
        const auto product = MakeShared<PremiumCurrencyPackDefinition>(saveId, ToText(payId), 0.0f);
        // The order carries the card's rewards, so that one delivered at a later start still pays.
        product->RewardPackList = all;
        Billing::TryMakePurchase(product);
    } else {
        Log::Error("[UIPanel_CycleGiftSlot][ClickBuyBtnEvent] cyclePack.type:" + type);
    }
}

// --- What the panels share ---

CycleGiftActivity* CycleGiftPanelBase::Gift() const {
    // Looked up at each call and not stored, so every caller has to be ready for null.
    return CycleGiftConfig::ActivityOf(ShownType());
}

// addSlot lets each panel create its own slot class while the list holds the common one. Slots are
// added in the order of the places, so items[n] stands at pos[n]; the refresh and the slide both
// rely on that.
void CycleGiftPanelBase::BuildPanel(const UiNode& body, CycleGiftPanelBase& panel,
                                    Ref<UIPanel_CycleGiftSlot> (*addSlot)(const UiNode&, const std::string&)) {
    panel.titleLabel = body.Find("Title").Get<Label>();
    const UiNode clock = body.Pill("Clock").Gap(8);
    clock.Image("Icon", "Icon_Clock", 40);
    panel.countdownLabel = clock.Number("Time").FontSize(28);
    // The row clips its cards: the card that comes in after a claim waits below the last place out of sight, and
    // slides up into it from the row's edge instead of showing under the panel's frame.
    const Ref<WidgetPanel> clip = SceneObject::Create("Cards", body.Object())->AddComponent<WidgetPanel>();
    clip->clips = true;
    // The width is 3 * 240 + 2 * 14 + 8 = 756 and the height 2 * 222 + 14 + 8 = 466, so the lower
    // edge lies 233 below the middle. The waiting card's centre is at -466 and its top edge at
    // -355, well out of sight.
    const UiNode cards = UiNode(clip->Object())
                             .Width(3 * kCycleSlotWidth + 2 * (kCyclePlaceColumn - kCycleSlotWidth) + kCycleClipMargin)
                             .Height(2 * kCycleSlotHeight + 14 + kCycleClipMargin);
    panel.highpanel = cards.Object();
    for (int place = 0; place < kPlaces; ++place) {
        const Ref<UIPanel_CycleGiftSlot> slot = addSlot(cards, "Card" + ToText(place));
        slot->owner = Ref<CycleGiftPanelBase>(&panel);
        UiNode(slot->Object()).At(kCyclePlacePositions[place].x, kCyclePlacePositions[place].y);
        panel.items.push_back(slot);
    }
    panel.pos = kCyclePlacePositions;
    panel.endPos = kCycleEndPosition;
}

void CycleGiftPanelBase::OnCreate() {
    // Only the panel that the panel system holds open under the claimed card's key slides.
    CycleGiftEntryBase::OnCardClaimed.Add(this, [this](const std::string& key) {
        if (Ref<PopupUIBase> open; key == Key() && UIManager::Instance()->TryGetUI(key, open) && open == this)
            StartAnimation();
    });
}

void CycleGiftPanelBase::InitPanel() {
    // Has to come first: for UIPanel_CycleGift it may select another row, and the state, the title
    // and the HUD dot below are all read from the selected row.
    MarkOpened();
    PopupUIBase::InitPanel();
    InitByDefaultFormat();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    SetMaskAction([self = Ref<CycleGiftPanelBase>(this)] {
        if (self)
            self->ClickCloseBtnEvent();
    });
    Glue().GetEventID();
    TakeState();
    if (titleLabel)
        titleLabel->SetText(ScriptLocalization::GetOrKey(CycleGiftEntryBase::RewardTitle(title)));
    SetHudDot();
}

void CycleGiftPanelBase::TakeState() {
    const CycleGiftActivity* gift = Gift();
    // Without an activity the card list is empty, so each place is drawn blank and finished. The
    // earliest possible end date makes Update close the panel the next time it checks.
    if (!gift) {
        title = CycleGiftEntryBase::kDefaultTitle;
        currentIndex = 0;
        cycleGiftPacks.clear();
        endDate = DateTimeOffset::MinValue();
        return;
    }
    title = gift->TitleTerm();
    currentIndex = gift->CurrentIndex();
    cycleGiftPacks = gift->Cards();
    endDate = gift->EndDate();
}

// Raises the dot when the current card is of type "free" or "ad". It runs on opening, after each
// slide and on removal, so that the HUD follows the panel. If the index is outside the cards, the
// dot is left as it was.
void CycleGiftPanelBase::SetHudDot() {
    if (!Lists::HasIndex(cycleGiftPacks, currentIndex))
        return;
    const std::string& type = cycleGiftPacks[currentIndex].type;
    const bool dot = type == "ad" || type == "free";
    const auto main = CommonUISystem::MainPanel();
    if (!main)
        return;
    switch (ShownType()) {
    case CycleEventType::Cycle2: main->SetCycleGiftpip(dot); break;
    case CycleEventType::Cycle3: main->SetCycleGiftpip_2(dot); break;
    case CycleEventType::CycleSpecial: main->SetCycleGiftSpecialPip(dot); break;
    default: break;
    }
}

// Taken wins over current: in a short row the current card's number can come round again behind
// the end, and that second showing must not look ready to claim. A number outside the list gives a
// blank, finished place.
void CycleGiftPanelBase::ShowCard(const Ref<UIPanel_CycleGiftSlot>& slot, int card, bool isCurrent, bool taken) {
    if (!Lists::HasIndex(cycleGiftPacks, card)) {
        slot->Info(false, card, false, "", 0, std::nullopt, std::nullopt, 0, isOpenHighPanel);
        slot->SetFinished();
        return;
    }
    const Cycle3Pack& pack = cycleGiftPacks[card];
    const auto [first, second] = CycleFirstRewards(pack);
    slot->Info(false, card, isCurrent && !taken, pack.type, pack.payID, first, second, pack.value, isOpenHighPanel);
    if (taken)
        slot->SetFinished();
}

void CycleGiftPanelBase::OnRefresh() {
    if (const CycleGiftActivity* gift = Gift()) {
        currentIndex = gift->CurrentIndex();
        cycleGiftPacks = gift->Cards();
    }
    // Starts at the current card and goes round once. With 8 cards and index 5 the places show 5,
    // 6, 7 and then 0, 1, 2 as taken. The flag has to stay set after the wrap, because running
    // begins again from a low number and would no longer pass the test by itself.
    const int count = static_cast<int>(cycleGiftPacks.size());
    int running = currentIndex;
    bool taken = false;
    for (const Ref<UIPanel_CycleGiftSlot>& slot : items) {
        const int card = running >= count ? running - count : running;
        taken = taken || running >= count;
        ShowCard(slot, card, card == currentIndex, taken);
        running = card + 1;
    }
}

void CycleGiftPanelBase::Update() {
    if (!WholeSecondPassed(timer))
        return;
    // Worked out anew from the server's time at each check, so the countdown cannot drift and a
    // changed device clock does not matter. A span of exactly zero already closes the panel.
    updateSpan = endDate.UtcDateTime() - TimeSystem::ServerUtcNow();
    if (updateSpan <= TimeSpan()) {
        if (!IsClosing())
            ClickCloseBtnEvent();
        return;
    }
    countdownLabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(updateSpan));
}

void CycleGiftPanelBase::ClaimCard(int index, const std::vector<RewardPackItem>& thisArea,
                                   const std::vector<RewardPackItem>& otherArea, const std::vector<RewardPackItem>& all,
                                   int splitCode) {
    CycleGiftActivity* gift = Gift();
    const std::string term = gift ? gift->TitleTerm() : CycleGiftEntryBase::kDefaultTitle;
    const char* key = Key();
    // Holds the key and not the panel, because it may run much later, when the rewards panel
    // closes. It looks up whatever is open under that key then, and does nothing if the panel has
    // been closed.
    const Action<> slide = [key] {
        Ref<PopupUIBase> popup;
        if (UIManager::Instance()->TryGetUI(key, popup))
            if (const auto panel = popup.As<CycleGiftPanelBase>())
                panel->StartAnimation();
    };
    CycleGiftEntryBase::GiveCardRewards(thisArea, otherArea, all, splitCode, CycleGiftEntryBase::RewardTitle(term),
                                        slide);
    // The claim has to be recorded before the slide starts, as StartAnimation reads the new index
    // from the activity. Tracking follows an accepted claim only.
    if (gift && gift->ClaimReward(index))
        CycleGiftEntryBase::TrackClaim(ShownType(), index);
    // Without rewards no rewards panel closes to start the slide.
    if (all.empty())
        slide();
}

// Shrinks the claimed card, lets AnimationStepA turn it into the incoming one, slides all six
// objects one place on, and lets AnimationStepB put the list in the same order. The callbacks test
// the panel because it may close midway.
void CycleGiftPanelBase::StartAnimation() {
    if (const CycleGiftActivity* gift = Gift())
        currentIndex = gift->CurrentIndex();
    isMoving = true;
    const Ref<CycleGiftPanelBase> self = this;
    const Ref<SceneObject> first = items[0]->Object();
    TweenHandle sequence = Tweens::Sequence(Object());
    sequence.Append(Tweens::ScaleTo(first, 0.0f, kCycleShrinkSeconds));
    sequence.AppendCallback([self] {
        if (self)
            self->AnimationStepA();
    });
    // Place 1 moves to pos[0], place 2 to pos[1] and so on; the former first card, by now below
    // the row, moves up to pos[5].
    for (int place = 1; place < kPlaces; ++place)
        sequence.Insert(kCycleSlideStart, Tweens::MoveToXY(items[place]->Object(), pos[place - 1], kCycleSlideSeconds));
    sequence.Insert(kCycleSlideStart, Tweens::MoveToXY(first, pos[kPlaces - 1], kCycleSlideSeconds));
    sequence.AppendCallback([self] {
        if (self)
            self->AnimationStepB();
    });
}

void CycleGiftPanelBase::AnimationStepA() {
    // Moves the shrunken card out of sight before giving it back its full size, ready to be filled
    // and slid in.
    const Ref<SceneObject> first = items[0]->Object();
    first->SetLocalPosition({endPos.x, endPos.y});
    first->SetLocalScale({1, 1, 1});
    // The card five places on, taken once it has wrapped past the end.
    const int count = static_cast<int>(cycleGiftPacks.size());
    // With 8 cards and a new index of 4 this is 9, so card 9 % 8 = 1 comes in, marked as taken,
    // just as OnRefresh would fill the last place. An empty list skips the remainder, which would
    // divide by zero.
    const int running = currentIndex + kPlaces - 1;
    ShowCard(items[0], count > 0 ? running % count : 0, false, running >= count);
}

void CycleGiftPanelBase::AnimationStepB() {
    // A, B, C, D, E, F becomes B, C, D, E, F, A, the order the objects already have on screen.
    // Setting the positions again brings each card exactly onto its place.
    std::rotate(items.begin(), items.begin() + 1, items.end());
    for (int place = 0; place < kPlaces; ++place)
        items[place]->Object()->SetLocalPosition({pos[place].x, pos[place].y});
    // Only the new first card is redrawn, to lose its lock and get the green button; the others
    // look the same one place further on.
    if (Lists::HasIndex(cycleGiftPacks, currentIndex))
        ShowCard(items[0], currentIndex, true, false);
    isMoving = false;
    SetHudDot();
}

void CycleGiftPanelBase::OnRemove() {
    SetHudDot();
    // The crawl tower's own HUD part comes back, when the panel was opened over its play panel.
    Ref<PopupUIBase> playing;
    if (const auto main = CommonUISystem::MainPanel();
        main && UIManager::Instance()->TryGetUI(kCycleWonderLandPlaying, playing))
        main->SetWonderLandPanel(true);
    PopupUIBase::OnRemove();
}

// --- Cycle gifts 2 and 3 ---

void UIPanel_CycleGift::Build(PanelBuilder<UIPanel_CycleGift>& ui) {
    const UiNode body = ui.TitledDialog(&UIPanel_CycleGift::ClickCloseBtnEvent, 800);
    BuildPanel(body, *ui.Panel(), [](const UiNode& parent, const std::string& name) {
        return Ref<UIPanel_CycleGiftSlot>(AddPart<UIPanel_CycleGiftSlot>(parent, name));
    });
}

CycleEventType UIPanel_CycleGift::ShownType() const {
    return CycleGiftConfig::Instance()->cycleEventType;
}

CycleGiftEntryBase& UIPanel_CycleGift::Glue() const {
    return *CycleGiftConfig::Instance();
}

// ClickBuyBtnEvent takes the empty result as a sign not to start a purchase.
std::string UIPanel_CycleGift::PurchaseSaveID() const {
    switch (ShownType()) {
    case CycleEventType::Cycle2: return "CycleGift";
    case CycleEventType::Cycle3: return "CycleGift3";
    default: return "";
    }
}

const char* UIPanel_CycleGift::Key() const {
    return CycleGiftConfig::PanelKey;
}

void UIPanel_CycleGift::MarkOpened() {
    // A panel that waited in the queue shows the row it was asked for, not the row opened since.
    if (const auto data = UIPanelData.As<UIPanelData_CycleGift>())
        CycleGiftConfig::Instance()->OpenPanel(data->type);
    // The stored key makes the event go out at the first opening only; later ones find it and skip
    // this.
    if (!MMUtils::HasKey(CycleGiftConfig::SaveId_IsShowedPanel)) {
        MMUtils::SetBool(CycleGiftConfig::SaveId_IsShowedPanel, true);
        ZoAnalyticsHelper::SendCustomEvent("firstopen_cyclegiftpanel");
    }
    MMUtils::SetString(CycleGiftConfig::SaveId_LastOpenDate, CycleGiftEntryBase::TodayText());
    SetPanel();
}

// Over the tower's play panel this one is lifted above it. The flag must be set before the slots
// are filled, since Info raises the icons by it; MarkOpened runs at the start of InitPanel for
// that too.
void UIPanel_CycleGift::SetPanel() {
    Ref<PopupUIBase> playing;
    if (!UIManager::Instance()->TryGetUI(kCycleWonderLandPlaying, playing))
        return;
    isOpenHighPanel = true;
    constexpr int kAboveTheTower = 82;
    GetComponent<Widget>()->SetDepth(kAboveTheTower);
}

// --- The special cycle gift ---

void UIPanel_CycleGift_Special::Build(PanelBuilder<UIPanel_CycleGift_Special>& ui) {
    const UiNode body = ui.TitledDialog(&UIPanel_CycleGift_Special::ClickCloseBtnEvent, 800);
    // The special slot is returned as the common slot type, so BuildPanel can treat both panels
    // alike.
    BuildPanel(body, *ui.Panel(), [](const UiNode& parent, const std::string& name) {
        return Ref<UIPanel_CycleGiftSlot>(AddPart<UIPanel_CycleGiftSlot_Special>(parent, name));
    });
}

CycleGiftEntryBase& UIPanel_CycleGift_Special::Glue() const {
    return *CycleGiftSpecialEntry::Instance();
}

const char* UIPanel_CycleGift_Special::Key() const {
    return CycleGiftSpecialEntry::PanelKey;
}

// There is no row to select here, as this panel has one activity. Its own stored key counts the
// first opening apart from that of the other panel.
void UIPanel_CycleGift_Special::MarkOpened() {
    if (!MMUtils::HasKey(CycleGiftSpecialEntry::SaveId_IsShowedPanel)) {
        MMUtils::SetBool(CycleGiftSpecialEntry::SaveId_IsShowedPanel, true);
        ZoAnalyticsHelper::SendCustomEvent("firstopen_cyclegiftspecialpanel");
    }
}
