#pragma once
// The editor's model: the picture, the crop area, the adjustments, the filter and its previews.
// Every change is announced as a typed event through modelEvent, on the GUI thread.
#include <QObject>

#include "views/user_picture_editor/impl/model/ModelEvent.h"

class UserPictureEditorNeeds;

namespace user_picture_editor_impl {

class AdjustmentsModel;
class FiltersModel;
class PictureModel;
class Settings;

class Model : public QObject {
  Q_OBJECT

 public:
  // Takes the settings as its child.
  Model(UserPictureEditorNeeds* needs, Settings* settings, QObject* parent = nullptr);
  ~Model() override;

  Settings* settings() const { return m_settings; }
  AdjustmentsModel* adjustmentsModel() const { return m_adjustmentsModel; }
  PictureModel* pictureModel() const { return m_pictureModel; }
  FiltersModel* filtersModel() const { return m_filtersModel; }
  UserPictureEditorNeeds* needs() const { return m_needs; }

  // A picture from outside (file, drop, clipboard) was refused and the current one kept.
  void rejectOutsidePicture(const QString& reason) { emit outsidePictureRejected(reason); }

 signals:
  void modelEvent(const user_picture_editor_impl::ModelEvent& event);
  void outsidePictureRejected(const QString& reason);

 private:
  UserPictureEditorNeeds* m_needs;
  Settings* m_settings;
  AdjustmentsModel* m_adjustmentsModel = nullptr;
  PictureModel* m_pictureModel = nullptr;
  FiltersModel* m_filtersModel = nullptr;
};

}  // namespace user_picture_editor_impl
