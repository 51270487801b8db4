#pragma once
// What the program handed to the desktop during the running test (nothing is
// ever launched from a test).

#include <QUrl>
#include <vector>

std::vector<QUrl> &OpenedUrls();
// What the desktop answers to the next requests (true: opened).
void SetDesktopOpens(bool opens);
