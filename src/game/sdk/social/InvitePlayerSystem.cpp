/*
 * Converts the parts of an invite record between JSON and structs, decides whether a donation
 * reward can be claimed, and turns pushed messages into events. The FromJson functions nest: a
 * donation tree reads its item packs through the same null and type check as itself. There a null
 * value reads as an object without keys and a value of another type throws, which ends the whole
 * read.
 */
#include "game/sdk/social/InvitePlayerSystem.h"

#include "game/backend/Snap_Message.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace Oxa::InvitePlayer {
namespace {

std::vector<ItemPack> InviteItemPacksOf(const Json& object, std::string_view key) {
    std::vector<ItemPack> packs;
    for (const Json& pack : Social::Fields::ArrayOf(object, key).Items())
        packs.push_back(ItemPack::FromJson(pack));
    return packs;
}

// Gives back either the caller's own value or one shared empty object, both by reference, so the
// result must not outlive `value`. `what` only fills the error text: a number in place of a tree
// throws "a donation tree is an object".
const Json& InviteObjectOrEmpty(const Json& value, const char* what) {
    static const Json empty = Json::Object();
    if (value.IsNull())
        return empty;
    if (!value.IsObject())
        throw Error(Concat(what, " is an object"));
    return value;
}

} // namespace

RewardPackContainer Rewards::Read(const Json& object, std::string_view key) {
    const Json& value = object[key];
    if (value.IsNull())
        return RewardPackContainer();
    std::optional<RewardPackContainer> rewards = RewardPackContainer::JArrayToContainer(value);
    if (!rewards)
        throw Error(Concat("\"", key, "\" is no list of rewards"));
    return std::move(*rewards);
}

Json Rewards::Write(const RewardPackContainer& rewards) {
    return RewardPackContainer::ContainerToJArray(rewards);
}

// The keys must stay the same as in WriteFields. An override has to call this one too, or the four
// base fields keep their defaults.
void InvitePlayerProfile::ReadFields(const Json& json) {
    joinDate = Social::Fields::Date(json, "join");
    name = Social::Fields::Text(json, "name");
    avatar = Social::Fields::Text(json, "avatar");
    level = Social::Fields::Int(json, "level");
}

void InvitePlayerProfile::WriteFields(Json& json) const {
    json.Set("join", Social::Fields::DateText(joinDate));
    json.Set("name", name);
    json.Set("avatar", avatar);
    json.Set("level", level);
}

ItemPack ItemPack::FromJson(const Json& json) {
    const Json& pack = InviteObjectOrEmpty(json, "an item pack");
    return {Social::Fields::Text(pack, "name"), Social::Fields::Float(pack, "num")};
}

InvitePlayerTreeDonate InvitePlayerTreeDonate::FromJson(const Json& json) {
    const Json& tree = InviteObjectOrEmpty(json, "a donation tree");
    InvitePlayerTreeDonate donate;
    donate.inviter_uid = Social::Fields::Text(tree, "inviter_uid");
    donate.invitee_uid = Social::Fields::Text(tree, "invitee_uid");
    donate.donate_inviter_uid = Social::Fields::Text(tree, "donate_inviter");
    donate.donate_invitee_uid = Social::Fields::Text(tree, "donate_invitee");
    donate.progress = Social::Fields::Float(tree, "progress");
    donate.claim_inviter = Social::Fields::Bool(tree, "claim_inviter");
    donate.claim_invitee = Social::Fields::Bool(tree, "claim_invitee");
    donate.task_Inviter = ItemPack::FromJson(tree["task_inviter"]);
    donate.task_Invitee = ItemPack::FromJson(tree["task_invitee"]);
    donate.reward_Inviter = InviteItemPacksOf(tree, "reward_inviter");
    donate.reward_Invitee = InviteItemPacksOf(tree, "reward_invitee");
    donate.streak = Social::Fields::Int(tree, "streak");
    donate.lastDonate_uid = Social::Fields::Text(tree, "last_donate_uid");
    donate.streakEnd = Social::Fields::Date(tree, "streak_end");
    return donate;
}

LevelProgressReward LevelProgressReward::FromJson(const Json& json) {
    const Json& level = InviteObjectOrEmpty(json, "a level reward");
    return {Social::Fields::Int(level, "level"), Rewards::Read(level, "rewards")};
}

InvitePlayerFruit InvitePlayerFruit::FromJson(const Json& json) {
    const Json& fruit = InviteObjectOrEmpty(json, "the fruit");
    return {Social::Fields::Int(fruit, "total_count"), Social::Fields::Int(fruit, "claim_count"),
            Social::Fields::Date(fruit, "last_claim")};
}

ClaimLevelState ClaimLevelState::FromJson(const Json& json) {
    const Json& state = InviteObjectOrEmpty(json, "a level state");
    return {Social::Fields::Bool(state, "claim"), Social::Fields::Bool(state, "tip")};
}

Json InvitePlayerParams_Init::ToJson() const {
    Json json = Json::Object({{"join", Social::Fields::DateText(join)}, {"name", name}});
    // An absent avatar leaves the key out, while an empty text is still sent.
    if (avatar)
        json.Set("avatar", *avatar);
    json.Set("level", level);
    return json;
}

void InvitePlayerSystem::Share(const std::string& tag) {
    if (!tag.empty())
        ZentaSdk::Instance()->InvitePlayers(tag);
}

bool InvitePlayerSystem::CanClaimDonateReward(const std::string& uid, int donate_max,
                                              const InvitePlayerTreeDonate* donate) {
    // Progress equal to the maximum is enough: with `donate_max` 100, 99.5 fails and 100 passes.
    // The null check has to stand before the first use of `donate`.
    if (uid.empty() || !donate || donate->progress < static_cast<float>(donate_max))
        return false;
    // The donor on this side must also be the tree's own inviter. With both uids "a", player "a"
    // gets true until `claim_inviter` is set; with `inviter_uid` "b" the answer is false. A match
    // here decides the result, so the invitee side is not looked at.
    if (uid == donate->donate_inviter_uid)
        return !donate->claim_inviter && donate->donate_inviter_uid == donate->inviter_uid;
    if (uid == donate->donate_invitee_uid)
        return !donate->claim_invitee && donate->donate_invitee_uid == donate->invitee_uid;
    return false;
}

void InvitePlayerSystem::RegisterListeners() {
    // Sets the flag and tests its old value in one step, so the first call goes on and later ones
    // leave here. Without it a second successful InitAsync would add the listeners again.
    if (std::exchange(AddSnapMessageListener, true))
        return;
    const std::pair<const char*, Event<> InvitePlayerSystem::*> pushes[] = {
        {SnapMessageKey_NewPlayerJoin, &InvitePlayerSystem::NewPlayerJoinEvent},
        {SnapMessageKey_PlayerAchieveLevel, &InvitePlayerSystem::PlayerAchieveLevelEvent},
        {SnapMessageKey_PlayerDonate, &InvitePlayerSystem::PlayerDonateEvent},
    };
    // Captures only the member pointer; the instance is looked up when the message arrives, and
    // the message text is dropped.
    for (const auto& [key, event] : pushes)
        Snap_Message::AddListener(key, [event](const std::string&) { ((*Instance()).*event).Raise(); });
}

} // namespace Oxa::InvitePlayer
