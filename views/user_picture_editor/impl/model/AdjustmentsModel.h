#pragma once
// The seven adjustment values. Setters clamp (the rotation wraps once by 360) and announce a
// change with the values from before it.
#include <QObject>

#include "views/user_picture_editor/impl/model/ModelEvent.h"

namespace user_picture_editor_impl {

class Model;

class AdjustmentsModel : public QObject {
 public:
  explicit AdjustmentsModel(Model* model);

  int brightness() const { return m_brightness; }
  int contrast() const { return m_contrast; }
  int hue() const { return m_hue; }
  int saturation() const { return m_saturation; }
  int lightness() const { return m_lightness; }
  int rotateDegree() const { return m_rotateDegree; }
  int zoom() const { return m_zoom; }

  void setBrightness(int value);
  void setContrast(int value);
  void setHue(int value);
  void setSaturation(int value);
  void setLightness(int value);
  void setRotateDegree(int value);
  void setZoom(int value);

  bool isModified() const;
  void reset();
  AdjustmentsSnapshot createSnapshot() const;

 private:
  void onModelEvent(const ModelEvent& event);
  void store(int* field, int value, int stored);

  Model* m_model;
  int m_brightness = 0;
  int m_contrast = 0;
  int m_hue = 0;
  int m_saturation = 0;
  int m_lightness = 0;
  int m_rotateDegree = 0;
  int m_zoom = 100;
};

}  // namespace user_picture_editor_impl
