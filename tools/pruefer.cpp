// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// pruefer.cpp: checks the files of knobelfux_optimum (tools/optimum/*.txt) on its own – its
// own codes, its own scoring, its own sets and its own search; it includes nothing of the
// game or of the search it checks.
//
//   knobelfux_pruefer <datei>… [--untere <hoechstens>] [--nur <stelle>]
//
// For every line: its checksum; for every piece: that its point leaves as many secrets as
// it says, and an exact value's tree played over those secrets needs exactly the values it
// states at every node (so the value can be reached); for every beleg line, the rule it
// names. With --untere, the lower bound behind every exact value and every "mindestens"
// of a point with at most <hoechstens> secrets, by this program's own search: every code
// as a guess at every point, bounded by counting (one guess finds at most one secret and
// splits the others into at most as many parts as there are answers other than the hit),
// 2k − 1 (reached only where a secret splits the others into singles) and the best split.
// Exit code 0 if everything checked holds, 1 if something does not, 2 for a wrong call.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Menge = std::vector<std::uint16_t>;

struct MengenHash {
  std::size_t operator()(const Menge& m) const
  {
    std::uint64_t h = 1469598103934665603ULL;
    for (const auto x : m)
      h = (h ^ x) * 1099511628211ULL;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

// One setup: its codes (every guess), its secrets and the answer of every guess to every secret.
class Spiel {
public:
  Spiel(int ziffern, bool doppelt, bool alleTipps) : ziffern_(ziffern)
  {
    int grenze = 1;
    for (int i = 0; i < ziffern; ++i)
      grenze *= 10;
    for (int wert = 0; wert < grenze; ++wert) {
      std::array<int, 6> z{};
      for (int i = ziffern - 1, w = wert; i >= 0; --i, w /= 10)
        z[static_cast<std::size_t>(i)] = w % 10;
      bool wiederholt = false;
      for (int i = 0; i < ziffern; ++i)
        for (int j = 0; j < i; ++j)
          wiederholt = wiederholt || z[static_cast<std::size_t>(i)] == z[static_cast<std::size_t>(j)];
      if (wiederholt && !doppelt && !alleTipps)
        continue;
      if (!wiederholt || doppelt)
        geheim_.push_back(static_cast<std::uint16_t>(codes_.size()));
      nummer_[wert] = static_cast<int>(codes_.size());
      codes_.push_back(z);
    }
    // Answers numbered as they first occur; the hit is every digit richtig.
    std::map<std::pair<int, int>, std::uint8_t> nummern;
    tafel_.resize(codes_.size() * codes_.size());
    for (std::size_t g = 0; g < codes_.size(); ++g)
      for (std::size_t s = 0; s < codes_.size(); ++s) {
        const auto b = bewerte(codes_[g], codes_[s]);
        auto it = nummern.find(b);
        if (it == nummern.end()) {
          it = nummern.emplace(b, static_cast<std::uint8_t>(nummern.size())).first;
          namen_.push_back(b);
        }
        tafel_[g * codes_.size() + s] = it->second;
      }
    sieg_ = nummern.at({0, ziffern});
    // At most 1, k, k², … secrets found with 1, 2, 3, … guesses (k: the answers other than the hit).
    const std::size_t k = namen_.size() - 1;
    untere_.assign(geheim_.size() + 1, 0);
    for (std::size_t n = 1; n <= geheim_.size(); ++n) {
      std::size_t rest = n, ebene = 1;
      int summe = 0;
      for (int tiefe = 1; rest > 0; ++tiefe, ebene *= k) {
        const std::size_t hier = std::min(rest, ebene);
        summe += tiefe * static_cast<int>(hier);
        rest -= hier;
      }
      untere_[n] = summe;
    }
  }

  // richtig: a digit of the secret in its place; gut: one more of the secret's digits, in
  // another place. As the answer is written: gut first.
  std::pair<int, int> bewerte(const std::array<int, 6>& tipp, const std::array<int, 6>& geheim) const
  {
    int richtig = 0;
    std::array<int, 10> a{}, b{};
    for (int i = 0; i < ziffern_; ++i) {
      const auto p = static_cast<std::size_t>(i);
      if (tipp[p] == geheim[p])
        ++richtig;
      else {
        ++a[static_cast<std::size_t>(tipp[p])];
        ++b[static_cast<std::size_t>(geheim[p])];
      }
    }
    int gut = 0;
    for (std::size_t d = 0; d < 10; ++d)
      gut += std::min(a[d], b[d]);
    return {gut, richtig};
  }

  unsigned antwort(std::size_t tipp, std::size_t geheim) const { return tafel_[tipp * codes_.size() + geheim]; }
  const std::array<int, 6>& ziffern(std::size_t code) const { return codes_[code]; }
  int stellen() const { return ziffern_; }
  std::size_t codes() const { return codes_.size(); }
  unsigned antworten() const { return static_cast<unsigned>(namen_.size()); }
  unsigned sieg() const { return sieg_; }
  int untere(std::size_t n) const { return untere_[n]; }
  const Menge& geheim() const { return geheim_; }

  std::optional<std::size_t> code(const std::string& text) const
  {
    if (text.size() != static_cast<std::size_t>(ziffern_))
      return std::nullopt;
    int wert = 0;
    for (const char c : text) {
      if (c < '0' || c > '9')
        return std::nullopt;
      wert = wert * 10 + (c - '0');
    }
    const auto it = nummer_.find(wert);
    if (it == nummer_.end())
      return std::nullopt;
    return static_cast<std::size_t>(it->second);
  }
  std::optional<unsigned> antwortVon(const std::string& text) const
  {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
      return std::nullopt;
    const std::pair<int, int> b{text[0] - '0', text[1] - '0'};
    for (unsigned a = 0; a < namen_.size(); ++a)
      if (namen_[a] == b)
        return a;
    return std::nullopt;
  }

  std::string schritt(unsigned a) const
  {
    return {static_cast<char>('0' + namen_[a].first), static_cast<char>('0' + namen_[a].second)};
  }

  std::vector<Menge> teile(const Menge& m, std::size_t tipp) const
  {
    std::vector<Menge> t(namen_.size());
    for (const auto s : m)
      t[antwort(tipp, s)].push_back(s);
    return t;
  }

private:
  int ziffern_;
  std::vector<std::array<int, 6>> codes_;
  std::map<int, int> nummer_;
  Menge geheim_;
  std::vector<std::uint8_t> tafel_;
  std::vector<std::pair<int, int>> namen_;
  unsigned sieg_ = 0;
  std::vector<int> untere_;
};

// The least guesses in all for a set of secrets, every code a guess at every point, by
// branch and bound. Fail-soft: below `ober` the exact value, else a lower bound ≥ ober.
class Suche {
public:
  explicit Suche(const Spiel& spiel) : spiel_(spiel) {}

  // One code per class of the codes that the guesses so far cannot tell apart: x and y
  // are alike if a move of places together with a renaming of digits that leaves every one
  // of those guesses as it is turns x into y (it then leaves the secrets left as they are,
  // and splits them alike). The least code of each class, in ascending order.
  const std::vector<std::size_t>& vertreter(std::vector<std::size_t> verlauf)
  {
    std::sort(verlauf.begin(), verlauf.end());
    verlauf.erase(std::unique(verlauf.begin(), verlauf.end()), verlauf.end());
    if (const auto it = klassen_.find(verlauf); it != klassen_.end())
      return it->second;
    const int n = spiel_.stellen();
    std::vector<int> stelle(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      stelle[static_cast<std::size_t>(i)] = i;
    // The moves of places that some renaming pairs with: the renaming of the digits used.
    std::vector<std::pair<std::vector<int>, std::array<int, 10>>> bewegungen;
    do {
      std::array<int, 10> nach;
      nach.fill(-1);
      std::array<int, 10> von;
      von.fill(-1);
      bool geht = true;
      for (const auto c : verlauf)
        for (int i = 0; i < n && geht; ++i) {
          const int d = spiel_.ziffern(c)[static_cast<std::size_t>(i)];
          const int e = spiel_.ziffern(c)[static_cast<std::size_t>(stelle[static_cast<std::size_t>(i)])];
          geht = (nach[static_cast<std::size_t>(d)] == -1 || nach[static_cast<std::size_t>(d)] == e)
                 && (von[static_cast<std::size_t>(e)] == -1 || von[static_cast<std::size_t>(e)] == d);
          nach[static_cast<std::size_t>(d)] = e;
          von[static_cast<std::size_t>(e)] = d;
        }
      if (geht)
        bewegungen.emplace_back(stelle, nach);
    } while (std::next_permutation(stelle.begin(), stelle.end()));
    // The class of a code: the least picture of it under every such move, digits not used
    // by the guesses named in the order they first appear.
    std::map<std::array<int, 6>, std::size_t> erster;
    std::vector<std::size_t> liste;
    for (std::size_t x = 0; x < spiel_.codes(); ++x) {
      std::array<int, 6> kleinstes{};
      kleinstes.fill(99);
      for (const auto& [b, nach] : bewegungen) {
        std::array<int, 6> bild{};
        for (int i = 0; i < n; ++i)
          bild[static_cast<std::size_t>(b[static_cast<std::size_t>(i)])] = spiel_.ziffern(x)[static_cast<std::size_t>(i)];
        std::array<int, 10> frei;
        frei.fill(-1);
        int naechste = 10;
        for (int i = 0; i < n; ++i) {
          auto& d = bild[static_cast<std::size_t>(i)];
          if (nach[static_cast<std::size_t>(d)] != -1)
            d = nach[static_cast<std::size_t>(d)];
          else {
            if (frei[static_cast<std::size_t>(d)] == -1)
              frei[static_cast<std::size_t>(d)] = naechste++;
            d = frei[static_cast<std::size_t>(d)];
          }
        }
        kleinstes = std::min(kleinstes, bild);
      }
      if (erster.emplace(kleinstes, x).second)
        liste.push_back(x);
    }
    if (klassen_.size() > 1000)
      klassen_.clear();
    return klassen_.emplace(std::move(verlauf), std::move(liste)).first->second;
  }

  // A lower bound proved elsewhere (a beleg line, itself checked).
  void kenne(const Menge& m, int wert)
  {
    auto& w = bekannt_[m];
    w.first = std::max(w.first, wert);
  }

  // verlauf: the guesses on the way to m.
  int loese(const Menge& m, const std::vector<std::size_t>& verlauf, int ober, bool ohneEigenes = false)
  {
    const std::size_t n = m.size();
    if (n == 1)
      return 1;
    if (n == 2)
      return 3;
    int unten = spiel_.untere(n);
    if (!ohneEigenes)
      if (const auto it = bekannt_.find(m); it != bekannt_.end()) {
        if (it->second.second)
          return it->second.first;
        unten = std::max(unten, it->second.first);
      }
    if (unten >= ober)
      return unten;
    // 2n − 1 only if a secret of the set splits the others into singles.
    if (n < spiel_.antworten() && unten <= static_cast<int>(2 * n)) {
      int beste = 1 << 30;
      for (const auto g : m) {
        std::vector<int> zahl(spiel_.antworten());
        int wert = static_cast<int>(n);
        bool klein = true;
        for (const auto s : m) {
          const unsigned a = spiel_.antwort(g, s);
          if (a == spiel_.sieg())
            continue;
          wert += ++zahl[a] == 1 ? 1 : 2;
          klein = klein && zahl[a] <= 2;
        }
        if (klein)
          beste = std::min(beste, wert);
      }
      if (beste == static_cast<int>(2 * n - 1) || (beste == static_cast<int>(2 * n) && unten <= beste))
        return merke(m, beste, true);
      unten = std::max(unten, static_cast<int>(2 * n));
      if (unten >= ober)
        return merke(m, unten, false);
    }
    // Every code: its split and the counting bound of its parts; one code per split.
    struct Kandidat {
      int schranke;
      std::size_t tipp;
    };
    std::vector<Kandidat> liste;
    std::unordered_map<Menge, char, MengenHash> gesehen;
    int draussen = 1 << 30;
    std::vector<int> zahl(spiel_.antworten());
    Menge teilung(n);
    const std::vector<std::size_t> codes = vertreter(verlauf);
    for (const std::size_t g : codes) {
      std::fill(zahl.begin(), zahl.end(), 0);
      for (const auto s : m)
        ++zahl[spiel_.antwort(g, s)];
      if (zahl[spiel_.sieg()] == 0 && std::find(zahl.begin(), zahl.end(), static_cast<int>(n)) != zahl.end())
        continue;  // tells nothing
      int schranke = static_cast<int>(n);
      for (unsigned a = 0; a < zahl.size(); ++a)
        if (a != spiel_.sieg() && zahl[a] != 0)
          schranke += spiel_.untere(static_cast<std::size_t>(zahl[a]));
      if (schranke >= ober) {
        draussen = std::min(draussen, schranke);
        continue;
      }
      std::array<std::uint16_t, 64> name{};
      name.fill(0xFFFF);
      std::uint16_t naechster = 0;
      for (std::size_t j = 0; j < n; ++j) {
        const unsigned a = spiel_.antwort(g, m[j]);
        if (name[a] == 0xFFFF)
          name[a] = a == spiel_.sieg() ? 0xFFFE : naechster++;
        teilung[j] = name[a];
      }
      if (gesehen.emplace(teilung, 0).second)
        liste.push_back({schranke, g});
    }
    std::sort(liste.begin(), liste.end(),
              [](const Kandidat& a, const Kandidat& b) { return a.schranke < b.schranke; });
    int beste = ober;
    int gescheitert = draussen;
    bool gefunden = false;
    for (const Kandidat& k : liste) {
      if (k.schranke >= beste) {
        gescheitert = std::min(gescheitert, k.schranke);
        break;
      }
      auto t = spiel_.teile(m, k.tipp);
      std::vector<std::size_t> reihe;
      for (std::size_t a = 0; a < t.size(); ++a)
        if (a != spiel_.sieg() && t[a].size() > 2)
          reihe.push_back(a);
      std::sort(reihe.begin(), reihe.end(), [&](std::size_t a, std::size_t b) { return t[a].size() > t[b].size(); });
      int summe = k.schranke;
      std::vector<std::size_t> weiter = verlauf;
      weiter.push_back(k.tipp);
      for (const std::size_t a : reihe) {
        if (summe >= beste)
          break;
        const int u = spiel_.untere(t[a].size());
        summe += loese(t[a], weiter, beste - (summe - u)) - u;
      }
      if (summe >= beste) {
        gescheitert = std::min(gescheitert, summe);
        continue;
      }
      beste = summe;
      gefunden = true;
    }
    if (gefunden)
      return merke(m, beste, true);
    return merke(m, std::max(unten, gescheitert), false);
  }

private:
  int merke(const Menge& m, int wert, bool exakt)
  {
    auto& w = bekannt_[m];
    if (!w.second) {
      w.first = exakt ? wert : std::max(w.first, wert);
      w.second = exakt;
    }
    return w.first;
  }

  const Spiel& spiel_;
  std::unordered_map<Menge, std::pair<int, bool>, MengenHash> bekannt_;
  std::map<std::vector<std::size_t>, std::vector<std::size_t>> klassen_;
};

std::uint64_t fnv(const std::string& text)
{
  std::uint64_t h = 0xCBF29CE484222325ULL;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ULL;
  }
  return h;
}

struct Zeile {
  std::string datei;
  int nummer = 0;
  std::vector<std::string> w;
  Menge menge;
  std::vector<std::size_t> verlauf;
};

class Pruefung {
public:
  int fehler = 0;
  std::size_t baeume = 0, untere = 0, belege = 0, zeilen = 0;

  void falsch(const Zeile& z, const std::string& was)
  {
    ++fehler;
    std::printf("FALSCH %s:%d %s: %s\n", z.datei.c_str(), z.nummer, z.w.size() > 1 ? z.w[1].c_str() : "", was.c_str());
  }
};

// The secrets left at a point named like 0123-10_1456-02 ("-" the start); none if it is not
// one. The guesses on the way go to verlauf.
std::optional<Menge> punkt(const Spiel& spiel, const std::string& name, std::vector<std::size_t>* verlauf = nullptr)
{
  Menge m = spiel.geheim();
  if (name == "-")
    return m;
  std::istringstream ein(name);
  for (std::string schritt; std::getline(ein, schritt, '_');) {
    const auto strich = schritt.find('-');
    if (strich == std::string::npos)
      return std::nullopt;
    const auto tipp = spiel.code(schritt.substr(0, strich));
    const auto a = spiel.antwortVon(schritt.substr(strich + 1));
    if (!tipp || !a)
      return std::nullopt;
    if (verlauf != nullptr)
      verlauf->push_back(*tipp);
    Menge weiter;
    for (const auto s : m)
      if (spiel.antwort(*tipp, s) == *a)
        weiter.push_back(s);
    m = std::move(weiter);
  }
  return m;
}

// The value of the tree (nodes: answers below the point → guess, value) over m, every node checked.
std::optional<int> spieleBaum(const Spiel& spiel, const Menge& m, const std::map<std::string, std::pair<std::size_t, int>>& baum,
                              const std::string& hier, std::string& grund)
{
  if (m.size() == 1)
    return 1;
  if (m.size() == 2)
    return 3;
  const auto it = baum.find(hier);
  if (it == baum.end()) {
    grund = "dem Baum fehlt " + hier;
    return std::nullopt;
  }
  const auto t = spiel.teile(m, it->second.first);
  int summe = static_cast<int>(m.size());
  for (unsigned a = 0; a < t.size(); ++a) {
    if (a == spiel.sieg() || t[a].empty())
      continue;
    if (t[a].size() == m.size()) {
      grund = "ein Tipp, der nichts sagt, bei " + hier;
      return std::nullopt;
    }
    const std::string schritt = spiel.schritt(a);
    const auto wert = spieleBaum(spiel, t[a], baum, hier == "-" ? schritt : hier + "." + schritt, grund);
    if (!wert)
      return std::nullopt;
    summe += *wert;
  }
  if (summe != it->second.second) {
    grund = "der Knoten " + hier + " braucht " + std::to_string(summe) + ", nicht " + std::to_string(it->second.second);
    return std::nullopt;
  }
  return summe;
}

}  // namespace

int main(int argc, char** argv)
{
  std::vector<std::string> dateien;
  std::size_t untereBis = 0;
  std::optional<std::string> nur;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--untere" && i + 1 < argc)
      untereBis = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--nur" && i + 1 < argc)
      nur = argv[++i];
    else if (!a.empty() && a[0] != '-')
      dateien.push_back(a);
    else {
      std::fprintf(stderr, "Aufruf: knobelfux_pruefer <datei>… [--untere <hoechstens>] [--nur <stelle>]\n");
      return 2;
    }
  }
  if (dateien.empty()) {
    std::fprintf(stderr, "Aufruf: knobelfux_pruefer <datei>… [--untere <hoechstens>] [--nur <stelle>]\n");
    return 2;
  }
  const auto beginn = std::chrono::steady_clock::now();

  // Every line read, the checksums first.
  Pruefung p;
  std::vector<Zeile> zeilen;
  std::string aufbau;
  for (const auto& datei : dateien) {
    std::ifstream ein(datei);
    if (!ein) {
      std::printf("FALSCH %s: nicht lesbar\n", datei.c_str());
      return 1;
    }
    int nummer = 0;
    for (std::string text; std::getline(ein, text);) {
      ++nummer;
      if (text.empty() || text[0] == '#')
        continue;
      Zeile z{datei, nummer, {}, {}, {}};
      std::istringstream woerter(text);
      for (std::string x; woerter >> x;)
        z.w.push_back(x);
      if (z.w[0] == "aufbau") {
        const std::string dieser = text.substr(7);
        if (!aufbau.empty() && aufbau != dieser) {
          p.falsch(z, "ein anderer Aufbau als " + aufbau);
          continue;
        }
        aufbau = dieser;
        continue;
      }
      ++p.zeilen;
      const auto hinten = text.rfind(" pruef ");
      char summe[17];
      std::snprintf(summe, sizeof summe, "%016llx",
                    static_cast<unsigned long long>(fnv(hinten == std::string::npos ? text : text.substr(0, hinten))));
      if (hinten == std::string::npos || text.substr(hinten + 7) != summe) {
        p.falsch(z, "die Prüfsumme stimmt nicht");
        continue;
      }
      z.w.resize(z.w.size() - 2);
      zeilen.push_back(std::move(z));
    }
  }
  std::istringstream aufbauText(aufbau);
  int ziffern = 0;
  std::string art, zusatz;
  aufbauText >> ziffern >> art >> zusatz;
  if (ziffern < 1 || ziffern > 4 || (art != "ohne" && art != "doppelt")) {
    std::printf("FALSCH: kein lesbarer Aufbau\n");
    return 1;
  }
  const Spiel spiel(ziffern, art == "doppelt", zusatz == "alle-tipps");
  Suche suche(spiel);

  // The points: as many secrets as the line says.
  for (Zeile& z : zeilen) {
    const auto m = z.w.size() >= 3 ? punkt(spiel, z.w[1], &z.verlauf) : std::nullopt;
    if (!m) {
      p.falsch(z, "keine Stelle");
      z.w.clear();
      continue;
    }
    z.menge = *m;
  }
  // Beleg lines first: their bounds are known to the search below, each checked in turn.
  for (const Zeile& z : zeilen)
    if (!z.w.empty() && z.w[0] == "beleg")
      suche.kenne(z.menge, std::atoi(z.w[2].c_str()));
  std::map<std::string, int> exakt;  // the values the trees reach, by point
  for (const Zeile& z : zeilen) {
    if (z.w.empty() || (nur && z.w[1] != *nur))
      continue;
    if (z.w[0] == "beleg") {
      ++p.belege;
      const int wert = std::atoi(z.w[2].c_str());
      if (suche.loese(z.menge, z.verlauf, wert, true) < wert)
        p.falsch(z, "die Regel " + z.w[3] + " gibt nicht " + z.w[2]);
      continue;
    }
    if (z.w[0] != "stueck" || z.w.size() < 5) {
      p.falsch(z, "unbekannte Zeile");
      continue;
    }
    if (std::to_string(z.menge.size()) != z.w[2]) {
      p.falsch(z, "die Stelle lässt " + std::to_string(z.menge.size()) + " Geheimzahlen, nicht " + z.w[2]);
      continue;
    }
    const int wert = std::atoi(z.w[4].c_str());
    const bool istExakt = z.w[3] == "exakt";
    const bool schmal = std::find(z.w.begin(), z.w.end(), "schmal") != z.w.end();
    if (istExakt) {
      std::map<std::string, std::pair<std::size_t, int>> baum;
      const auto b = std::find(z.w.begin(), z.w.end(), "baum");
      bool gut = true;
      for (auto it = b == z.w.end() ? b : b + 1; it != z.w.end() && gut; ++it) {
        const auto s1 = it->find('/');
        const auto s2 = it->find('/', s1 + 1);
        const auto tipp = s1 == std::string::npos ? std::nullopt : spiel.code(it->substr(s1 + 1, s2 - s1 - 1));
        gut = tipp && s2 != std::string::npos;
        if (gut)
          baum[it->substr(0, s1)] = {*tipp, std::atoi(it->c_str() + s2 + 1)};
      }
      std::string grund = "unlesbarer Baum";
      const auto erreicht = gut ? spieleBaum(spiel, z.menge, baum, "-", grund) : std::nullopt;
      if (!erreicht || *erreicht != wert) {
        p.falsch(z, erreicht ? "der Baum braucht " + std::to_string(*erreicht) : grund);
        continue;
      }
      ++p.baeume;
      if (!schmal && (exakt.count(z.w[1]) == 0 || wert < exakt[z.w[1]]))
        exakt[z.w[1]] = wert;
    }
    if (schmal || z.menge.size() > untereBis)
      continue;
    // The lower bound: no way of playing needs less (for an exact value: the tree is best).
    const int unten = suche.loese(z.menge, z.verlauf, wert);
    ++p.untere;
    if (unten < wert)
      p.falsch(z, "kommt mit " + std::to_string(unten) + " aus");
    else if (istExakt)
      std::printf("%s: %zu Geheimzahlen, genau %d (Baum und untere Schranke)\n", z.w[1].c_str(), z.menge.size(), wert);
    else
      std::printf("%s: %zu Geheimzahlen, mindestens %d\n", z.w[1].c_str(), z.menge.size(), wert);
  }

  // The whole game after each first guess whose every part has a tree (one or two secrets
  // need 1 and 3).
  std::set<std::string> ersteTipps;
  for (const auto& [stelle, wert] : exakt)
    if (stelle.find('_') == std::string::npos && stelle != "-")
      ersteTipps.insert(stelle.substr(0, stelle.find('-')));
  for (const std::string& erster : ersteTipps) {
    const auto t = spiel.teile(spiel.geheim(), *spiel.code(erster));
    std::size_t summe = spiel.geheim().size();
    bool alle = true;
    for (unsigned a = 0; a < t.size(); ++a) {
      if (a == spiel.sieg() || t[a].empty())
        continue;
      const auto it = exakt.find(erster + "-" + spiel.schritt(a));
      if (it != exakt.end())
        summe += static_cast<std::size_t>(it->second);
      else if (t[a].size() <= 2)
        summe += t[a].size() == 1 ? 1U : 3U;
      else
        alle = false;
    }
    if (alle)
      std::printf("Nach %s: jeder Teil mit Baum, %zu Züge über %zu Geheimzahlen\n", erster.c_str(), summe,
                  spiel.geheim().size());
  }
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
  std::printf("%zu Zeilen, %zu Bäume nachgespielt, %zu untere Schranken gesucht, %zu Belege geprüft: %d falsch (%.0f s)\n",
              p.zeilen, p.baeume, p.untere, p.belege, p.fehler, sekunden);
  return p.fehler == 0 ? 0 : 1;
}
