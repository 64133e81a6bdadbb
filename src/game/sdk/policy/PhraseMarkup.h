#pragma once

#include <string>

// The markup that the data-policy texts share: grey body text and blue, bold links.
namespace QuorvexGames::Module::Services::DataPolicy::Localization::Markup {

inline std::string Grey(const std::string& text) {
    return "<color=#91959D>" + text + "</color>";
}

inline std::string Link(const char* id, const std::string& label) {
    return std::string("<color=#1078FC><b><link=\"") + id + "\">" + label + "</link></b></color>";
}

inline std::string Tos(const std::string& label) {
    return Link("tosLink", label);
}

inline std::string Privacy(const std::string& label) {
    return Link("privacyPolicyLink", label);
}

inline std::string LegalAds(const std::string& label) {
    return Link("legalAds", label);
}

} // namespace QuorvexGames::Module::Services::DataPolicy::Localization::Markup
