#pragma once

namespace MiniGame::VorivTwo {

class VorivItemConfig;

// The ladder that merging climbs: slot i holds level i + 1 of one chain id.
class VorivItemChain {
public:
    static constexpr int k_MAX_CHAIN_PLANNED_FOR = 18;

    std::array<Shared<VorivItemConfig>, k_MAX_CHAIN_PLANNED_FOR> Chain;
    // How many definitions were placed, which is not the highest level when levels are missing.
    int ChainSize = 0;

    void AddDef(const Shared<VorivItemConfig>& def);
    Shared<VorivItemConfig> GetNextAfter(const Shared<VorivItemConfig>& afterThisObject) const;

    // None for an item without a chain id.
    static Shared<VorivItemChain> AddToChain(const Shared<VorivItemConfig>& def);
    static Shared<VorivItemConfig> GetChainSiblingAtIndex(const Shared<VorivItemConfig>& def, int chainOrder1Based);
    static bool GetBeforeChainItem(const Shared<VorivItemConfig>& def, Shared<VorivItemConfig>& before);
    static bool GetAfterChainItem(const Shared<VorivItemConfig>& def, Shared<VorivItemConfig>& after);
    // In level order; with `onlyUnlockAndNext` up to the first level beyond the highest known one.
    static std::vector<Shared<VorivItemConfig>> GetConfigsInChain(const std::string& prefabName,
                                                                  bool onlyUnlockAndNext);
    // What the next level can emit that this one cannot.
    static std::vector<Shared<VorivItemConfig>> GetNewOutputInNextUnlock(const std::string& prefabName);
    // Empties the registry. A chain and its levels hold each other (`VorivItemConfig::Chain`), so each chain first
    // lets go of its levels: cleared alone, the chains and their items would keep each other alive.
    static void ForgetChains();

    static inline OrderedMap<std::string, Shared<VorivItemChain>> TotalChainsDict;

private:
    static Shared<VorivItemChain> ChainOf(const Shared<VorivItemConfig>& def);
};

} // namespace MiniGame::VorivTwo
