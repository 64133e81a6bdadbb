/*
 * Keeps one shared record per rarity and uses it to name and colour labels. The table is built on
 * the first lookup and then reused, so callers asking for the same rarity share one record. Names
 * are stored as localization keys and looked up when needed.
 */
#include "game/world/definitions/Rarity.h"

#include "game/core/collections/UberDictionary.h"
#include "game/ui/text/ScriptLocalization.h"

Rarity::Rarity(RarityID rareness, std::string nameKey, Color textColor, Color textShadowColor)
    : Rareness(rareness), m_locKey_Name(std::move(nameKey)), TextColor(textColor), TextShadowColor(textShadowColor) {}

const UberDictionary<RarityID, Shared<Rarity>>& Rarity::Rarities() {
    // The lambda runs once, on the first call, and its table lives until the program ends, which
    // is why a reference to it can be returned.
    static const auto rarities = [] {
        const Rarity rows[] = {
            {RarityID::Common, "Script/Rarity_Common", Color_Rare_Common, Color_RareBlackBG},
            {RarityID::Uncommon, "Script/Rarity_Uncommon", Color_Rare_Uncommon, Color_RareBlackBG},
            {RarityID::Rare, "Script/Rarity_Rare", Color_Rare_Rare, Color_RareWhiteBG},
            {RarityID::Epic, "Script/Rarity_Epic", Color_Rare_Epic, Color_RareBlackBG},
            {RarityID::Legendary, "Script/Rarity_Legendary", Color_Rare_Legendary, Color_RareBlackBG},
            {RarityID::Mythical, "Script/Rarity_Mythical", Color_Rare_Mythical, Color_RareBlackBG},
        };
        UberDictionary<RarityID, Shared<Rarity>> table("Rarities", "Rarity");
        // The array is local to the lambda, so each row is copied into a shared object that
        // outlives it.
        for (const Rarity& row : rows)
            table.Add(row.Rareness, MakeShared<Rarity>(row));
        return table;
    }();
    return rarities;
}

Shared<Rarity> Rarity::Get(RarityID id) {
    return Rarities().Get(id);
}

std::string Rarity::Name() const {
    // Looked up on each call, so the name is not tied to the language in use when the table was
    // built.
    return ScriptLocalization::Get(m_locKey_Name);
}

void Rarity::FormatRarityLabel(Ref<Label> label) const {
    label->SetColor(TextColor);
    // Only a pale colour needs its outline to be read on paper; round a dark one it would blur the letters.
    const bool isPale = TextColor.r + TextColor.g + TextColor.b > 2;
    // Common adds up to about 1.69, below the limit of 2, so its outline is cleared. Clearing also
    // removes an outline that a reused label had from an earlier rarity.
    label->style.outline = isPale ? TextShadowColor : Color::Clear();
}

void Rarity::FormatRarityLabel(Ref<Label> label, const std::string& text) const {
    label->SetText(text);
    FormatRarityLabel(label);
}
