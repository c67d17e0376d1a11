#pragma once
// Waits until every picture from outside asked for so far is decoded (on the pool of decoded
// pictures), what its decoding hands back to this thread has run, and what that starts on the
// global pool (a user picture drawn from the decoded one) has run and handed back too.
#include <QCoreApplication>
#include <QThreadPool>

#include "core/safe_picture/DecodedPictures.h"

inline void settlePicturePools() {
  for (int round = 0; round < 2; ++round) {
    DecodedPictures::pool()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
  }
}
