/*
 * Implements the commands of the debug console and lists them in one table that pairs the typed
 * name with its function. Most commands are thin: they check that the level, board or service they
 * need is there, then call the game system concerned or flip a debug flag. The spawning commands
 * share a filter for spawnable definitions, and the enemy commands share a lookup of the level's
 * director. Definitions taken out of the game's map are parked in a cache, from which they can be
 * put back later.
 */
#include "game/devtools/ConsoleCommands.h"

#include "base/Format.h"
#include "game/app/Game.h"
#include "game/core/debug/DebugSystem.h"
#include "game/core/services/RatingPrompt.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/creatures/enemies/EnemyDirector.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/economy/currency/panels/Component_EnergyAppointment.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/FreshmanRewardSystem.h"
#include "game/economy/gifts/SavingPotManager.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/gifts/ZoDailyChestsManager.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/economy/offers/RemotePushPackManager.h"
#include "game/economy/purchase/Billing.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live/ZoGachaManager.h"
#include "game/events/live/ZoTimedEventOfferManager.h"
#include "game/events/live/panels/Component_Kivo_ModalEventTimedOffer.h"
#include "game/events/live/panels/UI_Activity_MoonRank.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/goals/level/Goal.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/animation/Tween.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* kDreamflower = "Dreamflower_1";
constexpr const char* kNoScenario = "This level has no Enemy Scenario Director!";

// Objects start at the middle of the board, or at the origin when there is no board, and swoop to
// a free cell from there.
void Spawn(const std::string& name) {
    const Ref<Board> board = Board::Instance();
    const Vec2 centre = board ? Vec2(board->CenterX(), board->CenterY()) : Vec2();
    DrawnObject::CreateAtPointAndSwoopToFreeCell(name, centre);
}

// Builds a separate list, so the callers spawn while walking their own copy and not the live
// definition map. Empty entries and definitions that may not be spawned directly are left out.
std::vector<Shared<MatchObjectDefinition>> Spawnable() {
    std::vector<Shared<MatchObjectDefinition>> definitions;
    for (const auto& [name, definition] : MatchObjectDefinition::GetMap())
        if (definition && definition->CanSpawnDirectly)
            definitions.push_back(definition);
    return definitions;
}

// Outside a level or home the request is dropped without a word. The `_Confirmed` commands make no
// such check themselves and rely on this one.
void AskToSpawn(const std::string& title, const std::string& body, Action<> confirmed) {
    if (!Game::InLevelOrHome())
        return;
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(title, body, "Do it!", true, confirmed),
                    ShowUIType::AddFirst);
}

// Null both before the game exists and while no level is loaded, so callers need only one test.
Shared<Level> CurrentLevel() {
    const Ref<Game> game = Game::Instance();
    return game ? game->CurrentLevel : nullptr;
}

// The enemy director of the current level, or nothing (logged) when the level has no enemy scenario.
Ref<EnemyDirector> Director() {
    const Shared<LevelData> data = Game::CurrentLevelDataExists() ? Game::CurrentLevelData() : nullptr;
    // Having no level is a quiet refusal; only a level that lacks a scenario is reported. Callers
    // still test the result, since the director's instance is returned as it is.
    if (!CurrentLevel() || !data)
        return nullptr;
    if (!data->EnemyScenario) {
        Globals::LogVantelMessage(kNoScenario);
        return nullptr;
    }
    return EnemyDirector::Instance();
}

// Cells without a death component are passed over.
void HealCell(const Ref<Cell>& cell) {
    if (const Ref<Component_FilledWithDeath> death = cell->DeathComponent())
        death->InstantHeal(1);
}

} // namespace

// Keeps removed definitions alive between RemoveMatchObjectData and ReAddMatchObjectData, under
// their PrefabName. Being a local static, it is built at first use and lasts for the whole run.
OrderedMap<std::string, Shared<MatchObjectDefinition>>& ConsoleCommands::DataCache() {
    static OrderedMap<std::string, Shared<MatchObjectDefinition>> cache;
    return cache;
}

const std::vector<ConsoleMethod>& ConsoleCommands::Methods() {
    using C = ConsoleCommands;
    using ConsoleMethods::Make;
    // A command can be found only if it has a line here. Overloaded functions need the cast to say
    // which one is meant, and appear once for each form under the same name, so "SpawnMass" can be
    // given with or without a count.
    static const std::vector<ConsoleMethod> methods = {
        Make("RemoveMatchObjectData", &C::RemoveMatchObjectData),
        Make("ReAddMatchObjectData", &C::ReAddMatchObjectData),
        Make("RemoveDreamflowerData", &C::RemoveDreamflowerData),
        Make("ReAddDreamflowerData", &C::ReAddDreamflowerData),
        Make("SpawnAllObjects", &C::SpawnAllObjects),
        Make("SpawnAllDragons", &C::SpawnAllDragons),
        Make("SpawnObjectType", static_cast<void (*)(std::string)>(&C::SpawnObjectType)),
        Make("SpawnObjectType", static_cast<void (*)(std::string, int)>(&C::SpawnObjectType)),
        Make("SpawnMass", static_cast<void (*)(std::string)>(&C::SpawnMass)),
        Make("SpawnMass", static_cast<void (*)(std::string, int)>(&C::SpawnMass)),
        Make("SpawnFromList", &C::SpawnFromList),
        Make("SpawnFlowers", &C::SpawnFlowers),
        Make("DestroyAllObjects", &C::DestroyAllObjects),
        Make("DiscoverAll", &C::DiscoverAll),
        Make("SetPremium", &C::SetPremium),
        Make("SetEnergy", &C::SetEnergy),
        Make("SetCoins", &C::SetCoins),
        Make("SetStone", &C::SetStone),
        Make("SetCapCoins", &C::SetCapCoins),
        Make("SetCapStone", &C::SetCapStone),
        Make("SetDragonPower", &C::SetDragonPower),
        Make("SetEnergySecsLeft", &C::SetEnergySecsLeft),
        Make("SetLifeSecsLeft", &C::SetLifeSecsLeft),
        Make("SetStars", &C::SetStars),
        Make("HealAllLand", &C::HealAllLand),
        Make("HealTiles", &C::HealTiles),
        Make("KillTiles", &C::KillTiles),
        Make("UnfogAll", &C::UnfogAll),
        Make("Win", &C::Win),
        Make("SetTimesWonSinceLastReward", &C::SetTimesWonSinceLastReward),
        Make("ShakeCamera", &C::ShakeCamera),
        Make("WorldMapFreePan", &C::WorldMapFreePan),
        Make("ToggleCameraDebug", &C::ToggleCameraDebug),
        Make("TimeScale", &C::TimeScale),
        Make("ToggleUI", &C::ToggleUI),
        Make("ToggleLevelUnlocks", &C::ToggleLevelUnlocks),
        Make("SpawnNextEnemy", &C::SpawnNextEnemy),
        Make("NextOnslaught", &C::NextOnslaught),
        Make("ForceAnEnemy", &C::ForceAnEnemy),
        Make("EnemiesOff", &C::EnemiesOff),
        Make("EnemiesOn", &C::EnemiesOn),
        Make("RelaxAll", &C::RelaxAll),
        Make("SleepAll", &C::SleepAll),
        Make("WakeAll", &C::WakeAll),
        Make("ToggleAutonomy", &C::ToggleAutonomy),
        Make("ToggleMatching", &C::ToggleMatching),
        Make("AddCampStars", &C::AddCampStars),
        Make("AddCampStars_ForChain", &C::AddCampStars_ForChain),
        Make("SkipQuestFromChain", &C::SkipQuestFromChain),
        Make("DisableGoalProgress", &C::DisableGoalProgress),
        Make("EnableGoalProgress", &C::EnableGoalProgress),
        Make("TestPurchase", static_cast<void (*)()>(&C::TestPurchase)),
        Make("TestPurchase", static_cast<void (*)(std::string)>(&C::TestPurchase)),
        Make("Shop_ResetOneTimePurchases", &C::Shop_ResetOneTimePurchases),
        Make("Shop_ResetUnlocks", &C::Shop_ResetUnlocks),
        Make("Shop_ResetTimedShop", &C::Shop_ResetTimedShop),
        Make("DailyPass_Clear", &C::DailyPass_Clear),
        Make("DailyPass_ClearToday", &C::DailyPass_ClearToday),
        Make("DailyPass_SetDaysLeft", &C::DailyPass_SetDaysLeft),
        Make("DeleteSavedVictoryChests", &C::DeleteSavedVictoryChests),
        Make("ReduceUnlockTimeInUnlockingChest", &C::ReduceUnlockTimeInUnlockingChest),
        Make("SpawnNextDailyChest", &C::SpawnNextDailyChest),
        Make("InAppMessage_Send", &C::InAppMessage_Send),
        Make("InAppMessage_ShowPushUI", &C::InAppMessage_ShowPushUI),
        Make("InAppMessage_CleanCurrent", &C::InAppMessage_CleanCurrent),
        Make("SavingPot_SetValue", &C::SavingPot_SetValue),
        Make("Freshman_EndWeek", &C::Freshman_EndWeek),
        Make("RemotePushPack_Reload", &C::RemotePushPack_Reload),
        Make("CrazyVoriv_Info", &C::CrazyVoriv_Info),
        Make("CrazyVoriv_Play", &C::CrazyVoriv_Play),
        Make("ResetTutorial", &C::ResetTutorial),
        Make("ShowTutorial", &C::ShowTutorial),
        Make("ShowRatingDialog", &C::ShowRatingDialog),
        Make("TryShowRatingDialog", &C::TryShowRatingDialog),
        Make("ResetRatingDialog", &C::ResetRatingDialog),
        Make("ShowPreRateDialog", &C::ShowPreRateDialog),
        Make("SimulateAndroidBackButtonPress", &C::SimulateAndroidBackButtonPress),
        Make("ToggleChallengesTestMode", &C::ToggleChallengesTestMode),
        Make("ToggleAlwaysProgressionDupe", &C::ToggleAlwaysProgressionDupe),
        Make("DumpTimerData", &C::DumpTimerData),
        Make("RemoveTimersFromDisk", &C::RemoveTimersFromDisk),
        Make("DeleteAllSaves", &C::DeleteAllSaves),
        Make("OpenEventGacha", &C::OpenEventGacha),
        Make("OpenEventTimedOffer", &C::OpenEventTimedOffer),
        Make("OpenEventRank", &C::OpenEventRank),
    };
    return methods;
}

// --- Spawning and object definitions ---

void ConsoleCommands::RemoveMatchObjectData(std::string name) {
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name);
    if (!definition)
        return;
    // Only the first removal fills the cache; a later removal of the same name keeps the
    // definition that was stored first. The key is the definition's own PrefabName, not the text
    // that was typed.
    if (!DataCache().Find(definition->PrefabName))
        DataCache().Set(definition->PrefabName, definition);
    MatchObjectDefinition::GetMap().Remove(definition->PrefabName);
}

void ConsoleCommands::ReAddMatchObjectData(std::string name) {
    const Shared<MatchObjectDefinition>* cached = DataCache().Find(name);
    // A definition that is in the map under this name is left alone, so putting one back twice is
    // harmless, and a name that was never removed does nothing.
    if (cached && !MatchObjectDefinition::ContainsKey(name))
        MatchObjectDefinition::GetMap().Set(name, *cached);
}

void ConsoleCommands::RemoveDreamflowerData() {
    RemoveMatchObjectData(kDreamflower);
}

void ConsoleCommands::ReAddDreamflowerData() {
    ReAddMatchObjectData(kDreamflower);
}

void ConsoleCommands::SpawnAllObjects() {
    AskToSpawn("Spawn All?", "Do you really want to spawn ALL OBJECTS?", &ConsoleCommands::SpawnAllObjects_Confirmed);
}

void ConsoleCommands::SpawnAllDragons() {
    AskToSpawn("Spawn All Mergers?", "Do you really want to spawn ALL DRAGONS?",
               &ConsoleCommands::SpawnAllDragons_Confirmed);
}

void ConsoleCommands::SpawnAllObjects_Confirmed() {
    for (const Shared<MatchObjectDefinition>& definition : Spawnable())
        Spawn(definition->PrefabName);
}

void ConsoleCommands::SpawnAllDragons_Confirmed() {
    // Takes creatures and the eggs they come from: an egg is recognised by its flag, whatever its
    // type.
    for (const Shared<MatchObjectDefinition>& definition : Spawnable())
        if (definition->Type == MatchObjectDefinitionTypeID::Monster || definition->IsEgg)
            Spawn(definition->PrefabName);
}

void ConsoleCommands::SpawnObjectType(std::string name) {
    SpawnObjectType(name, 1);
}

// An exact name wins; otherwise the text is used as a part of names. "Dreamflower_1" with 3 gives
// three of that object if it is defined, while a text that matches no full name gives `count` of
// each spawnable definition containing it. A count of zero or less spawns nothing.
void ConsoleCommands::SpawnObjectType(std::string name, int count) {
    if (!Game::InLevelOrHome())
        return;
    const Shared<MatchObjectDefinition>* exact = MatchObjectDefinition::GetMap().Find(name);
    if (!exact || !*exact) {
        SpawnMass(name, count);
        return;
    }
    // An exact match that may not be spawned directly ends here with nothing made; it does not
    // fall back to the search by part of a name.
    if ((*exact)->CanSpawnDirectly)
        for (int i = 0; i < count; ++i)
            Spawn(name);
}

void ConsoleCommands::SpawnMass(std::string text) {
    SpawnMass(text, 1);
}

void ConsoleCommands::SpawnMass(std::string text, int count) {
    // Checked again although SpawnObjectType has done so, because this is also a command of its
    // own.
    if (!Game::InLevelOrHome())
        return;
    for (const Shared<MatchObjectDefinition>& definition : Spawnable())
        if (Text::Contains(definition->PrefabName, text))
            for (int i = 0; i < count; ++i)
                Spawn(definition->PrefabName);
}

// The two texts are lists that run in parallel: "A,B" with "2,3" makes two of A and three of B.
// All counts are parsed before anything is spawned, so a count that is no number throws with the
// board untouched. Lists of different lengths are ignored.
void ConsoleCommands::SpawnFromList(std::string ids, std::string counts) {
    const std::vector<std::string> names = Text::Split(ids, ',');
    std::vector<int> numbers;
    for (const std::string& count : Text::Split(counts, ','))
        numbers.push_back(Parse::IntOrThrow(count));
    if (!names.empty() && names.size() == numbers.size())
        SpawnFromList_Ex(names, numbers);
}

// Needs a count for every id, which SpawnFromList checks by comparing the sizes. Objects start
// from the origin here, not from the middle of the board as with Spawn.
void ConsoleCommands::SpawnFromList_Ex(const std::vector<std::string>& ids, const std::vector<int>& counts) {
    for (size_t i = 0; i < ids.size(); ++i)
        for (int n = 0; n < counts[i]; ++n)
            DrawnObject::CreateAtPointAndSwoopToFreeCell(ids[i], Vec2());
}

// Three of each of the eight names, 24 objects when every name is defined and spawnable. As the
// names go through SpawnObjectType, one without a definition is searched for as a part of other
// names.
void ConsoleCommands::SpawnFlowers() {
    for (const char* name : {"Dreamflower_5", "LifeTree_7", "Elder_Tree_9", "Elder_Tree_10", "Sp_Elder_Tree_7",
                             "Green_Treen_9", "Green_Treen_4", "Green_Treen_5"})
        SpawnObjectType(name, 3);
}

void ConsoleCommands::DestroyAllObjects() {
    for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects())
        if (object && !object->IsIcon)
            object->TrySetToSetToDying(DeathReasonID::CheatUsed);
}

void ConsoleCommands::DiscoverAll() {
    // Writes the state straight into the definitions, including those that cannot be spawned.
    for (const auto& [name, definition] : MatchObjectDefinition::GetMap())
        if (definition)
            definition->m_discoveryState = DiscoveryItemStateID::Discovered;
}

// --- Currencies and counters ---

void ConsoleCommands::SetPremium(int) {}

void ConsoleCommands::SetEnergy(int) {}

void ConsoleCommands::SetCoins(int amount) {
    // The console's coins are the Emblems currency. The cap is raised before the amount is set, so
    // that the amount fits under it: setting 5000 first makes the cap at least 5000. A cap that is
    // already higher stays.
    Currencies::MakeSureCapIsAtLeast(CurrencyID::Emblems, amount);
    CurrencyCheats::Set(CurrencyID::Emblems, amount);
}

void ConsoleCommands::SetStone(int amount) {
    Currencies::MakeSureCapIsAtLeast(CurrencyID::Stone, amount);
    CurrencyCheats::Set(CurrencyID::Stone, amount);
}

// Changes the cap by itself, whereas SetCoins changes the amount and touches the cap only when it
// is too low.
void ConsoleCommands::SetCapCoins(int amount) {
    CurrencyCheats::CapTo(CurrencyID::Emblems, amount);
}

void ConsoleCommands::SetCapStone(int amount) {
    CurrencyCheats::CapTo(CurrencyID::Stone, amount);
}

void ConsoleCommands::SetDragonPower(int power) {
    DrawnObject::CheatDragonPowerTo(power);
}

void ConsoleCommands::SetEnergySecsLeft(int seconds) {
    // The new time is stored before the display is told, so that the display picks up the new
    // value. If no energy appointment is in the scene, only the stored time changes.
    Currencies::s_nextEnergyTime = TimeStamp(seconds);
    if (const Ref<Component_EnergyAppointment> appointment = Scenes::FindComponent<Component_EnergyAppointment>())
        appointment->Cheat_ApptChanged();
}

void ConsoleCommands::SetLifeSecsLeft(int) {
    Log::Error("'Life' currency is deprecated!");
}

void ConsoleCommands::SetStars(int stars) {
    LevelDataManager::TotalLevelStarsEarned = stars;
    // Run after the new total is in place, so that the shop's markers are worked out from it.
    Currencies::UpdateShopPips();
}

// --- Land, level and camera ---

void ConsoleCommands::HealAllLand() {
    // Needs both a level and a board, unlike HealTiles, which asks only for the board.
    const Ref<Board> board = Board::Instance();
    if (!CurrentLevel() || !board)
        return;
    for (const Ref<Cell>& cell : Board::Cells(board->DeadCells))
        if (cell)
            HealCell(cell);
}

void ConsoleCommands::HealTiles(int count) {
    const Ref<Board> board = Board::Instance();
    if (!board)
        return;
    // The size of the list is read again on every pass, so the index stays in range even if
    // healing shortens the list.
    for (int i = 0; i < count && i < Lists::Count(board->DeadCells); ++i)
        if (const Ref<Cell> cell = board->DeadCells[i])
            HealCell(cell);
}

void ConsoleCommands::KillTiles(int count) {
    const Ref<Board> board = Board::Instance();
    if (!board)
        return;
    // Takes the front cell every time instead of counting upwards, which relies on MakeDead moving
    // the cell out of LivingCells. When fewer living cells remain than asked for, the loop ends
    // with the last one.
    for (int i = 0; i < count && !board->LivingCells.empty(); ++i)
        board->LivingCells.front()->MakeDead(1);
}

void ConsoleCommands::UnfogAll() {
    const Ref<Board> board = Board::Instance();
    // A board may have no fog map, in which case there is nothing to lift.
    if (!board || !board->m_fogMap)
        return;
    for (const Ref<Component_FogArea>& area : board->m_fogMap->AllAreas())
        if (area)
            area->DEBUG_UnfogInstantly();
}

void ConsoleCommands::Win() {
    const Shared<Level> level = CurrentLevel();
    // The home level cannot be won, so the command does nothing there. A level found here also
    // means that the game instance exists, which is why it is used below without a test.
    if (!level || level->IsHomeLevel())
        return;
    // The land is healed before the level is completed, so completion finds the board already
    // restored.
    HealAllLand();
    Game::Instance()->LevelCompleted();
}

void ConsoleCommands::SetTimesWonSinceLastReward(int times) {
    if (Game::CurrentLevelDataExists())
        Game::CurrentLevelData()->TimesWonSinceLastReward = times;
}

void ConsoleCommands::ShakeCamera(float amount, float seconds) {
    Tween::ShakeCamera(amount, seconds);
}

void ConsoleCommands::WorldMapFreePan() {
    DebugSystem::CameraBoundsUnlocked = !DebugSystem::CameraBoundsUnlocked;
}

void ConsoleCommands::ToggleCameraDebug() {
    // Both flags follow the opposite of the first, so they end up equal even if they differed
    // before: coordinates off and state on becomes both on.
    const bool on = !DebugSystem::CameraDebugCoordsEnabled;
    DebugSystem::CameraDebugCoordsEnabled = on;
    DebugSystem::CameraDebugStateEnabled = on;
}

void ConsoleCommands::TimeScale(float scale) {
    Time::SetScale(scale);
}

void ConsoleCommands::ToggleUI() {
    // Flips the root's own active flag, so calling the command twice brings the interface back.
    if (const Ref<SceneObject> root = GuiManager::UIRoot())
        root->SetActive(!root->IsActiveSelf());
}

void ConsoleCommands::ToggleLevelUnlocks() {}

// --- Enemies ---

void ConsoleCommands::SpawnNextEnemy() {
    if (const Ref<EnemyDirector> director = Director())
        director->Cheat_SpawnNextEnemy();
}

void ConsoleCommands::NextOnslaught() {
    if (const Ref<EnemyDirector> director = Director())
        director->ForceNextOnslaught();
}

void ConsoleCommands::ForceAnEnemy() {
    if (const Ref<EnemyDirector> director = Director())
        director->ForceAnEnemy();
}

void ConsoleCommands::EnemiesOff() {
    if (!Director())
        return;
    // The flag goes up before the present enemies are killed, and it stays up until EnemiesOn
    // clears it. In a level without an enemy scenario the command stops earlier and leaves the
    // flag as it was.
    DebugSystem::EnemiesOff = true;
    Log::Info("Enemies are OFF.");
    // Walks a copy, because an enemy that dies may leave the shared list during the loop.
    for (const Ref<Enemy>& enemy : std::vector(Enemy::Enemies))
        if (enemy)
            enemy->TrySetToSetToDying(DeathReasonID::CheatUsed);
}

void ConsoleCommands::EnemiesOn() {
    if (!Director())
        return;
    // Only lowers the flag; the enemies killed by EnemiesOff are not brought back.
    DebugSystem::EnemiesOff = false;
    Log::Info("Enemies are back ON again.");
}

// --- Creatures ---

void ConsoleCommands::RelaxAll(bool relax) {
    // Stays in force until it is set to false or WakeAll clears it, and so does the flag of
    // SleepAll.
    DebugSystem::ForceAllMonstersToRelax = relax;
}

void ConsoleCommands::SleepAll(bool sleep) {
    DebugSystem::ForceAllMonstersToSleep = sleep;
}

void ConsoleCommands::WakeAll() {
    // Both flags must fall before the homes are emptied, or the creatures would still be under
    // orders to rest when they come out.
    DebugSystem::ForceAllMonstersToRelax = false;
    DebugSystem::ForceAllMonstersToSleep = false;
    for (const Ref<DrawnObject>& object : DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::MonsterHouse)) {
        const Ref<Component_MonsterHome> home =
            object ? object->Object()->GetComponent<Component_MonsterHome>() : nullptr;
        if (!home)
            continue;
        // Sleepers are woken first, then whatever is still in the home is put out without
        // finishing its rest.
        home->SpedUp_WakeAllDragons();
        home->EjectAllMonstersWithoutRest();
    }
}

void ConsoleCommands::ToggleAutonomy() {
    Monster::Cheat_AllAutonomyOn = !Monster::Cheat_AllAutonomyOn;
}

void ConsoleCommands::ToggleMatching() {
    // The flag is a negative one: true means that matching is off.
    DebugSystem::DisableMatching = !DebugSystem::DisableMatching;
}

// --- Goals ---

void ConsoleCommands::AddCampStars(int count) {
    // A chain of -1 stands for goals of every chain.
    AddCampStarsOfChain(-1, count, "NOTICE: Add Camp Stars must be called while in Camp.");
}

void ConsoleCommands::AddCampStars_ForChain(std::string chain, int count) {
    int chainId = 0;
    // The chain is given by the name of its enumerator. NONE is a valid name but is treated like
    // an unreadable one and brings up the message.
    if (const std::optional<GoalChainID> parsed = EnumParse<GoalChainID>(chain); parsed && *parsed != GoalChainID::NONE)
        chainId = static_cast<int>(*parsed);
    else
        GuiManager::ErrorMessage("Cannot read the goal chain " + chain);
    AddCampStarsOfChain(chainId, count, "NOTICE: Cheating camp quest stars must be called while in Camp.");
}

// Completes the camp's open goals in list order until `count` is reached, passing over fog goals
// and, when `chain` is zero or more, goals of other chains. Outside the camp it only logs
// `notice`, which lets the two commands share the code and keep their own wording.
void ConsoleCommands::AddCampStarsOfChain(int chain, int count, const char* notice) {
    if (!Game::InHomeCampArea()) {
        Log::Info(notice);
        return;
    }
    int done = 0;
    // A copy is walked, as completing a goal may change the list of goals.
    for (const Shared<Goal>& goal : std::vector(GoalManager::AllGoals)) {
        if (!goal || goal->Complete() || goal->LevelID != Level::LevelHomeID || goal->IsFogGoal())
            continue;
        if (chain >= 0 && static_cast<int>(goal->ChainID) != chain)
            continue;
        goal->ForceComplete();
        goal->Debug_TryCompleteGoalInUI();
        // The count is compared after a goal has been completed: 3 stops after the third, and 1 or
        // less stops after the first.
        if (++done >= count)
            break;
    }
    // The star tally is refreshed once at the end, not after every goal.
    if (const Ref<InLevel_UIEventHandler> hud = InLevel_UIEventHandler::Instance())
        hud->ForceUpdateHomeStarTally(true);
}

void ConsoleCommands::SkipQuestFromChain(int index) {
    if (!CurrentLevel()) {
        Log::Info("CurrentLevel is null");
        return;
    }
    if (Game::InHomeCampArea())
        return;
    // `index` is a position in the level's list of active star goals, not a chain's number. An
    // empty result is logged and nothing is skipped.
    const Shared<Goal>& goal = Lists::At(Game::CurrentLevelData()->ActiveStarGoals, index);
    if (!goal) {
        Log::Info(Format("goal is null for chain ID: {0}", index));
        return;
    }
    goal->Skip();
}

void ConsoleCommands::DisableGoalProgress() {
    GoalManager::DisableGoalProgression();
}

void ConsoleCommands::EnableGoalProgress() {
    GoalManager::EnableGoalProgression();
}

// --- Shop, passes and rewards ---

void ConsoleCommands::TestPurchase() {
    // Without loaded definitions the command is silent, instead of reporting the test product as
    // missing.
    if (PremiumCurrencyPackDefinition::HasDefinitions())
        TestPurchase(kTestProductId);
}

void ConsoleCommands::TestPurchase(std::string id) {
    if (const Shared<PremiumCurrencyPackDefinition> pack = PremiumCurrencyPackDefinition::Find(id))
        Billing::TryMakePurchase(pack);
    else
        GuiManager::ErrorMessage("Could not find purchasable item definition with Vantel IAP ID: " + id);
}

void ConsoleCommands::Shop_ResetOneTimePurchases() {
    ShopSaveManager::Debug_ResetOneTimePurchases();
}

void ConsoleCommands::Shop_ResetUnlocks() {
    ShopSaveManager::Debug_ResetShopUnlocks();
}

void ConsoleCommands::Shop_ResetTimedShop() {
    ShopSaveManager::Debug_ResetTimedShopEntries();
    // Saved at once, so the reset does not depend on a later save; DeleteSavedVictoryChests does
    // the same.
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    Log::Warning(" DebugSystem -- reset timed shop entries");
}

void ConsoleCommands::DailyPass_Clear() {
    DailyPass::Debug_ClearDailyPass();
}

void ConsoleCommands::DailyPass_ClearToday() {
    DailyPass::Debug_SetTodayAsNotCollected();
}

void ConsoleCommands::DailyPass_SetDaysLeft(int days) {
    DailyPass::Debug_SetDaysLeft(days);
}

void ConsoleCommands::DeleteSavedVictoryChests() {
    VictoryChestManager::DeleteChestsInventory();
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

void ConsoleCommands::ReduceUnlockTimeInUnlockingChest() {
    VictoryChestManager::Debug_ReduceUnlockTimeInUnlockingChest();
}

void ConsoleCommands::SpawnNextDailyChest() {
    ZoDailyChestsManager::FastForwardToNextChest();
}

void ConsoleCommands::InAppMessage_Send(std::string json) {
    InAppMessageSystem::Debug_SendInAppMessage(json);
}

void ConsoleCommands::InAppMessage_ShowPushUI() {
    InAppMessageSystem::Instance()->TryShowPushUI();
}

void ConsoleCommands::InAppMessage_CleanCurrent() {
    InAppMessageSystem::Instance()->CleanCurrentPack();
}

void ConsoleCommands::RemotePushPack_Reload() {
    // The flag is cleared before loading, so that LoadConfig starts from an uninitialised manager.
    RemotePushPackManager::Instance()->initialized = false;
    RemotePushPackManager::Instance()->LoadConfig();
}

void ConsoleCommands::CrazyVoriv_Info() {
    CrazyVorivManager::Instance()->Info();
}

void ConsoleCommands::CrazyVoriv_Play() {
    if (!CrazyVorivManager::Instance()->TryEnterRun())
        GuiManager::ErrorMessage("The timed merge event is not open, or no chance is left.");
}

void ConsoleCommands::Freshman_EndWeek() {
    const auto freshman = FreshmanRewardSystem::Instance();
    // The system is set up before its fields are overwritten, so the values below land on one that
    // is ready.
    if (!freshman->isInit)
        freshman->InitSystem();
    freshman->_signInDays = FreshmanRewardSystem::kSignInDays;
    // The earliest possible date lies before any real sign-in, so the last sign-in cannot count as
    // today's.
    freshman->_lastSignInDate = DateTime::MinValue();
    // The stored keys are written from the fields just set, which keeps memory and storage in step
    // before the save is requested.
    CampKeys::SetInt(FreshmanRewardSystem::Key_SignInDays, freshman->_signInDays);
    CampKeys::SetLong(FreshmanRewardSystem::Key_SignInDate, freshman->_lastSignInDate.Ticks());
    SaveSet::Request(0);
}

void ConsoleCommands::SavingPot_SetValue(float gems) {
    const auto pot = SavingPotManager::Instance();
    // Keeps the value between empty and full: with a maximum of 500, -5 becomes 0 and 900 becomes
    // 500. The pot is then saved before it is refreshed.
    pot->gemsPotValue = std::clamp(gems, 0.0f, static_cast<float>(pot->GetPotMaxValue()));
    pot->Save(true);
    pot->Refresh();
}

// --- Tutorial, rating, interface and timers ---

void ConsoleCommands::ResetTutorial() {
    // Progress held by the tips is reset first, then the saved tutorial data is cleared, so
    // neither one keeps the old state.
    TomeTip::ResetAllProgress();
    ZoSaveLoad::ClearTutorialData();
}

void ConsoleCommands::ShowTutorial(std::string id) {
    // Repeats are allowed just for this call, so a tip that has been seen can be shown again. The
    // earlier setting is put back, so repeats that were already allowed remain so.
    const bool before = DebugSystem::Tips_AllowRepeats;
    DebugSystem::Tips_AllowRepeats = true;
    TomeTip::ShowDialog(id);
    DebugSystem::Tips_AllowRepeats = before;
}

void ConsoleCommands::ShowRatingDialog() {
    // Goes straight to the prompt and asks only for a network, while TryShowRatingDialog leaves
    // the decision to the game's own requirements and says when they are not met.
    RatingPrompt::PromptIfNetworkAvailable();
}

void ConsoleCommands::TryShowRatingDialog() {
    if (!Game::Instance()->TryShowRatingDialog())
        GuiManager::ErrorMessage("The requirements for showing the Rating prompt have not been met yet.");
}

void ConsoleCommands::ResetRatingDialog() {
    RatingPrompt::Reset();
}

void ConsoleCommands::ShowPreRateDialog() {
    Game::Instance()->ShowPreRateDialog();
}

void ConsoleCommands::SimulateAndroidBackButtonPress() {
    // Only raises the flag; the press takes effect when the code that reads the flag sees it.
    TEST_SimulateAndroidBackButtonPress = true;
}

void ConsoleCommands::ToggleChallengesTestMode() {
    TEST_CHALLENGES_MODE_ENABLED = !TEST_CHALLENGES_MODE_ENABLED;
}

void ConsoleCommands::ToggleAlwaysProgressionDupe() {
    TEST_ALWAYS_PROGRESSION_DUPE = !TEST_ALWAYS_PROGRESSION_DUPE;
}

void ConsoleCommands::DumpTimerData() {
    // Logs the stored text as it is, without parsing it, and writes NULL when it is empty.
    const std::string text = CampKeys::GetString("md__timermanager");
    Log::Info(text.empty() ? std::string("DumpTimerData: NULL") : "DumpTimerData:\n" + text);
}

void ConsoleCommands::RemoveTimersFromDisk() {
    const Shared<ITimerService> timers = ZoServices::GetTimerService();
    if (!timers)
        return;
    // The ids are copied into a list of their own before the first removal, so removing timers
    // does not disturb the loop.
    const std::vector<std::string> ids = timers->GetTimerIDList();
    for (size_t i = 0; i < ids.size(); ++i)
        timers->RemoveTimer(ids[i]);
}

void ConsoleCommands::DeleteAllSaves() {}

// The placeholder is set only when no definition exists, and before the dialog opens, so the
// dialog finds one. It remains the current definition after the dialog is closed.
void ConsoleCommands::OpenEventGacha() {
    // The schedule brings no gacha of its own, so the pull's placeholder stands in, as it does for a pull.
    if (!ZoGachaManager::GetGachaDefinition())
        ZoGachaManager::SetGachaDefinition(ZoGachaManager::GenerateDummyGachaDefinition());
    UIManager::Instance()->ShowUI(MakeShared<ModalDialogDefinition>("Kivo/Component_Kivo_Gacha", UIShowLayer::Popup));
}

void ConsoleCommands::OpenEventTimedOffer() {
    const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition;
    ZoTimedEventOfferManager::LoadTimedOffer(event);
    // Read after LoadTimedOffer, which has just been given the live event. If either the event or
    // the offer is missing, a warning is logged and no panel opens.
    const Shared<ZoTimedEventOffer> offer = ZoTimedEventOfferManager::GetCurrentOffer();
    if (!event || !offer)
        return Log::Warning("No live event with a timed offer is loaded");
    // The catalogue sells no timed offer, so the store has no price to show.
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_ModalEventTimedOffer>(event, offer, "???"));
}

// Opens the ranking panel with made-up players, so it needs neither a server nor a live event. For
// three players the scores are 30, 20 and 10, already in falling order. The pictures run from 1 to
// 6 and start over, so player 7 has the same one as player 1.
void ConsoleCommands::OpenEventRank(int players) {
    std::vector<Activity_Rank_PlayerData> entries;
    for (int i = 0; i < players; ++i)
        entries.push_back({i, Concat("player", i + 1), Concat("Profile_picture_", i % 6 + 1), Concat("Player ", i + 1),
                           ToText((players - i) * 10), 0});
    std::vector<Activity_Rank_Reward> rewards;
    for (const char* reward :
         {"Treasure_Chest_3", "Treasure_Chest_2", "Treasure_Chest_1", "Life_Orb_3_Root", "Life_Orb_2_Root", "Energy_1"})
        rewards.push_back({Lists::Count(rewards) + 1, {{reward, 1}, {"Magic_Coin_1_Root", 2}}});
    const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition;
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_Activity_MoonRank>(event ? event->GetEventResourceId() : "",
                                                                            std::move(entries), std::move(rewards)));
}
