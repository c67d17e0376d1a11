// The saved fuzz corpus of pictures from outside, replayed with the fuzz target's checks and the
// file guard: no input makes a decoder open a file.
#include <gtest/gtest.h>

#include "FuzzCorpusReplay.h"
#include "PictureFuzzEntries.h"

TEST(PictureFuzzCorpus, EveryInputPassesTheChecksAndOpensNoFile) {
  fuzz_corpus::replay(QStringLiteral(QUELDA_FUZZ_CORPUS_DIR), QStringLiteral("outside_picture"),
                      &picture_fuzz::checkOutsidePictureInput, &picture_fuzz::warmUp);
}
