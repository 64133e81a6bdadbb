/*
 * Runs a popup's show and hide as coroutines over a content container and a mask, both found by
 * child name unless already assigned. OnInitUI prepares them hidden, OnShowUI fills the content
 * and then awaits the show tween, and OnHideUI awaits the hide tween before its last hooks. The
 * tween speed decides whether the content slides or simply appears. UIPanelBase replaces both
 * tweens with a plain switch that takes one frame.
 */
#include "game/ui/framework/PopupUIBase.h"

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIBase.h"
#include "game/ui/framework/UIManager.h"

namespace {

// Not 0, so that a hidden mask still takes the pointer.
constexpr float kHiddenAlpha = 0.02f;
constexpr float kMaskFadeSeconds = 0.3f;

// Null when the child is missing and also when it has no Widget.
Ref<Widget> ChildWidget(Ref<SceneObject> parent, const char* name) {
    const Ref<SceneObject> child = parent->Find(name);
    return child ? child->GetComponent<Widget>() : nullptr;
}

} // namespace

void PopupUIBase::InitPanel() {
    InitByDefaultFormat();
    IsInit = true;
}

void PopupUIBase::InitByDefaultFormat() {
    if (!_mainContainer)
        _mainContainer = ChildWidget(Object(), "Container");
    if (!_bgMaskContainer)
        _bgMaskContainer = ChildWidget(Object(), "BgMaskContainer");
    // Looked up below the mask container, so that container has to be found first.
    if (_bgMaskContainer && !_bgMaskBtn)
        _bgMaskBtn = _bgMaskContainer->Object()->Find("BgMask");
}

void PopupUIBase::SetMaskAction(Action<> action) {
    InitByDefaultFormat();
    if (!_bgMaskBtn)
        return;
    const Ref<Button> button = _bgMaskBtn->GetOrAddComponent<Button>();
    button->animates = false;
    button->SetOnClick(std::move(action));
    // SetOnClick has just replaced the gated listener, so the new action needs its own gate.
    GateMask();
}

void PopupUIBase::GateMask() {
    const Ref<Button> button = _bgMaskBtn ? _bgMaskBtn->GetComponent<Button>() : nullptr;
    // Without listeners there is nothing to hold back, and the mask keeps doing nothing.
    if (!button || button->onClick.IsEmpty())
        return;
    // The listeners are copied and then replaced by a wrapper that raises them only when a shade
    // tap is allowed. The reference is tested at the tap, because the popup may be gone by then.
    // Gating twice wraps the wrapper, which merely repeats the test.
    button->SetOnClick([self = Ref<PopupUIBase>(this), listeners = button->onClick]() mutable {
        if (self && self->TakesShadeTap())
            listeners.Raise();
    });
}

void PopupUIBase::ClickCloseBtnEvent() {
    UIManager::Instance()->HideUI(this);
}

void PopupUIBase::SetUIInfo(UITweenSpeed uiTweenSpeed, UICycleType uiCycleType) {
    SetTweenType(uiTweenSpeed);
    SetCycleType(uiCycleType);
}

void PopupUIBase::SetTweenType(UITweenSpeed uiTweenSpeed) {
    _uiTweenSpeed = uiTweenSpeed;
    // Custom keeps the times already set; every other speed overwrites them below.
    if (uiTweenSpeed == UITweenSpeed::Custom)
        return;
    // Only Normal and Slow slide. Any other speed gets 0 for both times.
    ShowTweenTime = Slides() ? 0.3f : 0;
    HideTweenTime = Slides() ? 0.35f : 0;
}

void PopupUIBase::SetCustomTweenTime(float showTweenTime, float hideTweenTime) {
    // Custom makes Slides() false, so the base tweens leave the container in place and the times
    // are there for an override to use.
    _uiTweenSpeed = UITweenSpeed::Custom;
    ShowTweenTime = showTweenTime;
    HideTweenTime = hideTweenTime;
}

bool PopupUIBase::Slides() const {
    return _uiTweenSpeed == UITweenSpeed::Normal || _uiTweenSpeed == UITweenSpeed::Slow;
}

void PopupUIBase::OnInitUI() {
    // Runs before InitPanel because an override of that may use the containers, or may not call
    // the base version.
    InitByDefaultFormat();
    InitPanel();
    UIBase::OnInitUI();
    SetMaskGroupAlpha(false, false);
    SetMainGroupAlpha(false);
    // Comes after InitPanel, so that a mask listener set there is gated too.
    GateMask();
    // Only the slide-in moves the content away, so a popup with a show of its own finds it in its place.
    PlaceContainer(_defaultContainerPos);
}

void PopupUIBase::PlaceContainer(Vec3 position) {
    if (!_mainContainer)
        return;
    const Ref<SceneObject> container = _mainContainer->Object();
    // A slide still running would pull the container away from the position set next.
    Tweens::Stop(container);
    container->SetLocalPosition(position);
    container->SetLocalScale(_defaultContainerScale);
}

void PopupUIBase::SetMainGroupAlpha(bool show) {
    if (_mainContainer)
        _mainContainer->SetAlpha(show ? 1 : kHiddenAlpha);
}

void PopupUIBase::SetMaskGroupAlpha(bool show, bool withTween) {
    if (!_bgMaskContainer)
        return;
    const float target = show ? 1 : kHiddenAlpha;
    maskAlphaTween.Kill();
    if (withTween && _bgMaskContainer->Alpha() != target)
        maskAlphaTween = Tweens::FadeTo(_bgMaskContainer, target, kMaskFadeSeconds).SetEase(Ease::Linear);
    else
        _bgMaskContainer->SetAlpha(target);
}

Routine PopupUIBase::OnShowUI() {
    // A popup that fails to fill itself must still appear, or the player could not close it.
    Log::Guard(ObjectName(), [&] {
        if (const auto definition = UIPanelData.As<ModalDialogDefinition>())
            InitFromDefinition(definition);
        OnRefresh();
        OnShowBegin();
    });
    // The hooks above may already have closed the popup. It then never slides in, and OnShowEnd is
    // not called.
    if (IsClosing())
        co_return;
    co_await ShowPopupTween();
    OnShowEnd();
    // A hide can begin while the tween is awaited, and the popup must not count as shown after
    // that.
    isShowUI = !IsClosing();
}

Routine PopupUIBase::OnHideUI() {
    // Cleared before the first wait, so the popup stops counting as shown as soon as its hide
    // begins.
    isShowUI = false;
    OnHideBegin();
    co_await HidePopupTween();
    OnHideEnd();
    OnRemove();
}

void PopupUIBase::ShowAtRest() {
    SetMainGroupAlpha(true);
    Object()->SetActive(true);
    PlaceContainer(_defaultContainerPos);
}

Routine PopupUIBase::ShowPopupTween() {
    if (!IsInit) {
        Log::Warning("is not init");
        InitPanel();
    }
    // Without a slide the content is put in place at once and the routine ends without waiting.
    if (!isShowUseTween || !_mainContainer || !Slides()) {
        if (isShowUseTween && _uiTweenSpeed == UITweenSpeed::Custom)
            Log::Warning("If you want to use UITweenSpeed.custom, you must override ShowUITween");
        ShowAtRest();
        if (const auto tweener = _mainContainer ? _mainContainer->GetComponent<WidgetTweener>() : nullptr)
            tweener->SetEnabled(false);
        co_return;
    }

    co_await NextFrame();
    ShowAtRest();
    // ShowAtRest has just put the container at its final place. It is moved to y = -540 in the
    // same step, with no wait between, and by default slides up to 0 in 0.3 seconds, overshooting
    // a little before it settles.
    PlaceContainer(_startContainerPos);
    Tweens::MoveTo(_mainContainer->Object(), _defaultContainerPos, ShowTweenTime).SetEase(Ease::OutBack);
    // Waits as long as the tween runs, so that OnShowEnd comes after the slide.
    co_await Seconds(ShowTweenTime);
}

Routine PopupUIBase::HidePopupTween() {
    if (!IsInit) {
        Log::Warning("panel is not init");
        co_return;
    }
    // Without a slide the hide ends here, and OnHideEnd follows at once.
    if (!isHideUseTween || !_mainContainer || !Slides())
        co_return;
    // A popup closed during its slide-in would otherwise have two tweens moving the container. The
    // new one starts from wherever the container is.
    Tweens::Stop(_mainContainer->Object());
    Tweens::MoveTo(_mainContainer->Object(), _endContainerPos, HideTweenTime).SetEase(Ease::InBack);
    co_await Seconds(HideTweenTime);
}

void UIPanelBase::InitPanel() {
    PopupUIBase::InitPanel();
    // Replaces the default Normal speed with Custom and zero times, so Slides() is false for these
    // panels.
    SetCustomTweenTime(0, 0);
}

Routine UIPanelBase::ShowPopupTween() {
    ShowAtRest();
    co_await NextFrame();
}

Routine UIPanelBase::HidePopupTween() {
    // Hidden before the wait, so OnHideEnd and OnRemove run a frame later on an inactive object.
    Object()->SetActive(false);
    co_await NextFrame();
}
