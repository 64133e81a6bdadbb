#pragma once

#include "platform/NativeMethods.h"

namespace Platform {

// The remote configuration: the members of all the objects in content/remote/values.
class RemoteValues {
public:
    explicit RemoteValues(NativeMethods& methods);

    // For this run only. The game is told that new values have arrived.
    void Override(const std::string& key, const std::string& value);

private:
    OrderedMap<std::string, std::string> m_values;
};

} // namespace Platform
