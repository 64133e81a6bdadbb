/*
 * Shows the ad shop's tasks as rows, each with its rewards and a button that plays an ad. The
 * panel fetches the tasks from ADShopSystem, gives one to each row, and fetches them anew when the
 * server's UTC day ends. A row derives its button's state from the task and the shop's cooldown,
 * and counts down by itself while it waits. A finished ad is counted and saved first, then the
 * reward is tried, and then the row is redrawn. Rows come from a pool and must be returned to it
 * through CleanAll.
 */
#include "game/economy/ads/panels/UIPanel_ADShop.h"

#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UI_ADShop_Item", UI_ADShop_Item);

namespace {

Ref<ADShopSystem> Shop() {
    return ADShopSystem::Instance();
}

// Tolerates a null object, so callers can pass optional widgets without testing them.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void UI_ADShop_Item::Build(PanelBuilder<UI_ADShop_Item>& ui) {
    const auto card = ui.Size(840, 190).Card("Row").AsRow().Gap(16).Padding(20, 12);
    auto rewards = card.Row("Rewards").Gap(12).Width(470);
    // One handler per slot, in slot order. The array has kSlots entries, so raising kSlots needs
    // another ClickDrawnObject handler here.
    const UiHandler<> explain[kSlots] = {&UI_ADShop_Item::ClickDrawnObject1, &UI_ADShop_Item::ClickDrawnObject2,
                                         &UI_ADShop_Item::ClickDrawnObject3};
    for (int slot = 0; slot < kSlots; ++slot) {
        auto item = rewards.Slot("Item" + ToText(slot + 1), 140).OnClick(explain[slot]);
        // The three widget lists grow together, so the same slot number finds the container, icon
        // and count of one reward.
        ui->iconContainers.push_back(item);
        ui->drawnObjectIcons.push_back(GameUi::Icon(item, "Icon", 110));
        ui->countLabels.push_back(item.Number("Count").FontSize(28).Anchor(Side::BottomRight, 8, 6));
    }
    // Sized up front because SetItemInfo assigns by index; an empty name marks a slot that has
    // shown no reward yet.
    ui->drawnObjects.resize(kSlots);
    auto side = card.Column("Side").Gap(6);
    ui->watchTimesLabel = side.Small("", "WatchTimes");
    auto button = side.Box("Button", 300, 100);
    const UiNode main =
        button.Button("Main", "Script/RV_Watch", &UI_ADShop_Item::ClickBtn, ButtonStyle::Blue).MinSize(300, 0);
    ui->mainBtn = main;
    ui->btnLabel = main;
    // The video's mark, or the clock while the next watch waits, stands before the button's word.
    ui->adIcon = main.Image("AdIcon", "Icon_Ad", 44);
    ui->clockGO = main.Image("Clock", "Icon_Clock", 44).Hidden();
    // Both marks are moved in front of the label; RefreshBtnState shows one of them at a time.
    ui->adIcon->SetSiblingIndex(0);
    ui->clockGO->SetSiblingIndex(1);
    // The word shrinks so that the button keeps its width, clear of the badge on its corner.
    main.Find("Label").MaxSize(170);
    ui->pipGO = button.Badge("Pip").Anchor(Side::TopRight, -6, -6).Hidden();
}

void UI_ADShop_Item::SetItemInfo(const Shared<ADShop_Task>& shown) {
    task = shown;
    // The cooldown is read each time a task is set, so a changed setting reaches a reused row.
    interalSpan = Shop()->CoolDown();
    // A task without rewards has nothing to offer, so its row is hidden instead of drawn empty.
    if (!task || task->rewardItems.empty()) {
        Object()->SetActive(false);
        return;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots beyond the task's rewards are hidden: with two rewards, slots 0 and 1 are filled
        // and slot 2 disappears. Rewards beyond kSlots aren't drawn.
        const bool has = slot < Lists::Count(task->rewardItems);
        SetShown(iconContainers[slot], has);
        if (!has)
            continue;
        const RewardLine& reward = task->rewardItems[slot];
        // The name to show may differ from the one that is paid, so the shown name is kept for the
        // info window.
        drawnObjects[slot] = UIGlobal::GetGiftRewardShowPrefabName(reward.prefabName);
        // The icon is rebuilt only when its object changes, which spares the work when a row is
        // refreshed with the same rewards.
        if (drawnObjectIcons[slot]->PrefabNameOfDrawnObject() != drawnObjects[slot])
            drawnObjectIcons[slot]->Show(drawnObjects[slot]);
        countLabels[slot]->SetText(UIGlobal::GetGiftRewardShowCount(reward.prefabName, reward.count));
    }
    RefreshBtnState();
}

void UI_ADShop_Item::RefreshBtnState() {
    if (!task)
        return;
    // Finished is tested first, so a task that has had its last watch never shows a cooldown. What
    // is neither finished nor watchable now must be waiting.
    if (task->IsFinished())
        adShopItemState = ADShopItemState::FinishedState;
    else if (Shop()->CanWatch(*task))
        adShopItemState = ADShopItemState::NormalState;
    else
        adShopItemState = ADShopItemState::CountDownState;

    const bool normal = adShopItemState == ADShopItemState::NormalState;
    const bool counting = adShopItemState == ADShopItemState::CountDownState;
    GameUi::SetStyle(mainBtn, normal ? UIBtnType::Blue : UIBtnType::Grey);
    // Grey buttons stand still; only one that can be clicked to effect is animated.
    mainBtn->animates = normal;
    SetShown(pipGO, normal);
    SetShown(adIcon, !counting);
    SetShown(clockGO, counting);
    // While counting, the label belongs to the countdown, and writing the word here would
    // overwrite the time.
    if (!counting)
        btnLabel->SetText(ScriptLocalization::Get("Script/RV_Watch"));
    // The caption is followed directly by the numbers, as in "1/3" for one watch made of three
    // needed.
    watchTimesLabel->SetText(Format("{0}{1}/{2}", ScriptLocalization::Get("Script/RV_Shop_WatchNum"),
                                    task->ShownWatchCount(), task->needwatchTimes));
    if (counting)
        SetCountDown();
    else
        startCountDown = false;
}

void UI_ADShop_Item::SetCountDown() {
    DateTime last;
    // Without a recorded last watch there is no moment to count from, so the countdown stays off.
    if (Shop()->CanWatch(*task) || !AdManager::TryGetLastWatchDateTime(task->AdKey(), last)) {
        startCountDown = false;
        return;
    }
    // The cooldown runs from the last watch: watched at 10:00 with a span of 5 minutes, the row is
    // due at 10:05 server time.
    endDateTime = last + interalSpan;
    timer = 1;
    startCountDown = true;
}

void UI_ADShop_Item::Update() {
    if (!startCountDown)
        return;
    // The label changes in whole seconds, so frames in between skip the formatting.
    if (!WholeSecondPassed(timer))
        return;
    const TimeSpan left = endDateTime - TimeSystem::ServerUtcNow();
    if (left < TimeSpan::Zero()) {
        btnLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(TimeSpan::Zero()));
        // Cleared before the refresh, not after it: if the shop still refuses a watch,
        // RefreshBtnState starts a new countdown, and clearing the flag later would stop it.
        startCountDown = false;
        RefreshBtnState();
        return;
    }
    btnLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(left));
}

void UI_ADShop_Item::ClickBtn() {
    // The shop is asked again because the drawn state may be older than the click.
    if (!task || adShopItemState != ADShopItemState::NormalState || !Shop()->CanWatch(*task))
        return;
    // With no ad ready the offer is remembered, and made again by the notice bar once one has loaded.
    AdManager::PlayAd(ADTag::ADShop, task->RewardText(), task->taskKey, Bind(this, &UI_ADShop_Item::OnWatched));
}

void UI_ADShop_Item::OnWatched() {
    // A local copy keeps the task alive and fixed through the steps below, which save, pay and
    // redraw.
    const Shared<ADShop_Task> watched = task;
    if (!watched)
        return;
    const Ref<ADShopSystem> shop = Shop();
    // Looked up again by key because the tasks may have been redrawn while the ad ran. If the key
    // is gone, no watch is counted.
    if (const Shared<ADShop_Task> today = shop->FindTask(watched->taskKey)) {
        shop->lastWatchDateTime = TimeSystem::ServerUtcNow();
        // The time is stored under the task's ad key, the same key that SetCountDown reads, so the
        // redraw below can start the cooldown.
        AdManager::SaveAD_DateTime_ByServerTime(today->AdKey(), shop->lastWatchDateTime);
        ++today->todayTotalWatchADTimes;
        shop->SaveData();
    }
    // Comes after the count has been raised, so TryCollect judges the task with this watch
    // included.
    TryGiveReward(watched->taskKey);
    SetItemInfo(watched);
    ADShopSystem::OnTaskPaid.Raise();
}

void UI_ADShop_Item::TryGiveReward(const std::string& taskKey) {
    // Pays the rewards that the shop holds now for this key, and nothing if the task no longer
    // exists.
    if (const Shared<ADShop_Task> today = Shop()->FindTask(taskKey))
        Shop()->TryCollect(taskKey, today->rewardItems);
}

void UI_ADShop_Item::ClickDrawnObject(int slot) {
    // Ignores a slot that has never been filled, whose name is still empty.
    if (slot < Lists::Count(drawnObjects) && !drawnObjects[slot].empty())
        UIGlobal::ShowDrawnObjectInfoWindow(drawnObjects[slot]);
}

void UIPanel_ADShop::Build(PanelBuilder<UIPanel_ADShop>& ui) {
    const auto column = ui.FitContent().Gap(10);
    auto head = column.Row("Head").Gap(10);
    head.Image("Clock", "Icon_Clock", 40);
    ui->countDownLabel = head.Small("", "CountDown");
    const UiNode grid = column.ScrollColumn("Tasks", 560).Gap(12);
    ui->uiGrid = grid;
    ui->scrollView = grid.Up().Width(880);
    // Without tasks the message takes the list's place, wrapped within the page.
    ui->emptyLabel = column.Text("Script/RV_Shop_Empty", "Empty").Width(800).AlignText(TextAlign::Center).Hidden();
}

void UIPanel_ADShop::OnEnable() {
    RefreshUIItems(false);
    // Set before the routine starts, because its first pass reads the end at once.
    SetCountDownDate();
    StartRoutine(EverySecond(), "EverySecond");
}

void UIPanel_ADShop::OnDisable() {
    // Stopped by the same name that OnEnable gives it, so that reopening the tab doesn't leave two
    // loops running.
    StopRoutine("EverySecond");
}

void UIPanel_ADShop::SetCountDownDate() {
    // The next UTC midnight: at 21:30 one day is added, giving 21:30 tomorrow, and Date() cuts
    // that to 00:00 tomorrow.
    endDateTime = TimeSystem::ServerUtcNow().AddDays(1).Date();
}

Routine UIPanel_ADShop::EverySecond() {
    for (;;) {
        timeSpan = endDateTime - TimeSystem::ServerUtcNow();
        // Clamped for display only; timeSpan keeps its sign, which the test below needs.
        countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(std::max(timeSpan, TimeSpan::Zero())));
        // At exactly zero the label shows zero and the redraw waits for the next pass. The end
        // must then move on, or each later second would force another refresh.
        if (timeSpan < TimeSpan::Zero()) {
            RefreshUIItems(true);
            // The new day's tasks count down to the next midnight.
            SetCountDownDate();
        }
        co_await RealSeconds(1);
    }
}

void UIPanel_ADShop::RefreshUIItems(bool forceUpdate) {
    ADShopSystem::RefreshData(forceUpdate);
    const Ref<ADShopSystem> shop = Shop();
    // Rows are returned to the pool before the list is hidden, so none stays behind with an old
    // task.
    if (!shop->adShopTaskDict || shop->adShopTaskDict->empty()) {
        CleanAll();
        SetShown(scrollView->Object(), false);
        SetShown(emptyLabel, true);
        return;
    }
    SetShown(emptyLabel, false);
    SetShown(scrollView->Object(), true);
    // Rows are reused only when each task has one, and are then paired by the dictionary's order.
    // Finished tasks get no row below, so with five tasks of which one was finished there are four
    // rows, and four against five means a rebuild. A task finished while its row exists keeps the
    // row, in grey.
    if (!adShopItemList.empty() && Lists::Count(adShopItemList) == shop->adShopTaskDict->Count()) {
        int row = 0;
        for (const auto& [key, task] : *shop->adShopTaskDict)
            adShopItemList[row++]->SetItemInfo(task);
        return;
    }
    CleanAll();
    for (const auto& [key, task] : *shop->adShopTaskDict) {
        if (task->IsFinished())
            continue;
        const Ref<SceneObject> row = UIPoolManager::Spawn(kItemTemplate, uiGrid);
        const Ref<UI_ADShop_Item> item = row->GetComponent<UI_ADShop_Item>();
        item->SetItemInfo(task);
        adShopItemList.push_back(item);
    }
    uiGrid->SetActive(true);
    // A rebuilt list starts at its top; the reuse path above keeps the player's scroll position.
    if (scrollView)
        scrollView->ResetPosition();
}

void UIPanel_ADShop::CleanAll() {
    for (const Ref<UI_ADShop_Item>& item : adShopItemList) {
        if (!item)
            continue;
        // Hidden before it goes back to the pool, under the same template name it was spawned
        // with.
        item->Object()->SetActive(false);
        UIPoolManager::UnSpawn(kItemTemplate, item->Object());
    }
    // The references must go too, since the pool may hand these rows out again.
    adShopItemList.clear();
}
