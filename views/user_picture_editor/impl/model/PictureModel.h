#pragma once
// The source picture, the same scaled to cover the crop area, the edited picture made from that
// by the filter and the adjustments, and the crop area in edited-picture coordinates.
#include <QImage>
#include <QObject>
#include <QRect>

#include "views/user_picture_editor/impl/model/ModelEvent.h"

namespace user_picture_editor_impl {

class Model;

class PictureModel : public QObject {
 public:
  explicit PictureModel(Model* model);

  const QImage& picture() const { return m_picture; }
  // Null exactly while no picture is loaded.
  const QImage& scaledPicture() const { return m_scaledPicture; }
  const QImage& editedPicture() const { return m_editedPicture; }
  const QRect& cropArea() const { return m_cropArea; }

  // A null picture empties the editor. Adjustments and filter are reset by the model's reaction.
  void setPicture(const QImage& picture);
  void setCropArea(const QRect& area);
  // Recomputes the edited picture from the scaled one.
  void update();
  void reset();
  // The source differs from the host's stored picture.
  bool isModified() const;

 private:
  void onModelEvent(const ModelEvent& event);
  void rescale();

  Model* m_model;
  QImage m_picture;
  QImage m_scaledPicture;
  QImage m_editedPicture;
  QRect m_cropArea;
};

}  // namespace user_picture_editor_impl
