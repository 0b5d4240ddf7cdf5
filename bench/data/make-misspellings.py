#!/usr/bin/env python3
"""Draws the spelling benchmark's list of real misspellings, bench/data/misspellings.tsv.

Run by hand, once; never by the build. The list is kept as committed: figures measured on
it stay comparable only while it does not change.

Source: the misspellings dictionary of codespell, as Debian 12's package "codespell"
(2.2.2-1) installs it:
    /usr/lib/python3/dist-packages/codespell_lib/data/dictionary.txt
one "misspelling->correction" per line; a line with a comma offers several corrections or
gives a reason, and is left out. Licence: codespell's dictionaries are a derived work of
English Wikipedia, released under the Creative Commons Attribution-ShareAlike 3.0 licence
(https://creativecommons.org/licenses/by-sa/3.0/), as codespell's README says
(/usr/share/doc/codespell/README.rst.gz); the drawn list is under the same licence.

Kept: entries with exactly one correction that is a lower-case word of the shipped question
bank (its questions, options, teaching texts and notes, and its terms), and whose misspelling
is no word of the checker's word lists (wamerican and data/spelling/medical-words.txt), so
that the checker flags it. From those, 200 drawn with a fixed seed, written as
"misspelling<TAB>correction" in drawing order.

    apt-get install codespell wamerican
    bench/data/make-misspellings.py build/share/tarnwick/MOX5D.rsd
"""

import random
import sqlite3
import sys
from pathlib import Path

CODESPELL = Path("/usr/lib/python3/dist-packages/codespell_lib/data/dictionary.txt")
WORD_LISTS = [Path("/usr/share/dict/american-english"),
              Path(__file__).resolve().parents[2] / "data/spelling/medical-words.txt"]
OUTPUT = Path(__file__).resolve().parent / "misspellings.tsv"
SEED = 20261217
COUNT = 200
# The checker's word separators, with line ends and tabs.
SEPARATORS = set('!"(),./:;<>?[\\]{|}~\u00bf\u00a1\u2026\u00b7\u201a\u201e\u201c\u201d\r\n\t ')


def bank_words(bank):
    db = sqlite3.connect(f"file:{bank}?mode=ro", uri=True)
    texts = [t for row in db.execute(
        "SELECT Question, A, B, C, D, Teach, Memo FROM Questions ORDER BY rowid") for t in row]
    texts += [t for row in db.execute("SELECT terms, def FROM Terms ORDER BY rowid")
              for t in row]
    words = set()
    for text in filter(None, texts):
        split = "".join(" " if c in SEPARATORS else c for c in text)
        words.update(w.strip("'-\u2018\u2019") for w in split.split(" "))
    words.discard("")
    return words


def listed_words():
    words = set()
    for path in WORD_LISTS:
        for line in path.read_text(encoding="utf-8").splitlines():
            line = line.strip()
            if line and not line.startswith("#"):
                words.add(line.lower())
    return words


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-misspellings.py QUESTION-DATABASE (the built MOX5D.rsd)")
    bank = bank_words(sys.argv[1])
    listed = listed_words()
    entries = []
    for line in CODESPELL.read_text(encoding="utf-8").splitlines():
        misspelling, arrow, correction = line.strip().partition("->")
        if not arrow or "," in correction:
            continue
        if correction.islower() and correction.isalpha() and correction in bank \
                and misspelling.lower() not in listed:
            entries.append((misspelling, correction))
    entries.sort()
    drawn = random.Random(SEED).sample(entries, COUNT)
    OUTPUT.write_text("".join(f"{m}\t{c}\n" for m, c in drawn), encoding="utf-8")
    print(f"{len(entries)} entries kept, {COUNT} drawn into {OUTPUT}")


if __name__ == "__main__":
    main()
