#pragma once

#include <exception>

// Writes to the engine's log, and sends error reports tagged with the player's id to the SDK's error log.
class LogUtils {
public:
    // Gates only the `ErrorMessage` family.
    static inline bool print = true;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Log(Format(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogWarning(Format(format, args...));
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(Format(format, args...));
    }

    static void ErrorMessage(const std::string& message);
    static void ErrorMessage(const std::exception& e, const std::string& message);
    static void ErrorMessage(const std::string& message, const std::exception& e) { ErrorMessage(e, message); }

    // An empty message sends nothing.
    static void LogErrorToSDK(const std::string& message);
    static void LogErrorToSDK(const std::string& message, const std::exception& e);

private:
    static std::string UserId();
};
