#pragma once

// Physical memory of the machine and the resident memory of this process, in bytes.
class RamInfo {
 public:
  RamInfo() = default;
  RamInfo(long long total, long long free, long long process)
      : isNull(false), systemTotalRam(total), systemFreeRam(free), processUsedRam(process) {}

  // Null (all values 0) when any of the three could not be read.
  static RamInfo fetch();

  bool isNull = true;
  long long systemTotalRam = 0;
  long long systemFreeRam = 0;
  long long processUsedRam = 0;
};
