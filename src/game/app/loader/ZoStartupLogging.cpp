/*
 * Passes start-up messages on to the labels of the splash screen. The loader is looked up on each
 * call, and a message that finds none is dropped.
 */
#include "game/app/loader/ZoStartupLogging.h"

#include "game/app/loader/GameLoader.h"
#include "game/core/services/ZoServices.h"

// The comma expression gives the macro a value, true, after the registration.
AT_START_UP((ZoServices::SetStartupLoggingMaker([]() -> Shared<IStartupLogging> {
                 return MakeShared<ZoStartupLogging>();
             }),
             true));

void ZoStartupLogging::DisplayUserId(const std::string& userId) {
    if (const auto loader = GameLoader::Instance())
        loader->UserIdLabel->SetText(userId);
}

void ZoStartupLogging::DisplayAppVersion(const std::string& version) {
    if (const auto loader = GameLoader::Instance())
        loader->VersionLabel->SetText(version);
}

void ZoStartupLogging::Log(const std::string& message) {
    if (const auto loader = GameLoader::Instance())
        loader->LogLabel->SetText(message);
}
