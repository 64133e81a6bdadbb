#include "game/persistence/service/SaveSet.h"

#include "game/core/patterns/Singleton.h"
#include "game/core/play/PlayState.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveWatch.h"
#include "game/persistence/sync/ZoSyncManager.h"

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
    // From the start of a save's build to its end: a request made meanwhile, by what the build itself set off, asks
    // for the save after it.
    bool building = false;
    std::optional<float> dueAfterBuild;
    OrderedMap<std::string, AreaRecord> withArea;
    int granting = 0;
    // The spends being made (`SaveSet::Together`), whose writes wait as a grant's do.
    int spending = 0;
    SaveFiles heldForGrant;
    // What the grants (`SaveSet::GrantOnce`) wrote beside the set or as files whose record is all their state: the
    // next save of the set writes them, at the end of the frame.
    SaveFiles heldForStep;
    // A grant waits for that save, which then does not wait for an opened fog: the grant is saved in its own frame.
    bool stepGrantDue = false;
    std::vector<SaveSet::SaveBegun> afterNextSave;
    // Grants whose mark no written save of the set holds yet.
    std::set<std::string> unsavedGrants;
};

SetState& State() {
    return WorldInstance<SetState>();
}

SaveSet::Hooks s_setHooks{};

// A visited camp is a friend's and is never saved; the player's own level stands down meanwhile.
bool InAVisitedCamp() {
    return PlayState::GameState == GameStateID::LoadingFriendCamp || PlayState::GameState == GameStateID::InFriendCamp;
}

std::optional<SaveSet::Area> ActiveSavedArea() {
    return s_setHooks.activeArea ? s_setHooks.activeArea() : std::nullopt;
}

// The area whose files belong to the set: the area being played, once it is built and while it stands.
std::optional<SaveSet::Area> PlayedLevel() {
    // From the request for another area until that is built, the level has been saved and may be taken down.
    if (PlayState::GameState == GameStateID::LoadingLevel || PlayState::IsChangingScenes || InAVisitedCamp())
        return std::nullopt;
    std::optional<SaveSet::Area> area = ActiveSavedArea();
    // A level that is won or lost is done with: its file goes when it is left.
    return area && area->saves && !area->finished ? area : std::nullopt;
}

// A level that is won or lost and not yet left: its statistics count the end, and its file is cleared.
std::optional<SaveSet::Area> FinishedLevel() {
    if (PlayState::GameState == GameStateID::LoadingLevel || PlayState::IsChangingScenes || InAVisitedCamp())
        return std::nullopt;
    std::optional<SaveSet::Area> area = ActiveSavedArea();
    return area && area->saves && area->finished && !area->isHome ? area : std::nullopt;
}

void BeforeSave() {
    if (s_setHooks.beforeSave)
        Log::Guard("deliveries before saving", s_setHooks.beforeSave);
}

} // namespace

void SaveSet::SetHooks(const Hooks& hooks) {
    s_setHooks = hooks;
}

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
    std::optional<Area> level = PlayedLevel();
    if (!level)
        level = FinishedLevel();
    if (!level)
        return false;
    return fileId == level->fileName || fileId == ZoSaveLoad::GetLevelStatsFileName(level->fileName);
}

bool SaveSet::IsLive() {
    return PlayState::IsLoaded() && s_setHooks.canSave && s_setHooks.canSave();
}

namespace {

// The set from live state. A look (`forSave` false) changes nothing: it settles nothing, counts no save, takes no
// stamp and leaves the values of `CampKeys` as changed as they were.
SaveFiles Build(const SaveFiles& given, bool forSave) {
    const std::optional<SaveSet::Area> level = PlayedLevel();
    if (forSave) {
        State().building = true;
        State().dueAfterBuild.reset();
        if (level && s_setHooks.settleArea)
            s_setHooks.settleArea();
        SaveSet::OnBuilding.Raise();
    }
    SetState& state = State();

    SaveFiles files = ZoSaveLoad::GetEssentialSaveObjects();
    if (forSave)
        files.Set(CampKeys::STAMP_FILE, CampKeys::NextStamp());
    // What a save would bring up to date from the area, a look sees brought so: a change there that asks no save (a
    // creature renamed) is a change that the next save writes.
    else if (level && s_setHooks.settledRecords) {
        for (const auto& [fileId, record] : s_setHooks.settledRecords())
            files.Set(fileId, record);
    }
    // A record that `given` holds stands for the fresh one, which is not built: a level's record is the largest part
    // of a save's time on this thread.
    const auto fresh = [&](const std::string& fileId, const auto& build) {
        if (!given.ContainsKey(fileId))
            files.Set(fileId, build());
    };
    // The store holds the values as they stand unless one changed: the file is then left as it is there.
    if (CampKeys::HasChanges())
        fresh(CampKeys::FILE, forSave ? CampKeys::GetSaveDataObject : CampKeys::LiveRecord);
    for (const auto& [fileId, producer] : state.added) {
        if (producer)
            fresh(fileId, producer);
    }
    // A level that is won or lost is done with, and leaves the disk with the save that counts its end.
    const std::optional<SaveSet::Area> finished = FinishedLevel();
    if (finished) {
        files.Set(finished->fileName, MakeShared<ClearedFile>());
        fresh(ZoSaveLoad::GetLevelStatsFileName(finished->fileName), finished->stats);
    }
    if (level) {
        fresh(level->fileName, level->record);
        fresh(ZoSaveLoad::GetLevelStatsFileName(level->fileName), level->stats);
        if (level->isHome)
            files.Set(ZoSaveLoad::HOME_STATS, level->homeStats());
    }
    for (const auto& [fileId, pending] : state.withArea) {
        if (level && level->id == pending.levelId)
            files.Set(fileId, pending.record ? pending.record : MakeShared<ClearedFile>());
    }
    for (const auto& [fileId, record] : given) {
        // What waits for the area stands for the file in a save that holds the area: it already has every change
        // made to the file since the area received what was listed. A record given of a level that is done with
        // would bring its file back: the file stays cleared.
        const AreaRecord* pending = state.withArea.Find(fileId);
        if ((!pending || !level || level->id != pending->levelId) && !(finished && fileId == finished->fileName))
            files.Set(fileId, record);
    }
    return files;
}

} // namespace

SaveFiles SaveSet::Complete(const SaveFiles& given) {
    if (!IsLive())
        return given;
    SaveFiles withStep = State().heldForStep;
    for (const auto& [fileId, record] : given)
        withStep.Set(fileId, record);
    return Build(withStep, true);
}

SaveFiles SaveSet::WouldWrite() {
    return IsLive() ? Build({}, false) : SaveFiles();
}

SaveFiles SaveSet::Peek() {
    if (!IsLive())
        return {};
    const std::optional<Area> level = PlayedLevel();
    SetState& state = State();
    SaveFiles files = ZoSaveLoad::GetEssentialSaveObjects();
    files.Set(CampKeys::FILE, CampKeys::LiveRecord());
    for (const auto& [fileId, producer] : state.added) {
        if (producer)
            files.Set(fileId, producer());
    }
    if (const std::optional<Area> finished = FinishedLevel()) {
        files.Set(finished->fileName, MakeShared<ClearedFile>());
        files.Set(ZoSaveLoad::GetLevelStatsFileName(finished->fileName), finished->stats());
    }
    if (level) {
        files.Set(level->fileName, level->record());
        files.Set(ZoSaveLoad::GetLevelStatsFileName(level->fileName), level->stats());
        if (level->isHome)
            files.Set(ZoSaveLoad::HOME_STATS, level->homeStats());
    }
    for (const auto& [fileId, pending] : state.withArea) {
        if (level && level->id == pending.levelId)
            files.Set(fileId, pending.record ? pending.record : MakeShared<ClearedFile>());
    }
    return files;
}

bool SaveSet::SaveNow() {
    if (!IsLive())
        return false;
    BeforeSave();
    return ZoSaveLoad::WriteSet();
}

void SaveSet::Request(float within) {
    SetState& state = State();
    const float at = Time::UnscaledNow() + within;
    state.dueAt = std::min(state.dueAt.value_or(std::numeric_limits<float>::max()), at);
    if (state.building)
        state.dueAfterBuild = std::min(state.dueAfterBuild.value_or(std::numeric_limits<float>::max()), at);
}

bool SaveSet::IsRequested() {
    return State().dueAt.has_value();
}

namespace {

bool s_writingWhenDue = false;

void SaveWhenDue() {
    // A save waits a little for an opened fog to finish clearing, which the save would otherwise cut short.
    constexpr float kFogPatience = 6;
    const std::optional<float> due = State().dueAt;
    if (!due || Time::UnscaledNow() < *due || !SaveSet::IsLive())
        return;
    if (!State().stepGrantDue && Time::UnscaledNow() < *due + kFogPatience && s_setHooks.areaChanging &&
        s_setHooks.areaChanging())
        return;
    // Play goes on while the store enciphers and writes the set behind it.
    BeforeSave();
    const bool wasDue = std::exchange(s_writingWhenDue, true);
    ZoSaveLoad::WriteSet(false);
    s_writingWhenDue = wasDue;
}

} // namespace

bool SaveSet::IsWritingWhenDue() {
    return s_writingWhenDue;
}

void SaveSet::Update() {
    SaveWhenDue();
    SaveWatch::Update();
}

bool SaveSet::IsSettling() {
    return s_setHooks.areaChanging && s_setHooks.areaChanging();
}

void SaveSet::NoteSaved(const SaveFiles& written) {
    SetState& state = State();
    state.dueAt = std::exchange(state.dueAfterBuild, std::nullopt);
    state.building = false;
    // The marks are values of the set, which every save written after a change of them holds.
    if (written.ContainsKey(CampKeys::FILE))
        state.unsavedGrants.clear();
    state.heldForStep.clear();
    state.stepGrantDue = false;
    SaveWatch::NoteSaved();
    const std::optional<Area> level = PlayedLevel();
    for (const std::string& fileId : state.withArea.Keys()) {
        const AreaRecord& pending = state.withArea.At(fileId);
        const Shared<IBinarySerialization> record = written.Get(fileId);
        // A record whose area was left unsaved is dropped: the file still tells what that area has not received.
        if ((record && (record == pending.record || (!pending.record && record.As<ClearedFile>()))) ||
            (level && level->id != pending.levelId))
            state.withArea.Remove(fileId);
    }
    // What waits for its area is saved with the next save that holds it.
    if (!state.withArea.empty())
        Request();
}

void SaveSet::WithArea(const std::string& fileId, Shared<IBinarySerialization> record) {
    const std::optional<Area> level = ActiveSavedArea();
    if (!level)
        return;
    State().withArea.Set(fileId, {level->id, std::move(record)});
    Request(0);
}

std::optional<Shared<IBinarySerialization>> SaveSet::WaitingWithArea(const std::string& fileId) {
    const std::optional<Area> level = ActiveSavedArea();
    const AreaRecord* pending = State().withArea.Find(fileId);
    if (!level || !pending || pending->levelId != level->id)
        return std::nullopt;
    return pending->record;
}

void SaveSet::ForgetWaitingWithArea() {
    State().withArea.clear();
    State().heldForStep.clear();
}

namespace {

// Of what the writes held by a grant or a spend were given, what its one save writes as given: a file whose record is
// all its state (the lists of what an area is yet to receive, the book) and a file outside the set. A record of a file
// that the set builds afresh from live state is left out, as it may have been built before a later step.
SaveFiles AsGiven(const SaveFiles& held) {
    SaveFiles written;
    for (const auto& [fileId, record] : held) {
        if (!SaveSet::Contains(fileId) || Lists::Contains(kHeldFiles, fileId))
            written.Set(fileId, record);
    }
    return written;
}

} // namespace

bool SaveSet::GrantOnce(const std::string& grantId, const std::function<bool()>& apply) {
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
    if (granted) {
        CampKeys::SetBool(kGrantPrefix + grantId, true);
        // Without a game to save the set (a store alone) no save is to come.
        if (s_setHooks.canSave)
            state.unsavedGrants.insert(grantId);
    }
    const SaveFiles held = std::exchange(state.heldForGrant, {});
    // The frame's own save, built once the frame has made all its changes, holds the grant with every count that it
    // raises later in the frame; what it wrote waits for that save, and loads find it meanwhile (`SaveSet::Held`).
    if (granted && IsLive() && state.spending == 0) {
        for (const auto& [fileId, record] : AsGiven(held))
            state.heldForStep.Set(fileId, record);
        state.stepGrantDue = true;
        Request(0);
        return granted;
    }
    constexpr bool toDisk = false;
    // The held writes and the mark go in one save of the set, the files that the grant wrote beside the set too.
    if (Lists::Any(held, [](const auto& file) { return Contains(file.first); })) {
        ZoSaveLoad::WriteFiles(held, toDisk);
    } else if ((granted || IsRequested()) && IsLive()) {
        BeforeSave();
        ZoSaveLoad::WriteSet(toDisk, held);
    } else if (!held.empty()) {
        ZoSaveLoad::WriteFiles(held, toDisk);
    }
    return granted;
}

void SaveSet::Together(const std::function<void()>& steps) {
    SetState& state = State();
    ++state.spending;
    const auto end = [&] {
        if (--state.spending > 0 || state.granting > 0)
            return;
        const SaveFiles written = AsGiven(std::exchange(state.heldForGrant, {}));
        const bool wholeSet = Lists::Any(written, [](const auto& file) { return Contains(file.first); });
        // A file beside the set that a step wrote goes in the save that holds the charge, never ahead of it.
        if (wholeSet)
            ZoSaveLoad::WriteFiles(written, false);
        else if (!written.empty() && IsLive())
            ZoSaveLoad::WriteSet(false, written);
        else if (!written.empty())
            ZoSaveLoad::WriteFiles(written, false);
        if (!wholeSet)
            Request(0);
    };
    try {
        steps();
    } catch (...) {
        end();
        throw;
    }
    end();
}

bool SaveSet::IsGranting() {
    return State().granting > 0 || State().spending > 0;
}

void SaveSet::HoldForGrant(const SaveFiles& given) {
    SaveFiles& held = State().heldForGrant;
    // The records of the area being played are built as the grant's save is, after all that the grant did there: one
    // built now misses the rest of the grant, such as a land that it opens after counting the purchase.
    const std::optional<Area> level = PlayedLevel();
    const auto ofTheArea = [&](const std::string& fileId) {
        return level && (fileId == level->fileName || fileId == ZoSaveLoad::GetLevelStatsFileName(level->fileName) ||
                         (level->isHome && fileId == ZoSaveLoad::HOME_STATS));
    };
    for (const auto& [fileId, record] : given)
        if (!ofTheArea(fileId))
            held.Set(fileId, record);
    Request(0);
}

Shared<IBinarySerialization> SaveSet::Held(const std::string& fileId) {
    const SetState& state = State();
    if (IsGranting() && state.heldForGrant.ContainsKey(fileId))
        return state.heldForGrant.Get(fileId);
    return state.heldForStep.Get(fileId);
}

void SaveSet::AfterGrantSaved(const std::string& grantId, Action<> step) {
    if (!State().unsavedGrants.contains(grantId)) {
        // The save that holds it is written, or queued behind play: the step follows that batch to the disk.
        if (ZoSyncManager::IsEnabled && ZoSyncManager::Instance())
            ZoSyncManager::Instance()->AfterWritten(std::move(step));
        else
            step();
        return;
    }
    AfterNextSave([step = std::move(step)] { return step; });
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
