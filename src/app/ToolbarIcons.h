#pragma once
// The frame's pictures: toolbar buttons, the program icon and the graph
// windows' icon, drawn as vector images so they are sharp at any size.

#include <QIcon>
#include <QString>

// The picture of the toolbar button with this key (an empty icon for an unknown key).
QIcon ToolbarIcon(const QString &key);
// The program's icon (frame, about box).
QIcon ProgramIcon();
// The picture of the about box, at the given size in pixels.
QPixmap AboutPicture(int width, int height);
