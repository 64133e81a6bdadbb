/*
 * Takes a run of the event from the spent chance to the scored total, and refills chances as time
 * passes. TryEnterRun spends a chance and loads the level, TakePendingRun picks the run up there,
 * and BeginRun starts the clock. While isStart is up, OnBoardAction keeps the board's value in
 * nowEventpoint, which OverCreate adds to the saved total and reports to the leaderboard. Refills
 * hang on two saved values, chanceCount and lastEnterTime, so CheckAndSetTimerForFreeChange can
 * rebuild the timer and credit time that passed without one.
 */
#include "engine/animation/Tweens.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/level/Level.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/services/notifications/UPushNotification.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/maps/MapData.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr int kCrazyTopTier = 9;

// Gives 0 without a board or map, so CreateFirstGroupItems then creates nothing and OverCreate's
// fallback scores nothing.
int CrazyGroundTiles() {
    const auto board = Board::Instance();
    return board && board->m_mapData ? Lists::Count(board->m_mapData->GroundDict) : 0;
}

bool CrazyNoRefill(const CrazyEventData& record) {
    return record.lastEnterTime == DateTimeOffset::MinValue();
}

} // namespace

void CrazyVorivManager::DrawMap() {
    // The event's own draw leaves the game's random sequence as it was, so the board plays as it would without it.
    const Random::KeptSequence kept;
    LevelID = Globals::CoinFlip() ? Level_flower : Level_stone;
}

// ---- chances

void CrazyVorivManager::ReduceChance() {
    DrawMap();
    // The level's save must go before TryEnterRun loads that level, or the new run could resume
    // the board of an earlier one.
    Level::DeleteSaveFileAndBackup(assetID);
    CrazyEventData& record = crazyVorivEventData;
    --record.chanceCount;
    SaveData();
    // Going from four chances to three still leaves a full set, so no refill starts.
    if (record.chanceCount == defaultFreeChance)
        return;
    // A period already running keeps its start: spending a second chance an hour into it does not
    // push the refill back.
    if (CrazyNoRefill(record)) {
        record.lastEnterTime = TimeSystem::ServerDateTimeOffsetNow();
        SaveData();
    }
    ArmRefill(record.lastEnterTime.AddMinutes(refreshMin), false);
}

void CrazyVorivManager::AddChance() {
    ++crazyVorivEventData.chanceCount;
    if (nextRefreshTimer)
        TimeSystem::Instance()->RemoveTimer(nextRefreshTimer);
    nextRefreshTimer = {};
    SaveData();
}

void CrazyVorivManager::ArmRefill(DateTimeOffset at, bool restartsPeriod) {
    // The notice comes when the chance does.
    const double secondsLeft = (at - TimeSystem::ClientDateTimeOffsetUtcNow()).TotalSeconds();
    // Rounded up and at least 1, so 90.4 seconds become 91 and a moment already past still gives a
    // valid delay.
    UPushNotification::SendPushCrazyVorivChancePlus(false, std::max(1, static_cast<int>(std::ceil(secondsLeft))));
    ReplaceTimer(nextRefreshTimer, at,
                 restartsPeriod ? &CrazyVorivManager::OnRefillStep : &CrazyVorivManager::OnFirstRefill);
}

void CrazyVorivManager::OnFirstRefill() {
    CrazyEventData& record = crazyVorivEventData;
    ++record.chanceCount;
    record.lastEnterTime = DateTimeOffset::MinValue();
    nextRefreshTimer = {};
    SaveData();
    if (record.chanceCount == defaultFreeChance)
        UPushNotification::SendPushCrazyVorivChancePlus(true, 0);
}

void CrazyVorivManager::OnRefillStep() {
    CrazyEventData& record = crazyVorivEventData;
    ++record.chanceCount;
    nextRefreshTimer = {};
    SaveData();
    if (record.chanceCount >= defaultFreeChance) {
        record.lastEnterTime = DateTimeOffset::MinValue();
        SaveData();
        UPushNotification::SendPushCrazyVorivChancePlus(true, 0);
        return;
    }
    // The next period starts where the last one ended, not at the current time, so a late timer
    // costs the player nothing: a period begun at 10:00 moves to 13:00 and the next chance is due
    // at 16:00.
    Tweens::DelayedCall(0.5f, Bind(this, [this] {
                            crazyVorivEventData.lastEnterTime =
                                crazyVorivEventData.lastEnterTime.AddMinutes(refreshMin);
                            CheckAndSetTimerForFreeChange();
                        }));
}

void CrazyVorivManager::CheckAndSetTimerForFreeChange() {
    CrazyEventData& record = crazyVorivEventData;
    // Without this return the minimum date would count as a start long ago and fill the chances at
    // once.
    if (CrazyNoRefill(record))
        return;
    const DateTimeOffset now = TimeSystem::ClientDateTimeOffsetUtcNow();
    const DateTimeOffset due = record.lastEnterTime.AddMinutes(refreshMin);
    if (now <= due) {
        ArmRefill(due, true);
        return;
    }
    // Whole periods only. With 0 chances, a start at 10:00 and now 17:00, 420 / 180 gives 2
    // chances; the start moves to 16:00, so the hour left over counts towards the chance due at
    // 19:00.
    const int periods = static_cast<int>((now - record.lastEnterTime).TotalMinutes() / refreshMin);
    record.chanceCount += periods;
    if (record.chanceCount < defaultFreeChance) {
        record.lastEnterTime = record.lastEnterTime.AddMinutes(static_cast<double>(periods) * refreshMin);
        ArmRefill(record.lastEnterTime.AddMinutes(refreshMin), true);
    } else {
        record.chanceCount = defaultFreeChance;
        record.lastEnterTime = DateTimeOffset::MinValue();
        if (nextRefreshTimer)
            TimeSystem::Instance()->RemoveTimer(nextRefreshTimer);
        nextRefreshTimer = {};
    }
    SaveData();
}

// ---- runs

bool CrazyVorivManager::TryEnterRun() {
    if (!isAllowOpen || isError || crazyVorivEventData.chanceCount <= 0)
        return false;
    ReduceChance();
    isRunPending = true;
    // A flag left up from an earlier run would make StartCreate return before it raises
    // OnCreatingStarted.
    isStart = false;
    PlaySession::Current()->LoadLevel(assetID);
    return true;
}

bool CrazyVorivManager::TakePendingRun() {
    // The exchange drops the mark even when another level is loaded, so a stale one cannot show
    // the intro later.
    if (!std::exchange(isRunPending, false) || PlayState::CurrentLevelID() != assetID)
        return false;
    ChallengeLevelController::Instance()->SetAsDisabled();
    return true;
}

void CrazyVorivManager::BeginRun() {
    if (PlayState::CurrentLevelID() != assetID)
        return;
    const auto controller = ChallengeLevelController::Instance();
    const auto seconds = static_cast<float>(levelCountdownsTotalSecond);
    controller->SetSavedData(seconds, 0);
    controller->Init(seconds, true);
}

void CrazyVorivManager::StartCreate() {
    if (!PlayState::InAnEventArea()) {
        isStart = false;
        return;
    }
    if (isStart)
        return;
    // Raised before the event goes out, because OnBoardAction ignores objects created while the
    // flag is down.
    isStart = true;
    OnCreatingStarted.Raise();
}

void CrazyVorivManager::OverCreate() {
    const auto controller = ChallengeLevelController::Instance();
    // Leaving after the run has ended scores nothing more: only a run under way is scored.
    const bool running = isStart || (controller && controller->isCrazyVoriv);
    if (running) {
        // No counted creation gave the board a value, so the run scores one point per ground tile,
        // which is also the number of objects CreateFirstGroupItems asks for.
        if (nowEventpoint == 0)
            nowEventpoint = CrazyGroundTiles();
        // Cleared along with isStart below, so a second call finds no run under way and adds no
        // score.
        if (controller)
            controller->isCrazyVoriv = false;
        CrazyEventData& record = crazyVorivEventData;
        record.totalEventPoint += nowEventpoint;
        record.historyMaxPoint = std::max(record.historyMaxPoint, nowEventpoint);
        lastRunPoint = nowEventpoint;
        // The next run starts from nothing, so that a run without creations is not scored with this one's value.
        nowEventpoint = 0;
        CheckPip();
        SaveData();
    }
    isStart = false;
    OnCreatingStopped.Raise();
    UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelDataBase>(kEndPanel, UIShowLayer::Popup));
    // A total going from 1900 to 2150 passes the threshold of 2000. Without a board id the Init
    // request carries the score and its reply brings the id; later runs send Update.
    if (running && crazyVorivEventData.TotalPoints() >= firstPoint) {
        if (leaderBoardID.empty())
            CloudFunction_Init({});
        else
            CloudFunction_Update();
    }
}

void CrazyVorivManager::ReSetStatus() {
    if (PlayState::InAHomeArea() && isAllowOpen && !isError && isStart)
        isStart = false;
}

bool CrazyVorivManager::IsBlockTobeWonderItem(const std::string& prefabName) const {
    return PlayState::CurrentLevelID() == assetID && !prefabName.empty() &&
           Lists::Contains(blockWonderList, prefabName);
}

void CrazyVorivManager::CreateFirstGroupItems() {
    // Follows the map drawn by DrawMap, so the draw has to come before this call.
    const std::string& prefab = LevelID == Level_flower ? flowerPrefabName : stonePrefabName;
    for (int i = CrazyGroundTiles(); i > 0; --i) {
        DrawnObject::CreateInFreeCell(prefab, "ParticleRoot_SpawnLife", false, true, false, {}, -0.5f);
    }
}

// ---- the board's value

int CrazyVorivManager::BoardValueOfTier(int tier) const {
    // Tiers outside 1 to 9 take the nearest end: 12 reads as 9 and 0 as 1. A tier missing from the
    // configured points is worth 0.
    const int* value = pointInfoDic.Find(std::clamp(tier, 1, kCrazyTopTier));
    return value ? *value : 0;
}

int CrazyVorivManager::BoardValueOf(const std::string& prefabName) const {
    Shared<MatchObjectDefinition> definition;
    // A name without a definition counts as tier 1.
    return BoardValueOfTier(MatchObjectDefinition::TryGetValue(prefabName, definition) ? definition->ItemLevel : 1);
}

void CrazyVorivManager::OnBoardAction(GameActionTypeID action, Ref<DrawnObject>) {
    if (action != GameActionTypeID::Create || PlayState::CurrentLevelID() != assetID || !isStart)
        return;
    // Counted afresh on every creation instead of added up, so objects gone from the lists since
    // the last count drop out. Three objects worth 2 and one worth 5 give 11. A removal alone does
    // not trigger a recount.
    nowEventpoint = 0;
    for (const auto& [definition, objects] : DrawnObject::DrawnObjectLists) {
        if (definition)
            nowEventpoint += BoardValueOfTier(definition->ItemLevel) * Lists::Count(objects);
    }
}
