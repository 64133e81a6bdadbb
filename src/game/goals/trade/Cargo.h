#pragma once

#include "game/core/data/CurrencyID.h"

class DrawnObject;

// What the two ships take from the player: a currency, or objects of the camp.
namespace Cargo {

// NONE when the item is not gems, coins or stone.
CurrencyID CurrencyOf(const std::string& item);
// The objects of that name that may be handed over: alive, and not already on their way.
std::vector<Ref<DrawnObject>> ObjectsOf(const std::string& item);
int Available(const std::string& item);
// Takes the object off the board and flies a picture of it to a ship. Returns the picture, which goes on arrival.
Ref<DrawnObject> Send(Ref<DrawnObject> object, Vec3 ship, float seconds, Action<> arrived);
// Ends every flight now. The goods have left the board already, so a save must not come before their payment.
void LandAll();

} // namespace Cargo
