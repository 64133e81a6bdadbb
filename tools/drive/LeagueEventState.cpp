/*
 * Reports the league event and the floating texts as JSON. The event's report draws on the league
 * system with its level controller, on the scene's drawn objects and on the saved bring-home data,
 * while the texts come from the scene alone. Both are snapshots taken at the call, and nothing is
 * kept between calls.
 */
#include "GameState.h"

#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "game/events/league_event/LeagueActivityData.h"
#include "game/events/league_event/LeagueEventLevelController.h"
#include "game/events/league_event/panels/LeagueEventWidgets.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/social/league/LeagueSystem.h"
#include "game/world/objects/DrawnObject.h"

// Needs the league system's level controller to exist, as it is dereferenced straight away. The
// event may be null: its id is then empty, and its club total and tier are 0.
Json DescribeLeagueEvent() {
    const auto league = LeagueSystem::Instance();
    const auto& event = league->currentEventData;
    const LeagueEventLevelController& level = *league->eventLevelController;
    int glowing = 0;
    // Activity is tested through the hierarchy, so a ring that is switched on below a hidden
    // parent does not count.
    for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects()) {
        const Ref<SceneObject> ring = object ? object->HighLightRing() : Ref<SceneObject>();
        if (ring && ring->IsActiveInHierarchy())
            ++glowing;
    }
    std::string shop;
    if (level.showShop && level.showShop->IsActiveInHierarchy()) {
        if (const auto widget = level.showShop->GetComponent<UIPanel_LeagueEventShopWorldUI>())
            shop = widget->showItemName;
    }
    // The tiers reached, counted from the points wherever the camp is: the controller keeps its own count only in the
    // event level, and -1 there means none.
    int tiers = 0;
    // The plus one turns a zero-based tier index into a count: index 2 gives 3, and -1 gives 0.
    if (event && event->nowEventConfig)
        tiers =
            LeagueEventLevelController::HighestTierReached(*event->nowEventConfig, league->SaveData_LeagueEventPoints) +
            1;
    Json bringHome = Json::Array();
    // Without saved data the list stays an empty array, and a name is repeated for each object
    // that has it.
    if (const Shared<SaveData_BringHome> waiting = ZoSaveLoad::LoadBringHomeData()) {
        for (const Shared<SaveData_DrawnObject>& object : waiting->m_drawnObjectsData)
            if (object)
                bringHome.Push(object->m_prefabName);
    }
    // The wish's target and time are given only while a wish runs, so that values still held by
    // the controller are not taken for a current one.
    return Json::Object({{"state", EnumName(league->leagueActivityState)},
                         {"open", league->isOpenEvent},
                         {"event", event ? event->EventID : ""},
                         {"points", league->SaveData_LeagueEventPoints},
                         {"coins", league->SaveData_LeagueEventCoins},
                         {"club_total", event ? event->EventPoints_LeagueTotal.eventPoint : 0},
                         {"tier", tiers},
                         {"wish", level.isWish ? level.nowEventWishTarget : ""},
                         {"wish_end", level.isWish ? level.lastStartWishTime.ToString("o") : ""},
                         {"wish_points", level.wishPointCount},
                         {"glowing", glowing},
                         {"shop", shop},
                         {"free_card", level.CanCollectedFreeCard()},
                         {"bring_home", bringHome},
                         {"gold_pass", league->isBuyGoldPass}});
}

Json DescribeFloatingTexts() {
    Json texts = Json::Array();
    for (const Ref<FloatingText>& floating : Scenes::FindComponents<FloatingText>()) {
        // A text that is done may still be found in the scene, so it is left out here along with
        // hidden ones.
        if (!floating || floating->Done() || !floating->Object()->IsActiveInHierarchy())
            continue;
        // One floating object can hold several world texts, and each that is not empty becomes an
        // entry of its own.
        for (const Ref<WorldText>& text : floating->Object()->GetComponentsInChildren<WorldText>(false))
            if (!text->GetText().empty())
                texts.Push(text->GetText());
    }
    return texts;
}
