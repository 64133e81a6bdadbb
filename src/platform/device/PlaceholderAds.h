#pragma once

#include "platform/NativeMethods.h"
#include "platform/Network.h"
#include "platform/device/Screens.h"

namespace Platform {

// With `None`, no ad is loaded.
NAMED_ENUM(AdOutcome, Ask, Finish, Close, None);

// Shows a sheet where a full-screen ad would play. Finishing a rewarded one sends one reward, then the close.
class PlaceholderAds {
public:
    PlaceholderAds(Network& network, Screens& screens, NativeMethods& methods);

    void SetOutcome(AdOutcome outcome);

private:
    bool IsLoaded() const { return m_network.isOnline && m_outcome != AdOutcome::None; }
    void Show(const std::string& placement, std::optional<int> rewardId);

    Network& m_network;
    Screens& m_screens;
    AdOutcome m_outcome = AdOutcome::Ask;
};

} // namespace Platform
