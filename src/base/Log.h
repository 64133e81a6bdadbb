#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Log {

enum class Severity { Info, Warning, Error };
using Sink = std::function<void(Severity, const std::string&)>;

void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);
void Exception(const std::exception& exception, std::string_view where = {});

// The sinks are called on the thread that started the program. A message logged on another thread waits there, in
// order, until that thread logs or calls `DeliverWaiting`.
void DeliverWaiting();

// Without any sink, warnings and errors go to standard error.
int AddSink(Sink sink);
void RemoveSink(int id);

// Runs the work and logs what it throws: the edge at which a failure stops. False when it threw.
template <class Work>
bool Guard(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception, where);
        return false;
    }
}

} // namespace Log
