/*
 * Keeps the state of the monthly pass, counts game actions towards the next level, pays each
 * level's rewards and carries the state to and from its save record. A counted action passes
 * CanCount, raises nextLevelTimesDoneSoFar and ends in TryComplete, which moves the level on
 * through SetLevel. NextLevelData is the row of the level above the current one and is null when
 * the table has none, so the counting code checks it first. Claims run through ClaimRow, which
 * marks a flag at index level - 1. The table must be loaded before a record is restored, because
 * SetLevel looks up its row there.
 */
#include "game/events/passes/BattlePassActivity.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/logging/LogUtils.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/passes/BattlePassData.h"
#include "game/events/passes/CompetitionSeason.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/records/files/SaveData_BattlePassActivity.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* kEndedTerm = "Script/Competition_Dec_2017_End_Event_Title";
constexpr int kPremiumLevelJump = 10;
// The values that buying a pass grants as buffs, through AddSeasonBuff. Storage capacity has its
// own, larger value in each pass.
constexpr int kGoldBuffValue = 5;
constexpr int kGoldCapacityValue = 100;
constexpr int kPremiumBuffValue = 10;
constexpr int kPremiumCapacityValue = 150;
// The starting figures that GetCurrentBuffInfo reports for a holder, before the buff rewards of
// the reached levels replace them.
constexpr int kPremiumBaseBuff = 10;
constexpr int kGoldBaseBuff = 5;

using enum BuffImproveID;
// The buffs of both passes, in the order that they are granted and saved; the storage's comes after them.
constexpr BuffImproveID kPassBuffs[] = {Dragon_Build_Speed, Dragon_Collection_Speed, Dragon_Energe_Recovery,
                                        Dragon_Move_Speed, Dragon_Reduce_Sleep_Time};

// Whole seconds from now to the start of the month after the season's.
int SecondsToNextMonth() {
    const DateTime now = DateTime::UtcNow();
    // The fraction of a second is cut off by the cast, so the result is never later than the
    // month's end.
    return int((CompetitionSeason::MonthWindow(CompetitionSeason::SeasonClock()).second - now).TotalSeconds());
}

// The duration is a countdown from the moment of the grant, so `seconds` has to be worked out at
// the purchase itself.
void AddSeasonBuff(BuffImproveID id, int value, int seconds) {
    BuffImproveManager::Instance()->AddBuff(MakeShared<BuffImproveInfo>(id, value, BuffTimeTypeID::TimeEnd, seconds, 0,
                                                                        true, BuffImproveInfo::BUFF_SOURCE_BATTLEPASS));
}

// Months count from 1 and the column from 0: month 3 reads index 2. A month outside the column
// gives null, which callers take as no reward.
Shared<RewardItem> MonthEntry(const std::vector<Shared<RewardItem>>& column, int month) {
    return month >= 1 && month <= int(column.size()) ? column[month - 1] : nullptr;
}

int CountSet(const std::vector<bool>& flags) {
    return int(std::count(flags.begin(), flags.end(), true));
}

} // namespace

BattlePassActivity::BattlePassActivity() {
    // The state has to be whole before the save set is told of it, since the callback builds a
    // record from these fields. The callback goes through Instance(), so it may only run once the
    // singleton exists.
    InitBattlePass();
    SaveSet::Add(ZoSaveLoad::Activity_BattlePass, [] { return BattlePassActivity::Instance()->GetSaveDataObject(); });
}

// --- Start-up and saving ---

void BattlePassActivity::Initialize() {
    // The table comes first because restoring a record calls SetLevel, which looks up the next
    // level's row. The box is read separately only when the record did not carry it, which
    // ReLoadGameFromSave finds out.
    LoadBattlePassData();
    ReLoadGameFromSave();
    if (!m_boxFromRecord)
        LoadBoxData();
}

void BattlePassActivity::InitGameAction() {
    // Removing both handlers before adding them keeps one subscription each when this runs again;
    // a doubled handler would count every action twice.
    GameActionHandler::OnAction.Remove(this, &BattlePassActivity::CategoryBasedGoalAction);
    GameActionHandler::OnAction.Remove(this, &BattlePassActivity::CategoryBoxGoalAction);
    GameActionHandler::OnAction.Add(this, &BattlePassActivity::CategoryBasedGoalAction);
    GameActionHandler::OnAction.Add(this, &BattlePassActivity::CategoryBoxGoalAction);
}

void BattlePassActivity::LoadBattlePassData() {
    BattlePassData::Clear();
    std::vector<ConfigRow> rows;
    if (!ConfigService::TryGetValue(BattlePassData::kTableName, rows))
        return;
    for (const ConfigRow& row : rows)
        BattlePassData::LoadExcelRowData(row);
    // The row held until now belongs to the table that was just cleared, so it is looked up again
    // for the same level. The count towards that level is left alone, which SetLevel would have
    // zeroed.
    NextLevelData = BattlePassData::GetData(m_curentLevel + 1);
}

void BattlePassActivity::ReLoadGameFromSave() {
    if (const auto record = ZoSaveLoad::LoadBattlePassActivity())
        InitFromSaveData(*record);
    // This runs with or without a record. A record from another month brings its own monthlyIndex,
    // which then differs from the season's month and starts the pass afresh.
    const int seasonMonth = CompetitionSeason::Instance()->SeasonStartTime.ConvertUtcTime().Month();
    if (seasonMonth != monthlyIndex)
        Reset();
}

// Puts the track at level 0 of the clock's month, with every reward unclaimed and both last cards
// unsold. It does not touch the bought passes, so Reset clears those itself through
// RemovePayTimes.
void BattlePassActivity::InitBattlePass() {
    monthlyIndex = CompetitionSeason::SeasonClock().Month();
    m_receiveNormal.assign(BattlePassData::LEVEL_MAX, false);
    m_receivePay.assign(BattlePassData::LEVEL_MAX, false);
    LastPayCardHasPaid_Normal = false;
    LastPayCardHasPaid_Pay = false;
    SetLevel(0);
}

// Restored flags of another length are padded with clear flags, or cut, so that every level has one.
void BattlePassActivity::FitFlags(std::vector<bool>& flags) {
    flags.resize(BattlePassData::LEVEL_MAX, false);
}

void BattlePassActivity::InitFromSaveData(const SaveData_BattlePassActivity& record) {
    // SetLevel zeroes the count towards the next level, so it must come before
    // nextLevelTimesDoneSoFar is restored below; the other way round the saved progress would be
    // lost.
    SetLevel(record.curentLevel);
    m_curentScore = record.curentScore;
    // An empty column in the record means that it holds no flags, and the present ones stay. Both
    // rows are then fitted to the level count.
    if (!record.receiveNormal.empty())
        m_receiveNormal = record.receiveNormal;
    if (!record.receivePay.empty())
        m_receivePay = record.receivePay;
    FitFlags(m_receiveNormal);
    FitFlags(m_receivePay);
    monthlyIndex = record.monthly;
    m_isPayGoldPass = record.isPayGoldPass;
    nextLevelTimesDoneSoFar = record.nextLevelTimesDoneSoFar;
    m_payGoldTime = TimeStamp(record.payGoldTime);
    m_clearPayTime = TimeStamp(record.clearPayTime);
    IsPayPremiumGoldPass = record.isPayPremiumGoldPass;
    payPremiumGoldPassTime = record.payPremiumGoldPassTime;
    clearPremiumGoldPassTime = record.clearPremiumGoldPassTime;
    LastPayCardHasPaid_Normal = record.hasPayLastCard_Normal;
    LastPayCardHasPaid_Pay = record.hasPayLastCard_PayGoldPass;
    // A record without box points leaves the box fields as they are, and Initialize then reads
    // them with LoadBoxData.
    m_boxFromRecord = record.boxPoint.has_value();
    if (m_boxFromRecord) {
        NowBoxPoint = *record.boxPoint;
        lastReceiveBoxPassTime = record.boxTime;
    }
    // The list is cleared first so that a second restore does not double the cards. A card whose
    // text is not a number is dropped and the others are kept.
    toGiveBattlepassCards.clear();
    for (const std::string& text : record.togiveCards) {
        if (const auto ticks = Parse::Int64(text))
            toGiveBattlepassCards.emplace_back(*ticks, DateTimeKind::Utc);
    }
}

// Copies live state into a fresh record. Its fields mirror those that InitFromSaveData reads, so a
// new saved field has to be added in both places.
Shared<SaveData_BattlePassActivity> BattlePassActivity::GetSaveDataObject() const {
    auto record = MakeShared<SaveData_BattlePassActivity>();
    record->curentLevel = m_curentLevel;
    record->curentScore = m_curentScore;
    record->monthly = monthlyIndex;
    record->isPayGoldPass = m_isPayGoldPass;
    record->nextLevelTimesDoneSoFar = nextLevelTimesDoneSoFar;
    record->isPayPremiumGoldPass = IsPayPremiumGoldPass;
    record->payPremiumGoldPassTime = payPremiumGoldPassTime;
    record->clearPremiumGoldPassTime = clearPremiumGoldPassTime;
    record->hasPayLastCard_Normal = LastPayCardHasPaid_Normal;
    record->hasPayLastCard_PayGoldPass = LastPayCardHasPaid_Pay;
    record->receiveNormal = m_receiveNormal;
    record->receivePay = m_receivePay;
    record->payGoldTime = m_payGoldTime.GetSaveDataObject();
    record->clearPayTime = m_clearPayTime.GetSaveDataObject();
    // Box points are written even when they are 0, so a record made here always restores with
    // m_boxFromRecord set.
    record->boxPoint = NowBoxPoint;
    record->boxTime = lastReceiveBoxPassTime;
    // Cards are stored as the text of their ticks, and the restore reads them back as UTC.
    for (const DateTime& card : toGiveBattlepassCards)
        record->togiveCards.push_back(ToText(card.Ticks()));
    return record;
}

// The record is part of the save set, so saving it saves the whole set: at the end of the frame, written behind play,
// so that a claim's or a skip's frame waits for no disk. While the game starts up the set waits for its first save,
// which takes the record from live state.
void BattlePassActivity::SaveData() const {
    SaveSet::Request(0);
}

// Every change of level passes through here, so the level, its next row and the count stay in
// step. The count starts from 0 and nothing is carried over from the level before. It does not
// save; callers that need that ask for it.
void BattlePassActivity::SetLevel(int level) {
    m_curentLevel = level;
    NextLevelData = BattlePassData::GetData(level + 1);
    nextLevelTimesDoneSoFar = 0;
    Refresh();
}

void BattlePassActivity::Refresh() {
    BattlePassSystem::Instance()->RefreshBattlePassContainer();
}

// A version of three parts joined without dots, against the month's required one.
void BattlePassActivity::CheckVersionOpen() {
    // "1.2.3" becomes the text "123" and then the number 123. Three parts that do not form a
    // number give 0, and any other number of parts gives no value at all.
    const auto versionNumber = [](const std::string& version) -> std::optional<int> {
        const std::vector<std::string> parts = Text::Split(version, '.');
        if (parts.size() != 3)
            return std::nullopt;
        return Parse::Int(parts[0] + parts[1] + parts[2]).value_or(0);
    };
    // An app version that is not in three parts skips the check and leaves the pass as it is.
    const auto app = versionNumber(ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_VERSION_NAME));
    if (!app)
        return;
    // A required version that is not in three parts counts as 0, so the month then asks for
    // nothing.
    const int required = versionNumber(RemoteConfig::BattlePassMonthlyVersion(monthlyIndex)).value_or(0);
    if (*app >= required)
        return;
    // Besides what IsOpen reports, this flag stops the counting, since CanCount and
    // HaveHealedLandTotal both look at it.
    isOpenConfig = false;
    BattlePassSystem::Instance()->ShowOrHideSystem();
}

// The unclaimed rewards of the old season are lost; the gift cards, the box and the score stay.
void BattlePassActivity::Reset() {
    // Reset ends the passes before it rebuilds the track, and asks for the save last. The new
    // track therefore starts without a pass, and ReceivePay refuses until one is bought again.
    RemovePayTimes();
    BuffImproveManager::Instance()->ClearAllBattlePassBuff();
    InitBattlePass();
    SaveData();
}

void BattlePassActivity::RemovePayTimes() {
    m_clearPayTime = TimeStamp::Current();
    m_payGoldTime = TimeStamp::TimeZero();
    m_isPayGoldPass = false;
    clearPremiumGoldPassTime = DateTimeOffset::UtcNow();
    IsPayPremiumGoldPass = false;
    payPremiumGoldPassTime = DateTimeOffset::MinValue();
}

// --- Counting ---

bool BattlePassActivity::CanCount(GameActionTypeID actionType) const {
    // A count that already stands at its target is refused, so ordinary actions cannot push it
    // beyond the level's number.
    return isOpenConfig && NextLevelData && nextLevelTimesDoneSoFar < NextLevelData->levelTimesToComplete &&
           actionType == NextLevelData->levelTaskType;
}

void BattlePassActivity::CategoryBasedGoalAction(GameActionTypeID actionType, Ref<DrawnObject> targetObject) {
    if (!CanCount(actionType))
        return;
    const CategoryID category = NextLevelData->levelTargetCategory;
    // A row without a target category is not counted here; GenericSatisfyOnce_GoalChecker counts
    // by the kind of action alone.
    if (category == CategoryID::NONE)
        return;
    // ANY accepts an action even without a target object. Any other category needs an object that
    // belongs to it.
    if (category != CategoryID::ANY && !(targetObject && targetObject->HasCategory(category)))
        return;
    ++nextLevelTimesDoneSoFar;
    TryComplete();
}

void BattlePassActivity::GenericSatisfyOnce_GoalChecker(GameActionTypeID actionType) {
    if (!CanCount(actionType))
        return;
    ++nextLevelTimesDoneSoFar;
    TryComplete();
}

void BattlePassActivity::MatchOnDeadLand(Ref<DrawnObject> obj) {
    // One match is offered as two kinds of action. The first call may complete the level, so the
    // second checks against whatever row is next by then.
    GenericSatisfyOnce_GoalChecker(GameActionTypeID::HealDeadLandWithMatch);
    CategoryBasedGoalAction(GameActionTypeID::MatchOnDeadLand, obj);
}

void BattlePassActivity::HealLandCell() {
    GenericSatisfyOnce_GoalChecker(GameActionTypeID::HealLandCell);
    // Healing a cell also changes the board's totals, so the tasks that depend on the whole board
    // are looked at after the single cell is counted.
    HaveHealedLandTotal();
}

void BattlePassActivity::HaveHealedLandTotal() {
    if (!isOpenConfig || !NextLevelData || nextLevelTimesDoneSoFar >= NextLevelData->levelTimesToComplete)
        return;
    const auto board = Board::Instance();
    if (!board)
        return;
    // This task measures the board as it stands, not the number of heals, so the count is set to
    // the living cells instead of raised by one.
    if (NextLevelData->levelTaskType == GameActionTypeID::HaveHealedLand)
        SetSatisfactionCount(int(board->LivingCells.size()));
    // The call above may have completed the level and put another row, or none, in NextLevelData,
    // so it is checked again before it is read.
    if (!NextLevelData)
        return;
    const GameActionTypeID task = NextLevelData->levelTaskType;
    if ((task == GameActionTypeID::HealLandCell || task == GameActionTypeID::HealAllLand) &&
        board->IsAllLandHealed_ExcludingFoggedPremium()) {
        // With all the land healed there are no cells left to heal, and the task could not be
        // finished by playing. With 7 of 20 done, the count goes straight to 20 and the level
        // completes.
        nextLevelTimesDoneSoFar = NextLevelData->levelTimesToComplete;
        TryComplete();
    }
}

void BattlePassActivity::SetSatisfactionCount(int n) {
    // `n` is a total, not an addition. It may lower the count, say from 12 to 9, and that cannot
    // complete a level. A higher total is cut at the target: 63 against a target of 50 becomes 50
    // and completes it. An equal one does nothing.
    if (n < nextLevelTimesDoneSoFar) {
        nextLevelTimesDoneSoFar = n;
    } else if (n > nextLevelTimesDoneSoFar) {
        nextLevelTimesDoneSoFar = NextLevelData ? std::min(n, NextLevelData->levelTimesToComplete) : n;
        TryComplete();
    }
}

void BattlePassActivity::SatisfyOnce() {
    // Counts once without looking at the kind of action, so the caller must know that the task is
    // met. At the target the count stays, but TryComplete still runs and moves the level on.
    if (!NextLevelData || nextLevelTimesDoneSoFar < NextLevelData->levelTimesToComplete)
        ++nextLevelTimesDoneSoFar;
    TryComplete();
}

// Counting runs inside the action that is counted, whose objects may be in flight, so a completed level is saved soon
// after rather than at once; a count rides with the save of the action itself.
void BattlePassActivity::TryComplete() {
    if (NextLevelData && nextLevelTimesDoneSoFar >= NextLevelData->levelTimesToComplete) {
        // SetLevel zeroes the count, so one call moves up one level at most.
        SetLevel(m_curentLevel + 1);
        SaveSet::Request();
    }
    // Runs for a plain count too, so that the pass display follows progress within a level.
    Refresh();
}

void BattlePassActivity::Debug_AddOneLevel() {
    if (m_curentLevel >= BattlePassData::LEVEL_MAX)
        return;
    SetLevel(m_curentLevel + 1);
    SaveData();
}

void BattlePassActivity::SetScore(int score) {
    m_curentScore = score;
    SaveData();
}

// --- Rewards ---

Shared<RewardItem> BattlePassActivity::Grant(const Shared<RewardItem>& reward, bool cutAtSeasonEnd) const {
    // The cut-off has to be set before the reward is given below. ClaimRow asks for it on the paid
    // row only, so buffs of the free row keep their own time.
    if (cutAtSeasonEnd) {
        if (const auto buff = reward.As<RewardItemBuff>())
            buff->SetCutOffTime(CompetitionSeason::Instance()->SeasonEndTime);
    }
    std::string replacement;
    // When the card collection names a replacement, that item is given in the same number and a
    // popup showing both is queued. The original is not given as well.
    if (CollectCardSystem_Tumlins::Instance()->NeedChangeCardPackageItem(reward->prefabName, replacement)) {
        MakeShared<RewardItem>(replacement, reward->num)->GetRewardLucky();
        UIManager::Instance()->AddToWaitShowList(
            MakeShared<UIPanelData_CommonRewardChanged>(reward->prefabName, replacement, UIShowLayer::Popup),
            UIShowLayer::Popup);
    } else {
        reward->GetRewardLucky();
    }
    // The caller gets the configured reward back even when a replacement was given.
    return reward;
}

void BattlePassActivity::AfterClaim() const {
    Refresh();
    BattlePassSystem::Instance()->ScrollToCurrentLevel();
}

Shared<RewardItem> BattlePassActivity::ClaimRow(std::vector<bool>& claimed, int level, bool pay) {
    // Levels count from 1 and flags from 0, so level 5 is claimed[4]. The index check comes before
    // the flag is read, and a set flag ends a second claim here.
    if (level < 1 || level > m_curentLevel || !Lists::HasIndex(claimed, level - 1) || claimed[level - 1])
        return nullptr;
    const auto reward = pay ? GetRewardPay(level) : GetRewardNormal(level);
    // A level without a reward this month returns before its flag is set, so the claim is not used
    // up.
    if (!reward)
        return nullptr;
    // One save holds the reward and the row's mark, whatever the reward's own steps ask to write.
    SaveSet::Together([&] {
        Grant(reward, pay);
        claimed[level - 1] = true;
        SaveData();
    });
    return reward;
}

Shared<RewardItem> BattlePassActivity::ReceiveNormal(int level) {
    const auto reward = ClaimRow(m_receiveNormal, level, false);
    if (!reward)
        return nullptr;
    // Counted after the claim, so 1 means the first free reward of the season, whichever level it
    // was. The end is reported when every level's flag is set, also in any order.
    const int claimed = CountSet(m_receiveNormal);
    if (claimed == 1)
        ZoAnalyticsHelper::trackActivityStart("battlepass");
    ZoAnalyticsHelper::trackActivityStep("battlepass", level);
    if (claimed == BattlePassData::LEVEL_MAX)
        ZoAnalyticsHelper::trackActivityEnd("battlepass");
    AfterClaim();
    return reward;
}

Shared<RewardItem> BattlePassActivity::ReceivePay(int level) {
    // Without a pass the row is not touched, and the levels stay claimable for a pass bought later
    // in the season.
    const auto reward = HoldsPass() ? ClaimRow(m_receivePay, level, true) : nullptr;
    if (reward)
        AfterClaim();
    return reward;
}

void BattlePassActivity::OnPayGoldPass() {
    // Set outside the try block, so an error while the buffs are granted does not take the pass
    // away again.
    m_isPayGoldPass = true;
    try {
        m_payGoldTime = TimeStamp::Current();
        SaveData();
        Refresh();
        // Taken once, so that all the buffs of this purchase get the same length.
        const int seconds = SecondsToNextMonth();
        for (const BuffImproveID id : kPassBuffs)
            AddSeasonBuff(id, kGoldBuffValue, seconds);
        AddSeasonBuff(Dragon_Storage_Capacity, kGoldCapacityValue, seconds);
        BuffImproveManager::Instance()->SaveBuffData();
        BuffImproveManager::Instance()->UpdateSceneBuffTimeOut();
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[OnPayGoldPass]", e);
        Log::Error(Concat("OnPayGoldPass:", e.what()));
    }
}

void BattlePassActivity::OnPayPremiumGoldPass() {
    // Must be set before the claimed levels are walked below, because GetRewardPay chooses the
    // premium column by it.
    IsPayPremiumGoldPass = true;
    try {
        payPremiumGoldPassTime = DateTimeOffset::UtcNow();
        Refresh();
        // Level 4 becomes 14, while level 25 stops at the last level, 30. SetLevel also drops the
        // count towards the level that was in progress.
        SetLevel(std::min(m_curentLevel + kPremiumLevelJump, BattlePassData::LEVEL_MAX));
        const int seconds = SecondsToNextMonth();
        for (const BuffImproveID id : kPassBuffs)
            AddSeasonBuff(id, kPremiumBuffValue, seconds);
        // The premium values of the buff rewards already claimed, up to the first unclaimed one.
        for (int level = 1; Lists::HasIndex(m_receivePay, level - 1) && m_receivePay[level - 1]; ++level) {
            // Only buffs are given again; other rewards on claimed levels are passed over. The
            // flags are already set and are not changed.
            if (const auto buff = GetRewardPay(level).As<RewardItemBuff>()) {
                buff->SetCutOffTime(CompetitionSeason::Instance()->SeasonEndTime);
                buff->GetRewardLucky();
            }
        }
        AddSeasonBuff(Dragon_Storage_Capacity, kPremiumCapacityValue, seconds);
        BuffImproveManager::Instance()->SaveBuffData();
        BuffImproveManager::Instance()->UpdateSceneBuffTimeOut();
        SaveData();
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[OnPayPremiumGoldPass]", e);
        Log::Error(Concat("OnPayPremiumGoldPass:", e.what()));
    }
}

Shared<RewardItem> BattlePassActivity::GetRewardNormal(int level) const {
    try {
        const auto row = BattlePassData::GetData(level);
        return row ? MonthEntry(row->normalRewardMonthly, monthlyIndex) : nullptr;
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[GetRewardNormal] error!", e);
        return nullptr;
    }
}

Shared<RewardItem> BattlePassActivity::GetRewardPay(int level) const {
    const auto row = BattlePassData::GetData(level);
    if (!row)
        return nullptr;
    // The premium pass replaces the gold column, even for a player who holds both passes.
    return MonthEntry(IsPayPremiumGoldPass ? row->payPremiumRewardMonthly : row->payRewardMonthly, monthlyIndex);
}

std::vector<Shared<RewardItem>> BattlePassActivity::GetRewardNormals() const {
    std::vector<Shared<RewardItem>> rewards;
    for (int level = 1; level <= BattlePassData::LEVEL_MAX; ++level) {
        // Levels without a row are skipped, but a row without a reward for this month still adds a
        // null. Readers must check each entry.
        if (BattlePassData::GetData(level))
            rewards.push_back(GetRewardNormal(level));
    }
    return rewards;
}

std::vector<Shared<RewardItem>> BattlePassActivity::GetRewardPays() const {
    std::vector<Shared<RewardItem>> rewards;
    try {
        for (int level = 1; level <= BattlePassData::LEVEL_MAX; ++level) {
            if (BattlePassData::GetData(level))
                rewards.push_back(GetRewardPay(level));
        }
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[GetRewardPays]error!", e);
        // An error gives an empty list, not the part gathered so far.
        return {};
    }
    return rewards;
}

Shared<MonsterDefinition> BattlePassActivity::GetRewardPayGoodDragon() const {
    // The HUD's entry asks in every second: the rewards are looked through again only for another month, the other
    // pass or the table read again.
    const std::tuple among{BattlePassData::revision, monthlyIndex, IsPayPremiumGoldPass};
    if (m_goodDragonAmong == among)
        return m_goodDragon;
    Shared<MonsterDefinition> best;
    for (const Shared<RewardItem>& reward : GetRewardPays()) {
        // Drops the empty entries of the list and the rewards that are not objects of the board,
        // before their definition is asked for.
        if (!reward || !MatchObjectDefinition::ContainsKey(reward->prefabName))
            continue;
        const auto creature = MatchObjectDefinition::GetDefinition(reward->prefabName)->AsMonsterDef();
        // Only a strictly higher item level replaces the best, so the earliest pass level wins a
        // tie.
        if (creature && (!best || creature->ItemLevel > best->ItemLevel))
            best = creature;
    }
    // A search that finds no creature is remembered too, so null is returned without looking again
    // until one of the three values changes.
    m_goodDragonAmong = among;
    m_goodDragon = best;
    return best;
}

int BattlePassActivity::CanReceiveCount() const {
    int count = 0;
    // Only reached levels count, and the flags' length bounds the loop as well. At level 5 with 3
    // free and 1 paid reward claimed, a holder gets 2 + 4 = 6, and a player without a pass gets 2.
    for (int i = 0; i < std::min(m_curentLevel, int(m_receiveNormal.size())); ++i)
        count += m_receiveNormal[i] ? 0 : 1;
    if (HoldsPass()) {
        for (int i = 0; i < std::min(m_curentLevel, int(m_receivePay.size())); ++i)
            count += m_receivePay[i] ? 0 : 1;
    }
    return count;
}

int BattlePassActivity::GetFirstCanReceiveLevel() const {
    // The whole free row goes before the paid one: with level 7 unclaimed on the free row and
    // level 2 on the paid row, the answer is 7. With nothing to claim it is -1.
    for (int i = 0; i < std::min(m_curentLevel, int(m_receiveNormal.size())); ++i) {
        if (!m_receiveNormal[i])
            return i + 1;
    }
    if (HoldsPass()) {
        for (int i = 0; i < std::min(m_curentLevel, int(m_receivePay.size())); ++i) {
            if (!m_receivePay[i])
                return i + 1;
        }
    }
    return -1;
}

bool BattlePassActivity::GetReceiveNormalState(int level) const {
    // A level outside the track reads as not claimed.
    return Lists::HasIndex(m_receiveNormal, level - 1) && m_receiveNormal[level - 1];
}

bool BattlePassActivity::GetReceivePayState(int level) const {
    return Lists::HasIndex(m_receivePay, level - 1) && m_receivePay[level - 1];
}

BattlePassSystem::BattlePassIconType BattlePassActivity::GetCurrentTaskIconType() const {
    using Icon = BattlePassSystem::BattlePassIconType;
    // The icon belongs to the level being worked on, one above the current. At level 30 the clamp
    // turns 31 back to 30, so the last level's icon stays.
    const auto row = BattlePassData::GetData(std::clamp(m_curentLevel + 1, 1, BattlePassData::LEVEL_MAX));
    if (!row)
        return Icon::None;
    const CategoryID category = row->levelTargetCategory;
    switch (row->levelTaskType) {
    case GameActionTypeID::Create: return category == CategoryID::NormalFallenStars ? Icon::CreateStar : Icon::None;
    case GameActionTypeID::Match:
        if (category == CategoryID::ANY)
            return Icon::VorivAny;
        if (category == CategoryID::LifeFlowers)
            return Icon::VorivFlower;
        return category == CategoryID::EggsandDragons ? Icon::VorivEggOrTumlin : Icon::None;
    case GameActionTypeID::HealLandCell: return Icon::HealDeadland;
    case GameActionTypeID::HarvestFrom:
        if (category == CategoryID::ANY)
            return Icon::HarvestAny;
        return category == CategoryID::LifeFlowers ? Icon::HarvestFromFlower : Icon::None;
    default: return Icon::None;
    }
}

BattlePassActivity::CurrentBuffInfo BattlePassActivity::GetCurrentBuffInfo() const {
    if (!HoldsPass())
        return {};
    const int base = IsPayPremiumGoldPass ? kPremiumBaseBuff : kGoldBaseBuff;
    // All three figures start from the pass's base value, and the loop below replaces them one by
    // one.
    CurrentBuffInfo info{base, base, base};
    // Goes by the levels reached, claimed or not. Values replace each other and are not added up:
    // speed rewards of 8 on level 3 and 12 on level 9 show 12 at level 10.
    for (int level = 1; level <= m_curentLevel; ++level) {
        const auto buff = BattlePassData::GetData(level) ? GetRewardPay(level).As<RewardItemBuff>() : nullptr;
        if (!buff || buff->configBuffList.empty())
            continue;
        // Only the first buff of a reward is looked at, and it stands for the whole reward.
        const BuffItem& first = buff->configBuffList.front();
        const int id = int(first.buffId);
        // The ids from 1 to 4 share the one speed figure, so the last of them on the way up sets
        // it.
        if (id >= 1 && id <= 4)
            info.speedBuff = first.buffValue;
        else if (first.buffId == Dragon_Energe_Recovery)
            info.energyBuff = first.buffValue;
        else if (first.buffId == Dragon_Storage_Capacity)
            info.capacityBuff = first.buffValue;
    }
    return info;
}

int BattlePassActivity::GetNextLevelTotalTimes() const {
    // -1 tells callers that there is no next level, which a count of 0 would not.
    return NextLevelData ? NextLevelData->levelTimesToComplete : -1;
}

bool BattlePassActivity::Completed() const {
    return NextLevelData && nextLevelTimesDoneSoFar >= NextLevelData->levelTimesToComplete;
}

std::string BattlePassActivity::UITimesProgress() const {
    // With no next level, or a row that asks for no actions, the text says that the event has
    // ended, and its placeholder is emptied. Otherwise it reads like "3/10".
    if (!NextLevelData || NextLevelData->levelTimesToComplete < 1)
        return Text::Replace(ScriptLocalization::Get(kEndedTerm), "{0}", "");
    return Format("{0}/{1}", nextLevelTimesDoneSoFar, NextLevelData->levelTimesToComplete);
}

std::string BattlePassActivity::UILocKeyText() const {
    return NextLevelData ? NextLevelData->levelTasklocKeyText : "";
}
