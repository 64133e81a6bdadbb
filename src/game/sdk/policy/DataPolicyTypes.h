#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace QuorvexGames::Module::Services::DataPolicy {

// The player's answer to personalized advertising.
enum class ConsentStatus { NO_RESPONSE = 0, ACCEPT = 1, DENY = 2 };

} // namespace QuorvexGames::Module::Services::DataPolicy

namespace QuorvexGames::Module::Services::DataPolicy::UI {

// The keys of the facts that a caller passes with a show request.
enum class DialogOptions {
    // bool: the consent dialog offers agree and decline instead of OK.
    SHOW_WITH_ALLOW_DENY = 0,
    // bool: the notice speaks to a player who played before the game joined the family.
    EXISTING_PLAYER_FIRST_TIME_AFTER_VorivTumlins = 1,
    // bool: the privacy settings leave out the change-consent button.
    SKIP_CONSENT = 2,
    // string: the address the code went to.
    CONFIRMATION_EMAIL = 3,
    // bool: the show-my-data dialog shows its e-mail error at once.
    SHOW_ENTER_EMAIL_ERROR = 4,
    // ConsentStatus.
    CONSENT_STATUS = 5,
    // bool: the error dialog speaks of the connection.
    CONNECTION_ERROR = 6,
};

using DialogOptionValue = std::variant<bool, std::string, ConsentStatus>;
using DialogOptionsMap = std::map<DialogOptions, DialogOptionValue>;
// A show request's options; the map may be absent.
using OptionalDialogOptions = std::optional<DialogOptionsMap>;

// The option's value, or none when the map or the key is absent. A value of another kind is the caller's mistake and
// throws.
template <class T>
std::optional<T> ReadOption(const OptionalDialogOptions& options, DialogOptions key) {
    if (!options)
        return std::nullopt;
    const auto found = options->find(key);
    if (found == options->end())
        return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    throw std::invalid_argument("The data-policy dialog option " + std::to_string(static_cast<int>(key)) +
                                " holds a value of another kind.");
}

} // namespace QuorvexGames::Module::Services::DataPolicy::UI
