/*
 * Drives small status displays of the HUD: the support mail dot, the countdown of the live event
 * and the season button. The dot and the countdown follow what they are told or read on each
 * update, while the season button is looked up by path and wired once, in OnStart.
 */
#include "game/hud/buttons/HudIndicators.h"

#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassSystem.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/motion/Component_LocalPositionFixer.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/SmallWidgets.h"
#include "game/world/objects/DrawnObject.h"

void HUD_HelpshiftMailPip::Event_HasMessagesPollCompleted(bool hasMessages) {
    ToggleSprites(hasMessages);
    // The dot is switched off before its component is destroyed, so the sprites do not stay lit
    // with nobody left to hide them.
    if (!hasMessages)
        Destroy(Ref<Component>(this));
}

void HUD_HelpshiftMailPip::ToggleSprites(bool on) {
    if (renderers.empty())
        Destroy(Ref<Component>(this));
    for (const auto& renderer : renderers)
        renderer->SetEnabled(on);
}

void PuzzleEventMagicButton::OnStart() {
    Log::Error("Competition events are deprecated!");
}

void HUD_EventCountdown::Update() {
    const auto event = ZoEventManager::eventDefinition;
    // Without an event definition the label is emptied, so no time of an earlier event stays on
    // screen.
    Label->SetText(event ? Format(ScriptLocalization::Get("Script/Event_Camp_Side_Button_During"),
                                  ZoEventDefinition::FormatTimeSpan(event->GetTimeUntilEventEnds()))
                         : "");
}

void LevelSceneCommonUISystem::OnStart() {
    // The parts are found by their path in the layout, so renaming a node there means changing the
    // path here as well.
    const UiNode button = UiNode(InLevel_UIEventHandler::UIRootTF()).Find("UIPanel_HUD/Container/Kivo_Season");
    kivo_battlePassBtnGO = button.OnClick([] { BattlePassSystem::Instance()->ClickBattlePassBtn(); });
    redNumberTipBg = button.Find("PIP");
    redNumberTipLabel = button.Find("PIP/PIP Count");
    greenBackGroud = button.Find("Bg Full");
    progressLabel = button.Find("Score");
    bannerTip = button.Find("Bg/BannerTip");
    bannerTip->InitPanel();
    bannerTip->Object()->SetActive(false);

    const auto prize = BattlePassActivity::Instance()->GetRewardPayGoodDragon();
    // The button is already wired by now, so without a prize it still works and merely shows no
    // creature.
    if (!prize)
        return;
    const auto creature = DrawnObject::CreateIcon_ForKivo(
        prize->PrefabName, button.Find("Bg/BuildContainer").Get<Component_Kivo_DrawnObjectIcon>(), false);
    // The icon is held still: its base animations are stopped and its position fixer, if it has
    // one, is disabled.
    Tween::StopBaseAnims(creature);
    if (const auto fixer = creature->GetComponent<Component_LocalPositionFixer>())
        fixer->SetEnabled(false);
    // The factor applies on top of the scale the icon came with: (1, 1, 1) becomes (2.2, 2.2, 1),
    // with the depth unchanged.
    creature->Object()->SetLocalScale(creature->Object()->LocalScale().Scaled({2.2, 2.2, 1}));
}
