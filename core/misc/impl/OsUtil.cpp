#include "core/misc/OsUtil.h"

#include "platform/idle/IdleSource.h"
#include "platform/process/ProcessTable.h"

bool OsUtil::isProcessRunning(const QString& name) { return ProcessTable::isRunning(name); }

// A desktop's screen saver is a service of the session rather than a process of a known name.
bool OsUtil::isScreenSaverRunning() { return PlatformIdle::source()->isScreenSaverActive(); }
