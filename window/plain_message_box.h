#pragma once

class QMessageBox;

// Shows every text of `box` as the characters it holds, never as markup: the text and the
// informative text, whose label QMessageBox::setTextFormat leaves to guess. For boxes that show
// outside text (a recording's bytes, a file name, a driver's reason); called once the texts are
// set.
void showAsPlainText(QMessageBox& box);
