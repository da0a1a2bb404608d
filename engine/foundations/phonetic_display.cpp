/*
 * Converts dictionary transcriptions in two stages: first into display bytes, then into Unicode.
 * PhoneticDisplayText trims the text, unifies the brackets and picks the converter of the
 * language; the English and French converters rewrite byte codes in ordered passes, each relying
 * on the codes the previous one left. PhoneticDisplayToUnicode then reads those bytes through
 * kFontCodes. It must be given the same language and variant as the first stage, because the bytes
 * alone do not tell which spelling they are in.
 */
#include "phonetic_display.h"

#include <algorithm>

#include "char_set.h"
#include "engine_text.h"
#include "language_table.h"
#include "russian_to_polish_transcription.h"
#include "text_scanning.h"

namespace vrk {
namespace {

constexpr char kStressMark = '\xB4';

// The step through unsigned char lets codes above 127 be written as plain numbers, whether or not
// char is signed.
constexpr char B(int byte) { return static_cast<char>(static_cast<unsigned char>(byte)); }

// The font codes as IPA. The font draws its tilde over the character that
// follows it; Unicode puts the combining tilde behind its vowel.
constexpr TPhoneticFontCode kFontCodes[] = {
    {39, u'\u02C8'},   // ' primary stress
    {58, u'\u02D0'},   // : length
    {135, u'\u00E6'},  // æ
    {140, u'\u0251'},  // ɑ
    {151, u'\u0153'},  // œ
    {154, u'\u00F8'},  // ø
    {163, u'\u0142'},  // ł (Polish-letter spelling)
    {175, u'\u028C'},  // ʌ
    {179, u'\u014B'},  // ŋ
    {191, u'\u0254'},  // ɔ
    {196, u'\u03B8'},  // θ
    {198, u'\u0283'},  // ʃ
    {221, u'\u025C'},  // ɜ
    {228, u'\u025B'},  // ɛ
    {232, u'\u028A'},  // ʊ
    {233, u'\u026A'},  // ɪ
    {234, u'\u02CC'},  // ˌ secondary stress
    {236, u'\u00F0'},  // ð
    {239, u'\u0292'},  // ʒ
    {243, u'\u0265'},  // ɥ
    {248, u'\u0272'},  // ɲ
    {250, u'\u0259'},  // ə
};
constexpr char16_t kCombiningTilde = u'\u0303';

// The nearest character before position k that is in the set; '\0' when none.
char NearestBefore(const std::string& text, std::size_t k, const CharSet& set) {
  // The character at k itself is not looked at. A caller comparing the result with '*' treats
  // '\0', nothing found, as unstressed.
  while (k > 0) {
    --k;
    if (set.Contains(text[k])) return text[k];
  }
  return '\0';
}

}  // namespace

// Only variant 1 gives Polish letters; any other value gives font codes. The two stress passes
// work on the input codes and so must run before the main loop, which replaces both the vowels and
// the stress marks they look for.
std::string EnglishPhoneticDisplay(std::string_view input, int variant) {
  const bool letters = variant == 1;
  std::string t = ReplaceAll(input, "o:r", "or");
  const CharSet marks("#*eiou");
  // A long i that carries no stress is written short.
  const CharSet longIStops = marks | CharSet{228, 235, 236, 238};
  // A vowel counts as stressed when the nearest stop before it is '*', with no other stop between.
  // In "*si:" the i stays long; in "*sini:" the first i is met before '*', so the second becomes
  // 238. That code is itself a stop, so a shortened i still shields the vowels after it.
  for (std::size_t k = 0; k + 1 < t.size(); ++k)
    if (t[k] == 'i' && t[k + 1] == ':' && NearestBefore(t, k, longIStops) != '*') {
      t[k] = B(238);
      t.erase(k + 1, 1);
    }
  // A stressed schwa is written as the open-mid back vowel.
  const CharSet schwaStops = marks | CharSet{226, 228, 236, 250};
  // 226 is among the stops, so once a schwa after '*' has been rewritten, the next schwa finds 226
  // instead of '*' and stays as it is.
  for (std::size_t k = 0; k < t.size(); ++k)
    if (Byte(t[k]) == 235 && NearestBefore(t, k, schwaStops) == '*') t[k] = B(226);

  std::string out;
  out.reserve(t.size() + 8);
  // Looks at what has been written, not at the input: in letters '#' comes out as 'a', so "#i"
  // gives "aj" just as "ai" does.
  auto lastIs = [&](std::string_view chars) { return !out.empty() && chars.find(out.back()) != std::string_view::npos; };
  for (std::size_t k = 0; k < t.size(); ++k) {
    const char c = t[k];
    const char next = k + 1 < t.size() ? t[k + 1] : '\0';
    switch (Byte(c)) {
      case '#': out += letters ? 'a' : B(140); break;
      // The apostrophe changes its meaning on the way: in the input it becomes the secondary
      // stress 234, while '*' becomes the apostrophe that kFontCodes shows as primary stress.
      case '\'': out += B(234); break;
      case '*': out += '\''; break;
      case 'i':
        // In font codes the ':' is left for the next round, where the default case copies it; in
        // letters "i:" becomes "ij" and ++k swallows the ':'.
        if (next == ':') {
          out += 'i';
          if (letters) {
            out += 'j';
            ++k;
          }
        } else if (letters) {
          out += lastIs("aeo") ? 'j' : 'i';
        } else {
          out += B(233);
        }
        break;
      case 'o':
        if (next == ':') {
          if (letters) {
            out += 'o';
            ++k;
          } else {
            out += B(191);
          }
        } else {
          out += 'o';
        }
        break;
      case 'u':
        if (next == ':') {
          out += 'u';
          const unsigned char after = k + 2 < t.size() ? Byte(t[k + 2]) : 0;
          // Before 235 or 236 a long u loses its length mark in both variants. Otherwise letters
          // give 'u' and byte 163, and font codes keep the ':' for the next round.
          if (after == 235 || after == 236) {
            ++k;
          } else if (letters) {
            out += B(163);
            ++k;
          }
        } else if (letters) {
          out += lastIs("ao") ? B(163) : 'u';
        } else {
          out += B(232);
        }
        break;
      case 'v': out += letters ? 'w' : 'v'; break;
      case 'w': out += letters ? B(163) : 'w'; break;
      case 'y':
        // A stress mark before the glide moves in front of the consonant before it.
        if (out.size() + 1 > 3 && (out.back() == '\'' || Byte(out.back()) == 234))
          std::swap(out[out.size() - 1], out[out.size() - 2]);
        out += 'j';
        break;
      case '{': out += '['; break;
      case '}': out += ']'; break;
      case 154:
        if (!letters) {
          // In letters this code is "sz", but after a written 't' the pair becomes "cz": the 't'
          // is overwritten by 'c' and 'z' is added.
          out += B(198);
        } else if (lastIs("t")) {
          out.back() = 'c';
          out += 'z';
        } else {
          out += "sz";
        }
        break;
      case 158: out += letters ? B(191) : B(239); break;
      case 226: out += B(175); break;
      case 228: out += B(135); break;
      case 235: out += B(250); break;
      case 236: out += B(221); break;
      case 238: out += 'i'; break;
      case 240: out += B(236); break;
      case 242: out += B(179); break;
      case 254: out += B(196); break;
      default: out += c; break;
    }
  }
  return out;
}

std::string FrenchPhoneticDisplay(std::string_view input, bool skip) {
  if (skip) return std::string(input);
  // Brackets come off here and go back on at the end, because the length rule compares everything
  // after the last vowel with whole strings such as "r"; a closing bracket would spoil the match.
  const std::string t = RemoveSetChars(input, CharSet("[]"));
  std::string out;
  out.reserve(t.size() + 8);
  for (std::size_t k = 0; k < t.size(); ++k) {
    const char c = t[k];
    const char next = k + 1 < t.size() ? t[k + 1] : '\0';
    if (c == '(' && k > 0 && t[k - 1] == ' ') {
      // A bracketed part after a blank (a note) is copied as it stands.
      const std::size_t close = t.find(')', k);
      // Without a closing bracket the note runs to the end of the text. k stops on the last copied
      // character, since the loop adds 1.
      const std::size_t stop = close == std::string::npos ? t.size() : close + 1;
      out.append(t, k, stop - k);
      k = stop - 1;
      continue;
    }
    switch (Byte(c)) {
      case '@': out += B(250); break;
      // Only the vowel is chosen here; the '~' is copied in the next round. Through the following
      // passes a tilde therefore stands behind its vowel.
      case 'a': out += next == '~' ? B(140) : 'a'; break;
      case 'e': out += B(228); break;
      case 'o': out += next == '~' ? B(151) : B(191); break;
      case 's':
        if (next == 'z') {
          out += B(198);
          ++k;
        } else {
          out += 's';
        }
        break;
      case 'w': out += 'v'; break;
      case 179: out += 'w'; break;
      case 185: out += B(191); out += '~'; break;
      case 191: out += B(239); break;
      case 226: out += B(140); break;
      case 233: out += 'e'; break;
      case 234: out += B(228); out += '~'; break;
      case 241: out += B(248); break;
      case 244: out += 'o'; break;
      case 245: out += next == '~' ? B(151) : B(154); break;
      case 246: out += B(151); break;
      default: out += c; break;
    }
  }
  // ü: the vowel y, or the glide before a, e, i, ɑ and ɛ that are not nasal.
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (Byte(out[k]) != 252) continue;
    const char next = k + 1 < out.size() ? out[k + 1] : '\0';
    const char after = k + 2 < out.size() ? out[k + 2] : '\0';
    // Both neighbours are already output codes, with the tilde still behind its vowel: 252 before
    // 'i' becomes the glide 243, but before 228 and '~' it becomes 'y'.
    const bool glide = (next != '\0' && CharSet{'a', 'e', 'i', 140, 228}.Contains(next)) && after != '~';
    out[k] = glide ? B(243) : 'y';
  }
  // The length mark of the last vowel when consonants follow it.
  const CharSet vowels = CharSet("aeiouy~") | CharSet{140, 151, 154, 191, 228};
  // '~' counts as a vowel, so the length mark of a nasal vowel lands behind its tilde. The schwa
  // 250 is not in the set and is passed over like a consonant.
  const auto last = std::find_if(out.rbegin(), out.rend(), [&](char c) { return vowels.Contains(c); });
  if (last != out.rend() && last != out.rbegin()) {
    // Turns the reverse iterator into a forward index: in a three-byte text with its vowel in the
    // middle, rend() - last is 2 and `at` is 1. With 'r' as the last byte and 191 as the vowel,
    // ':' goes between them.
    const std::size_t at = static_cast<std::size_t>(out.rend() - last) - 1;
    const char v = out[at];
    const std::string_view rest = std::string_view(out).substr(at + 1);
    const bool alwaysLong = CharSet{'o', '~', 140, 154}.Contains(v);
    const bool longBefore = rest == "r" || rest == "v" || rest == "z" || rest == "\xEF" || rest == "vr";
    if (alwaysLong || longBefore) out.insert(at + 1, 1, ':');
  }
  // The font's tilde stands before its vowel.
  for (std::size_t k = 1; k < out.size(); ++k)
    if (out[k] == '~') std::swap(out[k - 1], out[k]);
  return "[" + out + "]";
}

std::string PhoneticDisplayText(std::string_view transcription, int language, int variant, int wordClass) {
  std::string text = Trim(transcription);
  std::replace(text.begin(), text.end(), '{', '[');
  std::replace(text.begin(), text.end(), '}', ']');
  // Leaves before the converters, since the French one would turn an empty text into "[]".
  if (text.empty()) return text;
  switch (language) {
    case kLangEnglish: return EnglishPhoneticDisplay(text, variant);
    case kLangFrench: return FrenchPhoneticDisplay(text, variant != 0);
    case kLangRussian: return RussianToPolishTranscription(text, wordClass);
    default: return text;
  }
}

std::string InsertBeforeStressMark(std::string_view text, char c) {
  std::string out(text);
  // Only the last byte is examined; a stress mark further inside does not move the insertion
  // point.
  if (!out.empty() && out.back() == kStressMark) {
    out.insert(out.size() - 1, 1, c);
  } else {
    out += c;
  }
  return out;
}

std::span<const TPhoneticFontCode> PhoneticFontCodes() { return kFontCodes; }

std::u16string PhoneticDisplayToUnicode(std::string_view display, int language, int variant) {
  const bool fontCodes = (language == kLangEnglish && (variant == 0 || variant == 1)) ||
                         (language == kLangFrench && variant == 0);
  if (!fontCodes) return Utf8ToUtf16(EngineToUtf8(display));
  std::u16string out;
  bool tilde = false;  // a font tilde waiting for its character
  for (char c : display) {
    if (c == '~') {
      // A second tilde in a row writes the waiting one at once, as a combining mark on whatever
      // came before.
      if (tilde) out += kCombiningTilde;
      tilde = true;
      continue;
    }
    const auto* code = std::find_if(std::begin(kFontCodes), std::end(kFontCodes),
                                    [&](const TPhoneticFontCode& f) { return f.Code == Byte(c); });
    // Tested before the table result is used, because byte 191 is also a font code: ɔ in variant
    // 0, ż in the English letter spelling.
    if (language == kLangEnglish && variant == 1 && Byte(c) == 191) {
      out += u'\u017C';  // ż of the Polish-letter spelling
    } else if (code != std::end(kFontCodes)) {
      out += code->Ipa;
    } else {
      out += Utf8ToUtf16(EngineCharToUtf8(c));
    }
    // The tilde is written after its character: '~' followed by 140 gives ɑ and then U+0303. One
    // still waiting at the end of the text comes out as a plain '~'.
    if (tilde) {
      out += kCombiningTilde;
      tilde = false;
    }
  }
  if (tilde) out += u'~';
  return out;
}

}  // namespace vrk
