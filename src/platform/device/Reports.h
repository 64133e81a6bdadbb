#pragma once

#include "platform/NativeMethods.h"

namespace Platform {

// A log file of time-stamped lines. When it is full it becomes "<name>.old", in place of the one before.
class CappedLog {
public:
    static constexpr size_t kMaxBytes = 512 << 10;

    explicit CappedLog(Files::Path file);

    void Write(const std::string& line);

private:
    Files::Path m_file;
    size_t m_size;
};

// Takes what a phone would send away, which is analytics, notifications and error reports, and writes it to logs
// in the data folder.
class Reports {
public:
    Reports(const Files::Path& dataFolder, NativeMethods& methods);

private:
    void ReportError(const std::string& report);

    CappedLog m_analytics;
    CappedLog m_notifications;
    CappedLog m_errors;
};

} // namespace Platform
