// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Help and About: one editable text box each, holding a fixed text.
#pragma once

#include <QStringView>
#include <memory>

namespace ui {
class FormWindow;
}

inline constexpr QStringView kHelpText
    = u"Вводить текст \r\n"
      u"следует на латинеце, \r\n"
      u"через пробел, \r\n"
      u"с прописной буквы,  \r\n"
      u"апостроф ставится \r\n"
      u"верхней левой \r\n"
      u"клавишей. Третье лицо единственного и множественного чисел не пишется.\r\n";

inline constexpr QStringView kAboutText
    = u"Программа создана её автором для всех, кто изучает французский язык.\r\n";

std::unique_ptr<ui::FormWindow> makeHelpWindow();
std::unique_ptr<ui::FormWindow> makeAboutWindow();
