#pragma once

#include <QWidget>

// A small triangle that the user clicks: it points left (facing 0) or right (facing 1).
class PopupArrow : public QWidget
{
    Q_OBJECT
public:
    enum Facing { Left = 0, Right = 1 };

    explicit PopupArrow(QWidget *parent = nullptr);
    int facing() const { return m_facing; }
    void setFacing(int facing);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_facing = Left;
};
