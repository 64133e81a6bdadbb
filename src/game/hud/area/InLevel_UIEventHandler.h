/*
 * Declares the per-area HUD controller, a singleton whose methods serve the area's buttons, goals,
 * offers and events. Several short inline methods only forward to a shared handler with a fixed
 * argument, and work that spans several frames is declared as a Routine. The live-event methods
 * share `_isEvent`, which remembers the event state last seen, and `_originalBackgroundSprite`,
 * which the background returns to. The item-creation loop leaves its handle in `m_crazyCreating`,
 * so that it can be stopped from outside the loop.
 */
#pragma once

struct ZoAlarmClock;

#include "game/core/patterns/Singleton.h"
#include "game/goals/level/panels/ZoCinematicController.h"

// These types appear below only inside Ref or Shared, so naming them is enough and this header
// need not pull in their definitions.
class Component_FogArea;
class DrawnObject;
class Effect_TumlinsTree;
class Goal;
class HomeDecorations;
class LevelData;
class Localization_TextObjectToggler;
class ObjectPool;
class PremiumCurrencyPackDefinition;
class TumlinsTowerEffect;
class UIPanelDataBase;
struct BundleData;

// The HUD controller of the loaded area. It sets the HUD and the scenery up when the area is ready, hosts the
// handlers of the area's buttons and feedback, and goes with the scene.
class InLevel_UIEventHandler : public Singleton<InLevel_UIEventHandler> {
public:
    // A new game signs in as it first enters the camp.
    static void StartNewGame() { isFirstEnter = true; }

    static Ref<SceneObject> UIRootTF();

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Setting the area up.
    void CurrentLevelReady();
    void AutoSignInAccount();
    void InitFriendCamp();
    void UpdateNewPremiumLand4Display(bool show);
    void ShowBanner(const std::string& text);
    void SetHeadLineText(const std::string& key);
    void UpdateHeadLineThreeCombine();
    void UpdateNewPlayerLevelIcon();
    void ClearAddressable();
    // The answer is a constant, the same in every area and state.
    bool IsOpenBabyIcon() const { return true; }
    bool IsAnyShopShowing() const;
    bool IsFriendModeRequirementMet() const;
    bool isChallengeLevel() const { return _isChallengeLevel; }

    // The home scenery; none in other areas.
    Ref<SceneObject> HomeAreaDecoration() const;
    Ref<SceneObject> HomeAreaOrganize_PropsLand() const;
    Ref<SceneObject> Land_P3Decoration() const;
    Ref<SceneObject> hideDecorationRoot() const;
    Ref<SceneObject> OldShowLandTF() const;
    Ref<SceneObject> NewPremiumLandTF() const;
    Ref<SpriteRenderer> leagueTree() const;
    Ref<SceneObject> leagueLock() const;
    Ref<Effect_TumlinsTree> tumlinsTreeEffect() const;
    Ref<SceneObject> icon_TumlinsTree_Lock() const;
    Ref<DrawnObject> tumlinsTreeDrawnObject() const;
    Ref<SceneObject> tumlinsTree_Arrow() const;
    Ref<TumlinsTowerEffect> tumlinsTowerEffect() const;

    // Goals and the star tally.
    void InitGoalProgressPopups();
    // The method names count goals from 1 and the slots count from 0, so goal 1 is slot 0 and goal
    // 3 is slot 2.
    void Goal1_InfoPanelToggle() { GoalSlotTapped(0); }
    void Goal2_InfoPanelToggle() { GoalSlotTapped(1); }
    void Goal3_InfoPanelToggle() { GoalSlotTapped(2); }
    void ToggleGoalInfoPanel(int index);
    void ShowGoalInfoPanel(int index);
    void HideGoalInfoPanel();
    // Hides the goal card if it is open, and says whether it was.
    bool CloseGoalInfoPanel();
    void GoalInfoPanelClicked();
    void OnNextQuestClick();
    void AdSkipGoal();
    void TryShowFogGoalInfoPanel(Ref<Component_FogArea> fogArea);
    void OnZizeButtonTapped() { ToWinGoal_InfoPanelToggle(); }
    void ToWinGoal_InfoPanelToggle();
    void ShowToWinInfoPanel();
    void HideToWinInfoPanel();
    bool SupportsGoal(int goalUIIndex) const;
    void GoalProgressedButNotComplete(int uiIndex, bool playProgressFeedback, const Shared<Goal>& goal);
    void CompleteGoal(int uiIndex, const Shared<Goal>& goal, float delay);
    void TryUpdateHomeStarTally(bool playFeedback);
    // Takes the same path as TryUpdateHomeStarTally and hands playFeedback on unchanged; it adds
    // no forcing of its own.
    void ForceUpdateHomeStarTally(bool playFeedback) { TryUpdateHomeStarTally(playFeedback); }
    void StarTallyTapped();

    // Challenges and leaving a level.
    void OnChallengeIntroClose();
    void OnTomeTipFinish();
    void StartChallengeCountdown(); // the level's start tip, then the 3-2-1 that starts the clock
    void ShowBuyTimePopup();
    void ShowChallengeExit();
    void OnGetMoreTimeClicked_ChallengeExit() { ShowBuyTimePopup(); }
    void OnBuyItemsClicked_ChallengeExit();
    // Passes true for challengePurchaseRejected, where a call without an argument passes false;
    // that flag is how LevelOptionsButtonClicked can tell this exit from a plain tap.
    void ExitAnyway() { LevelOptionsButtonClicked(true); }
    void LevelOptionsButtonClicked(bool challengePurchaseRejected = false);
    void CampOptionsButtonClicked(bool challengePurchaseRejected = false);

    // Offers and confirmations. A bought land's fog is lifted from the home area's board
    // (`PremiumShopSystem::LiftLandFog`).
    void CompletePremiumLandPurchase();
    void CompletePremiumLandPurchase2();
    void CompletePremiumLandPurchase3();
    void CompletePremiumLandPurchase4();
    void CompletePremiumLandPurchase5();
    void TryShowPremiumLandFogGoalInfoPanel(bool isGoalComplete, const std::string& premiumLandId);
    void ShowPremiumLand2TimedOffer(bool isGoalComplete);
    void ShowDailyPassConfirmation(const Shared<PremiumCurrencyPackDefinition>& def);
    void ShowDailyPass4Confirmation(const Shared<PremiumCurrencyPackDefinition>& def);
    void ShowDailyPass5Confirmation(const Shared<PremiumCurrencyPackDefinition>& def);
    void ShowDailyPass6Confirmation(const Shared<PremiumCurrencyPackDefinition>& def);
    void ShowDailyPass7Confirmation(const Shared<PremiumCurrencyPackDefinition>& def);
    void ShowTimedBundle(const Shared<BundleData>& bundleData);
    void ShowProgressionDupeOffer(Ref<DrawnObject> glassCase, const std::string& itemInsideCase);
    void CheckToShowLegendaryShowcase();
    void RefreshUberShop();

    // The live event.
    void UpdateEventUIState(bool force);
    void EventButtonClicked();
    void ToggleEventInfoPanel();
    // More than a redraw: when the recount finds all goals done, it goes on to the reward of the
    // tower, the league or the live event.
    void UpdateMissionProgress();
    bool IsShopUnlocked() const;
    bool ShouldEventNotificationShow() const;
    bool IsGachaUnlocked() const;
    void StartCrazyCreating();
    void StopCrazyCreating();

    // After a win.
    void SetUpBringHomeMenuState();
    bool ShouldShowBringHomeMenu() const;
    void DoneWithBringHomeMenuClicked();
    void Ad_SaveBringHomeReward();

    // Celebrations and small handlers.
    void ShowVictoryAnimation(const std::string& victoryText);
    void PlaySingleFirework(bool offset);
    Routine Co_PlayZizeFireworks();
    Routine TryToStartLandOfferChecker();
    void SetTumlinsTreeProgress(float sliderValue, const std::string& progress, int tier);
    void ShowLoadTransition(const std::string& loadingText = "");
    void HideLoadTransition();
    void ShowDragonBook();
    void ShowAutoSort();
    void DevConsoleButtonClicked();
    void ObjectInfoActionButtonClicked();

    // Hooks of retired features, kept for their callers.
    void FogGoalInfoPanelClicked() {}
    void ShowTimedBonusObjectOffer(const Shared<ZoAlarmClock>&, float) {}
    void UpdateTimedEventOfferButton(bool, bool) {}
    void UpdateTimedOfferGrid() {}
    void UpdateTimedOfferIcon() {}
    void CheckHealedCellsTriggers(bool) {}
    void OpenEventTimedOffer() {}
    void OpenGacha() {}
    void PlayZizeFireworks() {}
    void PlayFirstDragonAnimation() {}
    void ShowEggBank() {}
    void HideEggBank() {}
    void ShowDecisionEggSelection() {}
    void HideDecisionEggSelection() {}

    Ref<SceneObject> DropTargetInfo;
    Ref<Localization_TextObjectToggler> DropTargetText;
    Ref<SpriteRenderer> backgroundRenderer;
    // The member has the same name as its type, so the `class` keyword is needed here to make the
    // compiler look up the type and not the member.
    Ref<class ZoCinematicController> ZoCinematicController;
    Shared<ObjectPool> progressBarPool;
    Ref<SceneObject> LevelBgTF;
    Ref<SpriteRenderer> LevelBgSpriteRender;
    Ref<SceneObject> tumlinsTreeSlider;
    Ref<Slider> sprite_TumlinsTree_Front;
    Ref<Label> lbl_TumlinsTree_Progress;
    Ref<Label> lbl_TumlinsTree_Tier;
    Ref<HomeDecorations> homeDecorations;

private:
    // The area's HUD hears what the rules below it raise, and answers what they ask of it.
    void HearTheRules();
    void ShowDropTargetInfo(Ref<DrawnObject> target, const std::string& text);
    void HideDropTargetInfo();
    void ShowAllLandHealed();
    void HighlightTheTree();
    void HideOrganize_PropsLand();
    void FrameTheMoment(float transitionSeconds, float holdSeconds);
    // Recounts with playFeedback false, in a form that takes no arguments.
    void ShowStarsCounted() { TryUpdateHomeStarTally(false); }
    void HideTreeArrow() { SetActive(tumlinsTree_Arrow(), false); }
    void SetUpArea();
    void ShowAreaBanner(const Shared<LevelData>& data);
    void StartLevelClock(const Shared<LevelData>& data);
    void StartChallenge(const Shared<LevelData>& data);
    void DressHomeArea();
    void DressAwayArea();
    void FetchEventBackground();
    Routine WaitSecondsLoadHeadLine();

    void GoalSlotTapped(int index);
    void ShowGoalFeedback(int uiIndex, const Shared<Goal>& goal, bool complete);
    // The goal is taken by value because a coroutine keeps its own copy of such a parameter across
    // suspensions, while a reference could outlast the caller's Shared.
    Routine PlayGoalProgress(int uiIndex, Shared<Goal> goal);
    Routine PlayGoalCompletion(int uiIndex, Shared<Goal> goal, float delay);
    Routine Event_RetallyTotalStarCount(float delay);

    // Reads `ZoEventManager::eventDefinition` without testing it, so it may run only once the
    // event has been found playable, as UpdateEventUIState ensures.
    void ApplyLiveEventLook();
    void RestoreBackground();
    Routine EventStatusChecker();
    Routine CheckEventPopups();
    Routine CreateItems();
    Routine FinishBringHome(float delay, bool hideMenu);

    // Static, so the value outlives the controller, which goes with the scene. A plain member
    // would start as true again in each area.
    static inline bool isFirstEnter = true;
    bool _isChallengeLevel = false;
    // The event state that UpdateEventUIState last stored. It starts false, so in an area outside
    // any event only a forced update reaches RestoreBackground.
    bool _isEvent = false;
    // Latches once the tower event's end has been announced, so that the check made each second
    // opens that dialog once per controller.
    bool hasShowTumlinsTowerFinish = false;
    // RestoreBackground puts this picture back, so it must hold the area's own background before
    // the first restore, forced ones included.
    Picture _originalBackgroundSprite;
    // The challenge's countdown, held back while the level's start tip shows.
    Shared<UIPanelDataBase> _waitingForTutorialComplete;
    // Handle of the running CreateItems loop. StartCrazyCreating stops the old loop before it
    // stores a new handle, so two loops don't create side by side.
    RoutineHandle m_crazyCreating;
    // Running index of the next spawn point, taken modulo the number of points when used.
    // CreateItems doesn't reset it between batches: with 5 points, a batch of 32 from index 0 ends
    // on point 1 and the next begins on point 2.
    size_t lastDir = 0;
};
