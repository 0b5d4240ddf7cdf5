#pragma once

#include <QLine>
#include <QWidget>

// A straight line from (X1, Y1) to (X2, Y2), in the coordinates of its parent.
class Line : public QWidget
{
    Q_OBJECT
public:
    explicit Line(QWidget *parent = nullptr);
    QLine points() const { return m_line; }
    void setPoints(const QLine &line);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLine m_line;
};
