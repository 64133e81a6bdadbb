/*
 * Counts seconds down from a full length, and turns the result into display text or a save record.
 * The owner passes its own delta to `Update` or `IsUpdateDone`, and `Reset` begins the next run,
 * from the range if there is one and otherwise from the last full length. Display text uses unit
 * names held in statics that all timers share, filled on first use and again when
 * `RefreshCountDownLanguageCache` is called.
 */
#include "game/core/time/Timer.h"

#include "game/persistence/records/ValueRecords.h"
#include "game/ui/text/ScriptLocalization.h"

Timer::Timer(const RangeF& lifeRange) : m_timeRange(lifeRange) {
    Reset();
}

Timer::Timer(const Shared<SaveData_Timer>& data) {
    InitFromSaveData(data);
}

void Timer::SetOriginalTime(float newLifetime) {
    m_originalTime = newLifetime;
    // Shortening cuts the time left, lengthening does not add to it: with 8 left, a new length of
    // 5 leaves 5 and one of 20 leaves 8.
    m_timeLeft = std::min(m_timeLeft, newLifetime);
}

void Timer::Update(float deltaTime, bool clamp) {
    m_timeLeft -= deltaTime;
    // Only the side that the step moves towards is clamped: 0.5 left and a step of 1 stops at 0,
    // and a step back stops at the full length.
    if (clamp && deltaTime > 0)
        m_timeLeft = std::max(m_timeLeft, 0.f);
    else if (clamp && deltaTime < 0)
        m_timeLeft = std::min(m_timeLeft, m_originalTime);
}

bool Timer::IsUpdateDone(float deltaTime) {
    // Not clamped, so the overshoot stays in the time left and a following `AddTime` carries it
    // over.
    Update(deltaTime);
    return Done();
}

void Timer::Reset() {
    Set(m_timeRange ? m_timeRange->Random() : m_originalTime);
}

std::string Timer::ToString() const {
    return "Timer: " + ToText(m_timeLeft);
}

std::string Timer::GetDisplayString(int numberOfSignificantSections) const {
    return GetDisplayString(m_timeLeft, false, numberOfSignificantSections);
}

std::string Timer::GetDisplayString(float totalSeconds, bool addLeadingZeros, int numberOfSignificantSections) {
    if (!hasRefreshCountDownLanguageCache)
        RefreshCountDownLanguageCache();
    if (totalSeconds <= 0)
        return "0" + time_Abbreviation_Seconds;

    const TimeSpan span = TimeSpan::FromSeconds(totalSeconds);
    std::vector<std::string> sections;
    // Zero amounts take up no section: 3605 seconds with a limit of two gives hours and seconds,
    // while 3725 gives hours and minutes.
    const auto addSection = [&](int amount, const std::string& unit, bool hasRoom) {
        if (amount > 0 && hasRoom)
            sections.push_back(ToText(amount, addLeadingZeros ? "D2" : "") + unit);
    };
    // Total hours, so days run on into them: 90000 seconds is 25 hours.
    addSection(Math::ToInt(span.TotalHours()), time_Abbreviation_Hours, true);
    addSection(span.Minutes(), time_Abbreviation_Minutes, Lists::Count(sections) < numberOfSignificantSections);
    addSection(span.Seconds(), time_Abbreviation_Seconds, Lists::Count(sections) < numberOfSignificantSections);
    return Text::Join(" ", sections);
}

void Timer::RefreshCountDownLanguageCache() {
    time_Abbreviation_Hours = ScriptLocalization::Script::Time_Abbreviation_Hours();
    time_Abbreviation_Minutes = ScriptLocalization::Script::Time_Abbreviation_Minutes();
    time_Abbreviation_Seconds = ScriptLocalization::Script::Time_Abbreviation_Seconds();
    hasRefreshCountDownLanguageCache = true;
}

Shared<SaveData_Timer> Timer::GetSaveDataObject() const {
    const auto data = MakeShared<SaveData_Timer>();
    data->m_timeLeft = m_timeLeft;
    data->m_originalTime = m_originalTime;
    data->m_exists_timeRange = m_timeRange.has_value();
    if (m_timeRange)
        data->m_timeRange = m_timeRange->GetSaveDataObject();
    return data;
}

void Timer::InitFromSaveData(const Shared<SaveData_Timer>& data) {
    // Restored as saved, with no `Reset`, so a timer saved halfway goes on from there instead of
    // drawing a new length.
    m_timeLeft = data->m_timeLeft;
    m_originalTime = data->m_originalTime;
    if (data->m_exists_timeRange)
        m_timeRange = RangeF(data->m_timeRange);
}
