#include "AdminTool.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Welmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Dyferon"));
    AdminTool tool;
    return tool.run(QCoreApplication::arguments().mid(1));
}
