#pragma once

#include "game/minigame/engine/Activity1System.h"
#include "game/minigame/host/VorivTwoActivityConfig.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/framework/VguiPanelBase.h"

class Component_Kivo_DrawnObjectIcon;

// Opens the merge garden's event pass.
struct UIPanelData_NewYearPass : UIPanelDataBase {
    UIPanelData_NewYearPass(Shared<MiniGame::VorivTwo::Activity1System> mapData, Shared<ActivityEventConfig1> config,
                            UIShowLayer layer = UIShowLayer::Vgui_PopUp, const std::string& uniqueID = "default")
        : UIPanelDataBase("Vgui/UIPanel_NewYearPass", layer, uniqueID),
          CurrentMapData(std::move(mapData)),
          CurrentEventConfig(std::move(config)) {}

    Shared<MiniGame::VorivTwo::Activity1System> CurrentMapData;
    Shared<ActivityEventConfig1> CurrentEventConfig;
};

// One level of the pass: its free and gold rewards, and whether they are reached, paid and claimed.
class UIPanel_NewYearPassSlot : public Component {
public:
    static constexpr const char* kTemplate = "Vgui/UIPanel_NewYearPassSlot";

    static void Build(Ref<SceneObject> root);
    void Info(const std::string& goldPrefab, int goldNum, const std::string& goldPrefab2, int goldNum2,
              const std::string& normalPrefab, int normalNum, const std::string& normalPrefab2, int normalNum2,
              int level, int nowlevel, bool isPay, bool isReceivedNormal, bool isReceivedGold, bool isLast);
    void ClickNormal(bool isUp);
    void ClickGold(bool isUp);

    Ref<SceneObject> levelOnObj, levelOffObj, finallyImageObj, lockObj, goldReadyBack, finishGoldObj, normalReadyBack,
        finishNormalObj, goldRoot, normalRoot;
    Ref<Label> levelLabel, goldPrefabLabel, normalPrefabLabel;
    Color OnColor = Color(1, 1, 0.6f, 1);
    int nowlevel = 0;
    bool isLock = false;
    bool isPay = false;
    bool isReceivedNormal = false;
    bool isReceivedGold = false;
    std::string goldPrefabName, goldPrefabName2, normalPrefabName, normalPrefabName2;

private:
    void SetMarks();
    static void ShowTip(const std::string& name);

    Ref<SceneObject> m_goldIcons, m_normalIcons;
    std::string m_goldShown, m_normalShown;
};

// The pass of the merge garden: a row per task level with a free and a gold reward, claimed together up to the
// levels finished, and the gold track for real money.
class UIPanel_NewYearPass : public VguiPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_NewYearPass>& ui);
    void OnInitUI() override;
    Routine OnShowUI() override;
    void OnDisable() override;
    void Update() override;
    void Refresh();

private:
    void Buy();
    void Hide();

    Ref<Label> titleText, proText, timeText, btnText;
    Ref<SceneObject> grid;
    Ref<::Slider> slider;
    Shared<MiniGame::VorivTwo::Activity1System> CurrentMapData;
    Shared<ActivityEventConfig1> CurrentEventConfig;
    std::vector<Ref<UIPanel_NewYearPassSlot>> slots;
    float timer = 1;
};
