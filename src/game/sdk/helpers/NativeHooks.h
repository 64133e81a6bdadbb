#pragma once

// Where a build with native ads would take their presses.
class NativeAdClickHandler : public Component {
public:
    void OnPress(bool) override {}
};

// Where a build would ask the store for a review, other than through the bridge's `InAppReview`.
class NativeReviewRequest {
public:
    static void RequestReview() {}
};
