#!/usr/bin/env python3
"""Lists, for each language, the English terms that it has no text for.

Usage, from the repository's root: tools/missing_texts.py [--keys] [LANGUAGE ...] [--content FOLDER]
Without a language every folder of content/text is looked at. The counts are given by English file; with --keys the
missing keys are printed too, one a line as "language file key", ready for grep. A term may stand in any file of a
language, since the game joins them. Nothing fails: this is a list to work from, the game shows English in the gaps.
"""

import argparse
import csv
import pathlib
import sys


def read_terms(folder):
    """Returns {key: (file stem, text)} for the csv files of one language folder, the first row winning."""
    terms = {}
    for path in sorted(folder.glob("*.csv")):
        with path.open(encoding="utf-8", newline="") as stream:
            for row in csv.DictReader(stream):
                key = (row.get("key") or "").strip()
                if key and key not in terms:
                    terms[key] = (path.stem, row.get("text") or "")
    return terms


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("languages", nargs="*")
    parser.add_argument("--keys", action="store_true", help="print every missing key")
    parser.add_argument("--content", default="content", help="the content folder")
    args = parser.parse_args()

    text_root = pathlib.Path(args.content) / "text"
    english = read_terms(text_root / "en")
    languages = args.languages or sorted(p.name for p in text_root.iterdir() if p.is_dir() and p.name != "en")
    files = sorted({stem for stem, _ in english.values()})

    width = max(len(f) for f in files)
    print(f"{'':{width}} " + " ".join(f"{lang:>5}" for lang in languages))
    missing_by_language = {}
    for lang in languages:
        folder = text_root / lang
        if not folder.is_dir():
            sys.exit(f"no folder {folder}")
        terms = read_terms(folder)
        missing_by_language[lang] = [(stem, key) for key, (stem, _) in english.items() if key not in terms]
    for stem in files:
        counts = [sum(1 for s, _ in missing_by_language[lang] if s == stem) for lang in languages]
        if any(counts):
            total = sum(1 for s, _ in english.values() if s == stem)
            print(f"{stem:{width}} " + " ".join(f"{c:>5}" for c in counts) + f"   of {total}")
    print(f"{'all':{width}} " + " ".join(f"{len(missing_by_language[lang]):>5}" for lang in languages)
          + f"   of {len(english)}")
    if args.keys:
        for lang in languages:
            for stem, key in missing_by_language[lang]:
                print(lang, stem, key)


if __name__ == "__main__":
    main()
