// The saved fuzz corpus of the link detection, replayed with the fuzz target's checks.
#include <gtest/gtest.h>

#include "FuzzCorpusReplay.h"
#include "LinkFuzzEntries.h"

TEST(LinkFuzzCorpus, EveryInputPassesTheChecks) {
  fuzz_corpus::replay(QStringLiteral(QUELDA_FUZZ_CORPUS_DIR), QStringLiteral("link_detection"),
                      &link_fuzz::checkLinkDetectionInput);
}
