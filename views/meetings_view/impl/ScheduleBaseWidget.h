#pragma once
// The base of every widget of the meetings schedule: keeps the geometry its parent assigned,
// caches its size hints and defers layout, so that any number of invalidations in one pass of the
// event loop give one layout pass, run from the topmost schedule widget downwards.
#include <QRect>
#include <QSize>
#include <QWidget>

namespace meetings_view_impl {

class ScheduleBaseWidget : public QWidget {
 public:
  explicit ScheduleBaseWidget(QWidget* parent);

  virtual QSize calculateSizeHint() const { return QSize(0, 0); }
  virtual QSize calculateMinSizeHint() const { return QSize(0, 0); }
  virtual void doLayout() {}

  // A hint that is truly (0, 0) is computed again on every call.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  const QRect& layoutGeo() const { return m_layoutGeo; }
  // Lays the children out again only when the widget was dirty or changed its size, and not while
  // a layout request of its own is pending (that pass will do it).
  void setLayoutGeo(const QRect& rect);
  void setLayoutGeo(int x, int y, int w, int h) { setLayoutGeo(QRect(x, y, w, h)); }
  // Marks this widget and its schedule ancestors dirty and posts one layout request to the top.
  void invalidateLayout();
  // Marks the whole schedule tree of the top dirty and posts one layout request to it.
  void fullRelayout();
  // Only this widget, without posting.
  void setLayoutDirty();
  bool isLayoutDirty() const { return m_isLayoutDirty; }
  ScheduleBaseWidget* top();
  bool isRelayoutPending() const { return m_isRelayoutPending; }

  bool event(QEvent* event) override;

 private:
  void postLayoutRequest();
  void markTreeDirty();

  QRect m_layoutGeo;
  mutable QSize m_cachedSizeHint{0, 0};
  mutable QSize m_cachedMinSizeHint{0, 0};
  bool m_isLayoutDirty = true;
  bool m_isRelayoutPending = false;
};

}  // namespace meetings_view_impl
