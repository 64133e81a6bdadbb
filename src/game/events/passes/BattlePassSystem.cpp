/*
 * Serves the battle pass's entry and its track panel: it judges the state of reward slots, prices
 * and carries out a level skip, and picks the task's icon. It holds no progress of its own but
 * reads and changes the BattlePassActivity instance. Changes travel outward as events: OnEntryDue,
 * OnEntryChanged and OnProgressLabelDue for the entry, OnTrackNews for the open track. A skip sets
 * the level and saves before it raises the news, so listeners read the new state.
 */
#include "game/events/passes/BattlePassSystem.h"

#include "engine/animation/ClipAnimator.h"
#include "game/economy/spend/Spend.h"

#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassData.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"

namespace {

using IconType = BattlePassSystem::BattlePassIconType;

// IconType::None has no row here, so looking it up reports failure.
constexpr std::pair<IconType, const char*> kTaskIcons[] = {
    {IconType::HarvestAny, "GoldPassIcon1"},        {IconType::CreateStar, "GoldPassIcon3"},
    {IconType::VorivAny, "GoldPassIcon7"},          {IconType::VorivEggOrTumlin, "GoldPassIcon5"},
    {IconType::HarvestFromFlower, "GoldPassIcon2"}, {IconType::HealDeadland, "GoldPassIcon4"},
    {IconType::VorivFlower, "GoldPassIcon6"},
};

Ref<BattlePassActivity> Pass() {
    return BattlePassActivity::Instance();
}

} // namespace

void BattlePassSystem::InitSystem() {
    isInit = true;
}

void BattlePassSystem::ShowOrHideSystem() {
    OnEntryDue.Raise(*this);
}

void BattlePassSystem::RefreshBattlePassContainer() {
    // Play goes on behind the open track: its cards follow each count and level, so that the skip shows what it costs.
    OnTrackNews.Raise(TrackNews::CardStates);
    OnEntryChanged.Raise(*this);
}

Ref<ClipAnimator> BattlePassSystem::AddProgressAnimation(const UiNode& entry) {
    using enum Clip::Property;
    const Ref<ClipAnimator> animator = entry.Add<ClipAnimator>();
    // The clip lasts 0.4 seconds. The icon peaks at 1.18 after 0.15 seconds and the label at 1.3
    // after 0.2, and both are back at scale 1 when it ends.
    animator->clips[kProgressClip] = {
        0.4f,
        {{"Icon", Scale, {{0, 1}, {0.15f, 1.18f}, {0.4f, 1}}}, {"Label", Scale, {{0, 1}, {0.2f, 1.3f}, {0.4f, 1}}}}};
    // The check on the clip's name keeps other clips on this animator from rewriting the label.
    animator->completed.Add(animator, [](const std::string& clip) {
        if (clip == kProgressClip)
            UI_MainPanel_BattleIconTween::SetProgressLabel();
    });
    return animator;
}

void UI_MainPanel_BattleIconTween::SetProgressLabel() {
    BattlePassSystem::OnProgressLabelDue.Raise();
}

BattlePassSystem::BattlePassIconType BattlePassSystem::GetCurrentTaskIconType() const {
    return Pass()->GetCurrentTaskIconType();
}

bool BattlePassSystem::GetCurrentTaskIconSpriteName(BattlePassIconType iconType, std::string& spriteName) {
    for (const auto& [type, sprite] : kTaskIcons) {
        if (type == iconType) {
            spriteName = sprite;
            return true;
        }
    }
    // The name is cleared on failure, so a caller that reuses its string does not keep the
    // previous icon.
    spriteName.clear();
    return false;
}

BattlePassRewardState BattlePassSystem::JudgeLevelRewardCanCollect(int level, bool isUp) const {
    const auto pass = Pass();
    // The level is tested before the pass, so at level 10 a paid slot of level 12 answers
    // InsufficientLevel even without a pass. Lock therefore means that the level is reached and
    // the pass is missing.
    if (pass->m_curentLevel < level)
        return BattlePassRewardState::InsufficientLevel;
    if (isUp && !pass->HoldsPass())
        return BattlePassRewardState::Lock;
    const bool claimed = isUp ? pass->GetReceivePayState(level) : pass->GetReceiveNormalState(level);
    return claimed ? BattlePassRewardState::AlreadyOpened : BattlePassRewardState::Ready;
}

BattlePassRewardState BattlePassSystem::JudgeLastRewardCanPay(bool isUp) const {
    const auto pass = Pass();
    // The last cards open at LEVEL_MAX. Below it the answer is Lock, not the InsufficientLevel
    // that ordinary levels give.
    if (pass->m_curentLevel < BattlePassData::LEVEL_MAX)
        return BattlePassRewardState::Lock;
    if (!isUp)
        return pass->LastPayCardHasPaid_Normal ? BattlePassRewardState::AlreadyOpened : BattlePassRewardState::Ready;
    if (!pass->HoldsPass())
        return BattlePassRewardState::Lock;
    return pass->LastPayCardHasPaid_Pay ? BattlePassRewardState::AlreadyOpened : BattlePassRewardState::Ready;
}

int BattlePassSystem::GetCurrentRewardCount() const {
    return Pass()->GetReceivePayStateCount();
}

// Computed in single precision and rounded half to even, so that 112.5 costs 112 and 97.5 costs 98.
int BattlePassSystem::SkipCost(int doneSoFar, int total) {
    // This also keeps the division below from a zero total.
    if (total < 1)
        return 0;
    // With 1 of 16 done, 0.9375 of 120 is 112.5 and rounds to 112; with 3 of 16 done, 97.5 rounds
    // to 98.
    const float left = 1.0f - float(doneSoFar) / float(total);
    return int(std::nearbyint(left * float(kSkipCostForWholeLevel)));
}

void BattlePassSystem::SkipCurrentLevel() {
    const auto pass = Pass();
    // The clamp holds the level at LEVEL_MAX, so a skip from level 30 sets 30 again.
    const int level = std::clamp(pass->m_curentLevel + 1, 0, BattlePassData::LEVEL_MAX);
    pass->SetLevel(level);
    pass->SaveData();
    ZoAnalyticsHelper::BattlePassEvent_skipLevel(level);
    OnTrackNews.Raise(TrackNews::DataAndPlace);
}

void BattlePassSystem::ScrollToCurrentLevel() {
    // The scroll is requested just when the track is the first panel.
    if (!UIManager::Instance()->IsFirstUI(kPanelKey))
        return;
    OnTrackNews.Raise(TrackNews::Place);
}

void BattlePassSystem::ClickBattlePassBtn() {
    UIManager::Instance()->OpenUIPanel(kPanelKey, UIShowLayer::Normal, ShowUIType::AddFirst);
}

// The cost is used as given and not worked out again, so the caller has to pass the current
// SkipCost.
bool BattlePassSystem::BuySkipLevel(int cost) {
    return Spend{.cost = cost,
                 .reason = "battlePassSkipTask",
                 .grant =
                     [this] {
                         SkipCurrentLevel();
                         return true;
                     }}
        .Make();
}
