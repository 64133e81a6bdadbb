#pragma once

// TODO(tree): not built yet.

// What each object is worth to the tree.
class ObjectAddDefinition {
public:
    static void LoadSheet() {}

    static inline OrderedMap<std::string, Shared<ObjectAddDefinition>> Definitions;
};
