#pragma once

#include "game/core/patterns/Listener.h"

// One object's table of listeners by event key. A listener takes the key and optional data.
template <class TEventKey>
class EventBroadcaster {
public:
    using Callback = Listener<const TEventKey&, const Json&>;

    void AddListener(const TEventKey& eventType, const Callback& callBack) {
        Lists::AddUnique(_listeners[eventType], callBack);
    }
    void RemoveListener(const TEventKey& eventType, const Callback& callBack) {
        if (std::vector<Callback>* listeners = _listeners.Find(eventType))
            Lists::Remove(*listeners, callBack);
    }
    // Calls those that were listening when it began. A listener that throws ends the firing.
    void FireListeners(const TEventKey& eventType, const Json& optionalData = {}) const {
        for (const Callback& listener : _listeners.Get(eventType))
            listener(eventType, optionalData);
    }
    void ResetListeners() { _listeners.Clear(); }

private:
    OrderedMap<TEventKey, std::vector<Callback>> _listeners;
};

// An object that offers notifications through a broadcaster.
template <class TEventKey>
class IListenable {
public:
    using Callback = typename EventBroadcaster<TEventKey>::Callback;

    virtual ~IListenable() = default;
    virtual EventBroadcaster<TEventKey>& Broadcaster() = 0;

    void AddListener(const TEventKey& eventType, const Callback& callBack) {
        Broadcaster().AddListener(eventType, callBack);
    }
    void RemoveListener(const TEventKey& eventType, const Callback& callBack) {
        Broadcaster().RemoveListener(eventType, callBack);
    }
    void FireListeners(const TEventKey& eventType, const Json& optionalData = {}) {
        Broadcaster().FireListeners(eventType, optionalData);
    }
    void ResetListeners() { Broadcaster().ResetListeners(); }
};
