/*
 * Runs two popups: one lists the rewards just won, the other explains a single item. The reward
 * popup builds a fixed set of slots once and fills them from its record on each show. It keeps
 * that reward list because the closing step reads it again to send pictures to the counters of the
 * mini-game's board, if that is on screen. The item popup looks a name up among the garden's items
 * first and among the main game's objects second.
 */
#include "game/minigame/host/panels/VguiItemPanels.h"

#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/VorivTwoTool.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL("Vgui/UIPanel_RewardsPanel_Vgui", UIPanel_RewardsPanel_Vgui);
REGISTER_PANEL("Vgui/UIPanel_ShowTip_Vgui", UIPanel_ShowTip_Vgui);

using MiniGame::VorivTwo::VorivItemConfig;

namespace {

// A garden item is drawn as the garden draws it: the game has no template per item.
constexpr float kGardenItemSize = 150;
constexpr float kGardenRewardSlotSize = 200;
constexpr float kGardenRewardIconSize = 120;
// The garden's gems stand larger than its items.
constexpr float kGardenGemsScale = 1.5f;

void PictureItem(Ref<Component_Kivo_DrawnObjectIcon> icon, const std::string& name) {
    if (VorivItemConfig::Find(name))
        AssetSystem::ShowIcon(name, icon->Object(), kGardenItemSize);
    else
        icon->Show(UIGlobal::GetGiftRewardShowPrefabName(name));
}

} // namespace

// Each pass adds to all three vectors, so one index stands for the root, icon and count of the
// same slot.
void UIPanel_RewardsPanel_Vgui::Build(PanelBuilder<UIPanel_RewardsPanel_Vgui>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode column = ui.Layer("MainGroup").Column().Gap(40);
    ui->titleText = column.Number("Title").FontSize(84).Tint(Theme::kGold);
    const UiNode grid = column.Grid("Rewards", 5);
    for (size_t index = 0; index < kSlots; ++index) {
        const UiNode slot = grid.Slot("Reward", kGardenRewardSlotSize).Hidden();
        ui->iconObjs.push_back(slot.Object());
        ui->icons.push_back(GameUi::Icon(slot, "Icon", kGardenRewardIconSize));
        ui->numTexts.push_back(slot.Number("Count").Anchor(Side::BottomRight, -10, 4));
    }
    ui->tabText = column.Number("TapToContinue");
}

// The base goes first; `_maskCloseBtn` must be set before OnShowUI, which puts the closing click
// on it.
void UIPanel_RewardsPanel_Vgui::OnInitUI() {
    VguiPanelBase::OnInitUI();
    _maskCloseBtn = _maskGroupBtn;
}

Routine UIPanel_RewardsPanel_Vgui::OnShowUI() {
    const auto record = UIPanelData.As<UIPanelData_RewardsPanel_Vgui>();
    // The callback is copied out of the record here; with no record it is an empty action and the
    // click just closes.
    _maskCloseBtn->SetOnClick(Bind(this, [this, finish = record ? record->finishCB : Action<>()] {
        UIManager::Instance()->HideUI(this, {}, finish);
    }));
    titleText->SetText(ScriptLocalization::Get("SceneUI/Congrats_forRewards"));
    tabText->SetText(ScriptLocalization::Get("UI/Taptocontinue"));
    rewardList = record ? record->rewardList : std::vector<GiftReward>{};
    // A list longer than the panel shows its first rewards; all of them fly into the mini-game.
    for (size_t slot = 0; slot < kSlots; ++slot) {
        // With three rewards, slots 0 to 2 are filled and 3 to 9 hidden, which also removes what a
        // longer list showed earlier.
        if (slot < rewardList.size())
            ShowReward(slot, rewardList[slot]);
        else
            iconObjs[slot]->SetActive(false);
    }
    co_await VguiPanelBase::OnShowUI();
}

void UIPanel_RewardsPanel_Vgui::ShowReward(size_t slot, const GiftReward& reward) {
    iconObjs[slot]->SetActive(true);
    const Ref<Component_Kivo_DrawnObjectIcon> icon = icons[slot];
    // A panel shown again clears what its slot showed before.
    if (icon->HasDrawnObject())
        icon->Clear();
    else
        icon->Object()->DestroyChildren();
    if (reward.name == "gems") {
        // The scale comes on top of the size: 120 * 1.5 = 180, still inside the slot of 200.
        AssetSystem::ShowIcon("VorivTwoGems", icon->Object(), kGardenRewardIconSize)->SetLocalScale(kGardenGemsScale);
    } else if (VorivItemConfig::Find(reward.name)) {
        AssetSystem::ShowIcon(reward.name, icon->Object(), kGardenRewardIconSize);
    } else {
        DrawnObject::CreateIcon_ForKivo(UIGlobal::GetGiftRewardShowPrefabName(reward.name), icon, false, true,
                                        RenderQueueModifierID::FRONT);
    }
    numTexts[slot]->SetText(Format("x{0}", reward.num));
}

// Nothing is animated: the group stands in place at once, and the wait only keeps the tween's
// usual length.
Routine UIPanel_RewardsPanel_Vgui::ShowPopupTween() {
    SetMainGroupAlpha(true);
    _mainGroup->Object()->SetLocalPosition(_defaultContainerPos);
    co_await Seconds(ShowTweenTime + 0.02f);
}

Routine UIPanel_RewardsPanel_Vgui::HidePopupTween() {
    Object()->SetActive(false);
    co_await Seconds(HideTweenTime + 0.02f);
    // The board is looked up after the wait, as it may have closed meanwhile; then nothing flies,
    // but the last half second still passes.
    if (const Ref<UIPanel_VorivTwo> game = UIPanel_VorivTwo::Shown())
        FlyRewardsInto(game);
    co_await Seconds(0.5f);
}

void UIPanel_RewardsPanel_Vgui::FlyRewardsInto(Ref<UIPanel_VorivTwo> game) const {
    const auto fly = [&](const std::string& picture, int count, Ref<SceneObject> counter) {
        VorivTwoTool::CreateVorivTwoItemFlyingEffect(picture, count, game->Object(), {}, counter->Position());
    };
    if (rewardList.empty())
        return;
    // Gems and energy fly as a reduced handful to their own counters, garden items in their full
    // number to the reward box. A reward of another name flies nothing.
    for (const GiftReward& reward : rewardList) {
        const int handful = FlyingHandful(reward.num);
        if (reward.name == "gems")
            fly("VorivTwoGems", handful, game->GemsTrans);
        else if (reward.name == "VorivTwoEnergy")
            fly(reward.name, handful, game->EnergyTrans);
        else if (VorivItemConfig::Find(reward.name))
            fly(reward.name, reward.num, game->btn_RewardBox);
    }
}

int UIPanel_RewardsPanel_Vgui::FlyingHandful(int count) {
    // Integer division, then the limits: 2 gives 0 and is raised to 1, 10 gives 3, and from 60 on
    // it stays at 20.
    return Math::Clamp(count / 3, 1, 20);
}

void UIPanel_ShowTip_Vgui::Build(PanelBuilder<UIPanel_ShowTip_Vgui>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = ui.Sheet("MainGroup", "", &VguiPanelBase::Close, 760);
    ui->title = body.Heading("", "Name");
    ui->icons = GameUi::Icon(body, "Icon", 220);
    ui->desc = body.Text("", "Description");
}

Routine UIPanel_ShowTip_Vgui::OnShowUI() {
    if (const auto record = UIPanelData.As<UIPanelData_ShowTip_Vgui>())
        ShowItem(record->prefabName);
    co_await VguiPanelBase::OnShowUI();
}

void UIPanel_ShowTip_Vgui::ShowItem(const std::string& prefabName) {
    // Matches a bracketed tag with its brackets, so "[b]Rare[/b]" becomes "Rare".
    static const Regex kMarkup("\\[[^\\]]*\\]");
    Shared<MatchObjectDefinition> definition;
    if (const auto item = VorivItemConfig::Find(prefabName)) {
        title->SetText(VorivTwoTool::GetTranslatedItemName(item));
        desc->SetText(VorivTwoTool::GetTranslatedItemDesc(item));
    } else if (MatchObjectDefinition::TryGetValue(prefabName, definition) &&
               (definition->HasDragonPower() || !definition->DescriptionShort_Base().empty())) {
        title->SetText(definition->Name());
        desc->SetText(kMarkup.Replace(UIGlobal::DescribeObject(definition->Facts()), ""));
    } else if (prefabName != "gems") {
        // An unknown name leaves the panel as it was, picture included; "gems" passes on to get
        // its picture without new texts.
        return;
    }
    PictureItem(icons, prefabName);
}
