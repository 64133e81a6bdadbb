/*
 * Applies sync actions to the in-memory game state, queues them and pushes them to the store from
 * routines that run frame by frame. UpdateTask is the hub: while the status is Ok it polls the
 * store, sends what has been queued through FlushRoutine and answers a waiting flush request.
 * FlushRoutine packs the queue into one command, and Push leaves the store's answer in
 * _returnCode, where the waiting routines look for it. Nothing here sets _updateStatus back to Ok,
 * so the first error ends the loop. The static functions at the end decide whether new data would
 * empty a protected file.
 */
#include "game/persistence/sync/ZoSyncManager.h"

#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/services/ZoServices.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"

namespace {

Shared<ZoSyncManager> s_syncManager;

// Without a database the config is not asked and protection is allowed.
bool ProtectionAllowed() {
    return !ZoServices::GetDB() || VorivTumlinsAppConfig::PROGRESS_LOSS_DETECTION_ENABLED();
}

} // namespace

Ref<ZoSyncManager> ZoSyncManager::Instance() {
    return s_syncManager.Get();
}

void ZoSyncManager::CreateInstance(Shared<ZoSyncManager> instance, Ref<Component> /*host*/) {
    // Stored before Start, so that Instance() already answers while DoStart runs.
    s_syncManager = std::move(instance);
    s_syncManager->Start();
}

void ZoSyncManager::Start() {
    DoStart();
    // A repeated Start runs DoStart again but stops here, so that two update loops never drain the
    // same queue.
    if (std::exchange(m_started, true))
        return ZoAnalyticsHelper::SendCustomEvent("zosync_startup_failed");
    Routines::Start(this, UpdateTask());
}

// A false answer means that the whole manager has gone into its error state, not just that this
// action was refused. The flush request is passed on for a Synchronous action only.
bool ZoSyncManager::ApplyActionToGameState(ZoSyncAction action, Action<bool> flushRequest) {
    // Read first, because the action is moved into the queue before its type is needed for the
    // last time.
    const SyncType type = action.syncType();
    if (!_gameState.ConsumeAction(action)) {
        ThrowInternalError("ACTION_FAILED", "Failed to consume a sync action: " + EnumName(type));
        return false;
    }
    if (_gameState.IsEmpty()) {
        ThrowInternalError("EMPTY_GAMESTATE", "Game state is empty after applying action: " + EnumName(type));
        return false;
    }
    // An action of another type, such as the Offline one of ReplaceAllData, changes memory alone
    // and is not sent to the store.
    if (type == SyncType::Asynchronous || type == SyncType::Synchronous)
        _pendingSnapshots.push_back(std::move(action));
    if (type == SyncType::Synchronous)
        Flush(flushRequest);
    return true;
}

bool ZoSyncManager::ApplyActionToGameState(SyncType syncType, SyncAction syncAction) {
    return ApplyActionToGameState(ZoSyncAction(syncType, std::move(syncAction)));
}

// The store is written first: when it refuses, memory and queue are still untouched. Afterwards
// the queued actions must go, since they describe changes to the old state and a later flush would
// write them over the new files.
bool ZoSyncManager::ReplaceAllData(const SyncFiles& files) {
    if (files.IsEmpty() || !DoReplaceAll(SerializePatchToKeyValuePairs(files)))
        return false;
    _pendingSnapshots.clear();
    _gameState.Clear();
    // Offline keeps the files out of the queue, as DoReplaceAll has already handed them to the
    // store.
    ZoSyncAction action(SyncType::Offline);
    for (const auto& [fileId, file] : files)
        action.Add(SyncAction_ReplaceFile(fileId, file));
    return ApplyActionToGameState(std::move(action));
}

// An Asynchronous request starts nothing by itself: it waits in line for UpdateTask. The other
// types get a routine of their own at once.
void ZoSyncManager::Flush(SyncType syncType, Action<bool> done) {
    if (syncType != SyncType::Asynchronous)
        Routines::Start(this, FlushRoutine(syncType, done));
    else if (done)
        _flushRequests.push_back(done);
}

Routine ZoSyncManager::UpdateTask() {
    while (_updateStatus == UpdateStatus::Ok) {
        Poll();
        // Poll may have learned of a failure through MarkFailed, and then nothing more may be
        // pushed.
        if (_updateStatus != UpdateStatus::Ok)
            break;
        Action<bool> request;
        // One request is taken per pass. With three waiting, the first pass sends the whole
        // snapshot queue and answers the first request; the other two are answered on later
        // passes.
        if (!_flushRequests.empty()) {
            request = _flushRequests.front();
            _flushRequests.pop_front();
        }
        if (!_pendingSnapshots.empty())
            co_await FlushRoutine(SyncType::Asynchronous, {});
        // Answered after the flush, so that true covers everything that was queued when the
        // request was taken.
        Log::Guard("flush request", [&] { request(_updateStatus == UpdateStatus::Ok); });
        if (_updateStatus == UpdateStatus::Ok)
            co_await NextFrame();
    }
    ZoAnalyticsHelper::SendSaveEvent(ErrorCode());
    if (_returnCode == ReturnCode::TIMEOUT)
        OnConnectionErrorEvent.Raise("CNX_GIVEUP");
    else
        OnSyncErrorEvent.Raise(ErrorCode(), ErrorMessage());
    _isConnected = false;
}

// An Asynchronous flush may wait over many frames and repeats a command that timed out. A
// Synchronous one never waits: the store has to answer within Push, and a code still at
// WaitingForResponse counts as failure.
Routine ZoSyncManager::FlushRoutine(SyncType syncType, Action<bool> done) {
    if (syncType == SyncType::Offline)
        Log::Warning("ZoSyncManager updated with syncType=Offline -- was this intentional?");
    if (syncType == SyncType::Offline || _pendingSnapshots.empty()) {
        done(true);
        co_return;
    }
    const std::optional<SyncCommand> command = TakeQueuedCommand();
    if (!command) {
        ThrowInternalError("INVALID_SNAPSHOT", "Failed to generate server actions from the snapshot queue.");
        done(false);
        co_return;
    }
    Push(*command);
    // The queue no longer holds these changes, so the command is kept here and pushed again until
    // an answer other than TIMEOUT arrives.
    while (syncType != SyncType::Synchronous) {
        co_await AwaitAnswer(command->ActionID);
        if (_returnCode != ReturnCode::TIMEOUT)
            break;
        co_await AwaitReconnection();
        Push(*command);
    }
    if (_returnCode != ReturnCode::Success)
        _updateStatus = UpdateStatus::Error;
    done(_returnCode == ReturnCode::Success);
}

// Empties the queue even when no command comes of it. A single command is passed on as it is;
// three are wrapped in one sequence, so that the caller has one answer to wait for.
std::optional<SyncCommand> ZoSyncManager::TakeQueuedCommand() {
    std::vector<SyncCommand> commands =
        GeneratePackedServerActionListFromSnapshotList(std::exchange(_pendingSnapshots, {}));
    if (commands.empty())
        return std::nullopt;
    if (commands.size() == 1)
        return std::move(commands.front());
    return SyncCommand{SyncCommandType::sequence, {}, std::move(commands)};
}

void ZoSyncManager::Push(const SyncCommand& command) {
    // Reset before the call, because the store may answer at once and a later reset would wipe out
    // that answer.
    _returnCode = ReturnCode::WaitingForResponse;
    ExecuteSyncCommand(command, [this](const ResponseStatus& response, const ErrorStatus& error) {
        _returnCode = response.returnCode;
        if (_returnCode != ReturnCode::Success)
            _errorStatus = error;
    });
}

// The warning comes after 8 seconds and TIMEOUT after 11. Both are branches of one test, so even
// when a single frame lasts 12 seconds the warning is raised first and the time-out follows on a
// later frame.
Routine ZoSyncManager::AwaitAnswer(SyncCommandType commandType) {
    const float pushTime = Time::Now();
    bool warned = false;
    while (_returnCode == ReturnCode::WaitingForResponse) {
        const float waited = Time::Now() - pushTime;
        if (!warned && waited > CONNECTION_TIMEOUT_WARNING) {
            Log::Warning(Format(" !!! Server connection timeout warning !!! -- {0}", waited));
            warned = true;
            OnConnectionWarningEvent.Raise(true);
        } else if (waited > CONNECTION_TIMEOUT_ERROR) {
            _returnCode = ReturnCode::TIMEOUT;
            _errorStatus = {"TIMEOUT", Format("Timed out waiting for response to action: {0}", commandType)};
            break;
        }
        co_await NextFrame();
    }
    // Takes the warning back, whether the answer came or the wait timed out.
    if (warned)
        OnConnectionWarningEvent.Raise(false);
}

// Returns only once _isConnected is true again. The store has 3 seconds to come back quietly; then
// CNX_TIMEOUT is raised, and CNX_WAITING after each further 5 seconds or so.
Routine ZoSyncManager::AwaitReconnection() {
    // Cleared before DoReconnect, which may call MarkConnected at once.
    _isConnected = false;
    float since = Time::Now();
    DoReconnect();
    while (!_isConnected && Time::Now() - since <= CONNECTION_TIMEOUT_AUTO_RECONNECT)
        co_await NextFrame();
    if (_isConnected)
        co_return;

    OnConnectionErrorEvent.Raise("CNX_TIMEOUT");
    since = Time::Now();
    while (!_isConnected) {
        if (Time::Now() - since > CONNECTION_TIMEOUT_RETHROW) {
            Log::Error("!!! Re-throw connection error event!");
            since = Time::Now();
            OnConnectionErrorEvent.Raise("CNX_WAITING");
        }
        co_await NextFrame();
    }
}

// Raises the event only when the connection had been lost; a call while connected is silent.
void ZoSyncManager::MarkConnected() {
    if (!std::exchange(_isConnected, true))
        OnReconnectEvent.Raise();
}

// Keeps the first failure: a later one does not replace the code and message that UpdateTask
// reports.
void ZoSyncManager::MarkFailed(const ErrorStatus& error) {
    if (std::exchange(_updateStatus, UpdateStatus::Error) == UpdateStatus::Ok)
        _errorStatus = error;
}

// Throws nothing, whatever its name says, so the caller has to return by itself. Unlike MarkFailed
// it replaces an error recorded before.
void ZoSyncManager::ThrowInternalError(const std::string& errorCode, const std::string& errorMessage) {
    _updateStatus = UpdateStatus::Error;
    _errorStatus = {errorCode, errorMessage};
    ZoAnalyticsHelper::SendSaveEvent(errorCode);
}

// Asks ProtectionAllowed again, so that protection switched on earlier yields to a config that
// forbids it now.
bool ZoSyncManager::EnableFileProtection() {
    return _enableFileProtection && ProtectionAllowed();
}

// Enabling while protection is not allowed is stored as off, and takes another call once it is
// allowed.
void ZoSyncManager::SetEnableFileProtection(bool enabled) {
    _enableFileProtection = enabled && ProtectionAllowed();
}

bool ZoSyncManager::IsFileProtected(const std::string& fileId) {
    return Lists::Contains(ProtectedFiles, fileId) && EnableFileProtection();
}

// For the two files named here only certain trees count as data: a monsters file with other
// entries but no filled Monsters tree is taken as empty.
bool ZoSyncManager::SyncObjectHasData(const std::string& fileId, const SyncFile& data) {
    if (fileId == ZoSaveLoad::MONSTERS)
        return data.HasFilledTree(SyncData_OwnedMonsters::Keys::Monsters);
    // A camp whose objects are all creatures, which live in their own file, still has its land.
    if (fileId == ZoSaveLoad::CAMP)
        return data.HasFilledTree(SyncData_Level::Keys::DrawnObjects) ||
               data.HasFilledTree(SyncData_Level::Keys::BoardData);
    return !data.IsEmpty();
}

bool ZoSyncManager::GameStateHasData(const std::string& fileId) const {
    return SyncObjectHasData(fileId, _gameState.File(fileId));
}

// True only where something would be lost: the state has data for the file and the new data has
// none. Without a manager, or for a file that is already empty, the answer is false.
bool ZoSyncManager::WouldLoseProtectedData(const std::string& fileId, const SyncFile& data) {
    return Instance() && IsFileProtected(fileId) && Instance()->GameStateHasData(fileId) &&
           !SyncObjectHasData(fileId, data);
}

// Files are merged as long as the type stays the same: save A, save B, clear_file A gives two
// commands, a save with A and B and then a clear_file with A. A single Undefined or sequence entry
// makes the whole result empty, groups already closed included.
std::vector<SyncCommand>
ZoSyncManager::GeneratePackedServerActionListFromSnapshotList(const std::vector<ZoSyncAction>& actions) {
    std::vector<SyncCommand> commands;
    SyncFileStates group;
    SyncCommandType groupType = SyncCommandType::Undefined;
    // A text written behind play is handed on as it is, even when its writing is over: the store's writer waits for
    // it, and a writing that failed fails the store's write there, never this thread.
    const auto pairOf = [](const auto& file) {
        if (Shared<const SyncText> unwritten = file.second.BehindText())
            return ZoKeyValuePair{file.first, {}, std::move(unwritten)};
        return ZoKeyValuePair{file.first, file.second.Json()};
    };
    const auto closeGroup = [&] {
        if (!group.IsEmpty())
            commands.push_back({groupType, Lists::Select(group, pairOf), {}});
        group.Clear();
    };
    for (const ZoSyncAction& action : actions) {
        for (const SyncAction& file : action.Payload()) {
            const SyncCommandType type = file.ServerActionType;
            if (type == SyncCommandType::Undefined || type == SyncCommandType::sequence)
                return {};
            // Closes the group under its old type, so this has to come before groupType changes.
            // For the first file the group is still empty and no command is added.
            if (type != groupType)
                closeGroup();
            groupType = type;
            // Whole content replaces what the group held for the file, while a patch is merged
            // into the patches before it.
            if (type == SyncCommandType::save || type == SyncCommandType::clear_file)
                group.Set(file.FileId, file.Content());
            else
                group[file.FileId].Edit().ApplyPatch(file.Patch);
        }
    }
    closeGroup();
    return commands;
}

std::vector<ZoKeyValuePair> ZoSyncManager::SerializePatchToKeyValuePairs(const SyncFiles& patch) {
    return Lists::Select(patch, [](const auto& file) { return ZoKeyValuePair{file.first, file.second.WriteToJson()}; });
}
