#include "app/ModManifest.h"
#include "platform/cpustate.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vb::ClearVectorUpperState();
    return ModManifest::Main();
}
