#pragma once

#include "game/core/data/ObjectFacts.h"
#include "game/presentation/animation/PosedObject.h"

// A world object that an icon pictures in a panel. The world's objects are such; the icon and the panels ask them
// what they must know to fit, still, describe and clear the picture.
class PicturedObject : public PosedObject {
public:
    virtual std::string PicturedPrefabName() const = 0;
    // What the information window shows of the object.
    virtual ObjectFacts PicturedFacts() const = 0;
    virtual bool IsPicturedCreature() const = 0;
    // Whether the object still stands as an icon rather than on the board.
    virtual bool StandsAsIcon() const = 0;
    // The node under the root that carries the picture, which the icon centres and punches.
    virtual Ref<SceneObject> PictureAnchor() const = 0;
    // The object's place in its chain, from 0 to 1; 1 for an object of no chain.
    virtual float ChainPlace() const = 0;
    virtual void DestroyPicture() = 0;
};
