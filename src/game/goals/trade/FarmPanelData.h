#pragma once

// One trade order: what is asked and what is paid.
struct FarmEventBaseData {
    // Its prefix chooses the pool: "Ads", "Eggs", or else the front six.
    std::string Quest_ID;
    int UnlockPlots = 0;
    int Level_Range = 0;
    int Weight = 0;
    std::string Requested_Item_ID;
    std::string Requested_Amount_Range;
    std::string Reward_ID;
    int Reward_Amount = 0;
    int Requested_Amount = 0;
};

// The whole saved state of the ship-trade board.
struct FarmPanelData {
    static constexpr int k_frontSlotCount = 6;
    static constexpr int k_adSlot = 6;
    static constexpr int k_eggSlot = 7;
    static constexpr int k_slotCount = 8;

    struct Slot {
        std::optional<FarmEventBaseData> order;
        bool isTraded = false;
        bool isBought = false;
        int leftRefreshTimes = 0;
        // Unix milliseconds.
        int64_t nextCanRefreshTime = 0;
    };

    struct RefreshButton {
        int leftRefreshTime = 0;
        std::string nextCanRefreshTime;
    };

    FarmPanelData();
    Json ToJson() const;
    // Keys that are missing or unreadable leave their field as it is, except the redraw counts.
    void ReadJson(const Json& json);

    // The start of the window that this state belongs to.
    std::string startId;
    std::array<Slot, k_slotCount> slots;
    bool hasDrawnFront = false;
    std::array<bool, 3> isBonusPaid = {};
    bool isGuided = false;
    bool isUpdatedPower = false;
    std::string lastResetRefreshTime;
    // For the front six, and for the ad and egg orders.
    std::array<RefreshButton, 2> refreshButtons;
    int completeTaskNum = 0;
};
