/*
 * Draws the two kinds of card in the creature book: a tab for a breed, and a card for one item or
 * for the breed's egg. Build lays out the parts of a card once, and the other methods then switch
 * parts on and off and fill them in. On an item card, ShowItem and ShowEgg both begin with
 * HideDetails and turn on only what they need. They store just the name and scale of the icon, and
 * Update makes the icon once the card is on screen.
 */
#include "game/creatures/book/panels/TumlinsBookCards.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/creatures/book/TumlinsBook.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/components/ObjectParts.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/Rarity.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL("Kivo/UI_TumlinsBook_Tab", TumlinsBookTabView);
REGISTER_PANEL("Kivo/UI_TumlinsBook_Item", TumlinsBookItemView);

namespace {

const Color k_focusedPowerColor{0, 0.41f, 0, 1};
const Color k_unfocusedPowerColor{0.25f, 0.45f, 0.27f, 1};
const Color k_focusedTabColor{1, 0.9f, 0.5f, 1};
const Color k_undiscoveredTabColor{0.75f, 0.72f, 0.68f, 1};
constexpr float k_eggCardIconScale = 0.9f;

Color RarityColor(RarityID rarity) {
    switch (rarity) {
    case RarityID::Rare: return {0.74f, 0.88f, 1, 1};
    case RarityID::Premium:
    case RarityID::Event: return {0.9f, 0.78f, 1, 1};
    default: return {0.82f, 0.97f, 0.76f, 1};
    }
}

// The text is 0.7 times the size of the picture, so an icon of 36 stands beside a label of 25.2.
UiNode AddAmount(const UiNode& row, const std::string& name, const char* picture, float size) {
    row.Image(name + "Icon", picture, size);
    return row.Label(name).FontSize(size * 0.7f);
}

} // namespace

void TumlinsBookTabView::Build(PanelBuilder<TumlinsBookTabView>& ui) {
    ui.Size(216, 170).OnClick(&TumlinsBookTabView::OnTap);
    ui->background = ui.Image("Background", "Theme_Card").Fill();
    const auto details = ui.Column("Discovered").Gap(0);
    ui->discoveredContainer = details;
    const auto top = details.Row().Gap(4);
    ui->icon = GameUi::Icon(top, "Icon", 90);
    const auto numbers = top.Column().Gap(0);
    ui->itemCount = numbers.Label("Count").FontSize(28);
    ui->dpAmount = AddAmount(numbers.Row().Gap(2), "Power", "Icon_Power", 36);
    ui->breedName = details.Label("Name").FontSize(30).Size(190, 42);
    ui->undiscoveredContainer = ui.Image("Undiscovered", "Question_Mark", 90);
    ui->vorivIndicator = ui.Image("Mergeable", "Icon_Merge", 46).Anchor(Side::TopLeft, 2, -2);
}

void TumlinsBookTabView::Init(const std::string& breedID, Action<Ref<TumlinsBookTabView>, bool> onTap) {
    BreedID = breedID;
    tapCallback = std::move(onTap);
}

// The rarity has to be set before this call, as the background colour of a known, unfocused tab is
// worked out from it here.
void TumlinsBookTabView::SetTabState(State newState) {
    state = newState;
    const bool isFocused = state == State::Focused;
    const bool isKnown = state != State::Undiscovered;
    discoveredContainer->SetActive(isKnown);
    undiscoveredContainer->SetActive(!isKnown);
    background->SetColor(isFocused ? k_focusedTabColor : isKnown ? RarityColor(rarityID) : k_undiscoveredTabColor);
    dpAmount->SetColor(isFocused ? k_focusedPowerColor : k_unfocusedPowerColor);
}

void TumlinsBookTabView::SetIcon(const std::string& name) {
    // Reads the state, so SetTabState goes first. A tab that has just been discovered needs
    // another call to show its icon, because the name kept for it until then is empty.
    const std::string shown = state == State::Undiscovered ? "" : name;
    // Stores the new name and compares the old one in a single step, so an unchanged icon is not
    // drawn again.
    if (std::exchange(iconName, shown) == shown)
        return;
    if (shown.empty())
        icon->Clear();
    else
        icon->Show(shown, true);
}

void TumlinsBookItemView::Build(PanelBuilder<TumlinsBookItemView>& ui) {
    const Ref<TumlinsBookItemView> card = ui.Panel();
    // Through a copy: a handler may redraw the card, which replaces the callbacks.
    const auto call = [card](Action<> Callbacks::* which) {
        // The member is looked up when the button is pressed, not here, so one button serves
        // whatever callbacks ShowItem or ShowEgg set later.
        return [card, which] { Action<>(card->callbacks.*which)(); };
    };
    ui.Size(320, 430);
    ui->frame = ui.Image("Frame", "Theme_Card").Fill();
    ui->nameLabel = ui.Label("Name").FontSize(34).Size(280, 50).At(0, 172);
    ui->icon = GameUi::Icon(ui, "Icon", 210).At(0, 10);
    ui.IconButton("Info", "Icon_Info", call(&Callbacks::info), 64).At(116, 108);
    ui->renameContainer = ui.IconButton("Rename", "Icon_Pencil", call(&Callbacks::rename), 64).At(-116, 108);
    const auto foot = ui.Column("Foot").At(0, -150);
    ui->levelLabel = foot.Small("", "Level").Size(290, 36);
    const auto numbers = foot.Row("DragonInfo").Gap(8);
    ui->dragonInfo = numbers;
    ui->dragonPowerLabel = AddAmount(numbers, "Power", "Icon_Power", 52);
    numbers.Spacer(16);
    ui->dragonEnergyLabel = AddAmount(numbers, "Actions", "Icon_Worker", 52);
    ui->vorivButton = foot.Button("Merge", "", call(&Callbacks::voriv)).Size(270, 90);
    ui->buyEggBtn = foot.PriceButton("Button_BuyEgg", call(&Callbacks::buy)).Size(270, 90);
    ui->getEggLabel = foot.Small("", "GetEgg").Size(280, 96);
}

// A breed comes in two runs of growing sizes.
float TumlinsBookItemView::IconScaleForLevel(int visibleLevel) {
    // Level 8 becomes step 2, and level 6 stays at 6.
    const int step = visibleLevel > 6 ? visibleLevel - 6 : visibleLevel;
    // Steps 2, 3 and 4 give 0.8, 0.9 and 1.0; any other step gives 0.7.
    return step >= 2 && step <= 4 ? 0.6f + 0.1f * step : 0.7f;
}

void TumlinsBookItemView::RemoveShadows(Ref<DrawnObject> iconObj) {
    if (iconObj && iconObj->shadow)
        iconObj->shadow->TurnOffShadow();
}

void TumlinsBookItemView::HideDetails() {
    for (const Ref<SceneObject>& part : {levelLabel->Object(), renameContainer, dragonInfo, vorivButton->Object(),
                                         buyEggBtn->Object(), getEggLabel->Object()})
        part->SetActive(false);
    // Stops Update from refreshing the price of a button that is now hidden.
    shopEntry = nullptr;
}

void TumlinsBookItemView::ShowItem(const TumlinsBookItem& item, bool canVoriv, Callbacks handlers) {
    const bool isCreature = item.type == TumlinsBookItem::Type::Dragon;
    HideDetails();
    id = item.guid;
    callbacks = std::move(handlers);
    SetIcon(item.prefab, IconScaleForLevel(MatchObjectDefinition::GetDefinition(item.prefab)->VisibleLevel));
    nameLabel->SetText(item.name.empty() ? ScriptLocalization::Get("Script/TapToSetName") : item.name);
    // Under the Tumlin's own name stands its kind, as the discovery banner named it.
    const std::string level = Format(ScriptLocalization::Get("Script/ObjectLevelLabel_WithNumber"), item.level);
    const std::string kind = MatchObjectDefinition::GetDefinition(item.prefab)->Name();
    // An egg's text is set as well but stays hidden, since the label is turned on for creatures
    // only.
    levelLabel->SetText(isCreature && !kind.empty() ? kind + " · " + level : level);
    dragonPowerLabel->SetText(ToText(item.dragonPower));
    dragonEnergyLabel->SetText(ToText(item.dragonEnergy));
    vorivButton->Object()->SetActive(canVoriv);
    // The number comes from the item's voriv, so the caption ends in "5!" for Voriv5 and in "3!"
    // otherwise.
    if (canVoriv)
        vorivButton->Caption()->SetText(
            Format("{0} {1}!", ScriptLocalization::Get("SceneUI/TumlinsBook/Voriv"), item.MergeCount()));
    levelLabel->Object()->SetActive(isCreature);
    renameContainer->SetActive(isCreature);
    // The merge button takes the place of the power and energy figures, so the two are not shown
    // together.
    dragonInfo->SetActive(isCreature && !canVoriv);
}

void TumlinsBookItemView::ShowEgg(const Shared<MatchObjectDefinition>& egg,
                                  const Shared<ShopMenu_ItemDefinition>& entry, Callbacks handlers) {
    // Has to come before shopEntry is set below, because it clears that field.
    HideDetails();
    // The card stands for a kind of egg, not for an object in the world, so it has no guid.
    id = 0;
    // Without an egg the card's buttons are left with empty callbacks.
    callbacks = egg ? std::move(handlers) : Callbacks{};
    SetIcon(egg ? egg->PrefabName : "", k_eggCardIconScale);
    nameLabel->SetText(egg ? egg->Name() : "");
    // An entry that is not locked shows the price button. With a locked entry or none, the text on
    // how to get the egg appears instead, provided there is an egg.
    if (entry && !entry->Locked()) {
        shopEntry = entry;
        buyEggBtn->Object()->SetActive(true);
        RefreshPrice();
    } else if (egg) {
        ShowWayToEgg(bool(entry));
    }
}

void TumlinsBookItemView::ShowWayToEgg(bool isInShop) {
    const auto text = [](const std::string& term) { return ScriptLocalization::Get("SceneUI/DragonBookUI/" + term); };
    getEggLabel->Object()->SetActive(true);
    // An egg in the shop at this point is a locked one, so the text speaks of the level; one that
    // is not sold gets two lines that point to events.
    getEggLabel->SetText(isInShop ? text("GetWayByLevel") : text("GetWay") + "\n" + text("GetWayByEvent"));
}

// Needs shopEntry: ShowEgg sets it just before the call, and Update tests it.
void TumlinsBookItemView::RefreshPrice() {
    GameUi::SetPrice(buyEggBtn, shopEntry->CurrencyType, shopEntry->GetCurrentCost());
    // Follows SetPrice so that white is the last colour given to the label.
    if (shopEntry->CurrencyType == CurrencyID::Premium && !PlayState::CanMakePurchase())
        buyEggBtn->Object()->GetComponentInChildren<Label>()->SetColor(Color::White());
}

void TumlinsBookItemView::SetRarityFrame(RarityID rarity) {
    frame->SetColor(RarityColor(rarity));
}

// An empty name keeps the text already shown.
void TumlinsBookItemView::SetName(const std::string& name) {
    if (!name.empty())
        nameLabel->SetText(name);
}

void TumlinsBookItemView::SetIcon(const std::string& prefabName, float scale) {
    // A different prefab drops the old icon, which makes Update build a new one; the same prefab
    // keeps the icon it has.
    if (std::exchange(iconName, prefabName) != prefabName)
        icon->Clear();
    iconScale = scale;
}

// A breed may have hundreds of cards, so an icon is made when its card first comes on screen, and hidden off it.
void TumlinsBookItemView::Update() {
    const Rect area = frame->ScreenRect();
    // Only the horizontal position counts, and a card that merely touches the edge of the screen
    // is off it.
    const bool isOnScreen = area.max.x > 0 && area.min.x < float(Screen::Width());
    icon->Object()->SetActive(isOnScreen);
    if (!isOnScreen)
        return;
    // An icon that was hidden still has its object, so a card that scrolls back into view shows it
    // again without making another.
    if (!iconName.empty() && !icon->HasDrawnObject()) {
        RemoveShadows(DrawnObject::CreateIcon_ForKivo(iconName, icon, true, true));
        icon->SetIconScale(iconScale);
    }
    // Repeated while the card is on screen, so a cost that changes in the meantime shows without a
    // new call to ShowEgg.
    if (shopEntry)
        RefreshPrice();
}
