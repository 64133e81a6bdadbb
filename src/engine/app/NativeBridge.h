#pragma once

#include "base/Callback.h"
#include "base/Json.h"

#include <memory>
#include <string>
#include <vector>

// The one road between the game and the native SDK: calls by name go out, queued callbacks come in.
// A build for another platform replaces this object and nothing else.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    // Arguments and the result are numbers, booleans, texts or null. Throws for an unknown method.
    virtual Json Call(const std::string& method, const std::vector<Json>& arguments) = 0;
    // Once a frame, before the queued callbacks are delivered.
    virtual void Update() {}

    static void Install(std::shared_ptr<NativeBridge> bridge);
    // Null when there is no native side.
    static NativeBridge* Current();

    // Queues a callback. Callbacks arrive in order, at the start of a later frame or as the game is left.
    static void Post(const std::string& callback, const std::string& text);
    // Raised with each callback's name and text.
    static Event<const std::string&, const std::string&>& Received();
    // For the frame loop.
    static void Pump();
    // Forgets the callbacks still queued: they were posted to a world that has ended.
    static void DropPosted();
    // Takes the callbacks still queued, oldest first, so that they are not delivered.
    static std::vector<std::pair<std::string, std::string>> TakePosted();
};
