#pragma once

#include <QString>

namespace bankwright {

class TextField;

// While both fields of an address hold all their digits, each of them is
// described as the whole address, "SNES address 02:8000". A conversion writes
// both fields and moves the focus to one of them, so a screen reader tells the
// whole result there, the bank as well. Otherwise each field keeps the
// description it had, of the digits it takes.
void DescribeWholeAddress(TextField& bank, TextField& word, const QString& addressName);

}  // namespace bankwright
