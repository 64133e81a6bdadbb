#pragma once

#include "game/ui/framework/ShadeGuard.h"

namespace Oxa::UI {
class UISystemBase;
}

namespace Oxa::UI {

class UIBase;
using PanelCallback = Action<Ref<UIBase>>;

// The open record of a panel: its template and layer, and the callbacks of its show and hide.
class UIDataBase : public EnableShared<UIDataBase> {
public:
    UIDataBase(std::string prefabName, std::string layer, std::string uniqueID = "default");
    UIDataBase(std::string prefabName, std::string layer, PanelCallback showStartCallBack,
               PanelCallback hideEndCallBack, std::string uniqueID = "default");
    virtual ~UIDataBase() = default;

    std::string UIUniqueID() const { return UIPrefabName + "_" + DataUniqueID; }
    // Keys match exactly, except that "KIVO/" and "Kivo/" are one folder.
    bool HasKey(std::string_view prefabName) const;

    void SetUIPrefabName(const std::string& prefabName) { UIPrefabName = prefabName; }
    void SetUniqueID(const std::string& id) { DataUniqueID = id; }
    void SetShowLayer(const std::string& layer) { ShowLayer = layer; }
    void SetShowCallBack(PanelCallback showStartCallBack, PanelCallback showEndCallBack);
    void SetHideCallBack(PanelCallback hideStartCallBack, PanelCallback hideEndCallBack);

    std::string UIPrefabName;
    std::string ShowLayer; // The name of a UIShowLayer.
    std::string DataUniqueID;
    PanelCallback ShowStartCallBack;
    PanelCallback ShowEndCallBack;
    PanelCallback HideStartCallBack;
    PanelCallback HideEndCallBack;
};

// The base component of every panel: content and a dimming mask, shown and hidden by the panel system.
class UIBase : public Component {
public:
    virtual void OnInitUI() { IsInit = true; }
    virtual Routine OnShowUI();
    virtual Routine OnHideUI();
    virtual void SetMaskGroupAlpha(bool show, bool withTween);
    virtual void SetMainGroupAlpha(bool show);
    virtual void SetMainGroupAlpha(bool show, bool withTween);

    void OnSetUIData(const Shared<UIDataBase>& data) { UIPanelData = data; }
    bool HasKey(std::string_view prefabName) const { return UIPanelData && UIPanelData->HasKey(prefabName); }
    // The theme's close button shows this picture.
    static constexpr const char* kCloseButtonPicture = "Theme_Close";
    // While another panel covers it, its close buttons are put away, so that two never stand on one another; those
    // that were showing come back when it is uncovered.
    void PutAwayCloseButtons();
    void BringBackCloseButtons();
    // A tap on the shade closes the panel only while it is at rest, and once a double click on what opened it is over.
    bool TakesShadeTap() const { return m_shade.TakesTap(!IsShowing && !IsHiding); }

    bool IsInit = false;
    Shared<UIDataBase> UIPanelData;
    Ref<Widget> _mainGroup;
    Ref<Widget> _maskGroup;
    bool IsAlwaysInHierarchy = false;
    bool NeedCycle = true;
    bool AutoChangeMaskAlphaWhenCovered = true;
    bool IsShowing = false;
    bool IsHiding = false;

protected:
    // Fills missing groups from the children "MainGroup" and "MaskGroup".
    void FindGroups();

private:
    friend class UISystemBase;

    RoutineHandle m_showRoutine;
    ShadeGuard m_shade;
    TweenHandle m_mainFade;
    TweenHandle m_maskFade;
    std::vector<Ref<SceneObject>> m_closesPutAway;
};

} // namespace Oxa::UI
