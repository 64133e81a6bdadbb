#pragma once

#include <exception>
#include <string>

// A message for developers, built from a text and an optional error.
class DevMessage {
public:
    explicit DevMessage(const std::string& message, bool showTrace = false);
    explicit DevMessage(const std::exception& e, const std::string& message = "", bool showTrace = true);

    const std::string& Message() const { return m_message; }
    bool operator==(const DevMessage&) const = default;

private:
    std::string m_message;
};
