#pragma once

#include "game/events/versus/MatchedEventSystem.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"

class PremiumCurrencyPackDefinition;
class SaveData_Event;
struct TumlinsTowerShowLevel;

// Opens the progress track of the live event, or of a tower level.
struct UIPanelData_Activity_MoonProgress : ModalDialogDefinition {
    explicit UIPanelData_Activity_MoonProgress(UIShowLayer layer = UIShowLayer::Popup)
        : ModalDialogDefinition("Kivo/UIPanel_Activity_MoonProgress", layer) {}
    UIPanelData_Activity_MoonProgress(const Shared<TumlinsTowerShowLevel>& level, UIShowLayer layer)
        : ModalDialogDefinition("Kivo/UIPanel_Activity_MoonProgress", layer),
          isTumlinsTowerEvent(true),
          showLevel(level) {}

    bool isTumlinsTowerEvent = false;
    Shared<TumlinsTowerShowLevel> showLevel;
};

// Opens the end-of-event offer for a finished event's record.
struct UIPanelData_Activity_MoonEnd : ModalDialogDefinition {
    UIPanelData_Activity_MoonEnd() : ModalDialogDefinition("Kivo/UIPanel_Activity_MoonEnd", UIShowLayer::Popup) {}
    UIPanelData_Activity_MoonEnd(const Shared<SaveData_Event>& record, UIShowLayer layer)
        : ModalDialogDefinition("Kivo/UIPanel_Activity_MoonEnd", layer), saveData_Event(record) {}

    Shared<SaveData_Event> saveData_Event;
    bool isTumlinsTowerEvent = false;
    Shared<TumlinsTowerShowLevel> showLevel;
};

// Opens the spin that doubles some of a finished event's rewards.
struct UIPanelData_Activity_MoonDoubleReward : ModalDialogDefinition {
    explicit UIPanelData_Activity_MoonDoubleReward(const Shared<SaveData_Event>& record)
        : ModalDialogDefinition("Kivo/UIPanel_Activity_MoonDoubleReward", UIShowLayer::Popup), saveData_Event(record) {}

    Shared<SaveData_Event> saveData_Event;
};

// Opens the spin (a type other than 0) or else the end-of-event offer for a record.
struct EventRewardPopupDefinition : ModalDialogDefinition {
    EventRewardPopupDefinition(int type, const Shared<SaveData_Event>& record)
        : ModalDialogDefinition(type != 0 ? "Kivo/UIPanel_Activity_MoonDoubleReward" : "Kivo/UIPanel_Activity_MoonEnd",
                                UIShowLayer::Popup),
          EventSave(record) {}

    Shared<SaveData_Event> EventSave;
};

// Opens the offer pack of an event level.
struct UIPanelData_Activity_MoonEventPack2 : ModalDialogDefinition {
    UIPanelData_Activity_MoonEventPack2(const Shared<PremiumCurrencyPackDefinition>& pack, int seconds)
        : ModalDialogDefinition("Kivo/UIPanel_Activity_MoonEventPack", UIShowLayer::Popup),
          packDefinition(pack),
          showSecond(seconds) {}

    Shared<PremiumCurrencyPackDefinition> packDefinition;
    int showSecond = 0;
};

// Opens the shared versus panel, for the merge-task event or the level event.
struct UIPanelData_CompetitionPanel : ModalDialogDefinition {
    UIPanelData_CompetitionPanel(bool isActivityCompetition, UIShowLayer layer, int showTabIndex, bool searchSuccess)
        : ModalDialogDefinition("Kivo/Competition/UIPanel_CompetitionPanel", layer),
          isActivityCompetition(isActivityCompetition),
          showTabIndex(showTabIndex),
          searchSuccess(searchSuccess) {}

    bool isActivityCompetition;
    int showTabIndex; // 0 the match, 1 the tier rewards, 2 the leaderboard; other values the match
    bool searchSuccess;
};

// Opens the result of a finished match. The cards and the match are copies taken when it ended.
struct UIPanelData_CompetitionVictory : ModalDialogDefinition {
    UIPanelData_CompetitionVictory(bool isVictory, Competition_MatchPlayer player_me, Competition_MatchTask matchTask,
                                   std::optional<std::vector<GiftReward>> giftRewards)
        : ModalDialogDefinition("Kivo/Competition/UIPanel_CompetitionVictory", UIShowLayer::Popup),
          isVictory(isVictory),
          player_me(std::move(player_me)),
          matchTask(std::move(matchTask)),
          giftRewards(std::move(giftRewards)) {}

    bool isVictory;
    Competition_MatchPlayer player_me;
    Competition_MatchTask matchTask;
    std::optional<std::vector<GiftReward>> giftRewards;
};

// Opens the upgrade notice: a new win count, or a new tier.
struct UIPanelData_Competition_Upgrade : ModalDialogDefinition {
    explicit UIPanelData_Competition_Upgrade(int winTimes)
        : ModalDialogDefinition("Kivo/Competition/UIPanel_Competition_Upgrade", UIShowLayer::Popup),
          winTimes(winTimes) {}
    explicit UIPanelData_Competition_Upgrade(Competition_MatchRankType updateRank)
        : ModalDialogDefinition("Kivo/Competition/UIPanel_Competition_Upgrade", UIShowLayer::Popup),
          isUpdateRank(true),
          updateRank(updateRank) {}

    bool isUpdateRank = false;
    int winTimes = 0;
    Competition_MatchRankType updateRank = Competition_MatchRankType::None;
};

// Opens the score event's panel on a tab: 0 the points, 1 the ranking.
struct UIPanelData_FindTreasure : ModalDialogDefinition {
    explicit UIPanelData_FindTreasure(int tabIndex)
        : ModalDialogDefinition("Kivo/UIPanel_FindTreasure", UIShowLayer::Popup), tabIndex(tabIndex) {}

    int tabIndex = 0;
};
