#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/data/GiftReward.h"
#include "game/core/data/ObjectFacts.h"
#include "game/core/data/RewardLine.h"
#include "game/core/time/TimeStamp.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/widgets/PicturedObject.h"

class TimeStamp;

NAMED_ENUM(RewardNameType, Prefab = 0, Gems = 1, Coin = 2, Stone = 3, Energy = 4, TumlinInfinityEnergy = 5,
           Puzzle_pieces = 6, Organize_Props = 7, Coin_Tower = 8, CollectCardPackage = 9);

// Objects that wait for the home camp, with the label of the orb that will bring them.
struct GiftRewardContainer {
    std::vector<GiftReward> rewardList;
    std::string tipName;
};

// Helpers that panels and systems share: countdown texts, reward names, reward giving and scroll positions.
class UIGlobal {
public:
    // What the reward helpers ask of the features that own the rewards, which those register at start-up. Until they
    // have, no name is an object's, no season runs, no text is a reward, and the counters that are no currency take
    // nothing.
    class Rewards {
    public:
        virtual ~Rewards() = default;
        // The boost's seconds, the tidying props or the tower's coins.
        virtual void CreditCounter(RewardNameType type, int count) const = 0;
        // The template of the object of that name; empty for a name of no object.
        virtual std::optional<std::string> ObjectPrefab(const std::string& name) const = 0;
        // The strength of the object of that name; empty for a name of no object.
        virtual std::optional<float> ObjectStrength(const std::string& name) const = 0;
        // What the information window shows of the object of that name; empty for a name of no object.
        virtual std::optional<ObjectFacts> Facts(const std::string& name) const = 0;
        // 1 to 4 while a season of the island runs.
        virtual int CurrentSeason() const = 0;
        // A reward's "name,count"; empty for a text that is none.
        virtual std::optional<GiftReward> ParseReward(const std::string& text) const = 0;
        // Whether the name is of an object that the board can hold.
        virtual bool IsObject(const std::string& name) const = 0;
        // The object's name in the player's language; empty for a name of no object.
        virtual std::optional<std::string> ObjectDisplayName(const std::string& name) const = 0;

        virtual void GivePuzzlePieces(const GiftReward& pieces) const = 0;
        virtual void OpenCardPacks(const std::string& name, int count) const = 0;
        // Drops that many objects of the name here, or keeps them for the camp.
        virtual void DropObjects(const std::string& name, int count, bool dropHere) const = 0;
        // One orb labelled with the tip, holding the objects of every reward.
        virtual void DropOrb(const std::string& tipName, const std::vector<GiftReward>& objects,
                             bool isLockCamera) const = 0;
        // Drops the reward's object in a free cell of the home camp.
        virtual void ReceiveInHome(const RewardLine& reward) const = 0;
    };

    // What the buff window shows of a reward that raises buffs: the buff's text, the reward's icon and the buff's
    // value before and after it.
    struct BuffWindow {
        std::string buffText;
        std::string iconName;
        int oldCount = 0;
        int newCount = 0;
    };

    // The rewards outlive every helper. Answers the ones that they replace.
    static const Rewards* SetRewards(const Rewards* rewards) { return std::exchange(s_rewards, rewards); }
    // The creature power of the camp on show, which the world answers. Without it the live power is 0.
    static inline std::function<int()> LiveTumlinsPower;

    // Time and date.
    static std::string GetFormatTime(const std::optional<TimeStamp>& endTimeStamp);
    static std::string GetFormatTime(int secondsLeft, int unitCount = 2);
    static std::string GetFormatTime(TimeSpan timeSpan, int unitCount = 2);
    static void RefreshCountDownTextCache();
    static std::string GetFormatTime_BySecond_ThreeUnit(TimeSpan timeSpan);
    static std::string GetFormatTime_BySecond_TwoUnit(TimeSpan timeSpan);
    static std::string GetTimespanString_OneUnit(TimeSpan timeSpan);
    static std::string GetDateTimeOffsetStringAgo(DateTimeOffset dateTimeOffset);
    static bool TryParseTimeStampToDateTimeOffest(const std::string& text, DateTimeOffset& result);
    static bool TryToDateTimeOffse(const std::string& text, DateTimeOffset& result);
    static bool IsDateTimeToday(DateTime dateTime);
    static bool IsDateTimeOffsetToday(DateTimeOffset dateTimeOffset);
    static bool IsDateTimeToday_ServerUtc(DateTime dateTime, DateTime serverUtc);
    // Weeks start on Monday.
    static bool IsInSameWeek(DateTime oldDateTime, DateTime newDateTime);

    // Reward names.
    static RewardNameType JustifyRewardType(const std::string& name);
    static bool IsRewardNamePrefab(const std::string& name, std::string& prefabName);
    // Whether the name is of an object that the board can hold.
    static bool IsObjectName(const std::string& name) { return s_rewards && s_rewards->IsObject(name); }
    static std::string GetCurrencyPrefabByCurrencyID(CurrencyID currencyID);
    static std::string GetGiftRewardShowPrefabName(const std::string& name);
    static std::string GetGiftRewardShowCount(const std::string& name, int num);
    // The name of the object of the template `prefabName` for a reward of an object.
    static std::string GetCurrencyNameOrPrefabName(const std::string& name, const std::string& prefabName);
    static std::string TryGetSeasonItemNowPrefab(const std::string& oldName);
    static bool TryToGiftReward(const std::string& json, std::vector<GiftReward>& rewardList);

    // Unlocks the head icon "Head_Icon_vip1" or "Head_Icon_vip2".
    static void GrantVipHeadIcon(const std::string& name);
    // Reward giving. Counters are credited at once; objects come in one orb, here or when the camp is next ready.
    static void GiveReward_WithTip(const std::string& tipName, const std::string& prefabName, int num,
                                   EnumEconEarnType earnType, bool giveInCurrentLevel = false);
    static void GiveReward_WithTip(const std::string& tipName, const std::vector<GiftReward>& rewardList,
                                   EnumEconEarnType earnType, bool giveInCurrentLevel = false,
                                   bool showRewardPanel = true);
    static void GiveReward_WithTip(const std::string& tipName, std::span<const RewardLine> rewardItems,
                                   EnumEconEarnType earnType, bool giveInCurrentLevel = false,
                                   bool showRewardPanel = true);
    static void GiveRewardDirectly(const std::string& tipName, const std::vector<GiftReward>& rewardList,
                                   bool isLockCamera = false);
    static std::vector<GiftRewardContainer> TryGetGiveRewardInGarden_WithTip();
    static void TryGiveRewardInGarden();
    static void GiveRewardInCurrentLevel_ByNameCount(const std::string& name, int count, bool showTip = true);
    static void GiveRewardInGarden_ByNameCount(const std::string& name, int count, EnumEconEarnType earnType,
                                               bool showTip = true);
    static void GiveReward(const RewardLine& rewardItem);
    // A mail's gifts, `giftCount` of them, are taken by `receive` in a home area; the finish runs once it took them.
    static void GiveGiftItemInHome(size_t giftCount, const std::function<bool()>& receive, Action<> finishCB = {});
    // Credits a reward that is only a number, past any cap. False for objects, puzzle pieces and card packs.
    static bool TryCreditCurrency(RewardNameType type, int count, const std::string& reason);
    // The green "received" toast; nothing for a name that is no object.
    static void ShowReceivedTip(const std::string& prefabName);

    // Windows and looks.
    static void ShowBuffWindow(const BuffWindow& buff);
    // The window of a world object pictured in a panel; nothing for an object without a definition.
    static void ShowDrawnObjectInfoWindow(Ref<PicturedObject> drawnObject, bool hideFirstUI = false);
    // The window of an object whose definition is at hand.
    static void ShowDrawnObjectInfoWindow(const ObjectFacts& object, bool hideFirstUI = false);
    // Only for an object with creature power or a short description.
    static void ShowDrawnObjectInfoWindow(const std::string& prefabName, bool hideFirstUI = false);
    // The level line, then the creature power or the short description.
    static std::string DescribeObject(const ObjectFacts& object);
    // "Level 3", or nothing for an object without a visible level.
    static std::string GetLevelLine(const ObjectFacts& object);
    static std::string GetUIBtnSpriteName(UIBtnType btnType);
    // The type whose sprite that is; Green for a name of none.
    static UIBtnType GetUIBtnTypeOfSprite(const std::string& spriteName);
    static Color GetUIBtnLabelEffectColor(UIBtnType btnType);
    // The title of a shop card by the first tag of its pack.
    static std::string GetLocalTitle(const std::string& firstTag);
    static void AddFollowArrow(Ref<SceneObject> animObj);
    static void RemoveFollowArrow();

    // Scroll views. A value of 0 is the start of the content and 1 its end.
    static void ScrollViewMoveToValueWithSpring(Ref<ScrollView> scrollView, float xValue, float yValue,
                                                float strength = 8);
    static float CalculateScrollX_ForSortByGrid(Ref<ScrollView> scrollView, int currentCardIndex, int cardCount,
                                                float cardWidth, float cardEmpty = 0);
    static void UIScrollViewCenterOnTarget(Ref<ScrollView> scrollView, Ref<SceneObject> target, float strength = 8,
                                           Action<> finishCB = {});
    static void UIScrollViewCenterOnTargetWorldPosition(Ref<ScrollView> scrollView, Vec3 targetWorldPos,
                                                        float strength = 8, Action<> finishCB = {});
    static void ResetPanelSize(Ref<Widget> panel, float x, float y, float width, float height);
    static bool JustifyUI_InUp(Ref<Widget> panel, Ref<SceneObject> uitran);

    // Stills the idle motion of an object pictured in a panel.
    static void RemoveAnimTween(Ref<Component> drawnObject);
    // Textures and sprites are both pictures, whole and centred.
    static Picture Texture2DToSprite(const Picture& texture) { return texture; }
    static Picture GetProfileTexture(const std::string& profile);
    static int GetHomeTumlinsPower();
    static Vec2 Bezier(Vec2 p0, Vec2 p1, Vec2 p2, float t);

    static inline Ref<Oxa::UI::UIBase> LastFollowObj;

private:
    static inline Ref<SceneObject> s_followTarget;
    static inline const Rewards* s_rewards = nullptr;
    // Names the answers above as needed by every full start-up.
    static const bool s_rewardsNeeded;
};
