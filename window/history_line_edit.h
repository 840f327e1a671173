#pragma once

#include <QLineEdit>
#include <QStringList>

class QKeyEvent;

// A single-line box that recalls the texts remembered in it with Up and Down, newest first; Down
// past the newest gives back what was being typed.
class HistoryLineEdit : public QLineEdit {
public:
    explicit HistoryLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    // Keeps a text for recall, unless it is empty or the same as the newest kept.
    void remember(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList history_;
    qsizetype recalled_ = 0;  // history_.size() while nothing is recalled
    QString typed_;
};
