/*
 * Hands the entries of the server's message document to the code registered for their keys, and
 * reports back which were acted on. Listen subscribes to the SDK's snapshots, OnSnapshot picks
 * those of the right collection, and TryGameSnapData goes through the entries. Three tables shared
 * by the whole program hold the handlers, the conditional handlers and the listeners. Registration
 * should come before Listen, because an entry that finds nobody registered is passed over until
 * another snapshot brings it.
 */
#include "game/backend/Snap_Message.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/time/TimeStamp.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/ZoJson.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/services/analytics/InnerMetrics.h"

namespace {

constexpr const char* kMessagesCollection = "messages";

void OnFirstLoginTime(const std::string& unixSeconds) {
    const std::optional<uint64_t> seconds = Parse::UInt64(unixSeconds);
    if (!seconds)
        return Log::Error("The server's first_login_time is no time: " + unixSeconds);
    InnerMetrics::Debug_SetFirstSession(TimeStamp(*seconds));
    ZoSaveLoad::SaveMetrics(InnerMetrics::GetSaveDataObject());
}

// The tables are built at their first use, so code in other files can register during its own
// static initialisation, whatever the order.
std::map<std::string, Action<const std::string&>>& MessageHandlers() {
    static std::map<std::string, Action<const std::string&>> handlers{{"first_login_time", OnFirstLoginTime}};
    return handlers;
}

std::map<std::string, std::function<bool(const std::string&)>>& ConditionalHandlers() {
    static std::map<std::string, std::function<bool(const std::string&)>> handlers;
    return handlers;
}

std::map<std::string, std::vector<Action<const std::string&>>>& MessageListeners() {
    static std::map<std::string, std::vector<Action<const std::string&>>> listeners;
    return listeners;
}

void OnSnapshot(const std::string& report) {
    if (const auto [collection, json] = ServerUtils::SplitReport(report); collection == kMessagesCollection)
        Snap_Message::TryGameSnapData(ZoJson::Deserialize(json));
}

} // namespace

// A later call for the same key replaces the earlier handler, including the one built in for
// "first_login_time".
void Snap_Message::Route(const std::string& key, Action<const std::string&> handler) {
    MessageHandlers()[key] = std::move(handler);
}

void Snap_Message::RouteWhen(const std::string& key, std::function<bool(const std::string&)> handler) {
    ConditionalHandlers()[key] = std::move(handler);
}

void Snap_Message::AddListener(const std::string& key, Action<const std::string&> listener) {
    MessageListeners()[key].push_back(std::move(listener));
}

void Snap_Message::Listen() {
    // Removing first keeps a single subscription when Listen is called again; two would run the
    // handlers twice for a snapshot.
    ZentaSdkListener::OnFirestoreSnapshot.Remove(&OnSnapshot);
    ZentaSdkListener::OnFirestoreSnapshot.Add(&OnSnapshot);
    ZentaSdk::Instance()->SnapshotFirestore(kMessagesCollection);
}

void Snap_Message::TryGameSnapData(const Json& messages) {
    Json handled = Json::Object();
    for (const auto& [key, value] : messages.Members()) {
        if (const auto taker = ConditionalHandlers().find(key); taker != ConditionalHandlers().end()) {
            // Stays false if the handler throws before it answers.
            bool taken = false;
            if (Log::Guard("the server message " + key, [&] { taken = taker->second(value.ToString()); }) && taken)
                handled.Set(key, Json());
            // A conditional handler has the key to itself: even when it declines the entry, the
            // plain handler and the listeners do not hear it.
            continue;
        }
        const auto handler = MessageHandlers().find(key);
        if (handler != MessageHandlers().end() &&
            Log::Guard("the server message " + key, [&] { handler->second(value.ToString()); }))
            handled.Set(key, Json());
        if (const auto listeners = MessageListeners().find(key); listeners != MessageListeners().end()) {
            // Goes through a copy, because a listener may add another for the same key, and the
            // growing vector would invalidate the loop's iterators.
            for (const Action<const std::string&>& listener : std::vector(listeners->second))
                if (Log::Guard("the server message " + key, [&] { listener(value.ToString()); }))
                    handled.Set(key, Json());
        }
    }
    // The server hears which messages were acted on once the save that holds what they did is on disk: a kill before
    // it finds them still to act on.
    if (handled.Size() > 0) {
        // Registered before the save is requested, so that the requested save is one it can wait
        // for. The text is made now and kept by value, as the local object is gone by then.
        SaveSet::AfterNextSave([text = handled.Dump()] {
            return Action<>(
                [text] { FirebaseSystem::Instance()->UpdateFirestoreAsync(kMessagesCollection, "handled", text); });
        });
        SaveSet::Request(0);
    }
}
