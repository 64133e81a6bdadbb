#pragma once

class ZoBinaryReader;
class ZoBinaryWriter;
class SaveData_TimeStamp;

// A moment in whole seconds since 1970 by the device's UTC clock: a deadline, or a mark of when something happened.
// A value that no date can hold becomes 0.
class TimeStamp {
public:
    static constexpr uint64_t k_SECONDS_IN_WEEK = 604800;
    static constexpr uint64_t k_SECONDS_IN_DAY = 86400;
    static constexpr uint64_t k_SECONDS_IN_HOUR = 3600;
    static constexpr double DATE_MAX_VALUE = 253402300800;

    // The present moment.
    TimeStamp();
    // Mind the argument's type: an `int` counts from now, a 64-bit integer from 1970.
    explicit TimeStamp(int secondsFromNow);
    explicit TimeStamp(int64_t timestamp);
    explicit TimeStamp(uint64_t timestamp);
    // A time that is not marked UTC is taken as local.
    explicit TimeStamp(DateTime time);
    explicit TimeStamp(const Shared<SaveData_TimeStamp>& data);
    explicit TimeStamp(ZoBinaryReader& r);

    static TimeStamp Current() { return {}; }
    static TimeStamp TimeZero() { return TimeStamp(uint64_t{0}); }
    static DateTime K_UNIX_EPOCH() { return DateTime::UnixEpoch(); }
    static int GetElapsedSecondsSince(uint64_t initialTimeStamp);

    void SetToNow();
    void ResetTo(int secondsFromNow);
    void AddSeconds(double seconds);

    uint64_t GetTime() const { return m_timestamp; }
    operator uint64_t() const { return m_timestamp; }
    DateTime ConvertUtcTime(const std::string& sign = "anonymous") const;
    bool IsToday() const;
    int DaysToNow() const;
    int SecondsToNow() const;
    bool HappenedWithin_Hours(int numHours) const;
    bool HappenedWithin_Days(int numDays) const { return HappenedWithin_Hours(numDays * 24); }

    // Negative once the moment has passed.
    int Appointment_SecondsUntil() const { return -GetElapsedSecondsSince(m_timestamp); }
    int SecondsLeft() const { return Appointment_SecondsUntil(); }
    bool Going() const { return SecondsLeft() > 0; }
    bool Done() const { return SecondsLeft() < 1; }
    // Reaching the appointment completes one cycle, and every full cycle after it one more.
    int Appointment_GetElapsedCycles(int cycleLengthSeconds, bool makeTimerCurrent = false);
    // Moves a past appointment on by whole cycles, to the first that lies ahead.
    void Appointment_MakeCurrent(int cycleLengthSeconds);
    std::string GetDisplayStringOfCountdown(bool addLeadingZeros = false, int numberOfSignificantSections = 3) const;

    Shared<SaveData_TimeStamp> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_TimeStamp>& data);
    void Write(ZoBinaryWriter& w) const;
    // Reads the compact stream form.
    void Restore(ZoBinaryReader& r);

    uint64_t m_timestamp = 0;
};
