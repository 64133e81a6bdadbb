/*
 * Shows a level's stars as a centred row of pairs, each with an empty and a filled sprite of which
 * one is visible. The first TryInitialize creates, fills and places the pairs unless the set has
 * no parent or marks a home area. m_levelData must be set by then, as later calls create nothing.
 */
#include "game/level/map/Component_MapStarSet.h"

#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"

REGISTER_TEMPLATE(Component_MapStarSet::StarPairPrefabID, [](Ref<SceneObject> root) {
    const auto pair = root->AddComponent<Component_MapStarPair>();
    pair->Star_Unfilled = SpriteRenderer::Create("Unfilled", root, "Icon_StarEmpty");
    pair->Star_Filled = SpriteRenderer::Create("Filled", root, "Icon_Star");
});

void Component_MapStarPair::SetStarFill(bool isFilled) {
    SetActive(Star_Filled, isFilled);
    SetActive(Star_Unfilled, !isFilled);
}

int Component_MapStarSet::NumDisplayStars() const {
    return m_levelData && !m_levelData->IsSecret ? LevelManager::GetDisplayStarsNum(m_levelData) : 0;
}

bool Component_MapStarSet::LockInParentMapLocation() {
    if (Object()->Parent())
        return true;
    Destroy(Ref<Component>(this));
    return false;
}

void Component_MapStarSet::TryInitialize() {
    // The flag is set before any work because UpdateVisibility, called below, calls this method
    // again and would otherwise recurse without end.
    if (std::exchange(m_initialized, true) || !LockInParentMapLocation())
        return;
    if (m_levelData && m_levelData->IsAHomeArea) {
        SetEnabled(false);
        Destroy(Ref<Component>(this));
        return;
    }
    InitStarPairs();
    UpdateFillOfStarPairs();
    UpdateVisibility();
}

void Component_MapStarSet::InitStarPairs() {
    for (int i = 0; i < NumDisplayStars(); ++i)
        m_starPairs.push_back(
            Templates::Instantiate(StarPairPrefabID, Object())->GetComponent<Component_MapStarPair>());
    ResetPosition();
}

void Component_MapStarSet::UpdateFillOfStarPairs() {
    // Pairs fill from the left: 2 stars out of 3 fill indices 0 and 1.
    for (int i = 0; i < Lists::Count(m_starPairs); ++i)
        m_starPairs[i]->SetStarFill(i < m_levelData->DisplayStars());
}

void Component_MapStarSet::UpdateVisibility() {
    TryInitialize();
    if (NumDisplayStars() == 0 || (m_levelData && m_levelData->IsAHomeArea))
        Object()->SetActive(false);
}

void Component_MapStarSet::ResetPosition() {
    const int count = Lists::Count(m_starPairs);
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> pair = m_starPairs[i]->Object();
        const float width = m_starPairs[i]->Star_Unfilled->LocalRect().Width() * pair->LocalScale().x;
        // Subtracting half of count - 1 centres the row: at width 40, three pairs stand at -40, 0
        // and 40, two at -20 and 20.
        pair->SetLocalPosition({width * (i - (count - 1) / 2.f), 0, pair->LocalPosition().z});
    }
}

void Component_MapStarSet::WorldMapV2_ResetScaleAndPosition() {
    for (const auto& pair : m_starPairs)
        pair->Object()->SetLocalScale(kWorldMapV2StarPairScale);
    // Spacing depends on the scaled width, so it must follow the new scale.
    ResetPosition();
}
