/*
 * Runs three rating dialogs: the star panel, the suggestion panel and an older yes, no or
 * remind-me question. In the star panel a choice goes through PlayStarAction, which queues one
 * tween per changing star, and Update plays the queue until all of them have ended. The chosen
 * number is static, which is how the suggestion panel can report it without knowing the star
 * panel.
 */
#include "game/services/rating/UIPanel_Evaluate.h"

#include "BuildSettings.h"
#include "game/core/services/RatingPrompt.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/services/analytics/Track.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_Evaluate", UIPanel_Evaluate);
REGISTER_PANEL("Kivo/UIPanel_EvaluateSuggest", UIPanel_EvaluateSuggest);
REGISTER_PANEL("Kivo/ModalRateApp", Component_Kivo_ModalRateApp);

namespace {

// Sets how far the two curves below overshoot; with this value it is about a tenth of the full
// scale.
constexpr float kBack = 1.70158f;

// Rises from 0 at t = 0 to 1 at t = 1, passing through a peak of about 1.1 near t = 0.58, so a
// growing star swells a little before it settles.
float BackOut(float t) {
    const float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}

// Runs from 0 to 1 but first dips to about -0.1 near t = 0.42. Update uses 1 minus this, so a
// shrinking star swells to about 1.1 before it vanishes.
float BackIn(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}

void SetScale(const Ref<SceneObject>& object, float scale) {
    if (object)
        object->SetLocalScale({scale, scale, 1});
}

} // namespace

void UIPanel_Evaluate::Build(PanelBuilder<UIPanel_Evaluate>& ui) {
    auto body = ui.TitledDialog(&UIPanel_Evaluate::CloseBtnClick, 900);
    ui->t_Title = ui.Find("Container/Title");
    ui->btn_Close = ui.Find("Container/Sheet/Close");
    ui->t_Desc = body.Text("Obj/RateUs/Text1", "Desc");
    auto stars = body.Row("Stars").Gap(14);
    for (int i = 0; i < kStars; ++i) {
        auto button = stars.Box("Star" + ToText(i + 1), 120, 120);
        // The handler runs long after this loop, so it keeps its own copies of the panel reference
        // and the index.
        const Ref<UIPanel_Evaluate> panel = ui.Panel();
        button.OnClick([panel, i] {
            if (panel)
                panel->StarBtnClick(i);
        });
        button.Image("Empty", "Icon_StarEmpty", 110);
        // Only the full picture is kept for scaling; at scale 0 the empty star remains in view.
        ui->star.push_back(button.Image("Full", "Icon_Star", 110));
        ui->btn_Star.push_back(button);
    }
    auto rate = body.Box("Rate", 420, 110);
    const UiNode active = rate.Button("RateBtn", "Obj/Other/Text4", &UIPanel_Evaluate::RateBtnClick);
    ui->btn_Rate = active;
    ui->t_Rate = active;
    // The grey twin has no handler, so pressing it does nothing. ShowRateButton shows exactly one
    // of the two.
    const UiNode grey = rate.Button("RateGrey", "Obj/Other/Text4", {}, ButtonStyle::Blue).Hidden();
    Ref<Widget>(grey)->SetGrey(true);
    ui->btn_Rate_grey = grey;
    ui->t_Rate_grey = grey;
}

void UIPanel_Evaluate::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&UIPanel_Evaluate::CloseBtnClick);
}

// Five stars count as chosen before the player touches anything. When no stars were shown before,
// they start to grow at 0.3, 0.5, 0.7, 0.9 and 1.1 s, and the last is done at 1.6 s.
void UIPanel_Evaluate::OnShowBegin() {
    const std::string title = ScriptLocalization::Get("Obj/Other/Text4");
    for (const Ref<Label>& label : {t_Title, t_Rate, t_Rate_grey})
        label->SetText(title);
    t_Desc->SetText(ScriptLocalization::Get("Obj/RateUs/Text1"));
    CurrentSelectStarNum = kStars;
    PlayStarAction(kStars, kFirstStarDelay);
    ShowRateButton(true);
}

void UIPanel_Evaluate::OnHideBegin() {
    m_starAction.clear();
}

void UIPanel_Evaluate::ShowRateButton(bool on) {
    btn_Rate->SetActive(on);
    btn_Rate_grey->SetActive(!on);
}

// The index counts from 0, so a tap on the third star chooses 3.
void UIPanel_Evaluate::StarBtnClick(int index) {
    CurrentSelectStarNum = index + 1;
    ShowRateButton(CurrentSelectStarNum >= 1);
    PlayStarAction(index + 1, 0);
}

// Going from 2 stars to 4 without delay, indices 2 and 3 grow at 0 and 0.2 s and index 4 stays at
// scale 0. Going from 5 to 3, index 4 shrinks at 0 s and index 3 at 0.2 s. An unchanged number
// queues nothing and puts the stars straight to their final scales.
void UIPanel_Evaluate::PlayStarAction(int num, float delay) {
    // The new number is stored before any tween plays, so a tap during an animation counts from
    // the last target, not from what is on screen.
    const int old = std::exchange(showStar, num);
    m_starAction.clear();
    // Start times in the queue are measured from this call, so the clock must restart together
    // with the queue.
    m_clock = 0;
    int k = 0;
    if (old < num) {
        for (int i = old; i < kStars; ++i) {
            SetScale(star[i], 0);
            if (i < num)
                m_starAction.push_back({i, delay + kStarSpacing * k++, true});
        }
        return;
    }
    // The lower bound of 0 matters when no star was shown: old - 1 would be -1, an invalid index.
    for (int i = std::max(old - 1, 0); i < kStars; ++i)
        SetScale(star[i], 0);
    for (int i = old - 1; i >= 0; --i) {
        SetScale(star[i], 1);
        if (i >= num)
            m_starAction.push_back({i, delay + kStarSpacing * k++, false});
    }
}

void UIPanel_Evaluate::Update() {
    if (m_starAction.empty())
        return;
    m_clock += Time::Delta();
    bool running = false;
    for (const StarTween& tween : m_starAction) {
        const float t = std::clamp((m_clock - tween.start) / kStarSeconds, 0.0f, 1.0f);
        // A star whose turn has not come keeps its scale, but it must keep the queue alive.
        if (m_clock < tween.start) {
            running = true;
            continue;
        }
        // The clamp above makes a late frame land on t = 1, the end of the curve. The queue is
        // dropped only after that scale has been set for every star.
        SetScale(star[tween.star], tween.grow ? BackOut(t) : 1 - BackIn(t));
        running = running || t < 1;
    }
    if (!running)
        m_starAction.clear();
}

float UIPanel_Evaluate::StarScale(int index) const {
    return star[index]->LocalScale().x;
}

// A second tap while the panel is already closing is ignored.
void UIPanel_Evaluate::CloseBtnClick() {
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}

void UIPanel_Evaluate::RateBtnClick() {
    if (CurrentSelectStarNum == 0 || IsClosing())
        return;
    // Every choice of stars leads to the store page; the feedback panel is opened only by its template.
    ZentaSdk::Instance()->GetApp(BuildSettings::kStoreId);
    UIManager::Instance()->HideUI(this);
}

void UIPanel_EvaluateSuggest::Build(PanelBuilder<UIPanel_EvaluateSuggest>& ui) {
    auto body = ui.TitledDialog(&UIPanel_EvaluateSuggest::CloseBtnClick, 900);
    ui->t_Title = ui.Find("Container/Title");
    ui->btn_Close = ui.Find("Container/Sheet/Close");
    ui->t_Desc = body.Text("", "Desc");
    ui->t_Suggest = body.TextInput("Suggest", "", 760);
    const UiNode send = body.Button("Send", "UI/Btn/OK2", &UIPanel_EvaluateSuggest::RateBtnClick);
    ui->btn_Rate = send;
    ui->t_Rate = send;
}

void UIPanel_EvaluateSuggest::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&UIPanel_EvaluateSuggest::CloseBtnClick);
}

void UIPanel_EvaluateSuggest::OnShowBegin() {
    t_Title->SetText(ScriptLocalization::Get("Obj/RateUs/Text3"));
    t_Rate->SetText(ScriptLocalization::Get("UI/Btn/OK2"));
    // The translated text can carry a line break as a backslash followed by the letter n; this
    // turns the pair into a real one.
    t_Desc->SetText(Text::Replace(ScriptLocalization::Get("Obj/RateUs/Text2"), "\\n", "\n"));
}

// Dump adds the quotation marks and escapes the player's text, so quotes or line breaks in it
// cannot break the JSON. The rate goes in as a bare number.
std::string UIPanel_EvaluateSuggest::FeedbackJson(int rate, const std::string& feedback) {
    return Concat(R"({"app_name":"vorivtumlins","rate":)", rate, R"(,"feedback":)", Json(feedback).Dump(), "}");
}

// An empty text sends nothing, but the panel still closes. The rate sent is the star panel's last
// choice, or its initial 5 if that panel has not been used.
void UIPanel_EvaluateSuggest::RateBtnClick() {
    if (IsClosing())
        return;
    if (!t_Suggest->GetText().empty())
        Oxa::Analytics::AnalyticsUtils::SendRateFeedback(
            FeedbackJson(UIPanel_Evaluate::CurrentSelectStarNum, t_Suggest->GetText()));
    UIManager::Instance()->HideUI(this);
}

void UIPanel_EvaluateSuggest::CloseBtnClick() {
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}

// The close box does the same as the remind-me button, so closing the dialog is also tracked as
// RemindMe.
void Component_Kivo_ModalRateApp::Build(PanelBuilder<Component_Kivo_ModalRateApp>& ui) {
    auto body = ui.Dialog("Script/Dialog_PreRate_Title", &Component_Kivo_ModalRateApp::Event_CloseBoxPressed, 900);
    body.Text("Script/Dialog_PreRate_Body", "Body");
    auto row = body.Row("Pictures").Gap(30);
    ui->m_dragonIcon = GameUi::Icon(row, "Dragon", 160);
    auto reward = row.Row("Reward").Gap(8);
    ui->m_premiumIcon = GameUi::Icon(reward, "Premium", 90);
    ui->m_rewardAmountLabel = reward.Number("Amount").FontSize(40);
    auto buttons = body.Row("Buttons").Gap(16);
    buttons.Button("Yes", "Script/Dialog_PreRate_Lots", &Component_Kivo_ModalRateApp::Event_Button_Yes);
    buttons.Button("No", "Script/Button_NoThanks", &Component_Kivo_ModalRateApp::Event_Button_No, ButtonStyle::Red);
    buttons.Button("RemindMe", "Script/Dialog_PreRate_Meh", &Component_Kivo_ModalRateApp::Event_Button_RemindMe,
                   ButtonStyle::Blue);
}

void Component_Kivo_ModalRateApp::InitPanel() {
    PopupUIBase::InitPanel();
    m_rewardAmountLabel->SetText(Concat("+", k_RATE_REWARD));
    // The test keeps a repeated InitPanel from drawing a second picture into an icon.
    if (!m_dragonIcon->HasDrawnObject())
        m_dragonIcon->Show("Dragon_Crimson_1_Root");
    if (!m_premiumIcon->HasDrawnObject())
        m_premiumIcon->Show("Premium_1_Root");
}

void Component_Kivo_ModalRateApp::Show() {
    UIManager::Instance()->OpenUIPanel(this, ShowUIType::AddFirst);
}

void Component_Kivo_ModalRateApp::Hide() {
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}

// This dialog hides itself before the follow-up message opens. The message does not depend on the
// prompt, from which no result is read.
void Component_Kivo_ModalRateApp::Event_Button_Yes() {
    ZoAnalyticsHelper::SendUIEvent("RateApp", "Yes");
    RatingPrompt::PromptIfNetworkAvailable();
    Track::RatingPopUp_Okay();
    Hide();
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        ScriptLocalization::Get("Script/Dialog_Rate_Success_Title"),
        ScriptLocalization::Get("Script/Dialog_Rate_Success_Body")));
}

// Unlike the remind-me button, this also tells RatingPrompt that the player declined.
void Component_Kivo_ModalRateApp::Event_Button_No() {
    ZoAnalyticsHelper::SendUIEvent("RateApp", "No");
    RatingPrompt::Decline();
    Track::RatingPopUp_Never();
    Hide();
}

void Component_Kivo_ModalRateApp::Event_Button_RemindMe() {
    // The prompt keeps its own reminder timing.
    ZoAnalyticsHelper::SendUIEvent("RateApp", "RemindMe");
    Track::RatingPopUp_RemindMe();
    Hide();
}
