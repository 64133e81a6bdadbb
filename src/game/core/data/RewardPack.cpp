/*
 * Converts rewards between objects, comma text and JSON, both singly and as lists that share a
 * source and target. The text and JSON readers of a list pass each entry to AddReward, which drops
 * invalid ones and hands the list's route to the rest. A reward keeps its own route beside the
 * inherited one, and the writers go through Source() and Target(), so an inherited route is
 * written out with each reward.
 */
#include "game/core/data/RewardPack.h"

RewardPack RewardPack::ToReward(const std::string& rewardStr) {
    auto parts = Text::Split(rewardStr, ',');
    // Absent fields become empty text and extra ones are dropped, so the four indexes below exist.
    // "gold" alone gets count 0 and comes back as an empty reward.
    parts.resize(4);
    const RewardPack reward(parts[0], Parse::Int(parts[1]).value_or(0), parts[2], parts[3]);
    return reward.IsValid() ? reward : RewardPack();
}

std::optional<RewardPack> RewardPack::JObjectToPack(const Json& object) {
    if (!object.Has("name"))
        return std::nullopt;
    // A missing count means 1 here but 0 in the text form. Validity is left to the caller.
    return RewardPack(object["name"].ToString(), object.Has("num") ? object["num"].AsInt() : 1,
                      object["source"].ToString(), object["target"].ToString());
}

Json RewardPack::PackToJObject(const RewardPack& pack) {
    Json object = Json::Object({{"name", pack.Name}, {"num", pack.Num}});
    if (!pack.Source().empty())
        object.Set("source", pack.Source());
    if (!pack.Target().empty())
        object.Set("target", pack.Target());
    return object;
}

std::string RewardPack::ToString() const {
    // An empty source still gets its comma before a target, as in "gold,5,,shop", or the target
    // would be read back as the source.
    if (!Target().empty())
        return Concat(Name, ",", Num, ",", Source(), ",", Target());
    return Concat(Name, ",", Num, Source().empty() ? "" : ",", Source());
}

void RewardPack::SetSourceAndTarget(const std::string& source, const std::string& target, bool belongToContainer) {
    (belongToContainer ? _sourceInContainer : _source) = source;
    (belongToContainer ? _targetInContainer : _target) = target;
}

RewardPackContainer RewardPackContainer::ToContainer(const std::string& rewardStr) {
    const auto halves = Text::Split(rewardStr, ':');
    if (halves.size() != 2 || halves[1].empty())
        return RewardPackContainer();
    auto route = Text::Split(halves[0], ',');
    route.resize(2);
    RewardPackContainer container(route[0], route[1]);
    for (const std::string& entry : Text::Split(halves[1], ';'))
        container.AddReward(RewardPack::ToReward(entry));
    return container;
}

std::optional<RewardPackContainer> RewardPackContainer::JArrayToContainer(const Json& array,
                                                                          const std::string& containerSource,
                                                                          const std::string& containerTarget) {
    if (!array.IsArray())
        return std::nullopt;
    RewardPackContainer container(containerSource, containerTarget);
    // A nameless entry becomes an invalid reward that AddReward drops, so it does not fail the
    // list.
    for (const Json& entry : array.Items())
        container.AddReward(RewardPack::JObjectToPack(entry).value_or(RewardPack()));
    return container;
}

Json RewardPackContainer::ContainerToJArray(const RewardPackContainer& container) {
    return Lists::Select(container.Rewards, RewardPack::PackToJObject);
}

std::string RewardPackContainer::ToString() const {
    return Source + "," + Target + ":" + JoinText(";", Rewards);
}

void RewardPackContainer::SetSourceAndTarget(const std::string& source, const std::string& target) {
    Source = source;
    Target = target;
    // Rewards hold copies of the route, so assigning the fields alone would leave them with the
    // old one.
    for (RewardPack& reward : Rewards)
        reward.SetSourceAndTarget(source, target, true);
}

void RewardPackContainer::AddReward(RewardPack reward) {
    if (!reward.IsValid())
        return;
    reward.SetSourceAndTarget(Source, Target, true);
    Rewards.push_back(std::move(reward));
}
