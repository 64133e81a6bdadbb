#pragma once

#include "platform/NativeMethods.h"

namespace Platform {

class Calendar;

// The remote configuration: the members of all the objects in content/remote/values, under the values that the
// calendar schedules, under those that a script set.
class RemoteValues {
public:
    RemoteValues(NativeMethods& methods, const Calendar& calendar);

    // For this run only. The game is told that new values have arrived.
    void Override(const std::string& key, const std::string& value);
    std::string Value(const std::string& key) const;

private:
    const Calendar& m_calendar;
    OrderedMap<std::string, std::string> m_values;
    OrderedMap<std::string, std::string> m_overrides;
};

} // namespace Platform
