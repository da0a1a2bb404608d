/*
 * Constant rows from which the entry dialog builds its part-of-speech, gender and inflection-model
 * lists. The model filters them by language, word class and gender code and keeps table order, so
 * the first row of each group is the one preselected. The strings are views of literals, which
 * keeps copied rows valid.
 */
#include "user_entry_tables.h"

namespace vrk {

// A list index is not a word class: index 8 is class 10, index 9 is class 9 and index 11 is class
// 13. Each class must appear once, because stored codes are mapped back to a row by class.
const std::array<PartOfSpeechItem, 12> kPartOfSpeechOrder = {{
    {0, 665},   // noun
    {1, 666},   // verb
    {2, 667},   // adjective
    {3, 668},   // adverb
    {4, 669},   // pronoun
    {5, 670},   // preposition
    {6, 671},   // conjunction
    {7, 672},   // interjection
    {10, 686},  // particle
    {9, 687},   // numeral
    {12, 688},  // phrase
    {13, 673},  // none
}};

// Codes have meaning only within a language: "5" is an adjective in Polish but a verb aspect in
// Russian. They are compared as text, so "1" and "01" differ. Keep the array size equal to the row
// count; a missing row would become an empty Polish noun row.
const std::array<TSlowoRodzajInfo, 57> kSlowoRodzajInfo = {{
    // Polish
    {0, 0, 1, "1", "męski"},
    {0, 0, 3, "2", "żeński"},
    {0, 0, 4, "3", "nijaki"},
    {0, 0, 0, "40", "męskoosobowy (liczba mnoga)"},
    {0, 0, 1, "4", "niemęskoosobowy (liczba mnoga)"},
    {0, 1, -1, "8", "niedokonany"},
    {0, 1, -1, "9", "dokonany"},
    {0, 2, -1, "5", "(nd)"},
    {0, 4, -1, "51", "(nd)"},
    {0, 9, -1, "53", "(nd)"},
    // Russian
    {6, 0, 1, "1", "męski"},
    {6, 0, 1, "2", "żeński"},
    {6, 0, 4, "3", "nijaki"},
    {6, 0, 6, "0", "liczba mnoga"},
    {6, 1, -1, "5", "niedokonany"},
    {6, 1, -1, "6", "dokonany"},
    // German
    {3, 0, 1, "1", "męski"},
    {3, 0, 2, "2", "żeński"},
    {3, 0, 3, "3", "nijaki"},
    {3, 0, 4, "0", "liczba mnoga"},
    {3, 1, -1, "41", "regularny"},
    {3, 1, -1, "51", "nieregularny"},
    {3, 1, -1, "81", "regularny rozdzielny"},
    {3, 1, -1, "91", "nieregularny rozdzielny"},
    {3, 2, -1, "7", "(nd)"},
    {3, 4, -1, "60", "(nd)"},
    {3, 9, -1, "65", "(nd)"},
    // French
    {2, 0, 1, "1", "męski"},
    {2, 0, 2, "2", "żeński"},
    {2, 0, 3, "3", "obu rodzajów"},
    {2, 0, 1, "01", "liczba mnoga rodzaju męskiego"},
    {2, 0, 2, "02", "liczba mnoga rodzaju żeńskiego"},
    {2, 0, 3, "03", "liczba mnoga obu rodzajów"},
    {2, 1, -1, "7", "(nd)"},
    {2, 2, -1, "4", "(nd)"},
    {2, 4, -1, "90", "(nd)"},
    {2, 9, -1, "95", "(nd)"},
    // Italian
    {4, 0, 1, "1", "męski"},
    {4, 0, 2, "2", "żeński"},
    {4, 0, 3, "3", "obu rodzajów"},
    {4, 0, 1, "01", "liczba mnoga rodzaju męskiego"},
    {4, 0, 2, "02", "liczba mnoga rodzaju żeńskiego"},
    {4, 0, 3, "03", "liczba mnoga obu rodzajów"},
    {4, 1, -1, "8", "(nd)"},
    {4, 2, -1, "4", "(nd)"},
    {4, 4, -1, "90", "(nd)"},
    {4, 9, -1, "95", "(nd)"},
    // Spanish
    {5, 0, 1, "1", "męski"},
    {5, 0, 2, "2", "żeński"},
    {5, 0, 3, "3", "obu rodzajów"},
    {5, 0, 1, "01", "liczba mnoga rodzaju męskiego"},
    {5, 0, 2, "02", "liczba mnoga rodzaju żeńskiego"},
    {5, 0, 3, "03", "liczba mnoga obu rodzajów"},
    {5, 1, -1, "8", "(nd)"},
    {5, 2, -1, "4", "(nd)"},
    {5, 4, -1, "90", "(nd)"},
    {5, 9, -1, "95", "(nd)"},
}};

// GenderCode must equal a Code of the table above for the same language and class. Code "4" offers
// models "41" and "4", in that order, so "41" is preselected. Model codes are unique within a
// gender code, which lets a stored one find its row.
const std::array<TSlowoOdmianaInfo, 17> kSlowoOdmianaInfo = {{
    {0, 0, "1", "0", "aptekarz"},
    {0, 0, "1", "02", "adresat, alergolog"},
    {0, 0, "1", "03", "generał"},
    {0, 0, "1", "10", "albatros"},
    {0, 0, "1", "1", "ogon"},
    {0, 0, "1", "11", "list"},
    {0, 0, "2", "2", "afera"},
    {0, 0, "3", "3", "dzieło"},
    {0, 0, "40", "40", "mieszkańcy"},
    {0, 0, "4", "41", "fale"},
    {0, 0, "4", "4", "faworki"},
    {0, 1, "8", "8", "(jak czasownik)"},
    {0, 1, "9", "9", "(jak czasownik)"},
    {0, 2, "5", "5", "(jak przymiotnik)"},
    {0, 4, "51", "51", "(jak zaimek)"},
    {0, 9, "53", "53", "(jak liczebnik główny)"},
    {0, 9, "53", "52", "(jak liczebnik porządkowy)"},
}};

}  // namespace vrk
