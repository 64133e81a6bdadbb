#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/world/definitions/MatchObjectDefinition.h"

class MatchObjectDefinition;

// The tiers of one merge chain, in order. Chains are built while the definitions load, under their English names.
class DiscoveryChain {
public:
    static constexpr int k_MAX_CHAIN_PLANNED_FOR = 18;

    static Shared<DiscoveryChain> AddToChain(const Shared<MatchObjectDefinition>& def);
    static Shared<MatchObjectDefinition> GetChainSiblingAtIndex(const Shared<MatchObjectDefinition>& def,
                                                                int chainOrder1Based);
    static bool IsDiscoveredBreed(const std::string& chainLocKey);
    // Empties the registry for a new load. A chain and its tiers hold each other (`ChainObj`), so each chain first
    // lets go of its tiers: cleared alone, the last load's chains and definitions would keep each other alive.
    static void ForgetChains();

    void Add(const Shared<MatchObjectDefinition>& def);
    bool HasTierInState(DiscoveryItemStateID state) const;
    Shared<MatchObjectDefinition> GetNextAfter(const Shared<MatchObjectDefinition>& afterThisObject) const;

    static inline UberDictionary<std::string, Shared<DiscoveryChain>> DiscoveryChains{"Discovery Chains",
                                                                                      "DiscoveryChain"};

    // Indexed by ChainPosition - 1.
    std::array<Shared<MatchObjectDefinition>, k_MAX_CHAIN_PLANNED_FOR> Chain;
    int ChainSize = 0;
};
