#pragma once

#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/ProgressPass.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class SpriteRendererBindKivoScrollView;
class UIPanel_ProgressPass;
struct BillingPriceInfo;
struct RewardPackItem;

// One row of a progress pass's track: its threshold, the gold reward above and the free reward below. A tap claims a
// reached reward, offers the gold pass for a reached gold reward, or shows the reward's details. Each pass's slot
// derives one and keeps the row in its own terms.
class UIPanel_ProgressPassSlot : public UIBase {
public:
    static constexpr float kWidth = 214;
    static constexpr float kClaimedAlpha = 0.5f;

    struct RewardSide {
        Ref<SceneObject> btn, back, effect, claimed, lock;
        Ref<Label> numLabel, claimLabel;
        Ref<Component_Kivo_DrawnObjectIcon> icon;
        Ref<SpriteRendererBindKivoScrollView> bindKivo;
    };

    static void Build(PanelBuilder<UIPanel_ProgressPassSlot>& ui);
    void LateUpdate() override;
    void Info(int index, int threshold, const ProgressPass::Row& row, bool isPay, bool isCanReceived,
              bool isReceived_free, bool isReceived_gold, Action<int> receiveAction);
    void ClickBtn(bool isFree);
    void SetSide(bool isFree, const RewardSide& side);
    // The row and its threshold, as the pass's slot keeps them.
    virtual const ProgressPass::Row& Row() const = 0;
    virtual int Threshold() const = 0;
    // Whether an unclaimed reward is set back to full light.
    virtual bool LightsUnclaimed() const = 0;

    Ref<Label> levelLabel;
    Ref<SceneObject> levelUnlockObj, levelLockObj;
    Ref<Label> gold_numLabel, gold_CliamLabel;
    Ref<SceneObject> lockObj, gold_effectSprite, gold_btn, gold_back_1, gold_ClaimSprite;
    Ref<Component_Kivo_DrawnObjectIcon> gold_drawnObjectIcon;
    Ref<SpriteRendererBindKivoScrollView> gold_bindKivo;
    Ref<Label> free_numLabel, free_CliamLabel;
    Ref<SceneObject> free_effectSprite, free_btn, free_back_1, free_ClaimSprite;
    Ref<Component_Kivo_DrawnObjectIcon> free_drawnObjectIcon;
    Ref<SpriteRendererBindKivoScrollView> free_bindKivo;
    // Holds the two glows, and clips them to `area`.
    Ref<SceneObject> effectTran;
    int index = 0;
    Action<int> receiveAction;
    Ref<DrawnObject> gold_drawnObject, free_drawnObject;
    // Where the glows may show: min x, min y, max x, max y, in the interface's world units (half the screen's height)
    // from the middle of the panel's sheet. It spans the slot row's view from side to side and leaves them free
    // above and below.
    std::array<float, 4> area{-0.61f, -10, 1.2f, 10};
    bool isPay = false;
    bool isCanReceived = false;
    bool isReceived_free = false;
    bool isReceived_gold = false;
    Ref<UIPanel_ProgressPass> owner;

protected:
    virtual void StoreRow(int threshold, const ProgressPass::Row& row) = 0;

private:
    RewardSide GoldSide() const;
    RewardSide FreeSide() const;
    Ref<DrawnObject> FillSide(const RewardSide& side, const Shared<RewardItem>& reward, bool glow, bool claimed) const;
    void ShowDetails(bool isFree) const;
    void OfferGoldPass() const;
    void ClipGlows() const;
};

// A row of the power pass, reached at a creature power.
class UIPanel_TumlinPowerPassSlot : public UIPanel_ProgressPassSlot {
public:
    const ProgressPass::Row& Row() const override { return tumlinPowerPassReward; }
    int Threshold() const override { return power; }
    bool LightsUnclaimed() const override { return true; }

    int power = 0;
    TumlinPowerPassManager::TumlinPowerPassReward tumlinPowerPassReward;

protected:
    void StoreRow(int threshold, const ProgressPass::Row& row) override {
        power = threshold;
        tumlinPowerPassReward = row;
    }
};

// A row of the level pass, reached at a number of levels won.
class UIPanel_LevelPassSlot : public UIPanel_ProgressPassSlot {
public:
    const ProgressPass::Row& Row() const override { return levelPassReward; }
    int Threshold() const override { return level; }
    bool LightsUnclaimed() const override { return false; }

    int level = 0;
    LevelPassManager::LevelPassReward levelPassReward;

protected:
    void StoreRow(int threshold, const ProgressPass::Row& row) override {
        level = threshold;
        levelPassReward = row;
    }
};

// The panel of a progress pass: its rows side by side over a bar that shows how far the player has come, the
// progress to the next row, and the gold pass for sale. The power pass and the level pass each derive one.
class UIPanel_ProgressPass : public PopupUIBase {
public:
    static constexpr float kTrackHeight = 36;

    static void Build(PanelBuilder<UIPanel_ProgressPass>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void Pay();
    void Receive(int index);
    void MarketPaymentCB_Pass(const BillingPriceInfo& info);

    // The track bar's fill: to the centre of each reached slot, and the given part of the way to the next one.
    static float TrackFill(int reached, float frac, int rowCount);

    // Where the track bar's back and fill stand, in the frame whose origin lies 350 right of the first slot's centre.
    struct TrackPlaces {
        float backX, backWidth, foreX, foreWidth;
    };
    static TrackPlaces TrackGeometry(int rowCount);

    Ref<Label> titleLabel, tip_1Label, goldLabel, freeLabel, priceLabel;
    Ref<Button> btn_Pay;
    Ref<SceneObject> grid;
    Ref<Slider> silder_1, silder_2;
    Ref<Label> levelLabel, progressLabel;
    Ref<SceneObject> selectTran, trackBox, trackFrame;
    // The frame that the glows' area is given in.
    Ref<SceneObject> sheet;
    Ref<Widget> coll;
    Ref<ScrollView> bar;
    std::vector<Ref<UIPanel_ProgressPassSlot>> slots;
    bool isCancelRetsetBar = false;

    // The pass's own names and ways.
    virtual ProgressPass& Pass() const = 0;
    virtual const char* TitleTerm() const = 0;
    virtual const char* BuyPromptTerm() const = 0;
    virtual const char* SlotKey() const = 0;

protected:
    virtual const char* OpenEvent() const = 0;
    virtual const char* DayKey() const = 0;
    // The mark above the bar before any row is found ahead.
    virtual int TopStart() const = 0;
    virtual bool AsksPriceAtRefresh() const { return false; }
    // Marks a claim in the pass; true when that finished the pass's configuration and moved to the next one.
    virtual bool Claim(bool isFree, int index) = 0;
    virtual void AfterClaim(bool switched) = 0;
    void GiveRewards(const std::vector<RewardPackItem>& rewards) const;

private:
    void AskPrice();
    void PlaceTrack();
};

// The power pass's panel. The claim that finishes its first configuration closes it.
class UIPanel_TumlinPowerPass : public UIPanel_ProgressPass {
public:
    ProgressPass& Pass() const override;
    const char* TitleTerm() const override { return "OtherSystem/PowerPass/Title"; }
    const char* BuyPromptTerm() const override { return "OtherSystem/TumlinPowerPass/Tips4"; }
    const char* SlotKey() const override;

protected:
    const char* OpenEvent() const override { return "open_tumlinpowerpasspanel"; }
    const char* DayKey() const override { return "TumlinPowerPass_lastOpenDate"; }
    int TopStart() const override;
    bool AsksPriceAtRefresh() const override { return true; }
    bool Claim(bool isFree, int index) override;
    void AfterClaim(bool switched) override;
};

// The level pass's panel. Over the level choice it closes by shrinking.
class UIPanel_LevelPass : public UIPanel_ProgressPass {
public:
    ProgressPass& Pass() const override;
    const char* TitleTerm() const override { return "OtherSystem/LevelPass/Title"; }
    const char* BuyPromptTerm() const override { return "OtherSystem/LevelPass/Tips4"; }
    const char* SlotKey() const override;
    Routine HidePopupTween() override;

protected:
    const char* OpenEvent() const override { return "open_levelpasspanel"; }
    const char* DayKey() const override { return "LevelPass_lastOpenDate"; }
    int TopStart() const override { return Pass().Progress(); }
    bool Claim(bool isFree, int index) override;
    void AfterClaim(bool switched) override;
};
