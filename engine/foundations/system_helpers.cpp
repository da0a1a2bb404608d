/*
 * Wraps desktop services (fonts, keyboard, messages, selection, clipboard and opening of
 * documents) in plain functions that report trouble through their results. Most of them fetch the
 * service on each call, return a neutral value when it is absent, and catch standard exceptions so
 * that these do not reach the caller. The address functions build a string first and pass it to
 * ShellOpen. The one piece of shared state is the encyclopedia address pattern, which is read and
 * written under a mutex.
 */
#include "system_helpers.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "case_mapping.h"
#include "code_pages.h"
#include "desktop_services.h"
#include "engine_text.h"
#include "language_table.h"

namespace vrk {

// FontSupportsCharset compares these names exactly, so a changed spelling here no longer matches
// the callers' text.
const std::array<TCharSetRec, 19> CharSetNames{{
    {"ANSI_CHARSET", 0},        {"DEFAULT_CHARSET", 1},     {"SYMBOL_CHARSET", 2},     {"SHIFTJIS_CHARSET", 128},
    {"HANGEUL_CHARSET", 129},   {"GB2312_CHARSET", 134},    {"CHINESEBIG5_CHARSET", 136},
    {"OEM_CHARSET", 255},       {"JOHAB_CHARSET", 130},     {"HEBREW_CHARSET", 177},   {"ARABIC_CHARSET", 178},
    {"GREEK_CHARSET", 161},     {"TURKISH_CHARSET", 162},   {"VIETNAMESE_CHARSET", 163},
    {"THAI_CHARSET", 222},      {"EASTEUROPE_CHARSET", 238}, {"RUSSIAN_CHARSET", 204}, {"MAC_CHARSET", 77},
    {"BALTIC_CHARSET", 186},
}};

// Windows 2000 reports major version 5.
bool IsWindows2000OrLater() { return WindowsMajorVersion() > 4; }

bool IsPointAt(const TPoint& point, int x, int y) { return point.X == x && point.Y == y; }

// Appends to the list without clearing it. A number missing from the table is still reported, for
// example as "Unknown charset 5".
void ListFontCharsets(const std::string& fontName, std::vector<std::string>& list) {
  auto fonts = Fonts();
  if (!fonts) return;
  try {
    for (int charset : fonts->CharsetsOfFamily(fontName)) {
      std::string name = "Unknown charset " + std::to_string(charset);
      for (const auto& rec : CharSetNames)
        if (rec.Charset == charset) name = rec.Name;
      list.push_back(name);
    }
  } catch (const std::exception&) {
  }
}

bool FontSupportsCharset(const std::string& fontName, std::string_view charsetName) {
  std::vector<std::string> list;
  ListFontCharsets(fontName, list);
  for (const auto& name : list)
    if (name == charsetName) return true;
  return false;
}

// The names are Windows keyboard layout identifiers in hexadecimal. A language without a case of
// its own gets 00000415, the Polish layout.
std::string KeyboardLayoutNameForLanguage(int language) {
  switch (language) {
    case kLangFrench:
      return "0000040c";
    case kLangItalian:
      return "00000410";
    case kLangSpanish:
      return "0000040a";
    case kLangRussian:
      return "00000419";
    default:
      return "00000415";
  }
}

std::uintptr_t LoadKeyboardLayoutForLanguage(int language) {
  auto keyboard = Keyboard();
  if (!keyboard) return 0;
  try {
    return keyboard->LoadLayout(KeyboardLayoutNameForLanguage(language));
  } catch (const std::exception&) {
    return 0;
  }
}

// Windows hot keys use 1 for Alt, 2 for Control and 4 for Shift; the shift state uses 1 for Shift,
// 2 for Alt and 4 for Control. Control with Alt is therefore 3 on the way in and 6 on the way out.
// Other bits, such as the one for the Windows key, are dropped.
int HotKeyModifiersToShiftState(int modifiers) {
  return ((modifiers & 1) ? 2 : 0) | ((modifiers & 2) ? 4 : 0) | ((modifiers & 4) ? 1 : 0);
}

// The inverse of HotKeyModifiersToShiftState for the three shared bits: 6 becomes 3 again. A
// change to one mapping needs the same change in the other.
int ShiftStateToHotKeyModifiers(int shiftState) {
  return ((shiftState & 1) ? 4 : 0) | ((shiftState & 2) ? 1 : 0) | ((shiftState & 4) ? 2 : 0);
}

int GetKeyboardModifiers() {
  auto keyboard = Keyboard();
  if (!keyboard) return 0;
  try {
    int result = 0;
    if (keyboard->IsKeyDown(vk::kControl)) result += 4;
    if (keyboard->IsKeyDown(vk::kAlt)) result += 2;
    // Caps Lock reverses Shift: either one alone sets the bit, both together leave it clear.
    if (keyboard->IsKeyDown(vk::kShift) != keyboard->IsCapsLockOn()) result += 1;
    return result;
  } catch (const std::exception&) {
    return 0;
  }
}

// Each byte is one instruction. From 250 on, even codes press and odd codes release Shift, Control
// or Alt; 240 to 249 are navigation keys, 228 to 239 are F1 to F12, and codes up to 0x6D are sent
// as virtual keys unchanged. What remains is a character looked up in the keyboard layout. A
// modifier stays down until its release code comes, so a sequence has to contain both.
void SendKeySequence(std::string_view codes) {
  auto keyboard = Keyboard();
  if (!keyboard) return;
  // The order is part of the code: 240 is Home, 243 is Down and 249 is Delete. Moving an entry
  // changes the meaning of existing sequences.
  constexpr int kNavigation[] = {vk::kHome, vk::kEnd,    vk::kUp,       vk::kDown,   vk::kLeft,
                                 vk::kRight, vk::kPageUp, vk::kPageDown, vk::kInsert, vk::kDelete};
  try {
    bool shiftDown = false, controlDown = false, altDown = false;
    auto press = [&](int key) {
      keyboard->SendKey(key, true);
      keyboard->SendKey(key, false);
    };
    for (char c : codes) {
      const int code = Byte(c);
      switch (code) {
        case 250:
        case 251:
          shiftDown = code == 250;
          keyboard->SendKey(vk::kShift, shiftDown);
          continue;
        case 252:
        case 253:
          controlDown = code == 252;
          keyboard->SendKey(vk::kControl, controlDown);
          continue;
        case 254:
        case 255:
          altDown = code == 254;
          keyboard->SendKey(vk::kAlt, altDown);
          continue;
        default:
          break;
      }
      // The ranges are tested from the top down, so each branch relies on the one before it having
      // taken the higher codes.
      if (code >= 240) {
        press(kNavigation[code - 240]);
      } else if (code >= 228) {
        press(vk::kF1 + (code - 228));
      } else if (code <= 0x6D) {
        press(code);
      } else if (auto key = keyboard->KeyFor(c)) {
        // Shift is added for a character that needs it just when the sequence holds no modifier
        // itself; otherwise the held keys decide the combination.
        const bool addShift = (key->shiftState & 1) && !shiftDown && !controlDown && !altDown;
        if (addShift) keyboard->SendKey(vk::kShift, true);
        press(key->virtualKey);
        if (addShift) keyboard->SendKey(vk::kShift, false);
      }
    }
  } catch (const std::exception&) {
  }
}

void WaitWithMessages(int milliseconds) {
  if (milliseconds <= 0) return;
  if (auto pump = Messages()) {
    try {
      pump->ProcessMessagesFor(milliseconds);
      return;
    } catch (const std::exception&) {
    }
  }
  // Reached when there is no message pump or when it threw; the full time is then slept, without
  // handling messages.
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::u16string CopySelectionFromActiveWindow() {
  // When the selection service exists its answer is final, even an empty one; the clipboard route
  // below serves systems without it.
  if (auto selection = Selection()) {
    try {
      return selection->SelectedText().value_or(std::u16string());
    } catch (const std::exception&) {
      return {};
    }
  }
  auto clipboard = Clipboard();
  if (!clipboard) return {};
  std::u16string text;
  try {
    // What the user had on the clipboard goes back there afterwards.
    std::any saved = clipboard->Save();
    // Emptied before the copy, so that old clipboard text is not taken for the selection when
    // nothing is selected.
    clipboard->Clear();
    WaitWithMessages(50);
    if (auto keyboard = Keyboard()) {
      // Control is released first, so that the press below starts from a known state even if the
      // user still holds the key.
      keyboard->SendKey(vk::kControl, false);
      keyboard->SendKey(vk::kControl, true);
      keyboard->SendKey('C', true);
      keyboard->SendKey('C', false);
      keyboard->SendKey(vk::kControl, false);
    }
    // The other window answers the copy command in its own time; reading at once could find the
    // clipboard still empty.
    WaitWithMessages(50);
    text = clipboard->GetText().value_or(std::u16string());
    clipboard->Clear();
    clipboard->Restore(saved);
  } catch (const std::exception&) {
  }
  return text;
}

void ReleaseAltKey() {
  if (auto keyboard = Keyboard()) {
    try {
      keyboard->SendKey(vk::kAlt, false);
    } catch (const std::exception&) {
    }
  }
}

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Percent-encodes every byte but the unreserved characters of an address.
std::string PercentEncode(std::string_view bytes, bool upperHex) {
  const char* digits = upperHex ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  for (char ch : bytes) {
    const unsigned char c = Byte(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += digits[c >> 4];
      out += digits[c & 15];
    }
  }
  return out;
}

// Splits program parameters at blanks; "..." keeps blanks inside one argument.
std::vector<std::string> SplitParameters(std::string_view parameters) {
  std::vector<std::string> args;
  std::string current;
  // The flag any records that an argument has begun, even if it is still empty. So "" yields an
  // empty argument, while a run of blanks yields none: the text a "b c" "" gives three arguments.
  // The quotes themselves are dropped, and an unclosed one runs to the end.
  bool inQuotes = false, any = false;
  for (char c : parameters) {
    if (c == '"') {
      inQuotes = !inQuotes;
      any = true;
    } else if (c == ' ' && !inQuotes) {
      if (any) args.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) args.push_back(current);
  return args;
}

std::mutex& PatternMutex() {
  static std::mutex m;
  return m;
}

// The reference leads to shared text, so callers must hold PatternMutex for as long as they use
// it. The local static is created at first use and does not depend on the start-up order of other
// files.
std::string& PatternSlot() {
  static std::string pattern(kDefaultEncyclopediaPattern);
  return pattern;
}

}  // namespace

std::string ComposeMailAddress(std::u16string_view body) {
  // The body is encoded whole (RFC 6068), so its text can never add fields
  // of its own to the address; lower-case digits keep CR LF as "%0d%0a".
  return "mailto:?subject=&body=" + PercentEncode(Utf16ToUtf8(body), false);
}

bool ComposeMail(std::u16string_view body) { return ShellOpen(ComposeMailAddress(body)); }

bool ShellOpen(const std::string& fileOrAddress, std::string_view parameters) {
  try {
    auto opener = Opener();
    auto args = SplitParameters(parameters);
    // Parameters that are empty or just blanks give no arguments, and the name is then opened as a
    // document instead of run as a program.
    return args.empty() ? opener->OpenDocument(fileOrAddress) : opener->RunProgram(fileOrAddress, args);
  } catch (const std::exception&) {
    return false;
  }
}

void SetEncyclopediaAddressPattern(std::string_view pattern) {
  std::lock_guard lock(PatternMutex());
  PatternSlot() = std::string(pattern);
}

// Returns a copy made under the lock, so a later change of the pattern cannot affect a caller at
// work.
std::string EncyclopediaAddressPattern() {
  std::lock_guard lock(PatternMutex());
  return PatternSlot();
}

std::string EncyclopediaArticleAddress(std::string_view word, int textLanguage, int editionLanguage) {
  // The pattern is data: its two places are filled by plain substitution.
  const std::string fills[] = {LanguageCode(editionLanguage), PercentEncode(WindowsToUtf8(word, textLanguage), true)};
  const std::string pattern = EncyclopediaAddressPattern();
  std::string address;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Filled text goes straight to the result and is not searched again. Another '%' or a third
    // "%s" in the pattern is copied as it stands.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next < 2) {
      address += fills[next++];
      ++i;
    } else {
      address += pattern[i];
    }
  }
  // The lower-case copy serves the test of the scheme alone; the address is returned in its own
  // spelling. A pattern that does not lead to http or https gives an empty result, on which
  // OpenEncyclopediaArticle returns false without opening anything.
  const std::string lower = LowerCase1250(address);
  if (lower.rfind("https://", 0) != 0 && lower.rfind("http://", 0) != 0) return {};
  return address;
}

bool OpenEncyclopediaArticle(std::string_view word, int textLanguage, int editionLanguage) {
  const std::string address = EncyclopediaArticleAddress(word, textLanguage, editionLanguage);
  return !address.empty() && ShellOpen(address);
}

}  // namespace vrk
