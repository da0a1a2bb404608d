// TfrmSU, the user-dictionary editor: the headwords of the current user
// dictionary of one direction, the meanings of the selected one with their
// part of speech and text profiles, and the commands to add, rename and
// delete headwords, to add, edit and delete meanings, to add many entries
// at once from typed definitions (the quick mode), and to export and import
// the dictionary. Opened by the viewer's add-word command and by the
// translator, not modal, always on top.
//
// The rows and commands are the model's (translator/model/
// user_dictionary_editor_model.h); the entry dialog, the input box and the
// export dialog are found by name when first needed (they are made later
// at start-up). Every change of the dictionary comes back through the
// viewer as Refresh. GUI thread only.
#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

#include "translator/model/user_dictionary_editor_model.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;

namespace vrk {

class TfrmSU final : public QWidget {
  Q_OBJECT

 public:
  // Finds another window of the program by its name; null when there is none.
  using WindowFinder = std::function<QObject*(std::string_view name)>;

  explicit TfrmSU(WindowFinder findWindow = {});

  // The standard mode for a direction, refreshed and shown.
  void ShowForDirection(int pair);
  void SetDirection(int pair);
  // The rows again from the dictionary (only with a direction).
  void Refresh();
  void WyswietlSlowa();
  void WyswietlZnaczenia();

  UserDictionaryEditorModel& Model() { return model_; }

 private:
  void BuildStandardPanel();
  void BuildQuickPanel();
  void LoadDirections();
  void StoreGeometry();
  void ApplyTexts();
  void ApplyDirectionFonts();
  // The widgets from the model.
  void ShowHeadwords();
  void ShowMeanings();
  void ShowMeaningSelection();
  void SetQuickMode(bool quick);

  // The commands.
  void AddHeadword();
  void DeleteHeadword();
  void RenameHeadword();
  void AddTranslation();
  void DeleteTranslation();
  void EditTranslation();
  void QuickAdd();
  void ExportOrImport(bool import);

  UserDictionaryEditorModel model_;
  WindowFinder findWindow_;
  bool guard_ = false;  // the lists are being filled
  QLabel* lblSlownik_ = nullptr;
  QComboBox* cmbDirection_ = nullptr;
  QWidget* pnlDodajStandard_ = nullptr;
  QSplitter* splSlownik_ = nullptr;
  QListWidget* lsbSlownik_ = nullptr;
  QTreeWidget* lsvZnaczenia_ = nullptr;
  QLabel* lblProfile_ = nullptr;
  QPlainTextEdit* memProfile_ = nullptr;
  QPushButton* btnDodaj_ = nullptr;
  QPushButton* btnUsun_ = nullptr;
  QPushButton* btnZmien_ = nullptr;
  QPushButton* btnDodajZnaczenie_ = nullptr;
  QPushButton* btnUsunZnaczenie_ = nullptr;
  QPushButton* btnEdytujZnaczenie_ = nullptr;
  QPushButton* btnDodawanieSzybkie_ = nullptr;
  QPushButton* btnEksport_ = nullptr;
  QPushButton* btnImport_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
  QWidget* pnlDodajSzybko_ = nullptr;
  QLabel* lblSzybko1_ = nullptr;
  QLabel* lblSzybko2_ = nullptr;
  QPlainTextEdit* memDodajSzybko_ = nullptr;
  QPushButton* btnDodajSzybko_ = nullptr;
  QPushButton* btnDodawanieStandardowe_ = nullptr;
  QPushButton* btnZamknijSzybko_ = nullptr;
};

}  // namespace vrk
