#pragma once
// Unaligned little-endian loads and stores of the fixed-width values of the wire formats.
#include <QByteArray>
#include <QtEndian>

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace serialization_impl {

template <typename T>
struct WireInt {
  using type = std::make_unsigned_t<T>;
};
template <>
struct WireInt<float> {
  using type = std::uint32_t;
};
template <>
struct WireInt<double> {
  using type = std::uint64_t;
};

template <typename T>
inline T loadLittleEndian(const char* source) {
  using Bits = typename WireInt<T>::type;
  Bits bits;
  std::memcpy(&bits, source, sizeof(Bits));
  return std::bit_cast<T>(qFromLittleEndian(bits));
}

template <typename T>
inline void storeLittleEndian(T value, char* target) {
  using Bits = typename WireInt<T>::type;
  const Bits bits = qToLittleEndian(std::bit_cast<Bits>(value));
  std::memcpy(target, &bits, sizeof(Bits));
}

template <typename T>
inline void appendLittleEndian(QByteArray* target, T value) {
  char bytes[sizeof(T)];
  storeLittleEndian(value, bytes);
  target->append(bytes, qsizetype(sizeof(T)));
}

// Copies count values between host order and little-endian wire order.
template <typename T>
inline void loadLittleEndianArray(const char* source, qsizetype count, T* target) {
  if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
    if (count > 0) {
      std::memcpy(target, source, size_t(count) * sizeof(T));
    }
  } else {
    for (qsizetype i = 0; i < count; ++i) {
      target[i] = loadLittleEndian<T>(source + i * qsizetype(sizeof(T)));
    }
  }
}

template <typename T>
inline void storeLittleEndianArray(const T* source, qsizetype count, char* target) {
  if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
    if (count > 0) {
      std::memcpy(target, source, size_t(count) * sizeof(T));
    }
  } else {
    for (qsizetype i = 0; i < count; ++i) {
      storeLittleEndian<T>(source[i], target + i * qsizetype(sizeof(T)));
    }
  }
}

}  // namespace serialization_impl
