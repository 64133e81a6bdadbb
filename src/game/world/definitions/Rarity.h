/*
 * Describes a rarity by its rank, name key and label colours. Records are obtained through Get,
 * which reads a private table, and two of them compare by rank alone.
 */
#pragma once

#include "game/core/collections/UberDictionary.h"

// The order is the ranking used by the comparison operators: Common is below Rare, and Rare below
// Mythical. Moving an entry changes those results.
NAMED_ENUM(RarityID, NONE, Common, Uncommon, Rare, Epic, Legendary, Mythical, Premium, Event);

// How rare an object type is, and the colours in which its name is written.
class Rarity {
public:
    Rarity(RarityID rareness, std::string nameKey, Color textColor, Color textShadowColor);

    // NONE, Premium and Event have no record.
    static Shared<Rarity> Get(RarityID id);

    std::string Name() const;
    void FormatRarityLabel(Ref<Label> label) const;
    void FormatRarityLabel(Ref<Label> label, const std::string& text) const;

    // Colours and name key play no part. Comparing two Shared<Rarity> pointers does not reach
    // these operators; the records themselves have to be compared.
    bool operator==(const Rarity& other) const { return Rareness == other.Rareness; }
    auto operator<=>(const Rarity& other) const { return Rareness <=> other.Rareness; }

    // Channels run from 0 to 1, in the order red, green, blue, alpha.
    static inline const Color Color_Rare_Common{0.5765f, 0.5686f, 0.5451f, 1};
    static inline const Color Color_Rare_Uncommon{0.2824f, 0.6863f, 0.0235f, 1};
    static inline const Color Color_Rare_Rare{0.0902f, 0.4314f, 1, 1};
    static inline const Color Color_Rare_Epic{0.6627f, 0.0157f, 1, 1};
    static inline const Color Color_Rare_Legendary{1, 0.3882f, 0.0902f, 1};
    static inline const Color Color_Rare_Mythical{1, 0, 0.3137f, 1};
    static inline const Color Color_RareWhiteBG{0.863f, 0.863f, 0.863f, 0.557f};
    static inline const Color Color_RareBlackBG{0, 0, 0, 0.554f};

    RarityID Rareness;
    // A localization key, not text to show; Name() gives the text.
    std::string m_locKey_Name;
    Color TextColor;
    Color TextShadowColor;

private:
    static const UberDictionary<RarityID, Shared<Rarity>>& Rarities();
};
