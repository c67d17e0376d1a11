#pragma once
// A message's number ("#" and its id) in the issue and meeting tool bars: highlighted while the
// room's search finds the message by its number, and a click offers to copy the message's link.
#include "widgets/mlabel/MLabel.h"

class ModelEvent;
class ViewContext;

namespace text_message_view_kit_impl {

class TextMessageNumberLabel : public MLabel {
 public:
  TextMessageNumberLabel(qint64 textMessageId, ViewContext* viewContext, QWidget* parent);

  void updateHighlightForTextSearch();
  void onClicked();
  void onModelEvent(const ModelEvent& event);

 private:
  qint64 m_textMessageId;
  ViewContext* m_viewContext;
};

}  // namespace text_message_view_kit_impl
