/*
 * Shows what one watch pays beside the bonus for a full progress bar. The open record fills the
 * panel; a finished ad raises the progress, closes the panel and pays the watch reward, while
 * collecting empties the bar and pays the bonus with the panel still open. The progress is a
 * single count in AdManager, shared by the boat and the bottles.
 */
#include "game/services/ads/UIPanel_BoatAD.h"

#include "game/core/assets/PrefabDB.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

void GiveBottleReward(const GiftReward& reward) {
    UIGlobal::GiveReward(MakeShared<RewardItem>(reward.name, reward.num));
}

// A heap of gems is labelled with what it is worth.
int ShownBonusCount(const GiftReward& bonus) {
    // Only the label changes: a bonus of one gem heap with a Strength of 50 shows 50, but its own
    // count of 1 is what gets paid. The cast drops any fraction.
    Shared<MatchObjectDefinition> gems;
    const bool isGems = Lists::Contains(PrefabDB::kPrefabNames_Gems, bonus.name) &&
                        MatchObjectDefinition::TryGetValue(bonus.name, gems);
    return isGems ? static_cast<int>(gems->Strength) : bonus.num;
}

bool IsBottleBonusEarned() {
    return AdManager::BoatADProgressCount() >= AdManager::BoatRewardTimes;
}

} // namespace

UIPanelData_BoatAD::UIPanelData_BoatAD(BoatType type, std::string title, GiftReward perWatch, GiftReward bonus,
                                       Action<> watched, std::string bottle)
    : ModalDialogDefinition("Kivo/UIPanel_BoatAD"),
      titleStr(std::move(title)),
      boatType(type),
      normalReward(std::move(perWatch)),
      totalReward(std::move(bonus)),
      finishCB(std::move(watched)),
      para(std::move(bottle)) {}

REGISTER_PANEL("Kivo/UIPanel_BoatAD", UIPanel_BoatAD);

void UIPanel_BoatAD::Build(PanelBuilder<UIPanel_BoatAD>& ui) {
    auto body = ui.TitledDialog(&UIPanel_BoatAD::ClickCloseBtnEvent, 1200);
    ui->titleLabel = ui.Find("Container/Title");
    ui->m_vessel = body.Image("Vessel", "emoji:⛵", 140);
    auto offers = body.Row("Offers").Gap(30);

    auto watch = offers.Card("Video").Size(500, 450);
    watch.Label("Caption").Term("Script/RV_Body1");
    ui->m_watchReward = GameUi::RewardSlot(watch);
    watch.Spacer();
    watch.Button("Watch", "Script/RV_ClaimButton", &UIPanel_BoatAD::ClickWatchADBtn, ButtonStyle::Blue);

    auto bonus = offers.Card("Bonus").Size(540, 450);
    bonus.Label("Caption").Term("Script/RV_Progess");
    ui->m_bonus = GameUi::RewardSlot(bonus);
    ui->slider = bonus.ProgressBar("Progress");
    bonus.Spacer();
    ui->m_collect = bonus.Button("Collect", "Script/RV_Progess_ClaimButton", &UIPanel_BoatAD::ClickCollectRewardBtn);
}

void UIPanel_BoatAD::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // A record of another type leaves `data` null, and both buttons then do nothing.
    data = definition.As<UIPanelData_BoatAD>();
    if (!data)
        return;
    titleLabel->SetText(data->titleStr);
    m_vessel->picture = data->boatType == BoatType::Bottle ? "SceneWorld_Driftingbottle" : "emoji:⛵";
    m_watchReward->SetRewardItem(data->normalReward.name, data->normalReward.num);
    m_bonus->SetRewardItem(data->totalReward.name, ShownBonusCount(data->totalReward));
    SetInfo();
}

void UIPanel_BoatAD::SetInfo() {
    // With 7 of 10 watched, the bar stands at 0.7 and reads "7/10". The count is not capped, so
    // watching on without collecting can show "11/10".
    const int watched = AdManager::BoatADProgressCount();
    slider->SetValue(static_cast<float>(watched) / AdManager::BoatRewardTimes);
    slider->label->SetText(Format("{0}/{1}", watched, AdManager::BoatRewardTimes));
    m_collect->SetInteractable(IsBottleBonusEarned());
}

void UIPanel_BoatAD::ClickWatchADBtn() {
    if (!data)
        return;
    // The reward goes along as "name,count" text with the bottle's tag, so that an offer that
    // finds no ad can be made again later.
    AdManager::PlayAd(data->boatType == BoatType::Bottle ? ADTag::BottleAD : ADTag::BoatAD,
                      Concat(data->normalReward.name, ',', data->normalReward.num), data->para,
                      Bind(this, &UIPanel_BoatAD::OnWatched));
}

void UIPanel_BoatAD::OnWatched() {
    // Taking the record out of the panel makes the payment single: a second completion finds null
    // and returns. The local reference keeps the record alive until the reward is given, after the
    // panel has been hidden.
    const Shared<UIPanelData_BoatAD> offer = std::exchange(data, nullptr);
    if (!offer)
        return;
    offer->finishCB();
    AdManager::SetBoatADProgressCount(AdManager::BoatADProgressCount() + 1);
    UIManager::Instance()->HideUI(this);
    GiveBottleReward(offer->normalReward);
}

void UIPanel_BoatAD::ClickCollectRewardBtn() {
    // The condition is checked again here, not left to the button's state alone.
    if (!data || !IsBottleBonusEarned())
        return;
    // The count returns to 0 before the bonus is given, so another press is refused. Watches
    // beyond the tenth are not carried over.
    AdManager::SetBoatADProgressCount(0);
    SetInfo();
    GiveBottleReward(data->totalReward);
}
