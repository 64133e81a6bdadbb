#pragma once

#include "game/events/passes/ProgressPass.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class SpriteRendererBindKivoScrollView;
class UIPanel_ProgressPass;
struct BillingPriceInfo;
struct RewardPackItem;

// One row of a progress pass's track: its threshold, the gold reward above and the free reward below. A tap claims a
// reached reward, offers the gold pass for a reached gold reward, or shows the reward's details. Both passes' panels
// use it, under the template keys of their slots.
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
    void Info(int index, int threshold, const ProgressPass::Row& row, bool isPay, bool isCanReceived,
              bool isReceived_free, bool isReceived_gold, Action<int> receiveAction);
    void ClickBtn(bool isFree);
    void SetSide(bool isFree, const RewardSide& side);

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
    int threshold = 0;
    int index = 0;
    ProgressPass::Row row;
    Action<int> receiveAction;
    bool isPay = false;
    bool isCanReceived = false;
    bool isReceived_free = false;
    bool isReceived_gold = false;
    Ref<UIPanel_ProgressPass> owner;

private:
    RewardSide GoldSide() const;
    RewardSide FreeSide() const;
    void FillSide(const RewardSide& side, const Shared<RewardItem>& reward, bool glow, bool claimed) const;
    void ShowDetails(bool isFree) const;
    void OfferGoldPass() const;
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
    Ref<Widget> coll;
    Ref<ScrollView> bar;
    std::vector<Ref<UIPanel_ProgressPassSlot>> slots;
    bool isCancelRetsetBar = false;

    // The pass's own names and ways.
    virtual ProgressPass& Pass() const = 0;
    virtual const char* TitleTerm() const = 0;
    virtual const char* BuyPromptTerm() const = 0;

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
    Routine HidePopupTween() override;

protected:
    const char* OpenEvent() const override { return "open_levelpasspanel"; }
    const char* DayKey() const override { return "LevelPass_lastOpenDate"; }
    int TopStart() const override { return Pass().Progress(); }
    bool Claim(bool isFree, int index) override;
    void AfterClaim(bool switched) override;
};
