#pragma once

#include "platform/NativeMethods.h"
#include "platform/device/Screens.h"

namespace Platform {

// Adds the methods that describe the device, show small dialogs and open links, and says so where a phone's
// feature has no counterpart here.
void AddDesktopMethods(NativeMethods& methods, Screens& screens, const std::string& deviceId);

} // namespace Platform
