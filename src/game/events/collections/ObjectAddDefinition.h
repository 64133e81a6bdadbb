#pragma once

// What one kind of object is worth to the Tumlins tree.
class ObjectAddDefinition {
public:
    static constexpr const char* k_DataResourceFileName = "Object_Definitions_Add";
    static constexpr const char* kRemoteKey = "object_definitions_add";

    // The built-in table, then the remote rows over it.
    static void LoadSheet();

    std::string prefabName;
    int upgradeScore = 0;

    // By the template name of the object's definition, in table order.
    static inline OrderedMap<std::string, Shared<ObjectAddDefinition>> Definitions;
};
