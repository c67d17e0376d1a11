#include "views/spell_checker/impl/Msg.h"

#include "core/internationalization/Tr.h"

// No Romanian texts: a Romanian display shows the English ones.
namespace spell_checker_impl {

const QString& Msg::spelling() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Rechtschreibung",
                                            .en = "Spelling",
                                            .es = "Ortografía",
                                            .fr = "Orthographe",
                                            .hu = "Helyesírás",
                                            .ru = "Орфография",
                                            .tr = "Yazım",
                                            .uk = "Орфографія",
                                            .zh = "拼写"});
  return tr.text();
}

const QString& Msg::disable_instant_spelling_check() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Sofortige Rechtschreibprüfung deaktivieren",
                                            .en = "Disable instant spelling check",
                                            .es = "Desactivar la revisión ortográfica instantánea",
                                            .fr = "Désactiver la vérification orthographique instantanée",
                                            .hu = "Azonnali helyesírás-ellenőrzés kikapcsolása",
                                            .ru = "Отключить мгновенную проверку орфографии",
                                            .tr = "Anında yazım denetimini devre dışı bırak",
                                            .uk = "Вимкнути миттєву перевірку орфографії",
                                            .zh = "禁用即时拼写检查"});
  return tr.text();
}

const QString& Msg::languages() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Sprachen",
                                            .en = "Languages",
                                            .es = "Idiomas",
                                            .fr = "Langues",
                                            .hu = "Nyelvek",
                                            .ru = "Языки",
                                            .tr = "Diller",
                                            .uk = "Мови",
                                            .zh = "语言"});
  return tr.text();
}

const QString& Msg::choose_languages() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Sprachen auswählen",
                                            .en = "Choose Languages",
                                            .es = "Elegir idiomas",
                                            .fr = "Choisir les langues",
                                            .hu = "Nyelvek kiválasztása",
                                            .ru = "Выбрать языки",
                                            .tr = "Dilleri seç",
                                            .uk = "Вибрати мови",
                                            .zh = "选择语言"});
  return tr.text();
}

const QString& Msg::general_options() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Allgemeine Optionen",
                                            .en = "General Options",
                                            .es = "Opciones generales",
                                            .fr = "Options générales",
                                            .hu = "Általános beállítások",
                                            .ru = "Общие параметры",
                                            .tr = "Genel seçenekler",
                                            .uk = "Загальні параметри",
                                            .zh = "常规选项"});
  return tr.text();
}

const QString& Msg::case_sensitive() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Groß-/Kleinschreibung beachten",
                                            .en = "Case sensitive",
                                            .fr = "Respecter la casse",
                                            .hu = "Kis- és nagybetűk megkülönböztetése",
                                            .ru = "С учётом регистра",
                                            .tr = "Büyük/küçük harf duyarlı",
                                            .uk = "З урахуванням регістру",
                                            .zh = "区分大小写"});
  return tr.text();
}

const QString& Msg::split_hyphenated_words() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Wörter mit Bindestrich trennen",
                                            .en = "Split hyphenated words",
                                            .es = "Separar palabras con guion",
                                            .fr = "Séparer les mots composés avec trait d’union",
                                            .hu = "Kötőjeles szavak szétválasztása",
                                            .ru = "Разделять слова с дефисом",
                                            .tr = "Tireli sözcükleri ayır",
                                            .uk = "Розділяти слова з дефісом",
                                            .zh = "拆分带连字符的单词"});
  return tr.text();
}

const QString& Msg::strip_possessives() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Possessivendungen entfernen",
                                            .en = "Strip possessives",
                                            .es = "Quitar posesivos",
                                            .fr = "Supprimer les possessifs",
                                            .hu = "Birtokos végződések elhagyása",
                                            .ru = "Отбрасывать притяжательные окончания",
                                            .tr = "İyelik eklerini çıkar",
                                            .uk = "Відкидати присвійні закінчення",
                                            .zh = "去除所有格"});
  return tr.text();
}

const QString& Msg::check_repeated_words() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Wiederholte Wörter prüfen",
                                            .en = "Check repeated words",
                                            .es = "Comprobar palabras repetidas",
                                            .fr = "Vérifier les mots répétés",
                                            .hu = "Ismétlődő szavak ellenőrzése",
                                            .ru = "Проверять повторяющиеся слова",
                                            .tr = "Tekrarlanan sözcükleri denetle",
                                            .uk = "Перевіряти повторювані слова",
                                            .zh = "检查重复单词"});
  return tr.text();
}

const QString& Msg::ignore_upper_case_words() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Wörter in Großbuchstaben ignorieren (z. B. ASAP)",
                                            .en = "Ignore upper case words (e.g. ASAP)",
                                            .es = "Ignorar palabras en mayúsculas (p. ej. ASAP)",
                                            .fr = "Ignorer les mots en majuscules (p. ex. ASAP)",
                                            .hu = "Nagybetűs szavak figyelmen kívül hagyása (pl. ASAP)",
                                            .ru = "Пропускать слова из прописных букв (например, ASAP)",
                                            .tr = "Büyük harfli sözcükleri yoksay (ör. ASAP)",
                                            .uk = "Пропускати слова з великих літер (напр. ASAP)",
                                            .zh = "忽略全大写单词（如 ASAP）"});
  return tr.text();
}

const QString& Msg::ignore_capitalized_words() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Wörter mit großem Anfangsbuchstaben ignorieren (z. B. Ameli)",
                                            .en = "Ignore capitalized words (e.g. Ameli)",
                                            .es = "Ignorar palabras con mayúscula inicial (p. ej. Ameli)",
                                            .fr = "Ignorer les mots commençant par une majuscule (p. ex. Ameli)",
                                            .hu = "Nagy kezdőbetűs szavak figyelmen kívül hagyása (pl. Ameli)",
                                            .ru = "Пропускать слова с прописной буквы (например, Ameli)",
                                            .tr = "Büyük harfle başlayan sözcükleri yoksay (ör. Ameli)",
                                            .uk = "Пропускати слова з великої літери (напр. Ameli)",
                                            .zh = "忽略首字母大写的单词（如 Ameli）"});
  return tr.text();
}

const QString& Msg::ignore_mixed_case() {
  static const Tr tr = Tr::inSomeLanguages(
      {.de = "Gemischte Schreibung ignorieren (z. B. PrintScreen)",
       .en = "Ignore mixed case (e.g. PrintScreen)",
       .es = "Ignorar mayúsculas y minúsculas mezcladas (p. ej. PrintScreen)",
       .fr = "Ignorer la casse mixte (p. ex. PrintScreen)",
       .hu = "Vegyes kis- és nagybetűs szavak figyelmen kívül hagyása (pl. PrintScreen)",
       .ru = "Пропускать слова со смешанным регистром (например, PrintScreen)",
       .tr = "Karışık harfli sözcükleri yoksay (ör. PrintScreen)",
       .uk = "Пропускати слова зі змішаним регістром (напр. PrintScreen)",
       .zh = "忽略大小写混合（如 PrintScreen）"});
  return tr.text();
}

const QString& Msg::ignore_mixed_digits() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Wörter mit Ziffern ignorieren (z. B. Win98)",
                                            .en = "Ignore mixed digits (e.g. Win98)",
                                            .es = "Ignorar palabras con dígitos (p. ej. Win98)",
                                            .fr = "Ignorer les mots avec chiffres (p. ex. Win98)",
                                            .hu = "Számjegyet tartalmazó szavak figyelmen kívül hagyása (pl. Win98)",
                                            .ru = "Пропускать слова с цифрами (например, Win98)",
                                            .tr = "Rakam içeren sözcükleri yoksay (ör. Win98)",
                                            .uk = "Пропускати слова з цифрами (напр. Win98)",
                                            .zh = "忽略含数字的单词（如 Win98）"});
  return tr.text();
}

const QString& Msg::suggest_options() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Vorschlagsoptionen",
                                            .en = "Suggest Options",
                                            .es = "Opciones de sugerencias",
                                            .fr = "Options de suggestion",
                                            .hu = "Javaslati beállítások",
                                            .ru = "Параметры предложений",
                                            .tr = "Öneri seçenekleri",
                                            .uk = "Параметри пропозицій",
                                            .zh = "建议选项"});
  return tr.text();
}

const QString& Msg::suggest_split_words() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Getrennte Wörter vorschlagen",
                                            .en = "Suggest split words",
                                            .es = "Sugerir palabras separadas",
                                            .fr = "Suggérer des mots séparés",
                                            .hu = "Szétválasztott szavak javaslása",
                                            .ru = "Предлагать разделённые слова",
                                            .tr = "Ayrılmış sözcükler öner",
                                            .uk = "Пропонувати розділені слова",
                                            .zh = "建议拆分单词"});
  return tr.text();
}

const QString& Msg::max_words_in_suggestion_list_colon() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Höchstzahl der Vorschläge:",
                                            .en = "Max words in suggestion list:",
                                            .es = "Máximo de palabras en la lista de sugerencias:",
                                            .fr = "Nombre maximal de suggestions :",
                                            .hu = "Javaslatok legnagyobb száma:",
                                            .ru = "Максимум слов в списке предложений:",
                                            .tr = "Öneri listesindeki en fazla sözcük:",
                                            .uk = "Максимум слів у списку пропозицій:",
                                            .zh = "建议列表中的最大单词数："});
  return tr.text();
}

const QString& Msg::language_dependent_options() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Sprachabhängige Optionen",
                                            .en = "Language Dependent Options",
                                            .es = "Opciones según el idioma",
                                            .fr = "Options propres à la langue",
                                            .hu = "Nyelvfüggő beállítások",
                                            .ru = "Параметры, зависящие от языка",
                                            .tr = "Dile bağlı seçenekler",
                                            .uk = "Параметри, що залежать від мови",
                                            .zh = "与语言相关的选项"});
  return tr.text();
}

const QString& Msg::split_contracted_words() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Zusammengezogene Wörter trennen (Französisch, Italienisch)",
                                            .en = "Split contracted words (French, Italian)",
                                            .es = "Separar palabras contraídas (francés, italiano)",
                                            .fr = "Séparer les mots élidés (français, italien)",
                                            .hu = "Összevont szavak szétválasztása (francia, olasz)",
                                            .ru = "Разделять слитные формы (французский, итальянский)",
                                            .tr = "Kaynaşmış sözcükleri ayır (Fransızca, İtalyanca)",
                                            .uk = "Розділяти злиті форми (французька, італійська)",
                                            .zh = "拆分缩合词（法语、意大利语）"});
  return tr.text();
}

const QString& Msg::split_words() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Zusammengesetzte Wörter trennen (Deutsch, Finnisch, Dänisch)",
                                            .en = "Split words (German, Finnish, Danish)",
                                            .es = "Separar palabras compuestas (alemán, finés, danés)",
                                            .fr = "Séparer les mots composés (allemand, finnois, danois)",
                                            .hu = "Összetett szavak szétválasztása (német, finn, dán)",
                                            .ru = "Разделять составные слова (немецкий, финский, датский)",
                                            .tr = "Birleşik sözcükleri ayır (Almanca, Fince, Danca)",
                                            .uk = "Розділяти складні слова (німецька, фінська, данська)",
                                            .zh = "拆分复合词（德语、芬兰语、丹麦语）"});
  return tr.text();
}

const QString& Msg::suggest_phonetic() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Phonetische Vorschläge (Englisch)",
                                            .en = "Suggest phonetic (English)",
                                            .es = "Sugerencias fonéticas (inglés)",
                                            .fr = "Suggestions phonétiques (anglais)",
                                            .hu = "Fonetikus javaslatok (angol)",
                                            .ru = "Фонетические предложения (английский)",
                                            .tr = "Sesteş öneriler (İngilizce)",
                                            .uk = "Фонетичні пропозиції (англійська)",
                                            .zh = "语音建议（英语）"});
  return tr.text();
}

}  // namespace spell_checker_impl
