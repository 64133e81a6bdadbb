#pragma once

// TODO(ads): not built yet.

// The chest room's free chest.
class UI_ChestRoom_Item_AD {
public:
    static inline bool isInitData = false;
};
