#pragma once

#include "game/persistence/sync/ZoSyncObject.h"

#include <future>

// Offline actions change memory only; the others are queued for the store, and Synchronous ones flush at once.
NAMED_ENUM(SyncType, Undefined = 0, Offline = 1, Synchronous = 2, Asynchronous = 3);
NAMED_ENUM(SyncCommandType, Undefined = 0, save = 1, patch = 2, unsafe_patch = 3, clear_file = 4, sequence = 5);

// Save files by id.
using SyncFiles = OrderedMap<std::string, ZoSyncObject>;

// The JSON text of a save file written from its record, with the top-level keys that hold a tree with entries, so that
// whether the file holds data is known without reading the text.
//
// The text of a large record may be written behind play, on a thread of its own, from a record that shares nothing
// with live state: whatever reads the text waits until it is written, and so does the store's writer before the
// transaction that holds it. Its filled trees are known at once.
class SyncText {
public:
    SyncText(std::vector<std::string> filledTrees, std::string json)
        : m_filledTrees(std::move(filledTrees)), m_json(std::move(json)) {}
    // The text that `write` gives, which it writes on another thread; it must have at least one entry.
    static SyncText Behind(std::vector<std::string> filledTrees, std::function<std::string()> write);

    const std::vector<std::string>& FilledTrees() const { return m_filledTrees; }
    // Waits for a text written behind; rethrows what its writing threw.
    const std::string& Json() const { return m_behind.valid() ? m_behind.get() : m_json; }
    // Whether the text is written behind play, finished or not.
    bool IsBehind() const { return m_behind.valid(); }
    bool IsEmpty() const { return !m_behind.valid() && m_json == "{}"; }

private:
    SyncText() = default;

    std::vector<std::string> m_filledTrees;
    std::string m_json;
    std::shared_future<std::string> m_behind;
};

// A save file in the game state: a tree, or the text that a save wrote, which takes a fraction of the tree's memory
// and is read into a tree only when the file is read.
class SyncFile {
public:
    SyncFile() = default;
    SyncFile(ZoSyncObject tree) : m_tree(std::move(tree)) {}
    explicit SyncFile(Shared<const SyncText> text) : m_text(std::move(text)) {}

    // The live tree; for a file held as text, a tree read from it, which writes do not reach.
    ZoSyncObject Tree() const;
    std::string Json() const;
    bool IsEmpty() const;
    bool HasFilledTree(const SyncKey& key) const;
    // The text, when it is written behind play, whether its writing is over or not; null for any other file.
    Shared<const SyncText> BehindText() const;
    // The file as a live tree from now on, to be changed in place.
    ZoSyncObject& Edit();

private:
    ZoSyncObject m_tree;
    Shared<const SyncText> m_text;
};

using SyncFileStates = OrderedMap<std::string, SyncFile>;

// One change to one save file. The kinds below differ only in how they are made.
class SyncAction {
public:
    std::string Name() const;
    // What the file becomes, or the patch: the text when there is one, else the tree.
    SyncFile Content() const { return Text ? SyncFile(Text) : SyncFile(Patch.Reference()); }

    SyncCommandType ServerActionType;
    std::string FileId;
    ZoSyncObject Patch;
    // A whole file as text, which stands in for the tree.
    Shared<const SyncText> Text;
};

class SyncAction_ReplaceFile : public SyncAction {
public:
    SyncAction_ReplaceFile(const std::string& fileId, ZoSyncObject fileData);
    SyncAction_ReplaceFile(const std::string& fileId, SyncText fileText);
};

class SyncAction_ClearFile : public SyncAction {
public:
    explicit SyncAction_ClearFile(const std::string& fileId)
        : SyncAction{SyncCommandType::clear_file, fileId, {}, nullptr} {}
};

class SyncAction_PatchFile : public SyncAction {
public:
    SyncAction_PatchFile(const std::string& fileId, const ZoSyncObject& patch)
        : SyncAction{SyncCommandType::patch, fileId, patch, nullptr} {}
};

class SyncAction_UnsafePatchFile : public SyncAction {
public:
    SyncAction_UnsafePatchFile(const std::string& fileId, const ZoSyncObject& patch)
        : SyncAction{SyncCommandType::unsafe_patch, fileId, patch, nullptr} {}
};

// One change of the game state, made of file actions that are applied in order, once.
class ZoSyncAction {
public:
    explicit ZoSyncAction(SyncType type) : m_syncType(type) {}
    ZoSyncAction(SyncType type, SyncAction action);

    SyncType syncType() const { return m_syncType; }
    const std::vector<SyncAction>& Payload() const { return _payload; }
    void Add(SyncAction action) { _payload.push_back(std::move(action)); }
    bool Execute(SyncFileStates& gameState);
    bool IsWalletTransaction() const { return false; }

    static bool ApplyAction(const SyncAction& action, SyncFileStates& target);
    static void ThrowSyncException(const std::string& errorCode, const std::string& errorMessage);

    // A debugging trace of the last actions.
    static void WriteToLog(int counter, const std::vector<SyncAction>& actions, const SyncFileStates* gameState,
                           SyncType type);
    static inline std::deque<ZoSyncObject> JsonFileQueue;

private:
    SyncType m_syncType;
    std::vector<SyncAction> _payload;
    bool _isConsumed = false;
};

// A file id and the JSON text of its tree.
struct ZoKeyValuePair {
    std::string key;
    std::string value;
    // In place of `value`, a text still being written behind play (`SyncText::Behind`).
    Shared<const SyncText> unwritten;
};

// A command for the store: the files to save, patch or clear, or a sequence of further commands.
struct SyncCommand {
    SyncCommandType ActionID = SyncCommandType::Undefined;
    std::vector<ZoKeyValuePair> Data;
    std::vector<SyncCommand> Items;
};

// The game state in memory: every save file's tree.
class ZoMutableSnapshot {
public:
    std::vector<std::string> fileNames() const;
    bool ConsumeAction(ZoSyncAction& action) { return action.Execute(_fileData); }
    bool HasFile(const std::string& filename) const;
    // The file's tree (see SyncFile), or a detached empty one.
    ZoSyncObject GetFile(const std::string& filename) const;
    // The file as it is held, or an empty one.
    SyncFile File(const std::string& filename) const;
    bool IsEmpty() const;
    void Clear() { _fileData = {}; }
    void Print() const;

private:
    SyncFileStates _fileData;
};
