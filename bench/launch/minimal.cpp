// The floor of a launch: a bare Qt Widgets program that shows one window of the start
// window's size and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(850, 578);
    window.show();
    return app.exec();
}
