#pragma once

#include <QApplication>

#include <memory>

#include "common/ui/look.h"

namespace lumbo::test {

// Needs no display. Set LUMBO_TEST_PLATFORM=xcb to watch the windows on a real one.
inline std::unique_ptr<QApplication> MakeOffscreenApplication(int& argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("LUMBO_TEST_PLATFORM", "offscreen").toUtf8());
  qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
  // The offscreen platform warns about each window that it cannot raise or size.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not") && !text.startsWith("QStandardPaths")) {
      fprintf(stderr, "%s\n", qPrintable(text));
    }
  });
  FixFontDensity();
  auto application = std::make_unique<QApplication>(argc, argv);
  ApplyProgramLook();
  return application;
}

}  // namespace lumbo::test
