// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A top-level window built from its description: a sizable frame around a client area of the
// stored size, an optional menu bar above it, and controls at their stored places.
#pragma once

#include "ui/background_picture.h"
#include "ui/descriptions.h"
#include "ui/print_surface.h"

#include <QWidget>
#include <span>

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace ui {

class WrapButton;

class FormWindow : public QWidget
{
    Q_OBJECT

public:
    FormWindow(const WindowDescription& description, BackgroundPicture* picture);

    const WindowDescription& description() const { return m_description; }
    PrintSurface& clientArea() const { return *m_client; }

    // The controls, created in the given order, which is also their tab order.
    void addButtons(std::span<const ButtonDescription> buttons);
    QPlainTextEdit* addTextBox(const TextBoxDescription& box);
    // A menu bar above the client area, its entries side by side; the window grows to hold it.
    QList<QAction*> addMenuBar(std::span<const MenuEntryDescription> entries);

    QPushButton* button(QStringView name) const;

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const WindowDescription m_description;
    PrintSurface* m_client;
    QMenuBar* m_menuBar = nullptr;
};

// The graphical style with a background colour paints the button face in that colour; the plain
// style and the graphical style without one look like an ordinary push button.
void applyButtonLook(WrapButton& button, const ButtonDescription& description);

} // namespace ui
