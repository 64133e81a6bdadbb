#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"

// TODO(promotion): not built yet.

// Starts the SDK's promotion of other games.
class DrennicSystem : public SingletonClass<DrennicSystem> {
public:
    static void Init() {}
};

// The timed event that promotes another game.
class Activity_CrossPromotion : public SingletonClass<Activity_CrossPromotion> {
public:
    static bool HasPromotion() { return false; }
    static std::string GetCrossPromoteIconUrl(const std::string& /*package*/) { return ""; }
    bool IsReady() const { return false; }

    std::string PackageID;
    DateTime EndDate;
};

// Opens the promotion's panel.
class UIPanelData_CrossPromotion : public ModalDialogDefinition {
public:
    UIPanelData_CrossPromotion(const std::string& /*package*/, UIShowLayer)
        : ModalDialogDefinition("Kivo/UIPanel_CrossPromotion") {}
};
