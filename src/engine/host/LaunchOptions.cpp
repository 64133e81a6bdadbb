#include "engine/host/LaunchOptions.h"

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/app/Application.h"
#include "engine/app/DamagedStore.h"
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
// file that cannot be opened (a link that leads nowhere, a file that may not be read) is made again, locked before it
// takes that place, and the line that says so is given.
std::optional<std::string> LockDataFolder(const std::filesystem::path& folder) {
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed)
        throw Error("cannot write to the data folder " + folder.string() +
                    ", which cannot be made: " + failed.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw Error("cannot write to the data folder " + folder.string() + ": " + std::strerror(errno));
    const std::filesystem::path file = folder / "lock";
    std::optional<std::string> mended;
    int lock = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    const std::string reason = std::strerror(errno);
    // A lock needs no right to write: one that its owner may not open or write is given the owner's rights back, and
    // one that may only be read is locked as it is. Either stays the file that another game may hold.
    if (lock < 0 && chmod(file.c_str(), 0600) == 0 && (lock = open(file.c_str(), O_RDWR | O_CLOEXEC)) >= 0)
        mended =
            Format("The lock of the data folder could not be opened ({0}); its owner's rights are given back", reason);
    else if (lock < 0 && (lock = open(file.c_str(), O_RDONLY | O_CLOEXEC)) >= 0)
        mended = Format("The lock of the data folder may not be written ({0}); it is locked as it is", reason);
    if (lock < 0) {
        const std::filesystem::path making = folder / "lock-making";
        std::filesystem::remove(making, failed);
        lock = open(making.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (lock >= 0 && (flock(lock, LOCK_EX | LOCK_NB) != 0 || rename(making.c_str(), file.c_str()) != 0)) {
            close(lock);
            lock = -1;
            std::filesystem::remove(making, failed);
        }
        if (lock < 0)
            throw Error(Format("cannot lock the data folder {0}: its lock file cannot be opened ({1}) nor made again",
                               folder.string(), reason));
        mended = Format("The lock of the data folder could not be opened ({0}); it is made again", reason);
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0)
        throw Error("another game is running on the data folder " + folder.string());
    return mended;
}

void OpenLogFile(const std::filesystem::path& folder) {
    const std::optional<std::string> keptAside = DamagedStore::KeepAsideUnlessFile(folder / "game.log");
    Log::AddSink([file = folder / "game.log"](Log::Severity severity, const std::string& message) {
        constexpr std::array kSeverities{" info ", " warning ", " error "};
        std::error_code failure;
        if (std::filesystem::file_size(file, failure) > kLargestLog && !failure)
            std::filesystem::rename(file, file.string() + ".old", failure);
        Files::Append(file,
                      Concat(DateTime::UtcNow().ToString("s"), kSeverities[static_cast<int>(severity)], message, "\n"));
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
