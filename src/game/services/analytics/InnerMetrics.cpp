/*
 * Reads and writes the player's lifetime metrics in the one record that Init installs. Getters
 * return the stored field, while setters go through Keep, which requests a save only when the
 * value really changes. Init must come first, because the accessors use the record without
 * checking it.
 */
#include "game/services/analytics/InnerMetrics.h"

#include "game/persistence/records/files/SaveData_InnerMetrics.h"
#include "game/persistence/service/SaveSet.h"

namespace {

// The metrics are a record of the save set: a value that changes asks for a save, as a step of play does.
template <class Field, class Value>
void Keep(Field& field, const Value& value) {
    // Storing an equal value costs no save, so callers may set the same total repeatedly. Field
    // and value have separate types so that a plain TimeStamp can fill an optional field; an empty
    // one differs from any time, so the first spend is stored.
    if (field == value)
        return;
    field = value;
    SaveSet::Request();
}

} // namespace

void InnerMetrics::Init(const Shared<SaveData_InnerMetrics>& record) {
    // Installing a record requests no save, not even for a new one; the first changed value does.
    m_data = record ? record : MakeShared<SaveData_InnerMetrics>();
}

TimeStamp InnerMetrics::FirstSession() {
    return m_data->TimeStamp_FirstSession;
}

// Moves the start of the day count, and with it the day-based milestones. Flags of milestones
// already sent stay set.
void InnerMetrics::Debug_SetFirstSession(TimeStamp time) {
    Keep(m_data->TimeStamp_FirstSession, time);
}

double InnerMetrics::DaysSinceFirstSession() {
    // The result keeps its fraction: 36 hours give 1.5. Callers that need whole days must cut it
    // themselves.
    return static_cast<double>(TimeStamp::GetElapsedSecondsSince(FirstSession().GetTime())) /
           TimeStamp::k_SECONDS_IN_DAY;
}

std::optional<TimeStamp> InnerMetrics::MostRecentSpend() {
    return m_data->TimeStamp_MostRecentSpend;
}

void InnerMetrics::SetMostRecentSpend(TimeStamp time) {
    Keep(m_data->TimeStamp_MostRecentSpend, time);
}

int InnerMetrics::GemsSpent() {
    return m_data->GemsSpent;
}

void InnerMetrics::SetGemsSpent(int gems) {
    Keep(m_data->GemsSpent, gems);
}

int InnerMetrics::GemsPurchased() {
    return m_data->GemsPurchased;
}

void InnerMetrics::SetGemsPurchased(int gems) {
    Keep(m_data->GemsPurchased, gems);
}

int InnerMetrics::NumPurchasesMade() {
    return m_data->NumPurchasesMade;
}

// Replaces the total, as the other setters do; to count one more, the caller passes the old count
// plus one.
void InnerMetrics::SetNumPurchasesMade(int count) {
    Keep(m_data->NumPurchasesMade, count);
}

float InnerMetrics::TotalPurchasePrice() {
    return m_data->TotalPurchasePrice;
}

void InnerMetrics::SetTotalPurchasePrice(float dollars) {
    // Kept apart from DollarsSpent: setting one does not update the other.
    Keep(m_data->TotalPurchasePrice, dollars);
}

int InnerMetrics::NumAdsWatched() {
    return m_data->NumAdsWatched;
}

void InnerMetrics::SetNumAdsWatched(int count) {
    Keep(m_data->NumAdsWatched, count);
}

int InnerMetrics::NumInterstitialWatched() {
    return m_data->NumInterstitialWatched;
}

void InnerMetrics::SetNumInterstitialWatched(int count) {
    Keep(m_data->NumInterstitialWatched, count);
}

int InnerMetrics::DollarsSpent() {
    return m_data->DollarsSpent;
}

void InnerMetrics::SetDollarsSpent(int dollars) {
    Keep(m_data->DollarsSpent, dollars);
}

bool InnerMetrics::MetricsOn() {
    return m_data->MetricsOn;
}

// Only stores the switch; the counters here are kept whatever it says.
void InnerMetrics::SetMetricsOn(bool on) {
    Keep(m_data->MetricsOn, on);
}

TimeStamp InnerMetrics::MostRecentAdDialog() {
    return m_data->TimeStamp_MostRecentAdDialog;
}

void InnerMetrics::SetMostRecentAdDialog(TimeStamp time) {
    Keep(m_data->TimeStamp_MostRecentAdDialog, time);
}

TimeStamp InnerMetrics::TimeStamp_BottleExpireEnd() {
    return m_data->TimeStamp_BottleExpireEnd;
}

// Independent of the second bottle's time, which has its own field and setter.
void InnerMetrics::SetTimeStamp_BottleExpireEnd(TimeStamp time) {
    Keep(m_data->TimeStamp_BottleExpireEnd, time);
}

TimeStamp InnerMetrics::TimeStamp_Bottle_2ExpireEnd() {
    return m_data->TimeStamp_Bottle_2ExpireEnd;
}

void InnerMetrics::SetTimeStamp_Bottle_2ExpireEnd(TimeStamp time) {
    Keep(m_data->TimeStamp_Bottle_2ExpireEnd, time);
}
