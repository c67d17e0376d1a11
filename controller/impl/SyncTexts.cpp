/*
 * Each method builds a Tr from ten translations and returns the one text() selects, as an ordinary
 * QString. No state is kept between calls. A string already handed out does not follow a later
 * change of language; the method has to be called again.
 */
#include "controller/impl/SyncTexts.h"

#include "core/internationalization/Tr.h"

namespace controller_impl {

QString SyncTexts::synchronizingUsersAndRooms() {
  // The language fields are designated initialisers, which C++ requires in the order of their
  // declaration; a language added here must take its declared place, in every method of this file.
  return Tr({.de = "Benutzer und Räume werden synchronisiert",
             .en = "Synchronizing Users and Rooms",
             .es = "Sincronizando usuarios y salas",
             .fr = "Synchronisation des utilisateurs et des salons",
             .hu = "Felhasználók és szobák szinkronizálása",
             .ro = "Sincronizarea utilizatorilor și a camerelor",
             .ru = "Синхронизация пользователей и комнат",
             .tr = "Kullanıcılar ve odalar eşitleniyor",
             .uk = "Синхронізація користувачів і кімнат",
             .zh = "正在同步用户和房间"})
      .text();
}

// Synchronizer does not call the texts of the steps itself: while a step runs, it shows what the
// routine's displayText() returns.
QString SyncTexts::synchronizingTextMessages() {
  return Tr({.de = "Textnachrichten werden synchronisiert",
             .en = "Synchronizing Text Messages",
             .es = "Sincronizando mensajes de texto",
             .fr = "Synchronisation des messages texte",
             .hu = "Szöveges üzenetek szinkronizálása",
             .ro = "Sincronizarea mesajelor text",
             .ru = "Синхронизация текстовых сообщений",
             .tr = "Metin mesajları eşitleniyor",
             .uk = "Синхронізація текстових повідомлень",
             .zh = "正在同步文本消息"})
      .text();
}

// The pictures have no share in the cycle's progress: Synchronizer only signals that they are due
// and follows no routine for them.
QString SyncTexts::synchronizingUserPictures() {
  return Tr({.de = "Benutzerbilder werden synchronisiert",
             .en = "Synchronizing User Pictures",
             .es = "Sincronizando imágenes de usuario",
             .fr = "Synchronisation des images des utilisateurs",
             .hu = "Felhasználói képek szinkronizálása",
             .ro = "Sincronizarea imaginilor utilizatorilor",
             .ru = "Синхронизация изображений пользователей",
             .tr = "Kullanıcı resimleri eşitleniyor",
             .uk = "Синхронізація зображень користувачів",
             .zh = "正在同步用户头像"})
      .text();
}

// Names the last step of the cycle, after which one of the two outcome texts below is shown.
QString SyncTexts::synchronizingAttachments() {
  return Tr({.de = "Anhänge werden synchronisiert",
             .en = "Synchronizing Attachments",
             .es = "Sincronizando archivos adjuntos",
             .fr = "Synchronisation des pièces jointes",
             .hu = "Mellékletek szinkronizálása",
             .ro = "Sincronizarea atașamentelor",
             .ru = "Синхронизация вложений",
             .tr = "Ekler eşitleniyor",
             .uk = "Синхронізація вкладень",
             .zh = "正在同步附件"})
      .text();
}

// Shown only when no followed routine failed and the users and rooms step was not skipped.
QString SyncTexts::synchronizationCompletedSuccessfully() {
  return Tr({.de = "Synchronisierung erfolgreich abgeschlossen",
             .en = "Synchronization completed successfully",
             .es = "Sincronización completada correctamente",
             .fr = "Synchronisation terminée avec succès",
             .hu = "A szinkronizálás sikeresen befejeződött",
             .ro = "Sincronizare finalizată cu succes",
             .ru = "Синхронизация успешно завершена",
             .tr = "Eşitleme başarıyla tamamlandı",
             .uk = "Синхронізацію успішно завершено",
             .zh = "同步已成功完成"})
      .text();
}

// One failed or skipped step is enough for this text, even if all later steps succeeded. A cycle
// cut off by a lost connection does not use it.
QString SyncTexts::synchronizationFailed() {
  return Tr({.de = "Synchronisierung fehlgeschlagen",
             .en = "Synchronization failed",
             .es = "La sincronización ha fallado",
             .fr = "La synchronisation a échoué",
             .hu = "A szinkronizálás sikertelen",
             .ro = "Sincronizarea a eșuat",
             .ru = "Синхронизация не удалась",
             .tr = "Eşitleme başarısız oldu",
             .uk = "Синхронізація не вдалася",
             .zh = "同步失败"})
      .text();
}

}  // namespace controller_impl
