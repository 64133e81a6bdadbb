#pragma once

#include "game/core/data/RewardPack.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
struct JigsawInfo;

// One box of the puzzle's bar: its number of revealed positions, closed, open or ready to open. A tap on a ready box
// opens it and pays it, any other tap shows what it holds.
class PuzzleRewardSlot : public UIBase {
public:
    static constexpr float kWiggleSeconds = 4;

    static void Build(PanelBuilder<PuzzleRewardSlot>& ui);
    void Info(const std::vector<RewardPack>& rewards, int index, int boxLevel, bool isCanCliam, bool isCompleted,
              Action<std::vector<RewardPack>, int> action);
    void Click();
    void Update() override;

    Ref<SceneObject> rewardBtn, rewardBack;
    Ref<Label> rewardPointUILabel;
    Ref<Image> back;
    bool isCanCliam = false;
    float time = kWiggleSeconds;
    std::vector<RewardPack> rewards;
    int threshold = 0;
    int boxLevel = 0;
    Action<std::vector<RewardPack>, int> action;
};

// One piece flying from the picture to the count.
class PuzzleMovingUIItem : public UIBase {
public:
    static void Build(PanelBuilder<PuzzleMovingUIItem>& ui);
    void InfoSprite(Picture picture, int index, Action<int> action);
    void SetEffectActive(bool isShow);
    void OnDestroy() override;

    Ref<Image> sprite;
    Ref<SceneObject> effect;
    int index = 0;
    Action<int> action;
};

// The puzzle of the task pass's cycle: the picture with its revealed positions, the count of them, the bar of boxes
// that open at counts, the time left and help. Opening it places every piece that waits, each flying in.
class PuzzlePanel : public PopupUIBase {
public:
    static constexpr int kShownTotal = 32;
    static constexpr int kColumns = 8;
    static constexpr float kFirstBoxWeight = 0.16f;
    static constexpr float kBoxWeight = 0.2f;

    static void Build(PanelBuilder<PuzzlePanel>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void OnRemove() override;
    void Update() override;
    void ClickTip();
    void OpenRewardTip();
    void CloseRewardTip();
    void SearchBtn();
    void OpenTip(const std::vector<RewardPack>& list, int index);
    void CloseTip();
    void CreateAnimationSlot(int index);

    // The bar's value for the revealed count over boxes at these counts, in order.
    static float BarValue(int revealed, const std::vector<int>& thresholds);
    // Where box i stands along the bar, from 0 to 1.
    static float BoxPlace(int boxLevel) { return kFirstBoxWeight + kBoxWeight * float(boxLevel); }

    Ref<Label> countDownLabel, titleLabel, tipLabel, barLabel, rewardTipLabel;
    Ref<Slider> slider;
    Ref<Image> Bg;
    std::vector<Ref<PuzzleRewardSlot>> rewardSlots;
    std::vector<Ref<SceneObject>> opaqueObjs, transparentObjs;
    Ref<SceneObject> tipBtn, rewardTipBtn, rewardTipObj, backBtn, searchBtn, tipObj, tipArrowObj;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> RewardCards_tipItemIcons;
    std::vector<Ref<Label>> RewardCards_tipItemLabels;
    Ref<SceneObject> RewardCards_tipBackSprite, effectPanel, effectEndPos, boxRow;

    Shared<JigsawInfo> info;
    float seconds = 0.05f;
    std::vector<Ref<Image>> animationSprites;
    int lastIndex = -99;
    float timer = 1;
    TimeSpan updateSpan;
    float tweenTimer = 0;
    float tweenCDTime = 3;

private:
    void AddRewardData(std::vector<RewardPack>& rewards) const;
    void PlaceBoxes();
    void OnPieceArrived(int waitIndex);
    Routine PlayAnimations();
    Routine FlyPiece(Ref<PuzzleMovingUIItem> item, Vec3 start, Vec3 end);
    void Close();
};
