#pragma once

// The one way by which the game writes outside the save set: to the key/value store (`MMUtils`), the preferences, the
// settings database (`PersistencyService`), the cloud's documents and a file of its own in the data folder. Every
// such write names its key here before it is made, and the gate makes the changes of files itself (`Files`).
//
// The gate knows the keys that describe the device (`DeviceKeys`, each with its reason); every other key describes
// what the player holds, and such a value lives in the save set (`CampKeys`, `SaveSet::Add`), where a start cannot
// pair it with a camp of another moment. A held key written outside the set stops the program with the key's name in a
// debug or sanitizer build and wherever TUMLINS_CHECK_HELD_WRITES=1 (every test, play script and driven game), as a
// needed answer that no feature gave does, and is reported once in a player's build, where the write then goes on. The
// set's own writes to the other stores (the balance mirror, the ledger of orders, a cloud copy sent once its save is on
// disk) pass inside a `BySet`, which names why.
class StoreGate {
public:
    enum class Store { KeyValue, Preferences, Settings, CloudDocument, File };

    // A key that describes the device, or with a trailing '*' every key that starts with the rest. An order is a key
    // that another party leaves on the device for the game to carry out into the save set (the backend's reset of the
    // tower's levels) or to send on (a notice that waits to be sent again): it is deleted only with the save of the set
    // that holds what it ordered (`DeleteOrderWithSave`), so that a kill before that save finds the order still there.
    // An order names one key, never a family.
    struct DeviceKey {
        const char* key;
        const char* reason;
        bool order = false;
    };
    static std::span<const DeviceKey> DeviceKeys();
    // Whether the key, in any store, describes the device rather than what the player holds.
    static bool DescribesDevice(std::string_view key);

    // Whether the key is an order (`DeviceKey::order`).
    static bool IsOrder(std::string_view key);

    // A write of `key` to `store`, made after this returns unless the program stops. An order is written only inside
    // `WriteOrder`, whatever scope stands (`BySet`, `Unwatched`, `Passed` pass held keys, never an order).
    static void Write(Store store, const std::string& key);
    // A deletion of `key` from `store`: a held key is checked as a write is, and an order is deleted only inside
    // `DeleteOrderWithSave`, whatever scope stands; one deleted anywhere else stops the program as a held write does.
    static void Delete(Store store, const std::string& key);
    // A wipe of a whole store, made while this lives, which deletes what the store holds: held keys and the device's
    // own alike. It is the set's own (inside `BySet`, as a restore of the saves) or a test's (`Unwatched`); any other
    // stops the program as a held write does. The orders that the key/value store holds are kept: what another party
    // left for the game to carry out is carried out still, unless the wipe is the player's own deletion of the game
    // (`PlayersDeletion`), which takes them with the rest.
    class Wiping {
    public:
        explicit Wiping(Store store);
        ~Wiping();
        Wiping(const Wiping&) = delete;
        Wiping& operator=(const Wiping&) = delete;
    };
    // The one way to delete an order of the key/value store: once the next save of the set is on disk, whatever
    // changed before the call is in that save, and the order is deleted then if it still holds `value` and no order
    // was written to the key in between (one that came again stays, even with the same text, for the next start to
    // carry out). Asks for that save.
    static void DeleteOrderWithSave(const std::string& key, std::string value);
    // The two orders of one key, the one that waits and the one that came after it, as one order that asks for both.
    using JoinOrders = std::function<std::string(const std::string& waiting, const std::string& next)>;
    // The one way to leave an order in the key/value store. Where the key holds an order that is not carried out yet,
    // the new one is joined to it (`join`), so that an order that comes before the one before it is carried out loses
    // neither; one carried out already (`DeleteOrderWithSave` was called for it) is replaced. A write of an order's key
    // made any other way, inside any scope, stops the program as a held write does.
    static void WriteOrder(const std::string& key, const std::string& value, const JoinOrders& join);
    // The game's files, which the gate alone changes: game code reaches no other call that writes, deletes, moves or
    // copies a file (tools/check_layers.sh fails on one). Each names the path within the data folder as its key, and
    // checks it as `Write` does; a path outside the data folder is refused, logged, and answers false. The gate acts on
    // what it checked: it walks from a handle of the data folder one name at a time and follows no link, so a path
    // that leads through a link is refused as it is walked, also one that a link was swapped into after the check.
    class Files {
    public:
        using Path = std::filesystem::path;
        // Replaces the file in one step (written beside it, then put in its place), making missing folders.
        static bool Write(const Path& path, std::string_view bytes,
                          ::Files::Durability durability = ::Files::Durability::Process);
        // A file fetched from a web host into the folder named for the host (the pictures' caches), which describes
        // the device; any other path is a file of the game's own.
        static bool WriteFetched(const Path& path, std::string_view bytes);
        // A fetched file deleted, such as a picture whose copy no longer reads as one.
        static bool DeleteFetched(const Path& path);
        // Adds to a plain file, made where it is missing with its folders.
        static bool Append(const Path& path, std::string_view bytes);
        // A file, or a folder with all it holds (a link in it goes itself). True when it is gone afterwards.
        static bool Delete(const Path& path);
        // A file, or a folder that holds nothing: one that holds a file or a folder stays. True when it is gone
        // afterwards.
        static bool DeleteEmpty(const Path& path);
        // Fails when `to` is there already.
        static bool Move(const Path& from, const Path& to);
        // Replaces `to`.
        static bool Copy(const Path& from, const Path& to);
        static bool CreateFolder(const Path& path);
        // The path by which SQLite opens a store's file, which it then writes itself: the data folder named as the
        // system finds it, and the file's name in it. Nothing for a path outside the data folder or one that leads
        // through a link there. SQLite opens it without following a link (`SQLITE_OPEN_NOFOLLOW`), so a link at the
        // file's name, there before or swapped in, is refused as it opens.
        static std::optional<Path> ForDatabase(const Path& path);
        // Runs between the check of a path and the act on it, with the path (the target of a move or a copy), where a
        // test swaps a folder for a link; the game sets none.
        static void SetBetweenCheckAndAct(std::function<void(const Path&)> hook);
    };

    // The set's own write of a held key to another store, allowed while it lives, for the reason it gives. An order's
    // key is not passed.
    class BySet {
    public:
        explicit BySet(const char* reason);
        ~BySet();
        BySet(const BySet&) = delete;
        BySet& operator=(const BySet&) = delete;
    };
    // The player's deletion of the game from this device: the set's own, whose wipes take the orders too.
    class PlayersDeletion {
    public:
        PlayersDeletion();
        ~PlayersDeletion();
        PlayersDeletion(const PlayersDeletion&) = delete;
        PlayersDeletion& operator=(const PlayersDeletion&) = delete;

    private:
        BySet m_bySet;
    };
    // A test's write that no game makes, for the reason it gives: the stores laid down as an older version left them,
    // to see the set read them once, a document's step of a restore run without the restore around it, or a test of a
    // store itself with keys of no feature. Game code never opens it (tools/check_file_writes.sh fails on one); an
    // order's key is not passed.
    class Unwatched {
    public:
        explicit Unwatched(const char* reason);
        ~Unwatched();
        Unwatched(const Unwatched&) = delete;
        Unwatched& operator=(const Unwatched&) = delete;
    };
    // A write that the gate has let through already and that reaches a second store on its way (the key/value store
    // kept in the preferences, the settings database's backing stores). An order's key is checked again: it passes only
    // on its way from `WriteOrder` or `DeleteOrderWithSave`.
    class Passed {
    public:
        Passed();
        ~Passed();
        Passed(const Passed&) = delete;
        Passed& operator=(const Passed&) = delete;
    };

    // Whether a held write stops the program: in a debug or sanitizer build unless TUMLINS_CHECK_HELD_WRITES=0, and
    // wherever TUMLINS_CHECK_HELD_WRITES=1.
    static bool Stops();
    static void SetStops(bool stops);
    // The held keys that were written outside the set and logged, each once, as "store key".
    static std::vector<std::string> Logged();
    static void ForgetLogged();
    static const char* StoreName(Store store);

private:
    // The check of a held key's write, which a deletion shares.
    static void WriteHeld(Store store, const std::string& key);
};
