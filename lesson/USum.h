// The main window TFSum: its 81 components in declaration order, and every handler and procedure of the
// lesson. The bodies of the handlers live beside it, one file per concern.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "history/Recorder.h"
#include "lesson/LessonState.h"
#include "lesson/TaskChooser.h"
#include "lesson/UnsavedScore.h"
#include "storage/ScoreFile.h"
#include "toolkit/Application.h"
#include "toolkit/Font.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureButton.h"
#include "toolkit/PushButton.h"
#include "toolkit/Random.h"
#include "toolkit/Sound.h"
#include "toolkit/Timer.h"

// The layout reaches to x 1353 (the chest's right edge) and y 697 (the lowest buttons).
inline constexpr tk::Size kLayoutExtent{1353, 697};
inline constexpr const char* kWindowCaption = "Сложение чисел";

struct ComponentRow;
struct PictureRow;
struct PictureButtonRow;
struct LabelRow;
struct ButtonRow;
struct TimerRow;

// Gives the decoded picture of a picture component by its name; throws when it has none.
using PictureSource = std::function<tk::Bitmap(const std::string& component_name)>;
// Gives how a picture component's picture is drawn on a scaled screen, by its name.
using ScaledPictureSource = std::function<tk::Picture::ScaledSource(const std::string& component_name)>;

// What the window needs from outside: the loop that runs it, fonts, sound, chance, its pictures (the
// lesson does not know where they are kept), and where the lesson's events are recorded.
struct FSumServices {
  tk::Application& application;
  tk::FontSource& fonts;
  tk::SoundPlayer& sound;
  tk::RandomSource& random;
  PictureSource pictures;
  ScaledPictureSource scaled_pictures;
  history::Recorder& history = history::NoHistory();
  TaskChooser& tasks = LadderOnly();
};

class TFSum : public tk::Form {
 public:
  using Sender = tk::Component&;

  // Creates the components in declaration order, then runs FormCreate.
  explicit TFSum(FSumServices services);

  LessonState& Lesson() { return lesson_; }
  // The score the last save could not write, until a save succeeds: what a close that found no box to
  // show its failure in leaves to the program to say.
  const std::optional<UnsavedScore>& ScoreNotSaved() const { return unsaved_score_; }

  // The components, in declaration order. Owned by the window.
  tk::PictureButton *Ik7, *Ik8, *Ik9, *Ik4, *Ik5, *Ik6, *Ik1, *Ik2, *Ik3, *Ik0;
  tk::Picture *IkD0, *IkD1, *IkD4, *IkD7, *IkD2, *IkD5, *IkD8, *IkD3, *IkD6, *IkD9;
  tk::PictureButton *ImVv, *ImA;
  tk::Picture* ImDA;
  tk::PictureButton* ImE;
  tk::Picture *ImDE, *ImDVv;
  tk::PictureButton* ImSum;
  tk::Picture *ImMin, *ImUmn, *ImDelen, *ImDSum, *ImDMin, *ImDUmn, *ImDDelen;
  tk::PictureButton* ImSnd;
  tk::Picture* ImDSnd;
  tk::Label *LS1T, *LS1S, *LS1D, *LS1E, *LS2T, *LS2S, *LS2D, *LS2E;
  tk::Label *LSuDT, *LSuT, *LSuS, *LSuD, *LSuE, *LPlus;
  tk::PictureButton* ImHalp;
  tk::Picture *ImDHelp, *Im1S, *Im2S, *ImSU;
  tk::Label *L1Slag, *L2Slag, *LSum;
  tk::PictureButton* ImZd;
  tk::Picture* ImDZd;
  tk::Label* LbHelp;
  tk::Picture *ImT, *ImContin, *ImDwn, *ImUp, *ImSunduk;
  tk::Label* LBall;
  tk::Picture *ImS1, *ImS2, *ImS3, *ImS4, *ImS5, *ImS6, *ImS7, *ImS8, *ImS9, *ImS10, *ImS11;
  tk::Label* LUm;
  tk::PushButton* Button1;
  tk::Timer* Timer1;

  // Creation.
  void FormCreate(tk::Form& sender);

  // Lesson flow.
  void ImSumClick(Sender sender);
  void ImAClick(Sender sender);
  void ImEClick(Sender sender);
  void ImZdClick(Sender sender);
  void ImContinClick(Sender sender);
  void ShowKeypad();
  void ShowWorksheet();
  void EnableKeypad();
  void DisableKeypad();

  // Task drawing.
  void ClearDigits();
  void MakeTask();

  // Answer entry.
  void LSuEClick(Sender sender);
  void LSuDClick(Sender sender);
  void LSuSClick(Sender sender);
  void LSuTClick(Sender sender);
  void LSuDTClick(Sender sender);
  void Ik0Click(Sender sender);
  void Ik1Click(Sender sender);
  void Ik2Click(Sender sender);
  void Ik3Click(Sender sender);
  void Ik4Click(Sender sender);
  void Ik5Click(Sender sender);
  void Ik6Click(Sender sender);
  void Ik7Click(Sender sender);
  void Ik8Click(Sender sender);
  void Ik9Click(Sender sender);
  void ImSndClick(Sender sender);

  // Answer check and help.
  void ImVvClick(Sender sender);
  void ImHalpClick(Sender sender);

  // Reward animation and score.
  void AnSmile(Sender sender);
  void ShowSmile();
  void HideSmile();
  void ShowScore();

  // Score files and exit. LoadScore tells whether the file was read (or there was none), so that
  // this run's points will be saved into it.
  bool LoadScore();
  void SaveScore();
  void Button1Click(Sender sender);
  void FormClose(tk::Form& sender);

 private:
  void CreateComponents();
  tk::Component* Create(const ComponentRow& row, const PictureRow& picture);
  tk::Component* Create(const ComponentRow& row, const PictureButtonRow& button);
  tk::Component* Create(const ComponentRow& row, const LabelRow& label);
  tk::Component* Create(const ComponentRow& row, const ButtonRow& button);
  tk::Component* Create(const ComponentRow& row, const TimerRow& timer);
  // ImAClick and ImEClick: one procedure with the other pupil, the chosen one and its number.
  void ChoosePupil(tk::Picture* other, tk::Picture* chosen, uint8_t pupil);
  // ImZdClick and ImContinClick: the steps of starting a task that both take, in their order.
  void DrawNewTask();
  // MakeTask's task: the chooser's, when it gives one that fits the ladder, else the ladder's draw.
  ChosenTask ChooseOrDraw();
  // Ik0Click .. Ik9Click: the one rule of a digit key, with the key's digit.
  void TypeDigit(int digit);

  FSumServices services_;
  LessonState lesson_;
  std::optional<storage::ScoreFile> score_file_;  // the chosen pupil's, from the choice on
  std::optional<UnsavedScore> unsaved_score_;
  history::TaskReason task_reason_ = history::TaskReason::kDrawn;  // why the task on the sheet came
};
