#include "engine/foundations/russian_to_polish_transcription.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

constexpr int kNoClass = 13;

struct Case {
  std::string_view word;
  int wordClass;
  std::string_view expected;  // engine text; ´ is the stress mark 0xB4
};

void ExpectTranscriptions(std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(EngineToUtf8(RussianToPolishTranscription(c.word, c.wordClass)), EngineToUtf8(c.expected))
        << EngineToUtf8(c.word) << " class " << c.wordClass;
}

TEST(RussianToPolishTranscription, HardEWordLists) {
  auto hard = HardEWords();
  ASSERT_EQ(hard.size(), 23u);
  EXPECT_EQ(hard.front(), "nesesser");
  EXPECT_EQ(hard.back(), "internet");
  auto words = HardEAfterConsonantWords();
  ASSERT_EQ(words.size(), 473u);
  EXPECT_EQ(words.front(), "antenna");
  EXPECT_EQ(words.back(), "morze");
  EXPECT_EQ(words[97], "vodevil'");  // the soft sign was missing: the entry could never match
}

TEST(RussianToPolishTranscription, StressAndOneVowelWords) {
  ExpectTranscriptions({
      {"dom", kNoClass, "dom"},                 // stressed automatically, no mark written
      {"dom", 5, ""},                           // prepositions, conjunctions, particles: not stressed
      {"dom", 6, ""},
      {"dom", 10, ""},
      {"dom", 1, "dom"},
      {"kon'", kNoClass, "koń"_w},              // the soft sign after n makes ń
      {"Dom", kNoClass, "dom"},
      {"moloko", kNoClass, ""},                 // no stressed vowel
      {"molokó"_w, kNoClass, "małak´o"_w},      // unstressed o is a; the mark stays before o
      {"molokó"_w, 5, "małak´o"_w},             // a written stress needs no automatic one
      {"moskvá"_w, kNoClass, "maskwá"_w},       // the mark merges into a, e, i, u, y
      {"ëlka"_w, kNoClass, "j´ołka"_w},         // ë is stressed; the j goes before the mark
      {"", kNoClass, ""},
  });
}

TEST(RussianToPolishTranscription, WholeWordsAndPosle) {
  ExpectTranscriptions({
      {"čto"_w, kNoClass, "szto"},
      {"čtóby"_w, kNoClass, "sztoby"},
      {"drožží"_w, kNoClass, "drożżi"_w},
      {"čto-nibúd'"_w, kNoClass, "szto-nibúd'"_w},  // "čto-" then the rest of the word
      {"posle", kNoClass, ""},
      {"pósle"_w, kNoClass, ""},
      {"Pósle"_w, kNoClass, ""},
  });
}

TEST(RussianToPolishTranscription, Clusters) {
  ExpectTranscriptions({
      {"otcá"_w, kNoClass, "accá"_w},
      {"gorodskój"_w, kNoClass, "garack´oj"_w},
      {"bogátstvo"_w, kNoClass, "bagáctwa"_w},
      {"sčást'e"_w, kNoClass, "szcziást'je"_w},
      {"peterbúrgskij"_w, kNoClass, "pietierbúrskij"_w},  // one s: the g is silent
      {"zdrávstvujte"_w, kNoClass, "zdrástvujtie"_w},
      {"čéstnyj"_w, kNoClass, "cziésnyj"_w},
      {"sérdce"_w, kNoClass, "siérce"_w},
      {"sólnce"_w, kNoClass, "s´once"_w},
      {"prázdnik"_w, kNoClass, "práznik"_w},
      {"konéčno"_w, kNoClass, "kaniészna"_w},
      {"zanimát'sâ"_w, kNoClass, "zanimácca"_w},   // the reflexive ending ends the pass
      {"učít'sâ"_w, kNoClass, "uczícca"_w},
  });
}

TEST(RussianToPolishTranscription, Geminates) {
  ExpectTranscriptions({
      {"grámm"_w, kNoClass, "gram"},           // at the end: written once
      {"grammátika"_w, kNoClass, "gramátika"_w},
      {"kássa"_w, kNoClass, "kássa"_w},        // right after the stress: kept
      {"kassír"_w, kNoClass, "kasír"_w},
      {"ssóra"_w, kNoClass, "ss´ora"_w},       // "ss" at the start is kept
      {"subbóta"_w, kNoClass, "subb´ota"_w},
      {"óttepel'"_w, kNoClass, "´ottiepiel'"_w},
      {"Álla"_w, kNoClass, "áłła"_w},
      {"dóllar"_w, kNoClass, "d´oł(ł)ar"_w},
      {"kommünike"_w, kNoClass, "komiúnikie"_w},
  });
}

TEST(RussianToPolishTranscription, Vowels) {
  ExpectTranscriptions({
      {"déti"_w, kNoClass, "diéti"_w},
      {"pesók"_w, kNoClass, "pie^s´ok"_w},     // a pre-stress e, the only e
      {"egó"_w, kNoClass, "je^w´o"_w},
      {"čelovék"_w, kNoClass, "czieławiék"_w},
      {"âblóko"_w, kNoClass, "je^bł´oka"_w},
      {"pâtnica"_w, kNoClass, ""},
      {"pátnica"_w, kNoClass, "pátnica"_w},
      {"mâso"_w, kNoClass, ""},
      {"mäso"_w, kNoClass, "miása"_w},
      {"semjá"_w, kNoClass, "sie^mjá"_w},
      {"sem'ä"_w, kNoClass, "sie^m'já"_w},
      {"ob$ëm"_w, kNoClass, "abj´om"_w},
      {"obëm"_w, kNoClass, "abi´om"_w},
      {"kaşá"_w, kNoClass, "kaszsziá"_w},
      {"šína"_w, kNoClass, "szýna"_w},
      {"žizn'"_w, kNoClass, "żyzń"_w},
      {"lűk"_w, kNoClass, "liuk"},              // one vowel: stressed, no mark
      {"kíev"_w, kNoClass, "kíjew"_w},
      {"ęto"_w, kNoClass, "éta"_w},           // stressed э
  });
}

TEST(RussianToPolishTranscription, HardE) {
  ExpectTranscriptions({
      {"otél'"_w, kNoClass, "otél'"_w},        // listed, one e
      {"modél'"_w, kNoClass, "madél'"_w},
      {"internét"_w, kNoClass, "internét"_w},  // a word of the hard-e list
      {"kafé"_w, kNoClass, "kafé"_w},
      {"tennís"_w, kNoClass, "tennís"_w},
      {"vodevíl'"_w, kNoClass, "wadewíl'"_w},
      {"rádio"_w, kNoClass, "rádio"_w},
      {"Bodlér"_w, kNoClass, "bodliér"_w},     // the o list read without regard to case
  });
}

TEST(RussianToPolishTranscription, Consonants) {
  ExpectTranscriptions({
      {"bog"_w, kNoClass, "boh"},
      {"segódnâ"_w, kNoClass, "sie^v´odniă"_w},
      {"kogó"_w, kNoClass, "kaw´o"_w},
      {"lëgkij"_w, kNoClass, "li´ochkij"_w},
      {"buhgálter"_w, kNoClass, "bucháłtier"_w},
      {"cejhgáuz"_w, kNoClass, "cejcháuz"_w},
      {"rentgén"_w, kNoClass, "riengién"_w},
      {"brandmájor"_w, kNoClass, "brantmájar"_w},
      {"mundštúk"_w, kNoClass, "munsztúk"_w},
      {"gollándka"_w, kNoClass, "gałánka"_w},
  });
}

}  // namespace
}  // namespace vrk
