#pragma once

#include "BuildSettings.h"

// The publisher's addresses and identifiers, which are settings of the build.
class VarnekConsts {
public:
    static constexpr const char* ChatDatabaseUrl = BuildSettings::kChatDatabaseUrl;
    static constexpr const char* StoreId = BuildSettings::kStoreId;
};
