/*
 * Holds in one object what the run's screen needs from one step to the next: widget references,
 * the state of the pick and flags about the floor. The static Build receives a builder to describe
 * the layout, and the overrides are hooks for the panel's life, from creation to the hiding's end.
 * Most private steps, such as Reveal, AfterPick and OfferStep, take no arguments, so they depend
 * on the state fields being set before they are called. Arrays of four entries are parallel and
 * are indexed by chest, 0 to 3.
 */
#pragma once

#include "game/ui/framework/PopupUIBase.h"

// Forward declarations are enough while the header just keeps Refs to these types; a source file
// that calls into a slot or an animator must include its header.
class ClipAnimator;
class Component_Kivo_DrawnObjectIcon;
class ScrollView;
class WonderLandLevelSlot;
class WonderLandRewardSlot;
class WonderLandTreasureSlot;

// A run up the crawl tower: the floor, treasure and reward columns, four chests a floor, the pay button after a
// monster, the second-chest offer of every fifth floor and the leave dialog. Every change of the run goes through
// WonderLandManager, which saves it; the panel only shows it and times the steps.
class UIPanel_WonderLand_Playing : public PopupUIBase {
public:
    static constexpr const char* kKey = "Kivo/UIPanel_WonderLand_Playing";

    // An animated picture with the clips "ani_01", "ani_02" and "ani1to2".
    struct Skeleton {
        Ref<SceneObject> object;
        Ref<ClipAnimator> animator;
        Ref<Widget> widget;
        bool initialised = false;

        void Reinit();
        void Play(const std::string& clip, bool loop = false);
        // Can be const because switching the picture on or off changes the object behind the Ref
        // and not the Ref itself.
        void SetOn(bool on) const;
        void SetAlpha(float alpha) const;
        bool IsOn() const;
    };

    static void Build(PanelBuilder<UIPanel_WonderLand_Playing>& ui);
    void OnCreate() override;
    void InitPanel() override;
    void OnRefresh() override;
    void OnShowEnd() override;
    void OnHideEnd() override;
    void Update() override;

    void Btn_ChooseChest(int index, bool IsIngore);
    void ClickSecond(bool isRewardFloor);
    bool ClickBuyItem();
    void ShowOthers();
    void Pay();
    void RefreshSafeIcon();
    void ChangeProgressSlot(int treasureIndex, int chestIndex);
    void Btn_TipEvent();
    void BtnTip_Progress();
    void BtnLevel_Reward();
    void End();
    void CancelEnd();
    void TryHide();
    void SetHide();
    void SetShow();
    void SetDefault();
    void Animation();
    void FirstAnimation();
    // The panel's body: a tap closes the leave dialog and the progress tip.
    void Containbtn(const UiNode& container);

    // The fixed layout of the chests.
    static constexpr std::array<Vec2, 4> posArray{Vec2{-188, 60.2f}, Vec2{167.6f, 60.2f}, Vec2{-188, -221},
                                                  Vec2{167.6f, -221}};
    static constexpr std::array<Vec2, 3> pos_three{Vec2{-290, -202}, Vec2{-6, -301}, Vec2{280, -202}};
    // The same points as posArray[2] and posArray[3], written out again, so moving that row means
    // changing both tables.
    static constexpr std::array<Vec2, 2> pos_two{Vec2{-188, -221}, Vec2{167.6f, -221}};
    static constexpr Vec2 pos_center{-6, 97};
    static constexpr Vec2 pos_dragon{-6, -136.3f};
    static constexpr float kIconRaised = 90;
    // Channels run from 0 to 1. The f suffix keeps the division in floating point: 235.f / 255 is
    // about 0.92, while 235 / 255 would be 0 and turn the yellow into red.
    static constexpr Color kTreasureGlow{1, 235.f / 255, 4.f / 255, 1};

    // State.
    Vec2 pos_levelSlot, pos_progressSlot, pos_rewardSlot;
    bool isOver = false;
    // -1 lies outside the chest range 0 to 3 and stands for no chest, so test it before using it
    // as an index into the four-entry arrays.
    int selectIndex = -1;
    bool isMoving = false;
    std::string SelectName;
    int SelectNum = 0;
    float time = 0;
    int needWaitCount = 0;
    int gridIndex = 0;
    bool isRewardedFloor = false;
    bool isLastFloor = false;
    bool isPaid = false;
    int maxLevel = -1;
    int nowLevel = 0;
    int buySecondChestGems = 0;
    int lastChooseIndex = -1;
    bool isOpenCycleGift = true;
    float timer = 1;
    // The pick under way.
    bool pickIsBad = false;
    bool pickIsRewardFloor = false;
    bool pickIsIgnored = false;

    // Vectors, unlike the arrays of four below, since the number of cells in a column is not fixed
    // at compile time.
    std::vector<Ref<WonderLandTreasureSlot>> wonderLandTreasureSlots;
    std::vector<Ref<WonderLandLevelSlot>> wonderLandLevelSlots;
    std::vector<Ref<WonderLandRewardSlot>> wonderLandRewardSlots;

    // Widgets.
    Ref<Label> titleLabel;
    Ref<SceneObject> btn_Tip;
    Ref<Label> titleLabel_Tip, titleLabel_Tip_1, titleLabel_Tip_2;
    // Six labels, as many as the rarities for which WonderLandRewardSlot::BackOf has a card.
    std::array<Ref<Label>, 6> rareLabel_Tip;
    Ref<Label> payBtnLabel, payTitleLabel_1, payTitleLabel_2, paySpriteLabel_1;
    Ref<Label> continueBtnLabel, endBtn_LeftLabel, endBtn_RightLabel;
    Ref<SceneObject> levelSlot, progressSlot, rewardSlot;
    Ref<Widget> slotsWidget;
    std::array<Ref<SceneObject>, 4> iconArray;
    std::array<Ref<Component_Kivo_DrawnObjectIcon>, 4> chestIcons;
    Ref<SceneObject> lastIcon;
    Ref<Component_Kivo_DrawnObjectIcon> lastIconView;
    Skeleton lastIconBackSkeleton, lastIconFrontSkeleton;
    Ref<Label> lastIconUILabel_1, lastIconUILabel_2;
    Skeleton backAnimation_1, backAnimation_2, back_1, back_2, back_3;
    Ref<Label> titleLabel_Progress;
    Ref<SceneObject> grid_Progress;
    Ref<ScrollView> bar_Progress;
    Ref<SceneObject> tipSlotObj;
    Ref<Label> titleLabel_Reward;
    Ref<Image> btnLevelSprite;
    Ref<Label> btnLevelLabel;
    Ref<SceneObject> grid_Reward;
    Ref<ScrollView> bar_Reward;
    std::array<Ref<SceneObject>, 4> chestSprites;
    std::array<Skeleton, 4> chestAnimations;
    std::array<Ref<Widget>, 4> widget_chests;
    std::array<Ref<Image>, 4> chestEffectSprites;
    std::array<Ref<SceneObject>, 4> chestEffectParticles, chestEffect_badParticles;
    std::array<Ref<Label>, 4> chestNameLabel, chestNumLabel;
    std::array<Ref<SceneObject>, 4> buyItems;
    std::array<Ref<Label>, 4> buyItemLabel;
    Ref<SceneObject> continueBtn;
    Ref<Label> continueTipLabel;
    Ref<SceneObject> grid_Level;
    Ref<ScrollView> bar_Level;
    Ref<SceneObject> payBtn;
    Ref<Label> payNumLabel;
    Ref<SceneObject> endContainer;
    Ref<Label> endMainLabel, endMainLabel_2;
    Ref<SceneObject> endGrid;
    Ref<ScrollView> endBar;
    Ref<SceneObject> safeIcon;
    Ref<Label> safeIconUILabel;
    Ref<SceneObject> cycleContainer;
    Ref<Label> cycleLabel;

private:
    void Reveal();
    void AfterPick();
    void MonsterStep();
    void BankStep(bool isRewardFloor);
    void OfferStep();
    void RevealOther(int index, const std::string& name);
    void BigRewardStep();
    void FloorReady();
    void SetPremiumFront(bool front);
    void OpenShopForGems(int gems);
    void SetTitle();
    void SetLeaveLook(bool monster);
    void TweenBar(const Ref<ScrollView>& bar, float to);
    // Both lists are vectors, and a std::array does not convert to one, so posArray, pos_three or
    // pos_two must be copied in, for example from begin() and end().
    void ChestsTo(const std::vector<int>& chests, const std::vector<Vec2>& positions, float seconds);
    bool ChestGone(int index) const;
    // Returns the new cell so that the caller can keep it: a reward cell filled as hidden shows no
    // icon, card or count until its SetOn is called.
    Ref<WonderLandRewardSlot> MakeRewardSlot(Ref<SceneObject> grid, int num, const std::string& name, bool hidden,
                                             int sibling);
    void ClearFloorIcons();
    void TopFloorExit();
    // Hides the tip and the safe mark and slides the level, progress and reward slots off the screen from their places,
    // fading the chests.
    void SlideSlotsOut();
};
