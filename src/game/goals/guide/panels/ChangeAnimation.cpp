/*
 * Plays the intro as pages of one picture and one typed caption, then finishes the guide's
 * start-animation step and asks for the camp to load. The first page comes on start; after that,
 * each frame checks whether the caption has finished, and turns the page or ends. The last page,
 * the skip button and a missing picture all lead to EnterCamp, which acts once.
 */
#include "game/goals/guide/panels/ChangeAnimation.h"

#include "game/core/play/PlaySession.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/ScreenFitting.h"

namespace {
constexpr float kSecondsPerLetter = 0.05f;
constexpr float kFirstPageHoldSeconds = 2.5f;
constexpr float kPageHoldSeconds = 3;
} // namespace

// The running caption is stopped first, or it would go on writing letters and clear isShowing
// under the new one. Empty text or a duration of zero hides the bubble.
void TextFade::Show(const std::string& text, float showInterval, float duration) {
    StopAllRoutines();
    isShowing = duration > 0 && !text.empty();
    Object()->Parent()->SetActive(isShowing);
    if (isShowing)
        StartRoutine(Type(text, showInterval, duration));
}

// The text is taken by value because the routine outlives the call that started it. A caption of
// 40 letters at 0.05 seconds types for 2 seconds, then holds.
Routine TextFade::Type(std::string text, float secondsPerCharacter, float holdSeconds) {
    for (int length = 1; length <= Text::Length(text); ++length) {
        GetComponent<Label>()->SetText(Text::Substring(text, 0, length));
        co_await Seconds(secondsPerCharacter);
    }
    co_await Seconds(holdSeconds);
    isShowing = false;
}

void ChangeAnimation::Build(PanelBuilder<ChangeAnimation>& ui) {
    ui->spritesLoaded = {"Map_Backdrop", "Title_Backdrop"};
    ui->texts = {"Tips/Story_1", "Tips/Story_2"};
    ui->spriteOfPanel = Component_LoadingAspect::AddBackdrop(ui, ui->spritesLoaded.front());
    ui->showLabel = ui.Bubble().Width(1200).Anchor(Side::Bottom, 0, 60).Text("", "Caption").Add<TextFade>();
    ui.Button("Skip", "Tips/Skip", &ChangeAnimation::ClickSkipGuideStep, ButtonStyle::Blue)
        .Anchor(Side::TopRight, -40, -40);
}

void ChangeAnimation::OnStart() {
    if (spriteOfPanel && !spritesLoaded.empty()) {
        ShowNextPage(kFirstPageHoldSeconds);
        return;
    }
    Log::Error("[Guide ERROR]ChangeAnimation spriteOfPanel isNullOrEmpty!");
    EnterCamp();
}

void ChangeAnimation::ShowNextPage(float holdSeconds) {
    spriteOfPanel->picture = spritesLoaded.at(frameCounter);
    showLabel->Show(ScriptLocalization::Get(texts.at(frameCounter)), kSecondsPerLetter, holdSeconds);
    // Raised after both lookups, so it is the next page's index and also the number of pages
    // shown.
    ++frameCounter;
    currentTime = Time::Now();
}

void ChangeAnimation::Update() {
    // delayTime keeps a page up for a moment even when its caption is empty and IsShowing is false
    // at once.
    if (playEnd || Time::Now() - currentTime <= delayTime || showLabel->IsShowing())
        return;
    if (frameCounter >= Lists::Count(spritesLoaded))
        EnterCamp();
    else if (playType == ChangePlayerType::Normal)
        ShowNextPage(kPageHoldSeconds);
}

void ChangeAnimation::ClickSkipGuideStep() {
    ZoAnalyticsHelper::SendLoadEvent("click_skip_guide", frameCounter);
    EnterCamp();
}

void ChangeAnimation::EnterCamp() {
    // The first caller sets playEnd and goes on; a later one returns, so the camp is requested
    // once. Update stops on the same flag.
    if (std::exchange(playEnd, true))
        return;
    GuidePlayManager::Instance()->FinishStep(GuidePlayManager::GUIDE_START_PLAYANIMATION);
    ZoAnalyticsHelper::SendLoadEvent("guide_enter_camp", 1);
    PlaySession::Current()->Request_LoadHome(false);
}
