/*
 * Runs the merge board's screen: it builds the bars, task strip, cell layers and info bar, and
 * hands the layers to a VorivController that plays the board. OnShowUI enters the map, refreshes
 * the parts and then listens to the board's events; LeaveBoard undoes this once, whichever way the
 * panel goes. The controller's SelectItemData is the state behind the info bar:
 * RefreshSelectItemInfo picks the buttons from it, and handlers such as ClickUnlock read it again
 * before they act. Changes on the board come back as events that rebuild the task cards, while
 * Update keeps the clocks and the timed save.
 */
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"

#include "game/core/play/PlaySession.h"
#include "game/core/time/SecondTick.h"
#include "game/minigame/engine/StoreItem.h"

#include "game/core/time/TimerSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/minigame/engine/AssetSystemCore.h"
#include "game/minigame/engine/EventManager.h"
#include "game/minigame/engine/ExtensionTool.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivItemData.h"
#include "game/minigame/engine/VorivTwoConsts.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/VorivTwoEnergy.h"
#include "game/minigame/host/VorivTwoTool.h"
#include "game/minigame/host/panels/UIPanel_NewYearPass.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo_Energy.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo_ShowTip.h"
#include "game/minigame/host/panels/VorivTwoUI_Task_Card.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/DevWidgets.h"
#include "game/ui/widgets/GameUi.h"
#include "game/ui/widgets/TextTipSystem.h"

using namespace MiniGame::VorivTwo;

REGISTER_PANEL("Vgui/UIPanel_VorivTwo", UIPanel_VorivTwo);
// The mini-game's rules reach the open board through this answer, as the view that they know.
AT_START_UP((
    VorivTwoActivity::OpenBoard = []() -> VorivTwoBoardView* {
        // The pointer is borrowed from the panel, so a caller should ask again each time and not
        // keep it; with no open board the answer is null.
        const Ref<UIPanel_VorivTwo> board = UIPanel_VorivTwo::Shown();
        return board ? &*board : nullptr;
    },
    true));

namespace {

// Cells are this wide, so that nine rows stand beside the task strip and the info bar.
constexpr int kGridWidth = 88;
// Shared by the task strip on the left and the column on the right, so a change moves both sides
// of the board.
constexpr float kSideWidth = 380;
// From the top of the screen to the reward box: the top bar's height and a margin.
constexpr float kSideTop = 140;
// Time between the saves that Update makes while the board is open; leaving, pausing and quitting
// save as well.
constexpr float kSaveSeconds = 600;
// A task level has up to four tasks.
constexpr int kPooledTaskCards = 4;

std::string Term(const std::string& key) {
    return ScriptLocalization::Get(key);
}

// " Lv. 3" after an item's name. The spaces within it do not break, so that a long name that wraps never leaves the
// number alone on a line of its own; the line may still break before it.
std::string LevelSuffix(const Shared<VorivItemConfig>& item) {
    const std::string suffix = Text::Replace(Term("Obj/Item/Info/Level"), "{0}", ToText(item->Level));
    // Finds where the leading spaces end. If there is nothing but spaces, the search gives npos,
    // and the size takes its place so that substr stays in range. " Lv. 3" has start 1: the first
    // space is kept as it is and the one before the 3 becomes a no-break space in UTF-8.
    const size_t start = std::min(suffix.find_first_not_of(' '), suffix.size());
    return suffix.substr(0, start) + Text::Replace(suffix.substr(start), " ", "\xC2\xA0");
}

Ref<VorivTwoActivity> Host() {
    return VorivTwoActivity::Instance();
}

} // namespace

// The result is null when there is no UI manager or the board is not open, so callers test it
// before use.
Ref<UIPanel_VorivTwo> UIPanel_VorivTwo::Shown() {
    Ref<UIPanel_VorivTwo> board;
    if (UIManager::Instance())
        UIManager::Instance()->TryGetUI(VorivTwoActivity::kBoardPanelKey, board);
    return board;
}

// Builds the screen and fills the panel's fields and CurrentUIField, the set of roots and sizes
// that EnterMap receives. Nothing here depends on a map; the values come later through the refresh
// methods.
void UIPanel_VorivTwo::Build(PanelBuilder<UIPanel_VorivTwo>& ui) {
    const UiNode main = ui.Layer("MainGroup").Background(Picture("VorivTwoBackground"));
    // The top bar.
    // Below the top edge: a positive offset would lift the bar and cut its round buttons.
    const UiNode top = main.Row("TopBar").Anchor(Side::Top, 0, -12).Gap(18);
    ui->btn_home = top.IconButton("Home", Picture("Icon_Camp"), &UIPanel_VorivTwo::ClickHome, 96);
    const UiNode level = top.Pill("Level").AsRow().Gap(10);
    ui->txt_Level = level.Number("LevelNumber", "1").FontSize(44);
    ui->img_Level = level.ProgressBar("LevelBar", 260, 36);
    ui->levelUpAnimation = level.Image("LevelUp", Picture("VorivTwoStar"), 90).Hidden();
    const UiNode clock = top.Pill("Clock").AsRow().Gap(8);
    clock.Image("ClockIcon", Picture("Theme_Clock"), 48);
    ui->txt_CountDown = clock.Number("CountDown").FontSize(34);
    const UiNode pack = top.Box("Pack", 110, 110);
    ui->btn_pack = pack.IconButton("PackButton", Picture("VorivTwoPack"), &UIPanel_VorivTwo::ClickPack, 90);
    ui->txt_pack = pack.Number("PackTime").FontSize(24).Anchor(Side::Bottom, 0, -6);
    ui->btn_pass = top.IconButton("Pass", Picture("VorivTwoPass"), &UIPanel_VorivTwo::ClickPass, 96);
    const UiNode gems = top.Pill("Gems").AsRow().Gap(6).OnClick(&UIPanel_VorivTwo::ClickGems);
    ui->btn_Gems = gems;
    ui->GemsTrans = gems.Image("GemsIcon", Picture("VorivTwoGems"), 56);
    ui->txt_Gems = gems.Number("GemsCount").FontSize(36);
    const UiNode energy = top.Pill("Energy").AsRow().Gap(6).OnClick(&UIPanel_VorivTwo::ClickEnergy);
    ui->btn_Energy = energy;
    ui->EnergyTrans = energy.Image("EnergyIcon", Picture("VorivTwoEnergy"), 56);
    ui->txt_Energy = energy.Number("EnergyCount").FontSize(36);
    ui->energyCountDownGO = energy.Box("EnergyCountDown", 100, 40);
    ui->txt_EnergyCountDown = UiNode(ui->energyCountDownGO).Number("EnergyTime").FontSize(26);

    // The task strip, at the left.
    const UiNode tasks = main.Column("Tasks").Anchor(Side::Left, 24, 40).Width(kSideWidth).Gap(10);
    tasks.Heading("Obj/VorivTwo/Tasks", "TasksTitle").FontSize(36);
    ui->taskRoot = tasks.ScrollColumn("TaskRoot", 700).Gap(10);
    ui->taskMask = tasks.Box("TaskMask", kSideWidth, 4);

    // The board, in the middle.
    const float boardWidth = kGridWidth * 7.0f;
    const float boardHeight = kGridWidth * 9.0f;
    const UiNode frame = main.Well("Board").Size(boardWidth + 24, boardHeight + 24).Anchor(Side::Bottom, 0, 24);
    // The engine places cells, items and bubbles itself, from the middle of the board.
    const UiNode board = frame.Box("Cells", boardWidth, boardHeight);
    ui->CurrentUIField.gridWidth = kGridWidth;
    // The roots are looked up by these names just below, so a renamed layer has to be renamed in
    // both places.
    for (const char* layer : {"GridRoot", "ItemRoot", "BubbleRoot", "EffectRoot", "DragRoot"})
        board.Layer(layer);
    ui->CurrentUIField.gridRoot = board.Object()->Find("GridRoot");
    ui->CurrentUIField.itemRoot = board.Object()->Find("ItemRoot");
    ui->CurrentUIField.bubbleRoot = board.Object()->Find("BubbleRoot");
    ui->CurrentUIField.vorivEffectTran = board.Object()->Find("EffectRoot");
    ui->CurrentUIField.dragRoot = board.Object()->Find("DragRoot");
    ui->CurrentUIField.selectBox = board.Image("SelectBox", Picture("VorivTwoSelect"), kGridWidth).Hidden();

    // The reward box, the bag and the info bar, at the right under the top bar: the info bar grows downwards with what
    // it shows, and the reward box above it stays put.
    const UiNode side = main.Column("Side").Anchor(Side::TopRight, -24, -kSideTop).Width(kSideWidth).Gap(14);
    const UiNode box = side.Card("RewardBox").AsRow().Gap(12).Width(kSideWidth);
    box.Text("Obj/VorivTwo/RewardBox", "RewardBoxTitle").Width(kSideWidth - 170);
    ui->btn_RewardBox = box.Box("RewardBoxButton", 120, 120).OnClick(&UIPanel_VorivTwo::ClickRewardBox);
    ui->effect_RewardBox = UiNode(ui->btn_RewardBox).Image("Glow", Picture("VorivTwoGlow"), 130).Hidden();
    ui->CurrentUIField.rewardBoxTrans = ui->btn_RewardBox;
    ui->bagRoot = side.Well("Bag").AsRow().Gap(6).Size(kSideWidth, 90);
    // The bag's slots are not made here: the engine's StoreItem fills this root when
    // RefreshBottomStore runs.
    ui->CurrentUIField.storeTrans = ui->bagRoot;

    // With nothing selected the info bar has nothing to say, and its card is left out rather than shown empty.
    const UiNode info = side.Card("InfoBar").Gap(10).Width(kSideWidth);
    // RefreshSelectItemInfo shows and hides this card as the selection comes and goes.
    ui->infoBar = info;
    const UiNode head = info.Row("Head").Gap(12);
    ui->showItemRoot = head.Box("ShowItem", 110, 110);
    const UiNode texts = head.Column("Texts").Width(kSideWidth - 220).Align(Side::Left);
    ui->txt_showName = texts.Text("", "Name").FontSize(30);
    ui->txt_showDesc = texts.Small("", "Desc");
    ui->btn_info = head.IconButton("Info", Picture("Icon_Info"), &UIPanel_VorivTwo::ClickInfo, 64);
    ui->showBubbleRoot = info.Row("Bubble").Gap(8);
    UiNode(ui->showBubbleRoot).Image("BubbleClock", Picture("Theme_Clock"), 40);
    ui->Txt_bubbleCountDown = UiNode(ui->showBubbleRoot).Number("BubbleTime").FontSize(28);
    // All the action buttons are made here, and RefreshSelectItemInfo then leaves on just those
    // that fit the selected item.
    const UiNode buttons = info.Grid("Buttons", 2).Gap(10);
    const UiNode unlock = buttons.PriceButton("Unlock", &UIPanel_VorivTwo::ClickUnlock);
    ui->btn_Unlock = unlock;
    ui->txt_Des_Unlock = Ref<PriceButton>(unlock)->caption;
    ui->txt_Cost_Unlock = Ref<PriceButton>(unlock)->amount;
    ui->btn_Ad =
        buttons.Button("Ad", "Script/Rewarded_Ask_Confirm_Button", &UIPanel_VorivTwo::ClickAd, ButtonStyle::Blue);
    ui->btn_OpenBox = buttons.Button("OpenBox", "Obj/Eliminate/InfoBar/Button5", &UIPanel_VorivTwo::ClickOpenBox);
    ui->btn_Sell = buttons.Button("Sell", "Obj/VorivTwo/Sell", &UIPanel_VorivTwo::ClickSell, ButtonStyle::Blue);
    ui->btn_RevokeSell = buttons.Button("RevokeSell", "Obj/VorivTwo/RevokeSell", &UIPanel_VorivTwo::ClickRevokeSell);
    const UiNode speed =
        buttons.Button("SpeedTime", "Obj/Eliminate/InfoBar/Button4", &UIPanel_VorivTwo::ClickSpeedTime);
    ui->btn_SpeedTime = speed;
    // Relies on the button's text object being called "Label".
    ui->txt_Speed = speed.Object()->Find("Label")->GetComponent<Label>();
    const UiNode clearCD = buttons.PriceButton("ClearCD", &UIPanel_VorivTwo::ClickClearCD);
    ui->btn_ClearCD = clearCD;
    ui->txt_ClearCDCost = Ref<PriceButton>(clearCD)->amount;
    const UiNode doubleEnergy = buttons.Box("DoubleEnergy", 200, 90).OnClick(&UIPanel_VorivTwo::ClickDoubleEnergy);
    ui->btn_doubleEnergy = doubleEnergy;
    // The two pills stand in the same box as the two states of one switch; the code that shows one
    // hides the other.
    ui->doubleEnergyOpenGO = doubleEnergy.Pill("On").Tint(Theme::kGood);
    ui->txt_doubleEnergyOpen = UiNode(ui->doubleEnergyOpenGO).Label("OnText");
    ui->doubleEnergyCloseGO = doubleEnergy.Pill("Off");
    ui->txt_doubleEnergyClose = UiNode(ui->doubleEnergyCloseGO).Label("OffText");
    // The map editor's buttons, small, in the bottom left corner under the tasks, clear of the board and of the info
    // bar however tall it grows.
    const UiNode edit = main.Grid("EditRoot", 3).Anchor(Side::BottomLeft, 16, 24).Gap(6).Hidden();
    ui->editRoot = edit;
    // Keeps the editor's buttons to one small size. It captures `edit` by reference, which holds
    // because the lambda is used only within Build.
    const auto editorButton = [&edit](const std::string& name, const std::string& text, UiHandler<> click) {
        const UiNode button = DevButton(edit, name, text, click, ButtonStyle::Blue).MinSize(120).Height(64);
        button.Find("Label").FontSize(22);
    };
    editorButton("EditorNew", "New", &UIPanel_VorivTwo::Editor_OnNewBtnClick);
    editorButton("EditorLoad", "Load", &UIPanel_VorivTwo::Editor_OnLoadBtnClick);
    editorButton("EditorEdit", "Edit", &UIPanel_VorivTwo::Editor_OnEditBtnClick);
    editorButton("EditorSave", "Save", &UIPanel_VorivTwo::Editor_OnSaveBtnClick);
    editorButton("EditorTestBranch", "Test branch", &UIPanel_VorivTwo::Editor_OnTestBranchBtnClick);
    editorButton("EditorResetBranch", "Reset branch", &UIPanel_VorivTwo::Editor_OnResetBranchBtnClick);

    // The controller lives on the panel's own object, and OnShowUI gives it the map.
    ui->CurrentController = ui.Panel()->Object()->AddComponent<VorivController>();
}

// Names the map for the reward box, for rewards and for analytics; it is empty while no map is
// set.
std::string UIPanel_VorivTwo::LevelName() const {
    return m_mapData ? m_mapData->LevelName : std::string();
}

void UIPanel_VorivTwo::OnInitUI() {
    VguiPanelBase::OnInitUI();
}

// The order matters: the map is entered first, because the refreshes below read the map and the
// controller. The handlers are registered after the first full refresh, so changes made while
// entering do not rebuild the task cards one by one.
Routine UIPanel_VorivTwo::OnShowUI() {
    if (const auto record = UIPanelData.As<UIPanelData_VorivTwo>())
        m_mapData = record->CurrentMapData;
    if (m_mapData) {
        CurrentController->EnterMap(m_mapData, CurrentUIField, this);
        // Tells LeaveBoard that there is a map to exit; without it LeaveBoard does nothing.
        m_onBoard = true;
    }
    // A sale from an earlier visit must not be revoked on this one.
    lastSellItemData = {};
    lastSale = {};
    RefreshSelectItemInfo();
    // The map editor is there only for a developer.
    editRoot->SetActive(Application::IsDeveloperMode());
    RefreshUI();
    // What the bag held when the board was last left shows in its slots.
    RefreshBottomStore(-1);
    // Registered before the show routine is awaited, so a change on the board during it already
    // reaches the tasks.
    RegisterBoardEvents();
    co_await VguiPanelBase::OnShowUI();
    SetMainGroupAlpha(true);
}

// The events are dropped before the hide routine is awaited, so the task cards are not rebuilt
// while the panel goes away. The map is left only after that routine has ended.
Routine UIPanel_VorivTwo::OnHideUI() {
    UnregisterBoardEvents();
    co_await VguiPanelBase::OnHideUI();
    LeaveBoard();
    lastSellItemData = {};
    lastSale = {};
}

void UIPanel_VorivTwo::Editor_OnNewBtnClick() {
    // The editor is reached through a shared pointer to it that may be unset; these buttons then
    // do nothing.
    if (s_mapEditor)
        s_mapEditor->Create();
}

void UIPanel_VorivTwo::Editor_OnLoadBtnClick() {
    const Shared<VorivMapData> loaded = s_mapEditor ? s_mapEditor->Load() : nullptr;
    if (!loaded)
        return;
    CurrentController->EnterMap(loaded, CurrentUIField, this);
    RefreshUI();
}

// Needs both a map and an editor.
void UIPanel_VorivTwo::Editor_OnSaveBtnClick() {
    if (m_mapData && s_mapEditor)
        s_mapEditor->Save(m_mapData);
}

void UIPanel_VorivTwo::Editor_OnEditBtnClick() {
    if (s_mapEditor)
        s_mapEditor->Edit(m_mapData);
}

// Ends play on the board. OnHideUI, ClickHome and OnDestroy all come here, and the exchange lets
// just the first of them through, so the map is not exited twice. The events are unregistered here
// too, for the ways out that skip OnHideUI.
void UIPanel_VorivTwo::LeaveBoard() {
    if (!std::exchange(m_onBoard, false))
        return;
    UnregisterBoardEvents();
    VorivTwoEnergy::TrickEnergy();
    if (CurrentController)
        CurrentController->ExitMap();
}

// Covers the case where the panel is destroyed without having been hidden; after a normal hide the
// call returns at once.
void UIPanel_VorivTwo::OnDestroy() {
    LeaveBoard();
}

// The board appears at full alpha without a fade. Running tweens are stopped first, so that none
// goes on changing the group afterwards.
Routine UIPanel_VorivTwo::ShowPopupTween() {
    Tweens::Stop(_mainGroup->Object());
    SetMainGroupAlpha(true);
    co_await NextFrame();
}

// Keeps the board fully visible for three more frames in place of a fade-out.
Routine UIPanel_VorivTwo::HidePopupTween() {
    Tweens::Stop(_mainGroup->Object());
    _mainGroup->SetAlpha(1);
    for (int frame = 0; frame < 3; ++frame)
        co_await NextFrame();
}

// Connects the board's events to this panel. Each line here has its counterpart in
// UnregisterBoardEvents, and the template argument is the type that the handler takes, so an event
// is added or changed in both methods.
void UIPanel_VorivTwo::RegisterBoardEvents() {
    using Bus = MiniGame::VorivTwo::EventManager;
    Bus::RegisterEvent<>(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem, {this, &UIPanel_VorivTwo::OnAddOrRemoveItem});
    Bus::RegisterEvent<Vec3>(VorivTwoConsts::VorivTwoEvent_GridFull, {this, &UIPanel_VorivTwo::OnGridFull});
    Bus::RegisterEvent<Shared<VorivItemData>>(VorivTwoConsts::VorivTwoEvent_SwallowClick,
                                              {this, &UIPanel_VorivTwo::OnSwallowClick});
    Bus::RegisterEvent<>(VorivTwoConsts::VorivTwoEvent_ShowEnergyLessTip,
                         {this, &UIPanel_VorivTwo::OnShowEnergyLessTip});
}

// An event missed here would leave a handler pointing at a panel that is no longer on the board.
void UIPanel_VorivTwo::UnregisterBoardEvents() {
    using Bus = MiniGame::VorivTwo::EventManager;
    Bus::UnregisterEvent<>(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem, {this, &UIPanel_VorivTwo::OnAddOrRemoveItem});
    Bus::UnregisterEvent<Vec3>(VorivTwoConsts::VorivTwoEvent_GridFull, {this, &UIPanel_VorivTwo::OnGridFull});
    Bus::UnregisterEvent<Shared<VorivItemData>>(VorivTwoConsts::VorivTwoEvent_SwallowClick,
                                                {this, &UIPanel_VorivTwo::OnSwallowClick});
    Bus::UnregisterEvent<>(VorivTwoConsts::VorivTwoEvent_ShowEnergyLessTip,
                           {this, &UIPanel_VorivTwo::OnShowEnergyLessTip});
}

// Works on two clocks: timer2 adds up each frame's time for the save, and the part below the
// WholeSecondPassed check runs once a second for the texts.
void UIPanel_VorivTwo::Update() {
    timer2 += Time::Delta();
    if (timer2 > kSaveSeconds) {
        timer2 = 0;
        Host()->SaveAllData(true);
    }
    if (!WholeSecondPassed(timer))
        return;
    // While isStopRefresh is set, the number on screen stays as it is, even if the amount has
    // changed.
    if (!isStopRefresh)
        txt_Energy->SetText(ToText(VorivTwoEnergy::Amount()));
    // The answer tells whether energy is refilling; if not, the box with the refill time is
    // hidden.
    const bool counting = VorivTwoEnergy::StartCountDown();
    if (counting)
        txt_EnergyCountDown->SetText(ExtensionTool::GetCountDownString(VorivTwoEnergy::NextAddEnergyDate()));
    SetActiveIfChanged(energyCountDownGO, counting);
    const auto host = Host();
    // The activity can close or lack its data while the board is still up, so the chain is checked
    // before the end time is read.
    if (host->IsOpen() && host->activityPart1 && host->activityPart1->TaskData) {
        const DateTimeOffset now = TimerSystem::ServerUtcNow();
        txt_CountDown->SetText(ExtensionTool::GetCountDownString(host->activityPart1->TaskData->endTime - now));
        txt_pack->SetText(ExtensionTool::GetCountDownString(host->packEndDate - now));
    }
    // bubbleDieTime carries no offset of its own; it is read as a time with offset zero, that is,
    // UTC. RefreshSelectItemInfo uses the same sum, so the text does not jump between the two.
    if (CurrentController && CurrentController->SelectItemData && CurrentController->SelectItemData->InBubble)
        Txt_bubbleCountDown->SetText(ExtensionTool::GetCountDownString(
            DateTimeOffset(CurrentController->SelectItemData->bubbleDieTime, TimeSpan::Zero()) - ExtensionTool::Now()));
}

// Acts on the way into a pause and not on the way back. The system may end a paused app without
// calling it again, so progress is saved now.
void UIPanel_VorivTwo::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    Host()->SaveAllData(false);
    VorivTwoEnergy::TrickEnergy();
}

void UIPanel_VorivTwo::OnApplicationQuit() {
    Host()->SaveAllData(false);
    VorivTwoEnergy::TrickEnergy();
}

// Spares a SetActive call when the state is already right, which counts for what Update sets each
// second. An empty reference is accepted and ignored.
void UIPanel_VorivTwo::SetActiveIfChanged(Ref<SceneObject> object, bool active) {
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

// Starting from none, RefreshSelectItemInfo turns on what applies. A new action button has to join
// this list, or it would stay on for the next item selected.
void UIPanel_VorivTwo::HideInfoButtons() {
    for (const Ref<SceneObject>& button : {btn_info, btn_Sell, btn_RevokeSell, btn_Ad, btn_Unlock, btn_OpenBox,
                                           btn_SpeedTime, btn_ClearCD, btn_doubleEnergy})
        button->SetActive(false);
}

// Keeps the picture if the same prefab is already shown, so repeated refreshes do not rebuild it.
// showItemPrefab is also what ClickInfo opens the tip for.
void UIPanel_VorivTwo::ShowSelectedView(const std::string& prefabName) {
    if (showTip_showItemGO && showItemPrefab == prefabName)
        return;
    if (showTip_showItemGO)
        Destroy(showTip_showItemGO);
    showTip_showItemGO = AssetSystem::ShowIcon(prefabName, showItemRoot, 110);
    showItemPrefab = prefabName;
}

// Works down the cases for the selected item, and the first that fits sets the texts and buttons
// and returns: nothing selected, unknown item, swallowing item, paid bubble or lock, time booster,
// cooldown, closed box, container.
void UIPanel_VorivTwo::RefreshSelectItemInfo() {
    // Any refresh ends the chance to revoke a sale, since the revoke button goes away with it.
    lastSellItemData = {};
    lastSale = {};
    const Shared<VorivItemData> selected = CurrentController ? CurrentController->SelectItemData : nullptr;
    SetActiveIfChanged(infoBar, selected != nullptr);
    if (!selected) {
        if (showTip_showItemGO)
            Destroy(showTip_showItemGO);
        // Cleared together with the icon: otherwise the name would outlive its picture and
        // ClickInfo would open a tip for an item no longer selected.
        showItemPrefab.clear();
        showBubbleRoot->SetActive(false);
        txt_showName->SetText("");
        txt_showDesc->SetText("");
        HideInfoButtons();
        return;
    }
    ShowSelectedView(selected->PrefabName);
    showBubbleRoot->SetActive(selected->InBubble);
    if (selected->InBubble)
        Txt_bubbleCountDown->SetText(ExtensionTool::GetCountDownString(
            DateTimeOffset(selected->bubbleDieTime, TimeSpan::Zero()) - ExtensionTool::Now()));
    // The buttons of the item shown before go off here, ahead of the early returns below.
    HideInfoButtons();
    btn_info->SetActive(true);
    const Shared<VorivItemConfig> item = VorivItemConfig::Find(selected->PrefabName);
    // A prefab without a config still shows under its raw name, with the info button alone.
    if (!item) {
        txt_showName->SetText(selected->PrefabName);
        txt_showDesc->SetText("");
        return;
    }
    const auto category = item->CategoryType;
    // Swallowing items that are free on the board get a marked name and no button but info, so
    // they cannot be sold from here. In a bubble or locked they go on to the cases below.
    if (!selected->InBubble && !selected->Locked &&
        (category == VorivItemCategoryType::swallowC || category == VorivItemCategoryType::swallowZ ||
         category == VorivItemCategoryType::swallowF)) {
        std::string name = VorivTwoTool::GetTranslatedItemName(item);
        if (item->NeedJoinCollection)
            name += LevelSuffix(item);
        name += Concat(" <color=#0000ffff>(", Term("Obj/Voriv/Special"), ")</color>");
        txt_showName->SetText(name);
        txt_showDesc->SetText(VorivTwoTool::GetTranslatedItemDesc(item));
        return;
    }
    txt_showDesc->Object()->SetActive(true);
    // An item can be both in a bubble and locked. The bubble then comes first: its price and text
    // are shown, and the ad is offered, which a lock does not have. A price of 0 makes neither
    // case apply, and the item is treated as an ordinary one.
    const bool paidBubble = selected->InBubble && item->BubbleUnlockCost > 0;
    const bool paidLock = selected->Locked && item->UnLockCost > 0;
    if (paidBubble || paidLock) {
        btn_Unlock->SetActive(true);
        btn_Ad->SetActive(paidBubble);
        std::string name = VorivTwoTool::GetTranslatedItemName(item) + LevelSuffix(item);
        if (paidBubble)
            name += Term("Obj/Eliminate/InfoBar/Button10");
        txt_showName->SetText(name);
        txt_showDesc->SetText(Term(paidBubble ? "Obj/Eliminate/InfoBar/Button8" : "Obj/Eliminate/InfoBar/Button7"));
        const Ref<PriceButton> price = btn_Unlock->GetComponent<PriceButton>();
        price->SetCaption(Term("Obj/Eliminate/InfoBar/Button1"));
        price->SetPrice(ToText(paidBubble ? item->BubbleUnlockCost : item->UnLockCost), Picture("VorivTwoGems"));
        return;
    }
    txt_showName->SetText(VorivTwoTool::GetTranslatedItemName(item) + LevelSuffix(item));
    txt_showDesc->SetText(VorivTwoTool::GetTranslatedItemDesc(item));
    // An item with no sell value cannot be sold. This line comes before the special cases, so
    // boosters, cooling items and boxes with a value keep their sell button.
    btn_Sell->SetActive(item->SellValue > 0);
    btn_RevokeSell->SetActive(false);
    if (category == VorivItemCategoryType::timeBoster) {
        btn_SpeedTime->SetActive(true);
        txt_Speed->SetText(Term("Obj/Eliminate/InfoBar/Button4"));
        return;
    }
    // During a cooldown the price to end it is shown, and the return leaves out the open button
    // and the double-energy switch.
    if (item->FinishChargeCost > 0 && selected->IsInCD()) {
        btn_ClearCD->SetActive(true);
        btn_ClearCD->GetComponent<PriceButton>()->SetPrice(ToText(selected->GetClearCDCost()), Picture("VorivTwoGems"));
        return;
    }
    // A box with no opening time needs no button to start it.
    const bool delayedBox =
        (category == VorivItemCategoryType::taskBox || category == VorivItemCategoryType::finiteContainer) &&
        item->BoxOpenTime > 0;
    // EarliestTime stands for an end time not yet set, so both tests together mean that the
    // opening has not been started.
    if (delayedBox && selected->boxOpenDelayEndTime == EarliestTime() && !selected->boxOpenDelayStart) {
        btn_OpenBox->SetActive(true);
        return;
    }
    if (category != VorivItemCategoryType::container)
        return;
    const auto part = Host()->activityPart1;
    // The switch is offered on containers from 7 finished task levels on. Below that it has no
    // button, so if the mode is found on, it is turned off here.
    if (part && part->TaskFinishedLevel() >= 7) {
        btn_doubleEnergy->SetActive(true);
        txt_doubleEnergyOpen->SetText(Term("Script/OnCaps"));
        txt_doubleEnergyClose->SetText(Term("Script/OffCaps"));
        doubleEnergyOpenGO->SetActive(VorivTwoSystem::DoubleEnergyType);
        doubleEnergyCloseGO->SetActive(!VorivTwoSystem::DoubleEnergyType);
    } else if (VorivTwoSystem::DoubleEnergyType) {
        VorivTwoSystem::SetDoubleEnergy(false, Controller());
    }
}

// Pays gems to open a bubble or a lock. The selection is checked again, because the button may be
// tapped after the item has changed. If the gems do not suffice, the pack is opened instead and
// nothing is spent.
void UIPanel_VorivTwo::ClickUnlock() {
    const Shared<VorivItemData> selected = CurrentController ? CurrentController->SelectItemData : nullptr;
    const Shared<VorivItemConfig> item = selected ? VorivItemConfig::Find(selected->PrefabName) : nullptr;
    if (!item || (!selected->InBubble && !selected->Locked))
        return;
    const int cost = selected->InBubble ? item->BubbleUnlockCost : item->UnLockCost;
    if (!Currencies::CanAfford(CurrencyID::Premium, cost)) {
        ClickPack();
        return;
    }
    // Sent before the purchase, while InBubble still tells which of the two is being paid for.
    Oxa::Analytics::AnalyticsUtils::TrackActivityEvent(LevelName(), selected->InBubble ? "open_bubble" : "unlock",
                                                       static_cast<float>(cost), false);
    VorivTwoActivity::BuyUnlock(selected, *CurrentController, cost);
    // Reaches OnAddOrRemoveItem, which rebuilds the tasks, as the opened item may now meet one.
    MiniGame::VorivTwo::EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
    RefreshSelectItemInfo();
    RefreshGems();
}

void UIPanel_VorivTwo::ClickAd() {
    const Shared<VorivItemData> selected = CurrentController ? CurrentController->SelectItemData : nullptr;
    if (!selected || !selected->InBubble)
        return;
    // The ad takes a while, so the callback reads the selection anew instead of keeping
    // `selected`: by then it may be gone or out of its bubble.
    AdManager::PlayAd(ADTag::dailydeals_needle, Bind(this, [this] {
                          if (!CurrentController || !CurrentController->SelectItemData)
                              return;
                          if (CurrentController->SelectItemData->InBubble)
                              CurrentController->SelectItemData->SetData_OpenBubble();
                          MiniGame::VorivTwo::EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
                          RefreshSelectItemInfo();
                      }));
}

// Starts the box's opening time. The refresh comes first and the button is hidden after it, so it
// stays hidden whatever the refresh has shown.
void UIPanel_VorivTwo::ClickOpenBox() {
    const Shared<VorivItemData> selected = CurrentController ? CurrentController->SelectItemData : nullptr;
    if (!selected || !VorivItemConfig::Find(selected->PrefabName))
        return;
    selected->StartOpenDelay(m_mapData.Get());
    RefreshSelectItemInfo();
    btn_OpenBox->SetActive(false);
}

// Sells the selected item and keeps what is needed to undo it: the item data in lastSellItemData
// and the sale's result in lastSale.
void UIPanel_VorivTwo::ClickSell() {
    const Shared<VorivItemData> selected = CurrentController ? CurrentController->SelectItemData : nullptr;
    if (!selected)
        return;
    const Shared<VorivItemConfig> item = VorivItemConfig::Find(selected->PrefabName);
    // An item with no config has no price; it is just taken off its cell, with nothing paid and
    // nothing to revoke.
    if (!item) {
        m_mapData->ChangeItemData(Controller(), selected->GridPos, nullptr);
        MiniGame::VorivTwo::EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
        return;
    }
    // Both fields are set after the sale has returned. RefreshSelectItemInfo clears them, so a
    // refresh during the sale would wipe them if they were set earlier.
    lastSale = VorivTwoActivity::SellSelected(*CurrentController, item->SellValue);
    lastSellItemData = selected;
    // The buttons are switched by hand for the same reason: a full refresh here would drop the
    // sale and hide the revoke button.
    btn_Sell->SetActive(false);
    btn_OpenBox->SetActive(false);
    btn_RevokeSell->SetActive(true);
}

// Undoes the last sale. Both fields are emptied as they are read, so a second tap finds nothing
// and cannot put the item back twice.
void UIPanel_VorivTwo::ClickRevokeSell() {
    const Shared<VorivItemData> sold = std::exchange(lastSellItemData, nullptr);
    const Shared<VorivItemConfig> item = sold ? VorivItemConfig::Find(sold->PrefabName) : nullptr;
    if (!item)
        return;
    // The payment is taken back first; then the data returns to its old cell, the view is created
    // from it, and the tasks are told. The item is selected last, when it is on the board again.
    VorivTwoActivity::TakeBackSale(std::exchange(lastSale, {}));
    m_mapData->ChangeItemData(Controller(), sold->GridPos, sold);
    CurrentController->CreateItem_WithData(sold);
    MiniGame::VorivTwo::EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
    CurrentController->SetCurrentSelectData(sold);
    btn_Sell->SetActive(true);
    btn_RevokeSell->SetActive(false);
}

void UIPanel_VorivTwo::ClickSpeedTime() {
    if (CurrentController && CurrentController->SelectItemData)
        CurrentController->UseTimeBooster();
}

// Ends the selected item's cooldown for gems. The cost is asked for again at the tap, and that
// figure is both checked and charged, whatever the button showed.
void UIPanel_VorivTwo::ClickClearCD() {
    const Shared<VorivItemData> selected = CurrentController ? CurrentController->SelectItemData : nullptr;
    if (!selected || !selected->IsInCD())
        return;
    const int cost = selected->GetClearCDCost();
    if (!Currencies::CanAfford(CurrencyID::Premium, cost)) {
        ClickPack();
        return;
    }
    VorivTwoActivity::BuyClearedCooldown(selected, *m_mapData, cost);
    RefreshSelectItemInfo();
    RefreshGems();
}

// Flips the mode, then sets the pills from the system's own value and not from the one asked for,
// so they show what is really in force.
void UIPanel_VorivTwo::ClickDoubleEnergy() {
    VorivTwoSystem::SetDoubleEnergy(!VorivTwoSystem::DoubleEnergyType, Controller());
    doubleEnergyOpenGO->SetActive(VorivTwoSystem::DoubleEnergyType);
    doubleEnergyCloseGO->SetActive(!VorivTwoSystem::DoubleEnergyType);
    UIManager::Instance()->ShowUI(
        MakeShared<UIPanelDataBase>("Vgui/UIPanel_VorivTwo_ShowDoubleEnergyActive", UIShowLayer::Vgui_PopUp));
}

void UIPanel_VorivTwo::RefreshUI() {
    RefreshGems();
    // The level bar and the cards are refreshed together; the energy is left to Update.
    RefreshTask(true);
    RefreshRewardBox();
}

void UIPanel_VorivTwo::RefreshGems() {
    txt_Gems->SetText(ToText(Currencies::Premium()));
}

// Unlike Update, this writes the amount even while isStopRefresh is set.
void UIPanel_VorivTwo::RefreshEnergy() {
    txt_Energy->SetText(ToText(VorivTwoEnergy::Amount()));
}

// Shows the first item waiting in the reward box, with the glow behind it. The icon is made again
// only if there is none or the first item has changed; an empty box clears icon, name and glow.
void UIPanel_VorivTwo::RefreshRewardBox() {
    if (isStopRefresh)
        return;
    std::string first;
    if (VorivTwoSystem::RewardBox_TryGetFirstItem(LevelName(), first)) {
        if (!rewardBox_showGO || first != rewardBoxPrefab) {
            if (rewardBox_showGO)
                Destroy(rewardBox_showGO);
            rewardBox_showGO = AssetSystem::ShowIcon(first, btn_RewardBox, 110);
            rewardBoxPrefab = first;
        }
        SetActiveIfChanged(effect_RewardBox, true);
    } else {
        if (rewardBox_showGO)
            Destroy(rewardBox_showGO);
        rewardBoxPrefab.clear();
        SetActiveIfChanged(effect_RewardBox, false);
    }
}

// Hands out the first reward in the box and brings up the next.
void UIPanel_VorivTwo::ClickRewardBox() {
    if (rewardBoxPrefab.empty() || !CurrentController)
        return;
    // A copy, because rewardBoxPrefab is cleared before the method ends.
    const std::string name = rewardBoxPrefab;
    if (!VorivItemConfig::Find(name)) {
        // A kind word ("energy", "gems") is no item: it goes out by the road of rewards won on the board.
        GiveRewardItem_Outside(VorivRewardItem{name, 1, ""}, "RewardBox", btn_RewardBox->Position());
    } else {
        VorivGridPos cell;
        // With no free cell the method stops before anything is removed, so the reward stays in
        // the box for a later tap.
        if (!CurrentController->TryGetNearEmptyGrid({1, 1}, cell, btn_RewardBox->Position()))
            return;
        CurrentController->CreateItem_FlyToGrid(name, rewardBox_showGO->Position(), cell, 0, false, true, true);
    }
    // Taken out of the box only after it has been handed over.
    VorivTwoSystem::RewardBox_RemoveItem(LevelName(), name);
    if (rewardBox_showGO)
        Destroy(rewardBox_showGO);
    // The old icon and name are cleared so that the refresh makes a new icon even if the next
    // reward is the same item.
    rewardBoxPrefab.clear();
    RefreshRewardBox();
}

void UIPanel_VorivTwo::RefreshStoreEffect(bool show) {
    SetActiveIfChanged(bagRoot->Find("Glow"), show);
}

// The index is not used: the whole bar is redrawn, whichever slot has changed.
void UIPanel_VorivTwo::RefreshBottomStore(int) {
    MiniGame::VorivTwo::StoreItem::RefreshBar(CurrentController);
}

// Puts all the task cards away and builds them again in order, so it need not work out which ones
// changed. The cards go through the asset system's pool when there is one, and are otherwise
// destroyed and instantiated.
void UIPanel_VorivTwo::RefreshTask(bool refreshTaskLevel) {
    if (refreshTaskLevel)
        RefreshTaskLevel();
    AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get();
    for (const Ref<VorivTwoUI_Task_Card>& card : taskCardList) {
        if (!card)
            continue;
        if (pools)
            pools->UnspawnUI(VorivTwoUI_Task_Card::kTemplate, card->Object(), kPooledTaskCards);
        else
            Destroy(card->Object());
    }
    // Emptied before the early return below, so that the list never keeps cards already handed
    // back to the pool.
    taskCardList.clear();
    const auto part = Host()->activityPart1;
    if (!part || !m_mapData)
        return;
    std::vector<std::string> ids = part->GetCurrentLevelTaskList();
    // A task is ready when the map holds enough of each item it needs; a task that needs nothing
    // counts as ready, and an id without a config does not.
    const auto ready = [&](const std::string& id) {
        const Activity1Task* task = part->TaskConfig->Find(id);
        return task && std::ranges::all_of(task->needItemList, [&](const VorivRewardItem& need) {
                   return m_mapData->GetPrefabCount(need.name) >= need.num;
               });
    };
    // Ready tasks come first, and within each group the ids go in text order, where "10" stands
    // before "9".
    std::ranges::stable_sort(ids, [&](const std::string& a, const std::string& b) {
        const bool readyA = ready(a);
        const bool readyB = ready(b);
        return readyA != readyB ? readyA : a < b;
    });
    for (const std::string& id : ids) {
        const Activity1Task* task = part->TaskConfig->Find(id);
        // Ids without a config are skipped and get no card.
        if (!task)
            continue;
        const Ref<SceneObject> object = pools ? pools->SpawnUI(VorivTwoUI_Task_Card::kTemplate, taskRoot)
                                              : Templates::Instantiate(VorivTwoUI_Task_Card::kTemplate, taskRoot);
        const Ref<VorivTwoUI_Task_Card> card = object ? object->GetComponent<VorivTwoUI_Task_Card>() : nullptr;
        if (!card)
            continue;
        card->SetCard(*task, Controller());
        taskCardList.push_back(card);
    }
}

// Moves the level bar to the current progress, with a longer show when the level has risen since
// the last time.
void UIPanel_VorivTwo::RefreshTaskLevel() {
    const auto part = Host()->activityPart1;
    if (!part || !part->TaskData)
        return;
    const int level = part->TaskData->currentLevel;
    const int total = part->TaskConfig->LevelTotalPointDic.Get(level, 0);
    // 30 points of 40 give 0.75. A level without a total gives 0 instead of a division by zero,
    // and extra points stop at 1.
    const float progress = total > 0 ? Math::Clamp01(static_cast<float>(part->GetFinishLevelPoint()) / total) : 0;
    levelUpAnimation->SetActive(false);
    const auto tweenBar = [this](float from, float to) {
        return Tweens::Value(img_Level->Object(), from, to, 0.5f,
                             Bind(this, [this](float value) { img_Level->SetValue(value); }));
    };
    // lastLevel is 0 until the first refresh, so opening the board does not play the level-up;
    // neither does an unchanged or lower level.
    if (lastLevel == 0 || lastLevel >= level) {
        lastLevel = level;
        txt_Level->SetText(ToText(level));
        tweenBar(img_Level->Value(), progress);
        return;
    }
    // A rise plays in three steps: the bar fills to the end in 0.5 seconds, the star shows for
    // 1.5, then the number changes and the bar runs from 0 to the new progress. The level and
    // progress are those of the time of the call. Bind ties the steps to the panel.
    tweenBar(img_Level->Value(), 1).OnComplete(Bind(this, [this, level, progress, tweenBar] {
        levelUpAnimation->SetActive(true);
        Tweens::PunchScale(levelUpAnimation, Vec3::One() * 0.4f, 0.6f);
        Tweens::DelayedCall(1.5f,
                            Bind(this,
                                 [this, level, progress, tweenBar] {
                                     levelUpAnimation->SetActive(false);
                                     lastLevel = level;
                                     txt_Level->SetText(ToText(level));
                                     img_Level->SetValue(0);
                                     tweenBar(0, progress);
                                 }),
                            Object());
    }));
}

// The pass panel calls this with false when it opens and with true when it goes away. The cards
// are walked as they are now; a card made later gets no mask from this call.
void UIPanel_VorivTwo::SetTaskMask(bool isShow) {
    for (const Ref<VorivTwoUI_Task_Card>& card : taskCardList) {
        if (card)
            card->SetMask(isShow);
    }
    taskMask->SetActive(isShow);
}

// While a task's tween plays the cards are left alone, as a rebuild would take away the card being
// moved.
void UIPanel_VorivTwo::OnAddOrRemoveItem() {
    if (!isPlayingTaskTween)
        RefreshTask(true);
}

void UIPanel_VorivTwo::OnGridFull(Vec3 position) {
    TextTipSystem::ShowTip(position, Term("Obj/code/Eliminate/Text"), TextTipColorType::Red);
}

// Tells the player what the tapped item wants to swallow. The first key of its list is named; with
// no list or an unknown key the text appears with the name left blank.
void UIPanel_VorivTwo::OnSwallowClick(Shared<VorivItemData> item) {
    std::string wanted;
    if (item && item->curSwallowItemDic && !item->curSwallowItemDic->IsEmpty())
        wanted = item->curSwallowItemDic->Keys().front();
    const Shared<VorivItemConfig> config = VorivItemConfig::Find(wanted);
    const std::string text = Text::Replace(Term("Dialogs/Voriv2/swallowC/Item"), "{0}",
                                           config ? VorivTwoTool::GetTranslatedItemName(config) : std::string());
    TextTipSystem::ShowTip(CurrentController->WorldPositionOf(item), text, TextTipColorType::Red);
}

void UIPanel_VorivTwo::OnShowEnergyLessTip() {
    UIManager::Instance()->ShowUI(
        MakeShared<UIPanelDataBase>("Vgui/UIPanel_VorivTwo_EnergyPopup", UIShowLayer::Vgui_PopUp));
}

// Sends a reward one of three ways: energy to the event's own store with a flying effect,
// mini-game items to the activity under this map's name, and the rest to the main game's reward
// system. Energy is tested first, as it is a kind word and not an item.
void UIPanel_VorivTwo::GiveRewardItem_Outside(const VorivRewardItem& reward, const std::string&, Vec3 screenPos) {
    if (reward.IsRewardEnergy()) {
        VorivTwoActivity::ClaimCollectedEnergy(reward.num);
        // Integer division: a reward of 10 passes 3 and one of 2 passes 0. The energy itself is
        // already credited in full above.
        VorivTwoTool::CreateVorivTwoItemFlyingEffect("VorivTwoEnergy", reward.num / 3, _mainGroup->Object(), screenPos,
                                                     EnergyTrans->Position());
        return;
    }
    if (VorivItemConfig::Find(reward.name)) {
        Host()->AddReward(LevelName(), reward, true, Controller());
        return;
    }
    RewardPackSystem::Instance()->GiveReward({RewardPackItem(reward.name, reward.num, "", "")}, false, "");
}

void UIPanel_VorivTwo::ClickPack() {
    Host()->OpenCurrentPack(Controller());
}

void UIPanel_VorivTwo::ClickHome() {
    // Saved while the map is still entered, before LeaveBoard exits it.
    Host()->SaveAllData(true);
    // The camp's HUD comes back with the camp, once it has loaded (UIManager::OnSceneLoaded). The scene load closes the
    // panel without its hide, so the board is left here.
    LeaveBoard();
    PlaySession::Current()->Request_LoadHome(false);
}

// The shop is a panel of the main game, whose panels are hidden while the board is played: they come on screen as the
// shop begins to show, and the board's go off once it has shown, so that the board takes no taps under the shop. When
// the shop has closed over the board, the board comes back.
void UIPanel_VorivTwo::ClickGems() {
    PremiumShopSystem::Instance()->ShowPanel([] { SetActive(UIManager::Instance()->CommonUIRoot(), true); },
                                             [] { SetActive(UIManager::Instance()->canvasUIRoot, false); },
                                             [] {
                                                 const auto manager = UIManager::Instance();
                                                 // The board may have been left while the shop was
                                                 // open; the main game's panels then stay on.
                                                 if (!manager->ContainesUI("Vgui/UIPanel_VorivTwo"))
                                                     return;
                                                 SetActive(manager->canvasUIRoot, true);
                                                 SetActive(manager->CommonUIRoot(), false);
                                             });
}

void UIPanel_VorivTwo::ClickEnergy() {
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_VorivTwo_Energy>(Controller()));
}

void UIPanel_VorivTwo::ClickPass() {
    const auto host = Host();
    // Without a config that loaded successfully the tap does nothing, so the pass panel is not
    // opened on missing data.
    if (host->activityEventConfig1 && host->activityEventConfig1->IsSuccess())
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_NewYearPass>(host->activityPart1, host->activityEventConfig1));
}

void UIPanel_VorivTwo::ClickInfo() {
    // Empty when nothing is selected, and then there is no tip to show.
    if (!showItemPrefab.empty())
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_VorivTwo_ShowTip>(showItemPrefab));
}

Vec3 UIPanel_VorivTwo::LevelTextPosition() const {
    return txt_Level->Object()->Position();
}
