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

// Opens card packs, by name and count.
class OpenCollectPackage : public UIPanelDataBase {
public:
    explicit OpenCollectPackage(OrderedMap<std::string, int> packages)
        : UIPanelDataBase("Kivo/CollectCard/UIPanel_OpenCollectPackage", UIShowLayer::Popup),
          PackageDict(std::move(packages)) {}
    OpenCollectPackage(const std::string& packageName, int cardCount)
        : OpenCollectPackage(OrderedMap<std::string, int>{{packageName, cardCount}}) {}

    OrderedMap<std::string, int> PackageDict;
};
