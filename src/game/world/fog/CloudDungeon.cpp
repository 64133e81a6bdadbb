/*
 * Turns a board cell into the keyhole of a keyed fog group and later opens that group.
 * MakeCellKeyhole writes the key's definition, the group and a silhouette onto the anchor cell,
 * and the other functions read them back from there. UnlockCloudDungeon only starts the clearing
 * through Unfog; the area's own Update then removes the tiles one after another.
 */
#include "game/world/fog/CloudDungeon.h"

#include "game/core/data/FogGroupID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/Component_KeyObject.h"
#include "game/world/fog/FogMap.h"
#include "game/world/globals/Globals.h"
#include "game/world/maps/TiledTileset.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

// Compares prefab names, so two separate definitions that share a prefab both fit. An empty
// reference or a missing definition on either side gives false.
bool CloudDungeon::FitsKeyhole(Ref<DrawnObject> possibleKey, const Cell& keyholeCell) {
    return possibleKey && possibleKey->Definition && keyholeCell.KeyObjectDefinition &&
           possibleKey->Definition->PrefabName == keyholeCell.KeyObjectDefinition->PrefabName;
}

Ref<Cell> CloudDungeon::FindKeyholeCellForFogId(FogGroupID fogId) {
    return Lists::Find(Board::Instance()->AllCells,
                       [&](Ref<Cell> cell) { return cell->IsKeyhole && cell->KeyedFogGroupId == fogId; });
}

void CloudDungeon::MakeCellKeyhole(const Shared<MetaCell>& metaCell, FogGroupID fogId,
                                   const Shared<MatchObjectDefinition>& keyDefinition) {
    const Ref<Cell> cell = metaCell->Anchor();
    cell->KeyObjectDefinition = keyDefinition;
    cell->IsKeyhole = true;
    cell->KeyedFogGroupId = fogId;
    // The flag and the group have to be on the cell by now, since CreateSilhoutte copies the group
    // from the anchor only if IsKeyhole is set.
    cell->KeyObjectSilhoutte = CreateSilhoutte(keyDefinition->PrefabName, metaCell);
    if (cell->Dead())
        cell->KeyObjectSilhoutte->MakeDead();
}

Ref<Component_KeyObject> CloudDungeon::CreateSilhoutte(const std::string& prefabName, const Shared<MetaCell>& atCell) {
    const Ref<DrawnObject> object = DrawnObject::Create(prefabName);
    object->SetRootPosition(atCell->X(), atCell->Y(), atCell->Y());
    object->InitAsKeyhole();
    const auto silhouette = object->Object()->AddComponent<Component_KeyObject>();
    silhouette->drawnObject = object;
    if (atCell->Anchor()->IsKeyhole)
        silhouette->fogGroupId = atCell->Anchor()->KeyedFogGroupId;
    silhouette->OnAwake();
    return silhouette;
}

void CloudDungeon::UnlockCloudDungeon(FogGroupID fogId) {
    const Ref<Component_FogArea> area =
        IsDungeonFogId(fogId) ? Board::Instance()->m_fogMap->GetFogArea(fogId) : nullptr;
    // Unfog sets m_inCompletionPhase, so a second call while the tiles still clear stops here and
    // spawns no second burst of particles.
    if (!area || area->m_inCompletionPhase)
        return;
    area->Unfog();
    Globals::CreateFromPrefabAt("ParticleRoot_ChestUnlock", area->Object()->Position());
    const Ref<Cell> cell = FindKeyholeCellForFogId(fogId);
    // The fog is already opening at this point; without a keyhole cell only the cell's own cleanup
    // is skipped.
    if (!cell)
        return;
    Globals::CreateFromPrefabAt("ParticleRoot_KeyholeUnlock_CloudDungeon",
                                cell->Occupied() ? cell->Occupant()->RootPosition() : cell->Object()->Position());
    cell->IsUnlocked = true;
    // The exchange empties the cell's reference before the silhouette is destroyed, so the cell is
    // not left pointing at it.
    if (cell->KeyObjectSilhoutte)
        std::exchange(cell->KeyObjectSilhoutte, {})->drawnObject->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
    cell->TryRemovePendingKeyholeParticles();
    // A keyhole that was locked when the board loaded is not among the empty cells.
    if (!cell->Occupied() && !cell->Dead())
        cell->ClearOccupant();
}

bool CloudDungeon::IsThereAnyCellWithFogAndDead() {
    const Ref<Board> board = Board::Instance();
    // The entry's key is the cell's position. A dead level of 0 does not count, even under fog.
    return Lists::Any(board->m_mapData->DeathDict, [&](const auto& entry) {
        return entry.second->DeadLevelValue != 0 && board->m_fogMap->FoggedAt(entry.first.x, entry.first.y);
    });
}
