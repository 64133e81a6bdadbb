/*
 * Test panels that work the sign-in, cycle gift and task pass activities by hand, and a component
 * that starts the activity system with its own table. In each panel Build makes the widgets,
 * OnStart binds the buttons, and a click goes to the activity's shared instance. The sign-in and
 * gift panels then redraw their text from the activity's state, which they read only once its
 * InitState is Success. The task pass panel shows no state at all.
 */
#include "game/devtools/samples/ActivitySamples.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/events/activities/Activity_SignIn.h"
#include "game/events/live/ActivitySystem.h"
#include "game/events/passes/Activity_TaskPass.h"

namespace {

// The button starts with an empty caption and no handler: its text is set directly on the label,
// and each panel adds the click in OnStart.
UiNode SampleButton(const UiNode& parent, const std::string& name, const std::string& text) {
    const UiNode button = parent.Button(name, "", {});
    button.Get<Label>()->SetText(text);
    return button;
}

// A typed day must be a whole number, as the sample has it.
int TypedNumber(const Ref<TextInput>& input) {
    // Throws on text that is no number, so the click ends before the activity is asked for
    // anything. The gift panel's Parse::Int gives an empty result instead.
    return Parse::IntOrThrow(input->GetText());
}

} // namespace

namespace Oxa::Activity::Sample {

// The last names follow no single spelling, as "cycle_gift" stands beside "SignIn", so they cannot
// be derived from the activity type.
std::vector<ActivityConfigKey> CustomActivitySystemConfig::Configs() const {
    return {
        {ActivityType::SignIn, "activity_sign_in", "activities", "SignIn"},
        {ActivityType::CrossPromotion, "activity_cross_promotion", "activities", "CrossPromotion"},
        {ActivityType::TaskPass, "activity_task_pass", "activities", "TaskPass"},
        {ActivityType::CycleGift, "activity_cycle_gift", "activities", "cycle_gift"},
    };
}

void TestActivity_Start::OnCreate() {
    // Nothing here waits for the start to finish, so a panel may open before its activity is
    // ready; this is why the refresh methods test InitState.
    ActivitySystem::Instance()->InitSystemAsync(CustomActivitySystemConfig{});
}

} // namespace Oxa::Activity::Sample

namespace Oxa::Activity::SignIn::Sample {

void TestActivity_UI_SignIn::Build(PanelBuilder<TestActivity_UI_SignIn>& ui) {
    const UiNode card = ui.Card("SignInSample").Width(560).Padding(24).Gap(12);
    ui->dataInfo = card.Label("dataInfo").FontSize(22).AlignText(TextAlign::Left).FillWidth();
    const UiNode signIn = SampleButton(card, "btn_SignIn", "立即签到");
    ui->btn_SignIn = signIn.Object();
    // The button's own label, kept because RefreshUText changes the caption with the day's state.
    ui->txt_SignIn = signIn.Get<Label>();
    const UiNode miss = card.Row("MissRow").Gap(12);
    ui->input_MissIndex = miss.TextInput("input_MissIndex", "", 200);
    ui->btn_SignInMiss = SampleButton(miss, "btn_SignInMiss", "Sign in on day").Object();
    const UiNode collect = card.Row("CollectRow").Gap(12);
    ui->input_CollectPos = collect.TextInput("input_CollectPos", "", 200);
    ui->btn_Collect = SampleButton(collect, "btn_Collect", "Collect").Object();
}

void TestActivity_UI_SignIn::OnStart() {
    // Needs the buttons that Build stored. The callback tests its Ref first, so a click that
    // arrives after the component is gone does nothing.
    const auto bind = [this](const Ref<SceneObject>& button, void (TestActivity_UI_SignIn::*click)()) {
        button->GetComponent<Button>()->onClick.Add(Ref<Component>(this), [self = Ref(this), click] {
            if (self)
                ((*self).*click)();
        });
    };
    bind(btn_SignIn, &TestActivity_UI_SignIn::ClickSignIn);
    bind(btn_SignInMiss, &TestActivity_UI_SignIn::ClickSignInMiss);
    bind(btn_Collect, &TestActivity_UI_SignIn::ClickCollect);
    // If the activity is not ready yet the text stays blank, and a later click fills it in.
    RefreshUText();
}

void TestActivity_UI_SignIn::ClickSignIn() {
    // The outcome is not looked at here; the redraw shows whatever state the activity is in
    // afterwards.
    Activity_SignIn::Instance()->TrySignInNow();
    RefreshUText();
}

void TestActivity_UI_SignIn::ClickSignInMiss() {
    Activity_SignIn::Instance()->TrySignInAtMissDay(TypedNumber(input_MissIndex));
    RefreshUText();
}

void TestActivity_UI_SignIn::ClickCollect() {
    Activity_SignIn::Instance()->TryCollectCumulativeReward(TypedNumber(input_CollectPos));
    RefreshUText();
}

void TestActivity_UI_SignIn::RefreshUText() {
    const Activity_SignIn& signIn = *Activity_SignIn::Instance();
    // Until the activity is ready its data is not read and the text stays as it was.
    if (signIn.InitState() != ActivityModuleState::Success)
        return;
    const ActivityData_SignIn& data = signIn.Data();
    // Gathers the collected days for one line: 3 and 7 show as "collectRewardBox:3,7".
    std::vector<std::string> collected;
    for (const int day : data.collectCumulativeReward)
        collected.push_back(ToText(day));
    std::vector<std::string> lines = {
        Format("totalDays:{0}", data.cumulativeDays),
        "collectRewardBox:" + JoinText(",", collected),
        Format("cycleDays:{0}", data.dailyCycle),
        "resetDate:" + ActivityData_SignIn::DateText(data.resetDate),
        "lastSignInDate:" + ActivityData_SignIn::DateText(data.lastSignInDate),
    };
    // Adds one line for each date after the five fixed ones, counted from 0, so two dates make
    // seven lines.
    for (size_t i = 0; i < data.signInDates.size(); ++i)
        lines.push_back(Format("signInDates[{0}]:{1}", i, ActivityData_SignIn::DateText(data.signInDates[i])));
    dataInfo->SetText(JoinText("\n", lines));
    // Only the caption changes. The button can still be pressed, which allows a second sign-in on
    // the same day to be tried.
    txt_SignIn->SetText(signIn.HasSignedInToday() ? "今日已签到" : "立即签到");
}

} // namespace Oxa::Activity::SignIn::Sample

namespace Oxa::Activity::CycleGift::Sample {

void TestActivity_UI_CycleGiftPack::Build(PanelBuilder<TestActivity_UI_CycleGiftPack>& ui) {
    const UiNode card = ui.Card("CycleGiftSample").Width(560).Padding(24).Gap(12);
    ui->text = card.Label("text").FontSize(22).AlignText(TextAlign::Left).FillWidth();
    const UiNode row = card.Row("BuyRow").Gap(12);
    ui->input = row.TextInput("input", "", 200);
    ui->btn_Buy = SampleButton(row, "btn_Buy", "Buy").Object();
}

void TestActivity_UI_CycleGiftPack::OnStart() {
    btn_Buy->GetComponent<Button>()->onClick.Add(Ref<Component>(this), [self = Ref(this)] {
        if (self)
            self->ClickBuy();
    });
    RefreshText();
}

void TestActivity_UI_CycleGiftPack::ClickBuy() {
    const auto gift = Activity_CycleGift::Instance();
    // Claims only if the text is a number and the activity's CanBuy agrees; the order matters, as
    // the index is dereferenced in the second test. Otherwise the click just redraws the text.
    if (const std::optional<int> index = Parse::Int(input->GetText()); index && gift->CanBuy(*index))
        gift->ClaimReward(*index);
    RefreshText();
}

void TestActivity_UI_CycleGiftPack::RefreshText() {
    const auto gift = Activity_CycleGift::Instance();
    // GetCurrentInfo is asked only after a successful start; before that the label keeps its text.
    if (gift->InitState() == ActivityModuleState::Success)
        text->SetText(Format("currentIndex:{0}", gift->GetCurrentInfo().currentIndex));
}

} // namespace Oxa::Activity::CycleGift::Sample

void TestActivity_UI_TaskPass::Build(PanelBuilder<TestActivity_UI_TaskPass>& ui) {
    const UiNode card = ui.Card("TaskPassSample").Width(560).Padding(24).Gap(12);
    ui->btn_BuyPass = SampleButton(card, "btn_BuyPass", "Buy pass").Object();
    ui->btn_AddCount = SampleButton(card, "btn_AddCount", "Add count").Object();
}

void TestActivity_UI_TaskPass::OnStart() {
    btn_BuyPass->GetComponent<Button>()->onClick.Add(Ref<Component>(this), [self = Ref(this)] {
        if (self)
            self->OnBuyPassBtnClick();
    });
    btn_AddCount->GetComponent<Button>()->onClick.Add(Ref<Component>(this), [self = Ref(this)] {
        if (self)
            self->OnAddScoreBtnClick();
    });
    // Fetched once at the start. The click handlers go to the activity itself and do not read this
    // copy or renew it.
    taskPassInfo = Activity_TaskPass::Instance()->GetCurrentInfo();
}

// Goes straight to the activity's step for a completed purchase; the button starts no payment of
// its own.
void TestActivity_UI_TaskPass::OnBuyPassBtnClick() {
    Activity_TaskPass::Instance()->OnBuyPassComplete();
}

void TestActivity_UI_TaskPass::OnAddScoreBtnClick() {
    // Each click counts one more under the fixed pair "voriv" and "flower". The panel has no label
    // for the total, so the effect has to be looked up elsewhere.
    Activity_TaskPass::Instance()->AddTaskFinishCount("voriv", "flower", 1);
}
