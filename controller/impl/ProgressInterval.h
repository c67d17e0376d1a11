#pragma once
// The share of a synchronisation cycle's progress that one routine covers.

namespace controller_impl {

class ProgressInterval {
 public:
  ProgressInterval() = default;
  ProgressInterval(double begin, double end) : m_begin(begin), m_end(end) {}

  double begin() const { return m_begin; }
  double end() const { return m_end; }

 private:
  double m_begin = 0.0;
  double m_end = 0.0;
};

}  // namespace controller_impl
