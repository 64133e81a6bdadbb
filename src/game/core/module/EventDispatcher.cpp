/*
 * Keeps a list of listeners for each event type in one static map and calls them with a JSON
 * payload. Adding appends to the type's list, and both removals share a helper that drops the
 * first match. Dispatch walks the list backwards and checks its index again at each step, since a
 * callback may change the list.
 */
#include "game/core/module/EventDispatcher.h"

namespace {
template <class Predicate>
void RemoveFirstListener(std::vector<EventLisenerData>& listeners, Predicate matches) {
    if (const int index = Lists::FindIndex(listeners, matches); index >= 0)
        Lists::RemoveAt(listeners, index);
}
} // namespace

std::string EventDispatcher::AddEventListener(const std::string& eventType, EventDispatchAction callback,
                                              bool dispatchOnce) {
    if (!callback || eventType.empty())
        return "";
    return eventBinderMap[eventType].emplace_back(eventType, callback, Digest::NewGuid(), dispatchOnce).ListenerRef;
}

void EventDispatcher::RemoveEventListener(const std::string& eventType, const std::string& listenerRef) {
    RemoveFirstListener(eventBinderMap[eventType],
                        [&](const EventLisenerData& listener) { return listener.ListenerRef == listenerRef; });
}

void EventDispatcher::RemoveEventListener(const std::string& eventType, EventDispatchAction callback) {
    RemoveFirstListener(eventBinderMap[eventType],
                        [&](const EventLisenerData& listener) { return listener.DispatchCallback == callback; });
}

void EventDispatcher::DispatchEvent(const std::string& eventType, const Json& payload) {
    // `[]` creates an empty list for an unknown type. The reference survives a callback that
    // registers for another type, because std::map does not move its elements.
    const std::vector<EventLisenerData>& listeners = eventBinderMap[eventType];
    for (int i = Lists::Count(listeners) - 1; i >= 0; --i) {
        // If the callback at index 2 of 3 removes two listeners, index 1 is past the end and is
        // skipped.
        if (!Lists::HasIndex(listeners, i))
            continue;
        // A copy, because the callback may erase this entry or make the vector reallocate.
        const EventLisenerData listener = listeners[i];
        listener.DispatchCallback(listener.EventType, payload);
        if (listener.DispatchOnce)
            RemoveEventListener(listener.EventType, listener.DispatchCallback);
    }
}

int EventDispatcher::EventListenerCountByType(const std::string& eventType) {
    return Lists::Count(eventBinderMap[eventType]);
}
