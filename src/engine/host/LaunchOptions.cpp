#include "engine/host/LaunchOptions.h"

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/app/Application.h"
#include "engine/app/DamagedStore.h"
#include "engine/app/FileWalk.h"
#include "engine/assets/Assets.h"
#include "engine/host/LeakCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uintmax_t kLargestLog = 1 << 20;
// Blocks from this size on are mapped on their own and given back when freed.
constexpr int kLargeBlock = 128 << 10;

// The descriptor stays open, so the lock lasts exactly as long as the process, however that ends. The start stops only
// for what the game cannot mend, and names it: a data folder that cannot be made or written, another game on it. A lock
// file that cannot be opened (a link, a file of another name too, one that may not be read) is made again, locked
// before it takes that place, and the line that says so is given. No link is followed at its name: what is outside
// the data folder is neither made, opened nor changed.
std::optional<std::string> LockDataFolder(const std::filesystem::path& folder) {
    if (!FileWalk::To(folder, ".", true).There())
        throw Error("cannot write to the data folder " + folder.string() +
                    ", which cannot be made: " + std::strerror(errno));
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw Error("cannot write to the data folder " + folder.string() + ": " + std::strerror(errno));
    const FileWalk::Walk walk = FileWalk::To(folder, "lock", false);
    std::optional<std::string> mended;
    FileWalk::Handle lock;
    std::string reason = walk.walked == FileWalk::Walked::AtALink    ? "it is a link"
                         : walk.walked == FileWalk::Walked::HardLink ? "it has another name too"
                                                                     : "";
    if (walk.There()) {
        lock = FileWalk::OpenLockAt(walk.place, FileWalk::LockFile::Write);
        reason = std::strerror(errno);
    }
    // A lock needs no right to write: one that its owner may not open or write is given the owner's rights back, and
    // one that may only be read is locked as it is. Either stays the file that another game may hold.
    if (!lock && walk.There() && FileWalk::GiveOwnerRightsAt(walk.place) &&
        (lock = FileWalk::OpenLockAt(walk.place, FileWalk::LockFile::Write)))
        mended =
            Format("The lock of the data folder could not be opened ({0}); its owner's rights are given back", reason);
    else if (!lock && walk.There() && (lock = FileWalk::OpenLockAt(walk.place, FileWalk::LockFile::Read)))
        mended = Format("The lock of the data folder may not be written ({0}); it is locked as it is", reason);
    if (!lock) {
        const FileWalk::Walk making = FileWalk::To(folder, "lock-making", false);
        if (making.There() || making.walked == FileWalk::Walked::AtALink ||
            making.walked == FileWalk::Walked::HardLink) {
            FileWalk::DeleteAt(making.place);
            lock = FileWalk::OpenLockAt(making.place, FileWalk::LockFile::New);
        }
        if (lock && (flock(lock.Descriptor(), LOCK_EX | LOCK_NB) != 0 || !walk.place.folder ||
                     !FileWalk::ReplaceAt(making.place, walk.place))) {
            lock = FileWalk::Handle();
            FileWalk::DeleteAt(making.place);
        }
        if (!lock)
            throw Error(Format("cannot lock the data folder {0}: its lock file cannot be opened ({1}) nor made again",
                               folder.string(), reason));
        mended = Format("The lock of the data folder could not be opened ({0}); it is made again", reason);
    }
    if (flock(lock.Descriptor(), LOCK_EX | LOCK_NB) != 0)
        throw Error("another game is running on the data folder " + folder.string());
    // Held open for the rest of the process.
    static std::vector<FileWalk::Handle> held;
    held.push_back(std::move(lock));
    return mended;
}

// Each line is added to the log at its name, never through a link nor to a file of another name too: a line that
// cannot be added so is not written.
void OpenLogFile(const std::filesystem::path& folder) {
    const std::optional<std::string> keptAside = DamagedStore::KeepAsideUnlessFile(folder / "game.log");
    Log::AddSink([folder](Log::Severity severity, const std::string& message) {
        constexpr std::array kSeverities{" info ", " warning ", " error "};
        FileWalk::Walk log = FileWalk::To(folder, "game.log", false);
        if (!log.There())
            return;
        if (FileWalk::SizeAt(log.place).value_or(0) > kLargestLog) {
            if (const FileWalk::Walk old = FileWalk::To(folder, "game.log.old", false);
                old.There() || old.walked == FileWalk::Walked::AtALink || old.walked == FileWalk::Walked::HardLink)
                FileWalk::ReplaceAt(log.place, old.place);
        }
        FileWalk::AppendAt(log.place, Concat(DateTime::UtcNow().ToString("s"), kSeverities[static_cast<int>(severity)],
                                             message, "\n"));
    });
    if (keptAside)
        Log::Warning(*keptAside);
}

} // namespace

bool LaunchOptions::Read(int argc, char** argv, const std::string& usage, const std::vector<Option>& more) {
    const auto readSize = [this](const std::string& text) {
        constexpr int kSmallest = 160;
        constexpr int kLargest = 8192;
        const std::vector<std::string> sides = Text::Split(text, 'x');
        width = Parse::IntOrThrow(sides.front());
        height = Parse::IntOrThrow(sides.back());
        if (sides.size() != 2 || std::min(width, height) < kSmallest || std::max(width, height) > kLargest)
            throw Error("out of range");
    };
    std::vector<Option> options{
        {"--data-dir", "DIR", "saves, preferences and the log", [this](const std::string& text) { dataFolder = text; }},
        {"--backend", "FILE", "the local backend's database; players may share one",
         [this](const std::string& text) { backendFile = text; }},
        {"--content", "DIR", "the game's content", [this](const std::string& text) { contentFolder = text; }},
        {"--size", "WxH", "the size of the picture (1280x720)", readSize},
        {"--developer", "", "the developer console and tools", [this](const std::string&) { developer = true; }}};
    options.insert(options.end(), more.begin(), more.end());

    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const auto option = std::ranges::find(options, word, &Option::name);
        if (word == "--help") {
            std::printf("Usage: %s\n", usage.c_str());
            for (const Option& known : options)
                std::printf("  %-18s %s\n", (known.name + " " + known.value).c_str(), known.help.c_str());
            return false;
        }
        if (!word.starts_with('-')) {
            arguments.push_back(word);
            continue;
        }
        if (option == options.end())
            throw UsageError("unknown option " + word);
        if (option->value.empty()) {
            option->read({});
            continue;
        }
        if (++i == argc)
            throw UsageError(word + " needs " + option->value);
        try {
            option->read(argv[i]);
        } catch (const Error&) {
            throw UsageError(Format("{0} needs {1}, not \"{2}\"", word, option->value, std::string(argv[i])));
        }
    }
    return true;
}

void LaunchOptions::Apply() {
    if (!contentFolder.empty())
        Assets::SetFolder(contentFolder);
    if (Assets::List("tables", ".csv").empty())
        throw Error("there is no game content in " + Assets::Folder().string());

    if (dataFolder.empty())
        dataFolder = Application::DataFolder();
    const std::optional<std::string> lockMended = LockDataFolder(dataFolder);
    Application::SetDataFolder(dataFolder);
    OpenLogFile(dataFolder);
    if (lockMended)
        Log::Warning(*lockMended);
    if (backendFile.empty())
        backendFile = dataFolder / "backend.db";
    Screen::SetSize(width, height);
    Application::SetDeveloperMode(developer);
}

int LaunchOptions::Guard(const char* program, const std::function<int()>& main) {
    // Left to itself, the allocator raises this threshold to the largest block freed so far, after which blocks such
    // as a picture read back from the renderer or the text of a saved camp come from the heap and stay resident there
    // once freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Every thread allocates from the one heap. By default each thread that allocates gets an arena of its own, whose
    // freed blocks the others cannot reuse: the renderer's threads, the save writer's and SQLite's held some megabytes
    // there beside the heap.
    mallopt(M_ARENA_MAX, 1);
    try {
        const int status = main();
        CheckForLeaks();
        return status;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", program, error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
}
