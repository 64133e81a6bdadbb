#pragma once

#include "game/core/data/ObjectFacts.h"

// An object that a dialog or a row of a list pictures beside its text, such as an object definition of the world.
class FocalObject {
public:
    virtual ~FocalObject() = default;
    // The template that the dialog pictures.
    virtual const std::string& FocalPrefabName() const = 0;
    // A pictured creature stands still: its idle motion is stopped.
    virtual bool IsFocalCreature() const = 0;
    // Its name, level and short description.
    virtual ObjectFacts FocalFacts() const = 0;
    // Writes its name and its rarity's name into the labels in the rarity's colours; an object without a rarity
    // leaves them as they are.
    virtual void FormatRarityLabels(const Ref<Label>& name, const Ref<Label>& rarity) const = 0;
};
