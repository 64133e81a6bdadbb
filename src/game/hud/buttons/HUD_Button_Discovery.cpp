/*
 * Shows the discovery button while new discoveries wait, and opens the menu on the first one that
 * can still be unlocked. The button is not stored here but looked up through the main panel, and
 * the shared NewDiscoveryList decides both whether it wants to show and what a tap opens.
 */
#include "game/hud/buttons/HUD_Button_Discovery.h"

#include "game/core/play/PlayState.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/discovery/panels/Menu_ItemsDiscovered.h"

// Registered once at start-up, before any button need exist; the button is looked up each time the
// list grows, and nothing happens when there is none.
AT_START_UP((ItemDiscoveries::OnListGrown.Add([] {
    if (const Ref<HUD_Button_Discovery> button = HUD_Button_Discovery::Instance())
        button->RefreshDiscoveryPipCount();
}),
             true));

Ref<HUD_Button_Discovery> HUD_Button_Discovery::Instance() {
    const auto panel = CommonUISystem::MainPanel();
    return panel && PlayState::InLevelOrHome() ? panel->DiscoveryHudButton : nullptr;
}

void HUD_Button_Discovery::InitPanel() {
    IsInit = true;
}

bool HUD_Button_Discovery::IsShowing() const {
    return Object()->IsActiveInHierarchy();
}

bool HUD_Button_Discovery::WantsToShow() const {
    return GuidePlayManager::IsNoPlay() && PlayState::InAHomeArea() && !Hud::IsPending(TutorStep::Tip_AllAsleep) &&
           !ItemDiscoveries::NewDiscoveryList.empty();
}

void HUD_Button_Discovery::Pressed() {
    auto& news = ItemDiscoveries::NewDiscoveryList;
    // Entries in another state are dropped from the front until an unlockable one leads. If only
    // the second of three qualifies, the first is erased, the second is opened and the third is
    // left untouched; the opened entry is not removed here.
    while (!news.empty() && news.front()->m_discoveryState != DiscoveryItemStateID::JustDiscoveredAndUnlockable)
        news.erase(news.begin());
    if (news.empty())
        HideBtn();
    else
        UIManager::Show(MakeShared<DiscoveryMenuDefinition>(news.front(), DiscoveryMenuTypeID::Discovery));
}

void HUD_Button_Discovery::ShowOrHideBtn() {
    Object()->SetActive(WantsToShow());
}

void HUD_Button_Discovery::HideBtn() {
    Object()->SetActive(false);
}

void HUD_Button_Discovery::RefreshDiscoveryPipCount() {
    if (!IsInit)
        InitPanel();
    ShowOrHideBtn();
}
