#include "GameState.h"

#include "game/economy/gifts/SavingPotManager.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"

Json DescribeInAppMessages() {
    const auto system = InAppMessageSystem::Instance();
    const auto describe = [](const Shared<Oxa::InAppMessage::InAppMessagePackData>& pack) -> Json {
        if (!pack)
            return Json();
        return Json::Object({{"id", pack->id},
                             {"type", EnumName(pack->packType)},
                             {"shown", pack->HasShow()},
                             {"life_time", pack->lifeTime}});
    };
    Json waiting = Json::Array();
    if (system->PackDataWaitList)
        for (const auto& pack : *system->PackDataWaitList)
            waiting.Push(pack ? Json(pack->id) : Json());
    return Json::Object({{"ready", system->IsInitSuccess()},
                         {"current", describe(system->CurrentPackData)},
                         {"waiting", waiting},
                         {"push_packs_bought", Json(system->buySaveIDList)}});
}

Json DescribeGifts() {
    const auto pot = SavingPotManager::Instance();
    return Json::Object({{"pot", Json::Object({{"open", pot->IsOpenSavingPot()},
                                               {"value", pot->GetPotValue(PotType::Gems)},
                                               {"exact", pot->gemsPotValue},
                                               {"bought", pot->GemsBuy()},
                                               {"full_shown", pot->autoShowPopup}})}});
}
