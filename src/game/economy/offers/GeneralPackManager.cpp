/*
 * Offers fog chests for sale when they are tapped and delivers packs after they have been paid
 * for. Delivery runs through OnPaySuccessAction, which completes the reward list, works on a copy
 * of it and picks the route by SaveID. On some routes gems or an event's share are handed out
 * first and taken out of the copy, and Grant gives what is left. Fog chest packs skip those steps,
 * as FogChestSystem pays them. The list otherRewardsToEvent has to be filled before delivery,
 * since DropEventShare and Grant both read it.
 */
#include "game/economy/offers/GeneralPackManager.h"

#include "game/core/data/BundleItem.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PackAnalytics.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/offers/GeneralPackOffer.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/level/input/CameraManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

namespace {

// How many more of a fog chest may be bought. A chest that is not on record yet is given a count of its own.
std::string DescribeFogChestStock(Ref<DrawnObject> chest, const FogChestConfigData& config) {
    // A Limit of 0 gives no stock text, and the empty string makes the panel hide its tip.
    if (config.Limit == 0)
        return "";
    const Ref<FogChestSystem> system = FogChestSystem::Instance();
    const std::string ownKey = chest->GUID_String() + "_oldgroup";
    // When TryAdd succeeds, the chest was not on record, so its own count starts at 0 and the
    // whole limit is still left.
    if (system->fogChestIDDataDic.TryAdd(chest->GUID(), ownKey)) {
        system->fogChestLimitDataDic.TryAdd(ownKey, 0);
        system->SaveData();
        return Format(ScriptLocalization::Get("Script/Smart_Timed_Shop_Quantity_Left"), config.Limit);
    }

    const std::string recorded = system->fogChestIDDataDic.Get(chest->GUID());
    const std::optional<FogGroupID> group = EnumParse<FogGroupID>(recorded);
    if (!group && recorded != ownKey)
        return "";
    // Chests with the same FogChestID and group share a count, while a chest with its own key
    // counts alone. With a Limit of 5 and a count of 2 the text gets 3/5.
    const std::string key = group ? Concat(config.FogChestID, EnumName(*group)) : ownKey;
    if (system->fogChestLimitDataDic.TryAdd(key, 0))
        system->SaveData();
    return Text::Replace(ScriptLocalization::Get("FogChest/Tips3"), "{0}",
                         Concat(config.Limit - system->fogChestLimitDataDic.Get(key), "/", config.Limit));
}

// A tap on a fog chest offers what it holds, for as long as its offer runs.
void OfferFogChest(Component_OnTapBehavior& tap) {
    const Ref<DrawnObject> chest = tap.Owner();
    const Shared<FogChestConfigData> config = FogChestSystem::Instance()->FindConfig(chest->FogChest_ID);
    const Shared<PremiumCurrencyPackDefinition> pack = config ? config->PayDefinition() : nullptr;
    if (!chest->IsFogChest() || !pack || !Parse::Int(pack->VantelID))
        return;

    const FogChestData offer(config, chest->FogChest_EndDateTimeOffset);
    // The panel calls this as it shows, when the tap handler may have returned, so everything it
    // needs is captured by value. The stock and the time left are worked out at that moment and
    // not at the tap.
    const auto fillPanel = [chest, offer, pack](Ref<Oxa::UI::UIBase> panel) {
        const std::string stock = DescribeFogChestStock(chest, *offer.ConfigData);
        pack->RewardPackList = offer.ConfigData->Rewards;
        GeneralPackOffer::Fill(panel, {.type = GeneralPackPanelType::GeneralPack_fogChest,
                                       .title = ScriptLocalization::Get("Obj/Name/Fog_Chest"),
                                       .tip = stock,
                                       .pack = pack,
                                       .isCountdown = true,
                                       .leftTime = offer.EndDateTimeOffset - TimeSystem::ClientDateTimeOffsetUtcNow(),
                                       .clicked = chest});
    };
    UIManager::Instance()->ShowUI(
        MakeShared<UIPanelDataBase>(GeneralPackOffer::kPanelKey, UIShowLayer::Popup, fillPanel, nullptr));
}

constexpr const char* kPanelKey = "Kivo/GeneralPackPanel";
constexpr const char* kTypedPrefix = "GeneralPack_";

bool IsGems(const std::string& name) {
    // Gems may be listed under their plain name or under the name of the prefab that shows them,
    // so both count.
    return name == "gems" || name == UIGlobal::GetGiftRewardShowPrefabName("gems");
}

// Credits the first gems of the copy at once and takes them out of it.
void GemsFirst(std::vector<RewardPackItem>& copy, const std::string& reason) {
    const auto gems = std::ranges::find_if(copy, [](const RewardPackItem& reward) { return IsGems(reward.Name); });
    if (gems == copy.end())
        return;
    Currencies::Grant(CurrencyID::Premium, gems->Num, reason);
    copy.erase(gems);
}

// Matches only a SaveID equal to a full enum name, such as GeneralPack_shopPack_1.
// GeneralPackPanel writes such a name into a pack that has no id of its own.
std::optional<GeneralPackPanelType> TypedKind(const std::string& saveId) {
    for (const GeneralPackPanelType kind : EnumValues<GeneralPackPanelType>())
        if (EnumName(kind) == saveId)
            return kind;
    return std::nullopt;
}

} // namespace

AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_FogChestTapped", OfferFogChest));

bool GeneralPackManager::OnPaySuccessAction(const Shared<PremiumCurrencyPackDefinition>& definition) {
    if (!definition)
        return false;
    PremiumCurrencyPackDefinition& pack = *definition;
    // An empty list is filled from GiftRewards, or from BundleItems if there are no gifts. The
    // result stays in the definition, so a later call finds it filled and does not add the items
    // again.
    if (pack.RewardPackList.empty()) {
        if (!pack.GiftRewards.empty())
            for (const GiftReward& gift : pack.GiftRewards)
                pack.RewardPackList.emplace_back(gift.name, gift.num);
        else
            for (const BundleItem& item : pack.BundleItems)
                pack.RewardPackList.emplace_back(item.BundleItemID, item.Amount);
    }
    // The steps below take entries out, so they work on a copy and the definition keeps its full
    // list.
    std::vector<RewardPackItem> copy = pack.RewardPackList;

    bool delivered = false;
    if (const auto kind = TypedKind(pack.SaveID)) {
        // GeneralPack_shopPack_1 becomes shopPack_1 in the shared definition, so analytics and
        // later readers see the short id. The kind has to be read first, because the short id no
        // longer equals an enum name.
        pack.SaveID = pack.SaveID.substr(std::string_view(kTypedPrefix).size());
        using enum GeneralPackPanelType;
        switch (*kind) {
        case GeneralPack_fogChest:
            // The chest's own handler grants the pack and closes the panel; granting it here again would pay twice.
            FogChestSystem::Instance()->OnPayFogChestRewardSuccess(definition);
            ZoAnalyticsHelper::BuyGeneralPack(AnalyticsPack(definition));
            return true;
        case GeneralPack_shopPack_1:
        case GeneralPack_shopPack_2:
        case GeneralPack_shopPack_4: DropEventShare(copy); break;
        case GeneralPack_wonderOfferGift: break;
        default:
            GemsFirst(copy, "");
            // Comes before Grant, so that whatever the reward step opens is not closed along with
            // the rest.
            UIManager::Instance()->CloseAllUI(true, true);
            break;
        }
        Grant(definition, copy);
        delivered = true;
        // The kinds of the sales buttons are panel kinds only: their purchases carry the sales id.
        return delivered;
    }
    // The SaveID is left whole on this route, since OnBuySuccessCB is told by it which sale was
    // bought. That call follows once the rewards are granted.
    if (Text::Contains(pack.SaveID, SalesPackSystem::Sales_Prefix)) {
        GemsFirst(copy, "");
        Grant(definition, copy);
        SalesPackSystem::Instance()->OnBuySuccessCB(pack.SaveID);
        delivered = true;
    }
    return delivered;
}

void GeneralPackManager::Grant(const Shared<PremiumCurrencyPackDefinition>& definition,
                               const std::vector<RewardPackItem>& copy) const {
    ZoAnalyticsHelper::BuyGeneralPack(AnalyticsPack(definition));
    // The copy can be empty when gems or the event's share took everything. The purchase is still
    // reported and the panel still hidden.
    if (!copy.empty())
        RewardPackSystem::Instance()->GiveReward(copy, otherRewardsToEvent.empty(), ShowUIType::AddFirst, "", false);
    UIManager::Instance()->HideUI(kPanelKey);
}

// The event's share goes onto the board around the middle of the screen; each entry takes its first match out of the
// copy, so that the rest, the camp's share, is granted once by the common step.
void GeneralPackManager::DropEventShare(std::vector<RewardPackItem>& copy) const {
    const Vec2 centre = CameraManager::ScreenCenterWorldCoords();
    Ref<DrawnObject> first;
    // With A 2 and B 1 in the copy and an event entry of A 2, two A objects are created and the A
    // entry is erased, so Grant pays only B 1.
    for (const RewardPackItem& entry : otherRewardsToEvent) {
        if (entry.Name == "gems") {
            const auto gems =
                std::ranges::find_if(copy, [](const RewardPackItem& reward) { return IsGems(reward.Name); });
            // The amount comes from the pack's own gems and not from the event entry, and nothing
            // is credited if the pack has none.
            if (gems != copy.end())
                Currencies::Grant(CurrencyID::Premium, gems->Num, "DropBounsItemsFromEventPack");
        } else {
            for (int i = 0; i < entry.Num; ++i) {
                const auto made = DrawnObject::CreateInFreeCell(entry.Name, RewardDrop::kImpactParticles, true, true,
                                                                true, Vec3(centre.x, centre.y, 0), 0.5f);
                if (!first)
                    first = made;
            }
        }
        // The pack may list a reward under its display prefab name, so both names are tried.
        // Without the erase Grant would pay the same reward again.
        const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(entry.Name);
        const auto match = std::ranges::find_if(
            copy, [&](const RewardPackItem& reward) { return reward.Name == entry.Name || reward.Name == shown; });
        if (match != copy.end())
            copy.erase(match);
    }
    RewardDrop::Follow(first);
}

bool GeneralPackManager::BuyWithGems(const Shared<PremiumCurrencyPackDefinition>& definition) {
    // The delivery is passed to Spend as its grant step, because OnPaySuccessAction takes no
    // payment itself.
    return Spend{.cost = definition->NumberOfGems,
                 .reason = "generalpack",
                 .grant =
                     [this, &definition] {
                         OnPaySuccessAction(definition);
                         return true;
                     }}
        .Make();
}
