/*
 * Carries out what tapping a board object does: dropping loot, playing effects, running a custom
 * function and ending the object once its taps are used up. Tap drives it all, and
 * m_tapBehaviorSuccess links its steps: a drop that finds no room clears the flag, refunds the tap
 * and keeps the remaining count in m_lootLeftToDrop for the next tap. Loot comes either from the
 * owner's custom bundle or from the behavior's table, and goes out in orbs or piece by piece.
 * Other features plug in through registered tap functions, Taker and the HUD's targets.
 */
#include "game/world/taps/Component_OnTapBehavior.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/VibrateSystem.h"
#include "game/presentation/effects/Flasher.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/components/TapsLeft_Visualizer.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/ObjectAnim.h"

namespace {

// A function-local static is built on first use, so registrations made during static
// initialization work in whatever order they run.
std::unordered_map<std::string, Component_OnTapBehavior::TapFunction>& RegisteredTapFunctions() {
    static std::unordered_map<std::string, Component_OnTapBehavior::TapFunction> functions;
    return functions;
}

} // namespace

bool Component_OnTapBehavior::RegisterTapFunction(const std::string& name, TapFunction function) {
    // Registering a name again replaces the earlier function.
    RegisteredTapFunctions()[name] = function;
    return true;
}

Component_OnTapBehavior::TapFunction Component_OnTapBehavior::FindTapFunction(const std::string& name) {
// The method's name itself becomes the lookup key, so renaming a method here also changes the
// string that finds it.
#define TAP(function) {#function, [](Component_OnTapBehavior& tap) { tap.function(); }}
    static const std::unordered_map<std::string, TapFunction> functions{TAP(CustomCall_NeighborHealerActivate),
                                                                        TAP(CustomCall_LevelNumPackage),
                                                                        TAP(CustomCall_EventCurrencyTapped),
                                                                        TAP(CustomCall_FogAreaTapped_CloudDungeon),
                                                                        TAP(CustomCall_KeyTapped_CloudDungeon),
                                                                        TAP(CustomCall_FogAreaTapped),
                                                                        TAP(CustomCall_EggNestTapped),
                                                                        TAP(CustomCall_ProgressionDupeDialogOpen),
                                                                        TAP(CustomCall_ProgressionDupePurchasedTap),
                                                                        TAP(CustomCall_ScorePuzzle_Generator),
                                                                        TAP(Drop_Loot_CustomLootOnly),
                                                                        TAP(CustomCall_TapTemporaryObject),
                                                                        TAP(CustomCall_JeweledEggTapped),
                                                                        TAP(CustomCall_MysteryEggTapped),
                                                                        TAP(CustomCall_ShakeCamera),
                                                                        TAP(CustomCall_FlyADTapped),
                                                                        TAP(CustomCall_WaterIconTapped),
                                                                        TAP(CustomCall_InfiniteOrganize),
                                                                        TAP(CustomCall_InfiniteVoriv)};
#undef TAP
    // The built-in table is asked first, so a registered function cannot replace a built-in one of
    // the same name. A name in neither gives nullptr.
    if (const auto found = functions.find(name); found != functions.end())
        return found->second;
    const auto registered = RegisteredTapFunctions().find(name);
    return registered == RegisteredTapFunctions().end() ? nullptr : registered->second;
}

void Component_OnTapBehavior::OnCreate() {
    m_owner = GetComponent<DrawnObject>();
    m_behavior = m_owner->Definition->TapBehavior;
}

void Component_OnTapBehavior::OnDestroy() {
    if (seasonIsland)
        ArriveAtSeasonIsland();
}

void Component_OnTapBehavior::Tap() {
    // A feature that claims the object handles the whole tap: no loot, effects, custom function or
    // tap check follows here.
    if (TakenByItsFeature(m_owner->Definition->PrefabName, m_owner))
        return Taker.take(m_owner);
    // The flag is still false if the last tap was refused, and then the old count is kept rather
    // than rolled anew. If 5 were rolled and 2 dropped before the board filled up, this tap goes
    // on with the remaining 3.
    const bool resumesDrops = !std::exchange(m_tapBehaviorSuccess, true);
    if (m_behavior->CreateOnTap()) {
        if (!resumesDrops)
            m_lootLeftToDrop = m_behavior->CreationCount_Range.Random();
        if (m_behavior->UseLootOrb)
            DropLoot_UseLootOrbs();
        else
            DropLoot_NotInOrbs();
    }
    PlayTapEffects();
    // Runs before the flag is read below, and also after a refused drop.
    if (m_behavior->Event_CustomTapFunction)
        m_behavior->Event_CustomTapFunction(*this);

    if (m_tapBehaviorSuccess) {
        GameActionHandler::RegisterAction(GameActionTypeID::Activate, m_owner);
        if (m_owner->m_tapsLeft > 0)
            ObjectAnim::PlayTapBehaviorJitter(m_owner);
        if (m_owner->m_tapVisualizer)
            m_owner->m_tapVisualizer->TapAmountChanged();
    }
    // After a refusal the refund has already raised the taps left, for example from 0 to 1, so the
    // object is not ended here.
    CheckForDoneWithAllTaps();
}

void Component_OnTapBehavior::PlayTapEffects() {
    OnTapPlayed.Raise();
    // The object's own sound, if set, wins over the behavior's.
    AudioManager::PlayAt(m_owner->OnTapAudioOverride ? m_owner->OnTapAudioOverride : m_behavior->AudioClip(),
                         m_owner->RootPosition());
    if (const std::string particles = m_behavior->OnTapParticles(); !particles.empty())
        Globals::CreateFromPrefabAt(particles, m_owner->RootPosition());
}

void Component_OnTapBehavior::CheckForDoneWithAllTaps() {
    if (m_owner->m_tapsLeft > 0 || m_owner->Definition->InfiniteTaps)
        return;
    if (m_behavior->DieOnTap) {
        if (m_owner->Definition->m_locKey_Chain != "Obj/Chain/Life Orbs")
            VibrateSystem::Haptic(HapticTypes::Selection);
        m_owner->TrySetToSetToDying(DeathReasonID::Tapped);
    }
    // Only this component is removed. An object that does not die on its last tap stays on the
    // board without its tap behavior.
    Destroy(Ref<Component>(this));
}

void Component_OnTapBehavior::RefuseTapForLackOfRoom() {
    // Clearing the flag makes Tap skip the activation steps now and resume the drops next time.
    m_tapBehaviorSuccess = false;
    m_owner->Deselect();
    RefundATap();
    VibrateSystem::Haptic(HapticTypes::Selection);
    if (m_owner->m_loot)
        m_owner->m_loot->ContentsTaken();
}

void Component_OnTapBehavior::RefundATap() {
    // Infinite objects spent no tap, so they get no refund, and neither the message nor the event
    // either.
    if (m_owner->Definition->InfiniteTaps)
        return;
    FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Info_NotEnoughSpace"), InfoTextColorID::Red, m_owner);
    OnRefundedForLackOfRoom.Raise();
    // The count rises before the visualizer and the shrink scale are refreshed, so that both see
    // the new value.
    ++m_owner->m_tapsLeft;
    if (m_owner->m_tapVisualizer)
        m_owner->m_tapVisualizer->TapAmountChanged();
    m_owner->RefreshShrinkScaleFromTapOrHarvest();
}

// ---- Drops

void Component_OnTapBehavior::SetDropCountToItemsLeftInCustomLootBundleIfAvailable() {
    // A custom bundle overrides the rolled or resumed count with what it still holds.
    if (m_owner->HasCustomLoot())
        m_lootLeftToDrop = m_owner->CustomLootBundle()->Count();
}

void Component_OnTapBehavior::AddBonusLootTo(const Shared<LootBundle>& bundle) const {
    if (const Shared<LootTable> bonus = m_behavior->BonusLoot())
        bundle->AddLoot(bonus, m_behavior->BonusLootCount_Range.Random());
    // The chance is rolled only if a second bonus table exists.
    if (const Shared<LootTable> bonus = m_behavior->BonusLoot_2();
        bonus && Globals::Chance(m_behavior->BonusLoot_2_Chance))
        bundle->AddLoot(bonus, m_behavior->BonusLoot_2_CountRange.Random());
    if (m_behavior->BonusLootList)
        bundle->AddLoot(m_behavior->BonusLootList);
}

void Component_OnTapBehavior::DropLoot_UseLootOrbs() {
    SetDropCountToItemsLeftInCustomLootBundleIfAvailable();
    Ref<DrawnObject> orb;
    while (m_lootLeftToDrop > 0) {
        // Custom loot goes into a single orb, so the loop runs once. Table loot is split: 7 pieces
        // with a capacity roll of 3 each time give orbs of 3, 3 and 1. The capacity must roll at
        // least 1, or the loop would make no progress.
        const int count =
            m_owner->HasCustomLoot() ? m_lootLeftToDrop : std::min(m_lootLeftToDrop, m_lootOrbCapacity.Random());
        // Subtracted before the orb is made, so a failed creation still brings the loop nearer its
        // end.
        m_lootLeftToDrop -= count;
        orb = m_owner->HasCustomLoot() ? LootOrb::Create(m_owner->CustomLootBundle())
                                       : LootOrb::Create(m_behavior->CreateOnTap(), count);
        if (orb) {
            orb->SetRootPosition(m_owner->RootPosition());
            Globals::SwoopDropToFreeMetaCell(orb);
        }
    }
    // The bonus is added once, to the last orb made, and not to each of them.
    if (orb && orb->HasCustomLoot())
        AddBonusLootTo(orb->CustomLootBundle());
    Flasher::FlashWhite(m_owner);
}

void Component_OnTapBehavior::DropLoot_NotInOrbs() {
    SetDropCountToItemsLeftInCustomLootBundleIfAvailable();
    // An empty table stands for custom loot from here on, and the loop below picks its source by
    // it.
    const Shared<LootTable> table = m_owner->HasCustomLoot() ? nullptr : m_behavior->CreateOnTap();
    // Has to be worked out before the loop, which counts m_lootLeftToDrop down to zero.
    const bool dropsPlusLoot = table && table->m_lootPLus && m_lootLeftToDrop > 0;
    std::vector<std::string> droppedNames;
    OrderedMap<std::string, int> seasonPacks;

    for (; m_lootLeftToDrop > 0; --m_lootLeftToDrop) {
        const Ref<DrawnObject> dropped =
            table ? table->TryDrop_CheckFreeCells(m_owner) : m_owner->CustomLootBundle()->TryDrop_CheckFreeCells();
        if (!dropped) {
            RefuseTapForLackOfRoom();
            // Leaving by break skips the decrement, so the piece that found no room still counts
            // as left for the next tap.
            break;
        }
        const std::string name = dropped->GetPrefabName();
        // Season packs are gathered by name and shown together after the loop. The continue still
        // counts them as dropped, but they get no drop effects, bring no vault extra and stay out
        // of the reported names.
        if (Text::Contains(name, "Season_Pack")) {
            ++seasonPacks[name];
            continue;
        }
        ShowDrop(dropped);
        droppedNames.push_back(name);
        if (table)
            DropExtra(table->DropVaultPrefab(), droppedNames);
    }

    if (!seasonPacks.empty() && ShowSeasonPacks)
        ShowSeasonPacks(seasonPacks);
    // Extras come only once the whole count has dropped. A roll spread over several taps by
    // refusals therefore earns them once, with its last part.
    if (m_tapBehaviorSuccess) {
        for (int left = dropsPlusLoot ? table->GetEventPlusCreationRandomCount() : 0; left > 0; --left)
            DropExtra(table->DropEventPlusPrefab(), droppedNames);
        const auto bonus = MakeShared<LootBundle>();
        AddBonusLootTo(bonus);
        for (int i = 0; i < bonus->Count(); ++i)
            DropExtra(bonus->GetPrefabAtIndex(i), droppedNames);
    }
    // Only level rewards that dropped something are reported, as one comma-separated list that
    // includes the extras.
    if (m_owner->m_customLootBundle && m_owner->m_customLootBundle->IsLevelReward && !droppedNames.empty())
        ZoAnalyticsHelper::SendRewardClaimEvent(Text::Join(",", droppedNames), "claimed");
}

// Extras never fail for lack of room: they go into an orb.
void Component_OnTapBehavior::DropExtra(const std::string& prefabName, std::vector<std::string>& droppedNames) {
    // An empty name means that there is no extra to give.
    if (prefabName.empty())
        return;
    // Only an extra that was really created is added to the names.
    if (const Ref<DrawnObject> extra =
            DrawnObject::CreateAtPointAndSwoopToFreeCell(prefabName, m_owner->Position2D())) {
        droppedNames.push_back(extra->GetPrefabName());
        TryAttachDropParticlesTo(extra);
    }
}

void Component_OnTapBehavior::ShowDrop(Ref<DrawnObject> dropped) {
    dropped->GlowIfWishedFor();
    TryAttachDropParticlesTo(dropped);
    Flasher::FlashWhite(m_owner);
    PositionTapSpawn(dropped);
}

void Component_OnTapBehavior::TryAttachDropParticlesTo(Ref<DrawnObject> droppedItem) {
    constexpr float kBehindTheDrop = 1.5f;
    const bool fromTreasure =
        m_owner->HasCategory(CategoryID::TreasureChests) || m_owner->HasCategory(CategoryID::LootOrbs);
    // Both sides must match: a chest or loot orb as the source, and an egg, nest or dragon as the
    // drop. An egg from any other object gets no particles.
    if (fromTreasure && (droppedItem->HasCategory(CategoryID::Eggs) || droppedItem->HasCategory(CategoryID::Nests) ||
                         droppedItem->HasCategory(CategoryID::Dragons)))
        droppedItem->AttachParticles("ParticleRoot_ShopBuyImpact", kBehindTheDrop);
}

void Component_OnTapBehavior::PositionTapSpawn(Ref<DrawnObject> objSpawnedFromTap) {
    // A drop that fails to be placed is logged and the caller's loop goes on with the next one.
    // The object must not be empty, as the handler reads its name too.
    try {
        // The drop starts either at the owner's root or where the owner is drawn, in the latter
        // case with the owner's own z.
        objSpawnedFromTap->SetRootPosition(objSpawnedFromTap->Definition->SpawnAtSpawnersRoot
                                               ? m_owner->RootPosition()
                                               : Vec3(m_owner->DrawnObjectPosition2D(), m_owner->Z()));
        Globals::SwoopDropToFreeMetaCell(objSpawnedFromTap);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[PositionTapSpawn]error ,name:" + objSpawnedFromTap->GetPrefabName(), e);
    }
}

void Component_OnTapBehavior::Drop_Loot_CustomLootOnly() {
    const Shared<LootBundle> bundle = m_owner->CustomLootBundle();
    // The number of turns is fixed before the first drop, so what dropping does to the bundle
    // cannot shorten the loop. A turn that yields nothing is not repeated.
    for (int left = bundle->Count(); left > 0; --left) {
        // Prefab loot goes first, and instances follow once none is left.
        if (const Ref<DrawnObject> dropped =
                bundle->HasPrefabLoot() ? bundle->DropPrefabLoot() : bundle->DropInstanceLoot()) {
            Flasher::FlashWhite(m_owner);
            PositionTapSpawn(dropped);
        }
    }
    // The owner is destroyed directly, without the dying state that DieOnTap uses.
    m_owner->DestroyDrawnObject();
}

namespace {
// Points to targets owned by whoever gave them, which must outlive their use here.
const Component_OnTapBehavior::HudTargets* s_hudTargets = nullptr;
}

const Component_OnTapBehavior::HudTargets& Component_OnTapBehavior::HudTargets::Get() {
    // Throws rather than returning something empty, so Give has to run before the first pickup
    // asks for a target.
    if (!s_hudTargets)
        throw Error("The HUD has given no targets for pickups");
    return *s_hudTargets;
}

void Component_OnTapBehavior::HudTargets::Give(const HudTargets& targets) {
    // Keeps the address, not a copy, so a temporary must not be passed. A later call replaces the
    // earlier targets.
    s_hudTargets = &targets;
}

// The hook is read when the lambda is called, not at registration, so it may be filled in after
// this line has run.
AT_START_UP(NeededAnswers::Need("coin pickup in a home area",
                                [] { return Component_OnTapBehavior::PayOneCoinInAHomeArea != nullptr; }));
// Both halves are required, because Tap calls Taker.take without testing it first.
AT_START_UP(NeededAnswers::Need("league chest taps", [] {
    return Component_OnTapBehavior::Taker.takes != nullptr && Component_OnTapBehavior::Taker.take != nullptr;
}));
