/*
 * Turns one Russian word in the engine's Latin transcription into a Polish-style phonetic
 * spelling. The word is lower-cased and kept in two forms: one with its accents, which is read
 * position by position, and a folded one, which is matched against lists of exceptional words. The
 * place of the first stressed vowel is found first, because the reading of e, â, a and doubled
 * consonants depends on it. At each position a consonant cluster is tried, then a doubled
 * consonant may be shortened, then the single letter is written. Stress marks in the result are
 * joined to their vowels at the very end.
 */
#include "russian_to_polish_transcription.h"

#include <algorithm>
#include <unordered_set>

#include "affix_rules.h"
#include "case_mapping.h"
#include "char_set.h"
#include "engine_encoding.h"
#include "engine_text.h"
#include "language_table.h"
#include "string_toolkit.h"
#include "text_scanning.h"

namespace vrk {
namespace {

// The acute accent byte of Windows-1250. It is written just before the output of a stressed vowel;
// MergeStressMarks joins it to a, e, i, u or y, while before an o it stays a separate character.
constexpr char kStressMark = '\xB4';

// Letter classes of the Russian transcription.
constexpr CharSet kVowels{"AEIOUYaeiouyÁÂÄÉĘËĚÍÓÚŰÜÝáâäéęëěíóúűüý"_w};
constexpr CharSet kStressed{"ÁÄÉĘËÍÓÚÜÝáäéęëíóúüý"_w};
constexpr CharSet kInitialVowels = kVowels - CharSet{"eâëű"_w};
constexpr CharSet kConsonants{"BCDFGHJKLMNPRSTVZbcdfghjklmnprstvzŠŚŽšśžŞşČč"_w};
constexpr CharSet kHardHushing{"cšž"_w};
// The vowels that keep l, č and ş soft.
constexpr CharSet kSofteningVowels{"eiâäéëíűü"_w};

// Words in which every e is read hard.
constexpr std::string_view kHardEWords[] = {
    "nesesser"_w, "absenteizm"_w, "anesteziolog"_w, "anesteziologiâ"_w, "anestezirovat'"_w, "anesteziâ"_w,
    "dejterij"_w, "dekol'te"_w, "detektiv"_w, "detektor"_w, "determinizm"_w, "de-űre"_w, "dietetika"_w,
    "indeterminizm"_w, "indeterminističeskij"_w, "kateter"_w, "setter"_w, "sűzeren"_w, "tendencioznyj"_w,
    "tendenciâ"_w, "tender"_w, "tet-a-tet"_w, "internet"_w,
};

// Words in which only some e's may be hard; IsHardE decides which by the number of e's and the
// letter before each.
constexpr std::string_view kHardEAfterConsonant[] = {
#include "russian_hard_e_words.inc"
};

bool IsHardEWord(std::string_view folded) {
  return std::find(std::begin(kHardEWords), std::end(kHardEWords), folded) != std::end(kHardEWords);
}

bool IsHardEAfterConsonantWord(std::string_view folded) {
  // Built once, on the first call. The views stay valid because they point into string literals.
  static const std::unordered_set<std::string_view> words(std::begin(kHardEAfterConsonant),
                                                          std::end(kHardEAfterConsonant));
  return words.contains(folded);
}

// One conversion: the word W being read (geminates are dropped from it as
// the pass goes), its folded form F and the result R.
class Transcriber {
 public:
  Transcriber(std::string_view word, int wordClass)
      : w_(LowerCase1250(word)), f_(FoldAccents(w_, kLangRussian, false, false, false)) {
    // A word of these classes gets no automatic stress, so with a single unstressed vowel it makes
    // Run return an empty string.
    const bool stressable = wordClass != 5 && wordClass != 6 && wordClass != 10;
    if (stressable && std::count_if(w_.begin(), w_.end(), [](char c) { return kVowels.Contains(c); }) == 1) {
      for (char& c : w_)
        if (kVowels.Contains(c)) c = AccentVowel(c, false, false, true);
      // Run then writes no stress mark, as a lone vowel needs none. A lone vowel that came already
      // accented is counted too and also loses its mark.
      autoStressed_ = true;
    }
  }

  std::string Run() {
    // Without a stressed vowel there is no reference point for vowel reduction, so the result is
    // empty; "posle" is refused in the same way.
    const auto stressed = std::find_if(w_.begin(), w_.end(), [](char c) { return kStressed.Contains(c); });
    if (stressed == w_.end() || IsInAngleList(f_, "<posle>", true, false)) return {};
    // Positions are 1-based throughout, to suit At, Copy and Delete; hence the + 1.
    s_ = static_cast<int>(stressed - w_.begin()) + 1;
    for (int p = s_ - 1; p >= 1; --p)
      if (kVowels.Contains(At(p))) {
        lastBeforeStress_ = p;
        break;
      }
    initialPreStress_ = s_ > 1 && kInitialVowels.Contains(At(1));

    std::string whole;
    // These words are replaced whole, so the letter rules do not run and the stress of the input
    // is not shown.
    if (CommaListValue(f_, "čto=szto,čtoby=sztoby,ničto=niszto,čtob=sztob,vožži=wożżi,drožži=drożżi"_w, whole))
      return MergeStressMarks(whole);
    int p = 1;
    // The first four letters are already written here, so reading resumes at position 5.
    if (StartsWith(f_, "čto-"_w, true)) {
      r_ = "szto-";
      p = 5;
    }
    while (p <= Len(w_)) {
      // The mark goes in before the vowel is read, so any softening "i" or "j" must be slipped in
      // ahead of it; SoftInsert does that.
      if (kStressed.Contains(At(p)) && !autoStressed_) r_ += kStressMark;
      if (int next = Cluster(p); next > 0) {
        p = next;
        continue;
      }
      // This must come before Letter, which looks at the next letter: the l of a shortened "ll"
      // has to see the vowel after it to choose between l and ł.
      DropGeminate(p);
      const Step step = Letter(p);
      if (step == Step::End) break;
      p += step == Step::SkipNext ? 2 : 1;
    }
    return MergeStressMarks(r_);
  }

 private:
  enum class Step { Next, SkipNext, End };

  char At(int p) const { return CharAt(w_, p); }
  bool MatchesAt(int p, std::string_view s) const {
    // Near the end of the word compare sees a shorter piece and simply reports a difference. A p
    // above Len + 1 would make it throw std::out_of_range.
    return p >= 1 && w_.compare(static_cast<std::size_t>(p - 1), s.size(), s) == 0;
  }
  // lastBeforeStress_ is 0 when there is no such vowel, which matches no position, since p starts
  // at 1.
  bool IsPreStress(int p) const { return p == lastBeforeStress_ || (initialPreStress_ && p == 1); }
  bool FoldedIn(std::string_view list) const { return IsInAngleList(f_, list, false, false); }
  bool FoldedStarts(std::string_view prefix) const { return StartsWith(f_, prefix, true); }

  // Appends x, or inserts it before a stress mark that ends the result (the
  // mark then stands on the vowel that follows), and then appends `then`.
  void SoftInsert(std::string_view x, std::string_view then) {
    // For "délo", with an e that is not hard, the result is "d" plus the mark when é is read. The
    // "i" goes before the mark and the "e" after it, so the merge gives "dié".
    if (!r_.empty() && r_.back() == kStressMark) {
      r_.insert(r_.size() - 1, x);
    } else {
      r_ += x;
    }
    r_ += then;
  }

  // A letter cluster at p: the next position to read, or 0 when none applies.
  int Cluster(int p) {
    auto emit = [&](std::string_view text, int next) {
      r_ += text;
      return next;
    };
    // The returned position may lie inside the cluster, so its tail is still read by the normal
    // rules: "tč" writes "cz" and goes on at č, which writes its own "cz"; "tsk" writes "c" and
    // goes on at k, giving "ck".
    if (MatchesAt(p, "tč"_w) || MatchesAt(p, "dč"_w)) return emit("cz", p + 1);
    if (MatchesAt(p, "tc") || MatchesAt(p, "dc")) return emit("c", p + 1);
    if (MatchesAt(p, "tsk") || MatchesAt(p, "dsk")) return emit("c", p + 2);
    if (MatchesAt(p, "tstv") || MatchesAt(p, "dstv")) return emit("c", p + 2);
    if ((MatchesAt(p, "sč"_w) || MatchesAt(p, "zč"_w)) && f_ != "nesčast'e"_w) return emit("sz", p + 1);
    // The g or k is silent: "rs" stands for the first three letters.
    if (MatchesAt(p, "rgsk") || MatchesAt(p, "rksk")) return emit("rs", p + 3);
    if (MatchesAt(p, "sksk")) return emit("ss", p + 3);
    std::string value;
    // These replacements cover all four letters. As the n or s is reached before the t, "ntsk"
    // gives "nsk" and its "tsk" never meets the rule above that would write "c".
    if (CommaListValue(Copy(w_, p, 4), "ntsk=nsk,ndsk=nsk,stsk=ssk,vstv=stv", value)) return emit(value, p + 4);
    if (MatchesAt(p, "stn") && !StartsWithAnyOf(f_, "pelest,kompost,pist,glist", true)) return emit("sn", p + 3);
    if (CommaListValue(Copy(w_, p, 3), "stł=sł,stl=sl,zdn=zn,rdc=rc,lnc=nc"_w, value)) return emit(value, p + 3);
    if (CommaListValue(Copy(w_, p, 2), "sž=żż,zž=żż,sš=szsz,zš=szsz"_w, value)) return emit(value, p + 2);
    if (MatchesAt(p, "čn"_w) &&
        FoldedIn("<skučno><konečno><naročno><âičnica><pustâčnyj><pračečnaâ><skvorečnik>"_w))
      return emit("sz", p + 1);
    if ((p == 1 || At(p - 1) == ' ' || At(p - 1) == '-') && MatchesAt(p, "sč"_w)) return emit("szsz'", p + 2);
    return 0;
  }

  // A doubled consonant at p loses its second letter where it is read once.
  void DropGeminate(int p) {
    const char c = At(p);
    if (!kConsonants.Contains(c) || At(p + 1) != c) return;
    bool drop = false;
    // At the end of the word a doubled consonant is shortened whatever the letter. Elsewhere it
    // stays double right after the first stressed vowel, and otherwise the letter and the listed
    // beginnings decide; letters without a case, such as n, stay double.
    if (p + 1 == Len(w_)) {
      drop = true;
    } else if (p != s_ + 1) {
      switch (c) {
        case 'c': case 'f': case 'g': case 'k': case 'm': case 'p': case 'r':
          drop = true;
          break;
        case 'b':
          drop = !(p == 3 && FoldedStarts("subb"));
          break;
        case 'l':
          drop = !IsInAngleList(f_, "<Alla><Apollon><Tallin>", true, false);
          break;
        case 't':
          drop = !(p == 2 && FoldedStarts("ott"));
          break;
        case 's':
          drop = !((p == 1 && FoldedStarts("ss")) || (p == 2 && FoldedStarts("iss")) ||
                   (p == 3 && StartsWithAnyOf(f_, "bess,rass,poss,voss", true)));
          break;
        default:
          break;
      }
    }
    if (!drop) return;
    // Only w_ shrinks; f_ keeps both letters, so the word lists still match. The stored positions
    // to the right of p must move with it, or the stress tests would hit the wrong letter.
    Delete(w_, p + 1, 1);
    if (s_ > p) --s_;
    if (lastBeforeStress_ > p) --lastBeforeStress_;
  }

  // An e, ë, â or ű after a consonant, a hushing letter or a vowel: the
  // softening letter is "i" after a consonant and "j" elsewhere.
  void SoftVowel(char previous, std::string_view afterConsonant, std::string_view vowel) {
    // This test has to come first: c, š and ž are also in kConsonants and would otherwise get an
    // "i".
    if (kHardHushing.Contains(previous)) {
      r_ += vowel;
    } else if (kConsonants.Contains(previous)) {
      SoftInsert("i", afterConsonant);
    } else {
      SoftInsert("j", afterConsonant);
    }
  }

  bool IsHardE(int p, char previous) const {
    if (IsHardEWord(f_)) return true;
    // The numbers are the positions of the hard e: in "supermen" the e at 7 is hard, while the one
    // at 4 goes on to the later tests.
    if ((f_ == "debarkader" && p == 9) || ((f_ == "pejdžer"_w || f_ == "rekviem") && p == 2) ||
        (f_ == "renome" && p == 6) || (f_ == "supermen" && p == 7))
      return true;
    if ((FoldedStarts("delikates") && p == 8) || ((FoldedStarts("del'tapla") || FoldedStarts("beta")) && p == 2) ||
        (FoldedStarts("biznesmen") && (p == 5 || p == 8)) || (FoldedStarts("komp'űter"_w) && p == 8) ||
        (FoldedStarts("lazero") && p == 4) || (FoldedStarts("fortep") && p == 5))
      return true;
    if (!IsHardEAfterConsonantWord(f_)) return false;
    // For a listed word, a single e is the hard one. With several, those after d, f, n, r, s, t or
    // z are hard if the word has such a pair; failing that, only the first e is.
    if (std::count(f_.begin(), f_.end(), 'e') == 1) return true;
    const bool hasPair = ContainsAnyString(f_, {"te", "de", "ne", "ze", "se", "fe", "re"}, false);
    if (hasPair) return CharSet("dfnrstz").Contains(previous);
    return Pos("e", f_) == p;
  }

  void LetterE(int p, char previous) {
    if (IsHardE(p, previous)) {
      r_ += 'e';
      return;
    }
    auto isE = [](char c) { return c == 'e' || c == '\xE9'; };
    int other = 0;
    for (int i = 1; i <= Len(w_) && other == 0; ++i)
      if (isE(At(i)) && i != p) other = i;
    // The reduced "e^" is used only when the word has no other e or é. With an e that is not hard,
    // "reká" gives "rie^ká", but "beréza" keeps a plain "ie" in its first syllable because of the
    // é.
    if (IsPreStress(p) && other == 0 && f_ != "zél'c"_w) {
      SoftVowel(previous, "e^", "e");
    } else {
      SoftVowel(previous, "e", "e");
    }
  }

  void LetterYa(int p, char c, char previous) {
    if (kHardHushing.Contains(previous)) {
      r_ += 'a';
    } else if (p < s_) {
      // Before the stress â is reduced to "e^". The branches below therefore see only the stressed
      // vowel or those after it.
      SoftVowel(previous, "e^", "a");
    } else if (!kConsonants.Contains(previous)) {
      SoftInsert("j", "a");
    } else if (c == '\xE4') {
      SoftInsert("i", "a");
    } else {
      const std::string rest = Copy(w_, p, Len(w_));
      SoftInsert("i", rest == "ât'"_w || rest == "âd'"_w ? "e^" : "\xE3");
    }
  }

  Step Letter(int p) {
    const char c = At(p);
    const char previous = At(p - 1);
    const char next = At(p + 1);
    switch (Byte(c)) {
      case '\'':
        // The soft sign after n merges into the letter as ń; after other letters it remains an
        // apostrophe.
        if (!r_.empty() && (r_.back() == 'N' || r_.back() == 'n')) {
          r_.back() = r_.back() == 'N' ? '\xD1' : '\xF1';
        } else {
          r_ += '\'';
        }
        break;
      case 'a': case 0xE1:
        r_ += IsPreStress(p) && (previous == "ş"_w[0] || previous == "č"_w[0]) ? "e^" : "a";
        break;
      case 'b': case 'c': case 'f': case 'j': case 'k': case 'm': case 'p': case 'r': case 's': case 'z':
        r_ += c;
        break;
      case 'd':
        if (FoldedIn("<brandmajor><brandspojt>")) {
          r_ += 't';
        } else if (f_ == "mademuazel'") {
          // Skips the e after this d, so the word begins "madm".
          r_ += 'd';
          return Step::SkipNext;
        } else if (!FoldedIn("<mundštuk><landšaft>"_w)) {
          r_ += 'd';
        }
        break;
      case 'e': case 0xE9:
        LetterE(p, previous);
        break;
      case 'g':
        if (IsInAngleList(f_, "<Bog><bog><gop><gospodi><Gospodi><aga><bűstgal'ter>"_w, true, false)) {
          r_ += 'h';
        } else if (FoldedStarts("segodn") && p == 3) {
          r_ += 'v';
        } else if (next == 'k' || next == "č"_w[0]) {
          r_ += "ch";
        } else if (CharSet("eoéó"_w).Contains(previous) && (next == 'o' || next == "ó"_w[0]) && p + 1 == Len(w_)) {
          r_ += 'w';
        } else {
          r_ += 'g';
        }
        break;
      case 'h':
        r_ += "ch";
        if (f_ == "cejhgauz" || (FoldedStarts("buhgalt") && p == 3)) return Step::SkipNext;
        break;
      case 'i': case 0xED:
        r_ += kHardHushing.Contains(previous) ? 'y' : 'i';
        break;
      case 'l':
        // The list holds the accented form with both l's. It still matches w_ here because
        // DropGeminate keeps a pair that directly follows the stressed vowel: in "dóllar" the
        // stress is at 2 and the pair starts at 3.
        if (IsInAngleList(w_, "<dóllar><dóllarovyj>"_w, false, false)) {
          r_ += "ł(ł)"_w;
          return Step::SkipNext;
        }
        r_ += next == '\'' || kSofteningVowels.Contains(next) ? std::string_view("l") : "ł"_w;
        break;
      case 'n':
        r_ += 'n';
        if ((FoldedIn("<gollandka><irlandka><grenlandka>") && next == 'd') ||
            (FoldedStarts("rentgen") && next == 't'))
          return Step::SkipNext;
        break;
      case 'o':
        // An unstressed o is written a, except in these words; the stressed ó has its own case and
        // stays o.
        r_ += IsInAngleList(f_, "<radio><kakao><haos><otel'><boa><komműnike><moderato><poětessa><Bodler><Vol'ter>"_w,
                            true, false) ||
                      FoldedStarts("poět"_w)
                  ? 'o'
                  : 'a';
        break;
      case 0xF3:  // ó
        r_ += 'o';
        break;
      case 't':
        // The comparison takes the whole rest of the word, so it applies only to the ending. "cca"
        // stands for all of it, and reading stops.
        if (IsInAngleList(Copy(w_, p, Len(w_)), "<tsâ><t'sâ>"_w, false, false)) {
          r_ += "cca";
          return Step::End;
        }
        r_ += 't';
        break;
      case 'u': case 0xFA:
        r_ += 'u';
        break;
      case 'v':
        r_ += 'w';
        break;
      case 'y': case 0xFD:
        r_ += 'y';
        break;
      case 0x9A:  // š
        r_ += "sz";
        break;
      case 0x9E:  // ž
        r_ += "ż"_w;
        break;
      case 0xBA:  // ş
        // Before a softening vowel no "i" is added here, since e, â, ë and ű bring their own
        // through SoftInsert. Other vowels need it, so ş before á gives "szszi" and then "á";
        // before a consonant or at the end the apostrophe shows the softness.
        if ((next == 'i' && kVowels.Contains(At(p + 2))) || kSofteningVowels.Contains(next)) {
          r_ += "szsz";
        } else if (kVowels.Contains(next)) {
          r_ += "szszi";
        } else {
          r_ += "szsz'";
        }
        break;
      case 0xE8:  // č
        // In these words č before n is read sz; the n itself is read on the next step.
        if (next == 'n' && FoldedIn("<buločnyj><buločnaâ><buločnik><gorčičnyj><gorčičnik><gorčičnica><gorâčečnyj>"
                                    "<grečnevyj><dvoečnik><devičnik>"_w)) {
          r_ += "sz";
        } else if ((next == 'i' && kVowels.Contains(At(p + 2))) || kSofteningVowels.Contains(next)) {
          r_ += "cz";
        } else if (kVowels.Contains(next)) {
          r_ += "czi";
        } else {
          r_ += "cz'";
        }
        break;
      case 0xE2: case 0xE4:  // â, ä
        LetterYa(p, c, previous);
        break;
      case 0xEB:  // ë
        SoftVowel(previous, "o", "o");
        break;
      case 0xFB: case 0xFC:  // ű, ü
        SoftVowel(previous, "u", "u");
        break;
      // These vowels write a plain e with no softening "i" or "j", unlike the e and é handled by
      // LetterE.
      case 0xEA: case 0xEC:  // ę, ě
        r_ += 'e';
        break;
      case '$':
        break;
      default:
        r_ += c;
        break;
    }
    return Step::Next;
  }

  // Every stress mark before a, e, i, u or y becomes that accented letter.
  static std::string MergeStressMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == kStressMark && i + 1 < text.size()) {
        // The two strings run in parallel: the index found in the first picks the accented letter
        // from the second.
        const std::size_t k = std::string_view("aeiuy").find(text[i + 1]);
        if (k != std::string_view::npos) {
          out += "áéíúý"_w[k];
          ++i;
          continue;
        }
      }
      out += text[i];
    }
    return out;
  }

  // w_ must stay declared before f_, because members are initialised in this order and f_ is
  // folded from w_. f_ is thus taken before the constructor adds any stress.
  std::string w_;
  const std::string f_;
  std::string r_;
  bool autoStressed_ = false;
  int s_ = 0;                 // position of the first stressed vowel
  int lastBeforeStress_ = 0;  // the last vowel before it, 0 when none
  bool initialPreStress_ = false;
};

}  // namespace

// An empty result means that no transcription was made, so a caller has to be ready for it.
std::string RussianToPolishTranscription(std::string_view word, int wordClass) {
  return Transcriber(word, wordClass).Run();
}

// The span refers to a constant array of static duration, so it may be kept for the life of the
// program.
std::span<const std::string_view> HardEWords() { return kHardEWords; }

std::span<const std::string_view> HardEAfterConsonantWords() { return kHardEAfterConsonant; }

}  // namespace vrk
