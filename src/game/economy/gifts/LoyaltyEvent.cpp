#include "game/economy/gifts/LoyaltyEvent.h"

#include "game/core/time/TimerSystem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/persistence/service/CampKeys.h"

bool LoyaltyEvent::GetFinishState(int phase) const {
    return CampKeys::GetBool(Key(Concat("FinishState", phase)), false, CampKeys::From::KeyValueStore);
}

void LoyaltyEvent::SetFinishState(int phase, bool claimed) {
    CampKeys::SetBool(Key(Concat("FinishState", phase)), claimed);
}

void LoyaltyEvent::SetEntryShown(bool shown) {
    if (!m_entry || m_entry->IsActiveSelf() == shown)
        return;
    m_entry->SetActive(shown);
    if (const auto panel = CommonUISystem::MainPanel())
        panel->RefreshRightPipGrid();
}

void LoyaltyEvent::SetEntryText(const std::string& text) {
    if (m_entryLabel)
        m_entryLabel->SetText(text);
}

void LoyaltyEvent::SetPip(bool shown) {
    if (m_entryPip)
        m_entryPip->SetActive(shown);
}

bool LoyaltyEvent::InWindow(DateTime start, DateTime end) {
    const DateTime now = TimerSystem::UtcNow().UtcDateTime();
    return start <= now && now <= end;
}

std::vector<GiftReward> ParseLoyaltyRewards(const std::string& text) {
    std::vector<GiftReward> rewards;
    for (const std::string& entry : Text::Split(text, ';')) {
        const auto parts = Text::Split(entry, ',');
        if (parts.size() != 2)
            continue;
        const auto count = Parse::Int(Text::Trim(parts[1]));
        if (const std::string name = Text::Trim(parts[0]); !name.empty() && count && *count > 0)
            rewards.push_back({name, *count});
    }
    return rewards;
}
