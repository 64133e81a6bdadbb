#pragma once

#include "game/economy/rewards/GiftReward.h"

// What the two spending events share: a window of remote configuration, an entry of the HUD with its label and pip,
// and a claimed flag for each phase. The flags live in the save set under the event's prefix.
class LoyaltyEvent {
public:
    virtual ~LoyaltyEvent() = default;

    bool GetFinishState(int phase) const;
    void SetFinishState(int phase, bool claimed = true);
    bool IsEntryBound() const { return static_cast<bool>(m_entry); }

protected:
    explicit LoyaltyEvent(std::string prefix) : m_prefix(std::move(prefix)) {}

    // Takes the HUD's entry of this event, once. False while there is no HUD.
    virtual bool BindEntry() = 0;
    // Shows or hides the entry, and has the HUD lay its column out again when that changed.
    void SetEntryShown(bool shown);
    void SetEntryText(const std::string& text);
    void SetPip(bool shown);
    std::string Key(const std::string& name) const { return m_prefix + name; }
    static bool InWindow(DateTime start, DateTime end);

    Ref<SceneObject> m_entry;
    Ref<Label> m_entryLabel;
    Ref<SceneObject> m_entryPip;

private:
    std::string m_prefix;
};

// Reads the reward text of a pay-days phase: "name,count;name,count".
std::vector<GiftReward> ParseLoyaltyRewards(const std::string& text);
