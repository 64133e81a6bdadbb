/*
 * Keeps the progress and claims of a spending event and starts them afresh when its window ends.
 * ShowOrHideBtn leads to RefreshIfEnded, which compares the stored end with the current time and
 * calls Reset. The derived event supplies the window and the phases; this code decides from them
 * what can be claimed and what the bound HUD entry shows.
 */
#include "game/economy/gifts/LoyaltyEvent.h"

#include "game/backend/ServerUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/offers/OfferTime.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"

int LoyaltyEvent::Progress() const {
    return CampKeys::GetInt(m_keys.progress, 0, CampKeys::From::KeyValueStore);
}

void LoyaltyEvent::SetProgress(int value) {
    // Asks for no save itself; Reset does so after its last write.
    CampKeys::SetInt(m_keys.progress, value);
}

bool LoyaltyEvent::GetFinishState(int phase) const {
    // Each phase has its own key, the event's prefix followed by the phase number.
    return CampKeys::GetBool(Concat(m_keys.finishState, phase), false, CampKeys::From::KeyValueStore);
}

void LoyaltyEvent::SetFinishState(int phase, bool claimed) {
    CampKeys::SetBool(Concat(m_keys.finishState, phase), claimed);
}

bool LoyaltyEvent::CheckIfCanReceivePhase(int phase) const {
    return IsOpen() && CanReceive(phase, Phases(), Progress());
}

bool LoyaltyEvent::CheckIfCanReceive() const {
    if (!IsOpen())
        return false;
    const std::vector<Phase> phases = Phases();
    const int progress = Progress();
    return std::ranges::any_of(phases, [&](const Phase& entry) { return CanReceive(entry.number, phases, progress); });
}

bool LoyaltyEvent::CanReceive(int phase, const std::vector<Phase>& phases, int progress) const {
    // A phase is found by its place, number 1 at index 0, so the configured phases must be
    // numbered from 1 in list order.
    if (phase < 1 || phase > Lists::Count(phases) || progress < phases[phase - 1].need)
        return false;
    return !GetFinishState(phase);
}

bool LoyaltyEvent::BindEntryOf(EntryKind kind) {
    const std::optional<Entry> entry = HudEntry ? HudEntry(kind) : std::nullopt;
    if (!entry)
        return false;
    m_entry = entry->entry;
    m_entryLabel = entry->label;
    m_entryPip = entry->pip;
    return true;
}

void LoyaltyEvent::SetUpdate() {
    if (!IsEntryBound())
        return;
    SetEntryShown(IsOpen() && PlayState::InAHomeArea());
    SetEntryText(EntryText());
    TryUpdatePip();
}

void LoyaltyEvent::ShowOrHideBtn() {
    EnsureConfig();
    bool show = false;
    if (PlayState::InAHomeArea() && IsOpen()) {
        RefreshIfEnded();
        if (!IsEntryBound())
            BindEntry();
        show = true;
    } else if (!IsEntryBound()) {
        // Nothing was bound, so there is nothing to hide.
        return;
    }
    SetEntryShown(show);
}

void LoyaltyEvent::RefreshIfEnded() {
    if (!lastEndTime) {
        const std::string stored = CampKeys::GetString(m_keys.lastEndTime, "", CampKeys::From::KeyValueStore);
        // With no stored end the epoch stands in, which lies before now, so the first look runs
        // Reset.
        lastEndTime = stored.empty() ? DateTime::UnixEpoch() : ServerUtils::ToServerUTCTime(stored);
    }
    if (*lastEndTime < Now())
        Reset();
}

void LoyaltyEvent::Reset() {
    // Moving the stored end to the configured one stops RefreshIfEnded from resetting again while
    // that window runs. Without a configuration only the progress is cleared.
    if (HasConfig()) {
        CampKeys::SetString(m_keys.lastEndTime, EndText());
        lastEndTime = End();
        for (const Phase& phase : Phases())
            SetFinishState(phase.number, false);
    }
    SetProgress(0);
    SaveSet::Request(0);
}

std::string LoyaltyEvent::GetCountDownTimeLabel() const {
    return HasConfig() ? OfferTime::Words(End() - Now()) : "0s";
}

void LoyaltyEvent::SetEntryShown(bool shown) {
    // Returning when nothing changes matters because SetUpdate comes here each time, and the event
    // makes the HUD lay out its column.
    if (!m_entry || m_entry->IsActiveSelf() == shown)
        return;
    m_entry->SetActive(shown);
    OnEntryShownChanged.Raise();
}

void LoyaltyEvent::SetEntryText(const std::string& text) {
    if (m_entryLabel)
        m_entryLabel->SetText(text);
}

void LoyaltyEvent::SetPip(bool shown) {
    if (m_entryPip)
        m_entryPip->SetActive(shown);
}

DateTime LoyaltyEvent::Now() {
    return TimerSystem::UtcNow().UtcDateTime();
}

bool LoyaltyEvent::InWindow(DateTime start, DateTime end) {
    const DateTime now = Now();
    // Both ends belong to the window.
    return start <= now && now <= end;
}

std::vector<GiftReward> ParseLoyaltyRewards(const std::string& text) {
    std::vector<GiftReward> rewards;
    for (const std::string& entry : Text::Split(text, ';')) {
        const auto parts = Text::Split(entry, ',');
        // Entries without exactly a name and a positive count are dropped: "gems,5;wood,0;key"
        // gives just gems with 5.
        if (parts.size() != 2)
            continue;
        const auto count = Parse::Int(Text::Trim(parts[1]));
        if (const std::string name = Text::Trim(parts[0]); !name.empty() && count && *count > 0)
            rewards.push_back({name, *count});
    }
    return rewards;
}
