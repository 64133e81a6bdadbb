#pragma once

// A plain function, so that a listener can be found again by its callback.
using EventDispatchAction = void (*)(const std::string& eventType, const Json& payload);

struct EventLisenerData {
    std::string EventType;
    EventDispatchAction DispatchCallback = nullptr;
    std::string ListenerRef;
    bool DispatchOnce = false;
};

// The module framework's event bus. Listeners are called newest first.
class EventDispatcher {
public:
    // Returns the listener's reference; empty when refused.
    static std::string AddEventListener(const std::string& eventType, EventDispatchAction callback, bool dispatchOnce);
    static void RemoveEventListener(const std::string& eventType, const std::string& listenerRef);
    static void RemoveEventListener(const std::string& eventType, EventDispatchAction callback);
    static void DispatchEvent(const std::string& eventType, const Json& payload = {});
    static int EventListenerCountByType(const std::string& eventType);

private:
    static inline std::map<std::string, std::vector<EventLisenerData>> eventBinderMap;
};
