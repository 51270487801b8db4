#include "app/ModManifest.h"
#include "platform/application.h"
#include "platform/cpustate.h"

// Creates the application, calls vb::ClearVectorUpperState, then returns ModManifest::Main's
// result.
int main(int argc, char **argv)
{
    vb::Application app(argc, argv);
    vb::ClearVectorUpperState();
    return ModManifest::Main();
}
