#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include "core/prime/DataLayerException.h"

// The exception names the function that threw it and the line.
inline void expectPlace(const DataLayerException& exception, const QString& signature) {
  const QRegularExpression form(QLatin1Char('^') + QRegularExpression::escape(signature) + QLatin1String(":\\d+$"));
  EXPECT_TRUE(form.match(exception.place()).hasMatch()) << exception.place().toStdString();
}
