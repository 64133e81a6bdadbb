#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/patterns/Singleton.h"

// Names the templates of the floating texts.
class FloatingTextManager : public Singleton<FloatingTextManager> {
public:
    // Empty, with an error reported, for a currency that has no text.
    static std::string GetCurrencyFloatingText(CurrencyID currency);

    // By chain length.
    static inline const std::vector<std::string> ChainTextNames = {"SceneWorldUITitle_002", "SceneWorldUITitle_002",
                                                                   "SceneWorldUITitle_003", "SceneWorldUITitle_004",
                                                                   "SceneWorldUITitle_005"};
    static inline const std::vector<std::string> PointsAmountNames = {"SceneWorldUITitle_023"};
};
