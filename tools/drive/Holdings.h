#pragma once

#include "session/Session.h"

#include <set>

// What the player holds at a moment, as a whole: every file of the save set as the next save would write it, every
// other file that the sync store holds, the balance mirror of the key/value store, and the records that other parties
// keep of the player (the store's orders, and every row of the stand-in server's tables that names the player). One
// line of JSON, built without changing the game (`SaveSet::Peek`). At the last save, the files are those that the
// store holds as that save wrote them, whatever play has changed since in the same frame.
enum class Moment { Now, LastSave };
std::string DescribeHoldings(const Session& session, Moment moment = Moment::Now);

// Keeps what is held, for a run that is killed at a moment nobody chose: from `Start` on, a file of the holdings once
// a second of game time and at every save of the set (as it wrote them), in FOLDER, those of the last kKeptSeconds
// only, and the game's clock as it stands after each frame in FOLDER/clock, so that a start can be made at the moment
// of a kill.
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
    void Record(Moment moment);

    Session& m_session;
    const std::set<std::string>* m_pressed = nullptr;
    Files::Path m_folder;
    int m_clock = -1;
    int64_t m_lastStamp = -1;
    DateTime m_lastRecord;
    int m_count = 0;
    // The files written, oldest first, with the moment of each.
    std::vector<std::pair<DateTime, Files::Path>> m_kept;
};
