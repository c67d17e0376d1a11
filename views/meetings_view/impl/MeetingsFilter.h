#pragma once
// Which rooms' meetings the meetings view shows: read from the profile, saved there when the user
// chooses anew.
#include <QObject>

#include "core/prime/FlatSet.h"

class TextMessage;
class ViewContext;

namespace meetings_view_impl {

class MeetingsFilter : public QObject {
  Q_OBJECT

 public:
  MeetingsFilter(ViewContext* ctx, QObject* parent);

  // True when the view hides the message: anything but a meeting, or a meeting of a room outside a
  // non-empty selection.
  bool filter(const TextMessage& message) const;
  // An id the engine does not know is hidden.
  bool filter(qint64 textMessageId) const;

  const FlatSet<qint64>& selectedRoomsIds() const { return m_selectedRoomIds; }
  // An equal selection saves nothing and announces nothing.
  void setSelectedRoomsIds(const FlatSet<qint64>& ids);

 signals:
  void updated();

 private:
  ViewContext* m_ctx;
  FlatSet<qint64> m_selectedRoomIds;
};

}  // namespace meetings_view_impl
