#pragma once

// The price of a premium pass: real money through a store product, or gems.
struct PackRemoteConfigPriceInfo {
    bool isPay = true;
    int payID = 68;
    int gems = 900;

    bool operator==(const PackRemoteConfigPriceInfo&) const = default;
};
