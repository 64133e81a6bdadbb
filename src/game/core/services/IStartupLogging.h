#pragma once

#include "game/core/module/IService.h"

// Where start-up code writes diagnostics for the player to see.
class IStartupLogging : public virtual IService {
public:
    virtual void DisplayUserId(const std::string& userId) = 0;
    virtual void DisplayAppVersion(const std::string& version) = 0;
    virtual void Log(const std::string& message) = 0;
};
