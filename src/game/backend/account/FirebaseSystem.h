#pragma once

#include "game/core/patterns/Singleton.h"

// What has to happen to the cloud data after a sign-in.
NAMED_ENUM(SignInResult, Normal, NeedCheckCloudData, DownloadCloudDataForce);
NAMED_ENUM(SignInProvider, PlayGames, Facebook, Email);

// The player's cloud account, and the gateway to the documents and functions behind it. Replies carry no request
// number, so each answers the oldest request that waits under the same name.
class FirebaseSystem : public SingletonClass<FirebaseSystem> {
public:
    using TextCallback = Action<const std::string&>;

    void InitSystem();

    const std::string& FirebaseID() const { return m_firebaseId; }
    // The id of the last account, unless that was anonymous.
    static std::string LastCache_FirebaseID();
    bool IsFirebaseLinked() const { return !m_firebaseId.empty(); }
    bool IsProviderLinked(SignInProvider provider) const;
    bool IsGooglePlayGamesLinked() const { return IsProviderLinked(SignInProvider::PlayGames); }
    bool IsFacebookLinked() const { return IsProviderLinked(SignInProvider::Facebook); }
    bool CanUnlink(SignInProvider provider) const;
    bool IsBusy() const { return m_operation.has_value(); }

    // Success gets the name of a SignInResult. Only one account operation runs at a time.
    void SignInAuto(TextCallback success, TextCallback fail = {});
    // Links the provider to this account or, when it belongs to another, changes to that one.
    void SignInWith(SignInProvider provider, TextCallback success, TextCallback fail, const std::string& email = "",
                    const std::string& password = "");
    void Unlink(SignInProvider provider, TextCallback success, TextCallback fail);
    void SaveFirebaseID(bool force);

    bool CanUploadCloudData() const;
    void SetCheckCloudDataFinish(bool finish) { m_cloudDataChecked = finish; }
    void SetDownloadCloudDataFinish(bool finish);
    // Set when the state in memory may be incomplete. It holds for the rest of the run.
    bool _forbidUploadCloudData = false;

    // An absent document is delivered as "{}".
    void ReadFirestoreAsync(const std::string& collection, TextCallback completed, TextCallback error = {});
    void ReadFirestoreAsync(const std::string& collection, const std::string& document, TextCallback completed,
                            TextCallback error);
    void SetFirestoreAsync(const std::string& collection, const std::string& json, Action<> completed = {},
                           Action<> error = {});
    // For a document that copies what the save set holds: written once the next save of the set, which holds all of
    // it, is on disk, so that a kill never leaves the copy ahead of the saves. Asks for that save.
    void SetFirestoreAfterSave(const std::string& collection, const std::string& json);
    // The callbacks get the update's id.
    void UpdateFirestoreAsync(const std::string& collection, const std::string& updateId, const std::string& json,
                              TextCallback completed = {}, TextCallback error = {});
    void ExecuteCloudFunctionAsync(const std::string& functionName, Json parameters, TextCallback completed = {},
                                   TextCallback error = {}, const std::string& uniqueID = "");

private:
    struct Request {
        std::string id;
        TextCallback completed;
        TextCallback error;
    };
    using Requests = std::map<std::string, std::deque<Request>>;
    struct Operation {
        TextCallback success;
        TextCallback fail;
        // Signs in to the account that the provider belongs to; empty once tried.
        Action<> changeAccount;
    };

    bool Begin(Operation operation);
    Routine GiveUpWhenUnanswered();
    void Finish(bool succeeded, const std::string& text);
    void OnConnected(const std::string& report);
    void OnLinkError(const std::string& report);
    void OnRead(const std::string& report, bool succeeded);
    void OnWritten(const std::string& collection, bool succeeded);
    void OnUpdated(const std::string& report, bool succeeded);
    void OnFunctionReply(const std::string& reply, bool succeeded);
    static void Answer(Requests& requests, const std::string& name, const std::optional<std::string>& id,
                       bool succeeded, const std::string& text);

    bool m_initialized = false;
    std::string m_firebaseId;
    bool m_cloudDataChecked = false;
    std::optional<Operation> m_operation;
    RoutineHandle m_timeout;
    Requests m_reads;
    Requests m_writes;
    Requests m_updates;
    Requests m_functions;
};

// The account as features see it.
class RestoreUtils {
public:
    static std::string FirestoreID() { return FirebaseSystem::Instance()->FirebaseID(); }
    static bool IsConnecting() { return FirebaseSystem::Instance()->IsFirebaseLinked(); }
};
