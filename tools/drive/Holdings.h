#pragma once

#include "engine/app/Preferences.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "session/Session.h"

#include <set>

struct sqlite3;

// What the player holds at a moment, as a whole: every file of the save set as the next save would write it, every
// other file that the sync store holds, the balance mirror of the key/value store, and the records that other parties
// keep of the player (the store's orders, and every row of the stand-in server's tables that names the player). One
// line of JSON, built without changing the game (`SaveSet::Peek`). With `writing`, the files that a write is about to
// give the store stand in for those of the set and of the store: the moment of that write, marked `"wrote":true`, with
// the number of the save that it writes.
// With `inStep`, the write is made by a step of play (`SaveSet::IsWritingWhenDue` false) and the record is marked
// `"writing":true`: it is a moment only where the step ends holding what it wrote, which the record after it tells.
// With `parties` false, the other parties' records are left for whoever reads the file to take from their files as a
// kill left them (`"parties":null`).
std::string DescribeHoldings(const Session& session, const SaveFiles* writing = nullptr, bool parties = true,
                             bool inStep = false);

// Keeps what is held, for a run that is killed at a moment nobody chose: from `Start` on, a file of the holdings once
// a second of game time, at every write of the store (just before it, with what it writes; and, for a write that a step
// of play made, again at the end of that frame, which tells whether the write held the step whole or tore it), and
// after every frame in which another party's records of the player or the preferences changed, and after each call of
// the game to the native side and each of its polls that changed them (unless a grant or a spend is half made), in
// FOLDER, those of the last kKeptSeconds only; and the game's clock as it stands after each frame in FOLDER/clock, so
// that a start can be made at the moment of a kill. Before each call that may write to the stand-in server, the store
// or the key/value store, a file of the holdings without the other parties' records is written, and deleted once the
// call's own file is written: a kill in between leaves it, and the other parties' records as the kill left them are
// those of its moment, as nothing of the game runs in between. So is one before each write of the preferences, which
// is on disk once it returns, deleted once the next file is written. A kill then leaves on disk nothing that some file
// does not hold: what the store holds is a write that was recorded, and what the other parties and the preferences hold
// changed no later than the frame of the last file, or in the call of the last.
class HoldingsRecorder {
public:
    static constexpr double kKeptSeconds = 15;

    explicit HoldingsRecorder(Session& session) : m_session(session) {}
    HoldingsRecorder(const HoldingsRecorder&) = delete;
    HoldingsRecorder& operator=(const HoldingsRecorder&) = delete;
    ~HoldingsRecorder();

    // With the widgets that play has pressed so far, which each file names beside what is held.
    void Start(const Files::Path& folder, const std::set<std::string>& pressed);

private:
    void AfterFrame();
    void BeforeServerCall();
    void BeforePreferencesWrite();
    static void BeforePreferencesChange(const std::string& key, Preferences::Change change);
    void AfterServerCall();
    // The file written, or none while a record is being made.
    Files::Path Record(const SaveFiles* writing = nullptr, bool parties = true, bool inStep = false);
    // Whether the other parties' records of the player differ from those of the last look.
    bool PartiesChanged();

    Session& m_session;
    const std::set<std::string>* m_pressed = nullptr;
    Files::Path m_folder;
    int m_clock = -1;
    // Read-only connections to the stand-in server's file, the device's and the preferences, which tell when another
    // connection has written to them; and what the other parties held of the player at the last record. The game
    // writes a device's option (the language, the notifications) to the preferences at once, so a kill leaves it on
    // disk as its frame ends, and a record after that frame must hold it.
    sqlite3* m_backend = nullptr;
    sqlite3* m_device = nullptr;
    sqlite3* m_preferences = nullptr;
    int64_t m_backendVersion = -1;
    int64_t m_deviceVersion = -1;
    int64_t m_preferencesVersion = -1;
    std::string m_parties;
    bool m_recording = false;
    bool m_watchesCalls = false;
    // Whether a write of the store was recorded in the frame under way, whose end is then recorded too.
    bool m_wroteInFrame = false;
    // The file without the other parties' records of the call under way, if one is.
    Files::Path m_pending;
    // Whether that file is of a write of the preferences, kept until the next record rather than the call's end.
    bool m_pendingUntilRecord = false;
    DateTime m_lastRecord;
    int m_count = 0;
    // The files written, oldest first, with the moment of each.
    std::vector<std::pair<DateTime, Files::Path>> m_kept;
};
