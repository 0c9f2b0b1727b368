// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik.cpp: the statistics database.
#include "statistik.h"
#include "statistik_intern.h"

#include "dateien.h"
#include "fehler.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace kf::statistik {

using intern::Transaktion;

namespace {

// Games written in one transaction when many wait.
constexpr std::size_t kStapel = 500;

// SQLite's primary result codes that matter here.
constexpr int kVerboten = 3;
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kKeinSpeicher = 7;
constexpr int kNurLesen = 8;
constexpr int kEinAusgabe = 10;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kEinschraenkung = 19;
constexpr int kNichtZuOeffnen = 14;
constexpr int kNotADb = 26;

// The layout, version by version. Version 1 kept no Tipps; a game counted as played with
// help when the hints were on.
const char* const kAnlegen[] = {
    "CREATE TABLE spiel ("
    " id INTEGER PRIMARY KEY,"
    " ende INTEGER NOT NULL,"       // seconds since 1970, UTC
    " ziffern INTEGER NOT NULL,"
    " spiele INTEGER NOT NULL,"     // rows of the board
    " doppelt INTEGER NOT NULL,"
    " ergebnis INTEGER NOT NULL,"   // 0 aufgegeben, 1 verloren, 2 gewonnen
    " zeilen INTEGER NOT NULL,"     // rows played
    " sekunden INTEGER NOT NULL,"
    " hilfen INTEGER NOT NULL,"
    " tipps INTEGER NOT NULL DEFAULT 0,"
    " mit_hilfe INTEGER NOT NULL,"  // hints or Tipps: counted apart
    " geheim TEXT NOT NULL,"
    " verlauf TEXT NOT NULL)",
    // The figures of one setup and its streaks read only these indexes.
    "CREATE INDEX spiel_werte ON spiel (ziffern, spiele, doppelt, mit_hilfe, ergebnis, zeilen, sekunden)",
    "CREATE INDEX spiel_folge ON spiel (ziffern, spiele, doppelt, mit_hilfe, ende, id, ergebnis)",
    "CREATE INDEX spiel_ende ON spiel (ende, id)",
};

// From version 1 to 2: Tipps are kept, and they count as help too.
const char* const kVon1[] = {
    "ALTER TABLE spiel ADD COLUMN tipps INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE spiel ADD COLUMN mit_hilfe INTEGER NOT NULL DEFAULT 0",
    "UPDATE spiel SET mit_hilfe = hilfen",
    "DROP INDEX IF EXISTS spiel_art",
    "CREATE INDEX spiel_werte ON spiel (ziffern, spiele, doppelt, mit_hilfe, ergebnis, zeilen, sekunden)",
    "CREATE INDEX spiel_folge ON spiel (ziffern, spiele, doppelt, mit_hilfe, ende, id, ergebnis)",
    "CREATE INDEX IF NOT EXISTS spiel_ende ON spiel (ende, id)",
};

// From version 2 to 3: the game of the day (its date, or NULL), the number of a game started
// by it (or NULL), and whether a day's game was practice – a later try of a day decided
// before.
const char* const kVon2[] = {
    "ALTER TABLE spiel ADD COLUMN tag TEXT",
    "ALTER TABLE spiel ADD COLUMN nummer TEXT",
    "ALTER TABLE spiel ADD COLUMN uebung INTEGER NOT NULL DEFAULT 0",
    "CREATE INDEX spiel_tag ON spiel (ziffern, doppelt, tag, uebung)",
};

// From version 3 to 4: every game's own identity, so that no game is recorded twice and no
// two games are taken for one.
const char* const kVon3[] = {
    "ALTER TABLE spiel ADD COLUMN kennung TEXT",
    "CREATE UNIQUE INDEX spiel_kennung ON spiel (kennung) WHERE kennung IS NOT NULL",
};

// The columns of the table spiel in version 1 and from version 2 on.
const std::set<QString> kSpaltenV1{QStringLiteral("id"),      QStringLiteral("ende"),     QStringLiteral("ziffern"), QStringLiteral("spiele"),
                                   QStringLiteral("doppelt"), QStringLiteral("ergebnis"), QStringLiteral("zeilen"),  QStringLiteral("sekunden"),
                                   QStringLiteral("hilfen"),  QStringLiteral("geheim"),   QStringLiteral("verlauf")};
std::set<QString> spaltenV2()
{
  std::set<QString> s = kSpaltenV1;
  s.insert(QStringLiteral("tipps"));
  s.insert(QStringLiteral("mit_hilfe"));
  return s;
}
std::set<QString> spaltenV3()
{
  std::set<QString> s = spaltenV2();
  for (const char* name : {"tag", "nummer", "uebung"})
    s.insert(QLatin1String(name));
  return s;
}
std::set<QString> spaltenV4()
{
  std::set<QString> s = spaltenV3();
  s.insert(QStringLiteral("kennung"));
  return s;
}
// The indexes any version of ours made, with their columns: none of them unique but the
// identity's (an index of the same name that is unique elsewhere refuses games).
const std::map<QString, std::vector<const char*>> kIndexe{
    {QStringLiteral("spiel_werte"), {"ziffern", "spiele", "doppelt", "mit_hilfe", "ergebnis", "zeilen", "sekunden"}},
    {QStringLiteral("spiel_folge"), {"ziffern", "spiele", "doppelt", "mit_hilfe", "ende", "id", "ergebnis"}},
    {QStringLiteral("spiel_ende"), {"ende", "id"}},
    {QStringLiteral("spiel_art"), {}},  // version 1's, any columns
    {QStringLiteral("spiel_tag"), {"ziffern", "doppelt", "tag", "uebung"}},
    {QStringLiteral("spiel_kennung"), {"kennung"}},
};
// Words that make a table refuse what ours takes: constraints, keys to other tables,
// computed columns, other orderings of text.
bool hatEinschraenkung(const QString& sql)
{
  static const QStringList kWoerter{QStringLiteral("CHECK"), QStringLiteral("UNIQUE"), QStringLiteral("REFERENCES"),
                                    QStringLiteral("FOREIGN"), QStringLiteral("GENERATED"), QStringLiteral("COLLATE"),
                                    QStringLiteral("AS")};
  QString wort;
  const auto pruefe = [&wort] {
    const bool treffer = kWoerter.contains(wort.toUpper());
    wort.clear();
    return treffer;
  };
  QChar zitat;
  for (const QChar c : sql) {
    if (!zitat.isNull()) {
      if (c == zitat)
        zitat = QChar();
      continue;
    }
    if (c == u'\'' || c == u'"' || c == u'`') {
      zitat = c;
      if (pruefe())
        return true;
      continue;
    }
    if (c.isLetterOrNumber() || c == u'_')
      wort += c;
    else if (pruefe())
      return true;
  }
  return pruefe();
}

int sqliteCode(const QSqlError& fehler)
{
  bool ok = false;
  const int code = fehler.nativeErrorCode().toInt(&ok);
  return ok ? (code & 0xFF) : -1;
}

QString pfadText(const QString& datei)
{
  return QDir::toNativeSeparators(datei);
}

}  // namespace

Speicher::Speicher(QString datei, const QString& ersatzliste)
    : datei_(std::move(datei)), warteliste_(datei_ + QStringLiteral(".warteliste"))
{
  if (!ersatzliste.isEmpty())
    ersatzliste_.emplace(ersatzliste);
  // A name no other living store has: the object's address (a module may hold a copy of
  // this code with a counter of its own) and a count (an address may come again).
  static QAtomicInt zaehler;
  verbindung_ = QStringLiteral("knobelfux-statistik-%1-%2")
                    .arg(reinterpret_cast<quintptr>(this), 0, 16)
                    .arg(zaehler.fetchAndAddRelaxed(1));
}

Speicher::~Speicher()
{
  schliesse();
}

QString Speicher::standardDatei()
{
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/statistik.sqlite");
}

QString Speicher::standardErsatzliste()
{
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/statistik.warteliste");
}

QSqlDatabase Speicher::db()
{
  return QSqlDatabase::database(verbindung_, false);
}

void Speicher::schliesse()
{
  if (QSqlDatabase::contains(verbindung_)) {
    db().close();
    QSqlDatabase::removeDatabase(verbindung_);
  }
  offen_ = false;
}

// ---------------------------------------------------------------------------------------
// Faults

void Speicher::wirf(const QSqlError& fehler, const QString& was)
{
  const QString datei = pfadText(datei_);
  switch (sqliteCode(fehler)) {
  case kBusy:
  case kLocked:
    throw Stoerung(Stoerung::Grund::gesperrt, QStringLiteral("Die Statistik ist gerade gesperrt – läuft Knobelfux ein zweites Mal?"));
  case kFull:
    throw Stoerung(Stoerung::Grund::voll, QStringLiteral("Für die Statistik ist auf dem Datenträger kein Platz mehr."));
  case kCorrupt:
  case kNotADb:
    throw Stoerung(Stoerung::Grund::beschaedigt, QStringLiteral("Die Statistikdatei „%1“ ist beschädigt.").arg(datei));
  case kNurLesen:
    throw Stoerung(Stoerung::Grund::schreibgeschuetzt,
                   QStringLiteral("Die Statistikdatei „%1“ ist schreibgeschützt.").arg(datei));
  case kVerboten:
  case kNichtZuOeffnen:
    throw Stoerung(Stoerung::Grund::sonstiger,
                   QStringLiteral("Die Statistikdatei „%1“ kann nicht geöffnet werden (Zugriff verweigert oder "
                                  "Ordner nicht erreichbar).")
                       .arg(datei));
  case kEinAusgabe:
    throw Stoerung(Stoerung::Grund::sonstiger,
                   QStringLiteral("Beim Zugriff auf die Statistikdatei „%1“ meldet der Datenträger einen Fehler.").arg(datei));
  case kEinschraenkung:
    throw Stoerung(Stoerung::Grund::verweigert,
                   QStringLiteral("Die Statistikdatei „%1“ nimmt keine Spiele an (ihr Aufbau ist nicht der von Knobelfux).")
                       .arg(datei));
  case kKeinSpeicher:
    throw Stoerung(Stoerung::Grund::sonstiger, QStringLiteral("Für die Statistik ist nicht genug Arbeitsspeicher frei."));
  default:
    break;
  }
  // SQLite's own words are English and say nothing to the player; its number helps a
  // maintainer.
  const int code = sqliteCode(fehler);
  throw Stoerung(Stoerung::Grund::sonstiger,
                 code >= 0 ? QStringLiteral("Die Statistik kann nicht %1 werden (Fehler %2 der Datenbank).").arg(was).arg(code)
                           : QStringLiteral("Die Statistik kann nicht %1 werden.").arg(was));
}

Stoerung Speicher::nimmHinweis()
{
  if (!hinweis_)
    for (Warteliste* liste : listen())
      if (const QString text = liste->nimmHinweis(); !text.isEmpty())
        return Stoerung(Stoerung::Grund::warteliste, text);
  return std::exchange(hinweis_, Stoerung{});
}

bool Speicher::legeBeiseite(Stoerung::Grund warum)
{
  schliesse();
  const bool fremd = warum == Stoerung::Grund::fremd || warum == Stoerung::Grund::verweigert;
  const QString ziel = datei_ + (fremd ? QStringLiteral(".fremd-") : QStringLiteral(".beschaedigt-"))
                       + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString frei = ziel;
  for (int n = 2; QFileInfo::exists(frei); ++n)
    frei = ziel + QStringLiteral("-%1").arg(n);
  if (!QFile::rename(datei_, frei))
    return false;
  // The journal belongs to the file: it goes along, never into the new one.
  for (const char* rest : {"-wal", "-shm"})
    if (QFileInfo::exists(datei_ + QLatin1String(rest)))
      QFile::rename(datei_ + QLatin1String(rest), frei + QLatin1String(rest));
  beiseite_ = frei;
  const QString was = warum == Stoerung::Grund::fremd ? QStringLiteral("Die Datei „%1“ ist keine Statistik von Knobelfux.")
                      : warum == Stoerung::Grund::verweigert
                          ? QStringLiteral("Die Statistikdatei „%1“ nahm keine Spiele an (ihr Aufbau ist nicht der von Knobelfux).")
                          : QStringLiteral("Die Statistikdatei „%1“ war beschädigt.");
  hinweis_ = Stoerung(warum, was.arg(pfadText(datei_))
                                 + QStringLiteral(" Sie wurde als „%1“ beiseitegelegt; die Statistik beginnt neu.")
                                       .arg(pfadText(frei)));
  return true;
}

// ---------------------------------------------------------------------------------------
// Opening

void Speicher::oeffne()
{
  if (offen_)
    return;
  const QFileInfo info(datei_);
  if (!QDir().mkpath(info.absolutePath()))
    throw Stoerung(Stoerung::Grund::ordner, QStringLiteral("Der Ordner „%1“ für die Statistik kann nicht angelegt werden.")
                                              .arg(pfadText(info.absolutePath())));
  if (datei::andereDateiart(datei_))
    throw Stoerung(Stoerung::Grund::sonstiger,
                   QStringLiteral("Die Statistikdatei „%1“ ist keine gewöhnliche Datei.").arg(pfadText(datei_)));
  for (int versuch = 0;; ++versuch) {
    try {
      {
        QSqlDatabase verbunden = QSqlDatabase::contains(verbindung_)
                                     ? db()
                                     : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung_);
        if (!verbunden.isValid())
          throw Stoerung(Stoerung::Grund::sonstiger,
                         QStringLiteral("Der SQLite-Treiber von Qt fehlt (Paket libqt6sql6-sqlite)."));
        verbunden.setDatabaseName(datei_);
        verbunden.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wartezeit_));
        if (!verbunden.open())
          wirf(verbunden.lastError(), QStringLiteral("geöffnet"));
        richteEin(verbunden);
      }
      offen_ = true;
      pruefeSummen();
      return;
    } catch (const Stoerung& s) {
      schliesse();
      // A damaged file, or one that is not ours, is kept aside, and the statistics begin
      // anew.
      const bool beiseite = s.grund == Stoerung::Grund::beschaedigt || s.grund == Stoerung::Grund::fremd;
      if (versuch > 0 || !beiseite || !legeBeiseite(s.grund))
        throw;
    }
  }
}

void Speicher::richteEin(QSqlDatabase& verbunden)
{
  QSqlQuery q(verbunden);
  // WAL lets a second program read while this one writes; NORMAL is safe with WAL.
  if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))
      || !q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
    wirf(q.lastError(), QStringLiteral("geöffnet"));
  const qlonglong version = q.value(0).toLongLong();

  // What the file holds: our table spiel with our indexes, or nothing at all. Anything else –
  // another table, a view, a trigger, another layout – is not ours.
  const QString fremd = QStringLiteral("Die Datei „%1“ ist keine Statistik von Knobelfux.").arg(pfadText(datei_));
  if (version < 0)
    throw Stoerung(Stoerung::Grund::fremd, fremd);
  if (!q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")))
    wirf(q.lastError(), QStringLiteral("geöffnet"));
  bool tabelle = false;
  bool anderes = false;
  std::vector<QString> indexe;
  while (q.next()) {
    const QString art = q.value(0).toString();
    const QString name = q.value(1).toString();
    if (art == QLatin1String("table") && name == QLatin1String("spiel")) {
      tabelle = true;
      // A table that looks like ours but refuses what ours takes is not ours.
      anderes = anderes || hatEinschraenkung(q.value(3).toString());
    } else if (art == QLatin1String("index") && kIndexe.count(name) && q.value(2).toString() == QLatin1String("spiel")) {
      indexe.push_back(name);
    } else if (name.startsWith(QLatin1String("summe_"))) {
      // the figures beside the games: checked, and made anew if need be, by pruefeSummen()
    } else {
      anderes = true;
    }
  }
  std::set<QString> spalten;
  if (tabelle) {
    if (!q.exec(QStringLiteral("PRAGMA table_info(spiel)")))
      wirf(q.lastError(), QStringLiteral("geöffnet"));
    while (q.next()) {
      const QString name = q.value(1).toString();
      spalten.insert(name);
    }
    // Our indexes as we made them: the identity's unique on the identity alone, no other unique.
    for (const QString& name : indexe) {
      if (!q.exec(QStringLiteral("SELECT \"unique\", partial FROM pragma_index_list('spiel') WHERE name = '%1'").arg(name))
          || !q.next())
        wirf(q.lastError(), QStringLiteral("geöffnet"));
      const bool eindeutig = q.value(0).toInt() != 0;
      const bool teilweise = q.value(1).toInt() != 0;
      QStringList spaltenDesIndex;
      if (!q.exec(QStringLiteral("SELECT name FROM pragma_index_info('%1') ORDER BY seqno").arg(name)))
        wirf(q.lastError(), QStringLiteral("geöffnet"));
      while (q.next())
        spaltenDesIndex << q.value(0).toString();
      QStringList soll;
      for (const char* spalte : kIndexe.at(name))
        soll << QLatin1String(spalte);
      const bool kennungsindex = name == QLatin1String("spiel_kennung");
      if (eindeutig != kennungsindex || teilweise != kennungsindex || (!soll.isEmpty() && spaltenDesIndex != soll))
        anderes = true;
    }
  }
  q.finish();
  if (version > kSchema) {
    // A newer program's: left as it is, and read as long as it has what we read.
    const std::set<QString> noetig = spaltenV4();
    if (!std::includes(spalten.begin(), spalten.end(), noetig.begin(), noetig.end()))
      throw Stoerung(Stoerung::Grund::neuer,
                     QStringLiteral("Die Statistik wurde von einer neueren Version von Knobelfux angelegt und kann "
                                    "von dieser Version nicht gelesen werden."));
    nurLesen_ = true;
    return;
  }
  nurLesen_ = false;
  const bool leer = !tabelle && !anderes;
  const bool erste = version <= 1 && tabelle && !anderes && spalten == kSpaltenV1;
  const bool zweite = version == 2 && tabelle && !anderes && spalten == spaltenV2();
  const bool dritte = version == 3 && tabelle && !anderes && spalten == spaltenV3();
  const bool aktuell = version == kSchema && tabelle && !anderes && spalten == spaltenV4();
  if (aktuell)
    return;
  if (!leer && !erste && !zweite && !dritte)
    throw Stoerung(Stoerung::Grund::fremd, fremd);

  // A new file, or an older layout: brought up to date in one transaction, step by step.
  Transaktion t(verbunden);
  if (!t.begonnen())
    wirf(t.fehler(), QStringLiteral("angelegt"));
  std::vector<const char*> schritte;
  if (leer)
    schritte.assign(std::begin(kAnlegen), std::end(kAnlegen));
  else if (erste)
    schritte.assign(std::begin(kVon1), std::end(kVon1));
  if (!dritte)
    schritte.insert(schritte.end(), std::begin(kVon2), std::end(kVon2));
  schritte.insert(schritte.end(), std::begin(kVon3), std::end(kVon3));
  for (const char* befehl : schritte)
    if (!q.exec(QLatin1String(befehl)))
      wirf(q.lastError(), QStringLiteral("angelegt"));
  if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchema)))
    wirf(q.lastError(), QStringLiteral("angelegt"));
  q.finish();
  if (!t.schliesseAb())
    wirf(t.fehler(), QStringLiteral("angelegt"));
}

// ---------------------------------------------------------------------------------------
// Writing

void Speicher::legeInDieListe(const Eintrag& eintrag)
{
  // Beside the store, or in the second place (the settings folder) when the store's folder
  // takes nothing; only a disk that takes nothing anywhere keeps the game in memory.
  QString grund;
  for (Warteliste* liste : listen()) {
    try {
      liste->fuegeHinzu(eintrag);
      return;
    } catch (const Fehler& e) {
      grund = QString::fromUtf8(e.what());
    }
  }
  notfallGrund_ = grund;
  notfall_.push_back(eintrag);
}

std::vector<Warteliste*> Speicher::listen()
{
  std::vector<Warteliste*> l{&warteliste_};
  if (ersatzliste_)
    l.push_back(&*ersatzliste_);
  return l;
}

void Speicher::zeichneAuf(const Eintrag& eintrag)
{
  try {
    schreibeAusstehende();
    schreibe(eintrag);
  } catch (const Stoerung&) {
    legeInDieListe(eintrag);
    throw;
  }
}

void Speicher::merkeVor(const Eintrag& eintrag)
{
  for (Warteliste* liste : listen()) {
    try {
      liste->fuegeHinzu(eintrag);
      return;
    } catch (const Fehler&) {
      // the next place, then the store itself, then memory as the last resort
    }
  }
  // Straight in, without taking the lists in first (another program may be at them).
  try {
    schreibe(eintrag);
  } catch (const Stoerung&) {
    legeInDieListe(eintrag);
    throw;
  }
}

void Speicher::oeffneZumLesen()
{
  const bool warOffen = offen_;
  oeffne();
  if (ausstehend() > 0 && !nurLesen_) {
    try {
      schreibeAusstehende();
    } catch (const Stoerung&) {
      // they wait on, for the next reading or the program's end
    }
  }
  // Another program may have changed the games since: the figures are checked again.
  if (warOffen)
    pruefeSummen();
}

bool Speicher::listeDa() const
{
  return QFileInfo::exists(warteliste_.datei()) || (ersatzliste_ && QFileInfo::exists(ersatzliste_->datei()));
}

std::size_t Speicher::ausstehend()
{
  std::size_t n = notfall_.size();
  for (Warteliste* liste : listen())
    n += liste->anzahl();
  return n;
}

void Speicher::schreibeAusstehende()
{
  // What only memory held goes onto a list first, if a disk takes it now.
  std::vector<Eintrag> notfall = std::move(notfall_);
  notfall_.clear();
  for (const Eintrag& e : notfall)
    legeInDieListe(e);
  // Many at a time: a long list goes in in a few transactions, not one per game.
  for (Warteliste* liste : listen())
    liste->arbeiteAb([this](const std::vector<Eintrag>& spiele, std::size_t& genommen) { schreibeAlle(spiele, genommen); });
  std::size_t genommen = 0;
  try {
    schreibeAlle(notfall_, genommen);
  } catch (...) {
    notfall_.erase(notfall_.begin(), notfall_.begin() + static_cast<std::ptrdiff_t>(genommen));
    throw;
  }
  notfall_.clear();
}

void Speicher::schreibe(const Eintrag& eintrag)
{
  std::size_t genommen = 0;
  schreibeAlle({eintrag}, genommen);
}

void Speicher::schreibeAlle(const std::vector<Eintrag>& spiele, std::size_t& genommen)
{
  while (genommen < spiele.size() && !stopp_.stop_requested()) {
    const std::size_t bis = std::min(spiele.size(), genommen + kStapel);
    for (int versuch = 0;; ++versuch) {
      try {
        oeffne();
        if (nurLesen_)
          throw Stoerung(Stoerung::Grund::neuer, QStringLiteral("Die Statistik wurde von einer neueren Version von "
                                                               "Knobelfux angelegt; diese Version schreibt nichts hinein."));
        QSqlQuery q(db());
        Transaktion t(db());
        if (!t.begonnen())
          wirf(t.fehler(), QStringLiteral("geschrieben"));
        Zusammenfassung z = leseSummen(q, std::nullopt);
        qint64 aenderungen = 0;
        for (std::size_t i = genommen; i < bis; ++i) {
          Eintrag neu = spiele[i];
          std::optional<Eintrag> alt;
          if (!loeseAb(q, neu, alt))
            continue;
          if (alt) {
            if (alt->tag)
              leseTage(q, z, alt->optionen.ziffern, alt->optionen.doppelt, alt->tag);
            z.gib(*alt);
            ++aenderungen;
          }
          // A day decided before: this try is practice.
          if (neu.tag && !neu.uebung)
            neu.uebung = tagGespielt(q, *neu.tag, neu.optionen);
          if (neu.tag && !z.tage.count({neu.optionen.ziffern, neu.optionen.doppelt, *neu.tag}))
            leseTage(q, z, neu.optionen.ziffern, neu.optionen.doppelt, neu.tag);
          fuegeEin(q, neu);
          ++aenderungen;
          z.nimm(neu);
        }
        // A day whose first try was replaced is looked up again among the games left.
        for (const auto& schluessel : std::set<std::tuple<int, bool, QDate>>(z.geaenderteTage))
          if (const auto it = z.tage.find(schluessel); it != z.tage.end() && !it->second)
            rechneTagNach(q, z, schluessel);
        schreibeSummen(q, z, aenderungen);
        q.finish();
        if (!t.schliesseAb())
          wirf(t.fehler(), QStringLiteral("geschrieben"));
        break;
      } catch (const Stoerung& s) {
        // Damaged while open, or a file that reads but refuses every game (a constraint of
        // somebody else's): set aside, and the games go into a new file.
        const bool beiseite = s.grund == Stoerung::Grund::beschaedigt || s.grund == Stoerung::Grund::verweigert;
        if (versuch > 0 || !beiseite || !legeBeiseite(s.grund))
          throw;
      }
    }
    genommen = bis;
  }
}

std::optional<Eintrag> Speicher::erstesBrauchbares(QSqlQuery& q)
{
  if (!q.exec())
    wirf(q.lastError(), QStringLiteral("gelesen"));
  while (q.next())
    if (auto e = pruefe(intern::rohwerte(q))) {
      q.finish();
      return e;
    }
  q.finish();
  return std::nullopt;
}

bool Speicher::loeseAb(QSqlQuery& q, Eintrag& e, std::optional<Eintrag>& weg)
{
  // The same game, recorded before: by its identity, and for a game brought from a saved
  // game (whose file keeps no identity) by its setup, its secret and the saved rows first.
  std::optional<Eintrag> alt;
  if (!e.kennung.isEmpty()) {
    if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE kennung = ?").arg(QLatin1String(intern::kSpalten))))
      wirf(q.lastError(), QStringLiteral("geschrieben"));
    q.addBindValue(e.kennung);
    alt = erstesBrauchbares(q);
    // A record that cannot be used holds the identity: this game takes another one.
    if (!alt) {
      if (!q.prepare(QStringLiteral("SELECT 1 FROM spiel WHERE kennung = ?")))
        wirf(q.lastError(), QStringLiteral("geschrieben"));
      q.addBindValue(e.kennung);
      if (!q.exec())
        wirf(q.lastError(), QStringLiteral("geschrieben"));
      if (q.next())
        e.kennung = neueKennung();
      q.finish();
    }
  }
  if (!alt && e.ausDatei > 0) {
    const QString anfang = zeilenText(
        {e.zeilen.begin(), e.zeilen.begin() + std::min<std::ptrdiff_t>(e.ausDatei, std::ssize(e.zeilen))}, e.optionen.ziffern);
    if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE ziffern = ? AND spiele = ? AND doppelt = ? AND geheim = ? "
                                  "AND substr(verlauf, 1, ?) = ? ORDER BY id DESC")
                       .arg(QLatin1String(intern::kSpalten))))
      wirf(q.lastError(), QStringLiteral("geschrieben"));
    for (const QVariant& wert : {QVariant(e.optionen.ziffern), QVariant(e.optionen.spiele), QVariant(int(e.optionen.doppelt)),
                                 QVariant(ziffernText(e.geheim, e.optionen.ziffern)), QVariant(anfang.size()), QVariant(anfang)})
      q.addBindValue(wert);
    alt = erstesBrauchbares(q);
  }
  if (!alt)
    return true;
  if (alt->ergebnis != Ergebnis::aufgegeben)
    return false;  // decided already: the same game again adds nothing
  // Given up before, now its result (or given up again, further on): one record, with what
  // both knew.
  e.hilfen = e.hilfen || alt->hilfen;
  e.tipps = std::max(e.tipps, alt->tipps);
  e.sekunden = std::max(e.sekunden, alt->sekunden);
  if (!e.tag && alt->tag) {
    // A day's game saved to a file and finished from it is still that day's try.
    e.tag = alt->tag;
    e.uebung = alt->uebung;
  }
  e.nachNummer = e.nachNummer || alt->nachNummer;
  if (e.kennung.isEmpty())
    e.kennung = alt->kennung;
  if (!q.prepare(QStringLiteral("DELETE FROM spiel WHERE id = ?")))
    wirf(q.lastError(), QStringLiteral("geschrieben"));
  q.addBindValue(alt->id);
  if (!q.exec())
    wirf(q.lastError(), QStringLiteral("geschrieben"));
  weg = std::move(alt);
  return true;
}

void Speicher::fuegeEin(QSqlQuery& q, Eintrag& e)
{
  if (!q.prepare(QStringLiteral("INSERT INTO spiel (ende, ziffern, spiele, doppelt, ergebnis, zeilen, sekunden, hilfen, "
                                "tipps, mit_hilfe, geheim, verlauf, tag, nummer, uebung, kennung) "
                                "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")))
    wirf(q.lastError(), QStringLiteral("geschrieben"));
  e.ende = aufzeichnungszeit(e.ende.isValid() ? e.ende : QDateTime::currentDateTime());
  e.uebung = e.uebung && (e.tag || e.nachNummer);
  if (e.kennung.isEmpty())
    e.kennung = neueKennung();
  const QDateTime& ende = e.ende;
  const QString& kennung = e.kennung;
  for (const QVariant& wert :
       {QVariant(ende.toSecsSinceEpoch()), QVariant(e.optionen.ziffern), QVariant(e.optionen.spiele), QVariant(int(e.optionen.doppelt)),
        QVariant(int(e.ergebnis)), QVariant(qlonglong(e.zeilen.size())), QVariant(qlonglong(e.sekunden)),
        QVariant(int(e.hilfen)), QVariant(e.tipps), QVariant(int(e.mitHilfe())),
        QVariant(ziffernText(e.geheim, e.optionen.ziffern)), QVariant(zeilenText(e.zeilen, e.optionen.ziffern)),
        e.tag ? QVariant(e.tag->toString(Qt::ISODate)) : QVariant(QMetaType(QMetaType::QString)),
        e.nachNummer ? QVariant(e.spielnummer()) : QVariant(QMetaType(QMetaType::QString)), QVariant(int(e.uebung)),
        QVariant(kennung)})
    q.addBindValue(wert);
  if (!q.exec())
    wirf(q.lastError(), QStringLiteral("geschrieben"));
  e.id = q.lastInsertId().toLongLong();
}

bool Speicher::tagGespielt(QSqlQuery& q, const QDate& tag, const Optionen& optionen)
{
  // Same day, same digits and repeats: the same secret, whatever the rows.
  if (!q.prepare(QStringLiteral("SELECT %1 FROM spiel WHERE ziffern = ? AND doppelt = ? AND tag = ?")
                     .arg(QLatin1String(intern::kSpalten))))
    wirf(q.lastError(), QStringLiteral("gelesen"));
  q.addBindValue(optionen.stellen());
  q.addBindValue(int(optionen.doppelt));
  q.addBindValue(tag.toString(Qt::ISODate));
  return erstesBrauchbares(q).has_value();
}

}  // namespace kf::statistik
