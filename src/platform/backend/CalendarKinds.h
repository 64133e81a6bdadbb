#pragma once

// The kinds of row that content/remote/calendar.csv may hold: each its name, and the folder under content/remote/ that
// holds its templates. A kind is served by the writer `Platform::CalendarKind_<name>`, defined beside the feature that
// reads it. To add a kind, add its line here and write that function.
#define CALENDAR_KINDS(KIND)                                                                                           \
    KIND(live, "documents/configs")                                                                                    \
    KIND(newbie, "documents/configs")                                                                                  \
    KIND(score, "documents/configs")                                                                                   \
    KIND(salon, "documents/configs")                                                                                   \
    KIND(dated, "documents/configs")                                                                                   \
    KIND(value, "windows")
