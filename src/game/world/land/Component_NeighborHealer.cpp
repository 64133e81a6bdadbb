/*
 * Takes a healer object through a one-way sequence: asleep, a countdown, a pulse effect, a short
 * wait, then one healing of the cells around it. Update() advances the states by time, while
 * Tapped() and NeighborWasHealed() are entries from outside that can cut the waiting short. Init()
 * runs in the first update that finds the object on a meta cell, and spends that whole update.
 */
#include "game/world/land/Component_NeighborHealer.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Cell.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

REGISTER_COMPONENT(Component_NeighborHealer);

void Component_NeighborHealer::OnStart() {
    m_drawnObject = GetComponent<DrawnObject>();
    // Icons and objects without a DrawnObject give up the component, so Update() can use
    // m_drawnObject without testing it.
    if (!m_drawnObject || m_drawnObject->IsIcon) {
        SetEnabled(false);
        Destroy(Ref<Component>(this));
    }
}

bool Component_NeighborHealer::IsSelfHealed() const {
    return !m_drawnObject->Dead() && !m_drawnObject->OnAnyDeadCell();
}

// A healer that is alive on living land goes straight to its countdown. Otherwise it stays in
// NotStarted and watches its neighbors.
void Component_NeighborHealer::Init() {
    if (IsSelfHealed())
        m_state = NeighborHealStateID::CountDownBeforeVFX;
    m_initialized = true;
}

// A tap skips whatever is left of the sleep or the countdown. From the pulse on, further taps
// change nothing, so they cannot start the sequence again.
void Component_NeighborHealer::Tapped() {
    if (m_state == NeighborHealStateID::NotStarted || m_state == NeighborHealStateID::CountDownBeforeVFX)
        m_state = NeighborHealStateID::PlayVFX;
}

void Component_NeighborHealer::NeighborWasHealed() {
    if (m_drawnObject && !m_drawnObject->IsDying() && !IsSelfHealed())
        ComeAlive();
}

void Component_NeighborHealer::Update() {
    if (PlayState::IsSimulationPaused() || m_drawnObject->IsDying() || !m_drawnObject->m_metaCell)
        return;
    if (!m_initialized) {
        Init();
        return;
    }
    switch (m_state) {
    case NeighborHealStateID::NotStarted:
        NeighborCheckTime.Update(Time::Delta());
        if (NeighborCheckTime.Done())
            CheckNeighbors();
        break;
    case NeighborHealStateID::CountDownBeforeVFX:
        m_delayTimer.Update(Time::Delta());
        if (m_delayTimer.Done())
            m_state = NeighborHealStateID::PlayVFX;
        break;
    case NeighborHealStateID::PlayVFX: Pulse(); break;
    case NeighborHealStateID::CountDownToHeal:
        m_delayTimer.Update(Time::Delta());
        if (m_delayTimer.Done())
            HealNeighbors();
        break;
    case NeighborHealStateID::Done: break;
    }
}

// A dead healer wakes when a dead object beside it is freed or merged away.
void Component_NeighborHealer::CheckNeighbors() {
    NeighborCheckTime.Reset();
    const Shared<MetaCell> footprint = m_drawnObject->m_metaCell;
    const int count = footprint->Area() != 1 ? 0 : Lists::CountIf(footprint->Anchor()->Neighbors(), [](Ref<Cell> cell) {
        return cell && cell->Dead() && cell->Occupied();
    });
    // Only a drop since the last check wakes the healer: three dead neighbors and then two do,
    // while two and then three merely raise the remembered number. The first check compares with
    // 0, so it cannot see a drop.
    if (count < NeighborDeadObjNum || IsSelfHealed())
        ComeAlive();
    NeighborDeadObjNum = count;
}

void Component_NeighborHealer::ComeAlive() {
    const Shared<MetaCell> footprint = m_drawnObject->m_metaCell;
    if (!footprint)
        GuiManager::ErrorMessage("Neighbor Healer had a null meta cell. " + m_drawnObject->ToString());
    else if (footprint->Area() != 1)
        GuiManager::ErrorMessage("Neighbor Healer had a meta cell with area not 1. This case is not handled yet. " +
                                 m_drawnObject->ToString() + ", " + footprint->ToString());
    else
        footprint->Anchor()->TryInstantHeal();
    // Only a sleeping healer moves on, so a repeated call does not restart a sequence that is
    // already running.
    if (m_state == NeighborHealStateID::NotStarted)
        m_state = NeighborHealStateID::CountDownBeforeVFX;
}

void Component_NeighborHealer::Pulse() {
    constexpr float secondsFromPulseToHeal = 0.75f;
    Globals::CreateFromPrefabAt("ParticleRoot_NeighborHealPulse", m_drawnObject->RootPosition());
    AudioManager::PlayAt(AudioManager::SFX_ActivateNeighborHealerWoosh, Object());
    // The timer that measured the countdown is used again here, with a new length for the wait
    // before HealNeighbors().
    m_delayTimer.Set(secondsFromPulseToHeal);
    m_state = NeighborHealStateID::CountDownToHeal;
}

void Component_NeighborHealer::HealNeighbors() {
    // The cell is read first, so that the healing below does not depend on the object still having
    // its meta cell once it is dying.
    const Ref<Cell> cell = m_drawnObject->m_metaCell->Anchor();
    m_drawnObject->TrySetToSetToDying(DeathReasonID::PurposeFulfilled);
    if (cell->TryInfiniteHealNeighbors())
        AudioManager::PlayAt(AudioManager::SFX_ActivateNeighborHealer, Object());
    m_state = NeighborHealStateID::Done;
}
