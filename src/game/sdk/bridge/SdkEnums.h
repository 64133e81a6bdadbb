/*
 * Names the integer codes for ads, payments, sign-in events, notifications and network state, with
 * each number written out so that reordering names cannot change it.
 */
#pragma once

NAMED_ENUM(FullAdType, once = 0, back = 1, flash = 2, settle = 3, none = 4);

/* The first three numbers equal the PAYMENT_RESULT constants of ZentaSdk. */
NAMED_ENUM(PaymentResult, Success = 1, Failed = 2, Cancel = 3, PaymentSystemError = 4, PaymentSystemValid = 5);

NAMED_ENUM(AdEventType, FullAdLoadCompleted = 1, FullAdLoadFailed = 2, RewardAdLoadFailed = 3,
           RewardAdLoadCompleted = 4, RewardAdShown = 5, RewardAdShowFinished = 6, RewardAdShowFailed = 7,
           RewardAdClosed = 8, RewardAdClicked = 9, FullAdClosed = 10, FullAdShown = 11, FullAdClicked = 12,
           BannerAdClicked = 13, CrossAdClicked = 14, AdLoadCompleted = 15, AdLoadFailed = 16, AdShown = 17,
           AdClosed = 18, AdClicked = 19, IconAdClicked = 20, NativeAdClicked = 21);

NAMED_ENUM(GoogleEventType, SilentLoginSuccess = 0, SilentLoginFailed = 1, LoginSuccess = 2, LoginFailed = 3,
           LogoutSuccess = 4, LogoutFailed = 5, UpdateLeaderBoardSuccess = 6, UpdateLeaderBoardFailed = 7,
           UpdateAchievementSuccess = 8, UpdateAchievementFailed = 9);

/* A raw code needs its own enum to be read: LoginSuccess is 1 here but 2 in GoogleEventType. */
NAMED_ENUM(SnsEventType, LoginSuccess = 1, LoginFailed = 2, InviteSuccess = 3, InviteFailed = 4, ChallengeSuccess = 5,
           ChallengeFailed = 6, LikeSuccess = 7, LikeFailed = 8, ShareSuccess = 9, ShareFailed = 10, ShareCancel = 11);

NAMED_ENUM(LocalPushType, NoCycle = 0, YearCycle = 4, MonthCycle = 8, DayCycle = 16, HourCycle = 32, MinuteCycle = 64,
           SecondCycle = 128, WeekDayCycle = 512, WeekDayOrDinalCycle = 1024);

/* Everything above zero is reachable; 3 does not say by which kind of connection, and -1 keeps
   unknown apart from unreachable. */
NAMED_ENUM(NetworkStatus, StatusUnknown = -1, StatusNotReachable = 0, StatusReachableViaWWAN = 1,
           StatusReachableViaWiFi = 2, StatusReachable = 3);
