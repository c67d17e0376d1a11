#pragma once
// Range-checked reading of numbers from text. Each reader writes its output only on success and
// never logs: callers decide what an unreadable value means.
class QString;

class Scalars {
 public:
  Scalars() = delete;

  // base: 2 to 36, or 0 to take it from a C-style prefix ("0x", "0").
  static bool fromString(const QString& text, signed char* out, int base = 10);
  static bool fromString(const QString& text, unsigned char* out, int base = 10);
  static bool fromString(const QString& text, short* out, int base = 10);
  static bool fromString(const QString& text, unsigned short* out, int base = 10);
  static bool fromString(const QString& text, int* out, int base = 10);
  static bool fromString(const QString& text, unsigned int* out, int base = 10);
  static bool fromString(const QString& text, long long* out, int base = 10);
  static bool fromString(const QString& text, unsigned long long* out, int base = 10);
  // std::int64_t and std::uint64_t are long on LP64 platforms.
  static bool fromString(const QString& text, long* out, int base = 10);
  static bool fromString(const QString& text, unsigned long* out, int base = 10);
  static bool fromString(const QString& text, float* out);
  static bool fromString(const QString& text, double* out);
};
