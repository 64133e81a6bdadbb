/*
 * Shows the event's pass as a row of slots, one per configured level, with the time left and a
 * button to buy the gold track. `Refresh` reads the finished level from the map's data and the
 * paid counts from `NewYearPassManager`, and hands each slot its share through `Info`. A slot
 * keeps no progress of its own beyond that copy: a click on a due reward goes to the manager's
 * `Receive`, which pays all the rows due. `Update` runs the clock and closes the panel once the
 * event has ended.
 */
#include "game/minigame/host/UIPanel_NewYearPass.h"

#include "game/core/time/TimerSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/NewYearPassManager.h"
#include "game/minigame/host/UIPanel_VorivTwo.h"
#include "game/minigame/host/VorivTwoEnergy.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/VguiItemPanels.h"
#include "game/ui/text/ScriptLocalization.h"

using namespace MiniGame::VorivTwo;

REGISTER_PANEL("Vgui/UIPanel_NewYearPass", UIPanel_NewYearPass);
// `Refresh` makes its slots from this template, so it has to be registered under the same key.
REGISTER_TEMPLATE(UIPanel_NewYearPassSlot::kTemplate, UIPanel_NewYearPassSlot::Build);

namespace {

constexpr float kRewardIcon = 84;

// Empty when the board's panel is not up, so callers check it before use.
Ref<UIPanel_VorivTwo> PassBoard() {
    Ref<UIPanel_VorivTwo> board;
    UIManager::Instance()->TryGetUI("Vgui/UIPanel_VorivTwo", board);
    return board;
}

// Shows one or two rewards under `root`, each with its count; made again only when the names change.
void ShowRewards(Ref<SceneObject> root, Ref<SceneObject>& icons, std::string& shown, const std::string& first,
                 int firstNum, const std::string& second, int secondNum) {
    // Serves as the key of what is on show. The separator keeps the two names apart: "ab" with "c"
    // gives "ab|c", "a" with "bc" gives "a|bc".
    const std::string names = first + "|" + second;
    if (icons && shown == names)
        return;
    if (icons)
        Destroy(icons);
    // The row is made even when both names are empty, because `Info` walks the icons under it
    // afterwards.
    const UiNode row = UiNode(root).Row("Icons").Gap(4);
    icons = row;
    shown = names;
    for (const auto& [name, num] : {std::pair{first, firstNum}, std::pair{second, secondNum}}) {
        if (name.empty())
            continue;
        const UiNode box = row.Box(name, kRewardIcon, kRewardIcon);
        AssetSystem::ShowIcon(name, box, kRewardIcon - 8);
        box.Number("Count", Format("x{0}", num)).FontSize(26).Anchor(Side::BottomRight, 0, 0);
    }
}

} // namespace

// Lays out a gold card on top, the level's badge in the middle and a free card below. The glows,
// check marks and trophy start hidden, and `Info` decides which of them show.
void UIPanel_NewYearPassSlot::Build(Ref<SceneObject> root) {
    MakePanelRoot(root);
    const Ref<UIPanel_NewYearPassSlot> slot = root->AddComponent<UIPanel_NewYearPassSlot>();
    const UiNode column = UiNode(root, slot).Column("Slot").Gap(8).Width(200);
    const UiNode gold = column.Card("Gold").Size(190, 150).OnClick([slot] { slot->ClickGold(true); });
    slot->goldReadyBack = gold.Image("Ready", Picture("VorivTwoGlow"), 150).Hidden();
    slot->goldRoot = gold.Box("Rewards", 180, 100);
    slot->lockObj = gold.Image("Lock", Picture("Icon_Lock"), 44).Anchor(Side::TopRight, -4, 4);
    slot->finishGoldObj = gold.Image("Done", Picture("Icon_Check"), 56).Hidden();
    const UiNode level = column.Box("Level", 90, 70);
    slot->levelOffObj = level.Image("Off", Picture("Icon_StarEmpty"), 70);
    slot->levelOnObj = level.Image("On", Picture("VorivTwoStar"), 70);
    slot->finallyImageObj = level.Image("Final", Picture("Icon_Trophy"), 70).Hidden();
    slot->levelLabel = level.Number("LevelNumber").FontSize(30);
    const UiNode normal = column.Card("Normal").Size(190, 150).OnClick([slot] { slot->ClickNormal(true); });
    slot->normalReadyBack = normal.Image("Ready", Picture("VorivTwoGlow"), 150).Hidden();
    slot->normalRoot = normal.Box("Rewards", 180, 100);
    slot->finishNormalObj = normal.Image("Done", Picture("Icon_Check"), 56).Hidden();
    slot->goldPrefabLabel = slot->normalPrefabLabel = slot->levelLabel;
}

void UIPanel_NewYearPassSlot::Info(const std::string& goldPrefab, int goldNum, const std::string& goldPrefab2,
                                   int goldNum2, const std::string& normalPrefab, int normalNum,
                                   const std::string& normalPrefab2, int normalNum2, int level, int currentLevel,
                                   bool paid, bool receivedNormal, bool receivedGold, bool isLast) {
    nowlevel = currentLevel;
    // True once the level is reached, despite the name. With 5 levels finished, the slots of
    // levels 1 to 5 have it set and that of level 6 does not.
    isLock = nowlevel >= level;
    isPay = paid;
    isReceivedNormal = receivedNormal;
    isReceivedGold = receivedGold;
    levelOnObj->SetActive(isLock);
    levelOffObj->SetActive(!isLock);
    levelLabel->SetText(ToText(level + 1));
    // The last slot shows the trophy in place of a number, so its label is emptied after being
    // set.
    finallyImageObj->SetActive(isLast);
    if (isLast)
        levelLabel->SetText("");
    lockObj->SetActive(!isPay);
    // Both glows are put out first, as a slot is filled again on each refresh and may have been
    // glowing before.
    normalReadyBack->SetActive(false);
    goldReadyBack->SetActive(false);
    const auto shown = [](const std::string& name) {
        return name.empty() ? name : UIGlobal::GetGiftRewardShowPrefabName(name);
    };
    goldPrefabName = goldPrefab;
    goldPrefabName2 = goldPrefab2;
    normalPrefabName = normalPrefab;
    normalPrefabName2 = normalPrefab2;
    (void)shown;
    SetMarks();
    if (isLock) {
        // The glow means a reward waits to be claimed: the level is reached and its row not yet
        // paid. Gold also needs the track to be bought.
        normalReadyBack->SetActive(!isReceivedNormal);
        if (isPay)
            goldReadyBack->SetActive(!isReceivedGold);
    } else {
        levelLabel->SetColor(OnColor);
    }
    ShowRewards(goldRoot, m_goldIcons, m_goldShown, goldPrefab, goldNum, goldPrefab2, goldNum2);
    ShowRewards(normalRoot, m_normalIcons, m_normalShown, normalPrefab, normalNum, normalPrefab2, normalNum2);
    // Sets full alpha as well as the faded one, because the icons are kept between refreshes and
    // would stay faded when the counts start over.
    for (const Ref<Image>& image : m_normalIcons->GetComponentsInChildren<Image>(true))
        image->SetAlpha(isReceivedNormal ? 0.65f : 1);
    for (const Ref<Image>& image : m_goldIcons->GetComponentsInChildren<Image>(true))
        image->SetAlpha(isPay && isReceivedGold ? 0.65f : 1);
}

// Shared by `Info` and the clicks, so a claim is ticked off without waiting for the next refresh.
// Gold is never ticked while the track is unpaid.
void UIPanel_NewYearPassSlot::SetMarks() {
    finishNormalObj->SetActive(isReceivedNormal);
    finishGoldObj->SetActive(isPay && isReceivedGold);
}

// Gems, energy and empty places have no tip to open.
void UIPanel_NewYearPassSlot::ShowTip(const std::string& name) {
    if (name.empty() || name == "gems" || name == VorivTwoEnergy::kCurrencyName)
        return;
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_ShowTip_Vgui>(name));
}

// Claims when the reward is due, otherwise opens its tip.
void UIPanel_NewYearPassSlot::ClickNormal(bool isUp) {
    if (isLock && !isReceivedNormal) {
        isReceivedNormal = true;
        // Passes the finished level and not this slot's own, so one click pays every row due, on
        // the gold track too if it is bought. With 5 levels finished and 2 rows paid, a click on
        // level 3 pays levels 3, 4 and 5.
        NewYearPassManager::Instance()->Receive(nowlevel);
        SetMarks();
        return;
    }
    ShowTip(isUp ? normalPrefabName : normalPrefabName2);
}

void UIPanel_NewYearPassSlot::ClickGold(bool isUp) {
    // Until the gold track is bought, a click on a reached level falls through to the tip.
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
    const UiNode labels = tracks.Column("Labels").Gap(60).Width(150);
    labels.Text("Obj/VorivTwo/Pass/Gold", "GoldLabel").Tint(Theme::kGold);
    labels.Text("Obj/VorivTwo/Pass/Free", "FreeLabel");
    const UiNode scroll = tracks.ScrollRow("Rows", 420).Width(1180);
    ui->grid = scroll.Row("Grid").Gap(10);
    ui->slider = body.ProgressBar("Slider", 1200, 30);
    const UiNode buy = body.PriceButton("Buy", &UIPanel_NewYearPass::Buy, ButtonStyle::Green);
    // Keeps the label inside the button. `Refresh` finds the button again through the label's
    // parents.
    ui->btnText = Ref<PriceButton>(buy)->amount;
}

void UIPanel_NewYearPass::Hide() {
    UIManager::Instance()->HideUI(this);
}

void UIPanel_NewYearPass::OnInitUI() {
    VguiPanelBase::OnInitUI();
    // Switched off while the pass is open; `OnDisable` switches it back on, so the two must stay a
    // pair.
    if (const Ref<UIPanel_VorivTwo> board = PassBoard())
        board->SetTaskMask(false);
}

Routine UIPanel_NewYearPass::OnShowUI() {
    titleText->SetText(ScriptLocalization::Get("Obj/EventChineseNewYear/title"));
    proText->SetText(ScriptLocalization::Get("Dialogs/Competition_Dec_2017_Leaderboard_Reward"));
    // The slots are filled before the base's show is awaited, so the panel comes up with its
    // content.
    Refresh();
    co_await VguiPanelBase::OnShowUI();
}

void UIPanel_NewYearPass::OnDisable() {
    if (const Ref<UIPanel_VorivTwo> board = PassBoard())
        board->SetTaskMask(true);
}

void UIPanel_NewYearPass::Refresh() {
    // Takes the data from the record the panel was opened with. A record of another type leaves
    // the earlier data in place.
    if (const auto record = UIPanelData.As<UIPanelData_NewYearPass>()) {
        CurrentMapData = record->CurrentMapData;
        CurrentEventConfig = record->CurrentEventConfig;
    }
    if (!CurrentMapData || !CurrentEventConfig || !CurrentEventConfig->bpConfig)
        return;
    const auto pass = NewYearPassManager::Instance();
    const Ref<PriceButton> price = btnText->Object()->GetComponentInParent<PriceButton>();
    // A bought pass shows a plain text where the store's price stood.
    if (pass->IsPay)
        price->SetPrice(ScriptLocalization::Get("UI/Btn/Active"));
    else
        Billing::ShowPrice(btnText, CurrentEventConfig->bpConfig->pay_id);
    const int nowlevel = CurrentMapData->TaskFinishedLevel();
    const auto& rows = CurrentEventConfig->bpConfig->rewardPackItems;
    const int count = static_cast<int>(rows.size());
    // Levels count from 1 and rows from 0. With 3 free rows paid, indexes 0 to 2 are received,
    // which are levels 1 to 3.
    for (int level = 1; level <= count; ++level) {
        const int index = level - 1;
        // Slots are made only when missing and filled again on later refreshes.
        if (index >= static_cast<int>(slots.size()))
            slots.push_back(Templates::Instantiate(UIPanel_NewYearPassSlot::kTemplate, grid)
                                ->GetComponent<UIPanel_NewYearPassSlot>());
        const EventConfig1Reward& row = rows[index];
        slots[index]->Info(row.goldItemName, row.goldItemNum, row.goldItem2Name, row.goldItem2Num, row.normalItem1Name,
                           row.normalItem1Num, row.normalItem2Name, row.normalItem2Num, level, nowlevel, pass->IsPay,
                           index < pass->NowReceivedNormalCount, index < pass->NowReceivedGoldCount, level == count);
    }
    // 3 finished levels of 12 give 0.25; without the cast the integer division would give 0. An
    // empty table shows an empty bar.
    slider->SetValue(count > 0 ? static_cast<float>(nowlevel) / count : 0);
}

void UIPanel_NewYearPass::Update() {
    timer += Time::Delta();
    if (timer < 1)
        return;
    // Taking off one second, not setting zero, keeps the fraction, so the clock does not drift:
    // 1.02 leaves 0.02. `timer` starts at 1, so the first frame already fills the text.
    timer -= 1;
    if (!CurrentMapData || !CurrentMapData->TaskData)
        return;
    const DateTimeOffset end = CurrentMapData->TaskData->endTime;
    // Measured by the server's time, so the device's clock does not matter.
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    timeText->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(end - now));
    if (end < now)
        Hide();
}

void UIPanel_NewYearPass::Buy() {
    // A pass already bought cannot be ordered again from here.
    if (NewYearPassManager::Instance()->IsPay || !CurrentEventConfig || !CurrentEventConfig->bpConfig)
        return;
    const BPConfig& pass = *CurrentEventConfig->bpConfig;
    // The order carries no rewards of its own. The gold rows are paid by
    // `NewYearPassManager::PaySuccess` when the purchase is delivered.
    Billing::TryMakePurchase(
        PremiumCurrencyPackDefinition::Create(pass.id, ToText(pass.pay_id), std::vector<RewardPackItem>(), 0, 0));
}
