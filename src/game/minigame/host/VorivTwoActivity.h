#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/currency/Currencies.h"
#include "game/minigame/engine/Activity1System.h"
#include "game/minigame/host/VorivTwoActivityConfig.h"
#include "game/sdk/social/ActivityBases.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"

class PremiumCurrencyPackDefinition;

namespace Oxa {
class Timer_DeadTime;
}

// The board panel as the mini-game's rules reach it while it is open: its controller, whether the board is played,
// its redraws held while rewards fly to it, and the parts that it shows anew.
class VorivTwoBoardView {
public:
    virtual MiniGame::VorivTwo::VorivController* Controller() const = 0;
    // False from the moment the board is left, while the panel waits for the scene load.
    virtual bool OnBoard() const = 0;
    virtual void HoldRefresh(bool held) = 0;
    virtual void RefreshGems() = 0;
    virtual void RefreshRewardBox() = 0;
    virtual void RefreshEnergy() = 0;

protected:
    ~VorivTwoBoardView() = default;
};

// The main game's side of the merge garden: opens its timed event by the window document, starts the engine once a
// run, builds the running occurrence from its documents and text assets, feeds rewards into it and saves its progress.
class VorivTwoActivity : public SingletonClass<VorivTwoActivity> {
public:
    using Activity1System = MiniGame::VorivTwo::Activity1System;
    using VorivRewardItem = MiniGame::VorivTwo::VorivRewardItem;
    using VorivController = MiniGame::VorivTwo::VorivController;

    // Camps of this power or less see no event.
    static constexpr int kMinHomePower = 25;
    static constexpr const char* kBoardPanelKey = "Vgui/UIPanel_VorivTwo";

    // Answered by the board panel as the program starts: the board that is open, none while it is shut. Ask it at
    // each use rather than keep it.
    static inline std::function<VorivTwoBoardView*()> OpenBoard;
    static VorivTwoBoardView* FindOpenBoard() { return OpenBoard ? OpenBoard() : nullptr; }

    void InitActivity(bool reload = false);
    // Closes the event once its end has passed.
    void RefreshActivityState();
    void SaveAllData(bool upload);
    // The one road for the main game's rewards into the garden: energy to the store, anything else into the level's
    // reward box.
    void AddReward(const std::string& levelName, const VorivRewardItem& rewardItem, bool refreshUI,
                   VorivController* vorivController);

    // The sale of the item selected on that board: the item off it, its worth in coins as far as the cap takes them.
    // The receipt is what the sale brought, which `TakeBackSale` takes back, whole and counting nothing as spent,
    // as the item goes back.
    static Currencies::Receipt SellSelected(VorivController& controller, int worth);
    static void TakeBackSale(const Currencies::Receipt& sale);
    // The garden's purchases for gems, which its panels call: each one spend, false with nothing done when the gems
    // fall short. The energy shop's first card (`card` 0) gives 100 energy at the hour's rising price, the second 500
    // at `kEnergyCard2Cost`; an item of the shop goes into the reward box of that board's level, one less in stock.
    bool BuyEnergyCard(int card);
    // The garden's energy that its panels hand out: the energy of an item collected on the board, and the ad's
    // reward of the energy popup (`kAdEnergy`), each a grant of its claim.
    static void ClaimCollectedEnergy(int amount);
    static void ClaimAdEnergy();
    static constexpr int kAdEnergy = 25;
    bool BuyShopItem(const std::string& prefabName, bool first, VorivController* controller);
    // The selected item's bubble opened, or its pack unlocked, for `cost` gems.
    static bool BuyUnlock(const Shared<MiniGame::VorivTwo::VorivItemData>& selected, VorivController& controller,
                          int cost);
    // The selected item's cooldown cleared for `cost` gems.
    static bool BuyClearedCooldown(const Shared<MiniGame::VorivTwo::VorivItemData>& selected,
                                   MiniGame::VorivTwo::VorivMapData& map, int cost);

    // The pack on offer and the energy shop's stock.
    void LoadData();
    void SaveData();
    void RefreshPack(bool force);
    void GivePackReward(const Shared<PremiumCurrencyPackDefinition>& packDefinition);
    // The configuration of the pack on offer; none when the id matches neither pack.
    Shared<PackConfig> CurrentPackConfig() const;

    // The energy shop's hourly stock, by the device clock.
    static constexpr int kEnergyCard2Cost = 95;
    // 10, 20, then 40 gems for 100 energy within the hour.
    int EnergyCard1Cost() const { return buyCount < 1 ? 10 : buyCount < 2 ? 20 : 40; }
    void RefreshEnergyPackData(VorivController* controller);
    // True when the hour is up.
    bool EnergyPackDataDue() const;
    std::string GetFixedCard() const;
    OrderedMap<std::string, int> GetRandomCard(VorivController* controller) const;
    void SaveData_EnergyPack();
    // What gems buy when they are short: the pack on offer, on the board of that controller.
    void OpenCurrentPack(VorivController* controller);

    bool IsOpen() const { return activityState == ActivityModuleState::Success; }
    // Before the occurrence's start: the notice period.
    bool IsNotice() const;

    std::optional<VorivTwoActivityConfigs> openConfig;
    Shared<Activity1System> activityPart1;
    Shared<ActivityEventConfig1> activityEventConfig1;
    std::string currentPackID;
    DateTimeOffset packEndDate = DateTimeOffset::MinValue();
    DateTimeOffset refreshTime = DateTimeOffset::MinValue();
    int buyCount = 0;
    std::string firstCardPrefabData;
    int firstCardCount = 0;
    OrderedMap<std::string, int> shopPrefabData;
    ActivityModuleState activityState = ActivityModuleState::None;

private:
    void OnOpenConfig(const std::string& text, bool reload);
    // The window document; one that does not read leaves the windows read before.
    void ParseOpenConfig(const std::string& text);
    void CalculateActivity(bool reload);
    void OnEventConfig(const std::string& text, const VorivTwoActivityConfig& event, DateTimeOffset notice,
                       DateTimeOffset start, DateTimeOffset end, bool reload);
    void OnTaskSystemReady();
    void Fail();
    void InitEngine();

    bool isInit = false;
    bool isLoading = false;
    bool askedAtHome = false;
    Shared<Oxa::Timer_DeadTime> packEndPackTimer;
};
