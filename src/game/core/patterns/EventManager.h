#pragma once

#include "game/core/patterns/Listener.h"

#include <any>

// Connects code by event name, globally or for one owner: `RegisterEvent<std::string>("Hide", {this, &X::Hide})`.
// Executing is forgiving: other argument types call nothing, and a handler's failure only ends that execution.
// Registering a handler whose argument types differ from those under the name throws. Each `Bus` type keeps tables
// of its own, so that buses of different parts of the game never hear each other.
template <class Bus>
class EventTables {
public:
    template <class... Args>
    using Handler = std::type_identity_t<Listener<Args...>>;

    // The global table refuses a handler that it holds already; an owner's table does not.
    template <class... Args>
    static void RegisterEvent(const std::string& eventName, const Handler<Args...>& handler) {
        Lists::AddUnique(HandlersOf<Args...>(s_GlobalEventTable[eventName]), handler);
    }
    template <class... Args>
    static void RegisterEvent(const Tracked* obj, const std::string& eventName, const Handler<Args...>& handler) {
        HandlersOf<Args...>(TableOf(obj)[eventName]).push_back(handler);
    }

    template <class... Args>
    static void UnregisterEvent(const std::string& eventName, const Handler<Args...>& handler) {
        Unregister(s_GlobalEventTable[eventName], handler);
    }
    template <class... Args>
    static void UnregisterEvent(const Tracked* obj, const std::string& eventName, const Handler<Args...>& handler) {
        Unregister(TableOf(obj)[eventName], handler);
    }

    template <class... Args>
    static void ExecuteEvent(const std::string& eventName, const Args&... args) {
        Execute(s_GlobalEventTable.Get(eventName), args...);
    }
    template <class... Args>
    static void ExecuteEvent(const Tracked* obj, const std::string& eventName, const Args&... args) {
        Execute(TableOf(obj).Get(eventName), args...);
    }

private:
    // Each name holds a list of handlers of one signature, or nothing.
    using Table = OrderedMap<std::string, std::any>;

    static Table& TableOf(const Tracked* obj) { return s_EventTable[obj->Life().Key()]; }

    template <class... Args>
    static std::vector<Listener<Args...>>& HandlersOf(std::any& entry) {
        if (!entry.has_value())
            entry = std::vector<Listener<Args...>>();
        auto* handlers = std::any_cast<std::vector<Listener<Args...>>>(&entry);
        if (!handlers)
            throw Error("The handlers of one event must take the same arguments");
        return *handlers;
    }

    template <class... Args>
    static void Unregister(std::any& entry, const Listener<Args...>& handler) {
        auto& handlers = HandlersOf<Args...>(entry);
        const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (last != handlers.rend())
            handlers.erase(std::prev(last.base()));
        if (handlers.empty())
            entry.reset();
    }

    template <class... Args>
    static void Execute(std::any entry, const Args&... args) {
        try {
            for (const auto& handler : HandlersOf<Args...>(entry))
                handler(args...);
        } catch (const std::exception&) {
            // Senders never learn who listened, or how it went.
        }
    }

    static inline Table s_GlobalEventTable;
    static inline OrderedMap<uint64_t, Table> s_EventTable;
};

// The SDK layer's bus.
class EventManager : public EventTables<EventManager> {};
