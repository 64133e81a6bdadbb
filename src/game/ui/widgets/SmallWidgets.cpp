/*
 * Fills small shared widgets, such as buttons, sliders, tabs and tips, with texts, actions and
 * states. A state is mostly shown by switching whole child objects on and off rather than by
 * restyling one. Labels that a layout may lack go through SetTextIfAny, so the same code serves
 * layouts with and without them.
 */
#include "game/ui/widgets/SmallWidgets.h"

namespace {

void SetTextIfAny(Ref<Label> label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

void UI_CommonButton::SetLabel(const std::string& text) {
    SetTextIfAny(_label_btnName, text);
}

void UI_CommonButton::SetMainAction(Action<> action) {
    // The button component is added if need be, so _btn_main may be a plain object, but it must be
    // set.
    _btn_main->GetOrAddComponent<Button>()->SetOnClick(std::move(action));
}

void UI_CommonSlider::SetSlider(float value, const std::string& text) {
    _slider->SetValue(Math::Clamp01(value));
    SetTextIfAny(_text, text);
}

void UI_CommonSlider::SetSlider(int value, int maxValue, const std::string& text) {
    // A maximum below 1 gives an empty bar instead of a division by zero. The cast keeps the
    // fraction: 3 of 4 is 0.75, not 0.
    SetSlider(maxValue >= 1 ? static_cast<float>(value) / maxValue : 0.f, text);
}

void UI_CommonSlider::SetSlider(int value, int maxValue) {
    // The text keeps the raw numbers while the bar is clamped, so 12 of 10 shows a full bar and
    // "12/10".
    SetSlider(value, maxValue, Format("{0}/{1}", value, maxValue));
}

void UI_SubTab::Build(PanelBuilder<UI_SubTab>& ui) {
    // The handler is empty here; SetInfo supplies the action.
    ui->_go_mainBtn = ui.Size(260, 90).OnClick({});
    // Makes one layer for each state, with its own label, which it stores through the reference.
    const auto look = [&](const std::string& name, ButtonStyle style, Ref<Label>& label) {
        const UiNode layer = ui.Layer(name).Background(Theme::ButtonPicture(style));
        label = layer.Number("Label").Size(220, 60);
        return layer;
    };
    ui->_go_unselect = look("Unselected", ButtonStyle::Blue, ui->_label_unselect);
    ui->_go_select = look("Selected", ButtonStyle::Orange, ui->_label_select);
    ui->_go_lock = look("Locked", ButtonStyle::Blue, ui->_label_lock);
    ui->_go_lock->GetComponent<Widget>()->SetGrey(true);
    ui->_go_pip = ui.Badge("Pip").Hidden();
}

void UI_SubTab::SetInfo(int index, const std::string& btnName, bool isLock, Action<int> selectAction) {
    // Passes the present _attachRoot on, so the tab keeps its page. Only this overload hides the
    // pip.
    SetInfo(index, btnName, isLock, _attachRoot, std::move(selectAction));
    SetActive(_go_pip, false);
}

void UI_SubTab::SetInfo(int index, const std::string& btnName, bool isLock, Ref<SceneObject> attachRoot,
                        Action<int> selectAction) {
    _isLock = isLock;
    _attachRoot = attachRoot;
    // An unlocked tab has both looks switched on until SetState picks one, so that call must
    // follow.
    SetActive(_go_unselect, !isLock);
    SetActive(_go_select, !isLock);
    SetActive(_go_lock, isLock);
    for (const Ref<Label>& label : {_label_unselect, _label_select, _label_lock})
        SetTextIfAny(label, btnName);
    // The index and action are copied into the handler, which outlives this call. It also runs for
    // a locked tab, so the action must deal with that.
    _go_mainBtn->GetOrAddComponent<Button>()->SetOnClick([=] { selectAction(index); });
}

void UI_SubTab::SetState(bool isSelect) {
    // The page follows the selection even for a locked tab; only the tab's own look stays locked.
    SetActive(_attachRoot, isSelect);
    if (_isLock)
        return;
    SetActive(_go_select, isSelect);
    SetActive(_go_unselect, !isSelect);
}

void UI_ClothTab::InitPanel() {
    UIBase::InitPanel();
    tabBtn = GetComponent<Button>();
    // The two looks are found by name, so the layout's children must be called exactly this.
    normalGO = Object()->Find("NormalSprite");
    choseGO = Object()->Find("ChoseSprite");
}

void UI_ClothTab::SetBtnState(bool chose) {
    SetActive(choseGO, chose);
    SetActive(normalGO, !chose);
}

void UI_BannerTip::Build(PanelBuilder<UI_BannerTip>& ui) {
    const UiNode bubble = ui.FitContent().Bubble("Container");
    ui->container = bubble;
    ui->arrow = bubble.Image("Arrow", "Arrow_Down", 48).Anchor(Side::Bottom, 0, -44);
    ui->progressTitleLabel = bubble.Label("ProgressTitle").Term("UI/Progress");
    ui->progressLabel = bubble.Number("ProgressLabel");
    ui->checkIcon = bubble.Image("CheckIcon", "Icon_Check", 64).Hidden();
    const UiNode collect = bubble.Button("CollectBtn", "", &UI_BannerTip::ClickCollectBtn).Hidden();
    // Both fields come from the one node, as the button and as the label on it.
    ui->collectBtn = collect;
    ui->collectBtnLabel = collect;
}

void UI_BannerTip::SetInfo_ByProgress(const std::string& progress) {
    SetTextIfAny(progressLabel, progress);
    ShowFinished(false);
}

void UI_BannerTip::SetInfo_ByFinished(const std::string& collectLabel, Action<> onCollect) {
    // Without the label nothing changes: the tip keeps its state and its earlier callback.
    if (!collectBtnLabel)
        return;
    collectBtnLabel->SetText(collectLabel);
    // Stored before the button is shown, so a click finds its callback.
    collectCallBack = std::move(onCollect);
    ShowFinished(true);
}

// Progress and completion exclude each other, so every call sets all four parts.
void UI_BannerTip::ShowFinished(bool finished) {
    SetActive(collectBtn, finished);
    SetActive(checkIcon, finished);
    SetActive(progressTitleLabel, !finished);
    SetActive(progressLabel, !finished);
}

void SettingPopupTip::SetArrow(bool showUp) {
    SetActive(arrowUp, showUp);
    SetActive(arrowDown, !showUp);
}

void UIWidgetAutoExtendScreenSize::OnStart() {
    // A fixed size, set once whatever the screen measures, and not followed up later.
    if (const auto widget = GetComponent<Widget>())
        widget->SetSize({3840, 2160});
}
