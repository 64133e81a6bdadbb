/*
 * Fills the popup from the scheduled live event and keeps it up to date while it is open. Build
 * creates the nodes and stores references to them, and OnRefresh writes texts, icons and the
 * button label into them. Update calls OnRefresh again about once a second, so the popup moves
 * from countdown to play without being reopened. With neither an event nor a sleeping event to
 * show, OnRefresh changes nothing.
 */
#include "game/events/live/panels/UIPanel_Activity_EventCountDown.h"

#include "game/core/time/SecondTick.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/UIPanel_Activity_EventCountDown", UIPanel_Activity_EventCountDown);

namespace {

constexpr const char* kSleepingLeftIcon = "Tumlin_ButterflyGirl_Nest";
constexpr const char* kSleepingRightIcon = "Tumlin_Parrot_4";
constexpr float kCountdownIconSize = 190;

// Swaps the full-width exclamation mark for the ASCII one, so "Soon！" becomes "Soon!".
std::string HalfWidthExclamations(const std::string& text) {
    return Text::Replace(text, "！", "!");
}

} // namespace

void UIPanel_Activity_EventCountDown::Build(PanelBuilder<UIPanel_Activity_EventCountDown>& ui) {
    const UiNode body = ui.TitledDialog(&UIPanel_Activity_EventCountDown::ClickCloseBtn, 860);
    ui->titleLabel = body.Up().Find("Title");
    ui->descLabel = body.Text("Script/ComingSoon", "Desc");
    const UiNode stage = body.Row("Stage").Gap(24);
    ui->leftIcon = GameUi::Icon(stage, "LeftIcon", kCountdownIconSize);
    const UiNode middle = stage.Column("Middle").Gap(12);
    middle.Image("Moon", "Event_Sleeping_MainIcon", 150);
    ui->requirementLabel = middle.Small("", "Requirement").MaxSize(300, 0);
    ui->rightIcon = GameUi::Icon(stage, "RightIcon", kCountdownIconSize);
    const UiNode time = body.Countdown("TimeLeft");
    // The countdown's parent is kept beside its label, so that OnRefresh can hide the whole box
    // and not just the text.
    ui->timeLabel = time;
    ui->timeBox = time.Up();
    ui->okLabel = body.Button("OK", "Script/Button_Okay", &UIPanel_Activity_EventCountDown::ClickOkBtn);
}

void UIPanel_Activity_EventCountDown::InitPanel() {
    PopupUIBase::InitPanel();
    InitByDefaultFormat();
    SetMaskAction(&UIPanel_Activity_EventCountDown::ClickCloseBtn);
}

void UIPanel_Activity_EventCountDown::ShowTexts(const std::string& eventName) {
    titleLabel->SetText(HalfWidthExclamations(Format(ScriptLocalization::Get("Script/Event_Title"), eventName)));
    descLabel->SetText(HalfWidthExclamations(Format(ScriptLocalization::Get("Script/ComingSoon"), eventName)));
    requirementLabel->SetText(Format(ScriptLocalization::Get("Script/Pre_Event_Popup_Requirements"),
                                     ZoEventDefinition::GetDragonPowerThreshold()));
}

void UIPanel_Activity_EventCountDown::ShowIcon(const Ref<Component_Kivo_DrawnObjectIcon>& icon,
                                               const std::string& name) {
    // OnRefresh comes here every second, so an icon already on show is left alone instead of being
    // made again. An empty or undefined name also returns early, which keeps the previous icon
    // rather than clearing it.
    if (name.empty() || !MatchObjectDefinition::Definitions.ContainsKey(name) ||
        icon->PrefabNameOfDrawnObject() == name)
        return;
    icon->Show(name);
}

void UIPanel_Activity_EventCountDown::OnRefresh() {
    if (const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition) {
        ShowTexts(event->EventName());
        std::string left;
        std::string right;
        // Both names start empty and are filled through the parameters; one that stays empty is
        // skipped by ShowIcon.
        ActivitySystem_Moon::Instance()->GetEventCountDownPrefabName(left, right);
        ShowIcon(leftIcon, left);
        ShowIcon(rightIcon, right);
        // Only the Countdown state shows the time box. In any other state the box is hidden and
        // the button takes the play text.
        const bool counting = event->GetEventState() == ZoEventState::Countdown;
        timeBox->SetActive(counting);
        if (counting)
            timeLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(event->GetTimeUntilEventStarts()));
        okLabel->SetTerm(counting ? "Script/Button_Okay" : "Script/Level_Play");
    } else if (ZoEventManager::CanFreshmanEventsShowIcon()) {
        ShowTexts(ScriptLocalization::Get("Script/Event_Sleeping_Name"));
        ShowIcon(leftIcon, kSleepingLeftIcon);
        ShowIcon(rightIcon, kSleepingRightIcon);
        timeBox->SetActive(false);
        okLabel->SetTerm("Script/Button_Okay");
    }
}

void UIPanel_Activity_EventCountDown::Update() {
    PopupUIBase::Update();
    // Frames in between stop here, with m_tick carrying the timer from one frame to the next.
    if (!WholeSecondPassed(m_tick))
        return;
    if (!IsClosing())
        OnRefresh();
}

void UIPanel_Activity_EventCountDown::ClickOkBtn() {
    ClickCloseBtn();
}

void UIPanel_Activity_EventCountDown::ClickCloseBtn() {
    // The close button, the mask and OK all end here, so a second tap during closing must not
    // close the panel again.
    if (!IsClosing())
        UIManager::Instance()->CloseUIPanel(this);
}
