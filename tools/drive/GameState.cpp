/*
 * Builds a JSON snapshot of the running game from its live managers, and looks up single values in
 * such a snapshot. DescribeGame() starts from an object with empty defaults, then lets the helpers
 * fill it: some take the state and edit it in place, others return a value that it stores under a
 * key. Board, creatures and fog are described only while a level and its board exist. The one
 * piece of state kept here between calls is the object id that marks the last save, which
 * WatchSaves() starts and each later save moves on.
 */
#include "GameState.h"

#include "Player.h"
#include "base/Format.h"
#include "game/app/Game.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/data/IntVector2.h"
#include "game/core/services/ISocialModuleFriendService.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimeSystem.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterStateID.h"
#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/devtools/DeveloperConsole.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/quest/DailyQuest.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/goals/trade/LevelRefreshManager.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorData.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/hud/settings/Modal_Settings.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/ads/ADShopSystem.h"
#include "game/services/ads/AdManager.h"
#include "game/social/friends/ZoCamp.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/Toast.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/fog/FogMap.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"
#include "session/SetUp.h"

namespace {

// An object with a footprint is placed by its lower left cell, so one that covers several cells
// still has a single position. Without a footprint, the cell is worked out from where the object
// is in the world.
IntVector2 CellUnder(Ref<DrawnObject> object) {
    if (const Shared<MetaCell>& footprint = object->m_metaCell)
        return {footprint->m_xCellIndexLowerLeft, footprint->m_yCellIndexLowerLeft};
    return Board::MapWorldToCell(object->Position2D());
}

// Needs a live board, and a state that already holds "counts", "at", "objects" and "free_cells",
// which DescribeGame() sets up before the call.
void DescribeBoard(Json& state) {
    // Sorts the objects by x and then y, so the output doesn't hang on the order of the game's own
    // list. It is a multimap because several objects can have the same cell.
    std::multimap<std::pair<int, int>, Ref<DrawnObject>> byCell;
    for (const Ref<DrawnObject> object : DrawnObject::GetAllDrawnObjects())
        if (object && SetUp::IsOnBoard(object))
            byCell.emplace(std::pair(CellUnder(object).x, CellUnder(object).y), object);
    for (const auto& [cell, object] : byCell) {
        const std::string name = object->GetPrefabName();
        state.Edit("counts").Set(name, state["counts"][name].AsInt() + 1);
        // "at" gets an entry for each cell covered, while "objects" lists the object once: one
        // that covers two cells from 4,7 to the right appears under "4,7" and "5,7". An object
        // without a footprint is missing from "at" but still counted and listed.
        if (object->m_metaCell)
            for (const auto& column : object->m_metaCell->Cells)
                for (const Ref<Cell> covered : column)
                    state.Edit("at").Set(Concat(covered->XIndex(), ",", covered->YIndex()), name);
        state.Edit("objects").Push(
            Json::Object({{"name", name}, {"cell", Json::Array({cell.first, cell.second})}, {"dead", object->Dead()}}));
    }

    // The set puts the free cells in order by x and then y, so two snapshots of the same board
    // list them alike.
    std::set<std::pair<int, int>> free;
    for (const Ref<Cell> cell : Board::Instance()->EmptyLivingCells)
        free.emplace(cell->XIndex(), cell->YIndex());
    for (const auto& [x, y] : free)
        state.Edit("free_cells").Push(Json::Array({x, y}));
    state.Set("dead_cells", Board::Instance()->DeadCells.size());
}

// A reservation is orphaned when its holder is gone or has turned to something else.
int CountOrphanedReservations() {
    int orphans = 0;
    for (const Ref<DrawnObject> object : DrawnObject::GetAllDrawnObjects()) {
        // A user that is no being is not counted as long as it exists, since only beings have an
        // action target to compare.
        const auto isOrphan = [&](Ref<DrawnObject> user) {
            return !user || (user->IsABeing() && user->AsBeing()->ActionTarget() != object);
        };
        // The two lists are counted apart, so a being that is wrongly held in both on one object
        // adds 2.
        orphans += Lists::CountIf(object->m_users, isOrphan) + Lists::CountIf(object->m_harvesters, isOrphan);
    }
    return orphans;
}

// The id that the first object made after the last save of the set was dealt: an object with a lower id stood in the
// game as that save was built, which holds it. Before the run's first save, the ids of what the start loaded or made.
uint64_t s_firstIdSinceSave = 0;

// Handles SaveSet::OnBuilding. It takes the counter while the save is being built, so objects made
// from then on have ids at or above the mark.
void NoteSaveBuilt() {
    s_firstIdSinceSave = DrawnObject::s_guidCounter;
}

void DescribeCreatures(Json& state) {
    Json doing = Json::Object();
    // Every activity gets a key, even with a count of 0, so a reader can ask for any of them
    // without first testing that it is there.
    for (const MonsterStateID activity : EnumValues<MonsterStateID>())
        doing.Set(EnumName(activity), Lists::CountIf(Monster::Monsters, [&](Ref<Monster> creature) {
                      return creature->MonsterState == activity;
                  }));
    Json names = Json::Array();
    // What the creatures carry, by name: a yield lifted and not yet set down; and of those, what was made after the
    // last save of the set, which that save does not hold anywhere.
    Json carrying = Json::Array();
    Json madeSinceSave = Json::Array();
    for (const Ref<Monster> creature : Monster::Monsters) {
        names.Push(creature->FirstName);
        if (creature->m_carryObject) {
            carrying.Push(creature->m_carryObject->GetPrefabName());
            // The mark is itself the first new id, hence "at or above": with a mark of 500, object
            // 499 was there for the save and object 500 was not.
            if (creature->m_carryObject->GUID() >= s_firstIdSinceSave)
                madeSinceSave.Push(creature->m_carryObject->GetPrefabName());
        }
    }
    state.Set("creatures", Json::Object({{"doing", doing},
                                         {"names", names},
                                         {"carrying", carrying},
                                         {"carrying_made_since_save", madeSinceSave},
                                         {"jobs_left", Monster::GetTotalRemainingWorkCapacity()},
                                         {"enemies", Enemy::GetNumLivingEnemies()},
                                         {"orphaned_reservations", CountOrphanedReservations()}}));
}

void DescribeFog(Json& state) {
    Json groups = Json::Object();
    // Without a fog map "fogged" stays an empty object. With one, each group has a key, which is
    // true while the map still gives an area for it.
    if (const Shared<FogMap> fog = Board::Instance()->m_fogMap)
        for (const FogGroupID group : EnumValues<FogGroupID>())
            groups.Set(EnumName(group), bool(fog->GetFogArea(group)));
    state.Set("fogged", groups);
}

// From the panel that holds it, or else from below its root.
std::string ShortPath(Ref<SceneObject> object) {
    // Climbs by calling itself on the parent and adds the names on the way back. In
    // Root/Hud/Bar/Button without any panel, the button gives "Hud/Bar/Button"; if Bar is a panel,
    // it gives "Bar/Button".
    const Ref<SceneObject> parent = object->Parent();
    // The order matters: the parent is tested before its own parent is asked for. A root has no
    // parent and gives just its name.
    const bool isTop = !parent || !parent->Parent() || object->GetComponent<Oxa::UI::UIBase>();
    return isTop ? object->Name() : ShortPath(parent) + "/" + object->Name();
}

void DescribeInterface(Json& state) {
    // A dot has a key only while the widget that shows it exists, so a missing "gear" or
    // "settings" means that there was nothing to read, and false means that the dot is off.
    Json mailDot = Json::Object();
    if (const auto hud = CommonUISystem::MainPanel(); hud && hud->settingPip)
        mailDot.Set("gear", hud->settingPip->IsActiveSelf());
    // Follows the order of the UI stack. A panel without panel data is left out of "panels", but
    // it is still tested for being the settings.
    for (const Ref<Oxa::UI::UIBase> panel : UIManager::Instance()->Stack()) {
        if (panel && panel->UIPanelData)
            state.Edit("panels").Push(panel->UIPanelData->UIPrefabName);
        if (const Ref<Modal_Settings> settings = panel.As<Modal_Settings>(); settings)
            mailDot.Set("settings", settings->PanelPipShown());
    }
    state.Set("mail_dot", mailDot);
    // A visited camp: whose it is, and what of it stands.
    if (const Ref<ZoCamp> camp = ZoCamp::Instance(); camp && camp->IsEnabled())
        state.Set("visit", Json::Object({{"objects", camp->ObjectsShown()},
                                         {"creatures", camp->CreaturesShown()},
                                         {"name", camp->nameLabel ? camp->nameLabel->GetText() : ""}}));
    // Uses the same short paths as WidgetPath(), so a path listed here can be compared with one
    // made for a widget elsewhere.
    for (const UiPointer::Target& target : Player::Pressable())
        state.Edit("pressable").Push(ShortPath(target.widget->Object()));
    // With no tutorial running the key is left alone and keeps the null that DescribeGame() gave
    // it.
    if (const Shared<UI_TutorAtomData> tutorial = UI_TutorManager::Instance()->CurrentRunningTutorData())
        state.Set("tutorial", tutorial->Name);
}

// The player's own profile as the friend service holds it, the text of the camp's banner, the HUD's portrait, and the
// player's entry in their club as the club's last answer gave it.
Json DescribeProfile() {
    // Each source may be absent by itself, and then its keys are absent too; the result can be an
    // empty object.
    Json profile = Json::Object();
    // This step replaces the whole object and does not add to it, so it has to stay ahead of the
    // steps below, or it would wipe out their keys.
    if (const auto friends = ZoServices::GetFriendService())
        if (const auto me = friends->GetMyUserModel())
            profile = Json::Object({{"id", me->Id}, {"camp_name", me->CampName()}, {"picture", me->ProfilePicUrl}});
    if (const auto panel = CommonUISystem::MainPanel(); panel && panel->HeadlineGeneric_Label)
        profile.Set("banner", panel->HeadlineGeneric_Label->GetText());
    // An empty "avatar" means that the portrait is there without a picture; no "avatar" at all
    // means that there is no portrait to ask.
    if (const auto hud = CommonUISystem::Instance(); hud && hud->profileCom)
        profile.Set("avatar", hud->profileCom->picture ? hud->profileCom->picture.Name() : "");
    if (const auto& member = LeagueSystem::Instance()->memberData_Myself)
        profile.Set("club_entry", Json::Object({{"name", member->name}, {"picture", member->profile}}));
    return profile;
}

// The lessons that are done and the guide's step, as the next save would keep them.
void DescribeLessons(Json& state) {
    Json done = Json::Array();
    // GetTutorState() gives false for a lesson that is done, which is why the test is negated.
    for (const TutorStep step : EnumValues<TutorStep>())
        if (!UI_TutorManager::GetTutorState(step))
            done.Push(std::string(EnumName(step)));
    state.Set("lessons_done", done);
    if (const Ref<GuidePlayManager> guide = GuidePlayManager::Instance())
        state.Set("guide", Json::Array({guide->GuideStep, guide->GuideSubStep}));
}

// The video shop's tasks of the day as its model holds them, by id: the watches shown towards the next payout, the
// payouts collected and the day's limit. Empty until the shop has drawn or loaded its day.
Json DescribeAdShopTasks() {
    Json tasks = Json::Array();
    const std::optional<ADShopSystem::TaskDict>& today = ADShopSystem::Instance()->adShopTaskDict;
    if (!today)
        return tasks;
    // Copied into a sorted map first, so the tasks come out by id whatever order the shop's
    // dictionary has.
    std::map<std::string, Shared<ADShop_Task>> byId;
    for (const auto& [key, task] : *today)
        byId.emplace(key, task);
    for (const auto& [key, task] : byId)
        tasks.Push(Json::Object({{"id", key},
                                 {"watched", task->ShownWatchCount()},
                                 {"collected", task->todayTotalCollectTimes},
                                 {"limit", task->limitCollectTimes}}));
    return tasks;
}

// The bottles that drift by the trade ship's berth and can be tapped, the bottles watched towards the bonus, and the
// video shop's tasks.
Json DescribeAds() {
    int bottles = 0;
    if (const Ref<LevelRefreshManager> water = LevelRefreshManager::Instance()) {
        // Each point adds at most one, so the count runs from 0 to 2. A point that is not set
        // counts as no bottle.
        for (const Ref<SceneObject>& point : {water->BottlePoint, water->BottlePoint2}) {
            // The collider may sit on a child of the point. Its being enabled is what makes a
            // bottle count, not the mere presence of the object.
            const Ref<Collider> tapArea = point ? point->GetComponentInChildren<Collider>() : nullptr;
            bottles += tapArea && tapArea->IsEnabled() ? 1 : 0;
        }
    }
    return Json::Object({{"bottles", bottles},
                         {"bottle_progress", AdManager::BoatADProgressCount()},
                         {"shop_tasks", DescribeAdShopTasks()}});
}

// The live event on the calendar, and the saved records of the events played, with what their end offers have shown.
Json DescribeLiveEvent() {
    // May be null when no event is live. The id and the phase are then empty texts, while the
    // saved records are still listed.
    const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition;
    Json records = Json::Array();
    for (const Shared<SaveData_Event>& record : ZoEventManager::UserEventData()) {
        records.Push(Json::Object({{"id", record->m_eventId.Text()},
                                   {"points", record->EventProgress()},
                                   {"tiers", ZoEventManager::ReachedTierIndex(*record)},
                                   {"over", record->IsEventOver()},
                                   {"end_offer_seen", record->m_hasUserSeenEventUpSellPopup},
                                   {"spin_seen", record->m_hasUserSeenDoubleOffer}}));
    }
    return Json::Object({{"event", event ? event->LiveventRO().ID : ""},
                         {"phase", event ? std::string(EnumName(event->GetEventState())) : ""},
                         {"free_card", ActivitySystem_Moon::Instance()->CanCollectedFreeCard()},
                         {"records", records}});
}

// The holiday party: its event, spendable points, and today's goals in the order drawn, with progress and claims.
Json DescribeHolidayParty() {
    const auto party = ChristmasPartyActivity::Instance();
    Json goals = Json::Array();
    for (const std::string& id : party->TodayGoals())
        goals.Push(Json::Object({{"id", id}, {"progress", party->Progress(id)}, {"claimed", party->IsClaimed(id)}}));
    // Lists each id that the stores have, whether or not anything was bought there.
    Json bought = Json::Object();
    for (const std::string& id : party->Stores().Keys())
        bought.Set(id, party->Purchases(id));
    return Json::Object({{"open", party->IsOpen()},
                         {"event", party->event_id},
                         {"score", party->Score()},
                         {"refreshed", party->data_refreshDate.ToString("o")},
                         {"goals", goals},
                         {"bought", bought}});
}

// One of the two passes that follow the player's own progress: the progress, whether the gold pass is bought, and the
// rows (by index, as the panel names its slots) reached whose free reward, or gold one, waits to be claimed.
Json DescribeProgressPass(const ProgressPass& pass) {
    // With rows 0 to 2 reached, row 0's free reward received and no gold pass bought,
    // "free_to_claim" is [1, 2] and "gold_to_claim" is empty. Once the pass is bought, all three
    // rows wait in the gold list until they are received.
    Json free = Json::Array();
    Json gold = Json::Array();
    for (int i = 0; i < pass.RowCount(); ++i) {
        // Skips the row and goes on, so the result doesn't rely on the rows being reached in
        // order.
        if (!pass.IsReached(i))
            continue;
        if (!pass.IsFreeReceived(i))
            free.Push(i);
        if (pass.isPay && !pass.IsGoldReceived(i))
            gold.Push(i);
    }
    // An error in the pass closes it here even if it is unlocked, but its progress and rows are
    // still given.
    return Json::Object({{"open", !pass.isHaveError && pass.IsUnlocked()},
                         {"progress", pass.Progress()},
                         {"rows", pass.RowCount()},
                         {"gold_pass", pass.isPay},
                         {"free_to_claim", free},
                         {"gold_to_claim", gold}});
}

// The task pass: whether its cycle runs, its points, whether its pass is bought, and the tiers (by their numbers, as
// its panel names them: `Tier3/Tier/Gift`) reached whose reward waits to be claimed.
Json DescribeTaskPass() {
    const Shared<TaskPassInfo> info = Activity_TaskPass::Instance()->GetCurrentInfo();
    // Without a current cycle the object has this one key, so a reader must look at "running"
    // before asking for points or tiers.
    if (!info)
        return Json::Object({{"running", false}});
    Json tiers = Json::Array();
    // A tier that needs 50 points, with 60 earned, is listed if its reward is free. If it is a
    // paid one, it is listed only once the pass is bought. Exactly 50 points are enough.
    for (const auto& [position, tier] : info->CurrentPass)
        if (!tier->HasClaimed && (!tier->IsPayReward || info->IsPay) && info->Points >= tier->NeedPoints)
            tiers.Push(position);
    Json tasks = Json::Object();
    // The tasks come from the activity's data and not from the cycle's info, so they need a null
    // test of their own; without the data "tasks" is empty.
    if (const auto& data = Activity_TaskPass::Instance()->ActivityData)
        for (const auto& [id, task] : data->taskDatas)
            tasks.Set(id, task.progress);
    return Json::Object({{"running", true},
                         {"tasks", tasks},
                         {"points", info->Points},
                         {"gold_pass", info->IsPay},
                         {"tiers_to_claim", tiers},
                         {"tasks_to_claim", info->HasTaskCanClaim()}});
}

// The objects granted to the camp that wait to come down onto its board, by name: what the player holds besides the
// board, which a start or a closed panel drops.
Json DescribeHomeRewards() {
    Json waiting = Json::Object();
    // Several grants of one object are added up under its name: 2 and then 3 give 5. AsInt(0)
    // makes a name that has no entry yet start from 0.
    for (const Shared<RewardItem>& reward : RewardItem::panelDelayBringHomeList)
        waiting.Set(reward->prefabName, waiting[reward->prefabName].AsInt(0) + reward->num);
    return waiting;
}

} // namespace

// Opens the path rule to callers outside this file, so that they name a widget just as the
// snapshot does.
std::string WidgetPath(Ref<SceneObject> object) {
    return ShortPath(object);
}

// Sets the starting mark, and has to run before a snapshot's "carrying_made_since_save" means
// anything: with the mark still at 0, each carried object would count as made since the save.
void WatchSaves() {
    // exchange() sets the new mark and gives back the old one. The old one is 0 on the first call,
    // and only then is the handler added; a later call moves the mark without adding it twice.
    // This rests on the counter being above 0 by the first call.
    if (std::exchange(s_firstIdSinceSave, DrawnObject::s_guidCounter) == 0)
        SaveSet::OnBuilding.Add(&NoteSaveBuilt);
}

Json DescribeGame(const Session& session) {
    // Null when no level is active; "area" and "level_state" then hold an empty Json in place of a
    // value.
    const Shared<Level> level = Game::ActiveLevel();
    // The empty objects and arrays are more than defaults: the helpers below edit "counts", "at",
    // "objects", "free_cells", "panels" and "pressable" in place, so these must exist before the
    // helpers run. They also keep the keys present when there is no board.
    Json state = Json::Object({
        {"area", level ? Json(level->ID) : Json()},
        {"level_state", level ? Json(EnumName(level->State())) : Json()},
        {"frame", Time::FrameCount()},
        {"power", DrawnObject::GetCampDragonPower()},
        {"stars", LevelDataManager::TotalStarsEarned()},
        {"balances", Json::Object({{"emblems", Currencies::Emblems()},
                                   {"stone", Currencies::Stone()},
                                   {"gems", Currencies::Premium()},
                                   {"energy", Currencies::Energy()}})},
        {"counts", Json::Object()},
        {"home_rewards", DescribeHomeRewards()},
        {"at", Json::Object()},
        {"objects", Json::Array()},
        {"free_cells", Json::Array()},
        {"dead_cells", 0},
        {"camera", nullptr},
        {"panels", Json::Array()},
        {"hud",
         UIManager::Instance()->CommonUIRoot() && UIManager::Instance()->CommonUIRoot()->Object()->IsActiveSelf()},
        {"pressable", Json::Array()},
        {"tutorial", nullptr},
    });
    // "score", "creatures" and "fogged" are set only in here, so without a level and a board they
    // are missing altogether, while the board's lists are present but empty.
    if (level && Board::Instance()) {
        DescribeBoard(state);
        state.Set("score", Json::Object({{"points", level->Points},
                                         {"star_goals", level->Data->GetNumStarGoalsComplete()},
                                         {"tally", EnumName(level->PointsTallyState())},
                                         {"high_score", level->Data->HighScore},
                                         {"best_time", level->Data->BestTime}}));
        DescribeCreatures(state);
        DescribeFog(state);
    }
    if (CameraManager::Instance()) {
        const IntVector2 cell = Board::MapWorldToCell(CameraManager::Position2D());
        // Rounds to two decimals: 1.2345 becomes 123.45, then 123, then 1.23. Dividing by 100.0
        // and not by 100 keeps the fraction.
        const double zoom = Math::RoundToInt(CameraManager::Zoom() * 100) / 100.0;
        state.Set("camera", Json::Object({{"cell", Json::Array({cell.x, cell.y})},
                                          {"zoom", zoom},
                                          {"locked", CameraManager::Instance()->isLocked}}));
    }
    DescribeInterface(state);
    DescribeLessons(state);
    state.Set("minigame", DescribeMiniGame());
    state.Set("inapp", DescribeInAppMessages());
    state.Set("gifts", DescribeGifts());
    state.Set("collections", DescribeCollections());
    // Edits the object stored under "minigame" a few lines above, so it must stay after that
    // Set(), which would otherwise replace the object and lose "host".
    state.Edit("minigame").Set("host", DescribeMiniGameHost());
    const auto hunt = ActivitySystem_FindTreasure::Instance();
    int huntClaimable = 0, huntClaimed = 0;
    for (int tier = 0; tier < hunt->TotalLevel; ++tier) {
        huntClaimable += hunt->IsFreeCanCollect(tier) ? 1 : 0;
        // The array of collected flags can be shorter than the number of tiers, so the index is
        // tested before it is read. With 10 tiers and 4 flags, tiers 4 to 9 count as not claimed.
        huntClaimed += tier < Lists::Count(hunt->FreeCollectedArray) && hunt->FreeCollectedArray[tier] ? 1 : 0;
    }
    state.Set("score_event", Json::Object({{"open", hunt->OpenPointsActivity()},
                                           {"phase", EnumName(hunt->activityState)},
                                           {"points", hunt->Points()},
                                           {"progress", hunt->CurrentProgressPoints()},
                                           {"gold_pass", hunt->BuyGoldPass},
                                           {"board", hunt->leaderBoardID},
                                           {"claimed", hunt->isClaimedLeaderBoard},
                                           {"tiers_claimable", huntClaimable},
                                           {"tiers_claimed", huntClaimed}}));
    state.Set("live_event", DescribeLiveEvent());
    state.Set("holiday_party", DescribeHolidayParty());
    state.Set("league_event", DescribeLeagueEvent());
    const auto tower = WonderLandManager::Instance();
    Json chests = Json::Array();
    // Find() gives a pointer that is null when the current floor has no entry; "chests" is then an
    // empty list.
    if (const auto* floor = tower->FloorDic.Find(WonderLandManager::kCurrentFloor)) {
        for (const auto& [position, item] : *floor)
            chests.Push(item.Name);
    }
    // Each banked reward is written as one text, name and then number, such as "chest,2". The ship
    // pass's "golds" below have the same form.
    Json banked = Json::Array();
    for (const RewardPackItem& item : tower->BankedRewards())
        banked.Push(Concat(item.Name, ",", item.Num));
    // "free" compares the next play date with the server's clock in UTC, not with the device's,
    // and is already true at the very moment of that date.
    state.Set("crawl_tower", Json::Object({{"open", tower->IsOpen()},
                                           {"floor", tower->NowFloorNum},
                                           {"top", tower->MaxLevel},
                                           {"coins", tower->Coins()},
                                           {"monsters", tower->BadChooseNum},
                                           {"safe_floors", tower->safeLevelNum},
                                           {"wait_pay", tower->IsWaitPay},
                                           {"wait_recover", tower->IsWaitRecover},
                                           {"continued", tower->isHaveContinued},
                                           {"picked", tower->AlreadyChooseIndex},
                                           {"free", tower->NextPlayDate <= TimeSystem::ServerUtcNow()},
                                           {"chests", chests},
                                           {"banked", banked}}));
    const auto ship = DivoShipBattlePassManager::Instance();
    const auto quests = Game::Instance() ? Game::Instance()->DailyQuestManager : nullptr;
    // Covers both a missing manager and a day without a quest, so "request" below may follow the
    // quest's pointers only when this is true.
    const bool asks = quests && quests->HasQuest();
    Json golds = Json::Array();
    for (const GiftItem& gold : ship->battlePassData.golds)
        golds.Push(Concat(gold.name, ",", gold.num));
    state.Set("level_pass", DescribeProgressPass(*LevelPassManager::Instance()));
    state.Set("power_pass", DescribeProgressPass(*TumlinPowerPassManager::Instance()));
    state.Set("task_pass", DescribeTaskPass());
    state.Set("battle_pass", DescribeBattlePass());
    state.Set("daily_chest", DescribeDailyChest());
    state.Set("versus", DescribeVersusEvents());
    state.Set("victory_chests", DescribeVictoryChests());
    // "ended_rows" is -1 when there is no data of an ended pass, which keeps that case apart from
    // a pass that ended with 0 rows. "open" needs both the info to have arrived and its fetch to
    // have succeeded.
    state.Set("ship_pass",
              Json::Object({{"open", ship->isInfoed && ship->isInfoSuccess},
                            {"rows", ship->battlePassData.unLockCount},
                            {"gold_pass", ship->battlePassData.isPay},
                            {"allowed", ship->isAllowed()},
                            {"request", asks ? quests->quest->activeQuestInfo->requestedItemId : ""},
                            {"delivered", ship->battlePassData.lastUnlockCount},
                            {"end_screen", ship->isShowEndPanel},
                            {"ended_rows", ship->battlePassEndata ? ship->battlePassEndata->unLockCount : -1},
                            {"end_index", ship->end_Index},
                            {"golds", golds}}));
    const auto levels = TumlinsTowerSystem::Instance();
    Json scores = Json::Array();
    Json passes = Json::Array();
    // A null record still adds a 0 and a false. "scores" and "passes" therefore keep equal
    // lengths, and one index means the same record in both.
    for (const auto& record : levels->saveDataDict) {
        scores.Push(record ? record->totalScore : 0);
        passes.Push(record && record->hasPayPass);
    }
    Json tiers = Json::Array();
    for (const auto& slot : levels->currentShowTumlinsTowerLevel)
        tiers.Push(slot->pointsTier);
    state.Set("tower", Json::Object({{"season_end", levels->eventEndDate.ToString("o")},
                                     {"unlocked", levels->maxUnlockLevelNumber},
                                     {"unlock_pending", levels->needShowUnlock},
                                     {"scores", scores},
                                     {"tiers", tiers},
                                     {"passes", passes}}));
    const Ref<CrazyVorivManager> timed = CrazyVorivManager::Instance();
    // A reference to the manager's own record and not a copy, so it is valid only as long as the
    // manager is.
    const CrazyEventData& timedRecord = timed->crazyVorivEventData;
    state.Set("timed_merge", Json::Object({{"open", timed->isAllowOpen},
                                           {"error", timed->isError},
                                           {"running", timed->isStart},
                                           {"map", timed->LevelID},
                                           {"chances", timedRecord.chanceCount},
                                           {"total", timedRecord.TotalPoints()},
                                           {"best", timedRecord.historyMaxPoint},
                                           {"run", timed->nowEventpoint},
                                           {"last_run", timed->lastRunPoint},
                                           {"milestones", timed->ReachedMilestones()},
                                           {"gold_pass", timedRecord.isPay},
                                           {"board", timed->leaderBoardID},
                                           {"rank", timed->CurrentLeaderBoardRank},
                                           {"claimed", timed->isClaimedLeaderBoard},
                                           {"key", timed->eventRankKey()}}));
    state.Set("toast", Toast::ShownText());
    Json tips = Json::Array();
    for (const std::string& tip : session.TipsRisen())
        tips.Push(tip);
    state.Set("tips", tips);
    state.Set("profile", DescribeProfile());
    state.Set("floating", DescribeFloatingTexts());
    state.Set("ads", DescribeAds());
    // The key "console" exists only when there is a console, so its absence differs from a console
    // that is there but not showing.
    if (const Ref<DeveloperConsole> console = DeveloperConsole::Instance()) {
        state.Set("console", Json::Object({{"showing", console->IsShowing()},
                                           {"shown", console->DisplayAmount()},
                                           {"input", console->Input()},
                                           {"completions", console->Completions()},
                                           {"history", console->History()},
                                           {"output", console->Output()}}));
    }
    // Read after everything above, so an error that the session notes while the snapshot is being
    // gathered can still be in it.
    state.Set("errors", session.Errors());
    return state;
}

// Follows a JSON pointer such as "/objects/2/name" step by step from the top. The result is a
// reference into the state passed in, so that state must outlive it; don't pass a temporary and
// keep the reference.
const Json& ValueAt(const Json& state, const std::string& pointer) {
    // An empty pointer is refused here too, so the whole state can't be asked for in that way.
    if (!pointer.starts_with('/'))
        throw Error("a JSON pointer starts with \"/\"");
    const Json* value = &state;
    // In an array the step is read as an index, and one that is no number becomes -1; elsewhere it
    // is a key. "~1" must be replaced before "~0": the step "~01" stands for the key "~1", but in
    // the other order it would first become "~1" and then "/".
    for (const std::string& step : Text::Split(pointer.substr(1), '/'))
        value = value->IsArray() ? &(*value)[Parse::Int(step).value_or(-1)]
                                 : &value->Get(Text::Replace(Text::Replace(step, "~1", "/"), "~0", "~"));
    return *value;
}
