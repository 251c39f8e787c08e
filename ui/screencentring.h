// Where the program's window opens: centred on its screen, frame included.
#pragma once

class QWidget;

void centreOnScreen(QWidget *window);
