/*
 * Holds the word tables that the word-order and target-form passes consult, each returned by a
 * function without arguments. One list is assembled at run time from the shared English
 * prepositions; the others are constant literals, so their views stay valid for the whole run. A
 * literal with letters beyond ASCII carries _w, which puts it into engine text; without it an
 * exact comparison with engine words would miss those items.
 */
#include "engine/polish/polish_order_lists.h"

#include <algorithm>
#include <span>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"

namespace vrk {

// The list is built on the first call and kept in a local static, so the returned reference stays
// valid and later calls cost nothing.
const std::string& AttributePrepositionList() {
  static const std::string list = [] {
    std::string built;
    // One item is swapped while copying: "abreast of" goes in as "abrest of", and the others keep
    // their spelling and order.
    for (std::string_view item : Prepositions(kLangEnglish))
      AppendAngleItem(built, item == "abreast of" ? std::string_view("abrest of") : item);
    return built;
  }();
  return list;
}

std::string_view ObjectPronounFormList() {
  return "<mnie><mi><mię><mną><ci><ciebie><cię><tobie><tobą><Ciebie><Tobą><Tobie><Ci><jego><go><jemu><mu>"
         "<nim><jej><ją><nią><niego><niemu><nie3><niej><nas><nam><nami><was><wam><wami><Was><Wam><Wami>"
         "<ich><ich2><ich4><nich><im><nim><je><je1><nimi><nich>"_w;
}

// Apart from the last four items, these forms also stand in ObjectPronounFormList.
std::string_view PronounBeforeVerbList() {
  return "<mi><mnie><mię><ciebie><Ciebie><ci><Ci><tobie><Tobie><cię><go><mu><jemu><ją><je><je1><nas><nam>"
         "<was><wam><Was><Wam><im><nikogo><niczego><nic><bardzo2>"_w;
}

// The items are Polish, and the same nine close kQuestionWords in polish_passes_address.cpp.
std::string_view GermanQuestionAdverbList() {
  return "<gdzie><dokąd><kiedy><jak><dlaczego><po co><gdzież><od kiedy><do kiedy>"_w;
}

std::string_view SpanishIndefiniteList() { return "<un><una><unos><unas><mucho><mucha><muchos><muchas>"; }

std::string_view GermanPersonPronounList() { return "<wer><jemand><niemand><irgendjemand>"; }

std::string_view GermanThingPronounList() { return "<was><etwas><irgendwas><irgendetwas><nichts>"; }

std::string_view GermanBareInfinitiveVerbList() {
  return "<sein><werden><wollen><wollen1><sollen><dürfen><können><müssen><mögen><sollen><wollen><bleiben>"
         "<lassen><fühlen><hören><sehen><spüren><machen><finden><gehen><fahren><kommen><lernen><lehren>"
         "<helfen>"_w;
}

std::string_view GermanClauseEndVerbList() {
  return "<dürfen><können><mögen><müssen><sollen><wollen><lassen><versuchen><brauchen><aufhören><anfangen>"
         "<beginnen><im Begriff sein><gehen><laufen>"_w;
}

std::string_view GermanSubordinatingList() {
  return "<bevor><dass><daß><ehe><falls><indem><nachdem><ob><obgleich><obschon><obwohl><obzwar><seitdem>"
         "<sobald><sofern><solange><sooft><soviel><soweit><sowenig><sowie><weil><wenn><wenngleich><wennschon>"
         "<wiewohl><wohingegen><zumal da>"_w;
}

// Shares no item with GermanSubordinatingList when compared exactly: "Ehe" and "ehe" differ in
// case, "zumal" and "zumal da" in length.
std::string_view GermanConjunctionOnlyList() {
  return "<bis><da><damit><Ehe><je><seit><ungeachtet><während><zumal>"_w;
}

std::string_view GermanQuestionWordList() {
  return "<was><wer><wessen><wem><wen><was für ein><was für><welcher><wo><woher><wohin><wobei><wann><warum>"
         "<weshalb><weswegen><wieso><wieviel><wie><wie lange><der><denen><dessen><deren><derer>"_w;
}

// The same items in the same order as kImpersonalPredicatives in polish_group_tables.h.
std::string_view ImpersonalInfinitiveWordList() {
  return "<wolno11><wolno12><wolno21><wolno22><można><trzeba><widać><słychać><należy1><należało1>"
         "<można było><trzeba było><widać było><słychać było>"_w;
}

std::string_view GermanObjectPronounList() { return "<mich><mir><dich><dir><ihm><ihn><uns><euch><ihr><ihnen><sie>"; }

std::string_view ItalianDeterminerList() {
  return "<questo><quello><quel><ogni><alcuno><certo><diverso><ciascuno><altro><nessuno>";
}

std::string_view ItalianPrenominalList() {
  return "<mio><tuo><suo><nostro><vostro><loro><bello><buono><grande><alto><lungo><piccolo><lungo><malo>"
         "<cattivo>";
}

std::string_view SpanishDeterminerList() { return "<este><aquel><ese><cada><algún><ningún>"_w; }

std::string_view SpanishPrenominalList() { return "<mi><tu><su><nuestro><vuestro><bueno><grande>"; }

std::string_view LargeNumberWordList() {
  return "<tysiąc><milion><bilion><miliard><trylion><kwadrylion>"_w;
}

// Not an angle list: a comma ends each item, and the blank before it belongs to the item, so "un "
// cannot match the start of "uno".
std::string_view ItalianPhraseOpenings() { return "un ,piů ,meno "_w; }

}  // namespace vrk
