#pragma once
// "Save As JPG" for the geometry drawing: the common JPEG export dialog with
// the drawing handed over in memory, and the geometry window redrawing its
// formula drawing after every save attempt.

#include "shell/frmJPG.h"

class frmJPG2 : public frmJPG {
    Q_OBJECT

public:
    frmJPG2(const QImage &picture, std::function<void()> afterSave, QWidget *parent = nullptr)
        : frmJPG(picture, parent, std::move(afterSave))
    {
    }
};
