/*
 * Runs account operations and cloud requests through the SDK, whose answers come back later as
 * events. One sign-in or unlink can be under way at a time: Begin stores it with a timeout, and
 * Finish ends it with one callback. Reads, writes, updates and cloud functions wait in queues by
 * collection or function name, where Answer pairs a reply with its request by id or by age.
 * InitSystem has to run first, since without its subscriptions no reply reaches a request. The
 * cloud-check flag and the restore mark hold back uploads until the account's save is settled.
 */
#include "game/backend/account/FirebaseSystem.h"

#include "game/backend/ServerManager.h"
#include "game/backend/ServerUtils.h"
#include "game/core/patterns/Listener.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/persistence/stores/ZoJson.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/bridge/ZentaSdkBase.h"
#include "game/sdk/listener/ZentaSdkListener.h"

namespace {

// This id and the anonymous flag below describe one account and are written together by
// SaveFirebaseID.
constexpr const char* kCachedIdKey = "LOCAL_DATA_FIREBASE_ID";
constexpr const char* kCachedAnonymousKey = "LOCAL_DATA_FIREBASE_ANONYMOUS";
// Set from the start of a restore to its end, so that one that was cut short is taken up again.
constexpr const char* kNeedDownloadKey = "LOCAL_DATA_NEED_DOWNLOAD";
// Name under which a read without a document name waits, so that a reply naming this document
// finds it too.
constexpr const char* kOwnDocument = "default";
// Added to a function's parameters and looked for in its reply, which lets replies arrive in
// another order than the calls.
constexpr const char* kRequestIdMember = "func_unique_id";
// Long enough for a player who types a password into a provider's own window.
constexpr float kOperationTimeoutSeconds = 120;

// The enumerator's value is the index, so the list has to keep the order of SignInProvider: value
// 1 gives "facebook.com". A new provider needs its entry here.
std::string ProviderId(SignInProvider provider) {
    constexpr std::array kIds{"playgames.google.com", "facebook.com", "password"};
    return kIds[static_cast<size_t>(provider)];
}

// An unfinished restore comes before everything else. After that, a guest is Normal, and so is the
// account cached last. If the cache holds a guest and the player links a provider,
// LastCache_FirebaseID is empty, so even an unchanged id counts as new and its cloud save gets
// checked.
SignInResult ResultOfSignIn(const std::string& id) {
    if (SaveUtils::GetBool(kNeedDownloadKey))
        return SignInResult::DownloadCloudDataForce;
    const bool isNewAccount = !ZentaSdk::Instance()->IsAnonymous() && id != FirebaseSystem::LastCache_FirebaseID();
    return isNewAccount ? SignInResult::NeedCheckCloudData : SignInResult::Normal;
}

// A link or an unlink writes the account's record at the server as it is asked, with nothing of it in the saves: it
// goes out only once a save of the set as it stands is on disk, written behind play, so that a kill after the
// server's record leaves the saves of the moment the player asked, and not older ones beside a newer account. A save
// that the disk refused fails the operation in its place.
void OnceSavedAsItStands(Action<> operation, Action<> refused) {
    // Without a live save set there is nothing to wait for: the operation runs at once and the
    // refusal callback is not used.
    if (!SaveSet::IsLive())
        return operation();
    SavedFirst::Then(std::move(operation), std::move(refused));
}

} // namespace

void FirebaseSystem::InitSystem() {
    // A repeated call must not subscribe again, because one reply would then answer two waiting
    // requests.
    if (std::exchange(m_initialized, true))
        return;
    using Listener = ZentaSdkListener;
    using Report = const std::string&;
    Listener::OnFirestoreConnected.Add(this, &FirebaseSystem::OnConnected);
    Listener::OnFirestoreLinkError.Add(this, &FirebaseSystem::OnLinkError);
    Listener::OnFirestoreConnectError.Add(this, [this](Report reason) { Finish(false, reason); });
    Listener::OnSignInFailed.Add(this, [this](Report reason) { Finish(false, reason); });
    Listener::OnFirestoreUnlinked.Add(this, [this](Report provider) { Finish(true, provider); });
    Listener::OnFirestoreUnlinkedError.Add(this, [this](Report provider) { Finish(false, provider); });

    // Ties a pair of events to one handler, which learns from the flag which of the two was
    // raised.
    const auto listen = [this](Event<Report>& success, Event<Report>& failure,
                               void (FirebaseSystem::*handler)(Report, bool)) {
        success.Add(this, [this, handler](Report report) { (this->*handler)(report, true); });
        failure.Add(this, [this, handler](Report report) { (this->*handler)(report, false); });
    };
    listen(Listener::OnFirestoreReadData, Listener::OnFirestoreReadFail, &FirebaseSystem::OnRead);
    listen(Listener::OnFirestoreSetSuccess, Listener::OnFirestoreSetFail, &FirebaseSystem::OnWritten);
    listen(Listener::OnFirestoreUpdateSuccess, Listener::OnFirestoreUpdateFail, &FirebaseSystem::OnUpdated);
    listen(Listener::OnCloudFunctionResult, Listener::OnCloudFunctionFailed, &FirebaseSystem::OnFunctionReply);
    ServerManager::Initialize();
}

// Empty for a guest, and also when nothing was cached yet, since the flag is read as true by
// default.
std::string FirebaseSystem::LastCache_FirebaseID() {
    return SaveUtils::GetBool(kCachedAnonymousKey, true) ? "" : SaveUtils::GetString(kCachedIdKey);
}

// Force skips only the cloud check, not the need for a signed-in account. Caching an unchecked id
// too early would make the next sign-in report Normal, and the cloud save would not be compared.
void FirebaseSystem::SaveFirebaseID(bool force) {
    if (!IsFirebaseLinked() || !(force || m_cloudDataChecked))
        return;
    SaveUtils::SetString(kCachedIdKey, m_firebaseId);
    SaveUtils::SetBool(kCachedAnonymousKey, ZentaSdk::Instance()->IsAnonymous());
}

bool FirebaseSystem::IsProviderLinked(SignInProvider provider) const {
    return IsFirebaseLinked() && ZentaSdk::Instance()->IsProviderLinked(ProviderId(provider));
}

bool FirebaseSystem::CanUnlink(SignInProvider provider) const {
    return ZentaSdk::Instance()->CanUnlink(ProviderId(provider));
}

// The restore mark is in the saved settings, so an interrupted restore blocks uploads after a
// restart as well, until SetDownloadCloudDataFinish(true) clears it.
bool FirebaseSystem::CanUploadCloudData() const {
    return IsFirebaseLinked() && m_cloudDataChecked && !_forbidUploadCloudData && !SaveUtils::GetBool(kNeedDownloadKey);
}

// The stored mark is the opposite of the argument: false marks a restore as under way, and the
// next successful sign-in then reports DownloadCloudDataForce.
void FirebaseSystem::SetDownloadCloudDataFinish(bool finish) {
    SaveUtils::SetBool(kNeedDownloadKey, !finish);
}

void FirebaseSystem::SignInAuto(TextCallback success, TextCallback fail) {
    // No account change is given, so a link error ends this operation as a failure.
    if (Begin({success, fail, {}}))
        ZentaSdk::Instance()->SignIn();
}

void FirebaseSystem::SignInWith(SignInProvider provider, TextCallback success, TextCallback fail,
                                const std::string& email, const std::string& password) {
    const Ref<ZentaSdkBase> sdk = ZentaSdk::Instance();
    // Second attempt, run by OnLinkError when the provider cannot be linked to the current
    // account: it leaves that account and signs in with the provider instead. The provider has to
    // be set before SignIn, which takes no arguments.
    const auto changeAccount = [=] {
        sdk->SignOutFirestore();
        sdk->SetSignInProvider(ProviderId(provider), email, password);
        sdk->SignIn();
    };
    if (!Begin({success, fail, changeAccount}))
        return;
    OnceSavedAsItStands(
        [sdk, provider, email, password] {
            switch (provider) {
            case SignInProvider::PlayGames: return sdk->SignInWithPlayGames();
            case SignInProvider::Facebook: return sdk->SignInWithFacebook();
            case SignInProvider::Email: return sdk->SignInWithEmailAndPassword(email, password);
            }
        },
        [this] { Finish(false, "unsaved"); });
}

void FirebaseSystem::Unlink(SignInProvider provider, TextCallback success, TextCallback fail) {
    if (!Begin({success, fail, {}}))
        return;
    OnceSavedAsItStands([provider] { ZentaSdk::Instance()->UnlinkProvider(ProviderId(provider)); },
                        [this] { Finish(false, "unsaved"); });
}

// A refused operation hears "busy" through its own callback before this returns, while the running
// one and its timeout stay untouched. Callers must start their SDK call only when this returns
// true.
bool FirebaseSystem::Begin(Operation operation) {
    if (IsBusy()) {
        operation.fail("busy");
        return false;
    }
    m_operation = std::move(operation);
    m_timeout = Routines::Start(this, GiveUpWhenUnanswered());
    return true;
}

// Counts real time, so a paused or slowed game does not stretch the limit.
Routine FirebaseSystem::GiveUpWhenUnanswered() {
    co_await RealSeconds(kOperationTimeoutSeconds);
    Finish(false, "timeout");
}

void FirebaseSystem::Finish(bool succeeded, const std::string& text) {
    m_timeout.Stop();
    // The operation is taken out before its callback runs, so the callback can begin another one
    // without being told "busy". With nothing stored, a further event ends here without calling
    // anyone.
    if (const std::optional<Operation> operation = std::exchange(m_operation, std::nullopt))
        (succeeded ? operation->success : operation->fail)(text);
}

void FirebaseSystem::OnConnected(const std::string& /*report*/) {
    const std::string id = ZentaSdk::Instance()->GetFirebaseUserId();
    // Nothing goes to another account before its cloud save has been looked at.
    if (std::exchange(m_firebaseId, id) != id)
        m_cloudDataChecked = false;
    // The text names what to do next and goes to the success callback. Connecting as "a1" again
    // keeps the check flag, while a change from "a1" to "b2" clears it and so stops uploads.
    Finish(IsFirebaseLinked(), EnumName(ResultOfSignIn(id)));
}

void FirebaseSystem::OnLinkError(const std::string& report) {
    if (!m_operation || !m_operation->changeAccount)
        return Finish(false, report);
    // With the id cleared, the next connection counts as a change of account and its cloud save
    // has to be checked again.
    m_firebaseId.clear();
    // Emptied before it runs, so a second link error fails the operation and does not start over.
    // The operation stays stored, and the timeout set by Begin covers both attempts.
    std::exchange(m_operation->changeAccount, {})();
}

void FirebaseSystem::ReadFirestoreAsync(const std::string& collection, TextCallback completed, TextCallback error) {
    // Queued before the SDK is called, so that an answer raised during the call finds its request.
    // The other requests keep the same order.
    m_reads[collection].push_back({kOwnDocument, completed, error});
    ZentaSdk::Instance()->ReadFirestore(collection);
}

void FirebaseSystem::ReadFirestoreAsync(const std::string& collection, const std::string& document,
                                        TextCallback completed, TextCallback error) {
    m_reads[collection].push_back({document, completed, error});
    ZentaSdk::Instance()->ReadFirestore(collection, document);
}

void FirebaseSystem::SetFirestoreAsync(const std::string& collection, const std::string& json, Action<> completed,
                                       Action<> error) {
    // The SDK would neither send nor answer it, and the request would take the next one's reply.
    if (json.empty())
        return error();
    StoreGate::Write(StoreGate::Store::CloudDocument, collection);
    // A write has no id: replies for a collection are paired with its writes in the order of the
    // calls. The wrappers drop the reply's text, which these callbacks do not take.
    m_writes[collection].push_back(
        {"", [completed](const std::string&) { completed(); }, [error](const std::string&) { error(); }});
    ZentaSdk::Instance()->SetFirestore(collection, json);
}

void FirebaseSystem::SetFirestoreAfterSave(const std::string& collection, const std::string& json) {
    // The document's text is fixed at this call; later changes to the game are not in it. The
    // callback is registered before the save is requested, so that this save can release it.
    SaveSet::AfterNextSave([collection, json] {
        return Action<>([collection, json] { FirebaseSystem::Instance()->SetFirestoreAsync(collection, json); });
    });
    SaveSet::Request();
}

void FirebaseSystem::UpdateFirestoreAsync(const std::string& collection, const std::string& updateId,
                                          const std::string& json, TextCallback completed, TextCallback error) {
    StoreGate::Write(StoreGate::Store::CloudDocument, collection);
    m_updates[collection].push_back({updateId, completed, error});
    ZentaSdk::Instance()->UpdateFirestore(collection, updateId, json);
}

void FirebaseSystem::ExecuteCloudFunctionAsync(const std::string& functionName, Json parameters, TextCallback completed,
                                               TextCallback error, const std::string& uniqueID) {
    if (functionName.empty())
        return;
    // Parameters given as text are parsed first, because the request id has to become a member of
    // the object.
    if (parameters.IsString())
        parameters = ZoJson::Deserialize(parameters.AsString());
    if (!uniqueID.empty())
        parameters.Set(kRequestIdMember, uniqueID);
    m_functions[functionName].push_back({uniqueID, completed, error});
    // No parameters go out as empty text and not as "{}". With a request id there is at least one
    // member.
    ZentaSdk::Instance()->CloudFunction(functionName, parameters.Size() > 0 ? parameters.Dump() : "");
}

void FirebaseSystem::OnRead(const std::string& report, bool succeeded) {
    const auto [collection, rest] = ServerUtils::SplitReport(report);
    // The reply for a named document may start with that name.
    if (const auto [document, json] = ServerUtils::SplitReport(rest); !rest.starts_with('{') && !json.empty())
        return Answer(m_reads, collection, document, succeeded, json);
    // Reached by replies that name no document, and by a failure whose text has no second bar. A
    // successful read of nothing becomes "{}", so that the callback still gets an object to parse.
    Answer(m_reads, collection, std::nullopt, succeeded, rest.empty() && succeeded ? "{}" : rest);
}

void FirebaseSystem::OnWritten(const std::string& collection, bool succeeded) {
    Answer(m_writes, collection, std::nullopt, succeeded, "");
}

void FirebaseSystem::OnUpdated(const std::string& report, bool succeeded) {
    const auto [collection, updateId] = ServerUtils::SplitReport(report);
    // The update id serves twice: it finds the request and is the text its callback receives.
    Answer(m_updates, collection, updateId, succeeded, updateId);
}

void FirebaseSystem::OnFunctionReply(const std::string& reply, bool succeeded) {
    const auto [name, json] = ServerUtils::SplitReport(reply);
    // Text that does not parse is treated as a reply without an id, which goes to the oldest call
    // of that function. The callback gets the reply's text unchanged, request id included.
    const std::string id = Json::TryParse(json).value_or(Json())[kRequestIdMember].AsString();
    Answer(m_functions, name, id.empty() ? std::nullopt : std::optional(id), succeeded, json);
}

// Without an id the oldest request is answered; with one, the oldest that carries it. If "u1" and
// "u2" wait and "u2" is answered, "u1" keeps its place. A reply that fits no request is dropped.
void FirebaseSystem::Answer(Requests& requests, const std::string& name, const std::optional<std::string>& id,
                            bool succeeded, const std::string& text) {
    std::deque<Request>& waiting = requests[name];
    const auto oldest = std::ranges::find_if(waiting, [&](const Request& request) { return !id || request.id == *id; });
    if (oldest == waiting.end())
        return;
    // Copied out and erased before the call, because the callback may queue another request under
    // the same name, which would invalidate the iterator.
    const TextCallback callback = succeeded ? oldest->completed : oldest->error;
    waiting.erase(oldest);
    callback(text);
}
