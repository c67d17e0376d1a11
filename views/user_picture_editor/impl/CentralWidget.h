#pragma once
// Owns the editor's views and arranges them in a wide layout (picture beside a column of
// adjustments and filters) or, when the width is below that layout's size hint, a narrow one
// (picture above a strip of adjustments or filters chosen with the tool bar).
#include <QWidget>

class ErrorBanner;
class MScrollArea;
class UserPictureEditorNeeds;

namespace user_picture_editor_impl {

class ActionsView;
class AdjustmentsView;
class CurrentViewToolbar;
class FiltersView;
class Model;
class PictureView;

class CentralWidget : public QWidget {
 public:
  CentralWidget(UserPictureEditorNeeds* needs, Model* model, QWidget* parent = nullptr);

  PictureView* pictureView() const { return m_pictureView; }
  AdjustmentsView* adjustmentsView() const { return m_adjustmentsView; }
  FiltersView* filtersView() const { return m_filtersView; }
  CurrentViewToolbar* toolbar() const { return m_toolbar; }
  ActionsView* actionsView() const { return m_actionsView; }
  MScrollArea* scrollArea() const { return m_scrollArea; }
  // Says why a picture from outside was refused, until the next picture arrives.
  ErrorBanner* errorBanner() const { return m_errorBanner; }
  int rememberedWidth() const { return m_rememberedWidth; }
  bool isWideLayout() const { return m_isWideLayout; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void relayout1();
  void relayout2();
  void onCurrentViewChanged();

  PictureView* m_pictureView;
  AdjustmentsView* m_adjustmentsView;
  FiltersView* m_filtersView;
  CurrentViewToolbar* m_toolbar;
  ActionsView* m_actionsView;
  MScrollArea* m_scrollArea;
  ErrorBanner* m_errorBanner;
  int m_rememberedWidth = 0;
  bool m_isWideLayout = false;
};

}  // namespace user_picture_editor_impl
