// The least that the start window draws, for reference beside the floor: the bare window of
// minimal.cpp with the start picture and one captioned button, in Qt's own widgets. Its ratio
// to the floor is what any window with a picture and a caption costs before the program's
// own work.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(850, 578);
    auto *picture = new QLabel(&window);
    picture->setPixmap(QPixmap(QStringLiteral(START_PICTURE)));
    picture->setGeometry(0, 0, 853, 516);
    auto *launch = new QPushButton(QStringLiteral("Launch Program"), &window);
    launch->setGeometry(13, 537, 122, 21);
    window.show();
    return app.exec();
}
