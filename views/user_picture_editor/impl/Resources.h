#pragma once
// The editor's icons and the camera-unavailable picture, loaded once per process.
#include "look/ImageResource.h"
#include "look/SvgIcon.h"

namespace user_picture_editor_impl {

class Resources {
 public:
  static const Resources& globalInstance();

  const ImageResource& cameraUnavailableIcon() const { return m_cameraUnavailableIcon; }
  const SvgIcon& brightnessIcon() const { return m_brightnessIcon; }
  const SvgIcon& contrastIcon() const { return m_contrastIcon; }
  const SvgIcon& saturationIcon() const { return m_saturationIcon; }
  const SvgIcon& lightnessIcon() const { return m_lightnessIcon; }
  const SvgIcon& colorWheelIcon() const { return m_colorWheelIcon; }
  const SvgIcon& zoomIcon() const { return m_zoomIcon; }
  const SvgIcon& rotateIcon() const { return m_rotateIcon; }
  const SvgIcon& adjustIcon() const { return m_adjustIcon; }
  const SvgIcon& filtersIcon() const { return m_filtersIcon; }
  const SvgIcon& leftArrowIcon() const { return m_leftArrowIcon; }

 private:
  Resources();

  ImageResource m_cameraUnavailableIcon;
  SvgIcon m_brightnessIcon;
  SvgIcon m_contrastIcon;
  SvgIcon m_saturationIcon;
  SvgIcon m_lightnessIcon;
  SvgIcon m_colorWheelIcon;
  SvgIcon m_zoomIcon;
  SvgIcon m_rotateIcon;
  SvgIcon m_adjustIcon;
  SvgIcon m_filtersIcon;
  SvgIcon m_leftArrowIcon;
};

}  // namespace user_picture_editor_impl
