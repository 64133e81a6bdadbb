/*
 * Chooses the ship's requests, places the ship or its power meter in the home camp, and counts the
 * items handed over. Entering the camp and each server time lead to UpdateQuestAction, which hides
 * the ship while offline and otherwise loads the pass, spawns the ship and prepares the timed
 * shop. Collected items pass through AddCollected, which reports the total to the ship pass and
 * finishes the exchange when nothing remains. The request lives in `quest`, while the unseen flag
 * and the exchange count live in the pass, so a new request changes and saves both sides.
 */
#include "game/goals/quest/DailyQuestManager.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/assets/PrefabDB.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/core/random/RangeI.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/goals/quest/Component_DailyQuest_Ship.h"
#include "game/goals/trade/Cargo.h"
#include "game/goals/trade/PowerGateMeter.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

void Component_OnTapBehavior::CustomCall_OnTapDivoShip(Component_OnTapBehavior&) {
    DailyQuestManager::Current()->OnTap();
}

// The handler is registered under this text, so renaming the function does not rename its key.
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_OnTapDivoShip",
                                                         &Component_OnTapBehavior::CustomCall_OnTapDivoShip));

namespace {

constexpr Vec3 k_DivoSpawnPoint{9.15425, 3.35665, 55};
constexpr int kQuestTextCount = 10;
constexpr int kDefaultRequestCount = 2;

Ref<DivoShipBattlePassManager> ShipPass() {
    return DivoShipBattlePassManager::Instance();
}

// The ship waits while the server has not confirmed the time.
bool IsOffline() {
    // A missing timer service counts as offline too.
    const auto timers = ZoServices::GetTimerService();
    return !timers || timers->isDirty();
}

bool IsCampStrongEnough() {
    return PlayState::InAHomeArea() && DrawnObject::TotalDragonPower >= DailyQuestManager::k_powerToOpen;
}

} // namespace

DailyQuestManager::DailyQuestManager(const std::string&) : quest(MakeShared<DailyQuest>()) {
    TimerService::OnGetServerTime.Add(this, &DailyQuestManager::OnServerTime);
}

// Delegating subscribes to the server time once and starts with an empty DailyQuest. Saved state
// replaces it only when there is some, so `quest` is set after either constructor.
DailyQuestManager::DailyQuestManager(const std::string& key, const Shared<SaveData_PlayerData>& playerData)
    : DailyQuestManager(key) {
    if (playerData && playerData->m_dailyQuestData)
        quest = MakeShared<DailyQuest>(playerData->m_dailyQuestData, playerData->Format);
}

// The time may be confirmed when the player is already in the camp, so the ship gets another
// chance here. Unlike OnEnterCamp, this does not count as a visit.
void DailyQuestManager::OnServerTime(bool) {
    if (PlayState::InAHomeArea() && PlayState::GameState == GameStateID::InLevel)
        UpdateQuestAction();
}

void DailyQuestManager::ReadJson() {
    // Both containers are emptied first, so a failed read leaves no rows from an earlier table.
    allData.clear();
    dataById.Clear();
    const std::string text = RemoteConfigSystem::GetRemoteConfig(DATA_FILE_NAME);
    if (text.empty()) {
        ShipPass()->isInfoSuccess = false;
        return;
    }
    try {
        const Json rows = Json::Parse(text);
        if (!rows.IsArray())
            throw Error("The quest table is not a list.");
        for (const Json& row : rows.Items()) {
            const auto data = DailyQuestData::FromRemote(row);
            if (data->questId.empty())
                throw Error("A quest has no id.");
            dataById.Add(data->questId, data);
            allData.push_back(data);
        }
    } catch (const Error& failure) {
        // Rows read before the fault stay in both containers and can still be chosen, but the
        // cleared flag keeps SpawnShip from making a ship and OnTap from opening the panel.
        ShipPass()->isInfoSuccess = false;
        Log::Error(std::string("Parse error in class:DailyQuestManager function:ReadJson __") + failure.what());
    }
}

Shared<DailyQuestData> DailyQuestManager::GetQuestData(const std::string& dailyId) const {
    return dataById.Get(dailyId);
}

bool DailyQuestManager::CanOpenEvent() const {
    return ShipPass()->isInfoed && CanEnable() && IsCampStrongEnough();
}

void DailyQuestManager::OnEnterCamp(bool) {
    // Counted before the update because CanEnable wants at least one visit: on the first entry the
    // count goes from 0 to 1 and the quest can be enabled at once.
    ++quest->numOfTimesPlayerEnteredCamp;
    UpdateQuestAction();
}

void DailyQuestManager::UpdateQuestAction() {
    SetActive(DivoShip, !IsOffline());
    if (IsOffline())
        return;
    if (!ShipPass()->isInfoed)
        ShipPass()->Info();
    SpawnShip();
    // The first update with the feature on takes the second branch, which enables the quest and
    // generates the shop items; later ones find it enabled and load those items from the save.
    if (IsEnabled()) {
        if (IsCampStrongEnough())
            Component_Kivo_TimedShopMenu::LoadItemsForSmartTimedShopFromSave();
    } else if (CanEnable()) {
        Enable();
        if (IsCampStrongEnough())
            Component_Kivo_TimedShopMenu::GenerateItemsForSmartTimedShop();
    } else {
        SpawnProgressMeter();
    }
}

void DailyQuestManager::SpawnShip() {
    if (!ShipPass()->isInfoed || !PlayState::InAHomeArea())
        return;
    // The meter comes before the ship, since SpawnProgressMeter does nothing once DivoShip is set.
    SpawnProgressMeter();
    if (DivoShip || PlayState::isInLoadingScene() || !ShipPass()->isInfoSuccess)
        return;
    const auto ship = DrawnObject::Create(PrefabDB::kPrefabName_DailyQuest_Ship);
    // The ship is scenery of every visit, made again at each start: nobody made it in play.
    ship->CreatedDuringAreaLoad = true;
    ship->SetRootPosition(k_DivoSpawnPoint);
    DivoShip = ship->GetComponent<Component_DailyQuest_Ship>();
    DivoShip->SpawnAnimation();
}

Ref<DrawnObject> DailyQuestManager::GetShip() const {
    // Searches the board's objects instead of using DivoShip, so it also finds a ship that was not
    // spawned here. The ship's own duplicate check relies on that.
    const auto ships = DrawnObject::GetDefObject(PrefabDB::kPrefabName_DailyQuest_Ship);
    return ships.empty() ? nullptr : ships.front();
}

void DailyQuestManager::SpawnProgressMeter() {
    // The meter stands in for a ship that is not there yet, so a strong enough camp, an existing
    // ship or an existing meter rules it out.
    if (!PlayState::InAHomeArea() || DivoShipProgressMeter || IsCampStrongEnough() || DivoShip ||
        PlayState::isInLoadingScene())
        return;
    DivoShipProgressMeter = PowerGateMeter::Create("DivoShipProgressMeterRoot", k_DivoSpawnPoint, "Divo_Ship");
    RefreshProgressMeter();
}

void DailyQuestManager::RefreshProgressMeter() {
    if (!DivoShipProgressMeter)
        return;
    // Once the ship is there or the power is reached, the meter has nothing left to count towards.
    if (DivoShip || UIGlobal::GetHomeTumlinsPower() >= k_powerToOpen)
        DivoShipProgressMeter->Remove();
    else
        DivoShipProgressMeter->SetPower(DrawnObject::TotalDragonPower, k_powerToOpen);
}

void DailyQuestManager::OnTap() {
    if (!ShipPass()->isInfoSuccess)
        return;
    UIManager::Instance()->OpenUIPanel("KIVO/UIPanel_DivoShipBattlePassPanel");
    // Clears the unseen flag and tests its old value, so the steps below run only on the first tap
    // after a new request. The flag must be cleared before SetQuestIndicator, which reads it to
    // hide the mark and shrink the tap area.
    if (!std::exchange(ShipPass()->battlePassData.isnewQuestIndicator, false))
        return;
    ShipPass()->SaveData();
    if (DivoShip)
        DivoShip->SetQuestIndicator();
    OnQuestPopupOpen();
}

void DailyQuestManager::OnQuestPopupOpen() {
    quest->playerHasLookedAtQuest = true;
}

// Asking for the item can start a new request, so the name, prefab and count queries built on this
// may change and save state. The reference points into the active request and must not be kept
// after that is replaced or completed.
const std::string& DailyQuestManager::RequestedItemId() {
    if (!HasQuest() || quest->activeQuestInfo->requestedItemId.empty())
        ChooseNewQuest();
    return quest->activeQuestInfo->requestedItemId;
}

int DailyQuestManager::GetCountOfRequestedItemAvailableInCamp() {
    // Runs first because it makes sure that there is a request, which GetRemainingItemCount needs.
    const int available = Cargo::Available(RequestedItemId());
    // Items that no longer exist leave null entries, which must not count as still on their way.
    std::erase(m_itemsInFlight, nullptr);
    // Items in flight are taken off what remains. With 5 requested, 1 collected, 2 in flight and
    // 10 in the camp, the answer is 2.
    return Math::Clamp(available, 0, std::max(GetRemainingItemCount() - Lists::Count(m_itemsInFlight), 0));
}

bool DailyQuestManager::ShouldShowCollectItemsButton() {
    // HasQuest comes first; otherwise merely asking about the button would choose a request.
    return HasQuest() && GetCountOfRequestedItemAvailableInCamp() > 0;
}

Shared<MatchObjectDefinition> DailyQuestManager::GetItemDefinition(const std::string& objId) {
    Shared<MatchObjectDefinition> definition;
    return MatchObjectDefinition::TryGetValue(objId, definition) ? definition : nullptr;
}

Shared<MatchObjectDefinition> DailyQuestManager::GetRequestedItemDefinition() {
    return GetItemDefinition(RequestedItemId());
}

std::string DailyQuestManager::GetRequestedItemName() {
    return GetItemDefinition(GetRequestItemPrefab())->Name();
}

std::string DailyQuestManager::GetRequestItemPrefab() {
    return UIGlobal::GetGiftRewardShowPrefabName(RequestedItemId());
}

Shared<DailyQuestData> DailyQuestManager::ChooseRow() {
    if (allData.empty())
        ReadJson();
    // With no table at all, this built-in row is used as it is, without testing the player's
    // levels against its range.
    if (allData.empty())
        return MakeShared<DailyQuestData>(
            DailyQuestData{"Daily-001", RangeI(6, 99), 100, "Dreamflower_1", RangeI(3, 7)});
    // Noted before the pool is built so that the request being replaced can be left out of it.
    if (HasQuest())
        quest->previousQuestId = quest->activeQuestInfo->questId;
    const int levelsWon = LevelDataManager::GetNumLevelsWon();
    // The exchange that this request is for: after 2 unlocks it is 3, so rows of group 3 join
    // those of group 0.
    const int exchange = ShipPass()->battlePassData.unLockCount + 1;
    // The upper level is left out: a range of 6 to 99 admits 6 and 98 but not 99. A row without a
    // readable range does not get in.
    auto pool = Lists::Where(allData, [&](const auto& row) {
        return row->levelRange && levelsWon >= row->levelRange->Min && levelsWon < row->levelRange->Max &&
               (row->group == 0 || row->group == exchange);
    });
    // The previous quest is dropped only when another row can take its place, so this step cannot
    // empty the pool.
    if (pool.size() >= 2)
        Lists::Remove(pool, GetQuestData(quest->previousQuestId));
    const auto picked = GetRandomQuest(pool);
    // Without a weighted pick, the first fitting row is used, or the table's first row when none
    // fits the player.
    return picked ? picked : pool.empty() ? allData.front() : pool.front();
}

Shared<DailyQuestActiveInfo> DailyQuestManager::ChooseNewQuest() {
    const auto row = ChooseRow();
    // The number is padded to two digits, so a roll of 0 gives Daily_Quest_Giver_Intro_01.
    const std::string textKey = Format("Daily_Quest_Giver_Intro_{0:D2}", Random::Range(0, kQuestTextCount) + 1);
    const int count = row->requestItemCount ? row->requestItemCount->Random() : kDefaultRequestCount;
    // The collected count is not given and starts at 0. The whole object is replaced, so pointers
    // to the earlier request do not follow the new one.
    quest->activeQuestInfo =
        MakeShared<DailyQuestActiveInfo>(DailyQuestActiveInfo{row->questId, textKey, row->requestedItemId, count});
    quest->lastRefreshTime = ZoDate::UtcNow();
    quest->playerHasLookedAtQuest = false;
    ShipPass()->battlePassData.lastUnlockCount = 0;
    ShipPass()->SaveData();
    return quest->activeQuestInfo;
}

Shared<DailyQuestData> DailyQuestManager::GetRandomQuest(const std::vector<Shared<DailyQuestData>>& pool) {
    // The roll is reduced by each weight until it falls below zero, so a row's chance is its share
    // of the sum. With weights 10 and 30, a roll of 9 becomes -1 and picks the first row, while 12
    // becomes 2, then -28, and picks the second.
    int roll = Random::Range(0, Lists::Sum(pool, [](const auto& row) { return row->weight; }));
    for (const auto& row : pool)
        if ((roll -= row->weight) < 0)
            return row;
    return {};
}

void DailyQuestManager::CollectAvailableItemsFromCamp() {
    const int count = GetCountOfRequestedItemAvailableInCamp();
    // A second batch has to wait until no item is in flight; the count above has just cleared the
    // null entries.
    if (count == 0 || !m_itemsInFlight.empty())
        return;
    // A currency is paid in one sum and counted in one go by the callback. Other items are objects
    // that travel to the ship and count one by one.
    if (const CurrencyID currency = Cargo::CurrencyOf(RequestedItemId()); currency != CurrencyID::NONE) {
        // The goals stand below the economy's `Spend`, and spend through the wallet's own.
        Currencies::Pay({.currency = currency, .cost = count}, [this, count] {
            AddCollected(count);
            return true;
        });
    } else if (const auto ship = GetShip()) {
        CollectItems(count, ship, Cargo::ObjectsOf(RequestedItemId()));
    }
}

void DailyQuestManager::CollectItems(int count, Ref<DrawnObject> ship, const std::vector<Ref<DrawnObject>>& objects) {
    // The smaller bound keeps the index inside the list. A null entry is skipped but still uses up
    // one of the turns.
    for (int i = 0; i < std::min(count, Lists::Count(objects)); ++i)
        if (objects[i])
            m_itemsInFlight.push_back(
                Cargo::Send(objects[i], ship->DrawnCenter(), 1, Bind(this, [this] { AddCollected(1); })));
}

void DailyQuestManager::AddCollected(int count) {
    // An item sent earlier may arrive when the request is gone, and then there is nothing to add
    // it to.
    if (!HasQuest())
        return;
    // The pass gets the new total, not the step: 2 more on top of 3 sends 5.
    ShipPass()->SetCount(quest->activeQuestInfo->collectedItemCount += count);
    if (!IsCompleted())
        return;
    ShipPass()->FinishExchange();
    AudioManager::Play(AudioManager::SFX_Divo_QuestConditionComplete);
}

void DailyQuestManager::CompleteQuest() {
    AudioManager::Play(AudioManager::SFX_Divo_TapCollectReward);
    ++quest->numOfQuestsCompleted;
    // There must be an active request, because its id is read as it is removed. Keeping the id
    // lets ChooseRow avoid the same quest next time, when HasQuest is already false.
    quest->previousQuestId = std::exchange(quest->activeQuestInfo, {})->questId;
}

DateTime DailyQuestManager::GetNextRefreshTime() const {
    // Worked out on each call, so a change in the configured hours also moves the time for the
    // current request.
    return quest->lastRefreshTime.AddHours(VorivTumlinsAppConfig::DIVO_REFRESH_TIME());
}

float DailyQuestManager::GetFractionOfTimeLeft() const {
    const DateTime now = ZoDate::UtcNow();
    const double period = (GetNextRefreshTime() - quest->lastRefreshTime).TotalMinutes();
    if (now <= quest->lastRefreshTime || period <= 0)
        return 1;
    return static_cast<float>(1 - (GetNextRefreshTime() - now).TotalMinutes() / period);
}
