/*
 * Turns the item table's JSON into shared VorivItemConfig records and registers them by name, by
 * category and by chain. LoadDefinition makes two passes: the first reads rows through ReadRow and
 * the small column readers, the second links the records into chains. The readers leave a field at
 * its default when a cell is missing or does not parse, so a partly filled row still gives a
 * usable record. After loading, Find and GetProbableOutput work from the registries, so they need
 * LoadDefinition to have run.
 */
#include "game/minigame/engine/VorivItemConfig.h"

#include "game/minigame/engine/VorivItemChain.h"
#include "game/minigame/engine/VorivItemDiscoverySystem.h"
#include "game/minigame/engine/VorivTwoLootTable.h"

namespace MiniGame::VorivTwo {

namespace {

std::optional<int> WholeNumber(const std::string& text) {
    return Parse::Int(text);
}

void ReadInt(const CustomJSONObject& row, const char* column, int& field) {
    const CustomJSONObject cell = row.Get(column);
    if (cell.isNull())
        return;
    if (const std::optional<int> value = WholeNumber(cell.ToString()))
        field = *value;
}

// Tells a missing cell (false, `text` untouched) from one that is present but empty (true).
// FixdSpawn depends on that difference.
bool TryText(const CustomJSONObject& row, const char* column, std::string& text) {
    const CustomJSONObject cell = row.Get(column);
    if (cell.isNull())
        return false;
    text = cell.ToString();
    return true;
}

void ReadText(const CustomJSONObject& row, const char* column, std::string& field) {
    TryText(row, column, field);
}

// A present cell holding anything but a lower-case "x" clears the mark, while a missing one keeps
// the default. This matters for CanSelect, which starts out true.
void ReadMark(const CustomJSONObject& row, const char* column, bool& field) {
    if (std::string text; TryText(row, column, text))
        field = text == "x";
}

void ReadTrue(const CustomJSONObject& row, const char* column, bool& field) {
    if (std::string text; TryText(row, column, text))
        field = Text::EqualsIgnoreCase(text, "true");
}

// Text that is no valid pair leaves the reward as it was.
void ReadReward(const CustomJSONObject& row, const char* column, VorivRewardItem& field) {
    if (std::string text; TryText(row, column, text))
        if (const std::optional<VorivRewardItem> pair = VorivRewardItem::ParsePair(text))
            field = *pair;
}

// "a;b": the first part to one field and the second to the other; parts that are no whole number are skipped.
void ReadSplitInts(const std::string& text, int& first, int& second) {
    const std::vector<std::string> parts = Text::Split(text, ';');
    if (!parts.empty())
        if (const auto value = WholeNumber(parts[0]))
            first = *value;
    if (parts.size() > 1)
        if (const auto value = WholeNumber(parts[1]))
            second = *value;
}

// The columns whose meaning depends on the category.
void ReadByCategory(const CustomJSONObject& row, const char* column, VorivItemCategoryType category, int& manual,
                    int& automatic, int* switchFirst = nullptr, int* switchSecond = nullptr) {
    std::string text;
    if (!TryText(row, column, text))
        return;
    // A dualSkills item has both a manual and an automatic store, so one cell carries two numbers:
    // "5;3" sets manual to 5 and automatic to 3.
    if (category == VorivItemCategoryType::dualSkills) {
        ReadSplitInts(text, manual, automatic);
    } else if (category == VorivItemCategoryType::modelSwitch && switchFirst) {
        ReadSplitInts(text, *switchFirst, *switchSecond);
    } else if (category == VorivItemCategoryType::produced || category == VorivItemCategoryType::swallowZ) {
        if (const auto value = WholeNumber(text))
            automatic = *value;
    } else if (const auto value = WholeNumber(text)) {
        manual = *value;
    }
}

template <class E>
void ReadEnum(const CustomJSONObject& row, const char* column, E& field) {
    if (std::string text; TryText(row, column, text) && !text.empty())
        if (const std::optional<E> value = EnumParse<E>(text))
            field = *value;
}

} // namespace

// Takes exactly two comma-separated parts, the second a whole number: "a,5" gives name a and num
// 5, while "a" or "a,b" or "a,5,1" gives nothing.
std::optional<VorivRewardItem> VorivRewardItem::ParsePair(const std::string& text) {
    const std::vector<std::string> parts = Text::Split(text, ',');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> count = Parse::Int(parts[1]);
    if (!count)
        return std::nullopt;
    return VorivRewardItem{parts[0], *count, ""};
}

VorivItemDiscoveryState VorivItemConfig::DiscoveryState() const {
    return VorivItemDiscoverySystem::GetDiscoveryState(PrefabName);
}

// The record must already be owned by a Shared pointer, because shared_from_this is used to list
// it. Each successful call adds another entry to TotalCategoryObjects, so LoadDefinition calls it
// once per record.
void VorivItemConfig::ParseCategories(const std::string& text) {
    if (text.empty())
        return;
    const std::optional<VorivItemCategoryType> category = EnumParse<VorivItemCategoryType>(text);
    if (!category)
        return;
    CategoryType = *category;
    TotalCategoryObjects[*category].push_back(Shared<VorivItemConfig>(shared_from_this()));
}

// Fills this record from one row. The order matters in two places: CategoryType must be known
// before the columns that branch on it, and the charge defaults at the end need the counts read
// before them.
void VorivItemConfig::ReadRow(const CustomJSONObject& row) {
    ReadInt(row, "ItemID", ItemId);
    ReadText(row, "PrefabName", PrefabName);
    ReadInt(row, "ContainerChain", ContainerChainLevel);
    ReadInt(row, "OutputChain", OutputChainLevel);
    ReadInt(row, "Level", Level);
    // ReadInt needs an int, so the enum goes through a local one that starts from the current
    // value; a missing cell therefore keeps the default rarity.
    int rarity = static_cast<int>(RarityType);
    ReadInt(row, "Rarity", rarity);
    RarityType = static_cast<VorivItemRarityType>(rarity);
    ReadReward(row, "PrefabUnlockReward", BookUnlockReward);
    ReadInt(row, "PrefabSpecialDisplay", PrefabSpecialDisplay);
    // The category first: it decides how the columns that depend on it are read.
    ReadEnum(row, "Categories", CategoryType);
    ReadEnum(row, "WindowType", WindowType);
    ReadText(row, "AutomaticOutput", autoSpawnPrefab);
    ReadMark(row, "Can Select", CanSelect);
    ReadMark(row, "Can Move", CanMove);
    ReadMark(row, "Can Voriv", CanVoriv);
    ReadMark(row, "NeedEnergy", NeedEnergy);
    ReadInt(row, "PriceCoins", PriceCoins);
    ReadInt(row, "PriceGems", PriceGems);
    ReadInt(row, "SellValue", SellValue);
    ReadInt(row, "Points", Points);
    ReadInt(row, "Dupe Cost", BubbleUnlockCost);
    ReadInt(row, "unlockcost", UnLockCost);
    ReadText(row, "Default Output", VorivOutputPrefab);
    ReadInt(row, "Hierarchy", Hierarchy);
    if (std::string text; TryText(row, "Bubble_equl", text))
        if (const std::optional<double> chance = Parse::Double(text))
            BubbleEqul = static_cast<float>(*chance);
    ReadInt(row, "BubbleBreakTime", DieTime);
    ReadText(row, "BubbleDieCoin", BubbleDieOutputPrefab);
    ReadInt(row, "BoxOpenTime", BoxOpenTime);
    if (std::string text; TryText(row, "FixdSpawn", text)) {
        // The list exists as soon as the column does, even if the cell is empty. A missing column
        // leaves the optional without a value, so readers can tell "no list" from "an empty list".
        fixedSpawnList.emplace();
        if (!text.empty()) {
            for (const std::string& part : Text::Split(text, ';')) {
                if (const std::optional<VorivRewardItem> pair = VorivRewardItem::ParsePair(part))
                    fixedSpawnList->push_back(*pair);
                else
                    Log::Error("data error！" + text);
            }
        }
    }
    if (std::string text; TryText(row, "Pond", text)) {
        // A modelSwitch item has one pond for each of its two phases, given as "a;b". With fewer
        // than two parts neither is set, and PondId stays empty for this category.
        if (CategoryType == VorivItemCategoryType::modelSwitch) {
            if (const std::vector<std::string> ponds = Text::Split(text, ';'); ponds.size() >= 2) {
                ModelSwitchPondID1 = ponds[0];
                ModelSwitchPondID2 = ponds[1];
            }
        } else {
            PondId = text;
        }
    }
    ReadInt(row, "ResetCDCost", FinishChargeCost);
    ReadByCategory(row, "CreateCount", CategoryType, CanSpawnCountByOneCharge, CanSpawnCountByOneCharge_Auto,
                   &ModelSwitchSpawnCount1, &ModelSwitchSpawnCount2);
    ReadText(row, "SameKind", SameKind);
    ReadInt(row, "ShopRandomBagID", ShopRandomBagID);
    ReadInt(row, "GemsRandomBagID", GemsRandomBagID);
    ReadInt(row, "CoinsRandomBagID", CoinsRandomBagID);
    ReadInt(row, "Rareness", Rareness);
    ReadByCategory(row, "LoopTime", CategoryType, TotalChargeCount, TotalChargeCount_Auto);
    ReadByCategory(row, "LoopCD", CategoryType, ChargeLoopCDSecond, ChargeLoopCDSecond_Auto);
    ReadTrue(row, "LightningDisplay", NeedShowChargeIcon);
    ReadTrue(row, "StarDisplay", NeedShowParticle);
    ReadTrue(row, "OutputDisplay", NeedShowSpawnEffect);
    ReadText(row, "DieCreate", DieCreatePrefab);
    ReadTrue(row, "IllustrationJoin", NeedJoinCollection);
    // The two lists run in parallel: entry i of swallowCountList is the amount for entry i of
    // swallowPondIdList. A part that does not parse adds to neither, which keeps them aligned.
    if (std::string text; TryText(row, "EatenProps", text)) {
        for (const std::string& part : Text::Split(text, ';')) {
            if (const std::optional<VorivRewardItem> pair = VorivRewardItem::ParsePair(part)) {
                swallowPondIdList.push_back(pair->name);
                swallowCountList.push_back(pair->num);
            }
        }
    }
    ReadTrue(row, "EatenDisplay", NeedShowSwallowIcon);
    if (std::string text; TryText(row, "Origin", text) && !text.empty()) {
        // Drops everything from the first '&' on, so "a;b&c" lists a and b. Without an '&', find
        // returns npos and substr keeps the whole text.
        text = text.substr(0, text.find('&'));
        for (const std::string& part : Text::Split(text, ';'))
            if (!part.empty())
                originList.push_back(part);
    }
    ReadReward(row, "Strength", Strength);
    ReadText(row, "On Tap: Custom Script", OnTapCustomScript);
    ReadText(row, "Key - Name", locKey_Name);
    ReadText(row, "Key - Desc", locKey_Description);
    ReadText(row, "Key - Chain", locKey_Chain);
    ReadText(row, "Key-GiftName", KeyGiftName);
    ReadText(row, "Key-Output", locKey_Output);
    // One column serves two fields: the time until the switch for a modelSwitch item, the speed-up
    // seconds for the other categories.
    if (CategoryType == VorivItemCategoryType::modelSwitch)
        ReadInt(row, "Parameters", ModelSwitchCDTime);
    else
        ReadInt(row, "Parameters", SpeedUpSenconds);
    ReadInt(row, "BPexp", BatterPassExp);
    if (std::string text; TryText(row, "UnlockChapter", text)) {
        // "3,a;5,b" maps 3 to a and 5 to b. Parts with a missing pond, an extra comma or a level
        // that is no number are skipped.
        for (const std::string& part : Text::Split(text, ';')) {
            if (part.empty())
                continue;
            const std::vector<std::string> pieces = Text::Split(part, ',');
            if (pieces.size() != 2 || pieces[1].empty())
                continue;
            if (const std::optional<int> level = Parse::Int(pieces[0]))
                taskBoxPondDict.Set(*level, pieces[1]);
        }
    }
    // An item that gives uses per charge needs at least one charge to give them from, so a zero or
    // missing total becomes 1. Negative totals are kept: a container reads them as endless.
    if (CanSpawnCountByOneCharge_Auto > 0 && TotalChargeCount_Auto == 0)
        TotalChargeCount_Auto = 1;
    if (CanSpawnCountByOneCharge > 0 && TotalChargeCount == 0)
        TotalChargeCount = 1;
}

void VorivItemConfig::LoadDefinition(const std::string& json) {
    const CustomJSONObject document = CustomJSON::Deserialize(json, true);
    // The document must be an object with a single member, whose value holds the rows by name. In
    // any other shape no row is read.
    if (document.isDict() && document.count() == 1 && document.dict()[0].second.IsObject()) {
        for (const auto& [rowName, value] : document.dict()[0].second.Members()) {
            const CustomJSONObject row(value);
            if (!row.isDict() || row.Get("PrefabName").isNull())
                continue;
            const Shared<VorivItemConfig> config = MakeShared<VorivItemConfig>();
            config->ReadRow(row);
            // Registered after ReadRow, because the key is the PrefabName that ReadRow fills in.
            TotalConfigDict.TryAdd(config->PrefabName, config);
            config->ParseCategories(EnumName(config->CategoryType));
        }
    }
    for (const auto& [name, config] : TotalConfigDict) {
        if (config->locKey_Chain.empty())
            continue;
        // AddToChain places the record by ChainPosition, so this has to come first; otherwise the
        // default of -1 would keep it off the ladder.
        config->ChainPosition = config->Level;
        config->Chain = VorivItemChain::AddToChain(config);
    }
}

Shared<VorivItemConfig> VorivItemConfig::Find(const std::string& prefabName) {
    return TotalConfigDict.Get(prefabName);
}

std::vector<Shared<VorivItemConfig>> VorivItemConfig::GetProbableOutput() const {
    // Keyed by item name, so an item that both sources can give is listed once, at the place it
    // was first found.
    OrderedMap<std::string, Shared<VorivItemConfig>> outputs;
    for (const std::string& pond : {autoSpawnPrefab, PondId}) {
        if (pond.empty())
            continue;
        // A source with the "Loot_" prefix names a loot table and is expanded into its rewards;
        // other text is taken as an item name. Names that are not in the item table are dropped.
        if (Text::StartsWith(pond, "Loot_")) {
            for (const VorivRewardItem& reward : VorivTwoLootTable::GetProbableOutput(pond))
                if (const Shared<VorivItemConfig> config = Find(reward.name))
                    outputs.TryAdd(reward.name, config);
        } else if (const Shared<VorivItemConfig> config = Find(pond)) {
            outputs.TryAdd(pond, config);
        }
    }
    return outputs.Values();
}

} // namespace MiniGame::VorivTwo
