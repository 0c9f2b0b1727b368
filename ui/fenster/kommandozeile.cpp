// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// kommandozeile.cpp: the command line, read with QCommandLineParser and answered in German.
#include "kommandozeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>

namespace {

// Turns the arguments into a Startwunsch and supplies the day to play. leseKommandozeile neither
// prints nor exits: help, version and errors come back as a target with its text, and the caller
// acts on them. The helpers up here build those texts. The help is written by hand and not taken
// from the parser, so a new option has to be entered in both hilfetext and leseKommandozeile.
QString einzug(const QString& links, const QString& rechts)
{
  // The negative width pads on the right: "-h, --help" has 10 characters and gets 18 spaces. A
  // longer text is not cut but pushes its description along.
  return QStringLiteral("  %1%2\n").arg(links, -28).arg(rechts);
}

// The help in German, whatever translation Qt has for its own texts.
QString hilfetext()
{
  return QStringLiteral("Aufruf: knobelfux [Optionen] [Spieldatei]\n\n"
                        "Knobelfux – finden Sie die gesuchte Zahl.\n\n"
                        "Optionen:\n")
         + einzug(QStringLiteral("-h, --help"), QStringLiteral("Zeigt diese Hilfe an."))
         + einzug(QStringLiteral("-v, --version"), QStringLiteral("Zeigt die Version an."))
         + einzug(QStringLiteral("--spiel-des-tages"), QStringLiteral("Beginnt mit dem Spiel des Tages."))
         + einzug(QStringLiteral("--spielnummer <Nummer>"), QStringLiteral("Beginnt mit dem Spiel dieser Nummer."))
         + QStringLiteral("\nArgumente:\n")
         + einzug(QStringLiteral("Spieldatei"), QStringLiteral("Ein gespeichertes Spiel (.kfd), das geöffnet wird."));
}

// Each refusal goes through here, so each carries the target fehler and ends with the pointer to
// --help.
Startwunsch fehler(const QString& text)
{
  Startwunsch w;
  w.ziel = Startwunsch::Ziel::fehler;
  w.text = text + QStringLiteral("\nMehr dazu: knobelfux --help\n");
  return w;
}

}  // namespace

// The order of the checks decides what wins: faults found by the parser, then help, then version,
// then the wishes for a game. So --help is answered even beside two files or a bad number, but not
// beside an unknown option.
Startwunsch leseKommandozeile(const QStringList& argumente)
{
  QCommandLineParser parser;
  // A single dash before a word is read as a long option, so -help means --help and not a row of
  // single letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Zeigt diese Hilfe an."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Zeigt die Version an."));
  const QCommandLineOption tag(QStringLiteral("spiel-des-tages"), QStringLiteral("Beginnt mit dem Spiel des Tages."));
  const QCommandLineOption nummer(QStringLiteral("spielnummer"), QStringLiteral("Beginnt mit dem Spiel dieser Nummer."),
                                  QStringLiteral("Nummer"));
  parser.addOptions({hilfe, version, tag, nummer});
  parser.addPositionalArgument(QStringLiteral("Spieldatei"), QStringLiteral("Ein gespeichertes Spiel (.kfd)."));

  // parse() reports a fault by its result, where process() would print a message of its own and
  // end the program.
  if (!parser.parse(argumente)) {
    if (const QStringList unbekannt = parser.unknownOptionNames(); !unbekannt.isEmpty()) {
      const QString name = unbekannt.front();
      // Only the first unknown option is named, with the dashes its length suggests: x becomes
      // „-x“, foo becomes „--foo“.
      return fehler(QStringLiteral("Unbekannte Option „%1%2“.").arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    }
    // The only other fault: an option that takes a value is last.
    return fehler(QStringLiteral("Nach „--spielnummer“ fehlt die Nummer."));
  }
  Startwunsch w;
  if (parser.isSet(hilfe)) {
    w.ziel = Startwunsch::Ziel::hilfe;
    w.text = hilfetext();
    return w;
  }
  if (parser.isSet(version)) {
    w.ziel = Startwunsch::Ziel::version;
    w.text = QStringLiteral("Knobelfux %1\n").arg(QCoreApplication::applicationVersion());
    return w;
  }
  const QStringList dateien = parser.positionalArguments();
  if (dateien.size() > 1)
    return fehler(QStringLiteral("Es kann nur ein gespeichertes Spiel geöffnet werden, hier sind es %1.").arg(dateien.size()));
  // Without a file this is an empty string, which the sum below counts as no wish.
  w.datei = dateien.value(0);
  w.spielDesTages = parser.isSet(tag);
  if (parser.isSet(nummer)) {
    // value() would quietly take the last of several numbers, so repeats are refused first.
    if (parser.values(nummer).size() > 1)
      return fehler(QStringLiteral("Bitte nur eine Spielnummer angeben."));
    const kf::Nummernlesung gelesen = kf::liesSpielnummer(parser.value(nummer).toStdString());
    if (!gelesen.spiel)
      return fehler(QStringLiteral("„%1“ ist keine Spielnummer: %2").arg(parser.value(nummer), QString::fromStdString(gelesen.grund)));
    w.nummer = gelesen.spiel;
  }
  // Each wish counts as one: the game of the day with a number makes 2 and is refused. A sum of 0
  // is allowed and leaves the target at spielen.
  if (int(w.spielDesTages) + int(w.nummer.has_value()) + int(!w.datei.isEmpty()) > 1)
    return fehler(QStringLiteral("Bitte nur eines angeben: das Spiel des Tages, eine Spielnummer oder ein gespeichertes Spiel."));
  return w;
}

void ignoriereRelativeOrdner()
{
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
    const QByteArray wert = qgetenv(name);
    // An unset or empty variable is left alone; "daten" is removed, "/srv/daten" stays.
    if (!wert.isEmpty() && !QDir::isAbsolutePath(QFile::decodeName(wert)))
      qunsetenv(name);
  }
}

kf::Datum heute()
{
  // A value that is not a valid day falls through to the system's date without a message.
  if (const QByteArray ersatz = qgetenv("KNOBELFUX_HEUTE"); !ersatz.isEmpty())
    if (const auto tag = kf::liesIsoDatum(ersatz.toStdString()))
      return *tag;
  const QDate d = QDate::currentDate();
  return kf::Datum{std::chrono::year(d.year()), std::chrono::month(static_cast<unsigned>(d.month())),
                   std::chrono::day(static_cast<unsigned>(d.day()))};
}

QDate alsQDate(const kf::Datum& tag)
{
  // The chrono month and day convert only to unsigned, hence the two casts to reach the int that
  // QDate takes.
  return QDate(static_cast<int>(tag.year()), static_cast<int>(static_cast<unsigned>(tag.month())),
               static_cast<int>(static_cast<unsigned>(tag.day())));
}
