/*
 * Decides which row stands for a map index, what is unlocked and what it costs to go in.
 * RefreshUnlockLevelData rebuilds the unlock figures from the level table, so the table must be
 * loaded and numbered first. An entry has two stages: EnterLevelAndChargeEnergy checks the save
 * and the player's energy and only notes the price, then ChargeEntry takes it once the matching
 * level is built. The receipt of that payment lets RefundEntry give the energy back until another
 * entry starts.
 */
#include "game/level/LevelManager.h"

#include "game/core/config/Consts.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/debug/ConsoleSwitches.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/economy/currency/Currencies.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/VersusLevels.h"
#include "game/level/map/ModalChooseLevelDefinition.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// The last entry charged, with the receipt of its charge, until the next entry.
struct PaidEntry {
    std::string levelID;
    Currencies::Receipt receipt;
};
std::optional<PaidEntry> s_paidEntry;
constexpr int kStagesOfAChallenge = 3;

// An unknown index gives two empty ids. LevelDataManager::Find answers null for those, because
// LoadSheet stores no row without an id.
std::array<std::string, 2> LevelIDsAt(int levelIndex) {
    const auto entry = LevelDataManager::LevelIndexInfoDict.find(levelIndex);
    return entry == LevelDataManager::LevelIndexInfoDict.end() ? std::array<std::string, 2>() : entry->second;
}

// With version 2 active a challenge is open at 0, 1 or 2 wins and closes at the third; otherwise
// the first win closes it.
bool IsChallengeOpen(const LevelData& challenge) {
    const int winsToFinish = VorivTumlinsAppConfig::CHALLENGE_LEVEL_VERSION_2_ACTIVE() ? kStagesOfAChallenge : 1;
    return VorivTumlinsAppConfig::CHALLENGE_LEVELS_ENABLED() && challenge.TimesWon < winsToFinish;
}

// None when the level has no saved visit to continue.
std::optional<int> UnfinishedExits(const LevelData& level) {
    // Versus levels have their statistics in a save of their own, so the exits are read from there
    // and not from the row.
    if (!VersusLevels::Get().Plays(level.LevelIndex))
        return Level::LevelSaveFileExists(level.LevelID) ? std::optional(level.TimesExitedWithoutEnd) : std::nullopt;
    if (!ZoSaveLoad::HasGameData_PKLevel(level.LevelID))
        return std::nullopt;
    const Shared<SaveData_LevelStats> stats = ZoSaveLoad::LoadLevelStats_PKLevel(level.LevelID);
    return stats ? std::optional(stats->m_timesExitedWithoutEnd) : std::nullopt;
}

void OfferEnergy(int cost) {
    if (LevelManager::EnergyOffer)
        LevelManager::EnergyOffer(cost);
    ZoAnalyticsHelper::ia_analysis_action("ia_energy_empty");
}

// False when the level must not be entered with this tap.
bool ReconcileSaveVersion(const LevelData& level) {
    if (!Level::LevelSaveFileExists(level.LevelID) || Level::IsSaveFileMapVersionCurrent(level.LevelID))
        return true;

    // A level's outdated save is deleted and this tap refused, with a dialog to say so. The next
    // tap finds no old save and passes this check.
    if (!level.IsAHomeArea) {
        Level::DeleteSaveFileAndBackup(level.LevelID);
        UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
            ScriptLocalization::Get("Script/Dialog_LevelUpdated_Title"),
            ScriptLocalization::Get("Script/Dialog_LevelUpdated_Body")));
        return false;
    }

    const int saved = Level::GetSaveFileMapVersion_IfSaveExists(level.LevelID);
    GuiManager::ErrorMessage(
        Format("Camp had an unexpected version number: {0}. Expected {1}", saved, level.MapVersion));
    // A camp is kept across versions: 4 saved against 5 expected only shows the message and goes
    // in. A negative number is handled as a corrupted file, which is deleted, and this tap is
    // refused.
    if (saved < 0)
        ZoSaveLoad::ForceDeleteCorruptedFile(level.LevelID);
    return saved >= 0;
}
} // namespace

// An open challenge takes the place of its numbered level, which comes back once the challenge is
// finished. An unknown index gives null. The call also writes tracking values on the shared row,
// so it is more than a lookup.
Shared<LevelData> LevelManager::GetActiveLevelData(int levelIndex) {
    const auto [numberedID, challengeID] = LevelIDsAt(levelIndex);
    const Shared<LevelData> challenge = LevelDataManager::Find(challengeID);
    if (challenge && ConsoleSwitches::TEST_CHALLENGES_MODE_ENABLED)
        return challenge;

    const bool isChallenge = challenge && IsChallengeOpen(*challenge);
    const Shared<LevelData> level = isChallenge ? challenge : LevelDataManager::Find(numberedID);
    if (level) {
        level->trackEventLevelID = isChallenge ? Concat(levelIndex, "_", level->TimesWon + 1) : ToText(levelIndex);
        level->levelIdxForTutor = levelIndex;
    }
    return level;
}

bool LevelManager::TryGetNormalLevelLevelData(int levelIndex, Shared<LevelData>& levelData) {
    // The caller's pointer is overwritten even on failure, with null. An open challenge is passed
    // over here.
    levelData = LevelDataManager::Find(LevelIDsAt(levelIndex)[0]);
    return static_cast<bool>(levelData);
}

int LevelManager::GetDisplayStarsNum(const Shared<LevelData>& levelData) {
    if (!levelData)
        return 0;
    return levelData->IsChallenge ? kStagesOfAChallenge : Lists::Count(levelData->ActiveStarGoals);
}

void LevelManager::RefreshUnlockLevelData() {
    // The largest int stands for no playable level found yet, so std::min in NoteUnlocked takes
    // the first index offered.
    constexpr int kNone = std::numeric_limits<int>::max();
    try {
        unlockLevelDataDict_ByPageIndex.clear();
        minUnlockLevelIndex = maxUnlockLevelIndex = minLevelPageIndex = maxLevelPageIndex = 1;
        maxCanPlayLevelIndex = kNone;
        maxLevelData = nullptr;

        int highestIndex = -1;
        for (const auto& [index, ids] : LevelDataManager::LevelIndexInfoDict) {
            const Shared<LevelData> level = GetActiveLevelData(index);
            highestIndex = std::max(highestIndex, level->LevelIndex);
            unlockLevelDataDict_ByPageIndex[level->LevelPageIndex].push_back(level);
            if (level->IsUnLock())
                NoteUnlocked(level);
        }
        // No unlocked level is without a win, so the answer is one past the last: 40 levels give
        // 41, the same as ComingSoonIndex.
        if (maxCanPlayLevelIndex == kNone)
            maxCanPlayLevelIndex = highestIndex + 1;
        maxLevelPageIndex = LevelDataManager::AddComingSoonMaxPageIndex();
    } catch (const std::exception& error) {
        LogUtils::LogErrorToSDK("RefreshUnlockLevelData error!", error);
    }
}

// maxCanPlayLevelIndex ends as the lowest unlocked index where neither the numbered level nor its
// challenge has a win. With 1 to 3 won and 4 and 5 unlocked it is 4, while maxUnlockLevelIndex is
// 5 and maxLevelData is the row at 5.
void LevelManager::NoteUnlocked(const Shared<LevelData>& level) {
    const int index = level->LevelIndex;
    minUnlockLevelIndex = std::min(minUnlockLevelIndex, index);
    maxUnlockLevelIndex = std::max(maxUnlockLevelIndex, index);
    if (!Lists::Any(LevelIDsAt(index), LevelDataManager::EverCompleted))
        maxCanPlayLevelIndex = std::min(maxCanPlayLevelIndex, index);
    if (!maxLevelData || index >= maxUnlockLevelIndex)
        maxLevelData = level;
}

int LevelManager::TryGetUnLockMaxLevel() {
    RefreshUnlockLevelData();
    return maxUnlockLevelIndex;
}

// The pointer must not be null. Each earlier exit adds 1 to the price of a saved visit, so a cost
// of 5 after 2 exits is 7. That sum stops at the energy cap: with a cap of 30, 28 plus 5 gives 30.
// Without a saved visit the plain cost stands.
int LevelManager::GetEnergyCost(const Shared<LevelData>& levelData) {
    if (levelData->EnergyCost < 1)
        return 0;
    const std::optional<int> exits = UnfinishedExits(*levelData);
    return exits ? std::min(levelData->EnergyCost + *exits, Currencies::GetCurrencyCaps(CurrencyID::Energy))
                 : levelData->EnergyCost;
}

// True only when a level is on its way. The refusals all come before EndLevel, so a refused tap
// does not end the present session.
bool LevelManager::EnterLevelAndChargeEnergy(std::string levelID) {
    if (levelID.empty()) {
        Log::Error("[EnterLevelAndChargeEnergy] levelID is null or empty!");
        return false;
    }
    const Shared<LevelData> level = LevelDataManager::Find(levelID);
    if (!level) {
        Log::Error("[EnterLevelAndChargeEnergy] 没有找到levelData!" + levelID);
        return false;
    }
    // A second tap while the first is being served must not charge again.
    if (PlayState::GameState == GameStateID::LoadingLevel)
        return false;

    const bool versusLevel = VersusLevels::Get().Plays(level->LevelIndex);
    if (!versusLevel && !ReconcileSaveVersion(*level))
        return false;

    const auto panels = UIManager::Instance();
    const int cost = EnergyIsFree && EnergyIsFree() ? 0 : GetEnergyCost(level);
    if (cost > 0 && !Currencies::CanAfford(CurrencyID::Energy, cost)) {
        if (versusLevel)
            panels->CloseUIPanel_StackFirst();
        else
            panels->CloseUIPanel(Consts::UI_LevelInfoPanel);
        OfferEnergy(cost);
        return false;
    }
    // The camp is saved as the level is asked for, without the charge: the level's first save carries it.
    s_entryCharge.reset();
    // Cleared even for a free entry: the receipt of an earlier visit must not be refunded once a
    // new one begins.
    s_paidEntry.reset();
    if (cost > 0)
        s_entryCharge = EntryCharge{level->LevelID, cost, versusLevel ? "play_level" : ""};

    panels->CloseAllUI();
    if (versusLevel) {
        VersusLevels::Get().Enter(level->LevelIndex);
    } else {
        PlaySession::Current()->EndLevel();
        PlaySession::Current()->LoadLevel(levelID);
    }
    return true;
}

void LevelManager::ChargeEntry(const std::string& builtLevelID) {
    // Taking the note out first means that a repeated call charges nothing, and that the build of
    // some other level drops the pending charge instead of leaving it for later.
    const std::optional<EntryCharge> charge = std::exchange(s_entryCharge, std::nullopt);
    if (charge && charge->levelID == builtLevelID) {
        // A payment that does not go through leaves no receipt, and so nothing to refund.
        if (const auto paid =
                Currencies::Pay({.currency = CurrencyID::Energy, .cost = charge->cost, .reason = charge->reason}))
            s_paidEntry = PaidEntry{charge->levelID, *paid};
    }
}

void LevelManager::RefundEntry(const std::string& levelID) {
    if (!s_paidEntry || s_paidEntry->levelID != levelID)
        return;
    // The slot is emptied as the receipt is handed over, so a second call for the same entry
    // returns early.
    Currencies::Refund(std::exchange(s_paidEntry, std::nullopt)->receipt, "refund_level_entry");
}

int LevelManager::RefundableEntry(const std::string& levelID) {
    // The receipt's movement is negated, so a payment that moved the balance by -7 reads as 7.
    // Without a paid entry for this level the answer is 0.
    return s_paidEntry && s_paidEntry->levelID == levelID ? -s_paidEntry->receipt.Moved() : 0;
}

// A given definition opens as a popup. Without one, isWait puts the chooser on the waiting list,
// and otherwise it is shown directly. The unnamed last parameter has no effect.
void LevelManager::ShowLevelPanel(const Shared<ModalChooseLevelDefinition>& def, bool isWait, bool) {
    const auto panels = UIManager::Instance();
    if (def)
        panels->OpenUIPanel(def, UIShowLayer::Popup, ShowUIType::AddFirst);
    else if (isWait)
        panels->AddToWaitShowList(MakeShared<ModalChooseLevelDefinition>(false, "", false), UIShowLayer::Normal);
    else
        panels->ShowUI(MakeShared<UIPanelDataBase>(Consts::UIPanel_ChooseLevel, UIShowLayer::Normal));
}

void LevelManager::SetLastEnterLevelIndex(int index) {
    Preferences::SetInt(str_LastEnterLevel_LevelIndex, index);
}

int LevelManager::GetLastEnterMaxcanPlayLevelIndex() {
    // Reads 1, the first level index, when nothing has been stored yet.
    return Preferences::GetInt(str_LastEnterLevel_maxCanPlayLevelIndex, 1);
}

void LevelManager::SetLastEnterMaxCanPlayLevelIndex(int index) {
    Preferences::SetInt(str_LastEnterLevel_maxCanPlayLevelIndex, index);
}

// Declares both energy hooks as needed. The calls above still cope with unset ones: entry then has
// its normal price, and running short brings no offer.
AT_START_UP(NeededAnswers::Need("level entry energy", [] {
    return LevelManager::EnergyIsFree != nullptr && LevelManager::EnergyOffer != nullptr;
}));
