// Fixed data of the headword collation: the alphabets' order strings and
// extra letters, the fold tables and the Hungarian digraph rules.
#include "headword_collation.h"

#include "engine_text.h"

namespace vrk {

// Order string and extra letters, by alphabet.
const std::array<AlphabetOrder, kAlphabetCount> AlphabetOrders = {{
    {""_w, ""_w},  // 0 plain byte order (no language)
    {"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w, "ÁŔÂÄÇČÉĘËĚÎÍĎÓÔÖÚŰŮÜ"_w},  // 1 English
    {"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w, "ÁŔÂÄÇČÉĘËĚÎÍĎÓÔÖÚŰŮÜ"_w},  // 2 French
    {"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w, "ÁŔÂÄÇČÉĘËĚÎÍĎÓÔÖÚŰŮÜ"_w},  // 3 German
    {"0123456789 -AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ"_w, "ÁŔÂÄÇČÉĘËĚÎÍĎÓÔÖÚŰŮÜ"_w},  // 4 Polish
    {"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZĂĹÄÖ"_w, "ÉŠ"_w},  // 5 Swedish
    {"0123456789 -ABCĆDEFGHIJKLŁMNŃOPQRSTUVWXYZ"_w, "ÁŔÂÄÇČÉĘËĚÎÍĎÓÔÖÚŰŮÜ"_w},  // 6 Spanish
    {"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w, "ŔÁÂÄÇČÉĘËĚÎÍĎŇÓÔŐÖÚŰŮÜ"_w},  // 7 Italian
    {"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w, "ŔÁÂÄÇČĆÉĘËĚÍÎĎŇÓÔŐÖŮÚŰÜ"_w},  // 8 Italian, second variant
    {"0123456789 -ABVGDEŽZIJKLMNOPRSTUFHCČŠŞ$Y'ĚŰÂ"_w, "ËÁÄÉĘÓÍÚÝÜ"_w},  // 9 Russian transcription
    {"0123456789 -ABCDEFGHIJKLMNOÖPQRSTUÜVWXYZŹŻ"_w, "ÁÉÍÓŐÚŰ"_w},  // 10 Hungarian
    {" ./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w, "ÁŔÂÄÇČÉĘËĚÎÍĎÓÔÖÚŰŮÜ"_w},  // 11 English, variant that also orders blank, '.' and '/'
    {" ./0123456789AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ"_w, ""_w},  // 12 Polish, variant that also orders blank, '.' and '/'
    {"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ"_w, "ÁŔÄÂĂÇÉĘĚÍÓÔŐÚÜ"_w},  // 13 Portuguese
    {"0123456789 -ABCČDEFGHŢIJKLMNOPQRŘSŠTUVWXYZŽ"_w, "ÁĎÉĚÍŇÓŤÚŮÝ"_w},  // 14 Czech
    {"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖĂĹ"_w, "É"_w},  // 15 Danish
    {"0123456789 -ABCÇDEFGQHÍÝIJKLMNOÖPRSŞTUÜVWXYZ"_w, "ÂÎŰ"_w},  // 16 Turkish
}};

// Folds of the comparison loop, by alphabet.
const std::array<FoldTable, kAlphabetCount> CollationFoldTables = {{
    {""_w, ""_w},  // 0
    {"ŔÁÂÄĄÇČÉĘËĚÎÍĎŇÓÔÖŐŠŮÚŰÜŽ"_w, "AAAAACEEEEEIIIOOOOOSUUUUZ"_w},  // 1
    {"ŔÁÂÄĄÇČÉĘËĚÎÍĎŇÓÔÖŐŠŮÚŰÜŽ"_w, "AAAAACEEEEEIIIOOOOOSUUUUZ"_w},  // 2
    {"ŔÁÂÄĄÇČÉĘËĚÎÍĎŇÓÔÖŐŠŮÚŰÜŽ"_w, "AAAAACEEEEEIIIOOOOOSUUUUZ"_w},  // 3
    {"ŔÁÂÄÇČÉËĚÎÍĎŇÔÖŐŮÚŰÜ"_w, "AAAACCEEEIIDNOOOUUUU"_w},  // 4
    {"ÉŠ"_w, "ES"_w},  // 5
    {"ŔÁÂÄĄÇČÉĘËĚÎÍĎŇÓÔÖŐŠŮÚŰÜŽ"_w, "AAAAACEEEEEIIIOOOOOSUUUUZ"_w},  // 6
    {"ŔÁÂÄĄĆÇČÉĘËĚÎÍĎŇÓÔÖŐÚŰŮÜ"_w, "AAAAACCEEEEIIIIOOOOOUUUU"_w},  // 7
    {"ŔÁÂÄĄĆÇČÉĘËĚÎÍĎŇÓÔÖŐÚŰŮÜ"_w, "AAAAACCEEEEEIIIOOOOOUUUU"_w},  // 8
    {"ËÁÄÉĘÓÍÚÜÝ"_w, "EAÂEĚOIUŰY"_w},  // 9
    {"ÁÉÍÓŐÚŰ"_w, "AEIOÖUÜ"_w},  // 10
    {"ŔÁÂÄĄÇČÉĘËĚÎÍĎŇÓÔÖŐŠŮÚŰÜŽ"_w, "AAAAACEEEEEIIIOOOOOSUUUUZ"_w},  // 11
    {""_w, ""_w},  // 12
    {"ÁŔÄÂĂÇÉĘĚÍÓÔŐÚÜ"_w, "AAAAACEEEIOOOUU"_w},  // 13
    {"ÁĎÉĚÍŇÓŤÚŮÝ"_w, "ADEEINOTUUY"_w},  // 14
    {"ÉŠ"_w, "ES"_w},  // 15
    {"ÂÎŰ"_w, "AIU"_w},  // 16
}};

// Folds of cmpFoldAccents, by alphabet.
const std::array<FoldTable, kAlphabetCount> RelaxationFoldTables = {{
    {""_w, ""_w},  // 0
    {"ÁŔÂÇČÉĘËĚÎÍĎÔÖŰŮÜ"_w, "AAACEEEEEIIIOOUUU"_w},  // 1
    {"ÁŔÂÇČÉĘËĚÎÍĎÔÖŰŮÜ"_w, "AAACEEEEEIIIOOUUU"_w},  // 2
    {""_w, ""_w},  // 3
    {""_w, ""_w},  // 4
    {"ÉŠ"_w, "ES"_w},  // 5
    {"ÁÉÍŃÓÚÜ"_w, "AEINOUU"_w},  // 6
    {"ŔÁÂÄĄĆÇČÉĘËĚÎÍĎŇÓÔÖŐÚŰŮÜ"_w, "AAAAACCEEEEIIIIOOOOOUUUU"_w},  // 7
    {"ŔÁÂÄĄĆÇČÉĘËĚÎÍĎŇÓÔÖŐÚŰŮÜ"_w, "AAAAACCEEEEIIIIOOOOOUUUU"_w},  // 8
    {""_w, ""_w},  // 9
    {"ÁÉÍÓŐÚŰ"_w, "AEIOÖUÜ"_w},  // 10
    {""_w, ""_w},  // 11
    {""_w, ""_w},  // 12
    {"ÁŔÄÂĂÇÉĘĚÍÓÔŐÚÜ"_w, "AAAAACEEEIOOOUU"_w},  // 13
    {"ÁĎÉĚÍŇÓŤÚŮÝ"_w, "ADEEINOTUUY"_w},  // 14
    {"ÉŠ"_w, "ES"_w},  // 15
    {"ÂÎŰ"_w, "AIU"_w},  // 16
}};

// Pairs are replaced from the top, so dzs must stand before dz and zs: if dz went first, "dzs"
// would turn into "dźs" and its own code "dż" would never appear. Each code ends in a letter that
// alphabet 10 places after Z in its order string, so "cź" sorts after "cz", that is, after c
// followed by a plain letter. Ż comes last there, which puts dzs behind dz. Each digraph has rows
// for small, capitalised and all-capital spelling; a mixed form such as "cS" has none. A dzs
// shrinks from three characters to two, the others keep their length.
const std::array<HungarianDigraph, 27> HungarianDigraphs = {{
    {"cs"_w, "cź"_w},
    {"Cs"_w, "Cź"_w},
    {"CS"_w, "CŹ"_w},
    {"dzs"_w, "dż"_w},
    {"Dzs"_w, "Dż"_w},
    {"DZS"_w, "DŻ"_w},
    {"dz"_w, "dź"_w},
    {"Dz"_w, "Dź"_w},
    {"DZ"_w, "DŹ"_w},
    {"gy"_w, "gź"_w},
    {"Gy"_w, "Gź"_w},
    {"GY"_w, "GŹ"_w},
    {"ly"_w, "lź"_w},
    {"Ly"_w, "Lź"_w},
    {"LY"_w, "LŹ"_w},
    {"ny"_w, "nź"_w},
    {"Ny"_w, "Nź"_w},
    {"NY"_w, "NŹ"_w},
    {"sz"_w, "sź"_w},
    {"Sz"_w, "Sź"_w},
    {"SZ"_w, "SŹ"_w},
    {"ty"_w, "tź"_w},
    {"Ty"_w, "Tź"_w},
    {"TY"_w, "TŹ"_w},
    {"zs"_w, "zź"_w},
    {"Zs"_w, "Zź"_w},
    {"ZS"_w, "ZŹ"_w},
}};

// For a doubled digraph the insertion completes the shortened first one: "ccs" with "s" after its
// first letter gives "cscs", and "ddzs" with "zs" gives "dzsdzs". The ddzs row stands before ddz
// because ddz is its prefix; taken first, ddz would split the longer digraph. Skip equals the
// length of the rewritten text less one, in each row: ccs has 3 + 1 - 1 = 3, ddzs has 4 + 2 - 1 =
// 5, and nyl, which also deletes one character, has 3 + 1 - 1 - 1 = 2. A new row has to keep that
// sum.
const std::array<THunSortZamienAlt, 10> HungarianSortRules = {{
    {"ccs"_w, "s"_w, 0, 3, false},
    {"ddzs"_w, "zs"_w, 0, 5, false},
    {"ddz"_w, "z"_w, 0, 3, false},
    {"ggy"_w, "y"_w, 0, 3, false},
    {"lly"_w, "y"_w, 0, 3, false},
    {"nny"_w, "y"_w, 0, 3, false},
    {"ssz"_w, "z"_w, 0, 3, false},
    {"tty"_w, "y"_w, 0, 3, false},
    {"zs"_w, "sz"_w, 0, 3, false},
    {"nyl"_w, "z"_w, 1, 2, true},
}};

}  // namespace vrk
