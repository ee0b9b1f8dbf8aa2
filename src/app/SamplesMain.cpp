/*
 * Plays the sample scenes and passes the result on as the exit status.
 */
#include "app/Program.h"

int main() {
    return app::PlayInWindow(app::Program::Samples);
}
