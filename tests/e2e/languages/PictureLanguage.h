#pragma once
// The display language of one picture program, with the company its pictures show: people,
// rooms and messages as such a company would write them. Each program is built for one language
// (ChineseLanguage.cpp, HungarianLanguage.cpp), since it also pins the system locale of that
// language, which Qt reads once per process: dates and times read as that user reads them.
#include <QList>
#include <QString>
#include <QStringList>

#include "core/internationalization/Tr.h"

namespace language_pictures {

inline constexpr qint64 kAliceId = 501;
inline constexpr qint64 kBobId = 502;
inline constexpr qint64 kCarolId = 503;
inline constexpr qint64 kGeneralRoomId = 2001;
inline constexpr qint64 kDevelopmentRoomId = 2002;
inline constexpr qint64 kReleasesRoomId = 2003;

struct PictureMessage {
  qint64 id;
  qint64 roomId;
  qint64 authorId;
  // Before the pictures' moment; yesterday's messages put a day's heading into the history.
  int minutesAgo;
  const char* text;
};

struct PictureLanguage {
  Tr::LanguageId language;
  // Prefix of the picture names: "zh".
  const char* code;
  bool darkPalette;
  const char* profileName;
  // alice, bob and carol as the others see them.
  const char* aliceNickname;
  const char* bobNickname;
  const char* carolNickname;
  const char* generalRoomName;
  const char* developmentRoomName;
  const char* releasesRoomName;
  QList<PictureMessage> messages;
  // For a language that writes no Latin words: the Latin words a correct window may still show
  // (user names, the product's name, technical terms that stay in Latin). Empty for a language
  // written in Latin letters, where no such check is possible.
  QStringList latinWords;
  // Whole texts that this language shows in English, as they were designed: texts that have no
  // wording of their own in it.
  QStringList englishTexts;
};

const PictureLanguage& pictureLanguage();

// Sets the C library's and Qt's notion of the system: its locale (LC_ALL, LANGUAGE) and the time
// zone UTC. Called before main(), before Qt reads either.
bool pinSystemLocale(const char* locale);

}  // namespace language_pictures
