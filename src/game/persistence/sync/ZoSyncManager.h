#pragma once

#include "game/persistence/sync/ZoSyncAction.h"
#include "game/persistence/sync/ZoSyncObject.h"

// Owns the game state. Every change is applied to it at once and queued; a flush packs the queue into commands for
// the store behind it. The first failure of the store raises OnSyncErrorEvent on the next frame.
class ZoSyncManager : public Tracked {
public:
    enum class UpdateStatus { Ok, Error };
    enum class ReturnCode { WaitingForResponse = 0, Success = 1, ERROR = 1000, TIMEOUT = 1001 };
    struct ResponseStatus {
        ReturnCode returnCode = ReturnCode::WaitingForResponse;
        std::string response;
    };
    struct ErrorStatus {
        std::string code;
        std::string message;
    };
    using Answer = std::function<void(const ResponseStatus&, const ErrorStatus&)>;

    static constexpr float CONNECTION_TIMEOUT_WARNING = 8;
    static constexpr float CONNECTION_TIMEOUT_ERROR = 11;
    static constexpr float CONNECTION_TIMEOUT_AUTO_RECONNECT = 3;
    static constexpr float CONNECTION_TIMEOUT_RETHROW = 5;
    static constexpr std::array<const char*, 2> ProtectedFiles{"Level_Home", "_ownedMonsters"};

    // Empty until CreateInstance, which throws when the store cannot be opened.  Its routines last as long as it does.
    static Ref<ZoSyncManager> Instance();
    static void CreateInstance(Shared<ZoSyncManager> instance, Ref<Component> host = {});
    // Whether saves go to the sync store rather than to legacy files.
    static inline bool IsEnabled = false;
    static void SetEnabled(bool enabled) { IsEnabled = enabled; }

    void Start();
    bool IsConnected() const { return _isConnected && _updateStatus == UpdateStatus::Ok; }
    // A store that failed stays failed: it writes nothing more.
    bool HasFailed() const { return _updateStatus == UpdateStatus::Error; }
    const std::string& ErrorCode() const { return _errorStatus.code; }
    const std::string& ErrorMessage() const { return _errorStatus.message; }

    bool ApplyActionToGameState(ZoSyncAction action, Action<bool> flushRequest = {});
    bool ApplyActionToGameState(SyncType syncType, SyncAction syncAction);
    // The live tree of the file, or a detached empty one.
    ZoSyncObject GetGameState(const std::string& filename) const { return _gameState.GetFile(filename); }
    // The file as the game state holds it, which tells whether it is empty without reading it.
    SyncFile GameStateFile(const std::string& filename) const { return _gameState.File(filename); }
    std::vector<std::string> GetFilenames() const { return _gameState.fileNames(); }

    virtual void LoadGameState(Action<bool> done) = 0;
    virtual void QueryAllData() = 0;
    virtual void ClearAllData() { _gameState.Clear(); }
    // Makes these files the whole game state, in memory and in the store, or changes nothing and answers false.
    bool ReplaceAllData(const SyncFiles& files);

    void Flush(SyncType syncType, Action<bool> done);
    void Flush(Action<bool> done = {}) { Flush(SyncType::Synchronous, std::move(done)); }
    void Reconnect() { DoReconnect(); }
    // A store may write behind: a command it has answered may still be on its way to the disk. Waits until everything
    // answered so far is there, and tells whether it got there; a failure stops the store as a failed command does.
    virtual bool AwaitWrites() { return IsConnected(); }
    // Runs the action on this thread once everything answered so far is on disk; never when that write fails.
    virtual void AfterWritten(Action<> action) { action(); }

    static bool EnableFileProtection();
    static void SetEnableFileProtection(bool enabled);
    static bool IsFileProtected(const std::string& fileId);
    static bool SyncObjectHasData(const std::string& fileId, const SyncFile& data);
    bool GameStateHasData(const std::string& fileId) const;
    // Whether putting this data in place would empty a protected file.
    static bool WouldLoseProtectedData(const std::string& fileId, const SyncFile& data);

    // Each run of file actions of one kind becomes one command. Empty when an action has no command.
    static std::vector<SyncCommand>
    GeneratePackedServerActionListFromSnapshotList(const std::vector<ZoSyncAction>& actions);
    static std::vector<ZoKeyValuePair> SerializePatchToKeyValuePairs(const SyncFiles& patch);

    Event<bool> OnConnectionWarningEvent;
    Event<const std::string&> OnConnectionErrorEvent;
    Event<> OnConnectionFailedEvent;
    Event<const std::string&, const std::string&> OnSyncErrorEvent;
    Event<> OnReconnectEvent;

protected:
    virtual void DoStart() = 0;
    virtual void DoReconnect() = 0;
    // Answers exactly once, at once or later.
    virtual void ExecuteSyncCommand(const SyncCommand& command, const Answer& answer) = 0;
    virtual bool DoReplaceAll(const std::vector<ZoKeyValuePair>& files) = 0;

    void ThrowInternalError(const std::string& errorCode, const std::string& errorMessage);
    // For a store that has come back after a time-out.
    void MarkConnected();
    // Stops the store as a failed command does, for a store that learns of the failure later.
    void MarkFailed(const ErrorStatus& error);
    // Once a frame, on the game's thread, while the store runs.
    virtual void Poll() {}

private:
    Routine UpdateTask();
    Routine FlushRoutine(SyncType syncType, Action<bool> done);
    Routine AwaitAnswer(SyncCommandType commandType);
    Routine AwaitReconnection();
    std::optional<SyncCommand> TakeQueuedCommand();
    void Push(const SyncCommand& command);

    static inline bool _enableFileProtection = true;

    ZoMutableSnapshot _gameState;
    std::vector<ZoSyncAction> _pendingSnapshots;
    std::deque<Action<bool>> _flushRequests;
    bool _isConnected = true;
    bool m_started = false;
    UpdateStatus _updateStatus = UpdateStatus::Ok;
    ReturnCode _returnCode = ReturnCode::WaitingForResponse;
    ErrorStatus _errorStatus;
};
