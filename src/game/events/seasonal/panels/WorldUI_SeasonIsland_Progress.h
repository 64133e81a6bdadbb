#pragma once

#include "game/events/seasonal/SeasonIslandMarker.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_ProgressMeter;
class DrawnObject;

// The marker over the season island's fog. In its water look it stands on one cell and shows that cell goal's points;
// in its creature look it stands for the closed island and shows the camp's creature power against the opening
// power. A tap on its world object opens the island or clears a ready cell.
class WorldUI_SeasonIsland_Progress : public SeasonIslandMarker {
public:
    void OnDestroy() override;

    void Init(IntVector2 cell, bool waterIcon) override;
    void SetFogProgress(float current, float need) override;
    void SetCanUnlockState() override;
    void fogTap() override;

    IntVector2 cellGrid;
    bool isWaterIconShow = true;

private:
    void BuildFace();
    void ShowRoot(bool shown);

    Ref<Label> tm_Progress;
    Ref<Label> tmp_Progress;
    Ref<SceneObject> icon_WaterIcon;
    Ref<SceneObject> icon_DragonIcon;
    Ref<SceneObject> btn_Click;
    Ref<SceneObject> tm_TapToUnlock;
    Ref<SceneObject> gO_Lock;
    Ref<SceneObject> m_face;
    Ref<Component_ProgressMeter> m_progressMeter;
};

// Tells what the island needs before it opens.
class UIPanel_SeasonIsland : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_SeasonIsland>& ui);
    void InitPanel() override;
    void OnRefresh() override {}
};

// Tells that a cell is not ready yet, and leads to the shop's season items.
class UIPanel_SeasonIslandTip : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_SeasonIslandTip>& ui);
    void InitPanel() override;
    void OnRefresh() override {}

private:
    void ToShop();
};
