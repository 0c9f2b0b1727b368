// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// anwendung.cpp: the application object and its last line of defence.
#include "anwendung.h"

#include "rueckfrage.h"

#include <QTranslator>

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

KfAnwendung::Melder& aktuellerMelder()
{
  static KfAnwendung::Melder melder;
  return melder;
}

}  // namespace

namespace {

constexpr std::size_t kGrosserBlock = 64 * 1024;

// Large blocks straight from the system and back to it when freed. The solver's sets of
// secrets and samples (up to a few MB, made on its job threads) otherwise stay with the
// allocator after every Tipp, and the program keeps the memory of its largest search.
bool gibGrosseBloeckeZurueck()
{
#if defined(__GLIBC__)
  return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kGrosserBlock)) == 1;
#else
  return true;
#endif
}

}  // namespace

// The other half of that policy: a large block fresh from the system would be handed over
// page by page, a fault for every 4 KiB the first time it is written – over a thousand for
// one Tipp's sets, which on a virtual machine costs more than the search itself. The
// program's own large blocks (the solver's lists and samples) are therefore filled in by
// the kernel in one call when they are made. Memory is the same: the blocks are written
// whole anyway, and go back to the system when freed. Only new and delete are replaced, and
// both stay malloc and free, so a block may be freed by any part of the program.
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE) && !defined(__SANITIZE_ADDRESS__)
namespace {

void* neuerBlock(std::size_t n) noexcept
{
  void* p = std::malloc(n != 0 ? n : 1);
  if (p != nullptr && n >= kGrosserBlock) {
    static const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto anfang = (reinterpret_cast<std::uintptr_t>(p) + seite - 1) & ~(seite - 1);
    const auto ende = (reinterpret_cast<std::uintptr_t>(p) + n) & ~(seite - 1);
    if (ende > anfang)  // an older kernel refuses the advice; the pages then come one by one
      madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_POPULATE_WRITE);
  }
  return p;
}

}  // namespace

void* operator new(std::size_t n)
{
  if (void* p = neuerBlock(n))
    return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
  if (void* p = neuerBlock(n))
    return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return neuerBlock(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return neuerBlock(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif

KfAnwendung::KfAnwendung(int& argc, char** argv) : QApplication(argc, argv)
{
  static const bool eingestellt = gibGrosseBloeckeZurueck();
  Q_UNUSED(eingestellt);
}

void KfAnwendung::setzeMelder(Melder melder)
{
  aktuellerMelder() = std::move(melder);
}

void KfAnwendung::melde(const QString& meldung)
{
  if (aktuellerMelder())
    aktuellerMelder()(meldung);
  else
    zeigeFehler(nullptr, meldung);
}

bool KfAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
  bool erledigt = false;
  geschuetzt([&] { erledigt = QApplication::notify(empfaenger, ereignis); });
  return erledigt;
}

bool KfAnwendung::ladeQtUebersetzung()
{
  auto* deutsch = new QTranslator(qApp);
  if (!deutsch->load(QStringLiteral(":/translations/qtbase_de.qm"))) {
    delete deutsch;
    return false;
  }
  return QApplication::installTranslator(deutsch);
}
