/*
 * Carries panels through opening and closing, as routines that run over several frames on one
 * shared host object. A show makes the panel, sets it up, puts it on the end of _uiList and waits
 * for its animation; a hide plays the closing animation, takes the panel off the list, hands it to
 * the subclass and lets the next waiting record in. CurrentShowingUIUniqueID is filled while a
 * show is under way, and the panel's own IsShowing and IsHiding let a show and a hide of one panel
 * notice each other. Masks and close buttons are worked out again as a panel opens or starts to
 * close.
 */
#include "game/ui/framework/UISystemBase.h"

namespace Oxa::UI {

namespace {

// A failing callback must not leave a panel half shown, which would block every later one.
template <class Work>
void Attempt(Work work) {
    Log::Guard("panel", work);
}

} // namespace

void UISystemBase::ShowUI(const Shared<UIDataBase>& uiData, Action<> startCB, Action<> endCB) {
    Internal_ShowUI(uiData, std::move(startCB), std::move(endCB));
}

void UISystemBase::HideUI(Ref<UIBase> ui, Action<> startCB, Action<> endCB) {
    Internal_HideUI(ui, std::move(startCB), std::move(endCB));
}

void UISystemBase::HideUI(const std::string& prefabName, Action<> startCB, Action<> endCB) {
    // The search runs from the top, so of two open panels with this key only the upper one closes.
    // When none is open, neither callback runs.
    if (Ref<UIBase> ui; TryGetUI(prefabName, ui))
        HideUI(ui, std::move(startCB), std::move(endCB));
}

void UISystemBase::HideAllUI() {
    // The copy keeps the loop valid should a hide change _uiList meanwhile.
    const auto stack = _uiList;
    for (auto ui = stack.rbegin(); ui != stack.rend(); ++ui)
        HideUI(*ui);
}

void UISystemBase::AddToWaitShowList(const Shared<UIDataBase>& uiData) {
    if (!uiData || uiData->UIPrefabName.empty())
        return;
    const std::string next =
        _waitShowUIQueue.empty() ? CurrentShowingUIUniqueID : _waitShowUIQueue.front()->UIUniqueID();
    if (uiData->UIUniqueID() == next)
        return;
    _waitShowUIQueue.push_back(uiData);
    TryShowWaitShowUI();
}

void UISystemBase::TryShowWaitShowUI() {
    while (!_waitShowUIQueue.empty() && !HasUIInShow() && !ScreenIsKept()) {
        // The record leaves the queue before it is shown, so a nested call from one of its
        // callbacks cannot take it a second time.
        const Shared<UIDataBase> next = _waitShowUIQueue.front();
        _waitShowUIQueue.pop_front();
        ShowUI(next);
    }
}

std::vector<Shared<UIDataBase>> UISystemBase::TakeWaitingBut(const std::vector<std::string>& prefabNames) {
    std::vector<Shared<UIDataBase>> taken;
    // The predicate also collects what it drops. It is asked once for each record, so each one
    // removed lands in the result once.
    std::erase_if(_waitShowUIQueue, [&](const Shared<UIDataBase>& record) {
        const bool kept = Lists::Any(prefabNames, [&](const std::string& key) { return record->HasKey(key); });
        if (!kept)
            taken.push_back(record);
        return !kept;
    });
    return taken;
}

bool UISystemBase::HasUIInStack() const {
    // The list can hold empty references until the next show or hide erases them, so its size
    // alone does not tell whether a panel is open.
    return Lists::Any(_uiList, [](Ref<UIBase> ui) { return static_cast<bool>(ui); });
}

bool UISystemBase::TopHasKey(std::string_view prefabName) const {
    return !_uiList.empty() && _uiList.back() && _uiList.back()->HasKey(prefabName);
}

std::vector<Ref<UIBase>> UISystemBase::PanelsFromTop(const std::vector<std::string>& prefabNames) const {
    auto found = Lists::Where(_uiList, [&](Ref<UIBase> ui) {
        return ui && Lists::Any(prefabNames, [&](const std::string& key) { return ui->HasKey(key); });
    });
    // The stack is kept bottom first; turning the matches round makes front() the topmost panel,
    // which TryGetUI relies on.
    Lists::Reverse(found);
    return found;
}

void UISystemBase::Internal_ShowUI(const Shared<UIDataBase>& uiData, Action<> startCB, Action<> endCB,
                                   PanelCallback getPrefabCB) {
    if (!uiData || uiData->UIPrefabName.empty() || CurrentShowingUIUniqueID == uiData->UIUniqueID())
        return;
    // Set before the routine starts, so a second request for the same record is turned away from
    // this moment on.
    CurrentShowingUIUniqueID = uiData->UIUniqueID();
    UISystemMonoEvent::Instance()->StartRoutine(
        Show(uiData, std::move(startCB), std::move(endCB), std::move(getPrefabCB)));
}

void UISystemBase::Internal_HideUI(Ref<UIBase> ui, Action<> startCB, Action<> endCB) {
    // A panel already closing is left to its first hide, and the callbacks of the later request
    // are not run.
    if (ui && !ui->IsHiding)
        UISystemMonoEvent::Instance()->StartRoutine(Hide(ui, std::move(startCB), std::move(endCB)));
}

// The record and callbacks are taken by value because the routine outlives the call; references
// could dangle after a wait.
Routine UISystemBase::Show(Shared<UIDataBase> uiData, Action<> startCB, Action<> endCB, PanelCallback getPrefabCB) {
    Ref<UIBase> ui;
    // If making the panel fails, ui stays empty and the early exit below clears the id, so the
    // failed show does not keep the screen.
    Attempt([&] { ui = GetOrCreateUI(uiData); });
    if (ui) {
        Attempt([&] { getPrefabCB(ui); });
        ui->IsShowing = true;
        // Hide sets this flag and does not reset it, so a reused panel still carries it. Left set,
        // it would make Internal_HideUI ignore the panel.
        ui->IsHiding = false;
        ui->m_shade.Opened();
        Attempt(startCB);
        ui->OnSetUIData(uiData);
        if (!ui->IsInit) {
            Attempt([&] { ui->OnInitUI(); });
            co_await NextFrame();
        }
    }

    // A hide clears IsShowing, and so ends the show wherever it stands.
    const auto goesOn = [&] { return ui && ui->IsShowing; };
    if (goesOn())
        PresentOnTop(ui, uiData);
    // Asked again because the start callback in PresentOnTop may have hidden the panel.
    if (goesOn()) {
        ui->m_showRoutine = Routines::Start(ui->Object().Get(), ui->OnShowUI());
        // If OnShowUI gets the panel hidden before Start returns, InterruptShow has no handle to
        // this routine yet, so it is stopped here.
        if (!goesOn() && ui)
            ui->m_showRoutine.Stop();
        // Watching the handle lets the wait end on a normal finish, on a stop by InterruptShow and
        // on the panel's destruction alike.
        co_await Until([ui] { return !ui || !ui->m_showRoutine; });
    }
    if (!goesOn()) {
        // After an interruption the id may already belong to another show, so one that does not
        // match is left alone. A show cut short runs neither ShowEndCallBack nor endCB.
        if (CurrentShowingUIUniqueID == uiData->UIUniqueID() && PanelsFromTop({uiData->UIPrefabName}).size() <= 1)
            CurrentShowingUIUniqueID.clear();
        co_return;
    }

    ui->IsShowing = false;
    Attempt([&] { uiData->ShowEndCallBack(ui); });
    // Cleared before endCB, so that endCB may ask for this same record again without being
    // refused.
    CurrentShowingUIUniqueID.clear();
    Attempt(endCB);
}

void UISystemBase::PresentOnTop(Ref<UIBase> ui, const Shared<UIDataBase>& uiData) {
    std::erase(_uiList, nullptr);
    // The panel joins the list before the masks are set, because the close button pass looks
    // through _uiList. It is activated after that, so it does not appear with a stale mask.
    _uiList.push_back(ui);
    ShowCurrentMaskGroup(ui);
    ui->Object()->SetActive(true);
    Attempt([&] { uiData->ShowStartCallBack(ui); });
}

void UISystemBase::InterruptShow(Ref<UIBase> ui) {
    if (!ui->IsShowing)
        return;
    // Stopping the handle ends the wait in Show, and the cleared IsShowing then makes it leave
    // early.
    ui->m_showRoutine.Stop();
    ui->IsShowing = false;
    CurrentShowingUIUniqueID.clear();
}

Routine UISystemBase::Hide(Ref<UIBase> ui, Action<> startCB, Action<> endCB) {
    // Held for the whole routine, so the hide callbacks keep their record even if the panel is
    // destroyed during the wait.
    const Shared<UIDataBase> uiData = ui->UIPanelData;
    InterruptShow(ui);
    ui->IsHiding = true;
    Attempt(startCB);
    HideCurrentMaskGroup(ui);
    if (uiData)
        Attempt([&] { uiData->HideStartCallBack(ui); });
    if (ui)
        co_await Routines::Start(ui->Object().Get(), ui->OnHideUI());

    // Until here the closing panel has stayed on the stack, which holds back the queue while it
    // animates; IsHiding kept it out of the mask work.
    Lists::Remove(_uiList, ui);
    std::erase(_uiList, nullptr);
    if (uiData)
        Attempt([&] { uiData->HideEndCallBack(ui); });
    if (ui) {
        // A panel hidden from under another goes to its pool whole.
        ui->BringBackCloseButtons();
        ui->Object()->SetActive(false);
        CycleOrDestoryUI(ui);
    }
    Attempt(endCB);
    // Comes after endCB, so a panel that endCB opens takes the screen ahead of the queue.
    TryShowWaitShowUI();
}

void UISystemBase::ShowCurrentMaskGroup(Ref<UIBase> currentUI) {
    currentUI->SetMaskGroupAlpha(false, false);
    currentUI->SetMaskGroupAlpha(true, true);
    SetCoveredMasks(currentUI, false);
}

void UISystemBase::HideCurrentMaskGroup(Ref<UIBase> currentUI) {
    currentUI->SetMaskGroupAlpha(false, true);
    SetCoveredMasks(currentUI, true);
}

// A panel that leaves no dim of its own, such as the arrow that points at a button, covers nothing.
void UISystemBase::SetCoveredMasks(Ref<UIBase> currentUI, bool showNearest) {
    // Walks down from the top, where only the first panel that qualifies may get its mask back.
    // With A, B and C stacked, hiding C passes true to B and false to A; opening C passes false to
    // both.
    bool nearest = true;
    for (auto entry = _uiList.rbegin(); entry != _uiList.rend(); ++entry) {
        const Ref<UIBase> ui = *entry;
        if (!ui || ui == currentUI || ui->IsHiding || !ui->AutoChangeMaskAlphaWhenCovered)
            continue;
        ui->SetMaskGroupAlpha(nearest && showNearest, nearest);
        nearest = false;
    }
    ShowUncoveredCloseButtons();
}

// Where a panel stands in the tree, from the root down; within one root the interface draws its panels in this order.
std::vector<int> UISystemBase::DrawnPlace(Ref<UIBase> ui) const {
    std::vector<int> place;
    for (Ref<SceneObject> object = ui->Object(); object; object = object->Parent())
        place.push_back(object->SiblingIndex());
    // Collected from the panel upwards, then turned round so that a comparison starts at the root.
    std::ranges::reverse(place);
    return place;
}

// Only the close buttons of a panel that no other dimming panel is drawn over show, so that two never stand on one
// another. The order of drawing, not of opening, decides: a tip opened before a popup still stands over it.
void UISystemBase::ShowUncoveredCloseButtons() {
    std::vector<std::pair<Ref<UIBase>, std::vector<int>>> open;
    for (const Ref<UIBase>& ui : _uiList)
        if (ui && !ui->IsHiding && ui->AutoChangeMaskAlphaWhenCovered)
            open.emplace_back(ui, DrawnPlace(ui));
    for (const auto& [ui, place] : open) {
        // Vectors compare index by index: {0, 2} is greater than {0, 1, 5}, so the first panel
        // covers the second. A panel's own place is equal, not greater, so it does not cover
        // itself.
        const bool covered = Lists::Any(open, [&](const auto& other) { return other.second > place; });
        if (covered)
            ui->PutAwayCloseButtons();
        else
            ui->BringBackCloseButtons();
    }
}

Ref<UISystemMonoEvent> UISystemMonoEvent::Instance() {
    static Ref<UISystemMonoEvent> host;
    // The reference turns empty if the host is destroyed, and the next call then makes a new one.
    if (!host) {
        host = SceneObject::Create("UISystemMonoEvent")->AddComponent<UISystemMonoEvent>();
        host->Object()->KeepAcrossScenes();
    }
    return host;
}

} // namespace Oxa::UI
