#pragma once

#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UISystemBase.h"

class Component_Kivo_IsModal;
class PopupUIBase;
namespace Oxa::UI {
class UIBase;
}
namespace Oxa::UI {
class UIDataBase;
}

// Opens and closes every panel of the game. A panel's template is instantiated when it opens and destroyed when it
// closes. The lookups declared here search from the bottom of the stack; the typed ones of the base, from the top.
class UIManager : public Oxa::UI::UISystemBase {
public:
    using Record = Shared<Oxa::UI::UIDataBase>;

    // What the panels ask of the game around them: the area, the tutor, the tips and the back key. The game registers
    // its answers at start-up; until it has, no area stands or is being left, there is no tutor or tip, and the back
    // key is the keyboard's alone.
    class Surroundings {
    public:
        virtual ~Surroundings() = default;
        virtual bool AreaStands() const = 0;
        virtual bool SceneLoadPending() const = 0;
        // The loading screen on the way to the merge garden.
        virtual bool LoadingIntoGarden() const = 0;
        // Empty while the tutor has no layer of its own.
        virtual Ref<SceneObject> TutorLayer() const = 0;
        virtual bool Tutoring() const = 0;
        virtual bool TipWindowShowing() const = 0;
        virtual bool TutorialTipShowing() const = 0;
        virtual void ShowWaitingTips() const = 0;
        virtual void DropWaitingTips() const = 0;
        // The tip's window has slid out.
        virtual void TipWindowClosed() const = 0;
        virtual void TakeHomeRewards() const = 0;
        // The modals that hold the level being played still; null while no level stands.
        virtual std::vector<Ref<Component_Kivo_IsModal>>* LevelPausers() const = 0;
        // Whether the back key was pressed this frame; a simulated press is used up.
        virtual bool TakeBackPress() const = 0;
    };

    // The surroundings outlive every panel. Answers the ones that they replace.
    static const Surroundings* SetSurroundings(const Surroundings* surroundings) {
        return std::exchange(s_surroundings, surroundings);
    }
    static const Surroundings* Around() { return s_surroundings; }

    static Ref<UIManager> Instance();
    static void Show(const Record& modalDef, ShowUIType showUIType = ShowUIType::AddFirst);

    void InitSystem() override;

    void ShowUI(const Record& uiData, Action<> startCB = {}, Action<> endCB = {}) override;
    void OpenUIPanel(const std::string& pathKey, UIShowLayer uiLayer = UIShowLayer::Popup,
                     ShowUIType showUIType = ShowUIType::AddFirst, bool canShowSameUI = false);
    void OpenUIPanel(const Record& def, UIShowLayer uiLayer = UIShowLayer::Popup,
                     ShowUIType showUIType = ShowUIType::AddFirst, bool canShowSameUI = false);
    // Shows a popup that already stands in the scene.
    void OpenUIPanel(Ref<PopupUIBase> popupUI, ShowUIType showUIType = ShowUIType::AddFirst);
    void RefreshPanel(Ref<PopupUIBase> popupUI);

    using UISystemBase::AddToWaitShowList;
    void AddToWaitShowList(const Record& uiData, UIShowLayer uIShow);
    // Shown only when every other panel, open or waiting, is gone.
    void AddLastWaitShowList(const Record& uiData);
    bool HasUIShowDataInWaitList(const std::string& uiName) const;
    // Whether a panel of that name waits to show, in the queue or among those shown last.
    bool IsWaitingToShow(const std::string& uiName) const;
    void RemoveAllUIInWaitList() { _waitShowUIQueue.clear(); }
    bool GetBaseWaitList() const { return HasUIShow(); }
    // The next close-all queues the record again.
    void AddPanelAfterAllClose(const std::string& key, const Record& def, UIShowLayer uiLayer);
    void DeletePanelAfterAllClose(const std::string& key);
    // Runs the action now, or as soon as no panel is up.
    void TryShowTipActionWithoutUI(bool canChangeScene, Action<> action);
    void ProgressCallBack();

    using UISystemBase::HideUI;
    void HideUI(Ref<Oxa::UI::UIBase> ui, Action<> startCB = {}, Action<> endCB = {}) override;
    void CloseUIPanel(const std::string& uiName, bool refreshLast = true);
    void CloseUIPanel(Ref<PopupUIBase> popupUI, bool refreshLast = true);
    void CloseUIPanel(Ref<SceneObject> panelGO);
    void CloseUIPanel_StackFirst(int count = 1);
    void CloseAllUI(bool progressCB = false, bool isUseTween = true, Action<> closeAllCallBack = {});
    void HideAllUI();

    using UISystemBase::IsFirstUI;
    using UISystemBase::TryGetUI;
    bool TryGetUI(const std::string& prefabName, Ref<PopupUIBase>& popUp) const;
    bool ContainesUI(std::string_view prefabName) const;
    bool IsFirstUI(const std::string& prefabName, Ref<PopupUIBase>& firstPopUp) const;
    bool IsFirstUI(std::string_view prefabName) const { return TopHasKey(prefabName); }
    Ref<PopupUIBase> GetUIByPrefabName(std::string_view uiName) const;

    bool IsShowingUINow() const { return HasInShowingUI(); }
    bool HasUIShow() const { return HasUI(); }
    // A scene load has been asked for or is under way.
    static bool IsAreaBeingLeft();
    // Whether any panel is sliding in or out.
    bool IsAnimating() const;

    Ref<UiRoot> CommonUIRoot() const { return commonUIRoot; }
    Ref<WidgetPanel> CommonUIPanel() const { return commonUIPanel; }
    Ref<Camera> CommonUI_Camera() const { return commonUI_Camera; }
    Ref<SceneObject> GetUIParent(const std::string& layerName) const;
    // In UI units. They follow the window, which can be resized.
    float PanelWidth() const;
    float PanelHeight() const;
    float RootScaleX() const;
    float RootScaleY() const;

    void SetPopupRootActive(bool isShow, bool isContainNormalRoot = false);
    void QuitBgBlur() {}
    bool IsNeedResize() const { return false; }
    int GetWidgetRectPixcelOffset() const { return 0; }

    Ref<SceneObject> backgroundRootTran, normalRootTran, popupRootTran, popupNearRootTran, tipRootTran,
        popupFrontRootTran, mostTopRootTran;
    Ref<SceneObject> vgui_pool_Tran, vgui_Normal_Tran, vgui_PopUp_Tran, vgui_Top_Tran;
    Ref<UiRoot> commonUIRoot;
    Ref<WidgetPanel> commonUIPanel;
    Ref<Camera> commonUI_Camera;
    Ref<SceneObject> canvasUIRoot;
    Ref<Camera> canvasUI_Camera;
    // Set at the end of a level; the HUD runs and clears it when the camp is next ready.
    Action<> returnHomeCallBack;

protected:
    // A tip on screen, such as the first one of the trade ship, is read before a queued panel comes up under it.
    bool ScreenIsKept() const override;
    Ref<Oxa::UI::UIBase> GetOrCreateUI(const Record& panelData) override;
    void CycleOrDestoryUI(Ref<Oxa::UI::UIBase> ui) override;
    // The common root's panels stand over every canvas panel.
    std::vector<int> DrawnPlace(Ref<Oxa::UI::UIBase> ui) const override;

private:
    Routine Open(Record def, ShowUIType showUIType);
    Routine Reshow(Ref<PopupUIBase> popup);
    Routine CloseAll(bool progressCB, bool isUseTween, Action<> closeAllCallBack);
    Routine Dismiss(Ref<Oxa::UI::UIBase> ui, bool isUseTween);
    void RefreshInPlace(Ref<Oxa::UI::UIBase> ui);
    Ref<Oxa::UI::UIBase> FindFromBottom(std::string_view prefabName) const;
    void ActivateRoots();
    void CheckLastWaitShowList();
    void RunTipActions(std::deque<Action<>>& queue);
    void OnSceneLoaded(const std::string& sceneName);

    // From the loading screen that leads to the merge garden until the next area has loaded on the way back: the camp's
    // HUD is not shown meanwhile, over the loading screens nor over the board as it comes in.
    bool m_hudAwayForGarden = false;
    OrderedMap<std::string, Action<>> afterAllCloseAndwaitForShowUIQueueDic;
    std::deque<Action<>> homeScene_tipActionQueue;
    std::deque<Action<>> currentScene_tipActionQueue;
    std::deque<Record> _lastWaitShowUIQueue;
    static inline const Surroundings* s_surroundings = nullptr;
};

// Makes "CommonUIRoot" and "GameUICanvas" with their cameras and layers. They survive scene changes, and must exist
// before UIManager::InitSystem.
void BuildUiRoots();
