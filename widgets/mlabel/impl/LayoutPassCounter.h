#pragma once
// How many layout passes labels have run in this process: measurements are cached, and tests
// check that a cached measurement runs none.
namespace mlabel_impl {

class LayoutPassCounter {
 public:
  static void count() { ++s_passes; }
  static long long passes() { return s_passes; }

 private:
  static inline long long s_passes = 0;
};

}  // namespace mlabel_impl
