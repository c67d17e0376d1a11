#pragma once
// The editor's two fixed sizes in logical pixels: the largest crop area and a filter preview.
#include <QObject>
#include <QSize>

namespace user_picture_editor_impl {

class Settings : public QObject {
 public:
  Settings(const QSize& cropAreaSize, const QSize& filterPreviewSize, QObject* parent = nullptr)
      : QObject(parent), m_cropAreaSize(cropAreaSize), m_filterPreviewSize(filterPreviewSize) {}

  const QSize& cropAreaSize() const { return m_cropAreaSize; }
  const QSize& filterPreviewSize() const { return m_filterPreviewSize; }

 private:
  QSize m_cropAreaSize;
  QSize m_filterPreviewSize;
};

}  // namespace user_picture_editor_impl
