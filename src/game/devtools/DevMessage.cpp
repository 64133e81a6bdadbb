#include "game/devtools/DevMessage.h"

#include <execinfo.h>

namespace {

std::string CurrentStackTrace() {
    std::array<void*, 32> frames;
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);
    return names ? "\n" + JoinText("\n", std::span(names.get(), count)) : "";
}

} // namespace

DevMessage::DevMessage(const std::string& message, bool showTrace)
    : m_message(showTrace ? message + CurrentStackTrace() : message) {}

DevMessage::DevMessage(const std::exception& e, const std::string& message, bool showTrace)
    : DevMessage(message.empty() ? e.what() : Concat("Exception: ", e.what(), "\n\n", message), showTrace) {}
