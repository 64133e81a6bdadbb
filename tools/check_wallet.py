#!/usr/bin/env python3
"""Holds the ways into the wallet (docs/economy.md, One wallet) to their users.

The wallet's raw credit and charge are private to `Currencies`; what the type cannot hold, this check does:
  - the saves' door (`CurrencyRestore.h`) is included only where the saves are read,
  - the developer's door (`CurrencyCheats.h`) only by the developer's tools, the driver and the tests,
    each however its include is spelled,
  - the wallet's friends (the doors, `Spend`) are defined only in their own headers: the wallet knows a friend by its
    name, so a class of that name defined elsewhere would reach the raw credit and charge,
  - a panel builds no spend: it calls its feature's rules (`BuyX`, `ClaimX`), which make the spend
    (`Spend{...}.Make()`, `Currencies::Pay`) and the grant (`Currencies::Grant` and its kin), so that
    a purchase walks panel, rule, wallet, save. No panel is let
    off: a feature whose rules stand below the economy has its purchases made by the economy's rules
    (`game/economy/spend/Purchases.h`), which grant through the feature's own,
  - the balances that the wallet's kind keeps beside their features (the garden's energy, the lucky draw's tickets,
    the crawl tower's coins, the tidying props) hold to the same: their doors to their users, their friends to their
    headers, no panel calling their ways in (`VorivTwoEnergy::Grant`, `Pay`, `GainTicket`, `UseTicket`,
    `DeliverTicketPack`, the tower's and the props' `AddAmount`, `ReduceAmount`) by any name it gives their classes,
    and the key that saves each balance (also the score events' points and the newbie events' records) named only by
    the class that owns it (and the lists of keys that copy or clear them whole), nor built anywhere else out of
    pieces in quotes, itself or by the names given to them ("FT_" + "Points"), so that no writer sets the saved
    balance past its ways in,
  - the events' points (the live event's, the score events', the timed merge event's) are private to their records,
    which the type holds; what it cannot hold is which file opens a door: the live event's own doors
    (`SaveData_EventPoints.h` and the list of records handed to the player data, `SaveData_EventList.h`, which stand
    below the events among the saves' records) only to the live event's rules (the list also to the tests), and the
    events' developer's doors to the developer's tools, the driver and the tests. Their friends (the doors and the
    event rules that write them) are defined only in their own headers, as the wallet's are,
  - the live event takes the records of a player data only as the saves restore the record that they read: its load
    (`ZoEventManager::OnLoad`), the player data's restore (`InitGameWithLoadedPlayerData`) and the applying of a read
    record (`SavedState::ApplyPlayerRecord`) are private, which the type holds; their friends (the saves' restore
    `SavingHooks`, `SavedState` and the tests' door `LoadedRecordTestDoor`) are defined, and their members too, only
    in their own files, as a member defined again elsewhere (`inline void SavedState::ReloadPlayerRecord() {...}`)
    would run there with the friend's reach; the tests' door is included only by the tests,
  - the generic event currency store (`ZoCurrencyManager`) holds no balance of the player's, and stays so: no code of
    the game or the driver names it outside its own files (a comment may), only the tests call it,
  - a panel reaches the wallet, or a class that keeps a balance beside its feature, by no other name: an alias of it
    (`using`, `typedef`, a class derived from it), an object, reference or pointer of it and one taken from its
    instance are read as the class itself.

  tools/check_wallet.py           check
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_floors as floors  # noqa: E402

ROOT = floors.ROOT
# The other names that a file gives the wallet, or a class that keeps a balance beside its feature: an alias
# (`using W = Currencies;`, `typedef Currencies W;`), a class derived from it, an object, reference or pointer of it
# (also a function that hands one out) and one taken from its instance (`auto tower = WonderLandManager::Instance();`),
# each also of a name given before.
WALLET_NAMES = (
    r"\busing\s+(\w+)\s*=\s*(?:::\s*)?(?:{0})\s*;",
    r"\btypedef\s+(?:::\s*)?(?:{0})\s+(\w+)\s*;",
    r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:[^{{;]*?(?<!::)\b(?:{0})\b(?!\s*::)",
    r"(?<![\w:])(?:{0})\s*(?:const\b\s*)?[&*]*\s*(?:const\b\s*)?(\w+)\s*[;=({{,)\[]",
    r"\b(\w+)\s*=\s*[*&]?\s*(?:::\s*)?(?:{0})\s*::\s*Instance\s*\(",
)


def class_names(code, owner):
    """The class and every other name by which the code reaches it."""
    names = {owner}
    if owner not in code:
        return names
    while True:
        spelled = "|".join(sorted(names))
        found = {name for pattern in WALLET_NAMES for name in re.findall(pattern.format(spelled), code)}
        found -= {"const", "final"}
        if found <= names:
            return names
        names |= found


def wallet_names(code):
    """`Currencies` and every other name by which the code reaches it."""
    return class_names(code, "Currencies")


def wallet_way(code, ways):
    """The pattern of the wallet's ways named, through any of the code's names of the wallet."""
    spelled = "|".join(sorted(wallet_names(code)))
    return re.compile(r"\b(?:" + spelled + r")\s*(?:::|\.|->)\s*(?:" + ways + r")\b")


# A spend built, however it is spelled: the type named for anything but what it declares inside (`Spend::Made`,
# `Spend::OnSettled`), or the wallet's pay named at all, called or taken as a function.
def spends(code):
    return re.search(r"\bSpend\b(?!\s*::)", code) or wallet_way(code, "Pay").search(code)


# A grant of the wallet, however it is spelled: named at all, called or taken as a function.
def grants(code):
    return wallet_way(code, "Grant|GrantOnce|GrantPastCap|GrantToFull").search(code)


# The comments, the texts in quotes and the declarations of a type's name alone, which build nothing.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\b(?:struct|class)\s+\w+\s*;', re.S)
CHEATERS = ("src/game/devtools/", "tools/drive/", "tests/")
DOORS = {
    "game/economy/currency/CurrencyRestore.h": ("src/game/app/SavingHooks.cpp", "src/game/app/SavedState.cpp"),
    "game/economy/currency/CurrencyCheats.h": CHEATERS,
    "game/minigame/host/VorivTwoEnergyRestore.h": ("src/game/minigame/engine/VorivTwoSystem.cpp", "tests/"),
    "game/minigame/host/VorivTwoEnergyCheats.h": CHEATERS,
    "game/economy/gifts/MysteryBoxCheats.h": CHEATERS,
    "game/events/maps/WonderLandCheats.h": CHEATERS,
    "game/persistence/records/player/SaveData_EventPoints.h": ("src/game/events/live/ZoEventManager",),
    "game/persistence/records/player/SaveData_EventList.h": ("src/game/events/live/ZoEventManager", "tests/"),
    "game/persistence/records/player/SaveData_EventCheats.h": CHEATERS,
    "support/LoadedRecordTestDoor.h": ("tests/",),
    "game/events/versus/ScoreEventCheats.h": CHEATERS,
    "game/events/maps/CrazyVorivCheats.h": CHEATERS,
}
# A panel calls its feature's rules, which call these: a change of a balance built in a panel fails. The ways in of
# each class that keeps a balance beside its feature, reached through any name the panel gives the class (as the
# wallet's are), its instance (`Class::Instance()`) or a function that hands it out (`Tower()->AddAmount`); the lucky
# draw's ways are named by no other class, so that their names alone are enough.
SIDE_WAYS = {
    "VorivTwoEnergy": "Grant|Pay",
    "MysteryBoxManager": "GainTicket|UseTicket|DeliverTicketPack",
    "WonderLandManager": "AddAmount",
    "Organize_PropsManager": "AddAmount|ReduceAmount",
}
BARE_CHANGES = re.compile(r"\b(?:GainTicket|UseTicket|DeliverTicketPack)\s*\(")


def side_way(code, owner, ways):
    """The pattern of a side balance's ways named, through any of the code's names of its class."""
    spelled = "|".join(sorted(class_names(code, owner)))
    reach = r"(?:\s*::\s*Instance\s*\(\s*\))?(?:\s*\(\s*\))?"
    return re.compile(r"\b(?:" + spelled + r")" + reach + r"\s*(?:::|\.|->)\s*(?:" + ways + r")\b")


def changes(code):
    if BARE_CHANGES.search(code):
        return True
    return any(side_way(code, owner, ways).search(code) for owner, ways in SIDE_WAYS.items())


# The key that saves a balance, by the files that may name it: its owner, and the lists of keys that the cloud backup
# and the developer's reset copy or clear whole.
BALANCE_KEYS = {
    "MMT_Energy": ("src/game/minigame/host/VorivTwoEnergy.cpp",),
    "MysteryBox_TicketAmount": ("src/game/economy/gifts/MysteryBoxManager.cpp",),
    "Organize_Props_Data": (
        "src/game/world/tidying/Organize_PropsManager.h",
        "src/game/devtools/DebugConfigSO.cpp",
    ),
    "WonderLand_CoinNum": (
        "src/game/events/maps/WonderLandManager.cpp",
        "src/game/backend/documents/Player_Backup.cpp",
        "src/game/devtools/DebugConfigSO.cpp",
    ),
    # The score events keep their points under their prefix ("FT_", "FTN_") and "Points", which only their shared
    # rules join (`ScoreEventBase::Key`, private to them).
    "FT_Points": ("src/game/events/versus/ScoreEventBase.cpp", "src/game/devtools/DebugConfigSO.cpp"),
    "FTN_Points": ("src/game/events/versus/ScoreEventBase.cpp",),
    "FTCN_EventData": ("src/game/events/versus/ActivitySystem_FindTreasureCombo.cpp",),
}
# A text in quotes, and a name given to one (`constexpr char kPrefix[] = "FT_";`, `const std::string Prefix = "FT_";`).
QUOTED = re.compile(r'"((?:\\.|[^"\\\n])*)"')
NAMED_TEXT = re.compile(r'\b(\w+)\s*(?:\[\s*\])?\s*(?:=|\{)\s*"((?:\\.|[^"\\\n])*)"\s*\}?\s*;')


def named_texts(texts):
    """The texts that the sources give a name to, by that name."""
    named = {}
    for text in texts:
        for line in text.splitlines():
            if '"' in line and ";" in line and not line.lstrip().startswith("//"):
                for name, value in NAMED_TEXT.findall(line):
                    named.setdefault(name, set()).add(value)
    return named


def built_from_pieces(key, pieces):
    """Whether the key is two or more of the pieces joined, as a key assembled at run time is."""
    pieces = [piece for piece in pieces if piece and piece != key and piece in key]
    made = [True] + [False] * len(key)  # whether the pieces make the key's start up to each place
    for end in range(1, len(key) + 1):
        made[end] = any(made[end - len(piece)] and key.endswith(piece, 0, end) for piece in pieces if len(piece) <= end)
    return made[len(key)]


def key_starts(named):
    """The pattern of the first pieces of a balance's key built from pieces: the texts in quotes that a key starts with,
    and the names given to such a text."""
    starts = {key[:end] for key in BALANCE_KEYS for end in range(1, len(key))}
    firsts = [f'"{start}"' for start in starts] + [name for name, values in named.items() if values & starts]
    return re.compile("|".join(re.escape(first) for first in sorted(firsts)))


def pieces_of(text, named, starts):
    """The texts in quotes that the code holds, itself or by the names it uses of texts named elsewhere; none where it
    holds no first piece of a key."""
    if not starts.search(text):
        return set()
    code = COMMENTS.sub(" ", text)
    pieces = set(QUOTED.findall(code))
    for name in set(re.findall(r"\b\w+\b", code)) & named.keys():
        pieces |= named[name]
    return pieces
SEARCHED = ("src", "tools/drive", "tests")
# The generic currency store, which the player data's own event currency does not go through: named in no code outside
# its own files but the tests', so that no balance of the game comes to rest in it.
IDLE_STORE = re.compile(r"\bZoCurrencyManager\b")
IDLE_STORE_FILES = "src/game/events/live/ZoCurrencyManager."
COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
# The wallet's friends are known by their names alone: a class of that name defined anywhere else would be let in.
FRIENDS = {
    "CurrencyCheats": "src/game/economy/currency/CurrencyCheats.h",
    "CurrencyRestore": "src/game/economy/currency/CurrencyRestore.h",
    "Spend": "src/game/economy/spend/Spend.h",
    "VorivTwoEnergyCheats": "src/game/minigame/host/VorivTwoEnergyCheats.h",
    "VorivTwoEnergyRestore": "src/game/minigame/host/VorivTwoEnergyRestore.h",
    "MysteryBoxCheats": "src/game/economy/gifts/MysteryBoxCheats.h",
    "WonderLandCheats": "src/game/events/maps/WonderLandCheats.h",
    "SaveData_EventPoints": "src/game/persistence/records/player/SaveData_EventPoints.h",
    "SaveData_EventCheats": "src/game/persistence/records/player/SaveData_EventCheats.h",
    "SaveData_EventList": "src/game/persistence/records/player/SaveData_EventList.h",
    "ScoreEventCheats": "src/game/events/versus/ScoreEventCheats.h",
    "ScoreEventBase": "src/game/events/versus/ScoreEventBase.h",
    "ActivitySystem_FindTreasure": "src/game/events/versus/ActivitySystem_FindTreasure.h",
    "ActivitySystem_FindTreasureNew": "src/game/events/versus/ActivitySystem_FindTreasureNew.h",
    "ActivitySystem_FindTreasureCombo": "src/game/events/versus/ActivitySystem_FindTreasureCombo.h",
    "SaveData_Activity_FindTreasure": "src/game/persistence/records/files/ScoreRunRecords.h",
    "CrazyVorivCheats": "src/game/events/maps/CrazyVorivCheats.h",
    "CrazyVorivManager": "src/game/events/maps/CrazyVorivManager.h",
    "SavingHooks": "src/game/app/SavingHooks.h",
    "SavedState": "src/game/app/SavedState.h",
    "LoadedRecordTestDoor": "tests/support/LoadedRecordTestDoor.h",
}
# Attributes and an alignment may stand between the keyword and the name.
SPECIFIERS = r"(?:\s*(?:\[\[.*?\]\]|alignas\s*\((?:[^()]|\([^()]*\))*\)))*"
FRIEND_DEFINED = re.compile(
    r"\b(?:class|struct)" + SPECIFIERS + r"\s*\b(" + "|".join(FRIENDS) + r")\b(?:\s+final)?\s*[:{]"
)
# The friends whose members are defined outside the class, by the files that may define them: a member defined again
# in another file, inline, would be compiled there with the friend's reach.
FRIEND_MEMBER_FILES = {
    "SavingHooks": "src/game/app/SavingHooks.",
    "SavedState": "src/game/app/SavedState.",
    "LoadedRecordTestDoor": "tests/support/LoadedRecordTestDoor.h",
}
# What may stand between a member's parameters and its body: qualifiers, attributes, a trailing return type, a function
# try block.
MEMBER_TAIL = r"(?:\s|const\b|volatile\b|noexcept\b(?:\s*\([^()]*\))?|override\b|final\b|&|\[\[.*?\]\]|->[^;{}()]*|try\b)*\{"


def friend_member_definitions(code):
    """The friends whose members the code defines, by any name that it gives the friend (`using F = SavedState;`)."""
    found = []
    for friend in FRIEND_MEMBER_FILES:
        spelled = "|".join(sorted(class_names(code, friend)))
        member = r"\b(?:" + spelled + r")\s*::\s*~?\w+\s*\((?:[^()]|\([^()]*\))*\)" + MEMBER_TAIL
        if re.search(member, code):
            found.append(friend)
    return found


def includes(text, door):
    """Whether the text includes the door, however the path is spelled."""
    name = door.rsplit("/", 1)[-1]
    if name not in text:
        return False
    name = re.escape(name)
    return re.search(r'^\s*#\s*include\s*[<"]([^">]*/)?' + name + r'[">]', text, re.M) is not None


def panel_codes(folders, texts):
    """The code of each panel, without its comments and texts in quotes, by its path."""
    panels = floors.panel_files(texts)
    codes = {}
    for path, text in texts.items():
        folder = floors.place(path, folders)
        level = folders[folder][0]
        is_panel = level == floors.PANELS or (
            level == floors.RULES and (floors.in_panel_folder(path) or path in panels)
        )
        if is_panel:
            codes[path] = NOT_CODE.sub(" ", text)
    return codes


def panels_that(finds, codes):
    return sorted("game/" + path for path, code in codes.items() if finds(code))


def door_breaks():
    found = []
    files = {}
    for top in SEARCHED:
        for file in sorted((ROOT / top).rglob("*")):
            if file.suffix in (".h", ".cpp"):
                files[file.relative_to(ROOT).as_posix()] = file.read_text(errors="replace")
    named = named_texts(texts for path, texts in files.items() if not path.startswith("tests/"))
    starts = key_starts(named)
    for path, text in files.items():
        top = path.split("/", 1)[0]
        for match in FRIEND_DEFINED.finditer(text):
            if path != FRIENDS[match.group(1)]:
                found.append(f"{path} defines {match.group(1)}, a friend of the wallet")
        for friend in friend_member_definitions(NOT_CODE.sub(" ", text)):
            if not path.startswith(FRIEND_MEMBER_FILES[friend]):
                found.append(f"{path} defines a member of {friend}, a friend of the wallet")
        if top != "tests":
            pieces = None
            for key, owners in BALANCE_KEYS.items():
                if path in owners:
                    continue
                if f'"{key}"' in text:
                    found.append(f"{path} names {key}, the saved balance that only {owners[0]} writes")
                    continue
                pieces = pieces_of(text, named, starts) if pieces is None else pieces
                if built_from_pieces(key, pieces):
                    found.append(f"{path} builds {key}, the saved balance that only {owners[0]} writes")
            if not path.startswith(IDLE_STORE_FILES) and IDLE_STORE.search(COMMENTS.sub(" ", text)):
                found.append(f"{path} names ZoCurrencyManager, a store that holds no balance of the game's")
        if path.startswith("src/game/economy/currency/"):
            continue
        for door, allowed in DOORS.items():
            if includes(text, door) and not path.startswith(allowed):
                found.append(f"{path} includes {door}")
    return found


def main():
    codes = panel_codes(*floors.sources())
    failures = door_breaks()
    failures += [f"{p} changes a balance: a panel calls its feature's rules" for p in panels_that(changes, codes)]
    failures += [f"{p} builds a spend: a panel calls its feature's rules" for p in panels_that(spends, codes)]
    failures += [f"{p} grants a balance: a panel calls its feature's rules" for p in panels_that(grants, codes)]
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print("The ways into the wallet are broken above (tools/check_wallet.py).", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
