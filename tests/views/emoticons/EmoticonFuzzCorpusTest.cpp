// The saved fuzz corpus of finding emoticons in text, replayed with the fuzz target's checks.
#include <gtest/gtest.h>

#include "EmoticonFuzzEntries.h"
#include "FuzzCorpusReplay.h"

TEST(EmoticonFuzzCorpus, EveryInputPassesTheChecks) {
  fuzz_corpus::replay(QStringLiteral(QUELDA_FUZZ_CORPUS_DIR), QStringLiteral("emoticon_text"),
                      &emoticon_fuzz::checkEmoticonInput, &emoticon_fuzz::warmUp, fuzz_corpus::kMaxEmoticonInputBytes);
}
