// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program put together: the answer dialog, the shared background picture, and the registry
// with the factory that makes each window and hands it only what it needs. main() makes one; every
// test makes its own.
#pragma once

#include "app/window_registry.h"
#include "ui/background_picture.h"
#include "ui/line_dialog.h"

#include <QSize>
#include <optional>

class Program
{
public:
    // Without an asker of their own, the tense windows ask through the real answer dialog.
    explicit Program(ui::LineAsker asker = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    WindowRegistry& registry() { return m_registry; }
    // The background picture, decoded on first use and shared by every window that shows it.
    ui::BackgroundPicture& backgroundPicture();
    // The largest frame of any window the program shows, from the windows' own sizes and the
    // main window's frame, which must have been shown.
    QSize largestFrame();

private:
    std::unique_ptr<QWidget> makeWindow(WindowId id);

    ui::LineDialog m_lineDialog; // outlives the windows its dialog may belong to
    ui::LineAsker m_asker;
    std::optional<ui::BackgroundPicture> m_picture;
    WindowRegistry m_registry; // the windows go first
};
