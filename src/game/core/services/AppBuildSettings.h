#pragma once

// Values that belong to the accounts of whoever ships the game. A build sets them with compile definitions; the
// defaults are placeholders of the right form, and no address is built in.
#ifndef TUMLINS_SHARED_SECRET
#define TUMLINS_SHARED_SECRET "0000000000000000000000000000000000000000000000000000000000000"
#endif
#ifndef TUMLINS_CONSENT_HASH_SECRET
#define TUMLINS_CONSENT_HASH_SECRET "00000000000000000000000000000000"
#endif
#ifndef TUMLINS_ATTRIBUTION_APP_TOKEN
#define TUMLINS_ATTRIBUTION_APP_TOKEN "000000000000"
#endif
#ifndef TUMLINS_ATTRIBUTION_REVENUE_TOKEN
#define TUMLINS_ATTRIBUTION_REVENUE_TOKEN "000000"
#endif
// "milestone=token" pairs, separated by ";".
#ifndef TUMLINS_ATTRIBUTION_EVENT_TOKENS
#define TUMLINS_ATTRIBUTION_EVENT_TOKENS ""
#endif
#ifndef TUMLINS_SOCIAL_PAGE_URL
#define TUMLINS_SOCIAL_PAGE_URL ""
#endif
#ifndef TUMLINS_YOUTUBE_PAGE_URL
#define TUMLINS_YOUTUBE_PAGE_URL ""
#endif
#ifndef TUMLINS_FACEBOOK_PAGE_URL
#define TUMLINS_FACEBOOK_PAGE_URL ""
#endif
#ifndef TUMLINS_INS_PAGE_URL
#define TUMLINS_INS_PAGE_URL ""
#endif
#ifndef TUMLINS_TIKTOK_PAGE_URL
#define TUMLINS_TIKTOK_PAGE_URL ""
#endif
#ifndef TUMLINS_X_PAGE_URL
#define TUMLINS_X_PAGE_URL ""
#endif
#ifndef TUMLINS_SHARE_PAGE_URL
#define TUMLINS_SHARE_PAGE_URL ""
#endif
#ifndef TUMLINS_DELETE_ACCOUNT_URL
#define TUMLINS_DELETE_ACCOUNT_URL ""
#endif
#ifndef TUMLINS_PRIVACY_POLICY_URL
#define TUMLINS_PRIVACY_POLICY_URL ""
#endif
// The survey that the come-back gift offers; empty hides its button.
#ifndef TUMLINS_QUESTIONNAIRE_URL
#define TUMLINS_QUESTIONNAIRE_URL ""
#endif
#ifndef TUMLINS_DEVELOPMENT_BUILD
#define TUMLINS_DEVELOPMENT_BUILD false
#endif

struct AppBuildSettings {
    static constexpr char kSharedSecret[] = TUMLINS_SHARED_SECRET;
    static constexpr char kConsentHashSecret[] = TUMLINS_CONSENT_HASH_SECRET;
    static constexpr char kAttributionAppToken[] = TUMLINS_ATTRIBUTION_APP_TOKEN;
    static constexpr char kAttributionRevenueToken[] = TUMLINS_ATTRIBUTION_REVENUE_TOKEN;
    static constexpr char kAttributionEventTokens[] = TUMLINS_ATTRIBUTION_EVENT_TOKENS;
    static constexpr char kSocialPageUrl[] = TUMLINS_SOCIAL_PAGE_URL;
    static constexpr char kYoutubePageUrl[] = TUMLINS_YOUTUBE_PAGE_URL;
    static constexpr char kFacebookPageUrl[] = TUMLINS_FACEBOOK_PAGE_URL;
    static constexpr char kInsPageUrl[] = TUMLINS_INS_PAGE_URL;
    static constexpr char kTiktokPageUrl[] = TUMLINS_TIKTOK_PAGE_URL;
    static constexpr char kXPageUrl[] = TUMLINS_X_PAGE_URL;
    static constexpr char kSharePageUrl[] = TUMLINS_SHARE_PAGE_URL;
    static constexpr char kDeleteAccountUrl[] = TUMLINS_DELETE_ACCOUNT_URL;
    static constexpr char kPrivacyPolicyUrl[] = TUMLINS_PRIVACY_POLICY_URL;
    static constexpr char kQuestionnaireUrl[] = TUMLINS_QUESTIONNAIRE_URL;
    // Shows the start-up step on the loader screen, and checks level names.
    static constexpr bool kDevelopmentBuild = TUMLINS_DEVELOPMENT_BUILD;
};
