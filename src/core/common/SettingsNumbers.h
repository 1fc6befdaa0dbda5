// Numbers of settings fields made storable: whole numbers within the 16-bit
// range the data files hold, reals within the single range.
#pragma once

#include <QStringView>

// Rounded half to even and kept within -32768 to 32767 (a value that is not
// a number gives 0).
int WholeNumberOf(double value);
// The leading number of a text as a whole number, as above.
int WholeNumberOfText(QStringView text);
// Kept within the finite single range (a value that is not a number gives 0).
float SingleOf(double value);
