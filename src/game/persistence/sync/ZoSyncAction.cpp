/*
 * Applies file changes to the save files held in memory. A ZoSyncAction runs its payload in order
 * through ApplyAction, which replaces, clears or patches a file and refuses a save or clear that
 * would lose protected data. A file may stay as text until an edit needs its tree, and that text
 * may still be on its way from another thread, so reading it can block.
 */
#include "game/persistence/sync/ZoSyncAction.h"

#include "game/persistence/sync/ZoSyncManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"

namespace {

// Deep copies keep the result fixed: a file held as a tree gives a reference to live data, which a
// later patch would change.
ZoSyncObject TreeOfFiles(const SyncFileStates& files) {
    ZoSyncObject tree;
    for (const auto& [fileId, file] : files)
        tree.SetValue(fileId, file.Tree().DeepCopy());
    return tree;
}

bool RefuseLoss(const std::string& message) {
    Log::Error(message);
    ZoAnalyticsHelper::SendSaveEvent("ploss_apply");
    return false;
}

// Reports only: the action is still built, and ApplyAction is where it is refused.
void ReportLoss(const SyncAction& save) {
    if (ZoSyncManager::WouldLoseProtectedData(save.FileId, save.Content())) {
        Log::Error("Created a save action that would clear a protected file: " + save.FileId);
        ZoAnalyticsHelper::SendSaveEvent("ploss_create");
    }
}

} // namespace

SyncText SyncText::Behind(std::vector<std::string> filledTrees, std::function<std::string()> write) {
    SyncText text;
    text.m_filledTrees = std::move(filledTrees);
    // Shared, so that the text can be read more than once and copies of this object wait on the
    // same result.
    text.m_behind = std::async(std::launch::async, std::move(write)).share();
    return text;
}

ZoSyncObject SyncFile::Tree() const {
    return m_text ? ZoSyncObject(m_text->Json()) : m_tree.Reference();
}

std::string SyncFile::Json() const {
    return m_text ? m_text->Json() : m_tree.WriteToJson();
}

bool SyncFile::IsEmpty() const {
    return m_text ? m_text->IsEmpty() : m_tree.IsEmpty();
}

bool SyncFile::HasFilledTree(const SyncKey& key) const {
    // Answered from the list of keys, so the caller neither parses the text nor waits for its
    // writing.
    if (m_text)
        return Lists::Contains(m_text->FilledTrees(), key.text);
    return !m_tree.GetSyncObjectReference(key).IsEmpty();
}

Shared<const SyncText> SyncFile::BehindText() const {
    return m_text && m_text->IsBehind() ? m_text : nullptr;
}

ZoSyncObject& SyncFile::Edit() {
    // The tree is read before the text is dropped, since Tree takes its data from the text while
    // there is one.
    if (m_text)
        m_tree = Tree();
    m_text = nullptr;
    return m_tree;
}

std::string SyncAction::Name() const {
    return ServerActionType == SyncCommandType::save ? "replace" : EnumName(ServerActionType);
}

SyncAction_ReplaceFile::SyncAction_ReplaceFile(const std::string& fileId, ZoSyncObject fileData)
    : SyncAction{SyncCommandType::save, fileId, std::move(fileData), nullptr} {
    ReportLoss(*this);
}

SyncAction_ReplaceFile::SyncAction_ReplaceFile(const std::string& fileId, SyncText fileText)
    : SyncAction{SyncCommandType::save, fileId, {}, MakeShared<const SyncText>(std::move(fileText))} {
    ReportLoss(*this);
}

ZoSyncAction::ZoSyncAction(SyncType type, SyncAction action) : m_syncType(type) {
    Add(std::move(action));
}

bool ZoSyncAction::Execute(SyncFileStates& gameState) {
    if (_isConsumed) {
        ThrowSyncException("ALREADY_CONSUMED", "Tried to execute a sync action that was already consumed!");
        return false;
    }
    if (_payload.empty()) {
        ThrowSyncException("EMPTY_ACTION", "Tried to execute an empty sync action!");
        return false;
    }
    // A rejected action ends the run unless the type is Offline. Given a clear of a protected file
    // and then a patch of another, an Offline run passes over the clear, applies the patch and
    // returns true; any other type returns false before the patch, with earlier changes kept and
    // the action not consumed.
    for (const SyncAction& action : _payload) {
        if (!ApplyAction(action, gameState) && m_syncType != SyncType::Offline) {
            ThrowSyncException("ACTION_FAILED",
                               "Failed to apply action, action was rejected: " + EnumName(action.ServerActionType));
            return false;
        }
    }
    _isConsumed = true;
    return true;
}

bool ZoSyncAction::ApplyAction(const SyncAction& action, SyncFileStates& target) {
    switch (action.ServerActionType) {
    case SyncCommandType::save:
        if (ZoSyncManager::WouldLoseProtectedData(action.FileId, action.Content()))
            return RefuseLoss("Detected a save action that would clear a protected file: " + action.FileId);
        target.Set(action.FileId, action.Content());
        return true;
    case SyncCommandType::patch:
    // Both kinds act alike in memory; Edit first turns a file held as text into a live tree.
    case SyncCommandType::unsafe_patch: target[action.FileId].Edit().ApplyPatch(action.Patch); return true;
    case SyncCommandType::clear_file:
        // The store would refuse it, and memory must not get ahead of the store.
        if (ZoSyncManager::IsFileProtected(action.FileId))
            return RefuseLoss("tried to clear a protected file: " + action.FileId);
        target.Set(action.FileId, {});
        return true;
    default: Log::Error("Unhandled action type: " + EnumName(action.ServerActionType)); return false;
    }
}

// Logs and returns despite its name, so the caller must stop by itself.
void ZoSyncAction::ThrowSyncException(const std::string& errorCode, const std::string& errorMessage) {
    Log::Error("sync_exception=" + errorCode + ", message=" + errorMessage);
}

void ZoSyncAction::WriteToLog(int counter, const std::vector<SyncAction>& actions, const SyncFileStates* gameState,
                              SyncType type) {
    constexpr size_t kTraceLength = 30;
    ZoSyncObject entry;
    entry.SetValue("Count", counter);
    if (gameState)
        entry.SetValue("GameState", TreeOfFiles(*gameState));
    for (size_t i = 0; i < actions.size(); ++i) {
        // The index keeps the keys apart: two saves in an Offline run become 0_replace_offline and
        // 1_replace_offline.
        const std::string name =
            Format("{0}_{1}{2}", i, actions[i].Name(), type == SyncType::Offline ? "_offline" : "");
        entry.SetValue(name, TreeOfFiles({{actions[i].FileId, actions[i].Content()}}));
    }
    JsonFileQueue.push_back(std::move(entry));
    // The 31st entry pushes out the oldest, so 30 remain.
    if (JsonFileQueue.size() > kTraceLength)
        JsonFileQueue.pop_front();
}

std::vector<std::string> ZoMutableSnapshot::fileNames() const {
    return _fileData.Keys();
}

bool ZoMutableSnapshot::HasFile(const std::string& filename) const {
    return _fileData.ContainsKey(filename);
}

ZoSyncObject ZoMutableSnapshot::GetFile(const std::string& filename) const {
    return HasFile(filename) ? _fileData.At(filename).Tree() : ZoSyncObject();
}

// Hands on a text as it is, without the parse or the wait that GetFile can cost.
SyncFile ZoMutableSnapshot::File(const std::string& filename) const {
    return _fileData.Get(filename);
}

bool ZoMutableSnapshot::IsEmpty() const {
    return _fileData.IsEmpty();
}

void ZoMutableSnapshot::Print() const {
    Log::Info(TreeOfFiles(_fileData).WriteToJson());
}
