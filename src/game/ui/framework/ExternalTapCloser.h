#pragma once

// Watches for the back key or a tap outside its widget, and counts as a back-key handler while enabled.
class ExternalTapCloser : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Called first at every close request.
    Action<> Event_ToCallWhenHideIsActivated;

protected:
    virtual void Close() = 0;

private:
    bool IsOutside(Ref<SceneObject> touched) const;

    bool _justCreated = true; // The tap that opened the widget must not close it.
};

// Closes its widget through its transition, or by deactivating it.
class Component_Kivo_CloseWithExternalTap : public ExternalTapCloser {
public:
    bool notDisactiveThisTime = false;

protected:
    void Close() override;
};

// Closes its widget through a given action, or by deactivating it.
class ClosePanelByClickExternal : public ExternalTapCloser {
public:
    void Update() override;
    void SetCanDestory(bool value) { canDestory = value; }
    void SetHideAction(Action<> action) { hideAction = std::move(action); }

    bool canDestory = true;
    Action<> hideAction;

protected:
    void Close() override;
};
