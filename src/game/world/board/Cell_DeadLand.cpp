/*
 * Land dies by degrees here and comes back to life. Progress adds up in a cell until it reaches 1,
 * with a meter shown meanwhile; MakeDead then gives the cell its death component, spreads death to
 * what stands on it and checks for defeat. The component's revival event leads to
 * CellReturnedToLife, which undoes those steps and updates the board's lists. The fill death
 * colour is a separate state: it gives a dead look to a cell that Dead() still counts as alive.
 */
#include "game/world/board/Cell.h"

#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/ParticleManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/GroundLook.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/fog/CloudDungeon.h"
#include "game/world/fog/Component_KeyObject.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledDeathColor.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/land/DeadLevel.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* k_deadeningEffect = "ParticleRoot_TileDeadeningInProgress";
constexpr float k_deadeningMeterHeight = 0.4f;
constexpr float k_crustFadeSeconds = 0.6f;
constexpr int k_premiumFogFillLevel = 4;

void RevealUnderPremiumFog(Ref<DrawnObject> object) {
    object->TryRemoveFillDeathColor();
    const Shared<MatchObjectDefinition> definition = object->Definition;
    // Read before TryItemDiscovered, which may change the state; read later, a first discovery
    // could not be told from an old one.
    const bool wasUnknown = definition->m_discoveryState == DiscoveryItemStateID::Undiscovered;
    ItemDiscoveries::TryItemDiscovered(object);
    DrawnObject::OnBookMayChange.Raise(object);
    if (wasUnknown && !definition->IsFog &&
        definition->m_discoveryState == DiscoveryItemStateID::JustDiscoveredAndUnlockable)
        ZoAnalyticsHelper::SendDiscoverEvent(PlayState::CurrentLevelID(), definition, object->GUID());
}

} // namespace

// A destroyed component counts as no death, even while the field still refers to it.
bool Cell::Dead() const {
    return m_deathComponent && !m_deathComponent->Destroyed;
}

bool Cell::ShowDead() const {
    return Dead() || (FillDeathColor && !FillDeathColor->Destroyed);
}

// A cell that is already dead hands back the component it has, so CellReturnedToLife is subscribed
// once for each component.
Ref<Component_FilledWithDeath> Cell::EnsureDeathComponent() {
    if (!Dead()) {
        m_deathComponent = Object()->AddComponent<Component_FilledWithDeath>();
        m_deathComponent->crust = look->crust;
        m_deathComponent->Event_OnRevived.Add(this, &Cell::CellReturnedToLife);
        // A fade still running from an earlier revival would switch the crust off at its end, so
        // it is stopped before the crust is shown.
        Tweens::Stop(look->crust->Object());
        look->crust->Object()->SetActive(true);
    }
    return m_deathComponent;
}

void Cell::AddDeadeningProgress(float percentTowardDead, int maxPossibleDeadLevel) {
    if (Dead())
        return;
    // The value is a fraction, despite its name: 0.4 and then 0.7 make 1.1, which kills the cell,
    // and MakeDead drops the surplus by resetting to 0.
    m_deadeningProgressPercent += percentTowardDead;
    if (m_deadeningProgressPercent >= 1)
        MakeDead(Globals::RandomInt(1, std::max(maxPossibleDeadLevel, 1)));
    else
        TryShowDeadeningMeter();
}

void Cell::TryShowDeadeningMeter() {
    // New progress restarts the countdown even when the meter is already up.
    m_deadeningMeterSecondsLeft = k_deadingMeterTimout;
    if (m_deadeningMeter)
        return;
    m_deadeningMeter = Object()->AddComponent<Component_ProgressMeter>();
    m_deadeningMeter->Init(Object(), "Kivo/InWorld/WorldUI_Slider_DeadeningTile", k_deadeningMeterHeight, true);
    ParticleManager::AddLoopedParticlesTo(k_deadeningEffect, Object(), UniqueCellID());
    SetEnabled(true);
}

void Cell::Update() {
    if (!m_deadeningMeter)
        return;
    m_deadeningMeter->SetFill(m_deadeningProgressPercent);
    // Running out removes the meter but not the progress: a cell left at 0.4 goes on from 0.4 next
    // time.
    m_deadeningMeterSecondsLeft -= Time::Delta();
    if (m_deadeningMeterSecondsLeft <= 0)
        TryDestroyDeadeningMeter();
}

void Cell::TryDestroyDeadeningMeter() {
    if (!m_deadeningMeter)
        return;
    // The field is emptied before the bar is detached, so a repeated call ends at the test above.
    std::exchange(m_deadeningMeter, {})->DetachProgressBar();
    ParticleManager::RemoveLoopedParticlesFrom(k_deadeningEffect, Object(), UniqueCellID());
    SetEnabled(false);
}

void Cell::MakeDead(int deadLevel) {
    // A level that is too high is reported and lowered, and the cell still dies.
    if (deadLevel > DeadLevel::s_MaxDeadLevel) {
        GuiManager::ErrorMessage(Format("Trying to make cell dead in MakeDead() with dead level ( {0} that is higher "
                                        "than the maximum dead level of {1}",
                                        deadLevel, DeadLevel::s_MaxDeadLevel));
        deadLevel = DeadLevel::s_MaxDeadLevel;
    }
    m_board->AddDeathComponentToCell(this)->InitDeadLevel(deadLevel, Object(), true);
    // Without this, a revived cell would die again at the next bit of progress.
    m_deadeningProgressPercent = 0;
    if (m_occupant)
        m_occupant->TryAddDeathComponents();
    for (const Ref<DrawnObject>& object : GetOffGridObjectsAboveMe())
        object->TryAddDeathComponents();

    AudioManager::PlayAt(AudioManager::SFX_TileKilled, Object());
    Tween::ShakeCamera_LandKilled();
    Globals::CreateFromPrefabAt("ParticleRoot_TileDeadened", Object()->Position());
    TryDestroyDeadeningMeter();
    m_board->TryAddLevelDyingVFX();
    if (IsLockedKeyhole() && KeyObjectSilhoutte)
        KeyObjectSilhoutte->MakeDead();
    // LivingCells is not edited in this function, so the test relies on the list being up to date
    // by now.
    if (m_board->LivingCells.empty())
        PlaySession::Current()->Defeated();
    if (Scenes::ActiveName() != "Scene_Loading")
        SaveSet::Request();
}

void Cell::CellReturnedToLife() {
    if (Scenes::ActiveName() == "Scene_Loading" || !m_board)
        return;
    m_board->TryRemoveLevelDyingVFX();
    Lists::Remove(m_board->DeadCells, this);
    Lists::Remove(m_board->OutterRingDeadCells, this);
    // Cleared before the calls below, so that whatever they reach finds this cell alive.
    m_deathComponent = {};
    const Ref<SceneObject> crust = look->crust->Object();
    Tweens::FadeTo(look->crust, 0, k_crustFadeSeconds).OnComplete([crust] { SetActive(crust, false); });
    // A fogged cell leaves the dead lists but does not join the living ones, and its objects, the
    // events and the save are skipped.
    if (Fogged())
        return;
    Lists::AddUnique(m_board->LivingCells, this);
    // Must follow the removal from DeadCells, or the last healed cell could still count as dead.
    AnnounceIfAllLandHealed();

    if (m_occupant)
        m_occupant->TryRemoveDeathComponents();
    else
        Lists::AddUnique(m_board->EmptyLivingCells, this);
    if (IsLockedKeyhole() && KeyObjectSilhoutte)
        KeyObjectSilhoutte->MakeAlive();
    for (const Ref<DrawnObject>& object : GetOffGridObjectsAboveMe())
        object->TryRemoveDeathComponents();

    AudioManager::PlayAt(AudioManager::SFX_ReviveDeadLand, Object()->Position());
    SaveSet::Request();
    OnHealed.Raise();
    // An object spanning several cells is not called for its own cells, but one that covers two of
    // the neighbors is called twice.
    for (const Ref<Cell>& neighbor : Neighbors())
        if (neighbor && neighbor->m_occupant && neighbor->m_occupant != m_occupant)
            neighbor->m_occupant->NeighborCellJustRevived(this);
}

// Dead cells under fog hold back both events. OnNoneWithered is raised even when the level is not
// playing; OnAllLandHealed and its sound are not.
void Cell::AnnounceIfAllLandHealed() {
    if (m_board->HasDeadCells() || CloudDungeon::IsThereAnyCellWithFogAndDead())
        return;
    OnNoneWithered.Raise();
    if (!m_board->IsLevelPlaying())
        return;
    OnAllLandHealed.Raise();
    AudioManager::Play(AudioManager::SFX_AllLandHealed);
}

void Cell::TryInstantHeal() {
    if (Dead())
        m_deathComponent->InstantHeal(1);
}

// True means that the cell was dead and took the hit, not that it has revived.
bool Cell::TryInfiniteHeal() {
    if (!Dead())
        return false;
    m_deathComponent->HitByInfiniteHeal();
    return true;
}

bool Cell::TryInfiniteHealNeighbors() {
    // The predicate does the healing, so the neighbors are counted: a search that stopped at the
    // first match would leave the others unhealed.
    return Lists::CountIf(Neighbors(), [](Ref<Cell> neighbor) { return neighbor && neighbor->TryInfiniteHeal(); }) > 0;
}

bool Cell::HasAnyLivingNeighbors() const {
    return Lists::Any(Neighbors(), [](Ref<Cell> neighbor) { return neighbor && !neighbor->Dead(); });
}

bool Cell::HasAnyEmptyAdjacentLivingCells() const {
    return Lists::Any(Neighbors(), [](Ref<Cell> neighbor) { return neighbor && neighbor->EmptyAndAlive(); });
}

// Changes looks only: ShowDead() turns true while Dead() stays false. A cell that is really dead
// is left alone.
void Cell::TryAddFillDeathColor() {
    if (Dead())
        return;
    FillDeathColor = Object()->GetOrAddComponent<Component_FilledDeathColor>();
    FillDeathColor->SetFillLevel(k_premiumFogFillLevel);
    if (m_occupant)
        m_occupant->TryAddFillDeathColor();
}

void Cell::TryRemoveFillDeathColor() {
    if (Dead())
        return;
    if (FillDeathColor)
        std::exchange(FillDeathColor, {})->RemoveFillDeathColor();
    if (m_occupant)
        RevealUnderPremiumFog(m_occupant);
}
