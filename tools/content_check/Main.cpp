#include "BuildSettings.h"
#include "Checks.h"
#include "base/Files.h"

#include <iostream>

// tumlins-content-check [content folder]: prints "file:row: mistake" for each one found, and fails if there is any.
int main(int argc, char** argv) {
    const Files::Path folder = argc > 1 ? argv[1] : BuildSettings::kContentFolder;
    if (!Files::IsFolder(folder)) {
        std::cerr << "No content folder at " << folder << '\n';
        return 2;
    }
    Report report;
    const Content content(std::filesystem::canonical(folder), report);
    CheckTables(content, report);
    CheckMaps(content, report);
    CheckCalendar(content, report);
    CheckPrices(content, report);
    CheckAdValues(content, report);
    CheckGarden(content, report);
    CheckTexts(content, report);
    CheckNamesInCode(content);
    std::cout << report.Count() << " mistakes in " << content.Tables().size() << " tables and "
              << content.Definitions().size() << " objects\n";
    return report.Count() == 0 ? 0 : 1;
}
