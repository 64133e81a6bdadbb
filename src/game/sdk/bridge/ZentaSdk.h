/*
 * Gives static access to the SDK bridge and names the codes that its requests take. They are plain
 * ints, so the compiler cannot tell one group from another, and the same number means different
 * things in each.
 */
#pragma once

#include "game/sdk/bridge/ZentaSdkBase.h"

// The game's only road to the publisher's native SDK: `ZentaSdk::Instance()->Operation(...)`.
class ZentaSdk {
public:
    // Callers see only the base type; the platform class is chosen in the source file, so changing
    // it touches no caller.
    static Ref<ZentaSdkBase> Instance();

    // Milliseconds since 1970 on the local wall clock, not in UTC.
    static double GetCurrentTimeInMills();
    // An empty optional means that the asset could not be read, which differs from a file with no
    // text.
    static std::optional<std::string> LoadUserPackJsonFromFile();
    static std::string CalculateMD5Hash(const std::string& input) { return Digest::Md5Hex(input); }

    // What `GetConfig` can be asked for.
    static constexpr int CONFIG_KEY_APP_ID = 1;
    static constexpr int CONFIG_KEY_LEADER_BOARD_URL = 2;
    static constexpr int CONFIG_KEY_API_VERSION = 3;
    static constexpr int CONFIG_KEY_SCREEN_WIDTH = 4;
    static constexpr int CONFIG_KEY_SCREEN_HEIGHT = 5;
    static constexpr int CONFIG_KEY_LANGUAGE = 6;
    static constexpr int CONFIG_KEY_COUNTRY = 7;
    static constexpr int CONFIG_KEY_VERSION_CODE = 8;
    static constexpr int CONFIG_KEY_VERSION_NAME = 9;
    static constexpr int CONFIG_KEY_PACKAGE_NAME = 10;
    static constexpr int CONFIG_KEY_UUID = 11;

    // The numbers follow no grid order: the left and right middles are 8 and 9, so a position
    // cannot be computed from row and column.
    static constexpr int POS_BANNER_LEFT_TOP = 1;
    static constexpr int POS_BANNER_LEFT_BOTTOM = 2;
    static constexpr int POS_BANNER_MIDDLE_TOP = 3;
    static constexpr int POS_BANNER_MIDDLE_BOTTOM = 4;
    static constexpr int POS_BANNER_MIDDLE_MIDDLE = 5;
    static constexpr int POS_BANNER_RIGHT_TOP = 6;
    static constexpr int POS_BANNER_RIGHT_BOTTOM = 7;
    static constexpr int POS_BANNER_LEFT_MIDDLE = 8;
    static constexpr int POS_BANNER_RIGHT_MIDDLE = 9;

    // Bit flags.
    static constexpr int ANIMATE_BANNER_NONE = 0;
    // Combine with bitwise or: left with rotation is 4 | 16 = 20.
    static constexpr int ANIMATE_BANNER_TOP = 1;
    static constexpr int ANIMATE_BANNER_BOTTOM = 2;
    static constexpr int ANIMATE_BANNER_LEFT = 4;
    static constexpr int ANIMATE_BANNER_RIGHT = 8;
    static constexpr int ANIMATE_BANNER_ROTATION = 16;

    static constexpr int PAYMENT_RESULT_SUCCESS = 1;
    static constexpr int PAYMENT_RESULT_FAILS = 2;
    static constexpr int PAYMENT_RESULT_CANCEL = 3;

    // Not interchangeable with FullAdType, where 1 is back rather than an interstitial.
    static constexpr int ADTYPE_OTHER = -1;
    static constexpr int ADTYPE_INTERTITIAL = 1;
    static constexpr int ADTYPE_VIDEO = 2;
    static constexpr int ADTYPE_BANNER = 3;
    static constexpr int ADTYPE_ICON = 4;
    static constexpr int ADTYPE_NATIVE = 5;

    // Ad placement tags.
    static constexpr const char* M_START = "start";
    static constexpr const char* M_PAUSE = "pause";
    static constexpr const char* M_PASSLEVEL = "passlevel";
    static constexpr const char* M_PASSLEVEL_1 = "passlevel1";
    static constexpr const char* M_CUSTOM = "custom";
};
