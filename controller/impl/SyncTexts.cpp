#include "controller/impl/SyncTexts.h"

#include "core/internationalization/Tr.h"

namespace controller_impl {

QString SyncTexts::synchronizingUsersAndRooms() {
  return Tr({{Tr::German, QStringLiteral("Benutzer und Räume werden synchronisiert")},
             {Tr::English, QStringLiteral("Synchronizing Users and Rooms")},
             {Tr::Spanish, QStringLiteral("Sincronizando usuarios y salas")},
             {Tr::French, QStringLiteral("Synchronisation des utilisateurs et des salons")},
             {Tr::Hungarian, QStringLiteral("Felhasználók és szobák szinkronizálása")},
             {Tr::Romanian, QStringLiteral("Sincronizarea utilizatorilor și a camerelor")},
             {Tr::Russian, QStringLiteral("Синхронизация пользователей и комнат")},
             {Tr::Turkish, QStringLiteral("Kullanıcılar ve odalar eşitleniyor")},
             {Tr::Ukrainian, QStringLiteral("Синхронізація користувачів і кімнат")},
             {Tr::Chinese, QStringLiteral("正在同步用户和房间")}})
      .text();
}

QString SyncTexts::synchronizingTextMessages() {
  return Tr({{Tr::German, QStringLiteral("Textnachrichten werden synchronisiert")},
             {Tr::English, QStringLiteral("Synchronizing Text Messages")},
             {Tr::Spanish, QStringLiteral("Sincronizando mensajes de texto")},
             {Tr::French, QStringLiteral("Synchronisation des messages texte")},
             {Tr::Hungarian, QStringLiteral("Szöveges üzenetek szinkronizálása")},
             {Tr::Romanian, QStringLiteral("Sincronizarea mesajelor text")},
             {Tr::Russian, QStringLiteral("Синхронизация текстовых сообщений")},
             {Tr::Turkish, QStringLiteral("Metin mesajları eşitleniyor")},
             {Tr::Ukrainian, QStringLiteral("Синхронізація текстових повідомлень")},
             {Tr::Chinese, QStringLiteral("正在同步文本消息")}})
      .text();
}

QString SyncTexts::synchronizingUserPictures() {
  return Tr({{Tr::German, QStringLiteral("Benutzerbilder werden synchronisiert")},
             {Tr::English, QStringLiteral("Synchronizing User Pictures")},
             {Tr::Spanish, QStringLiteral("Sincronizando imágenes de usuario")},
             {Tr::French, QStringLiteral("Synchronisation des images des utilisateurs")},
             {Tr::Hungarian, QStringLiteral("Felhasználói képek szinkronizálása")},
             {Tr::Romanian, QStringLiteral("Sincronizarea imaginilor utilizatorilor")},
             {Tr::Russian, QStringLiteral("Синхронизация изображений пользователей")},
             {Tr::Turkish, QStringLiteral("Kullanıcı resimleri eşitleniyor")},
             {Tr::Ukrainian, QStringLiteral("Синхронізація зображень користувачів")},
             {Tr::Chinese, QStringLiteral("正在同步用户头像")}})
      .text();
}

QString SyncTexts::synchronizingAttachments() {
  return Tr({{Tr::German, QStringLiteral("Anhänge werden synchronisiert")},
             {Tr::English, QStringLiteral("Synchronizing Attachments")},
             {Tr::Spanish, QStringLiteral("Sincronizando archivos adjuntos")},
             {Tr::French, QStringLiteral("Synchronisation des pièces jointes")},
             {Tr::Hungarian, QStringLiteral("Mellékletek szinkronizálása")},
             {Tr::Romanian, QStringLiteral("Sincronizarea atașamentelor")},
             {Tr::Russian, QStringLiteral("Синхронизация вложений")},
             {Tr::Turkish, QStringLiteral("Ekler eşitleniyor")},
             {Tr::Ukrainian, QStringLiteral("Синхронізація вкладень")},
             {Tr::Chinese, QStringLiteral("正在同步附件")}})
      .text();
}

QString SyncTexts::synchronizationCompletedSuccessfully() {
  return Tr({{Tr::German, QStringLiteral("Synchronisierung erfolgreich abgeschlossen")},
             {Tr::English, QStringLiteral("Synchronization completed successfully")},
             {Tr::Spanish, QStringLiteral("Sincronización completada correctamente")},
             {Tr::French, QStringLiteral("Synchronisation terminée avec succès")},
             {Tr::Hungarian, QStringLiteral("A szinkronizálás sikeresen befejeződött")},
             {Tr::Romanian, QStringLiteral("Sincronizare finalizată cu succes")},
             {Tr::Russian, QStringLiteral("Синхронизация успешно завершена")},
             {Tr::Turkish, QStringLiteral("Eşitleme başarıyla tamamlandı")},
             {Tr::Ukrainian, QStringLiteral("Синхронізацію успішно завершено")},
             {Tr::Chinese, QStringLiteral("同步已成功完成")}})
      .text();
}

QString SyncTexts::synchronizationFailed() {
  return Tr({{Tr::German, QStringLiteral("Synchronisierung fehlgeschlagen")},
             {Tr::English, QStringLiteral("Synchronization failed")},
             {Tr::Spanish, QStringLiteral("La sincronización ha fallado")},
             {Tr::French, QStringLiteral("La synchronisation a échoué")},
             {Tr::Hungarian, QStringLiteral("A szinkronizálás sikertelen")},
             {Tr::Romanian, QStringLiteral("Sincronizarea a eșuat")},
             {Tr::Russian, QStringLiteral("Синхронизация не удалась")},
             {Tr::Turkish, QStringLiteral("Eşitleme başarısız oldu")},
             {Tr::Ukrainian, QStringLiteral("Синхронізація не вдалася")},
             {Tr::Chinese, QStringLiteral("同步失败")}})
      .text();
}

}  // namespace controller_impl
