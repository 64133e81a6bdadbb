/*
 * Keeps each merge chain as a fixed ladder of slots and finds an item's neighbours on it. The
 * config loader passes definitions to AddToChain, which files them by chain id in the shared
 * TotalChainsDict; the lookups then go from a definition to its chain and on to a slot. Levels
 * count from 1 and slots from 0, so a definition's ChainPosition is also the slot of the level
 * after it. ChainPosition must be set before a definition is added.
 */
#include "game/minigame/engine/VorivItemChain.h"

#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivItemDiscoverySystem.h"

namespace MiniGame::VorivTwo {

namespace {

bool InChain(int index) {
    return index >= 0 && index < VorivItemChain::k_MAX_CHAIN_PLANNED_FOR;
}

} // namespace

// A level outside 1 to 18 is neither stored nor counted, which keeps the write inside the array.
void VorivItemChain::AddDef(const Shared<VorivItemConfig>& def) {
    const int index = def->ChainPosition - 1;
    if (!InChain(index))
        return;
    Chain[index] = def;
    ++ChainSize;
}

// The 1-based position doubles as the next slot: level 3 sits in slot 2, so Chain[3] is level 4. A
// definition that was never placed has position -1 and gets null.
Shared<VorivItemConfig> VorivItemChain::GetNextAfter(const Shared<VorivItemConfig>& afterThisObject) const {
    const int position = afterThisObject->ChainPosition;
    return position >= 0 && position < ChainSize && InChain(position) ? Chain[position] : nullptr;
}

Shared<VorivItemChain> VorivItemChain::AddToChain(const Shared<VorivItemConfig>& def) {
    if (def->locKey_Chain.empty())
        return {};
    // The reference points into the registry, so the chain created below is stored there too.
    Shared<VorivItemChain>& chain = TotalChainsDict[def->locKey_Chain];
    if (!chain)
        chain = MakeShared<VorivItemChain>();
    chain->AddDef(def);
    return chain;
}

void VorivItemChain::ForgetChains() {
    for (const auto& [name, chain] : TotalChainsDict)
        if (chain) {
            chain->Chain.fill({});
            chain->ChainSize = 0;
        }
    TotalChainsDict.Clear();
}

Shared<VorivItemChain> VorivItemChain::ChainOf(const Shared<VorivItemConfig>& def) {
    return def ? TotalChainsDict.Get(def->locKey_Chain) : nullptr;
}

Shared<VorivItemConfig> VorivItemChain::GetChainSiblingAtIndex(const Shared<VorivItemConfig>& def,
                                                               int chainOrder1Based) {
    const Shared<VorivItemChain> chain = ChainOf(def);
    const int index = chainOrder1Based - 1;
    return chain && index >= 0 && index < chain->ChainSize && InChain(index) ? chain->Chain[index] : nullptr;
}

// Level 3 looks in slot 1 for level 2, while level 1 gives -1 and fails. `before` is null whenever
// the result is false.
bool VorivItemChain::GetBeforeChainItem(const Shared<VorivItemConfig>& def, Shared<VorivItemConfig>& before) {
    before = nullptr;
    const Shared<VorivItemChain> chain = ChainOf(def);
    if (!chain || !InChain(def->ChainPosition - 2))
        return false;
    before = chain->Chain[def->ChainPosition - 2];
    return static_cast<bool>(before);
}

bool VorivItemChain::GetAfterChainItem(const Shared<VorivItemConfig>& def, Shared<VorivItemConfig>& after) {
    after = nullptr;
    const Shared<VorivItemChain> chain = ChainOf(def);
    if (!chain || !InChain(def->ChainPosition))
        return false;
    after = chain->Chain[def->ChainPosition];
    return static_cast<bool>(after);
}

std::vector<Shared<VorivItemConfig>> VorivItemChain::GetConfigsInChain(const std::string& prefabName,
                                                                       bool onlyUnlockAndNext) {
    std::vector<Shared<VorivItemConfig>> configs;
    const Shared<VorivItemChain> chain = ChainOf(VorivItemConfig::Find(prefabName));
    if (!chain)
        return configs;
    // Stays -1 when no level is known yet, and the second loop then stops after the first filled
    // slot.
    int last = -1;
    if (onlyUnlockAndNext) {
        for (int i = 0; i < k_MAX_CHAIN_PLANNED_FOR; ++i) {
            if (!chain->Chain[i])
                continue;
            const VorivItemDiscoveryState state = chain->Chain[i]->DiscoveryState();
            if (state == VorivItemDiscoveryState::Unlock || state == VorivItemDiscoveryState::Discovered)
                last = i;
        }
    }
    for (int i = 0; i < k_MAX_CHAIN_PLANNED_FOR; ++i) {
        if (!chain->Chain[i])
            continue;
        configs.push_back(chain->Chain[i]);
        // Tested after the push, so one level past `last` gets in: with slots 0, 1, 3 and 4 filled
        // and last = 1, the result holds slots 0, 1 and 3.
        if (onlyUnlockAndNext && i > last)
            break;
    }
    return configs;
}

std::vector<Shared<VorivItemConfig>> VorivItemChain::GetNewOutputInNextUnlock(const std::string& prefabName) {
    const Shared<VorivItemConfig> def = VorivItemConfig::Find(prefabName);
    const Shared<VorivItemChain> chain = ChainOf(def);
    if (!chain || !InChain(def->ChainPosition) || !chain->Chain[def->ChainPosition])
        return {};
    std::set<std::string> own;
    for (const Shared<VorivItemConfig>& output : def->GetProbableOutput())
        own.insert(output->PrefabName);
    std::vector<Shared<VorivItemConfig>> added;
    for (const Shared<VorivItemConfig>& output : chain->Chain[def->ChainPosition]->GetProbableOutput())
        if (!own.contains(output->PrefabName))
            added.push_back(output);
    return added;
}

} // namespace MiniGame::VorivTwo
