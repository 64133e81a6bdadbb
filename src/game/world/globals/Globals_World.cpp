/*
 * Creates, places and finds world objects. Creation passes through CreateFromPrefab, which may
 * swap the template, and the other overloads add position and rotation. Dropping runs through
 * DropNear: it finds a cell or an off-grid point, and hands an object without a cell to
 * GoIntoAnOrb, which joins an orb from a shared list or makes one and drops that with DropNear in
 * turn. Picking turns a press into the object the player means, starting from colliders and
 * falling back on cells and nearby creatures. The rest measures, scales and layers objects.
 */
#include "game/world/globals/Globals.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/debug/DebugSystem.h"
#include "game/core/play/PlayState.h"
#include "game/core/scene/SceneCameras.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/effects/Component_RenderQueueModifier.h"
#include "game/ui/animation/SmallAnimations.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/board/DropCover.h"
#include "game/world/components/ObjectParts.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/objects/ObjectAnim.h"

namespace {

constexpr float k_sanePositionRange = 9999;
constexpr float k_particlesOverUIRotation = 66;
constexpr float k_depthPerSortingOrder = 0.5f;

// The loot orbs that took in objects which found no cell, for those that come after them.
std::vector<Ref<DrawnObject>>& OrbsOfObjectsWithoutACell() {
    // Allocated once and not freed, so that no destructor runs on the references when the program
    // exits.
    static auto* orbs = new std::vector<Ref<DrawnObject>>;
    return *orbs;
}

Ref<DrawnObject> NearestOrbOfObjectsWithoutACell(Vec2 here) {
    std::vector<Ref<DrawnObject>>& orbs = OrbsOfObjectsWithoutACell();
    // The list is pruned on each search. Orbs that are gone, dying or without loot can take
    // nothing in and would otherwise be offered as the nearest.
    std::erase_if(orbs, [](Ref<DrawnObject> orb) { return !orb || orb->IsDying() || !orb->m_loot; });
    Ref<DrawnObject> nearest;
    for (const Ref<DrawnObject>& orb : orbs) {
        // The strict comparison keeps the earlier orb when two are equally far.
        if (!nearest || Vec2::Distance(orb->Position2D(), here) < Vec2::Distance(nearest->Position2D(), here))
            nearest = orb;
    }
    return nearest;
}

void DropNear(Ref<DrawnObject> obj, ObjectPlacementMoveTypeID moveType, bool allowOccupiedCells, bool allowStickyCells);

// An object that finds no cell would stand over another one, and the next such drop over it: drops piled up on one
// spot, each to be tapped alone. It goes into a loot orb instead, as on a board too full for it, and those that come
// after it join that orb. The orb stands off the grid, over a free cell when the object was only too large for those
// left.
void GoIntoAnOrb(Ref<DrawnObject> obj, ObjectPlacementMoveTypeID moveType, bool allowStickyCells) {
    // Loot is not wrapped again. This also ends the mutual recursion with DropNear when the new
    // orb finds no cell of its own.
    if (obj->IsLoot())
        return;
    // Remembered before MainInitialization runs, because the choice of how to destroy the object
    // below rests on its state on arrival.
    const bool createdThisFrame = !obj->m_initialized;
    if (createdThisFrame)
        obj->MainInitialization();
    // Distance sets no limit here: as long as one usable orb is left, the object joins the
    // nearest, wherever that stands.
    if (const Ref<DrawnObject> orb = NearestOrbOfObjectsWithoutACell(obj->Position2D())) {
        orb->m_loot->AddTreasure(obj->GetSaveDataObject());
        // The object rests in the orb that stands where it is.
        orb->AskToSavePlace();
        ObjectAnim::PlayNewObjectAppear(orb, false);
    } else {
        const Ref<DrawnObject> made = LootOrb::CreateFromInstance(obj);
        OrbsOfObjectsWithoutACell().push_back(made);
        // The orb is listed before it is dropped, and occupied cells are not allowed for it, even
        // if the first drop did allow them.
        DropNear(made, moveType, false, allowStickyCells);
    }
    // Both branches end the object, whose contents now live in the orb. One that had not been
    // initialised on arrival goes at once, the other by the ordinary way.
    if (createdThisFrame)
        obj->DestroyDrawnObject_Immediate();
    else
        obj->DestroyDrawnObject();
}

void DropNear(Ref<DrawnObject> obj, ObjectPlacementMoveTypeID moveType, bool allowOccupiedCells,
              bool allowStickyCells) {
    // The object needs a definition, which is read here without a check.
    const MatchObjectDefinition& definition = *obj->Definition;
    if (definition.KeepAtBirthPoint)
        return;
    const Ref<Board> board = Board::Instance();
    const bool jumps = moveType == ObjectPlacementMoveTypeID::Jump;
    // Objects that need no cell never reach the orb: they get an empty point near their position
    // and don't occupy the grid.
    if (!definition.RequiresCellPlacement) {
        const Vec2 point = board->GetEmptyWorldPointNear(obj->Position2D());
        // A jump off the grid comes to rest at once, with no swoop to end.
        if (jumps) {
            obj->SetRootPosition(point);
            obj->AskToSavePlace();
        } else {
            obj->SwoopOffGridTo(point.x, point.y);
        }
        return;
    }
    // A drop onto a free place passes over those that the player cannot see; one made near its own spot does not.
    const std::optional<DropCover> cover = allowOccupiedCells ? std::nullopt : std::optional(DropCover::Now());
    const auto footprint = board->GetMetaCellNear(1, 1, true, -1, definition.WidthInTiles, definition.HeightInTiles,
                                                  CellProximitySearchTypeID::PreferCloser, obj->Position2D(),
                                                  CellAdjacencySearchTypeID::AllowAll, false, allowOccupiedCells,
                                                  allowStickyCells, cover ? &*cover : nullptr);
    // Nothing has been occupied or moved up to this point, so the object still stands at its old
    // position when the orb is chosen.
    if (!footprint) {
        GoIntoAnOrb(obj, moveType, allowStickyCells);
        return;
    }
    // The cell is taken before the object moves. During a swoop the place is thus already spoken
    // for, and a second drop looks elsewhere.
    obj->OccupyMetaCell(footprint);
    if (jumps)
        obj->SetRootPosition(footprint->Center);
    else
        obj->TrySwitchToSwooping();
}

Vec2 ScreenToWorld(float screenX, float screenY) {
    return SceneCameras::Board()->ScreenToWorldPoint({screenX, screenY}).XY();
}

} // namespace

Ref<SceneObject> Globals::CreateFromPrefab(const std::string& prefabName) {
    // In a tales event level the dungeon fog cloud has its own template. The swap sits here, so
    // that it holds for the overloads that take a position as well.
    const bool isTalesCloud =
        prefabName == "Fog_Cloud_Dungeon" && Board::Instance() && Board::Instance()->IsTalesEventLevel();
    return PrefabDB::InstantiatePrefab(PrefabDB::GetPrefab(isTalesCloud ? "Element_CDCloud_Level_Tales" : prefabName));
}

Ref<SceneObject> Globals::CreateFromPrefabAt(const std::string& prefabName, Vec3 position) {
    const Ref<SceneObject> object = CreateFromPrefab(prefabName);
    if (object)
        object->SetPosition(position);
    return object;
}

Ref<SceneObject> Globals::CreateFromPrefabAt(const std::string& prefabName, float x, float y, float z) {
    return CreateFromPrefabAt(prefabName, Vec3(x, y, z));
}

Ref<SceneObject> Globals::CreateFromPrefabAt(const std::string& prefabName, Vec3 position, float rotationDegrees) {
    const Ref<SceneObject> object = CreateFromPrefabAt(prefabName, position);
    // The plain overload stays silent about a missing template; this one reports it and still
    // returns none.
    if (object)
        object->SetRotation(rotationDegrees);
    else
        GuiManager::ErrorMessage("333 CreateFromPrefabAt error prefab ==null");
    return object;
}

Ref<SceneObject> Globals::CreateFromGameObject(Ref<SceneObject> original, Vec3 position) {
    // The message goes out before the empty return, so the caller has to handle none just as with
    // an unknown template name.
    if (!original) {
        GuiManager::ErrorMessage("Trying to create from a prefab that is null! Oh Noes! (Yes, you are passing in NULL "
                                 "to a Globals::Create call)");
        return {};
    }
    const Ref<SceneObject> copy = original->Clone({});
    copy->SetPosition(position);
    copy->SetRotation(0);
    return copy;
}

Ref<SceneObject> Globals::CreateNewRoot() {
    return SceneObject::Create(PrefabDB::kPrefabName_Root);
}

Ref<SceneObject> Globals::CreateParticlesOverUI(const std::string& particlesPrefabName,
                                                Ref<Widget> uiToCreateParticlesOver,
                                                Ref<SceneObject> parentParticlesTo) {
    const Ref<SceneObject> particles = CreateFromPrefabAt(particlesPrefabName, {}, k_particlesOverUIRotation);
    // The widget is used below without a check and must exist; a missing template ends the call
    // before that.
    if (!particles)
        return {};
    // A board object's template shown over the interface, such as a merge's flying point, is only a picture of it.
    if (const Ref<DrawnObject> picture = particles->GetComponentInChildren<DrawnObject>(true))
        picture->InitAsDrawOnly();
    particles->SetLayerRecursively(uiToCreateParticlesOver->Object()->Layer());
    // The parent comes before the local position and scale, which are relative to it. Set the
    // other way round, they would be measured against the old parent.
    particles->SetParent(parentParticlesTo ? parentParticlesTo : uiToCreateParticlesOver->Object());
    particles->SetLocalPosition({});
    // Effects are measured in world units.
    particles->SetLocalScale(Picture::kPixelsPerUnit);
    particles->AddComponent<Component_RenderQueueModifier>()->Init(uiToCreateParticlesOver,
                                                                   RenderQueueModifierID::FRONT);
    return particles;
}

Ref<SceneObject> Globals::CreateUIParticles(const std::string& particlePrefabName, Ref<SceneObject> uiToAttachTo) {
    // The position is the world point that corresponds to the widget, since the particles are not
    // made its child.
    const Ref<SceneObject> particles =
        CreateFromPrefabAt(particlePrefabName, GuiManager::GetUIParticleWorldSpacePositionOfGUI(uiToAttachTo));
    if (!particles)
        return {};
    // On the world's layer the world camera would draw them, at a point that means nothing to it. Effects are measured
    // in world units, and these stand beside the interface, not in it.
    particles->SetLayerRecursively(uiToAttachTo->Layer());
    particles->SetLocalScale(uiToAttachTo->WorldScale() * Picture::kPixelsPerUnit);
    // Nothing in the hierarchy ties the particles to the widget, so this component has to keep
    // them with it.
    particles->AddComponent<Component_FollowUITarget>()->Init(particles, uiToAttachTo);
    return particles;
}

void Globals::RemoveAllParticleSystemsFrom(Ref<SceneObject> object) {
    // The emitter's whole scene object is destroyed, along with whatever else is attached to it.
    for (const Ref<ParticleEmitter>& emitter : object->GetComponentsInChildren<ParticleEmitter>(true))
        Destroy(emitter->Object());
}

void Globals::RemoveShadows(Ref<DrawnObject> drawnObject) {
    // Starts from the root, so shadows elsewhere in the object's hierarchy are turned off too,
    // inactive ones included.
    for (const Ref<ShadowCompanion>& shadow : drawnObject->Root()->GetComponentsInChildren<ShadowCompanion>(true))
        shadow->TurnOffShadow();
}

Shared<LootTable> Globals::TryGetLoot(const std::string& lootName) {
    // An empty name means no loot and gives null, without creating a table for it.
    return lootName.empty() ? nullptr : LootTable::GetLoot_CreateIfNecessary(lootName);
}

void Globals::MoveDropToFreeMetaCell(Ref<DrawnObject> obj, ObjectPlacementMoveTypeID moveType, bool allowStickyCells) {
    DropNear(obj, moveType, false, allowStickyCells);
}

void Globals::MoveDropToNearMetaCell(Ref<DrawnObject> obj, ObjectPlacementMoveTypeID moveType, bool allowStickyCells) {
    DropNear(obj, moveType, true, allowStickyCells);
}

void Globals::SwoopDropToFreeMetaCell(Ref<DrawnObject> obj) {
    MoveDropToFreeMetaCell(obj, ObjectPlacementMoveTypeID::Swoop);
}

void Globals::JumpDropToFreeMetaCell(Ref<DrawnObject> obj) {
    MoveDropToFreeMetaCell(obj, ObjectPlacementMoveTypeID::Jump);
}

void Globals::SwoopDropToMetaCell(Ref<DrawnObject> obj, const Shared<MetaCell>& target, Vec2 startingPosition) {
    // Checked before the start position is set, so an object that keeps its birth point does not
    // jump to startingPosition either.
    if (obj->Definition->KeepAtBirthPoint)
        return;
    obj->SetRootPosition(startingPosition);
    // On the grid the target becomes the object's own cell; off the grid it serves as a point to
    // fly to, and the cell stays free.
    if (obj->Definition->RequiresCellPlacement) {
        obj->OccupyMetaCell(target);
        obj->TrySwitchToSwooping();
    } else {
        obj->SwoopOffGridTo(target->X(), target->Y());
    }
}

Ref<DrawnObject> Globals::MoveDropToFreeMetaCell_OrShoveIntoOrb(Ref<DrawnObject> obj, bool wasObjectCreatedThisFrame,
                                                                ObjectPlacementMoveTypeID moveType) {
    // Asked before the object is touched: when there is room, the object itself is dropped and
    // handed back.
    if (!Board::Instance()->BoardTooFullFor(obj->Definition)) {
        MoveDropToFreeMetaCell(obj, moveType);
        return obj;
    }
    // An object made in this frame has to be initialised before the orb is made from it. The
    // caller's flag decides this, so it must be true for a fresh object and false for one already
    // in play.
    if (wasObjectCreatedThisFrame)
        obj->MainInitialization();
    const Ref<DrawnObject> orb = LootOrb::CreateFromInstance(obj);
    MoveDropToFreeMetaCell(orb, moveType);
    if (wasObjectCreatedThisFrame)
        obj->DestroyDrawnObject_Immediate();
    else
        obj->DestroyDrawnObject();
    return orb;
}

Ref<DrawnObject> Globals::SwoopDropToFreeMetaCell_OrShoveIntoOrb(Ref<DrawnObject> obj, bool wasObjectCreatedThisFrame) {
    return MoveDropToFreeMetaCell_OrShoveIntoOrb(obj, wasObjectCreatedThisFrame, ObjectPlacementMoveTypeID::Swoop);
}

Ref<DrawnObject> Globals::JumpDropToFreeMetaCell_OrShoveIntoOrb(Ref<DrawnObject> obj, bool wasObjectCreatedThisFrame,
                                                                const std::string& particlesPrefab,
                                                                bool parentParticles, bool shakeCameraVerticalImpact) {
    // A jump finishes inside this call, so the position read below is the resting place and not
    // the starting point.
    const Ref<DrawnObject> dropped =
        MoveDropToFreeMetaCell_OrShoveIntoOrb(obj, wasObjectCreatedThisFrame, ObjectPlacementMoveTypeID::Jump);
    if (!particlesPrefab.empty()) {
        const auto particles =
            CreateFromPrefabAt(particlesPrefab, dropped->RootPosition() + Vec3(0, 0, DrawnObject::k_particleZPush));
        // The particles join the dropped object's parent and become its siblings, not its
        // children.
        if (particles && parentParticles)
            particles->SetParent(dropped->Object()->Parent());
    }
    if (shakeCameraVerticalImpact)
        Tween::ShakeCamera_VerticalImpact();
    return dropped;
}

void Globals::HandleCurrencyRemainderCreation(Vec2 startLocation, const std::string& remainderPrefab, int remainder) {
    // The check comes first because creating the object on a full board could give a loot orb
    // instead of the currency.
    if (Board::Instance()->BoardTooFullFor(remainderPrefab)) {
        LogVantelMessage(Format("Lost currency because board was too full to drop remainder! [ {0}, {1}]",
                                remainderPrefab, remainder));
        return;
    }
    const Ref<DrawnObject> object = DrawnObject::CreateAtPointAndSwoopToFreeCell(remainderPrefab, startLocation);
    if (!object) {
        GuiManager::ErrorMessage("Tried to create: " + remainderPrefab + " but got null back.");
        return;
    }
    // A remainder of 7 gives the object strength 7 and the label "x7". This happens only when the
    // created object is of the requested kind; with another kind the amount would be written onto
    // the wrong object.
    if (object->Definition->PrefabName == remainderPrefab) {
        object->SetStrength(remainder);
        object->SetLabel("x" + ToText(remainder));
        return;
    }
    if (object->HasCategory(CategoryID::LootOrbs))
        GuiManager::ErrorMessage(
            remainderPrefab +
            " Currency collection had a remainder, but when creating a remainder object, got a loot orb when we "
            "already checked for not having enough room, and tried to skip this case from happening.");
    else
        GuiManager::ErrorMessage(
            remainderPrefab +
            " collection had a remainder, but when creating a remainder object, got an unexpected type: " +
            object->Definition->PrefabName);
    // An object of the wrong kind is removed at once, after the message has named it.
    object->DestroyDrawnObject_Immediate(DeathReasonID::Error);
}

namespace {

// A player aims at a walking creature where it stood a moment before the press, so a press on the ground it has just
// left still takes hold of it. The moment is a player's reaction time.
Ref<DrawnObject> CreatureJustWalkedFrom(Vec2 point) {
    constexpr float kReactionSeconds = 0.3f;
    Ref<DrawnObject> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Monster>& creature : Monster::ActiveMonsters) {
        if (!creature || creature->Dead() || creature->InFog() || !creature->Object()->IsActiveInHierarchy() ||
            !creature->IsInASelectableState(true))
            continue;
        const Shared<BeingDefinition> definition = creature->BeingDef();
        // With a FastSpeed of 2 the reach is 0.6. A body from (0, 0) to (1, 1) then answers to
        // presses from (-0.6, -0.6) to (1.6, 1.6).
        const float reach = (definition ? definition->FastSpeed : 0) * kReactionSeconds;
        const Rect body = Globals::GetTotalColliderBounds(creature->Object()).ToRect();
        const Rect reached{body.min - Vec2(reach, reach), body.max + Vec2(reach, reach)};
        const float distance = Vec2::Distance(body.Center(), point);
        // A creature without a definition or speed has no reach and is passed over. Among several
        // candidates, the one whose body centre lies closest to the press is taken.
        if (reach > 0 && reached.Contains(point) && distance < nearestDistance) {
            nearest = creature;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A creature that stands on an object, such as a drop, hides it in part and walks on, while the object cannot step
// aside: a press on the object's own shape under a creature whose feet are in its cell means the object. The rest of
// the creature still takes a press.
Ref<DrawnObject> ObjectStoodOn(Ref<DrawnObject> creature, Vec2 point, const std::vector<Ref<Collider>>& hits) {
    const Ref<Board> board = PlayState::InLevelOrHome() ? Board::Instance() : nullptr;
    const Ref<Cell> pressed = board ? board->GetCell(point.x, point.y) : nullptr;
    // A fogged cell counts as empty, so that a press does not give away what the fog hides.
    const Ref<DrawnObject> occupant = pressed && !pressed->Fogged() ? pressed->Occupant() : nullptr;
    if (!occupant || occupant->Dead() || occupant->InFog())
        return {};
    const Ref<Cell> feet = board->GetCell(creature->X(), creature->Y());
    // The pressed cell and the cell under the feet may differ when the object covers several; what
    // matters is that the same occupant holds both.
    if (!feet || feet->Occupant() != occupant)
        return {};
    const bool onItsShape =
        Lists::Any(hits, [&](Ref<Collider> hit) { return hit->GetComponent<DrawnObject>() == occupant; });
    return onItsShape ? occupant : nullptr;
}

} // namespace

Ref<DrawnObject> Globals::GetObjectUnderScreenPoint(float screenX, float screenY) {
    const Vec2 point = ScreenToWorld(screenX, screenY);
    const std::vector<Ref<Collider>> hits = Collider::AllAt(point);
    // The first hit decides. Later ones serve just to tell whether the press also touched an
    // object under a creature.
    const Ref<Collider> hit = hits.empty() ? nullptr : hits.front();
    if (!hit) {
        const Ref<Cell> cell =
            PlayState::InLevelOrHome() && Board::Instance() ? Board::Instance()->GetCell(point.x, point.y) : nullptr;
        const Ref<DrawnObject> occupant = cell && !cell->Fogged() ? cell->Occupant() : nullptr;
        // With no collider at the point, the cell's occupant goes first, and a creature that has
        // just walked off is tried only when the cell gives nothing.
        return occupant ? occupant : CreatureJustWalkedFrom(point);
    }
    if (DebugSystem::PrintClickedObjects)
        GuiManager::ErrorMessage("Object clicked: " + hit->ObjectName());
    const Ref<DrawnObject> object = hit->GetComponent<DrawnObject>();
    // A dead or fogged object in front ends the search with none; the colliders behind it are not
    // tried.
    if (!object || object->Dead() || object->InFog())
        return {};
    // What a creature carries or is about to shoot stands for that creature.
    const auto isOutermost = [](Ref<DrawnObject> part) { return part->Root() && !part->Root()->Parent(); };
    // Climbs to the top of the hierarchy and looks there for the object whose own root has no
    // parent. For a carried item that is the carrier. When no such object is found, the item that
    // was hit stands for itself.
    const auto whole = Lists::Find(object->Object()->Root()->GetComponentsInChildren<DrawnObject>(), isOutermost);
    const Ref<DrawnObject> meant = whole && !isOutermost(object) ? whole : object;
    // Runs after the carried item has been traced to its creature, so a press on the load can also
    // mean the object underneath.
    if (meant->IsABeing())
        if (const Ref<DrawnObject> stoodOn = ObjectStoodOn(meant, point, hits))
            return stoodOn;
    return meant;
}

Ref<SceneObject> Globals::GetGameObjectUnderScreenPoint(float screenX, float screenY) {
    // Without a board camera a screen point has no place in the world, and the answer is none.
    const Ref<Collider> hit = SceneCameras::Board() ? Collider::FirstAt(ScreenToWorld(screenX, screenY)) : nullptr;
    return hit ? hit->Object() : nullptr;
}

std::vector<Ref<DrawnObject>> Globals::GetObjectsUnderWorldPoint(float worldX, float worldY, bool getDrawnTouchObject) {
    std::vector<Ref<DrawnObject>> objects;
    // One entry is added per matching collider and repeats are not removed, so callers that need
    // distinct objects must filter the list.
    for (const Ref<Collider>& hit : Collider::AllAt({worldX, worldY})) {
        const Ref<DrawnObject> object = hit->GetComponent<DrawnObject>();
        if (object && (object->Definition || (getDrawnTouchObject && object.As<DrawnTouchObject>())))
            objects.push_back(object);
    }
    return objects;
}

Vec3 Globals::GetScreenCenter_Screenpace() {
    return GuiManager::GetScreenCenterInScreenSpace();
}

Vec3 Globals::GetScreenCenter_WorldSpace() {
    return SceneCameras::Board()->ScreenToWorldPoint(GetScreenCenter_Screenpace());
}

void Globals::SetLocalScaleToXOnLargestSide(Ref<SceneObject> object, float largestSideTargetSize) {
    const Vec3 size = object->GetComponentInChildren<Renderer>()->WorldBounds().Size();
    // A flat or empty picture would make the division below meaningless, so the scale is simply
    // set to 1.
    if (size.x == 0 || size.y == 0) {
        object->SetLocalScale(1);
        return;
    }
    // The world bounds already include the current scale, so the factor multiplies it rather than
    // replacing it. A size of 2 by 4 with a target of 1 gives 0.25, and the object becomes 0.5 by
    // 1. The depth scale is kept, and the object needs a renderer in its hierarchy.
    const float factor = largestSideTargetSize / std::max(size.x, size.y);
    object->SetLocalScale(InfinityAndNaNCheck(object->LocalScale().Scaled({factor, factor, 1})));
}

Vec3 Globals::WideLevelBoundsCheck(const Shared<MatchObjectDefinition>& definition, Vec3 position) {
    const Ref<Board> board = Board::Instance();
    // Away from a level or home, or without a definition, there is nothing to measure against and
    // the position is trusted as given.
    if (!PlayState::InLevelOrHome() || !board || !definition)
        return position;
    // Objects that may drop far out are held to a cube reaching 9999 units each way from the
    // origin; the others must lie within the board's own wide bounds.
    const bool inBounds = definition->CanDropFarOutOfBounds
                              ? Bounds({}, Vec3::One() * 2 * k_sanePositionRange).Contains(position)
                              : board->InWideBounds_WorldSpace(position);
    return inBounds ? position : Vec3(board->GetRandomPointOnInternalGridJoint());
}

float Globals::DistanceBetween(Ref<SceneObject> obj1, Ref<SceneObject> obj2) {
    // Depth is left out, so two objects drawn at different z but on one spot are at distance 0.
    return Vec2::Distance(obj1->Position().XY(), obj2->Position().XY());
}

void Globals::SetSortingLayerOnAll(Ref<SceneObject> root, const std::string& sortingLayerName,
                                   SortOrderTransferTypeID sortOrderRemapType) {
    const auto sprites = root->GetComponentsInChildren<SpriteRenderer>(true);
    // Starting at 1 means that orders which already begin at 1 or higher are not shifted down by
    // the remap.
    int lowestOrder = 1;
    for (const Ref<SpriteRenderer>& sprite : sprites)
        lowestOrder = std::min<int>(lowestOrder, sprite->sortingOrder);
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        sprite->SetSortingLayer(sortingLayerName);
        if (sortOrderRemapType == SortOrderTransferTypeID::RemapTo1AsMinimum) {
            // Orders -2, 0 and 4 have the lowest value -2, so 3 is added and they become 1, 3 and
            // 7: the lowest ends at 1 and the gaps stay.
            sprite->sortingOrder += 1 - lowestOrder;
        } else if (sortOrderRemapType != SortOrderTransferTypeID::LeaveAlone) {
            // The order is turned into depth at 0.5 per step. An order of 4 moves the sprite by -2
            // in z with CollapseToZ and by 2 with the remaining type.
            const float direction = sortOrderRemapType == SortOrderTransferTypeID::CollapseToZ ? -1 : 1;
            const float depth = direction * sprite->sortingOrder * k_depthPerSortingOrder;
            // Cleared after the depth is computed from it. The order is then no longer counted
            // twice, and a second call adds no further depth.
            sprite->sortingOrder = 0;
            sprite->Object()->SetPosition(sprite->Object()->Position() + Vec3(0, 0, depth));
        }
    }
}
