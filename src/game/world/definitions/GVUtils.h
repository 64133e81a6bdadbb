#pragma once

class DrawnObject;

// Small tests on world objects that the chest code shares.
class GVUtils {
public:
    static void InitStatValues() {}
    static bool IsGemLockedChest(Ref<DrawnObject> drawnObject);
};
