#pragma once

class UIBase;

NAMED_ENUM(UIType, None = 0, Screen = 1, Popup = 2, Tip = 3);
NAMED_ENUM(UIScreen, None = 0, MainMenu = 1, Garage = 2);
NAMED_ENUM(MsgType, None = 0, UpdateDiscoveredAndUnlockableCount = 1, UpdateOptionalSelectItemState = 2,
           UpdateTimeLimitedPackOptionalItemState = 3, UpdateDailyRewardItemState = 4);

// What a component implements to receive the messages of MsgFacade.
class MsgMediator {
public:
    virtual ~MsgMediator() = default;
    virtual void HandleMsg(int msgId, const Json& data, const std::vector<Action<>>& actions) = 0;
};

// Hands each message to every registered mediator, the latest first.
class MsgFacade {
public:
    static void RegistorMediator(Ref<Component> mediator) { Lists::AddUnique(mediators, mediator); }
    static void RemoveMediator(Ref<Component> mediator) { Lists::Remove(mediators, mediator); }
    static void CleanEmptyMediator() { std::erase(mediators, nullptr); }
    static void SendMsg(int msgId, const Json& data = {}, const std::vector<Action<>>& actions = {});

private:
    static inline std::vector<Ref<Component>> mediators;
};

// Stands at the root of the canvas interface and keeps a stack of names for each of screens, popups and tips.
class OxaUIManager : public Component, public MsgMediator {
public:
    static Ref<OxaUIManager> Instance() { return mInstance; }
    void OnCreate() override;
    void OnDestroy() override;
    void HandleMsg(int, const Json&, const std::vector<Action<>>&) override {}

    Ref<UIBase> GetUI(const std::string& uiName) const { return mAllUI.Get(uiName); }
    std::string PeekUI(UIType type) const;
    UIType GetTopUIType() const;
    std::string GetTopUIName() const { return PeekUI(GetTopUIType()); }
    std::string GetTopUIName(UIType type) const { return PeekUI(type); }
    std::string GetTopScreenName() const { return PeekUI(UIType::Screen); }
    void PushUI(UIType type, const std::string& uiName);
    std::string PopUI(UIType type);
    std::vector<std::string> GetStack(UIType type) const { return m_stacks.Get(type); }
    bool ClearUIStack(UIType) { return true; }

    void ShowUI(UIType type, const std::string& uiName);
    // Takes off the top name of the stack, whatever it is.
    void HideUI(UIType type, const std::string& uiName);
    void OnBack(bool isClickBtn = false);
    // The input comes back by itself after that many seconds.
    void DisableUIInteractable(float resumeTime);
    void SetUIInteractable(bool state);

    Ref<SceneObject> GetUIRoot() const { return Object(); }
    Ref<Camera> GetUICamera() const { return uicamera; }
    Ref<Widget> GetScreenCanvas() const { return stateUIParent; }
    Ref<Widget> GetPopupCanvas() const { return popupUIParent; }
    Ref<Widget> GetTipCanvas() const { return tipUIParent; }
    Ref<SceneObject> GetTutorAnimatorRoot() const { return Object()->Find("TutorCanvas/Tutor"); }

    Ref<Widget> stateUIParent, popupUIParent, tipUIParent;
    Ref<Camera> uicamera;
    OrderedMap<std::string, Ref<UIBase>> mAllUI;
    std::string lastUIName;

private:
    static inline Ref<OxaUIManager> mInstance;

    static constexpr const char* kInputHolder = "panels";

    OrderedMap<UIType, std::vector<std::string>> m_stacks;
    bool canBack = true;
    int m_timedPauses = 0;
};
