// The pipeline of the English analysis: positions 1 to 100 are the rule
// passes in the order Analyse runs them, position 101 is the final choice of
// meanings (ChooseEquivalents). Four passes run at more than one position
// (31 and 63; 33 and 54; 51 and 65; 39, 55 and 84). The passes at positions
// 1, 2 and 5 are the only ones that also run in working modes 5, 6 and 7.
//
// Each topic's passes are methods of TWypowiedzenieEn defined in a file of
// their own (a pass is empty until its topic is built):
//
//   english_passes_early_lexical.cpp                  1, 2, 3, 4, 5, 6
//   english_passes_modal_homographs.cpp               7
//   english_passes_preposition_determiner_codes.cpp   8, 9, 11, 12, 13
//   english_passes_noun_verb_forms.cpp                10
//   english_passes_person_names.cpp                   14, 48
//   english_passes_noun_groups.cpp                    15
//   english_passes_group_adjustments.cpp              16, 23, 27, 29, 44, 45
//   english_passes_adverb_conjunction_readings.cpp    17
//   english_passes_homograph_checks.cpp               18
//   english_passes_late_corrections.cpp               19
//   english_passes_irregular_forms.cpp                20, 21, 22
//   english_passes_pronoun_forms.cpp                  24, 32, 38
//   english_passes_auxiliaries.cpp                    25, 26, 33, 54
//   english_passes_function_words.cpp                 28, 46, 69
//   english_passes_subjects.cpp                       30, 31, 60, 63, 64, 66
//   english_passes_phrasal_verbs.cpp                  34, 35, 36
//   english_passes_verb_complements.cpp               37, 41, 42, 50, 61
//   english_passes_objects_group_cases.cpp            39, 55, 83, 84, 86
//   english_passes_infinitives_tenses.cpp             40, 88, 89, 90, 91, 92
//   english_passes_questions_relatives.cpp            43, 51, 59, 62, 65
//   english_passes_comparison_words.cpp               47
//   english_passes_ed_forms.cpp                       49
//   english_passes_get_any_either_if.cpp              52, 70
//   english_passes_dates_quantities.cpp               53, 56, 87
//   english_passes_contact_relatives.cpp              57
//   english_passes_ing_forms.cpp                      58
//   english_passes_conditional_clauses.cpp            67
//   english_passes_coordination.cpp                   68, 85
//   english_passes_noun_verb_renderings.cpp           71, 72, 73
//   english_passes_preposition_adverb_renderings.cpp  74, 75, 76, 77
//   english_passes_idiom_list.cpp                     78, 80
//   english_passes_collocations.cpp                   79
//   english_passes_governed_cases.cpp                 81, 82
//   english_passes_final_idioms_genitives.cpp         93, 94, 95
//   english_passes_final_target_rules.cpp             96, 97, 98, 99, 100
//
// The final choice is in english_utterance.cpp.
#pragma once

#include <span>
#include <string_view>

namespace vrk {

class TWypowiedzenieEn;

// One position of the pipeline.
struct EnglishPass {
  int Position;           // 1..101
  std::string_view Name;  // the method's name
  void (TWypowiedzenieEn::*Run)();
};

// The 101 positions in order.
std::span<const EnglishPass> EnglishPipeline();

// The pass at a position (1..101); null outside.
const EnglishPass* EnglishPassAt(int position);

}  // namespace vrk
