#pragma once

#include "game/economy/gifts/MysteryBoxManager.h"
#include "game/economy/gifts/UIPanelData_MysteryBoxTicketShop.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class RewardItem;
class UI_PushPack_CardItem;
struct BillingPriceInfo;

// The lucky draw: tickets held, one or ten draws, the free draw by an ad, and the day's draws.
class UIPanel_MysteryBox : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_MysteryBox>& ui);
    void OnShowBegin() override;
    void OnClick_DrawOneBtn() { Draw(1); }
    void OnClick_DrawTenBtn() { Draw(10); }
    void OnClick_WatchAD();
    void ClickDetail();
    void ClickShop();
    void RefreshTickets();
    void RefreshDrawLimits();

    Ref<Label> countdownLabel, ticketLabel, dayLimitLabel, drawOneLabel, drawTenLabel;
    Ref<SceneObject> adContainer;

private:
    void Draw(int times);
};

// One reward of the pool: its frame by rarity, its count and its chance.
class UI_MysteryBoxPoolItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_MysteryBoxPoolItem>& ui);
    void SetInfo(const MysteryBoxManager::RewardData& entry);

    Ref<Component_Kivo_DrawnObjectIcon> icon;
    std::array<Ref<SceneObject>, 5> frames;
    Ref<Label> probabilityLabel, countLabel;
};

// Every reward of the pool, four to a row.
class UIPanel_MysteryBoxPool : public PopupUIBase {
public:
    static constexpr int kPerRow = 4;
    static constexpr int kRows = 6;

    static void Build(PanelBuilder<UIPanel_MysteryBoxPool>& ui);
    void OnShowBegin() override;

    Ref<Label> description;
    std::vector<Ref<SceneObject>> rows;
    std::vector<Ref<UI_MysteryBoxPoolItem>> slots;
};

// The ticket packs, each bought up to its limit; a free pack adds one ticket a claim.
class UIPanel_MysteryBoxTicketShop : public PopupUIBase {
public:
    static constexpr int kCards = 4;

    static void Build(PanelBuilder<UIPanel_MysteryBoxTicketShop>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnShowBegin() override;
    void Update() override;

    Ref<Label> countdownLabel;
    std::vector<Ref<UI_PushPack_CardItem>> cards;

private:
    void SetPackItem();
    void Buy(int index);
    void MarketPaymentCB(const BillingPriceInfo& info);
    // Closes the shop for the draw's panel, when the shop is open.
    static void BackToTheDraw();

    std::vector<MysteryBoxManager::MysteryBoxTicketData> m_packs;
    std::vector<Shared<PremiumCurrencyPackDefinition>> m_definitions;
    std::vector<std::string> m_payIds;
    DateTime m_end;
    bool m_counting = false;
    float m_tick = 1;
};

// A drawn card: its back, a flip of 0.8 s, then the reward with a glow, and a gold glow for a special one.
class UI_MysteryBox_DrawCard : public UIBase {
public:
    static constexpr float kFlipSeconds = 0.8f;

    static void Build(PanelBuilder<UI_MysteryBox_DrawCard>& ui);
    void SetInfo(const Shared<RewardItem>& reward);
    void StartAnime();
    void SecondAnime();

    Ref<SceneObject> back, face, glow, specialGlow;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<Label> countLabel;
    Shared<RewardItem> reward;
};

// The drawn cards: dealt out, then flipped one by one at a tap; the next tap closes it.
class UIPanel_MysteryBox_DrawAnim : public PopupUIBase {
public:
    static constexpr int kCards = 10;

    static void Build(PanelBuilder<UIPanel_MysteryBox_DrawAnim>& ui);
    void OnShowEnd() override;
    void OnDisable() override;
    void ClickCloseBtnEvent() override;
    void MainAction();
    // Where card `index` of a deal of `count` comes to rest.
    static Vec2 TargetOf(int index, int count);

    Ref<Label> header, tip;
    std::vector<Ref<UI_MysteryBox_DrawCard>> placedCards;
    std::vector<Ref<UI_MysteryBox_DrawCard>> cardsInUse;
    bool isShowAnim = false;
    bool isShowCard = false;

private:
    void CreateCard();
    Routine FlipAll();
};
