#!/bin/bash
# The ways into the wallet, planted against one at a time: code outside the wallet that changes a balance another way
# (the currencies, the garden's energy, the lucky draw's tickets, the events' points, the tidying props) must not
# compile, and the wallet's check (tools/check_wallet.py) must name a panel that builds a spend, grants or changes a
# balance (by any name it gives the wallet), a door used where it does not belong and a balance's saved key written past
# its owner, on a copy of the game's sources. What keeps to the ways in must pass both.
# Usage: planted_wallet.sh <source root> <build folder>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/judge.bash"
status=0

# The type: each planted call from outside the wallet must fail to compile as private; the ways in compile.
# Each planted function sees what every file of the game sees (the build's precompiled header, read as text here) and
# the headers of the balances, compiled once into a header of its own.
src=$1
build=$2
{
    cat "$build/CMakeFiles/game.dir/cmake_pch.hxx"
    printf '#include "game/%s"\n' economy/currency/Currencies.h economy/spend/Spend.h \
        economy/gifts/MysteryBoxManager.h minigame/host/VorivTwoEnergy.h events/maps/WonderLandManager.h \
        events/collections/CollectCardSystem.h persistence/records/player/SaveData_Event.h \
        persistence/records/files/ScoreRunRecords.h events/versus/ActivitySystem_FindTreasure.h \
        events/versus/ActivitySystem_FindTreasureCombo.h events/maps/CrazyVorivManager.h \
        world/tidying/Organize_PropsManager.h persistence/records/player/SaveData_PlayerData.h \
        events/live/ZoEventManager.h app/SavedState.h app/SavingHooks.h
} >"$work/seen.hxx"
"${CXX:-clang++-19}" -std=c++20 -x c++-header -Wno-deprecated-declarations -Wno-pragma-system-header-outside-header \
    -I "$src/src" -I "$build/generated" "$work/seen.hxx" -o "$work/seen.pch"
# Compiles a function of planted lines, and reports each error without its place in the file.
compile() {
    printf 'void Planted() {\n%b\n}\n' "$1" >"$work/planted.cpp"
    local rc=0
    "${CXX:-clang++-19}" -std=c++20 -fsyntax-only -include-pch "$work/seen.pch" "$work/planted.cpp" \
        2>"$work/compiled" || rc=$?
    sed 's/^[^ ]*: error:/error:/' "$work/compiled"
    return $rc
}
while IFS='|' read -r text expected; do
    [[ -n $text ]] || continue
    judge "$text" type compile "$text"
done <<'CASES'
Currencies::Charge(CurrencyID::Premium, 5);|error: 'Charge' is a private member of 'Currencies'
Currencies::Take(CurrencyID::Premium, 5);|error: 'Take' is a private member of 'Currencies'
Currencies::CountSpent(CurrencyID::Premium, 5);|error: 'CountSpent' is a private member of 'Currencies'
Currencies::Credit(CurrencyID::Premium, 5, EnumEconEarnType::MAIL);|error: 'Credit' is a private member of 'Currencies'
Currencies::UpdateCurrencyAmount(CurrencyID::Emblems, -5);|error: 'UpdateCurrencyAmount' is a private member of 'Currencies'
Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(CurrencyID::Emblems, -5);|error: 'UpdateCurrencyAmount_CanBiggerThanCapacity' is a private member of 'Currencies'
Currencies::SetCurrencyAmount(CurrencyID::Emblems, 0);|error: 'SetCurrencyAmount' is a private member of 'Currencies'
Currencies::CurrencyAmounts.Set(CurrencyID::Emblems, 0);|error: 'CurrencyAmounts' is a private member of 'Currencies'
Currencies::RestoreOverfilledEnergy(99);|error: 'RestoreOverfilledEnergy' is a private member of 'Currencies'
Currencies::TakeBackCounts({{"daily/Daily_Flowers", 50}});|error: 'TakeBackCounts' is a private member of 'Currencies'
Currencies::Refund(Currencies::Receipt(CurrencyID::Premium, -500), "planted");|error: calling a private constructor of class 'Currencies::Receipt'
VorivTwoEnergy::s_energy = 500;|error: 's_energy' is a private member of 'VorivTwoEnergy'
VorivTwoEnergy::AddEnergyAuto(5);|error: 'AddEnergyAuto' is a private member of 'VorivTwoEnergy'
VorivTwoEnergy::SetLocalData(Json::Object());|error: 'SetLocalData' is a private member of 'VorivTwoEnergy'
VorivTwoEnergy::ForgetTheWorld();|error: 'ForgetTheWorld' is a private member of 'VorivTwoEnergy'
MysteryBoxManager::Instance()->SetTicketAmount(99);|error: 'SetTicketAmount' is a private member of 'MysteryBoxManager'
WonderLandManager::Instance()->CoinNum += 99;|error: 'CoinNum' is a private member of 'WonderLandManager'
Activity::CollectCard::CollectCardSystem::Instance().curScore = 99;|error: 'curScore' is a private member of 'Activity::CollectCard::CollectCardSystem'
VorivTwoEnergy::Grant(25, "mail");\nif (VorivTwoEnergy::Pay(1, "tap"))\n    MysteryBoxManager::Instance()->GainTicket(1, "mail");|
SaveData_Event record;\nrecord.m_eventProgress += 500;|error: 'm_eventProgress' is a private member of 'SaveData_Event'
SaveData_Event record, other;\nrecord = other;|error: overload resolution selected deleted operator '='
SaveData_Event record;\nrecord.Import(ZoSyncObject());|error: 'Import' is a private member of 'SyncForm'
Shared<SaveData_Event> record = ImportRecord<SaveData_Event>(ZoSyncObject());|error: 'Import' is a private member of 'SyncForm'
SaveData_Event record("event_a");\nrecord.m_eventId = SaveData_Event("event_b").m_eventId;|error: overload resolution selected deleted operator '='
SaveData_Event record("event_a");\nrecord.m_eventId = std::string("event_b");|error: no viable overloaded '='
SaveData_Event record("event_a"), other("event_b");\nstd::swap(record.m_eventId, other.m_eventId);|error: no matching function for call to 'swap'
SaveData_Event record("event_a"), other("event_b");\nstd::destroy_at(&record.m_eventId);\nstd::construct_at(&record.m_eventId, other.m_eventId);|error: no matching function for call to 'construct_at'
SaveData_PlayerData data;\nconst Shared<SaveData_Event> kept = data.AddEvent("event_a");\nconst SaveData_Event other("event_b");\nstd::destroy_at(kept.Get());\nstd::construct_at(kept.Get(), other);|error: no matching function for call to 'construct_at'
SaveData_Event record("event_a");\nconst_cast<std::string&>(record.m_eventId.Text()) = "event_b";|error: const_cast from rvalue to reference type 'std::string &' (aka 'basic_string<char> &')
SaveData_Event record("event_a", "event_harvest");\nrecord.m_eventType = std::string("event_moon");|error: no viable overloaded '='
SaveData_Event record("event_a", "event_harvest"), other("event_b", "event_moon");\nrecord.m_eventType = other.m_eventType;|error: overload resolution selected deleted operator '='
SaveData_Event record("event_a", "event_harvest"), other("event_b", "event_moon");\nstd::swap(record.m_eventType, other.m_eventType);|error: no matching function for call to 'swap'
SaveData_Event record("event_a", "event_harvest"), other("event_b", "event_moon");\nstd::destroy_at(&record.m_eventType);\nstd::construct_at(&record.m_eventType, other.m_eventType);|error: no matching function for call to 'construct_at'
SaveData_Event record("event_a", "event_harvest");\nconst_cast<std::string&>(*record.m_eventType) = "event_moon";|error: const_cast from rvalue to reference type 'std::string &' (aka 'basic_string<char> &')
const SaveData_Event typed("event_a", "event_harvest");\nconst std::optional<std::string> type = typed.m_eventType;\n(void)(typed.m_eventType == "event_harvest" && typed.m_eventType && !(*typed.m_eventType).empty() && type == typed.m_eventType.value_or(""));|
const SaveData_Event named("event_a");\nconst std::string id = named.m_eventId;\nconst std::string path = "events." + named.m_eventId + "." + named.m_eventId.Text();\n(void)(named.m_eventId == path && !named.m_eventId.empty());|
SaveData_Event record;\nISyncObject& form = record;|error: cannot cast 'SaveData_Event' to its private base class 'ISyncObject'
SaveData_Event record;\nIBinarySerialization* form = &record;|error: cannot cast 'SaveData_Event' to its private base class 'IBinarySerialization'
SaveData_PlayerData data;\ndata.m_events.push_back(MakeShared<SaveData_Event>());|error: 'm_events' is a private member of 'SaveData_PlayerData'
SaveData_PlayerData data;\ndata.eventsData().push_back(MakeShared<SaveData_Event>());|error: no matching member function for call to 'push_back'
ZoEventManager::s_game.userEventData.clear();|error: 's_game' is a private member of 'ZoEventManager'
SaveData_PlayerData data;\nconst Shared<SaveData_Event> added = data.AddEvent("event_a");\ndata.RemoveEvent("event_b");\nconst std::string saved = data.FindEvent("event_a")->ExportJson() + added->Export().WriteToJson();\n(void)saved;\n(void)data.eventsData().size();|
auto& [start, end, entered, pay, chances, best, normal, gold, rank, total] = CrazyVorivManager::Instance()->crazyVorivEventData;|error: cannot decompose private member 'totalEventPoint' of 'CrazyEventData'
CrazyVorivManager::Instance()->crazyVorivEventData = CrazyEventData();|error: overload resolution selected deleted operator '='
auto bump = [](int& points) { points += 5; };\nbump(ActivitySystem_FindTreasure::Instance()->CurrentPoints);|error: 'CurrentPoints' is a private member of 'ScoreEventRun'
int kept = 0;\nstd::swap(ActivitySystem_FindTreasureNew::Instance()->CurrentPoints, kept);|error: 'CurrentPoints' is a private member of 'ScoreEventRun'
int* points = &ActivitySystem_FindTreasureCombo::Instance()->GetSaveData("event_a")->CurrentPoints;|error: 'CurrentPoints' is a private member of 'ActivitySaveData_Sub'
struct Planted : ActivitySystem_FindTreasure {\n    std::string Saved() const { return Key("Points"); }\n};|error: 'Key' is a private member of 'ScoreEventBase'
ActivitySaveData_Sub day = ActivitySaveData_Sub::FromJson(Json::Parse(R"({"eventName":"event_a","CurrentPoints":900})"));|error: 'FromJson' is a private member of 'ActivitySaveData_Sub'
CrazyVorivManager::Instance()->crazyVorivEventData.ReadJson(Json::Parse(R"({"totalEventPoint":900})"));|error: 'ReadJson' is a private member of 'CrazyEventData'
SaveData_Activity_FindTreasure run;\nrun.CurrentPoints = 9;|error: 'CurrentPoints' is a private member of 'ScoreRunRecord'
ScoreRunRecord run, other;\nrun = other;|error: overload resolution selected deleted operator '='
ScoreEventRun& run = *ActivitySystem_FindTreasure::Instance();\nrun = ScoreEventRun();|error: overload resolution selected deleted operator '='
*ActivitySystem_FindTreasureCombo::Instance()->GetSaveData("event_a") = ActivitySaveData_Sub("event_a");|error: overload resolution selected deleted operator '='
Organize_PropsManager::Instance()->nowAmount = 9;|error: 'nowAmount' is a private member of 'Organize_PropsManager'
Organize_PropsManager::Instance()->AddAmount(1);\nOrganize_PropsManager::Instance()->ReduceAmount(1);\nconst ActivitySaveData_Sub* day = ActivitySystem_FindTreasureCombo::Instance()->GetSaveData("event_a");\nconst int shown = SaveData_Event().EventProgress() + ActivitySystem_FindTreasure::Instance()->Points() +\n    CrazyVorivManager::Instance()->crazyVorivEventData.TotalPoints() + (day ? day->Points() : 0) +\n    Organize_PropsManager::Instance()->Amount();\n(void)shown;|
}\ntemplate <class T>\nvoid Load(const SaveData_PlayerData& data) { T::OnLoad(data); }\nvoid Loaded() {\n    Load<ZoEventManager>(SaveData_PlayerData());|error: 'OnLoad' is a private member of 'ZoEventManager'
#define EV(way) ZoEventManager::way\nEV(OnLoad)(SaveData_PlayerData());|error: 'OnLoad' is a private member of 'ZoEventManager'
#define JOIN(a, b) a##b\nJOIN(ZoEvent, Manager)::JOIN(On, Load)(SaveData_PlayerData());|error: 'OnLoad' is a private member of 'ZoEventManager'
}\ntemplate <class T>\nusing Same = T;\nvoid Loaded() {\n    Same<ZoEventManager>::OnLoad(SaveData_PlayerData());|error: 'OnLoad' is a private member of 'ZoEventManager'
std::remove_reference_t<ZoEventManager>::OnLoad(SaveData_PlayerData());|error: 'OnLoad' is a private member of 'ZoEventManager'
decltype(ZoEventManager()) events;\nevents.OnLoad(SaveData_PlayerData());|error: 'OnLoad' is a private member of 'ZoEventManager'
auto load = &ZoEventManager::OnLoad;|error: 'OnLoad' is a private member of 'ZoEventManager'
ImportRecord<SaveData_PlayerData>(ZoSyncObject())->InitGameWithLoadedPlayerData();|error: 'InitGameWithLoadedPlayerData' is a private member of 'SaveData_PlayerData'
SavedState::ApplyPlayerRecord(MakeShared<SaveData_PlayerData>(), true);|error: 'ApplyPlayerRecord' is a private member of 'SavedState'
SaveData_PlayerData data;\nSavingHooks::RestorePlayer(data);|error: 'RestorePlayer' is a private member of 'SavingHooks'
SaveData_PlayerData data;\nZoEventManager::OnSave(data);\nShared<DailyQuestManager> quests;\nif (quests)\n    SavedState::LoadPlayerRecord(quests);\nSavedState::ReloadPlayerRecord();\nSavingHooks::Install();|
const Currencies::Receipt sale = Currencies::Grant(CurrencyID::Emblems, 5, "sell");\nCurrencies::Refund(sale, "revoke");\nSpend{.cost = 5}.Make();\nif (Currencies::AskPrice(CurrencyID::Premium, 5, "ask"))\n    Currencies::SettlePrice(CurrencyID::Premium, 5);|
CASES
# The check on a copy of the sources.
mkdir -p "$work/copy/tools" "$work/copy/src"
cp "$src"/tools/check_wallet.py "$src"/tools/check_floors.py "$src"/tools/game_floors.txt \
    "$src"/tools/game_floor_exceptions.txt "$work/copy/tools/"
cp -r "$src/src/game" "$work/copy/src/game"
game=$work/copy/src/game
while IFS='|' read -r file text expected; do
    [[ -n $file ]] || continue
    mkdir -p "$(dirname "$game/$file")"
    printf '%b' "$text" >"$game/$file"
    judge "$file" wallet python3 "$work/copy/tools/check_wallet.py"
    rm "$game/$file"
done <<'CASES'
economy/shop/panels/PlantedCard.cpp|void Buy() { Spend{.cost = 5}.Make(); }\n|game/economy/shop/panels/PlantedCard.cpp builds a spend: a panel calls its feature's rules
hud/PlantedBadge.cpp|void Buy() { Currencies::Pay({.cost = 5}); }\n|game/hud/PlantedBadge.cpp builds a spend: a panel calls its feature's rules
goals/daily/panels/PlantedStep.cpp|void Buy() { Spend{.cost = 5}.Make(); }\n|game/goals/daily/panels/PlantedStep.cpp builds a spend: a panel calls its feature's rules
hud/PlantedBadge.cpp|void Buy() {\n    auto spend = Spend();\n    spend.cost = 5;\n    spend.Make();\n}\n|game/hud/PlantedBadge.cpp builds a spend: a panel calls its feature's rules
economy/shop/panels/PlantedCard.cpp|void Buy() { Spend const spend{.cost = 5}; spend.Make(); }\n|game/economy/shop/panels/PlantedCard.cpp builds a spend: a panel calls its feature's rules
economy/shop/panels/PlantedCard.cpp|using Buying = Spend;\nvoid Buy() { Buying{.cost = 5}.Make(); }\n|game/economy/shop/panels/PlantedCard.cpp builds a spend: a panel calls its feature's rules
hud/PlantedBadge.cpp|void Buy() { Currencies :: Pay({.cost = 5}); }\n|game/hud/PlantedBadge.cpp builds a spend: a panel calls its feature's rules
hud/PlantedBadge.cpp|// Spend{.cost = 5} is made by the rule.\nconst char* label = "Spend";\nvoid Shown(const Spend::Made& made);\n|
economy/spend/PlantedPurchase.cpp|bool BuyPlanted() { return Spend{.cost = 5}.Make(); }\n|
economy/shop/PlantedRule.cpp|bool BuyPlanted() { return Spend{.cost = 5}.Make(); }\n|
economy/shop/PlantedRule.cpp|#include "game/economy/currency/CurrencyCheats.h"\n|src/game/economy/shop/PlantedRule.cpp includes game/economy/currency/CurrencyCheats.h
economy/shop/panels/PlantedCard.cpp|#include "game/economy/currency/CurrencyRestore.h"\n|src/game/economy/shop/panels/PlantedCard.cpp includes game/economy/currency/CurrencyRestore.h
devtools/PlantedCheat.cpp|#include "game/economy/currency/CurrencyCheats.h"\n|
economy/shop/PlantedRule.cpp|#include <game/economy/currency/CurrencyRestore.h>\n|src/game/economy/shop/PlantedRule.cpp includes game/economy/currency/CurrencyRestore.h
economy/shop/PlantedRule.cpp|# include "../currency/CurrencyCheats.h"\n|src/game/economy/shop/PlantedRule.cpp includes game/economy/currency/CurrencyCheats.h
economy/shop/panels/PlantedCard.cpp|void Watched() { Currencies::Grant(CurrencyID::Energy, 1, "ad"); }\n|game/economy/shop/panels/PlantedCard.cpp grants a balance: a panel calls its feature's rules
hud/PlantedBadge.cpp|bool Claim() { return Currencies :: GrantOnce("planted", CurrencyID::Premium, 2, "claim"); }\n|game/hud/PlantedBadge.cpp grants a balance: a panel calls its feature's rules
world/discovery/panels/PlantedCard.cpp|void Found() { Currencies::GrantPastCap(CurrencyID::Energy, 9); }\n|game/world/discovery/panels/PlantedCard.cpp grants a balance: a panel calls its feature's rules
hud/PlantedBadge.cpp|auto fill = &Currencies::GrantToFull;\n|game/hud/PlantedBadge.cpp grants a balance: a panel calls its feature's rules
hud/PlantedBadge.cpp|// Currencies::Grant(CurrencyID::Premium, 2) is made by the rule.\nconst char* label = "Currencies::Grant";\n|
world/discovery/PlantedRule.cpp|bool ClaimPlanted() { return Currencies::GrantOnce("planted", CurrencyID::Premium, 2, "claim"); }\n|
hud/PlantedBadge.cpp|class CurrencyCheats {\npublic:\n    static void Give();\n};\n|src/game/hud/PlantedBadge.cpp defines CurrencyCheats, a friend of the wallet
economy/currency/PlantedDoor.h|struct Spend final : Planted {};\n|src/game/economy/currency/PlantedDoor.h defines Spend, a friend of the wallet
hud/PlantedBadge.cpp|class CurrencyCheats;\nstruct Spend;\n|
minigame/host/panels/PlantedPopup.cpp|void Watched() { VorivTwoEnergy::Grant(25, "ad"); }\n|game/minigame/host/panels/PlantedPopup.cpp changes a balance: a panel calls its feature's rules
economy/gifts/panels/PlantedShop.cpp|void Claim() { MysteryBoxManager::Instance()->GainTicket(1, "free"); }\n|game/economy/gifts/panels/PlantedShop.cpp changes a balance: a panel calls its feature's rules
minigame/host/PlantedRule.cpp|void ClaimAd() { VorivTwoEnergy::Grant(25, "ad"); }\n|
minigame/host/PlantedRule.cpp|#include "game/minigame/host/VorivTwoEnergyCheats.h"\n|src/game/minigame/host/PlantedRule.cpp includes game/minigame/host/VorivTwoEnergyCheats.h
social/mail/PlantedMail.cpp|#include "VorivTwoEnergyRestore.h"\n|src/game/social/mail/PlantedMail.cpp includes game/minigame/host/VorivTwoEnergyRestore.h
economy/gifts/panels/PlantedShop.cpp|#include "game/economy/gifts/MysteryBoxCheats.h"\n|src/game/economy/gifts/panels/PlantedShop.cpp includes game/economy/gifts/MysteryBoxCheats.h
economy/gifts/PlantedRule.cpp|void Give() { CampKeys::SetInt("MysteryBox_TicketAmount", 99); }\n|src/game/economy/gifts/PlantedRule.cpp names MysteryBox_TicketAmount, the saved balance that only src/game/economy/gifts/MysteryBoxManager.cpp writes
minigame/host/PlantedRule.cpp|void Give() { VorivKeys::SetInt("MMT_Energy", 500); }\n|src/game/minigame/host/PlantedRule.cpp names MMT_Energy, the saved balance that only src/game/minigame/host/VorivTwoEnergy.cpp writes
hud/PlantedBadge.cpp|struct MysteryBoxCheats {};\n|src/game/hud/PlantedBadge.cpp defines MysteryBoxCheats, a friend of the wallet
hud/PlantedBadge.cpp|#include "game/persistence/records/player/SaveData_EventPoints.h"\n|src/game/hud/PlantedBadge.cpp includes game/persistence/records/player/SaveData_EventPoints.h
events/live_event/PlantedRule.cpp|#include "game/persistence/records/player/SaveData_EventPoints.h"\n|src/game/events/live_event/PlantedRule.cpp includes game/persistence/records/player/SaveData_EventPoints.h
events/live/ZoEventManager_Planted.cpp|#include "game/persistence/records/player/SaveData_EventPoints.h"\n|
events/versus/PlantedRule.cpp|#include "ScoreEventCheats.h"\n|src/game/events/versus/PlantedRule.cpp includes game/events/versus/ScoreEventCheats.h
events/maps/panels/PlantedTimed.cpp|#include "game/events/maps/CrazyVorivCheats.h"\n|src/game/events/maps/panels/PlantedTimed.cpp includes game/events/maps/CrazyVorivCheats.h
social/rankings/PlantedRank.cpp|#include "game/persistence/records/player/SaveData_EventCheats.h"\n|src/game/social/rankings/PlantedRank.cpp includes game/persistence/records/player/SaveData_EventCheats.h
hud/PlantedBadge.cpp|class ActivitySystem_FindTreasure : public ScoreEventBase {};\n|src/game/hud/PlantedBadge.cpp defines ActivitySystem_FindTreasure, a friend of the wallet
social/rankings/PlantedRank.cpp|struct SaveData_EventPoints {\n    static void Give(SaveData_Event& record);\n};\n|src/game/social/rankings/PlantedRank.cpp defines SaveData_EventPoints, a friend of the wallet
events/maps/PlantedTimed.cpp|class CrazyVorivManager final {};\n|src/game/events/maps/PlantedTimed.cpp defines CrazyVorivManager, a friend of the wallet
world/tidying/PlantedRule.cpp|void Give() { CampKeys::SetInt("Organize_Props_Data", 99); }\n|src/game/world/tidying/PlantedRule.cpp names Organize_Props_Data, the saved balance that only src/game/world/tidying/Organize_PropsManager.h writes
hud/PlantedBadge.cpp|using Wallet = Currencies;\nvoid Buy() { Wallet::Pay({.cost = 5}); }\n|game/hud/PlantedBadge.cpp builds a spend: a panel calls its feature's rules
economy/shop/panels/PlantedCard.cpp|typedef ::Currencies Wallet;\nusing Purse = Wallet;\nvoid Watched() { Purse :: Grant(CurrencyID::Energy, 1, "ad"); }\n|game/economy/shop/panels/PlantedCard.cpp grants a balance: a panel calls its feature's rules
hud/PlantedBadge.cpp|void Buy(Currencies& wallet) { wallet.Pay({.cost = 5}); }\n|game/hud/PlantedBadge.cpp builds a spend: a panel calls its feature's rules
hud/PlantedBadge.cpp|struct Wallet final : public Currencies {};\nbool Claim() { return Wallet::GrantOnce("planted", CurrencyID::Premium, 2, "claim"); }\n|game/hud/PlantedBadge.cpp grants a balance: a panel calls its feature's rules
hud/PlantedBadge.cpp|const Currencies* wallet = nullptr;\nvoid Fill() { wallet->GrantToFull(CurrencyID::Energy); }\n|game/hud/PlantedBadge.cpp grants a balance: a panel calls its feature's rules
hud/PlantedBadge.cpp|using Wallet = Currencies;\nusing Receipt = Currencies::Receipt;\nint Shown() { return Wallet::GetCurrencyAmount(CurrencyID::Premium); }\nvoid Pay(const Receipt& paid);\n|
hud/PlantedBadge.cpp|void Leave(WonderLandManager& tower) { CampKeys::DeleteKey("WonderLand_CoinNum"); }\n|src/game/hud/PlantedBadge.cpp names WonderLand_CoinNum, the saved balance that only src/game/events/maps/WonderLandManager.cpp writes
events/live/PlantedRule.cpp|#include "game/events/live/ZoCurrencyManager.h"\nvoid Load(int value) { ZoCurrencyManager::SetCurrency(ZoCurrencyId::EventCurrency, value); }\n|src/game/events/live/PlantedRule.cpp names ZoCurrencyManager, a store that holds no balance of the game's
hud/PlantedBadge.cpp|int Shown() { return ZoCurrencyManager :: GetCurrencyValue(ZoCurrencyId::EventCurrency); }\n|src/game/hud/PlantedBadge.cpp names ZoCurrencyManager, a store that holds no balance of the game's
events/live/PlantedRule.cpp|// The player data keeps the event currency; ZoCurrencyManager is not asked.\nint Shown(const SaveData_PlayerData& data) { return data.eventCurrencyValue; }\n|
events/maps/PlantedRule.cpp|#include "game/events/maps/WonderLandCheats.h"\n|src/game/events/maps/PlantedRule.cpp includes game/events/maps/WonderLandCheats.h
hud/PlantedBadge.cpp|class WonderLandCheats {};\n|src/game/hud/PlantedBadge.cpp defines WonderLandCheats, a friend of the wallet
events/live_event/PlantedRule.cpp|#include "game/persistence/records/player/SaveData_EventList.h"\n|src/game/events/live_event/PlantedRule.cpp includes game/persistence/records/player/SaveData_EventList.h
events/live/ZoEventManager_Planted.cpp|#include "game/persistence/records/player/SaveData_EventList.h"\n|
social/rankings/PlantedRank.cpp|struct SaveData_EventList {\n    static void Hand(SaveData_PlayerData& data);\n};\n|src/game/social/rankings/PlantedRank.cpp defines SaveData_EventList, a friend of the wallet
hud/PlantedBadge.cpp|class SavingHooks {\npublic:\n    static void Load(SaveData_PlayerData& data);\n};\n|src/game/hud/PlantedBadge.cpp defines SavingHooks, a friend of the wallet
social/rankings/PlantedRank.cpp|struct LoadedRecordTestDoor {};\n|src/game/social/rankings/PlantedRank.cpp defines LoadedRecordTestDoor, a friend of the wallet
app/PlantedReload.cpp|inline void SavedState::ReloadPlayerRecord() {\n    ImportRecord<SaveData_PlayerData>(ZoSyncObject())->InitGameWithLoadedPlayerData();\n}\n|src/game/app/PlantedReload.cpp defines a member of SavedState, a friend of the wallet
hud/PlantedBadge.cpp|inline void SavingHooks :: Install ( ) noexcept {}\n|src/game/hud/PlantedBadge.cpp defines a member of SavingHooks, a friend of the wallet
hud/PlantedBadge.cpp|using Loads = SavedState;\ninline void Loads::ReloadPlayerRecord() {}\n|src/game/hud/PlantedBadge.cpp defines a member of SavedState, a friend of the wallet
hud/PlantedBadge.cpp|inline auto SavedState::ReloadPlayerRecord() -> void {}\n|src/game/hud/PlantedBadge.cpp defines a member of SavedState, a friend of the wallet
hud/PlantedBadge.cpp|inline void SavingHooks::Install() try {\n} catch (...) {\n}\n|src/game/hud/PlantedBadge.cpp defines a member of SavingHooks, a friend of the wallet
social/rankings/PlantedRank.cpp|struct alignas(8) LoadedRecordTestDoor {};\n|src/game/social/rankings/PlantedRank.cpp defines LoadedRecordTestDoor, a friend of the wallet
hud/PlantedBadge.cpp|class [[maybe_unused]] SavingHooks {};\n|src/game/hud/PlantedBadge.cpp defines SavingHooks, a friend of the wallet
events/live_event/PlantedRule.cpp|#include "../../../../tests/support/LoadedRecordTestDoor.h"\n|src/game/events/live_event/PlantedRule.cpp includes support/LoadedRecordTestDoor.h
app/PlantedReload.cpp|// SavingHooks::RestorePlayer(record) { ... } restores the player.\nvoid Reload() {\n    SavedState::ReloadPlayerRecord();\n    if (SavedState::MakeDailyQuestManager(nullptr)) {\n        SavingHooks::Install();\n    }\n}\n|
events/versus/panels/PlantedScore.cpp|void Give() { CampKeys::SetInt(std::string("FT_") + "Points", 999); }\n|src/game/events/versus/panels/PlantedScore.cpp builds FT_Points, the saved balance that only src/game/events/versus/ScoreEventBase.cpp writes
events/versus/PlantedRule.cpp|constexpr char kWeekly[] = "FTN_";\nvoid Give() { CampKeys::SetInt(Concat(kWeekly, "Po", "ints"), 999); }\n|src/game/events/versus/PlantedRule.cpp builds FTN_Points, the saved balance that only src/game/events/versus/ScoreEventBase.cpp writes
events/versus/PlantedRule.cpp|void Give() { CampKeys::SetString("FTCN_EventData", "[]"); }\n|src/game/events/versus/PlantedRule.cpp names FTCN_EventData, the saved balance that only src/game/events/versus/ActivitySystem_FindTreasureCombo.cpp writes
hud/PlantedBadge.cpp|// The score events keep their points under their prefix.\nconst char* shown = "Points";\nconst char* prefix = "FT";\n|
minigame/host/panels/PlantedPopup.cpp|using Energy = VorivTwoEnergy;\nvoid Watched() { Energy::Grant(25, "ad"); }\n|game/minigame/host/panels/PlantedPopup.cpp changes a balance: a panel calls its feature's rules
minigame/host/panels/PlantedPopup.cpp|typedef ::VorivTwoEnergy Energy;\nbool Tap() { return Energy :: Pay(1, "tap"); }\n|game/minigame/host/panels/PlantedPopup.cpp changes a balance: a panel calls its feature's rules
minigame/host/panels/PlantedPopup.cpp|class Energy final : public VorivTwoEnergy {};\nauto give = &Energy::Grant;\n|game/minigame/host/panels/PlantedPopup.cpp changes a balance: a panel calls its feature's rules
events/maps/panels/PlantedTower.cpp|void Give(WonderLandManager& tower) { tower.AddAmount(5); }\n|game/events/maps/panels/PlantedTower.cpp changes a balance: a panel calls its feature's rules
events/maps/panels/PlantedTower.cpp|void Give() {\n    auto tower = WonderLandManager::Instance();\n    tower->AddAmount(5);\n}\n|game/events/maps/panels/PlantedTower.cpp changes a balance: a panel calls its feature's rules
events/maps/panels/PlantedTower.cpp|WonderLandManager* Tower();\nvoid Give() { Tower()->AddAmount(5); }\n|game/events/maps/panels/PlantedTower.cpp changes a balance: a panel calls its feature's rules
world/tidying/panels/PlantedProps.cpp|using Props = Organize_PropsManager;\nvoid Use() { Props::Instance()->ReduceAmount(1); }\n|game/world/tidying/panels/PlantedProps.cpp changes a balance: a panel calls its feature's rules
economy/gifts/panels/PlantedShop.cpp|typedef MysteryBoxManager Box;\nvoid Claim(Box* box) { box->GainTicket(1, "free"); }\n|game/economy/gifts/panels/PlantedShop.cpp changes a balance: a panel calls its feature's rules
world/tidying/panels/PlantedProps.cpp|using Props = Organize_PropsManager;\nint Shown() { return Props::Instance()->Amount(); }\nint AddAmount(int shown);\nint Total() { return AddAmount(Shown()); }\n|
world/tidying/PlantedRule.cpp|void Reward() { Organize_PropsManager::Instance()->AddAmount(1); }\n|
CASES

# A key's pieces named in one file and joined in another: the prefix a text of a header, the key built in a panel.
printf 'constexpr char kPlantedScorePrefix[] = "FT_";\n' >"$game/events/versus/PlantedPrefix.h"
printf 'void Give() { CampKeys::SetInt(kPlantedScorePrefix + std::string("Points"), 999); }\n' >"$game/hud/PlantedBadge.cpp"
expected="src/game/hud/PlantedBadge.cpp builds FT_Points, the saved balance that only src/game/events/versus/ScoreEventBase.cpp writes"
judge "a prefix named in a header" wallet python3 "$work/copy/tools/check_wallet.py"
rm "$game/events/versus/PlantedPrefix.h" "$game/hud/PlantedBadge.cpp"

# No panel is let off, also one of those that built their own spend before their rules offered it.
for file in world/fog/panels/UIPanel_OpenMysteriousCloud.cpp creatures/book/panels/TumlinsBookController_Actions.cpp; do
    cp "$game/$file" "$work/kept"
    printf 'void PlantedBuy() { Spend{.cost = 5}.Make(); }\n' >>"$game/$file"
    expected="game/$file builds a spend: a panel calls its feature's rules"
    judge "$file" wallet python3 "$work/copy/tools/check_wallet.py"
    cp "$work/kept" "$game/$file"
done
# The HUD's energy clock is a panel's widget: the energy of its ad comes through the shop's rules, as the HUD's does.
file=economy/currency/panels/Component_EnergyAppointment.cpp
cp "$game/$file" "$work/kept"
printf 'void PlantedClaim() { Currencies::Grant(CurrencyID::Energy, 1, "ad_energy"); }\n' >>"$game/$file"
expected="game/$file grants a balance: a panel calls its feature's rules"
judge "$file" wallet python3 "$work/copy/tools/check_wallet.py"
cp "$work/kept" "$game/$file"
exit $status
