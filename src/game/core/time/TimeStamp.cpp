/*
 * Holds a moment as unsigned seconds and answers how far it lies from now. Constructors given a
 * 64-bit value, a date or saved data lead to the one that applies GuardedStamp. Countdown and
 * appointment methods rest on GetElapsedSecondsSince, which is negative for a moment still ahead.
 * Saved forms pass through SaveData_TimeStamp.
 */
#include "game/core/time/TimeStamp.h"

#include "game/core/logging/LogUtils.h"
#include "game/core/time/Timer.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/records/ValueRecords.h"

namespace {

// A negative value arrives here as a huge one.
uint64_t GuardedStamp(uint64_t seconds) {
    // A value of -1 arrives as about 1.8e19, far above the limit, and becomes 0.
    return static_cast<double>(seconds) > TimeStamp::DATE_MAX_VALUE ? 0 : seconds;
}

uint64_t StampOfNow() {
    return DateTime::UtcNow().ToUnixTimeSeconds();
}

} // namespace

TimeStamp::TimeStamp() : m_timestamp(StampOfNow()) {}
// A negative offset works too, since unsigned addition wraps: -60 gives the moment a minute ago.
TimeStamp::TimeStamp(int secondsFromNow) : TimeStamp(StampOfNow() + secondsFromNow) {}
TimeStamp::TimeStamp(int64_t timestamp) : TimeStamp(static_cast<uint64_t>(timestamp)) {}
TimeStamp::TimeStamp(uint64_t timestamp) : m_timestamp(GuardedStamp(timestamp)) {}
TimeStamp::TimeStamp(DateTime time) : TimeStamp(time.ToUniversalTime().ToUnixTimeSeconds()) {}
TimeStamp::TimeStamp(const Shared<SaveData_TimeStamp>& data) : TimeStamp(data->m_timestamp) {}
TimeStamp::TimeStamp(ZoBinaryReader& r) : TimeStamp(SaveData_TimeStamp(r).m_timestamp) {}

int TimeStamp::GetElapsedSecondsSince(uint64_t initialTimeStamp) {
    // For a moment 30 seconds ahead the unsigned difference wraps, and the cast turns it into -30.
    // The distance must fit an int, about 68 years either way.
    return static_cast<int>(StampOfNow() - initialTimeStamp);
}

void TimeStamp::SetToNow() {
    m_timestamp = StampOfNow();
}

void TimeStamp::ResetTo(int secondsFromNow) {
    *this = TimeStamp(secondsFromNow);
}

void TimeStamp::AddSeconds(double seconds) {
    m_timestamp = ConvertUtcTime().AddSeconds(seconds).ToUnixTimeSeconds();
}

DateTime TimeStamp::ConvertUtcTime(const std::string&) const {
    try {
        // Guarded again because m_timestamp is public and can be set without a constructor.
        return DateTime::FromUnixTimeSeconds(static_cast<int64_t>(GuardedStamp(m_timestamp)));
    } catch (const Error& error) {
        LogUtils::LogErrorToSDK("[ConvertUtcTime] error,m_timestamp:" + ToText(m_timestamp), error);
        return DateTime::MinValue();
    }
}

bool TimeStamp::IsToday() const {
    // The day turns at midnight UTC, not at the player's local midnight.
    return ConvertUtcTime().Date() == DateTime::UtcNow().Date();
}

int TimeStamp::DaysToNow() const {
    return (DateTime::UtcNow() - ConvertUtcTime()).Days();
}

int TimeStamp::SecondsToNow() const {
    return Math::ToInt((DateTime::UtcNow() - ConvertUtcTime()).TotalSeconds());
}

bool TimeStamp::HappenedWithin_Hours(int numHours) const {
    // A moment still ahead has a negative elapsed time that would pass the comparison, so Going()
    // rules it out. The 64-bit factor keeps the product from overflowing an int.
    return !Going() && GetElapsedSecondsSince(m_timestamp) <= numHours * static_cast<int64_t>(k_SECONDS_IN_HOUR);
}

int TimeStamp::Appointment_GetElapsedCycles(int cycleLengthSeconds, bool makeTimerCurrent) {
    const int overdue = GetElapsedSecondsSince(m_timestamp);
    // Also keeps a zero cycle away from the division below.
    if (cycleLengthSeconds <= 0 || overdue < 0)
        return 0;
    if (makeTimerCurrent)
        Appointment_MakeCurrent(cycleLengthSeconds);
    // Uses the value read before the appointment was moved: 130 seconds overdue with a cycle of 60
    // gives 130 / 60 + 1 = 3.
    return overdue / cycleLengthSeconds + 1;
}

void TimeStamp::Appointment_MakeCurrent(int cycleLengthSeconds) {
    const int overdue = GetElapsedSecondsSince(m_timestamp);
    // With the same 130 and 60, the next appointment is 60 - 10 = 50 seconds from now. Exactly 120
    // overdue gives a full 60, so the result is never the present moment.
    if (cycleLengthSeconds > 0 && overdue >= 0)
        ResetTo(cycleLengthSeconds - overdue % cycleLengthSeconds);
}

std::string TimeStamp::GetDisplayStringOfCountdown(bool addLeadingZeros, int numberOfSignificantSections) const {
    return Timer::GetDisplayString(static_cast<float>(SecondsLeft()), addLeadingZeros, numberOfSignificantSections);
}

Shared<SaveData_TimeStamp> TimeStamp::GetSaveDataObject() const {
    return MakeShared<SaveData_TimeStamp>(GuardedStamp(m_timestamp));
}

void TimeStamp::InitFromSaveData(const Shared<SaveData_TimeStamp>& data) {
    *this = TimeStamp(data);
}

void TimeStamp::Write(ZoBinaryWriter& w) const {
    GetSaveDataObject()->Write(w);
}

void TimeStamp::Restore(ZoBinaryReader& r) {
    SaveData_TimeStamp data;
    data.ReadStream(r);
    // Sets the field directly, so the guard that the constructors apply is repeated here.
    m_timestamp = GuardedStamp(data.m_timestamp);
}
