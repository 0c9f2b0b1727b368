// Quaz.cpp: the entry point of Knobelfux.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Knobelfux"));
  QApplication::setOrganizationName(QStringLiteral("Pragwerk"));
  QWidget fenster;
  fenster.setWindowTitle(QStringLiteral("Knobelfux"));
  fenster.resize(473, 648);
  fenster.show();
  return QApplication::exec();
}
