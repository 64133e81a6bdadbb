cmake_policy(VERSION 3.25)

# Values that a release may want to change: cmake -DTUMLINS_<NAME>=... Each becomes a constant of "BuildSettings.h".
set(build_settings "")
macro(build_setting name constant default help)
    set(TUMLINS_${name} "${default}" CACHE STRING "${help}")
    string(APPEND build_settings "// ${help}\ninline constexpr char ${constant}[] = R\"~(${TUMLINS_${name}})~\";\n")
endmacro()

build_setting(VERSION kVersion "2.0.0" "The version that the game reports")
build_setting(CONTENT_DIR kContentFolder "${PROJECT_SOURCE_DIR}/content" "Where the game looks for its content")
build_setting(CHAT_DATABASE_URL kChatDatabaseUrl "https://chat.example.invalid/" "The root of the club chat database")
build_setting(CONTACT_FORM_URL kContactFormUrl "https://support.example.invalid/contact" "The contact form")
build_setting(STORE_ID kStoreId "voriv-tumlins" "The name under which stores know the game")
build_setting(SUPPORT_POLL_URL kSupportPollUrl "https://support.example.invalid/" "Where replies from support are polled")
build_setting(SAVE_CIPHER_KEY kSaveCipherKey "qw.t.brisk_418" "The key of the save rows; a save needs the key that wrote it")
build_setting(ASSET_BASE_ADDRESS kAssetBaseUrl "https://pictures.vorivtumlins.invalid/" "Where pictures are downloaded from, ending with a slash")
build_setting(RATING_FEEDBACK_URL kRatingFeedbackUrl "" "The HTTPS address that takes the rating feedback")
build_setting(PROMOTION_PICTURE_FOLDER kPromotionPictureFolder "" "The publisher's picture folder for the SDK's own promotion, without a closing slash")
build_setting(CROSS_PROMOTION_APPS_URL kCrossPromotionAppsUrl "" "The address that lists the apps of the SDK's cross-promotion advertisement")
build_setting(PUSH_APP_ID kPushAppId "" "The push service's application id")
build_setting(LEGACY_CHAT_URL kLegacyChatUrl "" "The older chat database, on which a club channel id without a slash is a league's")
build_setting(CHAT_SAMPLE_URL kChatSampleUrl "" "The chat database of the chat sample")
build_setting(PUSH_PROJECT_NUMBER kPushProjectNumber "" "The push service's sender id")
build_setting(INVITE_DATA_URL kInviteDataUrl "" "The HTTPS address that gives the invite data of an installation")
build_setting(INVITE_NOTIFY_URL kInviteNotifyUrl "" "The HTTPS address that tells an inviter of an invitee")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/BuildSettings.h"
     CONTENT "#pragma once\n\nnamespace BuildSettings {\n@build_settings@}\n" @ONLY)
