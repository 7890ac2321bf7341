// The yardstick of bench/startup.sh: the least a Qt Widgets program does to show a window of
// the given size, with nothing in it.   minimal_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(argc > 2 ? std::atoi(argv[1]) : 240, argc > 2 ? std::atoi(argv[2]) : 320);
    window.show();
    return application.exec();
}
