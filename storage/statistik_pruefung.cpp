// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_pruefung.cpp: kf_brauchbar, the test of intern::kBrauchbar in C++. The few
// functions of SQLite's C interface it needs are taken from the libsqlite3 that Qt's driver
// has loaded already, never from another copy: a connection may only be handed to the
// library that made it.
#include "statistik_pruefung.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <chrono>
#include <cstring>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#endif

extern "C" {
struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;
}

namespace kf::statistik::intern {

const char* const kBrauchbarAufruf =
    "kf_brauchbar(id, ende, ziffern, spiele, doppelt, ergebnis, zeilen, sekunden, hilfen, tipps, mit_hilfe, geheim, "
    "verlauf, tag, uebung, nummer)";

namespace {

// From SQLite's C interface, whose numbers never change.
constexpr int kOk = 0;
constexpr int kGanzzahl = 1;  // SQLITE_INTEGER
constexpr int kText = 3;      // SQLITE_TEXT
constexpr int kNull = 5;      // SQLITE_NULL
constexpr int kUtf8 = 1;      // SQLITE_UTF8
constexpr int kBestimmt = 0x800;  // SQLITE_DETERMINISTIC
constexpr int kSpalten = 16;

using Funktion = void (*)(sqlite3_context*, int, sqlite3_value**);

struct Schnittstelle {
  int (*erzeuge)(sqlite3*, const char*, int, int, void*, Funktion, Funktion, void (*)(sqlite3_context*)) = nullptr;
  int (*typ)(sqlite3_value*) = nullptr;
  long long (*zahl)(sqlite3_value*) = nullptr;
  const unsigned char* (*text)(sqlite3_value*) = nullptr;
  int (*bytes)(sqlite3_value*) = nullptr;
  void (*ergebnis)(sqlite3_context*, int) = nullptr;
  const char* (*version)() = nullptr;
  bool vollstaendig() const { return erzeuge && typ && zahl && text && bytes && ergebnis && version; }
};

Schnittstelle ladeSchnittstelle()
{
  Schnittstelle s;
#if defined(Q_OS_LINUX)
  // Only a library already in the process: the one Qt's driver was linked with.
  void* bib = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (bib == nullptr)
    return s;
  const auto hole = [bib](auto& zeiger, const char* name) {
    zeiger = reinterpret_cast<std::remove_reference_t<decltype(zeiger)>>(dlsym(bib, name));
  };
  hole(s.erzeuge, "sqlite3_create_function");
  hole(s.typ, "sqlite3_value_type");
  hole(s.zahl, "sqlite3_value_int64");
  hole(s.text, "sqlite3_value_text");
  hole(s.bytes, "sqlite3_value_bytes");
  hole(s.ergebnis, "sqlite3_result_int");
  hole(s.version, "sqlite3_libversion");
  dlclose(bib);  // it stays loaded: the driver holds it
#endif
  return s;
}

const Schnittstelle& schnittstelle()
{
  static const Schnittstelle s = ladeSchnittstelle();
  return s;
}

bool ziffern(const unsigned char* t, int n)
{
  for (int i = 0; i < n; ++i)
    if (t[i] < '0' || t[i] > '9')
      return false;
  return true;
}

int zahlAus(const unsigned char* t, int n)
{
  int z = 0;
  for (int i = 0; i < n; ++i)
    z = z * 10 + (t[i] - '0');
  return z;
}

// A day as YYYY-MM-DD from the year 1000 on, and one the calendar has.
bool tagText(const unsigned char* t, int n)
{
  if (n != 10 || t[4] != '-' || t[7] != '-' || !ziffern(t, 4) || !ziffern(t + 5, 2) || !ziffern(t + 8, 2) || t[0] == '0'
      || t[5] > '1' || t[8] > '3')
    return false;
  const std::chrono::year_month_day tag{std::chrono::year{zahlAus(t, 4)},
                                        std::chrono::month{static_cast<unsigned>(zahlAus(t + 5, 2))},
                                        std::chrono::day{static_cast<unsigned>(zahlAus(t + 8, 2))}};
  return tag.ok();
}

void brauchbar(sqlite3_context* kontext, int anzahl, sqlite3_value** werte)
{
  const Schnittstelle& s = schnittstelle();
  const auto ganz = [&](int i, long long& wert) {
    if (s.typ(werte[i]) != kGanzzahl)
      return false;
    wert = s.zahl(werte[i]);
    return true;
  };
  // The bytes of a text value; nullptr for any other type.
  const auto text = [&](int i, int& laenge) -> const unsigned char* {
    if (s.typ(werte[i]) != kText)
      return nullptr;
    const unsigned char* t = s.text(werte[i]);
    laenge = s.bytes(werte[i]);
    return t;
  };
  const auto pruefe = [&]() {
    long long id = 0, ende = 0, stellen = 0, spiele = 0, doppelt = 0, ergebnis = 0, zeilen = 0, sekunden = 0,
              hilfen = 0, tipps = 0, mitHilfe = 0, uebung = 0;
    if (anzahl != kSpalten || !ganz(0, id) || !ganz(1, ende) || ende < 0 || ende > 253402300799LL
        || !ganz(2, stellen) || (stellen != 4 && stellen != 6) || !ganz(3, spiele) || (spiele != 12 && spiele != 15)
        || !ganz(4, doppelt) || (doppelt != 0 && doppelt != 1) || !ganz(5, ergebnis) || ergebnis < 0 || ergebnis > 2
        || !ganz(6, zeilen) || zeilen < 0 || zeilen > spiele || (ergebnis == 2 && zeilen == 0)
        || !ganz(7, sekunden) || sekunden < 0 || sekunden > 4294967295LL || !ganz(8, hilfen)
        || (hilfen != 0 && hilfen != 1) || !ganz(9, tipps) || tipps < 0 || tipps > 1000000 || !ganz(10, mitHilfe)
        || mitHilfe != ((hilfen != 0 || tipps > 0) ? 1 : 0))
      return false;
    int n = 0;
    const unsigned char* geheim = text(11, n);
    if (geheim == nullptr || n != stellen || !ziffern(geheim, n))
      return false;
    // Each row: the digits, then "-", gut, richtig and ";".
    const unsigned char* verlauf = text(12, n);
    if (verlauf == nullptr || n != zeilen * (stellen + 4))
      return false;
    long long striche = 0, enden = 0;
    for (int i = 0; i < n; ++i) {
      const unsigned char c = verlauf[i];
      if (c == '-')
        ++striche;
      else if (c == ';')
        ++enden;
      else if (c < '0' || c > '9')
        return false;
    }
    if (striche != zeilen || enden != zeilen)
      return false;
    // A win ends on a hit: the last row's richtig is the number of digits.
    if (ergebnis == 2 && verlauf[n - 3] != '0' + stellen)
      return false;
    const int tagTyp = s.typ(werte[13]);
    const unsigned char* tag = text(13, n);
    if (tagTyp != kNull && (tag == nullptr || !tagText(tag, n)))
      return false;
    if (!ganz(14, uebung) || (uebung != 0 && uebung != 1) || (uebung == 1 && tagTyp == kNull))
      return false;
    if (s.typ(werte[15]) != kNull) {
      const unsigned char* nummer = text(15, n);
      if (nummer == nullptr || n != 8 || !ziffern(nummer, n))
        return false;
    }
    return true;
  };
  s.ergebnis(kontext, pruefe() ? 1 : 0);
}

}  // namespace

bool meldeBrauchbarAn(const QSqlDatabase& verbindung)
{
  const Schnittstelle& s = schnittstelle();
  if (!s.vollstaendig() || !verbindung.isOpen())
    return false;
  const QVariant griff = verbindung.driver()->handle();
  if (!griff.isValid() || std::strcmp(griff.typeName(), "sqlite3*") != 0)
    return false;
  auto* db = *static_cast<sqlite3* const*>(griff.constData());
  if (db == nullptr)
    return false;
  // The library the driver uses reports the same version as the connection.
  QSqlQuery q(verbindung);
  if (!q.exec(QStringLiteral("SELECT sqlite_version()")) || !q.next()
      || q.value(0).toString() != QString::fromLatin1(s.version()))
    return false;
  q.finish();
  return s.erzeuge(db, "kf_brauchbar", kSpalten, kUtf8 | kBestimmt, nullptr, brauchbar, nullptr, nullptr) == kOk;
}

}  // namespace kf::statistik::intern
