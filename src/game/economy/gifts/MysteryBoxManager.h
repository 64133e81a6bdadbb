#pragma once

#include "game/core/patterns/Singleton.h"

class MysteryBoxCheats;
class PremiumCurrencyPackDefinition;
class RewardItem;

// The lucky draw: tickets buy single or ten draws from a weighted pool while the event's window runs; one free single
// draw per window after an ad; the tenth draw after nine without a special reward brings one; at most 999 draws a
// day. "mysteryBoxPack" holds the pool and the window, "mysteryBoxTicket" the ticket packs; without both it stays
// hidden. Its state is kept under "MysteryBox_*" in the SDK's store.
// Its tickets are a balance of the wallet's kind (docs/economy.md, One wallet): they change only through its ways in,
// each saved as it is made, and their raw set is private. A draw spends them (`PlayDice`, through `UseTicket`); a claim
// grants them
// (`GainTicket`), a pack of the ticket shop with its count (`DeliverTicketPack`, `ClaimFreePack`). The tests set them
// outright through `MysteryBoxCheats`.
class MysteryBoxManager : public SingletonClass<MysteryBoxManager> {
    friend class MysteryBoxCheats;

public:
    static constexpr const char* PanelKey = "Kivo/MysteryBox/UIPanel_MysteryBox";
    static constexpr const char* PoolKey = "Kivo/MysteryBox/UIPanel_MysteryBoxPool";
    static constexpr const char* ShopKey = "Kivo/MysteryBox/UIPanel_MysteryBoxTicketShop";
    static constexpr const char* DrawAnimKey = "Kivo/MysteryBox/UIPanel_MysteryBox_DrawAnim";
    static constexpr const char* DrawCardKey = "Kivo/MysteryBox/UIPanel_MysteryBox_DrawCard";
    static constexpr const char* TicketName = "MysteryBoxTicket";
    static constexpr const char* PackSaveIdPrefix = "MysteryBox_Pack_";
    static constexpr int kDailyDrawLimit = 999;
    static constexpr int kPityDraws = 9;
    static constexpr int kOpenPower = 20;

    struct RewardData {
        // "name,count": the name before the first comma and the count after it.
        Shared<RewardItem> GetReward() const;

        int id = 0;
        std::string rewardStr;
        int weight = 0;
        bool isSpReward = false;
        int rarity = 0;
    };
    struct MysteryBoxConfig {
        std::string openTime;
        std::string endTime;
        std::vector<RewardData> poolsList;
    };
    struct MysteryBoxTicketData {
        bool IsFree() const { return gemNum == 0 && billingID == 0; }

        int gemNum = 0;
        int ticketNum = 0;
        int billingID = 0;
        int limitTime = 0;
    };
    struct MysteryBoxTicketPackConfig {
        std::optional<std::vector<MysteryBoxTicketData>> ticketDataList;
    };

    // Reads both values once a run. A value that is no JSON leaves the feature unconfigured for the run.
    void LoadRemoteConfig();
    // Forgets what was read, as a new run would, and reads again.
    void Debug_ReloadConfig();
    void ShowOrHideBtn(bool forceHide);
    bool IsValid();
    void SetUpdate();
    std::string GetCountDownTime();
    void RefreshPip();
    bool HasWatchADThisTime();
    // One draw of the pool, by the pity rule first.
    Shared<RewardItem> PlayDice();
    // A batch of `times` draws for tickets, or the waiting free draw; false when refused.
    bool PlayDice(int times, std::vector<Shared<RewardItem>>& rewards);
    void TempSaveReward(std::vector<Shared<RewardItem>> rewards);
    std::vector<Shared<RewardItem>> GetTempSaveReward();
    void CheckSaveAndSend();
    void OpenDrawAnimPanel();
    void OpenPackPanel();
    void OpenPanel();
    // A grant of tickets for a claim, saved; nothing for an amount below 1. The claim's once-only mark is the caller's
    // record, saved with them.
    void GainTicket(int amount, const std::string& reason);
    // A spend of tickets, saved; nothing for an amount below 1 or above the tickets held, so they never fall below 0.
    void UseTicket(int amount);
    // A pack of the ticket shop delivered: its tickets and one more of its count, in one save. The order's ledger is
    // its once-only mark.
    void DeliverTicketPack(const std::string& saveId, int tickets);
    // The ticket shop's free pack claimed: one ticket and one more of its count, in one save. False, with nothing
    // given, for a product that is no free pack of tickets, or a pack whose limit is claimed.
    bool ClaimFreePack(const PremiumCurrencyPackDefinition& product);
    // A pack of tickets that costs neither gems nor money.
    static bool IsFreePack(const PremiumCurrencyPackDefinition& product);
    // How often the ticket shop's pack of this save id was bought, and one more: counted as its tickets are given, in
    // the save that holds them, whoever asked for the order.
    static int PackBought(const std::string& saveId);
    static void CountPackBought(const std::string& saveId);
    float GetDrawProbability(const RewardData& entry) const;
    bool IsSpReward(const std::string& name) const;
    std::string GetSpRewardName() const;
    int GetSpRewardID() const;
    Shared<RewardItem> GetRewardByID(int id) const;
    const std::vector<RewardData>& GetPoolsList() const;
    const std::vector<MysteryBoxTicketData>& GetTicketPacks() const;
    bool HasConfig() const { return m_pool && m_tickets; }
    DateTime OpenTime();
    DateTime EndTime();
    // The catalogue products of the ticket shop, by pack.
    std::vector<Shared<PremiumCurrencyPackDefinition>> MakeTicketProducts() const;

    // Pending rewards are "name,count" pairs joined by ";", the newest first; a piece that does not pair is dropped.
    static std::vector<Shared<RewardItem>> ParsePending(const std::string& text);

    int GetTicketAmount() const;
    bool GetFreeDrawState() const;
    void SetFreeDrawState(bool waiting);
    DateTime GetWatchADTime();
    void SetWatchADTime(DateTime time);
    int GetDrawTimes() const;
    void SetDrawTimes(int times);
    DateTime GetLastDrawTime() const;
    void SetLastDrawTime(DateTime time);
    int GetAccumulateTimes() const;
    void SetAccumulateTimes(int times);
    DateTime GetLastEndTime() const;
    void SetLastEndTime(DateTime time);
    int GetQuotaPackBuyTimes() const;
    void SetQuotaPackBuyTimes(int times);
    int GetPackLayer() const;
    void SetPackLayer(int layer);
    void CheckPackLayer() { SetPackLayer(0); }

    // A purchase limit by pay id, beside the shop's own count by save id.
    int GetPackLimitTime(int billingID) const;
    int GetPackBuyTimes(int billingID) const;
    void AddPackBuyTimes(int billingID);
    int GetPackLeftTimes(int billingID) const { return GetPackLimitTime(billingID) - GetPackBuyTimes(billingID); }
    bool CheckIfCanBuyPack(int billingID) const;

    Event<> onEventEnd;

    // The HUD's entry of the draw: its button, its pip and its countdown.
    struct HudParts {
        Ref<SceneObject> button;
        Ref<SceneObject> pip;
        Ref<Label> countdown;
    };
    // What the HUD answers as it stands up: its entry, or none while there is no HUD.
    static inline std::function<std::optional<HudParts>()> HudEntry;
    // What the HUD hears when the entry shows or hides: it lays its column out again.
    static inline Event<> OnButtonShownChanged;

private:
    void SetTicketAmount(int amount);
    void CheckIfNeedRefresh();
    void Reset();
    bool BindWidgets();

    std::optional<MysteryBoxConfig> m_pool;
    std::optional<MysteryBoxTicketPackConfig> m_tickets;
    bool m_loaded = false;
    std::optional<DateTime> m_openTime;
    std::optional<DateTime> m_endTime;
    std::optional<DateTime> m_watchAdTime;
    Ref<SceneObject> m_button;
    Ref<SceneObject> m_pip;
    Ref<Label> m_countdown;
};

// An entry button of the lucky draw: a countdown and a pip. The HUD uses its own entry. The grid it stands in lays
// itself out again when it is shown or hidden.
class Icon_MysteryBox : public Component {
public:
    Icon_MysteryBox() {
        refreshState.push_back([] {});
    }
    void Show() { Object()->SetActive(true); }
    void Hide() { Object()->SetActive(false); }
    void SetText(const std::string& text);
    void Refresh() {}

    static inline std::vector<Action<>> refreshState;
    Ref<Label> countdown;
    Ref<SceneObject> pip;
};
