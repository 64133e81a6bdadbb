/*
 * Builds a developer message's text and, when asked, appends the current call stack, one frame to
 * a line.
 */
#include "game/devtools/DevMessage.h"

#include <execinfo.h>

namespace {

std::string CurrentStackTrace() {
    std::array<void*, 32> frames;
    const int count = backtrace(frames.data(), frames.size());
    std::string trace;
    for (void* frame : std::span(frames.data(), count)) {
        char address[24];
        std::snprintf(address, sizeof(address), "%p", frame);
        // A return address points behind its call, so one byte less lies inside the caller even
        // when the call was its last instruction.
        const std::string& name = FunctionNameAt(static_cast<char*>(frame) - 1);
        trace += "\n" + (name.empty() ? std::string(address) : name);
    }
    return trace;
}

} // namespace

DevMessage::DevMessage(const std::string& message, bool showTrace)
    : m_message(showTrace ? message + CurrentStackTrace() : message) {}

// An empty message leaves the error's own text, without the prefix.
DevMessage::DevMessage(const std::exception& e, const std::string& message, bool showTrace)
    : DevMessage(message.empty() ? e.what() : Concat("Exception: ", e.what(), "\n\n", message), showTrace) {}
