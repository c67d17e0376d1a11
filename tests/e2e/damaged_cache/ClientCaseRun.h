#pragma once
// One start of the client as a user starts it (e2e_damaged_cache_client), for one of its cases,
// which must have run and passed before the client ended.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QString>

#include <string>

#include "tests/support/DesktopRun.h"

namespace damaged_cache_world {

inline constexpr int kClientCaseMillis = 120'000;

// `gtestCase` is "Suite.Case"; `label` tells the failures of one start from another's.
inline void expectClientCasePasses(const QString& gtestCase, const QProcessEnvironment& environment,
                                   const std::string& label) {
  const desktop_test::ChildRun run = desktop_test::runChild(
      QStringLiteral(QUELDA_DAMAGED_CACHE_CLIENT), {QStringLiteral("--gtest_filter=") + gtestCase}, environment,
      kClientCaseMillis);
  // What the client printed goes with any failure: a case that passed in a client that then
  // failed as it ended (the leak check, say) is told only there.
  const std::string output = run.output.toStdString();
  EXPECT_TRUE(run.finished) << label << "\n" << output;
  EXPECT_EQ(run.exitCode, 0) << label << "\n" << output;
  EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << label << "\n" << output;
}

}  // namespace damaged_cache_world
