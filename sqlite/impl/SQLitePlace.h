#pragma once
// The place of a DataLayerException: the raising function's signature, ":" and the source line.
#include <QString>

#define SQLITE_PLACE(signature) (QLatin1String(signature) + QLatin1Char(':') + QString::number(__LINE__))
