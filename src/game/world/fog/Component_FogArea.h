#pragma once

#include "game/core/data/FogGroupID.h"
#include "game/core/data/IntVector2.h"
#include "game/core/time/Timer.h"
#include "game/goals/actions/GameActionTypeID.h"

class Component_ProgressMeter;
class DrawnObject;
class Goal;
class Level;
class Localization_TextObjectToggler;

// The sign over one fog group. It shows what opens the group, takes the tap, and then clears the tiles one by one.
class Component_FogArea : public Component {
public:
    static constexpr float k_fogVerticalNudge = 0.4f;
    static constexpr float k_fogHealDelay = 0.2f;
    static constexpr const char* SaveKey_fogUnlock = "InFogUnlock_";

    // The area that a sign or one of its fog tiles belongs to.
    static Ref<Component_FogArea> Of(Ref<DrawnObject> signOrTile);
    static bool HasData_UnlockDateTotalMinute(FogGroupID fogGroupID);
    // Whole minutes since the group was opened; -1 when it never was.
    static int GetData_UnlockDateTotalMinute(FogGroupID fogGroupID);

    bool Init(FogGroupID fogID, const Shared<Level>& currentLevel);
    void Add(Ref<DrawnObject> fog) { Fog.push_back(fog); }
    void LockInFinalPosition();
    void FindNeighborFogAreas();
    void Update() override;

    void SetVisibilityBasedOnMaxPower(int showMaxPower);
    void SetVisibilityBasedOnNeighbors();
    bool IsFogAreaVisibility() const;

    bool HasGoalOfType(GameActionTypeID type) const;
    // 1 to 5, or 0 for any other fog.
    int PremiumLandNumber() const;
    bool IsAnyPremiumType() const { return PremiumLandNumber() > 0; }
    bool IsPremium() const { return PremiumLandNumber() == 1; }
    bool IsPremium2() const { return PremiumLandNumber() == 2; }
    bool IsPremium3() const { return PremiumLandNumber() == 3; }
    bool IsPremium4() const { return PremiumLandNumber() == 4; }
    bool IsPremium5() const { return PremiumLandNumber() == 5; }

    void UpdateCountText();
    void UpdateIconAndTextColor();
    void GoalComplete();
    void HightScaleState();
    void CancelHightScale();
    void Tapped();
    // Raised by a tap on an area whose goal is still to reach: the area of an ordinary goal, or, for land that is
    // bought, whether its goal is reached and the land's offer.
    static inline Event<Ref<Component_FogArea>> OnGoalInfoAsked;
    static inline Event<bool, std::string> OnPremiumLandInfoAsked;
    // Raised as the first fog's opening ends the merge lessons, when the HUD's settings and portrait come back.
    static inline Event<> OnMergeLessonsEnded;
    // Raised as a tap opens an area of a home area that the lessons follow on from (all but E and F).
    static inline Event<FogGroupID> OnHomeAreaOpenedByTap;
    // Raised as an opened area is gone while the tutorial runs.
    static inline Event<> OnGoneInTheTutorial;
    void Unfog();
    void DEBUG_UnfogInstantly();
    // Whether an opened area of the board is still clearing its fog, tile by tile.
    static bool AnyClearing();
    // Clears at once what is left of every opened area, so that a save never holds half an opened area.
    static void FinishClearing();
    void KillProgressMeter();

    // Set by the area's template.
    Ref<SceneObject> InfoIcon;
    Ref<SceneObject> ExclamationIcon;
    Ref<WorldText> GoalText;
    // Writes the goal's term and count into GoalText, and again when the language changes.
    Ref<Localization_TextObjectToggler> GoalTextToggler;
    Ref<SceneObject> TapToUnlockToggler;
    Ref<SceneObject> Sign;

    Ref<DrawnObject> m_drawnObject;
    // None for a keyed fog.
    Shared<Goal> m_fogGoal;
    FogGroupID m_fogGroup = FogGroupID::NONE;
    std::vector<Ref<DrawnObject>> Fog;
    bool m_inCompletionPhase = false;
    bool isKeyedFog = false;

    // How far each sign in view slides this frame, in world units; found once a frame of the world for all signs.
    static const std::unordered_map<const Component_FogArea*, Vec2>& SignSlides();
    bool IsGoalComplete() const;

private:
    void PlaceSign();
    std::optional<Rect> SignAtRest(Ref<Camera> camera, float pixelsPerUnit) const;
    static Vec2 OwnSlide(const Rect& rest);
    static Vec2 SideSlide(const Rect& sign);
    bool CanHighlight() const;
    int ReachInCells() const;
    std::vector<IntVector2> TilePositions(const std::string& outOfBoundsReport) const;
    void LinkToFirstAreaAlong(IntVector2 start, IntVector2 step);
    bool ReachesOpenLand(IntVector2 start, IntVector2 step) const;
    void SetShown(bool shown);

    void TappedPremium();
    void OpenByTap();
    void ReportUnlock() const;
    void BeginClearing();
    void ClearNextTile();
    Ref<DrawnObject> TakeTileAt(IntVector2 position);
    void ClearTile(Ref<DrawnObject> tile, bool playSound);
    void DestroyFogArea();

    Timer m_healDelayTimer{k_fogHealDelay};
    Ref<SceneObject> m_areaRoot;
    Ref<Component_ProgressMeter> m_progressMeter;
    OrderedMap<FogGroupID, Ref<Component_FogArea>> m_fogAreaNeighbors;
    TweenHandle m_pulse;
    TweenHandle m_highlight;
};
