/*
 * Runs the season island at home: its cells lie under fog, and points from seasonal merges make
 * them ready to open one goal after another. The map load calls AddSeasonIslandFogData first,
 * which collects the island's cells and loads the saved state; the fog objects and markers are
 * then built from that cell list. A cell moves from fogged to waiting when its goal is met, and
 * from waiting to unlocked when the player taps it. Those two lists, the current goal and its
 * points are saved, while the dictionaries of fog and markers belong to the scene and are dropped
 * with it.
 */
#include "game/events/seasonal/SeasonIslandSystem.h"

#include "game/core/data/FogGroupID.h"
#include "game/core/play/PlayState.h"
#include "game/events/seasonal/SeasonIslandMarker.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/FogMap.h"
#include "game/world/fog/MainMistsDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/maps/MapData.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Where these values lived before they moved into the save set; each is read from there once.
constexpr auto kIslandOldStore = CampKeys::From::KeyValueStore;

constexpr const char* kFogTemplate = "Fog_Purple";
constexpr const char* kWaterDrop = "WorldWaterIcon";
constexpr const char* kClearedEffect = "ParticleRoot_PremiumFogCleared";
constexpr const char* kMistPrefix = "Mist";
constexpr Vec3 kClosedWidgetPosition = {-2.2f, -1.3f, 0};
constexpr float kWidgetHeight = 0.1f;
// Subtracted from the local depth in CreateWidget, whereas kDropDepth is already negative and is
// added; smaller depths lie in front.
constexpr float kWidgetDepth = 32;
constexpr float kDropDepth = -10;
constexpr CategoryID kSeasonalCategories[] = {CategoryID::Spring, CategoryID::Summer, CategoryID::Fall,
                                              CategoryID::Winter};

// Half a cell is added before the conversion, so cell (3, 4) is looked up at grid point (3.5, 4.5)
// and not at its corner.
Vec3 CellCentre(IntVector2 cell) {
    const Vec2 centre = Board::MapGridToWorld(cell.ToVector2() + Vec2(0.5f, 0.5f));
    return {centre.x, centre.y, 0};
}

bool IsSeasonal(const MatchObjectDefinition& definition) {
    return std::ranges::any_of(kSeasonalCategories,
                               [&](CategoryID category) { return definition.HasCategory(category); });
}

} // namespace

// Shifts the year so that it begins in March. March gives 12 % 12 / 3 + 1 = 1, June 2, September 3
// and December 21 % 12 / 3 + 1 = 4; January and February also give 4.
SeasonIsland_Season SeasonIslandSystem::SeasonOfMonth(int month) {
    return static_cast<SeasonIsland_Season>((month + 9) % 12 / 3 + 1);
}

// Worked out once and then kept, so the season doesn't change in a running game when a new month
// begins.
SeasonIsland_Season SeasonIslandSystem::CurrentSeason() {
    if (_currentSeason == SeasonIsland_Season::None)
        _currentSeason = SeasonOfMonth(DateTime::UtcNow().Month());
    return _currentSeason;
}

bool SeasonIslandSystem::PowerEnoughToOpen() {
    return UIGlobal::GetHomeTumlinsPower() > OpenLimitPower - 1;
}

// Writes cells as "3,4;5,6", the form that ParseCells reads back. A change to either must be made
// in both, or saved cells are lost.
std::string SeasonIslandSystem::CellsText(const std::vector<IntVector2>& cells) {
    return Text::Join(";", Lists::Select(cells, [](IntVector2 cell) { return Concat(cell.x, ",", cell.y); }));
}

// Skips entries it can't read and keeps the rest: "3,4;7;x,2" gives only the cell (3, 4), and an
// empty text gives no cells.
std::vector<IntVector2> SeasonIslandSystem::ParseCells(const std::string& text) {
    std::vector<IntVector2> cells;
    for (const std::string& entry : Text::Split(text, ';')) {
        const std::vector<std::string> parts = Text::Split(entry, ',');
        if (parts.size() < 2)
            continue;
        const std::optional<int> x = Parse::Int(parts[0]);
        const std::optional<int> y = Parse::Int(parts[1]);
        if (x && y)
            cells.push_back({*x, *y});
    }
    return cells;
}

void SeasonIslandSystem::LoadData() {
    UnlockSeasonIslandGridList = ParseCells(CampKeys::GetString(Key_Unlock, "", kIslandOldStore));
    WaitForUnlockSeasonIslandGridList = ParseCells(CampKeys::GetString(Key_Wait, "", kIslandOldStore));
    currentSeasonGoalID = CampKeys::GetString(Key_GoalID, "", kIslandOldStore);
    currentSeasonGoalFinishedCount = CampKeys::GetInt(Key_FinishCount, 0, kIslandOldStore);
    // Stored as UTC ticks, hence the zero offset. A negative value is raised to 0, the earliest
    // date, which is also the default and makes the free card available at once.
    FreeCardRefreshDate =
        DateTimeOffset(std::max<int64_t>(0, CampKeys::GetLong(Key_RefreshDate, 0, kIslandOldStore)), TimeSpan::Zero());
    isOpen = CampKeys::GetBool(Key_IsOpen, false, kIslandOldStore);
}

void SeasonIslandSystem::SaveData_All() const {
    CampKeys::SetBool(Key_IsOpen, isOpen);
    CampKeys::SetString(Key_Unlock, GetUnlockStr());
    CampKeys::SetString(Key_Wait, GetWaitStr());
    CampKeys::SetString(Key_GoalID, currentSeasonGoalID);
    CampKeys::SetInt(Key_FinishCount, currentSeasonGoalFinishedCount);
    CampKeys::SetLong(Key_RefreshDate, FreeCardRefreshDate.UtcDateTime().Ticks());
    SaveSet::Request();
}

// Can run again: goals and saved values are read anew, but the listener is added only the first
// time, since a second one would make two drops for each merge.
void SeasonIslandSystem::Initialize() {
    isInit = true;
    seasonGoalDict.Clear();
    // Goals are stored under the definition's id but later looked up by the goalID taken from UID,
    // so the two must be equal.
    for (const auto& [id, mist] : MainMistsDefinition::Definitions)
        seasonGoalDict.Set(id, SeasonGoal{mist->UID, mist->MistMana, mist->Position});
    LoadData();
    if (!std::exchange(addListener, true))
        GameActionHandler::OnAction.Add(
            this, [this](GameActionTypeID action, Ref<DrawnObject> target) { AddScoreAction(action, target); });
}

// Has to run before CreateHomeSeasonIslandFogUI, which goes through the cell list built here. The
// list is cleared first, so that loading the home again doesn't double the cells.
void SeasonIslandSystem::AddSeasonIslandFogData(const Shared<MapData>& map, FogMap& fogMap) {
    if (!PlayState::InAHomeArea())
        return;
    SeasonIslandGridList.clear();
    // Both bounds belong to the island, and positions without ground are left out.
    for (int x = kIslandMin; x <= kIslandMax; ++x)
        for (int y = kIslandMin; y <= kIslandMax; ++y)
            if (map->GroundDict.ContainsKey({x, y}))
                SeasonIslandGridList.push_back({x, y});
    // The saved unlocked cells must be known before the loop below, or opened cells would be
    // fogged again.
    if (!isInit)
        Initialize();
    for (const IntVector2 cell : SeasonIslandGridList)
        fogMap.Place(cell.x, cell.y,
                     Lists::Contains(UnlockSeasonIslandGridList, cell) ? FogGroupID::NONE : FogGroupID::SeasonIsland);
}

// Gives an empty reference when the template can't be created or carries no marker, so callers
// test the result. The y coordinate is also passed as depth, which ties the drawing order to the
// height on the map.
Ref<SeasonIslandMarker> SeasonIslandSystem::CreateWidget(IntVector2 cell, bool waterIcon, Vec3 position) {
    const Ref<DrawnObject> object = DrawnObject::Create(SeasonIslandMarker::kTemplate);
    if (!object)
        return {};
    object->SetRootPosition(position.x, position.y, position.y);
    object->Object()->SetLocalPosition(object->Object()->LocalPosition() + Vec3(0, 0, -kWidgetDepth));
    // Made whole now, so that what it draws at random stays inside the caller's kept sequence.
    object->MainInitialization();
    const Ref<SeasonIslandMarker> widget = object->GetComponent<SeasonIslandMarker>();
    if (widget)
        widget->Init(cell, waterIcon);
    return widget;
}

// Builds the fog and a marker for each cell not yet unlocked. Waiting cells get both too, because
// they stay fogged until tapped; ShowWaitingCells then changes their look.
void SeasonIslandSystem::CreateHomeSeasonIslandFogUI() {
    if (!PlayState::InAHomeArea())
        return;
    // The island's scenery leaves the run's random sequence as it was.
    const Random::KeptSequence kept;
    for (const IntVector2 cell : SeasonIslandGridList) {
        if (Lists::Contains(UnlockSeasonIslandGridList, cell))
            continue;
        const Ref<DrawnObject> fog = DrawnObject::Create(kFogTemplate);
        fog->Definition->IsFog = true;
        const Vec3 centre = CellCentre(cell);
        fog->SetRootPosition(centre.x, centre.y, centre.y);
        fog->MainInitialization();
        // Entered by cell so that FogTap can find the object to remove, and TapFog can find the
        // cell from the object.
        FogDict.Set(cell, fog);
        if (const auto widget = CreateWidget(cell, true, centre + Vec3(0, kWidgetHeight, 0)))
            worldUIDict.Set(cell, widget);
    }
}

// The ready look isn't saved, so it's set again from the waiting list after the markers are built.
// Cells without a marker are passed over.
void SeasonIslandSystem::ShowWaitingCells() {
    for (const IntVector2 cell : WaitForUnlockSeasonIslandGridList)
        if (const auto widget = worldUIDict.Get(cell))
            widget->SetCanUnlockState();
}

// Brings the display in line with the state and can be called repeatedly. An open island loses its
// power marker and shows its goals; a closed one gets a single marker, reused on later calls, that
// shows either readiness or the power reached so far.
void SeasonIslandSystem::RefreshPowerEnoughUIOpen() {
    if (!PlayState::InAHomeArea() || !isInit)
        return;
    if (isOpen) {
        if (seasonIslandUnlockSliderUI)
            seasonIslandUnlockSliderUI->m_drawnObject->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
        seasonIslandUnlockSliderUI = {};
        RefreshCurrentGoal();
        ShowWaitingCells();
        return;
    }
    if (!seasonIslandUnlockSliderUI) {
        const Random::KeptSequence kept;
        seasonIslandUnlockSliderUI = CreateWidget({}, false, kClosedWidgetPosition);
    }
    if (!seasonIslandUnlockSliderUI)
        return;
    if (PowerEnoughToOpen())
        seasonIslandUnlockSliderUI->SetCanUnlockState();
    else
        seasonIslandUnlockSliderUI->SetFogProgress(static_cast<float>(UIGlobal::GetHomeTumlinsPower()),
                                                   static_cast<float>(OpenLimitPower));
}

// With too little power a tap only opens the information panel. Otherwise the opening is saved
// before the goals are refreshed, and points already collected count towards the first goal at
// once.
void SeasonIslandSystem::TapUnlockSeasonIsland() {
    if (!PowerEnoughToOpen()) {
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_SeasonIsland", UIShowLayer::Normal);
        return;
    }
    isOpen = true;
    CampKeys::SetBool(Key_IsOpen, true);
    SaveSet::Request();
    RefreshCurrentGoal();
    ShowWaitingCells();
    if (seasonIslandUnlockSliderUI && seasonIslandUnlockSliderUI->m_drawnObject)
        seasonIslandUnlockSliderUI->m_drawnObject->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
    seasonIslandUnlockSliderUI = {};
}

// A waiting cell counts as taken although its fog still stands, because its goal has already been
// paid for.
bool SeasonIslandSystem::IsTaken(IntVector2 cell) const {
    return Lists::Contains(UnlockSeasonIslandGridList, cell) ||
           Lists::Contains(WaitForUnlockSeasonIslandGridList, cell);
}

// Keeps a valid current goal, so progress isn't moved to another cell. Otherwise it takes the free
// goal with the lowest number: with "Mist1" unlocked and "Mist2" waiting, it picks "Mist3".
// Numbers without a goal are skipped. When no goal is free, the id is stored empty and the result
// is false.
bool SeasonIslandSystem::PickCurrentGoal() {
    const SeasonGoal* current = seasonGoalDict.Find(currentSeasonGoalID);
    if (!currentSeasonGoalID.empty() && current && !IsTaken(current->cellGrid))
        return true;
    currentSeasonGoalID.clear();
    for (int index = 1; index <= seasonGoalDict.Count(); ++index) {
        const SeasonGoal* goal = seasonGoalDict.Find(Concat(kMistPrefix, index));
        if (goal && !IsTaken(goal->cellGrid)) {
            currentSeasonGoalID = goal->goalID;
            break;
        }
    }
    CampKeys::SetString(Key_GoalID, currentSeasonGoalID);
    return !currentSeasonGoalID.empty();
}

// With 130 points and goals needing 50 and 60, the first pass leaves 80 and the second 20, which
// the next goal then shows as progress. Power is tested on each pass, so below the limit nothing
// is completed even on an open island.
void SeasonIslandSystem::RefreshCurrentGoal() {
    // Each pass completes at most one goal; the points left over carry to the next.
    while (PowerEnoughToOpen() && PickCurrentGoal()) {
        const SeasonGoal goal = *seasonGoalDict.Find(currentSeasonGoalID);
        const Ref<SeasonIslandMarker> widget = worldUIDict.Get(goal.cellGrid);
        if (currentSeasonGoalFinishedCount < goal.goalNeedCount) {
            if (widget)
                widget->SetFogProgress(static_cast<float>(currentSeasonGoalFinishedCount),
                                       static_cast<float>(goal.goalNeedCount));
            return;
        }
        currentSeasonGoalID.clear();
        currentSeasonGoalFinishedCount -= goal.goalNeedCount;
        if (!Lists::Contains(UnlockSeasonIslandGridList, goal.cellGrid)) {
            // Entering the cell here is what ends its goal: PickCurrentGoal then sees it as taken,
            // and the loop moves on instead of completing the same goal again.
            if (!Lists::Contains(WaitForUnlockSeasonIslandGridList, goal.cellGrid))
                WaitForUnlockSeasonIslandGridList.push_back(goal.cellGrid);
            if (widget)
                widget->SetCanUnlockState();
        }
        ZoAnalyticsHelper::SeasonIsland_FinishLevel(goal.goalID);
        SaveData_All();
    }
}

// Adds no points itself: a seasonal merge leaves a water drop, and the points come in through
// TryAddSeasonGoalScore. Without a current goal no drops appear, as they would have nothing to
// fill.
void SeasonIslandSystem::AddScoreAction(GameActionTypeID action, Ref<DrawnObject> target) {
    if (!PlayState::InAHomeArea() || (action != GameActionTypeID::Match && action != GameActionTypeID::Match5Plus))
        return;
    if (!target || !target->Definition || !IsSeasonal(*target->Definition))
        return;
    if (!isInit || !isOpen || currentSeasonGoalID.empty() || target->Definition->CreationScore <= 0)
        return;
    const Ref<DrawnObject> drop = DrawnObject::Create(kWaterDrop);
    if (!drop)
        return;
    const Vec3 at =
        target->RootPosition() + (action == GameActionTypeID::Match ? Vec3(0, 0.5f, 0) : Vec3(0.5f, 0.5f, 0));
    drop->SetRootPosition(at.x, at.y, at.y);
    // In front of the object that it came from, which it overlaps.
    drop->Object()->SetLocalPosition(drop->Object()->LocalPosition() + Vec3(0, 0, kDropDepth));
    // Keeps the merged object's prefab name on the drop, which otherwise doesn't show where it
    // came from.
    drop->seasonIslandWaterOriginPrefab = target->Definition->PrefabName;
}

// Points are ignored when no goal is current, so nothing piles up once every goal is taken.
void SeasonIslandSystem::TryAddSeasonGoalScore(int score) {
    if (!PlayState::InAHomeArea() || score <= 0 || !isInit || !PowerEnoughToOpen() || currentSeasonGoalID.empty())
        return;
    currentSeasonGoalFinishedCount += score;
    CampKeys::SetInt(Key_FinishCount, currentSeasonGoalFinishedCount);
    // The drop that brought the points has left the camp: both are saved in the next save of the set.
    SaveSet::Request();
    RefreshCurrentGoal();
    ShowWaitingCells();
}

// The zero vector means that there is no goal or no marker to point at; CameraFollowIsland relies
// on this and then leaves the camera where it is.
Vec3 SeasonIslandSystem::GetCurrentUIWorldPos() const {
    const SeasonGoal* goal = seasonGoalDict.Find(currentSeasonGoalID);
    if (currentSeasonGoalID.empty() || !goal)
        return {};
    const Ref<SeasonIslandMarker> widget = worldUIDict.Get(goal->cellGrid);
    return widget && widget->m_drawnObject ? widget->m_drawnObject->RootPosition() : Vec3();
}

// Moves the camera only while the first goal is current; later goals leave the view alone.
void SeasonIslandSystem::CameraFollowIsland() {
    if (currentSeasonGoalID != Concat(kMistPrefix, 1))
        return;
    const Vec3 target = GetCurrentUIWorldPos();
    if (const Ref<CameraManager> camera = CameraManager::Instance(); camera && target != Vec3())
        camera->SwoopTo(target.x, target.y);
}

// Returns true only when the cell was opened; a cell that isn't waiting brings up the tip panel.
// The lists are updated even when no fog object is found, so the saved state doesn't depend on the
// scene.
bool SeasonIslandSystem::FogTap(IntVector2 cell) {
    if (!Lists::Contains(WaitForUnlockSeasonIslandGridList, cell)) {
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_SeasonIslandTip", UIShowLayer::Normal);
        return false;
    }
    const Ref<Board> board = Board::Instance();
    if (const Ref<DrawnObject> fog = FogDict.Get(cell)) {
        // Read before the fog is destroyed, since the effect and the sound still need the place.
        const Vec3 where = fog->RootPosition();
        // The map must show the cell as free of fog before its contents are loaded further down as
        // an unfogged cell.
        board->m_fogMap->Set(cell.x, cell.y, FogGroupID::NONE);
        Globals::CreateFromPrefabAt(kClearedEffect, where);
        fog->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
        board->LoadCellDuringGameplay_Unfogged(cell.x, cell.y);
        AudioManager::PlayAt(AudioManager::SFX_FogUnitCleared, where);
        FogDict.Remove(cell);
    }
    if (!Lists::Contains(UnlockSeasonIslandGridList, cell))
        UnlockSeasonIslandGridList.push_back(cell);
    Lists::Remove(WaitForUnlockSeasonIslandGridList, cell);
    SaveData_All();
    AudioManager::Play(AudioManager::SFX_FogAreaCompleted);
    return true;
}

void SeasonIslandSystem::TapFog(Ref<DrawnObject> fog) {
    // Goes through a copy because a tap can lead to FogTap, which removes the cell from FogDict
    // and would disturb a loop over it.
    const auto puffs = FogDict;
    for (const auto& [cell, puff] : puffs) {
        if (puff != fog)
            continue;
        if (!isOpen)
            TapUnlockSeasonIsland();
        else if (const auto widget = worldUIDict.Get(cell))
            widget->fogTap();
        return;
    }
}

// The stored date is when the free card was last taken, not when the next one is due. Taken at
// 08:00 UTC, it's free again from exactly 14:00.
bool SeasonIslandSystem::CanBuyFreeNow() const {
    return FreeCardRefreshDate.UtcDateTime() + TimeSpan::FromHours(6) <= DateTime::UtcNow();
}

void SeasonIslandSystem::RefreshFreeFinishDate() {
    FreeCardRefreshDate = DateTimeOffset::UtcNow();
    CampKeys::SetLong(Key_RefreshDate, FreeCardRefreshDate.UtcDateTime().Ticks());
    SaveSet::Request(0);
}

// Lets go of the references only; cells, goal and points stay in memory for the next visit.
// Without this, the lookups would return objects of the scene that was left.
void SeasonIslandSystem::CleanOnSceneChange() {
    FogDict.Clear();
    worldUIDict.Clear();
    seasonIslandUnlockSliderUI = {};
}
