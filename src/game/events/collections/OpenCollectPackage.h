#pragma once

#include "game/ui/framework/UIPanelDataBase.h"

// Opens card packs, by name and count, in the order of the map.
class OpenCollectPackage : public UIPanelDataBase {
public:
    explicit OpenCollectPackage(OrderedMap<std::string, int> packages)
        : UIPanelDataBase("Kivo/CollectCard/UIPanel_OpenCollectPackage", UIShowLayer::Popup),
          PackageDict(std::move(packages)) {}
    OpenCollectPackage(const std::string& packageName, int cardCount)
        : OpenCollectPackage(OrderedMap<std::string, int>{{packageName, cardCount}}) {}

    OrderedMap<std::string, int> PackageDict;
};
