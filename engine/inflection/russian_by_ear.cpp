/*
 * Turns Russian words written by ear in Polish letters into a Latin transcription of their Russian
 * spelling, by a backtracking search checked against dictionaries. PhoneticToRussianText cuts the
 * text into words and tries a word list before the search. SpellByEar walks the letters: a single
 * reading extends the prefix in place, several readings open a deeper level one after another, and
 * Complete looks up the finished spelling. The first accepted candidate wins, so the order of
 * readings is an order of preference. In notation 6 a failed first pass is followed by a second,
 * which also tries doubled letters, unheard consonants and voiced endings under the same Tried
 * count.
 */
#include "russian_by_ear.h"

#include <vector>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/search_options.h"
#include "engine/dictionaries/small_dictionaries.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {

namespace {

const CharSet kPolishVowels("AEIOUYaeiouyĄąĘÓęó"_w);
// How the candidate built so far ends: a vowel or a consonant of the
// transcription (the latter is what the hard sign may follow).
const CharSet kTranscriptionVowels("AEIOUYaeiouyÁÂÄÉĘËĚÍÓÚŰÜÝáâäéęëěíóúűüý"_w);
// The hard sign "$" is not in this set, so a second one cannot follow the first.
const CharSet kTranscriptionConsonants("BCDFGHJKLMNPRSTVZbcdfghjklmnprstvzŠŚŽšśžŞşČč"_w);
// The letters that run the second-pass block at a doubling position.
const CharSet kSecondPassLetters("bcdfghijklmnprstzł"_w);
// The letters l and ł are left out because IsDoublingPosition and SecondPassBlock treat them as a
// pair, both written "l".
const CharSet kDoublingLetters("bcfgkmprst"_w);
const CharSet kListSeparators(",");

// Where the second pass has something to try. SecondPassBlock is entered only where
// IsDoublingPosition holds, so a new pattern there also needs its opening letters in one of these
// lists and its first letter in kSecondPassLetters.
constexpr std::string_view kDoublingClusters =
    "szy,cy,czcz,ctw,szsz,ck,cc,chk,hk,chcz,hcz,sn,sł,sl,ssk,nsk,zn,rc,rssk,rsk,reng,lank"_w;
constexpr std::string_view kSoftenedVowels = "ie,je,ia";
constexpr std::string_view kAfterVowelClusters = "buch,doł,łansz,brand,munsz"_w;
constexpr std::string_view kPleaseSpellings = "<pożałsta><pażałsta><pożałusta><pażałusta>"_w;
// Each rule is heard=written: a word heard as "sat" may be spelt "sad".
constexpr std::string_view kFinalDevoicing = "t=d,p=b,k=g,h=g,s=z,f=v,š=ž"_w;

bool IsPolishVowel(char c) { return c != '\0' && kPolishVowels.Contains(c); }
bool EndsWithSetChar(std::string_view text, const CharSet& set) { return !text.empty() && set.Contains(text.back()); }

// One alternative: the text written and the letters it consumes; a hard-sign
// retry writes "$" and reads the same letter again.
struct Alternative {
  std::string_view Text;
  // Can be less than the pattern that chose it: for "szt" the text "č" consumes 2, so the t is
  // still read by its own rule and "szto" gives "čto".
  int Consumed;
  bool HardSignRetry = false;
};

}  // namespace

// The state of one search level.
struct TRussianByEar::Level {
  std::string Word;   // as given (its case style is the candidate's)
  std::string Lower;  // what the rules read
  // This level's own spelling of the letters before the current position. Each alternative starts
  // from it again, whatever deeper levels have left in Candidate.
  std::string Prefix;
  // The caller's string, shared by the levels of one search and overwritten by the deeper ones.
  std::string* Candidate;
  // 1 at the top of the first pass, 2 below it, 4 throughout the second pass.
  int Pass;
  // The Pass of the level that opened this one; the second pass itself is started with 1, which
  // marks that nothing has branched yet.
  int Mode;
  // The position whose second-pass block has already run; 0 blocks none, as positions count from
  // 1.
  int Split;
  int NextPass;

  char L(int pos) const { return CharAt(Lower, pos); }
  bool At(int pos, std::string_view text) const { return MatchesAt(text, Lower, pos, true); }
  int Length() const { return Len(Lower); }
};

TRussianByEar::TRussianByEar(TRussianByEarDictionaries& dictionaries, int notation, bool checkReferences)
    : Dictionaries(dictionaries), Notation(notation), CheckReferences(checkReferences) {}

// Tells whether the second pass may change the spelling at this position. In "kłas" position 4
// qualifies: s stands after the vowel a and is not followed by another s.
bool TRussianByEar::IsDoublingPosition(std::string_view word, int position) const {
  if (Notation != 6) return false;
  const std::string lower = LowerCase1250(word);
  const char c = CharAt(lower, position);
  const char before = CharAt(lower, position - 1);
  const char after = CharAt(lower, position + 1);
  if (c == '\0') return false;
  if (kDoublingLetters.Contains(c) && IsPolishVowel(before) && after != c) return true;
  const char l = 'l';
  const char barredL = "ł"_w[0];
  // Either l letter after either one counts as already doubled, since both are written "l".
  if ((c == l || c == barredL) && IsPolishVowel(before) && after != l && after != barredL) return true;
  if (AnyListItemAt(lower, kDoublingClusters, position, kListSeparators, true)) return true;
  if (AnyListItemAt(lower, kSoftenedVowels, position, kListSeparators, true)) return true;
  // These clusters count at the start of the word or after a vowel, the same condition
  // SecondPassBlock puts on "brand", "buch", "doł" and "łansz".
  if ((position == 1 || IsPolishVowel(before)) &&
      AnyListItemAt(lower, kAfterVowelClusters, position, kListSeparators, true))
    return true;
  if (IsPolishVowel(before) && MatchesAt("stw", lower, position, true)) return true;
  return IsPolishVowel(before) && MatchesAt("szn", lower, position, true) &&
         IsPolishVowel(CharAt(lower, position + 3));
}

// Looks for a doubling position from the given one to the end of the word. A start below 1 is
// taken as 1, and an exception of 0 leaves no position out.
bool TRussianByEar::HasDoublingPosition(std::string_view word, int from, int except) const {
  if (Notation != 6) return false;
  for (int p = from < 1 ? 1 : from; p <= Len(word); ++p)
    if (p != except && IsDoublingPosition(word, p)) return true;
  return false;
}

// For a position above 1 the candidate must already hold the spelling of the letters before it; at
// position 1 it is cleared. On true it holds the accepted spelling. After false it holds leftovers
// of the last attempt and must not be used.
bool TRussianByEar::SpellByEar(std::string_view word, int position, std::string& candidate, int pass, int mode,
                               int split) {
  // Only a new word resets the count. The second pass also begins at position 1, but with pass 4,
  // so it goes on with what the first pass has used up.
  if (pass <= 1 && position == 1) Tried = 0;
  if (Exhausted()) return false;
  // The last value is NextPass: 1 turns into 2, so deeper levels neither reset Tried nor start the
  // second pass themselves, while 4 stays 4.
  Level level{std::string(word), LowerCase1250(word), {}, &candidate, pass, mode, split,
              pass <= 1 ? 2 : pass == 4 ? 4 : pass};
  if (position == 1) {
    candidate.clear();
  } else {
    level.Prefix = candidate;
  }

  // Whole words that the letter rules would not spell correctly. They bypass the rules but must
  // still be accepted by the dictionaries in Complete.
  if (position == 1 && (Notation == 5 || Notation == 6)) {
    const std::string& w = level.Lower;
    std::string_view whole;
    if (w == "z") {
      whole = "s";
    } else if (Notation == 6 && w == "eta") {
      whole = "eto";
    } else if (IsInAngleList(w, kPleaseSpellings, false, false)) {
      whole = "požalujsta"_w;
    } else if (w == "wożżi"_w) {
      whole = "vožži"_w;
    } else if (w == "drożżi"_w) {
      whole = "drožži"_w;
    }
    if (!whole.empty()) {
      level.Prefix = std::string(whole);
      return Complete(level);
    }
  }

  int pos = position;
  while (pos <= level.Length()) {
    bool returned = false;
    // Without the test against Split the block would call SpellByEar for the same letter again and
    // never get past it.
    if (level.Pass == 4 && kSecondPassLetters.Contains(level.L(pos)) && pos != level.Split &&
        IsDoublingPosition(level.Lower, pos)) {
      const bool result = SecondPassBlock(level, pos, returned);
      if (returned) return result;
    }
    // Each call either moves pos forward or sets returned, so the loop comes to an end.
    const bool result = LetterRule(level, pos, returned);
    if (returned) return result;
  }
  return Complete(level);
}

// Opens the next level with the text added to this level's prefix. The candidate is rebuilt from
// Prefix because an earlier alternative may have overwritten it.
bool TRussianByEar::Continue(Level& level, std::string_view word, int position, std::string_view text, int split) {
  *level.Candidate = level.Prefix + std::string(text);
  return SpellByEar(word, position, *level.Candidate, level.NextPass, level.Pass, split);
}

namespace {

// A rule's alternatives with the ones that apply only sometimes.
class Alternatives {
 public:
  Alternatives& Add(std::string_view text, int consumed, bool when = true) {
    if (when) Items.push_back({text, consumed});
    return *this;
  }
  Alternatives& HardSignRetry() {
    Items.push_back({{}, 0, true});
    return *this;
  }
  std::vector<Alternative> Items;
};

}  // namespace

// Reads the letter or cluster at pos. A single reading is appended, pos moves on and returned
// stays false; with several, each is followed to the end of the word, returned is set and the
// result is final for this level. Longer clusters are tested before their own beginnings, as
// "szcz" before "sz".
bool TRussianByEar::LetterRule(Level& level, int& pos, bool& returned) {
  const bool byEar = Notation == 5 || Notation == 6;
  const char c = level.L(pos);
  const char next = level.L(pos + 1);
  const char before = level.L(pos - 1);
  Alternatives alts;
  auto append = [&](std::string_view text, int consumed) {
    level.Prefix += text;
    pos += consumed;
  };

  switch (static_cast<unsigned char>(c)) {
    case 'a':
      // By ear an a may stand for a written o, except after i or j.
      if (!byEar || before == 'i' || before == 'j') {
        append("a", 1);
      } else {
        alts.Add("a", 1).Add("o", 1);
      }
      break;
    case 'c':
      if (level.At(pos, "ch")) {
        append("h", 2);
      } else if (level.At(pos, "cz'")) {
        append("č"_w, 3);
      } else if (level.At(pos, "cz")) {
        const char third = level.L(pos + 3);
        // Before a, e or o the i may only mark softness: consuming 3 drops it, consuming 2 leaves
        // it to the i rule.
        if (byEar && level.At(pos, "czi") && (third == 'a' || third == 'e' || third == 'o')) {
          alts.Add("č"_w, 2).Add("č"_w, 3);
        } else {
          append("č"_w, 2);
        }
      } else if (byEar && std::string_view(level.Lower).substr(static_cast<std::size_t>(pos - 1)) == "cca") {
        alts.Add("cca", 3).Add("t'sâ"_w, 3).Add("tsâ"_w, 3);
      } else if (byEar && next == 'i') {
        // First c alone, with the i left to its own rule; then the cluster as a soft t, so
        // "ciotka" also gives "tetka" and "tëtka".
        alts.Add("c", 1);
        switch (level.L(pos + 2)) {
          case 'e':
            alts.Add("te", 3);
            break;
          case 'a':
            alts.Add("tâ"_w, 3);
            break;
          case 'u':
            alts.Add("tű"_w, 3);
            break;
          case 'o':
            alts.Add("te", 3).Add("të"_w, 3);
            break;
          default:
            alts.Add("ti", 2);
            break;
        }
      } else {
        append("c", 1);
      }
      break;
    case 'd':
      if (byEar && level.At(pos, "dzie")) {
        // Consuming 4 takes the softened d and its vowel together: "dzień" becomes "de" plus "n'",
        // that is "den'".
        alts.Add("d", 1).Add("de", 4);
      } else if (byEar && level.At(pos, "dzia")) {
        alts.Add("d", 1).Add("dâ"_w, 4);
      } else if (byEar && level.At(pos, "dziu")) {
        alts.Add("d", 1).Add("dű"_w, 4);
      } else if (byEar && level.At(pos, "dzio")) {
        // Written like "cio": a hard and a yo reading.
        alts.Add("d", 1).Add("de", 4).Add("dë"_w, 4);
      } else if (level.At(pos, "dzi")) {
        // Takes only "dz" and leaves the i to its own rule, which also reads the vowel after it:
        // "dzie" gives "d" and then "e".
        append("d", 2);
      } else {
        append("d", 1);
      }
      break;
    case 'e':
      if (pos == 1 || IsPolishVowel(before)) {
        // Both orders try the same two letters; at the start of the word or after a vowel "ě" is
        // the likelier one.
        alts.Add("ě"_w, 1).Add("e", 1);
      } else {
        alts.Add("e", 1).Add("ě"_w, 1);
      }
      break;
    case 'h':
      if (byEar) {
        alts.Add("h", 1).Add("g", 1);
      } else {
        append("h", 1);
      }
      break;
    case 'i':
      if (next == 'e') {
        alts.Add("e", 2).Add("ie", 2).Add("ë"_w, 2).Add("ië"_w, 2);
      } else if (next == 'o') {
        alts.Add("ë"_w, 2).Add("e", 2).Add("io", 2).Add("ië"_w, 2).Add("ie", 2);
      } else if (next == 'u') {
        alts.Add("ű"_w, 2).Add("iu", 2).Add("iű"_w, 2);
      } else if (next == 'a') {
        alts.Add("â"_w, 2).Add("ia", 2).Add("iâ"_w, 2).Add("ie", 2, byEar);
      } else {
        append("i", 1);
      }
      break;
    case 'j': {
      // A j read again after the hard sign stands as after a vowel.
      const bool afterVowel = pos == 1 || IsPolishVowel(before) || EndsWithSetChar(level.Prefix, CharSet("$"));
      if (next == 'i') {
        alts.Add("'i", 2).Add("ji", 2);
      } else if (next == 'e') {
        if (afterVowel) {
          alts.Add("e", 2).Add("'e", 2, pos != 1);
        } else {
          // The retry writes "$" and reads this j again. The prefix then ends in "$", which counts
          // as after a vowel, and that branch has no retry, so it cannot repeat.
          alts.Add("'e", 2).Add("e", 2).HardSignRetry();
        }
      } else if (next == 'o') {
        if (afterVowel) {
          alts.Add("ë"_w, 2).Add("e", 2).Add("'ë"_w, 2).Add("'e", 2);
        } else {
          alts.Add("ë"_w, 2).Add("'e", 2).Add("e", 2).HardSignRetry();
        }
      } else if (next == 'u') {
        if (afterVowel) {
          // Read like "iu".
          alts.Add("ű"_w, 2).Add("iu", 2).Add("iű"_w, 2);
        } else {
          alts.Add("u", 2).Add("'ű"_w, 2).Add("jű"_w, 2).HardSignRetry();
        }
      } else if (next == 'a') {
        if (afterVowel) {
          alts.Add("â"_w, 2).Add("ia", 2).Add("iâ"_w, 2).Add("je", 2, byEar);
        } else {
          alts.Add("'a", 2).Add("'â"_w, 2).Add("ja", 2).HardSignRetry().Add("je", 2, byEar);
        }
      } else {
        append("j", 1);
      }
      break;
    }
    case 'l':
      // A plain l is read as soft: it softens the vowel after it or takes an apostrophe. The hard
      // one is ł, written as a bare "l" further down.
      if (next == 'a') {
        append("lâ"_w, 2);
      } else if (next == 'e') {
        append("le", 2);
      } else if (next == 'i') {
        switch (level.L(pos + 2)) {
          case 'a':
            append("lâ"_w, 3);
            break;
          case 'e':
            append("le", 3);
            break;
          case 'u':
            append("lű"_w, 3);
            break;
          case 'o':
            alts.Add("lë"_w, 3).Add("l'o", 3);
            break;
          default:
            append("li", 2);
            break;
        }
      } else if (next == 'u') {
        append("lű"_w, 2);
      } else if (next == 'o') {
        alts.Add("lë"_w, 2).Add("l'o", 2);
      } else if (next == '\'') {
        append("l'", 2);
      } else if (next == 'j') {
        alts.Add("l'", 2).Add("lj", 2);
      } else {
        alts.Add("l'", 1).Add("l", 1);
      }
      break;
    case 'o':
      if (byEar && level.At(pos, "onc")) {
        // Adds an l that is not heard before "nc": "sonce" gives "sonce", then "solnce". Only the
        // o is consumed, so n and c follow by their own rules.
        alts.Add("o", 1).Add("ol", 1);
      } else {
        append("o", 1);
      }
      break;
    case 's': {
      const char fourth = level.L(pos + 3);
      if (level.At(pos, "szcz")) {
        alts.Add("ş"_w, 4).Add("šč"_w, 4);
      } else if (byEar && level.At(pos, "szt")) {
        alts.Add("š"_w, 2).Add("č"_w, 2);
      } else if (byEar && level.At(pos, "szszi")) {
        alts.Add("šš"_w, 4).Add("ş"_w, 4).Add("šš"_w, 5).Add("ş"_w, 5).Add("sč"_w, 5).Add("zč"_w, 5);
      } else if (byEar && level.At(pos, "szsz")) {
        alts.Add("ş"_w, 4).Add("š"_w, 2).Add("sč"_w, 4).Add("zč"_w, 4);
      } else if (byEar && level.At(pos, "szi") &&
                 (fourth == 'a' || fourth == 'e' || fourth == 'o' || fourth == 'u')) {
        alts.Add("š"_w, 2).Add("š"_w, 3).Add("ş"_w, 3);
      } else if (level.At(pos, "sz")) {
        append("š"_w, 2);
      } else {
        append("s", 1);
      }
      break;
    }
    case 'w':
      // The list is matched from the vowel before the w. "jewo" gives "evo", then "ego".
      if (byEar && pos > 1 && AnyListItemAt(level.Lower, "ewo,awo,awa,ewa", pos - 1, kListSeparators, true)) {
        alts.Add("v", 1).Add("g", 1);
      } else {
        append("v", 1);
      }
      break;
    case 'y':
      if (level.At(pos - 2, "sz") || before == 'c' || before == "ż"_w[0]) {
        // After these consonants an i is the likelier spelling of the heard y: "żywot" gives
        // "život" first.
        alts.Add("i", 1).Add("y", 1);
      } else {
        append("y", 1);
      }
      break;
    default:
      if (c == "ś"_w[0]) {
        append("s'", 1);
      } else if (c == "ź"_w[0]) {
        append("z'", 1);
      } else if (c == "ł"_w[0]) {
        append("l", 1);
      } else if (c == "ż"_w[0]) {
        append("ž"_w, 1);
      } else if (c == "ć"_w[0]) {
        // "żyć" is tried as "žic'" and then as "žit'".
        alts.Add("c'", 1).Add("t'", 1);
      } else if (c == "ń"_w[0]) {
        append("n'", 1);
      } else {
        level.Prefix += c;
        pos += 1;
      }
      break;
  }
  // A single reading has already been appended, so the caller's loop goes on in the same level.
  if (alts.Items.empty()) return false;

  returned = true;
  for (const Alternative& alt : alts.Items) {
    if (Exhausted()) return false;
    if (alt.HardSignRetry) {
      // Nothing is consumed here, and the hard sign is tried only directly after a consonant of
      // the transcription.
      if (EndsWithSetChar(level.Prefix, kTranscriptionConsonants) && Continue(level, level.Word, pos, "$", 0))
        return true;
    } else if (Continue(level, level.Word, pos + alt.Consumed, alt.Text, 0)) {
      return true;
    }
  }
  // Only the top level of the first pass has Pass 1, so the second pass starts once, after all
  // readings have failed.
  if (level.Pass == 1 && HasDoublingPosition(level.Lower, 1, 0))
    return SpellByEar(level.Word, 1, *level.Candidate, 4, 1, 0);
  return false;
}

// Tries what the normal rules cannot: the special patterns, a voiced final letter and a doubled
// letter. When returned stays false the caller reads the letter by LetterRule; otherwise the
// result stands for this level.
bool TRussianByEar::SecondPassBlock(Level& level, int pos, bool& returned) {
  // 1. The letter read by its normal rule, the doubling tried further on.
  if (level.Mode == 4 || HasDoublingPosition(level.Lower, pos + 1, 0)) {
    *level.Candidate = level.Prefix;
    // Passing pos as the split makes the new level read this letter normally. In a level opened
    // with mode 1 and with no doubling position left, this would only repeat the first pass, so
    // the condition above skips it.
    if (SpellByEar(level.Lower, pos, *level.Candidate, level.NextPass, level.Pass, pos)) {
      returned = true;
      return true;
    }
  }

  // 2. The letter's own patterns; the first that matches decides.
  const char c = level.L(pos);
  const bool afterVowel = pos == 1 || EndsWithSetChar(level.Prefix, kTranscriptionVowels);
  const bool afterPolishVowel = IsPolishVowel(level.L(pos - 1));
  const char next = level.L(pos + 1);
  Alternatives alts;
  switch (static_cast<unsigned char>(c)) {
    case 'b':
      if (afterVowel && level.At(pos, "brand")) {
        alts.Add("brant", 5);
      } else if (afterVowel && level.At(pos, "buch")) {
        // "buchałter" becomes "buhg" followed by "alter".
        alts.Add("buhg", 4);
      }
      break;
    case 'c':
      if (level.At(pos, "czczi") && IsPolishVowel(level.L(pos + 5))) {
        // The i before a vowel is consumed as a mere softening mark, which is why this test must
        // come before plain "czcz".
        alts.Add("tč"_w, 5).Add("dč"_w, 5);
      } else if (level.At(pos, "czcz")) {
        alts.Add("tč"_w, 4).Add("dč"_w, 4);
      } else if (level.At(pos, "ctw")) {
        alts.Add("dstv", 3).Add("tstv", 3);
      } else if (level.At(pos, "ck")) {
        alts.Add("dsk", 2).Add("tsk", 2);
      } else if (level.At(pos, "cc")) {
        alts.Add("tc", 2).Add("dc", 2);
      } else if (level.At(pos, "chk")) {
        alts.Add("gk", 3);
      } else if (level.At(pos, "chcz")) {
        alts.Add("gč"_w, 4);
      } else if (level.At(pos, "cy")) {
        alts.Add("ci", 2).Add("cy", 2);
      }
      break;
    case 'd':
      if (afterVowel && level.At(pos, "doł"_w)) alts.Add("doll", 3);
      break;
    case 'h':
      if (level.At(pos, "hczi") && IsPolishVowel(level.L(pos + 4))) {
        alts.Add("hč"_w, 4);
      } else if (level.At(pos, "hcz")) {
        alts.Add("hč"_w, 3);
      } else if (level.At(pos, "hk")) {
        alts.Add("gk", 2);
      }
      break;
    case 'i':
      if (next == 'e') {
        alts.Add("â"_w, 2);
      } else if (next == 'a') {
        alts.Add("io", 2);
      }
      break;
    case 'j':
      if (next == 'e') alts.Add("jâ"_w, 2);
      break;
    case 'l':
      if (level.At(pos, "lank")) alts.Add("landk", 4);
      break;
    case 'm':
      if (level.At(pos, "munsz")) alts.Add("mundš"_w, 5);
      break;
    case 'n':
      if (level.At(pos, "nsk")) alts.Add("ntsk", 3).Add("ndsk", 3);
      break;
    case 'r':
      if (level.At(pos, "rc")) {
        // "serce" becomes "se", "rdc" and "e", that is "serdce".
        alts.Add("rdc", 2);
      } else if (level.At(pos, "rssk")) {
        alts.Add("rgsk", 4).Add("rksk", 4);
      } else if (level.At(pos, "rsk")) {
        alts.Add("rgsk", 3).Add("rksk", 3);
      } else if (level.At(pos, "reng")) {
        alts.Add("rentg", 4);
      }
      break;
    case 's':
      if (level.At(pos, "szsz")) {
        alts.Add("zš"_w, 4).Add("sš"_w, 4);
      } else if (afterPolishVowel && level.At(pos, "szn") && IsPolishVowel(level.L(pos + 3))) {
        // "skuszna" gives "skušn" and "skučn"; with the final a read as o the latter becomes
        // "skučno".
        alts.Add("šn"_w, 3).Add("čn"_w, 3);
      } else if (level.At(pos, "sn")) {
        alts.Add("stn", 2);
      } else if (level.At(pos, "sł"_w) || level.At(pos, "sl")) {
        // Consumes only the s, so that the l or ł after the added t still gets its own readings.
        alts.Add("st", 1);
      } else if (level.At(pos, "ssk")) {
        alts.Add("stsk", 3).Add("sksk", 3);
      } else if (level.At(pos, "szy")) {
        alts.Add("ši"_w, 3).Add("šy"_w, 3);
      } else if (afterPolishVowel && level.At(pos, "stw")) {
        // The v written but not heard before "stv" (čuvstvo, zdravstvuj).
        alts.Add("vstv", 3);
      }
      break;
    case 'z':
      if (level.At(pos, "zn")) alts.Add("zdn", 2);
      break;
    default:
      if (c == "ł"_w[0] && afterVowel && level.At(pos, "łansz"_w)) alts.Add("landš"_w, 5);
      break;
  }
  if (!alts.Items.empty()) {
    // Once a pattern has matched, devoicing and doubling are not tried for this letter, even when
    // all its alternatives fail.
    returned = true;
    bool result = false;
    for (const Alternative& alt : alts.Items) {
      if (Exhausted()) return false;
      result = Continue(level, level.Word, pos + alt.Consumed, alt.Text, pos);
      if (result) return true;
    }
    return result;
  }

  // 3. Final devoicing: the voiced letter that is heard voiceless at the end.
  if (pos == level.Length() && CharSet("fhkpst").Contains(c)) {
    std::string written = level.Prefix + c;
    std::string voiced;
    if (ApplySuffixRules(written, kFinalDevoicing, voiced, true)) written = voiced;
    *level.Candidate = written;
    // The position is now past the end of the word, so the new level goes straight to Complete
    // with the voiced spelling.
    if (SpellByEar(level.Word, pos + 1, *level.Candidate, level.NextPass, level.Pass, pos)) {
      returned = true;
      return true;
    }
    *level.Candidate = level.Prefix;
  }

  // 4. Doubling: the letter written twice after a vowel.
  const char barredL = "ł"_w[0];
  const bool isL = c == 'l' || c == barredL;
  // A letter already followed by itself is not doubled again; for l and ł either one counts as the
  // same letter.
  if ((kDoublingLetters.Contains(c) || isL) && EndsWithSetChar(level.Prefix, kTranscriptionVowels) &&
      (isL ? next != 'l' && next != barredL : next != c)) {
    *level.Candidate = level.Prefix + (isL ? 'l' : c);
    returned = true;
    // The letter is written once here and read again at the same pos, which writes the second one.
    // "kłas" thus gives "klas", "klaz" and finally "klass".
    return SpellByEar(level.Word, pos, *level.Candidate, level.NextPass, level.Pass, pos);
  }
  return false;
}

bool TRussianByEar::Accepts(std::string_view candidate) {
  using D = TRussianByEarDictionaries;
  auto find = [&](D::Which dictionary) {
    // The options are set up anew for each dictionary, because Find takes them by non-const
    // reference and may change them.
    TZnajdzOpcje options;
    InitFindOptionsEx(candidate, 1, 1, 1, 0, 1, 1, options);
    return Dictionaries.Find(dictionary, options);
  };
  if (find(D::kUser)) return true;
  if (CheckReferences && find(D::kReferences)) return true;
  return find(D::kMain);
}

// Gives the finished spelling the case style of the original word and looks it up. It counts once
// in Tried, even when the variant with an apostrophe is looked up as well.
bool TRussianByEar::Complete(Level& level) {
  if (Exhausted()) return false;
  ++Tried;
  using D = TRussianByEarDictionaries;
  std::string& candidate = *level.Candidate;
  const int style = DetectCaseStyle(level.Word);
  candidate = ApplyCaseStyle(level.Prefix, style, true);
  bool accepted = Accepts(candidate);
  // After these endings a soft sign cannot be heard, so the spelling is tried again with one:
  // "nocz" gives "noč", then "noč'".
  if (!accepted && EndsWithAnyOf(level.Lower, "sz,ż,cz,szcz"_w, true)) {
    level.Prefix += '\'';
    candidate = ApplyCaseStyle(level.Prefix, style, true);
    accepted = Dictionaries.FindWord(D::kUser, candidate) || Dictionaries.FindWord(D::kReferences, candidate) ||
               Dictionaries.FindWord(D::kMain, candidate);
  }
  // Pass 1 gets here only when no letter had several readings or a whole word was substituted. The
  // other words start their second pass at the end of LetterRule.
  if (!accepted && level.Pass == 1 && HasDoublingPosition(level.Lower, 1, 0))
    return SpellByEar(level.Word, 1, candidate, 4, 1, 0);
  return accepted;
}

namespace {

// The Russian dictionaries of a subset of a dictionary set.
class SubsetRussianDictionaries final : public TRussianByEarDictionaries {
 public:
  // Keeps a reference to the subset, which must outlive this object.
  explicit SubsetRussianDictionaries(TPodZestawSlownikow& subset) : Subset(subset) {}

  bool Find(Which dictionary, TZnajdzOpcje& options) override {
    switch (dictionary) {
      case kUser:
        return Subset.User->Find(options);
      case kReferences:
        return Subset.References->Find(options);
      case kMain:
        break;
    }
    return Subset.Main->Find(options);
  }
  bool FindWord(Which dictionary, std::string_view word) override {
    int index = 0;
    // The casts give the three dictionaries one common type, which the conditional operator needs
    // to yield a single reference.
    TTransSlownik& object = dictionary == kUser         ? static_cast<TTransSlownik&>(*Subset.User)
                            : dictionary == kReferences ? static_cast<TTransSlownik&>(*Subset.References)
                                                        : static_cast<TTransSlownik&>(*Subset.Main);
    return object.FindWord(word, index);
  }
  bool FindInList(std::string_view word, std::string& body) override {
    int index = 0;
    if (!Subset.RussianData->FindWord(word, index)) return false;
    body = Subset.RussianData->GetBody(index);
    return true;
  }

 private:
  TPodZestawSlownikow& Subset;
};

}  // namespace

void PhoneticToRussianText(std::string_view text, int notation, bool useList, bool checkReferences,
                           std::string& result) {
  int first = EditionFirstLanguage();
  int second = EditionSecondLanguage();
  // Puts Russian first if it is the edition's second language, since the subset is asked for in
  // that order.
  if (first != kLangRussian) std::swap(first, second);
  TPodZestawSlownikow* subset = DictionarySets().GetSubset(first, second, kSubsetKeyWindows);
  // Without a dictionary subset no spelling could be checked, so the text is returned unchanged.
  if (subset == nullptr) {
    result = std::string(text);
    return;
  }
  SubsetRussianDictionaries dictionaries(*subset);
  PhoneticToRussianText(text, notation, useList, checkReferences, result, dictionaries);
}

void PhoneticToRussianText(std::string_view text, int notation, bool useList, bool checkReferences,
                           std::string& result, TRussianByEarDictionaries& dictionaries) {
  // The text is copied before result is assigned, so it may be a view into result itself; it is
  // not used after this line.
  result = std::string(text);
  const CharSet& letters = LangSetOf(kLangPolish, kSetLetters);
  // One search object serves the whole text; SpellByEar resets its count at the start of each
  // word.
  TRussianByEar search(dictionaries, notation, checkReferences);
  int pos = 1;
  while (FindSetChar(result, pos, letters, false)) {
    const int start = pos;
    SkipSetChars(result, pos, letters, false);
    const std::string word = Copy(result, start, pos - start);
    std::string replacement;
    // A word found in the list is replaced as listed, without any search or dictionary check.
    bool found = useList && dictionaries.FindInList(word, replacement);
    if (!found) found = search.SpellByEar(word, 1, replacement, 1, 1, 0);
    // A word with no accepted spelling stays as it was. SkipSetChars has already moved pos behind
    // it, so the loop goes on with the next word.
    if (!found) continue;
    Delete(result, start, Len(word));
    Insert(result, replacement, start);
    // The replacement may differ in length from the word, so pos is set behind it; otherwise its
    // letters could be taken for another word to convert.
    pos = start + Len(replacement);
  }
}

}  // namespace vrk
