// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// optimum_ablage.cpp: reading and writing the results of the search.
#include "optimum_ablage.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace kf::optimum {

namespace {

// Succeeds only when the number fills the whole text: "12x" stores 12 in aus and still returns
// false, so a caller may use aus only after checking the result. Empty text, a leading space and a
// number too large for aus's type all fail.
bool zahl(std::string_view text, auto& aus, int basis = 10)
{
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), aus, basis);
  return fehler == std::errc{} && ende == text.data() + text.size() && !text.empty();
}

// Takes exactly as many decimal digits as the setup has places, so a short or long word fails
// before any digit is stored. Whether the digits form a code of this table is left to index(),
// which can still return none.
std::optional<Index> codeAus(const Codetafel& tafel, std::string_view text)
{
  if (text.size() != static_cast<std::size_t>(tafel.aufbau().ziffern))
    return std::nullopt;
  Ziffern z{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9')
      return std::nullopt;
    z[i] = static_cast<std::uint32_t>(text[i] - '0');
  }
  return tafel.index(z);
}

// Reads the two digits of an answer, gut then richtig: "02" becomes {0, 2}. Two digits that are no
// possible answer are left for antwortVon() to turn down.
std::optional<unsigned> antwortAus(const Codetafel& tafel, std::string_view text)
{
  if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
    return std::nullopt;
  return tafel.antwortVon({text[0] - '0', text[1] - '0'});
}

// Writes the answers below a piece's own point, joined by dots. lies() takes them apart again in
// steps of three characters, so each answer must stay two characters wide.
std::string antwortPfad(const Codetafel& tafel, const std::vector<std::uint8_t>& antworten)
{
  if (antworten.empty())
    return "-";
  std::string s;
  for (const auto a : antworten) {
    if (!s.empty())
      s += '.';
    s += tafel.schritt(a);
  }
  return s;
}

}  // namespace

std::uint64_t pruefsumme(std::string_view text)
{
  std::uint64_t h = 0xCBF29CE484222325ULL;
  for (const char c : text) {
    // The cast keeps bytes above 127, as in UTF-8 text, from being sign-extended where char is
    // signed; the hash would otherwise differ between platforms and files could not move from one
    // to another.
    h ^= static_cast<unsigned char>(c);
    // Unsigned multiplication wraps modulo 2^64, which this hash relies on.
    h *= 0x100000001B3ULL;
  }
  return h;
}

// Only a reference to the table is kept, so the table must outlive this object. The file is not
// touched until lies() or schreibe() is called.
Ablage::Ablage(std::filesystem::path datei, const Codetafel& tafel, bool alleTipps)
    : datei_(std::move(datei)), tafel_(tafel), alleTipps_(alleTipps)
{
}

std::string Ablage::name(const std::vector<Zug>& pfad) const
{
  if (pfad.empty())
    return "-";
  std::string s;
  for (const Zug& z : pfad) {
    if (!s.empty())
      s += '_';
    // Code and answer both have a fixed width, so pfadVon() can split a step by position alone; a
    // change to this form must be made there too.
    s += tafel_.text(z.tipp) + "-" + tafel_.schritt(z.antwort);
  }
  return s;
}

// For the point 0123-10 with breite 50 and ab 200 the key is "0123-10_schmal-50-200". Such a key
// serves for lookup in memory only: the lines of the file carry the plain name and a separate
// "schmal" field, and pfadVon() does not read the key back.
std::string Ablage::schluessel(const Stueck& stueck) const
{
  if (!stueck.schmal)
    return name(stueck.pfad);
  return name(stueck.pfad) + "_schmal-" + std::to_string(stueck.breite) + "-" + std::to_string(stueck.ab);
}

std::optional<std::vector<Zug>> Ablage::pfadVon(std::string_view text) const
{
  std::vector<Zug> pfad;
  // The start is an empty path, which is a valid result and not the same as none.
  if (text == "-")
    return pfad;
  const auto ziffern = static_cast<std::size_t>(tafel_.aufbau().ziffern);
  // The comparison includes the end of the text, so empty text and a trailing '_' each give one
  // more, empty step, which the length check below refuses.
  for (std::size_t p = 0; p <= text.size();) {
    const std::size_t ende = std::min(text.find('_', p), text.size());
    const std::string_view schritt = text.substr(p, ende - p);
    p = ende + 1;
    // With four digits a step has 4 + 3 = 7 characters: the code, '-' and two digits for the
    // answer. The length is tested first, so that the index of the '-' is within the text.
    if (schritt.size() != ziffern + 3 || schritt[ziffern] != '-')
      return std::nullopt;
    const auto tipp = codeAus(tafel_, schritt.substr(0, ziffern));
    const auto antwort = antwortAus(tafel_, schritt.substr(ziffern + 1));
    if (!tipp || !antwort)
      return std::nullopt;
    pfad.push_back({*tipp, static_cast<std::uint8_t>(*antwort)});
    if (ende == text.size())
      break;
  }
  return pfad;
}

void Ablage::haenge(const std::string& zeile) const
{
  // A bare file name has an empty parent path, and there is no directory to create for it.
  if (!datei_.parent_path().empty())
    std::filesystem::create_directories(datei_.parent_path());
  // Must be worked out before the stream is opened, because opening for append creates the file.
  // The existence test comes first since file_size() throws for a missing file.
  const bool neu = !std::filesystem::exists(datei_) || std::filesystem::file_size(datei_) == 0;
  // Append mode leaves the earlier lines as they are, and binary mode keeps the line ends as plain
  // "\n" on every platform.
  std::ofstream aus(datei_, std::ios::binary | std::ios::app);
  if (neu) {
    const Aufbau a = tafel_.aufbau();
    aus << "# Knobelfux: die Stücke einer Suche nach den wenigsten Zügen (knobelfux_optimum), erklärt in "
           "docs/beweis.md\n";
    // The only line besides comments without a "pruef" field; lies() handles it before it looks
    // for a hash. With alleTipps_ the table itself has repeats, so that case is tested before
    // a.doppelt.
    aus << "aufbau " << a.ziffern << (alleTipps_ ? " ohne alle-tipps" : a.doppelt ? " doppelt" : " ohne") << "\n";
  }
  // Sixteen hex digits and the closing null. The zero padding gives every hash the same width.
  char puffer[17];
  std::snprintf(puffer, sizeof puffer, "%016" PRIx64, pruefsumme(zeile));
  aus << zeile << " pruef " << puffer << "\n";
  // Flushing before the test brings a failed write of buffered text to light here. A failure is
  // only reported, and the run goes on with the result in memory.
  aus.flush();
  if (!aus)
    std::fprintf(stderr, "Kann %s nicht schreiben.\n", datei_.c_str());
}

// The first five words have fixed places and the rest are optional. "baum" must come last, since
// lies() takes every word after it as a node of the tree.
std::string Ablage::zeileVon(const Stueck& stueck) const
{
  std::string z = "stueck " + name(stueck.pfad) + " " + std::to_string(stueck.geheimzahlen)
                  + (stueck.exakt ? " exakt " : " mindestens ") + std::to_string(stueck.wert);
  // Rounded to the nearest whole second: 314.6 is written as 315.
  if (stueck.sekunden > 0)
    z += " sekunden " + std::to_string(static_cast<long long>(stueck.sekunden + 0.5));
  if (stueck.schmal)
    z += " schmal " + std::to_string(stueck.breite) + " " + std::to_string(stueck.ab);
  if (stueck.exakt && !stueck.baum.empty()) {
    z += " baum";
    for (const Baumknoten& k : stueck.baum)
      z += " " + antwortPfad(tafel_, k.antworten) + "/" + tafel_.text(k.tipp) + "/" + std::to_string(k.wert);
  }
  return z;
}

void Ablage::schreibe(const Stueck& stueck) const
{
  haenge(zeileVon(stueck));
}

void Ablage::schreibe(const Beleg& beleg) const
{
  // A paare line ends after the rule's name; lies() turns it down if codes follow.
  std::string z = "beleg " + name(beleg.pfad) + " " + std::to_string(beleg.wert);
  if (beleg.regel == Beleg::Regel::paare) {
    z += " paare";
  } else {
    z += " teilung";
    for (const Index t : beleg.tipps)
      z += " " + tafel_.text(t);
  }
  haenge(z);
}

// Each line passes the same gates in turn: setup, hash, setup seen, readable point, then the
// fields of its kind. A failure at one of the later gates costs that line alone, while a foreign
// setup drops the whole file.
Ablage::Inhalt Ablage::lies() const
{
  Inhalt inhalt;
  std::ifstream ein(datei_, std::ios::binary);
  if (!ein)
    return inhalt;
  std::string zeile;
  int nummer = 0;
  bool aufbauGelesen = false;
  const auto uebergehe = [&](const std::string& was) {
    std::fprintf(stderr, "%s:%d übergangen: %s\n", datei_.c_str(), nummer, was.c_str());
  };
  while (std::getline(ein, zeile)) {
    ++nummer;
    if (zeile.empty() || zeile[0] == '#')
      continue;
    std::vector<std::string> w;
    {
      std::istringstream woerter(zeile);
      for (std::string x; woerter >> x;)
        w.push_back(x);
    }
    if (w[0] == "aufbau") {
      int ziffern = 0;
      const bool alle = w.size() == 4 && w[3] == "alle-tipps";
      // With "alle-tipps" the third word is not compared, as the fourth one already settles the
      // setup. Without it, "doppelt" must agree with the table, so "aufbau 4 ohne" is refused for
      // a table with repeats.
      if ((w.size() != 3 && !alle) || !zahl(w[1], ziffern) || ziffern != tafel_.aufbau().ziffern
          || alle != alleTipps_ || (!alle && (w[2] == "doppelt") != tafel_.aufbau().doppelt)) {
        std::fprintf(stderr, "%s: ein anderer Aufbau (%s): übergangen\n", datei_.c_str(), zeile.c_str());
        // Returns an empty result and not inhalt, so pieces read before this line are dropped as
        // well: codes and answers of another setup would name other points here.
        return {};
      }
      aufbauGelesen = true;
      continue;
    }
    // The last occurrence is the one haenge() added. The 7 below is the length of " pruef ", so
    // the hash is read from just behind it, in base 16.
    const auto hinten = zeile.rfind(" pruef ");
    std::uint64_t summe = 0;
    if (hinten == std::string::npos || !zahl(std::string_view(zeile).substr(hinten + 7), summe, 16)
        || summe != pruefsumme(std::string_view(zeile).substr(0, hinten))) {
      uebergehe("die Prüfsumme stimmt nicht");
      continue;
    }
    if (!aufbauGelesen) {
      uebergehe("vor der Zeile aufbau");
      continue;
    }
    // Takes off "pruef" and the hash. Both words are there, because the hash has just been read
    // and matched.
    w.resize(w.size() - 2);
    const auto pfad = w.size() >= 2 ? pfadVon(w[1]) : std::nullopt;
    if (!pfad) {
      uebergehe("unlesbare Stelle");
      continue;
    }
    if (w[0] == "stueck") {
      Stueck s;
      s.pfad = *pfad;
      // The size is tested first, so w[2] to w[4] are read only if they exist. Once gut is false
      // the later steps are skipped and the line is reported once, at the end.
      bool gut = w.size() >= 5 && zahl(w[2], s.geheimzahlen) && (w[3] == "exakt" || w[3] == "mindestens")
                 && zahl(w[4], s.wert);
      s.exakt = gut && w[3] == "exakt";
      std::size_t i = 5;
      // "sekunden" and "schmal" may come in either order and move i past their values. A word that
      // fits none of the fields, or lacks its values, makes the whole piece unreadable.
      while (gut && i < w.size()) {
        long long sekunden = 0;
        if (w[i] == "sekunden" && i + 1 < w.size() && zahl(w[i + 1], sekunden)) {
          s.sekunden = static_cast<double>(sekunden);
          i += 2;
        } else if (w[i] == "schmal" && i + 2 < w.size() && zahl(w[i + 1], s.breite) && zahl(w[i + 2], s.ab)) {
          s.schmal = true;
          i += 3;
        } else if (w[i] == "baum" && s.exakt) {
          // Takes all the words left, so this loop also brings the outer one to its end.
          for (++i; gut && i < w.size(); ++i) {
            const auto a = w[i].find('/');
            // A missing first slash carries over into b, so one test of b covers both separators
            // of "00/4526/40".
            const auto b = a == std::string::npos ? a : w[i].find('/', a + 1);
            if (b == std::string::npos) {
              gut = false;
              break;
            }
            Baumknoten k;
            const std::string_view antworten = std::string_view(w[i]).substr(0, a);
            if (antworten != "-") {
              // In "00.12" the answers start at 0 and 3, each followed by a dot or by the end of
              // the text.
              for (std::size_t j = 0; j < antworten.size() && gut; j += 3) {
                const auto x = antwortAus(tafel_, antworten.substr(j, 2));
                gut = x && (j + 2 >= antworten.size() || antworten[j + 2] == '.');
                if (gut)
                  k.antworten.push_back(static_cast<std::uint8_t>(*x));
              }
            }
            const auto tipp = codeAus(tafel_, std::string_view(w[i]).substr(a + 1, b - a - 1));
            gut = gut && tipp && zahl(std::string_view(w[i]).substr(b + 1), k.wert);
            if (gut) {
              k.tipp = *tipp;
              s.baum.push_back(std::move(k));
            }
          }
        } else {
          gut = false;
        }
      }
      if (!gut) {
        uebergehe("unlesbares Stück");
        continue;
      }
      // One secret needs 1 guess and two need 3 in all, so those pieces have no tree to show. For
      // three or more an exact value without a tree could not be checked by pruefeBaum().
      if (s.exakt && s.baum.empty() && s.geheimzahlen > 2) {
        uebergehe("exakt ohne Baum");
        continue;
      }
      inhalt.stuecke.push_back(std::move(s));
    } else if (w[0] == "beleg" && w.size() >= 4) {
      Beleg b;
      b.pfad = *pfad;
      bool gut = zahl(w[2], b.wert) && (w[3] == "paare" || w[3] == "teilung");
      // Any word but "paare" gives teilung here; gut is already false if it was not "teilung"
      // either.
      b.regel = w[3] == "paare" ? Beleg::Regel::paare : Beleg::Regel::teilung;
      for (std::size_t i = 4; gut && i < w.size(); ++i) {
        const auto tipp = codeAus(tafel_, w[i]);
        gut = tipp.has_value() && b.regel == Beleg::Regel::teilung;
        if (gut)
          b.tipps.push_back(*tipp);
      }
      if (!gut) {
        uebergehe("unlesbarer Beleg");
        continue;
      }
      inhalt.belege.push_back(std::move(b));
    } else {
      uebergehe("unbekannte Zeile");
    }
  }
  return inhalt;
}

// Keeps two paths in step during the walk: antworten counts from m and names the nodes, weg counts
// from the start of the game and is what the search is asked with. Nodes are added before those
// below them, so the first one, if any, belongs to m itself; lerne() relies on that.
std::vector<Baumknoten> baumVon(Suche& suche, const Menge& m, const std::vector<Zug>& pfad)
{
  std::vector<Baumknoten> baum;
  const Codetafel& tafel = suche.tafel();
  std::vector<std::uint8_t> antworten;
  std::vector<Zug> weg = pfad;
  // A lambda cannot name itself, so it is handed to itself as the first argument to recurse.
  const auto geh = [&](const auto& selbst, const Menge& hier) -> void {
    if (hier.size() < 3)
      return;
    const Suche::Wissen w = suche.bester(hier, weg);
    baum.push_back({antworten, w.tipp, w.wert});
    auto t = teile(tafel, hier, w.tipp);
    for (unsigned a = 0; a < t.size(); ++a) {
      // The part of the winning answer is the guess itself and needs nothing more. Parts of one or
      // two secrets have fixed values and get no node.
      if (a == tafel.sieg() || t[a].size() < 3)
        continue;
      antworten.push_back(static_cast<std::uint8_t>(a));
      weg.push_back({w.tipp, static_cast<std::uint8_t>(a)});
      selbst(selbst, t[a]);
      weg.pop_back();
      antworten.pop_back();
    }
  };
  geh(geh, m);
  return baum;
}

std::optional<int> pruefeBaum(const Codetafel& tafel, const Menge& m, const std::vector<Baumknoten>& baum,
                              std::string& fehler)
{
  // Holds pointers into baum, which stays unchanged for the whole check.
  std::map<std::vector<std::uint8_t>, const Baumknoten*> knoten;
  for (const Baumknoten& k : baum)
    if (!knoten.emplace(k.antworten, &k).second) {
      fehler = "ein Punkt doppelt";
      return std::nullopt;
    }
  std::vector<std::uint8_t> antworten;
  bool gut = true;
  const auto wert = [&](const auto& selbst, const Menge& hier) -> int {
    if (hier.size() == 1)
      return 1;
    // One of the two is guessed first: 1 guess for it and 2 for the other, 3 together.
    if (hier.size() == 2)
      return 3;
    const auto it = knoten.find(antworten);
    if (it == knoten.end()) {
      fehler = "ein Punkt mit " + std::to_string(hier.size()) + " Geheimzahlen fehlt";
      gut = false;
      return 0;
    }
    const auto t = teile(tafel, hier, it->second->tipp);
    // Every secret here spends this guess. If four secrets are split into the hit and three
    // singles, the sum is 4 + 1 + 1 + 1 = 7.
    int summe = static_cast<int>(hier.size());
    for (unsigned a = 0; a < t.size() && gut; ++a) {
      if (a == tafel.sieg() || t[a].empty())
        continue;
      // A part as large as the whole set would lead back to the same secrets. Refusing it means
      // each step down has fewer secrets, so the recursion ends.
      if (t[a].size() == hier.size()) {
        fehler = "ein Tipp, der nichts sagt";
        gut = false;
        return 0;
      }
      antworten.push_back(static_cast<std::uint8_t>(a));
      summe += selbst(selbst, t[a]);
      antworten.pop_back();
    }
    // Compared only while nothing has failed: a failure further down returns 0, and the wrong sum
    // from it would overwrite the first reason in fehler.
    if (gut && summe != it->second->wert) {
      fehler = "ein Wert stimmt nicht: " + std::to_string(it->second->wert) + " statt " + std::to_string(summe);
      gut = false;
    }
    return summe;
  };
  const int summe = wert(wert, m);
  if (!gut)
    return std::nullopt;
  return summe;
}

}  // namespace kf::optimum
