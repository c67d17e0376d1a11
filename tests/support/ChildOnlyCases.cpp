#include "ChildOnlyCases.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <utility>

namespace {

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
    excluded += (excluded.isEmpty() ? "" : ":") + QByteArray(pattern);
  }
  if (!excluded.isEmpty()) GTEST_FLAG_SET(filter, ("*-" + excluded).toStdString());
}
