#pragma once

namespace bankwright {

class TextField;

// Moves the focus within one address box, a two-character bank field followed
// by a four-character word field, so that the six digits can be typed in one
// go:
// - a change of the bank's text that leaves 2 characters moves on to the word;
// - a click into an empty word goes back to the bank;
// - a click into a full bank moves on to the word unless it is full too.
// Changes are every change, the program's own writes included; clicks are
// mouse clicks only, never a focus change.
void ConnectFieldNavigation(TextField& bank, TextField& word);

}  // namespace bankwright
