#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/ui/framework/UIPanelDataBase.h"

class PremiumCurrencyPackDefinition;

// What the two glues of the cycle gift panels share: the live event's level, which rewards aimed at the event go
// to, and the paid card that waits for its purchase.
class CycleGiftEntryBase {
public:
    static constexpr const char* kDefaultTitle = "Obj/Name/Cyclegift/TitleName3";
    static constexpr const char* kEventNameTitle = "Event_Name";
    // Raised with the key of a glue's panel as a paid card of that glue has been claimed and its rewards shown: the
    // panel open under that key slides the next card in.
    static inline Event<const std::string&> OnCardClaimed;

    // The level id of the live event, kept once found.
    std::string GetEventID();
    // Stores the paid card whose purchase is about to start.
    void SetReward(const std::vector<RewardPackItem>& thisArea, const std::vector<RewardPackItem>& otherArea,
                   const std::vector<RewardPackItem>& all, int index, int splitCode);
    // Forgets the cached live event level, so that a live event loaded since is found; the pending card stays.
    void ReReadConfig() { EventID.clear(); }

    // The device's current UTC date at midnight, as the day's openings are stored.
    static std::string TodayText();
    // What names a card's rewards, in the panel's title and on the sign of the orb that brings its things: the term
    // itself, which each reads in the language of the moment and the orb's save keeps, or for "Event_Name" the live
    // event's name before the row's word, the two terms joined as one (`ScriptLocalization::Joined`).
    static std::string RewardTitle(const std::string& term);
    // A reward's name with the live event's replacement.
    static std::string EventRewardName(const std::string& name);
    // Grants a card's rewards, one list or split between the areas, and runs `closed` when the panel closes.
    static void GiveCardRewards(const std::vector<RewardPackItem>& thisArea,
                                const std::vector<RewardPackItem>& otherArea, const std::vector<RewardPackItem>& all,
                                int splitCode, const std::string& title, Action<> closed, bool sortingLayer = false);
    // The claim's analytics event of the kind.
    static void TrackClaim(CycleEventType type, int index);

protected:
    // A purchase that finds no card waiting, as after a restart: the order's own rewards, and the claim of the
    // current card when it is the one that was bought.
    static bool DeliverUnclaimed(const Shared<PremiumCurrencyPackDefinition>& def, CycleEventType type);

public:
    bool isReadError = false;
    std::string EventID;
    // The stored rewards of the card waiting for its purchase; empty once granted.
    std::vector<RewardPackItem> allList, rewardList1, rewardList2;
    bool hasPendingCard = false;
    int cardIndex = -1;
    int pos = 0;
    bool isOtherInited = false;
};

// Serves the cycle gift panel for the registry's gift and the game's cycle gift 3: which of them it shows, the start
// of cycle gift 3, the daily opening of the registry's gift and the purchase of their paid cards.
class CycleGiftConfig : public CycleGiftEntryBase, public SingletonClass<CycleGiftConfig> {
public:
    static constexpr const char* SaveId_IsShowedPanel = "CycleGift2_IsShowedPanel";
    static constexpr const char* SaveId_LastOpenDate = "CycleGift2_LastOpenDate";
    static constexpr const char* RemoteKey_CycleGift3 = "activity_cyclegift3";
    static constexpr const char* PanelKey = "Kivo/UIPanel_CycleGift";

    // Start-up, after the registry: initializes cycle gift 3 from its remote value, once.
    void OtherInit();
    // After a cloud restore: cycle gift 3 again from the store.
    void ReInfoOtherCycleGift3();
    void OpenPanel(CycleEventType type) { cycleEventType = type; }
    // The current card of the kind shown; -1 before a panel was opened.
    int GetInfoCurrentIndex() const;
    bool CanBuy(int index) const;
    // Grants and claims the card stored by `SetReward`, on the kind shown when its purchase started.
    bool PaySuccessEvent(const Shared<PremiumCurrencyPackDefinition>& def);
    // Opens the panel for the registry's gift, at most once a UTC day.
    void TryAutoOpen();
    void SetReward(const std::vector<RewardPackItem>& thisArea, const std::vector<RewardPackItem>& otherArea,
                   const std::vector<RewardPackItem>& all, int index, int splitCode);

    // The activity of a kind, or null for None.
    static CycleGiftActivity* ActivityOf(CycleEventType type);

    CycleEventType cycleEventType = CycleEventType::None;
    // The kind whose paid card waits for its purchase.
    CycleEventType pendingType = CycleEventType::None;
    bool isCycleGiftEmpty = false;
};

// Opens the cycle gift panel on a row of its own choosing, whatever the glue shows when the panel's turn comes.
class UIPanelData_CycleGift : public UIPanelDataBase {
public:
    explicit UIPanelData_CycleGift(CycleEventType type)
        : UIPanelDataBase(CycleGiftConfig::PanelKey, UIShowLayer::Popup), type(type) {}

    CycleEventType type;
};

// The same for the special cycle gift and its own panel.
class CycleGiftSpecialEntry : public CycleGiftEntryBase, public SingletonClass<CycleGiftSpecialEntry> {
public:
    static constexpr const char* SaveId_IsShowedPanel = "CycleGiftSpecial_IsShowedPanel";
    static constexpr const char* SaveId_LastOpenDate = "CycleGiftSpecial_LastOpenDate";
    static constexpr const char* RemoteKey_Special = "activity_cyclegift_special";
    static constexpr const char* PanelKey = "Kivo/UIPanel_CycleGift_Special";
    // Whether the album's icon shows, as the album answers from the start of the program; the gift opens by itself
    // only then.
    static inline std::function<bool()> AlbumShows;

    void OtherInit();
    void ReInfoOtherCycleGift();
    int GetInfoCurrentIndex() const;
    bool CanBuy(int index) const;
    bool PaySuccessEvent(const Shared<PremiumCurrencyPackDefinition>& def);
    void TryAutoOpen();
};
