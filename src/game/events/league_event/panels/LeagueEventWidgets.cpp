/*
 * Builds and runs the league event's widgets and popups: those over the wishing well and the shop,
 * the target choice, the wish explanation, the rules, the pass track and the preview. Over the
 * well, a coin prompt gives way to the wish target widget once a coin is dropped, and the prompt
 * returns when the wish runs out. LeagueSystem and its event level controller hold the shared
 * state, including handles to the well widgets. Spawning a well widget also stores a static
 * callback in UIPanel_TargetSelect, through which a confirmed choice removes it.
 */
#include "game/events/league_event/panels/LeagueEventWidgets.h"
#include "game/events/league_event/LeagueEventLevelController.h"

#include "engine/animation/Tweens.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/ui/widgets/ToggleButton.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"

// These paths are the names by which Templates::Instantiate, OpenUIPanel and ContainesUI refer to
// the panels elsewhere in this code. A path changed here has to change at those calls too.
REGISTER_PANEL("Kivo/UI_DragCoinIntoWishWell", UI_DragCoinIntoWishWell);
REGISTER_PANEL("Kivo/UIPanel_CheckOrChangeTarget", UIPanel_CheckOrChangeTarget);
REGISTER_PANEL("Kivo/UIPanel_LeagueEvent_WishTimeup", UIPanel_LeagueEvent_WishTimeup);
REGISTER_PANEL("Kivo/UI_TargetSelect_Item", UI_TargetSelect_Item);
REGISTER_PANEL("Kivo/UIPanel_TargetSelect", UIPanel_TargetSelect);
REGISTER_PANEL("Kivo/UIPanel_GiftOfWishWell", UIPanel_GiftOfWishWell);
REGISTER_PANEL("Kivo/UI_LevelAndScoreRate_Item", UI_LevelAndScoreRate_Item);
REGISTER_PANEL("Kivo/UI_VorivTargetState_Item", UI_VorivTargetState_Item);
REGISTER_PANEL("Kivo/UIPanel_LeagueEventShopWorldUI", UIPanel_LeagueEventShopWorldUI);
REGISTER_PANEL("Kivo/LeagueActivityBaseRulePanel", LeagueActivityBaseRulePanel);
REGISTER_PANEL("Kivo/UIPanel_LeagueBattlePassLevelSlot", UIPanel_LeagueBattlePassLevelSlot);
REGISTER_PANEL("Kivo/UIPanel_LeagueActivityLevelPanel", UIPanel_LeagueActivityLevelPanel);
REGISTER_PANEL("Kivo/UIPanel_LeagueBattlePass", UIPanel_LeagueBattlePass);
REGISTER_PANEL("Kivo/UIPanel_League_EventPreview", UIPanel_League_EventPreview);

// The event's level puts its widgets over the well through these.
AT_START_UP((
    LeagueEventLevelController::SpawnCoinWidget = &LeagueEventWidgets::SpawnCoinWidget,
    LeagueEventLevelController::SpawnWishTarget =
        [](const std::vector<std::string>& targets) {
            // Passes false for isforce, so the new widget applies the controller's current glow
            // setting itself. OpenCOCT spawns with the same scale and flag.
            return LeagueEventWidgets::SpawnTargetWidget(targets, false, 0.8f, LeagueEventLevelController::OverWell());
        },
    true));

namespace {

constexpr float kWorldScale = Component_ProgressMeter::k_KivotoWorldProgressMeterScale;
// Used to find coins on the board and as the object shown by ShowCoinInfo. The localization key in
// ShowCoinInfo repeats this name in full, so the two have to change together.
constexpr const char* kCoin = "Salon_Magiccoin5";

// Dereferences eventLevelController without a check, so the league system must already hold a
// controller when a widget here asks for it.
Ref<LeagueEventLevelController> Controller() {
    return &*LeagueSystem::Instance()->eventLevelController;
}

// Decides whether the well can be fed now. Empty entries and icon copies of the coin are passed
// over, and one coin that can be selected is enough, so the loop stops at the first match.
bool HasSelectableCoin() {
    for (const Ref<DrawnObject>& object : DrawnObject::GetDefObject(kCoin)) {
        if (object && !object->IsIcon && object->IsInASelectableState(true))
            return true;
    }
    return false;
}

// Explains the coin to a player who has none ready. The coin's localized name replaces "{0}" in
// the tip, and RefreshSame is the show mode for repeated presses.
void ShowCoinInfo() {
    const std::string text = Text::Replace(ScriptLocalization::Get("SalonEvent/Tips46"), "{0}",
                                           ScriptLocalization::Get("Obj/Name/Salon_Magiccoin5"));
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_DrawnObjectInfo>(ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"), kCoin, text,
                                                UIBtnType::Green, ScriptLocalization::Get("Script/Button_Okay")),
        UIShowLayer::PopupFront, ShowUIType::RefreshSame);
}

// Measured against server time. With an end at 12:00:00 it gives 30 seconds at 11:59:30 and minus
// 5 seconds at 12:00:05, so callers must expect zero and negative spans.
TimeSpan LeftUntil(DateTimeOffset end) {
    return end - TimeSystem::ServerDateTimeOffsetNow();
}

// The scale is a factor on kWorldScale: 0.8 gives 0.8 * kWorldScale in x and y. Depth keeps a
// scale of 1.
void PlaceInWorld(Ref<SceneObject> object, float scale, Vec3 position) {
    object->SetLocalScale(Vec3(scale * kWorldScale, scale * kWorldScale, 1));
    object->SetPosition(position);
}

} // namespace

// --- Spawning ---

namespace LeagueEventWidgets {

// Makes the prompt at 1.2 times the world scale with its progress at 0/1. It does not store the
// widget in the controller: the caller does that with the returned reference, as
// CloseWishTargetPanel shows.
Ref<SceneObject> SpawnCoinWidget() {
    const Ref<SceneObject> object = Templates::Instantiate("Kivo/UI_DragCoinIntoWishWell", Board::InWorldUIRoot());
    PlaceInWorld(object, 1.2f, LeagueEventLevelController::OverWell());
    object->GetComponent<UI_DragCoinIntoWishWell>()->SetItemInfo(0);
    // UIPanel_TargetSelect holds one such callback, so spawning another prompt replaces it.
    // Besides destroying the widget it empties the controller's handle, which would otherwise
    // still name the destroyed object.
    UIPanel_TargetSelect::destroyDcwwCB = Bind(object, [object] {
        Destroy(object);
        Controller()->UI_DragCoinIntoWishWell = {};
    });
    return object;
}

// isforce is handed to SetItemInfo, where true means that the caller has already set the glow. As
// with the coin prompt, the caller stores the result in the controller.
Ref<SceneObject> SpawnTargetWidget(const std::vector<std::string>& names, bool isforce, float scale, Vec3 position) {
    const Ref<SceneObject> object = Templates::Instantiate("Kivo/UIPanel_CheckOrChangeTarget", Board::InWorldUIRoot());
    PlaceInWorld(object, scale, position);
    object->GetComponent<UIPanel_CheckOrChangeTarget>()->SetItemInfo(names, isforce);
    // Replaces the callback of any earlier target widget. An old widget that should go through
    // DestroyCOCT must therefore be removed before a new one is spawned, which is the order
    // Confirm keeps.
    UIPanel_TargetSelect::destroyCB = Bind(object, [object] {
        Destroy(object);
        Controller()->UIPanel_CheckOrChangeTarget = {};
    });
    return object;
}

// Inserts commas from the right, so positions further left stay valid. For 1234567 the first comma
// goes in at 4, giving "1234,567", the next at 1, giving "1,234,567", and at -2 the loop ends.
// With 999 it starts at 0 and inserts nothing. The sign is put back last, so -1234 becomes
// "-1,234" and the minus is never counted as a digit.
std::string GroupedScore(int score) {
    std::string digits = std::to_string(std::abs(score));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return score < 0 ? "-" + digits : digits;
}

} // namespace LeagueEventWidgets

// --- Coin prompt ---

void UI_DragCoinIntoWishWell::Build(PanelBuilder<UI_DragCoinIntoWishWell>& ui) {
    ui.FitContent();
    const UiNode card = ui.Bubble("Card").AsColumn().Gap(10).Padding(20, 14);
    const UiNode pictures = card.Box("Pictures", 150, 150);
    ui->image = pictures.Image("Coin", "Event_Moonstone", 140);
    // Starts hidden to match dir's initial -1: the first turn flips dir to 1, which shrinks the
    // coin picture and brings this one in.
    ui->image2 = pictures.Image("Well", "Event_MiniMoon_MainIcon", 140).Hidden();
    ui->tipLabel = card.Small("", "Tip").Width(320);
    ui->slider = card.ProgressBar("Progress", 300, 34);
    ui->sliderLabel = ui->slider->label;
    const UiNode button = card.Button("Drop", "", &UI_DragCoinIntoWishWell::OnButton, ButtonStyle::Green);
    ui->button = button;
    ui->buttonLabel = button.Get<Button>()->Caption();
}

// The bar counts towards a single coin, so num is 0 or 1 and goes to the slider as it is. With 0
// the label reads "0/1".
void UI_DragCoinIntoWishWell::SetItemInfo(int num) {
    tipLabel->SetText(ScriptLocalization::Get("SalonEvent/Tips27"));
    buttonLabel->SetText(ScriptLocalization::Get("SalonEvent/Tips37"));
    sliderLabel->SetText(Format("{0}/1", num));
    slider->SetValue(static_cast<float>(num));
}

void UI_DragCoinIntoWishWell::LookDisabled(bool disabled) {
    GameUi::SetStyle(button, disabled ? UIBtnType::Grey : UIBtnType::Green);
}

// Nothing happens until timer exceeds 3 seconds. Without a coin the button turns grey, dir flips,
// the pictures swap and the timer restarts, which gives one swap about every 3 seconds. With a
// coin the timer is left running, so the check repeats on each following frame and the button
// stays green until the coin is gone. A coin that appears during the wait is noticed when the wait
// ends, not at once.
void UI_DragCoinIntoWishWell::Update() {
    timer += Time::Delta();
    if (timer <= 3)
        return;
    isClose = false;
    isLooping = true;
    if (HasSelectableCoin()) {
        // dir 1 means that the well picture is showing. It is swapped back to the coin once, since
        // dir is -1 afterwards and the next frames skip this branch.
        if (dir >= 1) {
            dir = -1;
            StartRoutine(TweenAnim(true));
        }
        isLooping = false;
    }
    if (isLooping) {
        LookDisabled(true);
        isClose = true;
        dir = -dir;
        timer = 0;
        StartRoutine(TweenAnim(true));
    } else {
        LookDisabled(false);
    }
}

void UI_DragCoinIntoWishWell::OnButton() {
    // The coin is looked up again because the last check in Update may be out of date. isClose is
    // true while the prompt waits for a coin or is already taking one, and then the press only
    // explains the coin.
    if (!isClose && HasSelectableCoin()) {
        // Holds Update back for about 102 seconds, from -99 up to 3, so that it neither turns the
        // button green again nor swaps pictures while the coin is on its way into the well.
        timer = -99;
        StartRoutine(TweenAnim(false));
        return;
    }
    ShowCoinInfo();
}

// Two jobs in one routine. With isLoop false it locks the button and hands over to the controller,
// whose callback starts OpenCOCT. With isLoop true it swaps the two pictures according to dir.
Routine UI_DragCoinIntoWishWell::TweenAnim(bool isLoop) {
    if (!isLoop) {
        isClose = true;
        LookDisabled(true);
        Controller()->DragOnLeagueWishWell(Bind(this, [this] { StartRoutine(OpenCOCT()); }));
        co_return;
    }
    // dir must be set before the routine starts: below 1 brings the coin picture in, 1 brings the
    // well in. The swap takes 0.5 + 0.2 seconds, well inside the 3 seconds between two turns.
    const Ref<SceneObject> from = dir < 1 ? image2 : image;
    const Ref<SceneObject> to = dir < 1 ? image : image2;
    Tweens::ScaleTo(from, 0.0f, 0.5f).SetEase(Ease::InOutQuad);
    co_await Seconds(0.5f);
    from->SetActive(false);
    to->SetActive(true);
    // The incoming picture may still have its full size from before, so it is set to zero first
    // and then grows from nothing.
    to->SetLocalScale(Vec3(0, 0, 1));
    Tweens::ScaleTo(to, 1.0f, 0.2f).SetEase(Ease::InOutQuad);
    co_await Seconds(0.2f);
}

// Replaces the prompt by the target widget: the prompt shrinks for half a second, then the new
// widget is made in the same place and grows for another half.
Routine UI_DragCoinIntoWishWell::OpenCOCT() {
    Tweens::ScaleTo(Object(), 0.0f, 0.5f).SetEase(Ease::OutCubic);
    co_await Seconds(0.5f);
    const auto controller = Controller();
    const Ref<SceneObject> target = LeagueEventWidgets::SpawnTargetWidget(controller->wishUITargetArray, false, 0.8f,
                                                                          LeagueEventLevelController::OverWell());
    controller->UIPanel_CheckOrChangeTarget = target;
    // The spawn has already applied the world scale, so that size is kept before zeroing the
    // widget. Growing to a plain 1 would ignore kWorldScale and the 0.8 factor.
    const Vec3 full = target->LocalScale();
    target->SetLocalScale(Vec3(0, 0, 1));
    Tweens::ScaleTo(target, full, 0.5f).SetEase(Ease::OutCubic);
    co_await Seconds(0.5f);
    // The handle is emptied before the object goes. Destroying comes last, as this routine belongs
    // to a component on that same object.
    controller->UI_DragCoinIntoWishWell = {};
    Destroy(Object());
}

// --- Wish target widget ---

void UIPanel_CheckOrChangeTarget::Build(PanelBuilder<UIPanel_CheckOrChangeTarget>& ui) {
    ui.FitContent();
    const UiNode card = ui.Bubble("Card").AsColumn().Gap(8).Padding(20, 14);
    const UiNode top = card.Row("Top").Gap(12);
    top.IconButton("TopLeft", "Icon_Info", &UIPanel_CheckOrChangeTarget::ClickTips, 70);
    ui->targetTypeLabel = top.Small("", "TargetType");
    top.IconButton(
        "TopRight", "Icon_Gift",
        [] { UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_GiftOfWishWell", UIShowLayer::Popup); }, 70);
    ui->targetNameLabel = card.Heading("", "TargetName");
    const UiNode icons = card.Row("Icons").Gap(8);
    ui->drawnObjectIcon1 = GameUi::Icon(icons, "Icon1", 110);
    ui->drawnObjectIcon2 = GameUi::Icon(icons, "Icon2", 110);
    ui->drawnObjectIcon3 = GameUi::Icon(icons, "Icon3", 110);
    ui->countDownLabel = card.Label("CountDown");
    const UiNode tips = card.Column("Tips").Gap(6);
    ui->tipsLabel = tips.Small("", "TipsText").Width(340);
    ui->tips = tips;
    const UiNode glow = card.Row("Glow").Gap(10);
    glow.Small("SalonEvent/Tips38");
    ui->tipsBtn = GameUi::Switch(glow, "TipsBtn", &UIPanel_CheckOrChangeTarget::ClickToggle);
    ui->tipsBtn->OnText = "Script/OnCaps";
    ui->tipsBtn->OffText = "Script/OffCaps";
    const UiNode change = card.Button("Change", "", &UIPanel_CheckOrChangeTarget::ClickChange, ButtonStyle::Orange);
    ui->targetChangeBtnLabel = change.Get<Button>()->Caption();
}

// The end time comes from the controller's refresh timer, so without one nothing is filled in. The
// target's name comes from the controller and not from names, which carries just the objects for
// the three icons.
void UIPanel_CheckOrChangeTarget::SetItemInfo(const std::vector<std::string>& names, bool isforce) {
    const auto controller = Controller();
    if (!controller->leagueEventNextRefreshWishWellTimer)
        return;
    endTime = controller->leagueEventNextRefreshWishWellTimer->DeadTime;
    targetTypeLabel->SetText(ScriptLocalization::Get("SceneUI/TumlinsBook/Voriv"));
    targetChangeBtnLabel->SetText(ScriptLocalization::Get("SalonEvent/Tips11"));
    tipsLabel->SetText(ScriptLocalization::Get("SalonEvent/Tips10"));
    targetNameLabel->SetText(ScriptLocalization::Get(controller->nowEventWishTarget));
    const Ref<Component_Kivo_DrawnObjectIcon> icons[] = {drawnObjectIcon1, drawnObjectIcon2, drawnObjectIcon3};
    // Slots beyond the list, and empty names, are cleared. With two names the third icon stays
    // blank.
    for (size_t slot = 0; slot < 3; ++slot) {
        if (slot < names.size() && !names[slot].empty())
            icons[slot]->Show(names[slot]);
        else
            icons[slot]->Clear();
    }
    isTipsOpen = true;
    tipsBtn->Turn(controller->isHighLight);
    // Confirm passes isforce as true, having set the glow itself just before. In the other case
    // the switch's position is applied here, so that the board agrees with what the switch shows.
    if (!isforce)
        controller->SetHighLight(tipsBtn->isOn(), false);
}

void UIPanel_CheckOrChangeTarget::ClickTips() {
    // isTipsOpen still holds the old state on this line, so its opposite is the new visibility.
    // SetItemInfo sets it to true, matching the tips as Build leaves them.
    tips->SetActive(!isTipsOpen);
    isTipsOpen = !isTipsOpen;
}

// Ignores the press while the choice is open or a change is already under way. If a choice is
// still pending in the save data, the popup opens directly; otherwise the controller first has to
// bring the pet to the well.
void UIPanel_CheckOrChangeTarget::ClickChange() {
    const auto controller = Controller();
    const auto ui = UIManager::Instance();
    if (ui->ContainesUI("Kivo/UIPanel_TargetSelect") || controller->isOnClickChangeTargetBtn)
        return;
    if (LeagueSystem::Instance()->leagueEventSaveData->LeagueEvent_ChoosingPet) {
        ui->OpenUIPanel("Kivo/UIPanel_TargetSelect", UIShowLayer::Popup);
        return;
    }
    // Set before the call, so that it is already up if the callback runs at once. The callback
    // lowers it again, and so does the line after the call when nothing was started; otherwise
    // later presses would be ignored.
    controller->isOnClickChangeTargetBtn = true;
    const bool started = controller->TryDragPetOnLeagueWishWell([] {
        Controller()->isOnClickChangeTargetBtn = false;
        // The callback may come much later, when the popup could have been opened another way, so
        // the check is made again to avoid a second one.
        if (!UIManager::Instance()->ContainesUI("Kivo/UIPanel_TargetSelect"))
            UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_TargetSelect", UIShowLayer::Popup);
    });
    if (!started)
        controller->isOnClickChangeTargetBtn = false;
}

void UIPanel_CheckOrChangeTarget::ClickToggle() {
    // The switch has flipped itself already.
    Controller()->SetHighLight(tipsBtn->isOn(), !tipsBtn->isOn());
}

// timer starts at 1, so the first frame already fills the label. Subtracting 1 instead of zeroing
// keeps the remainder: 1.02 becomes 0.02, and the count does not drift. After a long frame it
// catches up by one second per frame.
void UIPanel_CheckOrChangeTarget::Update() {
    timer += Time::Delta();
    if (timer <= 1)
        return;
    timer -= 1;
    const TimeSpan left = LeftUntil(endTime);
    countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(left));
    if (left.TotalSeconds() <= 0)
        CloseWishTargetPanel();
}

// Ends the wish on screen by going back to the coin prompt. The target handle is emptied first,
// and the new prompt is stored in the controller because SpawnCoinWidget leaves that to its
// caller.
void UIPanel_CheckOrChangeTarget::CloseWishTargetPanel() {
    const auto controller = Controller();
    controller->UIPanel_CheckOrChangeTarget = {};
    Destroy(Object());
    controller->UI_DragCoinIntoWishWell = LeagueEventWidgets::SpawnCoinWidget();
}

// --- Time-up popup ---

void UIPanel_LeagueEvent_WishTimeup::Build(PanelBuilder<UIPanel_LeagueEvent_WishTimeup>& ui) {
    const UiNode card = ui.Card("Card").AsColumn().Gap(16).Padding(50, 30).Anchor(Side::Top, 0, -260);
    ui->sprite = card;
    ui->timeUpUILabel = card.Heading("", "TimeUp");
    ui->pointUILabel = card.Text("", "Points");
}

void UIPanel_LeagueEvent_WishTimeup::OnShowBegin() {
    Info(Controller()->endedWishPointCount);
}

// Resets the fade as well as the texts, so a panel shown a second time does not begin faded out or
// finished. The alpha of 0.4 belongs to the 0.6 in updateAlphaTime, since 1 - 0.6 = 0.4.
void UIPanel_LeagueEvent_WishTimeup::Info(int num) {
    timeUpUILabel->SetText(ScriptLocalization::Get("SalonEvent/Tips51"));
    pointUILabel->SetText(Concat(ScriptLocalization::Get("SalonEvent/Tips52"), num));
    sprite->GetComponent<Widget>()->SetAlpha(0.4f);
    isOver = false;
    updateStayTime = 0;
    updateAlphaTime = 0.6f;
}

void UIPanel_LeagueEvent_WishTimeup::Update() {
    if (isOver)
        return;
    updateStayTime += Time::Delta();
    if (updateStayTime < 2.6f)
        return;
    updateAlphaTime += Time::Delta();
    sprite->GetComponent<Widget>()->SetAlpha(std::max(0.0f, 1 - updateAlphaTime));
    if (updateAlphaTime >= 1) {
        // Stops further updates from asking to close the panel again.
        isOver = true;
        UIManager::Instance()->CloseUIPanel(this);
    }
}

// --- Target choice ---

void UI_TargetSelect_Item::Build(PanelBuilder<UI_TargetSelect_Item>& ui) {
    ui.Size(900, 170);
    const UiNode row =
        ui.Card("Row").AsRow().Fill().Gap(16).Padding(20, 10).OnClick(&UI_TargetSelect_Item::ClickSelect);
    // The chosen row carries a check mark.
    ui->frame = row.Image("Frame", "Icon_Check", 64).Hidden();
    const UiNode names = row.Column("Names").Align(Side::Left).Width(300);
    ui->targetTypeLabel = names.Small("", "TargetType");
    ui->targetLabel = names.Heading("", "Target");
    ui->drawnObjectIcon1 = GameUi::Icon(row, "Icon1", 130);
    ui->drawnObjectIcon2 = GameUi::Icon(row, "Icon2", 130);
    ui->drawnObjectIcon3 = GameUi::Icon(row, "Icon3", 130);
}

// A row can be filled again for another candidate, so icons without a name are cleared and do not
// keep the earlier picture. target is a localization key, not finished text.
void UI_TargetSelect_Item::SetItemsInfo(const std::string& name1, const std::string& name2, const std::string& name3,
                                        const std::string& target) {
    drawnObjectIcon1->Show(name1);
    if (!name2.empty())
        drawnObjectIcon2->Show(name2);
    else
        drawnObjectIcon2->Clear();
    if (!name3.empty())
        drawnObjectIcon3->Show(name3);
    else
        drawnObjectIcon3->Clear();
    targetTypeLabel->SetText(ScriptLocalization::Get("SceneUI/TumlinsBook/Voriv"));
    targetLabel->SetText(ScriptLocalization::Get(target));
}

void UI_TargetSelect_Item::ClickSelect() {
    if (selectCB)
        selectCB();
}

void UIPanel_TargetSelect::Build(PanelBuilder<UIPanel_TargetSelect>& ui) {
    const UiNode body = ui.Dialog("SalonEvent/Tips12", &UIPanel_TargetSelect::ClosePanel, 1000);
    ui->selectTargetLabel = body.Text("", "SelectTarget");
    const UiNode list = body.Column("Rows").Gap(12);
    for (int row = 0; row < 3; ++row)
        ui->targetSelectItemList[row] = AddPart<UI_TargetSelect_Item>(list, Concat("Item", row + 1));
    body.Button("OK", "Script/Button_OkayExclaim", &UIPanel_TargetSelect::PressOKBtn, ButtonStyle::Green);
}

// Fills one row per entry of dragPetWishlist, at most three, and hides the rows left over. index
// keeps the last choice, so a refresh selects that row again instead of going back to the first.
void UIPanel_TargetSelect::RefreshInfo() {
    selectTargetLabel->SetText(ScriptLocalization::Get("SalonEvent/Tips13"));
    for (int row = 0; row < 3; ++row)
        targetSelectItemList[row]->frame->SetActive(row == 0);
    SelectTarget(index);
    const auto controller = Controller();
    int row = 0;
    for (const auto& [key, names] : controller->dragPetWishlist) {
        if (row >= 3)
            break;
        const Ref<UI_TargetSelect_Item> item = targetSelectItemList[row];
        item->Object()->SetActive(true);
        // The second and third icons are filled only from a list of at least three names, so a
        // candidate with a single object shows just that one. The entry's key serves as the title.
        item->SetItemsInfo(names.empty() ? "" : names[0], names.size() >= 3 ? names[1] : "",
                           names.size() >= 3 ? names[2] : "", key);
        // row is captured by value because the loop goes on advancing it; each callback has to
        // keep the number of its own row.
        item->SelectCB(Bind(this, [this, row] {
            index = row;
            SelectTarget(row);
        }));
        ++row;
    }
    for (; row < 3; ++row)
        targetSelectItemList[row]->Object()->SetActive(false);
}

// Marks one row and points the OK button at it. Selecting changes nothing in the event yet: the
// wish is changed when PressOKBtn runs the stored callback.
void UIPanel_TargetSelect::SelectTarget(int row) {
    for (int other = 0; other < 3; ++other)
        targetSelectItemList[other]->frame->SetActive(other == row);
    pressOkCB = Bind(this, [this, row] { Confirm(row); });
}

void UIPanel_TargetSelect::PressOKBtn() {
    if (pressOkCB)
        pressOkCB();
}

// Carries the choice out in a fixed order: glow off for the old target, target changed, old widget
// removed, glow restored, new widget made, choice marked as settled and saved. row is the position
// in dragPetWishlist and also indexes wishTargetLocalChainID, so those two must keep the same
// order.
void UIPanel_TargetSelect::Confirm(int row) {
    Log::Info(Concat("当前索引为：", row));
    const auto controller = Controller();
    if (controller->isHighLight) {
        isHighLightNextWishTarget = true;
        // Has to run before RefreshWishTarget, while nowEventWishTarget still names the old
        // target. The second argument is true when the chosen row is a different target.
        controller->SetHighLight(false, controller->nowEventWishTarget != controller->wishTargetLocalChainID[row]);
    } else {
        isHighLightNextWishTarget = false;
    }
    // Comes before the new widget is spawned, as that widget is filled from the controller's
    // wishUITargetArray and nowEventWishTarget.
    controller->RefreshWishTarget(row);
    // Must come before SpawnTargetWidget, which overwrites destroyCB. Called afterwards, it would
    // destroy the new widget and leave the old one standing.
    DestroyCOCT();
    controller->SetHighLight(isHighLightNextWishTarget, false);
    controller->UIPanel_CheckOrChangeTarget = LeagueEventWidgets::SpawnTargetWidget(
        controller->wishUITargetArray, true, 0.8f, LeagueEventLevelController::OverWell());
    DestroyDCWW();
    // Without this, ClickChange would open the choice again directly, as if it were still pending.
    // It is saved at once so that a restart does not bring the choice back.
    LeagueSystem::Instance()->leagueEventSaveData->LeagueEvent_ChoosingPet = false;
    LeagueSystem::Instance()->SaveData_Event();
    ClosePanel();
}

// Also lowers the controller's flag, which otherwise keeps ClickChange from reacting.
void UIPanel_TargetSelect::ClosePanel() {
    UIManager::Instance()->CloseUIPanel(this);
    Controller()->isOnClickChangeTargetBtn = false;
}

void UIPanel_TargetSelect::DestroyCOCT() {
    // The callback is taken out of the static before it runs, so a second call does nothing and
    // the destroyed widget is not handled twice. DestroyDCWW works the same way for the coin
    // prompt.
    if (destroyCB)
        std::exchange(destroyCB, {})();
}

void UIPanel_TargetSelect::DestroyDCWW() {
    if (destroyDcwwCB)
        std::exchange(destroyDcwwCB, {})();
}

// --- Wish explanation ---

void UI_LevelAndScoreRate_Item::Build(PanelBuilder<UI_LevelAndScoreRate_Item>& ui) {
    ui.Size(460, 44).AsRow().Gap(0);
    ui->itemBg = ui.Layer("ItemBg").Background("Theme_Card", Theme::kSky.WithAlpha(0.25f)).Hidden();
    ui->levelLabel = ui.Label("Level").Width(230).AlignText(TextAlign::Center);
    ui->scoreRateLabel = ui.Label("ScoreRate").Width(230).AlignText(TextAlign::Center);
}

void UI_LevelAndScoreRate_Item::SetItemInfo(int itemLevel, int scoreRate) {
    levelLabel->SetText(std::to_string(itemLevel));
    scoreRateLabel->SetText(std::to_string(scoreRate));
}

void UIPanel_ScoreRate::Build(PanelBuilder<UIPanel_ScoreRate>& ui) {
    ui.AsColumn().Gap(12);
    ui->topLabel = ui.Text("SalonEvent/Tips23", "TopLabel");
    const UiNode halves = ui.Row("Halves").Gap(30).Align(Side::Top);

    const UiNode left = halves.Card("Left").Width(420).Gap(10);
    ui->leftTitleLabel = left.Small("SceneUI/TumlinsBook/Voriv", "LeftTitle");
    ui->itemNameLabel = left.Heading("", "ItemName");
    const UiNode icons = left.Row("Icons").Gap(10);
    ui->drawnIconContainer1 = GameUi::Icon(icons, "DrawnIconContainer1", 120);
    ui->drawnIconContainer2 = GameUi::Icon(icons, "DrawnIconContainer2", 120);
    ui->drawnIconContainer3 = GameUi::Icon(icons, "DrawnIconContainer3", 120);
    // The words over the clock: beside it, words that take two lines in many languages squeeze the clock's figures.
    const UiNode time = left.Column("Time").Gap(6);
    ui->remainingTimeLabel = time.Small("Script/StarterPack_TimeLeft", "RemainingTime");
    ui->countDownLabel = time.Countdown("CountDown");

    const UiNode right = halves.Card("Right").Width(500).Gap(8);
    // The table's own column names it; a heading of the same words above it would say it twice.
    const UiNode titles = right.Row("Titles").Gap(0);
    ui->itemLevelLabel = titles.Small("SalonEvent/Tips25", "ItemLevel").Width(230).AlignText(TextAlign::Center);
    ui->scoreRateLabel = titles.Small("SalonEvent/Tips24", "ScoreRate").Width(230).AlignText(TextAlign::Center);
    ui->scrollView = right.ScrollColumn("ScrollView", 360).Gap(0);

    ui->bottomLabel = ui.Small("SalonEvent/Tips26", "BottomLabel").Width(950);
    ui.IconButton("Right", "Icon_Back", &UIPanel_ScoreRate::ClickSwitchRight, 80).Rotate(180).Anchor(Side::Right, 0, 0);
}

// Copies the running wish from the controller: name, objects, end time and the points for each
// level. It can be called again at any time, as the earlier rows are returned first.
void UIPanel_ScoreRate::RefreshInfo() {
    const auto controller = Controller();
    showName = controller->nowEventWishTarget;
    const std::vector<std::string>& names = controller->wishUITargetArray;
    const auto entry = [&names](size_t index) { return index < names.size() ? names[index] : std::string(); };
    // The icons show the controller's list in reverse: {a, b, c} appears as c, b, a. Missing
    // entries become empty names, so a single object takes the third icon and the other two are
    // cleared.
    drawnObjectName1 = entry(2);
    drawnObjectName2 = entry(1);
    drawnObjectName3 = entry(0);
    // Without a running timer the end is taken as now, so the countdown shows no time left instead
    // of a leftover value.
    endTime = controller->leagueEventNextRefreshWishWellTimer
                  ? controller->leagueEventNextRefreshWishWellTimer->DeadTime
                  : TimeSystem::ServerDateTimeOffsetNow();
    itemNameLabel->SetText(ScriptLocalization::Get(showName));
    const std::pair<Ref<Component_Kivo_DrawnObjectIcon>, const std::string*> icons[] = {
        {drawnIconContainer1, &drawnObjectName1},
        {drawnIconContainer2, &drawnObjectName2},
        {drawnIconContainer3, &drawnObjectName3}};
    for (const auto& [icon, name] : icons) {
        if (name->empty())
            icon->Clear();
        else
            icon->Show(*name);
    }
    // Rows go back to the pool before new ones are drawn from it. Clearing the list afterwards is
    // needed so that the next refresh does not return the same rows twice.
    for (const Ref<UI_LevelAndScoreRate_Item>& row : levelAndScoreRateList)
        UIPoolManager::UnSpawn(UI_LevelAndScoreRate_Item::kTemplate, row->Object());
    levelAndScoreRateList.clear();
    for (size_t i = 0; i < controller->pointTimesArray.size(); ++i) {
        const Ref<SceneObject> object = UIPoolManager::Spawn(UI_LevelAndScoreRate_Item::kTemplate, scrollView);
        const Ref<UI_LevelAndScoreRate_Item> row = object->GetComponent<UI_LevelAndScoreRate_Item>();
        object->SetName(Concat("Rate", i + 1));
        // Levels count from 1 and the array from 0: pointTimesArray[0] is the rate of level 1.
        row->SetItemInfo(static_cast<int>(i) + 1, controller->pointTimesArray[i]);
        // Set for both cases, since a pooled row may come back with the stripe of its former
        // place. Rows 2, 4 and so on are tinted.
        row->itemBg->SetActive(i % 2 == 1);
        levelAndScoreRateList.push_back(row);
    }
    timer = 1;
    countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(LeftUntil(endTime)));
}

void UIPanel_ScoreRate::Update() {
    timer += Time::Delta();
    if (timer <= 1)
        return;
    timer -= 1;
    timeSpan = LeftUntil(endTime);
    countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(timeSpan));
}

void UIPanel_ScoreRate::ClickSwitchRight() {
    if (switchRightCB)
        switchRightCB();
}

void UI_VorivTargetState_Item::Build(PanelBuilder<UI_VorivTargetState_Item>& ui) {
    ui.Size(920, 52).AsRow().Gap(0);
    ui->targetStateBg = ui.Layer("TargetStateBg").Background("Theme_Card", Theme::kSky.WithAlpha(0.25f)).Hidden();
    ui->unlockRequiredLabel = ui.Label("UnlockRequired").Width(200).AlignText(TextAlign::Center);
    // Builds one of the two target cells. The label and the two pictures are passed by reference,
    // so the lambda fills the row's own fields.
    const auto target = [&ui](int slot, Ref<Label>& label, Ref<SceneObject>& check, Ref<SceneObject>& lock) {
        const UiNode cell = ui.Row(Concat("Target", slot)).Width(360).Gap(10);
        label = cell.Label(Concat("VorivTarget", slot)).Width(290).OneLine();
        check = cell.Image(Concat("CheckMark", slot), "Icon_Check", 44);
        lock = cell.Image(Concat("Lock", slot), "Icon_Lock", 44);
    };
    target(1, ui->vorivTargetLabel1, ui->checkMark1, ui->lock1);
    target(2, ui->vorivTargetLabel2, ui->checkMark2, ui->lock2);
}

// required is what this block alone costs and is the number shown; pointSum is the running total
// up to this block and decides the lock. kNoTarget is printed as it stands because it is not a
// localization key.
void UI_VorivTargetState_Item::SetItemInfo(int required, const std::string& vorivTarget1,
                                           const std::string& vorivTarget2, int pointSum) {
    unlockRequiredLabel->SetText(std::to_string(required));
    vorivTargetLabel1->SetText(ScriptLocalization::Get(vorivTarget1));
    vorivTargetLabel2->SetText(vorivTarget2 == kNoTarget ? vorivTarget2 : ScriptLocalization::Get(vorivTarget2));
    SetLockState(pointSum, vorivTarget2);
}

// Reaching the sum exactly unlocks. With blocks of 100 and 200 the sums are 100 and 300, so 250
// points open the first block and leave the second locked. A row without a second target shows
// neither picture in that cell.
void UI_VorivTargetState_Item::SetLockState(int pointSum, const std::string& vorivTarget2) {
    const bool locked = LeagueSystem::Instance()->SaveData_LeagueEventPoints < pointSum;
    lock1->SetActive(locked);
    checkMark1->SetActive(!locked);
    const bool second = vorivTarget2 != kNoTarget;
    lock2->SetActive(second && locked);
    checkMark2->SetActive(second && !locked);
}

void UIPanel_TargetProgress::Build(PanelBuilder<UIPanel_TargetProgress>& ui) {
    ui.AsColumn().Gap(10);
    ui->topLabel = ui.Text("SalonEvent/Tips15", "TopLabel");
    ui->midLabel = ui.Small("SalonEvent/Tips16", "MidLabel");
    const UiNode columns = ui.Row("Columns").Gap(0);
    ui->leftLabel = columns.Small("SalonEvent/Tips17", "LeftLabel").Width(200).AlignText(TextAlign::Center);
    ui->rightLabel = columns.Small("SalonEvent/Tips18", "RightLabel").Width(720).AlignText(TextAlign::Center);
    ui->scrollView = ui.ScrollColumn("ScrollView", 360).Gap(0);
    ui->progressSlider = ui.ProgressBar("Progress", 860, 44);
    ui->progressLabel = ui->progressSlider->label;
    ui.IconButton("Left", "Icon_Back", &UIPanel_TargetProgress::ClickSwitchLeft, 80).Anchor(Side::Left, 0, 0);
    ui.IconButton("Right", "Icon_Back", &UIPanel_TargetProgress::ClickSwitchRight, 80)
        .Rotate(180)
        .Anchor(Side::Right, 0, 0);
}

// Lists the event's blocks with the points they need, then fills the bar. Which event is meant
// depends on the state: the last one while its rewards wait, the current one while it runs or the
// league changes. In other states the list stays empty and the bar is not touched.
void UIPanel_TargetProgress::RefreshInfo() {
    for (const Ref<UI_VorivTargetState_Item>& row : vorivTargetStateList)
        UIPoolManager::UnSpawn(UI_VorivTargetState_Item::kTemplate, row->Object());
    vorivTargetStateList.clear();
    const auto league = LeagueSystem::Instance();
    using State = LeagueActivityState;
    Shared<LeagueActivityData> data;
    if (league->leagueActivityState == State::WaitForCollect)
        data = league->lastEventData;
    else if (league->leagueActivityState == State::InProgress ||
             league->leagueActivityState == State::CannotEnter_ChangeLeague)
        data = league->currentEventData;
    const auto config = data ? data->nowEventConfig : nullptr;
    if (!config)
        return;
    int sum = 0;
    for (size_t j = 0; j < config->blocks.size(); ++j) {
        const std::vector<std::string>& keys = config->blocks[j];
        // A block without its own entry in point costs 0, so it unlocks together with the block
        // before it.
        const int required = j < config->point.size() ? config->point[j] : 0;
        sum += required;
        const Ref<SceneObject> object = UIPoolManager::Spawn(UI_VorivTargetState_Item::kTemplate, scrollView);
        const Ref<UI_VorivTargetState_Item> row = object->GetComponent<UI_VorivTargetState_Item>();
        object->SetName(Concat("Block", j + 1));
        row->SetItemInfo(required, keys.empty() ? std::string() : keys[0],
                         keys.size() > 1 ? keys[1] : std::string(UI_VorivTargetState_Item::kNoTarget), sum);
        row->targetStateBg->SetActive(j % 2 == 1);
        vorivTargetStateList.push_back(row);
    }
    // Summed over the point list itself and not taken from the rows, as the two lists may differ
    // in length.
    int total = 0;
    for (const int point : config->point)
        total += point;
    // Also keeps the division below from running with zero.
    if (total <= 0)
        return;
    const int points = league->SaveData_LeagueEventPoints;
    // Above the total the bar stays full: 350 of 300 reads "300+/300". Exactly 300 takes the other
    // branch and reads "300/300", also with a full bar. The casts matter there, as 150 / 300 in
    // whole numbers would be 0 instead of 0.5.
    if (points > total) {
        progressSlider->SetValue(1);
        progressLabel->SetText(Format("{0}+/{0}", total));
    } else {
        progressSlider->SetValue(static_cast<float>(points) / static_cast<float>(total));
        progressLabel->SetText(Format("{0}/{1}", points, total));
    }
}

void UIPanel_TargetProgress::ClickSwitchRight() {
    if (switchRightCB)
        switchRightCB();
}

void UIPanel_TargetProgress::ClickSwitchLeft() {
    if (switchLeftCB)
        switchLeftCB();
}

void UIPanel_TargetDescription::Build(PanelBuilder<UIPanel_TargetDescription>& ui) {
    ui.AsColumn().Gap(14);
    ui->topLabel1 = ui.Heading("SalonEvent/Tips19", "TopLabel1");
    ui->topLabel2 = ui.Text("SalonEvent/Tips20", "TopLabel2").Width(960);
    ui->midLabel1 = ui.Heading("SalonEvent/Tips21", "MidLabel1");
    ui->midLabel2 = ui.Text("SalonEvent/Tips22", "MidLabel2").Width(960);
    ui.IconButton("Left", "Icon_Back", &UIPanel_TargetDescription::ClickSwitchLeft, 80).Anchor(Side::Left, 0, 0);
}

void UIPanel_TargetDescription::RefreshInfo() {
    topLabel1->SetText(ScriptLocalization::Get("SalonEvent/Tips19"));
    topLabel2->SetText(ScriptLocalization::Get("SalonEvent/Tips20"));
    midLabel1->SetText(ScriptLocalization::Get("SalonEvent/Tips21"));
    midLabel2->SetText(ScriptLocalization::Get("SalonEvent/Tips22"));
}

void UIPanel_TargetDescription::ClickSwitchLeft() {
    if (switchCB)
        switchCB();
}

void UIPanel_GiftOfWishWell::Build(PanelBuilder<UIPanel_GiftOfWishWell>& ui) {
    const UiNode body = ui.TitledDialog(&UIPanel_GiftOfWishWell::ClosePanel, 1240);
    // "Title" and "Close" are looked up by name among what TitledDialog made, so this depends on
    // the names used there.
    ui->titleLabel = ui.Find("Title");
    ui->closeBtn = ui.Find("Close");
    const UiNode pages = body.Box("Pages").Size(1160, 640);
    ui->uIPanel_ScoreRate = AddPart<UIPanel_ScoreRate>(pages, "UIPanel_ScoreRate");
    ui->uIPanel_TargetProgress = AddPart<UIPanel_TargetProgress>(pages, "UIPanel_TargetProgress");
    ui->uIPanel_TargetDescription = AddPart<UIPanel_TargetDescription>(pages, "UIPanel_TargetDescription");
}

// Each opening starts on the score rates, whichever page was left open before. The three pages are
// filled here together; turning a page merely switches which one is active and does not refresh
// it.
void UIPanel_GiftOfWishWell::OnShowBegin() {
    const Ref<SceneObject> scoreRate = uIPanel_ScoreRate->Object();
    const Ref<SceneObject> targetProgress = uIPanel_TargetProgress->Object();
    const Ref<SceneObject> targetDescription = uIPanel_TargetDescription->Object();
    scoreRate->SetActive(true);
    targetProgress->SetActive(false);
    targetDescription->SetActive(false);
    uIPanel_ScoreRate->RefreshInfo();
    uIPanel_TargetProgress->RefreshInfo();
    uIPanel_TargetDescription->RefreshInfo();
    titleLabel->SetText(ScriptLocalization::Get("SalonEvent/Tips14"));
    const auto turn = [](Ref<SceneObject> from, Ref<SceneObject> to) {
        // Both references are captured by value, as the returned callback is used long after this
        // function has ended.
        return [from, to] {
            to->SetActive(true);
            from->SetActive(false);
        };
    };
    // The pages form a row without wrapping: score rates, target progress, description. Just the
    // middle page has a callback for both directions.
    uIPanel_ScoreRate->switchRightCB = turn(scoreRate, targetProgress);
    uIPanel_TargetProgress->switchRightCB = turn(targetProgress, targetDescription);
    uIPanel_TargetProgress->switchLeftCB = turn(targetProgress, scoreRate);
    uIPanel_TargetDescription->switchCB = turn(targetDescription, targetProgress);
}

void UIPanel_GiftOfWishWell::ClosePanel() {
    UIManager::Instance()->CloseUIPanel(this);
}

// --- Event shop ---

void UIPanel_LeagueEventShopWorldUI::Build(PanelBuilder<UIPanel_LeagueEventShopWorldUI>& ui) {
    ui.FitContent();
    const UiNode card =
        ui.Bubble("Card").AsColumn().Gap(8).Padding(18, 12).OnClick(&UIPanel_LeagueEventShopWorldUI::ClickSelf);
    ui->tipText = card.Small("", "Tip").Width(300);
    const UiNode offer = card.Column("Offer").Gap(8);
    ui->icon = GameUi::Icon(offer, "Icon", 120);
    const UiNode buy = offer.PriceButton("Buy", &UIPanel_LeagueEventShopWorldUI::TryConfirmPurchase);
    ui->costText = buy.Get<PriceButton>()->amount;
    // The offer holds the icon and the price button. Hiding it leaves the tip visible, and the
    // price is set by searching for the PriceButton inside it, so the button has to stay in this
    // column.
    ui->uiPart = offer;
}

void UIPanel_LeagueEventShopWorldUI::Info(bool isWish) {
    uiPart->SetActive(isWish);
    tipText->SetText(ScriptLocalization::Get("SalonEvent/Tips50"));
}

// A tap on the card buys the wish item only while the controller shows the shop during a wish;
// otherwise it opens the general shop.
void UIPanel_LeagueEventShopWorldUI::ClickSelf() {
    const auto controller = Controller();
    if (controller->isShowShop && controller->isWish)
        TryConfirmPurchase();
    else
        UberShopSystem::OpenUberShop();
}

// An empty itemName takes the offer down. A new name brings in its icon, looks up its price by id
// among the shop rows of the current level, and shows the price in premium currency.
void UIPanel_LeagueEventShopWorldUI::SetShowItem(const std::string& itemName, const std::string& id) {
    if (itemName.empty()) {
        if (!showItemName.empty() || icon->HasDrawnObject()) {
            uiPart->SetActive(false);
            if (effect)
                effect->SetActive(false);
            icon->Clear();
            showItemName.clear();
        }
        return;
    }
    // Repeated calls with the same item end here, so the icon is not made anew each time.
    if (icon->HasDrawnObject() && showItemName == itemName)
        return;
    uiPart->SetActive(true);
    showItem = DrawnObject::CreateIcon_ForKivo(itemName, icon, false, true);
    showItemName = itemName;
    if (showItem && showItem->Definition)
        showItem->Definition->Saves = false;
    if (PlayState::CurrentLevelDataExists()) {
        // A row is found through the level's shop tags and has to match id in its SaveID. The
        // search does not stop at a match, so if several rows fit, the last one supplies the item
        // and its cost.
        for (const std::string& tag : PlayLevel::CurrentLevelData()->ShopTags) {
            if (!Component_Kivo_ShopMenu::MenuItemDefinitionsPerTag.ContainsKey(tag))
                continue;
            for (const auto& row : Component_Kivo_ShopMenu::MenuItemDefinitionsPerTag.Get(tag)) {
                if (row && row->SaveID == id) {
                    shopMenu_Item = row;
                    cost = row->GetCurrentCost();
                }
            }
        }
    }
    // cost begins at 0, so on a new widget this is also the case in which no row matched. Nothing
    // can be offered then, and the controller's handle is emptied before the widget is destroyed.
    if (cost == 0) {
        Controller()->showShop = {};
        Destroy(Object());
        return;
    }
    GameUi::SetPrice(uiPart->GetComponentInChildren<PriceButton>(), CurrencyID::Premium, cost);
}

// Checks that the item has a definition, as the dialog needs its name and picture. An item without
// a price skips the confirmation; otherwise CompletePurchase runs when the player agrees.
void UIPanel_LeagueEventShopWorldUI::TryConfirmPurchase() {
    const auto definition = MatchObjectDefinition::GetDefinition(showItemName);
    if (!definition)
        return;
    const std::string header = ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Header");
    const std::string body =
        Text::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Body"), "{NAME}", definition->Name());
    if (cost == 0)
        return CompletePurchase();
    UIManager::Show(ModalDialogDefinition::Presets::PurchaseConfirmation(
                        header, body, CurrencyID::Premium, cost, true, definition, true,
                        Bind(this, &UIPanel_LeagueEventShopWorldUI::CompletePurchase)),
                    ShowUIType::AddFirst);
}

void UIPanel_LeagueEventShopWorldUI::CompletePurchase() {
    // Checked here and not before the dialog, because the balance counts at the moment of buying.
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, cost))
        return;
    // The purchase is made at the price the player was shown. If the item gets dearer with each
    // purchase, the new cost is read after buying and put on the button, so the next confirmation
    // asks for the right amount.
    const bool rises = shopMenu_Item && shopMenu_Item->HasPermaCostIncrement();
    LeagueEventLevelController::BuyShopObject(showItemName, cost, shopMenu_Item ? &*shopMenu_Item : nullptr);
    if (rises) {
        cost = shopMenu_Item->GetCurrentCost();
        GameUi::SetPrice(uiPart->GetComponentInChildren<PriceButton>(), CurrencyID::Premium, cost);
    }
}

// --- Rules ---

void LeagueActivityBaseRulePanel::Build(PanelBuilder<LeagueActivityBaseRulePanel>& ui) {
    const UiNode body = ui.Dialog("SalonEvent/Name", &PopupUIBase::ClickCloseBtnEvent, 1400);
    const UiNode blocks = body.Row("Blocks").Gap(30).Align(Side::Top);
    const std::pair<const char*, const char*> terms[] = {{"SalonEvent/Tips1", "SalonEvent/Tips2"},
                                                         {"SalonEvent/Tips3", "SalonEvent/Tips4"},
                                                         {"SalonEvent/Tips5", "SalonEvent/Tips6"}};
    // Runs parallel to terms: both need one entry for each of the three blocks.
    const char* names[] = {"Left", "Mid", "Right"};
    for (int block = 0; block < 3; ++block) {
        const UiNode column = blocks.Card(names[block]).AsColumn().Gap(10).Padding(20, 16).Width(420);
        column.Heading(terms[block].first, "Title");
        column.Small(terms[block].second, "Text").Width(380);
    }
    const UiNode down = body.Card("Down").AsColumn().Gap(8).Padding(20, 16).Width(1320);
    down.Heading("SalonEvent/Tips7", "Title");
    down.Small("SalonEvent/Tips8", "Text").Width(1280);
}

void LeagueActivityBaseRulePanel::InitPanel() {
    PopupUIBase::InitPanel();
}

// --- Pass cell and level panel ---

void UIPanel_LeagueBattlePassLevelSlot::Build(PanelBuilder<UIPanel_LeagueBattlePassLevelSlot>& ui) {
    ui.Size(80, 80);
    ui->greenSprites = ui.Image("Green", "MoonPip_Lit", 80);
    ui->greySprites = ui.Image("Grey", "MoonPip_Dark", 80).Hidden();
    ui->label = ui.Label("Level");
}

void UIPanel_LeagueBattlePassLevelSlot::SetInfo(const std::string& text) {
    label->SetText(text);
}

// The two pictures lie in the same place, so exactly one is active at a time, and the number's
// color changes with them.
void UIPanel_LeagueBattlePassLevelSlot::SetLockStatus(bool isGreen) {
    greenSprites->SetActive(isGreen);
    greySprites->SetActive(!isGreen);
    label->SetColor(isGreen ? on : off);
}

void UIPanel_LeagueActivityLevelPanel::Build(PanelBuilder<UIPanel_LeagueActivityLevelPanel>& ui) {
    const UiNode body = ui.Dialog("SalonEvent/Name2", &PopupUIBase::ClickCloseBtnEvent, 900);
    const UiNode container = body.Column("Container").Gap(12);
    ui->targetCountLabel = container.Heading("", "TargetCount");
    const UiNode pair = container.Row("Pair").Gap(40);
    const UiNode left = pair.Column("Left").Gap(6);
    ui->drawnObjectIconLeft = GameUi::Icon(left, "IconLeft", 150);
    ui->labelLeft = left.Label("LabelLeft");
    const UiNode right = pair.Column("Right").Gap(6);
    ui->drawnObjectIconRight = GameUi::Icon(right, "IconRight", 150);
    ui->labelRight = right.Label("LabelRight");
    const UiNode price = container.Row("Price").Gap(10);
    ui->drawnCurrencyObjectIcon = GameUi::Icon(price, "Currency", 70);
    ui->costLabel = price.Label("Cost");
    ui->countDownLabel = container.Label("CountDown");
}

void UIPanel_LeagueActivityLevelPanel::RefreshInfo() {
    // Each showing starts a fresh hour, since OnShowBegin comes through here.
    timer = 1;
    endTime = DateTimeOffset::UtcNow().AddHours(1);
    targetCountLabel->SetText(Text::Replace(ScriptLocalization::Get("Script/VorivN"), "{N}", "5"));
    labelLeft->SetText("x3");
    labelRight->SetText("x5");
    costLabel->SetText("30");
    drawnObjectIconLeft->Show("AncientTree_1");
    drawnObjectIconRight->Show("AncientTree_2");
    drawnCurrencyObjectIcon->Show("Gems_0");
}

void UIPanel_LeagueActivityLevelPanel::Update() {
    if (!WholeSecondPassed(timer))
        return;
    countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(LeftUntil(endTime)));
}

// --- League pass ---

void UIPanel_LeagueBattlePass::Build(PanelBuilder<UIPanel_LeagueBattlePass>& ui) {
    const UiNode body = ui.Dialog("SalonEvent/Name", &PopupUIBase::ClickCloseBtnEvent, 1500);
    const UiNode head = body.Row("Head").Gap(30);
    ui->points = head.Heading("", "Points");
    ui->countdown = head.Label("Countdown");
    // The track is the player's own ten tiers: the club's rewards stand on the club window's event tab.
    body.Small("SalonEvent/Tips3");
    ui->tiers = body.ScrollRow("Tiers", 420).Gap(14);
    const UiNode foot = body.Row("Foot").Gap(30);
    foot.Button(
        "Rules", "SalonEvent/Tips1",
        [] { UIManager::Instance()->OpenUIPanel("Kivo/LeagueActivityBaseRulePanel", UIShowLayer::Popup); },
        ButtonStyle::Orange);
    foot.Button("Play", "SalonEvent/Tips48", [panel = ui.Panel()] {
        // The panel closes first, then the event level is entered, but only if the event is open
        // and the player is not already in that level.
        panel->ClickCloseBtnEvent();
        const auto league = LeagueSystem::Instance();
        if (PlayState::CurrentLevelID() != league->nowLeagueEventLevelName && league->isOpenEvent)
            league->eventLevelController->EnterLeagueEventLevel();
    });
    ui->passButton = foot.PriceButton("Pass", &UIPanel_LeagueBattlePass::BuyPass);
}

// Draws the whole track from the current state. BuyPass calls it again after a purchase, so the
// old tiers are destroyed first; otherwise a second set would be added behind them. The countdown
// is written once per call and does not tick.
void UIPanel_LeagueBattlePass::OnShowBegin() {
    const auto league = LeagueSystem::Instance();
    tiers->DestroyChildren();
    const auto config = league->currentEventData ? league->currentEventData->nowEventConfig : league->leagueEventConfig;
    points->SetText(Format("{0}  {1}", ScriptLocalization::Get("SalonEvent/Tips17"),
                           LeagueEventWidgets::GroupedScore(league->SaveData_LeagueEventPoints)));
    // Without time information the end is taken as now. No time is left then, so the end-of-event
    // title appears in place of a countdown.
    const DateTimeOffset end = league->leagueActivityTimeInfo ? league->leagueActivityTimeInfo->EndDate
                                                              : TimeSystem::ServerDateTimeOffsetNow();
    const TimeSpan left = LeftUntil(end);
    countdown->SetText(left.Ticks() > 0 ? UIGlobal::GetFormatTime_BySecond_TwoUnit(left)
                                        : ScriptLocalization::Get("Script/Thanksgiving_End_of_Event_Title"));
    passButton->Object()->SetActive(!league->isBuyGoldPass);
    const PackRemoteConfigPriceInfo& price = league->packRemoteConfigPriceInfo;
    // The pass is sold either for money, with the price looked up by payID, or for gems. BuyPass
    // follows the same isPay flag, so the button shows what will be charged.
    if (price.isPay)
        Billing::ShowPrice(passButton->amount, price.payID);
    else
        GameUi::SetPrice(passButton, CurrencyID::Premium, price.gems);
    if (!config)
        return;
    // Read from the points, as the panel also opens outside the event level, where the controller's tier is not kept.
    const int reached = LeagueEventLevelController::HighestTierReached(*config, league->SaveData_LeagueEventPoints);
    const UiNode list(tiers);
    int sum = 0;
    for (int tier = 0; tier < static_cast<int>(config->point.size()); ++tier) {
        // Tiers show the total needed since the start: point values of 100, 200 and 300 appear as
        // 100, 300 and 600.
        sum += config->point[tier];
        const UiNode column = list.Card(Concat("Tier", tier + 1)).AsColumn().Gap(8).Padding(12, 10).Width(200);
        const auto slot = AddPart<UIPanel_LeagueBattlePassLevelSlot>(column, "Level");
        slot->SetInfo(std::to_string(tier + 1));
        slot->SetLockStatus(tier <= reached);
        column.Label("Points", LeagueEventWidgets::GroupedScore(sum));
        // Both reward lists are indexed by tier, so they need at least as many entries as point. A
        // reward with an empty name gets no icon.
        const GiftReward& free = config->rewards[tier];
        const GiftReward& gold = config->goldRewards[tier];
        if (!free.name.empty())
            GameUi::Icon(column, "Free", 110).Get<Component_Kivo_DrawnObjectIcon>()->Show(free.name);
        if (!gold.name.empty()) {
            const UiNode goldIcon = GameUi::Icon(column, "Gold", 110);
            goldIcon.Get<Component_Kivo_DrawnObjectIcon>()->Show(gold.name);
            // Gold rewards are visible to players without the pass but stay grey until it is
            // bought.
            goldIcon.Get<Component_Kivo_DrawnObjectIcon>()->SetGrey(!league->isBuyGoldPass);
        }
    }
}

// Does nothing if the pass is already owned. A paid pass goes through the store and redraws the
// panel from the callback; a gem pass is settled right here and redrawn at once.
void UIPanel_LeagueBattlePass::BuyPass() {
    const auto league = LeagueSystem::Instance();
    if (league->isBuyGoldPass)
        return;
    const PackRemoteConfigPriceInfo& price = league->packRemoteConfigPriceInfo;
    if (price.isPay) {
        // The store's delivery of a "leagueevent_pass" product pays the pass out.
        const std::string eventId = league->currentEventData ? league->currentEventData->EventID : "";
        // The event's id is part of the product name, so the pass belongs to one event. The reward
        // list is empty because the delivery pays out by that name.
        Billing::TryMakePurchase(PremiumCurrencyPackDefinition::Create(Concat("leagueevent_pass_", eventId),
                                                                       std::to_string(price.payID),
                                                                       std::vector<RewardPackItem>(), 0, 0),
                                 Bind(this, [this](const Shared<BillingDataBase>&) { OnShowBegin(); }));
        return;
    }
    const int gems = price.gems;
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, gems))
        return;
    league->BuyGoldPassForGems(gems);
    // Hides the buy button and gives the gold rewards their color, now that the pass is owned.
    OnShowBegin();
}

// --- Preview ---

void UIPanel_League_EventPreview::Build(PanelBuilder<UIPanel_League_EventPreview>& ui) {
    const UiNode body = ui.Dialog("SalonEvent/Name", &PopupUIBase::ClickCloseBtnEvent, 1000);
    GameUi::Icon(body, "Well", 220).Get<Component_Kivo_DrawnObjectIcon>();
    body.Text("Dialogs/Engagement_Event_Calendar_Subtile_Upcoming");
    body.Small("SalonEvent/Tips2").Width(900);
    ui->countdown = body.Label("Countdown");
    body.Button("OK", "Script/Button_Okay", &PopupUIBase::ClickCloseBtnEvent, ButtonStyle::Green);
}

void UIPanel_League_EventPreview::OnShowBegin() {
    // The icon is looked up instead of kept in a field; Build places just one in this panel.
    if (const auto icon = Object()->GetComponentInChildren<Component_Kivo_DrawnObjectIcon>())
        icon->Show("Salon_WishingWell");
    timer = 1;
}

void UIPanel_League_EventPreview::Update() {
    if (!WholeSecondPassed(timer))
        return;
    const auto info = LeagueSystem::Instance()->leagueActivityTimeInfo;
    // Counts down to the start of the event, not its end. The time information is read anew on
    // each pass, so a label left empty for want of it fills in once it is there.
    countdown->SetText(info ? UIGlobal::GetFormatTime_BySecond_TwoUnit(LeftUntil(info->StartDate)) : "");
}
