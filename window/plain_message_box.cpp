/*
 * Sets plain text on the box and each label it already has.
 */
#include "window/plain_message_box.h"

#include <QLabel>
#include <QMessageBox>

void showAsPlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}
