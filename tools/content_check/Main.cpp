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

constexpr char kUsage[] =
    "Usage: tumlins-content-check [CONTENT_FOLDER]\n"
    "Checks a content folder (the checkout's content without one) against the game's code, prints\n"
    "\"file:row: mistake\" for each mistake found and fails if there is any.\n"
    "  --help    prints this and checks nothing\n";

} // namespace

// tumlins-content-check [content folder]: prints "file:row: mistake" for each one found, and fails if there is any.
int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // A word that starts with a dash is an option, never a folder: one that this check does not know is named as such.
    if (argc > 2 || first.starts_with('-')) {
        std::cerr << (argc > 2 ? "tumlins-content-check takes one folder\n" : "Unknown option " + first + "\n")
                  << kUsage;
        return 2;
    }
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
