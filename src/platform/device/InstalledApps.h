#pragma once

#include "platform/Database.h"
#include "platform/NativeMethods.h"
#include "platform/device/Screens.h"

namespace Platform {

// The other applications on the device, as far as the game may ask: the packages that the player installed from a
// promotion's sheet, or a script with `sdk install`, kept in the device file. Nothing is downloaded: installing only
// records the package.
class InstalledApps {
public:
    InstalledApps(Database& device, Screens& screens, NativeMethods& methods);

    bool IsInstalled(const std::string& package);
    void Install(const std::string& package);
    void Uninstall(const std::string& package);

private:
    // A sheet naming the package, with Install, Open link when there is one, and Cancel.
    void OfferApp(const std::string& package, const std::string& url);

    Database& m_device;
    Screens& m_screens;
};

} // namespace Platform
