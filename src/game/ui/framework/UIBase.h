#pragma once

// The base of list items and HUD parts. Panels derive from PopupUIBase instead.
class UIBase : public Component {
public:
    virtual void InitPanel() { IsInit = true; }
    virtual void OnRefresh() {}
    virtual void SetUIInfo(const std::string& prefabName) { _prefabName = prefabName; }

    bool IsInit = false;
    std::string _prefabName;
};

// Forwards the press (true) and release (false) of a widget.
class UIButtonClickCB : public Component {
public:
    void OnPress(bool pressed) override { onPressCB(pressed); }

    Action<bool> onPressCB;
};
