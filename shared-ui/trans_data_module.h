// TdmTrans: the program's common file, print and font dialogs, made once at
// start-up, so that every window uses the same dialogs with the same
// remembered folders. The translator and the document translator link it.
//
// A file dialog here is its settings and what its last use chose; each
// Execute sets up a QFileDialog for that one use. Titles and filters come
// from the interface texts (filters in the texts' form "desc|mask|...",
// converted to Qt's name filters by QtNameFilters) and are set again
// whenever the interface language changes. The save dialog of documents
// (dlgPlikZapisz) takes the default extension of the save format whose
// filter the user picks. GUI thread only.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

namespace vrk {

// One common open or save dialog.
class TransFileDialog {
 public:
  enum class Kind { Open, Save };
  struct Options {
    bool fileMustExist = false;    // open: only an existing file is taken
    bool overwritePrompt = false;  // save: asks before replacing a file
  };

  TransFileDialog(Kind kind, Options options);

  Kind DialogKind() const { return kind_; }
  const Options& DialogOptions() const { return options_; }

  QString Title;
  // "desc|mask|desc|mask", masks separated by ";".
  QString Filter;
  // Added (without the dot) to a typed name that has no extension.
  QString DefaultExt;
  // The filter shown first, counted from 1; after Execute, the one chosen.
  int FilterIndex = 1;
  // The folder the dialog opens in: the folder of the last file chosen.
  QString InitialDir;
  // In: the name proposed; out: the file chosen (absolute).
  QString FileName;
  // Called when the user picks another filter, FilterIndex already set.
  std::function<void(TransFileDialog&)> OnTypeChange;

  // Shows the dialog over `parent`; true when a file was chosen (FileName,
  // FilterIndex and InitialDir then tell which), false when cancelled.
  bool Execute(QWidget* parent);

 private:
  Kind kind_;
  Options options_;
};

// The print dialog: the printer and the pages of one print.
class TransPrintDialog {
 public:
  bool Execute(QPrinter& printer, QWidget* parent);
};

// The printer set-up: paper, orientation and margins of the printer.
class TransPrinterSetupDialog {
 public:
  bool Execute(QPrinter& printer, QWidget* parent);
};

// The font dialog: Font in, the chosen font out.
class TransFontDialog {
 public:
  QFont Font;
  bool Execute(QWidget* parent);
};

class TdmTrans final : public QObject {
  Q_OBJECT

 public:
  explicit TdmTrans(QObject* parent = nullptr);

  // Titles and filters in the interface language.
  void ApplyTexts();

  TransFileDialog dlgWorkplaceOpen;
  TransFileDialog dlgWorkplaceSave;
  TransFileDialog dlgPlikOtworz;
  TransFileDialog dlgPlikZapisz;
  TransFileDialog dlgImport;  // filter set by the caller (the import converters)
  TransFileDialog dlgEksport;  // filter set by the caller (the export converters)
  TransFileDialog dlgSlownikImport;
  TransFileDialog dlgSlownikEksport;
  TransPrintDialog dlgPlikDrukuj;
  TransPrinterSetupDialog dlgUstawieniaDrukarki;
  TransFontDialog dlgNarzedziaCzcionka;
};

}  // namespace vrk
