#pragma once

#include "game/minigame/engine/VorivController.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/framework/VguiPanelBase.h"

class VorivTwoUI_Task_Card;

// Opens the board of the running occurrence.
struct UIPanelData_VorivTwo : UIPanelDataBase {
    UIPanelData_VorivTwo(Shared<MiniGame::VorivTwo::VorivMapData> mapData, UIShowLayer layer,
                         const std::string& uniqueID = "default")
        : UIPanelDataBase("Vgui/UIPanel_VorivTwo", layer, uniqueID), CurrentMapData(std::move(mapData)) {}

    Shared<MiniGame::VorivTwo::VorivMapData> CurrentMapData;
};

// The screen of the merge garden: the board, with the task level and its bar, the event's clock, the pack, pass, gems
// and energy on top, the task cards beside it, the reward box and the info bar of the selected item. It enters the
// board when it shows and leaves it when it hides, and saves the garden every ten minutes and when the game pauses.
class UIPanel_VorivTwo : public VguiPanelBase, public MiniGame::VorivTwo::IVorivPanel, public VorivTwoBoardView {
public:
    using VorivController = MiniGame::VorivTwo::VorivController;
    using VorivItemData = MiniGame::VorivTwo::VorivItemData;
    using VorivRewardItem = MiniGame::VorivTwo::VorivRewardItem;

    static void Build(PanelBuilder<UIPanel_VorivTwo>& ui);
    // The screen while it is open; empty otherwise.
    static Ref<UIPanel_VorivTwo> Shown();

    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // A scene load destroys the panel without its hide: the board is left here then.
    void OnDestroy() override;

    void RefreshSelectItemInfo() override;
    void RefreshRewardBox() override;
    void RefreshStoreEffect(bool show) override;
    void RefreshBottomStore(int index) override;
    void TryTweenTaskBack() override {}
    void GiveRewardItem_Outside(const VorivRewardItem& vorivRewardItem, const std::string& season,
                                Vec3 screenPos) override;

    void RefreshUI();
    void RefreshGems() override;
    void RefreshEnergy() override;
    void HoldRefresh(bool held) override { isStopRefresh = held; }
    void RefreshTask(bool refreshTaskLevel);
    void RefreshTaskLevel();
    void SetTaskMask(bool isShow);
    // Saves, uploads and goes home; the back key does the same.
    void ClickHome();
    void ShowNewDiscoveryView(const std::string&) {}

    // The map editor behind the edit root's buttons, which only developer mode shows. The developer tools register it
    // at start-up; until they have, the buttons do nothing.
    class MapEditor {
    public:
        virtual ~MapEditor() = default;
        virtual void Create() const = 0;
        // Null when no map was read.
        virtual Shared<MiniGame::VorivTwo::VorivMapData> Load() const = 0;
        virtual void Save(const Shared<MiniGame::VorivTwo::VorivMapData>& map) const = 0;
        virtual void Edit(const Shared<MiniGame::VorivTwo::VorivMapData>& map) const = 0;
    };
    // The editor outlives every panel. Answers the editor that it replaces.
    static const MapEditor* SetMapEditor(const MapEditor* editor) { return std::exchange(s_mapEditor, editor); }

    // The map editor's buttons, shown in developer mode.
    void Editor_OnNewBtnClick();
    void Editor_OnLoadBtnClick();
    void Editor_OnEditBtnClick();
    // Writes the layout file of the map on the board.
    void Editor_OnSaveBtnClick();
    void Editor_OnTestBranchBtnClick() {}
    void Editor_OnResetBranchBtnClick() {}

    VorivController* Controller() const override { return CurrentController ? &*CurrentController : nullptr; }
    bool OnBoard() const override { return m_onBoard; }
    const Shared<MiniGame::VorivTwo::VorivMapData>& CurrentMapData() const { return m_mapData; }
    std::string LevelName() const;
    Vec3 LevelTextPosition() const;

    Ref<VorivController> CurrentController;
    MiniGame::VorivTwo::VorivUIField CurrentUIField;
    Ref<SceneObject> GemsTrans;
    Ref<SceneObject> EnergyTrans;
    Ref<SceneObject> btn_RewardBox;
    Ref<SceneObject> taskRoot;
    bool isStopRefresh = false;
    static inline bool isPlayingTaskTween = false;
    std::vector<Ref<VorivTwoUI_Task_Card>> taskCardList;

private:
    void RegisterBoardEvents();
    void LeaveBoard();
    void UnregisterBoardEvents();
    void OnAddOrRemoveItem();
    void OnGridFull(Vec3 position);
    void OnSwallowClick(Shared<VorivItemData> item);
    void OnShowEnergyLessTip();

    void ClickPack();
    void ClickGems();
    void ClickEnergy();
    void ClickPass();
    void ClickRewardBox();
    void ClickInfo();
    void ClickUnlock();
    void ClickAd();
    void ClickOpenBox();
    void ClickSell();
    void ClickRevokeSell();
    void ClickSpeedTime();
    void ClickClearCD();
    void ClickDoubleEnergy();
    void HideInfoButtons();
    void ShowSelectedView(const std::string& prefabName);
    void SetActiveIfChanged(Ref<SceneObject> object, bool active);

    Shared<MiniGame::VorivTwo::VorivMapData> m_mapData;
    static inline const MapEditor* s_mapEditor = nullptr;
    Ref<Label> txt_Level, txt_CountDown, txt_pack, txt_Gems, txt_Energy, txt_EnergyCountDown;
    Ref<::Slider> img_Level;
    Ref<SceneObject> levelUpAnimation, taskMask, energyCountDownGO, effect_RewardBox, rewardBox_showGO;
    Ref<SceneObject> showItemRoot, showTip_showItemGO, showBubbleRoot, editRoot, bagRoot, infoBar;
    Ref<Label> Txt_bubbleCountDown, txt_showName, txt_showDesc, txt_Des_Unlock, txt_Cost_Unlock, txt_Des_OpenBox,
        txt_Speed, txt_ClearCDCost, txt_doubleEnergyOpen, txt_doubleEnergyClose;
    Ref<SceneObject> btn_home, btn_pack, btn_pass, btn_Gems, btn_Energy;
    Ref<SceneObject> btn_info, btn_Unlock, btn_Ad, btn_OpenBox, btn_Sell, btn_RevokeSell, btn_SpeedTime, btn_ClearCD,
        btn_doubleEnergy, doubleEnergyOpenGO, doubleEnergyCloseGO;
    std::string rewardBoxPrefab;
    std::string showItemPrefab;
    Shared<VorivItemData> lastSellItemData;
    // What its sale brought, which taking it back takes back.
    Currencies::Receipt lastSale;
    int lastLevel = 0;
    bool m_onBoard = false;
    float timer = 1;
    float timer2 = 0;
};
