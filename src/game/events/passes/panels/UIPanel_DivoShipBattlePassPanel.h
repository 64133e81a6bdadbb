#pragma once

#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class PriceButton;
class UIPanel_LeagueBattlePassLevelSlot;
struct BillingPriceInfo;

// One reward of the ship pass's track: a free one above the row numbers, or a gold one below them.
class DivoShipBattlePassSlot : public Component {
public:
    static constexpr float kSize = 120;
    static constexpr float kDimmed = 0.5f;
    static constexpr float kDimmedCount = 0.6f;

    static void Build(PanelBuilder<DivoShipBattlePassSlot>& ui);
    // An empty name shows an empty slot, as for a row that the configuration lacks.
    void SetInfo(const std::string& prefabName, int count, bool isBlend, bool isLock);
    void SetCompleted();

    Ref<Widget> back;
    Ref<Label> countLabel;
    Ref<SceneObject> lockObj;
    Ref<SceneObject> okObj;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<DrawnObject> drawnObject;

private:
    void ShowInfo() const;
    void SetLook(float alpha, float countAlpha);
};

// The ship pass's panel: what the ship asks for now and the button that hands it over, the fourteen rows of free and
// gold rewards on a track, the cycle's or the rest's countdown and the gold pass for sale. At the end of an
// unfinished cycle it shows that cycle and sells its missed rows for gems, one after another.
class UIPanel_DivoShipBattlePassPanel : public PopupUIBase {
public:
    static constexpr int kRows = DivoShipBattlePassManager::k_exchangesPerSeason;
    static constexpr const char* kGreenSprite = "Leaf Button Green";
    static constexpr const char* kGreySprite = "Leaf Button grey";
    static constexpr float kRowStep = 0.074f;
    static constexpr float kFirstRow = 0.03f;

    using Record = DivoShipBattlePassManager::DivoShipBattlePassData;

    static void Build(PanelBuilder<UIPanel_DivoShipBattlePassPanel>& ui);
    static Ref<UIPanel_DivoShipBattlePassPanel> FindOpen();
    // How far along the track the rows reach: `reached` rows, and the part `exchange` of the current exchange.
    static float TrackValue(int reached, float exchange);

    void OnCreate() override;
    void InitPanel() override;
    void OnRefresh() override;
    void OnHideBegin() override;
    void Update() override;
    void ForceRefresh();
    void Close();
    void ExchangeEvent();
    void PayEvent();
    void Pay_LastEvent();
    void MarketPaymentCB_Pass(const BillingPriceInfo& info);

    Ref<Label> lbl_title, lbl_tip1, lbl_tip2, lbl_leftdownTime;
    Ref<SceneObject> clostBtn;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<Button> exchangeBtn;
    Ref<Label> lbl_exchange;
    std::string exchangeSprite;
    Ref<PriceButton> payBtn;
    Ref<Label> lbl_pay;
    Ref<PriceButton> pay_lastBtn;
    Ref<Label> lbl_last_pay;
    Ref<ScrollView> levelScrollView;
    Ref<Slider> levelSlider;
    Ref<Slider> slider;
    Ref<Label> lbl_slider;
    std::vector<Ref<UIPanel_LeagueBattlePassLevelSlot>> levelsUISprites;
    std::vector<Ref<DivoShipBattlePassSlot>> upUIItems;
    std::vector<Ref<DivoShipBattlePassSlot>> downpUIItems;

    // The record shown: the live one, or on the end-of-cycle screen the ended cycle's.
    Record& nowData() const;
    bool showsEndedCycle = false;
    bool isEndState = false;
    int nowIndex = 0;
    bool isallow = false;
    bool isColding = false;
    bool isAllFinish = false;
    bool isColseByNoGems = false;
    float timer = 1;

private:
    static Ref<DivoShipBattlePassManager> Pass() { return DivoShipBattlePassManager::Instance(); }
    // False when the panel closed itself.
    bool ChooseRecord();
    float ShowExchange();
    void ShowGiveButton();
    void SetExchangeSprite(const char* sprite);
    void ShowLastPrice(int row);
    void ShowEndRowsDone();
    void ShowIconInfo() const;
    void LeaveForGemShop();

    std::string m_iconPrefab;
};
