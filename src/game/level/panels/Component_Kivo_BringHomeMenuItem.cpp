/*
 * Fills one reward card and handles its presses. SetInfo copies the offered item, then settles
 * name, goal star and chest terms before the price is shown, because a timed chest can be
 * collected on the spot or change the cost. A press toggles the pick: taking it buys the item and
 * keeps the receipt, putting it back refunds that receipt. After either, the card tells the menu
 * to recount, to recheck what the cards can afford and, for a card with a cost, to write the taken
 * items.
 */
#include "game/level/panels/Component_Kivo_BringHomeMenuItem.h"

#include "game/core/play/PlayState.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/spend/Purchases.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/level/Goal.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/panels/Component_Kivo_BringHomeMenu.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/Rarity.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL("Kivo/UI_BringHomeMenu_Item", Component_Kivo_BringHomeMenuItem);

void Component_Kivo_BringHomeMenuItem::Build(PanelBuilder<Component_Kivo_BringHomeMenuItem>& ui) {
    const UiNode card = ui.Size(290, 490).Background("Theme_Card").AsColumn().Padding(18).Gap(4);
    ui->m_button = card.OnClick(&Component_Kivo_BringHomeMenuItem::Event_Pressed);
    ui->m_labelName = card.Text("", "Name").FontSize(32).Height(76);
    // Lines that may be empty keep their height, so that the cards of a row line up.
    const UiNode grade = card.Row("Grade").Height(32);
    ui->m_rarityLabel = grade.Label("Rarity").FontSize(26);
    ui->m_victoryChestTimedUnlock = grade.Label("TimedUnlock").FontSize(24).Hidden();

    const UiNode picture = card.Box("Picture", 220, 150);
    ui->m_drawnMainIcon = GameUi::Icon(picture, "Icon", 140);
    ui->m_countLabel = picture.Number("Count").Anchor(Side::BottomRight);
    ui->m_goalNeeds = picture.Image("GoalNeeds", "Icon_Star", 56).Anchor(Side::TopLeft);
    // On the picture, where no line of the card's text runs under it.
    ui->m_iconCheckMark = picture.Image("CheckMark", "Icon_Check", 64).Anchor(Side::TopRight).Hidden();
    const UiNode identity = card.Row("Identity").Height(32).Gap(12);
    ui->m_dragonNameLabel = identity.Label("CreatureName").FontSize(24).MaxSize(150);
    ui->m_labelLevel = identity.Label("Level").FontSize(24);
    ui->m_labelDesc = card.Small("", "Description").FontSize(22).Height(76);

    const UiNode terms = card.Row("Terms").Height(60);
    const UiNode price = terms.Pill("Price");
    ui->m_price = price;
    price.Image("Currency", "Icon_Gem", 44);
    ui->m_labelCost = price.Number("Cost");
    ui->m_labelFree = terms.Label("Free").Term("UI/Btn/Free").Tint(Theme::kGood).FontSize(Theme::kHeadingText);
    ui->m_labelVictoryChestCollected = terms.Label("Collected").Term("Script/BringHome_Collected").Hidden();
}

void Component_Kivo_BringHomeMenuItem::SetInfo(Ref<DrawnObject> drawnObject,
                                               const Shared<MatchObjectDefinition>& definition, bool free, int count) {
    m_drawnObjectInstance = drawnObject;
    m_drawnObjectDef = definition;
    m_free = free;
    m_count = count;
    // A starting price; SetVictoryChestInfo may replace it below.
    m_cost = definition->TakeHomeCost;

    ShowNameAndRarity();
    SetActive(m_labelLevel, definition->HasVisibleLevel());
    m_labelLevel->SetText(Concat(ScriptLocalization::Get("Script/ObjectLevelLabel"), " ", definition->VisibleLevel));
    m_labelDesc->SetText(definition->DescriptionShort_Base());
    m_countLabel->SetText(count > 1 ? Concat("x ", count) : "");
    m_drawnMainIcon->Show(definition->PrefabName);
    m_goalNeeds->SetActive(IsNeededByHomeGoal());

    // Empty for a rolled reward or an object that is no creature, which hides the creature's name.
    const Ref<Monster> creature = drawnObject.As<Monster>();
    SetActive(m_dragonNameLabel, creature && !creature->FirstName.empty());
    if (creature)
        m_dragonNameLabel->SetText(creature->FirstName);

    // A value of -1 marks an item without a timed unlock.
    if (definition->TimedUnlockSeconds != -1)
        SetVictoryChestInfo();
    // Has to follow the chest step, which can change m_cost and m_victoryChestCollected.
    ShowPrice();
    UpdateAffordability();
}

void Component_Kivo_BringHomeMenuItem::SetInfo_AD(const Shared<MatchObjectDefinition>& definition, int count) {
    SetInfo(nullptr, definition, true, count);
    // Replaces the free label's text, so it must come after SetInfo has set up the card.
    m_labelFree->SetTerm("Script/GetTime_WatchAd");
}

void Component_Kivo_BringHomeMenuItem::ShowNameAndRarity() {
    const Shared<Rarity> rarity = m_drawnObjectDef->Rarity;
    m_labelName->SetText(m_drawnObjectDef->Name());
    SetActive(m_rarityLabel, static_cast<bool>(rarity));
    if (!rarity)
        return;
    // One exclamation mark for each step above Uncommon, so a rarity two steps up gets two; lower
    // rarities give a negative number, cut to none.
    const int exclamations = static_cast<int>(rarity->Rareness) - static_cast<int>(RarityID::Uncommon);
    rarity->FormatRarityLabel(m_rarityLabel, rarity->Name() + Text::Repeat("!", std::max(exclamations, 0)));
    if (rarity->Rareness > RarityID::Common)
        m_labelName->SetColor(rarity->TextColor);
}

void Component_Kivo_BringHomeMenuItem::ShowPrice() {
    // A collected chest shows neither the free label nor a price.
    SetActive(m_labelFree, m_free && !m_victoryChestCollected);
    m_price->SetActive(!m_free && !m_victoryChestCollected);
    m_labelCost->SetText(Format("{0:n0}", m_cost));
}

bool Component_Kivo_BringHomeMenuItem::IsNeededByHomeGoal() const {
    // An item the daily quest asks for gets no goal star, even if a home goal wants it too.
    const auto quests = DailyQuestManager::Current();
    if (quests && quests->HasQuest() && quests->GetRequestedItemDefinition() == m_drawnObjectDef)
        return false;
    // Items rarer than Uncommon are not starred either.
    if (m_drawnObjectDef->Rarity && m_drawnObjectDef->Rarity->Rareness > RarityID::Uncommon)
        return false;
    return Lists::Any(LevelDataManager::Find(Level::LevelHomeID)->ActiveStarGoals, [this](const Shared<Goal>& goal) {
        // A Create goal does not count, and an empty entry in the list is skipped.
        return goal && goal->PrefabName == m_drawnObjectDef->PrefabName && goal->GoalType != GameActionTypeID::Create;
    });
}

void Component_Kivo_BringHomeMenuItem::SetVictoryChestInfo() {
    m_isVictoryChest = true;
    SetActive(m_rarityLabel, false);
    SetActive(m_victoryChestTimedUnlock, true);
    m_victoryChestTimedUnlock->SetText(
        VictoryChestManager::FormatHours(TimeSpan::FromSeconds(m_drawnObjectDef->TimedUnlockSeconds)));
    // With room, the chest goes into the inventory at once and at no charge. Without room the card
    // stays a normal offer, priced at OnTapGemCost, or at TakeHomeCost when that is 0.
    if (VictoryChestManager::IsThereFreeSpace())
        AutoCollectVictoryChest();
    else if (m_drawnObjectDef->OnTapGemCost != 0)
        m_cost = m_drawnObjectDef->OnTapGemCost;
}

void Component_Kivo_BringHomeMenuItem::AutoCollectVictoryChest() {
    VictoryChestManager::AddNewChestToInventory(m_drawnObjectDef->PrefabName);
    m_victoryChestCollected = true;
    m_labelVictoryChestCollected->SetActive(true);
    // Counted as taken although m_selected stays false, which keeps the chest out of the
    // bring-home record; it is in the inventory already.
    Component_Kivo_BringHomeMenu::UpdateNumSelected(1);
}

void Component_Kivo_BringHomeMenuItem::Event_Pressed() {
    // A collected chest cannot be put back, and cards ignore presses while the sheet slides out.
    if (m_victoryChestCollected || !Component_Kivo_BringHomeMenu::IsOpen())
        return;
    if (m_selected)
        DeselectThisItem();
    else if (!TrySelectThisItem())
        return;
    Component_Kivo_BringHomeMenu::UpdateNumSelected(m_selected ? 1 : -1);
    // Gems are shared by all cards: with 10 gems, taking a card for 6 leaves 4, so one for 8 is
    // now too dear.
    Component_Kivo_BringHomeMenu::UpdateAffordabilityOfAllItems();
    // Runs after putting back as well, so that a refunded item also leaves the saved record.
    if (Cost() > 0)
        Component_Kivo_BringHomeMenu::SaveTakenItems();
}

bool Component_Kivo_BringHomeMenuItem::TrySelectThisItem() {
    if (!m_free && !Currencies::CanAfford(m_currencyType, m_cost)) {
        RefuseUnaffordable();
        return false;
    }
    // What is taken home is saved with its charge as the press is answered (`SaveTakenItems`).
    if (const auto paid = Purchases::BuyBringHomePick(m_drawnObjectDef, m_currencyType, m_free ? 0 : m_cost)) {
        m_paid = *paid;
        m_selected = true;
    }
    m_iconCheckMark->SetActive(true);
    m_drawnMainIcon->Punch();
    AudioManager::Play(AudioManager::SFX_ButtonClick1);
    PlaySting();
    return true;
}

void Component_Kivo_BringHomeMenuItem::RefuseUnaffordable() {
    // The message is for premium currency alone, while the shortfall is reported for any currency.
    if (m_currencyType == CurrencyID::Premium)
        Currencies::ShowNotEnoughPremiumCurrency();
    Currencies::ReportShortfall(m_currencyType);
}

void Component_Kivo_BringHomeMenuItem::DeselectThisItem() {
    m_selected = false;
    m_iconCheckMark->SetActive(false);
    // The exchange empties m_paid first, so that one receipt cannot be refunded twice.
    Currencies::Refund(std::exchange(m_paid, {}), "DeselectThisItem");
    AudioManager::Play(AudioManager::SFX_ButtonUnClick1);
}

void Component_Kivo_BringHomeMenuItem::PlaySting() {
    // An item without rarity maps to NONE and plays no sound here.
    switch (m_drawnObjectDef->Rarity ? m_drawnObjectDef->Rarity->Rareness : RarityID::NONE) {
    case RarityID::Common: AudioManager::Play(AudioManager::SFX_SpendLow); break;
    case RarityID::Uncommon: AudioManager::Play(AudioManager::SFX_SpendMed); break;
    case RarityID::Rare: AudioManager::Play(AudioManager::SFX_SpendHigh); break;
    case RarityID::Epic:
    case RarityID::Legendary:
    case RarityID::Mythical: AudioManager::Play(AudioManager::SFX_SpendEpic); break;
    default: break;
    }
}

// While gems can be bought, a card that is too dear stays pressable and leads to the shop.
void Component_Kivo_BringHomeMenuItem::UpdateAffordability() {
    // A taken card stays pressable whatever the balance, or it could not be put back after the
    // last gems were spent on it.
    const bool pressable = m_free || m_selected || Currencies::CanAfford(m_currencyType, m_cost) ||
                           (m_currencyType == CurrencyID::Premium && PlayState::CanMakePurchase());
    m_button->SetInteractable(pressable);
    m_labelCost->SetColor(pressable ? Color() : Currencies::Color_CurrencyTextUnaffordable);
}
