#pragma once

#include "game/core/module/AbstractService.h"
#include "game/core/services/IStartupLogging.h"

// Writes them on the loader screen, for as long as that shows.
class ZoStartupLogging : public AbstractService, public IStartupLogging {
public:
    void DisplayUserId(const std::string& userId) override;
    void DisplayAppVersion(const std::string& version) override;
    void Log(const std::string& message) override;
};
