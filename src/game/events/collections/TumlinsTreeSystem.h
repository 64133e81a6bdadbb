#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"

class DrawnObject;
class Effect_TumlinsTree;
class SaveData_Event;

// The great tree of the camp. From a creature power of 450 it takes listed objects, each worth a score; the score fills
// its tiers, and its tier upgrades the rewards of every live event's track.
class TumlinsTreeSystem : public SingletonClass<TumlinsTreeSystem> {
public:
    // The tree of the camp's scenery and its effect, as the area answers while it stands; none elsewhere.
    static inline std::function<Ref<DrawnObject>()> TreeInCamp;
    static inline std::function<Ref<Effect_TumlinsTree>()> TreeEffectInCamp;
    // Raised with the bar's fill, its text and the tier as the tree's progress is to show.
    static inline Event<float, std::string, int> OnProgressShown;

    static constexpr int OpenLimitPower = 450;
    static constexpr int kMaxTier = 15;
    static constexpr const char* SaveKey_CurrentTier = "SK_Tree_CurrentTier";
    // The total score, whatever its name says.
    static constexpr const char* SaveKey_TotalScore = "SK_Tree_TotalScoreCurrentTier";
    static constexpr const char* SaveKey_CurrentEventTier = "SK_Tree_EventTier";
    static constexpr const char* SaveKey_HasTipAuto = "SK_Tree_HasTipAuto";
    static constexpr const char* kUpgradePanel = "Kivo/UIPanel_TumlinsTreeUpgrade";

    // An event's rewards as a tier upgrades them, with that tier.
    struct EventTierRewards {
        std::vector<GiftReward> rewards;
        int Tier = 0;
    };

    void InitSys();
    bool HadTipAuto();
    void SetHadTipAuto();
    bool PowerEnoughToOpen() const;
    int LastTierScore() const;
    int InTierScore() const;
    int TierEndScore() const;
    bool CanAddScore(Ref<DrawnObject> target) const;
    // Takes the object into the tree, flying it in; false for one the tree does not take.
    bool TryAddScore(Ref<DrawnObject> target);
    // Raises the tier by one when the score has reached its end; the last tier is final.
    bool CheckTier();
    void RefreshSliderProgress();
    void CameraFollowTumlinsTree();

    int CurrentEventRewardTier() const { return CurrentTier; }
    void ResetEventRewardTier() {}
    // The reward of one tier of the event, as the tree's tier upgrades it; empty without the event's rewards.
    GiftReward GetEventTierRewardAtTier(const Shared<SaveData_Event>& currentEvent, int tierIndex);
    EventTierRewards GetEventCurrentTierReward(const std::vector<GiftReward>& normalReward);
    // The rewards at the next tier; true at the tree's last tier, which has nothing further to preview.
    bool GetEventNextTierReward(const std::vector<GiftReward>& normalReward, EventTierRewards& next);
    static EventTierRewards ParseEventTierReward(int eventTier, const std::vector<GiftReward>& normalReward);

    // A restore of the cloud copy.
    void ResetData_Tier(int tier);
    void ResetData_Totalcore(int score);
    void ResetData_EventTier(int) {}

    bool isInit = false;
    bool hadTipAuto = false;
    int CurrentTier = 1;
    int TotalScore = 0;

private:
    void EnsureLoaded();
    void LoadData();
    void SaveData() const;
    void FlyIntoTree(Ref<DrawnObject> target, int score, bool tierRose);
};
