/*
 * Keeps the installed bridge and the queue of callbacks for the whole process. Pump lets the
 * bridge update first and then raises Received for each queued callback, so what Update posts goes
 * out in the same Pump.
 */
#include "engine/app/NativeBridge.h"

namespace {

std::shared_ptr<NativeBridge> g_nativeBridge;
std::vector<std::pair<std::string, std::string>> g_postedCallbacks;

} // namespace

void NativeBridge::Install(std::shared_ptr<NativeBridge> bridge) {
    g_nativeBridge = std::move(bridge);
}

NativeBridge* NativeBridge::Current() {
    return g_nativeBridge.get();
}

void NativeBridge::Post(const std::string& callback, const std::string& text) {
    g_postedCallbacks.emplace_back(callback, text);
}

Event<const std::string&, const std::string&>& NativeBridge::Received() {
    static Event<const std::string&, const std::string&> received;
    return received;
}

void NativeBridge::Pump() {
    if (g_nativeBridge)
        Log::Guard("native side", [] { g_nativeBridge->Update(); });
    // The queue is emptied before the first callback is raised. What a handler posts meanwhile
    // waits for the next Pump.
    for (const auto& [callback, text] : std::exchange(g_postedCallbacks, {}))
        Received().Raise(callback, text);
}

void NativeBridge::DropPosted() {
    g_postedCallbacks.clear();
}

std::vector<std::pair<std::string, std::string>> NativeBridge::TakePosted() {
    return std::exchange(g_postedCallbacks, {});
}
