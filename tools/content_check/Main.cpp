#include "BuildSettings.h"
#include "Checks.h"
#include "base/Files.h"

#include <iostream>

namespace {

// The game's code that goes with a content folder: the one beside it when the folder lies in a checkout, else the code
// that this check was built from, so that a copy of the content anywhere is read against the game that will load it.
Files::Path SourcesFor(const Files::Path& content) {
    const Files::Path beside = content.parent_path() / "src" / "game";
    return Files::IsFolder(beside) ? beside : Files::Path(TUMLINS_GAME_SOURCES);
}

} // namespace

// tumlins-content-check [content folder]: prints "file:row: mistake" for each one found, and fails if there is any.
int main(int argc, char** argv) {
    const Files::Path folder = argc > 1 ? argv[1] : BuildSettings::kContentFolder;
    if (!Files::IsFolder(folder)) {
        std::cerr << "No content folder at " << folder << '\n';
        return 2;
    }
    Report report;
    const Files::Path canonical = std::filesystem::canonical(folder);
    const Content content(canonical, SourcesFor(canonical), report);
    CheckTables(content, report);
    CheckMaps(content, report);
    CheckCalendar(content, report);
    CheckPrices(content, report);
    CheckAdValues(content, report);
    CheckRaceShop(content, report);
    CheckGarden(content, report);
    CheckTexts(content, report);
    CheckNamesInCode(content);
    std::cout << report.Count() << " mistakes in " << content.Tables().size() << " tables and "
              << content.Definitions().size() << " objects\n";
    return report.Count() == 0 ? 0 : 1;
}
