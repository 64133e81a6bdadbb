#pragma once

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

// Under the address sanitizer, looks for leaks now instead of at exit. Definitions refer to one another in circles and
// live as long as their tables; once the static tables are destroyed, they would all look lost.
inline void CheckForLeaks() {
#if __has_feature(address_sanitizer)
    __lsan_do_leak_check();
#endif
}
