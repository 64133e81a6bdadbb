/*
 * Draws the pass as a scrolling row of slots, one for each reward row of the config, with a
 * progress bar under them. Refresh is the centre: it takes the map data and config from the
 * panel's record, makes missing slots from the template and hands each its rewards and state
 * through Info. A tap in a slot goes to ClickNormal or ClickGold, which claim through
 * NewYearPassManager or show a tip. Buy only starts the purchase; the paid state comes back
 * through OnPaid, which runs Refresh again. Update counts down to the event's end and then closes
 * the panel.
 */
#include "game/minigame/host/panels/UIPanel_NewYearPass.h"

#include "game/core/time/SecondTick.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/NewYearPassManager.h"
#include "game/minigame/host/VorivTwoEnergy.h"
#include "game/minigame/host/panels/UIPanel_NewYearPassWarming.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"
#include "game/minigame/host/panels/VguiItemPanels.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

using namespace MiniGame::VorivTwo;

// The key is the same string that UIPanelData_NewYearPass passes to its base, so the two have to
// change together.
REGISTER_PANEL("Vgui/UIPanel_NewYearPass", UIPanel_NewYearPass);
// Refresh instantiates its slots by this template key, and Build then puts the slot component on
// the new root.
REGISTER_TEMPLATE(UIPanel_NewYearPassSlot::kTemplate, UIPanel_NewYearPassSlot::Build);

namespace {

constexpr float kRewardIcon = 84;
constexpr float kTrackWidth = 190;
constexpr float kTrackHeight = 150;
// Slot width and gap are used twice, for the grid's layout and for the bar's length in Refresh, so
// that the end of the bar meets the edge of the last slot.
constexpr float kSlotWidth = 200;
constexpr float kSlotGap = 10;
constexpr float kLevelHeight = 70;
// The bar under the levels, 6 below them.
constexpr float kBarHeight = 24;
// A mini-game item stands a little smaller than its holder, the second of two smaller still.
constexpr float kItemScale = 0.7f;
// MakeIcon divides a scale by kItemScale, so the first item comes out at (84 + 16) * 0.7 / 0.7 =
// 100 and the second at 100 * 0.5 / 0.7, about 71.
constexpr float kSecondItemScale = 0.5f;
constexpr float kReceivedAlpha = 0.65f;

// Used on nodes that have just been given a click handler, to keep their Button so that
// BindButtons can set the handler anew later.
Ref<Button> ButtonOf(const UiNode& node) {
    return node.Object()->GetComponent<Button>();
}

} // namespace

// Builds the column from the top down: gold card, level mark, free card. The heights and gaps
// match the label column in UIPanel_NewYearPass::Build, so a change here needs the same change
// there.
void UIPanel_NewYearPassSlot::Build(Ref<SceneObject> root) {
    MakePanelRoot(root);
    const Ref<UIPanel_NewYearPassSlot> slot = root->AddComponent<UIPanel_NewYearPassSlot>();
    const UiNode column = UiNode(root, slot).Column("Slot").Gap(8).Width(kSlotWidth);
    // Builds one track's card and writes its parts into the slot's fields through the references.
    // Both layouts, for one reward and for two, are made at once, and ShowTrack later picks one.
    // The card is returned so that the gold track can add its lock.
    const auto fill = [&](const std::string& name, Ref<SceneObject>& ready, Ref<SceneObject>& single,
                          Ref<SceneObject>& singleIcon, Ref<Label>& singleLabel, Ref<SceneObject>& finish,
                          Ref<SceneObject>& two, Ref<SceneObject>& icon1, Ref<SceneObject>& icon2,
                          Ref<Label>& firstLabel, Ref<Label>& twoLabel, Ref<SceneObject>& frame,
                          Ref<SceneObject>& finishTwo) {
        const UiNode card = column.Card(name).Size(kTrackWidth, kTrackHeight);
        ready = card.Image("Ready", Picture("VorivTwoGlow"), kTrackHeight).At(0, 0).Hidden();
        const UiNode one = card.Box("Single", kTrackWidth - 16, kTrackHeight - 16).At(0, 0);
        single = one;
        singleIcon = one.Box("Icon", kRewardIcon + 16, kRewardIcon + 16).At(0, 6);
        singleLabel = one.Number("Count").FontSize(28).Anchor(Side::BottomRight, -6, 2);
        finish = one.Image("Done", Picture("Icon_Check"), 56).At(0, 0).Hidden();
        const UiNode pair = card.Box("Two", kTrackWidth - 16, kTrackHeight - 16).At(0, 0).Hidden();
        two = pair;
        // The frame is the pair itself, which makes it the parent of Icon2; ShowTrack relies on
        // that when it moves the second icon.
        frame = pair;
        icon1 = pair.Box("Icon1", kRewardIcon, kRewardIcon).At(-42, 10);
        icon2 = pair.Box("Icon2", kRewardIcon, kRewardIcon).At(42, 10);
        // Each count stands at the outer corner of its reward.
        firstLabel = pair.Number("Count1").FontSize(26).Anchor(Side::BottomLeft, 6, 2);
        twoLabel = pair.Number("Count2").FontSize(26).Anchor(Side::BottomRight, -6, 2);
        finishTwo = pair.Image("Done", Picture("Icon_Check"), 56).At(0, 0).Hidden();
        return card;
    };
    // Many of these arguments have the same type, so a swapped pair would still compile. Note the
    // labels: goldIconLabel_1 is the first reward's count and goldIconLabel the second's.
    const UiNode gold =
        fill("Gold", slot->goldReadyBack, slot->SingleGoldObj, slot->goldDrawnObjectIcon, slot->goldPrefabLabel,
             slot->finishGoldObj, slot->TwoGoldObj, slot->goldIcon_1, slot->goldIcon_2, slot->goldIconLabel_1,
             slot->goldIconLabel, slot->view_gold, slot->finishGoldTwoObj);
    // The gold card alone has a lock; Info shows it until the pass is paid.
    slot->lockObj = gold.Image("Lock", Picture("Icon_Lock"), 44).Anchor(Side::TopRight, -4, -4);
    // The flag tells which reward was tapped: true for a single reward or the first of two, false
    // for the second. It matters only for the tip, as a claim takes no account of it.
    slot->btnGold = ButtonOf(UiNode(slot->SingleGoldObj).OnClick([slot] { slot->ClickGold(true); }));
    slot->btnGold_up = ButtonOf(UiNode(slot->goldIcon_1).OnClick([slot] { slot->ClickGold(true); }));
    slot->btnGold_down = ButtonOf(UiNode(slot->goldIcon_2).OnClick([slot] { slot->ClickGold(false); }));
    const UiNode level = column.Box("Level", 90, kLevelHeight);
    slot->levelOffObj = level.Image("Off", Picture("Icon_StarEmpty"), 70);
    slot->levelOnObj = level.Image("On", Picture("VorivTwoStar"), 70);
    slot->finallyImageObj = level.Image("Final", Picture("Icon_Trophy"), 70).Hidden();
    slot->levelLabel = level.Number("LevelNumber").FontSize(30);
    fill("Normal", slot->normalReadyBack, slot->SingleNormalObj, slot->normalDrawnObjectIcon, slot->normalPrefabLabel,
         slot->finishNormalObj, slot->TwoNormalObj, slot->normalIcon_1, slot->normalIcon_2, slot->normalIconLabel_1,
         slot->normalIconLabel, slot->view_normal, slot->finishNormalTwoObj);
    slot->btnNormal = ButtonOf(UiNode(slot->SingleNormalObj).OnClick([slot] { slot->ClickNormal(true); }));
    slot->btnNormal_up = ButtonOf(UiNode(slot->normalIcon_1).OnClick([slot] { slot->ClickNormal(true); }));
    slot->btnNormal_down = ButtonOf(UiNode(slot->normalIcon_2).OnClick([slot] { slot->ClickNormal(false); }));
}

// The values follow the order of Track's members. The last two are references to the slot's own
// vectors, so an icon added through a Track, or through a copy of it, is kept by the slot.
UIPanel_NewYearPassSlot::Track UIPanel_NewYearPassSlot::GoldTrack() {
    return {SingleGoldObj,   TwoGoldObj,      goldDrawnObjectIcon, goldIcon_1, goldIcon_2, view_gold,
            goldPrefabLabel, goldIconLabel_1, goldIconLabel,       res_gold,   obj_gold};
}

UIPanel_NewYearPassSlot::Track UIPanel_NewYearPassSlot::NormalTrack() {
    return {SingleNormalObj,   TwoNormalObj,      normalDrawnObjectIcon, normalIcon_1, normalIcon_2, view_normal,
            normalPrefabLabel, normalIconLabel_1, normalIconLabel,       res_normal,   obj_normal};
}

// Fills the slot, and may run again on the same slot at each Refresh, so what depends on state is
// set both ways. `level` counts from 1, while `currentLevel` is the number of finished task levels
// and is the same for all slots.
void UIPanel_NewYearPassSlot::Info(const std::string& goldPrefab, int goldNum, const std::string& goldPrefab2,
                                   int goldNum2, const std::string& normalPrefab, int normalNum,
                                   const std::string& normalPrefab2, int normalNum2, int level, int currentLevel,
                                   bool paid, bool receivedNormal, bool receivedGold, bool isLast) {
    nowlevel = currentLevel;
    // isLock is true when the level has been reached: with 3 levels finished, slots 1 to 3 get
    // true and slot 4 gets false.
    isLock = nowlevel >= level;
    isPay = paid;
    isReceivedNormal = receivedNormal;
    isReceivedGold = receivedGold;
    levelOnObj->SetActive(isLock);
    levelOffObj->SetActive(!isLock);
    levelLabel->SetText(ToText(level + 1));
    // The last slot shows the trophy, and its number is emptied so that the two do not overlap.
    finallyImageObj->SetActive(isLast);
    if (isLast)
        levelLabel->SetText("");
    lockObj->SetActive(!isPay);
    // Both glows go off first, because an earlier call may have left them on; they come back below
    // just for a reached level with a reward still to claim.
    normalReadyBack->SetActive(false);
    goldReadyBack->SetActive(false);
    // An empty name has to stay empty, since an empty second name is what tells SetMarks and
    // ShowTrack that the track has one reward.
    const auto shown = [](const std::string& name) {
        return name.empty() ? name : UIGlobal::GetGiftRewardShowPrefabName(name);
    };
    goldPrefabName = shown(goldPrefab);
    goldPrefabName2 = shown(goldPrefab2);
    normalPrefabName = shown(normalPrefab);
    normalPrefabName2 = shown(normalPrefab2);
    // Reads the names and flags stored above, so it cannot move ahead of them.
    SetMarks();
    if (isLock) {
        normalReadyBack->SetActive(!isReceivedNormal);
        if (isPay)
            goldReadyBack->SetActive(!isReceivedGold);
    } else {
        levelLabel->SetColor(OnColor);
    }
    ShowTrack(GoldTrack(), goldPrefabName, goldNum, goldPrefabName2, goldNum2, isPay && isReceivedGold);
    ShowTrack(NormalTrack(), normalPrefabName, normalNum, normalPrefabName2, normalNum2, isReceivedNormal);
    BindButtons();
}

// Chooses the layout, makes the icons on the first call and sets counts and fading on each call.
// Icons are kept after that, so later calls change the numbers and the alpha but not the pictures,
// even if they bring other names.
void UIPanel_NewYearPassSlot::ShowTrack(const Track& track, const std::string& first, int firstNum,
                                        const std::string& second, int secondNum, bool received) {
    const bool two = !second.empty();
    track.single->SetActive(!two);
    track.two->SetActive(two);
    // The icons of a track are made once a slot.
    if (track.res.empty() && track.obj.empty()) {
        if (!two) {
            MakeIcon(first, track.singleIcon, kItemScale, track);
        } else {
            MakeIcon(first, track.icon1, kItemScale, track);
            // If the second reward is a mini-game item, its icon moves from Icon2 to the frame and
            // becomes the first sibling there. Icon2 is itself a child of the frame, so its local
            // position can be copied as it stands.
            if (const Ref<SceneObject> icon = MakeIcon(second, track.icon2, kSecondItemScale, track);
                icon && VorivItemConfig::Find(second)) {
                icon->SetParent(track.frame, false);
                icon->SetLocalPosition(track.icon2->LocalPosition());
                icon->SetAsFirstSibling();
            }
        }
    }
    if (two) {
        track.firstLabel->SetText(Format("x{0}", firstNum));
        track.twoLabel->SetText(Format("x{0}", secondNum));
    } else {
        track.singleLabel->SetText(Format("x{0}", firstNum));
    }
    // Fades the icons of a claimed reward and brings the rest back to full alpha. A null entry is
    // skipped, as MakeIcon stores what ShowIcon returned without checking it.
    for (const std::vector<Ref<SceneObject>>* icons : {&track.res, &track.obj})
        for (const Ref<SceneObject>& icon : *icons)
            if (icon)
                for (const Ref<Graphic>& graphic : icon->GetComponentsInChildren<Graphic>(true))
                    graphic->SetAlpha(received ? kReceivedAlpha : 1);
}

// Makes an icon under `parent` and files it in the track's list for items or for main-game
// objects. An empty name gives a null result and stores nothing. `scale` applies to items alone;
// other rewards get 84 whatever is passed.
Ref<SceneObject> UIPanel_NewYearPassSlot::MakeIcon(const std::string& name, Ref<SceneObject> parent, float scale,
                                                   Track track) {
    if (name.empty())
        return {};
    const bool item = static_cast<bool>(VorivItemConfig::Find(name));
    // A mini-game item is its own picture; anything else shows the main game's object.
    const Ref<SceneObject> icon =
        AssetSystem::ShowIcon(name, parent, item ? (kRewardIcon + 16) * scale / kItemScale : kRewardIcon);
    (item ? track.obj : track.res).push_back(icon);
    return icon;
}

// Info calls this each time, so the old handlers, Build's among them, are cleared before the new
// one is added. If they piled up, one tap would claim with the first handler and open a tip with
// the next, because the reward would by then be marked as received.
void UIPanel_NewYearPassSlot::BindButtons() {
    const auto rebind = [this](const Ref<Button>& button, void (UIPanel_NewYearPassSlot::*click)(bool), bool isUp) {
        button->onClick.Clear();
        button->onClick.Add(this, [this, click, isUp] { (this->*click)(isUp); });
    };
    rebind(btnNormal, &UIPanel_NewYearPassSlot::ClickNormal, true);
    rebind(btnNormal_up, &UIPanel_NewYearPassSlot::ClickNormal, true);
    rebind(btnNormal_down, &UIPanel_NewYearPassSlot::ClickNormal, false);
    rebind(btnGold, &UIPanel_NewYearPassSlot::ClickGold, true);
    rebind(btnGold_up, &UIPanel_NewYearPassSlot::ClickGold, true);
    rebind(btnGold_down, &UIPanel_NewYearPassSlot::ClickGold, false);
}

// Shows the check mark that belongs to the layout in use. A gold reward counts as claimed only on
// a paid pass, whatever isReceivedGold says.
void UIPanel_NewYearPassSlot::SetMarks() {
    const bool normalTwo = !normalPrefabName2.empty();
    const bool goldTwo = !goldPrefabName2.empty();
    finishNormalObj->SetActive(!normalTwo && isReceivedNormal);
    finishNormalTwoObj->SetActive(normalTwo && isReceivedNormal);
    finishGoldObj->SetActive(!goldTwo && isPay && isReceivedGold);
    finishGoldTwoObj->SetActive(goldTwo && isPay && isReceivedGold);
}

// Opens a tip for a reward, except for gems, the event's energy and an empty name, which a
// one-reward track has as its second.
void UIPanel_NewYearPassSlot::ShowTip(const std::string& name) {
    if (name.empty() || name == "gems" || name == VorivTwoEnergy::kCurrencyName)
        return;
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_ShowTip_Vgui>(name));
}

// Claims if the level is reached and the reward still open, and otherwise shows what the reward
// is. The flag is set before the manager is called, so a second tap falls through to the tip.
void UIPanel_NewYearPassSlot::ClickNormal(bool isUp) {
    if (isLock && !isReceivedNormal) {
        isReceivedNormal = true;
        // Passes the finished level, not the slot's own: a tap on slot 2 with 5 levels finished
        // sends 5. The marks set next are this slot's; the others change when Refresh runs Info on
        // them.
        NewYearPassManager::Instance()->Receive(nowlevel);
        SetMarks();
        return;
    }
    ShowTip(isUp ? normalPrefabName : normalPrefabName2);
}

// As ClickNormal, but an unpaid pass never claims here: the tap shows the tip instead.
void UIPanel_NewYearPassSlot::ClickGold(bool isUp) {
    if (isLock && !isReceivedGold && isPay) {
        isReceivedGold = true;
        NewYearPassManager::Instance()->Receive(nowlevel);
        SetMarks();
        return;
    }
    ShowTip(isUp ? goldPrefabName : goldPrefabName2);
}

void UIPanel_NewYearPass::Build(PanelBuilder<UIPanel_NewYearPass>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = ui.Sheet("MainGroup", "", &UIPanel_NewYearPass::Hide, 1500);
    ui->titleText = body.Heading("", "Title");
    const UiNode head = body.Row("Head").Gap(30);
    ui->proText = head.Text("", "Progress").Width(600);
    const UiNode clock = head.Pill("Clock").AsRow().Gap(8);
    clock.Image("ClockIcon", Picture("Theme_Clock"), 44);
    ui->timeText = clock.Number("TimeLeft").FontSize(32);
    const UiNode tracks = body.Row("Tracks").Gap(12);
    // Each track's name stands level with its row of cards, above the bar's room.
    const UiNode labels = tracks.Column("Labels").Gap(8).Width(150);
    // The box heights 150, 70 and 150 with gaps of 8 repeat those of a slot's column, which keeps
    // each name level with its cards.
    labels.Box("Gold", 150, kTrackHeight).Text("Obj/VorivTwo/Pass/Gold", "GoldLabel").Tint(Theme::kGold);
    labels.Box("Level", 150, kLevelHeight);
    labels.Box("Free", 150, kTrackHeight).Text("Obj/VorivTwo/Pass/Free", "FreeLabel");
    // The rows' column puts 6 + 24 = 30 under the cards. This column already adds a gap of 8
    // before the box, so the box takes the other 22.
    labels.Box("Bar", 150, 6 + kBarHeight - 8);
    // The bar runs under the rows and scrolls with them, a row's width for each level.
    const UiNode scroll = tracks.ScrollRow("Rows", 440);
    scroll.Up().Width(1180);
    const UiNode rows = scroll.Column("Levels").Gap(6);
    ui->grid = rows.Row("Grid").Gap(kSlotGap);
    // Starts one slot wide; Refresh sets the real width once it knows how many levels there are.
    const UiNode bar = rows.ProgressBar("Slider", kSlotWidth, kBarHeight);
    ui->sliderTransform = Ref<Widget>(bar);
    ui->slider = Ref<::Slider>(bar);
    ui->view = body.Image("View", Picture("VorivTwoGlow"), 10).At(0, 0);
    const UiNode buy = body.PriceButton("Buy", &UIPanel_NewYearPass::Buy, ButtonStyle::Green);
    // Just the amount label is kept; Refresh finds the whole button again through the label's
    // parents.
    ui->btnText = Ref<PriceButton>(buy)->amount;
}

void UIPanel_NewYearPass::Hide() {
    UIManager::Instance()->HideUI(this);
}

// Makes the view image fully transparent and takes the mask off the board's tasks for as long as
// the pass is up. OnDisable puts the mask back. Either step is skipped when no board is open.
void UIPanel_NewYearPass::OnInitUI() {
    VguiPanelBase::OnInitUI();
    view->SetColor(Color(0, 0, 0, 0));
    if (const Ref<UIPanel_VorivTwo> board = UIPanel_VorivTwo::Shown())
        board->SetTaskMask(false);
}

// The content is filled in before the base class's show routine is awaited, so the slots and price
// are there when it begins.
Routine UIPanel_NewYearPass::OnShowUI() {
    titleText->SetText(ScriptLocalization::Get("Obj/EventChineseNewYear/title"));
    proText->SetText(ScriptLocalization::Get("Dialogs/Competition_Dec_2017_Leaderboard_Reward"));
    Refresh();
    co_await VguiPanelBase::OnShowUI();
}

void UIPanel_NewYearPass::OnDisable() {
    if (const Ref<UIPanel_VorivTwo> board = UIPanel_VorivTwo::Shown())
        board->SetTaskMask(true);
}

void UIPanel_NewYearPass::OnCreate() {
    // Only the pass's panel that the panel system holds open shows the payment.
    NewYearPassManager::OnPaid.Add(this, [this] {
        Ref<Oxa::UI::UIBase> open;
        if (UIManager::Instance()->TryGetUI(NewYearPassManager::kPanelKey, open) && open == this)
            Refresh();
    });
}

// Brings the whole panel up to date, on show and after a payment. The record's data is copied on
// each call; with no record of the right type the earlier data stays, and without a map, config or
// pass config nothing is drawn.
void UIPanel_NewYearPass::Refresh() {
    if (const auto record = UIPanelData.As<UIPanelData_NewYearPass>()) {
        CurrentMapData = record->CurrentMapData;
        CurrentEventConfig = record->CurrentEventConfig;
    }
    if (!CurrentMapData || !CurrentEventConfig || !CurrentEventConfig->bpConfig)
        return;
    const auto pass = NewYearPassManager::Instance();
    const Ref<PriceButton> price = btnText->Object()->GetComponentInParent<PriceButton>();
    // An owned gold track is a state, grey, that nothing more is bought from; until then the button sells it.
    GameUi::SetStyle(price, pass->IsPay ? UIBtnType::Grey : UIBtnType::Green);
    if (pass->IsPay)
        price->SetPrice(ScriptLocalization::Get("UI/Btn/Active"));
    else
        Billing::ShowPrice(btnText, CurrentEventConfig->bpConfig->pay_id);
    // This one number lights the slots, drives the bar and is what a claim sends on.
    const int nowlevel = CurrentMapData->TaskFinishedLevel();
    const auto& rows = CurrentEventConfig->bpConfig->rewardPackItems;
    const int count = static_cast<int>(rows.size());
    for (int level = 1; level <= count; ++level) {
        const int index = level - 1;
        // Slots are kept between calls and refilled, so a second Refresh makes new ones only for
        // rows that have none.
        if (index >= static_cast<int>(slots.size()))
            slots.push_back(Templates::Instantiate(UIPanel_NewYearPassSlot::kTemplate, grid)
                                ->GetComponent<UIPanel_NewYearPassSlot>());
        const EventConfig1Reward& row = rows[index];
        // Rewards are claimed in order from the first, so a count is enough: with
        // NowReceivedNormalCount at 2, indexes 0 and 1 show as claimed. The gold count works
        // alike.
        slots[index]->Info(row.goldItemName, row.goldItemNum, row.goldItem2Name, row.goldItem2Num, row.normalItem1Name,
                           row.normalItem1Num, row.normalItem2Name, row.normalItem2Num, level, nowlevel, pass->IsPay,
                           index < pass->NowReceivedNormalCount, index < pass->NowReceivedGoldCount, level == count);
    }
    // Five levels give 5 * (200 + 10) - 10 = 1040, the width of the cards with the gaps between
    // them. With no levels the bar keeps one slot's width of 200.
    sliderTransform->SetWidth(std::max(count, 1) * (kSlotWidth + kSlotGap) - kSlotGap);
    // The cast avoids integer division: 3 of 5 levels give 0.6, not 0. The check keeps an empty
    // pass from dividing by zero.
    slider->SetValue(count > 0 ? static_cast<float>(nowlevel) / count : 0);
}

// Runs about once a second, and not before the task data is there to give an end time.
void UIPanel_NewYearPass::Update() {
    if (!WholeSecondPassed(timer) || !CurrentMapData || !CurrentMapData->TaskData)
        return;
    if (ShowTimeLeftUntil(*timeText, CurrentMapData->TaskData->endTime))
        Hide();
}

// A paid pass cannot be bought again, and the grey button still calls this, so the check is made
// here. The definition carries the pass's id and pay_id and an empty reward list.
void UIPanel_NewYearPass::Buy() {
    if (NewYearPassManager::Instance()->IsPay || !CurrentEventConfig || !CurrentEventConfig->bpConfig)
        return;
    const BPConfig& pass = *CurrentEventConfig->bpConfig;
    Billing::TryMakePurchase(
        PremiumCurrencyPackDefinition::Create(pass.id, ToText(pass.pay_id), std::vector<RewardPackItem>(), 0, 0));
}
