/*
 * Remembers the game version for which the player last answered, and treats the prompt as due
 * whenever the running version differs.
 */
#include "game/core/services/RatingPrompt.h"

#include "game/sdk/bridge/ZentaSdk.h"

namespace {
constexpr char kRatingAnsweredVersionKey[] = "Rating_AnsweredVersion";
} // namespace

bool RatingPrompt::ShouldPrompt() {
    // An answer stored for 1.2 silences the prompt in 1.2, and it is due again in 1.3.
    return Preferences::GetString(kRatingAnsweredVersionKey) != Application::Version();
}

void RatingPrompt::PromptIfNetworkAvailable() {
    // Offline, nothing is stored, so the prompt stays due for a later try.
    if (!ZentaSdk::Instance()->IsNetworkConnected()) {
        OnFailed.Raise(static_cast<int>(RatingError::Network));
        return;
    }
    Preferences::SetString(kRatingAnsweredVersionKey, Application::Version());
    ZentaSdk::Instance()->Rate();
}

void RatingPrompt::Reset() {
    Preferences::DeleteKey(kRatingAnsweredVersionKey);
}

void RatingPrompt::Decline() {
    Preferences::SetString(kRatingAnsweredVersionKey, Application::Version());
}
