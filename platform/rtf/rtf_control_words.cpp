/*
 * Holds the vocabulary of the RTF reader as one table from a control word's name to the action it
 * triggers. Several names may share an action, and words that stand for a character carry that
 * character with them, so the reader needs no case for each. The table is built once, on first
 * use, and is only read afterwards.
 */
#include "rtf_control_words.h"

namespace vrk::rtf_detail {

// Names are matched by exact case and without their number, since the reader splits that off
// first: \pnlvl5 is looked up as pnlvl. The keys are views of string literals, which live as long
// as the program; a key made from a temporary string would dangle. The reader does not look up
// names longer than 32 characters, so a longer entry would have no effect. The loops at the end
// use emplace, which keeps an existing entry, so a word listed twice retains its first meaning.
const std::unordered_map<std::string_view, WordInfo>& ControlWords() {
  static const std::unordered_map<std::string_view, WordInfo> words = [] {
    std::unordered_map<std::string_view, WordInfo> w = {
        {"ansi", {Word::Ansi}},
        {"mac", {Word::Mac}},
        {"pc", {Word::Pc}},
        {"pca", {Word::Pca}},
        {"ansicpg", {Word::Ansicpg}},
        {"deff", {Word::Deff}},
        {"uc", {Word::Uc}},
        {"u", {Word::U}},
        {"bin", {Word::Bin}},
        {"fonttbl", {Word::Fonttbl}},
        {"colortbl", {Word::Colortbl}},
        {"f", {Word::F}},
        {"fcharset", {Word::Fcharset}},
        {"red", {Word::Red}},
        {"green", {Word::Green}},
        {"blue", {Word::Blue}},
        {"listtable", {Word::Listtable}},
        {"list", {Word::List}},
        {"listlevel", {Word::Listlevel}},
        {"levelnfc", {Word::Levelnfc}},
        {"levelnfcn", {Word::Levelnfc}},
        {"listid", {Word::Listid}},
        {"listoverridetable", {Word::Listoverridetable}},
        {"listoverride", {Word::Listoverride}},
        {"ls", {Word::Ls}},
        {"ilvl", {Word::Ilvl}},
        {"pn", {Word::Pn}},
        {"pnlvlblt", {Word::Pnlvlblt}},
        {"pnlvlbody", {Word::Pnlvlnumber}},
        {"pnlvlcont", {Word::Pnlvlnumber}},
        {"pnlvl", {Word::Pnlvlnumber}},
        {"plain", {Word::Plain}},
        {"b", {Word::B}},
        {"i", {Word::I}},
        {"ulnone", {Word::Ulnone}},
        {"fs", {Word::Fs}},
        {"cf", {Word::Cf}},
        {"pard", {Word::Pard}},
        {"par", {Word::Par}},
        {"ql", {Word::Ql}},
        {"qc", {Word::Qc}},
        {"qr", {Word::Qr}},
        {"qj", {Word::Qj}},
        {"qd", {Word::Qj}},
        {"fi", {Word::Fi}},
        {"li", {Word::Li}},
        {"lin", {Word::Li}},
        {"ri", {Word::Ri}},
        {"rin", {Word::Ri}},
        {"tab", {Word::Tab}},
        {"line", {Word::Line}},
        {"cell", {Word::Cell}},
        {"nestcell", {Word::Cell}},
        {"row", {Word::Row}},
        {"nestrow", {Word::Row}},
        {"emdash", {Word::Character, u'\u2014'}},
        {"endash", {Word::Character, u'\u2013'}},
        {"emspace", {Word::Character, u'\u2003'}},
        {"enspace", {Word::Character, u'\u2002'}},
        {"qmspace", {Word::Character, u'\u2005'}},
        {"bullet", {Word::Character, u'\u2022'}},
        {"lquote", {Word::Character, u'\u2018'}},
        {"rquote", {Word::Character, u'\u2019'}},
        {"ldblquote", {Word::Character, u'\u201C'}},
        {"rdblquote", {Word::Character, u'\u201D'}},
        {"zwj", {Word::Character, u'\u200D'}},
        {"zwnj", {Word::Character, u'\u200C'}},
        {"ltrmark", {Word::Character, u'\u200E'}},
        {"rtlmark", {Word::Character, u'\u200F'}},
    };
    // Every kind of underline is an underline.
    for (std::string_view ul : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
                                "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
                                "ulwave"})
      w.emplace(ul, WordInfo{Word::Ul});
    // Destinations whose text is not the document's.
    for (std::string_view d :
         {"info", "stylesheet", "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl",
          "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "comment", "xe", "tc", "txe", "rxe",
          "pntext", "pntxta", "pntxtb", "listtext", "fldinst", "datafield", "filetbl", "revtbl", "nonshppict", "shp",
          "shpinst", "shptxt", "shprslt", "do", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
          "template", "printim", "buptim", "creatim", "revtim", "author", "operator", "title", "subject", "keywords",
          "doccomm", "company", "manager", "category", "bkmkstart", "bkmkend", "themedata",
          "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "rsidtbl", "generator", "userprops",
          "docvar", "mmathPr", "pgdsctbl", "objdata", "objclass", "objname", "upr"})
      w.emplace(d, WordInfo{Word::Ignorable});
    // A new destination whose text must stay out of the document belongs in the list above; a word
    // missing from the table is ignored by itself, and the text after it would be read as body
    // text.
    return w;
  }();
  // The reference stays valid for the rest of the program, and the language guarantees that
  // concurrent first calls build the table once.
  return words;
}

}  // namespace vrk::rtf_detail
