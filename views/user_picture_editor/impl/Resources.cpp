#include "views/user_picture_editor/impl/Resources.h"

// Outside any namespace, as the resource compiler's functions are.
void user_picture_editor_impl_initResources() { Q_INIT_RESOURCE(user_picture_editor_view); }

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
  // The bundle lives in a static library whose linker may drop it unless something refers to it.
  user_picture_editor_impl_initResources();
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
