#pragma once

namespace graphic_filter_kit {

class RGBTruncator {
 public:
  RGBTruncator() = delete;
  // 0 or less gives 0, 255 or more gives 255, anything else itself.
  static int truncateRGB(int value) { return value <= 0 ? 0 : (value >= 255 ? 255 : value); }
};

}  // namespace graphic_filter_kit
