/*
 * Decides what the egg and chest tabs offer. The current place yields a list of tags, the tags
 * yield rows, and the rows are filtered by tab and season; both the cards and the badge counts
 * start from that result. Opening a tab builds its cards if it has none, refreshes them otherwise,
 * and then moves the shop tutorial on.
 */
#include "game/economy/shop/Component_Kivo_ShopMenu.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"

namespace {

using ShopMenu = Component_Kivo_ShopMenu;
using ShopHint = ChallengeLevelController::TutorialState;

std::string SeasonTag() {
    return ShopMenu::SeasonTag ? ShopMenu::SeasonTag() : "";
}

// At home the challenge controller's state decides; the named challenge level counts as tutorial
// whatever that state is.
bool IsShopTutorial() {
    const auto challenge = ChallengeLevelController::Instance();
    return (PlayState::InAHomeArea() && challenge && challenge->ShopTutorialState != ShopHint::Disabled) ||
           PlayState::CurrentLevelID() == "Level_1_4_Challenge";
}

std::vector<std::string> TagsOfCurrentPlace() {
    const auto level = PlayLevel::CurrentLevelData();
    const std::string levelId = PlayState::CurrentLevelID();
    std::vector<std::string> tags;
    // In an away level the remote tags win, and the level's own are read only if there are none to
    // be had. Elsewhere the remote config is not asked.
    if (!(PlayState::InAwayLevel() && RemoteConfig::TryGetCloudLevelShopTagDict(levelId, tags)) && level)
        tags = level->ShopTags;
    // The tutorial tag goes in front of the others and also rules out the default. With no tags at
    // all, the tutorial gives just its own tag, and any other place gives the two orb tags.
    if (IsShopTutorial())
        tags.insert(tags.begin(), "shop_tutorial");
    else if (tags.empty())
        tags = {"orb3", "orb5"};

    // Only an event level that is not a club event goes on to ask for a live event tag, which is
    // added to the tags above and does not replace them.
    if (!level || !level->IsEventLevel() || !ShopMenu::LiveEventTag ||
        (ShopMenu::InClubEventLevel && ShopMenu::InClubEventLevel()))
        return tags;
    if (const auto tag = ShopMenu::LiveEventTag(levelId))
        tags.push_back(*tag);
    return tags;
}

bool BelongsIn(const ShopMenu_ItemDefinition& row, ShopButtonID filter) {
    // A season row needs an open season and that season's own tag, so rows of another season stay
    // hidden.
    if (row.HasTag("season") && !(ShopMenu::SeasonOpen && ShopMenu::SeasonOpen() && row.HasTag(SeasonTag())))
        return false;
    if (filter == ShopButtonID::NONE)
        return true;
    return filter == ShopButtonID::EggShop ? row.ShowInShopMenu_Eggs : row.ShowInShopMenu_Chest;
}

ShopPipTally TallyOf(ShopButtonID filter) {
    ShopPipTally tally;
    for (const auto& row : ShopMenu::GetCandidateShopItemDefinitions(filter)) {
        if (row->CanShowInShop())
            tally.Count(*row);
    }
    return tally;
}

// The shop clears its grid as the challenge's hint of the shop is over.
[[maybe_unused]] const bool kHearsTheShopHint =
    (ChallengeLevelController::OnShopHintOver.Add(&Component_Kivo_ShopMenu::ClearGrid), true);

} // namespace

ShopMenu::Rows ShopMenu::GetDefinitionsUseShopTag(const std::string& tag) {
    // An unknown tag gives an empty list.
    return MenuItemDefinitionsPerTag.ContainsKey(tag) ? MenuItemDefinitionsPerTag.Get(tag) : Rows{};
}

ShopMenu::Rows ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID filter) {
    Rows rows;
    for (const std::string& tag : TagsOfCurrentPlace()) {
        for (const auto& row : GetDefinitionsUseShopTag(tag)) {
            // A row listed under two tags is offered once, at the place of the first tag.
            if (BelongsIn(*row, filter) && !Lists::Contains(rows, row))
                rows.push_back(row);
        }
    }
    return rows;
}

Shared<ShopMenu_ItemDefinition> ShopMenu::GetNextUnlockableItemFromCandidateList(const Rows& list) {
    Shared<ShopMenu_ItemDefinition> next;
    for (const auto& row : list) {
        // The strict comparison keeps the earlier row on a tie. If every row is unlocked, the
        // result is null.
        if (!row->Unlocked() && (!next || row->UnlockIn() < next->UnlockIn()))
            next = row;
    }
    return next;
}

void ShopMenu::TriggerShopMenu(ShopButtonID filter) {
    s_mostRecentShopButton = filter;
    if (Tab(filter).cards.empty())
        AddAllMenuItems(filter);
    else
        UpdateAllMenuItems(filter);
    TriggerShopMenu_Finalize(filter);
}

void ShopMenu::TriggerShopMenu_Finalize(ShopButtonID filter) {
    if (filter == ShopButtonID::EggShop)
        OnEggShopShown.Raise();
    const auto challenge = ChallengeLevelController::Instance();
    // Only the step that waits for the shop button moves on; opening the shop in another state
    // leaves the tutorial alone.
    if (challenge && challenge->ShopTutorialState == ShopHint::ShowShopButton)
        challenge->ShopTutorialState = ShopHint::ShopIsOpen;
}

void ShopMenu::AddAllMenuItems(ShopButtonID filter) {
    Rows rows = GetCandidateShopItemDefinitions(filter);
    // Rows of the current season come first, sorted by their order field, and the rest follow by
    // ComesBefore. Season rows with orders 2 and 1 and a plain row end up as 1, 2, plain.
    std::ranges::stable_sort(rows, [season = SeasonTag()](const auto& a, const auto& b) {
        if (a->HasTag(season) != b->HasTag(season))
            return a->HasTag(season);
        return a->HasTag(season) ? a->order < b->order : a->ComesBefore(*b);
    });
    const auto key = filter == ShopButtonID::EggShop ? "KIVO/UI_ShopCard_EggItem" : "KIVO/UI_ShopCard_ChestItem";
    Tab(filter).Clear();
    for (const auto& row : rows) {
        if (row->ObjectDef && row->CanShowInShop())
            Tab(filter).Add(key, row->PrefabName())->ShowShopRow(row, filter);
    }
}

void ShopMenu::ReoderItems(ShopButtonID filter) {
    auto& cards = Tab(filter).cards;
    std::ranges::stable_sort(cards,
                             [](Ref<ShopTabCard> a, Ref<ShopTabCard> b) { return a->Row()->ComesBefore(*b->Row()); });
    // Sorting the list does not move anything on screen, so each card's sibling index is set to
    // its new place.
    for (int index = 0; index < Lists::Count(cards); ++index)
        cards[index]->Object()->SetSiblingIndex(index);
}

void ShopMenu::RefreshShopCountButtonAndPips() {
    if (!PlayState::InLevelOrHome())
        return;
    const bool freeChestWaits = SeasonFreeChestWaits && SeasonFreeChestWaits();
    const ShopPipTally chests = TallyOf(ShopButtonID::ChestShop);
    IsShopActive = chests.visible > 0;
    // A free chest that still waits for its time is taken off the badge: 3 affordable chests show
    // as 2, and 0 stays 0 instead of falling to -1.
    ChestShopCanAffordCount = std::max(0, chests.affordable - (freeChestWaits ? 1 : 0));
    ChestShopReadyToUnlockCount = chests.ready;

    const ShopPipTally eggs = TallyOf(ShopButtonID::EggShop);
    IsEggShopActive = eggs.visible > 0;
    EggShopCanAffordCount = eggs.affordable;
    EggShopReadyToUnlockCount = eggs.ready;
    UberShopSystem::OnCountsChanged.Raise();
}
