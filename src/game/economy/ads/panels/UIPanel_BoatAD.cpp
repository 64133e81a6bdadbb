/*
 * Offers one ad for a small reward from a boat or a bottle, and a bonus once enough such ads have
 * been watched. The offer arrives through InitFromDefinition before the dialog is shown, and
 * OnShowBegin then draws it. AdManager holds the progress count, which the panel reads anew for
 * each drawing and each check. A watched ad uses up the offer and closes the dialog, while
 * collecting the bonus resets the count and leaves the dialog open.
 */
#include "game/economy/ads/panels/UIPanel_BoatAD.h"

#include "game/core/assets/PrefabDB.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

// Pays each line, including those beyond the kShownRewards slots that the dialog can draw.
void GiveAll(const UIPanelData_BoatAD::Rewards& rewards) {
    for (const RewardLine& reward : rewards)
        UIGlobal::GiveReward(reward);
}

// A heap of gems is labelled with what it is worth.
int ShownBonusCount(const RewardLine& bonus) {
    Shared<MatchObjectDefinition> gems;
    // Both must hold, a gem prefab and a known definition, because gems is set only by a
    // successful lookup and is dereferenced below.
    const bool isGems = Lists::Contains(PrefabDB::kPrefabNames_Gems, bonus.prefabName) &&
                        MatchObjectDefinition::TryGetValue(bonus.prefabName, gems);
    // One heap with a Strength of 50 is shown as 50, not 1. This changes the label alone; the
    // reward that is paid keeps its own count.
    return isGems ? static_cast<int>(gems->Strength) : bonus.count;
}

bool IsBottleBonusEarned() {
    return AdManager::BoatADProgressCount() >= AdManager::BoatRewardTimes;
}

// Writes name and count pairs, such as "gems,50;Energy_1,2" for two rewards.
std::string RewardText(const UIPanelData_BoatAD::Rewards& rewards) {
    return Text::Join(";", Lists::Select(rewards, [](const RewardLine& reward) {
                          return Concat(reward.prefabName, ',', reward.count);
                      }));
}

} // namespace

REGISTER_PANEL("Kivo/UIPanel_BoatAD", UIPanel_BoatAD);

void UIPanel_BoatAD::Build(PanelBuilder<UIPanel_BoatAD>& ui) {
    auto body = ui.TitledDialog(&UIPanel_BoatAD::ClickCloseBtnEvent, 1300);
    ui->titleLabel = ui.Find("Container/Title");
    auto vessel = body.Box("Vessel", 160, 140);
    ui->boatSprite = vessel.Image("Boat", "emoji:⛵", 140);
    ui->bottleSprite = vessel.Image("Bottle", "SceneWorld_Driftingbottle", 140);
    auto offers = body.Row("Offers").Gap(30);

    auto watch = offers.Card("Video").Size(640, 460);
    watch.Label("Caption").Term("Script/RV_Body1");
    auto grid = watch.Row("Rewards").Gap(16);
    // Slots are made once for the largest number shown; SetInfo hides those that an offer doesn't
    // fill.
    for (int slot = 0; slot < kShownRewards; ++slot)
        ui->adRewards.push_back(GameUi::RewardSlot(grid, "Reward" + ToText(slot + 1), 150));
    watch.Spacer();
    watch.Button("Watch", "Script/RV_ClaimButton", &UIPanel_BoatAD::ClickWatchADBtn, ButtonStyle::Blue);

    auto bonus = offers.Card("Bonus").Size(540, 460);
    bonus.Label("Caption").Term("Script/RV_Progess");
    ui->rewardCurrency = GameUi::RewardSlot(bonus);
    ui->slider = bonus.ProgressBar("Progress");
    bonus.Spacer();
    ui->rewardBtnSprite =
        bonus.Button("Collect", "Script/RV_Progess_ClaimButton", &UIPanel_BoatAD::ClickCollectRewardBtn);
}

void UIPanel_BoatAD::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // A definition of another type leaves data null, and the handlers and SetInfo then skip the
    // offer.
    data = definition.As<UIPanelData_BoatAD>();
    if (!data)
        return;
    titleLabel->SetText(data->titleStr);
    // Just one of the two pictures is visible, and a type other than Bottle shows the boat.
    const bool bottle = data->boatType == BoatType::Bottle;
    boatSprite->Object()->SetActive(!bottle);
    bottleSprite->Object()->SetActive(bottle);
}

void UIPanel_BoatAD::OnShowBegin() {
    // The base class goes first, and then the progress is read afresh, as it may have changed
    // since the last showing.
    PopupUIBase::OnShowBegin();
    SetInfo();
}

void UIPanel_BoatAD::SetInfo() {
    const int watched = AdManager::BoatADProgressCount();
    // The cast keeps the fraction: with five watches needed, two give 0.4, where whole numbers
    // would give 0.
    slider->SetValue(static_cast<float>(watched) / AdManager::BoatRewardTimes);
    slider->label->SetText(Format("{0}/{1}", watched, AdManager::BoatRewardTimes));
    if (data && !data->normalReward.empty()) {
        for (int slot = 0; slot < kShownRewards; ++slot) {
            const Ref<UI_GiftReward_Item> shown = adRewards[slot];
            // An offer with two rewards fills slots 0 and 1 and hides slot 2.
            if (slot >= Lists::Count(data->normalReward)) {
                shown->Object()->SetActive(false);
                continue;
            }
            const RewardLine& reward = data->normalReward[slot];
            shown->SetRewardItem(reward.prefabName, reward.count);
            shown->countLabel->SetText(ToText(reward.count));
        }
    }
    if (data && !data->totalReward.empty()) {
        // Only the first bonus line is drawn, although collecting pays the whole list.
        const RewardLine& bonus = data->totalReward.front();
        rewardCurrency->SetRewardItem(bonus.prefabName, bonus.count);
        rewardCurrency->countLabel->SetText(ToText(ShownBonusCount(bonus)));
    }
    // For whole numbers this is the same condition as IsBottleBonusEarned, so the button turns
    // green exactly when a click on it can pay. Change both together.
    const bool earned = watched > AdManager::BoatRewardTimes - 1;
    GameUi::SetStyle(rewardBtnSprite, earned ? UIBtnType::Green_Big : UIBtnType::Grey_Big);
    rewardBtnSprite->animates = earned;
}

void UIPanel_BoatAD::ClickWatchADBtn() {
    if (!data || data->normalReward.empty())
        return;
    // Without a ready ad, the manager says so and offers the same again once one has loaded.
    AdManager::PlayAd(data->boatType == BoatType::Bottle ? ADTag::BottleAD : ADTag::BoatAD,
                      RewardText(data->normalReward), data->para, Bind(this, &UIPanel_BoatAD::OnWatched));
}

void UIPanel_BoatAD::OnWatched() {
    // Taking the offer out of data makes it payable once: a second callback, or another click on
    // the watch button, finds null and stops. The local copy keeps the rewards alive until they
    // are given.
    const Shared<UIPanelData_BoatAD> offer = std::exchange(data, nullptr);
    if (!offer)
        return;
    offer->finishCB();
    // Counted on completion and not on the click, so an ad that was not finished brings no
    // progress.
    AdManager::SetBoatADProgressCount(AdManager::BoatADProgressCount() + 1);
    UIManager::Instance()->HideUI(this);
    GiveAll(offer->normalReward);
}

void UIPanel_BoatAD::ClickCollectRewardBtn() {
    // The button stays clickable while grey, so the click itself has to check that the bonus is
    // earned.
    if (!data || !IsBottleBonusEarned() || data->totalReward.empty())
        return;
    // Set to zero, not lowered by the number needed, so watches beyond it don't carry over. The
    // reset and redraw come before the payment, so another click finds no bonus earned.
    AdManager::SetBoatADProgressCount(0);
    SetInfo();
    GiveAll(data->totalReward);
}
