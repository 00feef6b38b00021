// The exit button: the confirmation, the save whatever the answer, and the end of the run on Yes;
// the desktop's close, which saves without asking.
#include "lesson/USum.h"
#include "storage/IoError.h"
#include "toolkit/MessageBox.h"

void TFSum::Button1Click(Sender) {
  const tk::ModalResult answer = services_.application.ShowModal(
      tk::MessageBox::Question("Warning", "РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?"));
  // The text promises the save on every answer; the answer only decides whether the run ends. A failed
  // save leaves this handler here, so the window stays open and the child can try again.
  SaveScore();
  if (answer == tk::ModalResult::kYes) Close();
}

// A shutdown or logout closes the window (and sends SIGTERM) with the child's points still unsaved:
// they are saved as the exit button would, without its question, which no one is there to answer.
// A failure has no box to show in: it stays in ScoreNotSaved, which the program tells as it ends.
void TFSum::FormClose(tk::Form&) {
  try {
    SaveScore();
  } catch (const storage::IoError&) {
  }
}
