#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/data/GiftReward.h"
#include "game/core/time/TimeStamp.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIEnums.h"

class DrawnObject;
class MatchObjectDefinition;
class PremiumCurrencyPackDefinition;
class RewardItem;
class RewardItemBuff;
class TimeStamp;
struct Mail_Reward;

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
    static std::string GetCurrencyPrefabByCurrencyID(CurrencyID currencyID);
    static std::string GetGiftRewardShowPrefabName(const std::string& name);
    static std::string GetGiftRewardShowCount(const std::string& name, int num);
    static std::string GetCurrencyNameOrPrefabName(const std::string& name,
                                                   const Shared<MatchObjectDefinition>& definition);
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
    static void GiveReward_WithTip(const std::string& tipName, const std::vector<Shared<RewardItem>>& rewardItems,
                                   EnumEconEarnType earnType, bool giveInCurrentLevel = false,
                                   bool showRewardPanel = true);
    static void GiveRewardDirectly(const std::string& tipName, const std::vector<GiftReward>& rewardList,
                                   bool isLockCamera = false);
    static std::vector<GiftRewardContainer> TryGetGiveRewardInGarden_WithTip();
    static void TryGiveRewardInGarden();
    static void GiveRewardInCurrentLevel_ByNameCount(const std::string& name, int count, bool showTip = true);
    static void GiveRewardInGarden_ByNameCount(const std::string& name, int count, EnumEconEarnType earnType,
                                               bool showTip = true);
    static void GiveReward(const Shared<RewardItem>& rewardItem);
    static void GiveGiftItemInHome(const Shared<Mail_Reward>& mailReward, Action<> finishCB = {});
    // Credits a reward that is only a number, past any cap. False for objects, puzzle pieces and card packs.
    static bool TryCreditCurrency(RewardNameType type, int count, const std::string& reason);
    // The green "received" toast; nothing for a name that is no object.
    static void ShowReceivedTip(const std::string& prefabName);

    // Windows and looks.
    static void ShowBuffWindow(const Shared<RewardItemBuff>& rewardItemBuff);
    static void ShowDrawnObjectInfoWindow(Ref<DrawnObject> drawnObject, bool hideFirstUI = false);
    static void ShowDrawnObjectInfoWindow(const Shared<MatchObjectDefinition>& definition, bool hideFirstUI = false);
    static void ShowDrawnObjectInfoWindow(const std::string& prefabName, bool hideFirstUI = false);
    // The level line, then the creature power or the short description.
    static std::string DescribeObject(const Shared<MatchObjectDefinition>& definition);
    // "Level 3", or nothing for an object without a visible level.
    static std::string GetLevelLine(const Shared<MatchObjectDefinition>& definition);
    static std::string GetUIBtnSpriteName(UIBtnType btnType);
    // The type whose sprite that is; Green for a name of none.
    static UIBtnType GetUIBtnTypeOfSprite(const std::string& spriteName);
    static Color GetUIBtnLabelEffectColor(UIBtnType btnType);
    static std::string GetLocalTitle(const Shared<PremiumCurrencyPackDefinition>& definition);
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

    static void RemoveShadows(Ref<DrawnObject> drawnObject);
    static Ref<SpriteRenderer> GetSpriteRender(Ref<DrawnObject> drawnObject);
    static void RemoveAnimTween(Ref<DrawnObject> drawnObject);
    // Textures and sprites are both pictures, whole and centred.
    static Picture Texture2DToSprite(const Picture& texture) { return texture; }
    static Picture GetProfileTexture(const std::string& profile);
    static int GetHomeTumlinsPower();
    static Vec2 Bezier(Vec2 p0, Vec2 p1, Vec2 p2, float t);

    static inline Ref<Oxa::UI::UIBase> LastFollowObj;

private:
    static inline Ref<SceneObject> s_followTarget;
};
