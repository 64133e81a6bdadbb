#include "game/events/live/ZoGachaManager.h"

void ZoGachaManager::SetGachaDefinition(const Shared<LiveEventGachaRO>& definition) {
    gachaDefinition = definition;
    GachaTierMap = definition ? definition->GachaTierMap : OrderedMap<std::string, Shared<LiveEventGachaTierRO>>();
}
