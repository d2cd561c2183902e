#include "classic/RVApplication.h"
#include "common/RVProcessEntry.h"

int main(int argc, char **argv)
{
    return runGuarded(argc, argv, runApplication);
}
