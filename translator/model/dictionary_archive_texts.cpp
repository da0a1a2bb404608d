// The archive window's own text table and the default descriptions of the
// user dictionaries.
#include <array>
#include <string>

#include "dictionary_archive.h"
#include "engine/foundations/engine_text.h"

namespace vrk {

namespace {

constexpr int kColumns = 7;

// One text: its id, the Polish and the English text. The French, German,
// Italian and Spanish columns show the English text; the Russian edition's
// column, whose interface is Polish, the Polish one.
struct ArchiveTextRow {
  int Id;
  std::string_view Polish;
  std::string_view English;
};

constexpr std::array<ArchiveTextRow, 19> kArchiveTexts = {{
    {1, "Słownik użytkownika translatora", "Standard user dictionary"},
    {2, "Słownik użytkownika słownika zewnętrznego", "External user dictionary"},
    {3, "Słownik notatek", "Notes dictionary"},
    {4, "Słownik archiwum zdań", "Sentence archive dictionary"},
    {5, "Słownik słów nietłumaczonych", "Not translated words dictionary"},
    {11, "polsko", "polish"},
    {12, "angielsko", "english"},
    {13, "francusko", "french"},
    {14, "niemiecko", "german"},
    {15, "włosko", "italian"},
    {16, "hiszpańsko", "spanish"},
    {17, "rosyjsko", "russian"},
    {21, "polski", "polish"},
    {22, "angielski", "english"},
    {23, "francuski", "french"},
    {24, "niemiecki", "german"},
    {25, "włoski", "italian"},
    {26, "hiszpański", "spanish"},
    {27, "rosyjski", "russian"},
}};

// The default descriptions by column (engine text); the Russian edition's
// is the byte 0xD7 followed by this text, used as stored.
constexpr std::array<std::string_view, kColumns - 1> kDefaultDescriptions = {
    "(słownik domyślny)"_w,
    "(default dictionary)"_w,
    "(dictionnaire de l'utilisateur par défaut)"_w,
    "(voreingestelltes Benutzerwörterbuch)"_w,
    "(dizionario implicito)"_w,
    "(diccionario preseleccionado)"_w,
};
constexpr std::string_view kRussianEditionDescription = "(domyślny słownik użytkownika)"_w;

}  // namespace

int ArchiveTextColumn(int interfaceLanguage) {
  return interfaceLanguage >= 1 && interfaceLanguage <= 6 ? interfaceLanguage : 0;
}

std::u16string ArchiveText(int id, int interfaceLanguage) {
  const int column = ArchiveTextColumn(interfaceLanguage);
  for (const ArchiveTextRow& row : kArchiveTexts)
    if (row.Id == id) return Utf8ToUtf16(column == 0 || column == 6 ? row.Polish : row.English);
  return {};
}

std::string_view DefaultUserDictionaryDescription(int interfaceLanguage) {
  static const std::string russianEdition = "\xD7" + std::string(kRussianEditionDescription);
  const int column = ArchiveTextColumn(interfaceLanguage);
  return column == kColumns - 1 ? std::string_view(russianEdition)
                                : kDefaultDescriptions[static_cast<std::size_t>(column)];
}

}  // namespace vrk
