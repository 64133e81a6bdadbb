/*
 * Decides whether a pretended request runs, and turns an `Error` thrown by its work into a call to
 * `failed`, all before `Request` returns.
 */
#include "platform/Network.h"

namespace Platform {

void Network::Request(const std::vector<std::string>& names, const Action<>& work,
                      const Action<const std::string&>& failed) {
    if (!isOnline)
        return failed("offline");
    // A matched name is taken out, so the mark is used up; an offline request leaves it waiting.
    if (Lists::Any(names, [this](const std::string& name) { return Lists::Remove(m_doomed, name); }))
        return failed("unavailable");
    try {
        work();
    } catch (const Error& error) {
        // A failure's report is cut at this character.
        failed(Text::Replace(error.what(), '|', '/'));
    }
}

bool Network::LosesAnswer(const std::vector<std::string>& names) {
    return Lists::Any(names, [this](const std::string& name) { return Lists::Remove(m_lost, name); });
}

} // namespace Platform
