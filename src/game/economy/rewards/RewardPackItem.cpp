/*
 * Turns pack rewards into their text form and back. Parsing goes through ToItem, whose result
 * passes the constructor, so a missing target becomes the home level; ToString leaves that target
 * out again. In JSON an item is a single string of the same form.
 */
#include "game/economy/rewards/RewardPackItem.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/economy/rewards/DefinitionUtils.h"
#include "game/level/Level.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

// The seasonal name is looked up first, as it may itself be a group. A group that yields no member
// keeps its own name.
std::string ResolveRewardName(const std::string& name) {
    const std::string seasonal = UIGlobal::TryGetSeasonItemNowPrefab(name);
    const std::string member = seasonal.starts_with("group_") ? RemoteConfig::TryGetGroupRewardRandom(seasonal) : "";
    return member.empty() ? seasonal : member;
}

} // namespace

RewardPackItem::RewardPackItem(std::string name, int num, std::string targetLevelID, std::string source)
    : Name(std::move(name)), Num(num), TargetLevelID(std::move(targetLevelID)), Source(std::move(source)) {
    FixTargetLevelID();
}

// The default constructor doesn't call this, so an item made that way keeps an empty target.
void RewardPackItem::FixTargetLevelID() {
    if (TargetLevelID.empty())
        TargetLevelID = Level::LevelHomeID;
}

RewardPackItem RewardPackItem::ToItem(const std::string& text, bool autoGetGroup) {
    static const std::vector<std::string> kHomeWords = {"0", "Garden", "garden", "Home", "home"};
    if (text.empty())
        return {};
    const auto halves = Text::Split(text, ':');
    const auto reward = DefinitionUtils::SplitReward(halves[0]);
    // A reward that can't be split gets count 0, which makes the item invalid, and StringToList
    // then removes it.
    const std::string name = reward ? reward->prefabName : "";

    auto route = Text::Split(halves.size() > 1 ? halves[1] : "", ',');
    // Guarantees that both parts exist: "wood,3" has no route and gets two empty ones, while parts
    // after the second are cut off.
    route.resize(2);
    return {autoGetGroup ? ResolveRewardName(name) : name, reward ? reward->num : 0,
            Lists::Contains(kHomeWords, route[0]) ? "" : route[0], route[1]};
}

std::vector<RewardPackItem> RewardPackItem::StringToList(const std::string& text, bool autoGetGroup) {
    auto items =
        Lists::Select(Text::Split(text, ';'), [&](const std::string& entry) { return ToItem(entry, autoGetGroup); });
    std::erase_if(items, [](const RewardPackItem& item) { return !item.IsValid(); });
    return items;
}

std::string RewardPackItem::ListToString(const std::vector<RewardPackItem>& list) {
    return JoinText(";", list);
}

// Three of wood for home give "wood,3"; with the source "mail" they give "wood,3:,mail", the empty
// target standing for home.
std::string RewardPackItem::ToString() const {
    const std::string route =
        (TargetLevelID == Level::LevelHomeID ? "" : TargetLevelID) + (Source.empty() ? "" : "," + Source);
    return Concat(Name, ",", Num, route.empty() ? "" : ":", route);
}

// Groups are not resolved here, so a stored "group_" name stays as it is.
RewardPackItem RewardPackItem::FromJson(const Json& json) {
    return ToItem(json.ToString());
}

Json RewardPackItem::ToJson() const {
    return ToString();
}

// Rests on the order of the enum: a new currency counts only if it is declared between these two
// values.
bool RewardPackItem::IsCurrency() const {
    const RewardNameType type = UIGlobal::JustifyRewardType(Name);
    return type >= RewardNameType::Gems && type <= RewardNameType::TumlinInfinityEnergy;
}

std::string RewardPackItem::ShowPrefabName() const {
    return UIGlobal::GetGiftRewardShowPrefabName(Name);
}

std::string RewardPackItem::ShowCountText() const {
    return UIGlobal::GetGiftRewardShowCount(Name, Num);
}
