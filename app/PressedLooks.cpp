// Pressed looks: while a picture button is held, its darker twin lies in its place.
#include "app/USum.h"

// Swaps a button with its twin by visibility alone: the mouse-down handlers call ShowPressed, the
// mouse-up handlers ShowReleased, with the same pair for both. Visibility is set outright instead
// of toggled, so a repeated event changes nothing more, and no other record of the press is kept.
void TFSum::ShowPressed(tk::Picture* button, tk::Picture* pressed) {
  button->SetVisible(false);
  pressed->SetVisible(true);
}

// Shows the button whatever its visibility was before the call; nothing remembers an earlier
// state.
void TFSum::ShowReleased(tk::Picture* button, tk::Picture* pressed) {
  button->SetVisible(true);
  pressed->SetVisible(false);
}

// Ik0 and IkD0 share the rectangle at (904, 520), 57 by 57, so the swap leaves no gap. Ik0 is
// hidden while held, and its look comes back when its mouse-up handler runs.
void TFSum::Ik0MouseDown(Sender, Mouse) { ShowPressed(Ik0, IkD0); }
void TFSum::Ik0MouseUp(Sender, Mouse) { ShowReleased(Ik0, IkD0); }
void TFSum::Ik1MouseDown(Sender, Mouse) { ShowPressed(Ik1, IkD1); }
void TFSum::Ik1MouseUp(Sender, Mouse) { ShowReleased(Ik1, IkD1); }
void TFSum::Ik2MouseDown(Sender, Mouse) { ShowPressed(Ik2, IkD2); }
void TFSum::Ik2MouseUp(Sender, Mouse) { ShowReleased(Ik2, IkD2); }
void TFSum::Ik3MouseDown(Sender, Mouse) { ShowPressed(Ik3, IkD3); }
void TFSum::Ik3MouseUp(Sender, Mouse) { ShowReleased(Ik3, IkD3); }
void TFSum::Ik4MouseDown(Sender, Mouse) { ShowPressed(Ik4, IkD4); }
void TFSum::Ik4MouseUp(Sender, Mouse) { ShowReleased(Ik4, IkD4); }
void TFSum::Ik5MouseDown(Sender, Mouse) { ShowPressed(Ik5, IkD5); }
void TFSum::Ik5MouseUp(Sender, Mouse) { ShowReleased(Ik5, IkD5); }
void TFSum::Ik6MouseDown(Sender, Mouse) { ShowPressed(Ik6, IkD6); }
void TFSum::Ik6MouseUp(Sender, Mouse) { ShowReleased(Ik6, IkD6); }
void TFSum::Ik7MouseDown(Sender, Mouse) { ShowPressed(Ik7, IkD7); }
void TFSum::Ik7MouseUp(Sender, Mouse) { ShowReleased(Ik7, IkD7); }
void TFSum::Ik8MouseDown(Sender, Mouse) { ShowPressed(Ik8, IkD8); }
void TFSum::Ik8MouseUp(Sender, Mouse) { ShowReleased(Ik8, IkD8); }
void TFSum::Ik9MouseDown(Sender, Mouse) { ShowPressed(Ik9, IkD9); }
void TFSum::Ik9MouseUp(Sender, Mouse) { ShowReleased(Ik9, IkD9); }
void TFSum::ImVvMouseDown(Sender, Mouse) { ShowPressed(ImVv, ImDVv); }
void TFSum::ImVvMouseUp(Sender, Mouse) { ShowReleased(ImVv, ImDVv); }
// ImDA lies at y 130 and ImA at 128, so the held button seems to sink by two pixels; ImE and ImDE
// differ likewise.
void TFSum::ImAMouseDown(Sender, Mouse) { ShowPressed(ImA, ImDA); }
void TFSum::ImAMouseUp(Sender, Mouse) { ShowReleased(ImA, ImDA); }
void TFSum::ImEMouseDown(Sender, Mouse) { ShowPressed(ImE, ImDE); }
void TFSum::ImEMouseUp(Sender, Mouse) { ShowReleased(ImE, ImDE); }
void TFSum::ImSumMouseDown(Sender, Mouse) { ShowPressed(ImSum, ImDSum); }
void TFSum::ImSumMouseUp(Sender, Mouse) { ShowReleased(ImSum, ImDSum); }
void TFSum::ImSndMouseDown(Sender, Mouse) { ShowPressed(ImSnd, ImDSnd); }
void TFSum::ImSndMouseUp(Sender, Mouse) { ShowReleased(ImSnd, ImDSnd); }
// The button's member is spelled ImHalp, though its twin and these handlers say Help.
void TFSum::ImHelpMouseDown(Sender, Mouse) { ShowPressed(ImHalp, ImDHelp); }
void TFSum::ImHelpMouseUp(Sender, Mouse) { ShowReleased(ImHalp, ImDHelp); }
void TFSum::ImZdMouseDown(Sender, Mouse) { ShowPressed(ImZd, ImDZd); }
void TFSum::ImZdMouseUp(Sender, Mouse) { ShowReleased(ImZd, ImDZd); }
