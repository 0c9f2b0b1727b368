// tippbefehle.cpp: the main window's hints – the count of secrets still possible, rows
// that contradict earlier ones, the verdict in the guess dialog – and the "Tipp" command.
#include "MainQuaz.h"

#include "spiel_dlg.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

QString zeilenName(std::size_t r)
{
  return QStringLiteral("„Spiel %1“").arg(r);
}

QString bewertungText(const kf::Bewertung& b)
{
  return QStringLiteral("%1 richtig und %2 gut").arg(b.richtig).arg(b.gut);
}

QString anzahl(std::size_t n)
{
  return QLocale(QLocale::German).toString(static_cast<qulonglong>(n));
}

// A board text as a digit; anything else never scores.
std::uint32_t ziffer(const std::string& text)
{
  return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? static_cast<std::uint32_t>(text[0] - '0')
                                                               : kf::kZiffernwerte;
}

std::int32_t zahl(const std::string& text)
{
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

kf::Aufbau Tfrm_main::aufbau() const
{
  return {spiel.ziffern > 5 ? 6 : 4, spiel.doppelt};
}

std::vector<kf::Rateversuch> Tfrm_main::gespielteZeilen() const
{
  std::vector<kf::Rateversuch> zeilen;
  const auto gespielt = std::min(spiel.zeile, spiel.zeilenImSpiel());
  for (std::uint32_t r = 0; r < gespielt; ++r) {
    kf::Rateversuch z;
    const int n = aufbau().ziffern;
    for (int c = 0; c < n; ++c)
      z.tipp[static_cast<std::size_t>(c)] = ziffer(spiel.zelle(static_cast<int>(r), c));
    z.bewertung = {zahl(spiel.zelle(static_cast<int>(r), kf::kSpalteGut)),
                   zahl(spiel.zelle(static_cast<int>(r), kf::kSpalteRichtig))};
    zeilen.push_back(z);
  }
  return zeilen;
}

QString Tfrm_main::urteil(const kf::Ziffern& tipp) const
{
  const auto zeilen = gespielteZeilen();
  if (const auto w = kf::widerspruch(tipp, aufbau().ziffern, zeilen))
    return QStringLiteral("Diese Zahl kann nicht die gesuchte sein: %1 hat %2, mit ihr als gesuchter "
                          "Zahl wären es %3.")
        .arg(zeilenName(w->zeile), bewertungText(w->dort), bewertungText(w->waere));
  if (moeglich_ == 1)
    return QStringLiteral("Diese Zahl kann die gesuchte sein – es ist die einzige, die noch passt.");
  return QStringLiteral("Diese Zahl kann die gesuchte sein (eine von %1, die noch passen).").arg(anzahl(moeglich_));
}

QString Tfrm_main::schaden() const
{
  const auto zeilen = gespielteZeilen();
  if (const auto r = kf::ersteUnmoeglicheZeile(kf::Vorrat::von(aufbau()), zeilen))
    return QStringLiteral("Die Zeilen dieses Spielstands widersprechen sich: Keine Zahl passt zu "
                          "%1 bis %2. Die Datei ist beschädigt.")
        .arg(zeilenName(0), zeilenName(*r));
  const auto geheim = kf::packe(spiel.gesucht, aufbau().ziffern);
  for (std::size_t r = 0; r < zeilen.size(); ++r)
    if (kf::bewerte(kf::packe(zeilen[r].tipp, aufbau().ziffern), geheim) != zeilen[r].bewertung)
      return QStringLiteral("Die Bewertung in %1 passt nicht zur gesuchten Zahl dieses Spielstands. "
                            "Die Datei ist beschädigt.")
          .arg(zeilenName(r));
  return {};
}

void Tfrm_main::zeigeHilfen()
{
  // Without hints the board and the status bar look exactly as they always have.
  for (int r = 0; r < kf::kZeilen; ++r)
    for (int c = 0; c < kf::kZiffernMax; ++c) {
      felder_[r][c]->setPalette(feldFarben_);
      felder_[r][c]->setToolTip(QString());
    }
  const bool an = act_hilfen->isChecked();
  moeglichPanel_->setVisible(an);
  // The count needs room in a window of the designed width: the hint panel gives it.
  statusPanels_[0]->setMinimumWidth(an ? 0 : 300);
  if (!an) {
    moeglichPanel_->clear();
    return;
  }

  const auto zeilen = gespielteZeilen();
  moeglich_ = kf::moeglicheGeheimzahlen(kf::Vorrat::von(aufbau()), zeilen).size();
  moeglichPanel_->setText(moeglich_ == 0   ? QStringLiteral("Keine Zahl möglich")
                          : moeglich_ == 1 ? QStringLiteral("1 Zahl möglich")
                                           : QStringLiteral("%1 Zahlen möglich").arg(anzahl(moeglich_)));
  moeglichPanel_->setMinimumWidth(moeglichPanel_->sizeHint().width() + 6);

  QPalette markiert = feldFarben_;
  const QColor grund = feldFarben_.color(QPalette::Base);
  markiert.setColor(QPalette::Base, QColor::fromRgbF(0.6f * grund.redF() + 0.4f, 0.6f * grund.greenF() + 0.1f,
                                                     0.6f * grund.blueF() + 0.1f));
  const int n = aufbau().ziffern;
  for (std::size_t r = 1; r < zeilen.size(); ++r) {
    const auto w = kf::widerspruch(zeilen[r].tipp, n, std::span(zeilen).first(r));
    if (!w)
      continue;
    const QString text = QStringLiteral("Diese Zahl konnte nicht mehr die gesuchte sein: %1 hat %2, "
                                        "mit ihr als gesuchter Zahl wären es %3.")
                             .arg(zeilenName(w->zeile), bewertungText(w->dort), bewertungText(w->waere));
    for (int c = 0; c < kf::kZiffernMax; ++c) {
      felder_[r][c]->setPalette(markiert);
      felder_[r][c]->setToolTip(text);
    }
  }
}

void Tfrm_main::meldeSchaden()
{
  if (!act_hilfen->isChecked())
    return;
  if (const QString text = schaden(); !text.isEmpty())
    frage_->fehler(this, text);
}

void Tfrm_main::act_hilfenExecute()
{
  zeigeHilfen();
  meldeSchaden();
}

void Tfrm_main::act_tippExecute()
{
  const auto zeilen = gespielteZeilen();
  const kf::Aufbau art = aufbau();

  std::stop_source stopp;
  std::atomic<int> promille{0};
  QProgressDialog fortschritt(QStringLiteral("Der Tipp wird berechnet …"), QStringLiteral("&Abbrechen"), 0,
                              1000, this);
  fortschritt.setObjectName(QStringLiteral("dlg_tipp"));
  fortschritt.setWindowTitle(QStringLiteral("Tipp"));
  fortschritt.setWindowModality(Qt::WindowModal);
  fortschritt.setAutoClose(false);
  fortschritt.setAutoReset(false);
  fortschritt.setMinimumDuration(0);
  fortschritt.reset();  // not shown until it is clear that the work takes a while
  connect(&fortschritt, &QProgressDialog::canceled, this, [&stopp] { stopp.request_stop(); });
  if (beimTipp)
    beimTipp(fortschritt);

  auto rechnung = std::async(std::launch::async, [&] {
    kf::Loeseroptionen optionen;
    optionen.fortschritt = [&promille](int p) { promille.store(p, std::memory_order_relaxed); };
    return kf::schlageVor(art, zeilen, stopp.get_token(), optionen);
  });
  // Most suggestions take a few milliseconds: only a longer one shows its progress.
  if (rechnung.wait_for(std::chrono::milliseconds(250)) != std::future_status::ready) {
    fortschritt.setValue(promille.load());
    fortschritt.show();
    QEventLoop schleife;
    QTimer blick;
    blick.setInterval(30);
    connect(&blick, &QTimer::timeout, &schleife, [&] {
      if (rechnung.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        schleife.quit();
      else if (!fortschritt.wasCanceled())
        fortschritt.setValue(promille.load());
    });
    blick.start();
    schleife.exec();
  }
  const kf::Vorschlag vorschlag = rechnung.get();
  fortschritt.hide();

  if (vorschlag.abgebrochen)
    return;
  if (!vorschlag.tipp) {
    frage_->fehler(this, QStringLiteral("Es gibt keinen Tipp: Keine Zahl passt zu allen Zeilen. "
                                        "Der Spielstand ist beschädigt."));
    return;
  }
  for (int i = 0; i < art.ziffern; ++i)
    dlg_spiel_->spe_zahl[static_cast<std::size_t>(i)]->setValue(
        static_cast<int>((*vorschlag.tipp)[static_cast<std::size_t>(i)]));
  act_spielExecute();
}
