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

// One level of the pass: its free and gold rewards, one or two on each track, and whether they are reached, paid and
// claimed.
class UIPanel_NewYearPassSlot : public Component {
public:
    static constexpr const char* kTemplate = "Vgui/UIPanel_NewYearPassSlot";

    static void Build(Ref<SceneObject> root);
    void Info(const std::string& goldPrefab, int goldNum, const std::string& goldPrefab2, int goldNum2,
              const std::string& normalPrefab, int normalNum, const std::string& normalPrefab2, int normalNum2,
              int level, int nowlevel, bool isPay, bool isReceivedNormal, bool isReceivedGold, bool isLast);
    void ClickNormal(bool isUp);
    void ClickGold(bool isUp);

    // The level marks.
    Ref<SceneObject> levelOnObj, levelOffObj, finallyImageObj;
    Ref<Label> levelLabel;
    // The gold track and the free track, each with a one-reward and a two-reward layout.
    Ref<SceneObject> lockObj, goldReadyBack, finishGoldObj, finishGoldTwoObj;
    Ref<SceneObject> normalReadyBack, finishNormalObj, finishNormalTwoObj;
    Ref<SceneObject> SingleGoldObj, SingleNormalObj, goldDrawnObjectIcon, normalDrawnObjectIcon;
    Ref<Label> goldPrefabLabel, normalPrefabLabel;
    Ref<SceneObject> TwoGoldObj, TwoNormalObj, goldIcon_1, goldIcon_2, normalIcon_1, normalIcon_2, view_gold,
        view_normal;
    // Of two rewards, the second one's count; the first one's stands beside its own picture.
    Ref<Label> goldIconLabel, normalIconLabel, goldIconLabel_1, normalIconLabel_1;
    Ref<Button> btnNormal, btnGold, btnGold_up, btnGold_down, btnNormal_up, btnNormal_down;
    Color OnColor = Color(1, 1, 0.6f, 1);
    int nowlevel = 0;
    bool isLock = false;
    bool isPay = false;
    bool isReceivedNormal = false;
    bool isReceivedGold = false;
    // The icons made: of main-game objects and of mini-game items, for each track.
    std::vector<Ref<SceneObject>> res_normal, res_gold;
    std::vector<Ref<SceneObject>> obj_normal, obj_gold;
    std::string goldPrefabName, goldPrefabName2, normalPrefabName, normalPrefabName2;

private:
    // What one track of a slot is built of.
    struct Track {
        Ref<SceneObject> single, two, singleIcon, icon1, icon2, frame;
        Ref<Label> singleLabel, firstLabel, twoLabel;
        std::vector<Ref<SceneObject>>& res;
        std::vector<Ref<SceneObject>>& obj;
    };

    Track GoldTrack();
    Track NormalTrack();
    void SetMarks();
    void ShowTrack(const Track& track, const std::string& first, int firstNum, const std::string& second, int secondNum,
                   bool received);
    static Ref<SceneObject> MakeIcon(const std::string& name, Ref<SceneObject> parent, float scale, Track track);
    static void ShowTip(const std::string& name);
    void BindButtons();
};

// The pass of the merge garden: a row per task level with a free and a gold reward, claimed together up to the
// levels finished, and the gold track for real money.
class UIPanel_NewYearPass : public VguiPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_NewYearPass>& ui);
    void OnCreate() override;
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
    Ref<Widget> sliderTransform;
    Ref<::Slider> slider;
    Ref<Image> view;
    Shared<MiniGame::VorivTwo::Activity1System> CurrentMapData;
    Shared<ActivityEventConfig1> CurrentEventConfig;
    std::vector<Ref<UIPanel_NewYearPassSlot>> slots;
    float timer = 1;
};
