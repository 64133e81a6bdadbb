/*
 * Hands out rewards by name. Counters such as currencies are credited at once, while objects for
 * the board are dropped in an orb or, when the player is in neither a home area nor a level that
 * takes them, written as text to CampKeys. TryGiveRewardInGarden later reads that text back and
 * drops the objects in a home area. The GiveReward_WithTip overloads lead to the one that takes a
 * vector, and the two ByNameCount methods share GiveByNameCount. Whatever touches objects goes
 * through s_rewards, which may be null; objects then count as unknown and are passed over.
 */
#include "game/ui/helpers/UIGlobal.h"

#include "game/core/data/CurrencyWallet.h"
#include "game/core/play/PlayState.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"

namespace {

// Holds "tip:name,count|name,count" entries, joined by ";".
constexpr const char* kPendingGiftsKey = "PlayerPrefs_GiveRewardInGarden";
constexpr std::string_view kProfileFramePrefix = "Head_Icon_";

// A null rewards makes every name unknown, so callers that have passed this test may use the
// pointer without another check.
bool IsObject(const UIGlobal::Rewards* rewards, const std::string& name) {
    return rewards && rewards->IsObject(name);
}

// JustifyRewardType answers Prefab for any name it does not know, so the type alone proves nothing
// and IsObject has to confirm it. Head icons would come out as Prefab too; the prefix keeps them
// off the board. Card packs count as board objects here, although GiveByNameCount opens them
// instead.
bool IsBoardObject(const UIGlobal::Rewards* rewards, const GiftReward& reward) {
    const RewardNameType type = UIGlobal::JustifyRewardType(reward.name);
    return (type == RewardNameType::Prefab || type == RewardNameType::CollectCardPackage) &&
           !reward.name.starts_with(kProfileFramePrefix) && IsObject(rewards, reward.name);
}

std::vector<GiftReward> BoardObjects(const UIGlobal::Rewards* rewards, const std::vector<GiftReward>& list) {
    return Lists::Where(list, [rewards](const GiftReward& reward) { return IsBoardObject(rewards, reward); });
}

// Writes the whole list over the old one, so a caller that adds an entry must read the stored ones
// first. A tip may keep its "|" and ",", because the reader cuts at ":" before it looks for those.
void StorePendingGifts(const std::vector<GiftRewardContainer>& pending) {
    const auto write = [](const GiftRewardContainer& entry) {
        const auto items = Lists::Select(entry.rewardList,
                                         [](const GiftReward& reward) { return Concat(reward.name, ",", reward.num); });
        // The format has no escapes, so a tip's separators become their full-width likenesses.
        return Text::Replace(Text::Replace(entry.tipName, ":", "："), ";", "；") + ":" + Text::Join("|", items);
    };
    // An empty list removes the key instead of leaving an empty text behind.
    if (pending.empty())
        CampKeys::DeleteKey(kPendingGiftsKey);
    else
        CampKeys::SetString(kPendingGiftsKey, Text::Join(";", Lists::Select(pending, write)));
}

// Returns false for what is not a counter, such as an object, a card pack or puzzle pieces, and
// the caller must then give it another way. Gems are granted here because this Grant takes the
// earn type itself; TryCreditCurrency passes on only its name as text.
bool TryCreditEarned(const std::string& name, int count, EnumEconEarnType earnType) {
    const RewardNameType type = UIGlobal::JustifyRewardType(name);
    if (type != RewardNameType::Gems)
        return UIGlobal::TryCreditCurrency(type, count, EnumName(earnType));
    CurrencyWallet::Grant(CurrencyID::Premium, count, earnType);
    return true;
}

void GiveByNameCount(const UIGlobal::Rewards* rewards, const std::string& name, int count, EnumEconEarnType earnType,
                     bool dropHere, bool showTip) {
    // The last test does the crediting: it runs only for a positive count and a name that is not
    // empty, and a true result means that the reward is already given.
    if (count < 1 || name.empty() || TryCreditEarned(name, count, earnType))
        return;
    if (UIGlobal::JustifyRewardType(name) == RewardNameType::CollectCardPackage) {
        if (rewards)
            rewards->OpenCardPacks(name, count);
        return;
    }
    // This also stops a null rewards, which the call below relies on.
    if (!IsObject(rewards, name))
        return;

    rewards->DropObjects(name, count, dropHere);
    AudioManager::Play(AudioManager::SFX_VictoryChest_TapCollect);
    if (showTip)
        UIGlobal::ShowReceivedTip(name);
}

} // namespace

void UIGlobal::GiveReward_WithTip(const std::string& tipName, const std::string& prefabName, int num,
                                  EnumEconEarnType earnType, bool giveInCurrentLevel) {
    GiveReward_WithTip(tipName, std::vector{GiftReward{prefabName, num}}, earnType, giveInCurrentLevel, true);
}

// A head icon is saved with the purchase or the reward that gave it, never apart from it; a save of an older version
// kept it in the key/value store.
void UIGlobal::GrantVipHeadIcon(const std::string& name) {
    // The last character of the name picks the key: "Head_Icon_vip2" sets "SpecialHeadIcon_vip_2".
    // The name must not be empty.
    CampKeys::SetBool(Concat("SpecialHeadIcon_vip_", name.back()), true);
    SaveSet::Request(0);
}

void UIGlobal::GiveReward_WithTip(const std::string& tipName, std::span<const RewardLine> rewardItems,
                                  EnumEconEarnType earnType, bool giveInCurrentLevel, bool showRewardPanel) {
    const auto gifts =
        Lists::Select(rewardItems, [](const RewardLine& item) { return GiftReward{item.prefabName, item.count}; });
    GiveReward_WithTip(tipName, gifts, earnType, giveInCurrentLevel, showRewardPanel);
}

// Works in two passes over the same list. The first gives what is not a board object; the second
// picks out the board objects and drops or stores them. An object passes through the first without
// effect, since TryCreditEarned returns false for it and the result is not needed.
void UIGlobal::GiveReward_WithTip(const std::string& tipName, const std::vector<GiftReward>& rewardList,
                                  EnumEconEarnType earnType, bool giveInCurrentLevel, bool showRewardPanel) {
    if (rewardList.empty())
        return;
    for (const GiftReward& reward : rewardList) {
        if (JustifyRewardType(reward.name) == RewardNameType::Puzzle_pieces) {
            if (s_rewards)
                s_rewards->GivePuzzlePieces(reward);
        } else if (reward.name == "Head_Icon_vip1" || reward.name == "Head_Icon_vip2")
            GrantVipHeadIcon(reward.name);
        else
            TryCreditEarned(reward.name, reward.num, earnType);
    }

    // Only the objects depend on the place; currencies and pieces were given above wherever the
    // player is.
    if (const auto objects = BoardObjects(s_rewards, rewardList); giveInCurrentLevel || PlayState::InAHomeArea()) {
        GiveRewardDirectly(tipName, objects);
    } else if (!objects.empty()) {
        // The stored list is read, extended and written back whole, so gifts that already wait
        // keep their place ahead of the new one.
        auto pending = TryGetGiveRewardInGarden_WithTip();
        pending.push_back({objects, tipName});
        StorePendingGifts(pending);
    }

    // The panel lists the full rewardList, including objects that were only stored for later.
    if (showRewardPanel) {
        AudioManager::Play(AudioManager::SFX_VictoryChest_TapCollect);
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_RewardsPanel>(0, rewardList, UIShowLayer::PopupFront, tipName));
    }
}

void UIGlobal::GiveRewardDirectly(const std::string& tipName, const std::vector<GiftReward>& rewardList,
                                  bool isLockCamera) {
    // Filters again because the list may come from any caller. With a null s_rewards nothing
    // passes the filter, so the call below is reached only when it is set. A list whose counts are
    // all zero or less drops no orb.
    const std::vector<GiftReward> objects = BoardObjects(s_rewards, rewardList);
    if (Lists::Any(objects, [](const GiftReward& reward) { return reward.num > 0; }))
        s_rewards->DropOrb(tipName, objects, isLockCamera);
}

// Reads what StorePendingGifts wrote: "Gift:Crate,2|Box,1" becomes one container with the tip
// "Gift" and the items "Crate,2" and "Box,1". It changes nothing in the store.
std::vector<GiftRewardContainer> UIGlobal::TryGetGiveRewardInGarden_WithTip() {
    std::vector<GiftRewardContainer> pending;
    for (const std::string& entry :
         Text::Split(CampKeys::GetString(kPendingGiftsKey, "", CampKeys::From::KeyValueStore), ';')) {
        // An entry without exactly one ":" is skipped, which covers an empty one too.
        const auto halves = Text::Split(entry, ':');
        if (halves.size() != 2)
            continue;
        GiftRewardContainer gifts{{}, halves[0]};
        for (const std::string& item : Text::Split(halves[1], '|')) {
            if (const auto reward = s_rewards ? s_rewards->ParseReward(item) : std::nullopt)
                gifts.rewardList.push_back(*reward);
        }
        // An entry whose items all failed to parse is left out, so each container returned holds
        // at least one reward.
        if (!gifts.rewardList.empty())
            pending.push_back(gifts);
    }
    return pending;
}

void UIGlobal::TryGiveRewardInGarden() {
    if (!PlayState::InAHomeArea())
        return;
    // Each entry leaves the store as it is given, so that a failure cannot give it twice.
    for (auto pending = TryGetGiveRewardInGarden_WithTip(); !pending.empty(); StorePendingGifts(pending)) {
        GiveRewardDirectly(pending.front().tipName, pending.front().rewardList);
        pending.erase(pending.begin());
    }
}

void UIGlobal::GiveRewardInCurrentLevel_ByNameCount(const std::string& name, int count, bool showTip) {
    GiveByNameCount(s_rewards, name, count, EnumEconEarnType::EVENT_GLOABL, true, showTip);
}

// Outside a home area the call still goes ahead, with dropHere false; it does not use the list of
// pending gifts.
void UIGlobal::GiveRewardInGarden_ByNameCount(const std::string& name, int count, EnumEconEarnType earnType,
                                              bool showTip) {
    GiveByNameCount(s_rewards, name, count, earnType, PlayState::InAHomeArea(), showTip);
}

void UIGlobal::GiveReward(const RewardLine& rewardItem) {
    if (!s_rewards)
        return;
    s_rewards->ReceiveInHome(rewardItem);
    ShowReceivedTip(rewardItem.prefabName);
}

// The callback receive does the giving and is called only in a home area; finishCB runs only after
// it returned true. The count is merely tested for zero.
void UIGlobal::GiveGiftItemInHome(size_t giftCount, const std::function<bool()>& receive, Action<> finishCB) {
    if (giftCount == 0 || !receive)
        Log::Error("gift list is null or gift count is zero");
    else if (PlayState::InAHomeArea() && receive())
        finishCB();
}

// A name without a display name shows no tip.
void UIGlobal::ShowReceivedTip(const std::string& prefabName) {
    if (const auto name = s_rewards ? s_rewards->ObjectDisplayName(prefabName) : std::nullopt)
        Toast::ShowTip(Format(ScriptLocalization::Get("SceneUI/Receive_Reward"), *name), InfoTextColorID::Green);
}
