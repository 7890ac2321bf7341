#pragma once

// Where a label's left edge goes so that its words show whole on a screen `screenWidth` wide: a
// label running past a side moves onto the screen; one wholly off it stays where it was.
int LabelLeftOnScreen(int left, int textWidth, int screenWidth);
