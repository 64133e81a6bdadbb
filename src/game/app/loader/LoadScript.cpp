/*
 * Turns the reports of the start-up steps into one weighted fraction for the splash bar.
 * IncLoadProgress fills the table if it is empty, stores the step's own fraction, sums the table
 * and passes the result to the loader, if there is one. CleanUpAfterLoad fills the bar and empties
 * the table, so a later report would begin a new count from zero.
 */
#include "game/app/loader/LoadScript.h"

#include "game/app/loader/GameLoader.h"
#include "game/creatures/behaviour/Shouts.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/purchase/Billing.h"
#include "game/level/LevelData.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/globals/Globals.h"

namespace {
void ShowLoadProgress(float progress) {
    if (const auto loader = GameLoader::Instance())
        loader->SetLoadProgressTo(progress);
}
} // namespace

std::vector<LoadScript> LoadScript::Scripts;

void LoadScript::InitLoadScriptObjects() {
    using enum LoadScriptID;
    // Weights count against their sum, which is 56 here. With SDK alone complete the total is 10 /
    // 56, about 0.178, and the bar's label reads 17%.
    Scripts = {{SDK, 10},
               {Services, 1},
               {AssetMap, 1},
               {AssetBundles, 1},
               {Events, 1},
               {Billing, 1},
               {Globals, 1},
               {TomeTips, 1},
               {PrimeTilesets, 1},
               {Currencies, 1},
               {LootTables, 2},
               {MatchRecipes, 2},
               {MatchObjectDefinitions, 6},
               {ProjectileDefinitions, 2},
               {MonsterDefinitions, 4},
               {EnemyDefinitions, 1},
               {EnemyScenarioDefinitions, 1},
               {LevelData, 3},
               {BuildMenu_ItemDefinitions, 1},
               {ShopMenu_ItemDefinitions, 1},
               {Goals, 3},
               {Shouts, 1},
               {RetentionChests, 1},
               {EggNestChestMap, 0.5f},
               {MatchRecipeCleanup, 1},
               {LoadPlayerData, 1},
               {LoadSettings, 0.2f},
               {LoadAllOwnedMonsters, 1},
               {LoadTutorial, 0.5f},
               {LoadObjectDefState, 2},
               {LoadInnerMetrics, 0.2f},
               {TimedShopMenu_ItemDefinitions, 1},
               {SleepingTimeData, 0.2f},
               {CinematicsData, 0.2f},
               {EggBankItemDropData, 0.2f},
               {LoadAudioManager, 0.2f},
               {LoadEggBank, 0.2f},
               {LoadPurchaseHistory, 0.2f},
               {LoadWorldMap, 0.2f},
               {LoadBreeds, 0.2f}};
}

void LoadScript::IncLoadProgress(LoadScriptID scriptID, float percentOfScriptLoaded) {
    if (Scripts.empty())
        InitLoadScriptObjects();
    UpdateLoadProgressOfScript(scriptID, percentOfScriptLoaded);
    ShowLoadProgress(GetTotalLoadProgress());
}

// Replaces the step's earlier value and does not add to it. NONE, ABTest and LocText have no row,
// so they end in the error message, as does a call made while the table is empty.
void LoadScript::UpdateLoadProgressOfScript(LoadScriptID id, float percentComplete) {
    const auto step = std::ranges::find(Scripts, id, &LoadScript::m_scriptID);
    if (step != Scripts.end())
        step->m_percentComplete = percentComplete;
    else
        GuiManager::ErrorMessage(Concat("Script not present in LoadScript: ", EnumName(id)));
}

float LoadScript::GetTotalLoadProgress() {
    float done = 0;
    float total = 0;
    for (const LoadScript& step : Scripts) {
        done += step.m_percentComplete * step.m_loadWeight;
        total += step.m_loadWeight;
    }
    // An empty table has no weight, so this avoids a division by zero.
    return total > 0 ? done / total : 0;
}

void LoadScript::FinishLoadProgress() {
    // Moves the bar only. The steps keep their values, so a later IncLoadProgress could pull it
    // back.
    ShowLoadProgress(1);
}

void LoadScript::CleanUpAfterLoad() {
    FinishLoadProgress();
    Scripts.clear();
}
