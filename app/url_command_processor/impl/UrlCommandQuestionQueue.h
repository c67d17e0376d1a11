#pragma once
// Links that ask the user come from outside at any rate (a web page, each second start of the
// client hands its links over), far faster than anyone answers. They are asked one at a time: the
// next one opens its box a turn of the event loop after the box on screen has gone, so a burst
// leaves one box and a window that answers. A link that is already waiting or being asked is
// dropped, and only a few wait.
#include <QByteArray>
#include <QObject>

#include <deque>
#include <functional>

class QMessageBox;

namespace url_command_processor_impl {

class UrlCommandQuestionQueue : public QObject {
  Q_OBJECT

 public:
  // The links that may wait while another one is being asked.
  static constexpr qsizetype kMaxWaitingLinks = 16;

  enum class Admission { Taken, DroppedAsTheSame, RefusedAsTooMany };

  // Opens the link's box (its question, or why the link is not used) and gives it; null when it
  // opened none.
  using Start = std::function<QMessageBox*()>;

  explicit UrlCommandQuestionQueue(QObject* parent);

  // The link starts at once when no link's box is open and none is about to open; else it waits.
  // Links of the same identity are the same link.
  Admission add(const QByteArray& identity, Start start);

 private:
  struct Link {
    QByteArray identity;
    Start start;
  };

  bool isWaitingOrAsked(const QByteArray& identity) const;
  void startNext();
  void onBoxGone();

  std::deque<Link> m_waiting;
  // The link whose box is open; empty when none is.
  QByteArray m_askedIdentity;
  bool m_isNextPosted = false;
};

}  // namespace url_command_processor_impl
