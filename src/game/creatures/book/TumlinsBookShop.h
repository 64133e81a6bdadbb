#pragma once

class DrawnObject;
class ShopMenu_ItemDefinition;

// What the creature book sells: the eggs of its breeds, from the shop's rows.
namespace TumlinsBookShop {

// An egg of the row bought for `cost` (read before the egg exists, which may raise the price): told to analytics as
// a shop purchase, in the purchase history, its lasting rise of price marked, counted by the daily goals and as
// settled, and put in the free cell nearest `near`. The egg is paid for whether or not it found a cell: the egg made,
// or none when it found no cell or the balance fell short.
Ref<DrawnObject> BuyEgg(const ShopMenu_ItemDefinition& entry, int cost, Vec2 near);

} // namespace TumlinsBookShop
