#include "RVApplication.h"
#include "RVProcessEntry.h"

int main(int argc, char **argv)
{
    return runGuarded(argc, argv, runApplication);
}
