/*
 * Sorts object definitions into merge chains and answers questions about their tiers. AddToChain
 * finds or creates the chain for a definition's English chain name, and Add puts the definition in
 * the slot of its position. Positions count from 1 and slots from 0, a difference that the lookups
 * depend on. ChainSize is the upper limit for most of them, so they expect chains without gaps.
 */
#include "game/world/discovery/DiscoveryChain.h"

#include "game/core/logging/LogUtils.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"

Shared<DiscoveryChain> DiscoveryChain::AddToChain(const Shared<MatchObjectDefinition>& def) {
    if (!def->HasChain)
        return {};
    try {
        Shared<DiscoveryChain>& chain = DiscoveryChains.GetOrAdd(def->EnglishChainName);
        // The variable refers to the registry's own entry, so assigning to it also registers the
        // new chain.
        if (!chain)
            chain = MakeShared<DiscoveryChain>();
        chain->Add(def);
        // The chain is returned even when Add turned the definition down for its position.
        return chain;
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[AddToChain] Exception Message", e);
        // A failure is logged and costs only this definition its chain; the caller can go on with
        // the next.
        return {};
    }
}

void DiscoveryChain::ForgetChains() {
    for (const auto& [name, chain] : DiscoveryChains)
        if (chain) {
            chain->Chain.fill({});
            // Reset along with the slots, as anyone still holding the chain would otherwise read
            // null tiers as present.
            chain->ChainSize = 0;
        }
    DiscoveryChains.Clear();
}

void DiscoveryChain::Add(const Shared<MatchObjectDefinition>& def) {
    const std::string& name = def->PrefabName;
    // Valid positions are 1 to 18, which go to slots 0 to 17. This test has to come first, because
    // the next one uses the position as an index.
    if (def->ChainPosition < 1 || def->ChainPosition > k_MAX_CHAIN_PLANNED_FOR) {
        GuiManager::ErrorMessage("An object index error in a discovery chain as another object: " + name +
                                 ". Fix this error in Object Definition data!");
        Log::Error("该物体的配表的匹配链位置设置错误（小于1或大于匹配量长度）: " + name + ".请修改配表!");
    } else if (Chain[def->ChainPosition - 1]) {
        GuiManager::ErrorMessage("An object wants to have the same position in a discovery chain as another object: " +
                                 name + ". Fix this error in Object Definition data!");
        Log::Error("该物体的匹配链位置和匹配链中的其他物体相同：" + name + ". 请修改配表!");
    } else {
        Chain[def->ChainPosition - 1] = def;
        // Counts filled slots, not the highest position: tiers at 1, 2 and 4 give a size of 3.
        ++ChainSize;
    }
}

Shared<MatchObjectDefinition> DiscoveryChain::GetNextAfter(const Shared<MatchObjectDefinition>& afterThisObject) const {
    const int position = afterThisObject->ChainPosition;
    // A position counted from 1 is also the slot of the next tier: after position 2 comes
    // Chain[2], the third tier. In a chain of 3, position 3 fails the size test and gives null.
    return position >= 0 && position < ChainSize ? Chain[position] : nullptr;
}

Shared<MatchObjectDefinition> DiscoveryChain::GetChainSiblingAtIndex(const Shared<MatchObjectDefinition>& def,
                                                                     int chainOrder1Based) {
    const Shared<DiscoveryChain> chain = def ? DiscoveryChains.Get(def->EnglishChainName) : nullptr;
    // A null definition or an unknown chain gives null quietly, while a bad index in a known chain
    // is reported as well.
    if (!chain)
        return {};
    if (chainOrder1Based < 1)
        GuiManager::ErrorMessage(
            "DiscoveryChain::GetChainSiblingAtIndex() was given a chainOrder1Based that was 0, which is not allowed. "
            "These are 1-based. In chain: " +
            def->EnglishChainName);
    else if (chainOrder1Based > chain->ChainSize)
        GuiManager::ErrorMessage(Concat(
            "DiscoveryChain::GetChainSiblingAtIndex() was given a chainOrder1Based that was greater than the size "
            "of the chain: ",
            chainOrder1Based, " in chain: ", def->EnglishChainName));
    else
        return chain->Chain[chainOrder1Based - 1];
    return {};
}

bool DiscoveryChain::IsDiscoveredBreed(const std::string& chainLocKey) {
    // Chains are registered under English names, so the key is first turned into its English text.
    const Shared<DiscoveryChain> chain = DiscoveryChains.Get(LanguageManager::GetEnglish(chainLocKey));
    for (int i = 0; chain && i < chain->ChainSize && chain->Chain[i]; ++i) {
        const MatchObjectDefinition& tier = *chain->Chain[i];
        // A tier just discovered counts even if it is an egg, but one in the Discovered state
        // counts only if it is not. A chain with nothing but its egg Discovered is therefore not a
        // discovered breed.
        if (tier.m_discoveryState == DiscoveryItemStateID::JustDiscoveredAndUnlockable ||
            (tier.m_discoveryState == DiscoveryItemStateID::Discovered && !tier.IsEgg))
            return true;
    }
    return false;
}

bool DiscoveryChain::HasTierInState(DiscoveryItemStateID state) const {
    // Goes through all 18 slots and skips the empty ones, so it does not depend on ChainSize.
    return std::ranges::any_of(
        Chain, [state](const Shared<MatchObjectDefinition>& tier) { return tier && tier->m_discoveryState == state; });
}
