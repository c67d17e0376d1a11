// The saved fuzz corpus of the formula typesetter, replayed with the fuzz target's checks.
#include <gtest/gtest.h>

#include "FormulaFuzzEntries.h"
#include "FuzzCorpusReplay.h"

TEST(FormulaFuzzCorpus, EveryInputPassesTheChecks) {
  fuzz_corpus::replay(QStringLiteral(QUELDA_FUZZ_CORPUS_DIR), QStringLiteral("tex_formula"),
                      &formula_fuzz::checkFormulaInput, &formula_fuzz::warmUp);
}
