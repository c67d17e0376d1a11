#pragma once
// What the pinned test world hides, tried as on a user's desktop: a child process without the
// project's fontconfig file (the system's fonts and the platform's own default font, "Sans
// Serif"), on the offscreen platform or on the xcb platform inside an X server of the test's own
// (Xvfb at 100 DPI, as a common monitor has it). GUI test programs started as such a child leave
// their fonts, style and scale unpinned (TestMain asks isDesktopChild()).
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "XvfbServer.h"

namespace desktop_test {

inline constexpr char kDesktopChildVariable[] = "QUELDA_TEST_DESKTOP_CHILD";

bool isDesktopChild();

// In a test body: starts Xvfb as a common monitor has it, 1600x1000 at 24 bits and 100 DPI (no
// window manager), or ends the case as START_XVFB_OR_SKIP does.
#define START_DESKTOP_XVFB_OR_SKIP(server) START_XVFB_OR_SKIP(server, "1600x1000x24", 100)

// This process's environment for a child on a user's desktop: the test world's pinned fonts and
// scale removed, no session bus (no secret store or portal of the machine), a runtime folder of
// its own in the throw-away home, and the xcb platform on `display` (offscreen when empty).
QProcessEnvironment desktopEnvironment(const QString& display = QString());

struct ChildRun {
  bool finished = false;
  int exitCode = -1;
  QString output;
};

// Runs the program in that environment (stdout and stderr merged) and waits at most timeoutMs.
ChildRun runChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  int timeoutMs);

// Runs this program's cases that match the GoogleTest filter as a desktop child and expects them
// all to have run and passed (a skipped case fails the parent).
void expectCasesPassOnDesktop(const QString& gtestFilter, const QString& display = QString());

// For the end of a program's main, before its application object goes: Mesa's GL drivers keep
// what they set up once in their own variables and are unloaded when the display closes, after
// which the leak checker at the end of the process would find those blocks unreachable, without a
// name for the code that made them. Kept loaded, they stay reachable.
void keepGraphicsDriversLoaded();

}  // namespace desktop_test
