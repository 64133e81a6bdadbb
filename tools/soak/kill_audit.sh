#!/usr/bin/env bash
# Kills the game 1 s and 10 s of game time after each action that changes what the player holds or has claimed, and
# compares what a start then shows with what the player held before the action and at the kill. At 1 s the start must
# show what was held at the kill, or for a step of play saved within 2 s (a merge) what was held before it, at 10 s what
# was held at the kill (docs/saving.md: whatever is finished 10 s before a kill is on disk).
#   tools/soak/kill_audit.sh DRIVER [ACTION...] [-j JOBS]
# Without ACTION every action of the list below is played, JOBS (2 without it) at once. It prints one line an action:
# its name, the result at 1 s and at 10 s, and for a result that is not kept or rolled back, the parts that differ. The
# exit status is 1 when a run disagrees at 1 s, loses at 10 s, or an action changed nothing.
#
# What the player holds is the driver's whole state less what only tells the screen or moves on by itself (the frame,
# the camera, the panels and what can be pressed, the mail's dot, the floating texts and tips, the objects' list, whose
# creatures walk, what the creatures are doing but sleeping, the club's total that its other members raise, the ship
# pass's end-of-cycle screen and whether the treasure hunt's window is open), beside the store's open orders and the backend's records of
# claims, gifts, the club joined, the club chat's gifts claimed and the leaderboards' rewards claimed. A thing that is
# in the air at the kill or at the start (a drop on its jump, what a Tumlin has lifted, what waits to come down onto
# the camp's board) is taken to stand where the other shows it, a yield that a Tumlin carries, made after the last save
# of the set (which holds it nowhere) and that the start lacks whole, is a step of play that the kill cut off (with
# the holiday party's harvest goal's count of its lift), and the
# stars as the start tallies them where it
# counts more than the game in play had counted yet.
# Each run starts from a copy of a camp of its own kind; the action's camp is saved before it is played, and each start
# is made at the moment of the kill by the game's clock. On a release build the whole list takes about a minute at 4
# jobs.
# popup_move comes from tools/soak/popups.py.
. "$(dirname "$0")/../../tests/play/second_level.bash"
# The save set's watch looks as in the tests (docs/saving.md).
export TUMLINS_CHECK_SAVES=${TUMLINS_CHECK_SAVES:-log}
# The watch knows three modes; any other would leave the audit unwatched, or stopped for nothing.
case "$TUMLINS_CHECK_SAVES" in
1 | log | 0) ;;
*) echo "kill_audit.sh: TUMLINS_CHECK_SAVES is '$TUMLINS_CHECK_SAVES'; it is 1 (stop), log or 0" >&2; exit 2 ;;
esac
SECOND_LEVEL_FIRST=$second_level_first PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" PYTHONDONTWRITEBYTECODE=1 exec python3 - "$@" <<'PYTHON'
import collections, concurrent.futures, datetime, json, os, shutil, sqlite3, subprocess, sys, tempfile
from popups import popup_move

args = sys.argv[1:]
jobs = 2
if "-j" in args:
    at = args.index("-j")
    jobs = int(args[at + 1])
    del args[at:at + 2]
drive, chosen = os.path.abspath(args[0]), args[1:]
START = datetime.datetime(2026, 12, 22, 10, 0, 0)

# The kinds of camp, each built once by runs from START (the later ones after the offset beside them, those marked
# "clear" with the popups that open by themselves closed first) and played from the moment beside them: a camp of 26
# Tumlin Power with a level won and money, in the holiday week, which opens the merge garden, the holiday party and the
# live events; the same camp grown past 250 Tumlin Power, which opens the clubs, the crawl tower, the card album and the
# passes, played an hour later (a balloon drifts over it and the timed shop opens), the next day (its daily goal drawn
# to pay card packs), a week later (the race shop open), on a day of the treasure hunt with its first tiers reached and
# on the hunt's result day (a start offline before it turns the day), a week after joining a club and earning its chest,
# two days later with every group of its card album complete, and with its saving pot filled far enough to be bought,
# which only the developer's console does at once; the rich camp grown past 40 Tumlin Power and back after a month away,
# which the come-back gift welcomes; a new camp whose first Tumlin has worked itself to sleep; and a camp whose harvest
# event reached five tiers, played a day after the event's end, where the end panel opens by itself. Where a start of a
# new day tidies the records of the events that are over, a run on that day comes before the moment of play, so that a
# start after a kill tidies none.
RICH = os.environ["SECOND_LEVEL_FIRST"] + """
unfog
clear
fill Dragon_Grass_1_Root 26
give gems 3000
give emblems 5000
give stone 500
wait 3
"""
STRONG = RICH + """fill Dragon_Grass_3_Root 6
fill Dragon_Grass_4_Root 3
fill Dragon_Rock_4_Root 1
wait 3
"""
# The next day's daily goal, drawn as it comes: three merges that pay two card packs.
CARDS = STRONG + ("sdk remote daily_goals_v2 '[{\"GoalID\":\"Daily_CardPack\",\"Difficulty\":1,\"Objective_Type\":\"Match\","
                  "\"Target_Category\":\"ANY\",\"Count\":3,\"Reward\":\"Season_Pack3,2\",\"Desc\":\"Daily/CardPack\","
                  "\"Icon\":\"Season_Pack3\"}]'\nsdk remote daily_goals_override_v2 '{\"Difficult_Count\":[1,0,0],\"Goals\":[]}'\n"
                  "away 86400\nwait 3\n")
# The treasure hunt's first tasks on a day of its run: merges, the vault's free card and one for gems, an ad for the
# next free card and more merges, whose progress reaches its first tiers and joins its board by a margin that the
# merges' chance leaves whole.
HUNT = ("sdk ad finish\nfill Dreamflower_1 9\nmerge-all Dreamflower_1 3\nmerge-all Dreamflower_1 3\nwait 2\n"
        "press ScoreActivity\nwait 2\npress Card0/Card/buyBtn\nwait 2\npress UIPanel_RewardsPanel/BgMaskContainer/BgMask\n"
        "wait 2\npress ScoreActivity\nwait 2\npress Card1/Card/buyBtn\nwait 1\npress Confirm\nwait 2\n"
        "press UIPanel_RewardsPanel/BgMaskContainer/BgMask\nwait 2\npress ScoreActivity\nwait 2\n"
        "press Card0/Card/watchADBtn\nwait 1\npress OKBtn\nwait 3\npress UIPanel_ScoreActivity/Container/Sheet/Close\n"
        "wait 7\nfill Bush_1 18\nmerge-all Bush_1 3\nwait 3\nfill Bush_1 18\nmerge-all Bush_1 3\nwait 3\n"
        "fill Bush_1 18\nmerge-all Bush_1 3\nwait 3\n")
# A club joined, and the points of its weekly chest earned by new creatures; the week is over a week later.
CLUB = ("press League\nsettle\npress View\nsettle\npress Join\nwait 2\nsettle\npress Okay\nsettle\nback\nsettle\n"
        "fill Dragon_Cosmos_3_Root 9\nwait 70\n")
# Two days of daily goals that pay card packs, 50 of three cards and 30 of four, each pack opened card by card, which
# complete every group of the album however the draws fall (40 and 25 left the last card to chance).
def card_packs(pack, count, cards):
    goal = ("sdk remote daily_goals_v2 '[{\"GoalID\":\"Daily_CardPack\",\"Difficulty\":1,\"Objective_Type\":\"Match\","
            f"\"Target_Category\":\"ANY\",\"Count\":3,\"Reward\":\"{pack},{count}\",\"Desc\":\"Daily/CardPack\","
            f"\"Icon\":\"{pack}\"}}]'\nsdk remote daily_goals_override_v2 '{{\"Difficult_Count\":[1,0,0],\"Goals\":[]}}'\n"
            "away 86400\nwait 3\nfill PlainGrass 9\nmerge-all PlainGrass 3\nwait 3\nclear\npress DailyTask\nwait 2\n"
            "press Claim\nwait 2\n")
    flips = "".join(f"press Card{card}/Tap\n" for card in range(cards))
    return goal + f"press BgMask\nwait 1\n{flips}wait 1.5\npress Continue\nwait 1\n" * count + "press Close\nwait 1\n"


ALBUM = card_packs("Season_Pack3", 50, 3) + card_packs("Season_Pack5", 30, 4)
# A line of a run marked "clear" after which the popups that opened are closed.
POPUPS = "# popups\n"
# A camp whose harvest event came and reached five tiers: its end panel opens a day after the event's end, and leads to
# the double-reward spin.
HARVEST = "skip-tutorial\nunfog\nfill Dragon_Grass_3_Root 6\nenter Level_1_1\nenter Level_Home\nwait 2\n"
MOONSTONES = ("press RightTopGrid/Event\nwait 2\npress btn_Collect\nsettle\nfill Event_Moonstone_3 10\n" + POPUPS
              + ("tap-each Event_Moonstone_3 0.5\nwait 1\n" + POPUPS) * 6)
# Two levels won, the second of which fills the first place of the chest room.
CHESTS = ("enter Level_2_3\npress ToWinPanel/Card\nmerge-all Dragon_Grass_0 3\nmerge-all Dreamflower_1 3\n"
          "merge-all ElderStatue_Rubble_Root 3\ndoubletap-each Boulder 20\ndoubletap-each Dreamflower_2 12\nwait 60\n"
          "merge-all ElderStatue_Broken_Root 3\nwait 30\ntouch 640 500\nwait 3\nsettle\npress Item0\npress Done\n"
          "wait 5\nsettle\nback\nsettle\nenter Level_2_7\npress ToWinPanel/Card\n"
          + "".join(f"merge-all {name} 3\n" for name in ("Green_Tree_1", "PlainGrass", "Dreamflower_1", "Green_Tree_2",
                                                          "ElderStatue_Rubble_Root", "ElderStatue_Broken_Root",
                                                          "ElderStatue_Fixed_Root"))
          + "wait 20\ntouch 640 500\nwait 3\nsettle\npress Done\nwait 5\nsettle\nback\nsettle\n")
CONSOLE = "key backquote\nwait 1.2\ntype \"{0}\"\nkey return\nkey backquote\nwait 1.2\n"
DAY = datetime.timedelta(days=1)
MINUTE = datetime.timedelta(minutes=1)
CAMPS = {
    "rich": ([(0 * DAY, RICH)], 5 * MINUTE),
    "strong": ([(0 * DAY, STRONG)], 5 * MINUTE),
    "later": ([(0 * DAY, STRONG)], 65 * MINUTE),
    "cards": ([(0 * DAY, CARDS), (DAY + 5 * MINUTE, "wait 10\n")], DAY + 10 * MINUTE),
    "week": ([(0 * DAY, STRONG), (7 * DAY, "wait 10\n")], 7 * DAY + 5 * MINUTE),
    "hunt": ([(0 * DAY, STRONG), (7 * DAY, HUNT, "clear")], 7 * DAY + 10 * MINUTE),
    "ranked": ([(0 * DAY, STRONG), (7 * DAY, HUNT, "clear"), (11 * DAY + DAY / 24, "sdk offline\nwait 10\n")],
               11 * DAY + 2 * DAY / 24),
    "club": ([(0 * DAY, STRONG), (5 * MINUTE, CLUB, "clear"), (7 * DAY + DAY / 24, "wait 10\n")], 7 * DAY + DAY / 12),
    "album": ([(0 * DAY, STRONG), (5 * MINUTE, ALBUM, "clear"), (2 * DAY + DAY / 24, "wait 10\n")], 2 * DAY + DAY / 12),
    "harvest": ([(2 * DAY, HARVEST), (4 * DAY + DAY / 12, "wait 2\n"), (7 * DAY, MOONSTONES, "clear")],
                12 * DAY + 15 * DAY / 24),
    "pot": ([(0 * DAY, STRONG + CONSOLE.format("SavingPot_SetValue 250"), "--developer")], 5 * MINUTE),
    "returned": ([(0 * DAY, RICH + "fill Dragon_Grass_3_Root 8\nwait 3\n"), (34 * DAY, "wait 10\n")], 34 * DAY + DAY / 24),
    "chests": ([(0 * DAY, STRONG + CHESTS)], 5 * MINUTE),
    "videos": ([(0 * DAY, STRONG)], 5 * MINUTE),
    "asleep": ([(0 * DAY, """skip-tutorial
drag 7 24 7 25
wait 4
unfog
clear
put MonsterHouse_1 9 22
put Dreamflower_3 8 24
wait 200
expect /creatures/doing/Sleep 1
""")], 5 * datetime.timedelta(minutes=1)),
}

# What the stand-in serves from the first request of every run of a kind on, at its building, its play and the start
# after the kill: the video shop's camp is served a pool of one task of three watches, which the day then holds
# whatever the shared random sequence would have drawn from the content's pool.
SERVED = {"videos": ["--remote", "ad_shop_random_list={\"item1\":{\"time\":3,\"limit\":1,"
                     "\"bonus1\":\"Premium_1_Root,1\",\"bonus2\":\"Magic_Coin_2_Root,3\"}}"]}

# The holiday party's points of two of its goals claimed, twenty merges and the level won, and its exchange shown
# again once the camp's HUD has counted what the claims gave.
PARTY_POINTS = ("fill PlainGrass 3\nmerge-all PlainGrass 3\n" * 20 + "wait 3\npress ChristmasParty\nwait 2\n"
                "press Claim\nwait 1\ntouch 640 600\nwait 1\npress Claim\nwait 1\ntouch 640 600\nwait 1\nback\nwait 2\n"
                "press ChristmasParty\nwait 2\npress Tab1\nwait 1\n")
# The panels that the popups are closed up to, for a kind whose action follows from a panel that opens by itself: at the
# first start, and at the start after the kill.
KEPT_OPEN = {"harvest": ("Kivo/UIPanel_Activity_MoonEnd", "Kivo/UIPanel_Activity_MoonDoubleReward")}
GARDEN = "press RightActiveGrid/VorivTwo\nsettle\n"
# The daily goal of three merges that pays two card packs, made and its panel opened.
PACK_GOAL = "fill PlainGrass 9\nmerge-all PlainGrass 3\nwait 3\npress DailyTask\nwait 2\n"
# The video shop's tab of the daily activity, whose opening loads the day's tasks.
VIDEO_SHOP_VIEW = "open Kivo/UIPanel_DailyActivity\nsettle\npress Tab1\nwait 1\n"
# The video shop's task after two of the three watches that it pays for, five minutes apart.
VIDEO_SHOP = ("sdk ad finish\n" + VIDEO_SHOP_VIEW + "press Main\nwait 3\naway 301\n"
              "wait 2\npress Main\nwait 3\naway 301\nwait 2\n")
SHOP = "press UberShopButton\nwait 1\n"
# Each action: its name, its camp, what leads to it (played and saved before the action), the action, and what a
# start plays to show the same view again (the garden's board is shown only while it is open).
ACTIONS = [
    ("wake for gems", "asleep", "", "press SpeedUp\nsettle\npress Confirm\nsettle\n", ""),
    ("wake for an ad", "asleep", "sdk ad finish\n", "press SpeedUp\nsettle\npress ADBtn\nsettle\npress OKBtn\nsettle\n",
     ""),
    ("boat's ad", "rich", "sdk ad finish\ntap-object SceneWorld_Driftingbottle\nwait 2\n", "press Video/Watch\nwait 3\n",
     ""),
    ("book: an egg", "rich", "press DragonBook\nwait 2\n", "press Card0/Foot/Button_BuyEgg\nwait 2\n", ""),
    ("shop: a building", "rich", SHOP + "press TabBuild\nwait 1\n", "press StoneStorage_1/Foot/Buy\nwait 2\n", ""),
    ("shop: a chest", "rich", SHOP + "press TabChests\nwait 1\n", "press Treasure_Chest_1/Foot/Buy\nwait 2\n", ""),
    ("shop: a mystery egg", "rich", SHOP + "press TabEggs\nwait 1\n",
     "press Mystery_Egg_1/Foot/Buy\nwait 1\npress Confirm\nwait 2\n", ""),
    ("shop: gems in the store", "rich", "sdk payment buy\n" + SHOP + "press Container/Corner/Gems\nwait 1\n",
     "press gems_1/Foot/Buy\nwait 3\n", ""),
    ("garden merge", "rich", GARDEN, "mg-drag 3 8 4 8\n", GARDEN),
    ("garden producer", "rich", GARDEN, "mg-tap 4 5\nmg-tap 4 5\nwait 0.7\n", GARDEN),
    ("garden task claim", "rich", GARDEN + "mg-drag 3 8 6 8\nwait 1\nmg-drag 4 8 6 8\nwait 1\n",
     "press Claim\nwait 5\n", GARDEN),
    ("garden reward box", "rich", GARDEN + "mg-drag 3 8 6 8\nwait 1\nmg-drag 4 8 6 8\nwait 1\npress Claim\nwait 5\n",
     "press RewardBoxButton\nwait 1\n", GARDEN),
    ("garden pack", "rich", GARDEN + "sdk payment buy\npress PackButton\nwait 2\n", "press Body/Buy\nwait 3\n", GARDEN),
    ("garden pass", "rich", GARDEN + "sdk payment buy\npress TopBar/Pass\nwait 2\n", "press Body/Buy\nwait 3\n",
     GARDEN),
    ("holiday party goal", "rich", "press ChristmasParty\nwait 2\n", "press Goal/Action/Claim\nwait 2\n", ""),
    ("live event's gold pass", "rich", "sdk payment buy\npress RightTopGrid/Event\nwait 2\n",
     "press btn_Premium\nwait 3\n", ""),
    ("lucky draw's ad", "rich", "sdk ad finish\npress MysteryBox\nwait 2\n", "press WatchAd\nwait 3\n", ""),
    ("cycle gift", "rich", "sdk payment buy\npress RightTopGrid/CycleGift\nwait 2\n", "press Card0/Place/Buy\nwait 3\n",
     ""),
    ("first week's task", "rich", "press SevenDayTask\nwait 2\n", "press Task_d1_login/Card/Buttons/Claim\nwait 2\n", ""),
    ("first week's pack", "rich", "sdk payment buy\npress SevenDayPack\nwait 2\n", "press Body/Buy\nwait 3\n", ""),
    ("sign-in calendar", "rich", "press LogInReward\nwait 2\n", "press LogIn/Actions/Collect\nwait 2\n", ""),
    ("sign-in energy gift", "rich", "press LogInReward\nwait 2\npress Tabs/Tab1\nwait 2\n",
     "press Energy/Actions/Collect\nwait 2\n", ""),
    ("newcomer gift", "rich", "sdk payment buy\npress RightTopGrid/NewComerGift\nwait 2\n", "press Foot/Buy\nwait 3\n",
     ""),
    ("3-day pack", "rich", "sdk payment buy\npress RightTopGrid/SuperThreeDay\nwait 2\n", "press Body/Buy\nwait 3\n", ""),
    ("sales pack", "rich", "sdk payment buy\npress SalesPacks\nwait 2\n",
     "press sales_list_valuepack_1/Side/Buy\nwait 3\n", ""),
    ("pushed pack", "rich", "sdk payment buy\npress RemotePushPack\nwait 2\n", "press Tab1/Front/Foot/Buy\nwait 3\n", ""),
    ("mail: a later gift", "rich", "press Settings\nsettle\npress Mail\nsettle\npress Mail_1797933901550\nwait 1\n",
     "press Claim\nwait 3\n", ""),
    ("come-back gift's pack", "returned", "sdk payment buy\npress ReturnedPack\nwait 2\n",
     "press Pack0/Pack/Action/Buy\nwait 3\n", ""),
    ("lucky draw's ticket pack", "strong", "sdk payment buy\npress MysteryBox\nwait 2\npress Shop\nwait 1\n",
     "press Pack1/Buy\nwait 3\n", ""),
    ("lucky draw: a draw", "strong",
     "sdk payment buy\npress MysteryBox\nwait 2\npress Shop\nwait 1\npress Pack1/Buy\nwait 3\n",
     "press DrawOne\nwait 2\n", ""),
    ("saving pot", "pot", "sdk payment buy\npress PiggyGift\nwait 2\n", "press Buy\nwait 3\n", ""),
    ("crawl tower: a pick", "strong", "press Wonderland\nwait 2\npress StartFree\nwait 7\n", "press Chest0\nwait 2.5\n",
     ""),
    ("crawl tower: home with the picks", "strong",
     "press Wonderland\nwait 2\npress StartFree\nwait 7\npress Chest0\nwait 12\npress Chest1\nwait 12\n",
     "press Rewards/Leave\nwait 2\npress EndLeave\nwait 3\n", ""),
    ("club: join", "strong", "press League\nsettle\npress View\nsettle\n", "press Join\nwait 2\n", ""),
    ("club: a member's gift", "strong",
     "press League\nsettle\npress View\nsettle\npress Join\nwait 2\nsettle\npress Okay\nsettle\nsdk club gift\nwait 6\n",
     "press btn_Claim\nwait 2\n", ""),
    ("club: the weekly chest", "club", "press League\nsettle\npress Tab2\nwait 2\nsettle\n", "press GetButton\nwait 3\n",
     ""),
    ("pushed pack: the second page", "strong", "sdk payment buy\npress RemotePushPack\nwait 2\npress Right\nwait 1\n",
     "press Tab2/Front/Foot/Buy\nwait 3\n", ""),
    ("energy's ad", "strong", "sdk ad finish\ngive energy -12\nwait 2\npress EnergyAd\nwait 1\n",
     "press AutoADBtn\nwait 2\n", ""),
    ("battle pass's gold pass", "strong", "sdk payment buy\npress BattlePass\nwait 2\npress GoldPass\nwait 2\n",
     "press BottomBuy\nwait 3\n", ""),
    ("task pass's quest", "strong", "press NewPass\nwait 2\n", "press Quest_create/Card/Buttons/Claim\nwait 2\n", ""),
    ("task pass's pass", "strong", "sdk payment buy\npress NewPass\nwait 2\n", "press TimesCards/Buy\nwait 3\n", ""),
    ("step pack", "strong", "sdk payment buy\npress NewbieStepPack\nwait 2\n", "press Pack1/Buy\nwait 3\n", ""),
    ("chest room's ad chest", "strong",
     "sdk ad finish\nopen Kivo/UIPanel_VictoryChestRoom\nsettle\npress ADChest/Watch\nwait 2\naway 25\nwait 2\n"
     "press ADChest/Watch\nwait 2\naway 25\nwait 2\n", "press ADChest/Watch\nwait 3\n", ""),
    ("timed shop's offer", "later", "", "press Offer1/Price/Buy\nwait 2\n", ""),
    ("balloon's ad", "later", "sdk ad finish\ntap-object FlyAD_Root\nwait 2\n",
     "press UIPanel_FlyAD/Container/Sheet/Body/Watch\nwait 3\n", ""),
    ("daily goal's card packs", "cards", PACK_GOAL, "press Claim\nwait 2\n", ""),
    ("a card pack opened", "cards", PACK_GOAL + "press Claim\nwait 2\n",
     "press BgMask\nwait 1\npress Card0/Tap\nwait 0.3\npress Card1/Tap\npress Card2/Tap\nwait 1.5\npress Continue\nwait 1\n",
     ""),
    ("album: a group's reward", "album", "press CollectCard\nwait 2\npress Group1/Tile\nwait 2\n", "press GetReward\nwait 2\n",
     ""),
    ("holiday party exchange", "strong", PARTY_POINTS, "press Exchange\nwait 1\n", ""),
    ("video shop's task", "videos", VIDEO_SHOP, "press Main\nwait 3\n", VIDEO_SHOP_VIEW),
    ("race shop", "week", "press CompetitionShop\nwait 2\n", "press btn_Buy\nwait 1\npress Confirm\nwait 2\n",
     ""),
    ("treasure hunt's tier", "hunt", "press LeftBottomGrid/FindTreasure\nwait 2\n", "press Tier1/Up\nwait 2\n", ""),
    ("treasure hunt's rank reward", "ranked", "", "wait 40\n", ""),
    ("treasure hunt's free vault card", "week", "press ScoreActivity\nwait 2\n", "press Card0/Card/buyBtn\nwait 2\n", ""),
    ("treasure hunt's vault card for gems", "week",
     "press ScoreActivity\nwait 2\npress Card0/Card/buyBtn\nwait 2\npress UIPanel_RewardsPanel/BgMaskContainer/BgMask\n"
     "wait 2\npress ScoreActivity\nwait 2\n", "press Card1/Card/buyBtn\nwait 1\npress Confirm\nwait 2\n", ""),
    ("ship pass's gold pass", "strong", "sdk payment buy\ntap-object Divo_Ship\nwait 2\n", "press PayBtn\nwait 3\n", ""),
    ("ship's exchange", "strong", "fill Green_Tree_3 1\nwait 1\ntap-object Divo_Ship\nwait 2\n", "press ExchangeBtn\nwait 3\n",
     ""),
    ("live event's paid spin", "harvest",
     "give gems 500\nwait 1\npress UIPanel_Activity_MoonEnd/Container/Sheet/Close\nwait 1\npress Main\nwait 3\n",
     "press shuffleBtn\nwait 2\n", ""),
    ("shop: the daily offer", "strong", SHOP + "press TabDaily\nwait 1\n", "press Offer1/Foot/Buy\nwait 2\n", ""),
    # The row's objects wait for the camp while the pass stays open.
    ("battle pass's free row", "strong", "fill PlainGrass 12\nmerge-all PlainGrass 3\nwait 3\nfill PlainGrass 12\n"
     "merge-all PlainGrass 3\nwait 3\npress BattlePass\nwait 2\n", "press Level1/Card/Free/Claim\nwait 0.5\n", ""),
    ("battle pass's skip for gems", "strong",
     "sdk payment buy\npress BattlePass\nwait 2\npress GoldPass\nwait 2\npress BottomBuy\nwait 3\n",
     "press Level1/Buy/Skip\nwait 1\npress Main\n", ""),
    ("garden energy card", "rich", GARDEN + "press TopBar/Energy\nwait 1\n", "press EnergyCard1/Buy\n", GARDEN),
    ("chest room: a chest opened for gems", "chests",
     "press VictoryChests\nwait 1\npress Chest0/Slot/Stage\nwait 1\npress Chest0/Slot/Actions/Buy\nwait 1\n",
     "press UIPanel_VictoryChestRoom_Purchase/Container/Sheet/Body/Actions/Buy\n", ""),
    ("camp: a victory chest opened for gems", "rich",
     "fill Victory_Chest_T1 1\nwait 1\ntap-object Victory_Chest_T1\nwait 1\n", "press Confirm\n", ""),
    ("welcome sale for gems", "strong", "press Sale_sales_one_gems_welcome\nwait 2\n", "press Body/Spend\nwait 3\n", ""),
    ("daily camp chest", "rich", "", "tap-object DailyChestPlinth_Root\n", ""),
]


# Steps of play, saved within 2 s: at 1 s they may be rolled back whole. Every other action is a purchase, a claim or a
# grant, saved at the end of its frame, and kept at 1 s too.
STEPS = ("garden merge", "garden producer")


def iso(moment):
    return moment.isoformat(timespec="seconds") + "Z"


SCREEN = ("frame", "camera", "panels", "hud", "pressable", "mail_dot", "toast", "tips", "floating", "errors", "objects",
          "inapp", "score", "level_state", "tutorial")


DRIFTING = ("Dreamflower_Seed", "Floating_Life_Orb", "Tree_Seed", "FlyAD_Root")


def holdings(state):
    held = {key: value for key, value in state.items() if key not in SCREEN}
    if "creatures" in state:
        creatures = state["creatures"]
        held["creatures"] = {"names": sorted(creatures["names"]), "asleep": creatures["doing"]["Sleep"],
                             "carrying": sorted(creatures.get("carrying", [])),
                             "made_since_save": sorted(creatures.get("carrying_made_since_save", []))}
    # The bottles drifting by are the screen's; those watched towards the bonus and the video shop's tasks are held.
    if "ads" in state:
        held["ads"] = {key: state["ads"][key] for key in ("bottle_progress", "shop_tasks") if key in state["ads"]}
    # What the wind carries over the camp, and the flying ad, are the player's only once caught, and then stand on a
    # cell.
    held["counts"] = {name: count for name, count in state.get("counts", {}).items() if name not in DRIFTING}
    # What waits to come down onto the camp's board is held as what stands on it: a start drops it.
    for name, count in held.pop("home_rewards", {}).items():
        held["counts"][name] = held["counts"].get(name, 0) + count
    # The club's total in the league event is its members' sum, which the other members raise by themselves.
    held.get("league_event", {}).pop("club_total", None)
    # The ship pass's end-of-cycle screen, which a start draws afresh from the cycle that ended, as after a quit.
    for key in ("end_screen", "ended_rows", "end_index"):
        held.get("ship_pass", {}).pop(key, None)
    # The task pass's tasks' progress and whether one waits to be claimed, which a start raises as its tally of the
    # camp's star goals drops their stars, objects made; the kill monkey compares them with its own account of the
    # tally.
    held.get("task_pass", {}).pop("tasks", None)
    held.get("task_pass", {}).pop("tasks_to_claim", None)
    # The daily chest's countdown runs on by itself; its cycle, its next chest and whether it is open are the player's.
    held.get("daily_chest", {}).pop("seconds_left", None)
    # Whether the treasure hunt's window is open is the calendar's: a start on its result day closes it.
    held.get("score_event", {}).pop("open", None)
    # The saving pot's fill is kept as a float of the preferences, which may round its last digit.
    pot = held.get("gifts", {}).get("pot")
    if pot:
        pot["exact"] = round(pot["exact"], 4)
    # Whether a popup was shown in this run; the garden's selection and its hint's pulse.
    held.get("gifts", {}).get("cycle", {}).pop("shown", None)
    board = (held.get("minigame") or {}).get("board")
    if board:
        board.pop("selection", None)
        for item in board["items"].values():
            item.pop("pulse", None)
    return held


# The other parties' records of what the player has claimed or bought; the cloud's copies of the game are left out.
LEDGER = [("device.db", "SELECT pay_id, token FROM orders ORDER BY 1, 2"),
          ("backend.db", "SELECT json_extract(value, '$.id'), json_extract(value, '$.received') FROM documents, "
                         "json_each(json_extract(body, '$.systems')) WHERE collection = 'system_mails' ORDER BY 1"),
          ("backend.db", "SELECT json_extract(body, '$.RT_LoginRewardsState'), json_extract(body, "
                         "'$.RT_GiftPackBuyNum') FROM documents WHERE collection = 'returned_event'"),
          ("backend.db", "SELECT code, player FROM claims ORDER BY 1, 2"),
          ("backend.db", "SELECT box, mail FROM mail_claims ORDER BY 1, 2"),
          ("backend.db", "SELECT event_key, claimed FROM point_players WHERE claimed != 0 ORDER BY 1"),
          ("backend.db", "SELECT event_key FROM rank_claims ORDER BY 1"),
          ("backend.db", "SELECT week, uid FROM club_chest_collected ORDER BY 1, 2"),
          ("backend.db", "SELECT event, uid FROM club_event_collected ORDER BY 1, 2"),
          ("backend.db", "SELECT sender, day FROM social_taken ORDER BY 1, 2"),
          ("backend.db", "SELECT club, uid FROM club_members ORDER BY 1, 2"),
          ("backend.db", "SELECT id, json_extract(body, '$.claimed') FROM chat WHERE json_extract(body, '$.type') = "
                         "'reward' ORDER BY 1"),
          ("backend.db", "SELECT grp, uid, claimed FROM leaderboard_members WHERE claimed != 0 ORDER BY 1, 2")]


def ledger(folder):
    found = {}
    for file, query in LEDGER:
        if not os.path.exists(f"{folder}/{file}"):
            continue
        with sqlite3.connect(f"file:{folder}/{file}?mode=ro", uri=True, timeout=30) as database:
            try:
                found[query] = [list(row) for row in database.execute(query).fetchall()]
            except sqlite3.OperationalError as error:
                if "no such" not in str(error):
                    raise
    return found


# How long the camp stays clear of popups before a run goes on, looked at every QUIET_LOOK seconds.
QUIET, QUIET_LOOK = 3, 1.5


class Game:
    def __init__(self, folder, now, kind):
        self.folder, self.now = folder, now
        self.process = subprocess.Popen([drive, "--data-dir", folder, "--now", iso(now), *SERVED.get(kind, [])],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.away = 0.0

    def run(self, lines):
        self.away += sum(float(line.split()[1]) for line in lines.splitlines() if line.startswith("away "))
        self.process.stdin.write(lines + "state\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line.endswith("\n"):
            self.process.wait()
            raise RuntimeError(f"the game stopped at {lines!r}: {self.process.stderr.read()[-1500:]}")
        return json.loads(line)

    def clear(self, state, until=None, settled=QUIET):
        """Closes the popups, up to the panel `until` where one is given, as a player does who looks again a moment
        later: a popup may open a little after the one before it closed, such as the live event's progress after its
        tip, and so the camp is clear once nothing has opened for `settled` seconds. The start after a kill looks only
        once, so that its state is read as soon after the start as its popups allow."""
        quiet = 0
        for _ in range(40):
            if until in state["panels"]:
                return state
            move = popup_move(state)
            if move is None and quiet >= settled:
                return state
            if move is None:
                quiet += QUIET_LOOK
                move = f"wait {QUIET_LOOK}\n"
            else:
                quiet = 0
            state = self.run(move)
        raise RuntimeError(f"a panel stays open: {state['panels']}")

    def clock(self, state):
        """The game's clock at that state: the driver's runs at 60 frames a second."""
        return self.now + datetime.timedelta(seconds=state["frame"] / 60 + self.away)

    def kill(self):
        self.process.kill()
        self.process.wait()

    def end(self):
        self.process.stdin.close()
        errors = self.process.stderr.read()
        if self.process.wait() != 0:
            raise RuntimeError(f"the game ended with errors:\n{errors[-1500:]}")


def differences(one, other, path=""):
    if isinstance(one, dict) and isinstance(other, dict):
        return [found for key in sorted(set(one) | set(other))
                for found in differences(one.get(key), other.get(key), f"{path}/{key}")]
    return [] if one == other else [path]


def value_at(tree, path):
    for key in path.split("/")[1:]:
        tree = tree.get(key) if isinstance(tree, dict) else None
    return json.dumps(tree)[:300]


def build(kind, folder):
    for offset, script, *options in CAMPS[kind][0]:
        if options == ["clear"]:
            game = Game(folder, START + offset, kind)
            state = game.clear(game.run("wait 2\n"))
            for part in script.split(POPUPS):
                state = game.clear(game.run(part))
            game.end()
            continue
        subprocess.run([drive, "--data-dir", folder, "--now", iso(START + offset), *SERVED.get(kind, []), *options],
                       input=script, text=True, check=True, stdout=subprocess.DEVNULL)


def killed_after(kind, camp, lead, action, look, delay):
    """What the player held before the action, at the kill and at the next start."""
    with tempfile.TemporaryDirectory() as folder:
        shutil.copytree(camp, folder, dirs_exist_ok=True)
        shown, back = KEPT_OPEN.get(kind, (None, None))
        game = Game(folder, START + CAMPS[kind][1], kind)
        game.clear(game.run("wait 2\n"), shown)
        state = game.run(lead + "save\n")
        before = {"game": holdings(state), "servers": ledger(folder)}
        state = game.run(action + f"wait {delay}\n")
        at_kill = {"game": holdings(state), "servers": ledger(folder)}
        clock = game.clock(state)
        game.kill()
        start = Game(folder, clock, kind)
        state = start.clear(start.run("wait 1\n"), back, settled=0)
        if look:
            state = start.run(look)
        started = {"game": holdings(state), "servers": ledger(folder)}
        start.end()
        return before, at_kill, started


def landed(moment, started):
    """The moment as the start shows it where something was in the air at one of the two and on a cell at the other:
    a harvest's drop or a bought thing on its jump, or what a Tumlin has just lifted. Both hold as many of each, and
    the cell is free at the one where it is in the air."""
    game, start = moment["game"], started["game"]
    if "at" not in game or game.get("counts") != start.get("counts"):
        return moment

    def cells(state):
        return {f"{x},{y}" for x, y in state.get("free_cells", [])}

    down = {cell: name for cell, name in start["at"].items() if cell not in game["at"] and cell in cells(game)}
    lifted = {cell for cell in game["at"] if cell not in start["at"] and cell in cells(start)}
    if not down and not lifted:
        return moment
    at = {cell: name for cell, name in {**game["at"], **down}.items() if cell not in lifted}
    free = [cell for cell in game["free_cells"] if f"{cell[0]},{cell[1]}" not in down]
    free = sorted(free + [[int(part) for part in cell.split(",")] for cell in lifted])
    return dict(moment, game=dict(game, at=at, free_cells=free))


def lifted_since_saved(moment, started):
    """The moment less the yields that its creatures lifted and the start has nowhere: a harvest is a step of play, saved
    within 2 s, which a kill soon after it may cut off, and several creatures may lift in those seconds. Only yields
    carried at the moment, made after the last save of the set before it (which so holds them nowhere, on a cell or
    carried), and missing from the start as a whole (as many fewer of their name as fewer carried) are taken off; a
    yield that the save held and the start lacks is lost, and any other difference stands. The holiday party's harvest
    goal, which counted the lifts taken off, is taken back by as many."""
    game, start = moment["game"], started["game"]
    if "creatures" not in game or "creatures" not in start:
        return moment
    carried, made = (collections.Counter(game["creatures"][key]) for key in ("carrying", "made_since_save"))
    # What the start carries beside what the save held carried, which it carries again.
    carried_at_start = collections.Counter(start["creatures"]["carrying"]) - (carried - made)
    counts, taken = dict(game.get("counts", {})), collections.Counter()
    for name, count in (made - carried_at_start).items():
        if counts.get(name, 0) == start.get("counts", {}).get(name, 0) + count:
            counts[name] -= count
            if not counts[name]:
                del counts[name]
            taken[name] = count
    if not taken:
        return moment
    creatures = dict(game["creatures"], carrying=sorted((carried - taken).elements()),
                     made_since_save=sorted((made - taken).elements()))
    cut = dict(game, counts=counts, creatures=creatures)
    # The holiday party's harvest goal counts each yield as it is lifted: the start counts it short by the lifts that
    # the kill cut off, and by no more.
    lifts = sum(taken.values())
    party, party_at_start = game.get("holiday_party"), start.get("holiday_party")
    if party and party_at_start:
        at_start = {goal["id"]: goal["progress"] for goal in party_at_start.get("goals", [])}
        cut["holiday_party"] = dict(party, goals=[
            dict(goal, progress=goal["progress"] - lifts)
            if "Harvest" in goal["id"] and at_start.get(goal["id"]) == goal["progress"] - lifts else goal
            for goal in party.get("goals", [])])
    return dict(moment, game=cut)


def without_carrying(moment):
    game = moment["game"]
    if "creatures" not in game:
        return moment
    return dict(moment, game=dict(game, creatures={k: v for k, v in game["creatures"].items()
                                                   if k not in ("carrying", "made_since_save")}))


def tallied(moment, started):
    """The moment with the stars that the start counts where it counts more: a start tallies the stars of the camp's
    goals afresh, the game in play only at some steps (a panel closed), and a tally is never lowered."""
    if moment["game"].get("stars", 0) >= started["game"].get("stars", 0):
        return moment
    return dict(moment, game=dict(moment["game"], stars=started["game"]["stars"]))


def audit(name, kind, lead, action, look, camps):
    results, faults = [], []
    for delay in (1, 10):
        try:
            before, at_kill, started = killed_after(kind, camps[kind], lead, action, look, delay)
        except RuntimeError as error:
            results.append("failed")
            faults.append(f"{delay} s: {error}")
            continue
        before, at_kill = (tallied(landed(lifted_since_saved(moment, started), started), started)
                           for moment in (before, at_kill))
        # What the creatures carry served only to tell a yield lifted since the save; where it stands, `landed` tells.
        before, at_kill, started = (without_carrying(moment) for moment in (before, at_kill, started))
        if at_kill == before:
            results.append("no change")
            faults.append(f"{delay} s: the action changed nothing")
        elif started == at_kill:
            results.append("kept")
        elif started == before and delay == 1 and name in STEPS:
            results.append("rolled back")
        elif started == before and delay == 1:
            results.append("ROLLED BACK")
            faults.append("1 s: a purchase, claim or grant is saved at the end of its frame, and the start has none of it")
        else:
            results.append("DISAGREES" if delay == 1 else "LOST")
            if os.environ.get("KILL_AUDIT_SHOW"):
                for path in differences(started, at_kill):
                    print(name, delay, path, *(value_at(moment, path) for moment in (before, at_kill, started)),
                          file=sys.stderr)
            faults.append(f"{delay} s: the start differs from the kill at {differences(started, at_kill)[:8]}"
                          + (f", from before at {differences(started, before)[:8]}" if delay == 1 else ""))
    return name, results, faults


actions = [action for action in ACTIONS if not chosen or action[0] in chosen]
if len(actions) < len(chosen):
    sys.exit(f"no such action: {sorted(set(chosen) - {action[0] for action in ACTIONS})}")
with tempfile.TemporaryDirectory() as camps_folder:
    camps = {kind: f"{camps_folder}/{kind}" for kind in {action[1] for action in actions}}
    for kind, folder in camps.items():
        build(kind, folder)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        rows = list(pool.map(lambda action: audit(*action, camps), actions))
width = max(len(name) for name, _, _ in rows)
print(f"{'action':{width}}  {'1 s':12}  10 s")
failed = False
for name, (at_one, at_ten), faults in rows:
    print(f"{name:{width}}  {at_one:12}  {at_ten}")
    for fault in faults:
        print(f"{'':{width}}    {fault}")
    failed |= bool(faults)
sys.exit(1 if failed else 0)
PYTHON
