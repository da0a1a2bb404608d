// The web-page translator's window, offscreen, over the test browser host
// and the page set: the window list as the rows show it, the selection after
// a window closes, translating the selected page and the state while it
// runs, the direction buttons, and the driver commands.
#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <set>
#include <sstream>

#include "engine/foundations/desktop_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "platform/hosts/test_hosts/test_browser_host.h"
#include "shared-ui/gui_wait.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "webpages/main_window_internet.h"
#include "webpages/model/netvik_startup.h"
#include "webpages/model/testing/page_set.h"
#include "webpages/model/window_list.h"
#include "webpages/netvik_application.h"

using namespace vrk;

namespace {

QString Interface(int number) {
  return QString::fromStdU16String(GetInterfaceTextW(Settings().JezykInterfejsu, number, false));
}

// The direction the translation test expects without choosing one; init puts it into the settings
// before the window is made.
const int kEnglishPolish = LanguagesToPair(kLangEnglish, kLangPolish);

// A window list that the window takes over while the test keeps a view.
class SharedWindows final : public BrowserWindows {
 public:
  explicit SharedWindows(std::shared_ptr<TestBrowserWindows> windows) : windows_(std::move(windows)) {}
  int Count() override { return windows_->Count(); }
  std::shared_ptr<HostObject> Item(int index) override { return windows_->Item(index); }
  // Passes the handler on to the shared list, so a page the test adds or removes there reaches the
  // window as a change event.
  std::unique_ptr<HostEventConnection> OnChange(std::function<void()> handler) override {
    return windows_->OnChange(std::move(handler));
  }

 private:
  std::shared_ptr<TestBrowserWindows> windows_;
};

}  // namespace

// Each test works on its own set of objects: init builds the page set, the scripted host, an empty
// window list and the main window, and cleanup takes the window, list and page set down. Tests
// change the browser from outside through windows_ and then look at the window's widgets, or at
// the page itself.
class MainWindowInternetTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing_support::PageSet> set_;
  // Shared by the window list, the browsers and their documents, so one FailCall here can make a
  // named call fail in whichever of them makes it.
  std::shared_ptr<TestHostScript> script_;
  std::shared_ptr<TestBrowserWindows> windows_;
  std::unique_ptr<TfrmMainInternet> window_;

  // Adds a browser window showing the page and returns the document, so that a test can read the
  // body after a translation.
  std::shared_ptr<TestHtmlDocument> AddPage(const std::u16string& name, const std::u16string& url,
                                            const std::u16string& body) {
    auto page = TestHtmlDocument::Create(script_, name, body);
    windows_->Add(std::make_shared<TestBrowser>(script_, name, url, page));
    return page;
  }
  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < window_->lsvMain->topLevelItemCount(); ++i)
      rows << window_->lsvMain->topLevelItem(i)->text(0) + u'|' + window_->lsvMain->topLevelItem(i)->text(1);
    return rows;
  }
  // Gives -1 without a selection, the same value RowAfterRefresh takes for no remembered row.
  int SelectedRow() const {
    const auto selected = window_->lsvMain->selectedItems();
    return selected.isEmpty() ? -1 : window_->lsvMain->indexOfTopLevelItem(selected.front());
  }

 private slots:
  // Needed before any translation: the HTML engine works in a thread of its own while the main
  // thread goes on processing messages.
  void initTestCase() {
    InstallThreadSynchronizer(std::make_shared<QtThreadSynchronizer>());
    InstallMessagePump(std::make_shared<QtMessagePump>());
  }

  void init() {
    std::string error;
    // The temporary directory carries the test function's name, so tests do not share their files.
    set_ = std::make_unique<testing_support::PageSet>(
        std::filesystem::path(VRK_FIXTURES) / ".." / ".." / "model" / "tests" / "fixtures" / "page_set",
        std::filesystem::path(VRK_TEST_TMP) / QTest::currentTestFunction(), error);
    QVERIFY2(set_->Loaded(), error.c_str());
    Settings().TranslatorPair = static_cast<std::uint8_t>(kEnglishPolish);
    script_ = std::make_shared<TestHostScript>();
    windows_ = std::make_shared<TestBrowserWindows>(script_);
    window_ = std::make_unique<TfrmMainInternet>();
    // Set before a test shows the window, so that the list it fills comes from the test host and
    // not from a real browser.
    window_->MakeBrowserWindows = [this] { return std::make_unique<SharedWindows>(windows_); };
  }

  void cleanup() {
    // The window goes first, while the window list and the page set it works with still exist.
    window_.reset();
    windows_.reset();
    set_.reset();
  }

  void theListShowsTheBrowsersWithTheirAddressesAndFollowsTheWindows() {
    window_->show();
    QVERIFY(Rows().isEmpty());
    QVERIFY(!window_->Action("actTlumacz")->isEnabled());
    AddPage(u"One", u"file:///C:/My%20Pages/a.htm", u"<p>dog</p>");
    windows_->Add(std::make_shared<HostObject>());  // not a browser: no row
    AddPage(u"Two", u"file:///b.htm", u"<p>cat</p>");
    AddPage(u"Three", u"file:///c.htm", u"<p>cat</p>");
    // Nothing here asked for a refresh, so the rows must have come through the change events.
    // "%20" appears as a blank, and the plain object has left no gap between One and Two.
    QCOMPARE(Rows(), QStringList({"One|file:///C:/My Pages/a.htm", "Two|file:///b.htm", "Three|file:///c.htm"}));
    // Nothing was selected while the list was empty, so the first row is taken.
    QCOMPARE(SelectedRow(), 0);
    QVERIFY(window_->Action("actTlumacz")->isEnabled());
    // The last row selected, then its window closed: the selection moves to
    // the last row left.
    window_->lsvMain->clearSelection();
    window_->lsvMain->topLevelItem(2)->setSelected(true);
    // Remove counts windows, not rows: One is 0, the plain object 1, Two 2 and Three 3, although
    // Three is shown in row 2.
    windows_->Remove(3);
    QCOMPARE(Rows().size(), 2);
    // Row 2 was remembered and two rows are left, so the selection becomes 1.
    QCOMPARE(SelectedRow(), 1);
    // Row 1 belongs to window 2, so this fails if the row number is used as the window's index.
    QCOMPARE(window_->RowBrowser(1)->LocationName(), u"Two");
    // A failing list shows what could be read.
    script_->FailCall("Browser.LocationURL", HostErrorKind::kCallFailed, 1);
    window_->RefreshWindowList();
    // One's address was read and Two's failed, so ReadBrowserRows returns the single row it had by
    // then. The plain object between them is never asked for an address.
    QCOMPARE(Rows(), QStringList({"One|file:///C:/My Pages/a.htm"}));
  }

  void translateTranslatesTheSelectedPageAndIsStopWhileItRuns() {
    AddPage(u"One", u"file:///a.htm", u"<p>dog</p>");
    auto page = AddPage(u"Two", u"file:///b.htm", u"<p>black cat</p>");
    window_->show();
    window_->lsvMain->clearSelection();
    window_->lsvMain->topLevelItem(1)->setSelected(true);
    QStringList during;
    // Runs in the middle of the translation, the only time the stop state can be seen; the values
    // are collected here and compared after the run.
    window_->Translator().OnProgressRange = [&](int, int, int) {
      during << window_->Action("actTlumacz")->text()
             << QString::number(window_->Action("actTlumacz")->property("imageIndex").toInt())
             << QString::number(window_->lsvMain->isEnabled()) << QString::number(window_->Action("actRefresh")->isEnabled());
      // The direction does not change while a page is translated.
      window_->SetDirection(ReversePair(kEnglishPolish));
    };
    window_->Action("actTlumacz")->trigger();
    // Stop caption, stop image, list disabled, refresh disabled. Each range event adds four
    // entries, so exactly four also means that the event came once.
    QCOMPARE(during, QStringList({Interface(111), "1", "0", "0"}));
    // The selected row's page has changed, and trigger returned only after the translation was
    // done, so no wait is needed.
    QCOMPARE(QString::fromStdU16String(page->BodyHtml()), QStringLiteral("<p>czarny kot</p>"));
    // Still the old direction, although the progress handler asked for the reverse one during the
    // run.
    QCOMPARE(window_->Direction(), kEnglishPolish);
    QCOMPARE(window_->Action("actTlumacz")->text(), Interface(163));
    QCOMPARE(window_->Action("actTlumacz")->property("imageIndex").toInt(), PairImageIndex(kEnglishPolish, false));
    QVERIFY(window_->lsvMain->isEnabled());
    // The bar stays at the end of the translator's 0 to 1000 range.
    QCOMPARE(window_->prbPostep->value(), 1000);
  }

  void theDirectionButtonsChooseTheDefaultPairAndItsReverse() {
    const int pair = AppConst().DefaultPair;
    // The reverse direction comes first, so that the later click on the other button has something
    // to change.
    window_->btnKierunek2->click();
    QCOMPARE(window_->Direction(), ReversePair(pair));
    QVERIFY(window_->btnKierunek2->isChecked());
    QVERIFY(!window_->btnKierunek1->isChecked());
    window_->btnKierunek1->click();
    QCOMPARE(window_->Direction(), pair);
    QVERIFY(window_->btnKierunek1->isChecked());
  }

  // The direction buttons show the edition's languages, the translate
  // action its direction's pair; every image the tables name is in the list.
  void theImagesFollowTheEditionAndTheDirection() {
    QCOMPARE(window_->btnKierunek1->defaultAction()->property("imageIndex").toInt(),
             LanguageImageIndex(EditionFirstLanguage()));
    QVERIFY(!window_->btnKierunek1->icon().isNull());
    QVERIFY(!window_->btnKierunek2->icon().isNull());
    const int pair = AppConst().DefaultPair;
    // The default pair comes last, which leaves the window in its usual direction.
    for (const int direction : {ReversePair(pair), pair}) {
      window_->SetDirection(direction);
      QCOMPARE(window_->Action("actTlumacz")->property("imageIndex").toInt(), PairImageIndex(direction, false));
      QVERIFY(!window_->Action("actTlumacz")->icon().isNull());
    }
    // Starts with the two images that the loops below cannot yield: 1 for stop, and 12, which
    // neither the pair table nor the language switch names.
    std::set<int> named = {PairImageIndex(0, true), 12};
    for (int source = 0; source < 16; ++source) {
      named.insert(LanguageImageIndex(source));
      // Sixteen numbers on each side without the equal ones make 240 pairs; those without an image
      // add only -1.
      for (int target = 0; target < 16; ++target)
        if (source != target) named.insert(PairImageIndex(LanguagesToPair(source, target), false));
    }
    // -1 stands for "no image" and has no picture to check.
    named.erase(-1);
    for (const int index : named) QVERIFY2(!NetvikImage(index).pixmap(24, 24).isNull(), std::to_string(index).c_str());
    // The numbers outside the named set: none, the gap between 1 and 6, and the one after the last
    // image, 27.
    for (const int index : {-1, 2, 3, 4, 5, 28}) QVERIFY2(NetvikImage(index).isNull(), std::to_string(index).c_str());
  }

  void theDriverListsTranslatesAndPrintsAPage() {
    AddPage(u"One", u"file:///a%20b.htm", u"<p>dog</p>");
    auto page = AddPage(u"Two", u"file:///b.htm", u"<p>black cat</p>");
    // Parses and runs one command as the program would, over the same windows each time, so a page
    // translated by one command is still translated for the next. Both strings are replaced on
    // every call.
    const auto run = [this](std::vector<std::string> arguments, std::string& out, std::string& errors) {
      std::ostringstream output, messages;
      SharedWindows windows(windows_);
      const int code = RunNetvikDriver(ParseNetvikCommandLine(arguments), windows, output, messages);
      out = output.str();
      errors = messages.str();
      return code;
    };
    std::string out, errors;
    QCOMPARE(run({"--list"}, out, errors), 0);
    QCOMPARE(QString::fromStdString(out), QString::fromUtf8("One\tfile:///a b.htm\nTwo\tfile:///b.htm\n"));
    QCOMPARE(run({"--translate", "1", "--pair", "enpl"}, out, errors), 0);
    QCOMPARE(QString::fromStdU16String(page->BodyHtml()), QStringLiteral("<p>czarny kot</p>"));
    QCOMPARE(run({"--html", "1"}, out, errors), 0);
    QCOMPARE(QString::fromStdString(out), QString::fromUtf8("<p>czarny kot</p>"));
    // Two pages give rows 0 and 1, so 2 is the first row that does not exist.
    QCOMPARE(run({"--translate", "2"}, out, errors), 1);
    QVERIFY(!errors.empty());
    // A browser that does not answer.
    script_->FailCall("HtmlDocument.Title", HostErrorKind::kClosed);
    // The rows are read without the document's title, so row 0 is found; the title call before the
    // run then fails, and the HostError becomes a message and exit code 1.
    QCOMPARE(run({"--translate", "0"}, out, errors), 1);
    QVERIFY(QString::fromStdString(errors).contains(QStringLiteral("netvik:")));
  }
};

QTEST_MAIN(MainWindowInternetTest)
#include "main_window_internet_test.moc"
