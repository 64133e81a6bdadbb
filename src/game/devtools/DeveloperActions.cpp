#include "game/devtools/DeveloperActions.h"

#include "game/devtools/ZoSyncObject_TestBehaviour.h"

const std::vector<ConsoleMethod>& DeveloperActions::Methods() {
    using ConsoleMethods::Make;
    static const std::vector<ConsoleMethod> methods = {
        Make("RunSelfTests", &DeveloperActions::RunSelfTests),
    };
    return methods;
}

void DeveloperActions::RunSelfTests() {
    constexpr const char* kName = "ZoSyncObject_TestBehaviour";
    if (const Ref<SceneObject> earlier = Scenes::Find(kName))
        Destroy(earlier);
    SceneObject::Create(kName)->AddComponent<ZoSyncObject_TestBehaviour>();
}
