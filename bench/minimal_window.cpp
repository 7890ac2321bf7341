// The yardsticks of bench/startup.sh: the least a Qt Widgets program does to show a window of
// the given size, empty or with one line of text, the cost of having fonts at all.
//   minimal_window WIDTH HEIGHT [TEXT]
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const auto window
        = argc > 3 ? std::make_unique<QLabel>(QString::fromLocal8Bit(argv[3])) : std::make_unique<QWidget>();
    window->resize(argc > 2 ? std::atoi(argv[1]) : 240, argc > 2 ? std::atoi(argv[2]) : 320);
    window->show();
    return application.exec();
}
