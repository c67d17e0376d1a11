#include "views/user_picture_editor/impl/Resources.h"

#include "core/prime/Resources.h"

QUELDA_RESOURCES(user_picture_editor_view);

namespace user_picture_editor_impl {

namespace {

SvgIcon loadEditorIcon(const QString& fileName) {
  SvgIcon icon;
  icon.load(QStringLiteral(":/user_picture_editor_view/") + fileName);
  return icon;
}

}  // namespace

const Resources& Resources::globalInstance() {
  static const Resources instance;
  return instance;
}

Resources::Resources() {
  ensure_user_picture_editor_view_resources();
  // Only the double-resolution file exists; ImageResource finds it among the scale variants.
  m_cameraUnavailableIcon.load(QStringLiteral(":/user_picture_editor_view/camera-unavailable.png"));
  m_brightnessIcon = loadEditorIcon(QStringLiteral("brightness.svg"));
  m_contrastIcon = loadEditorIcon(QStringLiteral("contrast.svg"));
  m_saturationIcon = loadEditorIcon(QStringLiteral("saturation.svg"));
  m_lightnessIcon = loadEditorIcon(QStringLiteral("lightness.svg"));
  m_colorWheelIcon = loadEditorIcon(QStringLiteral("color-wheel.svg"));
  m_zoomIcon = loadEditorIcon(QStringLiteral("zoom.svg"));
  m_rotateIcon = loadEditorIcon(QStringLiteral("rotate.svg"));
  m_adjustIcon = loadEditorIcon(QStringLiteral("adjust.svg"));
  m_filtersIcon = loadEditorIcon(QStringLiteral("filters.svg"));
  m_leftArrowIcon = loadEditorIcon(QStringLiteral("left-arrow.svg"));
}

}  // namespace user_picture_editor_impl
