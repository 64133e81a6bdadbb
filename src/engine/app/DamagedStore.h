#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Finds an SQLite store that cannot be trusted before anything opens it to write, keeps the file aside whole in the
// folder "damaged" beside it, and starts the store again from the rows that can still be read. A store is damaged
// when anything but a file stands in its place (a folder, a link, a FIFO), or its file cannot be read or written, holds
// no bytes (the game's stores write their header as they make a file, so only a cut leaves none), or fails SQLite's
// integrity check.
namespace DamagedStore {

struct Options {
    // A file of no bytes is taken for a new one rather than a damaged one.
    bool emptyIsNew = false;
    // A file that the game may not read is left where it is, and `Mend` throws, instead of being kept aside. One that
    // it may read but not write is kept aside with every row read back.
    bool leaveUnreadable = false;
    // Other games may open the file at the same time: the check and the mending wait for each other through a lock
    // file beside it, and a missing file is made there with its header, so that none of them meets it empty.
    bool shared = false;
};

struct Finding {
    // What was wrong, in the words of SQLite or of the system.
    std::string fault;
    // Where the damaged file now lies.
    std::filesystem::path kept;
    // The rows copied into the new file, and whether every table was read to its end.
    int rowsSaved = 0;
    bool allRead = false;
};

// Nothing for a missing file or a sound one. Throws when a damaged file cannot be kept aside, and when the check itself
// cannot be made for want of room on the disk: the file is then left as it is. The journals beside it are checked first
// (`-journal`, `-wal`, `-shm`): one that is no file, or cannot be read, is kept aside and the log names it, one that
// cannot be written is replaced by a copy that can; throws when that cannot be done.
std::optional<Finding> Mend(const std::filesystem::path& file, const Options& options = {});

// For a file that is no store, such as a log: whatever stands in its place that is no file (a folder, a link, a FIFO)
// is moved into the folder "damaged" beside it, and the line that names it is given; nothing where a file or nothing
// stands there. Never throws: what cannot be moved stays, and the line says so.
std::optional<std::string> KeepAsideUnlessFile(const std::filesystem::path& file);

// The folder "damaged" in `folder`, made where it is missing. What stands in its place that is no folder (a file, a
// FIFO, a link) is kept in the new one under a name of its own, and a folder that its owner may not write to is given
// that right back; the log says what was done. Throws when neither can be done.
std::filesystem::path FolderBeside(const std::filesystem::path& folder);

// Copies a store that is sound but not to be trusted, as one older than its copy, into the folder "damaged" beside it,
// and gives where; throws when it cannot.
std::filesystem::path KeepCopy(const std::filesystem::path& file);

// The name that the log and the player are given: "damaged, kept as ...".
std::string Describe(const std::filesystem::path& file, const Finding& finding);

} // namespace DamagedStore
