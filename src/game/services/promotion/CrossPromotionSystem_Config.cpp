#include "game/services/promotion/CrossPromotionSystem.h"

#include "BuildSettings.h"

namespace Oxa::CrossPromotion {

// The publisher's apps as the SDK ships them, with the picture folder of the build. Trailing commas are part of the
// text and are read.
const std::string& CrossPromotionSystem::BuiltInConfiguration() {
    static const std::string text =
        Text::Replace(R"json({
  "app_info": [
    {
      "android": "voriv-tumlins",
      "ios": "6100000000",
      "orientation": "v",
      "name": "name_tumlins",
      "promotion_url": "https://example.invalid/vorivtumlins",
      "resume_promotion": {
        "bottom": "DrennicUI_ResumePromotion_BottomItem_Tumlins",
        "bottom_desc": "",
      },
      "more_game": {
        "bg": "voriv-tumlins.jpg",
        "icon": "icon_voriv-tumlins.png",
        "banner": "banner_voriv-tumlins.png",
      },
    },
    {
      "android": "invalid.example.puddlehop",
      "ios": "6100000001",
      "orientation": "v",
      "name": "name_puddlehop",
      "promotion_url": "https://example.invalid/puddlehop",
      "resume_promotion": {
        "bottom": "DrennicUI_ResumePromotion_BottomItem_PuddleHop",
        "bottom_desc": "",
      },
      "more_game": {
        "bg": "invalid.example.puddlehop.jpg",
        "icon": "icon_invalid.example.puddlehop.png",
        "banner": "banner_invalid.example.puddlehop.png",
      },
    },
    {
      "android": "invalid.example.lanternlane",
      "ios": "6100000002",
      "orientation": "h",
      "name": "name_lanternlane",
      "promotion_url": "https://example.invalid/lanternlane",
      "resume_promotion": {
        "bottom": "DrennicUI_ResumePromotion_BottomItem_LanternLane",
        "bottom_desc": "",
      },
      "more_game": {
        "bg": "invalid.example.lanternlane.jpg",
        "icon": "icon_invalid.example.lanternlane.png",
        "banner": "banner_invalid.example.lanternlane.png",
      },
    },
    {
      "android": "invalid.example.pebblepost",
      "ios": "6100000003",
      "orientation": "v",
      "name": "name_pebblepost",
      "promotion_url": "https://example.invalid/pebblepost",
      "resume_promotion": {
        "bottom": "DrennicUI_ResumePromotion_BottomItem_PebblePost",
        "bottom_desc": "",
      },
      "more_game": {
        "bg": "invalid.example.pebblepost.jpg",
        "icon": "icon_invalid.example.pebblepost.png",
        "banner": "banner_invalid.example.pebblepost.png",
      },
    },
    {
      "android": "invalid.example.mossmaze",
      "ios": "",
      "orientation": "h",
      "name": "name_mossmaze",
      "promotion_url": "https://example.invalid/mossmaze",
      "resume_promotion": {
        "bottom": "DrennicUI_ResumePromotion_BottomItem_MossMaze",
        "bottom_desc": "",
      },
      "more_game": {
        "bg": "invalid.example.mossmaze.jpg",
        "icon": "icon_invalid.example.mossmaze.png",
        "banner": "banner_invalid.example.mossmaze.png",
      },
    },
    {
      "android": "invalid.example.kettlekeep",
      "ios": "",
      "orientation": "v",
      "name": "name_kettlekeep",
      "promotion_url": "https://example.invalid/kettlekeep",
      "resume_promotion": {
        "bottom": "DrennicUI_ResumePromotion_BottomItem_KettleKeep",
        "bottom_desc": "",
      },
    },
    {
      "android": "invalid.example.tidetinker",
      "ios": "6100000007",
      "orientation": "v",
      "name": "name_tidetinker",
      "promotion_url": "https://example.invalid/tidetinker",
      "resume_promotion": {
        "bottom": "DrennicUI_ResumePromotion_BottomItem_TideTinker",
        "bottom_desc": "",
      },
    },
    {
      "android": "invalid.example.burrowbake",
      "ios": "",
      "orientation": "h",
      "name": "name_burrowbake",
      "promotion_url": "https://example.invalid/burrowbake",
      "resume_promotion": {
        "bottom": "DrennicUI_ResumePromotion_BottomItem_BurrowBake",
        "bottom_desc": "",
      },
    },
    {
      "android": "invalid.example.starfold",
      "ios": "",
      "orientation": "v",
      "name": "Star Fold",
      "promotion_url": "https://example.invalid/starfold",
      "resume_promotion": {
        "bottom": "DrennicUI_ResumePromotion_BottomItem_StarFold",
        "bottom_desc": "",
      },
    },
    {
      "android": "invalid.example.cloudquilt",
      "ios": "",
      "orientation": "h",
      "name": "Cloud Quilt",
      "promotion_url": "https://example.invalid/cloudquilt",
      "resume_promotion": {
        "bottom": "DrennicUI_ResumePromotion_BottomItem_CloudQuilt",
        "bottom_desc": "",
      },
    },
  ],
  "texture_url": "{picture_folder}",
  "resume_promotion": {
    "show": true,
    "freshman_delay": 21600,
    "pause_delay": 300,
    "interval": 300,
  },
  "localize": {
    "name_tumlins": {
      "en": "Voriv Tumlins",
      "zh-CN": "Voriv Tumlins",
      "zh-HK": "Voriv Tumlins",
      "zh-TW": "Voriv Tumlins",
      "ja": "Voriv Tumlins",
      "ko": "Voriv Tumlins",
      "ru": "Voriv Tumlins",
    },
    "name_puddlehop": {
      "en": "Puddle Hop",
      "zh-CN": "水坑跳跳",
      "zh-HK": "水窪跳跳",
      "zh-TW": "水窪跳跳",
      "ja": "パドルホップ",
      "ko": "퍼들 홉",
      "ru": "Прыг по лужам",
    },
    "name_lanternlane": {
      "en": "Lantern Lane",
      "zh-CN": "灯笼小巷",
      "zh-HK": "燈籠小巷",
      "zh-TW": "燈籠小巷",
      "ja": "ランタン通り",
      "ko": "랜턴 골목",
      "ru": "Фонарный переулок",
    },
    "name_pebblepost": {
      "en": "Pebble Post",
      "zh-CN": "石子邮局",
      "zh-HK": "石子郵局",
      "zh-TW": "石子郵局",
      "ja": "ペブルポスト",
      "ko": "조약돌 우체국",
      "ru": "Галечная почта",
    },
    "name_mossmaze": {
      "en": "Moss Maze",
      "zh-CN": "苔藓迷宫",
      "zh-HK": "苔蘚迷宮",
      "zh-TW": "苔蘚迷宮",
      "ja": "コケの迷路",
      "ko": "이끼 미로",
      "ru": "Моховой лабиринт",
    },
    "name_kettlekeep": {
      "en": "Kettle Keep",
      "zh-CN": "水壶城堡",
      "zh-HK": "水壺城堡",
      "zh-TW": "水壺城堡",
      "ja": "ケトルキープ",
      "ko": "주전자 성",
      "ru": "Чайниковый замок",
    },
    "name_tidetinker": {
      "en": "Tide Tinker",
      "zh-CN": "潮汐工匠",
      "zh-HK": "潮汐工匠",
      "zh-TW": "潮汐工匠",
      "ja": "タイドティンカー",
      "ko": "조수 땜장이",
      "ru": "Мастер приливов",
    },
    "name_burrowbake": {
      "en": "Burrow Bake",
      "zh-CN": "地洞烘焙",
      "zh-HK": "地洞烘焙",
      "zh-TW": "地洞烘焙",
      "ja": "巣穴ベーカリー",
      "ko": "굴속 빵집",
      "ru": "Норная пекарня",
    },
    "continue": {
      "en": "Continue",
      "es": "Continuar",
      "de": "Weitermachen",
      "fr": "Continuer",
      "it": "Continua",
      "pt-BR": "Continuar",
      "ko": "계속하다",
      "ja": "続く",
      "ru": "Продолжать",
      "id": "Melanjutkan",
      "tr": "Devam etmek",
      "nl": "Doorgaan",
      "zh-TW": "繼續遊戲",
      "zh-CN": "继续游戏",
    },
    "play_now": {
      "en": "Play Now",
      "es": "Jugar Ahora",
      "de": "Jetzt Spielen",
      "fr": "Joue Maintenant",
      "it": "Gioca Ora",
      "pt-BR": "Jogue Agora",
      "ko": "바로가기",
      "ja": "今すぐプレイ",
      "ru": "Играть сейчас",
      "id": "Bermain",
      "tr": "Şimdi oyna",
      "nl": "Nu spelen",
      "zh-TW": "立即遊玩",
      "zh-CN": "立即游玩",
    },
  },
}
)json",
                      "\"{picture_folder}\"", Json(std::string(BuildSettings::kPromotionPictureFolder)).Dump());
    return text;
}

} // namespace Oxa::CrossPromotion
