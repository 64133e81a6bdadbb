/*
 * Builds the text that lists what a chest, a gacha tier or a mystery item can give, and shows it
 * in a scrolling dialog. A tap runs ShowLootInfo, which has SetData refill `_header` and `_body`
 * according to `Type`, and opens nothing when the body is empty. A button of the type GENERIC is
 * left as SetObject last filled it, so its owner has to call that first. The static functions that
 * make the text touch no button and can be called without one.
 */
#include "game/economy/shop/panels/Component_Kivo_LootInfoButton.h"

#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/economy/catalog/TimedShopMenu_ItemDefinition.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/events/live/ZoGachaManager.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/loot/LootListDefinition.h"
#include "game/world/loot/LootTable.h"

using LootInfo = Component_Kivo_LootInfoButton;

namespace {

std::string LootName(const std::string& prefabName) {
    // An ID without a definition still gets its line, with question marks for the name.
    const auto object = MatchObjectDefinition::GetDefinition(prefabName);
    return object ? object->Name() : ScriptLocalization::Get("Dialogs/DragonBook_QuestionMarks");
}

std::string ChanceLine(float probability, const std::string& prefabName) {
    const auto object = MatchObjectDefinition::GetDefinition(prefabName);
    const std::string level = object ? object->GetVisibleLevelTextShortParenthetical() : "";
    // A probability of 0.125 reads as 12.5%. Trim takes off the space that is left at the end when
    // there is no level to show.
    return Text::Trim(Format("{0:0.0}% {1} {2}", probability * 100, LootName(prefabName), level));
}

template <class... Args>
std::string LootHeading(const std::string& name, const Args&... args) {
    // The name is the end of a localization key, so each name passed in needs a text under that
    // key.
    return Format(ScriptLocalization::Get("Script/LootDropRates_" + name), args...);
}

} // namespace

Ref<LootInfo> LootInfo::AddTo(const UiNode& parent, LootInfoType type) {
    const UiNode node = parent.IconButton("LootInfo", "Icon_Info", {}, 72).Anchor(Side::TopRight, 10, 10);
    const auto button = node.Add<LootInfo>();
    button->Type = type;
    node.Get<Button>()->SetOnClick(Bind(button, [button] { button->ShowLootInfo(); }));
    return button;
}

void LootInfo::OnStart() {
    if (!VorivTumlinsAppConfig::LOOT_BOX_INFO_ENABLED())
        Object()->SetActive(false);
}

void LootInfo::SetObject(const Shared<MatchObjectDefinition>& def) {
    // A null definition empties the header and the body, so a tap then opens no dialog.
    _header = def ? def->Name() : "";
    _body = GetObjectLootInfo(def);
}

void LootInfo::SetData() {
    const int type = static_cast<int>(Type);
    if (Type <= LootInfoType::VICTORY_CHEST_3) {
        SetObject(MatchObjectDefinition::GetDefinition(VictoryChestManager::chestsInventory[type].m_chestPrefabName));
    } else if (Type <= LootInfoType::GACHA_EXTRA_LARGE) {
        constexpr std::array kTiers{"small", "medium", "large", "extra_large"};
        // The gacha types follow each other, so the distance from the first is the index:
        // GACHA_LARGE is 5, 5 - 3 = 2, and kTiers[2] is "large".
        SetGachaTier(kTiers[type - static_cast<int>(LootInfoType::GACHA_SMALL)]);
    } else if (Type == LootInfoType::DIVO_MYSTERY_ITEM) {
        _header = ScriptLocalization::Get("Dialogs/Smart_Timed_Shop_Divo_Mystery_Item_Label");
        _body = GetDivoMysteryItemLootInfo();
    } else if (Type == LootInfoType::EGG_BANK_MYSTERY_ITEM) {
        _header = LootName("EggBankMystery");
        _body = GetEggBankMysteryItemLootInfo();
    }
}

void LootInfo::SetGachaTier(const std::string& key) {
    const auto tier = ZoGachaManager::GachaTierMap.ContainsKey(key) ? ZoGachaManager::GachaTierMap.Get(key) : nullptr;
    // A tier that is missing or costs nothing hides the button. SetActive is called in either
    // case, so a later SetData can bring the button back once the tier has a price.
    Object()->SetActive(VorivTumlinsAppConfig::LOOT_BOX_INFO_ENABLED() && tier && tier->Cost > 0);
    if (!tier)
        return;
    _header = LootName(tier->PrefabName);
    _body = GetGachaLootInfo(*tier);
}

void LootInfo::ShowLootInfo() {
    // The text is made anew at each tap, so it follows the current gacha tiers and mystery
    // candidates.
    SetData();
    if (!_body.empty())
        UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Scrollable1Button(_header, _body));
}

std::string LootInfo::GetObjectLootInfo(const Shared<MatchObjectDefinition>& def) {
    // An object that does nothing on a tap has no loot to list, and the empty text keeps the
    // dialog shut.
    if (!def || !def->TapBehavior)
        return {};
    const OnTapBehaviorDefinition& tap = *def->TapBehavior;
    Lines lines;
    // A table that is not set leaves its heading out too, so the calls below need no checks of
    // their own.
    const auto addTable = [&](const Shared<LootTable>& table, const std::string& heading) {
        if (!table)
            return;
        lines.push_back(heading);
        AddLootTable(table, lines);
    };
    if (def->NumTaps.Max > 1)
        lines.push_back(LootHeading("TapCount", def->NumTaps.ToReadableString()));
    if (tap.BonusLootList) {
        lines.push_back(LootHeading("GuaranteedReward"));
        AddLootList(tap.BonusLootList, lines);
    }
    addTable(tap.CreateOnTap(), LootHeading("General_Body1", tap.CreationCount_Range.ToReadableString()));
    addTable(tap.BonusLoot(), LootHeading("General_Body1", tap.BonusLootCount_Range.ToReadableString()));
    addTable(tap.BonusLoot_2(),
             LootHeading("General_Body2", tap.BonusLoot_2_Chance, tap.BonusLoot_2_CountRange.ToReadableString()));
    return Text::Join("\n", lines);
}

void LootInfo::AddLootList(const Shared<LootListDefinition>& list, Lines& lines) {
    for (const ItemAmountPair& item : list->Items)
        lines.push_back(Format("{0} ({1}x)", LootName(item.ItemID), item.Count));
}

// Adds a line for each object that the table can give, going down into sub-tables.
// `baseProbability` is the chance that this table is reached at all, so the printed chances hold
// for the whole tap and not just within a sub-table. Tables must not contain each other in a
// circle, as nothing else ends the recursion.
void LootInfo::AddLootTable(const Shared<LootTable>& table, Lines& lines, float baseProbability) {
    // An entry is tried only when all before it have missed.
    float reached = baseProbability;
    for (const auto& entry : table->GetAllLootPairs()) {
        // With drop chances of 0.5, 0.5 and 1, the first entry gets 0.5 and leaves 0.5, the second
        // gets 0.5 * 0.5 = 0.25 and leaves 0.25, and the third gets that 0.25. If the second is a
        // sub-table, its own entries share the 0.25.
        const float probability = reached * entry->DropChanceModifiedByABTest();
        reached -= probability;
        if (const auto subTable = entry->m_subLootTable())
            AddLootTable(subTable, lines, probability);
        else
            lines.push_back(ChanceLine(probability, entry->m_objectDefinitionID));
    }
}

std::string LootInfo::GetGachaLootInfo(const LiveEventGachaTierRO& tier) {
    Lines lines{LootHeading("GuaranteedReward"),
                LootHeading("GachaEventPoints", Concat(tier.MinResource, "-", tier.MaxResource)),
                LootHeading("GachaItems", 5)};
    float total = 0;
    for (const LiveEventGachaEntryRO& entry : tier.Items)
        total += entry.Weight;
    // The number of rewards varies, so the chances are worked out for the average: 2 to 4 rewards
    // count as 3 draws.
    const float draws = (tier.MinRewards + tier.MaxRewards) * 0.5f;
    // This is the chance to get the entry at least once, being one minus the chance that every
    // draw misses it. A weight of 1 in a total of 4 misses with 0.75, so 3 draws give 1 - 0.75 *
    // 0.75 * 0.75 = 0.578, shown as 57.8%. The lines can therefore add up to more than 100%.
    for (const LiveEventGachaEntryRO& entry : tier.Items)
        lines.push_back(ChanceLine(1 - std::pow(1 - entry.Weight / total, draws), entry.RewardId));
    return Text::Join("\n", lines);
}

std::string LootInfo::GetDivoMysteryItemLootInfo() {
    const auto& candidates = Component_Kivo_TimedShopMenu::SlotMysteryMenuItemDefinitions;
    float total = 0;
    for (const auto& item : candidates)
        total += item->Weight;
    Lines lines{LootHeading("SharedMysteryItemBody")};
    // Here the plain share of the weight is shown, with no count of draws: weights of 3 and 1 read
    // as 75.0% and 25.0%. The range after it is how many of the item may be on sale. With no
    // candidates only the heading remains.
    for (const auto& item : candidates) {
        lines.push_back(Format("{0} ({1}x)", ChanceLine(item->Weight / total, item->PrefabName),
                               item->SaleLimitRange.ToReadableString()));
    }
    return Text::Join("\n", lines);
}

std::string LootInfo::GetEggBankMysteryItemLootInfo() {
    return LootHeading("SharedMysteryItemBody");
}
