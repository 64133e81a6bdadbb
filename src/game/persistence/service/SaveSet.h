#pragma once

#include "game/persistence/service/ZoSaveLoad.h"

// The save set: the records that must agree with each other. They are written together, in one transaction, and
// never one alone, so that a start after a kill at any instant finds all of them as they stood at one moment.
//
// The set holds the player, the creatures, the tutorial, the object-definition state, the metrics, the settings, the
// purchase history, the book, the small values of `CampKeys`, the area being played with its statistics (for the camp
// also "_homeStats"), and every file that a feature adds. Whenever any of them is written, through `ZoSaveLoad` or
// here, all of them are written, each built afresh from live state.
//
// How a feature adds its state to the set. State that describes the camp, or that pays out or records a payout, lives
// in the set and nowhere else: not in the key/value store, not in the preferences, not in a file of its own that is
// written alone.
//  - Small values (a flag, a counter, a time, the text of a stream): read and write them through `CampKeys`. A key that
//    the set has never held is looked up once in the store it used to live in (`CampKeys::From`).
//  - A record of its own: give the file an id, call `SaveSet::Add(id, producer)` once, before the first save (a
//    static initialiser of the feature's folder is fine), and load it at start-up with `ZoSaveLoad::Load<T>(id)`.
//    The producer builds the record from live state; the file is then written with every save of the set.
//  - After an ordinary step of play (a merge, a hatch, a tap that drops or credits), call `SaveSet::Request()`: the
//    set is saved within `kRequestDelay` seconds, once for all the requests in between.
//  - After a purchase, a sale, a claim or a grant, call `SaveSet::SaveNow()` or `SaveSet::Request(0)` before the
//    player can act again.
//  - A grant that another party records as well (a server's claim of a code, a store's order, a reward that a
//    server hands out once) goes through `SaveSet::GrantOnce(grantId, apply)`. It applies the grant and saves the set
//    with the grant's id, so that asking the other party again at the next start grants it once and only once.
// A file that a write of several files clears, in the same transaction.
class ClearedFile : public IBinarySerialization {
public:
    void Write(ZoBinaryWriter&) override { throw Error("A cleared file has no content"); }
    void Read(ZoBinaryReader&) override { throw Error("A cleared file has no content"); }
};

class SaveSet {
public:
    using Producer = std::function<Shared<IBinarySerialization>()>;

    // The area that the game has built or is building, as the set saves it.
    struct Area {
        std::string id;
        // The name of its file, which a versus level keeps apart from the player's own.
        std::string fileName;
        bool isHome = false;
        // Built and standing, of a kind that is saved.
        bool saves = false;
        // Won or lost: its file goes when it is left.
        bool finished = false;
        Producer record;
        Producer stats;
        Producer homeStats;
    };
    // What the features above answer to the set, registered at start-up. Before that the set is never live and no
    // area belongs to it.
    struct Hooks {
        // Whether the game permits a save now: it has not failed and holds nothing half applied.
        bool (*canSave)();
        std::optional<Area> (*activeArea)();
        // Brings the state of the area being played up to date before its records are taken.
        void (*settleArea)();
        // The records of the set that `settleArea` brings up to date from the area (the creatures' records, which
        // follow the creatures in it), built as it would bring them, for a look: nothing live is changed.
        SaveFiles (*settledRecords)();
        // Whether the area is still changing in a way that a save would cut short.
        bool (*areaChanging)();
        // Finishes what is under way between the player's holdings before they are saved.
        void (*beforeSave)();
    };
    static void SetHooks(const Hooks& hooks);
    // From the first request to the save that answers it, in seconds of play.
    static constexpr float kRequestDelay = 2;

    // Adds a feature's file. A later call for the same id replaces the producer.
    static void Add(const std::string& fileId, Producer producer);
    // The files that features have added.
    static std::vector<std::string> AddedFiles();
    // Whether a write of this file is a write of the whole set.
    static bool Contains(const std::string& fileId);
    // Whether live state is whole, so that the set can be built: not while the game starts up, reads its saves or has
    // failed.
    static bool IsLive();
    // Every record of the set, fresh from live state; empty while the set is not live. Records that `given` holds
    // stand in for the fresh ones, and the other files of `given` come along.
    static SaveFiles Complete(const SaveFiles& given = {});
    // The records that a save of the set would write now, for a look that changes nothing: the records that a save
    // brings up to date from the area are built as it would bring them, without changing them, and the number of the
    // save, which every save changes, is left out. Empty while the set is not live.
    static SaveFiles WouldWrite();
    // Whether the area is changing in a way that a save waits for (an opened fog still clearing).
    static bool IsSettling();

    // Every record of the set as it stands, for a look at what the player holds: built without changing anything, so
    // that play goes on as it would without the look. No number of a save is drawn (the file of the number is left
    // out), the area is not settled, `OnBuilding` is not raised, and the small values count as unsaved as they did.
    static SaveFiles Peek();

    // Raised as each save of the set is built, before its records are taken: a feature that keeps its state in
    // memory between its own writes of `CampKeys` writes it there, so that every save holds it as it stands.
    static inline Event<> OnBuilding;
    // Raised with the files of each write to the store just before it is handed them: a look at what the player holds
    // (the driver's records of a run that is killed at random) takes the moment of each write, which a kill that comes
    // before the look could otherwise leave on disk unseen.
    static inline Event<const SaveFiles&> OnWriting;
    // Whether the write under way is the save that requests asked for, made as it fell due between the steps of play;
    // any other write (`SaveNow`, a file written alone) is made by a step, before the step may have ended.
    static bool IsWritingWhenDue();

    // Writes the whole set now, and tells whether it reached the disk.
    static bool SaveNow();
    // A save within that many seconds, or sooner if one is asked for sooner.
    static void Request(float within = kRequestDelay);
    static bool IsRequested();
    // Saves a request that is due, written behind play (see `ZoSaveLoad::WriteFiles`). Runs once a frame.
    static void Update();
    // A save that wrote these files of the set answers every request made before it.
    static void NoteSaved(const SaveFiles& written);

    // A record of a file that goes with what the area being played now holds (what was just dropped into it, what
    // has left a list of rewards for it): it is written only with a save of the set that holds that area, and until
    // then the file stays as it was on disk. A record given later for the same file replaces it.
    static void WithArea(const std::string& fileId, Shared<IBinarySerialization> record);
    // The record that waits for the area being played, if one does: null when that save clears the file. A change to
    // such a list is made to both: to the file as it stands (for a save that does not hold the area yet) and, through
    // `WithArea`, to this record. A file written for a save that holds the area is this record.
    static std::optional<Shared<IBinarySerialization>> WaitingWithArea(const std::string& fileId);
    // Drops every record that waits for its area or for the save of its step: they describe the game that a restore
    // of the saves replaces, and written with the restored area they would put the replaced game's state into it.
    static void ForgetWaitingWithArea();

    // Applies a grant unless the set already holds its id; false when it was granted before. When `apply` tells that
    // it granted, the grant is saved with the frame it runs in: the set's save that it asks for at once (`Request(0)`,
    // written behind play at the end of the frame, or, while a level loads and the set is not saved, once the load
    // has ended) holds the grant's id and what was granted with every count that they raise later in the frame (an
    // orb that comes down, a pass or a task that counts them as the frame goes on). The grant writes nothing itself:
    // the saves that `apply` asks for wait for that save, and so do the files that it writes beside the set, which a
    // load finds meanwhile (`Held`). A whole save of the set that the same frame writes earlier (a spend's, `SaveNow`)
    // holds the grant too, with the counts of that moment; what the frame counts after it goes with the next save.
    // Inside a spend (`Together`) the grant is saved with the spend's save. Whoever tells the other party that the
    // grant is saved, consumes its record there or asks on its behalf waits for the disk (`AfterGrantSaved`). A kill
    // before that save reaches the disk leaves the claim asked and ungranted, which a start settles by its id.
    static bool GrantOnce(const std::string& grantId, const std::function<bool()>& apply);
    static bool WasGranted(const std::string& grantId);
    // Runs `step` once a save that holds the grant's mark is on disk: after the grant's own save, or, when that was
    // not written (the set could not be saved then), after the next save of the set, which it asks for. What tells
    // another party that the grant is saved (a store's order consumed) goes through here.
    static void AfterGrantSaved(const std::string& grantId, Action<> step);
    // Runs the steps of one spend or claim (`Spend`) so that one save holds all of them: a write of the set that a
    // step asks for (`SaveNow`, a feature's own record) waits for the last step, and the set is then saved behind
    // play within the frame. Of what the held writes were given, a record of a file that the set builds afresh from
    // live state is left out, as it may have been built before a later step; a file whose record is all its state
    // (the lists of what an area is yet to receive, the book) and a file outside the set are written as given, in
    // that save of the set.
    static void Together(const std::function<void()>& steps);
    // While a grant is applied or a spend made, writes of the set wait for its end; `HoldForGrant` keeps what they
    // were given.
    static bool IsGranting();
    static void HoldForGrant(const SaveFiles& given);
    // The record of the file that a write held by a grant or a spend was given last, if one was (or that waits for
    // the save of a grant's step): what a load of the file finds until the held writes are made.
    static Shared<IBinarySerialization> Held(const std::string& fileId);

    // For what another party is told of (a copy in the cloud), which must never run ahead of the save that holds it.
    // The next save of the set calls `begun` as it is built, and runs the step that `begun` returns once that save is
    // on disk: what changed before `begun` is in that save. A save is not asked for.
    using SaveBegun = std::function<Action<>()>;
    static void AfterNextSave(SaveBegun begun);
    // What waits for the save of the set being written now.
    static std::vector<SaveBegun> TakeAfterNextSave();

    // How many saves of the set this game has written; the balance mirror carries the number of the last.
    static int64_t Stamp();
};
