/*
 * Hands the player's goods over to a ship. An item name stands either for a currency, where
 * Available reads the balance, or for a camp object, where it counts the living, idle ones on the
 * board. Send swaps such an object for a flying picture and notes it in a shared list, from which
 * LandAll ends the flights early.
 */
#include "game/goals/trade/Cargo.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/data/CurrencyID.h"
#include "game/economy/currency/Currencies.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace Cargo {

namespace {

std::vector<Ref<SceneObject>> s_inFlight;

} // namespace

CurrencyID CurrencyOf(const std::string& item) {
    switch (UIGlobal::JustifyRewardType(item)) {
    case RewardNameType::Gems: return CurrencyID::Premium;
    case RewardNameType::Coin: return CurrencyID::Emblems;
    case RewardNameType::Stone: return CurrencyID::Stone;
    default: return CurrencyID::NONE;
    }
}

std::vector<Ref<DrawnObject>> ObjectsOf(const std::string& item) {
    if (!PrefabDB::PrefabDefinitionExists(item))
        return {};
    return Lists::Where(DrawnObject::GetDefObject(item), [](const auto& object) {
        return object && !object->IsIcon && !object->Dead() && object->Idle();
    });
}

int Available(const std::string& item) {
    const CurrencyID currency = CurrencyOf(item);
    return currency == CurrencyID::NONE ? Lists::Count(ObjectsOf(item)) : Currencies::GetCurrencyAmount(currency);
}

// The picture is made first because it needs the object's prefab name and position, which must be
// read before the object is destroyed. Flights that have already ended leave null entries, swept
// out here on the next call.
Ref<DrawnObject> Send(Ref<DrawnObject> object, Vec3 ship, float seconds, Action<> arrived) {
    const auto picture = DrawnObject::CreateIcon_ForInWorld(object->GetPrefabName(), object->RootPosition());
    object->DestroyDrawnObject();
    Globals::SetSortingLayerOnAll(picture->m_root, "Flying");
    Templates::Instantiate("ItemTrailFX", picture->m_root);
    Tweens::MoveToXY(picture->m_root, ship.XY(), seconds, Space::World).SetEase(Ease::InOutCubic).OnComplete([=] {
        picture->DestroyDrawnObject_UI_Icon();
        Globals::CreateFromPrefabAt("ItemHitFX", ship);
        AudioManager::Play(AudioManager::SFX_Divo_ItemHitsShip);
        arrived();
    });
    std::erase(s_inFlight, nullptr);
    s_inFlight.push_back(picture->m_root);
    return picture;
}

// The list is emptied before the walk, so a Send made from an arrival callback fills a new list
// instead of changing the one being walked.
void LandAll() {
    for (const auto& picture : std::exchange(s_inFlight, {}))
        Tweens::Stop(picture, true);
}

} // namespace Cargo
