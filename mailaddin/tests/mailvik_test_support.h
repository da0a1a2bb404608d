// What the mail add-in's tests share: the engine over the document
// translator's small English-Polish test dictionary, the program's Qt
// services and windows, and the add-in made as the program makes it.
#pragma once

#include <QProgressBar>
#include <memory>

#include "automation/comvik_windows.h"
#include "automation/tests/comvik_test_support.h"
#include "mailaddin/addin/oe_control.h"
#include "mailaddin/addin/varnak_mailvik_class.h"
#include "shared-ui/program_services.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/question_box.h"

namespace vrk::testing {

// A message body of `count` lines "<p>The big dog.</p>".
inline std::u16string LongBody(int count) {
  std::u16string body;
  for (int i = 0; i < count; ++i) body += u"<p>The big dog.</p>\n";
  return body;
}

// The add-in's objects; made after StartDokvikTestProgram, freed before the
// test program ends (the workers' calls go through the services).
struct MailAddin {
  QtProgramServices services;
  ComvikWindows windows;
  TVarnakOEControl control{windows};
  TVarnakMailvikClass addin{control, "/opt/mailvik"};

  ~MailAddin() { services.Synchronizer().Shutdown(); }

  // A translation's worker runs and has reported progress (the bar keeps
  // the last run's end until the new run sets its range).
  bool Translating() const {
    const TfrmPytanie* box = windows.QuestionBox();
    if (!control.Busy() || !box || !box->isVisible()) return false;
    const QProgressBar& bar = *box->prbPostep;
    return bar.value() > 1 && bar.value() < bar.maximum();
  }
};

}  // namespace vrk::testing
