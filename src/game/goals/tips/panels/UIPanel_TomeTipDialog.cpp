#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"

#include "engine/app/Time.h"
#include "engine/widgets/UiPointer.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/trade/FarmPanelManager.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {
constexpr char kShipTradeTipID[] = "Tip_Unlock_ShipTrade_2";
constexpr char kDefaultSpeaker[] = "Portrait_Guide";
constexpr float kTipShadeAlpha = 80.f / 255;
constexpr float kTutorPollSeconds = 0.2f;
constexpr float kItemStoreDelaySeconds = 0.5f;
constexpr float kDeadLandDelaySeconds = 3.5f;
constexpr float kBubbleMinHeight = 290;
constexpr float kSpeakerSize = 380;
// How far the box stands from the foot of the screen.
constexpr float kStageMargin = 24;
// The name that a panel's titles have, that of its sheet's ribbon among them.
constexpr char kTitleName[] = "Title";
// How long a page turned by a tap takes to come up. A press begun sooner, such as the second click of a double click,
// turns no page; nor does one begun while the tip's box is still coming up, such as a tap meant for the board that
// lands as the tip opens.
constexpr float kPageSettleSeconds = 0.4f;
} // namespace

REGISTER_PANEL(UIPanel_TomeTipDialog::kTemplateKey, UIPanel_TomeTipDialog);

Ref<UIPanel_TomeTipDialog> UIPanel_TomeTipDialog::Create(Ref<SceneObject> parent) {
    return AddPart<UIPanel_TomeTipDialog>(UiNode(parent), "UIPanel_TomeTipDialog");
}

void UIPanel_TomeTipDialog::Build(PanelBuilder<UIPanel_TomeTipDialog>& ui) {
    const UiNode container = ui.Layer("Container_TomeTip").Hidden();
    ui->m_transitioner = container.Add<Component_Kivo_UITransition>();
    ui->m_transitioner->m_transInSeconds = ui->m_transitioner->m_transOutSeconds = 0.15f;
    ui->m_tapArea = container.Layer("TipNext")
                        .Background(Picture::Solid(), Color(0, 0, 0, kTipShadeAlpha))
                        .OnClick(&UIPanel_TomeTipDialog::TapAreaClicked, false);

    const UiNode stage = container.Row("Stage").Gap(0).Align(Side::Bottom).Anchor(Side::Bottom, 0, kStageMargin);
    ui->m_stage = stage.Get<Widget>();
    ui->m_speaker = stage.Image("Speaker", kDefaultSpeaker, kSpeakerSize);
    const UiNode bubble = stage.Bubble().Width(1010).MinSize(0, kBubbleMinHeight).Padding(44, 30).Gap(10);
    ui->m_bubble = bubble;
    ui->m_label_header = bubble.Heading("", "Header");

    const UiNode page = bubble.Row("Page").FillWidth().Gap(30);
    const UiNode focal = page.Column("Focal").Gap(0).Width(190);
    ui->m_focalGroup = focal;
    ui->m_drawnFocalObject = GameUi::Icon(focal, "FocalObject", 140);
    ui->m_label_focusObject = focal.Small("", "FocalName").FontSize(24);
    ui->m_label_text = page.Text("", "Body").FillWidth().AlignText(TextAlign::Left);

    // The page's room that a shorter page leaves goes above the marks, so that the header stays put.
    bubble.Spacer();
    const UiNode marks = bubble.Row("Marks").FillWidth().Height(44);
    marks.Spacer();
    ui->m_obj_prevArrow =
        marks.Image("TipPrevious", "Arrow_Blue", 44).Rotate(-90).OnClick(&UIPanel_TomeTipDialog::PreviousTapped);
    ui->m_label_pageCount = marks.Label("PageCount").FontSize(Theme::kSmallText);
    ui->m_obj_nextArrow = marks.Image("Next", "Arrow_Green", 44).Rotate(90);
    ui->m_obj_doneCheckmark = marks.Image("Done", "Icon_Check", 44);
}

bool UIPanel_TomeTipDialog::IsShowing() const {
    return m_transitioner->IsActive() && m_transitioner->IsShowing() && m_currentTomeTip &&
           m_currentTomeTip->ID != TomeTip::kPassiveTipID;
}

void UIPanel_TomeTipDialog::Show(const Shared<TomeTip>& tomeTip, const Shared<MatchObjectDefinition>& def) {
    m_transitioner->Show();
    m_readyAt = Time::UnscaledNow() + m_transitioner->TotalTransInTime();
    m_risenInFrame = -1;
    SetData(tomeTip, def);
    if (std::exchange(m_keepsPanelsClear, false)) {
        Theme::KeepSheetsClearOf({});
        m_speaker->SetSize({kSpeakerSize, kSpeakerSize});
    }
    m_stage->LayOutNow();
    KeepPanelsClear();
}

void UIPanel_TomeTipDialog::SetData(const Shared<TomeTip>& tomeTip, const Shared<MatchObjectDefinition>& def) {
    tappedComplete = false;
    ++m_pagesShown;
    m_currentTomeTip = tomeTip;
    if (def)
        drawnObjectSelectedGameTip = def->Selected_GameTip;

    if (tomeTip != std::exchange(m_sizedFor, tomeTip))
        FitBubbleToTallestPage(*tomeTip);
    const TomeTipStep& page = tomeTip->CurrentStep();
    m_focalGroup->SetActive(page.HasFocalObject());
    if (page.HasFocalObject())
        ShowFocalObject(def ? def->PrefabName : page.FocalObjectPrefab);
    m_speaker->picture = Picture::Exists(page.SpeakerPrefab) ? page.SpeakerPrefab : kDefaultSpeaker;
    m_label_header->SetTerm(tomeTip->m_locKey_header);
    m_label_text->SetText(page.Text());
    m_label_pageCount->SetText(tomeTip->HasMultiplePages() ? Concat(page.PageNumber, "/", tomeTip->NumPages()) : "");
    m_obj_prevArrow->SetActive(page.PageNumber > 1);
    m_obj_nextArrow->SetActive(!tomeTip->OnLastPage());
    m_obj_doneCheckmark->SetActive(tomeTip->OnLastPage());
    m_tapArea->SetActive(tomeTip->ID != TomeTip::kPassiveTipID);

    Tween::PunchScale(m_bubble, "Punch TomeTip", 1, 0.025f);
    BouncingArrow::Enable(page.ArrowID);
    if (tomeTip->ID == kShipTradeTipID)
        FarmPanelManager::Instance()->CreateGuide_2();
    if (const auto music = MusicManager::Instance())
        music->Pause();
}

// One box for all the pages of a tip, as tall as its tallest, so that the box stays put while the player reads on.
void UIPanel_TomeTipDialog::FitBubbleToTallestPage(const TomeTip& tip) {
    const Ref<Widget> bubble = m_bubble->GetComponent<Widget>();
    bubble->minSize.y = kBubbleMinHeight;
    float tallest = kBubbleMinHeight;
    for (const TomeTipStep& page : tip.Steps) {
        m_focalGroup->SetActive(page.HasFocalObject());
        m_label_text->SetText(page.Text());
        bubble->LayOutNow();
        tallest = std::max(tallest, bubble->Height());
    }
    bubble->minSize.y = tallest;
}

void UIPanel_TomeTipDialog::ShowFocalObject(const std::string& prefabName) {
    const Ref<DrawnObject> icon = DrawnObject::CreateIcon_ForKivo(prefabName, m_drawnFocalObject, false, true);
    m_label_focusObject->SetText(icon && icon->Definition ? icon->Definition->Name() : "");
    const float facing = icon && icon->IsABeing() ? -1 : 1;
    m_drawnFocalObject->Object()->SetLocalScale({facing, 1, 1});
}

void UIPanel_TomeTipDialog::OnEnable() {
    UiPointer::AnyPress().Add(this, &UIPanel_TomeTipDialog::OnAnyPress);
}

void UIPanel_TomeTipDialog::OnDisable() {
    UiPointer::AnyPress().Remove(this, &UIPanel_TomeTipDialog::OnAnyPress);
}

// After the frame's updates and tweens, so that the frame found is the one whose drawing shows the box risen.
void UIPanel_TomeTipDialog::LateUpdate() {
    if (m_risenInFrame < 0 && m_transitioner->m_state == UIStateTransitionID::FullyVisible)
        m_risenInFrame = Time::FrameCount();
    // A panel may come up under the box after it: the panels make room once, and keep it until the box is shown again.
    if (IsShowing())
        KeepPanelsClear();
}

// Only a lesson's box: a lesson that comes up over a panel speaks of what the player reads and presses there. The
// panels' sheets keep clear of the box only while it shows, so that they stand as before once it has gone.
void UIPanel_TomeTipDialog::KeepPanelsClear() {
    if (UI_TutorManager::Instance()->guideTomeTipDlg != Ref<Component>(this))
        return;
    if (m_keepsPanelsClear || !HidesWhatAPanelShows())
        return;
    m_keepsPanelsClear = true;
    // The speaker stands no taller than the words beside it, which leaves the panels the more room.
    const float height = m_bubble->GetComponent<Widget>()->Height();
    m_speaker->SetSize({height, height});
    m_stage->LayOutNow();
    Theme::KeepSheetsClearOf(m_stage);
}

// The buttons of the panels that dim what lies under them, which a player presses, their tabs among them, but not their
// masks, and the titles that the player reads, where they show; not the HUD's.
bool UIPanel_TomeTipDialog::HidesWhatAPanelShows() const {
    const Rect box = m_stage->ScreenRect();
    const auto hidden = [&box](const Ref<Widget>& widget) {
        if (!widget || !widget->IsVisible())
            return false;
        const Rect shown = GameUi::ShownOnScreen(widget);
        return shown.Width() > 0 && shown.Height() > 0 && shown.Overlaps(box);
    };
    for (const Ref<Oxa::UI::UIBase>& panel : UIManager::Instance()->Stack()) {
        if (!panel || panel->IsHiding || !panel->AutoChangeMaskAlphaWhenCovered)
            continue;
        for (const Ref<Button>& button : panel->Object()->GetComponentsInChildren<Button>())
            if (button->animates && hidden(button->GetComponent<Widget>()))
                return true;
        for (const Ref<Label>& label : panel->Object()->GetComponentsInChildren<Label>())
            if (label->Object()->Name() == kTitleName && hidden(label))
                return true;
    }
    return false;
}

// A press counts for the page that was up when it began, and only once that page has come up: one made on the note
// before, a tap meant for the board that lands as the tip opens, or a double click's second press on the page that
// the first one turned, would otherwise turn a page that the player never saw. The box has come up once its rise is
// over by the clock and a frame has drawn it risen: a press is read on the frame after the one in which it was made,
// so one read in the frame in which the rise ended was made while the screen still showed what the frame before drew.
// On slow frames the clock, which runs at most a tenth of a second a frame, would else count the rise over when the
// screen had shown no box yet.
void UIPanel_TomeTipDialog::OnAnyPress(Ref<SceneObject> object, bool pressed) {
    if (!pressed || object != m_tapArea)
        return;
    m_pressedOnPage = HasComeUp() ? m_pagesShown : -1;
}

bool UIPanel_TomeTipDialog::HasComeUp() const {
    return m_risenInFrame >= 0 && Time::FrameCount() > m_risenInFrame && Time::UnscaledNow() >= m_readyAt;
}

void UIPanel_TomeTipDialog::TapAreaClicked() {
    if (std::exchange(m_pressedOnPage, -1) != m_pagesShown)
        return;
    m_readyAt = Time::UnscaledNow() + kPageSettleSeconds;
    Tapped();
}

// Escape pressed as a tip opens, as to close the panel that the tip came up over, would turn a page never seen.
void UIPanel_TomeTipDialog::BackKeyPressed() {
    if (!HasComeUp())
        return;
    m_readyAt = Time::UnscaledNow() + kPageSettleSeconds;
    Tapped();
}

void UIPanel_TomeTipDialog::Tapped() {
    const Shared<TomeTip> tip = m_currentTomeTip;
    if (tappedComplete || !tip)
        return;
    tip->Advance();
    if (tip->DialogComplete)
        OnTipCompleted(tip);
    else
        SetData(tip);
    if (tip->OnLastPage())
        m_tapArea->SetActive(true);
}

void UIPanel_TomeTipDialog::OnTipCompleted(const Shared<TomeTip>& tip) {
    tappedComplete = true;
    m_transitioner->Hide();
    tip->TomeTipFinishedShowing();
    if (const auto music = MusicManager::Instance())
        music->UnPause();
    if (tip->ID == kShipTradeTipID)
        FarmPanelManager::Instance()->EndGuide_2();

    const std::string selectedTip = std::exchange(drawnObjectSelectedGameTip, {});
    const float delay = std::exchange(goNextTutorDelay, -1);
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    if (!tutor->IsTutoring()) {
        if (selectedTip == EnumName(TutorStep::Tip_TapCoin))
            PlaySession::Current()->After(kItemStoreDelaySeconds, &OfferItemStoreTutor);
    } else if (tutor->guideTomeTipDlg == Ref<Component>(this)) {
        StartFollowUpLesson();
        tutor->GoNextTutorAfter(delay);
    }
}

void UIPanel_TomeTipDialog::StartFollowUpLesson() {
    if (UI_TutorManager::Instance()->IsRunning(TutorStep::Tome_Essence))
        PlaySession::Current()->StartRoutine(CheckDeadLandTutor());
    else if (UI_TutorManager::Instance()->IsRunning(TutorStep::Tip_TapCoin))
        PlaySession::Current()->StartRoutine(CheckItemStoreTutor());
}

void UIPanel_TomeTipDialog::OfferItemStoreTutor() {
    if (UI_TutorManager::Instance()->IsTutoring() || !PlayState::InAHomeArea())
        return;
    CommonUISystem::MainPanel()->go_Premium_button->SetActive(true);
    if (UI_TutorManager::GetTutorState(TutorStep::Tip_ItemStore))
        UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_ItemStore);
}

Routine UIPanel_TomeTipDialog::CheckItemStoreTutor() {
    while (UI_TutorManager::Instance()->IsTutoring())
        co_await Seconds(kTutorPollSeconds);
    OfferItemStoreTutor();
}

Routine UIPanel_TomeTipDialog::CheckDeadLandTutor() {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    while (tutor->IsTutoring())
        co_await Seconds(kTutorPollSeconds);
    co_await Seconds(kDeadLandDelaySeconds);
    if (tutor->IsTutoring() || !UI_TutorManager::GetTutorState(TutorStep::Tome_DeadLand))
        co_return;
    tutor->RunTutorWithTutorStep(TutorStep::Tome_DeadLand);
    UI_TutorManager::UpdateTutorState(TutorStep::Tome_DeadLand, false);
}

void UIPanel_TomeTipDialog::PreviousTapped() {
    if (tappedComplete || !m_currentTomeTip)
        return;
    m_currentTomeTip->GoBackOnePage();
    SetData(m_currentTomeTip);
}

void UIPanel_TomeTipDialog::Hide() {
    m_transitioner->Hide();
    m_currentTomeTip = {};
    if (const auto music = MusicManager::Instance())
        music->UnPause();
}
