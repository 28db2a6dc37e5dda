#include <QApplication>
#include <QWidget>
#include <clocale>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // libmpv refuses to create a handle under any other numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    QWidget w;
    w.show();
    return app.exec();
}
