/*
 * Fills the pages of the tidying popups and decides what their buttons do. On opening, a page
 * checks the player's access and shows either its action buttons or the one that leads elsewhere.
 * A click on a merge button passes through ChooseGroupSize, ClickBtnEvent and StartMerging, which
 * hands the work to VorivHelpPanelSystem. The props page reuses that path and changes it through
 * virtual methods: what counts as free access, how a merge starts and what is offered instead.
 */
#include "game/world/tidying/panels/TidyingViews.h"

#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/events/passes/NewPassManager.h"
#include "game/goals/trade/LevelRefreshManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/globals/Globals.h"
#include "game/world/tidying/LimitVorivCardManager.h"
#include "game/world/tidying/Organize_PropsManager.h"
#include "game/world/tidying/VorivHelpPanelSystem.h"

namespace {

void ShowTidyingNote(const std::string& bodyTerm) {
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"), ScriptLocalization::Get(bodyTerm), UIBtnType::Green,
        ScriptLocalization::Get("UI/Btn/OK"), nullptr, nullptr, UIShowLayer::PopupFront));
}

} // namespace

Vec3 TidyingView::GetBezierPoint(float t, Vec3 start, Vec3 center, Vec3 end) {
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * center + t * t * end;
}

// Returns the row for the buttons.
UiNode TidyingView::BuildExplanation(PanelBuilder<TidyingView> ui, const std::string& picture) {
    ui.FitContent().FillWidth().Gap(Theme::kGap);
    ui.Image("Picture", picture, 190);
    ui->tip2Label = ui.Text("", "Explanation").MinSize(0, 140);
    return ui.Row("Buttons");
}

bool TidyingView::HasPermanentCard() {
    return PremiumShopSystem::Instance()->HasPaidPermanentCard("lt_card_3");
}

void TidyingView::HideParent() {
    UIManager::Instance()->HideUI(_parent);
}

void TidyingView::GoToShop() {
    UIManager::Instance()->AddToWaitShowList(
        MakeShared<UIPanelDataBase>("Kivo/UIPanel_CollectedGems", UIShowLayer::Popup));
    HideParent();
}

// ---- Sorting

void UI_AutoSort::Build(PanelBuilder<UI_AutoSort>& ui) {
    const UiNode buttons = BuildExplanation(ui.AsBase<TidyingView>(), "Icon_Sort");
    ui->btn_1 = buttons.Button("Sort", "Script/Challenge_Start_Go", &UI_AutoSort::ClickBtnEvent);
    ui->btn_3 = buttons.Button("Shop", "ShipTrade/Tips7", &UI_AutoSort::GotoBuySub, ButtonStyle::Orange);
}

void UI_AutoSort::InitPanel(Ref<PopupUIBase> parentPanel) {
    _parent = parentPanel;
    // Any one of the three is enough, and props do not count here. The two buttons are opposites,
    // so exactly one is shown.
    const bool hasAccess =
        Organize_PropsManager::IsMergePassActive() || HasPermanentCard() || LimitVorivCardManager::activeOrganize();
    tip2Label->SetTerm("SceneUI/PremiumShop/QuickOrganizeBody");
    btn_1->SetActive(hasAccess);
    btn_3->SetActive(!hasAccess);
}

void UI_AutoSort::ClickBtnEvent() {
    // A second click while the popup closes would otherwise start another sort.
    if (_parent->IsClosing())
        return;
    HideParent();
    // The play session runs the routine, since this page has just been hidden.
    PlaySession::Current()->StartRoutine(Globals::DrawnObjectAutoSort());
}

// ---- Merging

void UI_AutoVoriv::Build(PanelBuilder<UI_AutoVoriv>& ui) {
    const UiNode buttons = BuildExplanation(ui.AsBase<TidyingView>(), "Icon_Merge");
    ui->btn_1 = buttons.Button("MergeFives", "Obj/Name/Puzzle_pieces/tip3", &UI_AutoVoriv::ClickBtnEvent_1);
    ui->btn_2 =
        buttons.Button("MergeThrees", "Obj/Name/Puzzle_pieces/tip4", &UI_AutoVoriv::ClickBtnEvent_2, ButtonStyle::Blue);
    const UiNode requirement = buttons.Pill("Requirement");
    requirement.Image("Power", "Icon_Power", 64);
    ui->tipLabel = requirement.Number("Count").FontSize(Theme::kHeadingText);
    ui->tipObj = requirement;
    ui->btn_3 = buttons.Button("Shop", "ShipTrade/Tips7", &UI_AutoVoriv::ClickGotoBtnEvent, ButtonStyle::Orange);
}

bool UI_AutoVoriv::HasEnoughPower() {
    return UIGlobal::GetHomeTumlinsPower() >= k_powerNeededToAutoMerge;
}

// Virtual, so that HasAccess and ChooseGroupSize follow the narrower rule of a derived page.
bool UI_AutoVoriv::HasFreeAccess() const {
    return Organize_PropsManager::IsMergePassActive() || HasPermanentCard() || LimitVorivCardManager::activeVoriv();
}

bool UI_AutoVoriv::HasAccess() const {
    return Organize_PropsManager::Instance()->Amount() > 0 || HasFreeAccess();
}

void UI_AutoVoriv::InitPanel(Ref<PopupUIBase> parent) {
    _parent = parent;
    // Both conditions must hold: props or a card do not make up for too little power.
    const bool mayMerge = HasEnoughPower() && HasAccess();
    btn_1->SetActive(mayMerge);
    btn_2->SetActive(mayMerge);
    btn_3->SetActive(!mayMerge);
    tipObj->SetActive(!HasEnoughPower());
    if (HasEnoughPower()) {
        tip2Label->SetTerm(BodyTerm());
    } else {
        // With a power of 18 the label reads 18/25.
        tipLabel->SetText(Concat(UIGlobal::GetHomeTumlinsPower(), "/", k_powerNeededToAutoMerge));
        tip2Label->SetText(Text::Replace(ScriptLocalization::Get("Script/Event_Popup_Requirements_Not_Met"), "{0}",
                                         ToText(k_powerNeededToAutoMerge)));
        // Without enough power the third button only closes the popup, as ClickGotoBtnEvent then
        // hides the parent, so its caption becomes an OK.
        btn_3->GetComponent<Button>()->Caption()->SetTerm("UI/Btn/OK");
    }
    Organize_PropsManager::Instance()->StartGuide_2();
    // ChooseGroupSize asks the lists filled here, so they must be fresh when the page opens.
    VorivHelpPanelSystem::Instance()->RefreshVorivDic();
}

void UI_AutoVoriv::ChooseGroupSize(bool isVoriv5To2) {
    if (_parent->IsClosing())
        return;
    const Ref<VorivHelpPanelSystem> helper = VorivHelpPanelSystem::Instance();
    // Free access goes on even when no group is large enough, since such a run costs the player
    // nothing. Otherwise the player is told before a prop is spent.
    if ((isVoriv5To2 ? helper->isHaveVoriv5To2() : helper->isHaveVoriv3To1()) || HasFreeAccess())
        ClickBtnEvent(isVoriv5To2);
    else
        ShowNothingToMerge();
}

void UI_AutoVoriv::ClickBtnEvent(bool isVoriv5To2) {
    // Access is asked again at the click, as a card or the pass may have ended while the page was
    // open.
    if (!HasAccess())
        return ClickGotoBtnEvent();
    UIManager::Instance()->CloseAllUI(true, true);
    StartMerging(isVoriv5To2);
}

void UI_AutoVoriv::StartMerging(bool isVoriv5To2) {
    VorivHelpPanelSystem::Instance()->StartAutoVoriv(isVoriv5To2);
}

void UI_AutoVoriv::ClickGotoBtnEvent() {
    // The offer needs enough power, the home area and the named level completed. If any is
    // missing, the click just closes the popup.
    if (HasEnoughPower() && PlayState::InAHomeArea() && LevelDataManager::EverCompleted("Level_1_2"))
        OfferAccess();
    else
        HideParent();
}

// ---- Merging from the props island

void UI_OrganizeProps::Build(PanelBuilder<UI_OrganizeProps>& ui) {
    // The base Build takes a reference that is not const, so the converted builder needs a name.
    // The buttons are bound to the base class's methods, which reach this class's overrides
    // through virtual calls.
    PanelBuilder<UI_AutoVoriv> page = ui.AsBase<UI_AutoVoriv>();
    UI_AutoVoriv::Build(page);
}

// Leaves out both kinds of card, so outside the pass this page needs at least one prop.
bool UI_OrganizeProps::HasFreeAccess() const {
    return Organize_PropsManager::IsMergePassActive();
}

void UI_OrganizeProps::ShowNothingToMerge() {
    ShowTidyingNote("Obj/Name/Puzzle_pieces/tip2");
}

void UI_OrganizeProps::StartMerging(bool isVoriv5To2) {
    // The board runs the flight, and the routine is static, so it uses nothing of the page, whose
    // popups were closed just before.
    if (CameraManager::Instance() && LevelRefreshManager::Instance())
        Board::Instance()->StartRoutine(FlyOverCampAndMerge(isVoriv5To2));
}

Routine UI_OrganizeProps::FlyOverCampAndMerge(bool isVoriv5To2) {
    constexpr float kZoom = 10.40794f;
    constexpr Vec2 kFlightStart{17.35, 9.41};
    constexpr Vec2 kFlightEnd{4.32, 23.96};
    CameraManager::SetZoom(kZoom);
    CommonUISystem::MainPanel()->SetBlockObj(true);
    const Ref<SceneObject> camera = CameraManager::Instance()->Object();
    // The moves are awaited in turn, 0.3 and then 1.5 seconds, so merging starts only after the
    // camera has arrived.
    co_await Tweens::MoveToXY(camera, kFlightStart, 0.3f, Space::World).SetEase(Ease::InOutCubic);
    co_await Tweens::MoveToXY(camera, kFlightEnd, 1.5f, Space::World).SetEase(Ease::InOutCubic);
    VorivHelpPanelSystem::Instance()->StartAutoVoriv(isVoriv5To2);
}

void UI_OrganizeProps::OfferAccess() {
    HideParent();
    const Ref<NewPassManager> pass = NewPassManager::Instance();
    // The pass panel is opened only when its data was read without error, its banner is loaded and
    // the task pass is ready. Otherwise a note takes its place.
    if (pass->isReadError || !pass->isDownLoadBannerSprite || !Activity_TaskPass::Instance()->IsReady())
        return ShowTidyingNote("Obj/Name/Organize_Props/tips2");
    // Set before the panel is queued, so the flag is already there when the panel opens.
    pass->isOpenByOrganizeTip = true;
    UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelDataBase>("Kivo/NewPassPanel", UIShowLayer::Popup));
}
