// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// statistik_pruefung.cpp: kf_brauchbar, the test of a record (pruefe) as a function of the
// connection. The few functions of SQLite's C interface it needs are taken from the
// libsqlite3 that Qt's driver has loaded already, never from another copy: a connection may
// only be handed to the library that made it.
#include "statistik_pruefung.h"

#include "eintrag.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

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
    "verlauf, tag, uebung, nummer, kennung)";

namespace {

// From SQLite's C interface, whose numbers never change.
constexpr int kOk = 0;
constexpr int kGanzzahl = 1;  // SQLITE_INTEGER
constexpr int kKomma = 2;     // SQLITE_FLOAT
constexpr int kText = 3;      // SQLITE_TEXT
constexpr int kBlob = 4;      // SQLITE_BLOB
constexpr int kUtf8 = 1;      // SQLITE_UTF8
constexpr int kBestimmt = 0x800;  // SQLITE_DETERMINISTIC
constexpr int kSpalten = 17;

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

// One value as Qt's driver would have read it: an integer, a text, a number with a fraction,
// bytes, or nothing. The test only looks at the type of the last two.
QVariant wert(const Schnittstelle& s, sqlite3_value* w)
{
  switch (s.typ(w)) {
  case kGanzzahl:
    return QVariant(static_cast<qlonglong>(s.zahl(w)));
  case kText: {
    const unsigned char* t = s.text(w);
    return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(t), s.bytes(w)));
  }
  case kKomma:
    return QVariant(0.5);
  case kBlob:
    return QVariant(QByteArray());
  default:
    return QVariant();
  }
}

void brauchbar(sqlite3_context* kontext, int anzahl, sqlite3_value** werte)
{
  const Schnittstelle& s = schnittstelle();
  if (anzahl != kSpalten) {
    s.ergebnis(kontext, 0);
    return;
  }
  const auto w = [&](int i) { return wert(s, werte[i]); };
  Rohwerte r;
  r.id = w(0);
  r.ende = w(1);
  r.ziffern = w(2);
  r.spiele = w(3);
  r.doppelt = w(4);
  r.ergebnis = w(5);
  r.zeilen = w(6);
  r.sekunden = w(7);
  r.hilfen = w(8);
  r.tipps = w(9);
  r.mitHilfe = w(10);
  r.geheim = w(11);
  r.verlauf = w(12);
  r.tag = w(13);
  r.uebung = w(14);
  r.nummer = w(15);
  r.kennung = w(16);
  r.ausDemSpeicher = true;
  s.ergebnis(kontext, pruefe(r) ? 1 : 0);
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
