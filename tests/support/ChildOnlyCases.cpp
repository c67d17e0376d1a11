/*
 * Patterns collect in one list as ChildOnlyCases objects are constructed, and leaveOutOfThisRun()
 * turns those whose variable is empty into a negative filter. expectChildCasesPass() starts the
 * same executable with the variable set to 1 and an explicit filter, then judges it by exit status
 * and printed output.
 */
#include "ChildOnlyCases.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QtGlobal>

#include <utility>

namespace {

constexpr int kChildCasesMillis = 300'000;

// A function-local static exists on first use, so namespace-scope objects in other sources can
// register whatever their initialization order.
QList<std::pair<const char*, const char*>>& registered() {
  static QList<std::pair<const char*, const char*>> cases;
  return cases;
}

}  // namespace

ChildOnlyCases::ChildOnlyCases(const char* pattern, const char* childVariable) {
  registered().append(std::make_pair(pattern, childVariable));
}

void ChildOnlyCases::leaveOutOfThisRun() {
  if (GTEST_FLAG_GET(filter) != "*") return;
  QByteArray excluded;
  for (const auto& [pattern, childVariable] : std::as_const(registered())) {
    if (!qEnvironmentVariableIsEmpty(childVariable)) continue;
    // Patterns "A*" and "B*" give "*-A*:B*": everything after the dash is excluded.
    excluded += (excluded.isEmpty() ? "" : ":") + QByteArray(pattern);
  }
  if (!excluded.isEmpty()) GTEST_FLAG_SET(filter, ("*-" + excluded).toStdString());
}

void expectChildCasesPass(const char* childVariable, const QString& gtestFilter, QProcessEnvironment environment) {
  environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + gtestFilter});
  const bool finished = child.waitForFinished(kChildCasesMillis);
  if (!finished) {
    child.kill();
    // Reaps the killed child, so its output up to then can still be shown.
    child.waitForFinished(kChildCasesMillis);
  }
  const QString output = QString::fromLocal8Bit(child.readAll());
  const std::string shown = output.toStdString();
  EXPECT_TRUE(finished) << shown;
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << shown;
  EXPECT_EQ(child.exitCode(), 0) << shown;
  // GoogleTest exits with 0 despite skipped cases, so only the text reveals them.
  EXPECT_FALSE(output.contains(QStringLiteral("[  SKIPPED ]"))) << shown;
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ]"))) << shown;
  EXPECT_FALSE(output.contains(QStringLiteral("Running 0 tests"))) << "no case matched " << gtestFilter.toStdString();
}
