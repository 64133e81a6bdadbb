/*
 * Describes the mini-game and its host activity as JSON, finds the screen pixels of its cells and
 * bag, and puts items on its board. The board is looked up in the scene at each call, so no
 * reference outlives a board that closes. The two describing functions accept that parts are
 * absent and report null or leave keys out, whereas those that return a pixel or place an item
 * throw an error that says what is missing. Pixels are found by projecting a world position
 * through the camera of the object concerned.
 */
#include "GameState.h"

#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivItem.h"
#include "game/minigame/host/NewYearPassManager.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/VorivTwoEnergy.h"
#include "game/minigame/host/panels/UIPanel_NewYearPassWarming.h"
#include "game/ui/framework/UIManager.h"

namespace {

namespace mg = MiniGame::VorivTwo;

Json DescribeRecord(const mg::VorivItemData& record) {
    Json item = Json::Object({{"name", record.PrefabName}});
    // The flags are written only when they hold, so a missing key means false and a plain item is
    // just its name.
    if (record.Locked)
        item.Set("lock", true);
    if (record.InBox)
        item.Set("box", true);
    if (record.InBubble)
        item.Set("bubble", true);
    // The hint's pair bounces while its can-merge animation runs.
    if (record.ItemGO)
        if (const mg::ItemTweenSequence* pulse =
                record.ItemGO->sequenceDict.Find(mg::VorivItemTweenType::CanVorivTween);
            pulse && pulse->sequence.IsRunning())
            item.Set("pulse", true);
    return item;
}

Ref<mg::VorivController> ShownBoard() {
    const Ref<mg::VorivController> controller = Scenes::FindComponent<mg::VorivController>();
    // A controller without map data counts as no board, which lets callers use MapData without a
    // check of their own.
    if (!controller || !controller->MapData)
        throw Error("no mini-game board is shown");
    return controller;
}

// The object serves only to find the camera; the point projected is the world position given, and
// its depth is dropped.
Vec2 PixelOf(Ref<SceneObject> object, Vec3 world) {
    const Ref<Camera> camera = Camera::Of(object);
    if (!camera)
        throw Error("the mini-game board is not on screen");
    return camera->WorldToScreenPoint(world).XY();
}

Ref<SceneObject> BagSlot(const Ref<mg::VorivController>& controller, int slot) {
    const Ref<SceneObject> bar = controller->UIField.storeTrans;
    const Ref<SceneObject> content = bar ? bar->Find("Scroll View/Viewport/Content") : Ref<SceneObject>();
    // Slots are numbered from 1: with four children, 1 to 4 are accepted and slot 1 is child 0.
    // The children of the bar's content are counted, not the items stored in the bag, and a board
    // without a bar ends in the same error.
    if (!content || slot < 1 || slot > content->ChildCount())
        throw Error("the bag has no such slot");
    return content->Child(slot - 1);
}

} // namespace

// Energy is reported even with no board, as it does not come from the controller. The board is
// then null, which a caller can tell from a board that is shown but empty.
Json DescribeMiniGame() {
    Json state = Json::Object({{"energy", VorivTwoEnergy::Amount()},
                               {"double_energy", mg::VorivTwoSystem::DoubleEnergyType},
                               {"board", nullptr}});
    // Looked up here rather than through ShownBoard, which would throw where this function has to
    // answer with a null board.
    const Ref<mg::VorivController> controller = Scenes::FindComponent<mg::VorivController>();
    if (!controller || !controller->MapData)
        return state;
    const mg::VorivMapData& map = *controller->MapData;
    Json cells = Json::Object();
    // Cells are keyed by their position as text, such as 3,4 for x 3 and y 4. Only positions with
    // an item record appear.
    for (const auto& [pos, record] : map.ItemDataDic)
        cells.Set(Format("{0},{1}", pos.x, pos.y), DescribeRecord(*record));
    Json bag = Json::Array();
    for (const Shared<mg::VorivItemData>& record : map.StorePackList)
        bag.Push(record->PrefabName);
    Json bubbles = Json::Array();
    for (const Shared<mg::VorivItemData>& record : map.BubbleDataList)
        bubbles.Push(record->PrefabName);
    Json box = Json::Array();
    // Reward queues are kept by level name, and a level without one gives an empty array. The
    // order of the queue is kept, and so are repeated names.
    if (const std::vector<std::string>* queue = mg::RewardBoxSystem::rewardItemDic.Find(map.LevelName))
        for (const std::string& name : *queue)
            box.Push(name);
    Json selection;
    if (const Shared<mg::VorivItemData> selected = controller->SelectItemData)
        selection = Json::Object(
            {{"name", selected->PrefabName}, {"cell", Json::Array({selected->GridPos.x, selected->GridPos.y})}});
    state.Set("board", Json::Object({{"level", map.LevelName},
                                     {"size", Json::Array({map.GridXCount, map.GridYCount})},
                                     {"items", cells},
                                     {"bag", bag},
                                     {"bubbles", bubbles},
                                     {"reward_box", box},
                                     {"selection", selection}}));
    return state;
}

Vec2 MiniGameCellPixel(int x, int y) {
    const Ref<mg::VorivController> controller = ShownBoard();
    // Asks whether the grid has the cell, not whether an item stands on it, so empty cells have a
    // pixel too.
    if (!controller->MapData->GridDataDic.ContainsKey({x, y}))
        throw Error("the mini-game board has no such cell");
    // The controller's own object picks the camera here, while the bag's functions pass the slot
    // or the bar, so that each point is projected by the camera found for what it belongs to.
    return PixelOf(controller->Object(), controller->WorldPositionOfCell({x, y}));
}

void MiniGamePut(const std::string& name, int x, int y) {
    const Ref<mg::VorivController> controller = ShownBoard();
    // Checked before the item is made, so that an occupied or absent cell is told apart from a
    // name that the mini-game cannot create.
    if (!controller->IsFreeCell({x, y}))
        throw Error("that cell of the mini-game board is not free");
    if (!controller->CreateItem_InGridDirectly(name, {x, y}, false, 0))
        throw Error("the mini-game has no such item");
}

Vec2 MiniGameBagPixel(int slot) {
    const Ref<mg::VorivController> controller = ShownBoard();
    const Ref<SceneObject> object = BagSlot(controller, slot);
    return PixelOf(object, object->Position());
}

Vec2 MiniGameBagBarPixel() {
    const Ref<mg::VorivController> controller = ShownBoard();
    const Ref<SceneObject> bar = controller->UIField.storeTrans;
    // Without a bar there is no position to project, so the absence is reported before PixelOf is
    // reached.
    if (!bar)
        throw Error("this board has no bag");
    return PixelOf(bar, bar->Position());
}

Json DescribeMiniGameHost() {
    const Ref<VorivTwoActivity> host = VorivTwoActivity::Instance();
    const auto part = host->activityPart1;
    const auto pass = NewYearPassManager::Instance();
    // The task fields are present from the start, as null or an empty list, until the activity's
    // part has loaded. The entry, warm-up and level name keys are added only when there is
    // something to tell, so a reader must expect them to be missing.
    Json state = Json::Object({{"state", EnumName(host->activityState)},
                               {"notice", host->IsNotice()},
                               {"task_level", nullptr},
                               {"finished_levels", nullptr},
                               {"open_tasks", Json::Array()},
                               {"pack", host->currentPackID},
                               {"pass", Json::Object({{"free", pass->NowReceivedNormalCount},
                                                      {"gold", pass->NowReceivedGoldCount},
                                                      {"paid", pass->IsPay}})}});
    // The HUD entry's countdown, while the entry shows.
    if (const auto panel = CommonUISystem::MainPanel();
        panel && panel->VorivTwoContainer && panel->VorivTwoContainer->IsActiveSelf() && panel->lbl_VorivTwo)
        state.Set("entry", panel->lbl_VorivTwo->GetText());
    // The warm-up popup's countdown to the start, while it is open.
    Ref<UIPanel_NewYearPassWarming> warmUp;
    // The lookup has to come first in the condition, because it fills in the popup that the later
    // tests read.
    if (UIManager::Instance()->TryGetUI("Vgui/UIPanel_NewYearPassWarming", warmUp) && warmUp && warmUp->timeText)
        state.Set("warm_up", warmUp->timeText->GetText());
    // Task data is read only once the part reports success; before that, the defaults set above
    // stay in the answer.
    if (part && part->TaskData && part->SystemState == ActivityModuleState::Success) {
        state.Set("level_name", part->TaskData->levelName);
        state.Set("task_level", part->TaskData->currentLevel);
        state.Set("finished_levels", part->TaskFinishedLevel());
        state.Set("open_tasks", Json(part->GetCurrentLevelTaskList()));
    }
    return state;
}
