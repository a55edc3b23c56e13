// vesk: a trainer for visual meteor observers.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("vesk");
    window.showMaximized();
    return app.exec();
}
