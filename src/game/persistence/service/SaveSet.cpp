#include "game/persistence/service/SaveSet.h"

#include "game/app/Game.h"
#include "game/core/patterns/Singleton.h"
#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/goals/trade/Cargo.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/service/CampKeys.h"
#include "game/world/fog/Component_FogArea.h"

namespace {

// The files that are members of the set without a producer: their live state is the file itself, which only the set's
// writes change.
constexpr std::array kHeldFiles{ZoSaveLoad::DRAGON_BOOK, ZoSaveLoad::BRING_HOME, ZoSaveLoad::BRING_EVENT_LEVEL,
                                ZoSaveLoad::HOME_REWARD_LIST};
constexpr std::array kEssentialFiles{ZoSaveLoad::MONSTERS,        ZoSaveLoad::PLAYER,  ZoSaveLoad::TUTORIAL,
                                     ZoSaveLoad::OBJECT_STATES,   ZoSaveLoad::METRICS, ZoSaveLoad::SETTINGS,
                                     ZoSaveLoad::PURCHASE_HISTORY};
constexpr const char* kGrantPrefix = "granted:";

struct AreaRecord {
    std::string levelId;
    Shared<IBinarySerialization> record;
};

struct SetState {
    OrderedMap<std::string, SaveSet::Producer> added;
    std::optional<float> dueAt;
    OrderedMap<std::string, AreaRecord> withArea;
    int granting = 0;
    SaveFiles heldForGrant;
    std::vector<SaveSet::SaveBegun> afterNextSave;
};

SetState& State() {
    return WorldInstance<SetState>();
}

// A visited camp is a friend's and is never saved; the player's own level stands down meanwhile.
bool InAVisitedCamp() {
    return Game::GameState == GameStateID::LoadingFriendCamp || Game::GameState == GameStateID::InFriendCamp;
}

// The level whose files belong to the set: the area being played, once it is built and while it stands.
Shared<Level> PlayedLevel() {
    // From the request for another area until that is built, the level has been saved and may be taken down.
    if (Game::GameState == GameStateID::LoadingLevel || Game::IsChangingScenes || InAVisitedCamp())
        return nullptr;
    const Shared<Level> level = Game::ActiveLevel();
    // A level that is won or lost is done with: its file goes when it is left.
    return level && level->LoadComplete && level->Data && level->Data->Saves && !level->Data->IsDeleteCurrentLevel
               ? level
               : nullptr;
}

// A level that is won or lost and not yet left: its statistics count the end, and its file is cleared.
Shared<Level> FinishedLevel() {
    if (Game::GameState == GameStateID::LoadingLevel || Game::IsChangingScenes || InAVisitedCamp())
        return nullptr;
    const Shared<Level> level = Game::ActiveLevel();
    return level && level->LoadComplete && level->Data && level->Data->Saves && level->Data->IsDeleteCurrentLevel &&
                   !level->Data->IsAHomeArea
               ? level
               : nullptr;
}

std::string PlayedFileName(const Level& level) {
    return ActivitySystem_PKLevel::Instance() && ActivitySystem_PKLevel::Instance()->InPKLevel() &&
                   !level.Data->IsAHomeArea
               ? "pklevel_" + level.ID
               : level.ID;
}

} // namespace

void SaveSet::Add(const std::string& fileId, Producer producer) {
    State().added.Set(fileId, std::move(producer));
}

std::vector<std::string> SaveSet::AddedFiles() {
    return State().added.Keys();
}

bool SaveSet::Contains(const std::string& fileId) {
    if (Lists::Contains(kEssentialFiles, fileId) || Lists::Contains(kHeldFiles, fileId) || fileId == CampKeys::FILE ||
        fileId == CampKeys::STAMP_FILE || fileId == ZoSaveLoad::HOME_STATS || State().added.ContainsKey(fileId))
        return true;
    const Shared<Level> level = PlayedLevel() ? PlayedLevel() : FinishedLevel();
    if (!level)
        return false;
    const std::string levelFile = PlayedFileName(*level);
    return fileId == levelFile || fileId == ZoSaveLoad::GetLevelStatsFileName(levelFile);
}

bool SaveSet::IsLive() {
    return Game::IsLoaded() && Game::Instance()->CanSave();
}

SaveFiles SaveSet::Complete(const SaveFiles& given) {
    if (!IsLive())
        return given;
    const Shared<Level> level = PlayedLevel();
    // An opened area of fog is saved open, never with part of its fog.
    if (level)
        Component_FogArea::FinishClearing();
    // The creatures' records follow the creatures of the area, which only saves bring up to date.
    if (level)
        OwnedMonsterManager::UpdateAllOwnedMonsterDataFromCurrentLevel();
    OnBuilding.Raise();
    SetState& state = State();

    SaveFiles files = ZoSaveLoad::GetEssentialSaveObjects();
    files.Set(CampKeys::STAMP_FILE, CampKeys::NextStamp());
    // A record that `given` holds stands for the fresh one, which is not built: a level's record is the largest part
    // of a save's time on this thread.
    const auto fresh = [&](const std::string& fileId, const auto& build) {
        if (!given.ContainsKey(fileId))
            files.Set(fileId, build());
    };
    // The store holds the values as they stand unless one changed: the file is then left as it is there.
    if (CampKeys::HasChanges())
        fresh(CampKeys::FILE, CampKeys::GetSaveDataObject);
    for (const auto& [fileId, producer] : state.added) {
        if (producer)
            fresh(fileId, producer);
    }
    // A level that is won or lost is done with, and leaves the disk with the save that counts its end.
    if (const Shared<Level> finished = FinishedLevel()) {
        const std::string levelFile = PlayedFileName(*finished);
        files.Set(levelFile, MakeShared<ClearedFile>());
        fresh(ZoSaveLoad::GetLevelStatsFileName(levelFile), [&] { return finished->Data->GetSaveDataObject(); });
    }
    if (level) {
        const std::string levelFile = PlayedFileName(*level);
        fresh(levelFile, [&] { return level->GetSaveDataObject(); });
        fresh(ZoSaveLoad::GetLevelStatsFileName(levelFile), [&] { return level->Data->GetSaveDataObject(); });
        if (level->Data->IsAHomeArea)
            files.Set(ZoSaveLoad::HOME_STATS, level->GetHomeStatsSaveDataObject());
    }
    for (const auto& [fileId, pending] : state.withArea) {
        if (level && level->ID == pending.levelId)
            files.Set(fileId, pending.record ? pending.record : MakeShared<ClearedFile>());
    }
    for (const auto& [fileId, record] : given) {
        // What waits for the area stands for the file in a save that holds the area: it already has every change
        // made to the file since the area received what was listed.
        const AreaRecord* pending = state.withArea.Find(fileId);
        if (!pending || !level || level->ID != pending->levelId)
            files.Set(fileId, record);
    }
    return files;
}

bool SaveSet::SaveNow() {
    if (!IsLive())
        return false;
    Log::Guard("deliveries before saving", Cargo::LandAll);
    return ZoSaveLoad::WriteSet();
}

void SaveSet::Request(float within) {
    std::optional<float>& due = State().dueAt;
    due = std::min(due.value_or(std::numeric_limits<float>::max()), Time::UnscaledNow() + within);
}

bool SaveSet::IsRequested() {
    return State().dueAt.has_value();
}

void SaveSet::Update() {
    // A save waits a little for an opened fog to finish clearing, which the save would otherwise cut short.
    constexpr float kFogPatience = 6;
    const std::optional<float> due = State().dueAt;
    if (!due || Time::UnscaledNow() < *due || !IsLive())
        return;
    if (Time::UnscaledNow() < *due + kFogPatience && Component_FogArea::AnyClearing())
        return;
    // Play goes on while the store enciphers and writes the set behind it.
    Log::Guard("deliveries before saving", Cargo::LandAll);
    ZoSaveLoad::WriteSet(false);
}

void SaveSet::NoteSaved(const SaveFiles& written) {
    SetState& state = State();
    state.dueAt.reset();
    const Shared<Level> level = PlayedLevel();
    for (const std::string& fileId : state.withArea.Keys()) {
        const AreaRecord& pending = state.withArea.At(fileId);
        const Shared<IBinarySerialization> record = written.Get(fileId);
        // A record whose area was left unsaved is dropped: the file still tells what that area has not received.
        if ((record && (record == pending.record || (!pending.record && record.As<ClearedFile>()))) ||
            (level && level->ID != pending.levelId))
            state.withArea.Remove(fileId);
    }
    // What waits for its area is saved with the next save that holds it.
    if (!state.withArea.empty())
        Request();
}

void SaveSet::WithArea(const std::string& fileId, Shared<IBinarySerialization> record) {
    const Shared<Level> level = Game::ActiveLevel();
    if (!level)
        return;
    State().withArea.Set(fileId, {level->ID, std::move(record)});
    Request(0);
}

std::optional<Shared<IBinarySerialization>> SaveSet::WaitingWithArea(const std::string& fileId) {
    const Shared<Level> level = Game::ActiveLevel();
    const AreaRecord* pending = State().withArea.Find(fileId);
    if (!level || !pending || pending->levelId != level->ID)
        return std::nullopt;
    return pending->record;
}

bool SaveSet::GrantOnce(const std::string& grantId, const std::function<bool()>& apply, GrantWrite write) {
    if (WasGranted(grantId))
        return false;
    SetState& state = State();
    bool granted = false;
    ++state.granting;
    try {
        granted = apply();
    } catch (...) {
        // What was applied before the failure is saved as any change is, without the grant's id.
        if (--state.granting == 0) {
            if (const SaveFiles held = std::exchange(state.heldForGrant, {}); !held.empty())
                ZoSaveLoad::WriteFiles(held);
        }
        throw;
    }
    if (--state.granting > 0)
        return granted;
    if (granted)
        CampKeys::SetBool(kGrantPrefix + grantId, true);
    const SaveFiles held = std::exchange(state.heldForGrant, {});
    const bool toDisk = write == OnDisk;
    if (!held.empty()) {
        ZoSaveLoad::WriteFiles(held, toDisk);
    } else if ((granted || IsRequested()) && IsLive()) {
        Log::Guard("deliveries before saving", Cargo::LandAll);
        ZoSaveLoad::WriteSet(toDisk);
    }
    return granted;
}

bool SaveSet::IsGranting() {
    return State().granting > 0;
}

void SaveSet::HoldForGrant(const SaveFiles& given) {
    SaveFiles& held = State().heldForGrant;
    for (const auto& [fileId, record] : given)
        held.Set(fileId, record);
    Request(0);
}

void SaveSet::AfterNextSave(SaveBegun begun) {
    State().afterNextSave.push_back(std::move(begun));
}

std::vector<SaveSet::SaveBegun> SaveSet::TakeAfterNextSave() {
    return std::exchange(State().afterNextSave, {});
}

bool SaveSet::WasGranted(const std::string& grantId) {
    return CampKeys::GetBool(kGrantPrefix + grantId);
}

int64_t SaveSet::Stamp() {
    return CampKeys::Stamp();
}
