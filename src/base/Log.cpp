/*
 * Passes log messages to the registered sinks, which run on the main thread only. The level
 * functions go through `Write`, which parks a message from another thread in a locked list; on the
 * main thread it empties that list before handing over its own message. The sink map has no lock,
 * so `AddSink` and `RemoveSink` belong on the main thread too.
 */
#include "base/Log.h"

#include "base/Error.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Log {
namespace {

std::map<int, Sink>& Sinks() {
    // Never destroyed, so that destructors of other statics may still log.
    static auto* sinks = new std::map<int, Sink>;
    return *sinks;
}

// The sinks belong to the thread that started the program. What other threads log waits for it.
const std::thread::id kMainThread = std::this_thread::get_id();

struct Waiting {
    std::mutex lock;
    std::vector<std::pair<Severity, std::string>> messages;
};

Waiting& WaitingMessages() {
    static auto* waiting = new Waiting;
    return *waiting;
}

void WriteHere(Severity severity, const std::string& message) {
    static bool writing = false;
    // `writing` is set while a sink runs. What that sink logs, or what `Guard` logs when it
    // throws, goes to standard error, because handing it back to the sinks would recurse.
    if (Sinks().empty() || writing) {
        if (severity != Severity::Info)
            std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    writing = true;
    // Walks a copy, so a sink may add or remove sinks while it runs.
    for (const auto& [id, sink] : std::map(Sinks()))
        Guard("log sink", [&] { sink(severity, message); });
    writing = false;
}

void Write(Severity severity, const std::string& message) {
    if (std::this_thread::get_id() != kMainThread) {
        Waiting& waiting = WaitingMessages();
        const std::scoped_lock hold(waiting.lock);
        waiting.messages.emplace_back(severity, message);
        return;
    }
    DeliverWaiting();
    WriteHere(severity, message);
}

} // namespace

void DeliverWaiting() {
    if (std::this_thread::get_id() != kMainThread)
        return;
    std::vector<std::pair<Severity, std::string>> messages;
    {
        Waiting& waiting = WaitingMessages();
        const std::scoped_lock hold(waiting.lock);
        // Takes the list and releases the lock before sinks run, so a slow sink does not block
        // other threads that log.
        messages.swap(waiting.messages);
    }
    for (const auto& [severity, message] : messages)
        WriteHere(severity, message);
}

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
    // Ids start at 1 and are not reused after a removal.
    static int lastId = 0;
    Sinks().emplace(++lastId, std::move(sink));
    return lastId;
}

void RemoveSink(int id) {
    Sinks().erase(id);
}

} // namespace Log
