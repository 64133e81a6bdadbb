/*
 * Takes calls that the game makes by name to the phone's services and appends each as one line to
 * a log. The constructor ties every name in the two lists, and "logError", to a handler. A handler
 * turns its arguments into text and passes it to the CappedLog of its kind, which stamps it, makes
 * room if the file is full and appends it. Error reports also go on to the program's own log.
 */
#include "platform/device/Reports.h"

#include "engine/app/DamagedStore.h"
#include "engine/app/FileWalk.h"

namespace Platform {
namespace {

constexpr const char* kAnalyticsMethods[] = {
    "setUserTag",           "setUserProperty",       "saveUserAttribute",       "trackScreen",
    "trackEvent",           "trackMainLine",         "recordCoreAction",        "commitCoreAction",
    "trackActivityStart",   "trackActivityEnd",      "trackActivityStep",       "trackActivityEvent",
    "spendVirtualCurrency", "earnVirtualCurrency",   "trackScreenStart",        "trackScreenEnd",
    "logFinishLevel",       "logFinishAchievement",  "logFinishTutorial",       "trackRetentionStep",
    "trackEngagement",      "recordVirtualCurrency", "updateGoogleAchievement", "updateGoogleLeaderBoard",
    "inAppMessageClicked",  "clickMoreGame"};
constexpr const char* kNotificationMethods[] = {"pushMessage", "pushLocalMessage", "cancelLocalMessage"};

} // namespace

CappedLog::CappedLog(Files::Path file) : m_file(std::move(file)) {
    // This comes before the size is read, so that the size is that of the file which later lines
    // are added to.
    if (const std::optional<std::string> keptAside = DamagedStore::KeepAsideUnlessFile(m_file))
        Log::Warning(*keptAside);
    // A log whose size cannot be read, such as one not yet made, counts as 0 bytes instead of
    // throwing.
    std::error_code missing;
    const auto size = std::filesystem::file_size(m_file, missing);
    m_size = missing ? 0 : size;
}

// A line is added at the log's own name, never through a link nor to a file of another name too: one that cannot be
// added so is not written.
void CappedLog::Write(const std::string& line) {
    // One line keeps at most 32768 bytes of its text (512 KB / 16), so a single huge report cannot
    // fill the log.
    const std::string entry = DateTime::UtcNow().ToString("u") + ' ' + line.substr(0, kMaxBytes / 16) + '\n';
    const FileWalk::Walk log = FileWalk::To(m_file, false);
    if (!log.There())
        return;
    // Checked before the line is added, so the line that would pass the limit is the first of the
    // new log.
    if (m_size + entry.size() > kMaxBytes) {
        if (const FileWalk::Walk old = FileWalk::To(Files::Path(m_file.string() + ".old"), false);
            old.There() || old.walked == FileWalk::Walked::AtALink || old.walked == FileWalk::Walked::HardLink)
            FileWalk::ReplaceAt(log.place, old.place);
        m_size = 0;
    }
    // Only what was really added counts towards the limit.
    if (FileWalk::AppendAt(log.place, entry))
        m_size += entry.size();
}

Reports::Reports(const Files::Path& dataFolder, NativeMethods& methods)
    : m_analytics(dataFolder / "analytics.log"),
      m_notifications(dataFolder / "notifications.log"),
      m_errors(dataFolder / "errors.log") {
    // The handlers hold this object's address, so it must outlive every call made through
    // `methods`. Each has its own copy of the name.
    for (const std::string name : kAnalyticsMethods)
        methods.Add(name, [this, name](const Arguments& args) { m_analytics.Write(name + ' ' + args.Dump()); });
    for (const std::string name : kNotificationMethods)
        methods.Add(name, [this, name](const Arguments& args) { m_notifications.Write(name + ' ' + args.Dump()); });
    methods.Add("logError", [this](const Arguments& args) { ReportError(args.String(0)); });
}

// The game also sends warnings and traces this way. Only its error reports begin with "msg:".
void Reports::ReportError(const std::string& report) {
    m_errors.Write(report);
    if (report.starts_with("msg:"))
        Log::Error(report);
    else
        Log::Warning(report);
}

} // namespace Platform
