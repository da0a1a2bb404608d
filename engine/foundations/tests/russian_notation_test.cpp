/*
 * Checks the conversions between Cyrillic in Windows-1251, Latin translit, Polish spelling and the
 * engine's transcription, and then the function that picks among them by notation number. Tables
 * pair an input with its expected text, and most results are turned into UTF-8 before comparison
 * so that a failure prints readably. A last test feeds random bytes to the same converters.
 */
#include "engine/foundations/russian_notation.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// Cyrillic text as Windows-1251 bytes, and back as UTF-8.
std::string Cyrillic(std::u16string_view text) { return WideToAnsiText(text, 6); }
// The 6 is the Russian language number, the same one that ConvertRussianNotation takes below.
std::string ShowCyrillic(std::string_view bytes) { return Utf16ToUtf8(AnsiToWideText(bytes, 6, true)); }

// A letter that becomes several takes its case from its surroundings: Ю gives "Ju" in Юля but "JU"
// in ЮЛЯ. The hard sign becomes two apostrophes and the soft sign one, which keeps them distinct
// for the way back.
TEST(RussianNotation, CyrillicToLatinTranslit) {
  struct Case {
    std::u16string cyrillic;
    std::string_view latin;
  } cases[] = {
      {u"ЩУКА", "ŠČUKA"_w},  {u"Щука", "Ščuka"_w},     {u"объём", "ob''ëm"_w},  {u"Хрущёв", "Chruščëv"_w},
      {u"ХАРЬКОВ", "CHAR'KOV"_w}, {u"Юля", "Julja"_w}, {u"ЮЛЯ", "JULJA"_w},    {u"жизнь", "žizn'"_w},
      {u"Чехов, Эрмитаж", "Čechov, Érmitaž"_w}, {u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "ABVGDEËŽZIJKLMNOPRSTUFCHCČŠŠČ''Y'ÉJUJA"_w},
      {u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "abvgdeëžzijklmnoprstufchcčššč''y'éjuja"_w},
      {u"1-2 !", "1-2 !"_w},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EngineToUtf8(CyrillicToLatinTranslit(Cyrillic(c.cyrillic), false)), EngineToUtf8(c.latin))
        << Utf16ToUtf8(c.cyrillic);
  // From the engine transcription: stress marks are dropped on the way.
  EXPECT_EQ(CyrillicToLatinTranslit("Ščúka"_w, true), "Ščuka"_w);
  // In the transcription a plain h stands for х, so it has to come out as "ch".
  EXPECT_EQ(CyrillicToLatinTranslit("Hruščëv"_w, true), "Chruščëv"_w);
}

// Letter groups are read before single letters: "Szcz" is one Щ, not С, З and Ч. The first letter
// of a group decides the case, so "Ja" gives Я and "jA" gives я. Letters without a counterpart, as
// in "hqx", pass through. The way back can lose detail: Ельцин is spelled "Jelcyn" in Polish, and
// that reads as Елцын.
TEST(RussianNotation, LatinToCyrillic) {
  struct Case {
    std::string_view latin;
    std::u16string cyrillic;
  } cases[] = {
      {"Szczukin"_w, u"Щукин"},  {"Ščuka"_w, u"Щука"},  {"ŠČUKA"_w, u"ЩУКА"},    {"Chruščëv"_w, u"Хрущёв"},
      {"ob''ëm"_w, u"объём"},     {"OB''ËM"_w, u"ОБъЁМ"}, {"Julja"_w, u"Юля"},       {"žizn'"_w, u"жизнь"},
      {"Czechow"_w, u"Чехов"},    {"Jelcyn"_w, u"Елцын"}, {"Érmitaž"_w, u"Эрмитаж"}, {"wâz"_w, u"вяз"},
      {"űg żuk"_w, u"юг жук"},    {"hqx 1."_w, u"hqx 1."}, {"Ja"_w, u"Я"},          {"jA"_w, u"я"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShowCyrillic(LatinToCyrillic(c.latin)), Utf16ToUtf8(c.cyrillic)) << EngineToUtf8(c.latin);
}

// The spelling depends on the neighbours. In Киев the е follows a vowel and becomes "je", giving
// "Kijew"; in семья the first е follows a consonant and becomes "ie". The soft sign vanishes after
// л and ш, merges into "ś" in Русь, and stays an apostrophe after т. After ж, ш and ц the и turns
// into "y".
TEST(RussianNotation, CyrillicToPolishSpelling) {
  struct Case {
    std::u16string cyrillic;
    std::string_view polish;
  } cases[] = {
      {u"Ельцин", "Jelcyn"_w},   {u"Лев", "Lew"_w},         {u"Толстой", "Tołstoj"_w},  {u"Гоголь", "Gogol"_w},
      {u"Русь", "Ruś"_w},        {u"мать", "mat'"_w},       {u"Юрий", "Jurij"_w},       {u"Щукин", "Szczukin"_w},
      {u"ЩУКИН", "SZCZUKIN"_w},  {u"Хрущёв", "Chruszczow"_w}, {u"князь", "kniaź"_w},    {u"Жизнь", "Żyzń"_w},
      {u"мышь", "mysz"_w},       {u"семья", "siemja"_w},    {u"объём", "objom"_w},      {u"воробьи", "worobji"_w},
      {u"Любовь", "Lubow'"_w},   {u"Чехов", "Czechow"_w},   {u"Шишкин", "Szyszkin"_w},  {u"Жуков", "Żukow"_w},
      {u"Майя", "Majia"_w},      {u"Киев", "Kijew"_w},      {u"ель и ёж", "jel i joż"_w}, {u"ЁЛКА", "JOŁKA"_w},
      {u"Цель", "Cel"_w},        {u"письмо", "piśmo"_w},   {u"Ильич", "Iljicz"_w},      {u"лёд", "lod"_w},
      {u"пьеса", "pjesa"_w},     {u"Ясная Поляна", "Jasnaja Polana"_w},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EngineToUtf8(CyrillicToPolishSpelling(Cyrillic(c.cyrillic), false)), EngineToUtf8(c.polish))
        << Utf16ToUtf8(c.cyrillic);
  // Transcription input loses its stress mark, and the opening E still gains its j.
  EXPECT_EQ(CyrillicToPolishSpelling("El'cín"_w, true), "Jelcyn"_w);
}

// A nasal vowel is written by what follows it: ą is "o~" before k, "om" before b and "on" before
// t. Softness moves to the vowel, so "lato" becomes "lâto", while ł is a plain l. At the end of
// "sól" there is no vowel to carry it, so an apostrophe does.
TEST(RussianNotation, PolishSpellingToTranscription) {
  struct Case {
    std::string_view polish, transcription;
  } cases[] = {
      {"Gdańsk"_w, "Gdan'sk"_w},   {"Łódź"_w, "Ludz'"_w},      {"Wałęsa"_w, "Valě~sa"_w},
      {"Szczecin"_w, "Şěcin"_w},   {"SZCZECIN"_w, "ŞĚCIN"_w},  {"Kraków"_w, "Krakuv"_w},
      {"rzeka"_w, "žěka"_w},       {"czysty"_w, "čysty"_w},    {"szyja"_w, "šiâ"_w},
      {"żyto"_w, "žito"_w},        {"chleb"_w, "hleb"_w},      {"mąka"_w, "mo~ka"_w},
      {"ząb"_w, "zomb"_w},         {"kąt"_w, "kont"_w},        {"dąb"_w, "domb"_w},
      {"tępy"_w, "těmpy"_w},       {"pięć"_w, "pen'c'"_w},     {"będzie"_w, "běn'dze"_w},
      {"ręce"_w, "rěncě"_w},       {"ręcznik"_w, "rěnčnik"_w}, {"PĘD"_w, "PĚND"_w},
      {"lato"_w, "lâto"_w},        {"Lublin"_w, "Lűblin"_w},   {"las"_w, "lâs"_w},
      {"sól"_w, "sul'"_w},         {"Ja"_w, "Â"_w},            {"jajo"_w, "âë"_w},
      {"quiz"_w, "kviz"_w},        {"xero"_w, "ksěro"_w},      {"sjesta"_w, "s'esta"_w},
      {"ziemia"_w, "zemâ"_w},      {"ćma"_w, "c'ma"_w},        {"maść"_w, "mas'c'"_w},
      {"1, 2"_w, "1, 2"_w},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EngineToUtf8(PolishSpellingToTranscription(c.polish)), EngineToUtf8(c.transcription))
        << EngineToUtf8(c.polish);
}

// The numbers after the text are the language, the source notation and the target notation. Here 0
// is Cyrillic, 2, 3 and 4 share the translit, 1, 5 and 6 as targets give the Polish spelling, and
// 7 is the transcription. A request that cannot be served returns the text unchanged.
TEST(RussianNotation, ConvertRussianNotation) {
  const std::string cyrillic = Cyrillic(u"Щука");
  EXPECT_EQ(ConvertRussianNotation("Szczuka"_w, 6, 5, 0), "Szczuka"_w);  // 5 is not read
  EXPECT_EQ(ConvertRussianNotation(cyrillic, 6, 0, 3), "Ščuka"_w);
  EXPECT_EQ(ConvertRussianNotation(cyrillic, 6, 0, 2), ConvertRussianNotation(cyrillic, 6, 0, 3));
  EXPECT_EQ(ConvertRussianNotation(cyrillic, 6, 0, 4), ConvertRussianNotation(cyrillic, 6, 0, 3));
  EXPECT_EQ(ConvertRussianNotation(cyrillic, 6, 0, 1), "Szczuka"_w);
  EXPECT_EQ(ConvertRussianNotation(cyrillic, 6, 0, 6), "Szczuka"_w);
  EXPECT_EQ(ConvertRussianNotation(cyrillic, 6, 0, 7), "Şuka"_w);
  EXPECT_EQ(ShowCyrillic(ConvertRussianNotation("Şuka"_w, 6, 7, 0)), "Щука");
  EXPECT_EQ(ShowCyrillic(ConvertRussianNotation("Ščuka"_w, 6, 2, 0)), "Щука");
  EXPECT_EQ(ConvertRussianNotation("Ščuka"_w, 6, 4, 7), "Şuka"_w);
  EXPECT_EQ(ConvertRussianNotation("Şuka"_w, 6, 7, 5), "Szczuka"_w);
  EXPECT_EQ(ConvertRussianNotation(cyrillic, 0, 0, 3), cyrillic);  // not Russian
  EXPECT_EQ(ConvertRussianNotation(cyrillic, 6, 0, 0), cyrillic);
  EXPECT_EQ(ConvertRussianNotation(cyrillic, 6, 9, 0), cyrillic);  // no such notation
  EXPECT_EQ(ConvertRussianNotation(cyrillic, 6, 0, 9), cyrillic);
}

// Random bytes in every notation: the converters never fail, and reading
// Latin back into Cyrillic never makes a text longer.
TEST(RussianNotation, SurvivesRandomBytes) {
  // The fixed seed gives the same generator sequence on every run, so a failure can be repeated.
  std::mt19937 rng(2024);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    // The length runs from 0 to 11, so empty texts occur, and the bytes include zero and the whole
    // upper half.
    for (int k = static_cast<int>(rng() % 12); k > 0; --k) text += static_cast<char>(rng() % 256);
    const bool engine = rng() % 2 == 0;
    EXPECT_LE(LatinToCyrillic(text).size(), text.size());
    // Without the engine flag no byte may disappear. With it stress marks are dropped, so no lower
    // bound above zero holds.
    EXPECT_GE(CyrillicToLatinTranslit(text, engine).size(), engine ? 0u : text.size());
    // The results of these three calls are discarded: the point is that they return, since
    // GoogleTest reports an escaping exception as a failure.
    CyrillicToPolishSpelling(text, engine);
    PolishSpellingToTranscription(text);
    ConvertRussianNotation(text, 6, static_cast<int>(rng() % 9), static_cast<int>(rng() % 9));
  }
}

}  // namespace
}  // namespace vrk
