/*
 * Shows the mini-game's rewards and the tip that describes one item. The rewards panel copies the
 * list from its record as it opens, makes a slot for each reward, and after hiding sends icons to
 * the counters of the mini-game's panel if that is open. Both panels draw through PictureItem,
 * which looks a name up among the mini-game's items first and otherwise treats it as a reward of
 * the main game.
 */
#include "game/ui/rewards/VguiItemPanels.h"

#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/UIPanel_VorivTwo.h"
#include "game/minigame/host/VorivTwoTool.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Vgui/UIPanel_RewardsPanel_Vgui", UIPanel_RewardsPanel_Vgui);
REGISTER_PANEL("Vgui/UIPanel_ShowTip_Vgui", UIPanel_ShowTip_Vgui);

using MiniGame::VorivTwo::VorivItemConfig;

namespace {

// A garden item is drawn as the garden draws it: the game has no template per item.
constexpr float kGardenItemSize = 150;

void PictureItem(Ref<Component_Kivo_DrawnObjectIcon> icon, const std::string& name) {
    if (VorivItemConfig::Find(name))
        AssetSystem::ShowIcon(name, icon->Object(), kGardenItemSize);
    else
        icon->Show(UIGlobal::GetGiftRewardShowPrefabName(name));
}

} // namespace

void UIPanel_RewardsPanel_Vgui::Build(PanelBuilder<UIPanel_RewardsPanel_Vgui>& ui) {
    // The mask has no click handler yet, because the callback to run on closing is known only once
    // ShowPopupTween has read the record.
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode column = ui.Layer("MainGroup").Column().Gap(40);
    column.Number("Title").Term("SceneUI/Congrats_forRewards").FontSize(84).Tint(Theme::kGold);
    ui->m_slots = column.Grid("Rewards", 5);
    column.Number("TapToContinue").Term("UI/Taptocontinue");
}

Routine UIPanel_RewardsPanel_Vgui::ShowPopupTween() {
    if (const auto record = UIPanelData.As<UIPanelData_RewardsPanel_Vgui>()) {
        rewardList = record->rewardList;
        // The handler captures the record, which keeps finishCB alive until the tap that hides the
        // panel.
        _maskGroupBtn->SetOnClick(
            Bind(this, [this, record] { UIManager::Instance()->HideUI(this, {}, record->finishCB); }));
    }
    for (const GiftReward& reward : rewardList) {
        const UiNode slot = UiNode(m_slots).Slot("Reward", 200);
        PictureItem(GameUi::Icon(slot, "Icon"), reward.name);
        slot.Number("Count", Concat("x", reward.num)).Anchor(Side::BottomRight, -10, 4);
    }
    SetMainGroupAlpha(true);
    co_await Seconds(ShowTweenTime + 0.02f);
}

Routine UIPanel_RewardsPanel_Vgui::HidePopupTween() {
    Object()->SetActive(false);
    co_await Seconds(HideTweenTime + 0.02f);
    // The mini-game's panel is looked up after the wait, so one that closed meanwhile gets no
    // icons. The last wait below runs in either case.
    if (Ref<UIPanel_VorivTwo> game; UIManager::Instance()->TryGetUI("Vgui/UIPanel_VorivTwo", game))
        FlyRewardsInto(game);
    co_await Seconds(0.5f);
}

// Gems, energy and the mini-game's items each have a target; a reward with any other name does not
// fly.
void UIPanel_RewardsPanel_Vgui::FlyRewardsInto(Ref<UIPanel_VorivTwo> game) const {
    const auto fly = [&](const std::string& picture, int count, Ref<SceneObject> counter) {
        VorivTwoTool::CreateVorivTwoItemFlyingEffect(picture, count, game->Object(), {}, counter->Position());
    };
    for (const GiftReward& reward : rewardList) {
        // Gems and energy fly as a third of their count, kept between 1 and 20: 2 gives 1 icon, 45
        // gives 15 and 100 gives 20. Items below fly in their full number.
        const int handful = Math::Clamp(reward.num / 3, 1, 20);
        if (reward.name == "gems")
            fly("VorivTwoGems", handful, game->GemsTrans);
        else if (reward.name == "VorivTwoEnergy")
            fly(reward.name, handful, game->EnergyTrans);
        else if (VorivItemConfig::Find(reward.name))
            fly(reward.name, reward.num, game->btn_RewardBox);
    }
}

void UIPanel_ShowTip_Vgui::Build(PanelBuilder<UIPanel_ShowTip_Vgui>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = ui.Sheet("MainGroup", "", &VguiPanelBase::Close, 760);
    ui->title = body.Heading("", "Name");
    ui->icons = GameUi::Icon(body, "Icon", 220);
    ui->desc = body.Text("", "Description");
}

Routine UIPanel_ShowTip_Vgui::OnShowUI() {
    // The content is set before the base class runs its own show step, so that step starts with
    // the item already in place.
    if (const auto record = UIPanelData.As<UIPanelData_ShowTip_Vgui>())
        ShowItem(record->prefabName);
    co_await VguiPanelBase::OnShowUI();
}

void UIPanel_ShowTip_Vgui::ShowItem(const std::string& prefabName) {
    // Matches a bracketed tag, so that "[b]Fast[/b]" becomes "Fast". It is static so that the
    // pattern is built only once.
    static const Regex kMarkup("\\[[^\\]]*\\]");
    Shared<MatchObjectDefinition> definition;
    if (const auto item = VorivItemConfig::Find(prefabName)) {
        title->SetText(VorivTwoTool::GetTranslatedItemName(item));
        desc->SetText(VorivTwoTool::GetTranslatedItemDesc(item));
    } else if (MatchObjectDefinition::TryGetValue(prefabName, definition) &&
               (definition->HasDragonPower() || !definition->DescriptionShort_Base().empty())) {
        title->SetText(definition->Name());
        desc->SetText(kMarkup.Replace(UIGlobal::DescribeObject(definition), ""));
    } else if (prefabName != "gems") {
        // A name that is neither a known item, nor an object with dragon power or a short
        // description, leaves the title, text and picture as they were. The name "gems" gets past
        // this and sets the picture alone.
        return;
    }
    PictureItem(icons, prefabName);
}
