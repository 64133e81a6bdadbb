/*
 * Reoffers a refused ad reward in a bar at the top of the screen and pays it once the ad has
 * played. AdManager calls Open, which wraps the failed offer in panel data; InitFromDefinition
 * keeps that data, and OnRefresh works out the reward and shows it. The watch button starts the
 * ad, and its callback pays by ad tag and then closes the bar. The stored offer drives all of
 * these steps: OnHideBegin clears it, and the steps that depend on it do nothing when it is null.
 */
#include "game/economy/ads/panels/UIPanel_TopNoticeBar.h"

#include "game/core/play/PlayState.h"
#include "game/services/ads/ADShopSystem.h"
#include "game/services/ads/FlyADSystem.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_TopNoticeBar", UIPanel_TopNoticeBar);
// AdManager opens the bar through this pointer, which is set at start-up. The comma expression
// makes the whole argument evaluate to true.
AT_START_UP((AdManager::OpenNoticeBar = &UIPanel_TopNoticeBar::Open, true));

namespace {

// The three balloon tags share one way of paying; which area counts is decided later, in PayFlyAD.
bool IsFlyAD(ADTag tag) {
    return tag == ADTag::FlyAD_Garden || tag == ADTag::FlyAD_Level || tag == ADTag::FlyAD_Event;
}

} // namespace

void UIPanel_TopNoticeBar::Open(const AdManager::ADFailLoadEvent& offer) {
    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui)
        return;
    Ref<PopupUIBase> open;
    if (ui->TryGetUI("Kivo/UIPanel_TopNoticeBar", open))
        return;
    for (const char* panel : {"Kivo/UIPanel_FlyAD", "Kivo/UIPanel_BoatAD"}) {
        if (ui->TryGetUI(panel, open))
            ui->CloseUIPanel(panel);
    }
    UIManager::Show(MakeShared<UIPanelData_TopNoticeBar>(offer), ShowUIType::AddFirst);
}

void UIPanel_TopNoticeBar::Build(PanelBuilder<UIPanel_TopNoticeBar>& ui) {
    ui.Mask(&UIPanel_TopNoticeBar::OnBtnCloseClicked);
    auto bar = ui.Layer("Container").Card("Bar").Anchor(Side::Top, 0, -30).Padding(28, 18).Gap(12).Width(1300);
    auto head = bar.Row("Head").Gap(20);
    head.Image("AdIcon", "Icon_Ad", 70);
    auto words = head.Column("Words").Gap(4);
    ui->label_tip = words.Heading("Script/RV_Float_Title", "Tip");
    ui->label_content = words.Small("Script/RV_Float_Body", "Content");
    ui->btn_Close = head.CloseButton(&UIPanel_TopNoticeBar::OnBtnCloseClicked);
    auto row = bar.Row("Offer").Gap(24);
    auto grid = row.Row("Rewards").Gap(16);
    ui->uiGrid = grid;
    ui->rewardSlots.Build(grid, kSlots,
                          {.slot = 140, .icon = 110, .countSize = 30, .countRight = 10, .countBottom = 6});
    ui->label_CountDown = row.Small("", "CountDown").Hidden();
    const UiNode watch =
        row.Button("Watch", "Script/RV_Watch", &UIPanel_TopNoticeBar::OnBtnEventClicked, ButtonStyle::Blue)
            .MinSize(380, 0);
    watch.Image("AdIcon", "Icon_Ad", 48).At(-135, 0);
    ui->btn_Watch = watch;
}

void UIPanel_TopNoticeBar::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&UIPanel_TopNoticeBar::OnBtnCloseClicked);
}

void UIPanel_TopNoticeBar::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // A definition of another kind leaves this null, and then neither refreshing nor clicking does
    // anything.
    data = definition.As<UIPanelData_TopNoticeBar>();
}

void UIPanel_TopNoticeBar::OnRefresh() {
    if (!data)
        return;
    label_tip->SetText(ScriptLocalization::Get("Script/RV_Float_Title"));
    label_content->SetText(ScriptLocalization::Get("Script/RV_Float_Body"));
    // The reward is kept, not worked out again at payment, so the player gets what the bar showed.
    currentReward = AdManager::GetPlayAdReward(data->adFailEvent);
    const bool shop = data->adFailEvent.tag == ADTag::ADShop;
    // Ad-shop rewards take their icon and count text from the gift helpers. Others use the prefab
    // name as it is and show a count only from two up: 3 gives "x3", 1 gives no text.
    rewardSlots.Show(currentReward, [shop](const RewardLine& item) {
        if (shop)
            return AdRewardSlots::Shown{UIGlobal::GetGiftRewardShowPrefabName(item.prefabName),
                                        UIGlobal::GetGiftRewardShowCount(item.prefabName, item.count)};
        return AdRewardSlots::Shown{item.prefabName, item.count >= 2 ? Format("x{0}", item.count) : ""};
    });
}

void UIPanel_TopNoticeBar::OnBtnEventClicked() {
    // The closing check stops a click during the hide from starting an ad for an offer that is on
    // its way out.
    if (!data || IsClosing() || !AdManager::CanShowAD_Normal())
        return;
    AdManager::PlayAd(data->adFailEvent.tag, Bind(this, &UIPanel_TopNoticeBar::OnHandlePlayAd));
}

void UIPanel_TopNoticeBar::OnHandlePlayAd() {
    // Runs as the ad's callback, perhaps after the bar was closed. OnHideBegin has then cleared
    // the data, so nothing is paid.
    if (!data || currentReward.empty())
        return;
    // A tag that matches none of the branches pays nothing, yet the bar still closes.
    const ADTag tag = data->adFailEvent.tag;
    if (IsFlyAD(tag))
        PayFlyAD();
    else if (tag == ADTag::BottleAD)
        PayBottle();
    else if (tag == ADTag::ADShop)
        PayADShopTask();
    CloseBar();
}

void UIPanel_TopNoticeBar::PayFlyAD() {
    // Paid by where the player is now, whichever area the balloon flew in.
    const Ref<FlyADSystem> system = FlyADSystem::Instance();
    // The branches differ in the flag they pass with the reward, true only in an event area, and
    // in which watch callback the balloon system gets.
    if (PlayState::InAHomeArea()) {
        UIGlobal::GiveReward_WithTip(AdManager::AdRewardTip(), currentReward, EnumEconEarnType::AD_FLY, false, true);
        system->OnWatchGardenADCB();
    } else if (PlayState::InAnEventArea()) {
        UIGlobal::GiveReward_WithTip(AdManager::AdRewardTip(), currentReward, EnumEconEarnType::AD_FLY, true, true);
        system->OnWatchEventLevelADCB();
    } else {
        UIGlobal::GiveReward_WithTip(AdManager::AdRewardTip(), currentReward, EnumEconEarnType::AD_FLY, false, true);
        system->OnWatchNormalLevelADCB();
    }
    // The reward is already given by now. An empty or unreadable id only means that no balloon is
    // told to leave the board.
    if (data->adFailEvent.para.empty())
        return;
    if (const std::optional<uint64_t> guid = Parse::UInt64(data->adFailEvent.para))
        OnBalloonPaid.Raise(*guid);
}

void UIPanel_TopNoticeBar::PayBottle() {
    OnBottlePaid.Raise(data->adFailEvent.para);
    // One watched ad moves the progress on by one, however many reward lines it pays.
    AdManager::SetBoatADProgressCount(AdManager::BoatADProgressCount() + 1);
    for (const RewardLine& reward : currentReward)
        UIGlobal::GiveReward(reward);
}

void UIPanel_TopNoticeBar::PayADShopTask() {
    // The ad shop receives the reward along with the task id, so nothing is given out here. If it
    // refuses the task, no panel is refreshed and no event is raised.
    if (!ADShopSystem::Instance()->OnTaskWatched(data->adFailEvent.para, currentReward))
        return;
    if (Ref<PopupUIBase> panel; UIManager::Instance()->TryGetUI("Kivo/UIPanel_DailyActivity", panel))
        panel->OnRefresh();
    ADShopSystem::OnTaskPaid.Raise();
}

void UIPanel_TopNoticeBar::OnBtnCloseClicked() {
    AdManager::ClearFailEvent();
    CloseBar();
}

void UIPanel_TopNoticeBar::OnHideBegin() {
    // Every way out forgets the offer, so that the next loaded ad does not offer, and pay, it again.
    AdManager::ClearFailEvent();
    data = nullptr;
}

void UIPanel_TopNoticeBar::CloseBar() {
    // The close button and the end of an ad can both lead here; the check keeps a hide that is
    // under way from being started again.
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}
