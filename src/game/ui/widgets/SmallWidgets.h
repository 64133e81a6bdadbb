#pragma once

#include "game/ui/framework/UIBase.h"

class UI_CommonButton : public Component {
public:
    void SetEnable(bool enable) { Object()->SetActive(enable); }
    void SetLabel(const std::string& text);
    void SetMainAction(Action<> action);

    Ref<SceneObject> _btn_main;
    Ref<Label> _label_btnName;
};

// A progress bar with a text.
class UI_CommonSlider : public Component {
public:
    void SetSlider(float value, const std::string& text = "");
    void SetSlider(int value, int maxValue, const std::string& text);
    void SetSlider(int value, int maxValue);

    Ref<Slider> _slider;
    Ref<Label> _text;
};

// A tab with selected, unselected and locked looks, a pip, and perhaps a page that shows with it.
class UI_SubTab : public Component {
public:
    static void Build(PanelBuilder<UI_SubTab>& ui);
    void SetInfo(int index, const std::string& btnName, bool isLock, Action<int> selectAction);
    void SetInfo(int index, const std::string& btnName, bool isLock, Ref<SceneObject> attachRoot,
                 Action<int> selectAction);
    void SetState(bool isSelect);
    void SetPip(bool showPip) { SetActive(_go_pip, showPip && !_isLock); }

    Ref<SceneObject> _go_mainBtn, _go_unselect, _go_select, _go_lock, _go_pip;
    Ref<Label> _label_unselect, _label_select, _label_lock;

private:
    bool _isLock = true;
    Ref<SceneObject> _attachRoot;
};

// A tab with the two looks "NormalSprite" and "ChoseSprite".
class UI_ClothTab : public UIBase {
public:
    void InitPanel() override;
    void SetBtnState(bool chose);

    Ref<Button> tabBtn;
    Ref<SceneObject> normalGO, choseGO;
};

// A banner that shows either progress or a collect button.
class UI_BannerTip : public UIBase {
public:
    static void Build(PanelBuilder<UI_BannerTip>& ui);
    void SetInfo_ByProgress(const std::string& progress);
    void SetInfo_ByFinished(const std::string& collectLabel, Action<> onCollect);
    void ClickCollectBtn() { collectCallBack(); }

    Ref<Widget> container;
    Ref<SceneObject> arrow, collectBtn, checkIcon;
    Ref<Label> progressTitleLabel, progressLabel, collectBtnLabel;

private:
    void ShowFinished(bool finished);

    Action<> collectCallBack;
};

// The arrow of the tips in the settings.
class SettingPopupTip : public Component {
public:
    void SetArrow(bool showUp);

    Ref<SceneObject> arrowUp, arrowDown;
};

// Remembers that its OK button was touched.
class Component_TouchOk : public Component {
public:
    bool IsTouchOK() const { return isTouchOK; }
    void Event_TouchOK() { isTouchOK = true; }
    void SetButtonText(const std::string& text) { buttonText->SetText(text); }

    Ref<Label> buttonText;
    bool isTouchOK = false;
};

// Makes its widget large enough to cover any screen.
class UIWidgetAutoExtendScreenSize : public Component {
public:
    void OnStart() override;
};

// Hides its object when that is tapped.
class VguiTipClick : public Component {
public:
    void OnClick() override { Object()->SetActive(false); }
};
