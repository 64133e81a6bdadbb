/*
 * Moves a record's format number, dates and guarded parts between fields and bytes, the same call
 * serving both directions. A visitor calls one of the version methods first, because Since and
 * ValuesSince compare against the m_format it leaves behind. Failures caught here are marked on
 * whichever reader or writer the archive holds.
 */
#include "game/persistence/records/ByteArchive.h"

#include "game/core/logging/LogUtils.h"
#include "game/ui/text/GuiManager.h"

int ByteArchive::Version(int written) {
    // Writing, this number goes out and stays; reading, the stored one replaces it, so a format 3
    // visitor meeting a stored 2 gets 2 back.
    m_format = written;
    if (IsStream())
        Narrow<int8_t>(m_format);
    else
        Value(m_format);
    return m_format;
}

bool ByteArchive::SupportedVersion(int written, const std::string& typeName, const std::string& streamPrefix) {
    return VersionFrom(1, written, typeName, IsStream() ? streamPrefix : "");
}

bool ByteArchive::VersionFrom(int lowest, int written, const std::string& typeName, const std::string& prefix) {
    if (Version(written) >= lowest)
        return true;
    GuiManager::ErrorMessage(Concat(prefix, "Unsupported save format (", m_format, ") when loading: ", typeName));
    return false;
}

void ByteArchive::Value(DateTime& time) {
    int64_t ticks = time.Ticks();
    Value(ticks);
    if (IsReading())
        time = DateTime(ticks);
}

void ByteArchive::TickText(DateTime& time) {
    std::string text = ToText(time.Ticks());
    Value(text);
    if (IsReading())
        time = DateTime(Parse::Int64OrThrow(text));
}

void ByteArchive::Guard(const std::string& message, const std::function<void()>& steps) {
    try {
        steps();
    } catch (const std::exception& e) {
        MarkFailed();
        LogUtils::LogErrorToSDK(message, e);
    }
}

bool ByteArchive::Attempt(const std::string& message, const std::function<void()>& steps) {
    // While writing, an exception passes through unmarked and unreported, so the caller has to
    // handle it.
    if (IsWriting()) {
        steps();
        return true;
    }
    try {
        steps();
        return true;
    } catch (const std::exception& e) {
        MarkFailed();
        GuiManager::ErrorMessage(e, message);
        return false;
    }
}

void ByteArchive::MarkFailed() {
    if (m_reader)
        m_reader->MarkFailed();
    else
        m_writer->MarkFailed();
}
