#pragma once

#include "game/core/play/GameStateID.h"

// The state of play of one game, as its start finds it.
struct PlayStateValues {
    GameStateID GameState = GameStateID::GameLoad;
    bool IsChangingScenes = false;
    bool IsShuttingDown = false;
    double LoadHOmeSeconds = 0; // since local midnight, when the last scene change was requested
    bool PausedByPlayer = false;
    // While a lesson of the guide or a sort of the board runs, every creature stands still.
    bool CreaturesPausedByGuide = false;
    // While the guide holds it, a level does not simulate.
    bool GuidePausesTheLevel = false;
    int NumModalsShowingOnWorldMap = 0;
    int NumAndroidBackButtonHandlersShowing = 0;

    bool TutorialOn = true;
    bool ShakeOn = true;
    bool NoPurchaseModeOn = false;
    bool TapConfirmSettingOn = false;
    bool CampAutonomyOn = true;
    bool CampVorivRequiresOverlapToInitiate = false;
    bool CampAllowChainReactions = true;
    bool PreferDragonVoriv5 = false;

    bool TriggeredEventEligibilityPopup = false;
    bool TriggeredEventEntryPopup = false;
    OrderedMap<std::string, Json> ABDownloadAnalytics;
    bool m_gameDataReloadLevel = false; // from the start of a reload until the next camp entry
    bool isSecondPlay = false;
    bool isHideLand_P3Decoration = false;
    int CurrentActivityType = 0; // ranking kind of the pending ranking request
    bool firstLoadToLevel = true;
    DateTimeOffset lastShowFullAdDate;
    int m_numOfTimesPlayerEnteredCamp = 0;
};

// The state of play that the features ask about: the game state, the kind of area being played, and the options that
// the settings switch. It knows no level: the application object registers the source of the area queries at start-up,
// and until it has, there is no area and every area query is false.
class PlayState {
public:
    // What the application object answers about the area being played.
    class AreaSource {
    public:
        virtual ~AreaSource() = default;
        virtual std::string CurrentLevelID() const = 0;
        virtual bool CurrentLevelDataExists() const = 0;
        virtual bool InAHomeArea() const = 0;
        virtual bool InAwayLevel() const = 0;
        virtual bool InHomeCampArea() const = 0;
        virtual bool InAnEventArea() const = 0;
        virtual bool InAnEventArea_Type1_ResourceCollection() const = 0;
        virtual bool InAChallengeArea() const = 0;
        virtual bool ShouldSaveInLevel() const = 0;
        virtual bool IsLoaded() const = 0;
        virtual bool IsSimulationPaused() const = 0;
    };

    static constexpr float k_chanceForBonusPointsOnMatch = 0.05f;
    static constexpr float k_chanceIncreasePerChainDepth = 0.25f;
    static constexpr float k_additionalMultiplierPerChainDepthForCreationPoints = 0.8f;

    static constexpr char CLOUDFUNCTION_REWARDCODE[] = "admin-claim_cdk";
    static constexpr char CLOUDFUNCTION_PKLevel_ACTIVELMATCH[] = "level-active_match";
    static constexpr char CLOUDFUNCTION_PKLevel_claim_rank_rewards[] = "level-claim_rank_rewards";
    static constexpr char CLOUDFUNCTION_PKLevel_CLAIMREWARDS[] = "level-claim_rewards";
    static constexpr char CloudFunction_SnapMessage_Delete[] = "level-delete_message";
    static constexpr char FRIENDRANKINGLIST_ACTIVITY[] = "level-friends_rankinglist";
    static constexpr char CloudFunction_SnapMessage_Get[] = "level-get_message";
    static constexpr char CLOUDFUNCTION_PKLevel_GETRANKS[] = "level-get_ranks";
    static constexpr char GLOBALRANKINGLIST_ACTIVITY[] = "level-global_rankinglist";
    static constexpr char CLOUDFUNCTION_PKLevel_INIT[] = "level-init";
    static constexpr char LeagueRANKINGLIST_ACTIVITY[] = "level-league_rankinglist";
    static constexpr char CLOUDFUNCTION_PKLevel_MATCHINFO[] = "level-match_info";
    static constexpr char CLOUDFUNCTION_PKLevel_SKIPMATCH[] = "level-skip_match";
    static constexpr char CLOUDFUNCTION_PKLevel_STARTMATCH[] = "level-start_match";
    static constexpr char CLOUDFUNCTION_PKLevel_UPDATETASK[] = "level-update";
    static constexpr char CLOUDFUNCTION_PKLevel_update_profile[] = "level-update_profile";
    static constexpr char CLOUDFUNCTION_PK_ACTIVELMATCH[] = "pk-active_match";
    static constexpr char CLOUDFUNCTION_PK_claim_rank_rewards[] = "pk-claim_rank_rewards";
    static constexpr char CLOUDFUNCTION_PK_CLAIMREWARDS[] = "pk-claim_rewards";
    static constexpr char CLOUDFUNCTION_PK_GETRANKS[] = "pk-get_ranks";
    static constexpr char CLOUDFUNCTION_PK_INIT[] = "pk-init";
    static constexpr char CLOUDFUNCTION_PK_MATCHINFO[] = "pk-match_info";
    static constexpr char CLOUDFUNCTION_PK_SKIPMATCH[] = "pk-skip_match";
    static constexpr char CLOUDFUNCTION_PK_STARTMATCH[] = "pk-start_match";
    static constexpr char CLOUDFUNCTION_PK_UPDATETASK[] = "pk-update";
    static constexpr char CLOUDFUNCTION_PK_update_profile[] = "pk-update_profile";
    static constexpr char CLOUDFUNCTION_POINTACTIVITY_CLAIMREWARDS[] = "point-claim_rewards";
    static constexpr char CLOUDFUNCTION_POINTACTIVITY_GETRANKS[] = "point-get_ranks";
    static constexpr char CLOUDFUNCTION_POINTACTIVITY_INIT[] = "point-init";
    static constexpr char CLOUDFUNCTION_POINTACTIVITY_UPDATE[] = "point-update";
    static constexpr char CLOUDFUNCTION_POINTACTIVITY_UPDATEPROFILE[] = "point-update_profile";
    static constexpr char CRAZYMERGE_GLOBALRANKINGLIST[] = "crazymerge-global_rankinglist";
    static constexpr char CRAZYMERGE_LEAGUERANKINGLIST[] = "crazymerge-league_rankinglist";
    static constexpr char CRAZYMERGE_FRIENDRANKINGLIST[] = "crazymerge-friends_rankinglist";

    static inline PlayStateValues s_play;
    // A second game in the process starts from the state that the first did.
    static void StartNewGame() { s_play = {}; }

    static inline GameStateID& GameState = s_play.GameState;
    static inline bool& IsChangingScenes = s_play.IsChangingScenes;
    static inline bool& IsShuttingDown = s_play.IsShuttingDown;
    static inline double& LoadHOmeSeconds = s_play.LoadHOmeSeconds;
    static inline bool& PausedByPlayer = s_play.PausedByPlayer;
    static inline bool& CreaturesPausedByGuide = s_play.CreaturesPausedByGuide;
    static inline bool& GuidePausesTheLevel = s_play.GuidePausesTheLevel;
    static inline int& NumModalsShowingOnWorldMap = s_play.NumModalsShowingOnWorldMap;
    static inline int& NumAndroidBackButtonHandlersShowing = s_play.NumAndroidBackButtonHandlersShowing;

    static inline bool& TutorialOn = s_play.TutorialOn;
    static inline bool& ShakeOn = s_play.ShakeOn;
    static inline bool& NoPurchaseModeOn = s_play.NoPurchaseModeOn;
    static inline bool& TapConfirmSettingOn = s_play.TapConfirmSettingOn;
    static inline bool& CampAutonomyOn = s_play.CampAutonomyOn;
    static inline bool& CampVorivRequiresOverlapToInitiate = s_play.CampVorivRequiresOverlapToInitiate;
    static inline bool& CampAllowChainReactions = s_play.CampAllowChainReactions;
    static inline bool& PreferDragonVoriv5 = s_play.PreferDragonVoriv5;

    static inline bool& TriggeredEventEligibilityPopup = s_play.TriggeredEventEligibilityPopup;
    static inline bool& TriggeredEventEntryPopup = s_play.TriggeredEventEntryPopup;
    static inline OrderedMap<std::string, Json>& ABDownloadAnalytics = s_play.ABDownloadAnalytics;
    static inline bool& m_gameDataReloadLevel = s_play.m_gameDataReloadLevel;
    static inline bool& isSecondPlay = s_play.isSecondPlay;
    static inline bool& isHideLand_P3Decoration = s_play.isHideLand_P3Decoration;
    static inline int& CurrentActivityType = s_play.CurrentActivityType;
    static inline bool& firstLoadToLevel = s_play.firstLoadToLevel;
    static inline DateTimeOffset& lastShowFullAdDate = s_play.lastShowFullAdDate;
    static inline int& m_numOfTimesPlayerEnteredCamp = s_play.m_numOfTimesPlayerEnteredCamp;

    // The source outlives every query: the application object registers one that lives as long as the program.
    // Answers the source that it replaces.
    static const AreaSource* SetAreaSource(const AreaSource* source) { return std::exchange(s_area, source); }

    static std::string CurrentLevelID();
    static bool CurrentLevelDataExists();
    static bool InAHomeArea();
    static bool InAwayLevel();
    static bool InLevelOrHome();
    static bool InHomeCampArea();
    static bool InAnEventArea();
    static bool InAnEventArea_Type1_ResourceCollection();
    static bool InAChallengeArea();
    static bool InWorld() { return GameState == GameStateID::WorldMap; }
    static bool ShouldSaveInLevel();
    static bool IsLoaded();
    static bool isInLoadingScene();
    static bool WorldMapV2() { return false; }
    static bool CanMakePurchase();
    static bool IsSimulationPaused();

    // Whether a panel holds the level (its pausers, or any shown panel but the follow arrow and the passive tip), and
    // whether the back key (Escape) went up this frame or the developer's console simulates its press. Both need what
    // stands above the state of play: the application object registers them at start-up, and until it has both are
    // false. Each setter answers the answer that it replaces.
    using Answer = bool (*)();
    static Answer SetModalAnswer(Answer answer) { return std::exchange(s_modal, answer); }
    static Answer SetBackKeyAnswer(Answer answer) { return std::exchange(s_backKey, answer); }
    static bool IsModalShowingInLevel() { return s_modal && s_modal(); }
    static bool AndroidBackButtonOrESCPressed() { return s_backKey && s_backKey(); }

    static bool IsOpenGame();
    static void SetIsOpenGame(bool opened);
    static bool IsHideHomeDecoration();
    static void SetIsHideHomeDecoration(bool hide);
    static bool IsHideWhiteHighLight();
    static void SetIsHideWhiteHighLight(bool hide);

private:
    static inline const AreaSource* s_area = nullptr;
    // Names the answers above as needed by every full start-up.
    static const bool s_areaNeeded;
    static inline Answer s_modal = nullptr;
    static inline Answer s_backKey = nullptr;
};
