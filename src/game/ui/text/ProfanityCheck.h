#pragma once

// Decides whether a text that the player typed may be used.
class ProfanityCheck {
public:
    // Lower case, with digits and signs read as the letters they imitate; only a to z, blanks and hyphens remain.
    static std::string GetReducedInput(const std::string& input);
    // For names: finds blocked words anywhere inside.
    static bool IsProfane(const std::string& input);
    // For club texts: matches whole words only.
    static bool IsLimitChat(const std::string& input);
    static void ShowNameNotAllowedModal(const std::string& input, Action<> callback = {});
};
