#pragma once

#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Button;
class Component_Kivo_DrawnObjectIcon;
class CycleGiftEntryBase;
class CycleGiftPanelBase;
class Image;
class Label;

// One card place of a cycle gift panel: one or two rewards with where they go, a value badge and the button that
// takes the card.
class UIPanel_CycleGiftSlot : public UIBase {
public:
    static void Build(PanelBuilder<UIPanel_CycleGiftSlot>& ui);
    // Fills the place. A card without rewards shows an empty place.
    void Info(bool isHalloween, int cardIndex, bool isCurrent, const std::string& type, int payId,
              const std::optional<RewardPack>& item1, const std::optional<RewardPack>& item2, float tip,
              bool isHighPanel);
    void SetFinished();
    void ClickBuyBtnEvent();

    Ref<Component_Kivo_DrawnObjectIcon> icon, icon_1, icon_2;
    Ref<Label> numLabel, numLabel_1, numLabel_2;
    Ref<Label> areaLabel, areaLabel_1, areaLabel_2;
    Ref<SceneObject> oneGrid, twoGrid;
    Ref<Button> buyBtn;
    Ref<Label> buyLabel;
    Ref<SceneObject> lockObj, adObj;
    Ref<Image> back_1, back_2;
    Ref<SceneObject> tipBG;
    Ref<Label> tipLabel;
    Ref<SceneObject> back;

    int payId = 0;
    std::string type;
    int cardIndex = 0;
    std::optional<RewardPack> item1, item2;
    std::string shownName1, shownName2;
    bool isFinish = false;
    Ref<CycleGiftPanelBase> owner;

    void ExplainReward(int which);

private:
    void ShowReward(const RewardPack& reward, Ref<Component_Kivo_DrawnObjectIcon> view, Ref<Label> count,
                    Ref<Label> area, std::string& shownName);
};

// The special panel's places, which show no spending points.
class UIPanel_CycleGiftSlot_Special : public UIPanel_CycleGiftSlot {
public:
    static void Build(PanelBuilder<UIPanel_CycleGiftSlot_Special>& ui);
};

// What the two cycle gift panels share: six card places in a winding row, whose first holds the current card, the
// countdown to the window's end, and the slide that brings the next card in after a claim.
class CycleGiftPanelBase : public PopupUIBase {
public:
    static constexpr int kPlaces = 6;

    void OnCreate() override;
    void InitPanel() override;
    void OnRefresh() override;
    void OnRemove() override;
    void Update() override;
    void StartAnimation();

    // The kind shown, the glue that serves it and its activity.
    virtual CycleEventType ShownType() const = 0;
    virtual CycleGiftEntryBase& Glue() const = 0;
    CycleGiftActivity* Gift() const;
    // The save id under which a paid card is bought; empty for none.
    virtual std::string PurchaseSaveID() const = 0;
    virtual bool ShowsSpendingPoints() const { return false; }
    // The panel's key, under which a claim finds it open.
    virtual const char* Key() const = 0;
    // Takes a free or watched card: grants its rewards and claims it.
    void ClaimCard(int index, const std::vector<RewardPackItem>& thisArea, const std::vector<RewardPackItem>& otherArea,
                   const std::vector<RewardPackItem>& all, int splitCode);

    Ref<SceneObject> closeBtn;
    Ref<Label> titleLabel;
    Ref<Label> countdownLabel;
    std::vector<Ref<UIPanel_CycleGiftSlot>> items;
    Ref<SceneObject> highpanel;
    Ref<SceneObject> back;

    std::string title;
    int currentIndex = 0;
    std::vector<Cycle3Pack> cycleGiftPacks;
    DateTimeOffset endDate;
    bool isOpenHighPanel = false;
    std::array<Vec2, kPlaces> pos;
    Vec2 endPos;
    float timer = 1;
    TimeSpan updateSpan;
    bool isMoving = false;

protected:
    static void BuildPanel(const UiNode& body, CycleGiftPanelBase& panel,
                           Ref<UIPanel_CycleGiftSlot> (*addSlot)(const UiNode&, const std::string&));
    // The first opening ever, and what else an opening writes.
    virtual void MarkOpened() = 0;
    void SetHudDot();
    // Fills a place with a card; a card that does not exist shows an empty, taken place.
    void ShowCard(const Ref<UIPanel_CycleGiftSlot>& slot, int card, bool isCurrent, bool taken);
    void TakeState();
    void AnimationStepA();
    void AnimationStepB();
};

class UIPanel_CycleGift : public CycleGiftPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_CycleGift>& ui);
    CycleEventType ShownType() const override;
    CycleGiftEntryBase& Glue() const override;
    std::string PurchaseSaveID() const override;
    bool ShowsSpendingPoints() const override { return ShownType() == CycleEventType::Cycle2; }
    const char* Key() const override;
    // Lifts the panel above the crawl tower's play panel while that is open.
    void SetPanel();

protected:
    void MarkOpened() override;
};

class UIPanel_CycleGift_Special : public CycleGiftPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_CycleGift_Special>& ui);
    CycleEventType ShownType() const override { return CycleEventType::CycleSpecial; }
    CycleGiftEntryBase& Glue() const override;
    std::string PurchaseSaveID() const override { return "CycleGiftSpecial"; }
    const char* Key() const override;

protected:
    void MarkOpened() override;
};
