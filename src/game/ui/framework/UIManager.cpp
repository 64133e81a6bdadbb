/*
 * Keeps the game's panels on two roots that survive scene changes and moves them through one
 * stack, _uiList. Opening runs as a routine that first clears or refreshes what the stack holds
 * and then calls ShowUI. Closing goes either through HideUI, which runs callbacks and then lets
 * tips and waiting panels through, or through Dismiss, which close-alls use and which skips those
 * callbacks. What cannot show yet waits in queues: records in _waitShowUIQueue and
 * _lastWaitShowUIQueue, actions in the two tip queues. A scene load closes everything without a
 * slide.
 */
#include "game/ui/framework/UIManager.h"

#include "game/core/patterns/Singleton.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIPoolManager.h"

namespace {

using Panel = Ref<Oxa::UI::UIBase>;

// From the moment an area is left until the next one stands there is no level, and a tip would speak of an area that
// is gone: tips wait for the next area then, as they wait for a panel. One that belongs to the area left goes with it.
bool AnAreaStands() {
    // Until surroundings are registered this answers false, so tip actions are queued and not run.
    const auto around = UIManager::Around();
    return around && around->AreaStands();
}

// One wait covers the whole stack, as the panels slide out side by side: three panels take 0.35 s,
// not 1.05 s.
constexpr float kCloseAllSeconds = 0.35f;
// The canvas panels lie under everything of the common root: its dialogs, tips and loading cover stay in front, and a
// canvas panel that fills the screen hides that root instead.
constexpr float kCanvasCameraDepth = 9;
constexpr float kCommonRootCameraDepth = 10;

void PlayPageFlip() {
    AudioManager::Play(AudioManager::SFX_Bundle_PageFlipSound[1]);
}

// Dismiss destroys the panel it works on, so the routine is started on the shared event object and
// not on that panel.
void RunOnHost(Routine routine) {
    Oxa::UI::UISystemMonoEvent::Instance()->StartRoutine(std::move(routine));
}

bool IsTipWindowShowing() {
    const auto around = UIManager::Around();
    return around && around->TipWindowShowing();
}

void ShowWaitingTips() {
    if (const auto around = UIManager::Around())
        around->ShowWaitingTips();
}

} // namespace

void BuildUiRoots() {
    // The roots are kept across scenes, so a second call must not build a second pair.
    if (Scenes::Find("CommonUIRoot"))
        return;

    const Ref<UiRoot> root = UiRoot::Create("CommonUIRoot", kCommonRootCameraDepth);
    // The order of the names is the stacking order, 100 apart: Popup gets 200, Tip 400 and MostTop
    // 600. InitSystem finds the layers by these same names, so a rename has to be made in both
    // places.
    int depth = 0;
    for (const char* layer : {"Background", "Normal", "Popup", "PopupNear", "Tip", "PopupFront", "MostTop"}) {
        root->AddLayer(std::string("PanelRoot_") + layer, depth);
        depth += 100;
    }
    root->Object()->AddComponent<UIPoolManager>();
    root->Object()->KeepAcrossScenes();

    const Ref<UiRoot> canvasRoot = UiRoot::Create("GameUICanvas", kCanvasCameraDepth);
    canvasRoot->camera->layerMask = 0;
    const Ref<SceneObject> canvas = canvasRoot->AddLayer("Canvas", 0)->Object();
    for (const char* layer : {"PoolRoot", "Normal", "Popup", "Top"})
        UiNode(canvas).Layer(layer);
    canvasRoot->Object()->KeepAcrossScenes();
}

Ref<UIManager> UIManager::Instance() {
    return &WorldInstance<UIManager>();
}

void UIManager::InitSystem() {
    if (HasInit)
        return;
    UISystemBase::InitSystem();
    BuildUiRoots();

    const Ref<SceneObject> root = Scenes::Find("CommonUIRoot");
    commonUIRoot = root->GetComponent<UiRoot>();
    commonUIPanel = commonUIRoot;
    commonUI_Camera = commonUIRoot->camera;
    backgroundRootTran = root->Find("PanelRoot_Background");
    normalRootTran = root->Find("PanelRoot_Normal");
    popupRootTran = root->Find("PanelRoot_Popup");
    popupNearRootTran = root->Find("PanelRoot_PopupNear");
    tipRootTran = root->Find("PanelRoot_Tip");
    popupFrontRootTran = root->Find("PanelRoot_PopupFront");
    mostTopRootTran = root->Find("PanelRoot_MostTop");

    const Ref<SceneObject> canvas = Scenes::Find("GameUICanvas");
    canvasUIRoot = canvas->Find("Canvas");
    canvasUI_Camera = canvas->GetComponent<UiRoot>()->camera;
    vgui_pool_Tran = canvasUIRoot->Find("PoolRoot");
    vgui_Normal_Tran = canvasUIRoot->Find("Normal");
    vgui_PopUp_Tran = canvasUIRoot->Find("Popup");
    vgui_Top_Tran = canvasUIRoot->Find("Top");

    Scenes::Loaded().Add(this, &UIManager::OnSceneLoaded);
}

// The old value of the flag matters on the way back. Loading screen to the garden: true. Garden:
// true. Loading screen out of it: still true, because it was. The next area: false.
void UIManager::OnSceneLoaded(const std::string& sceneName) {
    // The merge garden hides the camp's HUD once its board has shown; without this the HUD would stand over the loading
    // screens to the garden and back, and over the board as it comes in.
    m_hudAwayForGarden = sceneName == SceneNames::kVorivTwo ||
                         (sceneName == SceneNames::kLoading &&
                          ((s_surroundings && s_surroundings->LoadingIntoGarden()) || m_hudAwayForGarden));
    // Has to follow the flag, which ActivateRoots reads in this call to decide whether the common
    // root shows.
    CloseAllUI(false, false);
}

// Rounded up, so that a panel never falls short of the screen's edge: 1333.4 gives 1334. The
// height is the constant kHeight, so the window's shape shows in the width.
float UIManager::PanelWidth() const {
    return std::ceil(UiRoot::ScreenSize().x);
}

float UIManager::PanelHeight() const {
    return UiRoot::kHeight;
}

float UIManager::RootScaleX() const {
    return commonUIRoot->Object()->LocalScale().x;
}

float UIManager::RootScaleY() const {
    return commonUIRoot->Object()->LocalScale().y;
}

Ref<SceneObject> UIManager::GetUIParent(const std::string& layerName) const {
    if (const auto layer = EnumParse<UIShowLayer>(layerName)) {
        switch (*layer) {
        case UIShowLayer::Background: return backgroundRootTran;
        case UIShowLayer::Normal: return normalRootTran;
        case UIShowLayer::Popup: return popupRootTran;
        case UIShowLayer::PopupNear: return popupNearRootTran;
        case UIShowLayer::Tip: return tipRootTran;
        case UIShowLayer::PopupFront: return popupFrontRootTran;
        case UIShowLayer::MostTop: return mostTopRootTran;
        case UIShowLayer::Vgui_Normal: return vgui_Normal_Tran;
        case UIShowLayer::Vgui_PopUp: return vgui_PopUp_Tran;
        // The tutor's own layer may not be there, and its panels then go to the topmost common
        // layer.
        case UIShowLayer::UITutor: {
            const Ref<SceneObject> tutorLayer = s_surroundings ? s_surroundings->TutorLayer() : nullptr;
            return tutorLayer ? tutorLayer : mostTopRootTran;
        }
        }
    }
    // Only a name that is no UIShowLayer gets here, as each enumerator has its case. The caller
    // gets an empty ref.
    Log::Error("无法找到根节点" + layerName);
    return {};
}

std::vector<int> UIManager::DrawnPlace(Ref<Oxa::UI::UIBase> ui) const {
    std::vector<int> place = UISystemBase::DrawnPlace(ui);
    const bool common = commonUIRoot && ui->Object()->IsChildOf(commonUIRoot->Object());
    // Put in front, this number outweighs all that the base returned: as vectors, {1, 0} sorts
    // after {0, 9}.
    place.insert(place.begin(), common ? 1 : 0);
    return place;
}

Panel UIManager::GetOrCreateUI(const Record& panelData) {
    Ref<SceneObject> layer = GetUIParent(panelData->ShowLayer);
    // A popup that is opened from one on a nearer layer would be hidden behind it, as the rewards of a pack bought
    // from a gift on the front layer would be.
    if ((layer == popupRootTran || layer == popupNearRootTran) && !Stack().empty() && Stack().back()) {
        // Only Popup and PopupNear records move, and only to a nearer layer: a Popup record opened
        // over a PopupFront panel joins it there, while a PopupNear one opened over a Popup panel
        // stays on PopupNear.
        if (const auto nearer = Stack().back()->Object()->Parent();
            nearer == popupFrontRootTran || (layer == popupRootTran && nearer == popupNearRootTran))
            layer = nearer;
    }
    const auto object = UIPoolManager::Spawn(panelData->UIPrefabName, layer, false);
    if (!object)
        return {};
    if (panelData->ShowLayer == EnumName(UIShowLayer::UITutor))
        object->SetLayerRecursively(Layers::kTutorUi);
    const Panel ui = object->GetComponent<Oxa::UI::UIBase>();
    // An object without a panel component could never be closed through the stack, so it is
    // destroyed here and the caller gets an empty ref.
    if (!ui) {
        Log::Error("The template is no panel: " + panelData->UIPrefabName);
        Destroy(object);
    }
    return ui;
}

// Does not look at the cycle type. An Eternal popup is spared in Dismiss only.
void UIManager::CycleOrDestoryUI(Panel ui) {
    Destroy(ui->Object());
}

void UIManager::Show(const Record& modalDef, ShowUIType showUIType) {
    Instance()->OpenUIPanel(modalDef, UIShowLayer::Popup, showUIType);
}

void UIManager::ShowUI(const Record& uiData, Action<> startCB, Action<> endCB) {
    const auto onStart = [this, startCB] {
        PlayPageFlip();
        startCB();
        // With these arguments the three popup roots and the normal root all become active. While
        // a tip window is up they are left as they are.
        if (!IsTipWindowShowing())
            SetPopupRootActive(true, false);
    };
    Internal_ShowUI(uiData, onStart, std::move(endCB));
}

void UIManager::OpenUIPanel(const std::string& pathKey, UIShowLayer uiLayer, ShowUIType showUIType, bool) {
    OpenUIPanel(MakeShared<ModalDialogDefinition>(pathKey, uiLayer), uiLayer, showUIType);
}

void UIManager::OpenUIPanel(const Record& def, UIShowLayer uiLayer, ShowUIType showUIType, bool) {
    if (!def)
        return;
    // The layer argument replaces what the record held, even when the caller left it at its Popup
    // default.
    def->SetShowLayer(EnumName(uiLayer));
    RunOnHost(Open(def, showUIType));
}

Routine UIManager::Open(Record def, ShowUIType showUIType) {
    // Panels destroyed elsewhere leave null entries. With those gone, an empty stack turns each
    // type into AddFirst, which also makes back() valid below. RemoveAll on an empty stack
    // therefore skips CloseAll and leaves the waiting queues alone.
    std::erase(_uiList, nullptr);
    if (_uiList.empty())
        showUIType = ShowUIType::AddFirst;

    if (showUIType == ShowUIType::RemoveAll) {
        co_await CloseAll(false, true, {});
    } else if (showUIType == ShowUIType::ReplaceFirst) {
        const Panel replaced = _uiList.back();
        co_await Dismiss(replaced, true);
        // Removed by value and not popped, because the stack can change while the slide is awaited
        // and another panel may be on top by now.
        Lists::Remove(_uiList, replaced);
    } else if (showUIType == ShowUIType::RefreshSame) {
        // A panel that is already hiding does not count. Then, or when none is found, the record
        // opens as a new panel.
        if (const Panel same = FindFromBottom(def->UIPrefabName); same && !same->IsHiding) {
            RefreshInPlace(same);
            co_return;
        }
    }
    ShowUI(def);
}

// Takes off all that lies above the panel: in a stack A, B, C, refreshing A dismisses C and B side
// by side. The panel must be on the stack, or the loop would run past its bottom.
void UIManager::RefreshInPlace(Panel ui) {
    while (!TopHasKey(ui->UIPanelData->UIPrefabName)) {
        const Panel above = _uiList.back();
        _uiList.pop_back();
        if (!above.As<PopupUIBase>())
            Log::Error("has empty UI");
        RunOnHost(Dismiss(above, true));
    }
    ui->SetMaskGroupAlpha(true, true);
    RefreshPanel(ui.As<PopupUIBase>());
}

// Runs the closing hooks and then the opening ones without any slide, so the panel goes through a
// whole close and open while it keeps its place on the stack.
void UIManager::RefreshPanel(Ref<PopupUIBase> popupUI) {
    if (!popupUI)
        return;
    popupUI->OnHideBegin();
    popupUI->OnHideEnd();
    popupUI->OnRemove();
    PlayPageFlip();
    popupUI->Object()->SetActive(true);
    popupUI->SetMainGroupAlpha(true);
    popupUI->OnRefresh();
    popupUI->OnShowBegin();
    popupUI->OnShowEnd();
}

void UIManager::OpenUIPanel(Ref<PopupUIBase> popupUI, ShowUIType) {
    if (!popupUI || Lists::Contains(_uiList, popupUI))
        return;
    // Pushed before the routine starts, so that a second call during the slide finds the popup on
    // the stack and does nothing.
    _uiList.push_back(popupUI);
    Routines::Start(popupUI->Object().Get(), Reshow(popupUI));
}

Routine UIManager::Reshow(Ref<PopupUIBase> popup) {
    // A popup reopened this way is destroyed when Dismiss takes it off, even if it was Eternal
    // before.
    popup->SetCycleType(UICycleType::Cycle);
    if (!popup->IsInit)
        popup->InitPanel();
    // HideUI and Dismiss turn away a popup with this flag set, so a stale one would make the popup
    // impossible to close.
    popup->IsHidingUI = false;
    // The content stays hidden until OnRefresh has filled it, so old content never flashes up.
    popup->SetMainGroupAlpha(false);
    popup->OnRefresh();

    popup->Object()->SetActive(true);
    PlayPageFlip();
    popup->SetMainGroupAlpha(true);
    popup->SetMaskGroupAlpha(true, false);
    popup->OnShowBegin();
    co_await popup->ShowPopupTween();
    popup->OnShowEnd();
}

// Takes a panel off the screen without its record's callbacks. The caller takes it off the stack.
Routine UIManager::Dismiss(Panel ui, bool isUseTween) {
    const Ref<PopupUIBase> popup = ui.As<PopupUIBase>();
    // Makes a second call harmless: a popup that is sliding out gets its hooks once and is
    // destroyed once.
    if (!ui || ui->IsHiding || (popup && popup->IsHidingUI))
        co_return;
    InterruptShow(ui);
    // A panel that is no popup has no hide hooks or slide here and goes at once.
    if (!popup) {
        ui->Object()->SetActive(false);
        Destroy(ui->Object());
        co_return;
    }

    // Set before the first hook, so that a close asked for from the hook or during the slide is
    // turned away.
    popup->IsHidingUI = true;
    Log::Guard("panel", [&] { popup->OnHideBegin(); });
    if (isUseTween && popup)
        co_await Routines::Start(popup->Object().Get(), popup->HidePopupTween());
    // The popup may have been destroyed while it slid, for instance with its parent, so the ref is
    // tested again.
    if (!popup)
        co_return;
    Log::Guard("panel", [&] {
        popup->OnHideEnd();
        popup->OnRemove();
    });
    // Cleared for the Eternal popup, which stays in the scene inactive and must be able to close
    // again after its next show.
    popup->IsHidingUI = false;
    popup->Object()->SetActive(false);
    if (popup->_uiCycleType != UICycleType::Eternal)
        Destroy(popup->Object());
}

void UIManager::HideUI(Panel ui, Action<> startCB, Action<> endCB) {
    // The order gives way step by step: a panel opened by endCB or by a tip action keeps the
    // records of the last queue waiting, as they come only when no panel is up.
    const auto onEnd = [this, endCB] {
        endCB();
        ProgressCallBack();
        ShowWaitingTips();
        CheckLastWaitShowList();
    };
    // A popup that a close-all is sliding out has had its hooks already.
    if (const auto popup = ui.As<PopupUIBase>(); !popup || !popup->IsHidingUI)
        Internal_HideUI(ui, std::move(startCB), onEnd);
}

void UIManager::CloseUIPanel(const std::string& uiName, bool) {
    // With two panels of the same name open, the lower one closes.
    if (Ref<PopupUIBase> popup; TryGetUI(uiName, popup))
        HideUI(popup);
}

void UIManager::CloseUIPanel(Ref<PopupUIBase> popupUI, bool) {
    HideUI(popupUI);
}

void UIManager::CloseUIPanel(Ref<SceneObject> panelGO) {
    if (panelGO)
        HideUI(panelGO->GetComponent<PopupUIBase>());
}

void UIManager::CloseUIPanel_StackFirst(int) {
    std::erase(_uiList, nullptr);
    if (!_uiList.empty())
        HideUI(_uiList.back());
}

void UIManager::ActivateRoots() {
    SetActive(commonUIRoot, !m_hudAwayForGarden);
    SetActive(canvasUIRoot, true);
}

void UIManager::HideAllUI() {
    ActivateRoots();
    UISystemBase::HideAllUI();
}

void UIManager::CloseAllUI(bool progressCB, bool isUseTween, Action<> closeAllCallBack) {
    PlayPageFlip();
    ActivateRoots();
    RunOnHost(CloseAll(progressCB, isUseTween, std::move(closeAllCallBack)));
}

bool UIManager::IsAreaBeingLeft() {
    return (s_surroundings && s_surroundings->SceneLoadPending()) || PlayState::isInLoadingScene();
}

Routine UIManager::CloseAll(bool progressCB, bool isUseTween, Action<> closeAllCallBack) {
    // Remembered before the wait, to tell afterwards whether another level has loaded meanwhile.
    const std::string area = PlayState::CurrentLevelID();
    if (!_uiList.empty()) {
        // The stack is emptied first, so a panel opened during the slide lands on a new stack and
        // is not closed with the old ones.
        for (const Panel& ui : std::exchange(_uiList, {}))
            RunOnHost(Dismiss(ui, isUseTween));
        if (isUseTween)
            co_await Seconds(kCloseAllSeconds);
    }
    Log::Guard("panel", closeAllCallBack);
    // A level loads sooner than the panels slide out, and its opening tip is not theirs to take along.
    if (PlayState::CurrentLevelID() == area) {
        // The actions in the two tip queues are not dropped here.
        _waitShowUIQueue.clear();
        _lastWaitShowUIQueue.clear();
        if (s_surroundings)
            s_surroundings->DropWaitingTips();
    }
    if (progressCB)
        ProgressCallBack();
    // A panel queued again now would open in the area being left and close with its scene unseen: it waits for the
    // close-all of the area that the load brings.
    if (IsAreaBeingLeft())
        co_return;
    // Runs after the queues were cleared, or the records that these actions queue would be lost at
    // once. The map is emptied before the first action, so a key added by one waits for the next
    // close-all.
    for (const auto& [key, action] : std::exchange(afterAllCloseAndwaitForShowUIQueueDic, {}))
        action();
}

void UIManager::AddToWaitShowList(const Record& uiData, UIShowLayer uIShow) {
    if (uiData)
        uiData->SetShowLayer(EnumName(uIShow));
    AddToWaitShowList(uiData);
}

void UIManager::AddLastWaitShowList(const Record& uiData) {
    if (uiData && !uiData->UIPrefabName.empty())
        _lastWaitShowUIQueue.push_back(uiData);
}

// Shows one record a call. The next one follows when that panel closes and HideUI's end step comes
// back here.
void UIManager::CheckLastWaitShowList() {
    if (_lastWaitShowUIQueue.empty() || HasUIShow())
        return;
    const Record next = _lastWaitShowUIQueue.front();
    _lastWaitShowUIQueue.pop_front();
    ShowUI(next);
}

bool UIManager::ScreenIsKept() const {
    return s_surroundings && s_surroundings->TutorialTipShowing();
}

bool UIManager::HasUIShowDataInWaitList(const std::string& uiName) const {
    return Lists::Any(_waitShowUIQueue, [&](const Record& record) { return record->HasKey(uiName); });
}

bool UIManager::IsWaitingToShow(const std::string& uiName) const {
    const auto named = [&](const Record& record) { return record->HasKey(uiName); };
    return Lists::Any(_waitShowUIQueue, named) || Lists::Any(_lastWaitShowUIQueue, named);
}

void UIManager::AddPanelAfterAllClose(const std::string& key, const Record& def, UIShowLayer uiLayer) {
    // The first record under a key stays; another under the same key is ignored until a close-all
    // has run it or DeletePanelAfterAllClose has removed it.
    afterAllCloseAndwaitForShowUIQueueDic.TryAdd(key, [this, def, uiLayer] { AddToWaitShowList(def, uiLayer); });
}

void UIManager::DeletePanelAfterAllClose(const std::string& key) {
    afterAllCloseAndwaitForShowUIQueueDic.Remove(key);
}

// An action that cannot run now goes to the home queue only if it may outlive the scene and was
// asked for in a home area. The others go to the current queue, which is run in any area.
void UIManager::TryShowTipActionWithoutUI(bool canChangeScene, Action<> action) {
    if (!action)
        return;
    const bool tutoring = s_surroundings && s_surroundings->Tutoring();
    if (!HasUIShow() && !tutoring && AnAreaStands())
        action();
    else if (canChangeScene && PlayState::InAHomeArea())
        homeScene_tipActionQueue.push_back(std::move(action));
    else
        currentScene_tipActionQueue.push_back(std::move(action));
}

void UIManager::ProgressCallBack() {
    if (s_surroundings)
        s_surroundings->TakeHomeRewards();
    // Home actions wait until the player is in a home area again, and then go before those of the
    // current queue.
    if (PlayState::InAHomeArea())
        RunTipActions(homeScene_tipActionQueue);
    RunTipActions(currentScene_tipActionQueue);
}

void UIManager::RunTipActions(std::deque<Action<>>& queue) {
    // Counted, because an action may queue itself again.
    for (size_t left = queue.size(); left > 0 && !queue.empty() && !HasUIShow() && AnAreaStands(); --left) {
        // Copied out before the pop, since the action must live while it runs. The loop's
        // conditions are tested anew each round: if the second of three actions puts a panel up,
        // the third stays queued.
        const Action<> action = queue.front();
        queue.pop_front();
        action();
    }
}

Panel UIManager::FindFromBottom(std::string_view prefabName) const {
    if (prefabName.empty())
        Log::Error("prefabName is empty!");
    return Lists::Find(_uiList, [&](Panel ui) {
        if (ui && (!ui->UIPanelData || ui->UIPanelData->UIPrefabName.empty()))
            Log::Error("ui PrefabName is null!");
        return ui && ui->HasKey(prefabName);
    });
}

bool UIManager::TryGetUI(const std::string& prefabName, Ref<PopupUIBase>& popUp) const {
    const Panel found = FindFromBottom(prefabName);
    // The answer is true for any panel of that name, but popUp is set only if it is a popup.
    popUp = found.As<PopupUIBase>();
    return static_cast<bool>(found);
}

bool UIManager::ContainesUI(std::string_view prefabName) const {
    return static_cast<bool>(FindFromBottom(prefabName));
}

bool UIManager::IsFirstUI(const std::string& prefabName, Ref<PopupUIBase>& firstPopUp) const {
    const bool isFirst = ContainesUI(prefabName) && TopHasKey(prefabName);
    // Written in both cases, so a ref left from an earlier call does not survive a false answer.
    firstPopUp = isFirst ? _uiList.back().As<PopupUIBase>() : nullptr;
    return isFirst;
}

Ref<PopupUIBase> UIManager::GetUIByPrefabName(std::string_view uiName) const {
    // Passes over panels that are no popups, where FindFromBottom would stop at the first match of
    // any kind.
    return Lists::Find(_uiList, [&](Panel ui) { return ui.As<PopupUIBase>() && ui->HasKey(uiName); }).As<PopupUIBase>();
}

bool UIManager::IsAnimating() const {
    // The stack alone is not enough: CloseAll and RefreshInPlace take panels off it before they
    // slide out, so the scene is searched for popups still hiding.
    return HasInShowingUI() || Lists::Any(_uiList, [](Panel ui) { return ui && (ui->IsShowing || ui->IsHiding); }) ||
           Lists::Any(Scenes::FindComponents<PopupUIBase>(), [](Ref<PopupUIBase> popup) { return popup->IsHidingUI; });
}

// Hiding with isContainNormalRoot false turns off the three popup roots and leaves the normal root
// on; with true all four go off. Showing turns on all four either way.
void UIManager::SetPopupRootActive(bool isShow, bool isContainNormalRoot) {
    for (const Ref<SceneObject>& root : {popupRootTran, popupNearRootTran, popupFrontRootTran})
        SetActive(root, isShow);
    SetActive(normalRootTran, isShow || !isContainNormalRoot);
}

AT_START_UP(NeededAnswers::Need("surroundings of panels", [] { return UIManager::Around() != nullptr; }));
