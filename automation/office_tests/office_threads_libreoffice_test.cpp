// The Office jobs against LibreOffice itself, run headless with a profile
// of its own: a Writer document sentence by sentence with its paragraph
// marks and language, a Calc selection cell by cell, an Impress
// presentation shape by shape (skipped with the reason where LibreOffice or
// one of its parts is not installed).
#include <QTest>
#include <cstdlib>
#include <memory>

#include "automation/controller/comm_control.h"
#include "automation/controller/host_documents.h"
#include "automation/controller/varnak_comm_lumo.h"
#include "automation/tests/comvik_test_support.h"
#include "platform/hosts/libreoffice_host.h"
#include "platform/hosts/tests/headless_office.h"

using namespace vrk;

// Each case builds a document through the office fixture, translates it once and reads it back by
// its URL. The office process and the hosts are made once in initTestCase and shared by the cases.
class OfficeThreadsLibreOfficeTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::HeadlessOffice> office_;
  // Only the office member is filled, so kinds 1 and 5 would find no document here.
  CommHosts hosts_;

  // An error is only logged; the result still goes back, and the case then fails at its own
  // comparison.
  nlohmann::json Fixture(const std::string& command, const nlohmann::json& arguments) {
    nlohmann::json result = office_->Fixture(command, arguments);
    if (result.contains("error")) qWarning("office fixture: %s", result.dump().c_str());
    return result;
  }

  // A new controller and object for each call keep job state from passing between cases. The
  // direction stays at its initial 1, English to Polish.
  void Translate(const std::string& url, int kind, int selection) {
    testing::RecordingWindows windows;
    TVarnakCommControl control(windows);
    TVarnakCommLumo object(control);
    object.Translate(FindHostDocument(hosts_, kind, url), kind, selection);
  }

 private slots:
  void initTestCase() {
    // A skip inside initTestCase makes Qt Test skip every case of the class.
    if (const std::string missing = testing::OfficeMissingReason(); !missing.empty()) QSKIP(missing.c_str());
    testing::StartDokvikTestProgram();
    office_ = std::make_unique<testing::HeadlessOffice>("automation");
    // The text is compared exactly: this one reason skips the run, while other failures fail it in
    // the check below.
    if (office_->Failure() == "LibreOffice Writer is not installed") QSKIP("LibreOffice Writer is not installed");
    QVERIFY2(office_->Failure().empty(), office_->Failure().c_str());
    ::setenv(kOfficePipeVariable, office_->Pipe().c_str(), 1);
    // The pipe variable is set before the host is made, so it is in place for the host's first
    // connection.
    hosts_.office = std::make_shared<LibreOfficeHost>();
  }

  void aWriterDocumentIsTranslatedWithItsParagraphsAndLanguage() {
    const std::string url =
        Fixture("writer", {{"url", office_->Url("letter.odt")}, {"paragraphs", {"The big dog. A red cat.", "The house."}}})
            .value("url", "");
    Translate(url, kJobWord, 0);
    const nlohmann::json result = Fixture("paragraphs", {{"url", url}});
    // The first paragraph holds two sentences, so this covers the step from one sentence to the
    // next. Still getting two paragraphs shows that the paragraph marks survived the replacement.
    QCOMPARE(result["paragraphs"].get<std::vector<std::string>>(),
             (std::vector<std::string>{"Ten duży pies. Jeden czerwony kot.", "Ten dom."}));
    QCOMPARE(result["languages"].get<std::vector<std::string>>(), (std::vector<std::string>{"pl", "pl"}));
  }

  void aCalcSelectionIsTranslatedCellByCell() {
    if (!office_->HasCalc()) QSKIP("LibreOffice Calc is not installed");
    // Cells are given as row, column and text, so "house" is in A2. The selection A1:B2 covers
    // four cells, with B2 empty, and leaves out "red" in A3, which must come back untranslated.
    const std::string url = Fixture("calc", {{"url", office_->Url("sheet.ods")},
                                             {"cells", {{1, 1, "dog"}, {1, 2, "cat"}, {2, 1, "house"}, {3, 1, "red"}}},
                                             {"select", "A1:B2"}})
                                .value("url", "");
    Translate(url, kJobExcel, 1);
    const nlohmann::json result = Fixture("cells", {{"url", url}, {"range", "A1:B3"}});
    QCOMPARE(result["rows"].get<std::vector<std::vector<std::string>>>(),
             (std::vector<std::vector<std::string>>{{"pies", "kot"}, {"dom", ""}, {"red", ""}}));
  }

  void anImpressPresentationIsTranslatedShapeByShape() {
    if (!office_->HasImpress()) QSKIP("LibreOffice Impress is not installed");
    // The slides hold 2, 0 and 1 shapes, so the walk has three items. For the third, the shape
    // index runs past slide 1, passes over the empty slide 2 and lands on shape 1 of slide 3.
    const nlohmann::json slides = {{{{"text", "The dog."}}, {{"picture", true}}}, nlohmann::json::array(),
                                   {{{"text", "A red cat."}}}};
    const std::string url =
        Fixture("impress", {{"url", office_->Url("slides.odp")}, {"slides", slides}, {"current", 1}}).value("url", "");
    Translate(url, kJobPowerPoint, 0);
    const nlohmann::json result = Fixture("shapes", {{"url", url}});
    // The JSON indexes count from 0, unlike the host's slides and shapes, so [2][0] is the only
    // shape of the third slide.
    QCOMPARE(result["slides"][0][0].get<std::string>(), std::string("Ten pies."));
    QCOMPARE(result["slides"][2][0].get<std::string>(), std::string("Jeden czerwony kot."));
  }
};

QTEST_MAIN(OfficeThreadsLibreOfficeTest)
#include "office_threads_libreoffice_test.moc"
