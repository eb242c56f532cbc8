#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>

#include "core/data/data_file.h"
#include "desktop/widgets/window.h"

namespace varnoka {

// The data files a load offers, in the "label|pattern" form of the file dialogs.
QString DataFileFilter();

// The data-entry window: the pupil types values, one per line, and saves them as a data file, or
// opens a data file to mend it and saves it back in the encoding and with the line ends it had. Its
// controls are named after their members without the trailing underscore ("data_memo").
class DataEntryWindow : public SecondaryWindow {
 public:
  DataEntryWindow();

  // Asks for a data file and shows its text, once text typed since the last save is saved or given up.
  void OpenData();
  // A handler of the file just saved, given its path.
  using SavedFileHandler = std::function<void(const QString& path)>;

  // Shows the text of the file at `path` with the cursor at the start of line `line` (1-based), once
  // text typed since the last save is saved or given up; false when the pupil keeps that text. A file
  // that cannot be read raises, and the text shown stays. After the next 「保存」 of this text,
  // `load_saved` gets the saved file (a load that failed at the line tries it again).
  bool OpenFileAtLine(const QString& path, std::size_t line, SavedFileHandler load_saved = {});

  // Saves the text and hides the window, then hands the file to the handler OpenFileAtLine was given;
  // the window stays when the save is cancelled or fails.
  void SaveData();
  void Cancel();
  void ShowSpreadsheetHint();

  // Whether the window may close with the program: asks first when it holds text typed since the
  // last save, and saves it when the pupil says so. False when the pupil cancels or the save fails.
  bool MayClose();

 private:
  void CreateControls();
  void ConnectCommands();

  // Saves the text unless the pupil goes back or cancels; true once it is saved. A failed write raises.
  bool Save();
  // When lines will not load, asks whether to save the text as it is.
  bool MaySaveAsTyped(const std::string& text);
  // The file the save dialog confirms, asked again while the pupil will not replace the file chosen;
  // nothing when the pupil cancels.
  std::optional<QString> ChooseFileToWrite();
  // Whether the file at `path` may be written: no file there yet, the file the text was opened from, or
  // a file the pupil agrees to replace (also one the window saved before: the text may be another
  // class's now).
  bool MayReplace(const QString& path);

  void ShowFile(const QString& path, std::size_t line);

  QPlainTextEdit* data_memo_;
  QPushButton* open_button_;
  QPushButton* save_button_;
  QPlainTextEdit* instructions_memo_;
  QPushButton* cancel_button_;
  QPushButton* spreadsheet_hint_button_;

  // Text typed or pasted since the last save.
  bool unsaved_ = false;

  // The save dialog offers the file name last confirmed in it.
  QString save_dialog_file_name_;
  // The encoding and line end of the file opened last, which its save keeps; Shift-JIS and CR LF for
  // typed data.
  FileEncoding encoding_ = FileEncoding::kShiftJis;
  LineEnd line_end_ = LineEnd::kCrLf;
  // The file the text came from; empty for typed data, which is always saved in Shift-JIS.
  QString opened_path_;
  SavedFileHandler load_saved_;
};

}  // namespace varnoka
