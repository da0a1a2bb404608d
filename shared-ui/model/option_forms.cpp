/*
 * Describes the options dialog and three grammar pages as flat lists of rows, each giving a
 * control's kind, name, parent, caption number and layout hints, without creating a control
 * itself. Small helpers fill in a row for one kind of control, the Make functions string those
 * rows into a vector, and the four form functions build their vector on first use and hand out a
 * read-only view of it. Nesting is expressed by parent names and the layout by list order, so
 * moving a row can change the form. FindFormItem searches such a list by name, and StackedRowTops
 * works apart from the lists, on visibility flags alone.
 */
#include "shared-ui/model/option_forms.h"

#include <algorithm>

namespace vrk {

namespace {

using K = FormKind;

// The helpers fill FormItem by position: kind, name, parent, caption, items, sameRow, exclusive,
// columns. Fields left off the end keep FormItem's own defaults. A field inserted in the middle of
// that struct would shift the values in these helpers, so they have to be changed together.
FormItem Group(std::string_view name, std::string_view parent, int caption) { return {K::kGroup, name, parent, caption}; }
// The empty braces stand in the items slot; they are needed so that sameRow lands in its own
// field.
FormItem Check(std::string_view name, std::string_view parent, int caption, bool sameRow = false) {
  return {K::kCheck, name, parent, caption, {}, sameRow};
}
// A label is a row of its own rather than a property of the control it describes, so the two are
// tied only by standing next to each other in the list.
FormItem Label(std::string_view name, std::string_view parent, int caption, bool sameRow = false) {
  return {K::kLabel, name, parent, caption, {}, sameRow};
}
// A combo box to the right of its label.
FormItem Combo(std::string_view name, std::string_view parent, std::vector<int> items) {
  // The caption is 0 because the text comes from the label listed just before, and sameRow is
  // fixed to true for the same reason. The items are taken by value and moved in, so a list shared
  // by several combos is copied for each and stays intact.
  return {K::kCombo, name, parent, 0, std::move(items), true};
}
// The false and the empty braces only fill sameRow and exclusive to reach columns, the last field
// set here. An empty item list is allowed: the working modes and the interface languages are
// passed that way because their names are known only at run time.
FormItem Radios(std::string_view name, std::string_view parent, int caption, std::vector<int> items, int columns = 1) {
  return {K::kRadioGroup, name, parent, caption, std::move(items), false, {}, columns};
}
// The exclusive key marks which radio buttons belong together when one parent holds several sets.
// In gbxEnTlumaczEnPl eight buttons share the parent and repeat captions 832 and 833; the keys
// Przeszlosc, Przyszlosc, Modal and Inf split them into four pairs. A new button needs the key of
// its set, spelled identically.
FormItem Radio(std::string_view name, std::string_view parent, int caption, std::string_view exclusive,
               bool sameRow = false) {
  return {K::kRadio, name, parent, caption, {}, sameRow, exclusive};
}
// Serves the kinds that have no helper of their own, such as edits, spin boxes, buttons and
// samples. Caption 0 is the default for controls that bring no caption number.
FormItem Item(FormKind kind, std::string_view name, std::string_view parent, int caption = 0, bool sameRow = false) {
  return {kind, name, parent, caption, {}, sameRow};
}

// The two genders of a subject or an addressee.
const std::vector<int> kManWoman = {822, 823};

// The tab names used as parents are not rows of this list, so whoever builds the form must supply
// the tabs. Where a parent is itself a row, it comes before its children; keep that order when
// adding groups. The binding tables address controls by name and a missing control is silently
// ignored there, so a renamed row has to be matched in its binding, odd spellings included.
std::vector<FormItem> MakeTranslationOptionsForm() {
  // A row with sameRow set continues the line of the row before it. For example chbAutozapis
  // starts a line, updAutozapis and lblAutozapis follow on it, and chbAutozapisTylkoWynik starts
  // the next. Inserting a row between such neighbours would tear the line apart.
  return {
      // Work mode (the mode names are the settings' list, filled at run time).
      Radios("rdgTrybPracy", "tabTryb", 721, {}),
      Check("chbUzywajAutokorekty", "tabTryb", 722),
      Radios("rdgTrybTlum", "tabTryb", 851, {852, 853}),
      // Kind of text.
      Group("gbxRodzajTekstu", "tabRodzajTekstu", 751),
      Item(K::kCheckList, "lsbRodzajTekstu", "gbxRodzajTekstu"),
      Check("chbRodzajTekstuAuto", "gbxRodzajTekstu", 752),
      Item(K::kButton, "btnProfilDodaj", "gbxRodzajTekstu", 26),
      Item(K::kButton, "btnProfilModyfikuj", "gbxRodzajTekstu", 28, true),
      Item(K::kButton, "btnProfilUsun", "gbxRodzajTekstu", 27, true),
      // Translation.
      Item(K::kStackedRows, "grbInne", "tabTlumaczenie", 761),
      Check("chbAutoTlumacz", "grbInne", 763),
      Check("chbDrugieZnaczenie", "grbInne", 764),
      Check("chbTlumaczWielkimi", "grbInne", 765),
      Check("chbTlumaczZWielkiej", "grbInne", 766),
      Check("chbKursorWDolnym", "grbInne", 769),
      Check("chbZachowujPrzeklad", "grbInne", 770),
      Group("grbTlumaczenieZaznacz", "tabTlumaczenie", 791),
      Check("chbZaznaczNieznane", "grbTlumaczenieZaznacz", 792),
      Item(K::kSample, "lblNieznane", "grbTlumaczenieZaznacz", 795, true),
      Item(K::kButton, "btnNieznane", "grbTlumaczenieZaznacz", 0, true),
      Check("chbZaznaczNieprzetlumaczone", "grbTlumaczenieZaznacz", 793),
      Item(K::kSample, "lblNieprzetlumaczone", "grbTlumaczenieZaznacz", 795, true),
      Item(K::kButton, "btnNieprzetlumaczone", "grbTlumaczenieZaznacz", 0, true),
      Check("chbZaznaczWieloznaczne", "grbTlumaczenieZaznacz", 794),
      Item(K::kSample, "lblWieloznaczne", "grbTlumaczenieZaznacz", 795, true),
      Item(K::kButton, "btnWieloznaczne", "grbTlumaczenieZaznacz", 0, true),
      Radios("rdgKopiujTekst", "tabTlumaczenie", 891, {892, 893, 894, 895}),
      // Preferences, stacked in this order (the language names are filled at run time).
      Radios("rdgJezyk", "tabPreferencje", 741, {}, 0),
      Group("gbxPrzyZamknieciu", "tabPreferencje", 781),
      Check("chbAutozapisPreferencji", "gbxPrzyZamknieciu", 782),
      Check("chbZapamietujPolozenieOkna", "gbxPrzyZamknieciu", 783),
      Check("chbPytajCzyZapisac", "gbxPrzyZamknieciu", 784),
      Group("gbxNazwaPliku", "tabPreferencje", 786),
      Label("lblDomyslneRozszerenieNazwyPliku", "gbxNazwaPliku", 787),
      Item(K::kEdit, "edtDomyslneRozszerzenieNazwy", "gbxNazwaPliku", 0, true),
      Group("gbxPrefUstawienia", "tabPreferencje", 807),
      Check("chbWszystkieSlowniki", "gbxPrefUstawienia", 809),
      Check("chbZapisujPlikiTymczasowe", "gbxPrefUstawienia", 824),
      Check("chbSprawdzajKierunekTekstu", "gbxPrefUstawienia", 854),
      Check("chbSprawdzajAktualizacje", "gbxPrefUstawienia", 981),
      Item(K::kSpin, "updSprawdzajAktualizacje", "gbxPrefUstawienia", 0, true),
      Label("lblSprawdzajAktualizacje", "gbxPrefUstawienia", 982, true),
      Group("gbxAutozapis", "tabPreferencje", 856),
      Check("chbAutozapis", "gbxAutozapis", 857),
      Item(K::kSpin, "updAutozapis", "gbxAutozapis", 0, true),
      Label("lblAutozapis", "gbxAutozapis", 858, true),
      Check("chbAutozapisTylkoWynik", "gbxAutozapis", 859),
      // English.
      Group("gbxEnTlumaczZAngielskiego", "tabGramatykaAng", 969),
      Check("chbEnTekstArchaiczny", "gbxEnTlumaczZAngielskiego", 774),
      Group("gbxEnTlumaczNaAngielski", "tabGramatykaAng", 970),
      Label("lblEnTekstWyjsciowy", "gbxEnTlumaczNaAngielski", 841),
      Combo("cmbEnTekstWyjsciowy", "gbxEnTlumaczNaAngielski", {842, 843}),
      Check("chbEnWstawiajPrzedimki", "gbxEnTlumaczNaAngielski", 777),
      Group("gbxEnTlumaczEnPl", "tabGramatykaAng", 991),
      Label("lblEnZaimekYouEnPl", "gbxEnTlumaczEnPl", 811),
      Combo("cmbEnZaimekYouEnPl", "gbxEnTlumaczEnPl", {812, 813, 814, 815, 816, 817, 818, 819}),
      Label("lblEnPodmiotEnPl", "gbxEnTlumaczEnPl", 821),
      Combo("cmbEnPodmiotEnPl", "gbxEnTlumaczEnPl", kManWoman),
      Check("chbEnZmieniajSzykEnPlPrzydawkaDopelniaczowa", "gbxEnTlumaczEnPl", 828),
      Label("lblAspektDokonany", "gbxEnTlumaczEnPl", 831),
      Label("lblAspektPrzeszlosc", "gbxEnTlumaczEnPl", 834),
      Radio("rdbAspektPrzeszloscDk", "gbxEnTlumaczEnPl", 832, "Przeszlosc", true),
      Radio("rdbAspektPrzeszloscNdk", "gbxEnTlumaczEnPl", 833, "Przeszlosc", true),
      Label("lblAspektPrzyszlosc", "gbxEnTlumaczEnPl", 835),
      Radio("rdbAspektPrzyszloscDk", "gbxEnTlumaczEnPl", 832, "Przyszlosc", true),
      Radio("rdbAspektPrzyszloscNdk", "gbxEnTlumaczEnPl", 833, "Przyszlosc", true),
      Label("lblAspektModal", "gbxEnTlumaczEnPl", 836),
      Radio("rdbAspektModalDk", "gbxEnTlumaczEnPl", 832, "Modal", true),
      Radio("rdbAspektModalNdk", "gbxEnTlumaczEnPl", 833, "Modal", true),
      Label("lblAspektInf", "gbxEnTlumaczEnPl", 837),
      Radio("rdbAspektInfDk", "gbxEnTlumaczEnPl", 832, "Inf", true),
      Radio("rdbAspektInfNdk", "gbxEnTlumaczEnPl", 833, "Inf", true),
      Group("gbxEnTlumaczEnDe", "tabGramatykaAng", 993),
      Label("lblEnZaimekYouEnDe", "gbxEnTlumaczEnDe", 811),
      Combo("cmbEnZaimekYouEnDe", "gbxEnTlumaczEnDe", {960, 961, 962}),
      // German.
      Group("gbxDeTlumaczZNiemieckiego", "tabGramatykaDeu", 973),
      Check("chbDeuSS", "gbxDeTlumaczZNiemieckiego", 871),
      Check("chbDeuZapisDwiemaLiterami", "gbxDeTlumaczZNiemieckiego", 872),
      Check("chbDeuWariantyArchaiczne", "gbxDeTlumaczZNiemieckiego", 873),
      Check("chbDeuZapisSkroconyE", "gbxDeTlumaczZNiemieckiego", 874),
      Check("chbDeuWylaczZlozenia3", "gbxDeTlumaczZNiemieckiego", 875),
      Check("chbDeuWylaczZlozenia", "gbxDeTlumaczZNiemieckiego", 876),
      Check("chbDeuZlozeniaWszystkie", "gbxDeTlumaczZNiemieckiego", 877),
      Check("chbDeuZmieniajSzyk", "gbxDeTlumaczZNiemieckiego", 776),
      Group("gbxDeTlumaczNaNiemiecki", "tabGramatykaDeu", 974),
      Check("chbDeDuIhrZWielkiejXxDe", "gbxDeTlumaczNaNiemiecki", 963),
      Group("gbxDeTlumaczDePl", "tabGramatykaDeu", 995),
      Label("lblDeuZaimekSie", "gbxDeTlumaczDePl", 861),
      Combo("cmbDeuZaimekSie", "gbxDeTlumaczDePl", {862, 863, 864, 865, 866}),
      Label("lblDeuPodmiot", "gbxDeTlumaczDePl", 821),
      Combo("cmbDeuPodmiot", "gbxDeTlumaczDePl", kManWoman),
      Label("lblDeuWerdenDokonane", "gbxDeTlumaczDePl", 881),
      Combo("cmbDeuWerdenDokonane", "gbxDeTlumaczDePl", {882, 883}),
      // French.
      Group("gbxFrTekstWejsciowy", "tabGramatykaFr", 971),
      Check("chbFrBezAkcentowDuze", "gbxFrTekstWejsciowy", 771),
      Check("chbFrBezAkcentowMale", "gbxFrTekstWejsciowy", 772),
      Check("chbFrWlaczRozroznianieA", "gbxFrTekstWejsciowy", 789),
      Label("lblFrZaimekVousFrPl", "gbxFrTekstWejsciowy", 901),
      Combo("cmbFrZaimekVousFrPl", "gbxFrTekstWejsciowy", {902, 903, 904, 905, 906, 907, 908}),
      Label("lblFrZaimekVousFrDe", "gbxFrTekstWejsciowy", 901),
      Combo("cmbFrZaimekVousFrDe", "gbxFrTekstWejsciowy", {961, 962}),
      Radios("rdgFrPodmiot", "gbxFrTekstWejsciowy", 821, kManWoman, 0),
      Radios("rdgFrRodzajZaimkaTu", "gbxFrTekstWejsciowy", 896, {897, 898}, 0),
      Check("chbFrTlumaczOnJakoMyFrPl", "gbxFrTekstWejsciowy", 909),
      Check("chbFrTlumaczOnJakoWirFrDe", "gbxFrTekstWejsciowy", 964),
      Group("gbxFrTekstWyjsciowy", "tabGramatykaFr", 972),
      Check("chbFrZmieniajSzykPrzydawki", "gbxFrTekstWyjsciowy", 899),
      // Italian.
      Group("gbxItTlumaczenieZWloskiego", "tabGramatykaIt", 975),
      Check("chbItBezAkcentow", "gbxItTlumaczenieZWloskiego", 780),
      Radios("rdgItZaimekLei", "gbxItTlumaczenieZWloskiego", 900, {904, 905}, 0),
      Radios("rdgItZaimekLoro", "gbxItTlumaczenieZWloskiego", 820, {819, 818, 817}, 0),
      Radios("rdgItPodmiot", "gbxItTlumaczenieZWloskiego", 821, kManWoman, 0),
      Radios("rdgItRodzajZaimkaTu", "gbxItTlumaczenieZWloskiego", 896, kManWoman, 0),
      Check("chbItApostrofJakoAkcent", "gbxItTlumaczenieZWloskiego", 829),
      // Hot key.
      Group("gbxHotKey", "tabHotKey", 911),
      Check("chbHotKeyWlacz", "gbxHotKey", 913),
      Label("lblHotKey", "gbxHotKey", 912),
      Item(K::kEdit, "edtHotKey", "gbxHotKey", 0, true),
      Check("chbHotKeyAktywujOkno", "gbxHotKey", 914),
      Check("chbHotKeyZawszeOtwierajOkno", "gbxHotKey", 920),
      Label("lblHotKeyNacisk", "gbxHotKey", 915),
      Radio("rdbHotKeySlownik", "gbxHotKey", 916, "HotKey"),
      Radio("rdbHotKeyTlumacz", "gbxHotKey", 917, "HotKey"),
      Check("chbHotKeyTlumaczUsun", "gbxHotKey", 918),
      Check("chbHotKeyTlumaczOdRazu", "gbxHotKey", 919),
  };
}

// Top-level groups here have the parent "page", which is a placeholder for the page itself and not
// a row. The Spanish and Polish forms use the same word, so it identifies a parent only within one
// form.
std::vector<FormItem> MakeRussianPageForm() {
  // Each of these two lists feeds a pair of combos, for untranslated and for unknown words, which
  // keeps the item order of both equal. The captions differ by direction, hence two lists.
  const std::vector<int> fromRussian = {848, 849, 850};
  const std::vector<int> toRussian = {923, 924, 925};
  // Built ahead of the list because no helper takes polishItems; it is the one row of these forms
  // that sets it. The finished row is then copied in after its label, lblTlumaczSovetskij, as the
  // last entry.
  FormItem sovetskij = Combo("cmbTlumaczSovetskij", "gbxOpcjeTlumRuPl", {887, 888});
  sovetskij.polishItems = true;
  return {
      Group("gbxRuTekstWyjsciowyZRosyjskiego", "page", 979),
      Label("lblRuXxNietlumaczone", "gbxRuTekstWyjsciowyZRosyjskiego", 846),
      Combo("cmbRuXxNietlumaczone", "gbxRuTekstWyjsciowyZRosyjskiego", fromRussian),
      Label("lblRuXxNieznane", "gbxRuTekstWyjsciowyZRosyjskiego", 847),
      Combo("cmbRuXxNieznane", "gbxRuTekstWyjsciowyZRosyjskiego", fromRussian),
      Group("gbxRuTekstWyjsciowyNaRosyjski", "page", 980),
      Label("lblxxRuNietlumaczone", "gbxRuTekstWyjsciowyNaRosyjski", 921),
      Combo("cmbxxRuNietlumaczone", "gbxRuTekstWyjsciowyNaRosyjski", toRussian),
      Label("lblxxRuNieznane", "gbxRuTekstWyjsciowyNaRosyjski", 922),
      Combo("cmbxxRuNieznane", "gbxRuTekstWyjsciowyNaRosyjski", toRussian),
      Group("gbxOpcjeTlumRuPl", "page", 1003),
      Label("lblZaimekVyRuPl", "gbxOpcjeTlumRuPl", 910),
      Combo("cmbZaimekVyRuPl", "gbxOpcjeTlumRuPl", {902, 903, 904, 905, 906, 907, 908}),
      Label("lblZaimekMyRuPl", "gbxOpcjeTlumRuPl", 928),
      Combo("cmbZaimekMyRuPl", "gbxOpcjeTlumRuPl", {929, 930}),
      Label("lblZaimekOniRuPl", "gbxOpcjeTlumRuPl", 941),
      Combo("cmbZaimekOniRuPl", "gbxOpcjeTlumRuPl", {942, 943}),
      Label("lblRusGramCzasPrzyszly", "gbxOpcjeTlumRuPl", 944),
      Combo("cmbRusGramCzasPrzyszly", "gbxOpcjeTlumRuPl", {945, 946, 947}),
      Label("lblRusGramTrybRozkazujacy", "gbxOpcjeTlumRuPl", 948),
      Combo("cmbRusGramTrybRozkazujacy", "gbxOpcjeTlumRuPl", {949, 950, 951, 952, 953, 954, 955}),
      Label("lblTlumaczSovetskij", "gbxOpcjeTlumRuPl", 886),
      sovetskij,
  };
}

// Item order matters as much as the captions: under the kIndex rule the position is the stored
// value. In cmbEsZaimekUstedesEsPl caption 817 is index 0 and 819 is index 2, while
// rdgItZaimekLoro in the main form lists 819 first, at index 0. Sorting the lists alike would
// therefore change what an index means.
std::vector<FormItem> MakeSpanishPageForm() {
  return {
      Group("gbxTlumaczenieNaHiszpanski", "page", 978),
      Label("lblEsTekstWyjsciowy", "gbxTlumaczenieNaHiszpanski", 841),
      Combo("cmbEsTekstWyjsciowy", "gbxTlumaczenieNaHiszpanski", {839, 840}),
      Group("gbxEsTlumaczEsPl", "page", 1001),
      Label("lblEsZaimekUstedEsPl", "gbxEsTlumaczEsPl", 926),
      Combo("cmbEsZaimekUstedEsPl", "gbxEsTlumaczEsPl", {904, 905}),
      Label("lblEsZaimekUstedesEsPl", "gbxEsTlumaczEsPl", 927),
      Combo("cmbEsZaimekUstedesEsPl", "gbxEsTlumaczEsPl", {817, 818, 819, 814}),
      Label("lblEsPodmiotEsPl", "gbxEsTlumaczEsPl", 821),
      Combo("cmbEsPodmiotEsPl", "gbxEsTlumaczEsPl", kManWoman),
      Label("lblEsRodzajZaimkaTuEsPl", "gbxEsTlumaczEsPl", 896),
      Combo("cmbEsRodzajZaimkaTuEsPl", "gbxEsTlumaczEsPl", kManWoman),
  };
}

// Caption 776 labels five check boxes here and one in the German group of the main form. Only the
// control name tells them apart, and a change to that text shows up in all six places.
std::vector<FormItem> MakePolishPageForm() {
  return {
      Group("gbxTlumaczenieZPolskiego", "page", 967),
      Check("chbPlPanPaniGrzecznosciowe", "gbxTlumaczenieZPolskiego", 778),
      Group("gbxTlumaczenieNaPolski", "page", 968),
      Check("chbPlTyWyZwielkiejXxPl", "gbxTlumaczenieNaPolski", 775),
      Check("chbPlPomijajZaimkiXxPl", "gbxTlumaczenieNaPolski", 827),
      Check("chbPlImperativProszeXxPl", "gbxTlumaczenieNaPolski", 779),
      Group("gbxPlTlumaczPlEn", "page", 992),
      Check("chbPlZmieniajSzykPlEn", "gbxPlTlumaczPlEn", 776),
      Group("gbxPlTlumaczPlDe", "page", 996),
      Check("chbPlZmieniajSzykPlDe", "gbxPlTlumaczPlDe", 776),
      Group("gbxPlTlumaczPlFr", "page", 998),
      Check("chbPlZmieniajSzykPlFr", "gbxPlTlumaczPlFr", 776),
      Group("gbxPlTlumaczPlIt", "page", 1000),
      Check("chbPlZmieniajSzykPlIt", "gbxPlTlumaczPlIt", 776),
      Group("gbxPlTlumaczPlEs", "page", 1002),
      Check("chbPlZmieniajSzykPlEs", "gbxPlTlumaczPlEs", 776),
      Group("gbxPlTlumaczPlRu", "page", 1004),
      Label("lblPlTrybRozkazujacyPlRu", "gbxPlTlumaczPlRu", 956),
      Combo("cmbPlTrybRozkazujacyPlRu", "gbxPlTlumaczPlRu", {957, 958, 959}),
      Check("chbPlZmieniajSzykPrzydawkiPrzymPlRu", "gbxPlTlumaczPlRu", 830),
  };
}

}  // namespace

// The vector is built on the first call and lives until the program ends, so the span and pointers
// into it stay valid. It is const: lists filled at run time go into the controls, not back into
// these rows. The rows copy kManWoman, which is set up during static initialisation, so the first
// call belongs after that.
std::span<const FormItem> TranslationOptionsForm() {
  static const std::vector<FormItem> form = MakeTranslationOptionsForm();
  return form;
}

// The local static makes repeated calls return the same rows without rebuilding them.
std::span<const FormItem> RussianPageForm() {
  static const std::vector<FormItem> form = MakeRussianPageForm();
  return form;
}

std::span<const FormItem> SpanishPageForm() {
  static const std::vector<FormItem> form = MakeSpanishPageForm();
  return form;
}

std::span<const FormItem> PolishPageForm() {
  static const std::vector<FormItem> form = MakePolishPageForm();
  return form;
}

// Returns the first row whose name matches exactly, or nullptr if there is none. A tab name or
// "page" gives nullptr, so climbing from parent to parent ends there: chbAutozapis leads to
// gbxAutozapis, then to tabPreferencje, which is not found. The pointer refers to the caller's
// list and is valid only as long as that list.
const FormItem* FindFormItem(std::span<const FormItem> form, std::string_view name) {
  const auto found = std::find_if(form.begin(), form.end(), [name](const FormItem& item) { return item.name == name; });
  return found == form.end() ? nullptr : &*found;
}

// Gives one top per entry of shown, in the same order, so the result can be indexed like the
// input; an empty input gives an empty result. Hidden rows get -1 and take no space, so later rows
// close up. With top 10, pitch 20 and shown, hidden, shown, the result is 10, -1, 30. The -1 is
// unmistakable only while top and pitch are not negative.
std::vector<int> StackedRowTops(const std::vector<bool>& shown, int top, int pitch) {
  std::vector<int> tops;
  int next = top;
  for (const bool row : shown) {
    tops.push_back(row ? next : -1);
    // Advances only past a shown row; advancing for hidden ones too would leave gaps in the stack.
    if (row) next += pitch;
  }
  return tops;
}

}  // namespace vrk
