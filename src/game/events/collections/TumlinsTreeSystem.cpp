/*
 * Loads the tree's two tables, keeps its score and tier, and turns both into upgraded event
 * rewards. Each table is the built-in rows with the remote rows laid over them, and the tier
 * lookups find nothing until LoadSheet has run. Feeding goes from TryAddScore, which adds the
 * score and lets CheckTier raise the tier, to FlyIntoTree, which plays the flight and removes the
 * object when it lands. CurrentTier and TotalScore are read from the camp keys through
 * EnsureLoaded and written back by SaveData. The event methods pick the row of the current or next
 * tier and pass each reward with its item text to UpgradeReward.
 */
#include "game/events/collections/TumlinsTreeSystem.h"

#include "engine/animation/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/config/ConfigService.h"
#include "game/core/play/PlayState.h"
#include "game/events/collections/Effect_TumlinsTree.h"
#include "game/events/collections/FairyTreeRewardDefinition.h"
#include "game/events/collections/ObjectAddDefinition.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"
#include "game/world/meters/HudCover.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr auto kOldStore = CampKeys::From::KeyValueStore;
// The times are seconds from the start of one sequence and depend on each other. The flight ends
// at 0.5, when the object is removed; the tree stretches from 0.4 to 0.6 and settles by 0.7, when
// the upgrade panel may open. Changing one means checking the others.
constexpr float kFlightSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.6f;
constexpr float kSquashAt = 0.4f;
constexpr float kLandAt = 0.5f;
constexpr float kUpgradeAt = 0.7f;

// Remote cells may hold a number or its text: 12 is dumped to "12", and " 12 " is trimmed to the
// same. A null cell gives no value, which lets callers keep what they have.
std::optional<int> IntText(const Json& value) {
    if (value.IsNull())
        return std::nullopt;
    return Parse::Int(Text::Trim(value.IsString() ? value.AsString() : value.Dump()));
}

// A null cell becomes empty text, which the loaders take as nothing to change or no row at all.
std::string TextOfCell(const Json& row, const std::string& key) {
    const Json& value = row[key];
    return value.IsNull() ? "" : value.IsString() ? value.AsString() : value.Dump();
}

// Empty text, unreadable text and JSON that is not an array all end as an empty array, so the
// loaders' loops simply run zero times and the built-in rows stand.
Json RemoteRows(const char* key) {
    const std::string text = RemoteConfigSystem::GetRemoteConfig_String(key);
    if (text.empty())
        return Json::Array();
    const std::optional<Json> rows = Json::TryParse(text);
    return rows && rows->IsArray() ? *rows : Json::Array();
}

// The caller must pass a definition that has a chain, as neither pointer is tested here. Chain
// order decides between several matches, empty members are skipped, and no match gives an empty
// pointer.
Shared<MatchObjectDefinition> FirstInChain(const Shared<MatchObjectDefinition>& definition,
                                           const std::function<bool(const MatchObjectDefinition&)>& matches) {
    for (const Shared<MatchObjectDefinition>& member : definition->ChainObj->Chain) {
        if (member && matches(*member))
            return member;
    }
    return {};
}

// The camp's nests are named by their chain, "Dragon_Grass_Nest", and not by the chain's first egg,
// "Dragon_Grass_0": the nest of an egg is tried under both names.
std::string NestOfEgg(const std::string& egg) {
    if (MatchObjectDefinition::GetDefinition(egg + "_Nest"))
        return egg + "_Nest";
    // For "Dragon_Grass_0" the text after the last underscore is a number, so the nest tried is
    // "Dragon_Grass_Nest". A name without an underscore or with a non-numeric ending is not cut,
    // and the result is then empty.
    const size_t cut = egg.find_last_of('_');
    const bool numbered = cut != std::string::npos && Parse::Int(egg.substr(cut + 1)).has_value();
    const std::string chainNest = numbered ? egg.substr(0, cut) + "_Nest" : "";
    return numbered && MatchObjectDefinition::GetDefinition(chainNest) ? chainNest : "";
}

// The object whose chain a reward belongs to: a nest stands for its chain's first egg.
std::string BaseNameOf(const std::string& name) {
    // "Dragon_Grass_Nest" becomes "Dragon_Grass"; if no object has that name, "Dragon_Grass_0" is
    // tried. When neither exists the bare name goes back, and the chain lookup in UpgradeReward
    // then leaves the reward unchanged.
    const std::string base = Text::Replace(name, "_Nest", "");
    if (!name.ends_with("_Nest") || MatchObjectDefinition::GetDefinition(base))
        return base;
    return MatchObjectDefinition::GetDefinition(base + "_0") ? base + "_0" : base;
}

// One reward of an event's track under one tier item; unchanged when the item does not apply.
GiftReward UpgradeReward(const GiftReward& reward, const std::string& item) {
    const std::string& name = reward.name;
    const std::string baseName = BaseNameOf(name);
    // This lookup is what makes FirstInChain's precondition hold. An unknown name quietly gives
    // nothing, while a known object without a chain is logged, since its table entry cannot be
    // applied.
    const auto chainOf = [](const std::string& key, const char* message) -> Shared<MatchObjectDefinition> {
        const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(key);
        if (!definition)
            return {};
        if (!definition->ChainObj) {
            Log::Error(message + key);
            return {};
        }
        return definition;
    };
    const std::vector<std::string> parts = Text::Split(item, ",");
    // The count is taken only from an item of exactly two parts: "egg,3" gives 3, "egg" or
    // "egg,3,1" gives none. Without a count every branch below returns the reward as it was.
    const std::optional<int> count = parts.size() == 2 ? Parse::Int(Text::Trim(parts[1])) : std::nullopt;
    if (item.starts_with("egg,")) {
        // The new count replaces the old one and is not added to it. One "Dragon_Grass_Nest" under
        // "egg,2" becomes two of the first egg in that nest's chain.
        const auto definition = chainOf(baseName, "No chain of the tree's egg reward: ");
        const auto egg = definition ? FirstInChain(definition, [](const auto& m) { return m.IsEgg; }) : nullptr;
        return egg && count ? GiftReward{egg->PrefabName, *count} : reward;
    }
    if (item.starts_with("nest,")) {
        // A reward that is already a nest keeps its kind and changes only its count. Others go
        // through their chain's first egg to the nest's name, and stay as they are if no such nest
        // is defined.
        if (name.ends_with("_Nest"))
            return count ? GiftReward{name, *count} : reward;
        const auto definition = chainOf(name, "No chain of the tree's nest reward: ");
        const auto egg = definition ? FirstInChain(definition, [](const auto& m) { return m.IsEgg; }) : nullptr;
        const std::string nest = egg ? NestOfEgg(egg->PrefabName) : "";
        return count && !nest.empty() ? GiftReward{nest, *count} : reward;
    }
    if (item.starts_with("lv")) {
        // "lv3,2" yields level 3 and count 2, so the reward becomes two of the first chain member
        // whose ItemLevel is 3. The prefix test above guarantees the two characters that substr
        // skips.
        const std::optional<int> level = parts.size() == 2 ? Parse::Int(parts[0].substr(2)) : std::nullopt;
        if (!level)
            return reward;
        const auto definition = chainOf(baseName, "No chain of the tree's level reward: ");
        const auto member =
            definition ? FirstInChain(definition, [&](const auto& m) { return m.ItemLevel == *level; }) : nullptr;
        return member && count ? GiftReward{member->PrefabName, *count} : reward;
    }
    return reward;
}

} // namespace

// --- Tables ---

void FairyTreeRewardDefinition::LoadSheet() {
    Definitions.Clear();
    for (const ConfigRow& row : ConfigService::GetTable(k_DataResourceFileName)) {
        if (row.GetString("lv").empty())
            continue;
        auto tier = MakeShared<FairyTreeRewardDefinition>();
        tier->Lv = row.GetInt("lv");
        tier->InTierScore = row.GetInt("score");
        // Columns are numbered from 1 and the array from 0: "item1" goes to index 0 and "item10"
        // to index 9.
        for (int k = 0; k < kItems; ++k)
            tier->itemStr[k] = row.GetString(Concat("item", k + 1));
        // A repeated tier in the built-in table stops loading with an error that reaches the
        // caller. Repeated remote rows are allowed; the later one writes over the earlier.
        if (Definitions.Contains(tier->Lv))
            throw Error(Format("The tree's tier {0} is listed twice", tier->Lv));
        Definitions.Set(tier->Lv, tier);
    }
    try {
        for (const Json& row : RemoteRows(kRemoteKey).Items()) {
            const std::optional<int> lv = IntText(row["lv"]);
            if (!lv)
                continue;
            // A tier known only from the remote rows starts with score 0 and no items, then takes
            // whatever cells its row fills.
            if (!Definitions.Contains(*lv)) {
                auto tier = MakeShared<FairyTreeRewardDefinition>();
                tier->Lv = *lv;
                Definitions.Set(*lv, tier);
            }
            const Shared<FairyTreeRewardDefinition>& tier = Definitions.At(*lv);
            // The merge goes cell by cell, so a row with only "lv" and "score" keeps the built-in
            // items. An empty item cell therefore cannot remove an upgrade.
            if (const std::optional<int> score = IntText(row["score"]))
                tier->InTierScore = *score;
            for (int k = 0; k < kItems; ++k) {
                if (const std::string item = TextOfCell(row, Concat("item", k + 1)); !item.empty())
                    tier->itemStr[k] = item;
            }
        }
    } catch (const std::exception&) {
        // A remote table that cannot be read leaves the rows read so far.
    }
    // The totals come last because remote rows may change scores or add tiers. Scores 10, 20 and
    // 30 give totals 10, 30 and 60. Tiers must be numbered from 1 without gaps: with 1, 2 and 4
    // the loop ends at 3, and tier 4 keeps a total of 0.
    int sum = 0;
    for (int i = 1; i <= Definitions.Count(); ++i) {
        const Shared<FairyTreeRewardDefinition>* tier = Definitions.Find(i);
        if (!tier) {
            Log::Error(Format("[FairyTreeRewardDefination] Cannot found lv({0}) Definition", i));
            continue;
        }
        sum += (*tier)->InTierScore;
        (*tier)->TierEndTotalScore = sum;
    }
}

void ObjectAddDefinition::LoadSheet() {
    Definitions.Clear();
    for (const ConfigRow& row : ConfigService::GetTable(k_DataResourceFileName)) {
        const std::string prefab = row.GetString("Prefab");
        if (prefab.empty())
            continue;
        auto entry = MakeShared<ObjectAddDefinition>();
        Shared<MatchObjectDefinition> definition;
        // The table's name is turned into the definition's PrefabName where one is found, so the
        // object definitions must be loaded first. Two rows that name the same object differently
        // thus meet under one key and count as a duplicate.
        entry->prefabName = MatchObjectDefinition::TryGetValue(prefab, definition) ? definition->PrefabName : prefab;
        entry->upgradeScore = row.GetInt("Upgrade Score");
        if (Definitions.Contains(entry->prefabName))
            throw Error("The tree's score of " + entry->prefabName + " is listed twice");
        Definitions.Set(entry->prefabName, entry);
    }
    try {
        for (const Json& row : RemoteRows(kRemoteKey).Items()) {
            const std::string prefab = TextOfCell(row, "Prefab");
            if (prefab.empty())
                continue;
            // Remote names are used as written, without the lookup above, so a row changes a
            // built-in entry only if it carries the same PrefabName.
            if (!Definitions.Contains(prefab)) {
                auto entry = MakeShared<ObjectAddDefinition>();
                entry->prefabName = prefab;
                Definitions.Set(prefab, entry);
            }
            // A score of 0, whether given here or left by a new entry without a readable score,
            // means CanAddScore refuses the object.
            if (const std::optional<int> score = IntText(row["Upgrade Score"]))
                Definitions.At(prefab)->upgradeScore = *score;
        }
    } catch (const std::exception&) {
        // A remote table that cannot be read leaves the rows read so far.
    }
}

void Effect_TumlinsTree::SetLock(bool isLocked) {
    if (skeletonAnimation)
        skeletonAnimation->SetColor(isLocked ? kLockedTint : Color::White());
}

// --- State ---

void TumlinsTreeSystem::InitSys() {
    isInit = true;
    LoadData();
}

void TumlinsTreeSystem::EnsureLoaded() {
    if (!isInit)
        InitSys();
}

void TumlinsTreeSystem::LoadData() {
    // A camp without saved progress starts at tier 1 with score 0; tiers count from 1, as in the
    // table.
    CurrentTier = CampKeys::GetInt(SaveKey_CurrentTier, 1, kOldStore);
    TotalScore = CampKeys::GetInt(SaveKey_TotalScore, 0, kOldStore);
    hadTipAuto = CampKeys::GetBool(SaveKey_HasTipAuto, false, kOldStore);
}

void TumlinsTreeSystem::SaveData() const {
    CampKeys::SetInt(SaveKey_CurrentTier, CurrentTier);
    CampKeys::SetInt(SaveKey_TotalScore, TotalScore);
    // Events use the tree's own tier, so the same value goes under a second key. LoadData does not
    // read this one back.
    CampKeys::SetInt(SaveKey_CurrentEventTier, CurrentTier);
    CampKeys::SetBool(SaveKey_HasTipAuto, hadTipAuto);
    SaveSet::Request(0);
}

bool TumlinsTreeSystem::HadTipAuto() {
    EnsureLoaded();
    return hadTipAuto;
}

void TumlinsTreeSystem::SetHadTipAuto() {
    hadTipAuto = true;
    SaveData();
}

void TumlinsTreeSystem::ResetData_Tier(int tier) {
    // The key is written along with the field, so a LoadData that runs after the restore reads the
    // restored tier and not the earlier one.
    CurrentTier = tier;
    CampKeys::SetInt(SaveKey_CurrentTier, tier);
}

void TumlinsTreeSystem::ResetData_Totalcore(int score) {
    TotalScore = score;
    CampKeys::SetInt(SaveKey_TotalScore, score);
}

// --- Tiers ---

bool TumlinsTreeSystem::PowerEnoughToOpen() const {
    return UIGlobal::GetHomeTumlinsPower() >= OpenLimitPower;
}

int TumlinsTreeSystem::LastTierScore() const {
    // At tier 1 this looks for tier 0, finds none and gives 0, which is where the first tier's
    // progress starts.
    const Shared<FairyTreeRewardDefinition>* tier = FairyTreeRewardDefinition::Definitions.Find(CurrentTier - 1);
    return tier ? (*tier)->TierEndTotalScore : 0;
}

int TumlinsTreeSystem::InTierScore() const {
    const Shared<FairyTreeRewardDefinition>* tier = FairyTreeRewardDefinition::Definitions.Find(CurrentTier);
    return tier ? (*tier)->InTierScore : 0;
}

int TumlinsTreeSystem::TierEndScore() const {
    const Shared<FairyTreeRewardDefinition>* tier = FairyTreeRewardDefinition::Definitions.Find(CurrentTier);
    return tier ? (*tier)->TierEndTotalScore : 0;
}

bool TumlinsTreeSystem::CheckTier() {
    // The count test makes the last tier final. It also covers an empty table: TierEndScore is
    // then 0, which a score of 0 already reaches, but tier 1 is not below a count of 0.
    if (TotalScore < TierEndScore() || CurrentTier >= FairyTreeRewardDefinition::Definitions.Count())
        return false;
    ++CurrentTier;
    SaveData();
    AnalyticsUtils::TrackEvent("tumlinstree_upgrade", AnalyticsParams{{"tier", ToText(CurrentTier)}});
    return true;
}

void TumlinsTreeSystem::RefreshSliderProgress() {
    EnsureLoaded();
    // With tiers of 10 and 20, a total of 25 at tier 2 is 25 - 10 = 15 of 20, shown as "15/20"
    // with a fill of 0.75. The score still grows on the last tier, so listeners can get a fill
    // above 1.
    const int inTier = TotalScore - LastTierScore();
    const int needed = InTierScore();
    // A tier that needs nothing shows an empty bar rather than a division by nothing.
    const float fill = needed > 0 ? float(inTier) / float(needed) : 0;
    OnProgressShown.Raise(fill, Format("{0}/{1}", inTier, needed), CurrentTier);
}

void TumlinsTreeSystem::CameraFollowTumlinsTree() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera || !HudCover::Get().AreaStands())
        return;
    // Calling an unset std::function would throw, so it is tested first. Without a tree the camera
    // keeps its target and only the centre offset is cleared.
    if (const Ref<DrawnObject> tree = TreeInCamp ? TreeInCamp() : nullptr)
        camera->SetFollowTarget(tree, true);
    camera->SetCameraCenterOffset(0, 0, 0, 0);
}

// --- Feeding ---

bool TumlinsTreeSystem::CanAddScore(Ref<DrawnObject> target) const {
    if (!PlayState::InAHomeArea() || !target || !target->Definition)
        return false;
    const Shared<ObjectAddDefinition> entry = target->Definition->AddDefinition();
    return entry && PowerEnoughToOpen() && entry->upgradeScore > 0;
}

bool TumlinsTreeSystem::TryAddScore(Ref<DrawnObject> target) {
    EnsureLoaded();
    if (!target || !CanAddScore(target))
        return false;
    const int score = target->Definition->AddDefinition()->upgradeScore;
    // The score and tier change at once, before the animation. FlyIntoTree only receives the
    // outcome, so nothing about the score depends on the flight finishing.
    TotalScore += score;
    const bool tierRose = CheckTier();
    FlyIntoTree(target, score, tierRose);
    SaveData();
    // The total equals this object's score only if it was 0 before, which marks the camp's first
    // feeding.
    if (TotalScore >= 1 && TotalScore == score)
        AnalyticsUtils::TrackEvent("tumlinstree_first_feed");
    return true;
}

void TumlinsTreeSystem::FlyIntoTree(Ref<DrawnObject> target, int score, bool tierRose) {
    const TweenHandle sequence = Tweens::Sequence();
    const Ref<Effect_TumlinsTree> tree = TreeEffectInCamp ? TreeEffectInCamp() : nullptr;
    const Ref<SceneObject> root = target->Root();
    // Only the flight and the tree's movement need the tree's effect. The callbacks below stay
    // outside this block, so the object is still removed and the bar refreshed when no tree is on
    // show.
    if (tree && root) {
        const Vec3 pos1 = target->RootPosition();
        const Vec3 pos3 = tree->Object()->Position() - Vec3(0, 1, 0);
        // The middle point lifts the path into an arc: from (0, 0) to a tree at (4, 1) the flight
        // ends at (4, 0), one below the tree's position, and bends towards (2, 2).
        const Vec3 pos2 = (pos1 + pos3) * 0.5f + Vec3(0, 2, 0);
        sequence.Insert(0, Tweens::Value(root, 0, 1, kFlightSeconds, [root, pos1, pos2, pos3](float t) {
                               // The object can be gone while the tween still runs, so it is
                               // tested on each step.
                               if (root) {
                                   const Vec2 at = UIGlobal::Bezier(Vec2(pos1.x, pos1.y), Vec2(pos2.x, pos2.y),
                                                                    Vec2(pos3.x, pos3.y), t);
                                   root->SetPosition(Vec3(at.x, at.y, 0));
                               }
                           }).SetEase(Ease::OutQuad));
        sequence.Insert(0, Tweens::ScaleTo(root, 0.f, kShrinkSeconds).SetEase(Ease::OutQuad));
        const Ref<SceneObject> treeObject = tree->Object();
        sequence.Insert(kSquashAt, Tweens::ScaleTo(treeObject, Vec3(0.9f, 1.1f, 1), 0.2f).SetEase(Ease::OutQuad));
        sequence.Insert(kShrinkSeconds, Tweens::ScaleTo(treeObject, Vec3(1, 1, 1), 0.1f).SetEase(Ease::OutQuad));
        sequence.InsertCallback(kSquashAt, [treeObject, pos3] {
            if (!treeObject)
                return;
            if (const Ref<SceneObject> hit =
                    AssetLoaderService::InstantiatePrefab("ParticleSystem_HitTumlinsTree", treeObject->Parent()))
                hit->SetPosition(pos3);
        });
    }
    // Taken before the flight moves the object, so the score text rises from where the object lay
    // and not from the tree.
    const Vec3 textAt = target->RootPosition() + Vec3(0, 0.5f, 0);
    sequence.InsertCallback(kLandAt, Bind(this, [this, target, score, textAt] {
                                FloatingText::CreateCurrencyFloatingText(Concat("+", score), CurrencyID::Emblems,
                                                                         textAt);
                                if (target)
                                    target->DestroyDrawnObject(DeathReasonID::TumlinsTree);
                                // The camp without what the tree took is saved beside the tree's score.
                                SaveSet::Request(0);
                                // The bar moves only now, on landing, although the total was
                                // raised when the flight began.
                                RefreshSliderProgress();
                            }));
    sequence.InsertCallback(kUpgradeAt, [tierRose] {
        if (tierRose)
            UIManager::Instance()->OpenUIPanel(kUpgradePanel, UIShowLayer::PopupNear, ShowUIType::AddFirst);
    });
}

// --- Event rewards ---

TumlinsTreeSystem::EventTierRewards TumlinsTreeSystem::ParseEventTierReward(int eventTier,
                                                                            const std::vector<GiftReward>& normal) {
    // A tier without a row returns the plain rewards and reports tier 1, whatever tier was asked
    // for.
    const Shared<FairyTreeRewardDefinition>* tier = FairyTreeRewardDefinition::Definitions.Find(eventTier);
    if (!tier)
        return {normal, 1};
    EventTierRewards result{normal, (*tier)->Lv};
    // The shorter of the two lists sets the limit: of 12 rewards, the first 10 can be upgraded and
    // the last two pass through unchanged.
    for (int k = 0; k < FairyTreeRewardDefinition::kItems && k < int(result.rewards.size()); ++k) {
        if (!(*tier)->itemStr[k].empty())
            result.rewards[k] = UpgradeReward(normal[k], (*tier)->itemStr[k]);
    }
    return result;
}

TumlinsTreeSystem::EventTierRewards
TumlinsTreeSystem::GetEventCurrentTierReward(const std::vector<GiftReward>& normalReward) {
    EnsureLoaded();
    return ParseEventTierReward(CurrentTier, normalReward);
}

bool TumlinsTreeSystem::GetEventNextTierReward(const std::vector<GiftReward>& normalReward, EventTierRewards& next) {
    EnsureLoaded();
    // The output is filled even when the result is true. If the table has no row for the following
    // tier it holds the plain rewards and tier 1, so callers should go by the return value.
    next = ParseEventTierReward(CurrentTier + 1, normalReward);
    return CurrentTier >= kMaxTier;
}

GiftReward TumlinsTreeSystem::GetEventTierRewardAtTier(const Shared<SaveData_Event>& currentEvent, int tierIndex) {
    std::vector<ActivitySystem_Moon::PointsReward> rewards;
    int points = 0;
    int level = 0;
    if (!currentEvent || !ActivitySystem_Moon::GetActivityRewardData_FromSaveData(currentEvent, rewards, points, level))
        return {};
    std::vector<GiftReward> normal;
    for (const ActivitySystem_Moon::PointsReward& reward : rewards)
        normal.push_back({reward.prefabName, reward.count});
    const EventTierRewards upgraded = GetEventCurrentTierReward(normal);
    // The index counts from 0, and one outside the list gives an empty reward.
    return Lists::HasIndex(upgraded.rewards, tierIndex) ? upgraded.rewards[tierIndex] : GiftReward{};
}
