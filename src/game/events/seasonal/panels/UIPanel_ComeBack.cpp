/*
 * Runs a seven-step gift cycle from three static values: the claim count, the time of the last
 * claim and the list now on offer. CanShowToday decides whether the gift is available and may
 * start a cycle, RefreshData loads the saved values and picks the list, and LayOut puts that list
 * on the panel. A claim pays the list, advances the count, stamps the time and saves, so that
 * ClaimedToday then blocks a second claim until the day changes. Since the state is static, code
 * without an open panel can query it, but LoadData has to run before the fields mean anything.
 */
#include "game/events/seasonal/panels/UIPanel_ComeBack.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/time/ZoDate.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_ComeBack", UIPanel_ComeBack);

namespace {

// Where these values lived before they moved into the save set; each is read from there once.
constexpr auto kComeBackOldStore = CampKeys::From::Preferences;

constexpr float kRewardSize = 170;

bool IsToday(DateTime moment) {
    return UIGlobal::IsDateTimeToday(moment);
}

} // namespace

void UIPanel_ComeBack::LoadData() {
    // The default of -1 differs from 0: CanShowToday takes 0 to 6 as a running cycle, while -1
    // still has to pass the remote flag.
    collectedProgress = CampKeys::GetInt(Key_CurrentDay, -1, kComeBackOldStore);
    const std::optional<int64_t> ticks = Parse::Int64(CampKeys::GetString(Key_LastRefreshDate, "0", kComeBackOldStore));
    // Missing, unreadable or negative text ends up as 0 ticks, which ClaimedToday reads as no
    // claim at all.
    lastCollectedDateTime = DateTime(std::max<int64_t>(0, ticks.value_or(0)));
}

void UIPanel_ComeBack::SaveData() {
    CampKeys::SetInt(Key_CurrentDay, collectedProgress);
    CampKeys::SetString(Key_LastRefreshDate, ToText(lastCollectedDateTime.Ticks()));
}

bool UIPanel_ComeBack::ClaimedToday() {
    return lastCollectedDateTime.Ticks() > 0 && IsToday(lastCollectedDateTime);
}

// Before a claim the next list is picked, after it the same list again. With two claims made, an
// unclaimed day gives day 3 and entry 2; once claimed, the count is 3 and the day is still 3. A
// count of -1 gives day 0 and a finished cycle on a later day gives day 8, and both clear the
// list. Without a reward table the method returns before loading, so the fields keep their earlier
// values.
void UIPanel_ComeBack::RefreshData() {
    const auto rewards = RemoteConfig::TryGet_DisplayRetentionReward();
    if (!rewards)
        return;
    LoadData();
    const int day = ClaimedToday() ? collectedProgress : collectedProgress + 1;
    if (day >= 1 && day <= static_cast<int>(rewards->size()))
        comeBackRewardItemList = (*rewards)[static_cast<size_t>(day - 1)];
    else
        comeBackRewardItemList.reset();
}

bool UIPanel_ComeBack::CanShowToday() {
    if (!RemoteConfig::TryGet_DisplayRetentionReward())
        return false;
    // The tests below read the static fields, so they are loaded first.
    RefreshData();
    // A started cycle runs to its end, whatever the flag says now.
    if ((collectedProgress >= 0 && collectedProgress < kDays) || (collectedProgress == kDays && ClaimedToday()))
        return true;
    if (!RemoteConfig::TryGet_IsDisplayRetentionOffer())
        return false;
    // Reached with no cycle running, or with a full one whose last claim was on an earlier day.
    // Saving 0 before the second RefreshData matters, because that call reloads the count from
    // storage and then picks day 1.
    if (!ClaimedToday()) {
        collectedProgress = 0;
        SaveData();
        RefreshData();
    }
    return true;
}

void UIPanel_ComeBack::Debug_LastShowDate() {
    // Loading first keeps the stored count; SaveData writes both values and would otherwise store
    // whatever the static field held.
    LoadData();
    lastCollectedDateTime = ZoDate::UtcNow() - TimeSpan::FromDays(1);
    SaveData();
}

void UIPanel_ComeBack::Debuy_Reset() {
    // A count of 0 counts as a started cycle, so CanShowToday then offers day 1 without asking the
    // flag.
    collectedProgress = 0;
    lastCollectedDateTime = DateTime();
    SaveData();
}

void UIPanel_ComeBack::Build(PanelBuilder<UIPanel_ComeBack>& ui) {
    const auto body = ui.Dialog("UI/ComeBack/Title", &UIPanel_ComeBack::OnClickCloseBtn).Gap(16);
    const auto container = body.Column("Type1").Gap(16);
    ui->type1_ContainerGO = container;
    container.Text("UI/ComeBack/Body", "Body");
    const auto rewards = container.Row("Rewards").Gap(40);
    // Takes the icon and label by reference and fills the panel's own fields. Sizes scale with the
    // slot: at 170 the icon is 144.5 wide.
    const auto rewardSlot = [&rewards](const std::string& name, Ref<Component_Kivo_DrawnObjectIcon>& icon,
                                       Ref<Label>& count) {
        const UiNode slot = rewards.Slot(name, kRewardSize);
        icon = GameUi::Icon(slot, "Icon", kRewardSize * 0.85f);
        count = slot.Number("Count").FontSize(kRewardSize * 0.22f).Anchor(Side::BottomRight, 10, 6);
    };
    rewardSlot("Reward1", ui->type1_Reward1_DrawnObjectIcon, ui->type1_Reward1_Count);
    rewardSlot("Reward2", ui->type1_Reward2_DrawnObjectIcon, ui->type1_Reward2_Count);
    const UiNode collect =
        container.Button("Collect", "Script/RV_Progess_ClaimButton", &UIPanel_ComeBack::OnClickOKBtn);
    ui->type1_collectBtn = collect;
    ui->type1_collectBtnCollider = collect;
    ui->type1_collectBtnLabel = collect.Object()->GetComponentInChildren<Label>(true);
    ui->type1_tipLabel = container.Small("", "Tip");
    ui->questionnaireBtn = container
                               .Button("Questionnaire", "UI/ComeBack/Questionnaire",
                                       &UIPanel_ComeBack::ClickQuestionnaireBtn, ButtonStyle::Blue)
                               .Scale(0.8f);
}

void UIPanel_ComeBack::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

void UIPanel_ComeBack::OnRefresh() {
    ZoAnalyticsHelper::FirebaseTrackEvent("rui_display");
    LayOut();
}

void UIPanel_ComeBack::LayOut() {
    RefreshData();
    type1_ContainerGO->SetActive(true);
    ShowReward(0, type1_Reward1_DrawnObjectIcon, type1_Reward1_Count);
    ShowReward(1, type1_Reward2_DrawnObjectIcon, type1_Reward2_Count);
    const bool claimed = ClaimedToday();
    GameUi::SetStyle(type1_collectBtn, claimed ? UIBtnType::Grey : UIBtnType::Green);
    type1_collectBtnCollider->SetInteractable(!claimed);
    type1_collectBtnLabel->SetText(
        ScriptLocalization::Get(claimed ? "Dialogs/DailyPassCollect_ComeBack" : "Script/RV_Progess_ClaimButton"));
    type1_tipLabel->SetText(RemoteConfig::TryGetRetentionDesc());
    questionnaireBtn->SetActive(*QuestionnaireUrl != '\0');
}

// The icon's parent is the whole slot, so hiding it removes the count as well. A list with one
// gift leaves the second slot hidden.
void UIPanel_ComeBack::ShowReward(int index, Ref<Component_Kivo_DrawnObjectIcon> icon, Ref<Label> count) {
    const bool shown = comeBackRewardItemList && index < static_cast<int>(comeBackRewardItemList->size());
    icon->Object()->Parent()->SetActive(shown);
    if (!shown)
        return;
    const GiftReward& reward = (*comeBackRewardItemList)[static_cast<size_t>(index)];
    icon->Show(UIGlobal::GetGiftRewardShowPrefabName(reward.name));
    // A single gift shows no number, while five show "x5".
    count->SetText(reward.num < 2 ? std::string() : Concat("x", reward.num));
}

void UIPanel_ComeBack::OnShowBegin() {
    // With nothing to offer, the panel closes itself as it opens and takes its button off the main
    // panel.
    if (comeBackRewardItemList && !comeBackRewardItemList->empty())
        return;
    ClickCloseBtnEvent();
    if (const auto mainPanel = CommonUISystem::MainPanel())
        mainPanel->ShowOrHideComeBackBtn(false);
}

void UIPanel_ComeBack::OnClickOKBtn() {
    // Closing takes time, so a second tap can still arrive; the checks keep it from paying twice
    // or reading an absent list.
    if (IsClosing() || ClaimedToday() || !comeBackRewardItemList || comeBackRewardItemList->empty())
        return;
    UIGlobal::GiveReward_WithTip(ScriptLocalization::Get("Script/RV_Body1"), *comeBackRewardItemList,
                                 EnumEconEarnType::COME_BACK, false, true);
    ++collectedProgress;
    lastCollectedDateTime = ZoDate::UtcNow();
    SaveData();
    // The day's mark and its gift are saved together, before the panel can be opened again.
    SaveSet::Request(0);
    ZoAnalyticsHelper::FirebaseTrackEvent("rui_claim");
    ClickCloseBtnEvent();
}

void UIPanel_ComeBack::OnClickCloseBtn() {
    ClickCloseBtnEvent();
}

void UIPanel_ComeBack::ClickQuestionnaireBtn() {
    ZentaSdk::Instance()->DisplayUrl(ScriptLocalization::Get("InAppMessage_Button_Complait"), QuestionnaireUrl);
    ZoAnalyticsHelper::FirebaseTrackEvent("rui_survey");
}
