#pragma once

// An object that a dialog pictures beside its text, such as an object definition of the world.
class FocalObject {
public:
    virtual ~FocalObject() = default;
    // The template that the dialog pictures.
    virtual const std::string& FocalPrefabName() const = 0;
    // A pictured creature stands still: its idle motion is stopped.
    virtual bool IsFocalCreature() const = 0;
};
