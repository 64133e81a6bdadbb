#pragma once

#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIEnums.h"

class ModalDialogDefinition;

// The base of every popup: it slides its "Container" in from below, dims its "BgMaskContainer", and calls a fixed
// series of hooks. A show runs InitPanel, InitFromDefinition, OnRefresh, OnShowBegin, ShowPopupTween and OnShowEnd;
// a hide runs OnHideBegin, HidePopupTween, OnHideEnd and OnRemove.
class PopupUIBase : public Oxa::UI::UIBase {
public:
    virtual void InitPanel();
    // Called only when the open record is a dialog definition.
    virtual void InitFromDefinition(const Shared<ModalDialogDefinition>& /*definition*/) {}
    virtual void OnRefresh() {}
    virtual void OnRemove() {}
    virtual void OnShowBegin() {}
    virtual void OnShowEnd() {}
    virtual void OnHideBegin() {}
    virtual void OnHideEnd() {}
    virtual Routine ShowPopupTween();
    virtual Routine HidePopupTween();
    virtual void ClickCloseBtnEvent();
    // The back key: what the panel's own close button does.
    virtual void OnBackKey() { ClickCloseBtnEvent(); }

    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    void SetMaskGroupAlpha(bool show, bool withTween) override;
    void SetMainGroupAlpha(bool show) override;
    using Oxa::UI::UIBase::SetMainGroupAlpha;

    void InitByDefaultFormat();
    // Replaces what a tap on the mask does; an empty action makes it do nothing. The tap is ignored until the popup has
    // been shown.
    void SetMaskAction(Action<> action);
    template <class Panel>
    void SetMaskAction(void (Panel::*handler)()) {
        SetMaskAction([self = Ref<Panel>(static_cast<Panel*>(this)), handler] {
            if (self) {
                ((*self).*handler)();
            }
        });
    }
    // True from the start of a hide on. Buttons that act and then close test it, so that they act once.
    bool IsClosing() const { return IsHiding || IsHidingUI; }

    void SetUIInfo(UITweenSpeed uiTweenSpeed) { SetTweenType(uiTweenSpeed); }
    void SetUIInfo(UITweenSpeed uiTweenSpeed, UICycleType uiCycleType);
    void SetTweenType(UITweenSpeed uiTweenSpeed);
    void SetCycleType(UICycleType uiCycleType) { _uiCycleType = uiCycleType; }
    void SetCustomTweenTime(float showTweenTime, float hideTweenTime);
    void SetPanelAlphaToZero() { SetMainGroupAlpha(false); }
    void SetPanelAlphaToOne() { SetMainGroupAlpha(true); }
    // A popup takes its key from its open record.
    void SetUIPrefabName(const std::string& /*prefabName*/) {}

    Ref<Widget> _mainContainer;
    Ref<Widget> _bgMaskContainer;
    Ref<SceneObject> _bgMaskBtn;
    bool IsHidingUI = false;
    UITweenSpeed _uiTweenSpeed = UITweenSpeed::Normal;
    UICycleType _uiCycleType = UICycleType::Eternal;
    float ShowTweenTime = 0.3f;
    float HideTweenTime = 0.35f;
    bool useBlur = false;
    bool isShowUI = false;
    bool isShowUseTween = true;
    bool isHideUseTween = true;
    Vec3 _defaultContainerPos{0, 0, 0};
    Vec3 _startContainerPos{0, -540, 0};
    Vec3 _endContainerPos{0, -1080, 0};
    Vec3 _defaultContainerScale{1, 1, 1};

protected:
    // Makes the panel active and its content visible, in its place.
    void ShowAtRest();

private:
    bool Slides() const;
    void PlaceContainer(Vec3 position);
    // Makes the mask's listeners wait for the end of the show.
    void GateMask();

    TweenHandle maskAlphaTween;
};

// A popup that shows and hides without animation.
class UIPanelBase : public PopupUIBase {
public:
    void InitPanel() override;
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;
};
