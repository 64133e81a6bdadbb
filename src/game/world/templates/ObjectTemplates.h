#pragma once

class DrawnObject;

// Builds the templates of world objects from the rows of content/templates/objects/*.csv (see docs/world-objects.md):
//
//     root -+- Shadow
//           +- PosAnimTarget - the object (components, collider) - Body (picture) - parts
//
// The features whose objects the rows describe say here what a kind, a part's role or a point's name adds; they
// register while statics are initialised, as component classes do.
namespace ObjectTemplates {

// The object component of a row's kind, in place of a plain drawn object.
using KindAdder = Ref<DrawnObject> (*)(SceneObject& self);
// What a part or a point given by name is for on the object it was built on.
using PieceUser = void (*)(SceneObject& self, Ref<SceneObject> piece);

// A kind that hovers draws above everything that stands in a cell.
bool RegisterKind(const std::string& kind, KindAdder add, bool hovers);
bool RegisterPartRole(const std::string& role, PieceUser use);
bool RegisterPoint(const std::string& name, PieceUser use);
// An object that carries a component of this class draws among the particles.
bool RegisterParticleComponent(const std::string& className);

// The main picture of a template; none for a name without a row.
Picture PictureOf(const std::string& name);

} // namespace ObjectTemplates
