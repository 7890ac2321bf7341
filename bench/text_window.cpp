// The least a Qt Widgets program does to show one line of text in a window of the given size:
// bench/startup.sh reports it beside the empty window, as the cost of having fonts at all.
//   text_window WIDTH HEIGHT
#include <QApplication>
#include <QLabel>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Gradix"));
    window.resize(argc > 2 ? std::atoi(argv[1]) : 240, argc > 2 ? std::atoi(argv[2]) : 320);
    window.show();
    return application.exec();
}
