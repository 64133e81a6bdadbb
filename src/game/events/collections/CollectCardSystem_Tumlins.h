#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"

// TODO(cards): not built yet.

// The seasonal card collection.
class CollectCardSystem_Tumlins : public SingletonClass<CollectCardSystem_Tumlins> {
public:
    void InitCollectCardSystem(bool = false) {}
    bool CanShowIcon() const { return false; }
    bool NeedChangeCardPackageItem(const std::string&, std::string&) const { return false; }

    Action<int> levelUpAction;
};
