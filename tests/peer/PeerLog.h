#pragma once
// The peer's own log lines (what it accepted, received, sent and dropped) go to the category
// "quelda.peer". Its debug lines are off unless switched on, so that they do not bury the lines of
// the client under test: QT_LOGGING_RULES="quelda.peer.debug=true", or enablePeerDebugLog().
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(peerLog)

void enablePeerDebugLog(bool enabled);
