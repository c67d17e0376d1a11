#pragma once
#include <QString>

// The processor's brand name and whether this process runs under binary translation.
class CpuInfo {
 public:
  CpuInfo() = default;
  CpuInfo(const QString& name, bool translated) : isNull(false), cpuName(name), isProcessBinaryTranslated(translated) {}

  // Null when the brand name could not be read.
  static CpuInfo fetch();

  bool isNull = true;
  QString cpuName;
  bool isProcessBinaryTranslated = false;
};
