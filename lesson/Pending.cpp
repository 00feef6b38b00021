// Lesson handlers still to be written; each does nothing yet.
#include "app/USum.h"

// Empty bodies let the click handlers, the tick handler and the helpers they share be called, or
// have their addresses taken, and still link; a call returns at once and changes no label, picture
// or lesson state.
void TFSum::ClearDigits() {}
void TFSum::MakeTask() {}
// The Sender parameter stays unnamed because the body does not read it.
void TFSum::LSuEClick(Sender) {}
void TFSum::LSuDClick(Sender) {}
void TFSum::LSuSClick(Sender) {}
void TFSum::LSuTClick(Sender) {}
void TFSum::LSuDTClick(Sender) {}
void TFSum::Ik0Click(Sender) {}
void TFSum::Ik1Click(Sender) {}
void TFSum::Ik2Click(Sender) {}
void TFSum::Ik3Click(Sender) {}
void TFSum::Ik4Click(Sender) {}
void TFSum::Ik5Click(Sender) {}
void TFSum::Ik6Click(Sender) {}
void TFSum::Ik7Click(Sender) {}
void TFSum::Ik8Click(Sender) {}
void TFSum::Ik9Click(Sender) {}
void TFSum::ImSndClick(Sender) {}
void TFSum::ImVvClick(Sender) {}
void TFSum::ImHalpClick(Sender) {}
void TFSum::AnSmile(Sender) {}
void TFSum::ShowSmile() {}
void TFSum::HideSmile() {}
void TFSum::ShowScore() {}
// The score held in memory keeps its value across this call.
void TFSum::LoadScore() {}
void TFSum::SaveScore() {}
void TFSum::Button1Click(Sender) {}
