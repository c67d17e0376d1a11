// The protocol peer as a program, to try the client against by hand: it listens on a port with a
// few demo users and rooms and prints what a client needs to connect and trust it.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

#include "core/misc/RandomUtil.h"
#include "model_types/TextMessage.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerCompany.h"
#include "tests/peer/PeerDemo.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/PeerManyFiles.h"
#include "tests/peer/ProtocolPeer.h"

namespace {

// Builds an in-memory peer from the command-line options: certificates and server behaviour first,
// then the demo users, the optional company and the reactions, and the listening socket last, so
// that a client connects to a store already filled. It then prints what a client needs and enters
// the event loop. With --commands, a notifier on standard input hands typed lines to runCommand,
// which acts on that same running peer, mostly in bob's name. Unless an environment variable
// supplies the password, 12 random bytes are turned into 16 URL-safe characters for it.
QString newDemoPassword() { return QString::fromLatin1(RandomUtil::randomByteArray(12).toBase64(QByteArray::Base64UrlEncoding)); }

// Replaces whatever the path held before. The result is true when the file opened and the write
// took the full length; a failed open ends the expression before anything is written.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Numbering starts at 0, so a count of 3 posts "Chat message 0" to "Chat message 2".
void chatAsBob(ProtocolPeer& peer, int count) {
  for (int i = 0; i < count; ++i) {
    peer.sendTypingState(peer_demo::kBobId, peer_demo::kGeneralRoomId, true);
    peer.postTextMessage(peer_demo::kBobId, peer_demo::kGeneralRoomId, QStringLiteral("Chat message %1").arg(i));
    peer.sendTypingState(peer_demo::kBobId, peer_demo::kGeneralRoomId, false);
  }
}

// One line typed at the console: bob floods General ("flood <count>"), chats there as his client
// does ("chat <count>": typing on, the message, typing off, so that each message comes on its own),
// posts a file there of that many mebibytes ("file <MiB>"), which the members learn of from a
// synchronisation, a message of that many small files ("files <count>"), each announced to the
// members as it comes, or a file of this machine under its own name ("post <path>"), as "file" does;
// "typing on" and "typing off" start and end bob's typing there; "count" tells
// how many messages and attachments General holds.
void runCommand(ProtocolPeer& peer, const QString& line, QTextStream& out) {
  // simplified() trims the line and joins runs of blanks, so "  flood   5 " becomes "flood" and
  // "5". Words are read with value(), which gives an empty string for a missing index, so a line
  // of one word needs no length check.
  const QStringList words = line.simplified().split(QLatin1Char(' '));
  bool ok = false;
  // A missing or non-numeric second word leaves ok false. The counting commands test ok and number
  // > 0 together, so "flood", "flood x" and "flood 0" all pass them by and go on to the branches
  // at the end.
  const int number = words.value(1).toInt(&ok);
  if (words.value(0) == QLatin1String("flood") && ok && number > 0) {
    for (int i = 0; i < number; ++i)
      peer.postTextMessage(peer_demo::kBobId, peer_demo::kGeneralRoomId, QStringLiteral("Flood message %1").arg(i));
    out << "bob posted " << number << " messages in General" << Qt::endl;
  } else if (words.value(0) == QLatin1String("chat") && ok && number > 0) {
    chatAsBob(peer, number);
    out << "bob chatted " << number << " messages in General" << Qt::endl;
  } else if (words.value(0) == QLatin1String("file") && ok && number > 0) {
    const QString text = QStringLiteral("A file of %1 MiB").arg(number);
    // The message must exist first, because the attachment is stored under its id.
    const TextMessage message = peer.postTextMessage(peer_demo::kBobId, peer_demo::kGeneralRoomId, text);
    peer.seedAttachment(message.textMessageId(), QStringLiteral("file-%1MiB.bin").arg(number),
                        QByteArray(number * 1024 * 1024, 'f'), QByteArray(), peer_demo::kBobId);
    // Sent once the attachment is in the store: a client that synchronises on this notice at once
    // must already find the file there.
    peer.announceDataSyncRequired({peer_demo::kAliceId, peer_demo::kBobId, peer_demo::kCarolId});
    out << "bob posted a file of " << number << " MiB in General" << Qt::endl;
  } else if (words.value(0) == QLatin1String("files") && ok && number > 0) {
    peer_many_files::postMessageWithFiles(peer, peer_demo::kBobId, peer_demo::kGeneralRoomId,
                                          QStringLiteral("%1 files").arg(number), number);
    out << "bob posted a message of " << number << " files in General" << Qt::endl;
  } else if (words.value(0) == QLatin1String("post") && words.size() > 1) {
    // Takes everything after the first blank, not just words[1], so a path with blanks stays
    // whole: "post /tmp/my file.txt" gives "/tmp/my file.txt".
    const QString path = line.simplified().section(QLatin1Char(' '), 1);
    QFile file(path);
    // Opened before anything is posted, so that an unreadable path leaves General as it was.
    if (!file.open(QIODevice::ReadOnly)) {
      out << "cannot read " << path << Qt::endl;
      return;
    }
    // The folder part is dropped: "/tmp/a/b.txt" is posted as "b.txt", both as the message's text
    // and as the attachment's name.
    const QString name = QFileInfo(path).fileName();
    const TextMessage message = peer.postTextMessage(peer_demo::kBobId, peer_demo::kGeneralRoomId, name);
    peer.seedAttachment(message.textMessageId(), name, file.readAll(), QByteArray(), peer_demo::kBobId);
    peer.announceDataSyncRequired({peer_demo::kAliceId, peer_demo::kBobId, peer_demo::kCarolId});
    out << "bob posted " << name << " in General" << Qt::endl;
  } else if (words.value(0) == QLatin1String("typing") &&
             (words.value(1) == QLatin1String("on") || words.value(1) == QLatin1String("off"))) {
    // The condition above let through just "on" and "off", so whatever is not "on" here means
    // "off".
    const bool isTyping = words.value(1) == QLatin1String("on");
    peer.sendTypingState(peer_demo::kBobId, peer_demo::kGeneralRoomId, isTyping);
    out << "bob " << (isTyping ? "types" : "stopped typing") << " in General" << Qt::endl;
  } else if (words.value(0) == QLatin1String("count")) {
    // Both figures are read from the store at this moment, so they cover messages posted by
    // clients as well as those bob posts from the console.
    const PeerStore& store = peer.store();
    out << "General holds " << store.textMessagesOfRoom(peer_demo::kGeneralRoomId).size() << " messages and "
        << store.attachmentsOfRoom(peer_demo::kGeneralRoomId).size() << " attachments" << Qt::endl;
  } else if (!peer_company::runCompanyCommand(peer, line, out)) {
    // Reached when neither the branches above nor runCompanyCommand took the line, so a known
    // command with a bad count gets this help too. The company commands are tried even when the
    // peer was started without --company.
    out << "Commands: flood <count>, chat <count>, file <MiB>, files <count>, post <path>, typing on|off, count, "
        << peer_company::companyCommandsHelp() << Qt::endl;
  }
}

}  // namespace

// The peer, the streams and the notifier are locals of main and are used by reference in the
// command handler, so they have to last until exec() returns. Exit code 2 marks an option value
// that was refused here, 1 a failure with certificates, the authority's file or the start.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("quelda_peer_server"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("An in-memory test server that speaks the client's protocol."));
  parser.addHelpOption();
  const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port for TLS and voice datagrams."),
                                      QStringLiteral("port"), QStringLiteral("47000"));
  // The default is the loopback address, so clients on other machines can connect only when
  // another address is given.
  const QCommandLineOption listenOption(QStringLiteral("listen"), QStringLiteral("Address to listen on."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
  const QCommandLineOption selfSignedOption(QStringLiteral("self-signed"),
                                            QStringLiteral("Present a self-signed certificate instead of one "
                                                           "signed by the run's test authority."));
  const QCommandLineOption caFileOption(QStringLiteral("write-ca"),
                                        QStringLiteral("Write the test authority's certificate (PEM) to this file."),
                                        QStringLiteral("file"));
  // The option's value is the name of a variable, so the password itself stays off the command
  // line.
  const QCommandLineOption passwordOption(
      QStringLiteral("password-from-env"),
      QStringLiteral("Take the demo users' password from this environment variable instead of a random one."),
      QStringLiteral("variable"));
  const QCommandLineOption keyDirOption(
      QStringLiteral("key-dir"),
      QStringLiteral("Keep the certificates and keys in this folder (made when missing), so that a client's pin "
                     "stays valid when the peer starts again."),
      QStringLiteral("folder"));
  const QCommandLineOption quietOption(QStringLiteral("quiet"),
                                       QStringLiteral("Do not log every message received and sent."));
  const QCommandLineOption commandsOption(
      QStringLiteral("commands"),
      QStringLiteral("Read commands from standard input, one a line: \"flood <count>\" (bob posts that many "
                     "messages in General), \"chat <count>\" (bob chats that many there as his client does: "
                     "typing on, the message, typing off), \"file <MiB>\" (bob posts a file of that size there), "
                     "\"files <count>\" (bob posts a message of that many small files there), \"post <path>\" (bob posts "
                     "that file of this machine there), "
                     "\"typing on\" and \"typing off\" (bob's typing there), \"count\" (how many messages and attachments "
                     "General holds)."));
  const QCommandLineOption reactionsOption(
      QStringLiteral("reactions-of-many-users"),
      QStringLiteral("Give the last message in General this many reactions, each of another user with an emoji of "
                     "its own."),
      QStringLiteral("count"));
  const QCommandLineOption adminOption(
      QStringLiteral("admin"),
      QStringLiteral("Make this demo user an administrator, who sees the Administration menu (may be repeated)."),
      QStringLiteral("user"));
  const QCommandLineOption oneEmojiOption(
      QStringLiteral("one-emoji"),
      QStringLiteral("With --reactions-of-many-users, all of those users react with the same emoji (👍)."));
  const QCommandLineOption companyOption(
      QStringLiteral("company"),
      QStringLiteral("Add a company of ordinary size: \"<rooms>x<users>\" (for example 10000x20000) rooms of alice's "
                     "and colleagues, a third of them online. With --commands: \"presence <count>\", "
                     "\"presence-every-second <count>\" (0 stops it), \"members <count>\" (they join General), "
                     "\"room <count>\" (a new room of alice's with that many colleagues), \"news <count>\" (a new "
                     "message in that many of alice's rooms) and \"drop\" (every connection dropped)."),
      QStringLiteral("rooms>x<users"));
  const QCommandLineOption messagesPerRoomOption(
      QStringLiteral("messages-per-room"),
      QStringLiteral("With --company, each of the company's rooms holds this many messages, its colleagues writing in "
                     "turn (for example 2000 in 500 rooms for a million)."),
      QStringLiteral("count"));
  const QCommandLineOption overFrameLimitOption(
      QStringLiteral("over-frame-limit"),
      QStringLiteral("Send every answer uncompressed, as a server that does not compress, and send one too large for "
                     "the 8 MiB frame as it is instead of withholding it: with a company large enough (for example "
                     "--company 20000x30000) alice's chart of users, rooms and memberships goes over the limit."));
  parser.addOptions({portOption, listenOption, selfSignedOption, caFileOption, passwordOption, keyDirOption, adminOption,
                     quietOption, commandsOption, reactionsOption, oneEmojiOption, companyOption,
                     messagesPerRoomOption, overFrameLimitOption});
  // For --help or an unknown option this prints a text and ends the program itself. Option values
  // are still plain strings afterwards and are checked one by one below.
  parser.process(app);
  enablePeerDebugLog(!parser.isSet(quietOption));

  QTextStream out(stdout);
  bool portOk = false;
  const uint port = parser.value(portOption).toUInt(&portOk);
  // The range is checked on the wider type, before the cast to quint16 below: 70000 is refused
  // here, where the cast alone would turn it into 4464.
  if (!portOk || port > 65535) {
    out << "Not a port: " << parser.value(portOption) << Qt::endl;
    return 2;
  }

  // Declared outside the if because the reference chosen below may point into this object, which
  // therefore has to live as long as the peer.
  std::unique_ptr<PeerCertificates> keptCertificates;
  if (parser.isSet(keyDirOption)) {
    keptCertificates = PeerCertificates::loadOrCreateIn(parser.value(keyDirOption));
    // Stops instead of going on with other certificates, since a client that pinned the kept one
    // would no longer recognise the peer.
    if (!keptCertificates) {
      out << "Cannot read or write the certificates in " << parser.value(keyDirOption) << Qt::endl;
      return 1;
    }
  }
  const PeerCertificates& certificates = keptCertificates ? *keptCertificates : PeerCertificates::forTestRun();
  ProtocolPeer peer(certificates);
  peer.setServerCertificate(parser.isSet(selfSignedOption) ? PeerCertificateKind::SelfSigned
                                                           : PeerCertificateKind::AuthoritySigned);
  peer.setVoiceRelay(PeerVoiceRelay::ToOthers);
  // The two settings belong together: without compression a large answer can pass the frame limit,
  // and the second setting lets such an answer go out instead of being withheld.
  if (parser.isSet(overFrameLimitOption)) {
    peer.setCompression(false);
    peer.setSendingOverTheFrameLimit(true);
  }

  const QString password =
      parser.isSet(passwordOption) ? qEnvironmentVariable(parser.value(passwordOption).toLocal8Bit()) : newDemoPassword();
  // qEnvironmentVariable() gives an empty string for an unset variable as well as for an empty
  // one, so both end here, before any demo user is given the password.
  if (password.isEmpty()) {
    out << "The password variable is empty." << Qt::endl;
    return 2;
  }
  peer_demo::addDemoCompany(peer, password);
  // Runs after the demo users are added, since a user must exist to be made administrator. A name
  // that is unknown gives a negative id, and the || keeps that id from reaching setUserAdmin().
  for (const QString& admin : parser.values(adminOption)) {
    if (peer_demo::userIdOf(admin) < 0 || !peer.setUserAdmin(peer_demo::userIdOf(admin), true)) {
      out << "Not a demo user: " << admin << Qt::endl;
      return 2;
    }
  }
  if (parser.isSet(companyOption)) {
    const QStringList sizes = parser.value(companyOption).split(QLatin1Char('x'));
    const int rooms = sizes.value(0).toInt();
    const int users = sizes.value(1).toInt();
    // toInt() gives 0 for a missing or non-numeric part, so "10x" and "ax5" fail on the zero, and
    // "10x20x30" fails on its three parts.
    if (sizes.size() != 2 || rooms <= 0 || users <= 0) {
      out << "Not a company size (<rooms>x<users>): " << parser.value(companyOption) << Qt::endl;
      return 2;
    }
    // Starts as true so that leaving the option out, where nothing is parsed, counts as a valid 0:
    // rooms without such messages.
    bool messagesOk = true;
    const int messagesPerRoom =
        parser.isSet(messagesPerRoomOption) ? parser.value(messagesPerRoomOption).toInt(&messagesOk) : 0;
    if (!messagesOk || messagesPerRoom < 0) {
      out << "Not a count of messages: " << parser.value(messagesPerRoomOption) << Qt::endl;
      return 2;
    }
    peer_company::addCompany(peer, rooms, users, messagesPerRoom);
    out << "Company: " << rooms << " rooms of alice's and " << users << " colleagues";
    if (messagesPerRoom > 0)
      out << ", " << messagesPerRoom << " messages in each room";
    out << Qt::endl;
  } else if (parser.isSet(messagesPerRoomOption)) {
    out << "--messages-per-room needs --company" << Qt::endl;
    return 2;
  }
  // An option that was not given reads as 0, which adds no reactions and leaves reactedMessageId
  // at -1. The report further down tests for that value. --one-emoji by itself changes nothing.
  const int reactionCount = parser.value(reactionsOption).toInt();
  using peer_demo::ManyUsersChoose;
  const ManyUsersChoose choice =
      parser.isSet(oneEmojiOption) ? ManyUsersChoose::OneEmoji : ManyUsersChoose::EachTheirOwnEmoji;
  const qint64 reactedMessageId =
      reactionCount > 0 ? peer_demo::addReactionsOfManyUsers(peer, reactionCount, choice) : -1;

  // Written before the peer starts, so the file is in place by the time the listening address is
  // printed. It holds the authority's certificate even when --self-signed makes the peer present
  // another one.
  if (parser.isSet(caFileOption) && !writeFile(parser.value(caFileOption), certificates.authorityCertificate().toPem())) {
    out << "Cannot write " << parser.value(caFileOption) << Qt::endl;
    return 1;
  }
  if (!peer.start(quint16(port), QHostAddress(parser.value(listenOption)))) {
    return 1;
  }

  out << "Listening on " << peer.serverAddress().toHostPortString() << " (TLS and voice datagrams)" << Qt::endl;
  // Taken from the certificate the peer presents, so it matches the choice made above, self-signed
  // or not.
  out << "Server certificate SHA-256: " << PeerCertificates::sha256Fingerprint(peer.serverCertificate()).toHex(':')
      << Qt::endl;
  out << "Demo users: " << peer_demo::userNames().join(QStringLiteral(", ")) << Qt::endl;
  if (!parser.isSet(passwordOption)) {
    // The password is made for this run only and lives nowhere else; the person at the console
    // needs it to log in.
    out << "Their password for this run: " << password << Qt::endl;
  }
  out << "Demo rooms: General, Development, each with a few messages" << Qt::endl;
  if (parser.isSet(overFrameLimitOption))
    out << "Answers go out uncompressed, and one over the 8 MiB frame limit as it is" << Qt::endl;
  if (reactedMessageId >= 0)
    out << "Message " << reactedMessageId << " in General has " << reactionCount << " reactions"
        << (choice == ManyUsersChoose::OneEmoji ? QStringLiteral(", all 👍") : QString()) << Qt::endl;
  QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
  // A new notifier is enabled from the start; this switches it off unless --commands was given, so
  // that standard input is otherwise left alone.
  commands.setEnabled(parser.isSet(commandsOption));
  QTextStream in(stdin);
  QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
    QString line;
    // False at the end of the input. A closed pipe or a finished file stays readable, so the
    // notifier would fire over and over if it were not switched off; the peer itself keeps
    // serving.
    if (!in.readLineInto(&line)) {
      commands.setEnabled(false);
      return;
    }
    runCommand(peer, line, out);
  });
  return app.exec();
}
