/*
 * Checks the window in which values are typed, saved, opened and mended, by scripting the answers
 * to its dialogs and comparing the files it writes byte for byte. A test queues its answers in
 * ScriptedDialogs, triggers the action that raises the dialogs, then looks at the recorded
 * messages, the save requests and the file. Most tests share a fixture with its own folder,
 * dialogs and window. The mending and round trip tests build the whole Windows set instead, so
 * that what the entry window saves is loaded by the main window. One test uses the real message
 * boxes, and one forks child processes to see how a file size limit ends a write.
 */
#include "desktop/data/data_entry_window.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <csignal>

#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "desktop/widgets/command.h"
#include "core/text/errors.h"
#include "desktop/widgets/text_file_writer.h"
#include "desktop/widgets/window.h"
#include "support/file_bytes.h"
#include "support/scripted_dialogs.h"
#include "support/window_controls.h"

namespace varnoka {
namespace {

// The box the pupil types the values in.
QPlainTextEdit& Memo(const DataEntryWindow& window) { return Control<QPlainTextEdit>(window, "data_memo"); }

// An ASSERT here leaves only this helper: the test is marked as failed but runs on. The file is
// emptied on opening and closed when `file` goes out of scope, so its bytes are written out by the
// time the helper returns.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// The members are built in this order and destroyed in reverse: the scripted dialogs stand before
// the window is made and outlast it, and the folder is removed last. Each test gets a fresh set.
class DataEntryWindowTest : public ::testing::Test {
 protected:
  QString PathOf(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  // Types `text`, presses "保存" as the pupil does (errors go to the error box) and confirms `path`.
  void SaveAs(const QString& text, const QString& path) {
    Memo(window_).setPlainText(text);
    // The answer must be queued before the click, which runs the save through to its end.
    // Questions about wrong lines or an existing file are not answered here; a test that expects
    // them queues those answers before it calls this.
    dialogs_.AnswerSave(path);
    Control<QPushButton>(window_, "save_button").click();
  }

  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  DataEntryWindow window_;
};

// A line break typed becomes CR LF and nothing is added after the last line: "1\n2" gives 4 bytes,
// "1\n2\n" gives 6.
TEST_F(DataEntryWindowTest, WritesTheLinesAsTypedJoinedByCrLfInShiftJis) {
  struct Case {
    const char* what;
    QString typed;
    QByteArray bytes;
    bool not_numbers = false;  // saved after the pupil confirms
  };
  // Wide enough to wrap in the box, so a save that went by screen lines would put line ends into
  // it. As a number it is about 7.8e299, still within the range of a double, and no question about
  // it is expected.
  const QString long_line(300, '7');
  // A first line without digits passes as a header, and a fullwidth １ passes as a number, so the
  // Japanese case asks nothing about its lines. The emoji is two UTF-16 units but becomes a single
  // "?", and "2😀" is no number, so that case has a question to confirm first.
  const Case cases[] = {
      {"empty box", "", ""},
      {"1 Enter 2", "1\n2", "1\r\n2"},
      {"Enter after the last value", "1\n2\n", "1\r\n2\r\n"},
      {"blank line between values", "1\n\n3", "1\r\n\r\n3"},
      {"spaces and words kept", " 1.5 \nabc\n-", " 1.5 \r\nabc\r\n-", true},
      {"line wrapped on screen only", long_line, long_line.toLatin1()},
      {"Japanese header in Shift-JIS", QStringLiteral("日本\n\n１"), "\x93\xfa\x96\x7b\r\n\r\n\x82\x50"},
      {"character outside the code page", QStringLiteral("1\n2😀"), "1\r\n2?", true},
  };
  const QString path = PathOf("values.dat");
  // The messages are not cleared between the cases, so this is a running total: eight overwrite
  // questions and two about wrong lines make 10 at the end.
  int questions = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is there in each round, and the overwrite question comes each time: having saved to
    // a path before does not spare the pupil the question, unlike having opened it. The old
    // content is longer than all but the 300-digit case, so bytes left over from it would show.
    WriteBytes(path, "an older and longer file that the save replaces");
    // A save that succeeds hides the window, so it has to be shown again for the check below to
    // mean anything.
    window_.show();
    if (c.not_numbers) {
      dialogs_.AnswerQuestion(0);
      ++questions;
    }
    dialogs_.AnswerQuestion(0);  // 上書き
    ++questions;
    SaveAs(c.typed, path);
    EXPECT_EQ(ReadBytes(path), c.bytes);
    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(dialogs_.messages().size(), questions);
  }
}

TEST_F(DataEntryWindowTest, LinesThatWillNotLoadAreListedBeforeSaving) {
  const QString path = PathOf("values.dat");
  window_.show();
  // Answers are button indexes: 1 is 戻る, which is also the default button. The check comes before
  // the save dialog, so going back leaves no save request.
  dialogs_.AnswerQuestion(1);
  Memo(window_).setPlainText(QStringLiteral("身長\n1\nabc\n\n-\n3"));
  Control<QPushButton>(window_, "save_button").click();
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  const Message& question = dialogs_.messages()[0];
  EXPECT_EQ(question.text,
            QStringLiteral("3 行目「abc」は数ではありません。\n5 行目「-」は数ではありません。\n"
                           "このまま保存しますか？"));
  EXPECT_EQ(question.buttons, QStringList({"保存", "戻る"}));
  EXPECT_EQ(question.default_button, 1);
  EXPECT_TRUE(dialogs_.save_requests().empty());
  EXPECT_TRUE(window_.isVisible());

  dialogs_.AnswerQuestion(0);
  // The second round saves the text as it stood after going back. The path does not exist yet, so
  // confirming the wrong lines is the only question.
  SaveAs(Memo(window_).toPlainText(), path);
  EXPECT_EQ(ReadBytes(path), "\x90\x67\x92\xB7\r\n1\r\nabc\r\n\r\n-\r\n3");
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(DataEntryWindowTest, ALongListEndsWithTheCountOfTheOtherLines) {
  QString typed = "1";
  for (int i = 0; i < 12; ++i) typed += "\nx";
  dialogs_.AnswerQuestion(1);
  Memo(window_).setPlainText(typed);
  window_.SaveData();
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_TRUE(dialogs_.messages()[0].text.endsWith(
      QStringLiteral("11 行目「x」は数ではありません。\nほかに 2 行あります。\nこのまま保存しますか？")));
}

// A first line with a digit is a value mistyped, not a header, and values typed without Enter are one
// line that is no number.
TEST_F(DataEntryWindowTest, MistypedFirstLinesAndRunTogetherValuesAreListed) {
  // The first two cases hold the letter O among the digits. The third shows that fullwidth digits
  // count as digits too, so the line is not taken for a header, and that the message quotes the
  // line as typed.
  const std::pair<QString, QString> cases[] = {
      {"15O\n152.3\n148.1", QStringLiteral("1 行目「15O」は数ではありません。\n")},
      {"152.3148.115O160.2", QStringLiteral("1 行目「152.3148.115O160.2」は数ではありません。\n")},
      {QStringLiteral("１５Ｏ\n152.3"), QStringLiteral("1 行目「１５Ｏ」は数ではありません。\n")},
  };
  for (const auto& [typed, listed] : cases) {
    dialogs_.ClearMessages();
    dialogs_.AnswerQuestion(1);  // 戻る
    Memo(window_).setPlainText(typed);
    window_.SaveData();
    ASSERT_EQ(dialogs_.messages().size(), 1u) << typed.toStdString();
    EXPECT_EQ(dialogs_.messages()[0].text, listed + QStringLiteral("このまま保存しますか？"));
  }
  EXPECT_TRUE(dialogs_.save_requests().empty());
}

// Saving over a file that exists asks first, unless it is the file the text was opened from; 戻る (also
// Enter and Esc) goes back to the save dialog.
TEST_F(DataEntryWindowTest, ReplacingAFileTheWindowDidNotOpenAsksFirst) {
  const QString existing = PathOf("class_a.dat");
  const QString other = PathOf("class_b.dat");
  WriteBytes(existing, "1\r\n2");
  // One save may open the save dialog several times, so it takes a list of answers, used in order;
  // std::nullopt is Cancel.
  const auto save = [&](const QString& text, std::initializer_list<std::optional<QString>> answers) {
    for (const std::optional<QString>& answer : answers) dialogs_.AnswerSave(answer);
    Memo(window_).setPlainText(text);
    window_.SaveData();
  };
  dialogs_.AnswerQuestion(1);  // 戻る, then Cancel in the save dialog
  // The dialog gives the existing path, the question is answered with 戻る, and the dialog opens a
  // second time and is cancelled: one question but two save requests. The second request suggests
  // the path just turned down.
  save("7", {existing, std::nullopt});
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  const Message& question = dialogs_.messages()[0];
  EXPECT_EQ(question.text, QStringLiteral("「class_a.dat」はもうあります。上書きしますか？"));
  EXPECT_EQ(question.buttons, QStringList({"上書き", "戻る"}));
  EXPECT_EQ(question.default_button, 1);
  EXPECT_EQ(dialogs_.save_requests().back().suggested_path, existing);
  EXPECT_EQ(ReadBytes(existing), "1\r\n2");

  dialogs_.AnswerQuestion(1);  // 戻る, then another name
  save("7", {existing, other});
  EXPECT_EQ(ReadBytes(existing), "1\r\n2");
  EXPECT_EQ(ReadBytes(other), "7");

  dialogs_.AnswerQuestion(0);  // 上書き
  save("8", {existing});
  EXPECT_EQ(ReadBytes(existing), "8");

  dialogs_.ClearMessages();
  // The text was saved a moment ago, so opening asks nothing about it, and the empty message list
  // at the end covers both the opening and the save.
  dialogs_.AnswerOpen(other);
  window_.OpenData();
  save("9", {other});  // the file it opened is saved back without a question
  EXPECT_EQ(ReadBytes(other), "9");
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(DataEntryWindowTest, PastedLinesEndingInCrLfAreWrittenWithOneLineEndEach) {
  // A pasted CR LF has to count as one line break. Were CR and LF taken as a break each, the file
  // would hold a blank line after every value.
  Memo(window_).insertPlainText(QStringLiteral("10\r\n20\r\n"));
  dialogs_.AnswerSave(PathOf("pasted.dat"));
  window_.SaveData();
  EXPECT_EQ(ReadBytes(PathOf("pasted.dat")), "10\r\n20\r\n");
}

TEST_F(DataEntryWindowTest, SaveDialogAsksForDatFilesAndOffersTheNameLastConfirmed) {
  const QString first = PathOf("first.dat");
  SaveAs("1", first);
  dialogs_.AnswerSave(std::nullopt);
  window_.SaveData();
  SaveAs("2", PathOf("second.dat"));

  const auto& requests = dialogs_.save_requests();
  ASSERT_EQ(requests.size(), 3u);
  for (const auto& request : requests) {
    EXPECT_EQ(request.filter, QStringLiteral("dataファイル|*.dat"));
    EXPECT_EQ(request.default_suffix, QStringLiteral("dat"));
  }
  // The suggestion follows the last confirmed save: nothing at first, then first.dat, and still
  // first.dat in the third request because the second was cancelled.
  EXPECT_EQ(requests[0].suggested_path, QString());
  EXPECT_EQ(requests[1].suggested_path, first);
  EXPECT_EQ(requests[2].suggested_path, first);
}

// Cancelling the save dialog gives up just the save, while Cancel on the window hides it. Both
// keep the text and neither writes a file.
TEST_F(DataEntryWindowTest, CancelInTheSaveDialogKeepsTheWindowOpenAndCancelHidesIt) {
  Memo(window_).setPlainText("5\n6");
  window_.show();
  dialogs_.AnswerSave(std::nullopt);
  window_.SaveData();
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(Memo(window_).toPlainText(), "5\n6");
  window_.Cancel();
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(Memo(window_).toPlainText(), "5\n6");
  EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

TEST_F(DataEntryWindowTest, FileThatCannotBeCreatedIsReportedAndTheWindowStaysOpen) {
  WriteBytes(PathOf("plain_file"), "x");
  ASSERT_TRUE(QDir(folder_.path()).mkdir("folder"));
  // The first two paths fail for different reasons, a folder that is missing and a plain file
  // standing where a folder should be, but the pupil reads the same message.
  const std::pair<QString, QString> cases[] = {
      {PathOf("missing_folder/values.dat"), QStringLiteral("指定されたパスが見つかりません")},
      {PathOf("plain_file/values.dat"), QStringLiteral("指定されたパスが見つかりません")},
      {PathOf("folder"), QStringLiteral("同じ名前のフォルダーがあります")},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path.toStdString());
    dialogs_.ClearMessages();
    window_.show();
    SaveAs("1\n2", path);
    // The error is the sole message. A folder of the chosen name is thus reported at once, without
    // the overwrite question that an existing file gets.
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    const Message& box = dialogs_.messages()[0];
    EXPECT_EQ(box.kind, MessageKind::Error);
    EXPECT_EQ(box.text, QStringLiteral("ファイル \"%1\" を作成できません。%2。").arg(path, reason));
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(Memo(window_).toPlainText(), "1\n2");
  }
}

TEST_F(DataEntryWindowTest, ReadOnlyFileIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  const QString path = PathOf("locked.dat");
  WriteBytes(path, "1");
  // The folder itself stays writable, and on POSIX systems that is enough to rename a new file
  // over a read-only one. A writer that works by renaming therefore has to respect the permission
  // of the old file for this test to pass.
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  dialogs_.AnswerQuestion(0);  // 上書き
  SaveAs("2", path);
  ASSERT_EQ(dialogs_.messages().size(), 2u);
  EXPECT_EQ(dialogs_.messages()[1].text,
            QStringLiteral("ファイル \"%1\" を作成できません。アクセスが拒否されました。").arg(path));
  EXPECT_EQ(ReadBytes(path), "1");
}

// A file size limit makes the write fail part way, as a full disk does; it fails for root as well.
class FileSizeLimit {
 public:
  // Lowers just the soft limit. The hard limit is kept, because an unprivileged process could not
  // raise it again, and the destructor has to restore the old value. The limit holds for every
  // file the process writes, so keep the object's scope small.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    const rlimit limit{bytes, old_limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_limit_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_limit_{};
};

// Past the limit the system ends the process with SIGXFSZ unless the program ignores the signal, as
// main does first of all; a child process shows both.
TEST(FileSizeSignalTest, WritingPastTheLimitFailsInsteadOfEndingTheProgram) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath("big.dat");
  for (const bool ignored : {false, true}) {
    // The default action of the signal ends the whole process, so each case runs in a child and
    // the parent judges it by its exit status.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // An ignored signal stays ignored across fork, and another test in this program ignores it
      // for the whole process. Without this reset the outcome would depend on the order of the
      // tests.
      std::signal(SIGXFSZ, SIG_DFL);
      if (ignored) IgnoreFileSizeSignal();
      FileSizeLimit limit(4096);
      try {
        // Writes 65536 bytes against a limit of 4096. With the signal ignored, the system call
        // fails with an error instead, which is expected here as an InOutError.
        WriteFileReplacing(path, std::string(64 * 1024, '7'));
      } catch (const InOutError& error) {
        // The exit codes tell the outcomes apart: 0 for the expected message, 2 for another
        // message, 3 for a write that did not fail. _exit skips destructors and exit handlers, so
        // the child neither removes the folder the parent still uses nor flushes output buffers
        // copied from it.
        _exit(std::string_view(error.what()) == "ファイルが大きすぎます" ? 0 : 2);
      }
      _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (ignored) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    }
  }
}

TEST_F(DataEntryWindowTest, FailedWriteLeavesThePreviousFileWhole) {
  const QString path = PathOf("values.dat");
  WriteBytes(path, "1\r\n2\r\n3");
  // 32768 lines of 5 bytes each, once CR LF is written, make 163840 bytes, well past the limit of
  // 65536 set below.
  const QString text = QString("123\n").repeated(32 * 1024);
  window_.show();
  // Must come before the save, or passing the limit would end the test program. It stays in force
  // for the tests that run later in this process.
  IgnoreFileSizeSignal();
  dialogs_.AnswerQuestion(0);  // 上書き
  {
    // The inner block lifts the limit again before the checks, so that it bears on the save alone.
    FileSizeLimit limit(64 * 1024);
    SaveAs(text, path);
  }
  ASSERT_EQ(dialogs_.messages().size(), 2u);
  EXPECT_EQ(dialogs_.messages()[1].text, QStringLiteral("ファイルが大きすぎます。"));
  EXPECT_EQ(ReadBytes(path), "1\r\n2\r\n3");
  // The listing must show the old file and no part-written one beside it.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"values.dat"});
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(Memo(window_).toPlainText(), text);
}

TEST_F(DataEntryWindowTest, MayCloseAsksOnlyForTextTypedSinceTheLastSave) {
  EXPECT_TRUE(window_.MayClose());
  SaveAs("1\n2", PathOf("saved.dat"));
  EXPECT_TRUE(window_.MayClose());
  // Clearing the box changes the text after the save, but an empty box has nothing to lose, so
  // closing still asks nothing.
  Memo(window_).clear();
  EXPECT_TRUE(window_.MayClose());
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(DataEntryWindowTest, MayCloseSavesDiscardsOrCancelsAsThePupilAnswers) {
  // The values are the indexes of the buttons in the question, in the order checked below, so they
  // can be passed on as answers.
  enum Button { kSave, kDiscard, kCancel };
  const struct {
    const char* what;
    Button answer;
    std::optional<QString> save_as;
    bool may_close;
    bool error_box;
  } cases[] = {
      {"save", kSave, PathOf("closing.dat"), true, false},
      {"save cancelled", kSave, std::nullopt, false, false},
      {"save failed", kSave, PathOf("missing_folder/closing.dat"), false, true},
      {"don't save", kDiscard, {}, true, false},
      {"cancel or the close box", kCancel, {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs_.ClearMessages();
    // Setting the text marks it as unsaved again, even though the first case has already saved
    // these same lines: the question does not depend on comparing the text with the file.
    Memo(window_).setPlainText("3\n4");
    dialogs_.AnswerQuestion(c.answer);
    // Only 保存 leads on to a save dialog, so only then is there an answer to queue for it.
    if (c.answer == kSave) dialogs_.AnswerSave(c.save_as);
    // Closing goes ahead after a completed save or a discard. A cancelled or failed save holds the
    // window back, so that the text is not lost.
    EXPECT_EQ(window_.MayClose(), c.may_close);
    ASSERT_EQ(dialogs_.messages().size(), c.error_box ? 2u : 1u);
    const Message& question = dialogs_.messages()[0];
    EXPECT_EQ(question.text, QStringLiteral("入力したデータが保存されていません。保存しますか？"));
    EXPECT_EQ(question.buttons, QStringList({"保存", "保存しない", "キャンセル"}));
    if (c.error_box) {
      EXPECT_EQ(dialogs_.messages()[1].kind, MessageKind::Error);
    }
  }
  EXPECT_EQ(ReadBytes(PathOf("closing.dat")), "3\r\n4");
}

// At the program's window font every caption and each instruction line fits its control whole.
TEST_F(DataEntryWindowTest, TitledDataEntryWithTheWindowFontAndEveryTextWhole) {
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("データの作成"));
  EXPECT_EQ(window_.font(), WindowFont());
  for (const QPushButton* button :
       {&Control<QPushButton>(window_, "open_button"), &Control<QPushButton>(window_, "save_button"),
        &Control<QPushButton>(window_, "cancel_button"),
        &Control<QPushButton>(window_, "spreadsheet_hint_button")}) {
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_EQ(button->font(), WindowFont());
    // The size hint is the room a button asks for its caption in this font; a button smaller than
    // that would cut the caption off.
    EXPECT_LE(button->sizeHint().width(), button->width());
    EXPECT_LE(button->sizeHint().height(), button->height());
  }
  const QPlainTextEdit* instructions = &Control<QPlainTextEdit>(window_, "instructions_memo");
  const QFontMetrics metrics(instructions->font());
  const QStringList lines = instructions->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 2);
  // The document margin and the frame each take their width on both sides. With a margin of 4 and
  // a frame of 1, for instance, 10 pixels are lost to the text.
  const int margins = 2 * (instructions->document()->documentMargin() + instructions->frameWidth());
  for (const QString& line : lines)
    EXPECT_LE(metrics.horizontalAdvance(line) + margins, instructions->width());
  // Both lines must be visible together, since a disabled box cannot be scrolled by the pupil.
  EXPECT_LE(2 * metrics.lineSpacing() + margins, instructions->height());
  EXPECT_FALSE(instructions->isEnabled());  // read only, but black, not the grey of a disabled box
  EXPECT_EQ(instructions->palette().color(QPalette::Disabled, QPalette::Text),
            instructions->palette().color(QPalette::Active, QPalette::Text));
}

TEST_F(DataEntryWindowTest, HintButtonShowsThePlainSpreadsheetBox) {
  window_.ShowSpreadsheetHint();
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  const Message& box = dialogs_.messages()[0];
  EXPECT_EQ(box.kind, MessageKind::Plain);
  EXPECT_EQ(box.title, QStringLiteral("Excelデータの活用"));
  EXPECT_EQ(box.text,
            QStringLiteral("データがすでにExcelファイルに入っている場合には，Excelの縦1列をコピーして，"
                           "入力部分に貼り付けることでデータを作成できます。"));
  EXPECT_EQ(box.buttons, QStringList{"OK"});
}

// With the program's own boxes, Enter and Esc in the check before saving both go back: no save
// dialog opens and the text stays. Any other dialog is closed and counted, so a fault cannot hang.
TEST(DataCheckBoxTest, EnterAndEscGoBackWithoutSaving) {
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    DataEntryWindow window;
    Memo(window).setPlainText("1\nabc");
    window.show();
    int boxes = 0;
    int other_dialogs = 0;
    QTimer presser;
    // SaveData does not return while its modal box is open, so the key has to come from a timer
    // that fires inside the box's own event loop. The timer is therefore started before the call.
    QObject::connect(&presser, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      if (!qobject_cast<QMessageBox*>(modal)) {
        ++other_dialogs;
        modal->close();
        return;
      }
      ++boxes;
      // Sent straight to the box rather than to whichever control has the focus, so the box's own
      // handling of Enter and Esc is what gets tested.
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(modal, &press);
    });
    presser.start(20);
    window.SaveData();
    presser.stop();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(other_dialogs, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Memo(window).toPlainText(), "1\nabc");
  }
}

// A class's file in Shift-JIS with a typo on line 23: the failed load offers to mend it, the window
// opens at that line, and once mended and saved the file loads at once.
TEST(DataEntryMendingTest, FailedLoadOpensTheBadLineAndTheMendedFileLoads) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath("heights.dat");
  QByteArray bytes = "\x90\x67\x92\xB7(cm)\r\n";  // 身長(cm)
  for (int line = 2; line <= 30; ++line)
    bytes += line == 23 ? "15O.5\r\n" : QByteArray::number(140 + line) + "\r\n";
  WriteBytes(path, bytes);
  ScriptedDialogs dialogs;
  Windows windows;

  dialogs.AnswerOpen(path);
  dialogs.AnswerQuestion(0);
  // This load is meant to fail, so it goes through RunCommand; loads meant to succeed are called
  // directly.
  RunCommand(&windows.Main(), [&] { windows.Main().LoadDataFile(); });
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("23 行目の「15O.5」は数ではありません。"));
  EXPECT_EQ(dialogs.messages()[0].buttons, QStringList({"データの作成で直す", "OK"}));
  DataEntryWindow& entry = windows.DataEntry();
  ASSERT_TRUE(entry.isVisible());
  QPlainTextEdit& memo = Memo(entry);
  EXPECT_TRUE(memo.toPlainText().startsWith(QStringLiteral("身長(cm)\n142\n")));
  QTextCursor cursor = memo.textCursor();
  EXPECT_EQ(cursor.blockNumber(), 22);
  EXPECT_EQ(cursor.positionInBlock(), 0);
  EXPECT_EQ(cursor.block().text(), "15O.5");

  // Selects from the cursor at the start of the line to its end, so that the text inserted next
  // replaces the whole line.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText("150.5");
  dialogs.AnswerSave(path);
  entry.SaveData();
  EXPECT_EQ(dialogs.save_requests().back().suggested_path, path);
  EXPECT_FALSE(entry.isVisible());
  QByteArray mended = bytes;
  mended.replace("15O.5", "150.5");
  EXPECT_EQ(ReadBytes(path), mended);

  // Still just the message of the failed load: saving over the opened file asked nothing, and the
  // load that followed the save raised nothing.
  EXPECT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(Control<QLineEdit>(windows.Main(), "file_name_edit").text(), "heights.dat");
  EXPECT_EQ(Control<QLineEdit>(windows.Main(), "data_count_edit").text(), "29");
  EXPECT_EQ(windows.Main().Session().First().values.Values()[21], 150.5);
}

// A compared set's file with LF line ends and a value mistyped: mended, it keeps its LF and loads
// as the compared set; saved with a line still wrong, the load fails again and offers the mend anew.
TEST(DataEntryMendingTest, MendedComparedFileKeepsItsLineEndsAndLoadsAsTheComparison) {
  QTemporaryDir folder;
  const QString first = QDir(folder.path()).filePath("class_1.dat");
  const QString second = QDir(folder.path()).filePath("class_2.dat");
  WriteBytes(first, "7.5\n8.1\n");
  WriteBytes(second, "7.9\n8.O\n");
  ScriptedDialogs dialogs;
  Windows windows;
  MainWindow& main = windows.Main();
  dialogs.AnswerOpen(first);
  main.LoadDataFile();
  dialogs.AnswerOpen(second);
  dialogs.AnswerQuestion(0);  // データの作成で直す
  RunCommand(&main, [&] { main.LoadComparisonFile(); });
  DataEntryWindow& entry = windows.DataEntry();
  ASSERT_TRUE(entry.isVisible());

  Memo(entry).setPlainText("7.9\n8.O\n");        // still wrong: saved all the same
  // Answers are used in the order the dialogs come: the check of the lines, the save dialog, then
  // the question of the load that fails again. No overwrite question comes between them, as this
  // is the file the window opened.
  dialogs.AnswerQuestion(0);                     // 保存
  dialogs.AnswerSave(second);
  dialogs.AnswerQuestion(0);  // データの作成で直す, again
  entry.SaveData();
  EXPECT_TRUE(entry.isVisible());
  EXPECT_FALSE(main.Session().Compared());

  Memo(entry).setPlainText("7.9\n8.0\n");
  dialogs.AnswerSave(second);
  entry.SaveData();
  // LF line ends are kept here, whereas text that was never opened from a file is written with CR
  // LF.
  EXPECT_EQ(ReadBytes(second), "7.9\n8.0\n");
  ASSERT_TRUE(main.Session().Compared());
  // The set is named after its file without the suffix. Mending the compared set leaves the first
  // one in place.
  EXPECT_EQ(main.Session().Compared()->name, "class_2");
  EXPECT_EQ(main.Session().Compared()->values.Count(), 2u);
  EXPECT_EQ(main.Session().First().name, "class_1");
}

TEST_F(DataEntryWindowTest, OpensAFileAsItIsAndSavesItBackInItsEncoding) {
  const QString path = PathOf("from_a_spreadsheet.txt");
  // The length is given because UTF-16 puts zero bytes between these characters, and a plain C
  // string would end at the first of them.
  const QByteArray utf16(
      "\xFF\xFE\xAB\x8E\x0D\x00\x0A\x00"
      "1\x00\x0D\x00\x0A\x00"
      "x\x00",
      16);  // 身, 1, x
  WriteBytes(path, utf16);
  window_.show();
  dialogs_.AnswerOpen(path);
  Control<QPushButton>(window_, "open_button").click();
  EXPECT_EQ(dialogs_.open_filters(), std::vector<QString>{DataFileFilter()});
  EXPECT_EQ(Memo(window_).toPlainText(), QStringLiteral("身\n1\nx"));
  EXPECT_TRUE(window_.MayClose());  // nothing typed yet

  Memo(window_).setPlainText(QStringLiteral("身\n1\n2"));
  dialogs_.AnswerSave(path);
  Control<QPushButton>(window_, "save_button").click();
  EXPECT_EQ(dialogs_.save_requests().back().suggested_path, path);
  QByteArray saved = utf16;
  // The byte order mark takes 2 bytes, and 身 and 1 with their line ends 6 each, so the "x" stands
  // at 2 + 6 + 6 = 14. Everything else must come back unchanged.
  saved[14] = '2';
  EXPECT_EQ(ReadBytes(path), saved);
  EXPECT_TRUE(dialogs_.messages().empty());
}

// A character Shift-JIS lacks, typed into an opened Shift-JIS file, saves the file in UTF-8 and says so.
TEST_F(DataEntryWindowTest, OpenedShiftJisFileTakesUtf8ForACharacterItCannotHold) {
  const QString path = PathOf("heights.dat");
  WriteBytes(path, "\x90\x67\x92\xB7\r\n150");  // 身長
  dialogs_.AnswerOpen(path);
  window_.OpenData();
  // The first line has no digit and so still passes as a header, which leaves the note about UTF-8
  // as the one message. Text not opened from a file behaves differently: there the emoji is
  // written as "?" in Shift-JIS.
  Memo(window_).setPlainText(QStringLiteral("身長😀\n150"));
  dialogs_.AnswerSave(path);
  window_.SaveData();
  EXPECT_EQ(ReadBytes(path), QStringLiteral("身長😀\r\n150").toUtf8());
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].kind, MessageKind::Information);
  EXPECT_EQ(dialogs_.messages()[0].text,
            QStringLiteral("Shift-JIS で書けない文字があるので，UTF-8 で保存しました。"));
}

// Opening asks first about text typed since the last save; a file that cannot be read leaves the
// text as it was.
TEST_F(DataEntryWindowTest, OpeningKeepsTheTextUnlessThePupilLetsItGo) {
  WriteBytes(PathOf("other.dat"), "7\r\n8");
  WriteBytes(PathOf("unreadable.dat"), "1\r\n\xFF\xFF\r\n");
  Memo(window_).setPlainText("3\n4");
  dialogs_.AnswerQuestion(2);  // キャンセル
  window_.OpenData();
  // The question about unsaved text comes before the open dialog, so キャンセル means that no file is
  // ever asked for.
  EXPECT_TRUE(dialogs_.open_filters().empty());
  EXPECT_EQ(Memo(window_).toPlainText(), "3\n4");

  const std::pair<QString, QString> failures[] = {
      {PathOf("missing.dat"), QStringLiteral("ファイルが見つかりません。")},
      {PathOf("unreadable.dat"), QStringLiteral("2 行目に読めない文字があります。")},
  };
  for (const auto& [path, message] : failures) {
    dialogs_.ClearMessages();
    dialogs_.AnswerQuestion(1);  // 保存しない
    dialogs_.AnswerOpen(path);
    Control<QPushButton>(window_, "open_button").click();
    // The question and then the error. That the question returns in the second round shows that a
    // failed opening leaves the text not only in place but still marked as unsaved.
    ASSERT_EQ(dialogs_.messages().size(), 2u);
    EXPECT_EQ(dialogs_.messages()[1].kind, MessageKind::Error);
    EXPECT_EQ(dialogs_.messages()[1].text, message);
    EXPECT_EQ(Memo(window_).toPlainText(), "3\n4");
  }

  dialogs_.AnswerQuestion(1);
  dialogs_.AnswerOpen(PathOf("other.dat"));
  window_.OpenData();
  EXPECT_EQ(Memo(window_).toPlainText(), "7\n8");
}

TEST(DataEntryRoundTripTest, SavedFileLoadsBackTheTypedValues) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath("typed.dat");
  ScriptedDialogs dialogs;
  Windows windows;
  Control<QAction>(windows.Main(), "create_data_action").trigger();
  ASSERT_TRUE(windows.DataEntry().isVisible());
  Memo(windows.DataEntry()).setPlainText("2.5\n007\n-4\n9\n1\n6\n");
  dialogs.AnswerSave(path);
  windows.DataEntry().SaveData();

  dialogs.AnswerOpen(path);
  windows.Main().LoadDataFile();
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_EQ(Control<QLineEdit>(windows.Main(), "data_count_edit").text(), "6");
  // Cell takes the column first. The second value is at (1, 0) and the sixth at (0, 1), so a row
  // holds five. The grid keeps "007" as typed, while the value used for calculation is 7.
  EXPECT_EQ(Control<TextGrid>(windows.Main(), "data_grid").Cell(1, 0), "007");
  EXPECT_EQ(Control<TextGrid>(windows.Main(), "data_grid").Cell(0, 1), "6");
  EXPECT_EQ(std::vector<double>(windows.Main().Session().First().values.Values().begin(),
                                windows.Main().Session().First().values.Values().end()),
            (std::vector<double>{2.5, 7, -4, 9, 1, 6}));

  // Opening the window again after a save brings back the text last typed, with its final line
  // break, rather than an empty box.
  Control<QAction>(windows.Main(), "create_data_action").trigger();
  EXPECT_EQ(Memo(windows.DataEntry()).toPlainText(), "2.5\n007\n-4\n9\n1\n6\n");
}

}  // namespace
}  // namespace varnoka
