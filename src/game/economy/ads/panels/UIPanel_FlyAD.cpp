/*
 * Offers an ad for the reward of a flying object, with rewards, ad tag and daily counts chosen by
 * the area the player is in. OnRefresh picks the reward and stores its index on the object, so the
 * same object keeps the same offer. The ad starts from the button or, where allowed, by itself
 * after a countdown, and both ways end in CompletedAD. That method pays once, tells FlyADSystem
 * which kind of reward was paid, removes the object and hides the panel.
 */
#include "game/economy/ads/panels/UIPanel_FlyAD.h"

#include "game/core/play/PlayState.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/ads/UIPanelData_FlyAD.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL("Kivo/UIPanel_FlyAD", UIPanel_FlyAD);

namespace {

// A single entry needs no draw. Otherwise the high end passed to range must be excluded, since the
// result is used as an index below count.
int PickAmong(int count, const std::function<int(int, int)>& range) {
    return count == 1 ? 0 : range(0, count);
}

// A count of one is left unlabelled; two gives "x2".
std::string ShownCount(int count) {
    return count >= 2 ? Format("x{0}", count) : "";
}

} // namespace

void UIPanel_FlyAD::Build(PanelBuilder<UIPanel_FlyAD>& ui) {
    auto body = ui.Dialog("Script/RV_Float_Title", &UIPanel_FlyAD::Close, 900);
    ui->label_Title = ui.Find("Container/Title");
    ui->label_Desc = body.Text("Script/RV_Float_Body", "Desc");
    auto grid = body.Row("Rewards").Gap(24);
    ui->uiGrid = grid;
    ui->rewardSlots.Build(grid, kSlots,
                          {.slot = 180, .icon = 140, .countSize = 34, .countRight = 12, .countBottom = 8});
    ui->label_CountDown = body.Small("", "CountDown");
    auto watch =
        body.Button("Watch", "Script/RV_Watch", &UIPanel_FlyAD::OnWatchAdBtnClick, ButtonStyle::Blue).MinSize(380, 0);
    watch.Image("AdIcon", "Icon_Ad", 48).At(-135, 0);
}

void UIPanel_FlyAD::InitPanel() {
    PopupUIBase::InitPanel();
    // A tap on the mask outside the dialog closes it just as the close button does.
    SetMaskAction(&UIPanel_FlyAD::Close);
}

void UIPanel_FlyAD::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_FlyAD>();
    // Without a record, or with the marker for no object, the panel works with no object: it
    // offers the first reward and has nothing to remove afterwards.
    const bool named = record && record->balloonGuid != DrawnObject::k_NO_GUID;
    drawnObject = named ? DrawnObject::TryGetFromGuidMap(record->balloonGuid) : Ref<DrawnObject>();
}

// The home area is tested first, then the event area, and what remains counts as a normal level.
// The tag is worked out from the current play state at each call and isn't stored.
ADTag UIPanel_FlyAD::AreaTag() {
    if (PlayState::InAHomeArea())
        return ADTag::FlyAD_Garden;
    return PlayState::InAnEventArea() ? ADTag::FlyAD_Event : ADTag::FlyAD_Level;
}

Shared<FlyADSystem::FlyADData> UIPanel_FlyAD::AreaData() {
    const Ref<FlyADSystem> system = FlyADSystem::Instance();
    // Follows AreaTag, so the reward data and the tag sent with the ad come from the same
    // decision.
    switch (AreaTag()) {
    case ADTag::FlyAD_Garden: return system->flyADData_InGarden;
    case ADTag::FlyAD_Event: return system->flyADData_InEvent;
    default: return system->flyADData_InNormalLevel;
    }
}

// Returns one index over both lists, normal rewards first and gems after them. With 3 normal
// rewards, 2 gem rewards and a gemProbability of 20, a draw of 19 gives a gem index of 3 or 4, and
// a draw of 20 gives a normal index of 0 to 2. RewardAt undoes this numbering, so the two must
// change together. The random source is a parameter, which lets a caller supply fixed draws.
int UIPanel_FlyAD::ChooseRewardIndex(const FlyADData& data, std::optional<int> areaCount,
                                     const std::function<int(int, int)>& range) {
    const int normals = data.rewardItemsList ? Lists::Count(*data.rewardItemsList) : 0;
    if (normals == 0)
        return 0;
    // Without gem rewards to offer, the offer is always a normal one: a gem offer would pay nothing.
    const int gems = data.rewardGemList ? Lists::Count(*data.rewardGemList) : 0;
    if (!data.rewardGemList || gems == 0)
        return PickAmong(normals, range);
    const int draw = range(0, 100);
    // No count means no daily limit. Once the count reaches the limit, the draw no longer matters
    // and the offer comes from the gems.
    const bool belowLimit = !areaCount || *areaCount < data.limitCountOneDay;
    if (draw >= data.gemProbability && belowLimit)
        return PickAmong(normals, range);
    return normals == 1 ? 1 : normals + range(0, gems);
}

// With 3 normal and 2 gem rewards, index 4 is the second gem reward, and 5 or a negative index
// gives null. The pointer leads into data's own lists, so it is valid only as long as they are
// unchanged.
const FlyADSystem::FlyADData::Rewards* UIPanel_FlyAD::RewardAt(const FlyADData& data, int index) {
    const int normals = data.rewardItemsList ? Lists::Count(*data.rewardItemsList) : 0;
    if (index >= 0 && index < normals)
        return &(*data.rewardItemsList)[index];
    const int gem = index - normals;
    if (data.rewardGemList && gem >= 0 && gem < Lists::Count(*data.rewardGemList))
        return &(*data.rewardGemList)[gem];
    return nullptr;
}

std::string UIPanel_FlyAD::ChangeName(const std::string& name) {
    std::string changed = ZoEventManager::AutoChangeEventReward(name);
    // The placeholder is filled in the original name, replacing the result from above. An icon
    // prefix of "Icon_Pirate" is cut after its last underscore, so "Event_{0}_Chest" becomes
    // "Event_Pirate_Chest"; a prefix without an underscore is used whole.
    if (Text::Contains(name, "Event_{0}")) {
        const Shared<ZoEventDefinition> event = ZoEventManager::GetCurrentEvent();
        const std::string prefix = event ? event->GetIconPrefix() : "";
        const size_t cut = prefix.rfind('_');
        changed = Text::Replace(name, "{0}", cut == std::string::npos ? prefix : prefix.substr(cut + 1));
    }
    return changed;
}

void UIPanel_FlyAD::OnRefresh() {
    flyADData = AreaData();
    label_Title->SetText(ScriptLocalization::Get("Script/RV_Float_Title"));
    label_Desc->SetText(ScriptLocalization::Get("Script/RV_Float_Body"));
    // Cleared first, so an area without data or an index without a reward can't leave the previous
    // offer to be paid.
    currentReward.clear();
    if (!flyADData) {
        for (const Ref<SceneObject>& item : rewardSlots.itemsArray)
            item->SetActive(false);
        return;
    }
    if (!drawnObject) {
        rewardIndex = 0;
    } else if (drawnObject->flyADRewardIndex >= 0) {
        // An index of zero or more was drawn at an earlier opening. Reusing it means closing and
        // reopening the panel can't draw a better reward.
        rewardIndex = drawnObject->flyADRewardIndex;
    } else {
        const Ref<FlyADSystem> system = FlyADSystem::Instance();
        // Stays unset in a normal level, which ChooseRewardIndex takes as having no daily limit.
        std::optional<int> areaCount;
        if (AreaTag() == ADTag::FlyAD_Garden)
            areaCount = system->TodayWatchCountInGarden;
        else if (AreaTag() == ADTag::FlyAD_Event)
            areaCount = system->TodayWatchCountInEvent;
        rewardIndex =
            ChooseRewardIndex(*flyADData, areaCount, [](int low, int high) { return Random::Range(low, high); });
        drawnObject->flyADRewardIndex = rewardIndex;
    }
    // Copied, so the offer shown and paid no longer depends on the system's lists.
    if (const FlyADData::Rewards* rewards = RewardAt(*flyADData, rewardIndex))
        currentReward = *rewards;
    // Names are changed for the icons only; currentReward keeps the raw names, which CompletedAD
    // changes itself where it needs to.
    rewardSlots.Show(currentReward, [](const RewardLine& item) {
        return AdRewardSlots::Shown{UIGlobal::GetGiftRewardShowPrefabName(ChangeName(item.prefabName)),
                                    ShownCount(item.count)};
    });
}

void UIPanel_FlyAD::OnEnable() {
    PopupUIBase::OnEnable();
    StartRoutine(AutoAdCountdown(), "AutoAdCountdown");
}

void UIPanel_FlyAD::OnDisable() {
    // Stopped when the panel is disabled, so that no ad starts by itself after the panel is gone.
    StopRoutine("AutoAdCountdown");
    PopupUIBase::OnDisable();
}

Routine UIPanel_FlyAD::AutoAdCountdown() {
    label_CountDown->SetText("");
    // This remote setting turns the automatic ad off at the value 9; the button still works.
    if (ZentaSdk::Instance()->GetRemoteConfigInt("ri_opt_in") == 9)
        co_return;
    co_await NextFrame();
    // Without a rewarded interstitial to show, there is no countdown that would end in nothing.
    if (!AdManager::CanShowAD_RewardedInterstitial())
        co_return;
    // Each number stays for one real second: a start of 3 shows 3, 2 and 1, and the ad follows
    // after three seconds.
    for (int count = kAutoAdSeconds; count >= 1; --count) {
        label_CountDown->SetText(
            Text::Replace(ScriptLocalization::Get("Script/Dialog_AutoToAd_Play"), "{0}", ToText(count)));
        co_await RealSeconds(1);
    }
    // The two ways to an ad are told apart in the analytics: "ri" here and "reward" from the
    // button.
    ZoAnalyticsHelper::FlyADEvent_WatchAD("ri");
    AdManager::PlayInterstitial(AreaTag(), Bind(this, &UIPanel_FlyAD::CompletedAD));
}

void UIPanel_FlyAD::OnWatchAdBtnClick() {
    if (!flyADData || IsClosing())
        return;
    // The countdown is stopped before the ad is asked for, or it could run out and start a second
    // one.
    StopRoutine("AutoAdCountdown");
    label_CountDown->SetText("");
    ZoAnalyticsHelper::FlyADEvent_WatchAD("reward");
    const std::string rewardText = Text::Join(";", Lists::Select(currentReward, [](const RewardLine& item) {
                                                  return Concat(item.prefabName, ',', item.count);
                                              }));
    // With no ad ready the offer is remembered, and made again by the notice bar once one has loaded.
    AdManager::PlayAd(AreaTag(), rewardText, drawnObject ? ToText(drawnObject->GUID()) : "",
                      Bind(this, &UIPanel_FlyAD::CompletedAD));
}

void UIPanel_FlyAD::CompletedAD() {
    // The flag is set by the first call that gets past the data checks, so a later callback pays
    // nothing even if both kinds of ad complete.
    if (!flyADData || !flyADData->rewardItemsList || std::exchange(m_paid, true))
        return;
    const Ref<FlyADSystem> system = FlyADSystem::Instance();
    // Indexes below the number of normal rewards are normal and the others are gems, as numbered
    // by ChooseRewardIndex. This decides which callback the system gets.
    const bool normal = rewardIndex < Lists::Count(*flyADData->rewardItemsList);
    // An empty reward still closes the offer, but isn't reported to the system as a watch.
    const bool paysSomething = !currentReward.empty();
    switch (AreaTag()) {
    case ADTag::FlyAD_Garden:
        UIGlobal::GiveReward_WithTip(AdManager::AdRewardTip(), currentReward, EnumEconEarnType::AD_FLY, false, true);
        if (paysSomething)
            normal ? system->OnWatchGardenADCB() : system->OnWatchGardenGemADCB();
        break;
    case ADTag::FlyAD_Event: {
        // Event names may hold a placeholder, so they are made real before payment, by the same
        // ChangeName that chose the icons.
        const FlyADData::Rewards renamed = Lists::Select(
            currentReward, [](const RewardLine& item) { return RewardLine{ChangeName(item.prefabName), item.count}; });
        UIGlobal::GiveReward_WithTip(AdManager::AdRewardTip(), renamed, EnumEconEarnType::AD_FLY, true, true);
        if (paysSomething)
            normal ? system->OnWatchEventLevelADCB() : system->OnWatchEventLevelGemADCB();
        break;
    }
    default:
        UIGlobal::GiveReward_WithTip(AdManager::AdRewardTip(), currentReward, EnumEconEarnType::AD_FLY, false, true);
        if (paysSomething)
            system->OnWatchNormalLevelADCB();
        break;
    }
    if (drawnObject)
        drawnObject->DestroyDrawnObject(DeathReasonID::Tapped);
    UIManager::Instance()->HideUI(this);
}

void UIPanel_FlyAD::Close() {
    // A hide already under way isn't started again, as when the mask and the close button are
    // tapped in quick succession.
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}
