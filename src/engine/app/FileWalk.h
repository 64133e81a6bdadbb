#pragma once

#include "base/Files.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The one walker by which a store's files are changed: the game's store gate and the check of damaged stores act
// through it alone. It opens a folder and walks from its handle one name at a time, following no link: a name on the
// way or at the end that is a link ends the walk, refused, also one swapped in after a check. A file of more than one
// name (a hard link, which may be a file outside the folder) is not written through, moved, copied or locked either.
// A folder within the data folder is reached from the data folder's handle; any other is opened as it is named.
namespace FileWalk {

using Path = std::filesystem::path;

// A handle of an open file or folder, closed with its owner.
class Handle {
public:
    Handle() = default;
    explicit Handle(int descriptor) : m_descriptor(descriptor) {}
    Handle(Handle&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }

    int Descriptor() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }
    // True when what was written reached the file.
    bool Close();

private:
    int m_descriptor = -1;
};

// Where a walk ends. `AtALink`: the last name is a link, which is moved or deleted as it is and never followed;
// `ThroughALink`: a name on the way is one; `HardLink`: the last name is a file that has other names too.
enum class Walked { There, Missing, AtALink, ThroughALink, HardLink, Failed };

// The folder that holds the last name, and that name ("" for the folder walked from itself).
struct Place {
    Handle folder;
    std::string name;
};

struct Walk {
    Walked walked = Walked::Failed;
    Place place;
    // Whether the walk may be acted on: it is there and leads through no link of either kind.
    bool There() const { return walked == Walked::There; }
};

// The path within the data folder as its names read ("." for the folder itself), or nothing for one outside it. No link
// is followed to tell it.
std::optional<Path> WithinDataFolder(const Path& path);

// Walks `within` from the folder `from`, making the folders on the way (and `from`) where `make` says so.
Walk To(const Path& from, const Path& within, bool make);
// Walks to a file by its whole path: from the data folder for one within it, else from its own folder.
Walk To(const Path& path, bool make);

// What stands at a place, as its entry tells without following or opening it.
enum class Kind { Missing, File, Folder, Link, Fifo, Socket, Device, Other };
Kind KindAt(const Place& place);

// The acts, each on what a walk reached. True when done; a place that is not plainly a file of its own is refused.
// Replaces the file in one step (written beside it, then put in its place).
bool WriteAt(const Place& place, std::string_view bytes, Files::Durability durability);
// Adds to a plain file, made where it is missing.
bool AppendAt(const Place& place, std::string_view bytes);
// A file, or a folder with all it holds (a link in it goes itself). True when it is gone afterwards.
bool DeleteAt(const Place& place);
// A file, or a folder that holds nothing. True when it is gone afterwards.
bool DeleteEmptyAt(const Place& place);
// Moves what stands at `from`, a link too (the link itself goes), unless `to` is there.
bool MoveAt(const Place& from, const Place& to);
// Moves what stands at `from` into the place of `to`, which it replaces.
bool ReplaceAt(const Place& from, const Place& to);
// Replaces `to` with a copy of the file `from`, or of its first `bytes`; a file is never copied onto itself.
bool CopyAt(const Place& from, const Place& to, std::optional<std::uintmax_t> bytes = std::nullopt);
bool CreateFolderAt(const Place& place);
// Gives the owner the right to read and write a file, or to read, write and enter a folder.
bool GiveOwnerRightsAt(const Place& place);

// What is read at a place, which is never followed nor waited on (a FIFO is refused as no plain file); errno tells why
// where there is nothing. The first `most` bytes of a plain file:
std::optional<std::string> ReadAt(const Place& place, std::size_t most);
// Its size:
std::optional<std::uintmax_t> SizeAt(const Place& place);
// Whether it opens to read, or to write (`write`), unchanged:
bool OpensAt(const Place& place, bool write);
// Whether the system grants what `rights` asks (`R_OK`, `W_OK`, `X_OK`) on what stands there, itself:
bool AllowsAt(const Place& place, int rights);

// A file held open for a lock that lasts as long as its handle: opened to read and write, made where it is missing
// (`Write`), to read only (`Read`), or made new where nothing stands (`New`). None for a link, a file of more than one
// name or anything but a plain file; errno tells why.
enum class LockFile { Write, Read, New };
Handle OpenLockAt(const Place& place, LockFile how);

// The path by which SQLite opens a store's file, which it then writes itself: the folder that holds it named as the
// system finds it, and the file's name. The walk makes the folders on the way; nothing where it meets a link, on the
// way or at the file's name, or a file of more than one name. SQLite is to open it with `SQLITE_OPEN_NOFOLLOW`, so that
// a link swapped in at the file's name after the walk is refused as it opens.
std::optional<Path> ForDatabase(const Path& file);

// An exclusive lock on a lock file, made where it is missing, held for the life of the object; none when the file
// cannot be opened (a link, a hard link, a folder the game may not write) or the system refuses the lock. A wait for
// another holder that a signal cuts short goes on waiting.
class Lock {
public:
    explicit Lock(const Path& file);
    explicit operator bool() const { return static_cast<bool>(m_file); }

private:
    Handle m_file;
};

// Runs between a check of a path and the act on it, with the path, where a test swaps a folder for a link; the game
// sets none.
void SetBetweenCheckAndAct(std::function<void(const Path&)> hook);
void BetweenCheckAndAct(const Path& path);

} // namespace FileWalk
