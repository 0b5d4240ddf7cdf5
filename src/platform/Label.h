#pragma once

#include <QLabel>

// A label: plain text only, never rich text. A carriage return breaks the line as a line
// feed does, since the windows' texts are written with either; text() gives the text as
// it was set.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;

protected:
    // Fitted again as it is painted: the text may have been set through the Qt class.
    void paintEvent(QPaintEvent *event) override;
};
