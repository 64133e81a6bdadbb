/*
 * Takes objects out of the game and moves pooled ones into and out of their cache.
 * DestroyDrawnObject announces the death, lets go of cell, partners, lights and lists, and then
 * returns a life particle to its pool or destroys the root. OnDestroy cleans up after objects that
 * went another way. Flags link these paths: m_destroyedProperly bars a second teardown until
 * OnCacheReuse clears it, and m_onDestroyCalled keeps the teardown from destroying a root that is
 * already going.
 */
#include "game/world/objects/DrawnObject.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/presentation/animation/Tween.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/land/Component_LifeParticle.h"
#include "game/world/merge/ChainMatchInfo.h"
#include "game/world/pools/UPoolCache.h"

void DrawnObject::DestroyDrawnObject_Immediate(DeathReasonID deathReason) {
    // Set before the call, which reads it to leave out OnObjectDestroy.
    m_destroyedImmediately = true;
    DestroyDrawnObject(deathReason);
}

void DrawnObject::DestroyDrawnObject(DeathReasonID deathReason) {
    // Set on entry, so a callback below that destroys the object again returns at once.
    if (std::exchange(m_destroyedProperly, true))
        return;
    // An object that never finished its initialization goes without the event as well.
    m_destroyedImmediately = m_destroyedImmediately || !m_initialized;
    m_deathReason = deathReason;
    if (!m_destroyedImmediately)
        OnObjectDestroy.Raise(this);
    ReduceDragonPower();
    SetMatchState(MatchStateID::Death);
    if (deathReason == DeathReasonID::SlaveMatched)
        ChainMatchInfo::PingFromDyingMatchSlaveInput(this);
    if (m_hasEnteredWorld && !IsIcon && Definition->Event_DestroyedFunction)
        Definition->Event_DestroyedFunction(this, deathReason);
    if (s_dropTargetMostRecentTarget == this)
        HideDropTargetHighlightAndInfo();
    // Follows the event, the match ping and the definition's own function, so this method has not
    // yet cleared the cell and match partners when they run.
    LetGoOfEverything();

    if (m_onDestroyCalled)
        return;
    if (HasCategory(CategoryID::LifeParticles) && !IsIcon)
        UPoolCache::Instance()->PushLifeParticle(this);
    else
        Destroy(m_root);
}

void DrawnObject::LetGoOfEverything() {
    RemoveGreenArrow();
    CleanUpProjectiles();
    if (m_targetMetaCell)
        m_targetMetaCell->UnhighlightAnyRedCells();
    ClearCurrentPushList();
    VacateMetaCell();
    ClearMatchPartners();
    if (m_selected)
        Deselect();
    RemoveHighlight();
    RemoveWhiteLight();
    DetachProgressBar();
    RemoveFromCategoryLists();
    Tween::StopTweensOn(this);
    StopFogChestCountdown();
    FogChest_ID.clear();
    FogChest_StartDateTimeOffset = FogChest_EndDateTimeOffset = {};
}

// Removes this component but not its scene object. The flag makes OnDestroy skip its checks.
void DrawnObject::DestroyComponent() {
    didDestroyComponent = true;
    RemoveFromCategoryLists();
    Destroy(Ref<Component>(this));
}

void DrawnObject::OnDestroy() {
    ShowDeadMayHaveChanged();
    if (!Definition || didDestroyComponent)
        return;
    m_onDestroyCalled = true;
    if (PlayState::IsChangingScenes || PlayState::IsShuttingDown)
        return;

    const std::vector<Ref<DrawnObject>>* ownKind = DrawnObjectLists.Find(Definition);
    if (ownKind && Lists::Contains(*ownKind, this)) {
        if (m_destroyedProperly)
            Log::Warning("PROBLEM: DrawnObject has been destroyed properly, but is still in its category lists. Did we "
                         "somehow skip calling DestroyDrawnObject()? " +
                         GetPrefabName() + " " + m_guidString);
        else
            Log::Warning("DrawnObject has been destroyed, but somehow DestroyDrawnObject() was never called on it: " +
                         GetPrefabName() + " " + m_guidString);
        RemoveFromCategoryLists();
    }
    StopFogChestCountdown();
    if (!m_matchPartners.empty())
        Log::Warning("drawnobject is destory but m_matchParters is not null!+prefabName:" + GetPrefabName());
}

void DrawnObject::OnCacheInit() {
    if (!m_defaultScaleDict.empty())
        return;
    std::vector<Ref<SceneObject>> parts{Object()};
    // Walks the whole tree by index, because each step appends children and may move the vector's
    // storage.
    for (size_t i = 0; i < parts.size(); ++i) {
        m_defaultScaleDict.emplace_back(parts[i], parts[i]->LocalScale());
        Lists::AddRange(parts, parts[i]->Children());
    }
}

void DrawnObject::OnCacheRecycle() {
    m_initialized = LoadedFromSave = false;
    m_deathReason = DeathReasonID::None;
    _matchState = MatchStateID::Idle;
    // A drop taken from a pile comes back as another.
    FlashAsPartOfAPile(false);
    if (const auto particle = GetComponent<Component_LifeParticle>())
        particle->OnRecycle();
    for (const Ref<ParticleEmitter> emitter : m_root->GetComponentsInChildren<ParticleEmitter>(true))
        emitter->Stop();
    if (m_deathTimer) {
        Tween::StopImmediate(this);
        RecycleDefaultScale();
    }
    // It stays active while parked, and must not go on ageing there.
    m_deathTimer.reset();
}

void DrawnObject::OnCacheReuse() {
    if (IsUseCahce || !Definition)
        return;
    // Without this reset, DestroyDrawnObject would return at once for a reused object, which could
    // then never be taken down again.
    m_destroyedProperly = m_destroyedImmediately = m_instakillOverride = false;
    // Scales go back before the initialization, so that it starts from the recorded sizes and not
    // from those left by the last use.
    RecycleDefaultScale();
    SetEnabled(true);
    MainInitialization();
    if (const auto particle = GetComponent<Component_LifeParticle>())
        particle->OnReuse();
    for (const Ref<ParticleEmitter> emitter : m_root->GetComponentsInChildren<ParticleEmitter>())
        emitter->Play();
}

void DrawnObject::RecycleDefaultScale() {
    m_root->SetLocalScale(1);
    m_root->SetActive(true);
    // Parts may have been destroyed since they were recorded. A recorded scale for the root
    // replaces the 1 set above.
    for (const auto& [part, scale] : m_defaultScaleDict) {
        if (part)
            part->SetLocalScale(scale);
    }
}
