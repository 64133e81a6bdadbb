/*
 * Fills the purchase dialog of a premium land and previews what stands on it. The id from the
 * record becomes a land number by its place in the table, and that number picks the product, the
 * map of this camp's variant and the objects counted from that map. Buying closes the dialog and
 * hands the product to billing, while the two claim methods involve no payment and leave every
 * check to PremiumShopSystem::ClaimLand.
 */
#include "game/economy/premium/panels/Component_Kivo_PremiumLand.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/config/Consts.h"
#include "game/core/data/GiftReward.h"
#include "game/core/data/LoadedXmlData.h"
#include "game/core/debug/DebugSetting.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/PurchaseTallies.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/economy/purchase/Billing.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/maps/MapData.h"
#include "game/world/maps/TiledTileset.h"

using PremiumLandPanel = Component_Kivo_PremiumLand;

REGISTER_PANEL("Kivo/UIPanel_PremiumLandInfo", PremiumLandPanel);

namespace {

// Both numbers are only displayed: the discount is a fixed figure and is not worked out from the
// store's price.
struct PremiumLandInfo {
    std::string_view id;
    int cells;
    int discount;
};

// The place in the table is the land number minus one, so a moved row would show another land's
// product and map.
constexpr std::array<PremiumLandInfo, 5> kPremiumLands{{
    {"premium_land", 33, 58},
    {"premium_land_2", 17, 79},
    {"premium_land_3", 33, 58},
    {"premium_land_4", 24, 65},
    {"premium_land_5", 10, 58},
}};

// The map of the variant of land 1 to 5 that this camp holds.
std::string LandMapName(int land) {
    using State = PremiumLandDynamicState;
    // References spare a copy of the name lists; get() below unwraps the chosen one.
    const std::array names{std::cref(Consts::Land_1_Names), std::cref(Consts::Land_2_Names),
                           std::cref(Consts::Land_3_Names), std::cref(Consts::Land_4_Names),
                           std::cref(Consts::Land_5_Names)};
    // Read afresh on each call, so the preview follows the variant currently set.
    const std::array variants{State::PremiumLand_1_MapIndex, State::PremiumLand_2_MapIndex,
                              State::PremiumLand_3_MapIndex, State::PremiumLand_4_MapIndex,
                              State::PremiumLand_5_MapIndex};
    // For land 2 with a map index of 1 this gives the second name of Land_2_Names. An index
    // outside the list throws instead of reading past its end.
    return names.at(land - 1).get().at(variants.at(land - 1));
}

// What stands on the land, the highest tiers first.
std::vector<GiftReward> ObjectsOnLand(int land) {
    const MapData map(MakeShared<LoadedXmlData>(LandMapName(land)));
    OrderedMap<std::string, int> counts;
    for (const Shared<TiledTile>& tile : map.EntitiesDict.Values()) {
        // Fillers and prefabs without an object definition are left out, which also means that the
        // sort below finds a definition for each name. Three tiles of one prefab become one entry
        // with a count of 3.
        if (tile && !tile->IsFiller && MatchObjectDefinition::ContainsKey(tile->PrefabName()))
            ++counts[tile->PrefabName()];
    }
    std::vector<GiftReward> objects;
    for (const auto& [name, count] : counts)
        objects.push_back({name, count});
    // A stable sort keeps objects of equal level in the order of the map above, so the preview
    // does not shuffle between openings.
    std::ranges::stable_sort(objects, std::greater(), [](const GiftReward& object) {
        return MatchObjectDefinition::GetDefinition(object.name)->ItemLevel;
    });
    return objects;
}

} // namespace

void PremiumLandPanel::Build(PanelBuilder<PremiumLandPanel>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/PremiumLand_Title", &PopupUIBase::ClickCloseBtnEvent);
    const UiNode preview = GameUi::IconWithRays(body, "Preview", 240);
    ui->premiumLandIcon = preview;
    ui->DiscountPercentageLabel = preview.Up().Badge("Discount").Scale(1.5f);
    // Left empty here; ShowPreview adds the slots once the land is known.
    ui->LandPreview = body.Row("LandPreview").Gap(8);
    ui->PremiumLandDescription = body.Text("", "Body");
    const UiNode buy = body.Button("Buy", "", &PremiumLandPanel::Event_PurchaseButtonPressed, ButtonStyle::Orange);
    ui->PurchaseButton = buy;
    ui->PriceText = buy;
}

void PremiumLandPanel::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow);
}

void PremiumLandPanel::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    if (const auto record = definition.As<UIPanelData_PremiumLand>())
        ShowForPremiumLandId(record->premiumLandId, record->isGoalComplete);
}

void PremiumLandPanel::ShowForPremiumLandId(const std::string& premiumLandId, bool isGoalComplete) {
    const auto land = std::ranges::find(kPremiumLands, premiumLandId, &PremiumLandInfo::id);
    // The check comes before the number is worked out, since the end of the table would otherwise
    // pass for land 6.
    if (land == kPremiumLands.end()) {
        DebugSetting::LogError("Premium land Id unknown: " + premiumLandId);
        return;
    }
    const int number = static_cast<int>(land - kPremiumLands.begin()) + 1;
    m_product = PremiumCurrencyPackDefinition::GetPremiumLandDefinition(number);
    if (!m_product) {
        DebugSetting::LogError(Concat("premium Land ", number, " Definition is null"));
        return;
    }
    CumulativePaymentManager::TryShowCumulativePoint(Object(), m_product->SaveID);
    // Always the store's price: days of ads, which this game never counts, would label a land Free that is still paid.
    Billing::ShowPrice(PriceText, m_product->PayID);
    ShowPreview(number);
    // The dialog also opens for a land that cannot be bought yet; the button is then off and the
    // text takes its locked form.
    PurchaseButton->SetInteractable(isGoalComplete);
    PremiumLandDescription->SetText(
        Format(ScriptLocalization::Get(isGoalComplete ? "Script/PremiumLand_Description"
                                                      : "Script/PremiumLand_Description_Locked"),
               land->cells));
    DiscountPercentageLabel->SetText(Concat("-", land->discount, "%"));
}

void PremiumLandPanel::ShowPreview(int land) {
    constexpr size_t kMostKinds = 6;
    premiumLandIcon->Show(PrefabDB::kPrefabName_Kivo_PremiumLandDrawnIcon);
    const std::vector<GiftReward> objects = ObjectsOnLand(land);
    // At most six kinds are shown. As the list starts with the highest levels, nine kinds lose
    // their three lowest, and fewer than six simply fill fewer slots.
    for (size_t i = 0; i < std::min(objects.size(), kMostKinds); ++i)
        GameUi::RewardSlot(UiNode(LandPreview, this), "Object", 120)->SetRewardItem(objects[i].name, objects[i].num);
}

void PremiumLandPanel::Event_PurchaseButtonPressed() {
    if (IsClosing())
        return;
    // Closing first makes a second tap stop at the check above. If no product was found, the press
    // only closes the dialog.
    ClickCloseBtnEvent();
    if (m_product)
        Billing::TryMakePurchase(m_product);
}

// The result is dropped, so a caller cannot tell a fresh claim from one refused because the land
// was already given.
void Component_Kivo_PremiumLand::TryConfirmPurchasePremiumLand4() {
    PremiumShopSystem::ClaimLand(4);
}

void Component_Kivo_PremiumLand::TryConfirmPurchasePremiumLand5() {
    PremiumShopSystem::ClaimLand(5);
}
