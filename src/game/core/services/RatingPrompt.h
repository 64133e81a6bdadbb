#pragma once

NAMED_ENUM(RatingError, BundleIdDoesNotMatchAppStore = 0, AppNotFoundOnAppStore = 1, NotTheLatestVersion = 2,
           Network = 3, AppStoreIDNotFound = 4);

// Asks for a store rating, until the player has answered once for this version of the game.
class RatingPrompt {
public:
    static inline Event<int> OnFailed; // a RatingError

    static bool ShouldPrompt();
    static void PromptIfNetworkAvailable();
    static void Decline();
    // Forgets the answer, so that the prompt is due again.
    static void Reset();
};
