#include "base/Log.h"

#include "base/Error.h"

#include <cstdio>
#include <map>

namespace Log {
namespace {

std::map<int, Sink>& Sinks() {
    // Never destroyed, so that destructors of other statics may still log.
    static auto* sinks = new std::map<int, Sink>;
    return *sinks;
}

void Write(Severity severity, const std::string& message) {
    static bool writing = false;
    if (Sinks().empty() || writing) {
        if (severity != Severity::Info)
            std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    writing = true;
    for (const auto& [id, sink] : std::map(Sinks()))
        Guard("log sink", [&] { sink(severity, message); });
    writing = false;
}

} // namespace

void Info(const std::string& message) {
    Write(Severity::Info, message);
}

void Warning(const std::string& message) {
    Write(Severity::Warning, message);
}

void Error(const std::string& message) {
    Write(Severity::Error, message);
}

void Exception(const std::exception& exception, std::string_view where) {
    const std::string place = where.empty() ? "" : std::string(where) + ": ";
    Error(place + ExceptionTypeName(exception) + ": " + exception.what());
}

int AddSink(Sink sink) {
    static int lastId = 0;
    Sinks().emplace(++lastId, std::move(sink));
    return lastId;
}

void RemoveSink(int id) {
    Sinks().erase(id);
}

} // namespace Log
