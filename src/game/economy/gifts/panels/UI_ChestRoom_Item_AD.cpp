/*
 * Runs the room's daily chest: a random chest is picked once per UTC server day and given after
 * the day's number of ads. The start of the day, the ad count, the collected flag and the chest's
 * name are loaded at the first enabling and saved whenever they change. No day is begun before
 * server time is known; until then the card shows a locked look. SetItemInfo begins or resumes the
 * day and RefreshADCardState chooses the card's look, which is also where a watched ad ends, by
 * way of OnWatched and TryGiveRewardOrRefresh. Update ticks the countdown and calls back into
 * these two when it runs out.
 */
#include "game/economy/gifts/panels/UI_ChestRoom_Item_AD.h"

#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/persistence/records/files/FeatureRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/UI_ChestRoom_Item_AD", UI_ChestRoom_Item_AD);

namespace {

void ShowSlotPart(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void UI_ChestRoom_Item_AD::Build(PanelBuilder<UI_ChestRoom_Item_AD>& ui) {
    const auto card = ui.Size(310, 520).Card("Slot").Gap(8).Padding(12);
    ui->chestTitleLabel = card.Heading("Obj/Name/Ad_Chest", "Name").FontSize(30).OneLine().MaxSize(286);
    const auto stage = card.Box("Stage", 260, 220).OnClick(&UI_ChestRoom_Item_AD::ClickDrawnObject);
    stage.Image("Floor", "ChestRoom_Slot", 240);
    ui->drawnObjectIcon = GameUi::Icon(stage, "Icon", 190);
    ui->emptyIcon = stage.Image("Empty", "Ad_Chest", 150).Alpha(0.35f).Hidden();
    const auto bars = card.Column("Progress").Gap(6);
    const auto row = bars.Row("Bars").Gap(6);
    // One bar per ad of the day; at a limit of 3 they take 3 * 80 + 2 * 6 = 252, which fits the
    // card's 286.
    for (int i = 0; i < oneDayWatchADTimes; ++i)
        ui->sliderArray.push_back(row.ProgressBar("Bar" + ToText(i + 1), 80, 30));
    ui->progressLabel = bars.Number("Count", "0/3").FontSize(28);
    ui->sliderContainer = bars;
    const auto clock = card.Row("CountDown").Gap(6).Hidden();
    clock.Image("Clock", "Icon_Clock", 40);
    ui->countLabel = clock.Number("Time").FontSize(30);
    ui->countDownContainer = clock;
    const auto refresh = card.Column("Refresh").Gap(4).Hidden();
    ui->refreshTipLabel = refresh.Small("Script/RV_ChestRoom_Reset", "Tip").Width(270);
    ui->refreshBtnLabel = refresh.Number("Time").FontSize(30);
    ui->refreshContainer = refresh;
    card.Spacer();
    const UiNode button = card.Button("Watch", "Script/Rewarded_Ask_Confirm_Button",
                                      &UI_ChestRoom_Item_AD::ClickWatchAD, ButtonStyle::Green)
                              .Scale(0.85f);
    ui->watchADBtn = button;
    ui->watchADBtnLabel = button;
    // The video's mark stands before the button's word, which shrinks to keep the button on its card.
    ui->adIcon = button.Image("AdIcon", "Icon_Ad", 48);
    ui->adIcon->SetAsFirstSibling();
    // The word gets less room than on the other slots' buttons, since the 48 wide mark stands
    // beside it.
    button.Find("Label").MaxSize(210);
}

// The record is read once; later enablings go on with the fields in memory. Once server time has
// been had, getTime stays set and the card no longer waits for it.
void UI_ChestRoom_Item_AD::OnEnable() {
    if (!std::exchange(isInitData, true))
        LoadData();
    if (getTime || TimeSystem::IsGetServerSuccess()) {
        getTime = true;
        SetItemInfo();
        return;
    }
    // The locked look is set before asking, so an answer that comes at once is not painted over.
    FobidUI();
    const Ref<UI_ChestRoom_Item_AD> self = this;
    TimeSystem::TryExecuteWithServerTime([self] {
        // The answer may come after the card is gone, so the reference is checked before use.
        if (!self)
            return;
        self->getTime = true;
        self->SetItemInfo();
    });
}

void UI_ChestRoom_Item_AD::LoadData() {
    const Shared<SaveData_ChestRoom_ADChest> record = ZoSaveLoad::LoadChestRoomADChest();
    if (!record) {
        // The earliest date can't be today, so SetItemInfo begins a new day for a player without a
        // record.
        lastRefreshDateTime = DateTime::MinValue();
        return;
    }
    lastRefreshDateTime = record->lastWatchDateTime;
    todayIsCollected = record->todayIsCollected;
    todayWatchTimes = record->todayWatchTimes;
    todayPrefabName = record->todayPrefabName.value_or("");
}

void UI_ChestRoom_Item_AD::SaveData() {
    auto record = MakeShared<SaveData_ChestRoom_ADChest>();
    // The stored moment is when the day was begun, not when an ad was watched; AdManager keeps the
    // ad times under a key of its own.
    record->lastWatchDateTime = lastRefreshDateTime;
    record->todayIsCollected = todayIsCollected;
    record->todayWatchTimes = todayWatchTimes;
    record->todayPrefabName = todayPrefabName;
    ZoSaveLoad::SaveChestRoomADChest(record);
}

// Needs server time. Decides whether the saved day is still today: if so the stored chest and
// count go on, otherwise the day starts over with a new chest.
void UI_ChestRoom_Item_AD::SetItemInfo() {
    chestTitleLabel->SetText(ScriptLocalization::Get("Obj/Name/Ad_Chest"));
    const DateTime now = TimeSystem::ServerUtcNow();
    if (UIGlobal::IsDateTimeToday_ServerUtc(lastRefreshDateTime, now)) {
        if (todayIsCollected) {
            ShowSlotPart(emptyIcon, true);
            drawnObjectIcon->Clear();
            RefreshADCardState();
            return;
        }
        ShowSlotPart(emptyIcon, false);
    } else {
        ShowSlotPart(emptyIcon, false);
        // All four fields change together and are saved at once, so opening the room again on the
        // same day finds the same chest and does not draw another.
        todayIsCollected = false;
        lastRefreshDateTime = now;
        todayWatchTimes = 0;
        todayPrefabName = GetRandomReward([](int low, int high) { return Random::Range(low, high); });
        SaveData();
    }
    // A chest already on show is not drawn again.
    if (!todayPrefabName.empty() && drawnObjectIcon->PrefabNameOfDrawnObject() != todayPrefabName)
        drawnObjectIcon->Show(todayPrefabName);
    RefreshADCardState();
}

// With a range that leaves out its upper bound, the draws are 1 to 4 and 1 to 3, just what
// GetPrefabName accepts. A name without a definition becomes empty, and the card then offers no ad
// for that day.
std::string UI_ChestRoom_Item_AD::GetRandomReward(const std::function<int(int, int)>& range) {
    const int left = range(1, 5);
    const int right = range(1, 4);
    const std::string name = GetPrefabName(left, right);
    Shared<MatchObjectDefinition> definition;
    return MatchObjectDefinition::TryGetValue(name, definition) ? name : "";
}

// Both indexes count from 1: 2 and 3 give "Ad_Chest_B_T3", while 0 or 5 on the left gives an empty
// name.
std::string UI_ChestRoom_Item_AD::GetPrefabName(int leftIndex, int rightIndex) {
    static const char* const kinds[] = {"A_", "B_", "C_", "D_"};
    static const char* const tiers[] = {"T1", "T2", "T3"};
    if (leftIndex < 1 || leftIndex > 4 || rightIndex < 1 || rightIndex > 3)
        return "";
    return Concat("Ad_Chest_", kinds[leftIndex - 1], tiers[rightIndex - 1]);
}

// With a limit of 3, two ads fill the first two bars and read "2/3"; a count above the limit still
// reads "3/3".
void UI_ChestRoom_Item_AD::SetSlider(int watchTimes) {
    for (int i = 0; i < Lists::Count(sliderArray); ++i)
        sliderArray[i]->SetValue(i < watchTimes ? 1.0f : 0.0f);
    progressLabel->SetText(Format("{0}/{1}", std::min(watchTimes, oneDayWatchADTimes), oneDayWatchADTimes));
}

// Goes by the same key under which OnWatched stores the ad's time; the two must stay equal for the
// wait to work.
bool UI_ChestRoom_Item_AD::CoolDownPassed() {
    return AdManager::JustifyCanWatchADNow_ByServerTime(PlayerPref_ChestRoom_ADChest_Record, timeSpan,
                                                        TimeSystem::ServerUtcNow());
}

// Also turns the word and the video mark back on, as the collected look hides them.
void UI_ChestRoom_Item_AD::ShowButton(bool green, const std::string& term) {
    GameUi::SetStyle(watchADBtn, green ? UIBtnType::Green : UIBtnType::Grey);
    watchADBtn->animates = green;
    watchADBtnLabel->SetText(ScriptLocalization::Get(term));
    ShowSlotPart(watchADBtnLabel->Object(), true);
    ShowSlotPart(adIcon, true);
    m_canWatch = green;
}

bool UI_ChestRoom_Item_AD::ShowsEmptyLook() const {
    return emptyIcon && emptyIcon->IsActiveSelf();
}

// Picks the card's look from the fields and sets each part it relies on, so it can follow any
// earlier look. The checks run in order: collected, no chest to give, all ads watched, waiting
// after an ad, and last the free offer.
void UI_ChestRoom_Item_AD::RefreshADCardState() {
    SetSlider(todayWatchTimes);
    ShowSlotPart(refreshContainer, false);
    if (todayWatchTimes >= oneDayWatchADTimes && todayIsCollected) {
        ShowSlotPart(emptyIcon, true);
        drawnObjectIcon->Clear();
        ShowButton(false, "Script/Rewarded_Ask_Confirm_Button");
        // Must come after ShowButton, which shows both of these.
        ShowSlotPart(watchADBtnLabel->Object(), false);
        ShowSlotPart(adIcon, false);
        ShowSlotPart(sliderContainer, false);
        ShowSlotPart(countDownContainer, false);
        ShowSlotPart(refreshContainer, true);
        refreshTipLabel->SetText(ScriptLocalization::Get("Script/RV_ChestRoom_Reset"));
        // Ends at the next UTC midnight: at 17:30 on the 10th, a day more is 17:30 on the 11th,
        // and Date cuts it to 00:00 on the 11th.
        StartCountDown(TimeSystem::ServerUtcNow().AddDays(1).Date(), true);
        return;
    }
    if (todayPrefabName.empty()) {
        // A day without a chest to give offers no ad: every ad would pay nothing.
        if (!std::exchange(s_loggedMissingChest, true))
            Log::Error("prefabName is null");
        ShowSlotPart(emptyIcon, true);
        drawnObjectIcon->Clear();
        StopCountDown();
        ShowSlotPart(sliderContainer, true);
        ShowSlotPart(countDownContainer, false);
        ShowButton(false, "Script/Rewarded_Ask_Confirm_Button");
        return;
    }
    if (todayWatchTimes >= oneDayWatchADTimes) {
        ShowSlotPart(sliderContainer, true);
        StopCountDown();
        ShowButton(true, "Dialogs/Friend_Collect_Gift_Button");
        return;
    }
    if (!CoolDownPassed()) {
        ShowButton(false, "Script/Rewarded_Ask_Confirm_Button");
        ShowSlotPart(sliderContainer, false);
        ShowSlotPart(countDownContainer, true);
        DateTime last;
        AdManager::TryGetLastWatchDateTime(PlayerPref_ChestRoom_ADChest_Record, last);
        // The wait runs from the last ad: with a timeSpan of 30 minutes, an ad at 12:00 ends it at
        // 12:30.
        StartCountDown(last + timeSpan, false);
        return;
    }
    ShowSlotPart(sliderContainer, true);
    ShowSlotPart(countDownContainer, false);
    StopCountDown();
    ShowButton(true, "Script/Rewarded_Ask_Confirm_Button");
}

// toNextDay chooses the label that Update writes to and what follows at the end: a new day, or
// just a new look.
void UI_ChestRoom_Item_AD::StartCountDown(DateTime end, bool toNextDay) {
    endDateTime = end;
    isRefreshCountDown = toNextDay;
    startCountDown = true;
    countDownTimer = 1;
}

void UI_ChestRoom_Item_AD::StopCountDown() {
    startCountDown = false;
}

void UI_ChestRoom_Item_AD::Update() {
    if (!startCountDown)
        return;
    if (!WholeSecondPassed(countDownTimer))
        return;
    const TimeSpan left = endDateTime - TimeSystem::ServerUtcNow();
    const Ref<Label> label = isRefreshCountDown ? refreshBtnLabel : countLabel;
    // Exactly zero left still counts as running. What follows waits until the end has passed, so
    // SetItemInfo then finds a new date.
    if (left >= TimeSpan::Zero()) {
        label->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(left));
        return;
    }
    label->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(TimeSpan::Zero()));
    // Cleared before the calls below, because they may start the next countdown, which would
    // otherwise be stopped at once.
    startCountDown = false;
    if (isRefreshCountDown)
        SetItemInfo();
    else
        RefreshADCardState();
}

void UI_ChestRoom_Item_AD::ClickWatchAD() {
    if (!getTime || !TimeSystem::IsGetServerSuccess())
        return;
    if (todayIsCollected) {
        Toast::ShowTip(ScriptLocalization::Get("Dialogs/DailyPassClaimed") +
                           ScriptLocalization::Get("Dialogs/DailyPassCollect_ComeBack"),
                       InfoTextColorID::Green);
        return;
    }
    // Checked again at the press, since the button's look dates from the last refresh; a press
    // during the wait does nothing.
    if (todayPrefabName.empty() || !CoolDownPassed())
        return;
    AdManager::PlayAd(ADTag::ChestRoomFreeChest, Bind(this, &UI_ChestRoom_Item_AD::OnWatched));
}

// The ad's time is stored before the card is refreshed, so CoolDownPassed already sees it and the
// wait begins. The new count is saved before any reward is given.
void UI_ChestRoom_Item_AD::OnWatched() {
    AdManager::SaveAD_DateTime_ByServerTime(PlayerPref_ChestRoom_ADChest_Record, TimeSystem::ServerUtcNow());
    ++todayWatchTimes;
    SaveData();
    TryGiveRewardOrRefresh();
}

// With a limit of 3, the first and second ad just ask the player to go on, and the third gives the
// chest. The flag is saved straight after the gift, so that the day's chest is given once.
void UI_ChestRoom_Item_AD::TryGiveRewardOrRefresh() {
    if (todayWatchTimes <= oneDayWatchADTimes - 1) {
        Toast::ShowTip(ScriptLocalization::Get("Script/RV_ChestRoom_Continue"), InfoTextColorID::Green);
    } else if (todayPrefabName.empty()) {
        Log::Error("prefabName is null");
    } else if (!todayIsCollected) {
        UIGlobal::GiveRewardInGarden_ByNameCount(todayPrefabName, 1, EnumEconEarnType::AD_ITEM);
        Toast::ShowTip(ScriptLocalization::Get("Script/RV_ChestRoom_Claimed"), InfoTextColorID::Green);
        todayIsCollected = true;
        SaveData();
    }
    RefreshADCardState();
}

// The look while server time is unknown: an empty slot, a count of 0 and a grey button. Just the
// display is reset; the loaded count stays and comes back with SetItemInfo.
void UI_ChestRoom_Item_AD::FobidUI() {
    chestTitleLabel->SetText(ScriptLocalization::Get("Obj/Name/Ad_Chest"));
    ShowSlotPart(emptyIcon, true);
    drawnObjectIcon->Clear();
    SetSlider(0);
    StopCountDown();
    ShowSlotPart(sliderContainer, true);
    ShowSlotPart(countDownContainer, false);
    ShowSlotPart(refreshContainer, false);
    ShowButton(false, "Script/Rewarded_Ask_Confirm_Button");
}

void UI_ChestRoom_Item_AD::ClickDrawnObject() {
    // The name stays set for the rest of the day after collecting, so the flag is needed to keep
    // an empty slot from opening the info window.
    if (!todayPrefabName.empty() && !todayIsCollected)
        UIGlobal::ShowDrawnObjectInfoWindow(todayPrefabName);
}
