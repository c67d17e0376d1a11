#include "platform/ssce/impl/SsceSoundAlike.h"

namespace platform_ssce_impl {

namespace {

bool isVowelLetter(QChar c) {
  switch (c.unicode()) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
      return true;
    default:
      return false;
  }
}

bool isFrontVowel(QChar c) { return c == QLatin1Char('e') || c == QLatin1Char('i') || c == QLatin1Char('y'); }

}  // namespace

QString soundAlikeKey(const QString& lowerCaseWord) {
  QString w;
  w.reserve(lowerCaseWord.size());
  for (const QChar c : lowerCaseWord) {
    if (c.isLetter()) w.append(c);
  }
  // Silent first letters.
  static const char* const kSilentStarts[] = {"kn", "gn", "pn", "wr", "ps"};
  for (const char* start : kSilentStarts) {
    if (w.startsWith(QLatin1String(start))) {
      w.remove(0, 1);
      break;
    }
  }
  if (w.startsWith(QLatin1Char('x'))) w[0] = QLatin1Char('s');
  if (w.startsWith(QLatin1String("wh"))) w.remove(1, 1);

  const qsizetype n = w.size();
  auto at = [&w, n](qsizetype i) { return i >= 0 && i < n ? w.at(i) : QChar(); };
  QString key;
  auto put = [&key](QChar c) {
    if (key.isEmpty() || key.back() != c) key.append(c);
  };
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = w.at(i);
    const QChar next = at(i + 1);
    const bool nextIsIoOrIa = next == QLatin1Char('i') && (at(i + 2) == QLatin1Char('o') || at(i + 2) == QLatin1Char('a'));
    if (c.unicode() >= 0x80) {
      put(c);
      continue;
    }
    switch (c.unicode()) {
      case 'a': case 'e': case 'i': case 'o': case 'u':
        if (i == 0) put(QLatin1Char('A'));
        break;
      case 'y':
        if (isVowelLetter(next)) {
          put(QLatin1Char('Y'));
        } else if (i == 0) {
          put(QLatin1Char('A'));
        }
        break;
      case 'b':
        if (!(i == n - 1 && at(i - 1) == QLatin1Char('m'))) put(QLatin1Char('B'));  // "lamb"
        break;
      case 'c':
        if (next == QLatin1Char('h')) {
          put(QLatin1Char('X'));
          ++i;
        } else if (nextIsIoOrIa) {  // "physician"
          put(QLatin1Char('X'));
        } else if (isFrontVowel(next)) {
          put(QLatin1Char('S'));
        } else if (next != QLatin1Char('k')) {
          put(QLatin1Char('K'));
        }
        break;
      case 'd':
        if (next == QLatin1Char('g') && isFrontVowel(at(i + 2))) {  // "edge"
          put(QLatin1Char('J'));
          ++i;
        } else {
          put(QLatin1Char('T'));
        }
        break;
      case 'g':
        if (next == QLatin1Char('h')) {
          // "ghost" keeps its g; "night" and "laugh" fold the pair into nothing.
          if (i == 0) put(QLatin1Char('K'));
          ++i;
        } else if (next == QLatin1Char('n') && i + 2 >= n) {
          // "sign": the g is silent
        } else if (isFrontVowel(next)) {
          put(QLatin1Char('J'));
        } else {
          put(QLatin1Char('K'));
        }
        break;
      case 'h':
        if (isVowelLetter(next) && !isVowelLetter(at(i - 1))) put(QLatin1Char('H'));
        break;
      case 'k': case 'q':
        put(QLatin1Char('K'));
        break;
      case 'p':
        if (next == QLatin1Char('h')) {
          put(QLatin1Char('F'));
          ++i;
        } else {
          put(QLatin1Char('P'));
        }
        break;
      case 's':
        if (next == QLatin1Char('h')) {
          put(QLatin1Char('X'));
          ++i;
        } else {
          put(nextIsIoOrIa ? QLatin1Char('X') : QLatin1Char('S'));
        }
        break;
      case 't':
        if (next == QLatin1Char('h')) {
          put(QLatin1Char('0'));
          ++i;
        } else if (nextIsIoOrIa) {
          put(QLatin1Char('X'));
        } else if (!(next == QLatin1Char('c') && at(i + 2) == QLatin1Char('h'))) {  // "match"
          put(QLatin1Char('T'));
        }
        break;
      case 'v': case 'f':
        put(QLatin1Char('F'));
        break;
      case 'w':
        if (isVowelLetter(next)) put(QLatin1Char('W'));
        break;
      case 'x':
        put(QLatin1Char('K'));
        put(QLatin1Char('S'));
        break;
      case 'z':
        put(QLatin1Char('S'));
        break;
      default:  // j, l, m, n, r
        put(c.toUpper());
        break;
    }
  }
  return key;
}

}  // namespace platform_ssce_impl
