#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the documents name only what exists.

Every back-quoted `Class::member` in README.md, NEWS and docs/*.md must have its last two
names in the code (not the comments) of one source file of the repository, a member written
with parentheses as a function there, and every back-quoted path into the repository
(one that starts with a top folder or file of it) must name a file or folder there; a
`<placeholder>` or `*` in a path stands for any text, and a path without an extension may
name the files that begin with it (`game/loeser` for game/loeser.h and .cpp).

    pruefe_dokumente.py <repository>
"""
import fnmatch
import os
import re
import sys

QUELLEN = (".h", ".cpp", ".py", ".cmake", ".sh", ".txt", ".html", ".in", ".json")
# Names that belong to Qt, the standard library or the tools, not to us.
FREMD = re.compile(r"^(std|Qt|Q[A-Z]\w*|benchmark|testing)$")
NAME = re.compile(r"^~?[A-Za-z_]\w*(::~?[A-Za-z_]\w*)+")


def ohne_kommentare(text):
    """C++ without its comments and string literals: a name only counts where code uses it."""
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', " ", text, flags=re.S)


def quellen(wurzel):
    texte = []
    for ordner, unter, dateien in os.walk(wurzel):
        unter[:] = [u for u in unter if not u.startswith(".") and u != "build" and u != "LICENSES"]
        for datei in dateien:
            if datei.endswith(QUELLEN) or datei == "CMakeLists.txt" or datei == "Makefile":
                pfad = os.path.join(ordner, datei)
                try:
                    with open(pfad, encoding="utf-8", errors="replace") as f:
                        text = f.read()
                except OSError:
                    continue
                if datei.endswith((".h", ".cpp")):
                    text = ohne_kommentare(text)
                texte.append(text)
    return texte


def alle_dateien(wurzel):
    pfade = []
    for ordner, unter, dateien in os.walk(wurzel):
        unter[:] = [u for u in unter if u != "build" and u != ".git"]
        rel = os.path.relpath(ordner, wurzel)
        for name in unter + dateien:
            pfade.append(os.path.normpath(os.path.join(rel, name)))
    return pfade


def gibt_es_name(token, texte):
    teile = [t.lstrip("~") for t in NAME.match(token).group(0).split("::")]
    if FREMD.match(teile[0]):
        return True
    letzte = teile[-2:]
    muster = [re.compile(r"\b%s\b" % re.escape(t)) for t in letzte]
    if token.rstrip().endswith(")"):  # a function: called or declared somewhere
        muster[-1] = re.compile(r"\b%s\s*\(" % re.escape(letzte[-1]))
    return any(all(m.search(text) for m in muster) for text in texte)


def gibt_es_pfad(token, wurzel, pfade):
    pfad = token.rstrip("/")
    muster = re.sub(r"<[^>]*>", "*", pfad)
    if "*" in muster:
        return any(fnmatch.fnmatchcase(p, muster) for p in pfade)
    if os.path.exists(os.path.join(wurzel, pfad)):
        return True
    if "." not in os.path.basename(pfad):
        return any(p.startswith(pfad + ".") for p in pfade)
    return False


def main():
    wurzel = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    oben = {e for e in os.listdir(wurzel) if e not in ("build", ".git")}
    dokumente = ["README.md", "NEWS"] + sorted(
        os.path.join("docs", d) for d in os.listdir(os.path.join(wurzel, "docs")) if d.endswith(".md"))
    dokumente += [d for d in ("tools/optimum/README.md", "game/buch/README.md") if os.path.exists(os.path.join(wurzel, d))]
    texte = quellen(wurzel)
    pfade = alle_dateien(wurzel)
    fehler = []
    for dokument in dokumente:
        with open(os.path.join(wurzel, dokument), encoding="utf-8") as f:
            inhalt = f.read()
        # Code blocks hold commands, not names: only the running text is read.
        inhalt = re.sub(r"```.*?```", "", inhalt, flags=re.S)
        for nummer, zeile in enumerate(inhalt.splitlines(), 1):
            for token in re.findall(r"`([^`\n]+)`", zeile):
                token = token.strip()
                if NAME.match(token):
                    if not gibt_es_name(token, texte):
                        fehler.append(f"{dokument}: `{token}` gibt es nicht")
                    continue
                erstes = re.split(r"[/ ]", token, maxsplit=1)[0]
                if " " in token or erstes not in oben:
                    continue
                if not gibt_es_pfad(token, wurzel, pfade):
                    fehler.append(f"{dokument}: `{token}` gibt es nicht")
    for f in fehler:
        print(f)
    print(f"{len(dokumente)} Dokumente, {len(fehler)} Fehler")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
