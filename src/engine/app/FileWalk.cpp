/*
 * Reads and changes files by folder handles instead of whole paths. `To` walks down from an opened
 * folder and gives a `Place`, the handle of the last folder and one name in it, and the functions
 * ending in `At` pass both to the system's `*at` calls. Since the handle stays open, a folder
 * renamed or swapped after the walk does not lead the act elsewhere. The last name can still
 * change, so acts that open it refuse links again, and those that write or lock look at the opened
 * handle rather than the name. Callers read `errno` after many failures, so no other system call
 * may slip in between.
 */
#include "engine/app/FileWalk.h"

#include "engine/app/Application.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileWalk {
namespace {

// Every open of the walker: no link is followed, and no handle is left to a command that the game runs.
constexpr int kFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Guards only the last name of a path, which is enough here because a place holds a single name.
constexpr int kNoLink = O_NOFOLLOW | O_CLOEXEC;

// Empty until `SetBetweenCheckAndAct` fills it, and tested before each call, since calling an
// empty function throws.
std::function<void(const Path&)> g_betweenCheckAndAct;

// Opens the folder `name` in `folder`, making it first where `make` says so.
Handle OpenFolder(int folder, const std::string& name, bool make) {
    Handle opened(::openat(folder, name.c_str(), kFolder));
    // EEXIST means that another process made the entry between the two calls. The second open then
    // decides whether it really is a folder.
    if (!opened && errno == ENOENT && make && (::mkdirat(folder, name.c_str(), 0777) == 0 || errno == EEXIST))
        opened = Handle(::openat(folder, name.c_str(), kFolder));
    return opened;
}

// A folder opened as it is named, made with its folders where `make` says so.
Handle OpenNamed(const Path& folder, bool make) {
    // Without O_NOFOLLOW: links in the starting folder's own name are accepted, and the strict
    // walk begins below it.
    Handle at(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!at && errno == ENOENT && make) {
        std::error_code error;
        // The error is not looked at, because the open that follows tells whether the folder
        // stands and leaves `errno` for `To`.
        std::filesystem::create_directories(folder, error);
        at = Handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    return at;
}

// What the entry is, without following it; nothing where it cannot be read.
std::optional<struct stat> EntryOf(int folder, const std::string& name) {
    struct stat found{};
    if (::fstatat(folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return found;
}

// Whether the handle is of a plain file that has no other name: a FIFO, a device or a folder is never written or read
// as a file, and a file with a second name may be one outside the folder.
bool IsOwnFile(int file) {
    struct stat found{};
    // Asks the open handle, not the name, so the answer holds for the very file that will be used,
    // whatever is put at the name meanwhile.
    return ::fstat(file, &found) == 0 && S_ISREG(found.st_mode) && found.st_nlink == 1;
}

// A write may take only part of the bytes: of 10 with 4 written, the last 6 go round again. A
// write of nothing counts as a failure, so the loop cannot spin, and empty input succeeds without
// a write.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Declared ahead because it and `DeleteWithin` call each other, one level of folders at a time.
bool DeleteNamed(int folder, const std::string& name);

// Deletes everything the folder holds; a link in it goes itself, and what it leads to stays.
bool DeleteWithin(int folder) {
    // The names are gathered and the listing closed before anything is deleted, since what a
    // listing gives while its folder changes is not certain.
    std::vector<std::string> names;
    {
        // `closedir` closes the descriptor it was given, so the listing gets a duplicate and
        // `folder` stays open for the deletions below.
        const int listed = ::dup(folder);
        if (listed < 0)
            return false;
        const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(listed), &::closedir);
        // Only a successful `fdopendir` takes the descriptor over; after a failure it has to be
        // closed here.
        if (!listing) {
            ::close(listed);
            return false;
        }
        // Null comes at the end and on an error alike. Names missed through an error keep the
        // folder from being empty, so its removal in `DeleteNamed` fails and the caller learns of
        // it.
        while (const dirent* entry = ::readdir(listing.get())) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                names.emplace_back(name);
        }
    }
    // Stops at the first name that cannot be deleted; those before it are already gone.
    return std::ranges::all_of(names, [&](const std::string& name) { return DeleteNamed(folder, name); });
}

bool DeleteNamed(int folder, const std::string& name) {
    // Tried without looking first: this removes files, links and FIFOs, while a folder is refused
    // with EISDIR or EPERM, depending on the system. Other errors are real failures.
    if (::unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT)
        return true;
    if (errno != EISDIR && errno != EPERM)
        return false;
    {
        // Opened without following links, so a link put in the folder's place is not emptied
        // through. The block closes the handle before the folder itself is removed.
        const Handle inside(::openat(folder, name.c_str(), kFolder));
        if (!inside)
            return errno == ENOENT;
        if (!DeleteWithin(inside.Descriptor()))
            return false;
    }
    // Removes only an empty folder, so an entry added after the listing makes this fail instead of
    // being lost.
    return ::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

} // namespace

bool Handle::Close() {
    // The descriptor is forgotten before the result is known, so a second `Close` or the
    // destructor never closes a number that the system has since given to another file. An empty
    // handle counts as closed well.
    return m_descriptor < 0 || ::close(std::exchange(m_descriptor, -1)) == 0;
}

// Compares names only. With the data folder `/data/game`, `/data/game/saves/../a.db` gives `a.db`,
// `/data/game` gives `.`, and `/data/other` gives nothing.
std::optional<Path> WithinDataFolder(const Path& path) {
    if (path.empty())
        return std::nullopt;
    std::error_code error;
    const Path absolute = std::filesystem::absolute(path, error).lexically_normal();
    if (error)
        return std::nullopt;
    const auto relativeTo = [&](Path folder) -> std::optional<Path> {
        folder = folder.lexically_normal();
        // A trailing slash leaves an empty last name, which is taken off before the comparison.
        if (!folder.has_filename())
            folder = folder.parent_path();
        Path within = absolute.lexically_relative(folder);
        // Whole names are compared, so `/data/game2` gives `../game2` and is outside, though its
        // text begins like `/data/game`.
        if (within.empty() || *within.begin() == "..")
            return std::nullopt;
        return within;
    };
    const Path folder = std::filesystem::absolute(Application::DataFolder(), error);
    if (error)
        return std::nullopt;
    if (std::optional<Path> within = relativeTo(folder))
        return within;
    // The data folder named as the system finds it, where the path was made from that name.
    const Path found = std::filesystem::weakly_canonical(folder, error);
    if (error || found == folder)
        return std::nullopt;
    // If `/link/game` leads to `/disk/game`, the path `/disk/game/a.db` fails the first comparison
    // and gives `a.db` here.
    return relativeTo(found);
}

Walk To(const Path& from, const Path& within, bool make) {
    // Starts as `Failed`, so a return that sets nothing refuses the walk.
    Walk walk;
    // A folder within the data folder is walked to from there, one name at a time, as the rest is.
    Path rest = within;
    Handle at;
    if (const std::optional<Path> start = WithinDataFolder(from)) {
        at = OpenNamed(Application::DataFolder(), make);
        // For `saves` in the data folder and `a/b.db` within it, the names walked are `saves`,
        // `a`, `b.db`.
        rest = *start / within;
    } else {
        at = OpenNamed(from, make);
    }
    if (!at) {
        walk.walked = errno == ENOENT ? Walked::Missing : Walked::Failed;
        return walk;
    }
    std::vector<std::string> steps;
    // Normalizing takes out inner `..` by name (`a/../b` becomes `b`), so one can remain only at
    // the front, where a single test catches it.
    for (const Path& step : rest.lexically_normal())
        if (!step.empty() && step != ".")
            steps.push_back(step.string());
    if (!steps.empty() && steps.front() == "..")
        return walk;
    // The last name is not opened, only looked at below. Written as `step + 1` because `size() -
    // 1` would wrap round for an empty list.
    for (std::size_t step = 0; step + 1 < steps.size(); ++step) {
        Handle next = OpenFolder(at.Descriptor(), steps[step], make);
        if (!next) {
            // Kept before `EntryOf`, which may overwrite `errno`. The entry is needed because the
            // failed open does not reliably tell a link from a file.
            const int failure = errno;
            const std::optional<struct stat> entry = EntryOf(at.Descriptor(), steps[step]);
            walk.walked = entry && S_ISLNK(entry->st_mode) ? Walked::ThroughALink
                          : failure == ENOENT              ? Walked::Missing
                                                           : Walked::Failed;
            return walk;
        }
        // The assignment swaps the handles, so `next` closes the former folder as the round ends.
        at = std::move(next);
    }
    std::string name = steps.empty() ? std::string() : steps.back();
    // A last name that does not exist still counts as `There`, so that callers can create it;
    // `Missing` speaks of the folders before it.
    walk.walked = Walked::There;
    if (const std::optional<struct stat> entry = name.empty() ? std::nullopt : EntryOf(at.Descriptor(), name)) {
        if (S_ISLNK(entry->st_mode))
            walk.walked = Walked::AtALink;
        else if (S_ISREG(entry->st_mode) && entry->st_nlink > 1)
            walk.walked = Walked::HardLink;
    }
    // The place is given for `AtALink` and `HardLink` too, so a caller may still move or delete
    // the link itself. After the earlier returns its handle is empty.
    walk.place = {std::move(at), std::move(name)};
    return walk;
}

Walk To(const Path& path, bool make) {
    if (const std::optional<Path> within = WithinDataFolder(path))
        return To(Application::DataFolder(), *within, make);
    return To(path.parent_path(), path.filename(), make);
}

Kind KindAt(const Place& place) {
    const std::optional<struct stat> entry = EntryOf(place.folder.Descriptor(), place.name.empty() ? "." : place.name);
    // Only ENOENT proves the place free; an entry that cannot be looked at is `Other`, not
    // `Missing`.
    if (!entry)
        return errno == ENOENT ? Kind::Missing : Kind::Other;
    const mode_t mode = entry->st_mode;
    return S_ISREG(mode)                    ? Kind::File
           : S_ISDIR(mode)                  ? Kind::Folder
           : S_ISLNK(mode)                  ? Kind::Link
           : S_ISFIFO(mode)                 ? Kind::Fifo
           : S_ISSOCK(mode)                 ? Kind::Socket
           : S_ISBLK(mode) || S_ISCHR(mode) ? Kind::Device
                                            : Kind::Other;
}

bool WriteAt(const Place& place, std::string_view bytes, Files::Durability durability) {
    if (place.name.empty())
        return false;
    // Process 4711 writes `a.txt` as `a.txt.new4711`. The draft lies in the same folder because a
    // rename works only within one file system.
    const std::string draft = place.name + ".new" + std::to_string(::getpid());
    const int folder = place.folder.Descriptor();
    // The draft is always made new: one left by an earlier write goes first, and a link or a second name of another
    // file at its place is refused, never written through.
    if (const std::optional<struct stat> left = EntryOf(folder, draft)) {
        if (!S_ISREG(left->st_mode) || left->st_nlink != 1)
            return false;
        ::unlinkat(folder, draft.c_str(), 0);
    }
    Handle file(::openat(folder, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | kNoLink, 0666));
    if (!file)
        return false;
    // Synced before the rename, so that the name does not lead to bytes still on their way to the
    // disk. `Process` skips the sync.
    bool written = WriteAll(file.Descriptor(), bytes) &&
                   (durability == Files::Durability::Process || ::fsync(file.Descriptor()) == 0);
    // `Close` stands first so that it runs even after a failed write.
    written = file.Close() && written;
    if (written && ::renameat(folder, draft.c_str(), folder, place.name.c_str()) == 0)
        return true;
    ::unlinkat(folder, draft.c_str(), 0);
    return false;
}

// Opening a FIFO to write waits for a reader: it is opened without waiting, and refused as no plain file.
bool AppendAt(const Place& place, std::string_view bytes) {
    if (place.name.empty())
        return false;
    // O_APPEND puts each write at the file's present end, so another writer's lines are not
    // overwritten.
    Handle file(::openat(place.folder.Descriptor(), place.name.c_str(),
                         O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | kNoLink, 0666));
    if (!file || !IsOwnFile(file.Descriptor()))
        return false;
    const bool written = WriteAll(file.Descriptor(), bytes);
    return file.Close() && written;
}

bool DeleteAt(const Place& place) {
    return !place.name.empty() && DeleteNamed(place.folder.Descriptor(), place.name);
}

bool DeleteEmptyAt(const Place& place) {
    if (place.name.empty())
        return false;
    const int folder = place.folder.Descriptor();
    if (::unlinkat(folder, place.name.c_str(), 0) == 0 || errno == ENOENT)
        return true;
    if (errno != EISDIR && errno != EPERM)
        return false;
    // The system itself refuses a folder that holds something, so no listing is needed.
    return ::unlinkat(folder, place.name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

bool MoveAt(const Place& from, const Place& to) {
    if (from.name.empty() || to.name.empty())
        return false;
    const int fromFolder = from.folder.Descriptor();
    const int toFolder = to.folder.Descriptor();
#ifdef RENAME_NOREPLACE
    // Checks that the target is free and moves in one step.
    if (::renameat2(fromFolder, from.name.c_str(), toFolder, to.name.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two say that the file system or the kernel lacks the flag, and lead to the plain
    // rename below. Others, such as EEXIST, are the answer.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    if (EntryOf(toFolder, to.name) || errno != ENOENT)
        return false;
    return ::renameat(fromFolder, from.name.c_str(), toFolder, to.name.c_str()) == 0;
}

// A rename copies nothing, so both places must be on one file system.
bool ReplaceAt(const Place& from, const Place& to) {
    return !from.name.empty() && !to.name.empty() &&
           ::renameat(from.folder.Descriptor(), from.name.c_str(), to.folder.Descriptor(), to.name.c_str()) == 0;
}

bool CopyAt(const Place& from, const Place& to, std::optional<std::uintmax_t> bytes) {
    if (from.name.empty() || to.name.empty())
        return false;
    const Handle source(::openat(from.folder.Descriptor(), from.name.c_str(), O_RDONLY | O_NONBLOCK | kNoLink));
    struct stat read{};
    if (!source || !IsOwnFile(source.Descriptor()) || ::fstat(source.Descriptor(), &read) != 0)
        return false;
    // Opened without O_TRUNC, because it is not yet known which file this is. It is emptied only
    // once it proves to be a plain file with one name and, by device and inode, not the source.
    Handle copy(::openat(to.folder.Descriptor(), to.name.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | kNoLink,
                         read.st_mode & 07777));
    struct stat written{};
    if (!copy || !IsOwnFile(copy.Descriptor()) || ::fstat(copy.Descriptor(), &written) != 0 ||
        (written.st_dev == read.st_dev && written.st_ino == read.st_ino) || ::ftruncate(copy.Descriptor(), 0) != 0)
        return false;
    std::uintmax_t left = bytes.value_or(UINTMAX_MAX);
    std::array<char, 1 << 16> buffer{};
    while (left > 0) {
        // For 100000 bytes, full reads take 65536 and then 34464. A source that ends sooner ends
        // the copy, which still succeeds.
        const ssize_t got = ::read(source.Descriptor(), buffer.data(), std::min<std::uintmax_t>(buffer.size(), left));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        left -= static_cast<std::uintmax_t>(got);
        if (!WriteAll(copy.Descriptor(), std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            return false;
    }
    return copy.Close();
}

bool CreateFolderAt(const Place& place) {
    // An empty name is the walked folder itself, which the walk has already opened.
    if (place.name.empty())
        return true;
    return static_cast<bool>(OpenFolder(place.folder.Descriptor(), place.name, true));
}

bool GiveOwnerRightsAt(const Place& place) {
    const Handle opened(::openat(place.folder.Descriptor(), place.name.empty() ? "." : place.name.c_str(),
                                 O_RDONLY | O_NONBLOCK | kNoLink));
    struct stat found{};
    // A plain file that its owner may not open at all is changed by its name, which no link is followed at.
    if (!opened && errno == EACCES && !place.name.empty()) {
        const std::optional<struct stat> entry = EntryOf(place.folder.Descriptor(), place.name);
        return entry && S_ISREG(entry->st_mode) && entry->st_nlink == 1 &&
               ::fchmodat(place.folder.Descriptor(), place.name.c_str(), (entry->st_mode & 07777) | S_IRUSR | S_IWUSR,
                          AT_SYMLINK_NOFOLLOW) == 0;
    }
    if (!opened || ::fstat(opened.Descriptor(), &found) != 0)
        return false;
    // The mask drops the file type and keeps the mode bits: 0444 becomes 0644, and a folder's 0555
    // becomes 0755 below.
    if (S_ISREG(found.st_mode) && found.st_nlink == 1)
        return ::fchmod(opened.Descriptor(), (found.st_mode & 07777) | S_IRUSR | S_IWUSR) == 0;
    if (S_ISDIR(found.st_mode))
        return ::fchmod(opened.Descriptor(), (found.st_mode & 07777) | S_IRWXU) == 0;
    return false;
}

std::optional<Path> ForDatabase(const Path& file) {
    const Walk walk = To(file, true);
    if (!walk.There() || walk.place.name.empty())
        return std::nullopt;
    std::error_code error;
    const std::optional<Path> within = WithinDataFolder(file);
    // Comes after the walk, since `canonical` needs the folders to exist. Within the data folder
    // only that folder's name is resolved; the walk has found no link in the rest.
    const Path folder = within
                            ? std::filesystem::canonical(Application::DataFolder(), error) / within->parent_path()
                            : std::filesystem::canonical(std::filesystem::absolute(file, error).parent_path(), error);
    if (error)
        return std::nullopt;
    BetweenCheckAndAct(file);
    return (folder / walk.place.name).lexically_normal();
}

std::optional<std::string> ReadAt(const Place& place, std::size_t most) {
    const Handle file(::openat(place.folder.Descriptor(), place.name.empty() ? "." : place.name.c_str(),
                               O_RDONLY | O_NONBLOCK | kNoLink));
    struct stat found{};
    if (!file || ::fstat(file.Descriptor(), &found) != 0)
        return std::nullopt;
    if (!S_ISREG(found.st_mode)) {
        // The open succeeded, so `errno` has to be set by hand for the caller.
        errno = EINVAL;
        return std::nullopt;
    }
    std::string bytes(most, '\0');
    std::size_t got = 0;
    // A read may give less than asked, so it goes on until `most` or the end: a 10-byte file with
    // `most` 16 gives 10, then 0, and the string is cut to 10.
    while (got < most) {
        const ssize_t read = ::read(file.Descriptor(), bytes.data() + got, most - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return bytes;
}

std::optional<std::uintmax_t> SizeAt(const Place& place) {
    const std::optional<struct stat> entry = EntryOf(place.folder.Descriptor(), place.name.empty() ? "." : place.name);
    if (!entry || !S_ISREG(entry->st_mode)) {
        // Without an entry, `errno` already holds the reason.
        if (entry)
            errno = EINVAL;
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(entry->st_size);
}

bool OpensAt(const Place& place, bool write) {
    if (place.name.empty())
        return false;
    // Neither creates nor empties the file. O_NONBLOCK keeps a FIFO from waiting, and O_NOCTTY
    // keeps a terminal from becoming the process's own.
    const Handle file(::openat(place.folder.Descriptor(), place.name.c_str(),
                               (write ? O_WRONLY : O_RDONLY) | O_NONBLOCK | O_NOCTTY | kNoLink));
    return static_cast<bool>(file);
}

bool AllowsAt(const Place& place, int rights) {
    // Judges by the real user, whereas an open goes by the effective one.
    return ::faccessat(place.folder.Descriptor(), place.name.empty() ? "." : place.name.c_str(), rights,
                       AT_SYMLINK_NOFOLLOW) == 0;
}

Handle OpenLockAt(const Place& place, LockFile how) {
    if (place.name.empty()) {
        errno = EINVAL;
        return Handle();
    }
    const int flags = how == LockFile::Read    ? O_RDONLY
                      : how == LockFile::Write ? O_RDWR | O_CREAT
                                               : O_RDWR | O_CREAT | O_EXCL;
    Handle file(::openat(place.folder.Descriptor(), place.name.c_str(), flags | O_NONBLOCK | kNoLink, 0600));
    if (file && !IsOwnFile(file.Descriptor())) {
        // One code for each refusal after the open, whether for a second name or for no plain
        // file.
        errno = EMLINK;
        return Handle();
    }
    return file;
}

Lock::Lock(const Path& file) {
    // Makes no folders: the lock file's folder must already stand.
    const Walk walk = To(file, false);
    if (!walk.There() || walk.place.name.empty())
        return;
    Handle opened(::openat(walk.place.folder.Descriptor(), walk.place.name.c_str(),
                           O_RDWR | O_CREAT | O_NONBLOCK | kNoLink, 0600));
    if (!opened || !IsOwnFile(opened.Descriptor()))
        return;
    // A wait cut short by a signal waits again: the lock is held once the object stands, or there is none.
    int locked = 0;
    // The lock belongs to this opening of the file, so a second `Lock` on it waits even within the
    // same process, and a thread that already holds one would wait for itself.
    while ((locked = ::flock(opened.Descriptor(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked == 0)
        m_file = std::move(opened);
}

void SetBetweenCheckAndAct(std::function<void(const Path&)> hook) {
    g_betweenCheckAndAct = std::move(hook);
}

void BetweenCheckAndAct(const Path& path) {
    if (g_betweenCheckAndAct)
        g_betweenCheckAndAct(path);
}

} // namespace FileWalk
