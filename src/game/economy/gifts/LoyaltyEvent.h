#pragma once

#include "game/core/data/GiftReward.h"

// What the two spending events share: a window of remote configuration, phases that each need so much progress (points
// or pay days) and pay once, and an entry of the HUD with its label and pip. The claims, the progress and the end of
// the last window live in the save set under the event's prefix; a window that ends starts the next one afresh.
class LoyaltyEvent {
public:
    // The HUD's entry of one of the events: the entry, its label and its pip.
    enum class EntryKind { CumulativeByDay, CumulativePayment };
    struct Entry {
        Ref<SceneObject> entry;
        Ref<Label> label;
        Ref<SceneObject> pip;
    };
    // What the HUD answers as it stands up: the entry of a kind, or none while there is no HUD.
    static inline std::function<std::optional<Entry>(EntryKind)> HudEntry;
    // What the HUD hears when an entry shows or hides: it lays its column out again.
    static inline Event<> OnEntryShownChanged;

    virtual ~LoyaltyEvent() = default;

    virtual bool IsOpen() const = 0;
    // The points or pay days of the current window.
    int Progress() const;
    bool GetFinishState(int phase) const;
    void SetFinishState(int phase, bool claimed = true);
    bool CheckIfCanReceivePhase(int phase) const;
    bool CheckIfCanReceive() const;
    bool IsEntryBound() const { return static_cast<bool>(m_entry); }
    // Shows the entry in the camp while the event is open, after starting a new window when the last one has ended.
    void ShowOrHideBtn();
    // Shows the entry while the event is open in a home area, with its text and its pip; nothing before it is bound.
    void SetUpdate();
    void TryUpdatePip() { SetPip(CheckIfCanReceive()); }
    // The time left of the window, in the language's units.
    std::string GetCountDownTimeLabel() const;
    // Clears the claims and the progress and keeps the configured end as the last window's.
    virtual void Reset();

protected:
    struct Phase {
        int number = 0;
        int need = 0;
    };

    // The keys of the progress, of the last window's end, and of a phase's claim when the phase follows.
    struct Keys {
        const char* progress;
        const char* lastEndTime;
        const char* finishState;
    };
    explicit LoyaltyEvent(Keys keys) : m_keys(keys) {}

    // Reads the configuration when it has not been read as the event wants.
    virtual void EnsureConfig() = 0;
    virtual bool HasConfig() const = 0;
    virtual std::vector<Phase> Phases() const = 0;
    // The configured window's end, as text and as a time.
    virtual std::string EndText() const = 0;
    virtual DateTime End() const = 0;
    // Takes the HUD's entry of this event, once. False while there is no HUD.
    virtual bool BindEntry() = 0;
    // What the entry reads.
    virtual std::string EntryText() const = 0;
    // Takes the entry, its label and its pip from the HUD; false while there is none.
    bool BindEntryOf(EntryKind kind);

    // Starts a new window once the stored end of the last one lies before now. Counting runs it first, so that what a
    // purchase counts before the HUD has looked at the window is not cleared by that look afterwards.
    void RefreshIfEnded();
    void SetProgress(int value);
    // Shows or hides the entry, and has the HUD lay its column out again when that changed.
    void SetEntryShown(bool shown);
    void SetEntryText(const std::string& text);
    void SetPip(bool shown);
    static bool InWindow(DateTime start, DateTime end);
    static DateTime Now();

    Ref<SceneObject> m_entry;
    Ref<Label> m_entryLabel;
    Ref<SceneObject> m_entryPip;

    // The stored end of the last window, once read.
    std::optional<DateTime> lastEndTime;

private:
    // Whether the phase has enough progress and is not yet claimed; the phases are the configured ones.
    bool CanReceive(int phase, const std::vector<Phase>& phases, int progress) const;

    Keys m_keys;
};

// A spending event read from a remote value of type Config: its window's end and its list of phases come from that
// value, and Need names the field of a phase that holds the progress the phase needs.
template <class Config, auto Need>
class ConfiguredLoyaltyEvent : public LoyaltyEvent {
public:
    // None until the remote value is read and parsed.
    Shared<Config> config;

protected:
    using LoyaltyEvent::LoyaltyEvent;

    bool HasConfig() const override { return static_cast<bool>(config); }
    std::string EndText() const override { return config->endTime; }
    std::vector<Phase> Phases() const override {
        std::vector<Phase> phases;
        if (config)
            for (const auto& entry : config->dataList)
                phases.push_back({entry.phase, entry.*Need});
        return phases;
    }
};

// Reads the reward text of a pay-days phase: "name,count;name,count".
std::vector<GiftReward> ParseLoyaltyRewards(const std::string& text);
