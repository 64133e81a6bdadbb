/*
 * Points the object class's questions at the shop and level records.
 */
#include "game/app/ObjectAnswers.h"

#include "game/economy/catalog/ShopSaveManager.h"
#include "game/level/LevelDataManager.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// The purchase flag is a variable, so this wrapper gives it a function address and reads its
// present value.
bool StarterPackBought() {
    return ShopSaveManager::DidPurchaseStarterPack;
}

} // namespace

void ObjectAnswers::Install() {
    DrawnObject::StarterPackBought = &StarterPackBought;
    DrawnObject::TimedChestBought = &ShopSaveManager::HasPurchasedTimedBundleChest;
    DrawnObject::StarsEarned = &LevelDataManager::TotalStarsEarned;
}
