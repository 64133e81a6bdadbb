#pragma once

// Builds the templates of world objects from the rows of content/templates/objects/*.csv (see docs/world-objects.md):
//
//     root -+- Shadow
//           +- PosAnimTarget - the object (components, collider) - Body (picture) - parts
namespace ObjectTemplates {

// The main picture of a template; none for a name without a row.
Picture PictureOf(const std::string& name);

} // namespace ObjectTemplates
