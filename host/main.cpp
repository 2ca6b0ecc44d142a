#include "startup.h"

// The process takes no arguments of its own.
int main() {
    return zv::run();
}
