/*
 * Holds the balances and caps of the currencies and carries out credits, charges and refunds on
 * them. Init has to run first, because changes to a currency without an entry are ignored. Most
 * changes go through one of the two UpdateCurrencyAmount functions, which write the balance and
 * then call AnnounceChange to ask for a save and inform shop, notifications and analytics. Pay and
 * the Grant functions return a Receipt of what really moved and what was counted, and Refund uses
 * it to reverse both.
 */
#include "game/economy/currency/Currencies.h"

#include "game/core/module/Context.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/MDConsts.h"
#include "game/core/time/TimeStamp.h"
#include "game/economy/buffs/BuffImproveInfo.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/shop/Component_Kivo_BuildMenu.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/level/Level.h"
#include "game/level/LevelStates.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/services/notifications/UPushNotification.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Init gives these four an entry in currentShowCountDict; the HUD bars draw nothing for a currency
// that lacks one.
constexpr CurrencyID kShownCurrencies[] = {CurrencyID::Emblems, CurrencyID::Stone, CurrencyID::Energy,
                                           CurrencyID::Premium};
constexpr int kNewGameEnergyOverfill = 8;

int AddToBalance(int balance, int delta) {
    // The sum is made in 64 bits so that it cannot wrap: the largest int plus 10 stays the largest
    // int, and 5 less 8 gives 0.
    return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + delta, 0, std::numeric_limits<int>::max()));
}

int InitialGems() {
    constexpr int kDefault = 100;
    return Context::GetInstance()->GetData(MDConsts::SETTINGS__CONTEXT_KEY, "sttg/initialgemamount").AsInt(kDefault);
}

bool IsAreaInPlay() {
    const auto level = PlayLevel::ActiveLevel();
    return PlayState::InLevelOrHome() && level && level->State() != LevelStateID::Complete;
}

// The key under which the count of gems spent notes a charge.
constexpr const char* kGemsSpentKey = "gems_spent";

std::optional<GameActionTypeID> SpendActionOf(CurrencyID currency) {
    // A currency without an action here can still be charged, but CountSpent then counts nothing
    // for it.
    switch (currency) {
    case CurrencyID::Emblems: return GameActionTypeID::CoinSpend;
    case CurrencyID::Stone: return GameActionTypeID::OreSpend;
    case CurrencyID::Premium: return GameActionTypeID::CurrencySpend;
    case CurrencyID::Energy: return GameActionTypeID::EnergySpend;
    default: return std::nullopt;
    }
}

void GoToGemShop() {
    // The open panels go first; hiding them after the shop was shown would hide the shop as well.
    UIManager::Instance()->HideAllUI();
    PremiumShopSystem::Instance()->ShowPanel(false, "Currencies");
    ZoAnalyticsHelper::ia_analysis_action("ia_no_premium_toshop");
}

// The shop's daily strip, which waits for the guide, comes as the guide's play ends.
[[maybe_unused]] const bool kHearsTheGuide = (GuidePlayManager::OnPlayDone.Add(&Currencies::UpdateShopPips), true);

} // namespace

void Currencies::Init() {
    using enum CurrencyID;
    // The caps have to be set before the new game amounts below, which read them. Setting the
    // amounts to 0 creates the entries that later changes require.
    for (const CurrencyID currency :
         {Emblems, Stone, Premium, Energy, Life, Booster_Shovel, Booster_Bomb, Booster_Swapper}) {
        CurrencyCaps.Set(currency, Globals::CurrencyBaseStorageAmounts.Get(currency));
        CurrencyAmounts.Set(currency, 0);
    }
    // Energy starts above its cap: a base cap of 50 gives 58.
    const std::pair<CurrencyID, int> newGame[] = {{Emblems, 95},
                                                  {Stone, 30},
                                                  {Premium, InitialGems()},
                                                  {Energy, GetBaseCurrencyCaps(Energy) + kNewGameEnergyOverfill},
                                                  {Life, GetBaseCurrencyCaps(Life)},
                                                  {Booster_Shovel, k_Booster_Initial_Value_Shovel},
                                                  {Booster_Bomb, k_Booster_Initial_Value_Bomb},
                                                  {Booster_Swapper, k_Booster_Initial_Value_Swapper}};
    for (const auto& [currency, amount] : newGame)
        CurrencyNewGameAmounts.Set(currency, amount);

    CurrencyIconPrefabs.Set(Emblems, "Magic_Coin_Currency_Root");
    CurrencyIconPrefabs.Set(Stone, "Stone_Currency_Root");
    CurrencyIconPrefabs.Set(Premium, "Premium_Currency_Root");
    CurrencyIconPrefabs.Set(Energy, "Energy_Currency_Root");
    CurrencyIconPrefabs.Set(Life, "Icon_Currency_Life");
    for (const CurrencyID currency : kShownCurrencies)
        currentShowCountDict.Set(currency, 0);
}

void Currencies::SetNewGameData() {
    Log::Info("Setting New Game Data for all currencies.");
    // Overflow is allowed so that a starting amount above its cap is not cut. A reason is given
    // for gems alone, since SetCurrencyAmount reports no other currency.
    for (const auto& [currency, amount] : CurrencyNewGameAmounts)
        SetCurrencyAmount(currency, amount, true, currency == CurrencyID::Premium ? "NewGameData" : "");
    // The shown numbers jump to the new balances; otherwise the bars would count their way there
    // from the old ones.
    for (const CurrencyID currency : kShownCurrencies)
        currentShowCountDict.Set(currency, GetCurrencyAmount(currency));
    s_nextEnergyTime = TimeStamp(k_energyEveryNSeconds);
    // Saved last, so that the record holds the amounts and the energy time set above.
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
}

int Currencies::GetCurrencyAmount(CurrencyID currency) {
    return CurrencyAmounts.Get(currency, 0);
}

// Sets a balance outright, where UpdateCurrencyAmount adds to it. A negative request is logged and
// becomes 0.
void Currencies::SetCurrencyAmount(CurrencyID currencyType, int newAmount, bool allowOverflowOfCap,
                                   const std::string& reason) {
    if (!CurrencyAmounts.ContainsKey(currencyType))
        return;
    if (newAmount < 0) {
        GuiManager::ErrorMessage(
            Concat("Can't have a negative amount of currency: ", currencyType, " value requested: ", newAmount));
        newAmount = 0;
    } else if (const int cap = GetCurrencyCaps(currencyType); newAmount > cap) {
        // Above the cap three rules apply. Energy may overfill up to its own maximum, whatever the
        // flag says. Gems lift their cap to the new amount. The rest are cut to the cap unless
        // overflow is allowed: with a cap of 100, a request for 130 leaves 100, or 130 with the
        // flag.
        if (currencyType == CurrencyID::Energy) {
            newAmount = std::min(newAmount, k_MAX_OVERFILLED_ENERGY);
        } else if (currencyType == CurrencyID::Premium) {
            SetBaseCurrencyCaps(currencyType, newAmount);
        } else if (!allowOverflowOfCap) {
            GuiManager::ErrorMessage(
                Concat("Requesting a currency amount of : ", currencyType, " that exceeds the current cap: ", cap));
            newAmount = cap;
        }
    }

    // Taken after the limits and before the write, so it is the difference that really takes
    // effect.
    const int change = newAmount - GetCurrencyAmount(currencyType);
    CurrencyAmounts.Set(currencyType, newAmount);
    // What was credited or paid is saved with what it came from or bought.
    if (change != 0)
        SaveSet::Request();
    UpdateShopPips();
    UpdateShopBanners();
    if (currencyType == CurrencyID::Premium && !reason.empty())
        ZoAnalyticsHelper::Update_Currency_Premium(change, reason);
}

int Currencies::GetCurrencyCaps(CurrencyID currency) {
    const int base = GetBaseCurrencyCaps(currency);
    // A negative base means that the currency has no cap and is passed on unchanged. Only coins
    // and stone grow with the storage buff: a base of 200 with a buff of 0.25 gives 250.
    if (base < 0 || (currency != CurrencyID::Emblems && currency != CurrencyID::Stone))
        return base;
    const float buff = BuffImproveManager::Instance()->GetBuffValue(BuffImproveID::Dragon_Storage_Capacity);
    return buff == 0 ? base : Math::RoundToInt(static_cast<float>(base) * (1 + buff));
}

int Currencies::GetBaseCurrencyCaps(CurrencyID currency) {
    return CurrencyCaps.Get(currency, -1);
}

void Currencies::SetBaseCurrencyCaps(CurrencyID currency, int value) {
    // Changes existing caps only; a currency that Init did not set up gets none.
    if (IsCurrencyCaps(currency))
        CurrencyCaps.Set(currency, value);
}

void Currencies::RestoreOverfilledEnergy(int saved) {
    // Written straight to the table, because SetCurrencyAmount would cut a large saved value to
    // the overfill maximum. It can only raise the balance: a saved 80 replaces 50, a saved 30 does
    // not.
    if (CurrencyAmounts.ContainsKey(CurrencyID::Energy) && saved > GetCurrencyAmount(CurrencyID::Energy))
        CurrencyAmounts.Set(CurrencyID::Energy, saved);
}

bool Currencies::IsCurrencyCaps(CurrencyID currency) {
    return CurrencyCaps.ContainsKey(currency);
}

void Currencies::MakeSureCapIsAtLeast(CurrencyID currency, int cap) {
    SetBaseCurrencyCaps(currency, std::max(GetBaseCurrencyCaps(currency), cap));
}

void Currencies::UpdateCurrencyCap(CurrencyID currency, int delta, bool) {
    // Works on the base cap, without the buff, so that the bonus is not stored and then applied a
    // second time. With a least value of 100, a cap of 200 lowered by 150 is logged and ends at
    // 100.
    const int requested = GetBaseCurrencyCaps(currency) + delta;
    const int least = Globals::CurrencyBaseStorageAmounts.Get(currency);
    if (requested < least)
        GuiManager::ErrorMessage(Concat("Trying to reduce currency cap below the base starting value: ", currency,
                                        ". Request cap: ", requested));
    SetBaseCurrencyCaps(currency, std::max(requested, least));
    // The bars write the cap into their labels, so they are redrawn now.
    for (const auto& bar : Scenes::FindComponents<Component_CurrencyBar>())
        bar->RefreshInfo();
}

void Currencies::DEBUG_CheatCapTo(CurrencyID currency, int cap) {
    SetBaseCurrencyCaps(currency, cap);
    // Gems keep their balance even if it now exceeds the cap; other currencies are cut down to it.
    if (currency != CurrencyID::Premium && GetCurrencyAmount(currency) > cap)
        SetCurrencyAmount(currency, cap, false, "DEBUG_CheatCapTo");
}

void Currencies::UpdateLifeFromAppointment() {
    Log::Warning("'Life' currency is deprecated!");
}

int Currencies::UpdateCurrencyAmount(CurrencyID currency, int delta, const std::string& reason) {
    // Returns the part of a credit that found no room. For an unknown currency that is the whole
    // credit, and 0 for a charge.
    if (!CurrencyAmounts.ContainsKey(currency))
        return std::max(delta, 0);
    // A full store turns the credit away whole, before anything is written, saved or announced.
    if (currency != CurrencyID::Premium && delta > 0 && IsFull(currency))
        return delta;

    int balance = AddToBalance(GetCurrencyAmount(currency), delta);
    int overflow = 0;
    // Only credits are held to the cap. A charge on an overfilled balance just subtracts: 58
    // energy with a cap of 50, less 3, is 55.
    if (const int cap = GetCurrencyCaps(currency); delta > 0 && balance > cap) {
        if (currency == CurrencyID::Premium) {
            SetBaseCurrencyCaps(currency, balance);
        } else {
            // With 90 of 100, a credit of 30 fills the store and returns 20. Energy drops the
            // surplus and returns 0.
            overflow = currency == CurrencyID::Energy ? 0 : balance - cap;
            balance = cap;
        }
    }
    CurrencyAmounts.Set(currency, balance);
    AnnounceChange(currency, delta, reason, true);
    return overflow;
}

void Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(CurrencyID currency, int delta, const std::string& reason) {
    if (!CurrencyAmounts.ContainsKey(currency))
        return;
    // The cap is neither checked nor raised, even for gems; the balance is limited only by 0 and
    // the largest int.
    CurrencyAmounts.Set(currency, AddToBalance(GetCurrencyAmount(currency), delta));
    AnnounceChange(currency, delta, reason, false);
}

void Currencies::AnnounceChange(CurrencyID currency, int delta, const std::string& reason, bool refreshEnergyBars) {
    // What was credited or paid is saved with what it came from or bought, whoever changed the balance.
    if (delta != 0)
        SaveSet::Request();
    // The save has been asked for by now, so trouble in the shop, the notifications or the
    // analytics cannot come between a changed balance and its save.
    Log::Guard("currency change", [&] {
        UpdateShopPips();
        UpdateShopBanners();
        if (currency == CurrencyID::Energy)
            UPushNotification::SendPushEnergyFull();
        // Credits that respect the cap and ordinary charges make the energy bars write the real
        // balance at once; changes past the cap leave them to count up.
        if (currency == CurrencyID::Energy && refreshEnergyBars) {
            for (const auto& bar : Scenes::FindComponents<Component_CurrencyBar>())
                bar->RefreshInfoAbsolute();
        }
        if (delta > 0)
            ZoAnalyticsHelper::earnVirtualCurrency(EnumName(currency), reason, delta, GetCurrencyAmount(currency));
        else if (delta < 0)
            ZoAnalyticsHelper::spendVirtualCurrency(EnumName(currency), reason, -delta, GetCurrencyAmount(currency));
    });
}

int Currencies::Credit(CurrencyID currency, int delta, EnumEconEarnType creditType) {
    const int overflow = UpdateCurrencyAmount(currency, delta, ZoAnalyticsHelper::ConvertEarnType(creditType));
    // The statistics count credits, not their amounts.
    LevelStats& stats = LevelUtils::Stats();
    // A comparison adds 1 or 0, so one credit raises at most one of these. It is counted even if
    // the store was full and turned it away.
    stats.coinsEarned += currency == CurrencyID::Emblems;
    stats.stonesEarned += currency == CurrencyID::Stone;
    stats.gemsEarned += currency == CurrencyID::Premium;
    stats.lifeEarned += currency == CurrencyID::Life;
    return overflow;
}

Currencies::Receipt Currencies::Grant(CurrencyID currency, int amount, const std::string& reason) {
    const int before = GetCurrencyAmount(currency);
    if (amount > 0)
        UpdateCurrencyAmount(currency, amount, reason);
    // The receipt is the measured difference, not the amount asked for. With 90 of 100, a grant of
    // 30 gives a receipt of 10, so that a refund does not take 20 the player never got.
    return Receipt(currency, GetCurrencyAmount(currency) - before);
}

Currencies::Receipt Currencies::Grant(CurrencyID currency, int amount, EnumEconEarnType creditType, Ref<DrawnObject>,
                                      const Shared<PremiumCurrencyPackDefinition>&, const std::string&) {
    const int before = GetCurrencyAmount(currency);
    // Goes through Credit, so unlike the grant with a plain reason it also counts in the level
    // statistics.
    if (amount > 0)
        Credit(currency, amount, creditType);
    return Receipt(currency, GetCurrencyAmount(currency) - before);
}

Currencies::Receipt Currencies::GrantPastCap(CurrencyID currency, int amount, const std::string& reason) {
    const int before = GetCurrencyAmount(currency);
    if (amount > 0)
        UpdateCurrencyAmount_CanBiggerThanCapacity(currency, amount, reason);
    return Receipt(currency, GetCurrencyAmount(currency) - before);
}

void Currencies::GrantToFull(CurrencyID currency, const std::string& reason) {
    // The missing amount is measured against the cap with its buff, and a full store is left alone
    // so that the difference cannot be negative.
    if (!IsFull(currency))
        UpdateCurrencyAmount(currency, GetCurrencyCaps(currency) - GetCurrencyAmount(currency), reason);
}

void Currencies::GrantToFull(CurrencyID currency, EnumEconEarnType creditType, Ref<DrawnObject>) {
    if (IsFull(currency))
        return;
    Credit(currency, GetCurrencyCaps(currency) - GetCurrencyAmount(currency), creditType);
    if (currency == CurrencyID::Energy)
        EffectManager::CreateMainFaceFlyingEffect(currency);
}

bool Currencies::GrantOnce(const std::string& mark, CurrencyID currency, int amount, const std::string& reason) {
    // The callback answers true whatever amount Grant could fit in, so a full store does not count
    // as a failed grant.
    return SaveSet::GrantOnce(mark, [&] {
        Grant(currency, amount, reason);
        return true;
    });
}

void Currencies::Refund(const Receipt& receipt, const std::string& reason) {
    // The sign turns the move around: a payment of 30 is held as -30 and gives 30 back, a grant of
    // 10 takes 10 away. The cap is ignored, because the store may have filled up since and part of
    // the refund would be lost.
    if (receipt.m_moved != 0)
        UpdateCurrencyAmount_CanBiggerThanCapacity(receipt.m_currency, -receipt.m_moved, reason);
    TakeBackCounts(receipt.m_counted);
}

std::optional<Currencies::Receipt> Currencies::Pay(const Price& price, const std::function<bool()>& grant) {
    // A price of 0 skips the check, so something free can be had even where CanAfford refuses gems
    // altogether.
    if (price.cost > 0 && !CanAfford(price.currency, price.cost))
        return std::nullopt;
    bool granted = true;
    int moved = 0;
    SpentCounts counted;
    SaveSet::Together([&] {
        // The goods come before the charge: if the grant refuses, nothing has been taken and the
        // caller gets no receipt. An empty grant is allowed and simply charges.
        if (grant && !(granted = grant()))
            return;
        // Read after the grant, which may itself change this currency. Paying 30 and being granted
        // 10 of the same still gives a receipt of -30, the price alone.
        const int before = GetCurrencyAmount(price.currency);
        counted = price.spendType ? Charge(price.currency, price.cost, *price.spendType)
                                  : Charge(price.currency, price.cost, price.reason);
        moved = GetCurrencyAmount(price.currency) - before;
        SaveSet::Request(0);
    });
    if (!granted)
        return std::nullopt;
    return Receipt(price.currency, moved, std::move(counted));
}

// First half of a payment in two steps. The balance falls now, but the spending is not counted
// until SettlePrice; ReturnPrice gives the money back instead if the purchase falls through.
bool Currencies::AskPrice(CurrencyID currency, int cost, const std::string& reason) {
    if (cost > 0 && !CanAfford(currency, cost))
        return false;
    Take(currency, cost, reason);
    return true;
}

void Currencies::SettlePrice(CurrencyID currency, int cost) {
    // The counts are not kept, so a settled price has no receipt from which they could be taken
    // back.
    CountSpent(currency, cost);
}

void Currencies::ReturnPrice(CurrencyID currency, int cost, const std::string& reason) {
    // Ignores the cap, so the player gets the full price back even if the store has filled up in
    // the meantime.
    if (cost > 0)
        UpdateCurrencyAmount_CanBiggerThanCapacity(currency, cost, reason);
}

Currencies::SpentCounts Currencies::Charge(CurrencyID currency, int delta, const std::string& reason) {
    Take(currency, delta, reason);
    return CountSpent(currency, delta);
}

void Currencies::Take(CurrencyID currency, int delta, const std::string& reason) {
    // Only positive amounts are taken; a negative price would otherwise turn into a credit.
    if (delta > 0)
        UpdateCurrencyAmount(currency, -delta, reason);
}

Currencies::SpentCounts Currencies::CountSpent(CurrencyID currency, int delta) {
    if (delta <= 0)
        return {};
    const std::optional<GameActionTypeID> action = SpendActionOf(currency);
    if (!action)
        return {};
    // Everything noted while this runs ends up in the returned list, which Pay puts into its
    // receipt so that Refund can undo the counting.
    return Counting([&] {
        if (currency == CurrencyID::Premium) {
            InnerMetrics::SetGemsSpent(InnerMetrics::GemsSpent() + delta);
            NoteCounted(kGemsSpentKey, delta);
        }
        // The day's goals are the camp's; a charge before the camp stands counts for the others only.
        if (currency != CurrencyID::Energy && DailyGoalsManager::Exists())
            NoteCounted(DailyGoalsManager::Instance()->RegistSpendAction(*action, delta));
        // Raised inside the counting run, so a listener that calls NoteCounted has its share
        // written on the same receipt.
        OnSpent.Raise(*action, delta);
    });
}

Currencies::SpentCounts Currencies::Counting(const std::function<void()>& counts) {
    struct Scope {
        // Swaps in an empty list and keeps the outer one, if there is one. The destructor puts it
        // back, also when a counter throws.
        std::optional<SpentCounts> outer = std::exchange(s_counting, SpentCounts());
        ~Scope() { s_counting = std::move(outer); }
    };
    // A run inside another notes for itself alone: its receipt is its own, and a refund of the outer one leaves it.
    Scope scope;
    counts();
    // The result is moved out before the scope ends; only then does the destructor put the outer
    // list back into s_counting.
    return std::move(*s_counting);
}

void Currencies::NoteCounted(SpentCounts counted) {
    for (auto& [key, added] : counted)
        NoteCounted(std::move(key), added);
}

void Currencies::NoteCounted(std::string key, int added) {
    // Outside a counting run there is no list and the note is dropped. Amounts of 0 or less are
    // not noted, as there would be nothing to take back.
    if (s_counting && added > 0)
        s_counting->emplace_back(std::move(key), added);
}

void Currencies::TakeBackCounts(const SpentCounts& counted) {
    for (const auto& [key, added] : counted) {
        // The gem total has its own key; other keys are handed to the daily goals if these exist.
        // The total stops at 0: taking 30 back from 20 leaves 0.
        if (key == kGemsSpentKey)
            InnerMetrics::SetGemsSpent(std::max(0, InnerMetrics::GemsSpent() - added));
        else if (DailyGoalsManager::Exists())
            DailyGoalsManager::Instance()->TakeBackSpent(key, added);
        // Raised for each key, the gem key included, so listeners must pick out the ones they
        // noted themselves.
        OnSpentTakenBack.Raise(key, added);
    }
}

Currencies::SpentCounts Currencies::Charge(CurrencyID currency, int delta, EnumEconSpendType spendType) {
    return Charge(currency, delta, ZoAnalyticsHelper::ConvertSpendType(spendType));
}

bool Currencies::CanAfford(CurrencyID currencyType, int cost) {
    // Where purchases are not allowed gems are refused at any cost, even 0, which is why Pay and
    // AskPrice test for a positive cost first.
    return (currencyType != CurrencyID::Premium || PlayState::CanMakePurchase()) &&
           GetCurrencyAmount(currencyType) >= cost;
}

bool Currencies::CanAffordOrTip(CurrencyID currencyType, int cost, Action<> confirmCB) {
    // A player who may not buy gets a plain refusal here, with no dialog and no shortfall
    // reported.
    if (currencyType == CurrencyID::Premium && !PlayState::CanMakePurchase())
        return false;
    if (CanAfford(currencyType, cost))
        return true;
    // Gems open the dialog, coins show a tip, and the other currencies give no message. The
    // callback is used for gems alone and is dropped otherwise.
    if (currencyType == CurrencyID::Premium)
        ShowNotEnoughPremiumCurrency(false, false, std::move(confirmCB));
    else if (currencyType == CurrencyID::Emblems)
        Toast::ShowTip("TaskResult/LessGold", InfoTextColorID::Red, TextTypeID::LocKey);
    ReportShortfall(currencyType);
    return false;
}

void Currencies::ReportShortfall(CurrencyID currency) {
    if (currency == CurrencyID::Emblems)
        ZoAnalyticsHelper::ia_analysis_action("ia_coins_lack");
    else if (currency == CurrencyID::Stone)
        ZoAnalyticsHelper::ia_analysis_action("ia_stone_lack");
    else if (currency == CurrencyID::Premium)
        ZoAnalyticsHelper::ia_analysis_action("ia_gems_lack");
}

void Currencies::ShowNotEnoughPremiumCurrency(bool, bool, Action<> confirmCB) {
    using Script = ScriptLocalization::Script;
    using Presets = ModalGeneric1ButtonDefinition::Presets;
    constexpr UIShowLayer kLayer = UIShowLayer::PopupFront;
    // Where purchases are not allowed the dialog only explains this, without the button that leads
    // to the shop.
    if (!PlayState::CanMakePurchase()) {
        UIManager::Instance()->ShowUI(Presets::Simple1Button(Script::Dialog_CannotSpendGemsChild_Title(),
                                                             Script::Dialog_CannotSpendGemsChild_Body(), kLayer));
        return;
    }
    const auto onClosed = [] { ZoAnalyticsHelper::ia_analysis_action("ia_no_premium_close"); };
    // A caller's callback takes the place of the default action, which closes the open panels and
    // shows the gem shop.
    UIManager::Instance()->ShowUI(Presets::Simple1Button(Script::Dialog_NotEnoughGems_Title(),
                                                         Script::Dialog_NotEnoughGems_Body(),
                                                         ScriptLocalization::Get("UI/Btn/BuyGem"), true, onClosed,
                                                         kLayer, confirmCB ? confirmCB : Action<>(GoToGemShop)));
}

void Currencies::UpdateShopPips() {
    // Balances also change while a save loads or a level is over, when the shop buttons should be
    // left alone.
    if (!IsAreaInPlay() || PlayState::InWorld() || PlayState::isInLoadingScene())
        return;
    Component_Kivo_ShopMenu::RefreshShopCountButtonAndPips();
    Component_Kivo_BuildMenu::RefreshBuildCountButtonAndPips();
    Component_Kivo_TimedShopMenu::RefreshCountButtonAndPips();
}

void Currencies::UpdateShopBanners() {
    if (!IsAreaInPlay() || !PlayState::InAHomeArea())
        return;
    // Passes on whether coins and stone are full, so listeners need not work out the caps
    // themselves.
    OnStoresLookedAt.Raise(IsFull(CurrencyID::Emblems), IsFull(CurrencyID::Stone));
}

Shared<MatchObjectDefinition>
Currencies::GetCurrencyObjectEqualToOrLessThan(const std::vector<Shared<MatchObjectDefinition>>& defs, int amount) {
    Shared<MatchObjectDefinition> best;
    for (const auto& definition : defs) {
        // Finds the strongest object that the amount still covers: of strengths 1, 5 and 20, an
        // amount of 12 picks 5. On a tie the earlier one stays, and if none fits the result is
        // null.
        if (definition->Strength <= static_cast<float>(amount) && (!best || definition->Strength > best->Strength))
            best = definition;
    }
    return best;
}
