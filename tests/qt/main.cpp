// The window tests' main(): one application object for all of them, always headless.
#include "anwendung.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  KfAnwendung app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Knobelfux-Test"));
  QApplication::setOrganizationName(QStringLiteral("Pragwerk"));
  return RUN_ALL_TESTS();
}
