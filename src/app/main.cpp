/*
 * Builds the platform services, hands them to the application and runs the Qt event loop. The
 * services are declared before the application and so outlive it.
 */
#include <QApplication>
#include <QTimer>

#include "app/ui/application.h"
#include "common/ui/look.h"
#include "common/version.h"
#include "platform/ui/dialog_prompts.h"

int main(int argc, char** argv) {
  using namespace lumbo;

  FixFontDensity();
  const QApplication qt(argc, argv);
  ApplyProgramLook();

  const QString programDir = QApplication::applicationDirPath();
  Files files;
  DialogPrompts prompts(ProgramTitle);
  Clock clock;
  Network network;
  Machine machine;
  Platform platform{.Disk = files,
                    .Operator = prompts,
                    .Time = clock,
                    .Internet = network,
                    .Computer = machine,
                    .Config = ReadSettings(programDir),
                    .EndProgram = [] { QApplication::exit(); }};

  app::Application application(platform, programDir);
  // Start runs once the event loop is turning. QApplication::exit, which EndProgram calls, has no
  // effect before exec has begun.
  QTimer::singleShot(0, &qt, [&] { application.Start(); });
  return QApplication::exec();
}
