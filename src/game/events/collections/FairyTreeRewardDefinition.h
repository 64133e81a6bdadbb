#pragma once

// TODO(tree): not built yet.

// What each tier of the tree pays.
class FairyTreeRewardDefinition {
public:
    static void LoadSheet() {}
};
