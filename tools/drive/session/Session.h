#pragma once

#include "engine/host/LaunchOptions.h"
#include "platform/DesktopSdk.h"

#include <deque>

// One run of the whole game without a window, on a virtual 60 Hz clock.
class Session {
public:
    // What a run may set before the game starts: remote values that the stand-in serves from the first request, as
    // `sdk remote` does later, and the device's time zone (UTC without it).
    struct Device {
        std::vector<std::pair<std::string, std::string>> remoteValues;
        TimeSpan zoneOffset;
    };

    // Without a start time, the clock goes on from where the last run on this data folder left it.
    Session(const LaunchOptions& options, uint64_t seed, std::optional<DateTime> start, const Device& device = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    void StepFrames(int count);
    // A frame waits for the saves queued before it, so that what follows a write comes in the next frame whatever the
    // machine's load, and runs replay alike. The benchmark lets the writes run behind play, as the game does.
    void SetWritesAwaitedEachFrame(bool awaited) { m_writesAwaited = awaited; }
    void Wait(float seconds);
    // Runs until an area is playable and nothing in it is loading, merging, swooping or sliding.
    void Settle();
    void Away(double seconds);
    // As closing the window does.
    void Quit();

    Platform::DesktopSdk& Sdk() const { return *m_sdk; }
    DateTime Now() const { return m_now; }
    const Files::Path& DataFolder() const { return m_dataFolder; }
    const Files::Path& BackendFile() const { return m_backendFile; }
    // Runs after every frame, until it is given an empty one.
    void AfterEachFrame(std::function<void()> step) { m_afterFrame = std::move(step); }
    const std::vector<std::string>& Errors() const { return m_errors; }
    // The texts of the last floating tips that rose, the latest last, however briefly each stayed.
    const std::deque<std::string>& TipsRisen() const { return m_tipsRisen; }
    // False when no error holds the text.
    bool Forgive(const std::string& text);

private:
    void NoteTheTip();
    // Empty when the game is at rest.
    static std::string WhatIsUnderWay();

    std::filesystem::path m_clockFile;
    Files::Path m_dataFolder;
    Files::Path m_backendFile;
    std::function<void()> m_afterFrame;
    DateTime m_now;
    std::shared_ptr<Platform::DesktopSdk> m_sdk;
    std::vector<std::string> m_errors;
    std::string m_tipOnScreen;
    std::deque<std::string> m_tipsRisen;
    int m_sink = 0;
    bool m_writesAwaited = true;
};
