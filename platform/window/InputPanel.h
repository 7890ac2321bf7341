#pragma once

class QWidget;

// The phone's on-screen keyboard, through the interface that squeekboard and other keyboards
// offer on the session bus (sm.puri.OSK0). The calls do not wait for an answer; where no
// keyboard is on the bus, or there is no bus, they do nothing and say nothing.
namespace InputPanel {

// Shows the keyboard when it is hidden, hides it when it is shown.
void Toggle();
void Show();
// A tap into `edit` shows the keyboard.
void ShowOnTap(QWidget* edit);
// Hides the keyboard when a tap into an edit of `window` showed it: a window that called the
// keyboard up takes it away when it closes.
void HideIfShownWithin(QWidget* window);

}
