/*
 * Checks a Polish verb conjugator by comparing the text of its forms with tables written by hand.
 * A lemma and its verb code go through Conjugate, which fills a fresh VerbForms, and Show then
 * turns chosen slots of it into one UTF-8 line to compare. The order of the slots passed to Show
 * must match the order of the words in the expected text, and the order of variants within a slot
 * counts as well. No VerbForms is shared between table rows, so rows can be added, removed or
 * moved freely. The last tests look at what a table cannot show well: flags, marks, and the
 * compound forms built around "aby", "by", "niech" and "będę".
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/inflection/polish_past_tense.h"
#include "engine/inflection/polish_present_tense.h"
#include "engine/inflection/polish_verb_forms.h"

namespace vrk {
namespace {

using namespace verb_slot;

// Every form of a verb conjugated from its UTF-8 infinitive and verb code.
VerbForms Conjugate(std::string_view lemma, std::string_view code) {
  // Each call starts from a new object, so a long or irregular verb in one table row can leave no
  // variants behind for the next row.
  VerbForms forms;
  // Aspect and pattern choice come from the code alone, not from the lemma: the tables give
  // "pójść" both as "8" and as "9". A wrong code in a row therefore tests a different verb pattern
  // instead of being rejected here.
  VerbCodeFacts facts = ReadVerbCode(code);
  // Reset has to come before both builders, since it is what hands them the lemma, the aspect and
  // the two digits. The lemma is converted from UTF-8 to the engine's encoding here, and Show
  // converts the forms back, so the tables can stay in readable UTF-8 and a letter damaged in
  // either direction appears as a mismatch.
  forms.Reset(Utf8ToEngine(lemma), facts.perfective, facts.digit1, facts.digit2);
  // The present is built first, so its slots are already filled when the second builder runs. Keep
  // this order: the tests below expect forms outside the present that repeat it, such as "niech
  // robię" beside "robię", or the future "zrobię" of a perfective verb.
  BuildPresentTense(forms);
  // Both builders run for every lemma, even in tests that look only at the present. Those tests
  // therefore also prove that the second builder leaves the present slots as they should be.
  BuildPastTense(forms);
  // Returned by value, so a test can either pass the result straight to Show, where the temporary
  // lives until the whole expression ends, or keep it and question it several times.
  return forms;
}

// The slots' forms in UTF-8, separated by blanks: the variants of a slot
// joined by '|', a rare-variant mark as "{20}", an empty slot as "-".
std::string Show(const VerbForms& forms, std::initializer_list<int> slots) {
  // The result owns its characters and holds no views into the forms, so it can outlive a
  // temporary VerbForms passed by the caller.
  std::string out;
  // Slots are written in the order the caller lists them, not in numeric order, and a slot listed
  // twice would be written twice.
  for (int slot : slots) {
    // Starts empty for each slot, because its emptiness has two uses: it tells whether a '|' is
    // needed before the next variant, and at the end whether the slot had any form at all.
    std::string shown;
    // Variants are numbered from 1, and the upper limit is included. Starting at 0 or stopping one
    // early would ask for a variant that is not in this numbering or drop the last one, such as
    // the third form in "obległem|oblekłem|oblokłem".
    for (int v = 1; v <= kVerbVariantCount; ++v) {
      // Skipping instead of stopping means that a gap does not hide later variants. The cost is
      // that the text no longer tells which number a form had: variant 2 alone prints just like
      // variant 1 alone. A mark set on an empty variant is not printed either, so a test that
      // cares about an exact number must ask At or Mark directly.
      if (forms.At(slot, v).empty()) continue;
      // Identical variants are not merged. When two patterns lead to the same form, both are
      // printed, as in "pielę|pielę" for "pleć", so the tables also record how many patterns the
      // verb took.
      if (!shown.empty()) shown += '|';
      shown += EngineToUtf8(forms.At(slot, v));
      // The mark follows its own form directly, before any '|', so it belongs to that one variant:
      // "kraje|kraja{20}" leaves "kraje" normal and marks "kraja" with 20. Normal marks are left
      // out to keep the tables short, which means that an unexpected mark on any printed form
      // makes a row fail.
      if (forms.Mark(slot, v) != kNormalFormMark) shown += "{" + std::to_string(forms.Mark(slot, v)) + "}";
    }
    // Testing the output for emptiness is enough to place the blanks, because every slot adds at
    // least "-". If empty slots added nothing, a leading empty slot would also lose its separator.
    if (!out.empty()) out += ' ';
    // The dash keeps the position of an empty slot visible. Without it, a missing form in the
    // middle would shift all later words to the left and make a failure hard to read.
    out += shown.empty() ? "-" : shown;
  }
  // The text is meant for comparison as a whole and cannot be split back into slots at the blanks,
  // since some forms contain a blank themselves: "umarło się" is one form in one slot, and so is
  // "abym robił".
  return out;
}

// One row of a table. The members are views, so they must point to text that outlives the row; the
// string literals used here last for the whole program. The braces in the tables fill the members
// by position, and all three have the same type, so a swapped lemma and code would still compile.
struct Case {
  std::string_view lemma;
  // The first digit decides the aspect seen in the tests: "9" makes the future of "zrobić" equal
  // to its present, while "8" gives "robić" the future "będę robić". A second digit narrows a
  // lemma with several patterns to one: "boleć" gives "bolę|boleję" with "8", only "boleję" with
  // "81" and only "bolę" with "82".
  std::string_view code;
  // Exactly what Show must return for the slots that the test asks for, including the '|', the
  // marks and the dashes. One blank too many is a failure, since nothing is normalised before the
  // comparison.
  std::string_view forms;
};

// One verb for each step of the present-tense tree: the six persons.
TEST(PolishPresentTense, EveryPatternGivesTheSixPersons) {
  // Many neighbouring rows share an ending but not a pattern, and they are the ones to keep when
  // thinning the table. "kiwać" gives "kiwam" but "wyczekiwać" gives "wyczekuję"; "boleć" has two
  // patterns, "przeboleć" keeps only "przeboleję" and "zaboleć" only "zabolę". Aspect can choose
  // as well: "stać" is "stoję" with "8" and "stanę" with "9". The order of variants belongs to the
  // verb: "słać" puts "ślę" before "ścielę", "usłać" puts "uścielę" before "uślę".
  const Case cases[] = {
      {"pracować", "8", "pracuję pracujesz pracuje pracujemy pracujecie pracują"},
      {"chować", "8", "chowam chowasz chowa chowamy chowacie chowają"},
      {"wyczekiwać", "8", "wyczekuję wyczekujesz wyczekuje wyczekujemy wyczekujecie wyczekują"},
      {"kiwać", "8", "kiwam kiwasz kiwa kiwamy kiwacie kiwają"},
      {"postrzeliwać", "8", "postrzeliwuję postrzeliwujesz postrzeliwuje postrzeliwujemy postrzeliwujecie postrzeliwują"},
      {"pokaszliwać", "8", "pokaszluję|pokaszliwam pokaszlujesz|pokaszliwasz pokaszluje|pokaszliwa pokaszlujemy|pokaszliwamy pokaszlujecie|pokaszliwacie pokaszlują|pokaszliwają"},
      {"używać", "8", "używam używasz używa używamy używacie używają"},
      {"pływać", "8", "pływam pływasz pływa pływamy pływacie pływają"},
      {"bywać", "8", "bywam bywasz bywa bywamy bywacie bywają"},
      {"pokazywać", "8", "pokazuję pokazujesz pokazuje pokazujemy pokazujecie pokazują"},
      {"ciągnąć", "8", "ciągnę ciągniesz ciągnie ciągniemy ciągniecie ciągną"},
      {"marznąć", "8", "marznę marzniesz marznie marzniemy marzniecie marzną"},
      {"wziąć", "8", "wezmę weźmiesz weźmie weźmiemy weźmiecie wezmą"},
      {"zacząć", "8", "zacznę zaczniesz zacznie zaczniemy zaczniecie zaczną"},
      {"przyjąć", "8", "przyjmę przyjmiesz przyjmie przyjmiemy przyjmiecie przyjmą"},
      {"ciąć", "8", "tnę tniesz tnie tniemy tniecie tną"},
      {"zdjąć", "8", "zdejmę zdejmiesz zdejmie zdejmiemy zdejmiecie zdejmą"},
      {"kląć", "8", "klnę klniesz klnie klniemy klniecie klną"},
      {"rozciąć", "8", "rozetnę rozetniesz rozetnie rozetniemy rozetniecie rozetną"},
      {"rozumieć", "8", "rozumiem rozumiesz rozumie rozumiemy rozumiecie rozumieją"},
      {"dorozumieć", "8", "dorozumiem dorozumiesz dorozumie dorozumiemy dorozumiecie dorozumieją"},
      {"mieć", "8", "mam masz ma mamy macie mają"},
      {"chcieć", "8", "chcę chcesz chce chcemy chcecie chcą"},
      {"wiedzieć", "8", "wiem wiesz wie wiemy wiecie wiedzą"},
      {"powiedzieć", "8", "powiem powiesz powie powiemy powiecie powiedzą"},
      {"widzieć", "8", "widzę widzisz widzi widzimy widzicie widzą"},
      {"musieć", "8", "muszę musisz musi musimy musicie muszą"},
      {"czernieć", "8", "czernieję czerniejesz czernieje czerniejemy czerniejecie czernieją"},
      {"obrzmieć", "8", "obrzmieję obrzmiejesz obrzmieje obrzmiejemy obrzmiejecie obrzmieją"},
      {"boleć", "8", "bolę|boleję bolisz|bolejesz boli|boleje bolimy|bolejemy bolicie|bolejecie bolą|boleją"},
      {"boleć", "81", "boleję bolejesz boleje bolejemy bolejecie boleją"},
      {"boleć", "82", "bolę bolisz boli bolimy bolicie bolą"},
      {"przeboleć", "8", "przeboleję przebolejesz przeboleje przebolejemy przebolejecie przeboleją"},
      {"zaboleć", "8", "zabolę zabolisz zaboli zabolimy zabolicie zabolą"},
      {"pleć", "8", "pielę|pielę pielesz|pielisz piele|pieli pielemy|pielimy pielecie|pielicie pielą|pielą"},
      {"myśleć", "8", "myślę myślisz myśli myślimy myślicie myślą"},
      {"kaszleć", "8", "kaszlę kaszlesz kaszle kaszlemy kaszlecie kaszlą"},
      {"skamleć", "8", "skamlę|skamlę skamlesz|skamlisz skamle|skamli skamlemy|skamlimy skamlecie|skamlicie skamlą|skamlą"},
      {"mleć", "8", "mielę|mielę mielesz|mielisz miele|mieli mielemy|mielimy mielecie|mielicie mielą|mielą"},
      {"dojrzeć", "81", "dojrzeję dojrzejesz dojrzeje dojrzejemy dojrzejecie dojrzeją"},
      {"dojrzeć", "82", "dojrzę dojrzysz dojrzy dojrzymy dojrzycie dojrzą"},
      {"zawrzeć", "81", "zawrę zawrzesz zawrze zawrzemy zawrzecie zawrą"},
      {"wrzeć", "8", "wrę|wrę wrzesz|wresz wrze|wre wrzemy|wremy wrzecie|wrecie wrą|wrą"},
      {"wietrzeć", "8", "wietrzeję wietrzejesz wietrzeje wietrzejemy wietrzejecie wietrzeją"},
      {"krzyczeć", "8", "krzyczę krzyczysz krzyczy krzyczymy krzyczycie krzyczą"},
      {"trzeć", "8", "trę trzesz trze trzemy trzecie trą"},
      {"umrzeć", "8", "umrę umrzesz umrze umrzemy umrzecie umrą"},
      {"żreć", "8", "żrę żresz żre żremy żrecie żrą"},
      {"ognić", "8", "ognię|ogniję ognisz|ognijesz ogni|ognije ognimy|ognijemy ognicie|ognijecie ognią|ogniją"},
      {"robić", "8", "robię robisz robi robimy robicie robią"},
      {"pić", "8", "piję pijesz pije pijemy pijecie piją"},
      {"prosić", "8", "proszę prosisz prosi prosimy prosicie proszą"},
      {"czyścić", "8", "czyszczę czyścisz czyści czyścimy czyścicie czyszczą"},
      {"jeździć", "8", "jeżdżę jeździsz jeździ jeździmy jeździcie jeżdżą"},
      {"być", "8", "jestem jesteś jest jesteśmy jesteście są"},
      {"zbyć", "8", "zbędę zbędziesz zbędzie zbędziemy zbędziecie zbędą"},
      {"żyć", "8", "żyję żyjesz żyje żyjemy żyjecie żyją"},
      {"myć", "8", "myję myjesz myje myjemy myjecie myją"},
      {"uczyć", "8", "uczę uczysz uczy uczymy uczycie uczą"},
      {"czuć", "8", "czuję czujesz czuje czujemy czujecie czują"},
      {"wpaść", "8", "wpadnę wpadniesz wpadnie wpadniemy wpadniecie wpadną"},
      {"paść", "8", "pasę pasiesz pasie pasiemy pasiecie pasą"},
      {"paść", "9", "padnę padniesz padnie padniemy padniecie padną"},
      {"wypaść", "8", "wypadnę|wypasę wypadniesz|wypasiesz wypadnie|wypasie wypadniemy|wypasiemy wypadniecie|wypasiecie wypadną|wypasą"},
      {"iść", "8", "idę idziesz idzie idziemy idziecie idą"},
      {"pójść", "8", "pójdę pójdziesz pójdzie pójdziemy pójdziecie pójdą"},
      {"jeść", "8", "jem jesz je jemy jecie jedzą"},
      {"kraść", "8", "kradnę kradniesz kradnie kradniemy kradniecie kradną"},
      {"nieść", "8", "niosę niesiesz niesie niesiemy niesiecie niosą"},
      {"kłaść", "8", "kładę kładziesz kładzie kładziemy kładziecie kładą"},
      {"gnieść", "8", "gniotę gnieciesz gniecie gnieciemy gnieciecie gniotą"},
      {"wieść", "8", "wiodę wiedziesz wiedzie wiedziemy wiedziecie wiodą"},
      {"trząść", "8", "trzęsę trzęsiesz trzęsie trzęsiemy trzęsiecie trzęsą"},
      {"gryźć", "8", "gryzę gryziesz gryzie gryziemy gryziecie gryzą"},
      {"znaleźć", "8", "znajdę znajdziesz znajdzie znajdziemy znajdziecie znajdą"},
      {"wieźć", "8", "wiozę wieziesz wiezie wieziemy wieziecie wiozą"},
      {"oblec", "81", "oblegnę oblegniesz oblegnie oblegniemy oblegniecie oblegną"},
      {"oblec", "82", "oblekę obleczesz oblecze obleczemy obleczecie obleką"},
      {"przyoblec", "8", "przyoblekę|przyobleknę przyobleczesz|przyoblekniesz przyoblecze|przyobleknie przyobleczemy|przyoblekniemy przyobleczecie|przyoblekniecie przyobleką|przyoblekną"},
      {"strzec", "8", "strzegę strzeżesz strzeże strzeżemy strzeżecie strzegą"},
      {"piec", "8", "piekę pieczesz piecze pieczemy pieczecie pieką"},
      {"biec", "8", "biegnę biegniesz biegnie biegniemy biegniecie biegną"},
      {"móc", "8", "mogę możesz może możemy możecie mogą"},
      {"wlec", "8", "wlokę|wlekę wleczesz wlecze wleczemy wleczecie wloką|wleką"},
      {"tłuc", "8", "tłukę tłuczesz tłucze tłuczemy tłuczecie tłuką"},
      {"strzyc", "8", "strzygę strzyżesz strzyże strzyżemy strzyżecie strzygą"},
      {"rzec", "8", "rzeknę|rzekę rzekniesz|rzeczesz rzeknie|rzecze rzekniemy|rzeczemy rzekniecie|rzeczecie rzekną|rzeką"},
      {"przeląc", "8", "przelęknę przelękniesz przelęknie przelękniemy przelękniecie przelękną"},
      {"ląc", "8", "lęgnę lęgniesz lęgnie lęgniemy lęgniecie lęgną"},
      {"zaląc", "8", "zalęgnę|zalęknę zalęgniesz|zalękniesz zalęgnie|zalęknie zalęgniemy|zalękniemy zalęgniecie|zalękniecie zalęgną|zalękną"},
      {"prząc", "8", "przęgnę|przęgę przęgniesz|przężesz przęgnie|przęże przęgniemy|przężemy przęgniecie|przężecie przęgną|przęgą"},
      {"zaprząc", "8", "zaprzęgnę|zaprzęgę zaprzęgniesz|zaprzężesz zaprzęgnie|zaprzęże zaprzęgniemy|zaprzężemy zaprzęgniecie|zaprzężecie zaprzęgną|zaprzęgą"},
      {"przysiąc", "8", "przysięgnę przysięgniesz przysięgnie przysięgniemy przysięgniecie przysięgną"},
      {"szczepać", "8", "szczepam szczepasz szczepa szczepamy szczepacie szczepają"},
      {"kopać", "8", "kopię kopiesz kopie kopiemy kopiecie kopią"},
      {"spać", "8", "śpię śpisz śpi śpimy śpicie śpią"},
      {"bać", "8", "boję boisz boi boimy boicie boją"},
      {"dbać", "8", "dbam dbasz dba dbamy dbacie dbają"},
      {"skubać", "8", "skubię skubiesz skubie skubiemy skubiecie skubią"},
      {"dawać", "8", "daję dajesz daje dajemy dajecie dają"},
      {"rwać", "8", "rwę rwiesz rwie rwiemy rwiecie rwą"},
      {"nazwać", "8", "nazwę nazwiesz nazwie nazwiemy nazwiecie nazwą"},
      {"łamać", "8", "łamię łamiesz łamie łamiemy łamiecie łamią"},
      {"trzymać", "8", "trzymam trzymasz trzyma trzymamy trzymacie trzymają"},
      {"motać", "8", "motam motasz mota motamy motacie motają"},
      {"chichotać", "8", "chichoczę|chichocę chichoczesz|chichocesz chichocze|chichoce chichoczemy|chichocemy chichoczecie|chichocecie chichoczą|chichocą"},
      {"stać", "8", "stoję stoisz stoi stoimy stoicie stoją"},
      {"stać", "9", "stanę staniesz stanie staniemy staniecie staną"},
      {"przestać", "8", "przestanę|przestoję przestaniesz|przestoisz przestanie|przestoi przestaniemy|przestoimy przestaniecie|przestoicie przestaną|przestoją"},
      {"przestać", "81", "przestanę przestaniesz przestanie przestaniemy przestaniecie przestaną"},
      {"przestać", "82", "przestoję przestoisz przestoi przestoimy przestoicie przestoją"},
      {"postać", "8", "postanę|postoję postaniesz|postoisz postanie|postoi postaniemy|postoimy postaniecie|postoicie postaną|postoją"},
      {"wystać", "8", "wystoję wystoisz wystoi wystoimy wystoicie wystoją"},
      {"dostać", "8", "dostanę dostaniesz dostanie dostaniemy dostaniecie dostaną"},
      {"korzystać", "8", "korzystam korzystasz korzysta korzystamy korzystacie korzystają"},
      {"chlastać", "8", "chlastam|chlaszczę chlastasz|chlaszczesz chlasta|chlaszcze chlastamy|chlaszczemy chlastacie|chlaszczecie chlastają|chlaszczą"},
      {"świstać", "8", "świszczę|świstam świszczesz|świstasz świszcze|śwista świszczemy|świstamy świszczecie|świstacie świszczą|świstają"},
      {"szeptać", "8", "szepczę|szepcę szepczesz|szepcesz szepcze|szepce szepczemy|szepcemy szepczecie|szepcecie szepczą|szepcą"},
      {"plątać", "8", "plączę plączesz plącze plączemy plączecie plączą"},
      {"kołatać", "8", "kołaczę|kołacę|kołatam kołaczesz|kołacesz|kołatasz kołacze|kołace|kołata kołaczemy|kołacemy|kołatamy kołaczecie|kołacecie|kołatacie kołaczą|kołacą|kołatają"},
      {"czytać", "8", "czytam czytasz czyta czytamy czytacie czytają"},
      {"gwizdać", "8", "gwiżdżę gwiżdżesz gwiżdże gwiżdżemy gwiżdżecie gwiżdżą"},
      {"dać", "8", "dam dasz da damy dacie dadzą"},
      {"przydać", "9", "przydam przydasz przyda przydamy przydacie przydadzą"},
      {"przepasać", "8", "przepasam przepasasz przepasa przepasamy przepasacie przepasają"},
      {"przepasać", "9", "przepaszę przepaszesz przepasze przepaszemy przepaszecie przepaszą"},
      {"ssać", "8", "ssę ssiesz ssie ssiemy ssiecie ssą"},
      {"pisać", "8", "piszę piszesz pisze piszemy piszecie piszą"},
      {"hasać", "8", "hasam hasasz hasa hasamy hasacie hasają"},
      {"grzać", "8", "grzeję grzejesz grzeje grzejemy grzejecie grzeją"},
      {"kazać", "8", "każę każesz każe każemy każecie każą"},
      {"wskazać", "8", "wskażę wskażesz wskaże wskażemy wskażecie wskażą"},
      {"szemrać", "8", "szemrzę|szemram szemrzesz|szemrasz szemrze|szemra szemrzemy|szemramy szemrzecie|szemracie szemrzą|szemrają"},
      {"brać", "8", "biorę bierzesz bierze bierzemy bierzecie biorą"},
      {"zebrać", "8", "zbiorę zbierzesz zbierze zbierzemy zbierzecie zbiorą"},
      {"prać", "8", "piorę pierzesz pierze pierzemy pierzecie piorą"},
      {"karać", "8", "karzę karzesz karze karzemy karzecie karzą"},
      {"grać", "8", "gram grasz gra gramy gracie grają"},
      {"posłać", "81", "poślę poślesz pośle poślemy poślecie poślą"},
      {"posłać", "82", "pościelę pościelesz pościele pościelemy pościelecie pościelą"},
      {"usłać", "8", "uścielę|uślę uścielesz|uślesz uściele|uśle uścielemy|uślemy uścielecie|uślecie uścielą|uślą"},
      {"słać", "8", "ślę|ścielę ślesz|ścielesz śle|ściele ślemy|ścielemy ślecie|ścielecie ślą|ścielą"},
      {"zesłać", "8", "ześlę ześlesz ześle ześlemy ześlecie ześlą"},
      {"wołać", "8", "wołam wołasz woła wołamy wołacie wołają"},
      {"lać", "8", "leję lejesz leje lejemy lejecie leją"},
      {"chlać", "8", "chleję|chlam chlejesz|chlasz chleje|chla chlejemy|chlamy chlejecie|chlacie chleją|chlają"},
      {"strzelać", "8", "strzelam strzelasz strzela strzelamy strzelacie strzelają"},
      {"krajać", "8", "kraję|krajam krajesz|krajasz kraje|kraja{20} krajemy|krajamy krajecie|krajacie krają|krajają"},
      {"łajać", "8", "łaję łajesz łaje łajemy łajecie łają"},
      {"bajać", "8", "baję|bajam bajesz|bajasz baje|baja bajemy|bajamy bajecie|bajacie bają|bajają"},
      {"klaskać", "8", "klaszczę|klaskam klaszczesz|klaskasz klaszcze|klaska klaszczemy|klaskamy klaszczecie|klaskacie klaszczą|klaskają"},
      {"gdakać", "8", "gdaczę|gdakam gdaczesz|gdakasz gdacze|gdaka gdaczemy|gdakamy gdaczecie|gdakacie gdaczą|gdakają"},
      {"płakać", "8", "płaczę płaczesz płacze płaczemy płaczecie płaczą"},
      {"szukać", "8", "szukam szukasz szuka szukamy szukacie szukają"},
      {"łgać", "8", "łżę łżesz łże łżemy łżecie łżą"},
      {"biegać", "8", "biegam biegasz biega biegamy biegacie biegają"},
      {"jechać", "8", "jadę jedziesz jedzie jedziemy jedziecie jadą"},
      {"słuchać", "8", "słucham słuchasz słucha słuchamy słuchacie słuchają"},
      {"śmiać", "8", "śmieję śmiejesz śmieje śmiejemy śmiejecie śmieją"},
      {"siać", "8", "sieję siejesz sieje siejemy siejecie sieją"},
      {"rozmawiać", "8", "rozmawiam rozmawiasz rozmawia rozmawiamy rozmawiacie rozmawiają"},
  };
  // EXPECT_EQ does not stop the test, so one run reports every broken row. The lemma alone would
  // not identify a row, because "przestać" stands there with "8", "81" and "82"; the message
  // therefore adds the code. The commas between the slots do not upset the macro, because they lie
  // inside the parentheses of the call to Show.
  for (const Case& c : cases)
    EXPECT_EQ(Show(Conjugate(c.lemma, c.code), {p1, p2, p3, p4, p5, p6}), c.forms) << c.lemma << " *" << c.code;
}

// Covers a verb with three variants in a person, of which the first is normal and the other two
// are rare. Three persons are sampled, and the last check takes a verb with the same ending that
// has only one variant.
TEST(PolishPresentTense, RareVariantsOfYwacVerbsAreMarkedInEveryPerson) {
  // Kept in a variable because it is examined in two ways: through Show for the present, and
  // through Mark for a past slot. The direct call to Mark is needed there since Show prints no
  // mark for a variant that has no form, so a stray mark on an empty variant would stay unseen.
  VerbForms forms = Conjugate("wykonywać", "8");
  // The words follow the list p3, p1, p6 and not the order of the persons. Within each slot the
  // variants run "wykonuje", "wykonywa", "wykonywuje", and the mark 20 must be on the second and
  // third but not on the first. The two literals are joined by the compiler, so the blank at the
  // end of the first one is the separator before the third slot.
  EXPECT_EQ(Show(forms, {p3, p1, p6}),
            "wykonuje|wykonywa{20}|wykonywuje{20} wykonuję|wykonywam{20}|wykonywuję{20} "
            "wykonują|wykonywają{20}|wykonywują{20}");
  // Only the present slots carry the mark.
  EXPECT_EQ(forms.Mark(i3m, 2), kNormalFormMark);
  // A -ywać verb without the second conjugation marks nothing it has.
  EXPECT_EQ(Show(Conjugate("pokazywać", "8"), {p3, p6}), "pokazuje pokazują");
}

// An ending that no pattern covers must give empty slots and not a guessed form. The lemma still
// goes through both builders, so neither may fail on such input or write to the present.
TEST(PolishPresentTense, UncoveredEndingsLeaveThePresentEmpty) {
  // All the verbs in the tables end in "ć" or "c", and none of these three words does. They also
  // differ in length, down to the two letters of "ok", so code that looks at several final letters
  // meets a word shorter than it may expect.
  for (std::string_view lemma : {"komputer", "xyz", "ok"}) {
    // The code is an ordinary valid one, so the empty result can only come from the lemma.
    VerbForms forms = Conjugate(lemma, "8");
    // Six dashes, one for each slot, so a form in any single person would break the match. The
    // message names only the lemma because the code is the same for all three words.
    EXPECT_EQ(Show(forms, {p1, p2, p3, p4, p5, p6}), "- - - - - -") << lemma;
  }
}

// One verb for each step of the past tense: both genders of every person
// and the neuter, in the order i1m i1f i2m i2f i3m i3f i3n i4m i4f i5m i5f i6m i6f.
TEST(PolishPastTense, EveryPatternGivesEveryPersonAndGender) {
  // Thirteen words a row: two genders for each of six persons, and the neuter in the third person
  // singular. Slots of one verb need not have equally many variants: "mamleć" has
  // "mamlaliśmy|mamleliśmy" but only "mamlałyśmy". The stem may change inside a row, as in
  // "niosłem", "niósł", "nieśli". Order matters beyond this table: "marznąć" lists "marzł" first
  // and its compound future is "będzie marzł", while "zniknąć" lists the longer "zniknął" first.
  const Case cases[] = {
      {"robić", "8", "robiłem robiłam robiłeś robiłaś robił robiła robiło robiliśmy robiłyśmy robiliście robiłyście robili robiły"},
      {"czytać", "8", "czytałem czytałam czytałeś czytałaś czytał czytała czytało czytaliśmy czytałyśmy czytaliście czytałyście czytali czytały"},
      {"wziąć", "8", "wziąłem wzięłam wziąłeś wzięłaś wziął wzięła wzięło wzięliśmy wzięłyśmy wzięliście wzięłyście wzięli wzięły"},
      {"ciągnąć", "8", "ciągnąłem ciągnęłam ciągnąłeś ciągnęłaś ciągnął ciągnęła ciągnęło ciągnęliśmy ciągnęłyśmy ciągnęliście ciągnęłyście ciągnęli ciągnęły"},
      {"marznąć", "8", "marzłem|marznąłem marzłam|marznęłam marzłeś|marznąłeś marzłaś|marznęłaś marzł|marznął marzła|marznęła marzło|marznęło marzliśmy|marznęliśmy marzłyśmy|marznęłyśmy marzliście|marznęliście marzłyście|marznęłyście marzli|marznęli marzły|marznęły"},
      {"zniknąć", "8", "zniknąłem|znikłem zniknęłam|znikłam zniknąłeś|znikłeś zniknęłaś|znikłaś zniknął|znikł zniknęła|znikła zniknęło|znikło zniknęliśmy|znikliśmy zniknęłyśmy|znikłyśmy zniknęliście|znikliście zniknęłyście|znikłyście zniknęli|znikli zniknęły|znikły"},
      {"moknąć", "8", "mokłem|moknąłem mokłam|moknęłam mokłeś|moknąłeś mokłaś|moknęłaś mókł|moknął mokła|moknęła mokło|moknęło mokliśmy|moknęliśmy mokłyśmy|moknęłyśmy mokliście|moknęliście mokłyście|moknęłyście mokli|moknęli mokły|moknęły"},
      {"pęknąć", "8", "pękłem|pęknąłem pękłam|pęknęłam pękłeś|pęknąłeś pękłaś|pęknęłaś pękł|pęknął pękła|pęknęła pękło|pęknęło pękliśmy|pęknęliśmy pękłyśmy|pęknęłyśmy pękliście|pęknęliście pękłyście|pęknęłyście pękli|pęknęli pękły|pęknęły"},
      {"rosnąć", "8", "rosłem rosłam rosłeś rosłaś rósł rosła rosło rośliśmy rosłyśmy rośliście rosłyście rośli rosły"},
      {"wyschnąć", "8", "wysechłem|wyschnąłem wyschłam|wyschnęłam wysechłeś|wyschnąłeś wyschłaś|wyschnęłaś wysechł|wyschnął wyschła|wyschnęła wyschło|wyschnęło wyschliśmy|wyschnęliśmy wyschłyśmy|wyschnęłyśmy wyschliście|wyschnęliście wyschłyście|wyschnęłyście wyschli|wyschnęli wyschły|wyschnęły"},
      {"lęknąć", "8", "ląkłem lękłam ląkłeś lękłaś ląkł lękła lękło lękliśmy lękłyśmy lękliście lękłyście lękli lękły"},
      {"ziębnąć", "8", "ziąbłem|ziębnąłem ziębłam|ziębnęłam ziąbłeś|ziębnąłeś ziębłaś|ziębnęłaś ziąbł|ziębnął ziębła|ziębnęła ziębło|ziębnęło ziębliśmy|ziębnęliśmy ziębłyśmy|ziębnęłyśmy ziębliście|ziębnęliście ziębłyście|ziębnęłyście ziębli|ziębnęli ziębły|ziębnęły"},
      {"blednąć", "8", "bladłem|blednąłem bladłam|blednęłam bladłeś|blednąłeś bladłaś|blednęłaś bladł|blednął bladła|blednęła bladło|blednęło bledliśmy|blednęliśmy bladłyśmy|blednęłyśmy bledliście|blednęliście bladłyście|blednęłyście bledli|blednęli bladły|blednęły"},
      {"przysięgnąć", "8", "przysiągłem przysięgłam przysiągłeś przysięgłaś przysiągł przysięgła przysięgło przysięgliśmy przysięgłyśmy przysięgliście przysięgłyście przysięgli przysięgły"},
      {"zdechnąć", "8", "zdechłem zdechłam zdechłeś zdechłaś zdechł zdechła zdechło zdechliśmy zdechłyśmy zdechliście zdechłyście zdechli zdechły"},
      {"pełznąć", "8", "pełzłem|pełznąłem pełzłam|pełznęłam pełzłeś|pełznąłeś pełzłaś|pełznęłaś pełzł|pełznął pełzła|pełznęła pełzło|pełznęło pełzliśmy|pełźliśmy pełzłyśmy|pełznęłyśmy pełzliście|pełźliście pełzłyście|pełznęłyście pełzli|pełźli pełzły|pełznęły"},
      {"więznąć", "8", "wiązłem więzłam wiązłeś więzłaś wiązł więzła więzło więźliśmy więzłyśmy więźliście więzłyście więźli więzły"},
      {"mieć", "8", "miałem miałam miałeś miałaś miał miała miało mieliśmy miałyśmy mieliście miałyście mieli miały"},
      {"widzieć", "8", "widziałem widziałam widziałeś widziałaś widział widziała widziało widzieliśmy widziałyśmy widzieliście widziałyście widzieli widziały"},
      {"umrzeć", "8", "umarłem umarłam umarłeś umarłaś umarł umarła umarło umarliśmy umarłyśmy umarliście umarłyście umarli umarły"},
      {"zetrzeć", "8", "starłem starłam starłeś starłaś starł starła starło starliśmy starłyśmy starliście starłyście starli starły"},
      {"zedrzeć", "8", "zdarłem zdarłam zdarłeś zdarłaś zdarł zdarła zdarło zdarliśmy zdarłyśmy zdarliście zdarłyście zdarli zdarły"},
      {"wesprzeć", "8", "wsparłem wsparłam wsparłeś wsparłaś wsparł wsparła wsparło wsparliśmy wsparłyśmy wsparliście wsparłyście wsparli wsparły"},
      {"zeżreć", "8", "zżarłem|zeżarłem zżarłam|zeżarłam zżarłeś|zeżarłeś zżarłaś|zeżarłaś zżarł|zeżarł zżarła|zeżarła zżarło|zeżarło zżarliśmy|zeżarliśmy zżarłyśmy|zeżarłyśmy zżarliście|zeżarliście zżarłyście|zeżarłyście zżarli|zeżarli zżarły|zeżarły"},
      {"mleć", "8", "mełłem|mieliłem mełłam|mieliłam mełłeś|mieliłeś mełłaś|mieliłaś mełł|mielił mełła|mieliła mełło|mieliło mełliśmy|mieliliśmy mełłyśmy|mieliłyśmy mełliście|mieliliście mełłyście|mieliłyście mełli|mielili mełły|mieliły"},
      {"zawrzeć", "8", "zawarłem|zawrzałem zawarłam|zawrzałam zawarłeś|zawrzałeś zawarłaś|zawrzałaś zawarł|zawrzał zawarła|zawrzała zawarło|zawrzało zawarliśmy|zawrzeliśmy zawarłyśmy|zawrzałyśmy zawarliście|zawrzeliście zawarłyście|zawrzałyście zawarli|zawrzeli zawarły|zawrzały"},
      {"zawrzeć", "81", "zawarłem zawarłam zawarłeś zawarłaś zawarł zawarła zawarło zawarliśmy zawarłyśmy zawarliście zawarłyście zawarli zawarły"},
      {"zawrzeć", "82", "zawrzałem zawrzałam zawrzałeś zawrzałaś zawrzał zawrzała zawrzało zawrzeliśmy zawrzałyśmy zawrzeliście zawrzałyście zawrzeli zawrzały"},
      {"wrzeć", "8", "wrzałem wrzałam wrzałeś wrzałaś wrzał wrzała wrzało wrzeliśmy wrzałyśmy wrzeliście wrzałyście wrzeli wrzały"},
      {"przywrzeć", "8", "przywarłem przywarłam przywarłeś przywarłaś przywarł przywarła przywarło przywarliśmy przywarłyśmy przywarliście przywarłyście przywarli przywarły"},
      {"mamleć", "8", "mamlałem mamlałam mamlałeś mamlałaś mamlał mamlała mamlało mamlaliśmy|mamleliśmy mamlałyśmy mamlaliście|mamleliście mamlałyście mamlali|mamleli mamlały"},
      {"iść", "8", "szedłem szłam szedłeś szłaś szedł szła szło szliśmy szłyśmy szliście szłyście szli szły"},
      {"pójść", "8", "poszedłem poszłam poszedłeś poszłaś poszedł poszła poszło poszliśmy poszłyśmy poszliście poszłyście poszli poszły"},
      {"wejść", "8", "wszedłem weszłam wszedłeś weszłaś wszedł weszła weszło weszliśmy weszłyśmy weszliście weszłyście weszli weszły"},
      {"wyjść", "8", "wyszedłem wyszłam wyszedłeś wyszłaś wyszedł wyszła wyszło wyszliśmy wyszłyśmy wyszliście wyszłyście wyszli wyszły"},
      {"jeść", "8", "jadłem jadłam jadłeś jadłaś jadł jadła jadło jedliśmy jadłyśmy jedliście jadłyście jedli jadły"},
      {"nieść", "8", "niosłem niosłam niosłeś niosłaś niósł niosła niosło nieśliśmy niosłyśmy nieśliście niosłyście nieśli niosły"},
      {"wieść", "8", "wiodłem wiodłam wiodłeś wiodłaś wiódł wiodła wiodło wiedliśmy wiodłyśmy wiedliście wiodłyście wiedli wiodły"},
      {"kraść", "8", "kradłem kradłam kradłeś kradłaś kradł kradła kradło kradliśmy kradłyśmy kradliście kradłyście kradli kradły"},
      {"paść", "8", "pasłem pasłam pasłeś pasłaś pasł pasła pasło paśliśmy pasłyśmy paśliście pasłyście paśli pasły"},
      {"paść", "9", "padłem padłam padłeś padłaś padł padła padło padliśmy padłyśmy padliście padłyście padli padły"},
      {"wypaść", "8", "wypadłem|wypasłem wypadłam|wypasłam wypadłeś|wypasłeś wypadłaś|wypasłaś wypadł|wypasł wypadła|wypasła wypadło|wypasło wypadliśmy|wypaśliśmy wypadłyśmy|wypasłyśmy wypadliście|wypaśliście wypadłyście|wypasłyście wypadli|wypaśli wypadły|wypasły"},
      {"siąść", "8", "siadłem siadłam siadłeś siadłaś siadł siadła siadło siedliśmy siadłyśmy siedliście siadłyście siedli siadły"},
      {"gnieść", "8", "gniotłem gniotłam gniotłeś gniotłaś gniótł gniotła gniotło gnietliśmy gniotłyśmy gnietliście gniotłyście gnietli gniotły"},
      {"pleść", "8", "plotłem plotłam plotłeś plotłaś plótł plotła plotło pletliśmy plotłyśmy pletliście plotłyście pletli plotły"},
      {"trząść", "8", "trząsłem trzęsłam trząsłeś trzęsłaś trząsł trzęsła trzęsło trzęśliśmy trzęsłyśmy trzęśliście trzęsłyście trzęśli trzęsły"},
      {"prząść", "8", "prządłem przędłam prządłeś przędłaś prządł przędła przędło przędliśmy przędłyśmy przędliście przędłyście przędli przędły"},
      {"gryźć", "8", "gryzłem gryzłam gryzłeś gryzłaś gryzł gryzła gryzło gryźliśmy gryzłyśmy gryźliście gryzłyście gryźli gryzły"},
      {"znaleźć", "8", "znalazłem znalazłam znalazłeś znalazłaś znalazł znalazła znalazło znaleźliśmy znalazłyśmy znaleźliście znalazłyście znaleźli znalazły"},
      {"wieźć", "8", "wiozłem wiozłam wiozłeś wiozłaś wiózł wiozła wiozło wieźliśmy wiozłyśmy wieźliście wiozłyście wieźli wiozły"},
      {"grząźć", "8", "grzązłem grzęzłam grzązłeś grzęzłaś grzązł grzęzła grzęzło grzęźliśmy grzęzłyśmy grzęźliście grzęzłyście grzęźli grzęzły"},
      {"oblec", "8", "obległem|oblekłem|oblokłem obległam|oblekłam|oblokłam obległeś|oblekłeś|oblokłeś obległaś|oblekłaś|oblokłaś obległ|oblekł|oblókł obległa|oblekła|oblokła obległo|oblekło|oblokło oblegliśmy|oblekliśmy|oblokliśmy obległyśmy|oblekłyśmy|oblokłyśmy oblegliście|oblekliście|oblokliście obległyście|oblekłyście|oblokłyście oblegli|oblekli|oblokli obległy|oblekły|oblokły"},
      {"ląc", "8", "lągłem|lęgłem lęgłam|lęgłam lągłeś|lęgłeś lęgłaś|lęgłaś lągł|lęgł lęgła|lęgła lęgło|lęgło lęgliśmy|lęgliśmy lęgłyśmy|lęgłyśmy lęgliście|lęgliście lęgłyście|lęgłyście lęgli|lęgli lęgły|lęgły"},
      {"przyoblec", "8", "przyoblokłem|przyoblekłem przyoblokłam|przyoblekłam przyoblokłeś|przyoblekłeś przyoblokłaś|przyoblekłaś przyoblókł|przyoblekł przyoblokła|przyoblekła przyoblokło|przyoblekło przyoblokliśmy|przyoblekliśmy przyoblokłyśmy|przyoblekłyśmy przyoblokliście|przyoblekliście przyoblokłyście|przyoblekłyście przyoblokli|przyoblekli przyoblokły|przyoblekły"},
      {"móc", "8", "mogłem mogłam mogłeś mogłaś mógł mogła mogło mogliśmy mogłyśmy mogliście mogłyście mogli mogły"},
      {"piec", "8", "piekłem piekłam piekłeś piekłaś piekł piekła piekło piekliśmy piekłyśmy piekliście piekłyście piekli piekły"},
      {"biec", "8", "biegłem biegłam biegłeś biegłaś biegł biegła biegło biegliśmy biegłyśmy biegliście biegłyście biegli biegły"},
      {"wlec", "8", "wlokłem wlokłam wlokłeś wlokłaś wlókł wlokła wlokło wlekliśmy wlokłyśmy wlekliście wlokłyście wlekli wlokły"},
      {"tłuc", "8", "tłukłem tłukłam tłukłeś tłukłaś tłukł tłukła tłukło tłukliśmy tłukłyśmy tłukliście tłukłyście tłukli tłukły"},
      {"strzyc", "8", "strzygłem strzygłam strzygłeś strzygłaś strzygł strzygła strzygło strzygliśmy strzygłyśmy strzygliście strzygłyście strzygli strzygły"},
      {"strzec", "8", "strzegłem strzegłam strzegłeś strzegłaś strzegł strzegła strzegło strzegliśmy strzegłyśmy strzegliście strzegłyście strzegli strzegły"},
      {"przysiąc", "8", "przysiągłem przysięgłam przysiągłeś przysięgłaś przysiągł przysięgła przysięgło przysięgliśmy przysięgłyśmy przysięgliście przysięgłyście przysięgli przysięgły"},
      {"być", "8", "byłem byłam byłeś byłaś był była było byliśmy byłyśmy byliście byłyście byli były"},
      {"czuć", "8", "czułem czułam czułeś czułaś czuł czuła czuło czuliśmy czułyśmy czuliście czułyście czuli czuły"},
      {"śmiać", "8", "śmiałem śmiałam śmiałeś śmiałaś śmiał śmiała śmiało śmialiśmy|śmieliśmy śmiałyśmy śmialiście|śmieliście śmiałyście śmiali|śmieli śmiały"},
      {"lać", "8", "lałem lałam lałeś lałaś lał lała lało laliśmy|leliśmy lałyśmy laliście|leliście lałyście lali|leli lały"},
      {"kaszlać", "8", "kaszlałem kaszlałam kaszlałeś kaszlałaś kaszlał kaszlała kaszlało kaszlaliśmy|kaszleliśmy kaszlałyśmy kaszlaliście|kaszleliście kaszlałyście kaszlali|kaszleli kaszlały"},
      {"pić", "8", "piłem piłam piłeś piłaś pił piła piło piliśmy piłyśmy piliście piłyście pili piły"},
      {"otworzyć", "8", "otworzyłem|otwarłem otworzyłam|otwarłam otworzyłeś|otwarłeś otworzyłaś|otwarłaś otworzył|otwarł otworzyła|otwarła otworzyło|otwarło otworzyliśmy|otwarliśmy otworzyłyśmy|otwarłyśmy otworzyliście|otwarliście otworzyłyście|otwarłyście otworzyli|otwarli otworzyły|otwarły"},
  };
  // This list fixes the meaning of every column in the table above, so inserting or moving a slot
  // means changing every row. The neuter i3n stands between the third person singular feminine and
  // the first person plural. As elsewhere, lemma and code are both needed in the message:
  // "zawrzeć" is tested as "8" with two variants, as "81" with "zawarł" and as "82" with
  // "zawrzał".
  for (const Case& c : cases)
    EXPECT_EQ(Show(Conjugate(c.lemma, c.code), {i1m, i1f, i2m, i2f, i3m, i3f, i3n, i4m, i4f, i5m, i5f, i6m, i6f}),
              c.forms)
        << c.lemma << " *" << c.code;
}

// The imperative singular and the first and second person plural.
TEST(PolishPastTense, ImperativeOfEveryPattern) {
  // The plural forms add -my and -cie to the singular, variant by variant: "gól|gol" gives
  // "gólmy|golmy" and "gólcie|golcie". The singular itself is the hard part. It may change its
  // vowel ("robić", "rób"), add -ij or -yj ("rwij", "trzyj"), or come from another verb
  // ("widzieć", "zobacz"). Where a changed and an unchanged stem end up alike, both stay, as in
  // "chodź|chodź". Aspect again separates verbs with one infinitive: "paść" gives "paś" with "8"
  // and "padnij" with "9".
  const Case cases[] = {
      {"robić", "8", "rób róbmy róbcie"},
      {"chodzić", "8", "chodź|chodź chodźmy|chodźmy chodźcie|chodźcie"},
      {"mówić", "8", "mów mówmy mówcie"},
      {"prosić", "8", "proś prośmy proście"},
      {"płacić", "8", "płać płaćmy płaćcie"},
      {"lubić", "8", "lub lubmy lubcie"},
      {"wozić", "8", "wóź|woź wóźmy|woźmy wóźcie|woźcie"},
      {"jeździć", "8", "jeźdź jeźdźmy jeźdźcie"},
      {"pozwolić", "8", "pozwól|pozwol pozwólmy|pozwolmy pozwólcie|pozwolcie"},
      {"golić", "8", "gól|gol gólmy|golmy gólcie|golcie"},
      {"modlić", "8", "módl módlmy módlcie"},
      {"mścić", "8", "mścij mścijmy mścijcie"},
      {"uspokoić", "8", "uspokój uspokójmy uspokójcie"},
      {"kleić", "8", "klej klejmy klejcie"},
      {"bać", "8", "bój bójmy bójcie"},
      {"stać", "8", "stój stójmy stójcie"},
      {"stać", "9", "stań stańmy stańcie"},
      {"spać", "8", "śpij śpijmy śpijcie"},
      {"pleć", "8", "piel|piel pielmy|pielmy pielcie|pielcie"},
      {"czernić", "8", "czernij|czerń czernijmy|czerńmy czernijcie|czerńcie"},
      {"dzwonić", "8", "dzwoń dzwońmy dzwońcie"},
      {"myśleć", "8", "myśl myślmy myślcie"},
      {"siedzieć", "8", "siedź siedźmy siedźcie"},
      {"lecieć", "8", "leć lećmy lećcie"},
      {"zapomnieć", "8", "zapomnij zapomnijmy zapomnijcie"},
      {"widzieć", "8", "zobacz zobaczmy zobaczcie"},
      {"woleć", "8", "wól|wol wólmy|wolmy wólcie|wolcie"},
      {"boleć", "8", "bol|bolej bolmy|bolejmy bolcie|bolejcie"},
      {"mieć", "8", "miej miejmy miejcie"},
      {"być", "8", "bądź bądźmy bądźcie"},
      {"rozumieć", "8", "rozumiej|rozum rozumiejmy|rozummy rozumiejcie|rozumcie"},
      {"umieć", "8", "umiej umiejmy umiejcie"},
      {"uczyć", "8", "ucz uczmy uczcie"},
      {"tworzyć", "8", "twórz twórzmy twórzcie"},
      {"położyć", "8", "połóż połóżmy połóżcie"},
      {"słyszeć", "8", "słysz słyszmy słyszcie"},
      {"obejrzeć", "8", "obejrzyj obejrzyjmy obejrzyjcie"},
      {"spojrzeć", "8", "spójrz|spojrzyj spójrzmy|spojrzyjmy spójrzcie|spojrzyjcie"},
      {"korzyć", "8", "kórz|korz kórzmy|korzmy kórzcie|korzcie"},
      {"pisać", "8", "pisz piszmy piszcie"},
      {"nieść", "8", "nieś nieśmy nieście"},
      {"iść", "8", "idź idźmy idźcie"},
      {"pójść", "9", "pójdź pójdźmy pójdźcie"},
      {"jeść", "8", "jedz jedzmy jedzcie"},
      {"wziąć", "9", "weź weźmy weźcie"},
      {"zacząć", "9", "zacznij zacznijmy zacznijcie"},
      {"ciągnąć", "8", "ciągnij ciągnijmy ciągnijcie"},
      {"minąć", "9", "miń mińmy mińcie"},
      {"kłamać", "8", "kłam kłammy kłamcie"},
      {"pić", "8", "pij pijmy pijcie"},
      {"żyć", "8", "żyj żyjmy żyjcie"},
      {"czuć", "8", "czuj czujmy czujcie"},
      {"pracować", "8", "pracuj pracujmy pracujcie"},
      {"dawać", "8", "dawaj dawajmy dawajcie"},
      {"wstawać", "8", "wstawaj wstawajmy wstawajcie"},
      {"zostać", "9", "zostań zostańmy zostańcie"},
      {"krajać", "8", "kraj|krajaj krajmy|krajajmy krajcie|krajajcie"},
      {"umrzeć", "9", "umrzyj umrzyjmy umrzyjcie"},
      {"trzeć", "8", "trzyj trzyjmy trzyjcie"},
      {"chcieć", "8", "chciej chciejmy chciejcie"},
      {"wrzeć", "8", "wrzyj|wrzyj wrzyjmy|wrzyjmy wrzyjcie|wrzyjcie"},
      {"zawrzeć", "8", "zawrzyj|zawrzyj zawrzyjmy|zawrzyjmy zawrzyjcie|zawrzyjcie"},
      {"pomóc", "9", "pomóż pomóżmy pomóżcie"},
      {"piec", "8", "piecz pieczmy pieczcie"},
      {"biec", "8", "biegnij biegnijmy biegnijcie"},
      {"strzec", "8", "strzeż strzeżmy strzeżcie"},
      {"kraść", "8", "kradnij kradnijmy kradnijcie"},
      {"rwać", "8", "rwij rwijmy rwijcie"},
      {"słać", "8", "ślij|ściel ślijmy|ścielmy ślijcie|ścielcie"},
      {"łgać", "8", "łżyj łżyjmy łżyjcie"},
      {"ssać", "8", "ssij ssijmy ssijcie"},
      {"żreć", "8", "żryj żryjmy żryjcie"},
      {"prząść", "8", "prządź prządźmy prządźcie"},
      {"trząść", "8", "trząś trząśmy trząście"},
      {"czytać", "8", "czytaj czytajmy czytajcie"},
      {"szeptać", "8", "szepcz|szepc szepczmy|szepcmy szepczcie|szepccie"},
      {"skamleć", "8", "skaml|skamlij skamlmy|skamlijmy skamlcie|skamlijcie"},
      {"kaszleć", "8", "kaszl|kaszlaj kaszlmy|kaszlajmy kaszlcie|kaszlajcie"},
      {"siać", "8", "siej siejmy siejcie"},
      {"śmiać", "8", "śmiej śmiejmy śmiejcie"},
      {"paść", "8", "paś paśmy paście"},
      {"paść", "9", "padnij padnijmy padnijcie"},
      {"wypaść", "8", "wypadnij|wypaś wypadnijmy|wypaśmy wypadnijcie|wypaście"},
      {"gryźć", "8", "gryź gryźmy gryźcie"},
      {"znaleźć", "9", "znajdź znajdźmy znajdźcie"},
      {"wieźć", "8", "wieź wieźmy wieźcie"},
      {"oblec", "8", "oblegnij|oblecz oblegnijmy|obleczmy oblegnijcie|obleczcie"},
      {"rzec", "9", "rzeknij|rzecz rzeknijmy|rzeczmy rzeknijcie|rzeczcie"},
      {"zaprząc", "9", "zaprzęgnij|zaprzęż zaprzęgnijmy|zaprzężmy zaprzęgnijcie|zaprzężcie"},
      {"rosnąć", "8", "rośnij rośnijmy rośnijcie"},
      {"zamarznąć", "9", "zamarznij zamarznijmy zamarznijcie"},
      {"pachnieć", "8", "pachnij pachnijmy pachnijcie"},
      {"istnieć", "8", "istniej istniejmy istniejcie"},
      {"zaśmierdzieć", "9", "zaśmierdź zaśmierdźmy zaśmierdźcie"},
      {"więzić", "8", "więź więźmy więźcie"},
      {"zasłonić", "9", "zasłoń zasłońmy zasłońcie"},
  };
  // Only the three forms that are single words are compared here. The other three slots of the
  // imperative hold phrases with "niech" and are checked with the compound forms in the last test.
  for (const Case& c : cases)
    EXPECT_EQ(Show(Conjugate(c.lemma, c.code), {iv2, iv4, iv5}), c.forms) << c.lemma << " *" << c.code;
}

// The participles, the verbal noun, the impersonal form and the -alny adjective:
// ppd ppa pp ppds rzeczodsl noto alny.
TEST(PolishPastTense, ParticiplesNounAndImpersonalForm) {
  // Within a row the forms hang together. "proszą" from the present reappears in "prosząc" and
  // "proszący", but "być" has "będąc" although its present is "są". The past decides ppds: "robił"
  // gives "robiwszy", while "niósł", with a consonant before the "ł", gives "niósłszy". A
  // participle in -ny or -ty goes with -no or -to, one in -ły with a phrase: "umarły" and "umarło
  // się". In this table the last column is filled just for infinitives in -ać, "czytać" giving
  // "czytalny".
  const Case cases[] = {
      {"robić", "8", "robiąc robiący robiony robiwszy robienie robiono -"},
      {"chodzić", "8", "chodząc chodzący chodzony chodziwszy chodzenie chodzono -"},
      {"mówić", "8", "mówiąc mówiący mówiony mówiwszy mówienie mówiono -"},
      {"prosić", "8", "prosząc proszący proszony prosiwszy proszenie proszono -"},
      {"płacić", "8", "płacąc płacący płacony płaciwszy płacenie płacono -"},
      {"lubić", "8", "lubiąc lubiący lubiany|lubiony lubiwszy lubienie lubiano|lubiono -"},
      {"wozić", "8", "wożąc wożący wożony woziwszy wożenie wożono -"},
      {"jeździć", "8", "jeżdżąc jeżdżący jeżdżony jeździwszy jeżdżenie jeżdżono -"},
      {"pozwolić", "8", "pozwoląc pozwolący pozwolony pozwoliwszy pozwolenie pozwolono -"},
      {"golić", "8", "goląc golący golony goliwszy golenie golono -"},
      {"modlić", "8", "modląc modlący modlony modliwszy modlenie modlono -"},
      {"mścić", "8", "mszcząc mszczący mszczony mściwszy mszczenie mszczono -"},
      {"uspokoić", "8", "uspokojąc uspokojący uspokojony uspokoiwszy uspokojenie uspokojono -"},
      {"kleić", "8", "klejąc klejący klejony kleiwszy klejenie klejono -"},
      {"stać", "8", "stojąc stojący stany stawszy stanie stano stalny"},
      {"stać", "9", "stanąc stanący stany stawszy stanie stano stalny"},
      {"spać", "8", "śpiąc śpiący spany spawszy spanie spano spalny"},
      {"pleć", "8", "pieląc|pieląc pielący|pielący pielony|pielony pełłszy|pieliwszy pielenie|pielenie pielono|pielono -"},
      {"czernić", "8", "czerniąc czerniący czerniony czerniwszy czernienie czerniono -"},
      {"dzwonić", "8", "dzwoniąc dzwoniący dzwoniony dzwoniwszy dzwonienie dzwoniono -"},
      {"myśleć", "8", "myśląc myślący myślany myślawszy myślenie myślano -"},
      {"siedzieć", "8", "siedząc siedzący siedziany siedziawszy siedzenie siedziano -"},
      {"lecieć", "8", "lecąc lecący leciany leciawszy lecenie leciano -"},
      {"zapomnieć", "8", "zapomnąc zapomnący zapomniany zapomniawszy zapomnienie zapomniano -"},
      {"widzieć", "8", "widząc widzący widziany widziawszy widzenie widziano -"},
      {"woleć", "8", "woląc wolący wolany wolawszy wolenie wolano -"},
      {"boleć", "8", "boląc|bolejąc bolący|bolejący bolany bolawszy bolenie bolano -"},
      {"mieć", "8", "mając mający miany miawszy mienie miano -"},
      {"być", "8", "będąc będący były bywszy bycie było się|byto -"},
      {"rozumieć", "8", "rozumiejąc rozumiejący rozumiany rozumiawszy rozumienie rozumiano -"},
      {"umieć", "8", "umiejąc umiejący umiany umiawszy umienie umiano -"},
      {"uczyć", "8", "ucząc uczący uczony uczywszy uczenie uczono -"},
      {"tworzyć", "8", "tworząc tworzący tworzony tworzywszy tworzenie tworzono -"},
      {"położyć", "8", "położąc położący położony położywszy położenie położono -"},
      {"słyszeć", "8", "słysząc słyszący słyszany słyszawszy słyszenie słyszano -"},
      {"obejrzeć", "8", "obejrząc obejrzący obejrzany obejrzawszy obejrzenie obejrzano -"},
      {"spojrzeć", "8", "spojrząc spojrzący spojrzany spojrzawszy spojrzenie spojrzano -"},
      {"korzyć", "8", "korząc korzący korzony korzywszy korzenie korzono -"},
      {"pisać", "8", "pisząc piszący pisany pisawszy pisanie pisano pisalny"},
      {"nieść", "8", "niosąc niosący niesiony niósłszy niesienie niesiono -"},
      {"iść", "8", "idąc idący chodzony szedłszy chodzenie chodzono -"},
      {"pójść", "9", "pójdąc pójdący poszły poszedłszy pójście poszło się -"},
      {"jeść", "8", "jedząc jedzący jedzony jadłszy jedzenie jedzono -"},
      {"wziąć", "9", "wezmąc wezmący wzięty wziąwszy wzięcie wzięto -"},
      {"zacząć", "9", "zacznąc zacznący zaczęty zacząwszy zaczęcie zaczęto -"},
      {"ciągnąć", "8", "ciągnąc ciągnący ciągnięty ciągnąwszy ciągnięcie ciągnięto -"},
      {"minąć", "9", "minąc minący minięty minąwszy minięcie minięto -"},
      {"kłamać", "8", "kłamiąc kłamiący kłamany kłamawszy kłamanie kłamano kłamalny"},
      {"pić", "8", "pijąc pijący pity piwszy picie pito -"},
      {"żyć", "8", "żyjąc żyjący żyty żywszy życie żyto -"},
      {"czuć", "8", "czując czujący czuty czuwszy czucie czuto -"},
      {"pracować", "8", "pracując pracujący pracowany pracowawszy pracowanie pracowano pracowalny"},
      {"dawać", "8", "dając dający dawany dawawszy dawanie dawano dawalny"},
      {"wstawać", "8", "wstając wstający wstawany wstawawszy wstawanie wstawano wstawalny"},
      {"zostać", "9", "zostanąc zostanący zostany zostawszy zostanie zostano zostalny"},
      {"krajać", "8", "krając|krajając krający|krajający krajany krajawszy krajanie krajano krajalny"},
      {"umrzeć", "9", "umrąc umrący umarły umarłszy umarcie umarło się -"},
      {"trzeć", "8", "trąc trący tarty tarłszy tarcie tarto -"},
      {"chcieć", "8", "chcąc chcący chciany chciawszy chcenie chciano -"},
      {"wrzeć", "8", "wrząc|wrąc wrzący|wrący wrzany wrzawszy wrzenie wrzano -"},
      {"zawrzeć", "8", "zawrząc|zawrąc zawrzący|zawrący zawarty zawarłszy|zawrzawszy zawarcie|zawrzenie zawarto -"},
      {"piec", "8", "piekąc piekący pieczony piekłszy pieczenie pieczono -"},
      {"biec", "8", "biegnąc biegnący biegnięty biegłszy biegnięcie biegnięto -"},
      {"strzec", "8", "strzegąc strzegący strzeżony strzegłszy strzeżenie strzeżono -"},
      {"kraść", "8", "kradnąc kradnący kradziony kradłszy kradzenie kradziono -"},
      {"rwać", "8", "rwąc rwący rwany rwawszy rwanie rwano rwalny"},
      {"słać", "8", "śląc|ścieląc ślący|ścielący słany sławszy słanie słano słalny"},
      {"łgać", "8", "łżąc łżący łgany łgawszy łganie łgano łgalny"},
      {"ssać", "8", "ssąc ssący ssany ssawszy ssanie ssano ssalny"},
      {"żreć", "8", "żrąc żrący żarty żarłszy żarcie żarto -"},
      {"prząść", "8", "przędąc przędący przędziony prządłszy przędzenie przędziono -"},
      {"trząść", "8", "trzęsąc trzęsący trzęsiony trząsłszy trzęsienie trzęsiono -"},
      {"czytać", "8", "czytając czytający czytany czytawszy czytanie czytano czytalny"},
      {"szeptać", "8", "szepcząc|szepcąc szepczący|szepcący szeptany szeptawszy szeptanie szeptano szeptalny"},
      {"skamleć", "8", "skamląc|skamląc skamlący|skamlący skamlany skamlawszy skamlanie skamlano -"},
      {"kaszleć", "8", "kaszląc kaszlący kaszlany kaszlawszy kaszlanie kaszlano -"},
      {"siać", "8", "siejąc siejący siany siawszy sianie siano sialny"},
      {"śmiać", "8", "śmiejąc śmiejący śmiany śmiawszy śmianie śmiano śmialny"},
      {"paść", "8", "pasąc pasący pasiony pasłszy pasienie pasiono -"},
      {"paść", "9", "padnąc padnący padły|padnięty padłszy padnięcie|padnięcie padło się|padnięto -"},
      {"wypaść", "8", "wypadnąc|wypasąc wypadnący|wypasący wypadły|wypasiony|wypadnięty wypadłszy|wypasłszy wypadnięcie|wypasienie|wypadnięcie wypadło się|wypasiono|wypadnięto -"},
      {"gryźć", "8", "gryząc gryzący gryziony gryzłszy gryzienie gryziono -"},
      {"znaleźć", "9", "znajdąc znajdący znaleziony znalazłszy znalezienie znaleziono -"},
      {"wieźć", "8", "wioząc wiozący wieziony wiózłszy wiezienie wieziono -"},
      {"oblec", "8", "oblegnąc|oblekąc oblegnący|oblekący oblężony|obleczony obległszy|oblekłszy|oblókłszy oblężenie|obleczenie oblężono|obleczono -"},
      {"rzec", "9", "rzeknąc|rzekąc rzeknący|rzekący rzeknięty|rzeczony rzekłszy|rzekłszy rzeknięcie|rzeczenie rzeknięto|rzeczono -"},
      {"zaprząc", "9", "zaprzęgnąc|zaprzęgąc zaprzęgnący|zaprzęgący zaprzęgnięty|zaprzężony zaprzągłszy|zaprzągłszy zaprzęgnięcie|zaprzężenie zaprzęgnięto|zaprzężono -"},
      {"rosnąć", "8", "rosnąc rosnący rosły|rośnięty rósłszy rośnięcie rosło się|rośnięto -"},
      {"zamarznąć", "9", "zamarznąc zamarznący zamarznięty|zamarzły zamarzłszy|zamarznąwszy zamarznięcie zamarznięto|zamarzło się -"},
      {"pachnieć", "8", "pachnąc pachnący pachniały pachniawszy pachnienie pachniało się -"},
      {"istnieć", "8", "istniejąc istniejący istniały istniawszy istnienie istniało się -"},
      {"zaśmierdzieć", "9", "zaśmierdząc zaśmierdzący zaśmierdziany|zaśmierdziały zaśmierdziawszy zaśmierdzenie zaśmierdziano|zaśmierdziało się -"},
      {"więzić", "8", "więżąc więżący więziony więziwszy więzienie więziono -"},
      {"zasłonić", "9", "zasłoniąc zasłoniący zasłonięty|zasłoniony zasłoniwszy zasłonięcie|zasłonienie zasłonięto|zasłoniono -"},
  };
  // Seven slots, but the expected text may have more than seven words, because "było się|byto" is
  // a single slot with a blank inside. Variants line up across the slots by number: for "wypaść"
  // the third is "wypadnięty", "wypadnięcie" and "wypadnięto", which is why "wypadnięcie" is
  // listed as both its first and its third noun.
  for (const Case& c : cases)
    EXPECT_EQ(Show(Conjugate(c.lemma, c.code), {ppd, ppa, pp, ppds, rzeczodsl, noto, alny}), c.forms)
        << c.lemma << " *" << c.code;
}

// Checks three flags that Show cannot express. A slot that merely has text does not tell whether
// the impersonal form is required, and "umrzeć" is the row that separates the two: the form exists
// but is not required.
TEST(PolishPastTense, NotoAndAlnyFacts) {
  // A type of its own, because the expected values are flags and not text. The three flags are
  // filled by position and have the same type, so swapping two of them in a row compiles without
  // complaint; keep the order exists, required, adjective.
  struct FactCase {
    std::string_view lemma;
    bool notoExists, notoRequired, alnyExists;
  };
  // In these rows the impersonal form is required where there is a form in -no or -to: "czytano",
  // "robiono" and the "byto" of "być". "umrzeć" has only the phrase with "się", so its second flag
  // is false. "komputer" is not a verb and must leave all three false, which also shows that no
  // flag is set merely because the builders ran.
  const FactCase cases[] = {
      {"czytać", true, true, true},   // czytano, czytalny
      {"robić", true, true, false},   // robiono
      {"umrzeć", true, false, false},  // umarło się
      {"być", true, true, false},      // było się, byto
      {"komputer", false, false, false},
  };
  // No code is stored in the rows, since every lemma here is conjugated with "8"; the lemma is
  // then enough to identify a failure.
  for (const FactCase& c : cases) {
    // Conjugated once and held, since three separate flags are read from the same result.
    VerbForms forms = Conjugate(c.lemma, "8");
    // The flags are compared one by one, so a failure names the flag that is wrong instead of
    // reporting only that the row differs.
    EXPECT_EQ(forms.notoExists, c.notoExists) << c.lemma;
    EXPECT_EQ(forms.notoRequired, c.notoRequired) << c.lemma;
    EXPECT_EQ(forms.alnyExists, c.alnyExists) << c.lemma;
  }
}

// Follows one verb of each kind through the compound forms: "robić" is imperfective, "zrobić"
// perfective, and "być" goes its own way. The expected strings contain many blanks inside forms,
// so count slots by the conjunction or auxiliary and not by words.
TEST(PolishPastTense, AbyFormsFutureAndConditional) {
  // The code "8" is what gives this verb a compound future; with a code starting with "9" the
  // future checks on it below could not hold.
  VerbForms robic = Conjugate("robić", "8");
  // The personal ending moves from the verb to the conjunction: "robiłem" becomes "abym robił",
  // and "robiliśmy" becomes "abyśmy robili". The verb is left in its third person form, which
  // agrees only in gender and number, and the third person has plain "aby". Blanks at the ends of
  // the joined literals separate slots and must not be lost when the lines are wrapped again.
  EXPECT_EQ(Show(robic, {pt1m, pt1f, pt2m, pt2f, pt3m, pt3f, pt3n, pt4m, pt4f, pt5m, pt5f, pt6m, pt6f}),
            "abym robił abym robiła abyś robił abyś robiła aby robił aby robiła aby robiło abyśmy robili "
            "abyśmy robiły abyście robili abyście robiły aby robili aby robiły");
  // Built on the third person past with "by" and then the ending: "robił" gives "robił" + "by" +
  // "m", and "robili" gives "robili" + "by" + "śmy". Starting from the first person form instead
  // would leave two personal endings in one word.
  EXPECT_EQ(Show(robic, {cn1m, cn1f, cn2m, cn2f, cn3m, cn3f, cn3n, cn4m, cn4f, cn5m, cn5f, cn6m, cn6f}),
            "robiłbym robiłabym robiłbyś robiłabyś robiłby robiłaby robiłoby robilibyśmy robiłybyśmy "
            "robilibyście robiłybyście robiliby robiłyby");
  // These three persons have no imperative word of their own and use "niech" before the present
  // form, so they change whenever the present does: "robię" gives "niech robię" and "robią" gives
  // "niech robią".
  EXPECT_EQ(Show(robic, {iv1, iv3, iv6}), "niech robię niech robi niech robią");
  // An imperfective verb: "będę" with the infinitive, and with the past forms.
  const std::string f1to6 = Show(robic, {f1, f2, f3, f4, f5, f6});
  // Only the auxiliary changes with the person, and the infinitive stays the same, so these slots
  // carry no gender. The gendered future has its own slots, checked next.
  EXPECT_EQ(f1to6, "będę robić będziesz robić będzie robić będziemy robić będziecie robić będą robić");
  // A sample of the thirteen gendered slots, chosen to include masculine, feminine and neuter as
  // well as singular and plural. The auxiliary shows the person and the past form shows gender and
  // number: "będziemy" goes with "robili", "będą" in the feminine with "robiły".
  EXPECT_EQ(Show(robic, {f1m, f1f, f3n, f4m, f6f}), "będę robił będę robiła będzie robiło będziemy robili będą robiły");

  // A perfective verb: the future is the present, every variant.
  VerbForms zrobic = Conjugate("zrobić", "9");
  // Comparing two results of Show covers all variants and marks of the six persons at once,
  // without repeating the forms. On its own it would also pass if both sides were empty, since two
  // rows of dashes are equal.
  EXPECT_EQ(Show(zrobic, {f1, f2, f3, f4, f5, f6}), Show(zrobic, {p1, p2, p3, p4, p5, p6}));
  // Closes the gap left by the comparison above by naming real forms at both ends of the range, so
  // two empty tenses cannot pass.
  EXPECT_EQ(Show(zrobic, {f1, f6}), "zrobię zrobią");
  // A perfective verb has no "będę" future, so the gendered slots must stay empty. A form here
  // would mean that the aspect taken from the code was ignored.
  EXPECT_EQ(Show(zrobic, {f1m}), "-");
  // Chosen because its present has two variants, which "zrobić" cannot test. With a single
  // variant, a future that copied only the first one would look correct.
  VerbForms wypasc = Conjugate("wypaść", "9");
  // Both variants must arrive, in the order of the present. This differs from the compound future,
  // which for "marznąć" takes the first past form only and gives "będzie marzł".
  EXPECT_EQ(Show(wypasc, {f1}), "wypadnę|wypasę");

  // The code marks it as imperfective, yet neither rule above fits: its future is neither "będę"
  // with an infinitive nor a copy of the present "jestem".
  VerbForms byc = Conjugate("być", "8");
  // Simple forms, the same words that serve as the auxiliary for "robić". Treating this verb like
  // other imperfective ones would give "będę być".
  EXPECT_EQ(Show(byc, {f1, f2, f3, f4, f5, f6}), "będę będziesz będzie będziemy będziecie będą");
  // The gendered compound future is empty here as it is for a perfective verb, although the reason
  // is different: this verb has the simple future despite its imperfective code.
  EXPECT_EQ(Show(byc, {f1m}), "-");
  // "niech" takes the future forms here. Taking the present, as "robić" does, would give "niech
  // jestem" and "niech są".
  EXPECT_EQ(Show(byc, {iv1, iv3, iv6}), "niech będę niech będzie niech będą");
  // The past forms that the compound future and the "aby" forms take: variant 1 only.
  EXPECT_EQ(Show(Conjugate("marznąć", "8"), {f3m, pt3m}), "będzie marzł aby marzł|aby marznął");
}

}  // namespace
}  // namespace vrk
