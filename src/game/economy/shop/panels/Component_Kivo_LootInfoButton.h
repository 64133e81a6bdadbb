/*
 * Ties each kind of loot source to the text that its info button shows, with static builders for
 * the text that need no button.
 */
#pragma once

class LootListDefinition;
class LootTable;
class MatchObjectDefinition;
struct LiveEventGachaTierRO;

// SetData compares these values by order and uses them as indices, so the chests have to stay at 0
// to 2 and the gacha sizes in an unbroken row from small to extra large.
NAMED_ENUM(LootInfoType, VICTORY_CHEST_1 = 0, VICTORY_CHEST_2 = 1, VICTORY_CHEST_3 = 2, GACHA_SMALL = 3,
           GACHA_MEDIUM = 4, GACHA_LARGE = 5, GACHA_EXTRA_LARGE = 6, DIVO_MYSTERY_ITEM = 7, EGG_BANK_MYSTERY_ITEM = 8,
           GENERIC = 9);

// Opens a list of what a chest or a mystery item can give, and with which chance.
class Component_Kivo_LootInfoButton : public Component {
public:
    using Lines = std::vector<std::string>;

    static Ref<Component_Kivo_LootInfoButton> AddTo(const UiNode& parent, LootInfoType type = LootInfoType::GENERIC);
    void OnStart() override;

    // Meant for the type GENERIC, whose text SetData leaves alone; for other types a tap fills in
    // its own.
    void SetObject(const Shared<MatchObjectDefinition>& def);
    void SetData();
    void ShowLootInfo();

    static std::string GetObjectLootInfo(const Shared<MatchObjectDefinition>& def);
    static std::string GetGachaLootInfo(const LiveEventGachaTierRO& tier);
    static std::string GetDivoMysteryItemLootInfo();
    static std::string GetEggBankMysteryItemLootInfo();
    static void AddLootList(const Shared<LootListDefinition>& list, Lines& lines);
    static void AddLootTable(const Shared<LootTable>& table, Lines& lines, float baseProbability = 1);

    LootInfoType Type = LootInfoType::GENERIC;

private:
    void SetGachaTier(const std::string& key);

    std::string _header;
    std::string _body;
};
