/*
 * Answers the presses on the main HUD panel and decides which of its entries show, and with which
 * pips and shines. Most presses open a panel through UIManager, at once or in the queue of those
 * that wait their turn, after asking the system behind the entry whether it is available. The
 * entries' state is worked out anew from those systems at each refresh; only the three flags of
 * the user layer's entry are kept, to outlast a lesson. The level's shop runs in a ring: a refresh
 * binds the slots, a press asks for confirmation, and a finished purchase refreshes the slots
 * again.
 */
#include "game/hud/panel/UIPanel_MainPanel.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/FreshmanRewardSystem.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/ShopPurchase.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/daily/UIHelper.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/settings/Modal_Settings.h"
#include "game/level/LevelManager.h"
#include "game/level/input/CameraManager.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/panels/UIPanel_NewYearPassWarming.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/social/friends/ZoNakamaFriendService.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Opens at once, unlike Hud::Queue and AddToWaitShowList, whose panels wait for those before them.
void OpenFromHud(const std::string& key, UIShowLayer layer) {
    UIManager::Instance()->OpenUIPanel(key, layer);
}

// Nothing ends when this is called: OverCreate runs from the dialog's one handler, and the other
// handler is left null.
void ConfirmLeavingTimedMerge() {
    UIManager::Show(MakeShared<UIPanelData_CommonPopupDoubleBtn>(
        ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"),
        ScriptLocalization::Get("Script/Event_CrazyVoriv_Tips6"), UIBtnType::Red,
        ScriptLocalization::Get("Script/Button_Cancel"), UIBtnType::Green,
        ScriptLocalization::Get("ScreenUI/LevelOption/Title"), nullptr,
        [] { CrazyVorivManager::Instance()->OverCreate(); }));
}

// With every task done, the shine stays on until the day's step of the circle is claimed.
bool IsTodaysStepUnclaimed() {
    // A circle with no step marked as today's gives false, so the shine isn't held on for a step
    // that isn't there.
    const auto circle = UIHelper::GetDailyObjectivesRewards();
    const auto today = std::ranges::find_if(circle, &DailyGoalPermanentReward::m_today);
    return today != circle.end() && today->m_receivedTimes == 0;
}

// An item without a limit is in stock however many were bought. With a limit of 3, two purchases
// leave it in stock and the third takes it out. Purchases are counted by prefab name, so items
// that share a prefab share the count.
bool IsInStock(const Shared<ShopMenu_ItemDefinition>& item) {
    return !item->HasLimit() || ShopSaveManager::GetLimitedPurchases(item->PrefabName()) < item->Limit;
}

// Stays silent outside the home areas, so callers can use it anywhere without checking first.
void WarnOfConnection() {
    if (PlayState::InAHomeArea())
        Toast::ShowTip("Dialogs/Online_Connection_Warning", InfoTextColorID::Red, TextTypeID::LocKey);
}

} // namespace

void UIPanel_MainPanel::OnCreate() {
    InitPanel();
}

void UIPanel_MainPanel::OnEnable() {
    RefreshIsOpenLeagueBattlePass();
}

// This also ends the wait of ShowUserLayerAfterTutorial. The flags it was to use stay in their
// fields, and ShowUserLayerIconContainer starts the wait anew.
void UIPanel_MainPanel::OnDisable() {
    StopAllRoutines();
}

void UIPanel_MainPanel::InitPanel() {
    IsInit = true;
    lbl_NewbieStepPack->SetTerm("SceneUI/NewbieStepPack/Title");
}

void UIPanel_MainPanel::ClickSettingBtn() {
    const auto settings = Hud::Panel("Kivo/UIPanel_Setting", UIShowLayer::Normal);
    // Hands the pip over from the button to the panel: if the button's is lit when the panel
    // starts, the panel's is lit and the button's goes out. The callback is set before ShowUI, so
    // that it is in place by the time the panel starts.
    settings->ShowStartCallBack = Bind(this, [this](Ref<Oxa::UI::UIBase> panel) {
        if (!settingPip->IsActiveSelf())
            return;
        // The cast is used without a check, so the panel at this path has to be a Modal_Settings.
        panel.As<Modal_Settings>()->SetPanelPip(true);
        settingPip->SetActive(false);
    });
    UIManager::Instance()->ShowUI(settings);
}

void UIPanel_MainPanel::Event_WorldMapButtonClicked() {
    // Raised before the level panel opens, so that the panel finds it set.
    if (Hud::IsTutoring())
        CommonUISystem::Instance()->isCanelLevelChooseAnimation = true;
    LevelManager::ShowLevelPanel();
}

// In an ordinary level the press only opens the level's options. In an event area it leaves for
// home: straight away, or after a confirmation in the timed merge.
void UIPanel_MainPanel::Event_ExitBtn() {
    if (!PlayState::InAnEventArea())
        return InLevel_UIEventHandler::Instance()->LevelOptionsButtonClicked(false);
    // Set before the way home is taken, so that it is there on arrival. It queues the tower's
    // panel and doesn't open it on the spot, which lets panels already waiting come first.
    if (Hud::TowerLevel())
        UIManager::Instance()->returnHomeCallBack = [] {
            Hud::Queue("Kivo/UIPanel_TumlinsTower", UIShowLayer::Normal);
        };
    if (PlayState::CurrentLevelID() == "Level_Event_VorivStone")
        ConfirmLeavingTimedMerge();
    else
        PlaySession::Current()->Request_LoadHome(false);
}

// While the remote configuration displays the user layer pack, a press does nothing here.
void UIPanel_MainPanel::Event_UserLayerContainer() {
    if (!RemoteConfig::IsDisplayUserLayerPack())
        OpenFromHud("Kivo/UIPanel_AutoChooseShop", UIShowLayer::PopupNear);
}

// The friend service may be missing, so it is tested before it is asked; without it, or with its
// social module off, the press does nothing.
void UIPanel_MainPanel::ClickProfileBtn() {
    if (const auto friends = ZoServices::GetFriendService(); friends && friends->IsSocialModuleEnabled())
        UIManager::Show(ModalDialogDefinition::Create("Kivo/UIPanel_EditProfile"));
}

void UIPanel_MainPanel::ClickComeBackBtn() {
    OpenFromHud("Kivo/UIPanel_ComeBack", UIShowLayer::Normal);
}

// The arrow has done its work once the button is pressed, so it goes before the panel opens.
void UIPanel_MainPanel::ClickFriendsBtn() {
    friendBtnArrow->SetActive(false);
    OpenFromHud("Kivo/UIPanel_Friends", UIShowLayer::Normal);
}

void UIPanel_MainPanel::ClickCollectCardBtn() {
    OpenFromHud("Kivo/CollectCard/UIPanel_CollectCardGroup", UIShowLayer::Normal);
}

void UIPanel_MainPanel::OnBtnDailyTaskClicked() {
    // The panel closes itself on a day that has run out, so it opens on the new one.
    CommonUISystem::Instance()->RollOverDailyTasks();
    OpenFromHud("Kivo/UIPanel_DailyTask", UIShowLayer::Normal);
}

void UIPanel_MainPanel::OnClickCloudNetworkIcon() {
    OpenFromHud("Kivo/UIPanel_AccountLogin", UIShowLayer::Popup);
}

void UIPanel_MainPanel::OnBtnSuperThreeDayPackClicked() {
    OpenFromHud("Kivo/UIPanel_SuperThreeDayPack", UIShowLayer::Normal);
}

void UIPanel_MainPanel::ClickSalesPackIntegration() {
    // The player asked for it, so it opens now rather than after the panels that wait their turn.
    if (SalesPackSystem::Instance()->CanShowMainPanelIcon())
        OpenFromHud("Kivo/UIPanel_SalesPackIntegration", UIShowLayer::Normal);
}

// Leads to one of two places: the warm-up's popup while the activity is only announced, or the
// game itself, which has to be loaded first. Both need activityPart1, so without it the press does
// nothing.
void UIPanel_MainPanel::EnterMiniGame() {
    const auto activity = VorivTwoActivity::Instance();
    if (!activity->IsOpen() || !activity->activityPart1)
        return;
    // The warm-up opens in the camp, whose HUD stands over the garden's own layers and at 4:3 over the warm-up's
    // close button: it opens on the camp's popup layer, over the HUD, as the camp's other popups do.
    if (activity->IsNotice())
        return UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_NewYearPassWarming>(activity->activityPart1, UIShowLayer::Popup));
    // Holds the activity and not this panel, so that it doesn't depend on the panel still standing
    // when it runs. It reads activityPart1 only then, so that has to stay set through the loading.
    PlaySession::Current()->LoadVorivTwo([activity] {
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_VorivTwo>(activity->activityPart1->MapData, UIShowLayer::Vgui_Normal), {},
            [] { SetActive(UIManager::Instance()->CommonUIRoot(), false); });
    });
}

// The grid is laid out again only when the entry comes or goes, but the marks are refreshed at
// every call that leaves it offered. That makes a repeated call with true a way to bring the marks
// up to date.
void UIPanel_MainPanel::ShowOrHideDailyTask(bool show) {
    const bool offered = show && DailyGoalsManager::IsOpen();
    if (btn_DailyTaskContainer->IsActiveSelf() != offered) {
        btn_DailyTaskContainer->SetActive(offered);
        LeftBottomGridReposition();
    }
    if (offered)
        RefreshDailyTaskMarks();
}

void UIPanel_MainPanel::RefreshDailyTaskMarks() {
    const auto today = UIHelper::GetDailyObjectivesTask();
    // Tasks without a reward count for neither mark. Of three with a reward, two complete and one
    // of those not received, the shine and the pip both show. With all three complete and
    // received, the pip goes, and the shine stays only for the day's unclaimed step. With none,
    // allDone is true, which is why the shine also asks whether the day has tasks.
    const auto tasks = Lists::Where(today, [](const auto& task) { return task->HasReward(); });
    const bool allDone = Lists::All(tasks, [](const auto& task) { return task->Complete(); });
    const bool unclaimed = Lists::Any(tasks, [](const auto& task) { return task->Complete() && !task->m_received; });
    // Before the day's tasks are drawn there is nothing to have finished.
    dailyTask_shine->SetActive(unclaimed || (allDone && !today.empty() && IsTodaysStepUnclaimed()));
    dailyTask_Pip->SetActive(!allDone);
}

// Shows the entry without asking whether the daily goals are open, so that the guide has something
// to point at. The next ShowOrHideDailyTask decides by the usual rule again.
void UIPanel_MainPanel::GuideShowDailyTaskGridReposition() {
    btn_DailyTaskContainer->SetActive(true);
    LeftBottomGridReposition();
}

// The entry needs both the caller's wish and an available reward. The pip is set only on a call to
// show; a call to hide leaves it as it was.
void UIPanel_MainPanel::ShowOrHideLogInBtn(bool isShow, bool showPip, bool) {
    ShowGridEntry(logInReward, isShow && LoginRewardSystem::IsAvailable());
    if (isShow)
        logInRewardPip->SetActive(showPip);
}

// The icon stands for server time that hasn't been obtained, so it has to be set again whenever
// that may have changed; both ways of opening the reward do so.
void UIPanel_MainPanel::SetLogInRewardNetworkIcon() {
    logInReward_Network->SetActive(!TimeSystem::IsGetServerSuccess());
}

void UIPanel_MainPanel::ClickLogInReward(bool forceOpen) {
    // Without server time the press only asks for it, handing WarnOfConnection along, and opens no
    // panel.
    if (!TimeSystem::IsGetServerSuccess())
        return TimeSystem::TryExecuteWithServerTime({}, WarnOfConnection);
    SetLogInRewardNetworkIcon();
    // The newcomers' panel needs both a newcomer and its configuration; whoever lacks either gets
    // the daily activity.
    const auto freshman = FreshmanRewardSystem::Instance();
    if (!freshman->IsFreshman() || !freshman->GetConfigSuccess())
        return RefreshDailyActivity(forceOpen);
    // As with the world map, the flag is raised before the panel is shown or queued. A forced
    // opening then shows the panel now, and any other lets it wait its turn.
    if (Hud::IsTutoring())
        CommonUISystem::Instance()->isCanelFreshmanAnimation = true;
    (forceOpen ? Hud::Show : Hud::Queue)("Kivo/UIPanel_Freshman", UIShowLayer::Popup);
}

// An empty sign-in table leaves the panel nothing to show, so the player is told of the connection
// instead, forced or not.
void UIPanel_MainPanel::RefreshDailyActivity(bool forceOpen) {
    SetLogInRewardNetworkIcon();
    const auto open = MakeShared<UIPanelData_DailyActivity>(false, 1);
    // A press opens it at once; the daily showing waits for the panels before it.
    if (RemoteConfig::TryGetSignInRewardDict().empty())
        WarnOfConnection();
    else if (forceOpen)
        UIManager::Instance()->OpenUIPanel(open, UIShowLayer::Normal);
    else
        UIManager::Instance()->AddToWaitShowList(open);
}

// Before the first level is won all three flags are false, whatever the caller asks. They are kept
// in fields because a call during a lesson changes no icon yet: the waiting routine reads them
// once the lesson is over.
void UIPanel_MainPanel::ShowUserLayerIconContainer(bool showADIcon, bool showGiftPack, bool isAutoChooseShop) {
    constexpr const char* kWait = "ShowUserLayerAfterTutorial";
    const bool unlocked = Hud::HasWonFirstLevel();
    _showADIcon = unlocked && showADIcon;
    _showGiftPack = unlocked && showGiftPack;
    _isAutoChooseShop = unlocked && isAutoChooseShop;
    if (Hud::IsTutoring()) {
        // The earlier wait is stopped first, so that only one runs at a time however often this is
        // called during a lesson. The newest flags win, since each call overwrites the fields.
        StopRoutine(kWait);
        StartRoutine(ShowUserLayerAfterTutorial(), kWait);
        return;
    }
    userLayerIcon_AD->SetActive(_showADIcon);
    // The advertisement goes before the gift pack: with both wanted, only the advertisement's icon
    // shows, and the container shows for either. The normal and the self-chosen picture exclude
    // each other.
    userLayerIcon_GiftPack->SetActive(_showGiftPack && !_showADIcon);
    userLayerIcon_GiftPack_Normal->SetActive(!_isAutoChooseShop);
    userLayerIcon_GiftPack_AutoChooseShop->SetActive(_isAutoChooseShop);
    ShowPackEntry(userLayerIconContainer, _showADIcon || _showGiftPack);
}

Routine UIPanel_MainPanel::ShowUserLayerAfterTutorial() {
    // Looks ten times a second whether the lesson is over, and waits a tenth more before showing
    // anything. The flags are read after that, so a change made during the wait still counts.
    do
        co_await Seconds(0.1f);
    while (Hud::IsTutoring());
    co_await Seconds(0.1f);
    ShowUserLayerIconContainer(_showADIcon, _showGiftPack, _isAutoChooseShop);
}

void UIPanel_MainPanel::SetUserLayerCountDownLabel(const std::string& label) {
    userLayerIcon_GiftPack_CountDownLabel->SetText(label);
}

// Fills the slots from the first with the items still in stock, so when one sells out those after
// it move up. With three slots and two items the third slot is hidden; items beyond the last slot
// are left out. The labels, icons and buttons are parallel to topRightUberShop_Items, and each
// needs an element for every slot.
void UIPanel_MainPanel::RefreshLevelUberShopIcon() {
    if (!Hud::InOrdinaryLevel())
        return HideLevelUberShopIcon();
    const auto items =
        Lists::Where(Component_Kivo_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID::ChestShop), IsInStock);
    for (size_t slot = 0; slot < topRightUberShop_Items.size(); ++slot) {
        ShowGridEntry(topRightUberShop_Items[slot], slot < items.size());
        if (slot >= items.size())
            continue;
        const auto item = items[slot];
        // A cost of 0 is written as the word for free, not as a number.
        topRightUberShop_lbl_Buy[slot]->SetText(item->GetCurrentCost() > 0 ? ToText(item->GetCurrentCost())
                                                                           : ScriptLocalization::Get("Hud/Free"));
        topRightUberShop_itemsIcon[slot]->Show(item->PrefabName());
        topRightUberShop_CurrencyIcon[slot]->Show(UIGlobal::GetCurrencyPrefabByCurrencyID(item->CurrencyType));
        // Bound again at each refresh, as the slot may now hold another item. The handler keeps
        // its own share of the item, so the definition outlives the local list.
        topRightUberShop_Btn_Buy[slot]->SetOnClick(
            Bind(this, [this, item] { TryConfirmPurchase_LevelUberShop(item); }));
    }
}

void UIPanel_MainPanel::HideLevelUberShopIcon() {
    for (const auto& slot : topRightUberShop_Items)
        ShowGridEntry(slot, false);
}

// Buys nothing yet; the purchase hangs on the dialog's handler. The object's definition is used
// without a check, so each item sold here needs one under its prefab name.
void UIPanel_MainPanel::TryConfirmPurchase_LevelUberShop(const Shared<ShopMenu_ItemDefinition>& item) {
    const auto object = MatchObjectDefinition::GetDefinition(item->PrefabName());
    const std::string body =
        Text::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Body"), "{NAME}", object->Name());
    const auto dialog = ModalDialogDefinition::Presets::PurchaseConfirmation(
        ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Header"), body, item->CurrencyType,
        item->GetCurrentCost(), true, object, true, Bind(this, [this, item] { CompletePurchase_LevelUberShop(item); }));
    UIManager::Instance()->OpenUIPanel(dialog, UIShowLayer::Normal);
}

void UIPanel_MainPanel::CompletePurchase_LevelUberShop(const Shared<ShopMenu_ItemDefinition>& item) {
    // Stock, price and purse are looked at again, because they may have changed while the dialog
    // stood open. Stock comes first, so that an item that has sold out brings no tip about money.
    const int cost = item->GetCurrentCost();
    if (!IsInStock(item) || !Currencies::CanAffordOrTip(item->CurrencyType, cost))
        return;
    // Near the middle of the view, where the player is at work: the world's origin is a corner of the level's grid,
    // often far out of view.
    const Vec2 middle = CameraManager::ScreenCenterWorldCoords();
    // A purchase that fails leaves the slots and the menu as they were.
    if (!ShopPurchase::BuyLevelChest(*item, middle))
        return;
    // The purchase may have used up the item's limit or changed its cost, so the slots are filled
    // again, and so is the shop menu if it is showing the same items.
    RefreshLevelUberShopIcon();
    Component_Kivo_ShopMenu::RefreshCurrentlyShowingMenuItems();
}
