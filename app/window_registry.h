// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Owns the nine windows. Each is created the first time anything refers to it and lives until the
// program ends: leaving a window hides it, so it keeps its place and its state.
#pragma once

#include "app/close_policy.h"
#include "app/window_id.h"
#include "ui/background_picture.h"
#include "ui/line_dialog.h"

#include <array>
#include <memory>
#include <optional>

class QWidget;

class WindowRegistry
{
public:
    // Without an asker of their own, the tense windows ask through the real answer dialog.
    explicit WindowRegistry(ui::LineAsker asker = {});
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // The window's single instance, created on first reference.
    QWidget& window(WindowId id);
    // The instance if it exists yet, without creating it.
    QWidget* existing(WindowId id) const;

    // Visible, modeless, ownerless, in front. A visible window is only brought to the front.
    void show(WindowId id);
    void hide(WindowId id);

    // The background picture, decoded on first use and shared by every window that shows it.
    ui::BackgroundPicture& backgroundPicture();

    // How the tense windows ask for an answer.
    const ui::LineAsker& asker() const { return m_asker; }

private:
    std::unique_ptr<QWidget> create(WindowId id);

    ui::LineDialog m_lineDialog; // outlives the windows its dialog may belong to
    ui::LineAsker m_asker;
    std::optional<ui::BackgroundPicture> m_picture;
    ClosePolicy m_closePolicy; // outlives the windows it watches
    std::array<std::unique_ptr<QWidget>, kWindowCount> m_windows;
};
