#!/usr/bin/env python3
"""Holds the ways into the wallet (docs/economy.md, One wallet) to their users.

The wallet's raw credit and charge are private to `Currencies`; what the type cannot hold, this check does:
  - the saves' door (`CurrencyRestore.h`) is included only where the saves are read,
  - the developer's door (`CurrencyCheats.h`) only by the developer's tools, the driver and the tests,
    each however its include is spelled,
  - the wallet's friends (the doors, `Spend`) are defined only in their own headers: the wallet knows a friend by its
    name, so a class of that name defined elsewhere would reach the raw credit and charge,
  - a panel builds no spend: it calls its feature's rules (`BuyX`, `ClaimX`), which make the spend
    (`Spend{...}.Make()`, `Currencies::Pay`), so that a purchase walks panel, rule, wallet, save. No panel is let
    off: a feature whose rules stand below the economy has its purchases made by the economy's rules
    (`game/economy/spend/Purchases.h`), which grant through the feature's own.

  tools/check_wallet.py           check
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_floors as floors  # noqa: E402

ROOT = floors.ROOT
SPENDS = re.compile(r"\bSpend\s*\{|\bSpend\s+\w+\s*[{;=]|\bCurrencies::Pay\s*\(")
DOORS = {
    "game/economy/currency/CurrencyRestore.h": ("src/game/app/SavingHooks.cpp", "src/game/app/SavedState.cpp"),
    "game/economy/currency/CurrencyCheats.h": ("src/game/devtools/", "tools/drive/", "tests/"),
}
SEARCHED = ("src", "tools/drive", "tests")
# The wallet's friends are known by their names alone: a class of that name defined anywhere else would be let in.
FRIENDS = {
    "CurrencyCheats": "src/game/economy/currency/CurrencyCheats.h",
    "CurrencyRestore": "src/game/economy/currency/CurrencyRestore.h",
    "Spend": "src/game/economy/spend/Spend.h",
}
FRIEND_DEFINED = re.compile(r"\b(?:class|struct)\s+(" + "|".join(FRIENDS) + r")\b(?:\s+final)?\s*[:{]")


def includes(text, door):
    """Whether the text includes the door, however the path is spelled."""
    name = re.escape(door.rsplit("/", 1)[-1])
    return re.search(r'^\s*#\s*include\s*[<"]([^">]*/)?' + name + r'[">]', text, re.M) is not None


def panels_that_spend(folders, texts):
    panels = floors.panel_files(texts)
    found = []
    for path, text in texts.items():
        folder = floors.place(path, folders)
        level = folders[folder][0]
        is_panel = level == floors.PANELS or (
            level == floors.RULES and (floors.in_panel_folder(path) or path in panels)
        )
        if is_panel and SPENDS.search(text):
            found.append("game/" + path)
    return sorted(found)


def door_breaks():
    found = []
    for top in SEARCHED:
        for file in sorted((ROOT / top).rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            path = file.relative_to(ROOT).as_posix()
            text = file.read_text(errors="replace")
            for match in FRIEND_DEFINED.finditer(text):
                if path != FRIENDS[match.group(1)]:
                    found.append(f"{path} defines {match.group(1)}, a friend of the wallet")
            if path.startswith("src/game/economy/currency/"):
                continue
            for door, allowed in DOORS.items():
                if includes(text, door) and not path.startswith(allowed):
                    found.append(f"{path} includes {door}")
    return found


def main():
    folders, texts = floors.sources()
    failures = door_breaks()
    failures += [f"{p} builds a spend: a panel calls its feature's rules" for p in panels_that_spend(folders, texts)]
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print("The ways into the wallet are broken above (tools/check_wallet.py).", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
