/*
 * Slides a panel's main group in and out and lets a tap on its mask close it. OnInitUI first hides
 * both groups, so nothing shows until ShowPopupTween has put the content at its start position.
 */
#include "game/ui/framework/VguiPanelBase.h"

#include "game/ui/framework/UIBase.h"
#include "game/ui/framework/UIManager.h"

void VguiPanelBase::OnInitUI() {
    FindGroups();
    SetMaskGroupAlpha(false, false);
    SetMainGroupAlpha(false);
    UIBase::OnInitUI();
    if (const auto area = _maskGroup ? _maskGroup->Object()->Find("MaskBtn") : nullptr; area && !_maskGroupBtn)
        _maskGroupBtn = area->GetOrAddComponent<Button>();
    if (_maskGroupBtn) {
        _maskGroupBtn->animates = false;
        // The handler holds a reference that it checks, since the panel may be gone when the tap
        // arrives.
        _maskGroupBtn->SetOnClick([self = Ref<VguiPanelBase>(this)] {
            if (self && self->TakesShadeTap())
                self->Close();
        });
    }
}

void VguiPanelBase::Close() {
    UIManager::Instance()->HideUI(this);
}

Routine VguiPanelBase::OnShowUI() {
    co_await ShowPopupTween();
}

Routine VguiPanelBase::OnHideUI() {
    co_await HidePopupTween();
}

Routine VguiPanelBase::ShowPopupTween() {
    const Ref<SceneObject> content = _mainGroup->Object();
    _mainGroup->LayOutNow();
    // A slide still running would fight the new one, and the content is moved before it turns
    // visible so that it does not flash at its old place.
    Tweens::Stop(content);
    content->SetLocalPosition(_startContainerPos);
    SetMainGroupAlpha(true);
    Tweens::MoveTo(content, _defaultContainerPos, ShowTweenTime).SetEase(Ease::OutBack);
    co_await Seconds(ShowTweenTime);
}

Routine VguiPanelBase::HidePopupTween() {
    Tweens::Stop(_mainGroup->Object());
    Tweens::MoveTo(_mainGroup->Object(), _endContainerPos, HideTweenTime).SetEase(Ease::InBack);
    // Waits by time, not on the tween, so a tween stopped halfway cannot hold up the hide.
    co_await Seconds(HideTweenTime);
}
