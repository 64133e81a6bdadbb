/*
 * Holds a countdown as two floats, the time left and the full length, with an optional range for
 * drawing new lengths. `Set` writes both floats, while `AddTime`, `Invert`, `ResetToPercent` and
 * `TimeTravelTo` move only the time left. Nothing here signals the end, so the owner polls `Done`
 * or `Going` after it has advanced the timer.
 */
#pragma once

#include "game/core/random/RangeF.h"

class SaveData_Timer;

// A countdown in seconds that its owner advances by hand. The time left may go below zero and above the full length.
class Timer {
public:
    static constexpr float k_defaultTimerTime = 1;

    Timer() = default;
    explicit Timer(float seconds) : m_timeLeft(seconds), m_originalTime(seconds) {}
    // 1 hour, 30 minutes and 5 seconds make 5405.
    Timer(float hours, float minutes, float seconds) : Timer(hours * 3600 + (minutes * 60 + seconds)) {}
    // These keep the range, and draw a new length from it at every `Reset`.
    Timer(float min, float max) : Timer(RangeF(min, max)) {}
    explicit Timer(const RangeF& lifeRange);
    explicit Timer(const Shared<SaveData_Timer>& data);

    void Set(float newLifetime) { m_timeLeft = m_originalTime = newLifetime; }
    // Draws once and does not keep the range, so a later `Reset` does not draw from it.
    void Set(const RangeF& newLifetimeRange) { Set(newLifetimeRange.Random()); }
    void SetOriginalTime(float newLifetime);
    void Update(float deltaTime, bool clamp = false);
    bool IsUpdateDone(float deltaTime);
    void AddTime(float deltaTime) { m_timeLeft += deltaTime; }
    // Takes a fraction, not a number up to 100: 0.25 of a length of 8 leaves 2.
    void ResetToPercent(float percentLeft) { m_timeLeft = m_originalTime * percentLeft; }
    void Reset();
    // Swaps elapsed and left: 3 left of 10 becomes 7, and an overshoot of -1 becomes 11.
    void Invert() { m_timeLeft = m_originalTime - m_timeLeft; }
    void TimeTravelTo(float updatedTime) { m_timeLeft = updatedTime; }

    float OriginalTime() const { return m_originalTime; }
    float Time() const { return m_timeLeft; }
    float TimeLeft() const { return m_timeLeft; }
    bool Done() const { return m_timeLeft <= 0; }
    bool Going() const { return m_timeLeft > 0; }
    // A fraction that passes 1 once the timer overshoots, and is negative while more than the full
    // length is left. The length must not be zero.
    float PercentElapsed() const { return (m_originalTime - m_timeLeft) / m_originalTime; }
    float PercentLeft() const { return m_timeLeft / m_originalTime; }

    std::string ToString() const;
    // Localized text such as "1h 2m 5s".
    std::string GetDisplayString(int numberOfSignificantSections = 3) const;
    static std::string GetDisplayString(float totalSeconds, bool addLeadingZeros, int numberOfSignificantSections = 3);
    static void RefreshCountDownLanguageCache();
    static float GetSeconds(float hours, float minutes, float seconds) { return hours * 3600 + minutes * 60 + seconds; }

    Shared<SaveData_Timer> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_Timer>& data);

    float m_timeLeft = k_defaultTimerTime;
    float m_originalTime = k_defaultTimerTime;
    std::optional<RangeF> m_timeRange;

private:
    // One flag for all timers. The names stay as first read until the refresh is called again, as
    // after a change of language.
    static inline bool hasRefreshCountDownLanguageCache = false;
    static inline std::string time_Abbreviation_Hours;
    static inline std::string time_Abbreviation_Minutes;
    static inline std::string time_Abbreviation_Seconds;
};
