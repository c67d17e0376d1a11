// The saved fuzz corpus of the CSV line reader, replayed with the fuzz target's checks.
#include <gtest/gtest.h>

#include "CsvFuzzEntries.h"
#include "FuzzCorpusReplay.h"

TEST(CsvFuzzCorpus, EveryInputPassesTheChecks) {
  fuzz_corpus::replay(QStringLiteral(QUELDA_FUZZ_CORPUS_DIR), QStringLiteral("csv_line"), &csv_fuzz::checkCsvInput);
}
