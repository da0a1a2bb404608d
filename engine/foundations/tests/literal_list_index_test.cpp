// The list operations answer from an index once a list has been seen; every
// answer must be the one a scan of the list in order gives. Generated lists
// (rules, items, pairs and angle items over a few letters in both cases, with
// empty items, a '=' in odd places, unpaired brackets and texts without '=')
// are asked about generated texts many times, the first time unindexed,
// against scans written here; a list changed in place must be answered
// afresh.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"

namespace vrk {
namespace {

// The scans: items split at every ',', rules from=to as the rule lists
// define them, the first match winning.
std::vector<std::string> Items(const std::string& list) {
  std::vector<std::string> items;
  // The empty list has to be caught here, as the loop below would return one empty item for it. A
  // list of one ',' gives two empty items, and 'a,,b' gives 'a', '' and 'b'.
  if (list.empty()) return items;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = list.find(',', from);
    items.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return items;
    from = comma + 1;
  }
}

// The '=' is looked for first and the ',' only behind it, so a text without '=' joins the left
// side of the rule after it: 'x,a=b' gives the single rule 'x,a' to 'b'. The right side runs to
// the next ',', so 'a=b=c' turns 'a' into 'b=c'. Text after the last rule that has no '=' is
// dropped.
std::vector<std::pair<std::string, std::string>> Rules(const std::string& list) {
  std::vector<std::pair<std::string, std::string>> rules;
  std::size_t pos = 0;
  while (pos < list.size()) {
    const std::size_t eq = list.find('=', pos);
    if (eq == std::string::npos) break;
    const std::size_t comma = list.find(',', eq + 1);
    const std::size_t end = comma == std::string::npos ? list.size() : comma;
    rules.emplace_back(list.substr(pos, eq - pos), list.substr(eq + 1, end - eq - 1));
    // After the last rule this is one past the size, which ends the loop before find or substr see
    // the position.
    pos = end + 1;
  }
  return rules;
}

bool Same(const std::string& a, const std::string& b, bool caseSensitive) {
  return caseSensitive ? a == b : LowerCase1250(a) == LowerCase1250(b);
}
bool Begins(const std::string& text, const std::string& affix, bool cs) {
  // The size test comes first because the two sizes are unsigned: in Ends the subtraction would
  // wrap for an affix longer than the text, and substr would throw. An empty affix matches any
  // text.
  return affix.size() <= text.size() && Same(text.substr(0, affix.size()), affix, cs);
}
bool Ends(const std::string& text, const std::string& affix, bool cs) {
  return affix.size() <= text.size() && Same(text.substr(text.size() - affix.size()), affix, cs);
}

// The result and value texts mean something only when the bool beside them is true. The two
// without... texts are valid either way, being the whole text when nothing matched.
struct Expected {
  bool prefixRule = false, suffixRule = false;
  std::string prefixResult, suffixResult;
  bool startsAny = false, endsAny = false, afterSetChar = false;
  std::string withoutPrefix, withoutSuffix;
  bool hasValue = false;
  std::string value;
  bool inAngles = false, inAnglesIgnoringCase = false;
};

// The case flag governs the rules and the prefix and suffix items. The value lookup compares
// exactly whatever the flag is, and the angle search is worked out both ways.
Expected Scan(const std::string& text, const std::string& list, bool cs, const CharSet& set) {
  Expected e;
  e.withoutPrefix = e.withoutSuffix = text;
  for (const auto& [from, to] : Rules(list)) {
    // The first match in list order wins, not the longest: for 'ab' the rules 'a=x,ab=y' give
    // 'xb'. Prefix and suffix keep separate flags, since different rules may match at the two
    // ends.
    if (!e.prefixRule && Begins(text, from, cs)) {
      e.prefixRule = true;
      e.prefixResult = to + text.substr(from.size());
    }
    if (!e.suffixRule && Ends(text, from, cs)) {
      e.suffixRule = true;
      e.suffixResult = text.substr(0, text.size() - from.size()) + to;
    }
  }
  bool prefixRemoved = false;
  bool suffixRemoved = false;
  for (const auto& item : Items(list)) {
    if (Begins(text, item, cs)) {
      e.startsAny = true;
      // An empty item matches too and then uses up the one removal: with the list ',a' the text
      // 'ab' stays 'ab'.
      if (!prefixRemoved) e.withoutPrefix = text.substr(item.size());
      prefixRemoved = true;
    }
    if (Ends(text, item, cs)) {
      e.endsAny = true;
      if (!suffixRemoved) e.withoutSuffix = text.substr(0, text.size() - item.size());
      suffixRemoved = true;
      // Here a later match still counts, unlike in the removal above. With 'a' in the set, the
      // text 'xab' and the list 'ab,b', the item 'ab' has 'x' before it and fails, but 'b' has 'a'
      // before it and succeeds. The strict size test ensures that there is a character to look at.
      if (text.size() > item.size() && set.Contains(text[text.size() - item.size() - 1])) e.afterSetChar = true;
    }
    const std::size_t eq = item.find('=');
    // The name is what stands before the first '=', so 'a=b=c' gives 'b=c' for 'a', and an item
    // that begins with '=' answers the empty text.
    if (!e.hasValue && eq != std::string::npos && item.substr(0, eq) == text) {
      e.hasValue = true;
      e.value = item.substr(eq + 1);
    }
  }
  // The whole list is searched as one string, without regard to commas, and the empty text looks
  // for '<>'.
  e.inAngles = list.find("<" + text + ">") != std::string::npos;
  e.inAnglesIgnoringCase = LowerCase1250(list).find("<" + LowerCase1250(text) + ">") != std::string::npos;
  return e;
}

// The repeated passes put the same questions to the same list, so answers given before and after
// it is indexed meet the same scan. The ASSERT macros need a void function and leave just this
// one, so a caller has to ask whether it failed.
void CheckList(const std::string& list, const std::vector<std::string>& texts, const CharSet& set) {
  for (int pass = 0; pass < 3; ++pass) {
    for (const std::string& text : texts) {
      for (bool cs : {true, false}) {
        const Expected e = Scan(text, list, cs, set);
        const std::string where = "pass " + std::to_string(pass) + (cs ? " exact" : " any case") + ", text '" +
                                  EngineToUtf8(text) + "', list '" + EngineToUtf8(list) + "'";
        std::string result = "untouched";
        ASSERT_EQ(ApplyPrefixRules(text, list, result, cs), e.prefixRule) << where;
        if (e.prefixRule) {
          ASSERT_EQ(result, e.prefixResult) << where;
        }
        result = "untouched";
        ASSERT_EQ(ApplySuffixRules(text, list, result, cs), e.suffixRule) << where;
        if (e.suffixRule) {
          ASSERT_EQ(result, e.suffixResult) << where;
        }
        ASSERT_EQ(StartsWithAnyOf(text, list, cs), e.startsAny) << where;
        ASSERT_EQ(EndsWithAnyOf(text, list, cs), e.endsAny) << where;
        ASSERT_EQ(EndsWithAnyOfAfterSetChar(text, set, list, cs), e.afterSetChar) << where;
        ASSERT_EQ(RemoveListedPrefix(text, list, cs), e.withoutPrefix) << where;
        ASSERT_EQ(RemoveListedSuffix(text, list, cs), e.withoutSuffix) << where;
        std::string stem, ending;
        ASSERT_EQ(SplitListedSuffix(text, list, stem, cs, ending), e.endsAny) << where;
        if (e.endsAny) {
          // Stem and ending must rebuild the text exactly, also when case is ignored: for 'xAB'
          // and the item 'ab' the ending has to be 'AB' as in the text, not the item's spelling.
          ASSERT_EQ(stem + ending, text) << where;
          ASSERT_EQ(stem, e.withoutSuffix) << where;
        }
      }
      // The calls below do not take the loop's case flag, so one scan per text is enough.
      const Expected e = Scan(text, list, true, set);
      const std::string where = "text '" + EngineToUtf8(text) + "', list '" + EngineToUtf8(list) + "'";
      std::string value = "untouched";
      ASSERT_EQ(CommaListValue(text, list, value), e.hasValue) << where;
      if (e.hasValue) {
        ASSERT_EQ(value, e.value) << where;
      }
      ASSERT_EQ(IsInAngleList(text, list, false, false), e.inAngles) << where;
      ASSERT_EQ(IsInAngleList(text, list, true, false), e.inAnglesIgnoringCase) << where;
    }
  }
}

TEST(LiteralListIndex, AnswersAsAScanInOrder) {
  // A fixed seed makes a failing round come back on the next run.
  std::mt19937 rng(1234);
  const std::string letters = "abAB" + std::string("ąĄ"_w);
  auto word = [&](std::size_t most) {
    std::string w;
    // Letters are drawn byte by byte, which needs each of them to be a single byte. The length
    // runs from 0 to the given most, so empty words occur.
    for (std::size_t n = rng() % (most + 1); n > 0; --n) w += letters[rng() % letters.size()];
    return w;
  };
  const CharSet set{'a', 'B'};
  for (int round = 0; round < 60; ++round) {
    // A list of rules, items, pairs and angle items mixed.
    std::string list;
    const int entries = 4 + static_cast<int>(rng() % 20);
    for (int k = 0; k < entries; ++k) {
      if (k > 0) list += ',';
      switch (rng() % 7) {
        case 0:
          list += word(3);  // an item (maybe empty)
          break;
        case 1:
          list += "<" + word(3) + "><" + word(2) + ">";
          break;
        case 2:
          list += word(2) + (rng() % 2 ? "<" : ">") + word(2);  // an unpaired bracket
          break;
        case 3:
          list += word(2) + "=" + word(2) + "=" + word(1);  // a second '=' belongs to the right side
          break;
        default:
          list += word(3) + "=" + word(3);
          break;
      }
    }
    if (rng() % 4 == 0) list += "," + word(3);  // a trailing text without '='
    std::vector<std::string> texts = {""};
    for (int k = 0; k < 30; ++k) texts.push_back(word(5));
    // Random words seldom hit an entry, so texts that end in a rule's left side, and the items
    // themselves, are added to make matches common.
    for (const auto& [from, to] : Rules(list)) texts.push_back(word(2) + from);
    for (const auto& item : Items(list)) texts.push_back(item);
    CheckList(list, texts, set);
    // A fatal failure inside CheckList does not stop this loop by itself.
    if (HasFatalFailure()) return;
  }
}

TEST(LiteralListIndex, AListChangedInPlaceIsReadAfresh) {
  std::string list = "kot=kota,pies=psa,dom=domu,las=lasu,<kot><pies>";
  const std::vector<std::string> texts = {"kot", "pies", "dom", "las", "stary dom", std::string("ogród"_w)};
  CheckList(list, texts, CharSet());
  const char* const data = list.data();
  // The same length at the same address: only the text tells them apart.
  list = "dom=xxxx,pies=yyy,kot=zzzz,las=qqqq,<dom><lasy>";
  // These two checks guard the test's premise: had the assignment moved the text or changed its
  // length, an index that compared just address and size would pass as well.
  ASSERT_EQ(list.data(), data);
  ASSERT_EQ(list.size(), 47U);
  CheckList(list, texts, CharSet());
}

}  // namespace
}  // namespace vrk
