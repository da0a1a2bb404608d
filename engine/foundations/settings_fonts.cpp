/*
 * Turns the font and language settings into what an edit control shows. The font helpers work on a
 * copy of the control's font, change only what the flags name and write it back, taking the
 * charset from the language and not from the source font. Dictionary entries pass through
 * WriteDictionaryElement, which sets the look of the selection and then hands the text to
 * InsertPhoneticText or InsertLanguageText. These convert it and either insert it whole or send
 * characters one by one. Shared state is the settings object, above all LiteryPodobne, which
 * changes both the charset and the text conversion.
 */
#include "settings_fonts.h"

#include "code_pages.h"
#include "engine_encoding.h"
#include "engine_text.h"
#include "key_maps.h"
#include "language_table.h"
#include "program_environment.h"
#include "registry_access.h"
#include "settings_object.h"
#include "system_helpers.h"

namespace vrk {

namespace {

// The 8-bit letters: every byte from 128 on that is a letter of a language.
const CharSet& EightBitLetters() {
  // Built on the first call and kept. The letters of all languages are merged and 0 to 127 taken
  // out, so that InsertLanguageText sends plain ASCII in runs and types only the upper-half
  // letters.
  static const CharSet letters = [] {
    CharSet set;
    for (int language = 0; language < kLanguageCount; ++language) set = set | LangSetOf(language, kSetLetters);
    return set - CharSet::Range(0, 127);
  }();
  return letters;
}

// One value of a font, read on its own: an unreadable value is skipped.
template <class Read>
void ReadValue(Registry& reg, const std::string& name, Read read) {
  try {
    if (reg.ValueExists(name)) read(name);
  } catch (const RegistryError&) {
  }
}

}  // namespace

// The result depends on LiteryPodobne at the moment of the call, so fonts set earlier have to be
// applied again when that setting changes.
int LanguageCharset(int language) {
  const TMapKeysInfo& map = LanguageKeyMap(language);
  return Settings().LiteryPodobne ? map.SimilarLettersCharset : map.Charset;
}

// Flags are combined by addition of bits: kFontName | kFontCharset is 5 and leaves size, style and
// colour of the target alone. The charset of the source is never copied.
void ApplyFont(TFont& target, const TFont& source, int language, int flags) {
  if (flags & kFontName) target.Name = source.Name;
  if (flags & kFontSize) target.Size = source.Size;
  if (flags & kFontCharset) target.Charset = LanguageCharset(language);
  if (flags & kFontStyle) target.Style = source.Style;
  if (flags & kFontColour) target.Color = source.Color;
}

void ApplyFontToTextAttributes(TFont& attributes, const TFont& font, int language, int flags) {
  ApplyFont(attributes, font, language, flags);
}

void ApplyFontToEdit(EditControl& edit, const TFont& font, int language, int flags) {
  if (!IsEditKind(edit.Kind())) return;
  TFont target = edit.Font();
  ApplyFont(target, font, language, flags);
  edit.SetFont(target);
}

// The control's font and its default text attributes are two separate values. Each is read,
// changed and written on its own, so a property that the flags leave out keeps its own value in
// both.
void ApplyFontToRichEdit(EditControl& edit, const TFont& font, int language, int flags) {
  if (!IsRichEditKind(edit.Kind())) return;
  TFont target = edit.Font();
  ApplyFont(target, font, language, flags);
  edit.SetFont(target);
  TFont attributes = edit.DefaultAttributes();
  ApplyFontToTextAttributes(attributes, font, language, flags);
  edit.SetDefaultAttributes(attributes);
}

// The order of the letters does not matter and a repeated letter changes nothing, as the bits are
// merged. Lower-case and other characters are ignored; an empty text gives 0, which clears the
// style.
int FontStyleFromText(std::string_view text) {
  int style = 0;
  for (char c : text) {
    if (c == 'B') style |= kFontBold;
    if (c == 'I') style |= kFontItalic;
    if (c == 'U') style |= kFontUnderline;
    if (c == 'S') style |= kFontStrikeOut;
  }
  return style;
}

std::string FontStyleText(int style) {
  std::string text;
  if (style & kFontBold) text += 'B';
  if (style & kFontItalic) text += 'I';
  if (style & kFontUnderline) text += 'U';
  if (style & kFontStrikeOut) text += 'S';
  return text;
}

// The charset is cut to its low byte on reading and on writing. The colour travels as a signed
// 32-bit integer and is cast back, which keeps its bits. A style that is read replaces the whole
// old style instead of adding to it.
void ReadFontFromRegistry(Registry& reg, TFont& font, std::string_view prefix, int flags) {
  const std::string p(prefix);
  if (flags & kFontName) ReadValue(reg, p + "Name", [&](const std::string& n) { font.Name = reg.ReadString(n); });
  if (flags & kFontSize) ReadValue(reg, p + "Size", [&](const std::string& n) { font.Size = reg.ReadInteger(n); });
  if (flags & kFontCharset)
    ReadValue(reg, p + "Charset", [&](const std::string& n) { font.Charset = reg.ReadInteger(n) & 0xFF; });
  if (flags & kFontStyle)
    ReadValue(reg, p + "Style", [&](const std::string& n) { font.Style = FontStyleFromText(reg.ReadString(n)); });
  if (flags & kFontColour)
    ReadValue(reg, p + "Colour",
              [&](const std::string& n) { font.Color = static_cast<std::uint32_t>(reg.ReadInteger(n)); });
}

void WriteFontToRegistry(Registry& reg, const TFont& font, std::string_view prefix, int flags) {
  const std::string p(prefix);
  if (flags & kFontName) reg.WriteString(p + "Name", font.Name);
  if (flags & kFontSize) reg.WriteInteger(p + "Size", font.Size);
  if (flags & kFontCharset) reg.WriteInteger(p + "Charset", font.Charset & 0xFF);
  if (flags & kFontStyle) reg.WriteString(p + "Style", FontStyleText(font.Style));
  if (flags & kFontColour) reg.WriteInteger(p + "Colour", static_cast<std::int32_t>(font.Color));
}

std::string ConvertSimilarLetters(std::string_view text, int language, bool similarLetters, bool toLanguage) {
  if (!similarLetters || !LanguageKeyMap(language).SimilarLettersConversion) return std::string(text);
  return toLanguage ? EngineToLanguage(text, language) : LanguageToEngine(text, language);
}

// The selection takes the language's charset; the text is converted between
// the formats; a Unicode rich edit gets it through the editor helpers. A plain
// rich edit that cannot show the language's letters through the system code
// page has them typed as character messages in the language's keyboard
// layout (runs of other characters inserted whole). A lifted read-only state
// and a changed layout are always restored.
void InsertLanguageText(EditControl& edit, std::string_view text, int language, int sourceFormat, int targetFormat) {
  if (text.empty()) return;
  TTransUstawienia& settings = Settings();
  const bool wasReadOnly = GetEditReadOnly(edit);
  if (wasReadOnly) SetEditReadOnly(edit, false);
  TFont attributes = edit.SelectionAttributes();
  attributes.Charset = LanguageCharset(language);
  edit.SetSelectionAttributes(attributes);
  const std::string converted = ConvertTextFormat(text, language, sourceFormat, targetFormat);
  if (edit.Kind() == ControlKind::UnicodeRichEdit) {
    InsertEditText(ConvertSimilarLetters(converted, language, settings.LiteryPodobne, false), edit, language, 0, 0);
  } else {
    // Typing is chosen when the settings say that the language needs it, or, on a Unicode system,
    // as soon as the converted text holds one of the four byte values below. One such byte sends
    // the whole text down this path.
    bool typed = settings.NeedsUnicodeText(language);
    if (!typed && settings.UnicodeSystem)
      for (char c : converted)
        if (Byte(c) == 161 || Byte(c) == 236 || Byte(c) == 241 || Byte(c) == 242) typed = true;
    if (typed) {
      // The flag is raised only around the typing, so that other code can tell these characters
      // from the user's own keys. It must be lowered again on this path.
      settings.TypingByKeystrokes = true;
      auto layouts = Layouts();
      const std::uintptr_t previous = layouts ? layouts->CurrentLayout() : 0;
      // A layout of 0 means that none was found: the current one then stays active and nothing is
      // restored at the end.
      const std::uintptr_t wanted = LoadKeyboardLayoutForLanguage(language);
      if (layouts && wanted != 0) layouts->ActivateLayout(wanted);
      std::string run;
      for (char c : converted) {
        if (!EightBitLetters().Contains(c)) {
          run += c;
          continue;
        }
        // The collected run has to go in before the letter, or the order of the text would change.
        // For "ab", an 8-bit letter and "c" the calls are ReplaceSelection("ab"), SendCharacter,
        // ReplaceSelection("c"), the last one after the loop.
        if (!run.empty()) edit.ReplaceSelection(run);
        run.clear();
        edit.SendCharacter(Byte(c));
      }
      if (!run.empty()) edit.ReplaceSelection(run);
      if (layouts && wanted != 0) layouts->ActivateLayout(previous);
      settings.TypingByKeystrokes = false;
    } else {
      edit.ReplaceSelection(ConvertSimilarLetters(converted, language, settings.LiteryPodobne, false));
    }
  }
  if (wasReadOnly) SetEditReadOnly(edit, true);
}

// On a Unicode system the bytes are sent singly as characters, with a read-only state lifted for
// that time; otherwise the text replaces the selection in one step. The symbol charset is set
// first because it must apply to what is inserted.
void InsertPhoneticText(EditControl& edit, std::string_view text) {
  TFont attributes = edit.SelectionAttributes();
  attributes.Charset = kSymbolCharset;
  edit.SetSelectionAttributes(attributes);
  if (!Settings().UnicodeSystem) {
    edit.ReplaceSelection(text);
    return;
  }
  const bool wasReadOnly = edit.ReadOnly();
  if (wasReadOnly) edit.SetReadOnly(false);
  for (char c : text) edit.SendCharacter(Byte(c));
  if (wasReadOnly) edit.SetReadOnly(true);
}

void WriteDictionaryElement(EditControl& edit, std::string_view text, int kind, int language, bool lineBefore,
                            bool lineAfter, bool small) {
  const TTransUstawienia& settings = Settings();
  if (lineBefore) edit.AddLine("");
  const TFont defaults = edit.DefaultAttributes();
  TFont attributes = edit.SelectionAttributes();
  if (kind == 13) {
    attributes.Name = "STEDT";
    attributes.Charset = kSymbolCharset;
  } else if (kind == 14 || kind == 15) {
    attributes.Name = "Times New Roman";
    attributes.Charset = kEastEuropeCharset;
  } else {
    attributes.Name = defaults.Name;
  }
  // With a default size of 10, kind 13 is written in 12 and, when small, in 10; kind 1 in 10 and
  // 8. Small kind 6 takes the fixed size 2 whatever the default is.
  const bool larger = kind == 0 || kind == 2 || kind == 3 || kind == 13 || kind == 14 || kind == 15 || kind == 16;
  attributes.Size = defaults.Size + (larger ? 2 : 0);
  if (small) attributes.Size = kind == 6 ? 2 : attributes.Size - 2;
  if (kind == 0 || kind == 4 || kind == 8 || kind == 13)
    attributes.Style = kFontBold;
  else if (kind == 2 || kind == 3 || kind == 7 || kind == 9 || kind == 10 || kind == 11 || kind == 12)
    attributes.Style = kFontItalic;
  else
    attributes.Style = 0;
  // Russian text loses the italic chosen above; bold stays. The inserted "i" of kind 15 gets its
  // italic later and is not touched by this.
  if (language == kLangRussian) attributes.Style &= ~kFontItalic;
  switch (kind) {
    case 2: case 11: attributes.Color = settings.KolorGramInne; break;
    case 5: case 7: case 8: case 12: attributes.Color = settings.KolorOdpowiednik; break;
    case 9: attributes.Color = settings.KolorGramCzescMowy; break;
    case 10: attributes.Color = settings.KolorGramRodzaj; break;
    case 6:
      // Text in the background colour takes up room without being seen.
      if (IsRichEditKind(edit.Kind())) attributes.Color = edit.BackgroundColor();
      break;
    case 0: case 1: case 3: case 4: case 13: case 14: case 15: case 16: attributes.Color = settings.KolorHaslo; break;
    default:
      if (kind > 16) attributes.Color = kColorBlack;
      break;
  }
  edit.SetSelectionAttributes(attributes);
  if (kind == 13) {
    InsertPhoneticText(edit, text);
  } else if (kind == 15) {
    // Every "^" becomes a superscript italic "i" two points smaller.
    std::size_t from = 0;
    // "a^b" is written as "a", the raised "i" and "b". The attributes and the baseline are set
    // back after each mark, or the rest of the text would stay small and raised. A "^" at the end
    // leaves an empty last piece, which InsertLanguageText ignores.
    for (;;) {
      const std::size_t caret = text.find('^', from);
      InsertLanguageText(edit, text.substr(from, caret == std::string_view::npos ? text.npos : caret - from), language,
                         kTextFormatEngine, kTextFormatScript);
      if (caret == std::string_view::npos) break;
      TFont mark = attributes;
      mark.Size = attributes.Size - 2;
      mark.Style = attributes.Style | kFontItalic;
      edit.SetSelectionAttributes(mark);
      SetSelectionBaseline(edit, 0);
      InsertLanguageText(edit, "i", language, kTextFormatEngine, kTextFormatScript);
      SetSelectionBaseline(edit, 2);
      edit.SetSelectionAttributes(attributes);
      from = caret + 1;
    }
  } else if (language == kLangRussian && text.find('\xb4') != std::string_view::npos) {
    // Stress marks become the combining acute accent.
    std::size_t from = 0;
    // The combining accent joins the character before it, so the mark must stand behind its vowel:
    // a piece ending in the vowel goes in first, then the accent, then the rest. The accent goes
    // through the wide insertion because it is given as a Unicode character.
    for (;;) {
      const std::size_t mark = text.find('\xb4', from);
      InsertLanguageText(edit, text.substr(from, mark == std::string_view::npos ? text.npos : mark - from), language,
                         kTextFormatEngine, kTextFormatScript);
      if (mark == std::string_view::npos) break;
      InsertEditTextW(u"\u0301", edit, language);
      from = mark + 1;
    }
  } else {
    InsertLanguageText(edit, text, language, kTextFormatEngine, kTextFormatScript);
  }
  if (lineAfter) edit.AddLine("");
}

std::u16string PairCaption(int pair) {
  const TTransUstawienia& settings = Settings();
  const int source = PairSourceLanguage(pair);
  const int target = PairTargetLanguage(pair);
  const auto name = [&](int language) {
    return InRange(language, 0, 12) ? WideCapitalizeFirst(settings.TextsW.LanguageNames[static_cast<std::size_t>(language)], true)
                                    : std::u16string();
  };
  return WideFormat(u"%s -> %s", {name(source), name(target)}, settings.JezykInterfejsu, false);
}

// The name is cut to three characters before its first letter is raised: "polski" and "angielski"
// give "Pol>Ang". A language outside 0 to 12 gives an empty name, so the sign between the names
// remains.
std::u16string PairShortCaption(int pair) {
  const TTransUstawienia& settings = Settings();
  const auto name = [&](int language) {
    if (!InRange(language, 0, 12)) return std::u16string();
    return WideCapitalizeFirst(settings.TextsW.LanguageNames[static_cast<std::size_t>(language)].substr(0, 3), true);
  };
  return WideFormat(u"%s>%s", {name(PairSourceLanguage(pair)), name(PairTargetLanguage(pair))},
                    settings.JezykInterfejsu, false);
}

// Without an installed shell the cursor position is unknown and the answer is false.
bool IsMouseOverControl(const EditControl& control) {
  auto shell = Shell();
  if (!shell) return false;
  int x = 0, y = 0;
  shell->CursorPos(x, y);
  const ScreenRect r = control.ClientRectOnScreen();
  return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

}  // namespace vrk
