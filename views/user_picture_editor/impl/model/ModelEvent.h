/*
 * Small value types that tell what changed and, in most cases, what was there before; the present
 * state is read from the model. Each event class hands its own type to the base constructor, so
 * the type a receiver reads and the class it then casts to cannot disagree.
 */
#pragma once
// The changes of the editor's model, announced through Model::modelEvent. A receiver reads the
// type and then the payload of the matching event class; events live on the emitter's stack.
#include <QRect>
#include <QString>

#include "views/user_picture_editor/impl/model/FilterId.h"

namespace user_picture_editor_impl {

// The enumerators carry the names of the event classes; nesting them here keeps the two apart. The
// implicit constructor lets an enumerator be compared with a type or passed where one is expected.
class ModelEventType {
 public:
  enum Value : int {
    AdjustmentsChangedModelEvent = 0,
    CurrentFilterChangedModelEvent = 1,
    FilterChangedModelEvent = 2,
    PictureChangedModelEvent = 3,
  };

  ModelEventType(Value value) : m_value(value) {}
  Value value() const { return m_value; }
  QString name() const;

  friend bool operator==(ModelEventType a, ModelEventType b) { return a.m_value == b.m_value; }
  friend bool operator!=(ModelEventType a, ModelEventType b) { return a.m_value != b.m_value; }

 private:
  Value m_value;
};

// The seven adjustment values at one moment.
struct AdjustmentsSnapshot {
  // Seven ints in a row: swapped arguments still compile, so keep to the order of the fields.
  AdjustmentsSnapshot(int brightness, int contrast, int hue, int saturation, int lightness, int rotateDegree,
                      int zoom)
      : brightness(brightness),
        contrast(contrast),
        hue(hue),
        saturation(saturation),
        lightness(lightness),
        rotateDegree(rotateDegree),
        zoom(zoom) {}

  int brightness;
  int contrast;
  int hue;
  int saturation;
  int lightness;
  int rotateDegree;
  int zoom;
};

// There are no virtual functions, so dynamic_cast is not available: check type(), then static_cast
// the reference. Copying an event as a plain ModelEvent cuts off its payload.
class ModelEvent {
 public:
  explicit ModelEvent(ModelEventType type) : m_type(type) {}
  ModelEventType type() const { return m_type; }

 private:
  ModelEventType m_type;
};

class AdjustmentsChangedModelEvent : public ModelEvent {
 public:
  explicit AdjustmentsChangedModelEvent(const AdjustmentsSnapshot& previous)
      : ModelEvent(ModelEventType::AdjustmentsChangedModelEvent), m_previousAdjustments(previous) {}
  const AdjustmentsSnapshot& previousAdjustments() const { return m_previousAdjustments; }

 private:
  // A copy, so it keeps the old values while the model moves on.
  AdjustmentsSnapshot m_previousAdjustments;
};

class CurrentFilterChangedModelEvent : public ModelEvent {
 public:
  explicit CurrentFilterChangedModelEvent(FilterId previousFilter)
      : ModelEvent(ModelEventType::CurrentFilterChangedModelEvent), m_previousFilter(previousFilter) {}
  FilterId previousFilter() const { return m_previousFilter; }

 private:
  FilterId m_previousFilter;
};

class FilterChangedModelEvent : public ModelEvent {
 public:
  explicit FilterChangedModelEvent(FilterId filterId)
      : ModelEvent(ModelEventType::FilterChangedModelEvent), m_filterId(filterId) {}
  FilterId filterId() const { return m_filterId; }

 private:
  FilterId m_filterId;
};

class PictureChangedModelEvent : public ModelEvent {
 public:
  PictureChangedModelEvent(const QRect& previousCropArea, bool isNewPicture)
      : ModelEvent(ModelEventType::PictureChangedModelEvent),
        m_previousCropArea(previousCropArea),
        m_isNewPicture(isNewPicture) {}
  // The reference is valid only as long as the event; copy the rectangle to keep it longer.
  const QRect& previousCropArea() const { return m_previousCropArea; }
  // A new source picture was set or the model was reset.
  bool isNewPicture() const { return m_isNewPicture; }

 private:
  // Equals the current crop area when only the edited pixels were recomputed, as
  // PictureModel::update() announces it.
  QRect m_previousCropArea;
  bool m_isNewPicture;
};

}  // namespace user_picture_editor_impl
