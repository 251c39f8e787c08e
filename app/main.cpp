// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Области на България: opens the map window and runs until it is closed.
#include "mapform.h"
#include "programsetup.h"

int main(int, char *argv[])
{
    ProgramSetUp program(argv[0]);
    MapForm form;
    form.show();
    return program.exec();
}
