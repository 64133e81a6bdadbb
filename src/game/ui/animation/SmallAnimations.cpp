/*
 * Drives small effects on UI objects, mostly by counting time or frames in Update. The shake
 * component waits a random time, shakes its owner and puts it back before the next shake. Others
 * swell an object while it is being touched, cycle loading labels, blend a label's colour, flash
 * an image and raise an event after enough flashes, or keep an object on a UI target.
 */
#include "game/ui/animation/SmallAnimations.h"

#include "game/presentation/animation/Tween.h"
#include "game/ui/text/GuiManager.h"

namespace {

// Starting, counting and stopping a shake all go by this name, so they must use the same one.
constexpr const char* kJitterTween = "BaseJitter";

}

void Component_UI_ShakeAnim::OnCreate() {
    if (!m_owner)
        m_owner = Object();
}

void Component_UI_ShakeAnim::EnableAnim() {
    m_enabled = true;
    StartAnim();
}

void Component_UI_ShakeAnim::DisableAnim(bool immediately) {
    // The exchange lets StopJitter run just on the change from enabled to disabled; a second call
    // does nothing.
    if (std::exchange(m_enabled, false))
        StopJitter(immediately);
}

void Component_UI_ShakeAnim::StartAnim() {
    if (m_jitterReady || !HasAmount())
        return;
    // The timer starts only for a range whose lower end is below its upper end, and without a
    // timer Update never shakes. Time left over from before a stop is kept.
    if (!m_secondsToJitter && m_jitterDelayRange.x < m_jitterDelayRange.y)
        RestartTimer();
    m_jitterReady = true;
}

void Component_UI_ShakeAnim::StopJitter(bool immediately) {
    m_jitterReady = false;
    // Otherwise a shake that is already running plays to its end.
    if (immediately)
        Settle();
}

void Component_UI_ShakeAnim::RestartTimer() {
    m_secondsToJitter = Random::Decor::Range(m_jitterDelayRange.x, m_jitterDelayRange.y);
}

void Component_UI_ShakeAnim::Settle() {
    // Clearing startAnim makes this run once per shake. If no tween of that name is left, the
    // shake has ended by itself and the position is not touched.
    if (!std::exchange(startAnim, false) || Tweens::CountNamed(m_owner, kJitterTween) == 0)
        return;
    Tweens::StopNamed(m_owner, kJitterTween);
    m_owner->SetLocalPosition(m_originalPosition);
}

void Component_UI_ShakeAnim::Update() {
    // The order of the tests matters: the timer is reduced only while enabled and set.
    if (!m_enabled || !m_secondsToJitter || (*m_secondsToJitter -= Time::Delta()) > 0)
        return;
    // The last shake must be settled before the position is read below, or a shaken position would
    // be stored as the original.
    Settle();
    if (!m_jitterReady)
        return;
    // Taken now, because layout may have moved the widget since the last shake.
    m_originalPosition = m_owner->LocalPosition();
    Tween::ShakePosition(m_owner, kJitterTween, m_jitterAmount.x, m_jitterAmount.y);
    RestartTimer();
    startAnim = true;
}

// Shakes on every needTimes-th call for a target. With times 3, calls one and two only count, the
// third shakes and sets the count to 0, and the sixth shakes again. The number given on a target's
// first call stays in force.
void CustomTween::ShakeAnimation(Ref<SceneObject> transform, int times) {
    // Drops entries whose target is gone, so the list does not keep growing.
    std::erase_if(shakeProgressDic, [](const ShakeProgressData& progress) { return !progress.target; });
    const auto progress = std::ranges::find(shakeProgressDic, transform, &ShakeProgressData::target);
    if (progress == shakeProgressDic.end()) {
        shakeProgressDic.push_back({transform, times, 1});
    } else if (++progress->nowTimes >= progress->needTimes) {
        progress->nowTimes = 0;
        Tweens::ShakeScale(transform, Vec3::One() * 0.4f, 0.3f);
    }
}

void GameObjectTouchScale::OnCreate() {
    m_originalScale = Object()->LocalScale();
}

void GameObjectTouchScale::Update() {
    constexpr int kFramesBeforeShrinking = 4;
    // IncreaseScale sets the count back to 0, so shrinking starts at the fourth update in a row
    // without a call to it and goes on with each one after.
    if (++m_framesWithNoIncrease >= kFramesBeforeShrinking)
        DecreaseScale();
}

void GameObjectTouchScale::IncreaseScale(float maxScaleIncrease) {
    m_framesWithNoIncrease = 0;
    SetSwell(std::min(m_swell + scalePerSecond * Time::Delta(), maxScaleIncrease));
}

void GameObjectTouchScale::DecreaseScale() {
    SetSwell(std::max(m_swell - scalePerSecond * Time::Delta(), 0.f));
}

void GameObjectTouchScale::SetSwell(float swell) {
    m_swell = swell;
    // Computed from the original scale each time, so repeated swelling leaves no drift: an
    // original of 1 with a swell of 0.2 gives 1.2.
    Object()->SetLocalScale(m_originalScale + Vec3::One() * swell);
    // Switches the component off once it is back to its original size, and on again with the first
    // increase.
    SetEnabled(swell > 0);
}

void LoadingLabelEffect::OnEnable() {
    if (!labelGOs.empty())
        m_cycle = StartRoutine(Cycle());
}

void LoadingLabelEffect::OnDisable() {
    m_cycle.Stop();
}

Routine LoadingLabelEffect::Cycle() {
    // Runs through 1, 2, 3, 0 and round again, two seconds in all, until OnDisable stops the
    // routine.
    for (int shown = 1;; shown = (shown + 1) % 4) {
        ShowLabelGO(shown);
        co_await Seconds(0.5f);
    }
}

// The index is a count: 2 shows the first two labels and hides the rest.
void LoadingLabelEffect::ShowLabelGO(int index) {
    for (int i = 0; i < totalCount(); ++i)
        SetActive(labelGOs[i], i < index);
}

void UILabelAutoShowHide::Update() {
    constexpr float kSeconds = 1.5f;
    m_time += Time::Delta();
    // PingPong climbs to 1.5 and falls back, so the blend goes from 0 to 1 and back every three
    // seconds; at 0.75 seconds it is 0.5.
    GetComponent<Widget>()->SetColor(Color::Lerp(Color::Bytes(243, 221, 22), Color::Bytes(255, 255, 255, 20),
                                                 Math::PingPong(m_time, kSeconds) / kSeconds));
}

void Component_FadeInOut::OnStart() {
    redWindow = GetComponent<Image>();
    // Applies a Show or Hide that came before the image was found.
    if (redWindow)
        redWindow->SetEnabled(active);
    SetBackgroundSize();
}

void Component_FadeInOut::SetBackgroundSize() {
    if (redWindow)
        redWindow->widthSizing = redWindow->heightSizing = Sizing::Fill;
}

void Component_FadeInOut::Show() {
    active = true;
    if (redWindow)
        redWindow->SetEnabled(true);
}

void Component_FadeInOut::Hide() {
    active = false;
    if (redWindow)
        redWindow->SetEnabled(false);
}

void Component_FadeInOut::Update() {
    constexpr float kWindowSeconds = 5;
    if (active && redWindow)
        Fade();
    // Measures the time since the first flash of a count. Flashes ending at 0, 2 and 4 seconds
    // unlock; with ends at 0, 3 and 6 the count is cleared at 5, and the last one counts as the
    // first of a new round.
    addTime = clickTimes == 0 ? 0 : addTime + Time::Delta();
    if (addTime >= kWindowSeconds)
        clickTimes = 0;
}

void Component_FadeInOut::Fade() {
    constexpr float kFadedAlpha = 0.15f;
    constexpr int kFlashesToUnlock = 3;
    // Each step takes a fraction of what is left, so the alpha nears 0 ever more slowly. That is
    // why a flash ends at kFadedAlpha.
    redWindow->SetAlpha(Math::Lerp(redWindow->Alpha(), 0, fadeSpeed * Time::Delta()));
    if (redWindow->Alpha() > kFadedAlpha)
        return;
    // Restored so that the next Show starts at full alpha.
    redWindow->SetAlpha(1);
    Hide();
    if (++clickTimes < kFlashesToUnlock)
        return;
    // Cleared before the event is raised, so a handler already sees a new count.
    clickTimes = 0;
    OnFlashedToUnlock.Raise();
}

void Component_FollowUITarget::Init(Ref<SceneObject> follower, Ref<SceneObject> uiTarget) {
    m_follower = follower;
    m_uiTarget = uiTarget;
}

// Takes x and y from the UI target but keeps the follower's own z, so its depth does not change.
// If either object is missing, the follower stays put.
void Component_FollowUITarget::LateUpdate() {
    if (m_follower && m_uiTarget)
        m_follower->SetPosition(
            {GuiManager::GetUIParticleWorldSpacePositionOfGUI(m_uiTarget).XY(), m_follower->Position().z});
}
