#include "game/backend/ServerAsks.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/patterns/Singleton.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"

namespace {

constexpr const char* kAsksKey = "ServerAsks";
constexpr const char* kSettleMember = "ask_settle";

// The calls of this run whose answer has not come, oldest first: an ask, or an ask to settle one.
struct Outstanding {
    std::string id;
    bool settling = false;
};

struct Calls {
    std::vector<Outstanding> outstanding;
    // The asks of this run that wait for the save that holds them to reach the disk, not sent yet.
    std::set<std::string> waitingForDisk;
    // By kind, what waits to be asked at the next sign-in or a while later (`AskOnceSignedIn`, `AskAgainLater`).
    struct Waiting {
        Action<> ask;
        bool atSignIn = false;
        RoutineHandle later;
    };
    std::map<std::string, Waiting> waiting;
};

Calls& InThisRun() {
    return WorldInstance<Calls>();
}

Json Stored() {
    const std::optional<Json> asks = Json::TryParse(CampKeys::GetString(kAsksKey));
    return asks && asks->IsObject() ? *asks : Json::Object();
}

void Store(const Json& asks) {
    if (asks.Size() == 0)
        CampKeys::DeleteKey(kAsksKey);
    else
        CampKeys::SetString(kAsksKey, asks.Dump());
}

ServerAsks::Ask AskOf(const std::string& id, const Json& stored) {
    return {id, stored["function"].ToString(), stored["body"], stored["kept"]};
}

// Asks the server for the answer that it gave the ask, or, for an ask that it never heard, to refuse it for good.
void AskToSettle(const ServerAsks::Ask& ask) {
    InThisRun().outstanding.push_back({ask.id, true});
    const Json body = Json::Object({{ServerAsks::kIdMember, ask.id}, {kSettleMember, true}});
    ZentaSdk::Instance()->CloudFunction(ask.function, body.Dump());
}

void SettleOpen() {
    const std::vector<Outstanding>& outstanding = InThisRun().outstanding;
    for (const auto& [id, stored] : Stored().Members()) {
        const bool beingSettled =
            std::ranges::any_of(outstanding, [&](const Outstanding& call) { return call.id == id && call.settling; });
        if (!beingSettled && !InThisRun().waitingForDisk.contains(id))
            AskToSettle(AskOf(id, stored));
    }
}

// A call that failed on its way may have reached the server or not: an ask is settled by its id at once; an ask to
// settle that fails is asked again later (`AskAgainLater`). The calls of one function are answered in the order sent.
void OnCallFailed(const std::string& report) {
    const std::string function = ServerUtils::SplitReport(report).first;
    std::vector<Outstanding>& outstanding = InThisRun().outstanding;
    const Json asks = Stored();
    const auto failed = std::ranges::find_if(outstanding, [&](const Outstanding& call) {
        return asks.Has(call.id) && asks[call.id]["function"].ToString() == function;
    });
    if (failed == outstanding.end())
        return;
    const Outstanding call = *failed;
    outstanding.erase(failed);
    if (!call.settling)
        AskToSettle(AskOf(call.id, asks[call.id]));
    else
        ServerAsks::AskAgainLater(kAsksKey, &SettleOpen);
}

// A reply without the ask's id was given to a call that the server did not hear, as one refused because the player was
// not signed in there: it ends the mark of the oldest call of its function that waits for an answer, and the asks that
// the saves hold open are asked to settle again later (`AskAgainLater`), so that none waits for an answer that never
// comes.
void OnCallAnswered(const std::string& report) {
    const auto [function, text] = ServerUtils::SplitReport(report);
    const std::optional<Json> reply = Json::TryParse(text);
    if (!reply || !reply->IsObject() || (*reply)[ServerAsks::kIdMember].IsString())
        return;
    std::vector<Outstanding>& outstanding = InThisRun().outstanding;
    const Json asks = Stored();
    const auto unheard = std::ranges::find_if(outstanding, [&](const Outstanding& call) {
        return asks.Has(call.id) && asks[call.id]["function"].ToString() == function;
    });
    if (unheard == outstanding.end())
        return;
    outstanding.erase(unheard);
    ServerAsks::AskAgainLater(kAsksKey, &SettleOpen);
}

bool IsSignedIn() {
    return FirebaseSystem::Instance()->IsFirebaseLinked();
}

// Asks what waits of the kind, and forgets it: a refusal of it waits again.
void AskWaiting(const std::string& kind) {
    const auto found = InThisRun().waiting.find(kind);
    if (found == InThisRun().waiting.end())
        return;
    const Action<> ask = std::move(found->second.ask);
    found->second.later.Stop();
    InThisRun().waiting.erase(found);
    if (ask)
        ask();
}

Routine AskLater(std::string kind) {
    co_await Seconds(ServerAsks::kAgainAfter);
    if (IsSignedIn())
        AskWaiting(kind);
    else if (const auto found = InThisRun().waiting.find(kind); found != InThisRun().waiting.end())
        found->second.atSignIn = true;
}

void OnSignedIn(const std::string&) {
    std::vector<std::string> kinds;
    for (const auto& [kind, waiting] : InThisRun().waiting)
        if (waiting.atSignIn)
            kinds.push_back(kind);
    for (const std::string& kind : kinds)
        AskWaiting(kind);
}

void Listen() {
    static bool listening = false;
    if (std::exchange(listening, true))
        return;
    ZentaSdkListener::OnCloudFunctionFailed.Add(&OnCallFailed);
    ZentaSdkListener::OnCloudFunctionResult.Add(&OnCallAnswered);
    ZentaSdkListener::OnFirestoreConnected.Add(&OnSignedIn);
}

} // namespace

bool ServerAsks::Send(const std::string& function, Json body, Json kept, Action<> refused) {
    // A grant or a spend under way holds the saves back until it ends, so no save could hold the ask before it went.
    if (SaveSet::IsGranting()) {
        Log::Error("An ask of " + function + " was made while a grant or a spend held the saves back");
        return false;
    }
    // No save can hold it, as while the saves are read again.
    if (!SaveSet::IsLive())
        return false;
    if (!body.IsObject())
        body = Json::Object();
    const std::string id = Concat(function, '#', Digest::NewGuid());
    body.Set(kIdMember, id);
    Json asks = Stored();
    asks.Set(id, Json::Object({{"function", function}, {"body", body}, {"kept", kept}}));
    Store(asks);
    Listen();
    InThisRun().waitingForDisk.insert(id);
    SavedFirst::Then(
        [id, function, body] {
            InThisRun().waitingForDisk.erase(id);
            InThisRun().outstanding.push_back({id});
            ZentaSdk::Instance()->CloudFunction(function, body.Dump());
        },
        [id, refused] {
            InThisRun().waitingForDisk.erase(id);
            Settle(id);
            if (refused)
                refused();
        });
    return true;
}

std::optional<ServerAsks::Ask> ServerAsks::Answered(const Json& reply) {
    if (!reply.IsObject() || !reply[kIdMember].IsString())
        return std::nullopt;
    const std::string id = reply[kIdMember].AsString();
    std::erase_if(InThisRun().outstanding, [&](const Outstanding& call) { return call.id == id; });
    const Json asks = Stored();
    if (!asks.Has(id))
        return std::nullopt;
    return AskOf(id, asks[id]);
}

void ServerAsks::Settle(const std::string& id) {
    std::erase_if(InThisRun().outstanding, [&](const Outstanding& call) { return call.id == id; });
    Json asks = Stored();
    if (!asks.Remove(id))
        return;
    Store(asks);
    SaveSet::Request(0);
}

std::vector<ServerAsks::Ask> ServerAsks::Open(const std::string& function) {
    std::vector<Ask> open;
    for (const auto& [id, stored] : Stored().Members())
        if (stored["function"].ToString() == function)
            open.push_back(AskOf(id, stored));
    return open;
}

void ServerAsks::AskAgain() {
    AskOnceSignedIn(kAsksKey, &SettleOpen);
}

void ServerAsks::AskOnceSignedIn(const std::string& kind, Action<> ask) {
    Listen();
    Calls::Waiting& waiting = InThisRun().waiting[kind];
    waiting.later.Stop();
    waiting.ask = std::move(ask);
    waiting.atSignIn = true;
    if (IsSignedIn())
        AskWaiting(kind);
}

bool ServerAsks::AskAgainIfUnheard(const std::string& kind, const Json& reply, Action<> ask) {
    constexpr const char* kNotSignedIn = "not signed in";
    if (!reply.IsObject() || reply["result"].ToString() == "ok" || reply["message"].ToString() != kNotSignedIn)
        return false;
    AskAgainLater(kind, std::move(ask));
    return true;
}

void ServerAsks::AskAgainLater(const std::string& kind, Action<> ask) {
    Listen();
    Calls::Waiting& waiting = InThisRun().waiting[kind];
    waiting.later.Stop();
    waiting.ask = std::move(ask);
    waiting.atSignIn = !IsSignedIn();
    if (!waiting.atSignIn)
        waiting.later = Routines::Start(AskLater(kind));
}
