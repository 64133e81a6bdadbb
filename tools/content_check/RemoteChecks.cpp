#include "Checks.h"
#include "base/Files.h"
#include "platform/backend/CalendarRows.h"

void CheckCalendar(const Content& content, Report& report) {
    const Files::Path file = content.Folder() / "remote" / "calendar.csv";
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        return;
    std::vector<Platform::CalendarMistake> mistakes;
    for (const Platform::CalendarRow& row : Platform::ReadCalendarRows(*text, mistakes)) {
        const Files::Path folder = content.Folder() / "remote" / Platform::CalendarTemplateFolder(row.kind);
        const std::optional<std::string> templateText = Files::Read(folder / (row.templateName + ".json"));
        if (!templateText)
            mistakes.push_back({row.line, "the template " + row.templateName + " is not in " + folder.string()});
        else if (!Json::TryParse(*templateText))
            mistakes.push_back({row.line, "the template " + row.templateName + " is no JSON"});
    }
    for (const Platform::CalendarMistake& mistake : mistakes)
        report.Add(content.PlaceOf(file, mistake.line), mistake.what);
}
