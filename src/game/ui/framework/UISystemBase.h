#pragma once

#include "game/ui/framework/OxaUIBase.h"

#include <deque>

namespace Oxa::UI {

// The panel stack and the queue of panels that wait for an empty screen. It shows and hides panels over several
// frames and keeps only the top panel's mask visible; making and disposing of panels is left to the subclass.
// Its lookups search from the top of the stack.
class UISystemBase : public Tracked {
public:
    virtual void InitSystem() { HasInit = true; }
    virtual void ShowUI(const Shared<UIDataBase>& uiData, Action<> startCB = {}, Action<> endCB = {});
    virtual void HideUI(Ref<UIBase> ui, Action<> startCB = {}, Action<> endCB = {});
    void HideUI(const std::string& prefabName, Action<> startCB = {}, Action<> endCB = {});
    void HideAllUI();
    void AddToWaitShowList(const Shared<UIDataBase>& uiData);
    // Shows the panels queued, in turn, while the stack is empty and nothing else keeps the screen.
    void TryShowWaitShowUI();
    // Takes the queued panels that are not of these templates out of the queue, in their order, for a moment that
    // belongs to those alone.
    std::vector<Shared<UIDataBase>> TakeWaitingBut(const std::vector<std::string>& prefabNames);

    bool HasInShowingUI() const { return !CurrentShowingUIUniqueID.empty(); }
    bool HasUIInShow() const { return HasInShowingUI() || HasUIInStack(); }
    bool HasUIInStack() const;
    bool HasUI() const { return HasUIInShow() || !_waitShowUIQueue.empty(); }
    // Bottom first.
    const std::vector<Ref<UIBase>>& Stack() const { return _uiList; }

    template <class T>
    bool TryGetUI(const std::string& prefabName, Ref<T>& ui) const {
        std::vector<Ref<T>> found;
        ui = TryGetUIList(prefabName, found) ? found.front() : Ref<T>();
        return !found.empty();
    }
    template <class T>
    bool TryGetUIList(const std::vector<std::string>& prefabNames, std::vector<Ref<T>>& uiList) const {
        uiList.clear();
        for (const Ref<UIBase>& entry : PanelsFromTop(prefabNames)) {
            if (Ref<T> typed = entry.As<T>()) {
                uiList.push_back(typed);
            }
        }
        return !uiList.empty();
    }
    template <class T>
    bool TryGetUIList(const std::string& prefabName, std::vector<Ref<T>>& uiList) const {
        return TryGetUIList(std::vector<std::string>{prefabName}, uiList);
    }
    template <class T>
    bool IsFirstUI(const std::string& prefabName, Ref<T>& ui) const {
        ui = TopHasKey(prefabName) ? _uiList.back().As<T>() : Ref<T>();
        return static_cast<bool>(ui);
    }

    bool HasInit = false;
    std::string CurrentShowingUIUniqueID;

protected:
    // Orders the open panels as they are drawn, the last on top.
    virtual std::vector<int> DrawnPlace(Ref<UIBase> ui) const;
    // Whether something that is no panel keeps the screen, so that the queued panels wait for it.
    virtual bool ScreenIsKept() const { return false; }
    virtual Ref<UIBase> GetOrCreateUI(const Shared<UIDataBase>& panelData) = 0;
    virtual void CycleOrDestoryUI(Ref<UIBase> ui) = 0;
    virtual void ShowCurrentMaskGroup(Ref<UIBase> currentUI);
    virtual void HideCurrentMaskGroup(Ref<UIBase> currentUI);

    void Internal_ShowUI(const Shared<UIDataBase>& uiData, Action<> startCB, Action<> endCB,
                         PanelCallback getPrefabCB = {});
    void Internal_HideUI(Ref<UIBase> ui, Action<> startCB, Action<> endCB);
    bool TopHasKey(std::string_view prefabName) const;
    // Cuts short the panel's own show routine, if it runs.
    void InterruptShow(Ref<UIBase> ui);

    std::vector<Ref<UIBase>> _uiList;
    std::deque<Shared<UIDataBase>> _waitShowUIQueue;

private:
    Routine Show(Shared<UIDataBase> uiData, Action<> startCB, Action<> endCB, PanelCallback getPrefabCB);
    Routine Hide(Ref<UIBase> ui, Action<> startCB, Action<> endCB);
    void PresentOnTop(Ref<UIBase> ui, const Shared<UIDataBase>& uiData);
    void SetCoveredMasks(Ref<UIBase> currentUI, bool showNearest);
    void ShowUncoveredCloseButtons();
    std::vector<Ref<UIBase>> PanelsFromTop(const std::vector<std::string>& prefabNames) const;
};

// Runs the panel routines, on an object that survives scene changes.
class UISystemMonoEvent : public Component {
public:
    static Ref<UISystemMonoEvent> Instance();
};

} // namespace Oxa::UI
