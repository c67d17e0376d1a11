// The saved fuzz corpus of "quelda:" links, replayed with the URL command checks of the fuzz target
// (the entity link checks replay it in the message kit's tests).
#include <gtest/gtest.h>

#include "FuzzCorpusReplay.h"
#include "UrlCommandFuzzEntries.h"

TEST(UrlCommandFuzzCorpus, EveryInputPassesTheChecks) {
  fuzz_corpus::replay(QStringLiteral(QUELDA_FUZZ_CORPUS_DIR), QStringLiteral("url_command"),
                      &url_command_fuzz::checkUrlCommandInput);
}
