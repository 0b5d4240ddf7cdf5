#pragma once

#include <QApplication>

// The application object: quits only when asked to, never because its last window
// closed.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
};
