/*
 * Puts on and takes off what hangs on a board object beyond its own sprites, and pays out the
 * points and bonus drops of a merge. AddCreationDecorations runs the creation steps in a fixed
 * order, and each step tests its own conditions and does nothing when they fail. The meter, label,
 * lock, arrow and ring sit in member references that double as the record that one exists, so
 * adding tests the reference and removing empties it. Pile flashes work differently: piles that
 * start together share one tween through PileFlashes, while each object keeps a paused tween as
 * its handle on the flash.
 */
#include "game/world/objects/DrawnObject.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/core/random/RangeI.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/presentation/effects/FloatingTextManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/components/Component_ObjectLabel.h"
#include "game/world/components/TapsLeft_Visualizer.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/GVUtils.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledDeathColor.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/loot/LootTable.h"
#include "game/world/meters/ClearOfTheHud.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/EarlyGame.h"
#include "game/world/objects/EventLevelRules.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/objects/TapArrowBehindLessons.h"

namespace {

// In front of the object that they decorate.
constexpr float kDecorationZ = -2;
constexpr int kFillDeathLevel = 4;
// Merges in this level add no points and show no points text, but the bonus drop is still rolled
// for.
constexpr const char* kStoneEventLevel = "Level_Event_VorivStone";
// How far towards white a pile's drop brightens, and in how long.
constexpr float kPileFlash = 0.5f;
constexpr float kPileFlashSeconds = 0.5f;

// One step of the chain bonus: the tier of life particle that the orb carries, counted from 1, and
// the range from which their number is drawn.
struct ChainBonus {
    int particleTier;
    RangeI count;
};

// For chain depths 2, 3, 4, and 5 or more.
constexpr std::array<ChainBonus, 4> kChainBonuses{{{1, {2, 5}}, {1, {6, 9}}, {2, {1, 1}}, {2, {2, 3}}}};

// The piles that began to flash between the same two updates of the tweens flash as one: a single tween eases the
// flash as each pile's own did, with the same times and so the same bits, and writes it to all of their sprites. Each
// pile keeps a tween of its own on its object, paused, which asks for no work in a frame and which the object's tweens
// count and stop as before; a pile whose own tween has stopped (killed, or its object gone) is left as it stands and
// dropped, and the shared tween stops with the last pile.
struct PileFlashes {
    // A pile owns the sprites from the end of the pile before it, or from 0 for the first, up to
    // its own end. With ends 3 and 5, the second pile owns sprites 3 and 4.
    struct Pile {
        // Shares its tween with the object's m_pileFlash, so killing that one makes this read as
        // no longer running. A paused tween has to count as running here, or the first update
        // would drop every pile.
        TweenHandle own;
        // Its object, the target of its own tween.
        Ref<SceneObject> object;
        // Where its sprites end in `sprites`.
        size_t end = 0;
    };
    std::vector<Pile> piles;
    // One flat list for the whole group, in the order of the piles. The list of objects has its
    // entry for a sprite at the same index, so both must be appended to and cut together.
    std::vector<Ref<SpriteRenderer>> sprites;
    // The object of each sprite, beside it: each sprite and its object lie in memory of their own, so the flash asks
    // ahead for the sprite and then for its object. Asked of only while its sprite lives, since the object may have
    // been destroyed since (that of a pile further on that has ended, dropped only after the loop).
    std::vector<const SceneObject*> objects;
    // Its update callback owns the group through a shared pointer, while OpenPileFlashes holds it
    // only weakly, so the group lives as long as that callback is kept.
    TweenHandle tween;
    // Piles join only before the shared tween's first update, while it stands where a tween made now would.
    bool updated = false;
    // Tweens::Stops as of the last update. Each pile left then had its own tween running; while no tween has stopped
    // since, each still has unless its object has ended, which is asked of the object alone instead of the tween's
    // state, which lies in memory of its own.
    uint64_t stopsSeen = std::numeric_limits<uint64_t>::max();

    // Runs on each update of the shared tween with the eased value, between 0 and kPileFlash. The
    // sprites of a stopped pile are not written to, so whoever stopped the pile decides how they
    // end up.
    void Show(float flash) {
        updated = true;
        // The exchange yields the count of the last update and stores the current one. If 7 was
        // seen and the count is still 7, the objects are asked; if it has become 8, the tweens
        // are. The starting maximum makes the first update ask the tweens.
        const bool anyStopped = std::exchange(stopsSeen, Tweens::Stops()) != Tweens::Stops();
        size_t begin = 0;
        bool dropping = false;
        for (const Pile& pile : piles) {
            if (anyStopped ? pile.own.IsRunning() : static_cast<bool>(pile.object)) {
                for (size_t i = begin; i < pile.end; ++i) {
                    // A single sprite may be destroyed while its pile goes on flashing.
                    if (sprites[i])
                        sprites[i]->SetShading(&Shading::flash, flash);
                }
            } else {
                dropping = true;
            }
            // Moves on past a stopped pile too, or the next pile would also light that one's
            // sprites.
            begin = pile.end;
        }
        // Waits until the loop is over, because dropping replaces the very lists that the loop
        // walks.
        if (dropping)
            DropStopped();
    }

    // Copies the piles that still run into new lists and works out their ends afresh. Ends of 3, 5
    // and 9 with the second pile stopped become 3 and 7. Here the tween's state decides, whichever
    // test Show used.
    void DropStopped() {
        std::vector<Pile> kept;
        std::vector<Ref<SpriteRenderer>> keptSprites;
        std::vector<const SceneObject*> keptObjects;
        size_t begin = 0;
        for (const Pile& pile : piles) {
            if (pile.own.IsRunning()) {
                keptSprites.insert(keptSprites.end(), sprites.begin() + begin, sprites.begin() + pile.end);
                keptObjects.insert(keptObjects.end(), objects.begin() + begin, objects.begin() + pile.end);
                // The end is the size after this pile's sprites were appended, so the insertions
                // above must come first.
                kept.push_back({pile.own, pile.object, keptSprites.size()});
            }
            begin = pile.end;
        }
        piles = std::move(kept);
        sprites = std::move(keptSprites);
        objects = std::move(keptObjects);
        if (piles.empty())
            tween.Kill();
    }
};

// The group opened last. It is held weakly, so that this static does not keep a finished group and
// its sprite references alive.
std::weak_ptr<PileFlashes>& OpenPileFlashes() {
    static std::weak_ptr<PileFlashes> open;
    return open;
}

// The shared flash that a pile starting now joins.
PileFlashes& PileFlashesStartingNow() {
    std::shared_ptr<PileFlashes> flashes = OpenPileFlashes().lock();
    // A group can be joined only while it exists, has not had its first update and still has its
    // tween. Two piles that start before the same update share one; a third that starts after it
    // opens another.
    if (!flashes || flashes->updated || !flashes->tween) {
        flashes = std::make_shared<PileFlashes>();
        flashes->tween =
            Tweens::Value({}, 0, kPileFlash, kPileFlashSeconds, [flashes](float flash) { flashes->Show(flash); })
                .SetEase(Ease::InOutSine)
                .SetLoops(LoopType::PingPong);
        OpenPileFlashes() = flashes;
    }
    // The reference outlasts the local pointer because the tween's callback owns the group as
    // well.
    return *flashes;
}

// Hides the decoration at once, since a destroyed object lasts until the end of the frame. The
// caller's reference is emptied, so that a new decoration can be added straight away. Callers pass
// empty references too, so both calls below have to accept them.
void RemoveDecoration(Ref<SceneObject>& decoration) {
    SetActive(decoration, false);
    Destroy(std::exchange(decoration, {}));
}

} // namespace

void DrawnObject::AddCreationDecorations() {
    TryInitTapVisualizer();
    TryGiveCreationPoints();
    TryCreateChainBonusEssence();
    TryAddLock();
    // With false, a type that has been tapped before, or that does not ask for an arrow before its
    // first tap, gets none.
    TryAddTapArrow(false);
    TryAddWinObjectParticles();
    TryShowCreationDialog();
    TryTrackNewDragonPower();
}

// Returns the present meter while its bar exists and then ignores the arguments, so a caller that
// wants another kind of bar must detach first. The bar hangs from m_root unless another object is
// given to place it by.
Ref<Component_ProgressMeter> DrawnObject::AttachProgressBar(const std::string& barPrefabName,
                                                            bool searchForLabelToUpdate, float verticalOffset,
                                                            Ref<SceneObject> overrideRelativePosition,
                                                            float horizontalDisplacement) {
    // The component may be there without its bar, and then a new one takes its place.
    if (m_meter && m_meter->ProgressBar)
        return m_meter;
    m_meter = Object()->AddComponent<Component_ProgressMeter>();
    m_meter->Init(overrideRelativePosition ? overrideRelativePosition : m_root, barPrefabName,
                  m_originalHeightOffsetToTop + verticalOffset, searchForLabelToUpdate, horizontalDisplacement);
    return m_meter;
}

// Also called for objects that have no meter, as part of their destruction, and it takes the
// exchange particles down in either case.
void DrawnObject::DetachProgressBar() {
    if (m_meter)
        m_meter->DetachProgressBar();
    m_meter = {};
    RemoveDecoration(exchangeParticles);
}

// An empty text removes the label, a text for a labelled object rewrites the label in place, and
// otherwise a label is created.
void DrawnObject::SetLabel(const std::string& newLabel) {
    if (newLabel.empty()) {
        if (ObjectLabel)
            ObjectLabel->Remove();
        ObjectLabel = {};
    } else if (ObjectLabel) {
        ObjectLabel->SetLabel(newLabel);
    } else {
        ObjectLabel = Component_ObjectLabel::Create(this, newLabel);
        // The arrow makes room for the label.
        if (m_tapArrow) {
            // An arrow's height is worked out when it is made, so it has to be taken down and made
            // again, after ObjectLabel has been set.
            TryRemoveTapArrow();
            ForceAddTapArrow();
        }
    }
}

// Gives 0 for living land. An object that requires cell placement takes the average over its meta
// cell, and counts as on living land while it has none. Others read the single cell at their
// position, where a missing board, cell or level also gives 0.
int DrawnObject::DeadLevelUnderneath() const {
    if (RequiresCellPlacement())
        return m_metaCell ? m_metaCell->GetAverageDeathLevel() : 0;
    const Ref<Cell> cell = Board::Instance() ? Board::Instance()->GetCell(X(), Y()) : nullptr;
    return cell && cell->Dead() && cell->DeathComponent()->m_deadLevel ? cell->DeathComponent()->m_deadLevel->Level : 0;
}

// Fills the object with death to match the land beneath it. It leaves LivingDragonBreakables here,
// and TryRemoveDeathComponents puts it back.
void DrawnObject::TryAddDeathComponents() {
    if (Definition->ImmuneToDeathComponent || Dead())
        return;
    const int level = DeadLevelUnderneath();
    if (level == 0)
        return;
    DeathComponent = Object()->AddComponent<Component_FilledWithDeath>();
    // Told after the member has changed, as at the other places here that set or clear
    // DeathComponent or FillDeathColor, so that a listener finds the new state.
    ShowDeadMayHaveChanged();
    DeathComponent->InitDeadLevel(level, m_root, false);
    Lists::Remove(LivingDragonBreakables, this);
}

// Revives the object once none of its cells is dead. A dying object loses its fill but skips the
// rest, so it rejoins no list, gets no arrow and raises no event.
void DrawnObject::TryRemoveDeathComponents() {
    if (!Dead() || OnAnyDeadCell())
        return;
    const Ref<Component_FilledWithDeath> death = DeathComponent;
    death->RemoveAllDeathComponents();
    DeathComponent = {};
    ShowDeadMayHaveChanged();
    if (IsDying())
        return;
    // An object that is still being initialized is not listed from here.
    if (Definition->DragonBreakable && m_initialized)
        Lists::AddUnique(LivingDragonBreakables, this);
    // Arrows are refused to dead objects, so this has to follow the clearing of DeathComponent.
    TryAddTapArrow(false);
    if (GVUtils::IsGemLockedChest(this))
        ZoAnalyticsHelper::SendChestEvent("get", PlayState::CurrentLevelID(), Definition, m_guid);
    OnBecomeAlive.Raise(this);
    StartRevivalTutorial();
}

void DrawnObject::StartRevivalTutorial() {
    EarlyGame::StartTapLesson(GetPrefabName());
}

// Gets or adds the component, so a repeated call keeps the one already there. The fill level is
// the same whatever the level of the land.
void DrawnObject::TryAddFillDeathColor() {
    if (Dead())
        return;
    FillDeathColor = Object()->GetOrAddComponent<Component_FilledDeathColor>();
    ShowDeadMayHaveChanged();
    FillDeathColor->SetFillLevel(kFillDeathLevel);
}

void DrawnObject::TryRemoveFillDeathColor() {
    if (!Dead() && FillDeathColor) {
        // The member is emptied and the change told before the component takes its fill away, so
        // code that runs meanwhile already finds the object without it.
        const Ref<Component_FilledDeathColor> fill = std::exchange(FillDeathColor, {});
        ShowDeadMayHaveChanged();
        fill->RemoveFillDeathColor();
    }
}

void DrawnObject::Init_TrySatisfyGoals() {
    if (IsInState({MatchStateID::Keyhole, MatchStateID::ForSaveData}))
        return;
    // An object from a save is not counted a second time unless it was summoned. Objects made
    // during a fresh map load count as had, but are not announced as created.
    if (!LoadedFromSave || Summoned()) {
        if (!CreatedDuringFreshMapLoad)
            AnnounceCreation();
        OnHad.Raise(this);
    }
    // Stands outside the test above, so a win object that comes from a save raises this as well.
    if (IsLevelWinObject())
        OnWinObjectMade.Raise(this);
}

void DrawnObject::AnnounceCreation() {
    // Read before the discovery below can move the state. The event is sent only for the step out
    // of Undiscovered, so a second object of the same type sends none.
    const bool wasUndiscovered = Definition->m_discoveryState == DiscoveryItemStateID::Undiscovered;
    GameActionHandler::RegisterAction(GameActionTypeID::Create, this);
    ItemDiscoveries::TryItemDiscovered(this);
    OnBookMayChange.Raise(this);
    if (wasUndiscovered && !Definition->IsFog &&
        Definition->m_discoveryState == DiscoveryItemStateID::JustDiscoveredAndUnlockable)
        ZoAnalyticsHelper::SendDiscoverEvent(PlayState::CurrentLevelID(), Definition, m_guid);
}

void DrawnObject::TryInitTapVisualizer() {
    if (m_tapVisualizer || !Definition->TapBehavior)
        return;
    // If no visualizer is found, the member stays empty and a later call looks again.
    m_tapVisualizer = GetComponentInChildren<TapsLeft_Visualizer>();
    if (m_tapVisualizer)
        m_tapVisualizer->TapAmountChanged();
}

void DrawnObject::TryGiveCreationPoints() {
    const int score = Definition->CreationScore;
    if (!CreatedByMatch || score < 1)
        return;
    // The first merge of a chain gives the plain score, and each further depth adds a share of it.
    // For a score of 10 at depth 3, a multiplier of 0.5 would give 10 + 2 * 0.5 * 10 = 20.
    const int points = score + Math::ToInt((ChainReactionDepth - 1) *
                                           PlayState::k_additionalMultiplierPerChainDepthForCreationPoints * score);
    if (PlayState::CurrentLevelID() != kStoneEventLevel) {
        // The rule hides the floating text only; the points are counted all the same. While the
        // rule is unset, the text is shown.
        if (!(EventLevelRules::HidesMergePoints && EventLevelRules::HidesMergePoints()))
            FloatingText::CreateObjectMatchedPointsText(points, FloatingTextManager::PointsAmountNames.front(), this);
        CurrentLevel()->UpdatePointsCount(points);
    }
    // Depth 1 already adds one increase to the base chance, whereas the points above grow only
    // from depth 2 on.
    if (Globals::Chance(ChainReactionDepth * PlayState::k_chanceIncreasePerChainDepth +
                        PlayState::k_chanceForBonusPointsOnMatch))
        DropBonusPoints();
}

void DrawnObject::DropBonusPoints() {
    const Shared<LootTable> bonus = Definition->ChainBonusLootTable();
    const bool areaAllowsIt =
        PlayState::InAHomeArea() ? Globals::DropBonusPoints_InHomeLevels : Globals::DropBonusPoints_InAwayLevels;
    // An event area never drops these, whatever the setting for home and away areas. While
    // StarsEarned is unset, the player counts as having 0 stars.
    if (bonus && areaAllowsIt && !PlayState::InAnEventArea() &&
        (StarsEarned ? StarsEarned() : 0) >= Globals::DropBonusPoints_MinStars)
        CreateAtPointAndSwoopToFreeCell(bonus->DropPrefab(), DrawnObjectPosition2D());
}

// Only the output marked as master makes an orb, and only from the second merge of a chain on,
// while the board still has dead cells.
void DrawnObject::TryCreateChainBonusEssence() {
    if (!CreatedByMatch || !WasTheMasterMatchOutput || ChainReactionDepth <= 1 || !Board::Instance() ||
        !Board::Instance()->HasDeadCells())
        return;
    // Depth 2 picks entry 0 and depth 5 picks entry 3. Depth 9 would pick entry 7, so it is held
    // to the last one, 3.
    const ChainBonus& bonus = kChainBonuses[std::min(ChainReactionDepth - 2, Lists::Count(kChainBonuses) - 1)];
    const std::string particle = PrefabDB::kPrefabNames_LifeParticles[bonus.particleTier - 1];
    const Ref<DrawnObject> orb = LootOrb::Create(particle);
    if (!orb->m_loot) {
        GuiManager::ErrorMessage("Null Loot Orb Component in TryCreateChainBonusEssence()");
        return;
    }
    // The orb is created with its first particle, so a draw of 4 adds 3 more.
    for (int more = bonus.count.Random() - 1; more > 0; --more)
        orb->m_loot->AddTreasure(particle);
    orb->SetRootPosition(Position2D());
    orb->SetLabel("Script/ComboBonus");
    Globals::SwoopDropToFreeMetaCell(orb);
}

// While StarterPackBought is unset, the pack counts as not bought and the object stays locked.
bool DrawnObject::IsLockedStarterBundleObject() const {
    return HasCategory(CategoryID::StarterBundle_1) && !(StarterPackBought && StarterPackBought());
}

// The prefix must match in its exact case, but the purchase is asked for by the name in lower
// case.
bool DrawnObject::IsLockedTimedBundleChest() const {
    const std::string name = GetPrefabName();
    return name.starts_with("TimedBundleChest_") && !(TimedChestBought && TimedChestBought(Text::ToLower(name)));
}

void DrawnObject::TryAddLock() {
    if (m_lock || !(IsLockedTimedBundleChest() || IsLockedStarterBundleObject() || OnTapRequiresPayment()))
        return;
    m_lock = Globals::CreateFromPrefabAt("Lock", DrawnCenter());
    if (!m_lock) {
        GuiManager::ErrorMessage("Tried to create lock on object: " + ToString() + " but it failed.");
        return;
    }
    // The object may be in the middle of a punch or carried small; the lock is sized for its resting pose.
    const Vec3 size = m_lock->LocalScale();
    // Comes after the size is read and before the scale and position are set, since those are
    // relative to the parent.
    m_lock->SetParent(Object());
    // A lock of size 1 on an object that rests at scale 0.5 gets a local scale of 2, and so shows
    // at size 1 when the object is at rest.
    m_lock->SetLocalScale({size.x / m_restingScale.x, size.y / m_restingScale.y, size.z});
    m_lock->SetLocalPosition({0, m_lock->LocalPosition().y, kDecorationZ});
}

void DrawnObject::TryRemoveLock(bool playUnlockVFXandAudio) {
    if (!m_lock)
        return;
    if (playUnlockVFXandAudio) {
        AudioManager::PlayAt(AudioManager::SFX_Unlock, DrawnObjectPosition());
        // The sparks hang on the object and not on the lock, so they go on after the lock has
        // gone.
        if (const Ref<SceneObject> sparks = Globals::CreateFromPrefabAt("ParticleRoot_ChestUnlock", m_lock->Position()))
            sparks->SetParent(m_localPositionAnimTarget);
    }
    // Off the object first, so that a search through its children does not find the lock before
    // the frame ends.
    m_lock->SetParent({});
    RemoveDecoration(m_lock);
}

// Takes its top as a height in the world, then centres the arrow on the parent and keeps the
// height that parenting gave it. Returns an empty reference after reporting a failure, so callers
// must test the result.
Ref<SceneObject> DrawnObject::CreateArrow(const std::string& prefabName, float top, Ref<SceneObject> parent) {
    const Ref<SceneObject> arrow = Globals::CreateFromPrefabAt(prefabName, Vec3(DrawnCenter().x, top, Z()));
    if (!arrow) {
        GuiManager::ErrorMessage("Tried to create tap arrow on object: " + ToString() + " but it failed.");
        return {};
    }
    arrow->SetParent(parent);
    arrow->SetLocalPosition({0, arrow->LocalPosition().y, kDecorationZ});
    ClearOfTheHud::AddTo(arrow, ClearOfTheHud::Way::PointOrHide);
    return arrow;
}

bool DrawnObject::CanShowArrow() const {
    return !Dead() && !InFog() && _matchState != MatchStateID::BeingCarried;
}

// The flag lifts only the test on the item type; an object that is dead, in fog, carried, out of
// taps or already marked gets no arrow either way.
void DrawnObject::TryAddTapArrow(bool showEvenIfItemTypeHadArrowBefore) {
    if (!Definition->TapBehavior || !HasTapsAvailable() || !CanShowArrow() || m_tapArrow)
        return;
    if (!showEvenIfItemTypeHadArrowBefore && (!Definition->ShowTapArrowBeforeFirstTap || Definition->EverTapped))
        return;
    // The tutorial will point at these itself.
    if (EarlyGame::IsTapLessonPending(GetPrefabName()))
        return;
    constexpr float kLabelHeight = 0.35f;
    // With a top offset of 1.2, the arrow stands 1.2 above the object, or 1.55 when there is a
    // label.
    const float top = Y() + m_originalHeightOffsetToTop + (ObjectLabel ? kLabelHeight : 0);
    m_tapArrow = CreateArrow("TapArrow_Root", top, m_localPositionAnimTarget);
    if (m_tapArrow)
        m_tapArrow->AddComponent<TapArrowBehindLessons>()->Refresh();
}

// This arrow is not kept in m_tapArrow, so it can stand beside the usual one, TryRemoveTapArrow
// does not take it down, and it goes when its time is up.
void DrawnObject::AddArrowWithTimer(float continueTime) {
    const Ref<SceneObject> arrow =
        CreateArrow("TapArrow_Root", Y() + m_originalHeightOffsetToTop, m_localPositionAnimTarget);
    if (!arrow)
        return;
    SetActive(arrow->GetComponentInChildren<WorldText>(), false);
    Destroy(arrow, continueTime);
}

// Uses the same member as the single arrow, so the one replaces the other and TryRemoveTapArrow
// removes either. A refusal leaves the present arrow alone, but a failed creation leaves none.
bool DrawnObject::TryAddDoubleTapArrow() {
    if (!CanShowArrow())
        return false;
    TryRemoveTapArrow();
    m_tapArrow = CreateArrow("DoubleTapArrow_Root", Y() + m_originalHeightOffsetToTop, m_root);
    return static_cast<bool>(m_tapArrow);
}

void DrawnObject::TryRemoveTapArrow() {
    RemoveDecoration(m_tapArrow);
}

void DrawnObject::TryAddWinObjectParticles() {
    if (!IsLevelWinObject() || HasCategory(CategoryID::AlreadyHasWinParticles))
        return;
    if (const Ref<SceneObject> particles = Globals::CreateFromPrefabAt("ParticleRoot_WinObject", DrawnObjectPosition()))
        particles->SetParent(m_root);
    AudioManager::Play(AudioManager::SFX_MakeWinMatch);
}

void DrawnObject::TryShowCreationDialog() {
    if (!Definition->OnCreatedDialogID.empty() && !Dead() && !InFog())
        OnCreationTipAsked.Raise(this, Definition->OnCreatedDialogID);
}

void DrawnObject::AddFlashToPotentialMatchObject() {
    const std::vector<Ref<SpriteRenderer>> sprites = GetComponentsInChildren<SpriteRenderer>();
    if (InFog() || sprites.empty())
        return;
    // Ends any earlier flash and restores the colours, or a second set of tweens would work
    // against the first on the same sprites.
    RemoveFlashFromPotentialMatchObject();
    if (!defaultColor)
        defaultColor = sprites.front()->GetColor();
    Color flash = *defaultColor;
    flash.b = 0.9f;
    for (const Ref<SpriteRenderer> sprite : sprites)
        m_flashes.push_back(Tweens::ColorTo(sprite, flash, 0.5f).SetLoops(LoopType::PingPong));
}

// The list is filled only after defaultColor has been set, which is why the colour can be read
// here without a test.
void DrawnObject::RemoveFlashFromPotentialMatchObject() {
    if (m_flashes.empty())
        return;
    // The tweens are killed before the colours are restored, or a running one could write over
    // them.
    for (const TweenHandle& flash : std::exchange(m_flashes, {}))
        flash.Kill();
    for (const Ref<SpriteRenderer> sprite : GetComponentsInChildren<SpriteRenderer>())
        sprite->SetColor(*defaultColor);
}

// Turning the flash on joins the shared one, and turning it off leaves that and sets the sprites
// back to no flash. Either call may be repeated without further effect.
void DrawnObject::FlashAsPartOfAPile(bool on) {
    const auto brighten = [](const std::vector<Ref<SpriteRenderer>>& sprites, float flash) {
        for (const Ref<SpriteRenderer>& sprite : sprites)
            if (sprite)
                sprite->SetShading(&Shading::flash, flash);
    };
    if (!on) {
        // The shared flash needs no other notice: its next update sees that a tween has stopped
        // and drops this pile.
        std::exchange(m_pileFlash, {}).Kill();
        // The flag outlives a tween that something else stopped, so sprites left partly bright are
        // still reset here.
        if (std::exchange(m_flashingAsPartOfAPile, false))
            brighten(GetComponentsInChildren<SpriteRenderer>(), 0);
        return;
    }
    // A flash that something else stopped starts again.
    if (m_pileFlash || InFog())
        return;
    const std::vector<Ref<SpriteRenderer>> sprites = GetComponentsInChildren<SpriteRenderer>();
    if (sprites.empty())
        return;
    m_flashingAsPartOfAPile = true;
    PileFlashes& flashes = PileFlashesStartingNow();
    // Its own tween, paused, is what the object's tweens see of its flash; the shared one does the work.
    m_pileFlash = Tweens::Value(Object(), 0, kPileFlash, kPileFlashSeconds, [](float) {}).SetLoops(LoopType::PingPong);
    m_pileFlash.SetPaused(true);
    // The sprites and their objects go in first, because the pile's end is the size that results.
    // A pile of 2 sprites that joins a group holding 3 gets the end 5.
    flashes.sprites.insert(flashes.sprites.end(), sprites.begin(), sprites.end());
    for (const Ref<SpriteRenderer>& sprite : sprites)
        flashes.objects.push_back(sprite->Object().Get());
    flashes.piles.push_back({m_pileFlash, Object(), flashes.sprites.size()});
}

// Turning it off keeps the ring hidden for the next time, while destory takes it down. Only
// objects of one tile get a ring.
void DrawnObject::Emission(bool isOn, bool destory) {
    if (_matchState == MatchStateID::Keyhole)
        return;
    if (destory) {
        RemoveDecoration(highLightRing);
    } else if (isOn && !highLightRing && Definition->AreaInTiles() == 1) {
        highLightRing = UIPoolManager::Spawn("Ring_Holder", m_root);
        highLightRing->SetLocalPosition({0.04f, -0.034f, 1.52f});
    }
    SetActive(highLightRing, isOn);
}

void DrawnObject::GlowIfWishedFor() {
    if (EventLevelRules::Lights && EventLevelRules::Lights(this))
        Emission(true);
}
