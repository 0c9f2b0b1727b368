// SPDX-FileCopyrightText: 2026 Pragwerk
// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz_einstellungen.cpp: any bytes as the settings file. The reader never fails, crashes,
// hangs or leaks, every value it gives is a plain text, and what the writer makes of them
// reads back as the same values and is written again byte for byte.
#include "einstellungen.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

QSettings::SettingsMap lies(const QByteArray& bytes)
{
  QBuffer puffer;
  puffer.setData(bytes);
  puffer.open(QIODevice::ReadOnly);
  QSettings::SettingsMap werte;
  if (!kf::einstellungen::leseDatei(puffer, werte))
    std::abort();
  for (const QVariant& wert : werte)
    if (wert.typeId() != QMetaType::QString)
      std::abort();
  return werte;
}

QByteArray schreib(const QSettings::SettingsMap& werte)
{
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  if (!kf::einstellungen::schreibeDatei(puffer, werte))
    std::abort();
  return puffer.data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
  const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
  const QSettings::SettingsMap gelesen = lies(bytes);
  const QByteArray geschrieben = schreib(gelesen);
  const QSettings::SettingsMap wieder = lies(geschrieben);
  // Only what could not be written the same is left out; nothing changes on the way.
  for (auto it = wieder.cbegin(); it != wieder.cend(); ++it)
    if (!gelesen.contains(it.key()) || gelesen.value(it.key()).toString() != it.value().toString())
      std::abort();
  if (schreib(wieder) != geschrieben)
    std::abort();
  return 0;
}
