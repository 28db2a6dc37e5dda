// kolvane's main window. It owns nearly all of the program's state; each subsystem adds its
// elements and variables here as it arrives.
#pragma once

#include "toolkit/form.h"

class Form1 : public tk::Form {
public:
    Form1();

    // The start-up handler: runs once, before the window is first shown.
    void Form1_Load();
    void load() override { Form1_Load(); }
};
