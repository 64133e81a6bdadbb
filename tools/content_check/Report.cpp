/*
 * Uses the full line, place included, as the key that drops repeats.
 */
#include "Report.h"

#include <iostream>

void Report::Add(const Place& place, const std::string& message) {
    const auto [line, isNew] = m_lines.insert(place.ToString() + ": " + message);
    if (isNew) {
        std::cout << *line << '\n';
    }
}
