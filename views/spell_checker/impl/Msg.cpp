#include "views/spell_checker/impl/Msg.h"

#include "core/internationalization/Tr.h"

// No Romanian texts: a Romanian display shows the English ones.
namespace spell_checker_impl {

const QString& Msg::spelling() {
  static const Tr tr({{Tr::English, QStringLiteral("Spelling")},
                      {Tr::German, QStringLiteral("Rechtschreibung")},
                      {Tr::Spanish, QStringLiteral("Ortografía")},
                      {Tr::French, QStringLiteral("Orthographe")},
                      {Tr::Hungarian, QStringLiteral("Helyesírás")},
                      {Tr::Russian, QStringLiteral("Орфография")},
                      {Tr::Turkish, QStringLiteral("Yazım")},
                      {Tr::Ukrainian, QStringLiteral("Орфографія")},
                      {Tr::Chinese, QStringLiteral("拼写")}});
  return tr.text();
}

const QString& Msg::disable_instant_spelling_check() {
  static const Tr tr({{Tr::English, QStringLiteral("Disable instant spelling check")},
                      {Tr::German, QStringLiteral("Sofortige Rechtschreibprüfung deaktivieren")},
                      {Tr::Spanish, QStringLiteral("Desactivar la revisión ortográfica instantánea")},
                      {Tr::French, QStringLiteral("Désactiver la vérification orthographique instantanée")},
                      {Tr::Hungarian, QStringLiteral("Azonnali helyesírás-ellenőrzés kikapcsolása")},
                      {Tr::Russian, QStringLiteral("Отключить мгновенную проверку орфографии")},
                      {Tr::Turkish, QStringLiteral("Anında yazım denetimini devre dışı bırak")},
                      {Tr::Ukrainian, QStringLiteral("Вимкнути миттєву перевірку орфографії")},
                      {Tr::Chinese, QStringLiteral("禁用即时拼写检查")}});
  return tr.text();
}

const QString& Msg::languages() {
  static const Tr tr({{Tr::English, QStringLiteral("Languages")},
                      {Tr::German, QStringLiteral("Sprachen")},
                      {Tr::Spanish, QStringLiteral("Idiomas")},
                      {Tr::French, QStringLiteral("Langues")},
                      {Tr::Hungarian, QStringLiteral("Nyelvek")},
                      {Tr::Russian, QStringLiteral("Языки")},
                      {Tr::Turkish, QStringLiteral("Diller")},
                      {Tr::Ukrainian, QStringLiteral("Мови")},
                      {Tr::Chinese, QStringLiteral("语言")}});
  return tr.text();
}

const QString& Msg::choose_languages() {
  static const Tr tr({{Tr::English, QStringLiteral("Choose Languages")},
                      {Tr::German, QStringLiteral("Sprachen auswählen")},
                      {Tr::Spanish, QStringLiteral("Elegir idiomas")},
                      {Tr::French, QStringLiteral("Choisir les langues")},
                      {Tr::Hungarian, QStringLiteral("Nyelvek kiválasztása")},
                      {Tr::Russian, QStringLiteral("Выбрать языки")},
                      {Tr::Turkish, QStringLiteral("Dilleri seç")},
                      {Tr::Ukrainian, QStringLiteral("Вибрати мови")},
                      {Tr::Chinese, QStringLiteral("选择语言")}});
  return tr.text();
}

const QString& Msg::general_options() {
  static const Tr tr({{Tr::English, QStringLiteral("General Options")},
                      {Tr::German, QStringLiteral("Allgemeine Optionen")},
                      {Tr::Spanish, QStringLiteral("Opciones generales")},
                      {Tr::French, QStringLiteral("Options générales")},
                      {Tr::Hungarian, QStringLiteral("Általános beállítások")},
                      {Tr::Russian, QStringLiteral("Общие параметры")},
                      {Tr::Turkish, QStringLiteral("Genel seçenekler")},
                      {Tr::Ukrainian, QStringLiteral("Загальні параметри")},
                      {Tr::Chinese, QStringLiteral("常规选项")}});
  return tr.text();
}

const QString& Msg::case_sensitive() {
  static const Tr tr({{Tr::English, QStringLiteral("Case sensitive")},
                      {Tr::German, QStringLiteral("Groß-/Kleinschreibung beachten")},
                      {Tr::Spanish, QStringLiteral("")},
                      {Tr::French, QStringLiteral("Respecter la casse")},
                      {Tr::Hungarian, QStringLiteral("Kis- és nagybetűk megkülönböztetése")},
                      {Tr::Russian, QStringLiteral("С учётом регистра")},
                      {Tr::Turkish, QStringLiteral("Büyük/küçük harf duyarlı")},
                      {Tr::Ukrainian, QStringLiteral("З урахуванням регістру")},
                      {Tr::Chinese, QStringLiteral("区分大小写")}});
  return tr.text();
}

const QString& Msg::split_hyphenated_words() {
  static const Tr tr({{Tr::English, QStringLiteral("Split hyphenated words")},
                      {Tr::German, QStringLiteral("Wörter mit Bindestrich trennen")},
                      {Tr::Spanish, QStringLiteral("Separar palabras con guion")},
                      {Tr::French, QStringLiteral("Séparer les mots composés avec trait d’union")},
                      {Tr::Hungarian, QStringLiteral("Kötőjeles szavak szétválasztása")},
                      {Tr::Russian, QStringLiteral("Разделять слова с дефисом")},
                      {Tr::Turkish, QStringLiteral("Tireli sözcükleri ayır")},
                      {Tr::Ukrainian, QStringLiteral("Розділяти слова з дефісом")},
                      {Tr::Chinese, QStringLiteral("拆分带连字符的单词")}});
  return tr.text();
}

const QString& Msg::strip_possessives() {
  static const Tr tr({{Tr::English, QStringLiteral("Strip possessives")},
                      {Tr::German, QStringLiteral("Possessivendungen entfernen")},
                      {Tr::Spanish, QStringLiteral("Quitar posesivos")},
                      {Tr::French, QStringLiteral("Supprimer les possessifs")},
                      {Tr::Hungarian, QStringLiteral("Birtokos végződések elhagyása")},
                      {Tr::Russian, QStringLiteral("Отбрасывать притяжательные окончания")},
                      {Tr::Turkish, QStringLiteral("İyelik eklerini çıkar")},
                      {Tr::Ukrainian, QStringLiteral("Відкидати присвійні закінчення")},
                      {Tr::Chinese, QStringLiteral("去除所有格")}});
  return tr.text();
}

const QString& Msg::check_repeated_words() {
  static const Tr tr({{Tr::English, QStringLiteral("Check repeated words")},
                      {Tr::German, QStringLiteral("Wiederholte Wörter prüfen")},
                      {Tr::Spanish, QStringLiteral("Comprobar palabras repetidas")},
                      {Tr::French, QStringLiteral("Vérifier les mots répétés")},
                      {Tr::Hungarian, QStringLiteral("Ismétlődő szavak ellenőrzése")},
                      {Tr::Russian, QStringLiteral("Проверять повторяющиеся слова")},
                      {Tr::Turkish, QStringLiteral("Tekrarlanan sözcükleri denetle")},
                      {Tr::Ukrainian, QStringLiteral("Перевіряти повторювані слова")},
                      {Tr::Chinese, QStringLiteral("检查重复单词")}});
  return tr.text();
}

const QString& Msg::ignore_upper_case_words() {
  static const Tr tr({{Tr::English, QStringLiteral("Ignore upper case words (e.g. ASAP)")},
                      {Tr::German, QStringLiteral("Wörter in Großbuchstaben ignorieren (z. B. ASAP)")},
                      {Tr::Spanish, QStringLiteral("Ignorar palabras en mayúsculas (p. ej. ASAP)")},
                      {Tr::French, QStringLiteral("Ignorer les mots en majuscules (p. ex. ASAP)")},
                      {Tr::Hungarian, QStringLiteral("Nagybetűs szavak figyelmen kívül hagyása (pl. ASAP)")},
                      {Tr::Russian, QStringLiteral("Пропускать слова из прописных букв (например, ASAP)")},
                      {Tr::Turkish, QStringLiteral("Büyük harfli sözcükleri yoksay (ör. ASAP)")},
                      {Tr::Ukrainian, QStringLiteral("Пропускати слова з великих літер (напр. ASAP)")},
                      {Tr::Chinese, QStringLiteral("忽略全大写单词（如 ASAP）")}});
  return tr.text();
}

const QString& Msg::ignore_capitalized_words() {
  static const Tr tr({{Tr::English, QStringLiteral("Ignore capitalized words (e.g. Ameli)")},
                      {Tr::German, QStringLiteral("Wörter mit großem Anfangsbuchstaben ignorieren (z. B. Ameli)")},
                      {Tr::Spanish, QStringLiteral("Ignorar palabras con mayúscula inicial (p. ej. Ameli)")},
                      {Tr::French, QStringLiteral("Ignorer les mots commençant par une majuscule (p. ex. Ameli)")},
                      {Tr::Hungarian, QStringLiteral("Nagy kezdőbetűs szavak figyelmen kívül hagyása (pl. Ameli)")},
                      {Tr::Russian, QStringLiteral("Пропускать слова с прописной буквы (например, Ameli)")},
                      {Tr::Turkish, QStringLiteral("Büyük harfle başlayan sözcükleri yoksay (ör. Ameli)")},
                      {Tr::Ukrainian, QStringLiteral("Пропускати слова з великої літери (напр. Ameli)")},
                      {Tr::Chinese, QStringLiteral("忽略首字母大写的单词（如 Ameli）")}});
  return tr.text();
}

const QString& Msg::ignore_mixed_case() {
  static const Tr tr({{Tr::English, QStringLiteral("Ignore mixed case (e.g. PrintScreen)")},
                      {Tr::German, QStringLiteral("Gemischte Schreibung ignorieren (z. B. PrintScreen)")},
                      {Tr::Spanish, QStringLiteral("Ignorar mayúsculas y minúsculas mezcladas (p. ej. PrintScreen)")},
                      {Tr::French, QStringLiteral("Ignorer la casse mixte (p. ex. PrintScreen)")},
                      {Tr::Hungarian, QStringLiteral("Vegyes kis- és nagybetűs szavak figyelmen kívül hagyása (pl. PrintScreen)")},
                      {Tr::Russian, QStringLiteral("Пропускать слова со смешанным регистром (например, PrintScreen)")},
                      {Tr::Turkish, QStringLiteral("Karışık harfli sözcükleri yoksay (ör. PrintScreen)")},
                      {Tr::Ukrainian, QStringLiteral("Пропускати слова зі змішаним регістром (напр. PrintScreen)")},
                      {Tr::Chinese, QStringLiteral("忽略大小写混合（如 PrintScreen）")}});
  return tr.text();
}

const QString& Msg::ignore_mixed_digits() {
  static const Tr tr({{Tr::English, QStringLiteral("Ignore mixed digits (e.g. Win98)")},
                      {Tr::German, QStringLiteral("Wörter mit Ziffern ignorieren (z. B. Win98)")},
                      {Tr::Spanish, QStringLiteral("Ignorar palabras con dígitos (p. ej. Win98)")},
                      {Tr::French, QStringLiteral("Ignorer les mots avec chiffres (p. ex. Win98)")},
                      {Tr::Hungarian, QStringLiteral("Számjegyet tartalmazó szavak figyelmen kívül hagyása (pl. Win98)")},
                      {Tr::Russian, QStringLiteral("Пропускать слова с цифрами (например, Win98)")},
                      {Tr::Turkish, QStringLiteral("Rakam içeren sözcükleri yoksay (ör. Win98)")},
                      {Tr::Ukrainian, QStringLiteral("Пропускати слова з цифрами (напр. Win98)")},
                      {Tr::Chinese, QStringLiteral("忽略含数字的单词（如 Win98）")}});
  return tr.text();
}

const QString& Msg::suggest_options() {
  static const Tr tr({{Tr::English, QStringLiteral("Suggest Options")},
                      {Tr::German, QStringLiteral("Vorschlagsoptionen")},
                      {Tr::Spanish, QStringLiteral("Opciones de sugerencias")},
                      {Tr::French, QStringLiteral("Options de suggestion")},
                      {Tr::Hungarian, QStringLiteral("Javaslati beállítások")},
                      {Tr::Russian, QStringLiteral("Параметры предложений")},
                      {Tr::Turkish, QStringLiteral("Öneri seçenekleri")},
                      {Tr::Ukrainian, QStringLiteral("Параметри пропозицій")},
                      {Tr::Chinese, QStringLiteral("建议选项")}});
  return tr.text();
}

const QString& Msg::suggest_split_words() {
  static const Tr tr({{Tr::English, QStringLiteral("Suggest split words")},
                      {Tr::German, QStringLiteral("Getrennte Wörter vorschlagen")},
                      {Tr::Spanish, QStringLiteral("Sugerir palabras separadas")},
                      {Tr::French, QStringLiteral("Suggérer des mots séparés")},
                      {Tr::Hungarian, QStringLiteral("Szétválasztott szavak javaslása")},
                      {Tr::Russian, QStringLiteral("Предлагать разделённые слова")},
                      {Tr::Turkish, QStringLiteral("Ayrılmış sözcükler öner")},
                      {Tr::Ukrainian, QStringLiteral("Пропонувати розділені слова")},
                      {Tr::Chinese, QStringLiteral("建议拆分单词")}});
  return tr.text();
}

const QString& Msg::max_words_in_suggestion_list_colon() {
  static const Tr tr({{Tr::English, QStringLiteral("Max words in suggestion list:")},
                      {Tr::German, QStringLiteral("Höchstzahl der Vorschläge:")},
                      {Tr::Spanish, QStringLiteral("Máximo de palabras en la lista de sugerencias:")},
                      {Tr::French, QStringLiteral("Nombre maximal de suggestions :")},
                      {Tr::Hungarian, QStringLiteral("Javaslatok legnagyobb száma:")},
                      {Tr::Russian, QStringLiteral("Максимум слов в списке предложений:")},
                      {Tr::Turkish, QStringLiteral("Öneri listesindeki en fazla sözcük:")},
                      {Tr::Ukrainian, QStringLiteral("Максимум слів у списку пропозицій:")},
                      {Tr::Chinese, QStringLiteral("建议列表中的最大单词数：")}});
  return tr.text();
}

const QString& Msg::language_dependent_options() {
  static const Tr tr({{Tr::English, QStringLiteral("Language Dependent Options")},
                      {Tr::German, QStringLiteral("Sprachabhängige Optionen")},
                      {Tr::Spanish, QStringLiteral("Opciones según el idioma")},
                      {Tr::French, QStringLiteral("Options propres à la langue")},
                      {Tr::Hungarian, QStringLiteral("Nyelvfüggő beállítások")},
                      {Tr::Russian, QStringLiteral("Параметры, зависящие от языка")},
                      {Tr::Turkish, QStringLiteral("Dile bağlı seçenekler")},
                      {Tr::Ukrainian, QStringLiteral("Параметри, що залежать від мови")},
                      {Tr::Chinese, QStringLiteral("与语言相关的选项")}});
  return tr.text();
}

const QString& Msg::split_contracted_words() {
  static const Tr tr({{Tr::English, QStringLiteral("Split contracted words (French, Italian)")},
                      {Tr::German, QStringLiteral("Zusammengezogene Wörter trennen (Französisch, Italienisch)")},
                      {Tr::Spanish, QStringLiteral("Separar palabras contraídas (francés, italiano)")},
                      {Tr::French, QStringLiteral("Séparer les mots élidés (français, italien)")},
                      {Tr::Hungarian, QStringLiteral("Összevont szavak szétválasztása (francia, olasz)")},
                      {Tr::Russian, QStringLiteral("Разделять слитные формы (французский, итальянский)")},
                      {Tr::Turkish, QStringLiteral("Kaynaşmış sözcükleri ayır (Fransızca, İtalyanca)")},
                      {Tr::Ukrainian, QStringLiteral("Розділяти злиті форми (французька, італійська)")},
                      {Tr::Chinese, QStringLiteral("拆分缩合词（法语、意大利语）")}});
  return tr.text();
}

const QString& Msg::split_words() {
  static const Tr tr({{Tr::English, QStringLiteral("Split words (German, Finnish, Danish)")},
                      {Tr::German, QStringLiteral("Zusammengesetzte Wörter trennen (Deutsch, Finnisch, Dänisch)")},
                      {Tr::Spanish, QStringLiteral("Separar palabras compuestas (alemán, finés, danés)")},
                      {Tr::French, QStringLiteral("Séparer les mots composés (allemand, finnois, danois)")},
                      {Tr::Hungarian, QStringLiteral("Összetett szavak szétválasztása (német, finn, dán)")},
                      {Tr::Russian, QStringLiteral("Разделять составные слова (немецкий, финский, датский)")},
                      {Tr::Turkish, QStringLiteral("Birleşik sözcükleri ayır (Almanca, Fince, Danca)")},
                      {Tr::Ukrainian, QStringLiteral("Розділяти складні слова (німецька, фінська, данська)")},
                      {Tr::Chinese, QStringLiteral("拆分复合词（德语、芬兰语、丹麦语）")}});
  return tr.text();
}

const QString& Msg::suggest_phonetic() {
  static const Tr tr({{Tr::English, QStringLiteral("Suggest phonetic (English)")},
                      {Tr::German, QStringLiteral("Phonetische Vorschläge (Englisch)")},
                      {Tr::Spanish, QStringLiteral("Sugerencias fonéticas (inglés)")},
                      {Tr::French, QStringLiteral("Suggestions phonétiques (anglais)")},
                      {Tr::Hungarian, QStringLiteral("Fonetikus javaslatok (angol)")},
                      {Tr::Russian, QStringLiteral("Фонетические предложения (английский)")},
                      {Tr::Turkish, QStringLiteral("Sesteş öneriler (İngilizce)")},
                      {Tr::Ukrainian, QStringLiteral("Фонетичні пропозиції (англійська)")},
                      {Tr::Chinese, QStringLiteral("语音建议（英语）")}});
  return tr.text();
}

}  // namespace spell_checker_impl
