/*
 * Defines the peer's log category, which starts at info level, and a runtime switch for debug
 * lines.
 */
#include "tests/peer/PeerLog.h"

Q_LOGGING_CATEGORY(peerLog, "quelda.peer", QtInfoMsg)

void enablePeerDebugLog(bool enabled) { const_cast<QLoggingCategory&>(peerLog()).setEnabled(QtDebugMsg, enabled); }
