#pragma once
// How sharp the shared picture is; the number is the stored form and sets the encoder's bit rate.
#include <QList>
#include <QString>

class ScreenSharingPictureQuality {
 public:
  enum Value : quint8 { Lowest = 20, Low = 40, Medium = 60, High = 80, Highest = 100 };

  ScreenSharingPictureQuality(Value value = Medium) : m_value(value) {}

  Value value() const { return m_value; }
  int toInt() const { return int(m_value); }
  QString name() const;

  // Medium (logged) for a number outside the table.
  static ScreenSharingPictureQuality fromInt(int intValue);
  // Highest first.
  static QList<ScreenSharingPictureQuality> all();

  bool operator==(const ScreenSharingPictureQuality& other) const { return m_value == other.m_value; }
  bool operator!=(const ScreenSharingPictureQuality& other) const { return m_value != other.m_value; }
  bool operator<(const ScreenSharingPictureQuality& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
