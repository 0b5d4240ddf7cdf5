#pragma once

#include <QRadioButton>

// Radio buttons of one window that share a group name are exclusive by our code, not
// Qt's, so that the program can also clear all of a group. Action runs when a button
// becomes set, by the user or by code.
class RadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButton(QWidget *parent = nullptr);
    // The caption, fitted to the button's width (see TextSize).
    void setText(const QString &text);
    QString group() const { return m_group; }
    void setGroup(const QString &group) { m_group = group; }
    bool Value() const { return isChecked(); }
    void setValue(bool value);
Q_SIGNALS:
    void Action();

protected:
    // Fitted again as it is painted: the text may have been set through the Qt class.
    void paintEvent(QPaintEvent *event) override;
    // A click sets the button; it never clears it.
    void nextCheckState() override;

private:
    QString m_group;
};
